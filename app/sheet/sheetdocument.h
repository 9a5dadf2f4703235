#pragma once

#include <QPageSize>
#include <QString>

#include "app/sheet/sheetcontent.h"

class QPagedPaintDevice;
class QTextDocument;

// The configuration sheet as one printed page.
namespace sheet {

// A4, or Letter where the locale measures in inches.
QPageSize DefaultPageSize();

// The sheet as a rich-text document, its jumper pictures among the document's resources.
void FillSheetDocument(QTextDocument& document, const SheetContent& content);

// Paints the sheet on the device's current page, shrunk where needed so that it fits on the one
// page. Returns false when the device cannot be painted on.
bool PaintSheet(const SheetContent& content, QPagedPaintDevice& device);

// Writes the sheet as a one-page PDF in one step (an existing file stays whole when that fails).
// Returns why it failed, or an empty string.
QString WriteSheetPdf(const SheetContent& content, const QString& path,
                      const QPageSize& pageSize = DefaultPageSize());

} // namespace sheet
