#pragma once
// Dialog units to pixels, as the Windows dialog manager maps them: a horizontal
// unit is a quarter of the font's mean character width, a vertical unit an eighth
// of its height.
//
// The templates were laid out in SimSun, whose Chinese character is as wide as its
// em and one font height tall, and whose mean Latin width is half the em, rounded up.
// Another font (a stand-in where SimSun is missing, or any font at a display scale
// where its advances round differently) can have a mean Latin width below that, or a
// Chinese character wider than its em; the units then grow until a Chinese character
// takes no more of them than in SimSun, and to its height, so that every text keeps
// the room it was given.

#include <QRect>

class QFont;

namespace platform {

struct DialogBaseUnits {
    int cxChar;  // mean width of "A".."Z" and "a".."z", rounded as Windows does
    int cyChar;  // font height
};

// What the units are made from, in pixels.
struct FontMeasures {
    int alphabetWidth;   // the 52 letters written in one run
    int height;          // the font's height
    int em;              // the font's size in pixels
    double cjkAdvance;   // one full-width Chinese character
    int cjkInkHeight;    // that character's ink, top to bottom
};

DialogBaseUnits BaseUnitsFromMetrics(const FontMeasures& measures);
FontMeasures MeasureFont(const QFont& font);
DialogBaseUnits BaseUnitsOf(const QFont& font);
// The units of a template's face: the Windows "System" font has fixed metrics of
// 8 × 16 at 96 dpi, which the templates of that face were laid out for; any other
// face is measured in the font it is mapped to. Either way the Chinese characters
// of the mapped font keep their room.
DialogBaseUnits BaseUnitsOfFace(const char* faceName, const QFont& mapped);

QRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy);

} // namespace platform
