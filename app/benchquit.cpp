#include "app/benchquit.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <memory>

#include "app/mainform.h"
#include "app/paintwatch.h"
#include "setupctrls/board/boardhighlight.h"
#include "setupctrls/supporter/helpform.h"
#include "setupctrls/supporter/setupsupporter.h"

namespace {

// Ends the event loop at once. Not quit(): since Qt 6 that first asks every window to close and
// is called off when one declines, as a popup does (it only hides), so the process stayed.
void EndRun() {
    QCoreApplication::exit(0);
}

// The circle whose popup the first hover opens.
const QString kFirstHovered = QStringLiteral("ClockHighlight");

double ProcessCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

bool SupportFormsBuilt(const TMainForm& mainForm) {
    return mainForm.SetSup() != nullptr && mainForm.SetSup()->HelpForm() != nullptr;
}

void QuitWhenReady(TMainForm& mainForm, bool openPopups) {
    auto* dispatcher = QAbstractEventDispatcher::instance();
    auto popupsOpened = std::make_shared<bool>(!openPopups);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &mainForm,
                     [&mainForm, popupsOpened] {
                         if (!SupportFormsBuilt(mainForm))
                             return;
                         if (*popupsOpened) {
                             EndRun();
                             return;
                         }
                         for (auto* circle : mainForm.findChildren<TBoardHighlight*>())
                             circle->Press();
                         *popupsOpened = true;
                     });
}

// The first hover, once the program is ready and the help window, which it opens 100 ms after
// start, has shown and painted (a user's first hover comes later than that; on X11 the wait for
// the window manager would otherwise let the help window's showing fall into the time): timed
// until the popup and the circle have painted.
void TimeFirstPopup(TMainForm& mainForm) {
    struct Progress {
        PaintWatch* help;
        PaintWatch* popup;
        bool helpWatched = false;
        double start = 0.0; // negative once reported
    };
    auto* dispatcher = QAbstractEventDispatcher::instance();
    auto progress =
        std::make_shared<Progress>(Progress{new PaintWatch(&mainForm), new PaintWatch(&mainForm)});
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &mainForm,
                     [&mainForm, progress] {
                         if (!SupportFormsBuilt(mainForm) || progress->start < 0)
                             return;
                         if (!progress->helpWatched) {
                             progress->help->Watch(mainForm.SetSup()->HelpForm());
                             progress->helpWatched = true;
                         }
                         if (!progress->help->AllPainted())
                             return;
                         if (progress->popup->AllPainted()) {
                             std::fprintf(stderr, "first popup: %.3f ms CPU\n",
                                          ProcessCpuMilliseconds() - progress->start);
                             progress->start = -1;
                             EndRun();
                             return;
                         }
                         auto* circle = mainForm.findChild<TBoardHighlight*>(kFirstHovered);
                         if (circle == nullptr || circle->Lit())
                             return;
                         progress->start = ProcessCpuMilliseconds();
                         progress->popup->Watch(circle);
                         circle->Enter(false);
                         // The popup is built now; it paints when the event loop comes to it.
                         if (circle->Popup() != nullptr)
                             progress->popup->Watch(circle->Popup());
                     });
}

} // namespace

void QuitForBenchmark(TMainForm& mainForm, const QByteArray& mode) {
    if (mode == "ready" || mode == "popups")
        QuitWhenReady(mainForm, mode == "popups");
    else if (mode == "firstpopup")
        TimeFirstPopup(mainForm);
}
