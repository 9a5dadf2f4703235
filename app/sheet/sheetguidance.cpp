#include "sheetguidance.h"

#include "linuxportsform.h"
#include "serialportscanner.h"
#include "sheetcontent.h"

namespace sheet {

linuxports::Guidance SheetGuidance(const SheetRecord& record,
                                   const std::optional<CardChoices>& page) {
    const std::optional<CardChoices> choices = GuidanceChoices(record, page);
    const linuxports::PortScan scan = linuxports::ScanSerialPorts(linuxports::SysfsRoot());
    return linuxports::BuildGuidance(
        choices ? JumperChoicesOf(*choices) : linuxports::JumperChoices{}, scan.ports);
}

} // namespace sheet
