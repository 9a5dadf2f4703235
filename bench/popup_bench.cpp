// The popups on the card page: a hover on a circle whose popup is built and the leave that
// closes it again, among unrelated top-level widgets; and the first build of each group's
// popup, its first paint included.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWidget>
#include <memory>
#include <vector>

#include "app/mainform.h"
#include "bench/benchsupport.h"
#include "setupctrls/board/boardhighlight.h"
#include "setupctrls/board/popupform.h"

namespace {

// Hidden top-level widgets that have nothing to do with the page.
std::vector<std::unique_ptr<QWidget>> UnrelatedWindows(int64_t count) {
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int64_t i = 0; i < count; ++i)
        windows.push_back(std::make_unique<QWidget>());
    return windows;
}

// A hover: the circle lights its group and shows the popup; then the events that causes. Kept
// out of line so that a profiler can single it out (callgrind --toggle-collect).
[[gnu::noinline]] void Hover(TBoardHighlight* circle) {
    circle->Enter(false);
    QCoreApplication::processEvents();
}

// The mouse leaves the circle (not into the popup): the popup closes and the group goes dark.
[[gnu::noinline]] void Unhover(TBoardHighlight* circle) {
    circle->Leave(false);
    QCoreApplication::processEvents();
}

// Hovers and leaves a circle whose popup is built, timing one half of the round trip.
void HoverRoundTrip(benchmark::State& state, bool timeEnter) {
    const auto unrelated = UnrelatedWindows(state.range(0));
    const std::unique_ptr<TMainForm> page = bench::ShownPage();
    if (page == nullptr) {
        state.SkipWithError("the page never painted");
        return;
    }
    auto* circle = page->findChild<TBoardHighlight*>(QStringLiteral("ProtocolHighlight1"));
    Hover(circle); // builds the group's popup
    Unhover(circle);
    for (auto _ : state) {
        if (timeEnter) {
            Hover(circle);
            state.PauseTiming();
            Unhover(circle);
            state.ResumeTiming();
        } else {
            state.PauseTiming();
            Hover(circle);
            state.ResumeTiming();
            Unhover(circle);
        }
    }
    if (circle->Lit())
        state.SkipWithError("leaving did not close the popup");
}

void BM_HoverBuiltPopup(benchmark::State& state) {
    HoverRoundTrip(state, true);
}
BENCHMARK(BM_HoverBuiltPopup)
    ->ArgName("unrelated")
    ->Arg(10)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

void BM_LeaveBuiltPopup(benchmark::State& state) {
    HoverRoundTrip(state, false);
}
BENCHMARK(BM_LeaveBuiltPopup)
    ->ArgName("unrelated")
    ->Arg(10)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

// The first hover of a group on a freshly shown page: the popup is built, placed, shown and
// painted.
void BM_FirstPopupBuild(benchmark::State& state) {
    const char* names[] = {"ProtocolHighlight3", "TermoutHighlight1", "TerminHighlight1",
                           "ClockHighlight"};
    const char* name = names[state.range(0)];
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TMainForm> page = bench::ShownPage();
        if (page == nullptr) {
            state.SkipWithError("the page never painted");
            break;
        }
        auto* circle = page->findChild<TBoardHighlight*>(QString::fromLatin1(name));
        state.ResumeTiming();
        circle->Enter(false);
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (circle->Popup() == nullptr || !circle->Popup()->isVisible())
            state.SkipWithError("no popup was shown");
        page.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(name);
}
BENCHMARK(BM_FirstPopupBuild)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

} // namespace
