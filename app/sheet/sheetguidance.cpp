/*
 * Builds the steps after installing from the chosen card settings and a fresh scan of this
 * machine's serial ports; a failed scan puts a warning in front of the steps instead of discarding
 * them.
 */
#include "app/sheet/sheetguidance.h"

#include <QCoreApplication>

#include "app/linuxportsform.h"
#include "app/ports/serialportscanner.h"
#include "app/sheet/sheetcontent.h"

namespace sheet {

std::optional<linuxports::Guidance> SheetGuidance(const SheetRecord& record,
                                                  const std::optional<CardChoices>& page) {
    const std::optional<CardChoices> choices = GuidanceChoices(record, page);
    // Tested before the scan, so the ports are not read when neither a snapshot nor the page
    // offers choices.
    if (!choices)
        return std::nullopt;
    const linuxports::PortScan scan = linuxports::ScanSerialPorts(linuxports::SysfsRoot());
    linuxports::Guidance guidance =
        linuxports::BuildGuidance(JumperChoicesOf(*choices), scan.ports);
    // Without the list, "no other ports" would be a guess: the sheet says why it has none.
    if (!scan.error.isEmpty())
        guidance.steps.prepend({linuxports::GuidanceStep::Kind::Warning,
                                QCoreApplication::translate("ConfigurationSheet",
                                                            "The serial ports could not be listed"),
                                scan.error,
                                {}});
    return guidance;
}

} // namespace sheet
