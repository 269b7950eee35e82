/*
 * Checks the picture loader on PNG, GIF and other images encoded in memory with Qt: its size in
 * HIMETRIC, its header against what QImage decodes, its refusal of bad data, its memory bound on
 * decoding, and its rendering of a source rectangle. Load takes a byte span and returns null on
 * failure, ReadHeader returns an empty optional, and Render returns false when it draws nothing.
 * Images are written into a QByteArray through a QBuffer, and Bytes views that array without
 * copying, so the array must outlive the span.
 */
#include "platform/Picture.h"

#include "CraftedPictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

namespace {

// The span points into the array's storage, so it is valid only while data lives unchanged.
std::span<const std::uint8_t> Bytes(const QByteArray& data)
{
    return {reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size())};
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return data;
}

QByteArray Png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return Encoded(image, "PNG");
}

// 4 × 4 pixels: red, green / blue, white quadrants; the white one's corner pixel is
// transparent.
QByteArray Quadrants()
{
    // ARGB32 keeps the alpha channel, so the transparent corner survives into the PNG.
    QImage image(4, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, y < 2 ? (x < 2 ? 0xffff0000 : 0xff00ff00) : (x < 2 ? 0xff0000ff : 0xffffffff));
    image.setPixel(3, 3, 0x00000000);
    return Encoded(image, "PNG");
}

// A one-pixel GIF: global table of white and black, pixel index 0.
const QByteArray kOnePixelGif = QByteArray::fromHex(
    "47494638396101000100800000ffffff0000002c00000000010001000002024401003b");

TEST(Picture, ReportsItsSizeInHimetricAtNinetySixDpi)
{
    // HIMETRIC counts hundredths of a millimetre, 2540 per inch, so at 96 dpi a pixel is 2540 / 96
    // ≈ 26.46: 96 pixels give 2540, 500 give 13229.17 rounded to 13229, 28 give 740.83 rounded to
    // 741, and a single pixel gives 26.
    const struct {
        const char* name;
        QByteArray data;
        long width, height;
    } rows[] = {
        {"96 x 48", Png(96, 48), 2540, 1270},
        {"banner size", Png(500, 28), 13229, 741},
        {"one-pixel GIF", kOnePixelGif, 26, 26},
    };
    for (const auto& row : rows) {
        const auto picture = platform::Picture::Load(Bytes(row.data));
        ASSERT_NE(picture, nullptr) << row.name;
        EXPECT_EQ(picture->WidthHimetric(), row.width) << row.name;
        EXPECT_EQ(picture->HeightHimetric(), row.height) << row.name;
    }
}

// For the indexed formats the table holds black and white and fill(1) selects white; the other
// formats take 1 as a raw pixel value.
QByteArray Encoded(int width, int height, QImage::Format format, const char* encoding)
{
    QImage image(width, height, format);
    if (format == QImage::Format_Mono || format == QImage::Format_Indexed8)
        image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    image.fill(1);
    return Encoded(image, encoding);
}

// The header tells what decoding makes: the size and the depth of the decoder's own
// image, by which the picture control counts a picture before it decodes it.
TEST(Picture, ReadsItsHeaderAsDecodingTurnsOut)
{
    const struct {
        const char* name;
        QByteArray data;
    } rows[] = {
        {"PNG", Png(96, 48)},
        {"grey PNG", Encoded(5, 3, QImage::Format_Grayscale8, "PNG")},
        {"16-bit PNG", Encoded(5, 3, QImage::Format_RGBA64, "PNG")},
        {"one-bit PNG", Encoded(33, 2, QImage::Format_Mono, "PNG")},
        {"JPEG", Encoded(7, 9, QImage::Format_RGB32, "JPEG")},
        {"BMP with a palette", Encoded(5, 3, QImage::Format_Indexed8, "BMP")},
        {"icon", Encoded(16, 16, QImage::Format_ARGB32, "ICO")},
        {"one-pixel GIF, whose reader tells no format", kOnePixelGif},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto header = platform::Picture::ReadHeader(Bytes(row.data));
        const QImage decoded = QImage::fromData(row.data);
        ASSERT_TRUE(header.has_value());
        ASSERT_FALSE(decoded.isNull());
        // The header and a full QImage decode read the same bytes, and the header's size and bit
        // depth must match those of the decoded image.
        EXPECT_EQ(header->m_size, decoded.size());
        EXPECT_EQ(header->m_nBitsPerPixel, decoded.depth());
    }
    // Data that no reader recognises gives an empty optional.
    EXPECT_FALSE(platform::Picture::ReadHeader(Bytes(QByteArray("not a picture"))).has_value());
}

TEST(Picture, RefusesDataItCannotDecode)
{
    // The first 24 bytes of a PNG end with the width and height in its header chunk and hold no
    // image data; 13 bytes of GIF hold only the signature and the screen descriptor.
    const struct {
        const char* name;
        QByteArray data;
    } rows[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("not a picture")},
        {"truncated PNG", Png(96, 48).left(24)},
        {"GIF header only", kOnePixelGif.left(13)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(platform::Picture::Load(Bytes(row.data)), nullptr) << row.name;
}

// A decode holds its decoded image and the picture converted from it, each made only
// within half the bound, however small the picture's header says it is; Qt's own
// limit is left as it was, and a tighter one holds.
TEST(Picture, HoldsADecodeWithinItsBound)
{
    // The decoded and converted images each take half the bound: 1024 × 1024 × 4 bytes is 4 MB, so
    // 8 MB holds both and one byte less refuses them. The crafted icon decodes to 2048 × 2048 × 4
    // = 16 MB, so it needs 32 MB whatever its directory says. Half of a bound under 2 MB falls
    // below Qt's smallest whole-megabyte limit. A Qt limit of 3 MB refuses the 4 MB decode even
    // under a 64 MB bound, while a Qt limit of 0 leaves the refusal to the bound alone.
    constexpr std::int64_t kMB = std::int64_t{1} << 20;
    const std::vector<std::uint8_t> lyingIcon = crafted::ClearPngIcon(2048, 2048); // 16 MB decoded
    const QByteArray square = Png(1024, 1024);                                      // 4 MB decoded
    const struct {
        const char* name;
        std::span<const std::uint8_t> data;
        std::int64_t bound;
        int qtLimit; // Qt's limit before and after, in MB
        bool loads;
    } rows[] = {
        {"decoded and converted just fit", Bytes(square), 8 * kMB, 128, true},
        {"a byte less", Bytes(square), 8 * kMB - 1, 128, false},
        {"an icon whose image is larger than its directory says", lyingIcon, 31 * kMB, 128, false},
        {"that icon with room for its real image", lyingIcon, 32 * kMB, 128, true},
        {"less than 2 MB: Qt's limit cannot be set", Bytes(kOnePixelGif), 2 * kMB - 1, 128, false},
        {"a tighter limit set before", Bytes(square), 64 * kMB, 3, false},
        {"no limit set before", Bytes(square), 8 * kMB - 1, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row sets Qt's limit first, and Load must leave it at that value.
        QImageReader::setAllocationLimit(row.qtLimit);
        EXPECT_EQ(platform::Picture::Load(row.data, row.bound) != nullptr, row.loads);
        EXPECT_EQ(QImageReader::allocationLimit(), row.qtLimit);
    }
    // Restores 128 MB for the tests that follow.
    QImageReader::setAllocationLimit(128);
}

// Target coordinates are pixels in the 8 × 8 image; source coordinates are in the picture's
// HIMETRIC units.
struct RenderCase {
    const char* name;
    int x, y, cx, cy;
    long srcX, srcY, srcCx, srcCy;
    bool rendered;
    std::vector<std::pair<QPoint, QRgb>> pixels; // in the 8 × 8 target, grey before
};

TEST(Picture, RendersTheSourceRectangleUpright)
{
    constexpr QRgb grey = 0xff808080, red = 0xffff0000, green = 0xff00ff00, blue = 0xff0000ff,
                   white = 0xffffffff;
    const auto picture = platform::Picture::Load(Bytes(Quadrants()));
    ASSERT_NE(picture, nullptr);
    const long w = picture->WidthHimetric(), h = picture->HeightHimetric();

    // A source starting at y = h with height -h runs up from the bottom edge and draws the picture
    // upright, with red at the top left; one starting at h / 2 with height h / 2 covers the bottom
    // half, so blue lands at (0, 0). The transparent corner leaves grey at (3, 3), and a zero
    // target width or zero source height draws nothing and returns false.
    const RenderCase rows[] = {
        {"whole picture from its bottom edge", 0, 0, 4, 4, 0, h, w, -h, true,
         {{{0, 0}, red}, {{3, 0}, green}, {{0, 3}, blue}, {{2, 3}, white}, {{3, 3}, grey}, {{4, 0}, grey}}},
        {"placed and scaled twice", 2, 2, 6, 6, 0, h, w, -h, true,
         {{{2, 2}, red}, {{7, 2}, green}, {{2, 7}, blue}, {{1, 1}, grey}}},
        {"right half", 0, 0, 2, 4, w / 2, h, w / 2, -h, true,
         {{{0, 0}, green}, {{1, 2}, white}, {{2, 0}, grey}}},
        {"bottom half from the top edge down", 0, 0, 4, 2, 0, h / 2, w, h / 2, true,
         {{{0, 0}, blue}, {{2, 1}, white}, {{0, 2}, grey}}},
        {"zero target width", 0, 0, 0, 4, 0, h, w, -h, false, {{{0, 0}, grey}}},
        {"zero source height", 0, 0, 4, 4, 0, h, w, 0, false, {{{0, 0}, grey}}},
    };
    for (const RenderCase& row : rows) {
        QImage target(8, 8, QImage::Format_RGB32);
        target.fill(grey);
        // Each row gets a fresh grey target, so pixels outside the drawn area stay grey.
        QPainter painter(&target);
        EXPECT_EQ(picture->Render(painter, row.x, row.y, row.cx, row.cy, row.srcX, row.srcY, row.srcCx,
                                  row.srcCy),
                  row.rendered)
            << row.name;
        painter.end();
        for (const auto& [point, colour] : row.pixels)
            EXPECT_EQ(target.pixel(point), colour) << row.name << " at " << point.x() << "," << point.y();
    }
}

TEST(Picture, RefusesAPainterThatIsNotActive)
{
    const auto picture = platform::Picture::Load(Bytes(Quadrants()));
    ASSERT_NE(picture, nullptr);
    // A default-constructed painter has no device, so it is not active.
    QPainter inactive;
    EXPECT_FALSE(picture->Render(inactive, 0, 0, 4, 4, 0, picture->HeightHimetric(),
                                 picture->WidthHimetric(), -picture->HeightHimetric()));
}

} // namespace
