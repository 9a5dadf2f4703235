#pragma once

// Shared by the benchmarks: the card photograph, the circles' places on it, the card page shown
// and painted (with as many circles as asked), the process's CPU clock, waiting for a paint,
// and the spread of a benchmark's samples.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

class PaintWatch;
class QWidget;
class TMainForm;

namespace bench {

// The photograph as compiled into the program, undecoded and decoded.
QByteArray PhotoBytes();
const QImage& Photo();

// The nine circles of the card page, in the photograph's coordinates.
QList<QRect> CirclePlaces();

// Processes events until `done` holds (at most five seconds unless told); false if it never
// did.
bool ProcessUntil(const std::function<bool()>& done, int patienceMilliseconds = 5000);

// The card page, shown, active and painted once (every circle has its looks and its menu
// entry) and settled, with the cursor kept far away so that leaving a circle closes its popup.
// With `circles` above the page's nine, circles of groups of their own fill the board where the
// page's circles are not. Null if it never painted.
std::unique_ptr<TMainForm> ShownPage(int circles = 9);

// Delivers what the windows still have queued (a move, a paint) until a round of events paints
// nothing, so that a measurement starts on windows at rest, or ends when the last repaint that
// what it measured caused has run.
void Settle();

// Blocks in the event loop (no spinning, so CPU time counts work only) until `done` holds;
// false if it still does not after five seconds.
bool WaitUntil(const std::function<bool()>& done);

// CPU time of the whole process (every thread: the X11 event reader too), in seconds.
double ProcessCpuSeconds();

// Blocks in the event loop until every widget the watch watches has painted since its last
// Reset; false after five seconds.
bool WaitUntilPainted(const PaintWatch& watch);

// Samples of one benchmark, one per iteration (in seconds): the median and the quartiles go
// into the benchmark's counters (in milliseconds) as "median_ms", "q1_ms" and "q3_ms".
class Spread {
public:
    void Add(double seconds) { m_samples.push_back(seconds); }
    void Report(benchmark::State& state) const;

private:
    std::vector<double> m_samples;
};

} // namespace bench
