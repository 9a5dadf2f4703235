#include "app/sheet/sheetcommand.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "app/sheet/sheetcontent.h"
#include "app/sheet/sheetdocument.h"
#include "app/sheet/sheetguidance.h"

int RunSheetCommand(const QString& target) {
    const sheet::RecordStore store;
    sheet::SheetContent content =
        sheet::BuildSheet(store.Record(), std::nullopt, QDateTime::currentDateTime());
    content.notice = store.Problem();
    content.guidance = sheet::SheetGuidance(store.Record(), std::nullopt);
    if (target == QLatin1String("-")) {
        const QByteArray text = sheet::SheetText(content).toUtf8();
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    const QString error = sheet::WriteSheetPdf(content, target);
    if (error.isEmpty())
        return 0;
    std::fprintf(stderr, "%s: cannot write %s: %s\n",
                 qPrintable(QCoreApplication::applicationName()),
                 qPrintable(QDir::toNativeSeparators(target)), qPrintable(error));
    return 1;
}
