// Writes the program's icon into a hicolor icon tree: scalable/apps/ID.svg and
// NxN/apps/ID.png for every size the desktop asks for.
//   app-icon-generator OUTPUT_FOLDER ID
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "assets/icon/appicon.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv); // pictures only: no display needed
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: app-icon-generator OUTPUT_FOLDER ID\n");
        return 2;
    }
    const QDir root(args[1]);
    const QString& id = args[2];
    const QString svgPath = root.filePath(QStringLiteral("scalable/apps/%1.svg").arg(id));
    if (!root.mkpath(QStringLiteral("scalable/apps"))) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(root.filePath("scalable/apps")));
        return 1;
    }
    QFile svg(svgPath);
    if (!svg.open(QIODevice::WriteOnly) || svg.write(appicon::Svg().toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svgPath));
        return 1;
    }
    for (int size : appicon::kPngSizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = root.filePath(folder + QStringLiteral("/%1.png").arg(id));
        if (!root.mkpath(folder) || !appicon::Render(size).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
