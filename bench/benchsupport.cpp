/*
 * Brings the card page to a state that can be measured and provides the waits and clocks for
 * measuring it. ShownPage adds circles, shows the page, polls through ProcessUntil until each
 * circle is ready, and lets Settle run the remaining repaints. ProcessUntil keeps polling and so
 * uses CPU time while it waits, whereas WaitUntil sleeps between events and suits CPU
 * measurements. All the waiting relies on an existing application object.
 */
#include "bench/benchsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <ctime>

#include "app/mainform.h"
#include "app/paintwatch.h"
#include "setupctrls/board/boardhighlight.h"
#include "setupctrls/board/boardimage.h"
#include "toolkit/cursor.h"
#include "toolkit/jpegdecoder.h"

namespace bench {

namespace {

constexpr int kPatienceMilliseconds = 5000;
// A page of 800 circles takes a while to list them all in its menu (minutes under a profiler).
constexpr int kPagePatienceMilliseconds = 300000;
// The generated circles: small rings on a grid over the photograph.
constexpr int kExtraSide = 12;
// Two more than the side, so neighbouring generated circles stay 2 pixels apart and need no check
// against each other.
constexpr int kExtraStep = 14;

// Counts the paint events of the whole application.
class PaintCount : public QObject {
public:
    int count = 0;

protected:
    // Installed on the application object, the filter sees events before their receivers do;
    // returning false lets them go on.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Circles of groups of their own (each its own title), on grid places that touch none of the
// page's circles, until the board holds `total`.
void AddCircles(TBoardImage* board, int total) {
    QList<TBoardHighlight*> circles = board->findChildren<TBoardHighlight*>();
    QList<QRect> taken;
    // A margin of 2 pixels keeps new circles clear of the old ones: 23 x 14 at (120, 205) blocks
    // 27 x 18 at (118, 203).
    for (const TBoardHighlight* circle : circles)
        taken.append(circle->geometry().adjusted(-2, -2, 2, 2));
    qsizetype count = circles.size();
    // Only places that fit wholly on the board are tried. If they run out first, the board holds
    // fewer than `total`, which ShownPage detects by counting.
    for (int y = 0; y + kExtraSide <= board->height() && count < total; y += kExtraStep) {
        for (int x = 0; x + kExtraSide <= board->width() && count < total; x += kExtraStep) {
            const QRect place(x, y, kExtraSide, kExtraSide);
            if (std::any_of(taken.begin(), taken.end(),
                            [&](const QRect& r) { return r.intersects(place); }))
                continue;
            auto* circle = new TBoardHighlight(board);
            circle->setGeometry(place);
            // The running count makes each title different, and so each circle a group of its own;
            // with nine circles present the first is "Generated 9".
            circle->SetTitle(QStringLiteral("Generated %1").arg(count));
            circle->SetHighlightType(htOptions);
            circle->show();
            ++count;
        }
    }
}

} // namespace

QByteArray PhotoBytes() {
    QFile file(QStringLiteral(":/card-photo.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QImage& Photo() {
    // Decoded at the first call and kept, so later callers share one image and pay nothing for
    // decoding.
    static const QImage photo = tk::DecodeJpeg(PhotoBytes()).image;
    return photo;
}

// The order matters: the plain page picks its circle from this list by index.
QList<QRect> CirclePlaces() {
    return {{120, 205, 23, 14}, {552, 177, 14, 22}, {112, 232, 14, 22},
            {131, 232, 22, 14}, {510, 130, 32, 14}, {112, 135, 14, 22},
            {131, 135, 22, 14}, {567, 177, 14, 22}, {119, 299, 23, 14}};
}

bool ProcessUntil(const std::function<bool()>& done, int patienceMilliseconds) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds succeeds whatever the
    // patience. The limit is checked only between rounds of events.
    while (!done()) {
        if (clock.hasExpired(patienceMilliseconds))
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

std::unique_ptr<TMainForm> ShownPage(int circles) {
    auto page = std::make_unique<TMainForm>();
    // Circles are added before the page is shown, so they get their first paint together with the
    // page's own.
    if (auto* board = page->findChild<TBoardImage*>(); board != nullptr && circles > 9)
        AddCircles(board, circles);
    page->show();
    // The user's window is the active one when the mouse comes to a circle.
    page->activateWindow();
    const bool painted = ProcessUntil(
        [&] {
            const QList<TBoardHighlight*> all = page->findChildren<TBoardHighlight*>();
            // After its first paint a circle lists its group in the menu, a moment later.
            return page->HasPainted() && page->isActiveWindow() && !all.isEmpty() &&
                   std::all_of(all.begin(), all.end(), [](const TBoardHighlight* c) {
                       return c->BitmapsBuilt() && c->Group() != nullptr &&
                              c->Group()->Entry() != nullptr;
                   });
        },
        kPagePatienceMilliseconds);
    if (!painted || page->findChildren<TBoardHighlight*>().size() < circles)
        return nullptr;
    Settle();
    return page;
}

// Runs at least one round and stops after the first that paints nothing: if round one paints 3
// times and round two not at all, it ends there. It has no time limit, so the windows must be able
// to come to rest.
void Settle() {
    PaintCount paints;
    QCoreApplication::instance()->installEventFilter(&paints);
    int before = 0;
    do {
        before = paints.count;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    } while (paints.count != before);
}

bool WaitUntil(const std::function<bool()>& done) {
    bool late = false;
    QTimer patience;
    // The timer also wakes the loop below, which would otherwise sleep on past the limit if no
    // other event came.
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, [&late] { late = true; });
    patience.start(kPatienceMilliseconds);
    while (!late && !done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Asks once more, so a condition met in the same round as the timeout still counts as success.
    return done();
}

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool WaitUntilPainted(const PaintWatch& watch) {
    return WaitUntil([&watch] { return watch.AllPainted(); });
}

void Spread::Report(benchmark::State& state) const {
    // Without samples no counters are set, and size() - 1 below cannot wrap round.
    if (m_samples.empty())
        return;
    std::vector<double> sorted = m_samples;
    std::sort(sorted.begin(), sorted.end());
    // Interpolates between the two nearest samples and turns seconds into milliseconds. For
    // samples of 1, 2, 3 and 4 ms, q = 0.25 gives index 0.75, hence 1 x 0.25 + 2 x 0.75 = 1.75 ms.
    // The cap on `high` keeps a single sample within the vector.
    const auto at = [&](double q) {
        const double index = q * static_cast<double>(sorted.size() - 1);
        const auto low = static_cast<size_t>(index);
        const size_t high = std::min(low + 1, sorted.size() - 1);
        const double part = index - static_cast<double>(low);
        return 1000.0 * (sorted[low] * (1.0 - part) + sorted[high] * part);
    };
    state.counters["q1_ms"] = at(0.25);
    state.counters["median_ms"] = at(0.5);
    state.counters["q3_ms"] = at(0.75);
}

} // namespace bench
