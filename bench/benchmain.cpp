// The main of every benchmark program: an application object on Qt's offscreen platform (the
// tests' 1280 x 1024 screen) unless QT_QPA_PLATFORM names another, then Google Benchmark.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "toolkit/cursor.h"

namespace {

// Qt's messages are dropped: the offscreen platform warns at every raise, and writing that
// out would be measured with the rest.
void DropMessage(QtMsgType /*type*/, const QMessageLogContext& /*context*/,
                 const QString& /*message*/) {}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QX_OFFSCREEN_CONFIG);
    qInstallMessageHandler(DropMessage);
    QApplication app(argc, argv);
    // The pointer stays far from every circle and popup unless a benchmark moves it.
    const tk::ScopedCursorPos farAway([] { return QPoint(-10000, -10000); });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
