#pragma once

#include <QString>

class QMainWindow;

// Test-only hooks, built into test builds alone, for sessions that have no input devices
// (a headless Wayland compositor). With QX_TEST_MENU_PATH set to menu captions joined by "/"
// (for example "&File/&Exit"), the program reports on standard error, once its main window is
// exposed, "test hook: main window exposed on PLATFORM", and then triggers that menu entry.
void InstallTestHooks(QMainWindow& mainWindow);

// QX_TEST_CATALOGUE: the path of a catalogue (.qm) that the program loads in place of the
// desktop language's, such as the tests' pseudo language; empty when unset.
QString TestCatalogue();
