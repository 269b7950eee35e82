// The default button's dark frame shows on all four sides at the display scale the
// test runs at: at 150 % a logical pixel is a pixel and a half, and a frame drawn
// half outside the button loses its top and left lines.

#include "platform/CDialog.h"
#include "platform/DialogButton.h"
#include "platform/MessageBoxDialog.h"
#include "res/ui/AllTemplates.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The sides of `button` on which no dark pixel lies within its outermost logical
// pixel, halfway along the side.
std::string SidesWithoutFrame(platform::DialogButton& button)
{
    const QPixmap grabbed = button.grab();
    const QImage image = grabbed.toImage();
    const double ratio = grabbed.devicePixelRatio();
    const int band = static_cast<int>(std::ceil(ratio));  // device pixels of one logical pixel
    const int w = image.width();
    const int h = image.height();
    const auto darkIn = [&](int x0, int y0, int dx, int dy) {
        for (int i = 0; i < band; ++i) {
            if (qGray(image.pixel(x0 + i * dx, y0 + i * dy)) < 80)
                return true;
        }
        return false;
    };
    std::string missing;
    if (!darkIn(w / 2, 0, 0, 1))
        missing += " top";
    if (!darkIn(w / 2, h - 1, 0, -1))
        missing += " bottom";
    if (!darkIn(0, h / 2, 1, 0))
        missing += " left";
    if (!darkIn(w - 1, h / 2, -1, 0))
        missing += " right";
    return missing;
}

TEST(DefaultButtonFrame, ShowsOnEverySideInEveryDialog)
{
    for (const res_test::TemplateCase& c : res_test::kAllTemplates) {
        platform::CDialog dialog(*c.dialog);
        for (auto* button : dialog.findChildren<platform::DialogButton*>()) {
            if (!button->isDefault())
                continue;
            ASSERT_EQ(button->EdgeWidth(), 0) << "the check looks at the outermost pixels";
            EXPECT_EQ(SidesWithoutFrame(*button), "") << "template " << c.id << " " << button->text().toStdString();
        }
    }
    platform::MessageBoxDialog box(nullptr, QStringLiteral("VORNA"), QStringLiteral("message"));
    for (auto* button : box.findChildren<platform::DialogButton*>())
        EXPECT_EQ(SidesWithoutFrame(*button), "") << "message box";
}

} // namespace
