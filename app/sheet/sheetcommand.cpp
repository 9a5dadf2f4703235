/*
 * Builds the configuration sheet from the stored record alone, with no page choices, and sends it
 * out as text or PDF. The target is checked before any of this work. BuildSheet fills in the
 * ports, then the notice and guidance are added, since both SheetText and WriteSheetPdf get the
 * same finished content.
 */
#include "app/sheet/sheetcommand.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "app/sheet/safefile.h"
#include "app/sheet/sheetcontent.h"
#include "app/sheet/sheetdocument.h"
#include "app/sheet/sheetguidance.h"

namespace {

// Returns the status it was given, so a caller can report and leave in one statement.
int fail(int status, const QString& target, const QString& reason) {
    //: --sheet's failure: %1 the program, %2 the file, %3 why
    const QString message =
        QCoreApplication::translate("CommandLine", "%1: cannot write %2: %3")
            .arg(QCoreApplication::applicationName(),
                 target.isEmpty() ? QCoreApplication::translate("CommandLine", "the sheet")
                                  : QDir::toNativeSeparators(target),
                 reason);
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return status;
}

} // namespace

int RunSheetCommand(const QString& target) {
    if (target.isEmpty())
        return fail(2, target,
                    QCoreApplication::translate("CommandLine", "the file name is empty"));
    // "-" means standard output and skips the file check; a file of that name can still be given
    // as "./-".
    QString notRegular;
    if (target != QLatin1String("-") && !sheet::IsReplaceable(target, &notRegular))
        return fail(2, target, notRegular);
    const sheet::RecordStore store;
    sheet::SheetContent content =
        sheet::BuildSheet(store.Record(), std::nullopt, QDateTime::currentDateTime());
    // A problem with the store does not end the command: it is carried in the sheet as a notice.
    content.notice = store.Problem();
    content.guidance = sheet::SheetGuidance(store.Record(), std::nullopt);
    if (target == QLatin1String("-")) {
        const QByteArray text = sheet::SheetText(content).toUtf8();
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    const QString error = sheet::WriteSheetPdf(content, target);
    return error.isEmpty() ? 0 : fail(1, target, error);
}
