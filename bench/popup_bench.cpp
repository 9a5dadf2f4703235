// The popups on the card page, measured as a user meets them: from the mouse entering a circle
// until the popup and the lit circle have painted (on X11 that is after the window system's
// expose) and the popup's activation has been painted (the circles' look that says so, and
// whatever else the activation repaints). Times are the process's CPU time, so that waiting for the
// X server or the window manager, and other programs on a busy machine, do not count. Each
// benchmark reports the median and quartiles of its samples (median_ms, q1_ms, q3_ms).
//
// - BM_Hover: a hover on a circle whose popup is built, after an idle gap (what a user's hover
//   is) or back to back, on boards of 9 (the card page) to 800 circles. On X11 the real pointer
//   moves onto the circle and away (see Hand), from before the X server has the move.
// - BM_PlainHover: the yardstick of BM_Hover, the same hovers on a plain Qt page and popup.
// - BM_FirstBuild: the first hover of a group on a freshly shown page: the popup is built,
//   placed, shown and painted; on boards of 9 to 800 circles.
// - BM_FirstPopupFresh: the same for the very first popup of the process; one sample per
//   process, so run it alone (--benchmark_filter) in a fresh process. BM_PlainFirstPopupFresh:
//   its yardstick on the plain Qt page.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMainWindow>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "app/mainform.h"
#include "app/paintwatch.h"
#include "bench/benchsupport.h"
#include "bench/plainpopup.h"
#include "bench/realpointer.h"
#include "setupctrls/board/boardhighlight.h"
#include "setupctrls/board/popupform.h"
#include "toolkit/cursor.h"

namespace {

const QString kHovered = QStringLiteral("ProtocolHighlight1");
const QString kFirstBuilt = QStringLiteral("ClockHighlight");
constexpr int kPageCircles = 9; // the card page's own
// Where the mouse goes when it leaves a circle: this far inside a corner of the page.
constexpr int kAwayInset = 3;

// The window `widget` is in holds the keyboard focus: on X11 once the window manager has given
// it (Qt's own QWidget::isActiveWindow already says so of a tool window while its parent is
// active, before the window manager has acted).
bool Focused(const QWidget* widget) {
    return QGuiApplication::focusWindow() == widget->window()->windowHandle();
}

// The popup has become the active window and what that changes has painted: the circles'
// look that says so, and whatever else the activation repaints.
template <typename Circle> bool ActivationPainted(const Circle* circle) {
    const bool active = bench::WaitUntil([circle] {
        return circle->PopupActive() && circle->Popup() != nullptr && Focused(circle->Popup());
    });
    bench::Settle();
    return active;
}

// The circle is told of the mouse's coming (true) or going, as it is where no pointer moves.
void Tell(TBoardHighlight* circle, bool in) {
    in ? circle->Enter(false) : circle->Leave(false);
}
void Tell(bench::PlainCircle* circle, bool in) {
    in ? circle->Enter() : circle->Leave();
}

// How a benchmark's mouse comes to a circle and leaves it. On X11 it is the real pointer, moved
// through XTest: the X server sends the motion and crossing events a user's move sends, Qt
// makes the enter and leave of them, and the window manager sees the user's input (the time
// of the activation that follows, and where the focus goes back when the popup closes).
// Elsewhere (Qt's offscreen platform has no pointer) the circle is told of the enter and leave.
class Hand {
public:
    template <typename Circle>
    explicit Hand(Circle* circle)
        : m_circle(circle), m_tell([circle](bool in) { Tell(circle, in); }),
          m_popup([circle] { return circle->Popup(); }),
          m_onCircle(circle->mapToGlobal(circle->rect().center())),
          m_realCursor([] { return QCursor::pos(); }) {}

    bool Real() const { return m_pointer.Available(); }
    void Enter() {
        if (Real())
            m_pointer.MoveTo(m_onCircle);
        else
            m_tell(true);
    }
    // To a corner of the page that is neither a circle nor under the popup.
    void Leave() {
        if (Real())
            m_pointer.MoveTo(Away());
        else
            m_tell(false);
    }

private:
    QPoint Away() const;

    QWidget* m_circle;
    std::function<void(bool)> m_tell;        // where no pointer moves
    std::function<const QWidget*()> m_popup; // the circle's, once built
    QPoint m_onCircle;
    bench::RealPointer m_pointer;
    // With the real pointer the program looks at the real cursor, not the benchmarks' far one.
    tk::ScopedCursorPos m_realCursor;
};

QPoint Hand::Away() const {
    const QWidget* page = m_circle->window();
    const QRect client = page->rect().adjusted(kAwayInset, kAwayInset, -kAwayInset, -kAwayInset);
    QList<const QWidget*> circles{m_circle};
    for (const TBoardHighlight* circle : page->findChildren<TBoardHighlight*>())
        circles.append(circle);
    const auto free = [&](const QPoint& local) {
        const QPoint global = page->mapToGlobal(local);
        const QWidget* popup = m_popup();
        return (popup == nullptr || !popup->frameGeometry().contains(global)) &&
               std::none_of(circles.begin(), circles.end(), [&](const QWidget* c) {
                   return QRect(c->mapToGlobal(QPoint()), c->size()).contains(global);
               });
    };
    for (const QPoint& corner :
         {client.bottomLeft(), client.bottomRight(), client.topLeft(), client.topRight()})
        if (free(corner))
            return page->mapToGlobal(corner);
    return page->mapToGlobal(client.bottomLeft());
}

// A hover: the mouse enters the circle, until the popup and the circle have painted and the
// popup's activation has been painted too. Kept out of line so that a profiler can single it
// out (callgrind --toggle-collect).
template <typename Circle>
[[gnu::noinline]] bool Hover(Hand& hand, Circle* circle, PaintWatch& watch) {
    watch.Reset();
    hand.Enter();
    return bench::WaitUntilPainted(watch) && ActivationPainted(circle);
}

// The mouse leaves the circle (not into the popup): the popup closes and the group goes dark.
// The main window becomes the active one again: on X11 the window manager gives it the focus
// back; Qt's offscreen platform leaves no window active, so there the benchmark activates it.
// That is painted too.
[[gnu::noinline]] bool Unhover(Hand& hand, QWidget* circle, PaintWatch& watch) {
    watch.Reset();
    hand.Leave();
    const bool painted = bench::WaitUntilPainted(watch);
    QWidget* page = circle->window();
    if (!hand.Real())
        page->activateWindow();
    const bool active = bench::WaitUntil([page] { return Focused(page); });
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

// The plain Qt page the yardsticks start from, with its circle; null, the benchmark told, when
// it never painted.
std::unique_ptr<QMainWindow> PlainPageOrSkip(benchmark::State& state, bench::PlainCircle*& circle) {
    std::unique_ptr<QMainWindow> page = bench::ShownPlainPage(circle);
    if (page == nullptr)
        state.SkipWithError("the plain page never painted");
    return page;
}

// What went wrong in the hovers and leaves, for the benchmark's error; null when nothing did.
template <typename Circle>
const char* HoverFault(int unpainted, int inactive, const Circle* circle) {
    if (unpainted > 0)
        return "a hover never painted the popup and the circle, or the popup's activation";
    if (inactive > 0)
        return "a leave never painted the circle dark or the page active again";
    if (circle->Lit())
        return "leaving did not close the popup";
    return nullptr;
}

// The hovers of a benchmark on `circle`, each after an idle gap of `gap`: the first, which
// builds the popup, is not counted.
template <typename Circle>
void TimeHovers(benchmark::State& state, Circle* circle, std::chrono::milliseconds gap) {
    Hand hand(circle);
    PaintWatch circleWatch;
    circleWatch.Watch(circle);
    if (!Hover(hand, circle, circleWatch) || circle->Popup() == nullptr) {
        state.SkipWithError("no popup was built");
        return;
    }
    PaintWatch hoverWatch;
    hoverWatch.Watch(circle);
    hoverWatch.Watch(circle->Popup());
    bench::Spread spread;
    int unpainted = 0;
    int inactive = Unhover(hand, circle, circleWatch) ? 0 : 1;
    for (auto _ : state) {
        std::this_thread::sleep_for(gap);
        const double start = bench::ProcessCpuSeconds();
        unpainted += Hover(hand, circle, hoverWatch) ? 0 : 1;
        const double spent = bench::ProcessCpuSeconds() - start;
        state.SetIterationTime(spent);
        spread.Add(spent);
        inactive += Unhover(hand, circle, circleWatch) ? 0 : 1;
    }
    if (const char* fault = HoverFault(unpainted, inactive, circle))
        state.SkipWithError(fault);
    spread.Report(state);
}

void BM_Hover(benchmark::State& state) {
    const std::unique_ptr<TMainForm> page =
        ShownPageOrSkip(state, static_cast<int>(state.range(0)));
    if (page != nullptr)
        TimeHovers(state, page->findChild<TBoardHighlight*>(kHovered),
                   std::chrono::milliseconds(state.range(1)));
}
BENCHMARK(BM_Hover)
    ->ArgNames({"circles", "gap_ms"})
    ->ArgsProduct({{9, 100, 400, 800}, {0, 50}})
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The yardstick: the same hovers on a plain Qt page and popup (bench/plainpopup.h).
void BM_PlainHover(benchmark::State& state) {
    bench::PlainCircle* circle = nullptr;
    const std::unique_ptr<QMainWindow> page = PlainPageOrSkip(state, circle);
    if (page == nullptr)
        return;
    TimeHovers(state, circle, std::chrono::milliseconds(state.range(0)));
}
BENCHMARK(BM_PlainHover)
    ->ArgName("gap_ms")
    ->Arg(0)
    ->Arg(50)
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The first hover of `circle` (its popup not yet built): returns its CPU time, or a negative
// value when the popup was not shown and painted. Kept out of line for a profiler.
template <typename Circle> [[gnu::noinline]] double FirstPopup(Circle* circle) {
    PaintWatch watch;
    watch.Watch(circle);
    const double start = bench::ProcessCpuSeconds();
    Tell(circle, true); // the first popup is timed from the enter itself
    // The popup exists only now; its paint comes from the event loop.
    if (circle->Popup() == nullptr)
        return -1.0;
    watch.Watch(circle->Popup());
    const bool painted = bench::WaitUntilPainted(watch) && ActivationPainted(circle);
    const double spent = bench::ProcessCpuSeconds() - start;
    return painted && circle->Popup()->isVisible() ? spent : -1.0;
}

// Times the first hover of `circle` as one sample; false, the benchmark told, when the popup
// was not shown and painted.
template <typename Circle>
bool TimeFirstPopup(benchmark::State& state, Circle* circle, bench::Spread& spread) {
    const double spent = FirstPopup(circle);
    if (spent < 0) {
        state.SkipWithError("no popup was shown and painted");
        return false;
    }
    state.SetIterationTime(spent);
    spread.Add(spent);
    return true;
}

// The circle whose first hover the first-popup benchmarks time.
TBoardHighlight* FirstBuilt(const TMainForm& page) {
    return page.findChild<TBoardHighlight*>(kFirstBuilt);
}

void BM_FirstBuild(benchmark::State& state) {
    const int circles = static_cast<int>(state.range(0));
    bench::Spread spread;
    for (auto _ : state) {
        std::unique_ptr<TMainForm> page = ShownPageOrSkip(state, circles);
        if (page == nullptr || !TimeFirstPopup(state, FirstBuilt(*page), spread))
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
        if (!TimeFirstPopup(state, FirstBuilt(*page), spread))
            break;
    spread.Report(state);
}
BENCHMARK(BM_FirstPopupFresh)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The yardstick: the first popup of a fresh process on the plain Qt page.
void BM_PlainFirstPopupFresh(benchmark::State& state) {
    bench::PlainCircle* circle = nullptr;
    const std::unique_ptr<QMainWindow> page = PlainPageOrSkip(state, circle);
    if (page == nullptr)
        return;
    bench::Spread spread;
    for (auto _ : state)
        if (!TimeFirstPopup(state, circle, spread))
            break;
    spread.Report(state);
}
BENCHMARK(BM_PlainFirstPopupFresh)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
