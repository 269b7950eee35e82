#include "platform/DialogButton.h"

#include "platform/DialogTemplate.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <qdrawutil.h>

namespace platform {

namespace {

constexpr int kModalFrameWidth = 2;
constexpr int kStaticEdgeWidth = 1;
constexpr int kDefaultFrameWidth = 1;

// A one-pixel frame along the inside of `rect`. At a display scale such as 150 % a
// pen line on the last logical pixel column falls between device pixels and is lost
// on the right and bottom; Qt's plain rectangle is drawn on whole device pixels.
void DrawFrame(QPainter& painter, const QRect& rect, const QColor& color)
{
    qDrawPlainRect(&painter, rect, color, 1);
}

} // namespace

DialogButton::DialogButton(const QString& text, unsigned style, QWidget* parent)
    : QPushButton(text, parent), m_style(style)
{
    // The dialog decides which button is drawn as the default one and what Enter
    // presses; Qt's own choice would follow the focus into other dialogs' buttons.
    setAutoDefault(false);
}

int DialogButton::EdgeWidth() const
{
    return ((m_style & CS_MODALFRAME) ? kModalFrameWidth : 0) + ((m_style & CS_STATICEDGE) ? kStaticEdgeWidth : 0);
}

QRect DialogButton::Face() const
{
    const int edge = EdgeWidth() + (isDefault() ? kDefaultFrameWidth : 0);
    return rect().adjusted(edge, edge, -edge, -edge);
}

QStyleOptionButton DialogButton::LabelOption() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = Face();
    return option;
}

QRect DialogButton::TextRoom() const
{
    const QStyleOptionButton option = LabelOption();
    const int line = (m_style & CS_FLAT) ? 1 : style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    return option.rect.adjusted(line, line, -line, -line);
}

void DialogButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    const QPalette& colors = palette();
    QRect frame = rect();
    if (m_style & CS_MODALFRAME) {
        qDrawWinPanel(&painter, frame, colors, false);
        frame.adjust(kModalFrameWidth, kModalFrameWidth, -kModalFrameWidth, -kModalFrameWidth);
    }
    if (m_style & CS_STATICEDGE)
        qDrawShadeRect(&painter, frame, colors, true, kStaticEdgeWidth);
    if (isDefault())
        DrawFrame(painter, Face().adjusted(-kDefaultFrameWidth, -kDefaultFrameWidth, kDefaultFrameWidth, kDefaultFrameWidth),
                  colors.color(QPalette::WindowText));

    const QStyleOptionButton option = LabelOption();
    if (!(m_style & CS_FLAT)) {
        painter.drawControl(QStyle::CE_PushButton, option);
        return;
    }
    painter.fillRect(option.rect, colors.brush(isDown() || isChecked() ? QPalette::Mid : QPalette::Button));
    DrawFrame(painter, option.rect, colors.color(QPalette::WindowText));
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = option.rect.adjusted(3, 3, -3, -3);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace platform
