/*
 * Builds a Qt dialog from a dialog template and gives its callers a dialog API: controls looked up
 * by id, text and check state read and set, data exchange, and modal or modeless running. The
 * constructor sizes the window from dialog units and creates the template's controls, keeping
 * m_items in the template's order, so index i of one is index i of the other. Each control's
 * events pass through eventFilter, which sends keys to HandleKey and focus changes to the
 * default-button look, while push button clicks reach Clicked by id. InitDialog runs once, and
 * EndDialog records the result that DoModal returns.
 */
#include "platform/CDialog.h"

#include "platform/ControlFactory.h"
#include "platform/DataExchange.h"
#include "platform/FontMap.h"
#include "platform/MessageBox.h"
#include "platform/SystemMenu.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace platform {

namespace {

// GetDlgItem never finds a control with this id.
constexpr int kNoId = -1;

// The type of the application's own window. On Windows Qt places a window of type
// Qt::Window on the screen fit for OpenGL, which it finds by starting Direct3D (under
// Wine a whole software renderer) before the window shows. There a dialog with a
// system menu is the same native window (caption, icon, taskbar button, minimise and
// maximise boxes) and skips that; X11 desktops treat a dialog window differently.
#ifdef Q_OS_WIN
constexpr Qt::WindowType kAppWindowType = Qt::Dialog;
#else
constexpr Qt::WindowType kAppWindowType = Qt::Window;
#endif
// These are the results EndDialog records, and the button ids that Clicked sends to OnOK and
// OnCancel when no handler is registered.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

ModalHook& CurrentModalHook()
{
    // One hook is shared by every dialog; it stays empty until SetModalHook sets one.
    static ModalHook hook;
    return hook;
}

// The index `step` places after (or before) `from` in a ring of `count`.
int RingIndex(int from, int step, bool next, int count)
{
    // The second modulo keeps the result non-negative, and count must not be zero. Example: with
    // count 3, from 0 going back one step gives ((-1 % 3) + 3) % 3 = 2, and from -1 going forward
    // gives 0.
    return ((from + (next ? step : -step)) % count + count) % count;
}

} // namespace

ModalHook SetModalHook(ModalHook hook)
{
    // Returns the hook it replaces, so a caller can put it back.
    return std::exchange(CurrentModalHook(), std::move(hook));
}

CDialog::CDialog(const DialogTemplate& tmpl, QWidget* parent)
    : QDialog(parent), m_template(tmpl)
{
    const QFont font = DialogFont(tmpl.fontFace, tmpl.pointSize);
    setFont(font);
    // m_units must be set before BuildControls, which places and sizes controls by it.
    m_units = BaseUnitsOfFace(tmpl.fontFace, font);

    // A child dialog becomes a plain widget inside its parent, with no frame or title of its own.
    if (tmpl.style & DS_CHILD) {
        setWindowFlags(Qt::Widget);
    } else {
        Qt::WindowFlags flags = (tmpl.style & DS_APPWINDOW) ? kAppWindowType : Qt::Dialog;
        // CustomizeWindowHint drops the default title-bar buttons, so only the ones the style asks
        // for appear.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (tmpl.style & DS_SYSMENU)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (tmpl.style & DS_MINIMIZEBOX)
            flags |= Qt::WindowMinimizeButtonHint;
        if (tmpl.style & DS_MAXIMIZEBOX)
            flags |= Qt::WindowMaximizeButtonHint;
        setWindowFlags(flags);
        setWindowTitle(QString::fromUtf8(tmpl.caption));
    }
    const QRect client = MapRect(0, 0, tmpl.cx, tmpl.cy);
    // Only a sizing or child dialog may be resized; any other dialog is fixed at the template's
    // size.
    if (tmpl.style & (DS_SIZING | DS_CHILD))
        resize(client.size());
    else
        setFixedSize(client.size());
    BuildControls();
}

QRect CDialog::MapRect(int x, int y, int cx, int cy) const
{
    return MapDialogRect(m_units, x, y, cx, cy);
}

void CDialog::BuildControls()
{
    // m_items gets one entry for each template control, in order, which GetDlgItem and NextTabItem
    // rely on.
    for (const ControlTemplate& control : m_template.controls) {
        QWidget* widget = CreateControl(control, m_units, this);
        // The filter lets the dialog see each control's key presses and focus changes first.
        widget->installEventFilter(this);
        m_items.push_back(widget);
        // The first DefPushButton that really is a push button becomes the default.
        if (control.kind == ControlKind::DefPushButton && m_defaultButton == nullptr)
            m_defaultButton = qobject_cast<QPushButton*>(widget);
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            const int id = control.id;
            // Each push button's click goes to Clicked with its template id.
            connect(button, &QPushButton::clicked, this, [this, id] { Clicked(id); });
        }
    }
    // Group boxes are drawn behind the controls they frame, whatever their order.
    for (QGroupBox* box : findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
        box->lower();
    // Needs m_items filled, since it finds radios through GetDlgItem.
    BuildRadioGroups();
    ShowDefaultLook(nullptr);
}

void CDialog::BuildRadioGroups()
{
    // A group runs from its first radio to the next control that starts a group.
    QButtonGroup* group = nullptr;
    for (const ControlTemplate& control : m_template.controls) {
        const bool isRadio = control.kind == ControlKind::AutoRadio;
        // Controls that are neither radios nor marked CS_GROUP leave the group open, so radios on
        // either side of an unmarked label share one group. A radio marked CS_GROUP starts a new
        // one.
        if ((control.style & CS_GROUP) && !(isRadio && group == nullptr))
            group = nullptr;
        if (!isRadio)
            continue;
        if (group == nullptr) {
            // The group is owned by the dialog and is exclusive by default. Each radio is added
            // under its control id.
            group = new QButtonGroup(this);
            m_radioGroups.push_back(group);
        }
        if (auto* radio = qobject_cast<QRadioButton*>(GetDlgItem(control.id)))
            group->addButton(radio, control.id);
    }
}

std::vector<int> CDialog::RadioGroup(int firstId) const
{
    std::vector<int> ids;
    bool inGroup = false;
    // Starts at the control with firstId, whose own CS_GROUP is not checked, and stops before the
    // next control with CS_GROUP. An unknown id gives an empty list.
    for (const ControlTemplate& control : m_template.controls) {
        if (!inGroup) {
            inGroup = control.id == firstId;
        } else if (control.style & CS_GROUP) {
            break;
        }
        if (inGroup && control.kind == ControlKind::AutoRadio)
            ids.push_back(control.id);
    }
    return ids;
}

QButtonGroup* CDialog::GroupOf(int id) const
{
    for (QButtonGroup* group : m_radioGroups) {
        // button(id) finds a radio only because BuildRadioGroups added it under its control id.
        if (group->button(id))
            return group;
    }
    return nullptr;
}

void CDialog::ReplaceControl(int id, QWidget* widget)
{
    QWidget* old = GetDlgItem(id);
    // An unknown id, or the widget already in place, changes nothing.
    if (old == nullptr || old == widget)
        return;
    widget->setParent(this);
    widget->setGeometry(old->geometry());
    // Uses isHidden rather than isVisible, so a control in a dialog not yet shown keeps its own
    // state.
    widget->setVisible(!old->isHidden());
    // Stacking it just under the old widget gives it the old one's place in the z order once that
    // one goes.
    widget->stackUnder(old);
    widget->installEventFilter(this);
    // Swapping the pointer keeps the index, so lookups by id find the new widget.
    for (QWidget*& item : m_items) {
        if (item == old)
            item = widget;
    }
    // Deletion waits for the event loop, and hiding removes the old widget from view at once.
    old->deleteLater();
    old->hide();
}

QWidget* CDialog::GetDlgItem(int id) const
{
    // Index i in m_items is template control i; when ids repeat, the first control with the id
    // wins.
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_template.controls[i].id == id && id != kNoId)
            return m_items[i];
    }
    return nullptr;
}

void CDialog::GotoDlgCtrl(QWidget* control, Qt::FocusReason reason)
{
    if (control == nullptr)
        return;
    control->setFocus(reason);
    // Entering a line edit this way selects all of its text.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
}

QWidget* CDialog::NextTabItem(QWidget* from, bool next) const
{
    const int count = static_cast<int>(m_items.size());
    // When from is not found, the start sits just outside the ring, so step 1 reaches the first
    // item going forward or the last going back.
    int start = next ? -1 : count;
    for (int i = 0; i < count; ++i) {
        // from may be a child of a composite control, so its ancestor counts too; the last match
        // wins.
        if (from && (m_items[i] == from || m_items[i]->isAncestorOf(from)))
            start = i;
    }
    // Leaving a radio group, in either direction, leaves the whole group.
    const auto* fromButton = qobject_cast<const QAbstractButton*>(from);
    const QButtonGroup* fromGroup = fromButton ? fromButton->group() : nullptr;
    // At most count steps are taken, so the last step may come back to from's own item.
    for (int step = 1; step <= count; ++step) {
        const int i = RingIndex(start, step, next, count);
        QWidget* item = m_items[i];
        // Skips controls without CS_TABSTOP, hidden ones and disabled ones.
        if (!(m_template.controls[i].style & CS_TABSTOP) || !item->isVisibleTo(this) || !item->isEnabled())
            continue;
        QButtonGroup* group = GroupOf(m_template.controls[i].id);
        if (group && group == fromGroup)
            continue;
        // A radio group is entered at its checked radio.
        if (group && group->checkedButton())
            return group->checkedButton();
        // A radio group with no checked radio is entered at the first eligible radio met.
        return item;
    }
    return nullptr;
}

bool CDialog::focusNextPrevChild(bool next)
{
    QWidget* target = NextTabItem(focusWidget(), next);
    // Returning false leaves focus where it is.
    if (target == nullptr)
        return false;
    GotoDlgCtrl(target, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool CDialog::MoveInRadioGroup(bool next)
{
    auto* radio = qobject_cast<QRadioButton*>(focusWidget());
    QButtonGroup* group = radio ? radio->group() : nullptr;
    if (group == nullptr)
        return false;
    const QList<QAbstractButton*> radios = group->buttons();
    const int count = static_cast<int>(radios.size());
    const int at = static_cast<int>(radios.indexOf(radio));
    // Steps stop short of count, so the focused radio itself is never the target. Even when no
    // radio qualifies, the key is still taken.
    for (int step = 1; step < count; ++step) {
        QAbstractButton* target = radios[RingIndex(at, step, next, count)];
        if (!target->isVisibleTo(this) || !target->isEnabled())
            continue;
        GotoDlgCtrl(target);
        if (!target->isChecked())
            target->click();
        break;
    }
    // Returns true whenever a radio in a group has focus, so the arrow key does not also reach Qt.
    return true;
}

void CDialog::ShowDefaultLook(QPushButton* focused)
{
    // A focused push button is drawn as the default; focus anywhere else restores the template's
    // default button.
    QPushButton* drawnDefault = focused ? focused : m_defaultButton;
    for (QWidget* item : m_items) {
        if (auto* button = qobject_cast<QPushButton*>(item))
            button->setDefault(button == drawnDefault);
    }
}

std::string CDialog::GetDlgItemText(int id) const
{
    QWidget* widget = GetDlgItem(id);
    // Text comes back as UTF-8; a control of none of these types gives an empty string.
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text().toStdString();
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        return box->title().toStdString();
    return {};
}

void CDialog::SetDlgItemText(int id, const std::string& text)
{
    const QString value = QString::fromStdString(text);
    QWidget* widget = GetDlgItem(id);
    // Controls of other types are left unchanged.
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(value);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(value);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(value);
}

bool CDialog::IsDlgButtonChecked(int id) const
{
    auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id));
    return button != nullptr && button->isChecked();
}

void CDialog::CheckDlgButton(int id, bool checked)
{
    auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id));
    if (button == nullptr)
        return;
    // An exclusive group refuses to uncheck its checked button; a radio's own check
    // state is what the dialogs set here.
    QButtonGroup* group = GroupOf(id);
    if (group)
        group->setExclusive(false);
    button->setChecked(checked);
    if (group)
        group->setExclusive(true);
}

int CDialog::MessageBox(const std::string& text)
{
    ShowMessage(this, text);
    // Always reports OK, whatever the user does.
    return kIdOk;
}

void CDialog::Invalidate(bool)
{
    // The argument is ignored; update schedules a repaint of the whole dialog.
    update();
}

bool CDialog::UpdateData(bool bSaveAndValidate)
{
    CDataExchange exchange(this, bSaveAndValidate);
    try {
        // Only DataExchangeFailure turns into false; any other exception passes on to the caller.
        DoDataExchange(&exchange);
    } catch (const DataExchangeFailure&) {
        return false;
    }
    return true;
}

bool CDialog::OnInitDialog()
{
    // Fills the controls from the data. Returning true asks InitDialog to focus the first tab
    // stop.
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(CDataExchange*)
{
}

void CDialog::OnOK()
{
    // A failed save or validation keeps the dialog open.
    if (UpdateData(true))
        EndDialog(kIdOk);
}

void CDialog::OnCancel()
{
    EndDialog(kIdCancel);
}

bool CDialog::PreTranslateKey(QKeyEvent*)
{
    return false;
}

bool CDialog::OnSysCommand(unsigned)
{
    return false;
}

void CDialog::OnClicked(int id, std::function<void()> handler)
{
    m_clickHandlers[id] = std::move(handler);
}

void CDialog::Clicked(int id)
{
    // A registered handler replaces the default OK and Cancel handling; other ids without a
    // handler do nothing.
    const auto it = m_clickHandlers.find(id);
    if (it != m_clickHandlers.end())
        it->second();
    else if (id == kIdOk)
        OnOK();
    else if (id == kIdCancel)
        OnCancel();
}

void CDialog::InitDialog()
{
    // Runs once per dialog, even across repeated DoModal or Create calls.
    if (m_bInitialized)
        return;
    m_bInitialized = true;
    // When OnInitDialog returns false, focus stays where it left it.
    if (OnInitDialog())
        GotoDlgCtrl(NextTabItem(nullptr, true));
}

int CDialog::DoModal()
{
    m_bEnded = false;
    InitDialog();
    // OnInitDialog may already have ended the dialog; its result is then returned without the
    // dialog ever showing.
    if (m_bEnded)
        return m_nResult;
    if (const ModalHook& hook = CurrentModalHook()) {
        // The hook stands in for the event loop. If the dialog ended while the hook ran,
        // EndDialog's result wins over the hook's.
        const int result = hook(*this);
        if (!m_bEnded)
            m_nResult = result;
        m_bEnded = true;
        hide();
        return m_nResult;
    }
    // Tells EndDialog to leave exec through done.
    m_bInModalLoop = true;
    const int result = exec();
    m_bInModalLoop = false;
    // A result set by EndDialog wins over whatever exec returns.
    return m_bEnded ? m_nResult : result;
}

bool CDialog::Create()
{
    m_bEnded = false;
    InitDialog();
    // A child dialog shows only with DS_VISIBLE; any other dialog always shows. Create always
    // returns true.
    if (!(m_template.style & DS_CHILD) || (m_template.style & DS_VISIBLE))
        show();
    return true;
}

void CDialog::EndDialog(int result)
{
    m_nResult = result;
    m_bEnded = true;
    // Outside exec, for a modeless dialog or one run by a hook, the dialog is only hidden.
    if (m_bInModalLoop)
        done(result);
    else
        hide();
}

bool CDialog::HandleKey(QKeyEvent* event)
{
    // PreTranslateKey sees each key first, and returning true there consumes it.
    if (PreTranslateKey(event))
        return true;
    switch (event->key()) {
    case Qt::Key_Escape:
        OnCancel();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Enter presses the focused push button, else the default button, else OK.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        // Only a push button directly on the dialog counts. Failing both buttons, Clicked(kIdOk)
        // runs any OK handler, else OnOK.
        if (focused && focused->parentWidget() == this)
            focused->click();
        else if (m_defaultButton)
            m_defaultButton->click();
        else
            Clicked(kIdOk);
        return true;
    }
    // Arrow keys move within a radio group; anywhere else they return false and pass on.
    case Qt::Key_Up:
    case Qt::Key_Left:
        return MoveInRadioGroup(false);
    case Qt::Key_Down:
    case Qt::Key_Right:
        return MoveInRadioGroup(true);
    default:
        return false;
    }
}

bool CDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Keys on controls are handled before the control sees them, so Escape and Enter never reach a
    // line edit. The dialog's own keys go through keyPressEvent instead.
    if (event->type() == QEvent::KeyPress && watched != this)
        return HandleKey(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusIn && watched != this)
        ShowDefaultLook(qobject_cast<QPushButton*>(watched));
    return QDialog::eventFilter(watched, event);
}

void CDialog::keyPressEvent(QKeyEvent* event)
{
    // Keys that HandleKey leaves go on to QDialog's own handling.
    if (!HandleKey(event))
        QDialog::keyPressEvent(event);
}

void CDialog::closeEvent(QCloseEvent* event)
{
    // Ignoring the event stops Qt from closing the window itself; OnCancel decides, ending through
    // EndDialog.
    event->ignore();
    OnCancel();
}

void CDialog::reject()
{
    // Qt's reject goes through OnCancel, so every cancel takes the same path.
    OnCancel();
}

bool CDialog::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    const std::optional<unsigned> command = SystemMenuCommand(eventType, message);
    // A command that OnSysCommand handles is answered with 0 and not passed on.
    if (command && OnSysCommand(*command)) {
        *result = 0;
        return true;
    }
    return QDialog::nativeEvent(eventType, message, result);
}

} // namespace platform
