// The RTF reader on a document that uses many fonts, one run of text in each. Every font
// makes a character format of its own, and the text document tells those apart slowly
// (formats that differ only in their families share one hash), so the reader keeps the
// number of fonts it uses bounded: the time must grow with the document, not with its square.

#include <benchmark/benchmark.h>

#include <QTextDocument>

#include "toolkit/rtfreader.h"

namespace {

QByteArray ManyFontsDocument(int fonts) {
    QByteArray rtf = "{\\rtf1{\\fonttbl";
    for (int i = 0; i < fonts; ++i)
        rtf += "{\\f" + QByteArray::number(i) + " Family " + QByteArray::number(i) + ";}";
    rtf += "}";
    for (int i = 0; i < fonts; ++i)
        rtf += "\\f" + QByteArray::number(i) + " text ";
    return rtf + "}";
}

void BM_ReadManyFonts(benchmark::State& state) {
    const QByteArray rtf = ManyFontsDocument(static_cast<int>(state.range(0)));
    QTextDocument document;
    for (auto _ : state) {
        const tk::RtfReadResult result = tk::ReadRtf(rtf, document);
        benchmark::DoNotOptimize(result.wellFormed);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadManyFonts)->RangeMultiplier(4)->Range(250, 16000)->Complexity();

} // namespace
