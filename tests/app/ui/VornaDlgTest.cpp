/*
 * Tests the main window shown without a modal loop of its own. The modal hook records the template
 * id of each dialog the window opens, then runs the action a test set for that id, or cancels the
 * dialog. The same hooks collect the pages opened and the messages shown. Tests press keys and
 * click buttons, then check which dialogs and pages opened, the curve globals written by the curve
 * dialogs and the preview, and where the preview sits after the window changes size.
 * CurveStateSnapshot copies those globals so a test can show that nothing changed.
 */
#include "app/AboutDlg.h"
#include "app/VORNADlg.h"
#include "curves/logic/CurveState.h"
#include "curves/shitu.h"
#include "picture/AnimatedPicture.h"
#include "platform/CDialog.h"
#include "res/resource.h"
#include "support/PlatformHooks.h"
#include "support/ResetCurveState.h"
#include "support/RunEvents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::CDialog;

// Calls click() on the widget directly, with no mouse events; the id must name a button.
void Click(const CDialog& dialog, int id)
{
    static_cast<QAbstractButton*>(dialog.GetDlgItem(id))->click();
}

// Sends only a key press, with no release, and delivers it before returning.
void PressKey(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}


// A copy of every curve global, compared member by member by the defaulted operator==.
struct CurveStateSnapshot {
    std::string formulaX, formulaHash, formulaHashDeg, formulaR;
    int kind;
    float zStart, zEnd, xStart, xEnd, xMax, xMin, scale, originX, originY;
    int cnc;
    bool operator==(const CurveStateSnapshot&) const = default;

    static CurveStateSnapshot Take()
    {
        // Values are listed in member declaration order. A global placed wrongly among the floats
        // would still compile, but would be compared against the wrong field.
        return {g_strFormulaX, g_strFormulaHash, g_strFormulaHashDeg, g_strFormulaR, g_nFormulaKind,
                g_fZStart,     g_fZEnd,          g_fCurveXStart,      g_fCurveXEnd,  g_fCurveXMax,
                g_fCurveXMin,  g_fPreviewScale,  g_fPreviewOriginX,   g_fPreviewOriginY, g_nCncSystem};
    }
};

// The main dialog shown without its modal loop. Every dialog it opens is
// recorded by its template id and then driven by the action set for that id
// (closed with Cancel by default); pages and messages are recorded too.
// The main dialog with its system menu handler in reach.
class SystemMenuProbe : public CVornaDlg {
public:
    using CVornaDlg::OnSysCommand;
};

class MainDialogTest : public ::testing::Test {
protected:
    using Action = std::function<int(CDialog&)>;

    void SetUp() override
    {
        // Installed before Create, so any dialog opened while the window is being made is recorded
        // too.
        m_hooks.ReplaceModal([this](CDialog& dialog) {
            // The id is recorded before the action runs, so any dialog the action opens is listed
            // after this one.
            m_opened.push_back(dialog.TemplateId());
            const auto action = m_actions.find(dialog.TemplateId());
            return action == m_actions.end() ? IDCANCEL : action->second(dialog);
        });
        m_dialog = std::make_unique<SystemMenuProbe>();
        m_dialog->Create();
        // Lets the events pending after creation run, such as the preview's first paint.
        RunEventsFor(std::chrono::milliseconds(30));
    }
    void TearDown() override
    {
        // The window is destroyed before the curve globals are reset.
        m_dialog.reset();
        ResetCurveState();
    }

    PlatformHooks m_hooks;
    std::unique_ptr<SystemMenuProbe> m_dialog;
    std::map<int, Action> m_actions;
    std::vector<int> m_opened;
    std::vector<std::string>& m_pages = m_hooks.opened;
    std::vector<std::string>& m_messages = m_hooks.messages;
};

TEST_F(MainDialogTest, EscapeAndEnterDoNothing)
{
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        // The cast gives the list a single element type. Each key goes both to a focused button
        // and to the window itself.
        for (QWidget* target : {m_dialog->GetDlgItem(IDC_ELLIPSE), static_cast<QWidget*>(m_dialog.get())}) {
            target->setFocus();
            PressKey(target, key);
            EXPECT_FALSE(m_dialog->IsEnded()) << key;
            EXPECT_TRUE(m_dialog->isVisible()) << key;
        }
    }
    // Had Return or Enter pressed the focused button, its dialog would have been recorded here.
    EXPECT_TRUE(m_opened.empty()) << "no button was pressed";
}

// The window's icon is set and the banner's animation starts in its control, which
// nothing shows, so its thread waits there to be shown; TearDown then destroys the
// window while that thread runs.
TEST_F(MainDialogTest, StartUpSetsTheIconAndStartsTheHiddenBanner)
{
    EXPECT_FALSE(m_dialog->windowIcon().isNull());
    auto* banner = dynamic_cast<picture::CAnimatedPicture*>(m_dialog->GetDlgItem(IDC_BANNER));
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isHidden());
    EXPECT_EQ(banner->GetFrameTotal(), 40);
    EXPECT_EQ(banner->GetPictureSize(), QSize(500, 28));
    // The animation starts on its own thread, so the flag is polled for up to two seconds.
    EXPECT_TRUE(RunEventsUntil([banner] { return banner->IsAnimating(); }, std::chrono::milliseconds(2000)));
}

TEST_F(MainDialogTest, CloseBoxEndsTheRun)
{
    m_dialog->close();
    EXPECT_TRUE(m_dialog->IsEnded());
}

TEST_F(MainDialogTest, ButtonsOpenTheirDialogs)
{
    struct Row {
        int button;
        int dialog;
    };
    const Row rows[] = {
        {IDC_ELLIPSE, IDD_ELLIPSE},         {IDC_HYPERBOLA_Z, IDD_HYPERBOLA_Z},
        {IDC_HYPERBOLA_X, IDD_HYPERBOLA_X}, {IDC_PARABOLA_Z, IDD_PARABOLA_Z},
        {IDC_PARABOLA_X, IDD_PARABOLA_X},   {IDC_SINE, IDD_SINE},
        {IDC_COSINE, IDD_COSINE},           {IDC_TANGENT, IDD_TANGENT},
        {IDC_COTANGENT, IDD_COTANGENT},     {IDC_CNC_SYSTEM, IDD_CNC_SYSTEM},
        {IDC_ABOUT, IDD_ABOUTBOX},
    };
    for (const Row& row : rows) {
        // Cleared for each row, so each button must open exactly its one dialog.
        m_opened.clear();
        Click(*m_dialog, row.button);
        EXPECT_EQ(m_opened, std::vector<int>{row.dialog}) << row.button;
    }
}

// The system menu's About entry runs the About box; the system's own commands (here
// close) are left to the system.
TEST_F(MainDialogTest, SystemMenuAboutEntryRunsTheAboutBox)
{
    // A true return means the handler dealt with the command itself.
    EXPECT_TRUE(m_dialog->OnSysCommand(IDM_ABOUTBOX));
    EXPECT_EQ(m_opened, std::vector<int>{IDD_ABOUTBOX});
    m_opened.clear();
    constexpr unsigned kClose = 0xF060;
    // A command the handler does not take returns false and opens nothing. The window does not
    // end, because only the handler is called, not the system.
    EXPECT_FALSE(m_dialog->OnSysCommand(kClose));
    EXPECT_TRUE(m_opened.empty());
    EXPECT_FALSE(m_dialog->IsEnded());
}

TEST_F(MainDialogTest, GenerateShowsTheCheckThenTheGeneratorHoweverTheCheckCloses)
{
    struct Row {
        const char* what;
        Action close;
    };
    const Row rows[] = {
        {"OK button", [](CDialog& d) { Click(d, IDOK); return 0; }},
        {"Escape", [](CDialog& d) { PressKey(&d, Qt::Key_Escape); return 0; }},
        {"close box", [](CDialog& d) { d.close(); return 0; }},
    };
    for (const Row& row : rows) {
        m_opened.clear();
        // row is captured by reference. The action is only called inside the Click below, while
        // row is alive, and is replaced on the next pass.
        m_actions[IDD_CURVE_CHECK] = [&row](CDialog& d) {
            row.close(d);
            // Checked inside the action, while the modal call is still running.
            EXPECT_TRUE(d.IsEnded()) << row.what;
            // Even with IDCANCEL from the check, the generator still opens, as asserted below.
            return IDCANCEL;
        };
        Click(*m_dialog, IDC_GENERATE);
        // The generator has no action set, so it is cancelled and nothing is written.
        EXPECT_EQ(m_opened, (std::vector<int>{IDD_CURVE_CHECK, IDD_MACRO_PROGRAM})) << row.what;
    }
}

TEST_F(MainDialogTest, WebButtonsOpenTheirPages)
{
    struct Row {
        int button;
        const char* page;
    };
    const Row rows[] = {
        {IDC_VIDEOS, "https://www.vorna.cn"},
        {IDC_FORUM, "https://www.vorna.cn/bbs"},
    };
    for (const Row& row : rows) {
        m_pages.clear();
        Click(*m_dialog, row.button);
        EXPECT_EQ(m_pages, std::vector<std::string>{row.page});
    }
    // Pages go to the hook's page list and never open a dialog.
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(MainDialogTest, AboutBoxLearnMoreOpensTheHomePageAndOkCloses)
{
    // this is captured so m_pages can be read while the box is still open.
    m_actions[IDD_ABOUTBOX] = [this](CDialog& about) {
        Click(about, IDC_LEARN_MORE);
        EXPECT_EQ(m_pages, std::vector<std::string>{"https://www.vorna.cn/"});
        EXPECT_FALSE(about.IsEnded()) << "the box stays open";
        Click(about, IDOK);
        EXPECT_TRUE(about.IsEnded());
        return 0;
    };
    Click(*m_dialog, IDC_ABOUT);
    EXPECT_EQ(m_opened, std::vector<int>{IDD_ABOUTBOX});
}

// The worked example typed into the ellipse dialog: z1 -2, z2 -18, a 10, b 5, c -10, d 20.
int TypeWorkedEllipse(CDialog& ellipse, int closingButton)
{
    // Texts are set directly, without keystrokes or focus changes, so only the closing button
    // decides what the dialog does with them.
    const std::pair<int, const char*> fields[] = {
        {IDC_Z_START, "-2"}, {IDC_Z_END, "-18"}, {IDC_PARAM_A, "10"},
        {IDC_PARAM_B, "5"},  {IDC_PARAM_C, "-10"}, {IDC_PARAM_D, "20"},
    };
    for (const auto& [id, text] : fields)
        static_cast<QLineEdit*>(ellipse.GetDlgItem(id))->setText(QString::fromUtf8(text));
    Click(ellipse, closingButton);
    // The tests do not check the returned modal result.
    return 0;
}

TEST_F(MainDialogTest, CancelledCurveDialogChangesNothing)
{
    // Waits for the first paint, so its measured radii are already in the snapshot and a late
    // paint cannot change the globals after it is taken.
    RunEventsFor(std::chrono::milliseconds(50));
    const CurveStateSnapshot before = CurveStateSnapshot::Take();
    m_actions[IDD_ELLIPSE] = [](CDialog& d) { return TypeWorkedEllipse(d, IDCANCEL); };
    Click(*m_dialog, IDC_ELLIPSE);
    RunEventsFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(CurveStateSnapshot::Take() == before);
}

TEST_F(MainDialogTest, ConfirmedEllipseIsDrawnAndMeasured)
{
    m_actions[IDD_ELLIPSE] = [](CDialog& d) { return TypeWorkedEllipse(d, IDOK); };
    Click(*m_dialog, IDC_ELLIPSE);
    // For the worked ellipse at depth 2, (2-10)²/100 is 0.64, and sqrt(0.36·25) + 20 gives 23.
    // Depth 18 gives the same value, and depth 10 gives the largest, 25.
    ASSERT_TRUE(RunEventsUntil([] { return g_fCurveXStart == 23; }, std::chrono::milliseconds(2000))) << "the preview paints again";
    EXPECT_FLOAT_EQ(g_fCurveXEnd, 23);
    EXPECT_NEAR(g_fCurveXMax, 25, 1e-4);
    EXPECT_FLOAT_EQ(g_fCurveXMin, 23);
    EXPECT_TRUE(m_messages.empty());
}

// A Z range stored by a refused curve, then Cancel: the preview paints as the dialog
// uncovers it, so the radii measured are those of the formula over the range now held.
TEST_F(MainDialogTest, PreviewMeasuresAgainWhenADialogCloses)
{
    // Zeroed first, so the next check proves the measuring happened during the click.
    g_fCurveXStart = 0;
    m_actions[IDD_ELLIPSE] = [](CDialog& d) { return TypeWorkedEllipse(d, IDOK); };
    Click(*m_dialog, IDC_ELLIPSE);
    EXPECT_FLOAT_EQ(g_fCurveXStart, 23) << "measured before any event runs";

    // z1 -1, z2 -19 pass the range checks and are stored; a = 0 then refuses the curve.
    m_actions[IDD_ELLIPSE] = [](CDialog& d) {
        const std::pair<int, const char*> fields[] = {{IDC_Z_START, "-1"}, {IDC_Z_END, "-19"}, {IDC_PARAM_A, "0"}};
        for (const auto& [id, text] : fields)
            static_cast<QLineEdit*>(d.GetDlgItem(id))->setText(QString::fromUtf8(text));
        Click(d, IDOK);
        // After the refused OK the dialog is still open, so Cancel is what closes it.
        Click(d, IDCANCEL);
        return 0;
    };
    Click(*m_dialog, IDC_ELLIPSE);
    EXPECT_EQ(m_messages, std::vector<std::string>{"不能构成合理曲线"});
    EXPECT_EQ(g_fZStart, 1.0f);
    EXPECT_EQ(g_fZEnd, 19.0f);
    // The worked ellipse at depths 1 and 19: 20 + 5·sqrt(1 - 81/100).
    EXPECT_NEAR(g_fCurveXStart, 22.17945f, 1e-4);
    EXPECT_NEAR(g_fCurveXEnd, 22.17945f, 1e-4);
    // The top half of this ellipse is smallest at the two ends, which lie the same distance from
    // its centre depth of 10.
    EXPECT_NEAR(g_fCurveXMin, 22.17945f, 1e-4);
}

TEST_F(MainDialogTest, PreviewLaidOverThePlaceholderThenFromTheLeftEdgeAfterAResize)
{
    ASSERT_NE(g_pPreviewDlg, nullptr);
    EXPECT_EQ(g_pPreviewDlg->parentWidget(), m_dialog.get());
    EXPECT_TRUE(g_pPreviewDlg->isVisible());
    // At start the preview covers the placeholder rectangle, given in dialog units and mapped by
    // the window.
    EXPECT_EQ(g_pPreviewDlg->geometry(), m_dialog->MapRect(94, 0, 525, 421));
    for (const QSize size : {QSize(1000, 700), QSize(640, 480)}) {
        m_dialog->resize(size);
        // A resize may only take effect after events run. The wait's own result is not checked;
        // the geometry check below is.
        RunEventsUntil([&] { return m_dialog->size() == size; }, std::chrono::milliseconds(1000));
        // After a resize the preview is placed at x 150, with the same width and height as the
        // window.
        EXPECT_EQ(g_pPreviewDlg->geometry(), QRect(QPoint(150, 0), size));
    }
}

TEST_F(MainDialogTest, MinimiseAndRestoreCountAsASizeChange)
{
    const QRect placeholder = g_pPreviewDlg->geometry();
    // Minimising and then restoring must move the preview off the placeholder and apply the same
    // after-resize rule.
    m_dialog->showMinimized();
    m_dialog->showNormal();
    EXPECT_NE(g_pPreviewDlg->geometry(), placeholder);
    EXPECT_EQ(g_pPreviewDlg->geometry(), QRect(QPoint(150, 0), m_dialog->size()));
}

} // namespace
