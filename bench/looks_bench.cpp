// The circles' three looks: shading them, and taking the pixels under the circles.

#include <benchmark/benchmark.h>

#include <QImage>

#include "bench/benchsupport.h"
#include "setupctrls/board/boardimage.h"
#include "setupctrls/board/shadering.h"
#include "toolkit/colors.h"

namespace {

struct Look {
    float alpha;
    bool glint;
};
// Yellow circles: dim, glint, bright.
constexpr Look kLooks[] = {{0.5f, false}, {1.0f, true}, {0.75f, false}};

// All nine circles' three looks from the pixels under them: copy and shade, as at the first
// paint.
void BM_ShadeNineCirclesThreeLooks(benchmark::State& state) {
    QList<QImage> unders;
    for (const QRect& place : bench::CirclePlaces())
        unders.append(bench::Photo().copy(place));
    for (auto _ : state) {
        for (const QImage& under : unders) {
            for (const Look& look : kLooks) {
                QImage bitmap = under.copy();
                ShadeRing(bitmap, bitmap.width() - 1, bitmap.height() - 1, look.alpha,
                          tk::RGB(255, 255, 0), look.glint);
                benchmark::DoNotOptimize(bitmap.constBits());
            }
        }
    }
}
BENCHMARK(BM_ShadeNineCirclesThreeLooks)->Unit(benchmark::kMicrosecond);

// The pixels under the nine circles: from the board image's photograph, and (the general way,
// for a board that does not draw its photograph unscaled) rendered from the board.
void BM_PixelsUnderNineCircles(benchmark::State& state) {
    const bool rendered = state.range(0) != 0;
    TBoardImage board;
    board.SetAutoSize(false);
    board.SetStretch(true);
    board.resize(600, 440);
    tk::TPicture picture;
    picture.SetGraphic(bench::Photo());
    board.SetPicture(picture);
    const QList<QRect> places = bench::CirclePlaces();
    for (auto _ : state) {
        for (const QRect& place : places) {
            QImage under;
            if (rendered) {
                under = QImage(place.size(), QImage::Format_RGB32);
                under.fill(Qt::black);
                board.render(&under, QPoint(), QRegion(place), QWidget::DrawWindowBackground);
            } else {
                under = board.PictureUnder(place, 1.0);
            }
            benchmark::DoNotOptimize(under.constBits());
        }
    }
    state.SetLabel(rendered ? "rendered" : "from the photograph");
}
BENCHMARK(BM_PixelsUnderNineCircles)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
