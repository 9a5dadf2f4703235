#pragma once

#include "app/sheet/sheetprinting.h"

// What the print module (sheetprintmodule.cpp) exports, looked up by name when it is loaded.
namespace sheet {

using PrintWithDialogFunction = PrintOutcome (*)(QWidget* parent, const QPageSize& pageSize,
                                                 const PagePainter& paint);
constexpr const char* kPrintWithDialogSymbol = "qxPrintSheetWithDialog";

} // namespace sheet
