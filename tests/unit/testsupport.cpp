/*
 * Helpers the unit tests share for files, pictures and event timing. The waiting functions differ
 * in how they run events: one polls a condition, one drains what is pending, and one also makes
 * the dispatcher block. Image comparison normalises both pictures, saves them as artifacts on a
 * mismatch and then reports the first difference.
 */
#include "tests/unit/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace testsupport {

// A missing file and an empty one both give an empty array, so callers cannot tell them apart by
// the result.
QByteArray ReadSourceFile(const QString& relativePath) {
    QFile file(QStringLiteral(QX_SOURCE_DIR "/") + relativePath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Pixel (300, 10) gets red 44, green 10 and blue 100. Colours repeat every 256 pixels, so a shift
// by exactly that much goes unnoticed.
QImage CoordinatePicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 100));
    return image;
}

// The name must carry its extension, from which Qt picks the format. A later image of the same
// name replaces the earlier one.
QString SaveArtifact(const QImage& image, const QString& name) {
    const QString dir = QStringLiteral(QX_ARTIFACT_DIR);
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name;
    image.save(path);
    return path;
}

// Runs a real event loop in short slices, so the dispatcher blocks and goes idle the way it
// does in the program (QTest::qWaitFor never lets it block).
bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        // The condition is asked once more after the deadline, so one that came true meanwhile
        // still counts.
        if (clock.elapsed() > timeoutMs)
            return done();
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void FlushPaints() {
    // Handling one event can post another, such as a repaint, hence several rounds. The fixed
    // count ends even if a widget keeps repainting itself.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void GoIdleOnce() {
    FlushPaints();
    bool woke = false;
    QTimer::singleShot(1, [&woke] { woke = true; });
    // The timer guarantees a wake-up, but other events may end the wait earlier, so the flag
    // decides. Staying here until it is set also keeps the captured local alive for the callback.
    while (!woke)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

PaintCounter::PaintCounter(QWidget* watched) {
    watched->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::Paint)
        ++count;
    // Returning false lets the widget still handle the event, so counting does not stop its
    // painting.
    return false;
}

namespace {

// Where two images of one size first differ, row by row; (-1, -1) when they do not.
QPoint FirstDifference(const QImage& a, const QImage& b) {
    // Only the first image's size bounds the loops, so callers compare sizes beforehand.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QPoint(x, y);
    return QPoint(-1, -1);
}

} // namespace

void ExpectSameImage(const QImage& actual, const QImage& expected, const QString& name) {
    // One common format keeps differences in storage format or alpha from counting.
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage e = expected.convertToFormat(QImage::Format_RGB32);
    if (a == e)
        return;
    const QString path = SaveArtifact(a, name + QStringLiteral(".png"));
    SaveArtifact(e, name + QStringLiteral("-expected.png"));
    if (a.size() != e.size()) {
        ADD_FAILURE() << "picture is " << a.width() << "x" << a.height() << ", expected "
                      << e.width() << "x" << e.height() << "; actual saved to "
                      << path.toStdString();
        return;
    }
    const QPoint at = FirstDifference(a, e);
    if (at.x() < 0) {
        ADD_FAILURE() << "picture differs from the expected one; actual saved to "
                      << path.toStdString();
        return;
    }
    ADD_FAILURE() << "picture differs from the expected one first at " << at.x() << "," << at.y()
                  << " (0x" << std::hex << a.pixel(at) << " instead of 0x" << e.pixel(at)
                  << std::dec << "); actual saved to " << path.toStdString();
}

// Create the control before calling this: Qt does not show a child added to an already visible
// parent by itself.
void WindowFixture::showAndPaint() {
    window.resize(kWindowWidth, kWindowHeight);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    FlushPaints();
}

} // namespace testsupport
