#include "app/appidentity.h"

#include <QApplication>
#include <iterator>
#include <vector>

#include "app/sizedfilesicon.h"

namespace {

// The sizes of the program's icon files, and those a tool window's title bar shows (16 pixels,
// and 32 for a screen of twice the density: X11 takes window icons in device pixels).
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};
constexpr int kToolWindowIconSizes[] = {16, 32};

// Each size read from its file when first asked for.
QIcon ProgramIcon() {
    std::vector<SizedFile> files;
    for (const int size : kIconSizes)
        files.push_back({size, QStringLiteral(":/icons/%1x%1/apps/%2.png")
                                   .arg(size)
                                   .arg(QLatin1String(kApplicationId))});
    return IconFromSizedFiles(std::move(files));
}

} // namespace

void DescribeApplication() {
    // The name is also the X11 window class, which the desktop entry's StartupWMClass names.
    QCoreApplication::setApplicationName(QStringLiteral("qx-link-2-settings"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QX_VERSION));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
}

void SetApplicationIcon() {
    QApplication::setWindowIcon(ProgramIcon());
}

QIcon ToolWindowIcon(const QIcon& programIcon) {
    return IconInSizes(
        programIcon, QList<int>(std::begin(kToolWindowIconSizes), std::end(kToolWindowIconSizes)));
}
