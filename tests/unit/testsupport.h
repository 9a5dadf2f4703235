#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>

#include <gtest/gtest.h>

namespace testsupport {

// Reads a file of the source tree; empty when missing.
QByteArray ReadSourceFile(const QString& relativePath);

// A picture whose every pixel tells its own coordinates (x and y modulo 256 in red and green).
QImage CoordinatePicture(int width, int height);

// Saves an image under the build folder's test-artifacts for a person to look at and
// returns the path.
QString SaveArtifact(const QImage& image, const QString& name);

// Processes events until `done` holds or the timeout passes; returns whether it held.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 5000);

// Delivers every pending event, scheduled repaints included.
void FlushPaints();

// Lets the event loop run dry and block once (the dispatcher's idle moment), then delivers
// whatever that moment queued.
void GoIdleOnce();

// Counts the paint events a widget receives from the moment it is made.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* watched);
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Compares whole images as 32-bit RGB. On a mismatch the test fails (and goes on), naming the
// size difference or the first differing pixel; the actual picture is saved as NAME.png and
// the expected one as NAME-expected.png.
void ExpectSameImage(const QImage& actual, const QImage& expected, const QString& name);

// A plain top-level window for the control under test, which the fixture's user creates as its
// child.
struct WindowFixture : ::testing::Test {
    static constexpr int kWindowWidth = 200;
    static constexpr int kWindowHeight = 150;

    QWidget window;

    // Shows the window at its fixed size and delivers the first paints.
    void showAndPaint();
};

} // namespace testsupport
