/*
 * Checks CheckInputRange, which sorts the machining fields into accepted, not positive or below
 * the smallest step. Also checks CheckBlank, which sets the blank diameter against the curve's
 * largest or smallest radius according to the machining kind. Every row starts from one accepted
 * MachiningParams and changes only what it names, and the last test ties the smallest step to how
 * program numbers are written.
 */
#include "generator/logic/InputCheck.h"

#include "generator/logic/Machining.h"
#include "generator/logic/ProgramNumber.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using generator::InputRange;
using generator::MachiningParams;

// A pointer to one float member and its new value, so a row can change any field of the copy.
struct Change {
    float MachiningParams::*field;
    float value;
};

TEST(InputCheck, CheckInputRange)
{
    const MachiningParams ok{generator::MACHINING_SHAFT, 24, 1.5f, 0.5f, 0.1f, 30, 0.4f};
    struct Row {
        const char* what;
        std::vector<Change> changes;
        InputRange expected;
    };
    // Allowance may be 0 while the other fields must exceed 0. Steps are refused below 0.000001,
    // so 9e-7 still fails even though it is written rounded up, while 1e-6 passes; only the loop
    // steps are held to that limit.
    const Row rows[] = {
        {"the worked example", {}, InputRange::Accepted},
        {"allowance 0", {{&MachiningParams::allowanceX, 0}}, InputRange::Accepted},
        {"allowance below 0", {{&MachiningParams::allowanceX, -0.1f}}, InputRange::NotPositive},
        {"blank 0", {{&MachiningParams::blankDia, 0}}, InputRange::NotPositive},
        {"retract point below 0", {{&MachiningParams::retractX, -1}}, InputRange::NotPositive},
        {"feed 0", {{&MachiningParams::feed, 0}}, InputRange::NotPositive},
        {"feed below 0", {{&MachiningParams::feed, -1.5f}}, InputRange::NotPositive},
        // Written as 0 in plain decimals: "#1=#1-0" and "#2=#2+0" never end.
        {"feed written as 0", {{&MachiningParams::feed, 1e-7f}}, InputRange::BelowSmallestStep},
        {"roughing step written as 0", {{&MachiningParams::roughStep, 4e-7f}}, InputRange::BelowSmallestStep},
        {"finishing step written as 0", {{&MachiningParams::finishStep, 4e-7f}}, InputRange::BelowSmallestStep},
        {"a step written rounded up to 0.000001", {{&MachiningParams::finishStep, 9e-7f}},
         InputRange::BelowSmallestStep},
        {"the smallest step, 0.000001", {{&MachiningParams::finishStep, 1e-6f}}, InputRange::Accepted},
        {"a tiny blank is no loop step", {{&MachiningParams::blankDia, 4e-7f}}, InputRange::Accepted},
        {"a field at 0 is reported before a step too small, even after it",
         {{&MachiningParams::feed, 1e-7f}, {&MachiningParams::retractX, 0}}, InputRange::NotPositive},
    };
    for (const Row& row : rows) {
        // A fresh copy per row keeps one row's changes out of the next.
        MachiningParams params = ok;
        for (const Change& change : row.changes)
            params.*change.field = change.value;
        // When several fields fail, NotPositive is reported over BelowSmallestStep, as the last
        // row shows with feed at 1e-7 and retractX at 0.
        EXPECT_EQ(generator::CheckInputRange(params), row.expected) << row.what;
    }
}

TEST(InputCheck, CheckBlank)
{
    using generator::BlankCheck;
    using generator::MACHINING_HOLE;
    using generator::MACHINING_SHAFT;
    struct Row {
        const char* what;
        int machining;
        float blankDia;
        float curveXMax, curveXMin;  // radii
        BlankCheck expected;
    };
    // A shaft fits when the blank is at least twice the largest radius (20 >= 2 * 10), and a hole
    // fits when the bore is at most twice the smallest (8 <= 2 * 4). Doubling 2e38 passes the
    // float maximum of about 3.4e38, and that row expects a blank of 3e38 to be below it.
    const Row rows[] = {
        {"shaft: blank exactly twice the largest radius", MACHINING_SHAFT, 20, 10, 4, BlankCheck::Fits},
        {"shaft: blank below it", MACHINING_SHAFT, 19.9f, 10, 4, BlankCheck::BelowCurve},
        {"shaft: the smallest radius does not count", MACHINING_SHAFT, 20, 10, 50, BlankCheck::Fits},
        {"shaft: every field left at 0 against a curve off the axis", MACHINING_SHAFT, 0, 5, 5,
         BlankCheck::BelowCurve},
        {"shaft: a curve below the axis fits a blank of 0", MACHINING_SHAFT, 0, -1, -3, BlankCheck::Fits},
        {"shaft: a largest radius whose double overflows", MACHINING_SHAFT, 3e38f, 2e38f, 0,
         BlankCheck::BelowCurve},
        {"hole: bore exactly twice the smallest radius", MACHINING_HOLE, 8, 10, 4, BlankCheck::Fits},
        {"hole: bore above it", MACHINING_HOLE, 8.1f, 10, 4, BlankCheck::AboveCurve},
        {"hole: the largest radius does not count", MACHINING_HOLE, 8, 0, 4, BlankCheck::Fits},
        {"hole: every field left at 0 passes, for the range test to refuse", MACHINING_HOLE, 0, 5, 5,
         BlankCheck::Fits},
        {"no radio checked: no blank test", -1, 0, 5, 5, BlankCheck::Fits},
    };
    for (const Row& row : rows) {
        // Only machining and blankDia vary; the remaining fields keep the accepted values.
        const MachiningParams params{row.machining, row.blankDia, 1.5f, 0.5f, 0.1f, 30, 0.4f};
        EXPECT_EQ(generator::CheckBlank(params, row.curveXMax, row.curveXMin), row.expected) << row.what;
    }
}

TEST(InputCheck, TheSmallestStepIsWrittenAsTyped)
{
    // kSmallestStep prints as 0.000001, the 1e-6 accepted above; anything smaller is the
    // BelowSmallestStep case.
    EXPECT_EQ(generator::FormatProgramNumber(generator::kSmallestStep), "0.000001");
}

} // namespace
