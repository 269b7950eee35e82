// A desktop whose locale writes decimals with a comma: the whole road from the curve
// dialog through the preview to the program file writes every number with a point,
// the same characters as under the "C" locale.
#include "app/VORNADlg.h"
#include "curves/logic/CurveState.h"
#include "curves/logic/PreviewPicture.h"
#include "generator/logic/ProgramFile.h"
#include "generator/logic/SelectionFile.h"
#include "generator/ui/RecordingWorkDir.h"
#include "res/resource.h"
#include "support/CommaLocale.h"
#include "support/ResetCurveState.h"
#include "support/RunEvents.h"

#include <QLineEdit>

#include <chrono>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::CDialog;

// Holds what one pass through the main window shows and writes, so the pass under the comma locale
// can be compared field by field with the pass under the C locale.
struct Outcome {
    std::string formula;
    std::vector<std::string> previewValues;
    std::string shownFeed;  // the generator's feed edit after the members were shown again
    std::string program;
};

// Drives the real main window. The recording work dir collects the files it opens into m_events,
// and Act answers every modal dialog instead of a loop of its own.
class CommaLocaleRun : public RecordingWorkDir {
protected:
    void SetUp() override
    {
        RecordingWorkDir::SetUp();
        // Installed before any window exists, so each dialog opened by Generate's clicks is routed
        // to Act.
        m_hooks.ReplaceModal([this](CDialog& dialog) { return Act(dialog); });
    }
    void TearDown() override
    {
        // Resets the curve globals written by both Generate passes, so later tests start from the
        // same state.
        ResetCurveState();
        RecordingWorkDir::TearDown();
    }

    // The parabola sqrt(2·2.25·(z − 1.5)) + 10 from depth 2 to 10 on the FANUC
    // dialect, through the main window.
    Outcome Generate()
    {
        // Both passes start from the same selection file and the same CNC choice, with no program
        // file present, so the text read back at the end was written by this pass.
        WriteFile(generator::kSelectionFilePath, "2\r\n");
        std::filesystem::remove(platform::Utf8Path(generator::kProgramFileName));
        g_nCncSystem = 0;
        CVornaDlg main;
        main.Create();
        RunEventsFor(std::chrono::milliseconds(50));  // the preview paints
        Click(main, IDC_PARABOLA_Z);
        RunEventsFor(std::chrono::milliseconds(50));  // and measures the new curve
        Outcome run;
        run.formula = g_strFormulaX;
        // Composes the preview afresh from the globals this pass left, so the value texts are
        // formatted under whichever locale is active now.
        const curves::PreviewPicture preview = curves::ComposePreviewPicture(
            {g_strFormulaX, g_fZStart, g_fZEnd, g_fPreviewScale, g_fPreviewOriginX, g_fPreviewOriginY});
        for (const curves::PreviewText& text : preview.values)
            run.previewValues.push_back(text.text);
        // Generate opens more than one dialog. Act fills in the generator's fields and cancels any
        // other dialog it meets.
        Click(main, IDC_GENERATE);
        // m_shownFeed is filled by Act during the click above, so it can only be read after that
        // click.
        run.shownFeed = m_shownFeed;
        run.program = ReadFile(generator::kProgramFileName);
        return run;
    }

private:
    static void TypeAll(CDialog& dialog, std::initializer_list<std::pair<int, const char*>> fields)
    {
        for (const auto& [id, text] : fields)
            Type(dialog, id, text);
    }

    int Act(CDialog& dialog)
    {
        if (dialog.TemplateId() == IDD_PARABOLA_Z) {
            // The fractions -2.25 and -1.5 are where a comma could creep in; the plain pass
            // expects them in the formula as 2.25 and x-1.5.
            TypeAll(dialog, {{IDC_Z_START, "-2"}, {IDC_Z_END, "-10"}, {IDC_PARAM_A, "-2.25"},
                             {IDC_PARAM_B, "10"}, {IDC_PARAM_C, "-1.5"}});
        } else if (dialog.TemplateId() == IDD_MACRO_PROGRAM) {
            TypeAll(dialog, {{IDC_BLANK_DIA, "40"}, {IDC_FEED, "1.5"}, {IDC_ROUGH_STEP, "0.5"},
                             {IDC_FINISH_STEP, "0.1"}, {IDC_RETRACT_X, "45"}, {IDC_ALLOWANCE_X, "0.4"}});
            // Reads the edits into the dialog's members and writes the members back, so the feed
            // edit then shows the value as the dialog formats it. shownFeed checks this round trip
            // under each locale.
            dialog.UpdateData(true);
            dialog.UpdateData(false);
            m_shownFeed = qobject_cast<QLineEdit*>(dialog.GetDlgItem(IDC_FEED))->text().toStdString();
        } else {
            return IDCANCEL;
        }
        // OK is clicked here, inside the dialog, and IDOK is handed back as its modal result.
        Click(dialog, IDOK);
        return IDOK;
    }

    std::string m_shownFeed;
};

TEST_F(CommaLocaleRun, WritesTheSameNumbersAsUnderTheCLocale)
{
    // The plain pass runs first and serves as the reference; its own asserts pin down the expected
    // text written with points.
    const Outcome plain = Generate();
    ASSERT_EQ(plain.formula, "sqrt(2*(x-1.5)*2.25)+10");
    ASSERT_EQ(plain.shownFeed, "1.5");
    // The program file writes the formula with square brackets and #2 in place of x.
    ASSERT_NE(plain.program.find("#3=sqrt[2*[#2-1.5]*2.25]+10\r\n"), std::string::npos) << plain.program;

    CommaLocale comma;
    // Without the comma locale the test stops here, after the plain pass has been checked.
    if (!comma.Active())
        GTEST_SKIP() << CommaLocale::kMissing;
    const Outcome underComma = Generate();
    // m_events accumulates across both passes, so each Generate must have opened the program file
    // exactly once.
    EXPECT_EQ(m_events, (std::vector<std::string>{"open: 宏程序G代码.TXT", "open: 宏程序G代码.TXT"}));
    EXPECT_EQ(underComma.formula, plain.formula);
    EXPECT_EQ(underComma.previewValues, plain.previewValues);
    EXPECT_EQ(underComma.shownFeed, plain.shownFeed);
    EXPECT_EQ(underComma.program, plain.program);
}

} // namespace
