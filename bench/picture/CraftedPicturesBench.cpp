// Loads into the picture control, at its default bound of 128 MB, pictures crafted
// to cost far more than their size suggests, and one large honest picture beside
// them: the time of one load, whether it was refused, and the process's peak
// resident memory during the load, the picture's own bytes included.
// Goal: each crafted picture refused, or loaded within the bound, in well under a
// second.
#include "CraftedPictures.h"
#include "GifBytes.h"
#include "PeakResident.h"
#include "picture/AnimatedPicture.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

constexpr std::size_t kMB = std::size_t{1} << 20;

// Noise: a stream of literals, the slowest for a decoder to inflate and to count.
std::vector<std::uint8_t> NoisyPng(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(25);
    for (int y = 0; y < height; ++y)
        random.fillRange(reinterpret_cast<quint32*>(image.scanLine(y)), width);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> TwoFramesOf(std::size_t nFrameBytes)
{
    GifBytes gif = GifBytes::Start(16, 16, 0x80);
    for (int frame = 0; frame < 2; ++frame)
        gif.Control(5, 1).Image(0, 0, 16, 16, 0, nFrameBytes, 0);
    return gif.Trailer().bytes;
}

std::vector<std::uint8_t> OneFrameOf(std::size_t nBytes)
{
    return GifBytes::Start(16, 16, 0x80).Image(0, 0, 16, 16, 0, nBytes, 0).Trailer().bytes;
}

const struct {
    const char* name;
    std::function<std::vector<std::uint8_t>()> make;
} kPictures[] = {
    {"icon_holding_png_5790", [] { return crafted::ClearPngIcon(5790, 5790); }},
    {"icon_holding_png_5790_and_chunk_120MB", [] { return crafted::ClearPngIcon(5790, 5790, 120 * kMB); }},
    {"png_4000_and_chunk_120MB", [] { return crafted::ClearPng(4000, 4000, 120 * kMB); }},
    {"gif_two_frames_of_60MB", [] { return TwoFramesOf(60 * kMB); }},
    {"gif_one_frame_of_100MB", [] { return OneFrameOf(100 * kMB); }},
    {"gif_lzw_bomb_of_375KB", [] { return GifBytes::Start(16, 16, 0x80).LzwImage(0, 0, 16, 16, 2, crafted::LzwBomb(250000)).Trailer().bytes; }},
    {"png_1x1_stream_8MB", [] { return crafted::LongStreamPng(8 * kMB); }},
    {"png_1x1_stream_126MB", [] { return crafted::LongStreamPng(126 * kMB); }},
    {"honest_png_4000", [] { return crafted::ClearPng(4000, 4000); }},
    {"honest_noisy_png_3000", [] { return NoisyPng(3000, 3000); }},
};

void BM_Load(benchmark::State& state, const std::function<std::vector<std::uint8_t>()>& make)
{
    const std::vector<std::uint8_t> bytes = make();
    ResetPeakResident();
    bool loaded = false;
    for (auto _ : state) {
        picture::CAnimatedPicture picture;
        loaded = picture.Load(bytes);
    }
    state.SetLabel(loaded ? "loaded" : "refused");
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / kMB;
    state.counters["peak_MB"] = static_cast<double>(PeakResident()) / kMB;
}

const bool kRegistered = [] {
    for (const auto& picture : kPictures)
        benchmark::RegisterBenchmark(picture.name, BM_Load, picture.make)->Iterations(1)->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
