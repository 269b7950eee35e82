#include "platform/DialogUnits.h"

#include "platform/MulDiv.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

// A full-width ideograph that fills its em box, as most Chinese characters do.
const QString kCjkProbe = QStringLiteral("国");

// Font engines give advances in 1/64 pixel; less than that above a whole pixel is noise.
constexpr double kAdvanceNoise = 1.0 / 64;

// `units` grown, where needed, until a Chinese character is no more units wide than
// SimSun's: at an em of p pixels SimSun's is p pixels wide and its unit ceil(p / 2).
// Also as tall as its ink.
DialogBaseUnits WithCjkRoom(DialogBaseUnits units, const FontMeasures& measures)
{
    const int em = std::max(measures.em, 1);
    const double simSunUnitPerPixel = double((em + 1) / 2) / em;
    const int cjkRoom = static_cast<int>(std::ceil(measures.cjkAdvance * simSunUnitPerPixel - kAdvanceNoise));
    return {std::max(units.cxChar, cjkRoom), std::max(units.cyChar, measures.cjkInkHeight)};
}

} // namespace

DialogBaseUnits BaseUnitsFromMetrics(const FontMeasures& measures)
{
    return WithCjkRoom({(measures.alphabetWidth / 26 + 1) / 2, measures.height}, measures);
}

FontMeasures MeasureFont(const QFont& font)
{
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")),
            metrics.height(), QFontInfo(font).pixelSize(), QFontMetricsF(font).horizontalAdvance(kCjkProbe),
            metrics.tightBoundingRect(kCjkProbe).height()};
}

DialogBaseUnits BaseUnitsOf(const QFont& font)
{
    return BaseUnitsFromMetrics(MeasureFont(font));
}

DialogBaseUnits BaseUnitsOfFace(const char* faceName, const QFont& mapped)
{
    if (std::strcmp(faceName, "System") == 0)
        return WithCjkRoom({8, 16}, MeasureFont(mapped));
    return BaseUnitsOf(mapped);
}

QRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy)
{
    return {MulDiv(x, units.cxChar, 4), MulDiv(y, units.cyChar, 8),
            MulDiv(cx, units.cxChar, 4), MulDiv(cy, units.cyChar, 8)};
}

} // namespace platform
