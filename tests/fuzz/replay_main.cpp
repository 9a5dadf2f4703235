// Runs a fuzz target's entry point once on every file of the folders (or files) given: the
// seed corpus and the inputs that once made the target fail. Built with every build, so the
// ordinary and the sanitizer test runs check them too; a fault aborts (sanitizers) or fails
// the test.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "tests/fuzz/fuzzsupport.h"

namespace {

bool Replay(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray data = file.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(data.constData()),
                           static_cast<size_t>(data.size()));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    int replayed = 0;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        if (!QFileInfo::exists(path))
            continue; // a target without regressions has no folder for them
        if (!QFileInfo(path).isDir()) {
            ok = Replay(path) && ok;
            ++replayed;
            continue;
        }
        QDirIterator files(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            ok = Replay(files.next()) && ok;
            ++replayed;
        }
    }
    std::printf("replayed %d inputs\n", replayed);
    return ok && replayed > 0 ? 0 : 1;
}
