// The dialog base: dialog units, data exchange order, keys and the modal hook.
#include "platform/CDialog.h"
#include "platform/DataExchange.h"
#include "support/Keyboard.h"
#include "support/PlatformHooks.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// The order of these controls is the order the keyboard tests expect Tab to follow, and control 1,
// the only default push button, is what Enter and a good OK reach. Radio 20 opens a group with
// CS_GROUP, and the group box, the next control marked CS_GROUP, closes it, so RadioGroup(20)
// yields 20, 21 and 22 but not 30. Of the radios only 20 is a tab stop; the group box has id -1
// and none.
constexpr ControlTemplate kControls[] = {
    {1, ControlKind::DefPushButton, "确定", 10, 80, 40, 14, CS_TABSTOP},
    {2, ControlKind::PushButton, "取消", 60, 80, 40, 14, CS_TABSTOP},
    {10, ControlKind::Edit, "", 10, 10, 40, 14, CS_TABSTOP},
    {11, ControlKind::Edit, "", 10, 30, 40, 14, CS_TABSTOP},
    {12, ControlKind::Edit, "", 10, 50, 40, 14, CS_TABSTOP},
    {20, ControlKind::AutoRadio, "A", 60, 10, 30, 10, CS_GROUP | CS_TABSTOP},
    {21, ControlKind::AutoRadio, "B", 60, 20, 30, 10},
    {22, ControlKind::AutoRadio, "C", 60, 30, 30, 10},
    {-1, ControlKind::GroupBox, "group", 55, 5, 40, 40, CS_GROUP},
    {30, ControlKind::PushButton, "other", 60, 50, 40, 14, CS_TABSTOP},
};
// Id 900 is the value the modal hook reads back through TemplateId().
constexpr DialogTemplate kTemplate{900, "test", 120, 100, "宋体", 9,
                                   DS_POPUP | DS_CAPTION | DS_SYSMENU | DS_MODALFRAME, kControls};

// Exposes the members that DoDataExchange binds, plus counters for the clicks, cancels and keys
// the tests check; OnOK is made public so a test can call it directly.
class TestDialog : public CDialog {
public:
    // Registers a handler for button 30, which is neither OK nor Cancel, so the key test can tell
    // a click on the focused button from one on the default button.
    TestDialog() : CDialog(kTemplate) { OnClicked(30, [this] { ++otherClicks; }); }

    // Bound to edits 10, 11 and 12, in that order, by DoDataExchange.
    float first = 0, second = 0, third = 0;
    // Zero-based index of the checked radio in the group that starts at 20; a read with no radio
    // checked gives -1.
    int choice = 0;
    int otherClicks = 0;
    int cancels = 0;
    // Returned by PreTranslateKey; true makes the dialog swallow each key before its own handling
    // sees it.
    bool consumeKeys = false;

    using CDialog::OnOK;

protected:
    // The order of these calls is the order of the exchange: when a field is refused on reading,
    // the fields after it are not read, so the members bound below it keep their values.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, 10, first);
        DDX_Text(pDX, 11, second);
        DDX_Text(pDX, 12, third);
        DDX_Radio(pDX, 20, choice);
    }
    // Counts the cancel before the base class ends the dialog, which the key test expects to give
    // result 2.
    void OnCancel() override
    {
        ++cancels;
        CDialog::OnCancel();
    }
    // Runs ahead of the dialog's key handling; returning true stops Escape and Return from
    // cancelling or closing the dialog.
    bool PreTranslateKey(QKeyEvent*) override { return consumeKeys; }
};

class DialogTest : public ::testing::Test {
protected:
    // Sets the control's text directly, with no keystrokes and no change of focus.
    void Type(int id, const char* text) { dialog.SetDlgItemText(id, text); }
    // Sends a single key press, with no release, synchronously to the focused control, or to the
    // dialog when nothing has focus, so Return and Escape are fully handled before Press returns.
    void Press(int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(dialog.focusWidget() ? dialog.focusWidget() : &dialog, &press);
    }

    // Declared before messages and dialog, so it is constructed before both and destroyed after
    // the dialog.
    PlatformHooks hooks;
    // The message texts the dialog reported through the hooks, which the tests compare against.
    std::vector<std::string>& messages = hooks.messages;
    TestDialog dialog;
};

} // namespace

TEST(DialogUnits, MapsAsTheDialogManager)
{
    // 9-point SimSun at 96 dpi: 52 letters 312 pixels wide, 12 high, an em of 12 and a
    // Chinese character 12 × 12, so 6 × 12.
    const DialogBaseUnits units = BaseUnitsFromMetrics({312, 12, 12, 12.0, 12});
    EXPECT_EQ(units.cxChar, 6);
    EXPECT_EQ(units.cyChar, 12);
    // Horizontal values are scaled by cxChar / 4 and vertical ones by cyChar / 8, with halves
    // rounded up: 620 × 6 / 4 = 930, and 421 × 12 / 8 = 631.5 gives 632.
    EXPECT_EQ(MapDialogRect(units, 0, 0, 620, 421), QRect(0, 0, 930, 632));
    // 17 × 6 / 4 = 25.5 rounds up to 26; 114 × 12 / 8 = 171 exactly.
    EXPECT_EQ(MapDialogRect(units, 17, 114, 60, 20), QRect(26, 171, 90, 30));
}

TEST(DialogUnits, MeanWidthRoundedAsWindowsButChineseNeverNarrowerThanInSimSun)
{
    struct Row {
        const char* what;
        FontMeasures measures;  // alphabet, height, em, Chinese advance, Chinese ink height
        DialogBaseUnits expected;
    };
    // The width unit is the larger of the rounded mean letter width and what the Chinese advance
    // needs; the height is the larger of the line height and the Chinese ink height. For 388
    // pixels, 388 / 26 = 14 and (14 + 1) / 2 = 7, yet an advance as wide as the 15-pixel em needs
    // 8; 285 / 26 = 10 gives (10 + 1) / 2 = 5; ink 17 pixels tall above a 15-pixel line makes the
    // height 17.
    const Row rows[] = {
        // (width / 26 + 1) / 2, while the Chinese characters need no more.
        {"299 pixels of letters round to 6", {299, 12, 12, 12.0, 12}, {6, 12}},
        {"286 pixels of letters round to 6", {286, 12, 12, 12.0, 12}, {6, 12}},
        {"285 pixels of letters round to 5", {285, 12, 10, 10.0, 12}, {5, 12}},
        {"11-point SimSun: em 15, unit 8", {416, 15, 15, 15.0, 15}, {8, 15}},
        // A stand-in whose letters round down while its Chinese stays as wide.
        {"388 pixels of letters, Chinese as wide as the em", {388, 15, 15, 15.0, 15}, {8, 15}},
        // Wider than its em: SimSun's 15 pixels took 15 × 8 / 15 units, 16 take 8.53.
        {"Chinese a pixel wider than the em", {388, 15, 15, 16.0, 15}, {9, 15}},
        {"an even em: half of it exactly", {300, 12, 12, 12.5, 12}, {7, 12}},
        {"1/64 pixel above a whole advance is the font engine's noise", {312, 12, 12, 12.0 + 1.0 / 128, 12}, {6, 12}},
        {"Chinese ink taller than the line", {390, 15, 15, 15.0, 17}, {8, 17}},
        {"letters wider than SimSun's keep their unit", {459, 19, 16, 16.0, 13}, {9, 19}},
    };
    // Every row is checked even when an earlier one fails, and a failure carries the row's name.
    for (const Row& row : rows) {
        const DialogBaseUnits units = BaseUnitsFromMetrics(row.measures);
        EXPECT_EQ(units.cxChar, row.expected.cxChar) << row.what;
        EXPECT_EQ(units.cyChar, row.expected.cyChar) << row.what;
    }
}

TEST_F(DialogTest, ShowsMembersWhenInitialised)
{
    dialog.first = 1.5f;
    dialog.third = 1e-5f;
    dialog.choice = 2;
    // Create fills the controls from the members: 1.5 shows as "1.5", the untouched 0 as "0", and
    // choice 2 checks the third radio, 22.
    dialog.Create();
    EXPECT_EQ(dialog.GetDlgItemText(10), "1.5");
    EXPECT_EQ(dialog.GetDlgItemText(11), "0");
    // A small float is shown with a three-digit exponent.
    EXPECT_EQ(dialog.GetDlgItemText(12), "1e-005");
    EXPECT_FALSE(dialog.IsDlgButtonChecked(20));
    EXPECT_TRUE(dialog.IsDlgButtonChecked(22));
}

TEST_F(DialogTest, RefusedFieldEndsTheExchangeThere)
{
    dialog.Create();
    // The members are set after Create, so they differ from what the controls show and reveal
    // which fields a read overwrote.
    dialog.first = dialog.second = dialog.third = 7;
    dialog.choice = 1;
    // Blanks and tabs around a number are accepted.
    Type(10, " 2.5\t");
    // "-0" is refused here, although "0" is accepted further down.
    Type(11, "-0");
    Type(12, "3");
    // Checking 20 would set choice to 0, but the refused field ends the exchange before the radio
    // is read.
    dialog.CheckDlgButton(20, true);

    EXPECT_FALSE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.first, 2.5f);   // read before the refused field
    EXPECT_EQ(dialog.second, 7.0f);  // the refused field and those after it keep theirs
    EXPECT_EQ(dialog.third, 7.0f);
    EXPECT_EQ(dialog.choice, 1);
    EXPECT_EQ(messages, std::vector<std::string>{"请键入一个数。"});
    // The refused control receives the focus.
    EXPECT_EQ(dialog.focusWidget(), dialog.GetDlgItem(11));

    // Once the field is corrected the whole exchange runs, including the fields after it and the
    // radio.
    Type(11, "0");
    EXPECT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.second, 0.0f);
    EXPECT_EQ(dialog.third, 3.0f);
    EXPECT_EQ(dialog.choice, 0);
}

TEST_F(DialogTest, RadioGroupEndsAtTheNextGroup)
{
    // Called before Create, so RadioGroup works from the template alone.
    EXPECT_EQ(dialog.RadioGroup(20), (std::vector<int>{20, 21, 22}));
    dialog.Create();
    for (int id : {20, 21, 22})
        dialog.CheckDlgButton(id, false);
    EXPECT_TRUE(dialog.UpdateData(true));
    // With no radio checked the read still succeeds and gives -1.
    EXPECT_EQ(dialog.choice, -1);
    dialog.CheckDlgButton(21, true);
    dialog.UpdateData(true);
    EXPECT_EQ(dialog.choice, 1);
}

TEST_F(DialogTest, OkClosesOnlyAfterAGoodRead)
{
    dialog.Create();
    // "abc" is refused, so clicking OK shows the message and leaves the dialog open.
    Type(10, "abc");
    static_cast<QPushButton*>(dialog.GetDlgItem(1))->click();
    EXPECT_FALSE(dialog.IsEnded());
    Type(10, "1");
    static_cast<QPushButton*>(dialog.GetDlgItem(1))->click();
    EXPECT_TRUE(dialog.IsEnded());
    // The result a good read closes with equals the default button's id, 1.
    EXPECT_EQ(dialog.Result(), 1);
}

TEST_F(DialogTest, KeysGoToCancelTheFocusedButtonOrTheDefault)
{
    dialog.Create();
    // Return on a focused push button clicks that button, not the default one.
    dialog.GetDlgItem(30)->setFocus();
    Press(Qt::Key_Return);
    EXPECT_EQ(dialog.otherClicks, 1);
    EXPECT_FALSE(dialog.IsEnded());

    dialog.GetDlgItem(10)->setFocus();
    // Keypad Enter on an edit goes to the default button, which reads the fields and closes the
    // dialog with 1.
    Press(Qt::Key_Enter);
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.Result(), 1);

    // The ended dialog is created again for the Escape case.
    dialog.Create();
    dialog.GetDlgItem(10)->setFocus();
    // Escape goes through OnCancel, counted once, and ends the dialog with 2.
    Press(Qt::Key_Escape);
    EXPECT_EQ(dialog.cancels, 1);
    EXPECT_EQ(dialog.Result(), 2);
}

TEST_F(DialogTest, PreTranslateKeyConsumesKeys)
{
    dialog.Create();
    // Set after Create, because PreTranslateKey is asked again at each key.
    dialog.consumeKeys = true;
    dialog.GetDlgItem(10)->setFocus();
    Press(Qt::Key_Escape);
    Press(Qt::Key_Return);
    EXPECT_EQ(dialog.cancels, 0);
    EXPECT_FALSE(dialog.IsEnded());
}

TEST_F(DialogTest, ModalHookRunsInsteadOfTheLoop)
{
    std::vector<int> opened;
    // The hook is called in place of the modal loop with the dialog already created, which lets it
    // fill edit 10 and click button 1.
    hooks.ReplaceModal([&](CDialog& d) {
        opened.push_back(d.TemplateId());
        d.SetDlgItemText(10, "4");
        static_cast<QPushButton*>(d.GetDlgItem(1))->click();
        return 99;
    });
    // DoModal returns the result the click ended the dialog with, 1, not the hook's 99, and the OK
    // read stored 4 in first.
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(dialog.first, 4.0f);
    EXPECT_EQ(opened, std::vector<int>{900});

    // For a dialog the hook leaves open, DoModal returns the hook's own value.
    hooks.ReplaceModal([](CDialog&) { return 42; });
    TestDialog untouched;
    EXPECT_EQ(untouched.DoModal(), 42);
}

namespace {

// Returns the id of whichever listed control holds the application's focus, or 0 when none does,
// such as when the focus is on the group box (id -1) or nowhere.
int FocusedId(const CDialog& dialog)
{
    for (int id : {1, 2, 10, 11, 12, 20, 21, 22, 30}) {
        if (dialog.GetDlgItem(id) == QApplication::focusWidget())
            return id;
    }
    return 0;
}

// Only for edit ids, since the cast assumes the control is a QLineEdit.
QString Selected(const CDialog& dialog, int id)
{
    return static_cast<QLineEdit*>(dialog.GetDlgItem(id))->selectedText();
}

// The dialog shown and active, as its modal loop would have it, for keys to reach.
class KeyboardDialogTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // These values make the edits show "1", "2.5" and "3" and check radio 21, where Tab will
        // then enter the group.
        dialog.first = 1;
        dialog.second = 2.5f;
        dialog.third = 3;
        dialog.choice = 1;
        dialog.Create();
        // Keys reach the controls only in a shown, active window, so the test stops here if
        // ShowActive fails.
        ASSERT_TRUE(ShowActive(dialog));
    }
};

} // namespace

TEST_F(KeyboardDialogTest, TabAndShiftTabVisitTheTabStopsInTemplateOrder)
{
    EXPECT_EQ(FocusedId(dialog), 1) << "the first tab stop has the focus at opening";
    // The radio group is entered at its checked radio; 21 and 22 have no tab stop.
    const std::vector<int> forward{2, 10, 11, 12, 21, 30, 1, 2};
    std::vector<int> visited;
    // Starting at control 1, eight presses go round once and wrap past 30 back to 1 and 2.
    for (std::size_t i = 0; i < forward.size(); ++i) {
        PressKeyOnFocus(Qt::Key_Tab);
        visited.push_back(FocusedId(dialog));
    }
    EXPECT_EQ(visited, forward);
    visited.clear();
    for (std::size_t i = 0; i < forward.size(); ++i) {
        PressKeyOnFocus(Qt::Key_Tab, Qt::ShiftModifier);
        visited.push_back(FocusedId(dialog));
    }
    // Shift+Tab visits the same stops in reverse, again entering the radio group at 21, and wraps
    // from 1 to 30.
    EXPECT_EQ(visited, (std::vector<int>{1, 30, 21, 12, 11, 10, 2, 1}));
}

TEST_F(KeyboardDialogTest, KeyboardFocusSelectsAnEditsTextAndAClickDoesNot)
{
    // The two presses move from 1 to 2 and then to edit 10, whose whole text becomes selected.
    PressKeyOnFocus(Qt::Key_Tab);
    PressKeyOnFocus(Qt::Key_Tab);
    EXPECT_EQ(Selected(dialog, 10), "1") << "Tab";
    // Typing replaces the selection, so edit 10 now holds "7".
    TypeOnFocus("7");
    PressKeyOnFocus(Qt::Key_Tab);
    EXPECT_EQ(Selected(dialog, 11), "2.5") << "Tab";
    PressKeyOnFocus(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Selected(dialog, 10), "7") << "Shift+Tab";

    auto* third = static_cast<QLineEdit*>(dialog.GetDlgItem(12));
    // The click lands 2 pixels from the left edge, so the cursor goes to position 0 and nothing is
    // selected.
    QTest::mouseClick(third, Qt::LeftButton, Qt::NoModifier, QPoint(2, third->height() / 2));
    EXPECT_EQ(QApplication::focusWidget(), third);
    EXPECT_EQ(third->selectedText(), "");
    EXPECT_EQ(third->cursorPosition(), 0) << "the click places the cursor";
}

TEST_F(KeyboardDialogTest, RefusedFieldGetsTheFocusWithItsTextSelected)
{
    // Edit 10 gets "4" and edit 11 gets "1,5", which is refused; the last Tab leaves the focus on
    // edit 12.
    PressKeyOnFocus(Qt::Key_Tab);
    PressKeyOnFocus(Qt::Key_Tab);
    TypeOnFocus("4");
    PressKeyOnFocus(Qt::Key_Tab);
    TypeOnFocus("1,5");
    PressKeyOnFocus(Qt::Key_Tab);
    // Return from an edit reaches the default button, whose read stops at edit 11.
    PressKeyOnFocus(Qt::Key_Return);
    EXPECT_EQ(messages, std::vector<std::string>{"请键入一个数。"});
    EXPECT_FALSE(dialog.IsEnded());
    EXPECT_EQ(FocusedId(dialog), 11);
    // The refused text comes back selected, so typing replaces it.
    EXPECT_EQ(Selected(dialog, 11), "1,5");

    TypeOnFocus("1.5");  // replaces the refused text
    PressKeyOnFocus(Qt::Key_Return);
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.first, 4.0f);
    EXPECT_EQ(dialog.second, 1.5f);
}

TEST_F(KeyboardDialogTest, ArrowsMoveWithinTheRadioGroupAndCheckTheRadioReached)
{
    // SetUp has already checked 21; the focus is placed on it without a key press.
    dialog.GetDlgItem(21)->setFocus(Qt::MouseFocusReason);
    struct Row {
        int key;
        int reached;
    };
    // Down and Right move forward through the group and Up and Left move back, wrapping at both
    // ends: Down from 21 reaches 22, Right from 22 wraps to 20, Up from 20 wraps to 22, and Left
    // returns to 21.
    const Row rows[] = {{Qt::Key_Down, 22}, {Qt::Key_Right, 20}, {Qt::Key_Up, 22}, {Qt::Key_Left, 21}};
    for (const Row& row : rows) {
        PressKeyOnFocus(row.key);
        EXPECT_EQ(FocusedId(dialog), row.reached) << row.key;
        // Reaching a radio checks it and unchecks the other two.
        for (int id : {20, 21, 22})
            EXPECT_EQ(dialog.IsDlgButtonChecked(id), id == row.reached) << row.key << " radio " << id;
    }
}

TEST_F(KeyboardDialogTest, TheDefaultLookFollowsTheFocusedButton)
{
    // isDefault reports the default look the button currently has, not the template's choice of
    // default.
    const auto isDefault = [this](int id) { return static_cast<QPushButton*>(dialog.GetDlgItem(id))->isDefault(); };
    // Once button 2 has the focus, it takes the default look away from button 1.
    PressKeyOnFocus(Qt::Key_Tab);
    EXPECT_TRUE(isDefault(2));
    EXPECT_FALSE(isDefault(1));
    PressKeyOnFocus(Qt::Key_Tab);
    EXPECT_TRUE(isDefault(1)) << "with an edit focused, the template's default button";
    EXPECT_FALSE(isDefault(2));
    EXPECT_FALSE(isDefault(30));
}
