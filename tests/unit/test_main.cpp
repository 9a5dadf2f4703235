#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "setupctrls/kitaccessibility.h"

// Test discovery runs this binary without the test's environment, so the platform is chosen
// here: Qt's offscreen platform with one 1280x1024 screen and no frame margins.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QX_OFFSCREEN_CONFIG);
    // The program keeps records in the user's configuration folder: tests get a fresh one.
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    InstallKitAccessibility();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
