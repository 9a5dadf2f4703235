#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

namespace testsupport {

QByteArray ReadSourceFile(const QString& relativePath) {
    QFile file(QStringLiteral(QX_SOURCE_DIR "/") + relativePath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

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
        if (clock.elapsed() > timeoutMs)
            return done();
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void FlushPaints() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void GoIdleOnce() {
    FlushPaints();
    bool woke = false;
    QTimer::singleShot(1, [&woke] { woke = true; });
    while (!woke)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

} // namespace testsupport
