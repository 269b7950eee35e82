// One painting of the preview at its start-up size with the ellipse of the worked
// example (100 samples), offscreen; beside it the composing alone (evaluations and
// texts), to show how the time divides between evaluating and drawing.
// Goal: a full painting within 5 ms.
#include "curves/logic/CurveState.h"
#include "curves/logic/PreviewPicture.h"
#include "curves/shitu.h"
#include "res/DialogTemplates.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

const curves::PreviewInput kWorkedEllipse{"sqrt((1-((x-10)*(x-10)/(10*10)))*5*5)+20", 2, 18, 200.0f / 46, 300, 400};

void BM_PreviewPaint(benchmark::State& state)
{
    // The main window's geometry without the rest of it: the placeholder's rectangle.
    platform::CDialog main(res::kVornaDialog);
    CCurvePreviewDlg preview(&main);
    preview.setGeometry(main.MapRect(94, 0, 525, 421));
    g_strFormulaX = kWorkedEllipse.formulaX;
    g_fZStart = kWorkedEllipse.zStart;
    g_fZEnd = kWorkedEllipse.zEnd;
    g_fPreviewScale = kWorkedEllipse.scale;
    QImage target(preview.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        preview.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.SetLabel(std::to_string(preview.width()) + "x" + std::to_string(preview.height()));
}
BENCHMARK(BM_PreviewPaint)->Unit(benchmark::kMillisecond);

void BM_PreviewCompose(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(curves::ComposePreviewPicture(kWorkedEllipse));
}
BENCHMARK(BM_PreviewCompose)->Unit(benchmark::kMillisecond);

} // namespace
