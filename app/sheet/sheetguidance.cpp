#include "app/sheet/sheetguidance.h"

#include "app/linuxportsform.h"
#include "app/ports/serialportscanner.h"
#include "app/sheet/sheetcontent.h"

namespace sheet {

std::optional<linuxports::Guidance> SheetGuidance(const SheetRecord& record,
                                                  const std::optional<CardChoices>& page) {
    const std::optional<CardChoices> choices = GuidanceChoices(record, page);
    if (!choices)
        return std::nullopt;
    const linuxports::PortScan scan = linuxports::ScanSerialPorts(linuxports::SysfsRoot());
    return linuxports::BuildGuidance(JumperChoicesOf(*choices), scan.ports);
}

} // namespace sheet
