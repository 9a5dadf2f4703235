#pragma once

#include <optional>

#include "app/cardchoices.h"
#include "app/ports/installguidance.h"
#include "app/sheet/sheetrecord.h"

namespace sheet {

// The steps after installing the card, for this machine's serial ports and the choices of the
// latest snapshot, else the page's choices; nothing when there are neither.
std::optional<linuxports::Guidance> SheetGuidance(const SheetRecord& record,
                                                  const std::optional<CardChoices>& page);

} // namespace sheet
