#pragma once

#include <functional>

class QPageSize;
class QPagedPaintDevice;
class QWidget;

namespace sheet {

// How a request to print ended.
enum class PrintOutcome : int { Printed, Cancelled, Failed };

using PagePainter = std::function<bool(QPagedPaintDevice&)>;

// Asks for a printer with Qt's print dialog over `parent` and, once one is chosen, paints the
// pages on it with `paint` (false when painting failed). Printing lives in a module of its own
// (qxsheetprint, beside the program), loaded on the first print, so that Qt's print support is
// not loaded and linked at every start of the program; Failed when the module cannot be loaded.
PrintOutcome PrintWithDialog(QWidget* parent, const QPageSize& pageSize, const PagePainter& paint);

} // namespace sheet
