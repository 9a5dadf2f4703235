#include "app/sheet/sheetprinting.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QPageSize>

#include "app/sheet/sheetprintmodule.h"

namespace sheet {

PrintOutcome PrintWithDialog(QWidget* parent, const QPageSize& pageSize, const PagePainter& paint) {
    // Found from the program's folder, in the build tree as where it is installed. The library
    // stays loaded once loaded: QLibrary unloads only when asked to.
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/") +
                    QStringLiteral(QX_SHEET_PRINT_MODULE));
    const auto print =
        reinterpret_cast<PrintWithDialogFunction>(module.resolve(kPrintWithDialogSymbol));
    if (print == nullptr) {
        qWarning("%s", qPrintable(module.errorString()));
        return PrintOutcome::Failed;
    }
    return print(parent, pageSize, paint);
}

} // namespace sheet
