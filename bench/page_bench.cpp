// The card page's start: decoding the photograph, reading the stored layout, and making the
// main window from it.

#include <benchmark/benchmark.h>

#include <QFile>

#include "app/mainform.h"
#include "bench/benchsupport.h"
#include "toolkit/jpegdecoder.h"
#include "toolkit/layoutparser.h"

namespace {

void BM_DecodePhotograph(benchmark::State& state) {
    const QByteArray bytes = bench::PhotoBytes();
    for (auto _ : state) {
        const tk::JpegDecodeResult result = tk::DecodeJpeg(bytes);
        benchmark::DoNotOptimize(result.image.constBits());
    }
}
BENCHMARK(BM_DecodePhotograph)->Unit(benchmark::kMicrosecond);

void BM_ParseStoredLayout(benchmark::State& state) {
    QFile file(QStringLiteral(":/cardpage.layout"));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the stored layout is missing");
        return;
    }
    const QString text = QString::fromUtf8(file.readAll());
    for (auto _ : state) {
        const tk::LayoutParseResult parsed = tk::ParseLayout(text);
        benchmark::DoNotOptimize(parsed.ok());
    }
}
BENCHMARK(BM_ParseStoredLayout)->Unit(benchmark::kMicrosecond);

// The main window made from its stored layout: read, every component made and its properties
// applied (the photograph decoded with them), references resolved, FormCreate run.
void BM_ApplyStoredLayout(benchmark::State& state) {
    for (auto _ : state) {
        auto page = std::make_unique<TMainForm>();
        state.PauseTiming();
        if (!page->LayoutError().isEmpty())
            state.SkipWithError("the stored layout did not load");
        page.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ApplyStoredLayout)->Unit(benchmark::kMicrosecond);

} // namespace
