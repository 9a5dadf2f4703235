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
#include "setupctrls/supporter/setupsupporter.h"

namespace {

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
                             QCoreApplication::quit();
                             return;
                         }
                         for (auto* circle : mainForm.findChildren<TBoardHighlight*>())
                             circle->Press();
                         *popupsOpened = true;
                     });
}

// The first hover once the program is ready, timed until its paint has run.
void TimeFirstPopup(TMainForm& mainForm) {
    auto* dispatcher = QAbstractEventDispatcher::instance();
    auto* notes = new PaintWatch(&mainForm);
    auto start = std::make_shared<double>(0.0);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &mainForm,
                     [&mainForm, notes, start] {
                         if (!SupportFormsBuilt(mainForm))
                             return;
                         if (*start < 0)
                             return; // reported; the loop is ending
                         if (notes->AllPainted()) {
                             std::fprintf(stderr, "first popup: %.3f ms CPU\n",
                                          ProcessCpuMilliseconds() - *start);
                             *start = -1;
                             QCoreApplication::quit();
                             return;
                         }
                         auto* circle = mainForm.findChild<TBoardHighlight*>(kFirstHovered);
                         if (circle == nullptr || circle->Lit())
                             return;
                         *start = ProcessCpuMilliseconds();
                         notes->Watch(circle);
                         circle->Enter(false);
                         // The popup is built now; it paints when the event loop comes to it.
                         if (circle->Popup() != nullptr)
                             notes->Watch(circle->Popup());
                     });
}

} // namespace

void QuitForBenchmark(TMainForm& mainForm, const QByteArray& mode) {
    if (mode == "ready" || mode == "popups")
        QuitWhenReady(mainForm, mode == "popups");
    else if (mode == "firstpopup")
        TimeFirstPopup(mainForm);
}
