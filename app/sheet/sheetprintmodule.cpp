// The print module: the one part of the program that needs Qt's print support, loaded by
// sheet::PrintWithDialog when the user first prints.
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <type_traits>

#include "app/sheet/sheetprintmodule.h"

extern "C" Q_DECL_EXPORT sheet::PrintOutcome
qxPrintSheetWithDialog(QWidget* parent, const QPageSize& pageSize,
                       const sheet::PagePainter& paint) {
    QPrinter printer;
    printer.setPageSize(pageSize);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return sheet::PrintOutcome::Cancelled;
    return paint(printer) ? sheet::PrintOutcome::Printed : sheet::PrintOutcome::Failed;
}

// The loader calls it through this type.
static_assert(std::is_same_v<decltype(&qxPrintSheetWithDialog), sheet::PrintWithDialogFunction>);
