// The popups on the card page, measured as a user meets them: from the mouse entering a circle
// until the popup and the lit circle have painted (on X11 that is after the window system's
// expose) and the popup's activation has been painted (the circles' look that says so, and
// whatever else the activation repaints). Times are the process's CPU time, so that waiting for the
// X server or the window manager, and other programs on a busy machine, do not count. Each
// benchmark reports the median and quartiles of its samples (median_ms, q1_ms, q3_ms).
//
// - BM_Hover: a hover on a circle whose popup is built, after an idle gap (what a user's hover
//   is) or back to back, on boards of 9 (the card page) to 800 circles.
// - BM_FirstBuild: the first hover of a group on a freshly shown page: the popup is built,
//   placed, shown and painted; on boards of 9 to 800 circles.
// - BM_FirstPopupFresh: the same for the very first popup of the process; one sample per
//   process, so run it alone (--benchmark_filter) in a fresh process.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <memory>
#include <thread>

#include "app/mainform.h"
#include "app/paintwatch.h"
#include "bench/benchsupport.h"
#include "setupctrls/board/boardhighlight.h"
#include "setupctrls/board/popupform.h"

namespace {

const QString kHovered = QStringLiteral("ProtocolHighlight1");
const QString kFirstBuilt = QStringLiteral("ClockHighlight");
constexpr int kPageCircles = 9; // the card page's own

// The popup has become the active window and what that changes has painted: the circles'
// look that says so, and whatever else the activation repaints.
bool ActivationPainted(const TBoardHighlight* circle) {
    const bool active = bench::WaitUntil([circle] { return circle->PopupActive(); });
    bench::Settle();
    return active;
}

// A hover: the mouse enters the circle, until the popup and the circle have painted and the
// popup's activation has been painted too. Kept out of line so that a profiler can single it
// out (callgrind --toggle-collect).
[[gnu::noinline]] bool Hover(TBoardHighlight* circle, PaintWatch& watch) {
    watch.Reset();
    circle->Enter(false);
    return bench::WaitUntilPainted(watch) && ActivationPainted(circle);
}

// The mouse leaves the circle (not into the popup): the popup closes and the group goes dark.
// The main window becomes the active one again, as a window manager makes it (Qt's offscreen
// platform leaves no window active), and that is painted too.
[[gnu::noinline]] bool Unhover(TBoardHighlight* circle, PaintWatch& watch) {
    watch.Reset();
    circle->Leave(false);
    const bool painted = bench::WaitUntilPainted(watch);
    QWidget* page = circle->window();
    page->activateWindow();
    const bool active = bench::WaitUntil([page] { return page->isActiveWindow(); });
    bench::Settle();
    return painted && active;
}

// The board every benchmark starts from: the card page with `circles` circles, shown and
// painted; null, the benchmark told, when it never painted.
std::unique_ptr<TMainForm> ShownPageOrSkip(benchmark::State& state, int circles) {
    std::unique_ptr<TMainForm> page = bench::ShownPage(circles);
    if (page == nullptr)
        state.SkipWithError("the page never painted");
    return page;
}

void BM_Hover(benchmark::State& state) {
    const int circles = static_cast<int>(state.range(0));
    const std::chrono::milliseconds gap(state.range(1));
    const std::unique_ptr<TMainForm> page = ShownPageOrSkip(state, circles);
    if (page == nullptr)
        return;
    auto* circle = page->findChild<TBoardHighlight*>(kHovered);
    PaintWatch circleWatch;
    circleWatch.Watch(circle);
    circle->Enter(false); // builds the group's popup, not counted as a hover
    if (!bench::WaitUntilPainted(circleWatch) || !ActivationPainted(circle) ||
        circle->Popup() == nullptr) {
        state.SkipWithError("no popup was built");
        return;
    }
    PaintWatch hoverWatch;
    hoverWatch.Watch(circle);
    hoverWatch.Watch(circle->Popup());
    bench::Spread spread;
    bool painted = Unhover(circle, circleWatch);
    for (auto _ : state) {
        std::this_thread::sleep_for(gap);
        const double start = bench::ProcessCpuSeconds();
        painted = Hover(circle, hoverWatch) && painted;
        const double spent = bench::ProcessCpuSeconds() - start;
        state.SetIterationTime(spent);
        spread.Add(spent);
        painted = Unhover(circle, circleWatch) && painted;
    }
    if (!painted)
        state.SkipWithError("a hover or leave never painted");
    else if (circle->Lit())
        state.SkipWithError("leaving did not close the popup");
    spread.Report(state);
}
BENCHMARK(BM_Hover)
    ->ArgNames({"circles", "gap_ms"})
    ->ArgsProduct({{9, 100, 400, 800}, {0, 50}})
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The first hover of a group on a page shown anew: returns its CPU time, or a negative value
// when the popup was not shown and painted. Kept out of line for a profiler.
[[gnu::noinline]] double FirstPopup(TMainForm& page) {
    auto* circle = page.findChild<TBoardHighlight*>(kFirstBuilt);
    PaintWatch watch;
    watch.Watch(circle);
    const double start = bench::ProcessCpuSeconds();
    circle->Enter(false);
    // The popup exists only now; its paint comes from the event loop.
    if (circle->Popup() == nullptr)
        return -1.0;
    watch.Watch(circle->Popup());
    const bool painted = bench::WaitUntilPainted(watch) && ActivationPainted(circle);
    const double spent = bench::ProcessCpuSeconds() - start;
    return painted && circle->Popup()->isVisible() ? spent : -1.0;
}

// Times the first hover of a group on `page` as one sample; false, the benchmark told, when the
// popup was not shown and painted.
bool TimeFirstPopup(benchmark::State& state, TMainForm& page, bench::Spread& spread) {
    const double spent = FirstPopup(page);
    if (spent < 0) {
        state.SkipWithError("no popup was shown and painted");
        return false;
    }
    state.SetIterationTime(spent);
    spread.Add(spent);
    return true;
}

void BM_FirstBuild(benchmark::State& state) {
    const int circles = static_cast<int>(state.range(0));
    bench::Spread spread;
    for (auto _ : state) {
        std::unique_ptr<TMainForm> page = ShownPageOrSkip(state, circles);
        if (page == nullptr || !TimeFirstPopup(state, *page, spread))
            break;
        page.reset();
        QCoreApplication::processEvents();
    }
    spread.Report(state);
}
BENCHMARK(BM_FirstBuild)
    ->ArgName("circles")
    ->Arg(9)
    ->Arg(100)
    ->Arg(400)
    ->Arg(800)
    ->Iterations(8)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_FirstPopupFresh(benchmark::State& state) {
    const std::unique_ptr<TMainForm> page = ShownPageOrSkip(state, kPageCircles);
    if (page == nullptr)
        return;
    bench::Spread spread;
    for (auto _ : state)
        if (!TimeFirstPopup(state, *page, spread))
            break;
    spread.Report(state);
}
BENCHMARK(BM_FirstPopupFresh)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
