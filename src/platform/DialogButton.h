#pragma once
// A push button drawn with the frame styles of its template, as Windows draws them:
// a modal frame (a raised two-pixel edge) and a static edge (a sunken one-pixel
// edge) around the button, a flat face with a one-pixel frame, and the default
// button with a dark one-pixel frame around its face.

#include <QPushButton>
#include <QStyleOptionButton>

namespace platform {

class DialogButton : public QPushButton {
    Q_OBJECT
public:
    // `style` holds the template's control styles; CS_FLAT, CS_STATICEDGE and
    // CS_MODALFRAME change the drawing.
    DialogButton(const QString& text, unsigned style, QWidget* parent);

    // The pixels the frame styles take on each side of the button's face.
    int EdgeWidth() const;
    // The room the button's text has: the face inside the line the style draws
    // around it (the style centres the text there and does not clip it).
    QRect TextRoom() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The button inside the frames its styles draw around the face, the default
    // button's dark frame included.
    QRect Face() const;
    QStyleOptionButton LabelOption() const;

    const unsigned m_style;
};

} // namespace platform
