#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include "app/ports/portcheck.h"

namespace linuxports {

// What the ports were compared with, and where that came from.
struct ReportChoices {
    enum class Source : uint8_t { None, Record, CommandLine };
    Source source = Source::None;
    QList<JumperChoices> byPort; // the card's first port, its second...; empty with None
};

// The version of the JSON report's layout; it grows when a field changes meaning or goes.
inline constexpr int kReportSchemaVersion = 1;

// `--ports`: every port as sysfs shows it, the kernel's view of the card's ports when read,
// and each verdict with its fix.
QString PortsReportText(const PortScan& scan, const CheckReport& report,
                        const ReportChoices& choices);
// `--check`: the card's verdicts, their fixes and the result.
QString CheckReportText(const CheckReport& report, const ReportChoices& choices);
// `--ports --json`, laid out as the documented schema says.
QJsonObject PortsReportJson(const PortScan& scan, const CheckReport& report,
                            const ReportChoices& choices, bool opened);

} // namespace linuxports
