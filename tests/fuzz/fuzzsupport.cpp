#include "tests/fuzz/fuzzsupport.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

// Widgets need an application object; the offscreen platform needs no display. Qt's own
// messages about odd input (a font the system lacks, say) are not findings and would only
// slow the run down.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QApplication* application = new QApplication(*argc, *argv);
    Q_UNUSED(application);
    return 0;
}

const QString& FuzzScratchFolder() {
    static const QTemporaryDir folder((QDir(QStringLiteral("/dev/shm")).exists()
                                           ? QStringLiteral("/dev/shm")
                                           : QDir::tempPath()) +
                                      QStringLiteral("/qx-fuzz-XXXXXX"));
    static const QString path = folder.path();
    if (!folder.isValid())
        std::abort();
    return path;
}
