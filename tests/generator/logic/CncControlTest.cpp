/*
 * Checks the two mappings around CncControl. CncControlOfCode turns the six CNC_ codes into their
 * controls and any other code, such as 0, 7 or -1, into nothing. CncCodeOfRadio and
 * RadioOfCncControl carry the six settings radios, 0 to 5, to and from the controls in code order.
 */
#include "generator/logic/CncControl.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using generator::CncControl;
using generator::CncControlOfCode;

TEST(CncControl, EachCodeOfTheSixNamesItsControlAndNoOtherCodeDoes)
{
    const struct {
        int code;
        std::optional<CncControl> control;
    } rows[] = {
        {CNC_GUANGSHU, CncControl::Guangshu},
        {CNC_FANUC, CncControl::Fanuc},
        {CNC_SIEMENS, CncControl::Siemens},
        {CNC_HUAZHONG, CncControl::Huazhong},
        {CNC_DASEN, CncControl::Dasen},
        {CNC_MITSUBISHI, CncControl::Mitsubishi},
        {0, std::nullopt},   // none chosen yet
        {7, std::nullopt},   // one past the six, as a hand-edited selection file may hold
        {-1, std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CncControlOfCode(row.code), row.control) << "code " << row.code;
}

TEST(CncControl, TheSettingsRadiosStandInCodeOrder)
{
    const CncControl inRadioOrder[] = {CncControl::Guangshu, CncControl::Fanuc, CncControl::Siemens,
                                       CncControl::Huazhong, CncControl::Dasen, CncControl::Mitsubishi};
    // Both directions are checked for each radio, so radio to code to control and back to radio
    // holds for all six.
    for (int radio = 0; radio < 6; ++radio) {
        SCOPED_TRACE(radio);
        EXPECT_EQ(CncControlOfCode(generator::CncCodeOfRadio(radio)), inRadioOrder[radio]);
        EXPECT_EQ(generator::RadioOfCncControl(inRadioOrder[radio]), radio);
    }
    EXPECT_EQ(generator::CncCodeOfRadio(-1), 0) << "no radio checked: no control chosen";
}

} // namespace
