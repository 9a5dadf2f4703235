#include "app/appidentity.h"

#include <QApplication>

#include "app/sizedfilesicon.h"

void DescribeApplication() {
    // The name is also the X11 window class, which the desktop entry's StartupWMClass names.
    QCoreApplication::setApplicationName(QStringLiteral("qx-link-2-settings"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QX_VERSION));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
}

void SetApplicationIcon() {
    constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};
    std::vector<SizedFile> files;
    for (int size : kIconSizes)
        files.push_back({size, QStringLiteral(":/icons/%1x%1/apps/%2.png")
                                   .arg(size)
                                   .arg(QLatin1String(kApplicationId))});
    QApplication::setWindowIcon(IconFromSizedFiles(std::move(files)));
}
