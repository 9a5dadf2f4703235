#include "app/appidentity.h"

#include <QApplication>
#include <QIcon>

void DescribeApplication() {
    // The name is also the X11 window class, which the desktop entry's StartupWMClass names.
    QCoreApplication::setApplicationName(QStringLiteral("qx-link-2-settings"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QX_VERSION));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
}

void SetApplicationIcon() {
    constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};
    QIcon icon;
    // With its size given, a file is only named here and decoded when a window asks for that
    // size; without it, QIcon decodes every file at once to learn their sizes.
    for (int size : kIconSizes)
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/%2.png")
                         .arg(size)
                         .arg(QLatin1String(kApplicationId)),
                     QSize(size, size));
    QApplication::setWindowIcon(icon);
}
