// Drawing every jumper picture of the card page: each state in each orientation.

#include <benchmark/benchmark.h>

#include <QImage>

#include "setupctrls/panels/jumperpainting.h"

namespace {

constexpr TOrientationType kOrientations[] = {otUp, otDown, otLeft, otRight};

void BM_PaintEveryJumperPicture(benchmark::State& state) {
    const TJumperLook look;
    // The page's two-pin jumpers are 34 x 18 upright, its three-pin jumper 43 x 18.
    const QSize twoPin(34, 18);
    const QSize threePin(43, 18);
    QImage upright;
    QImage turned;
    for (auto _ : state) {
        for (const TOrientationType orientation : kOrientations) {
            for (const bool closed : {false, true}) {
                SizeBitmap(upright, twoPin);
                DrawTwoPinUpright(upright, closed, look);
                TurnPicture(upright, turned, orientation);
                benchmark::DoNotOptimize(turned.constBits());
            }
            for (const TJumperState jumper : {jsOpen, jsLeft, jsRight}) {
                SizeBitmap(upright, threePin);
                DrawThreePinUpright(upright, jumper, look);
                TurnPicture(upright, turned, orientation);
                benchmark::DoNotOptimize(turned.constBits());
            }
        }
    }
}
BENCHMARK(BM_PaintEveryJumperPicture)->Unit(benchmark::kMicrosecond);

} // namespace
