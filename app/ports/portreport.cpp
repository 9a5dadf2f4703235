/*
 * Formats the results of a port scan and its checks as text for people and as JSON for programs;
 * the facts and verdicts are taken as given and no port is opened. The text functions join lines
 * from portLine, kernelText, itemLines, choicesText and resultLines, while PortsReportJson nests
 * the objects of portJson and kernelJson. clockKey, protocolKey, parentKey and accessKey serve
 * both sides, so a changed key shows in the text as well as in the JSON.
 */
#include "app/ports/portreport.h"

#include <QCoreApplication>
#include <QJsonArray>

#include "app/readableforms.h"

namespace linuxports {

namespace {

// Writes an empty string as JSON null, so a fact that was not found, such as the PCI address of a
// legacy port, is not taken for a value.
QJsonValue textOrNull(const QString& text) {
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

// Empty means not chosen, here and in protocolKey. The callers give that its form: choicesText
// puts words in its place, and PortsReportJson gets null through textOrNull.
QString clockKey(ClockChoice clock) {
    switch (clock) {
    case ClockChoice::X1:
        return QStringLiteral("X1");
    case ClockChoice::X4:
        return QStringLiteral("X4");
    case ClockChoice::NotChosen:
        break;
    }
    return {};
}

QString protocolKey(ProtocolChoice protocol) {
    switch (protocol) {
    case ProtocolChoice::Rs485:
        return QStringLiteral("rs485");
    case ProtocolChoice::Rs422:
        return QStringLiteral("rs422");
    case ProtocolChoice::NotChosen:
        break;
    }
    return {};
}

QString sourceKey(ReportChoices::Source source) {
    switch (source) {
    case ReportChoices::Source::Record:
        return QStringLiteral("record");
    case ReportChoices::Source::CommandLine:
        return QStringLiteral("command-line");
    case ReportChoices::Source::None:
        break;
    }
    return QStringLiteral("none");
}

// "unknown" covers a port without a device link as well as one whose link leads nowhere or out of
// the sysfs root, since the scanner leaves Unknown in place for them.
QString parentKey(PortParent parent) {
    switch (parent) {
    case PortParent::Legacy:
        return QStringLiteral("legacy");
    case PortParent::Pci:
        return QStringLiteral("pci");
    case PortParent::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

// The order of the tests matters. nodeExists is false only after ENOENT, and an unset optional
// does not equal false, so a node whose stat failed otherwise goes on to the next test. readWrite
// is unset there too, which gives "unknown" and keeps the last line from dereferencing an empty
// optional.
QString accessKey(const SerialPortInfo& port) {
    if (port.nodeExists == false)
        return QStringLiteral("no-node");
    if (!port.readWrite)
        return QStringLiteral("unknown");
    return *port.readWrite ? QStringLiteral("read-write") : QStringLiteral("denied");
}

// Returns one line without its newline, which the callers add. Two ports can give "Choices (the
// command line): port 1: X4 rs485; port 2: X1 protocol not chosen"; a single port drops the "port
// 1:" part.
QString choicesText(const ReportChoices& choices) {
    if (choices.source == ReportChoices::Source::None)
        return QCoreApplication::translate(
            "PortsReport", "Choices: none recorded (mark the ports in the configuration sheet, "
                           "or give --clock and --protocol)");
    QStringList ports;
    int number = 1;
    for (const JumperChoices& one : choices.byPort) {
        const QString clockKeyText = clockKey(one.clock);
        const QString protocolKeyText = protocolKey(one.protocol);
        const QString clock = clockKeyText.isEmpty()
                                  ? QCoreApplication::translate("PortsReport", "clock not chosen")
                                  : clockKeyText;
        const QString protocol =
            protocolKeyText.isEmpty()
                ? QCoreApplication::translate("PortsReport", "protocol not chosen")
                : protocolKeyText;
        if (choices.byPort.size() > 1)
            //: One port's choices: %1 the port's number, %2 the clock, %3 the protocol
            ports << QCoreApplication::translate("PortsReport", "port %1: %2 %3")
                         .arg(QString::number(number++), clock, protocol);
        else
            ports << QStringLiteral("%1 %2").arg(clock, protocol);
    }
    return QCoreApplication::translate("PortsReport", "Choices (%1): %2")
        .arg(choices.source == ReportChoices::Source::Record
                 ? QCoreApplication::translate("PortsReport", "the configuration sheet's record")
                 : QCoreApplication::translate("PortsReport", "the command line"),
             ports.join(QStringLiteral("; ")));
}

// Tests for a missing reading first, which guards the dereferences below, then for a failed one.
// Even a successful reading can lack the RS-485 settings, and rs485Reason then takes their place.
QString kernelText(const PortCheck& check) {
    if (!check.reading)
        return QCoreApplication::translate("PortsReport", "not opened");
    if (!check.reading->Ok())
        return QCoreApplication::translate("PortsReport", "not read: %1")
            .arg(check.reading->reason);
    const PortReading& reading = *check.reading;
    return QCoreApplication::translate("PortsReport", "baud base %1, RS-485 %2")
        .arg(ReadableNumber(reading.serial.baudBase),
             reading.rs485 ? reading.rs485->Text()
                           : QCoreApplication::translate("PortsReport", "unknown (%1)")
                                 .arg(reading.rs485Reason));
}

QString itemLines(const PortCheck& check) {
    QString out;
    for (const CheckItem& one : check.items) {
        // One arg call fills all four markers in a single pass, so a percent sign and digit inside
        // a detail are printed as they are; chained calls would take them for a marker.
        out += QStringLiteral("  %1 %2: %3, %4\n")
                   .arg(check.port.name, SubjectKey(one.subject), VerdictText(one.verdict),
                        one.detail);
        if (!one.command.isEmpty())
            out += QCoreApplication::translate("PortsReport", "    fix: %1\n").arg(one.command);
    }
    return out;
}

// The reasons that concern no single port ("no port of a PCI serial card found"), then the
// result; `status` says how the exit status is named.
QString resultLines(const CheckReport& report, const QString& status) {
    QString out;
    if (!report.machineReason.isEmpty())
        out += QStringLiteral("  %1\n").arg(report.machineReason);
    // The first arg call fills %1 and %2, which leaves %3 for the integer in the second. Called
    // from CheckReportText with an exit status of 1, the line ends in "(exit status 1)".
    return out + QCoreApplication::translate("PortsReport", "Result: %1 (%2 %3)\n")
                     .arg(VerdictText(report.verdict), status)
                     .arg(report.ExitStatus());
}

// A cardPort above 0 is the port's number on the card and picks the longer sentence; other ports
// get the one without it.
QString portLine(const SerialPortInfo& port, int cardPort) {
    QString parent = port.parent == PortParent::Legacy
                         ? QCoreApplication::translate("PortsReport", "the motherboard (legacy)")
                         : parentKey(port.parent);
    // After this step parentKey's word is left standing only for Unknown: Legacy was worded above,
    // and Pci is replaced by its address, IDs and class.
    if (port.parent == PortParent::Pci)
        parent = QCoreApplication::translate("PortsReport", "PCI %1 (%2:%3, class %4)")
                     .arg(port.pciAddress, port.pciVendor, port.pciDevice, port.pciClass);
    const QString unknown = QCoreApplication::translate("PortsReport", "unknown");
    const QString clock = port.uartClock ? ReadableNumber(*port.uartClock) : unknown;
    // The baud base is the clock divided by 16, so 1843200 Hz gives 115200, and without a clock
    // both read "unknown".
    const QString baudBase = port.BaudBase() ? ReadableNumber(*port.BaudBase()) : unknown;
    const QString group = port.nodeGroup.isEmpty() ? unknown : port.nodeGroup;
    if (cardPort > 0)
        //: %1 the port, %2 its device node, %3 its number on the card, %4 what it is attached
        //: to, %5 the UART's clock, %6 the baud base, %7 the node's group, %8 the access
        return QCoreApplication::translate("PortsReport",
                                           "%1 %2 (the card's port %3), on %4; clock %5 Hz, "
                                           "baud base %6; group %7, access %8\n")
            .arg(port.name, port.nodePath, QString::number(cardPort), parent, clock, baudBase,
                 group, accessKey(port));
    //: %1 the port, %2 its device node, %3 what it is attached to, %4 the UART's clock, %5 the
    //: baud base, %6 the node's group, %7 the access
    return QCoreApplication::translate(
               "PortsReport", "%1 %2, on %3; clock %4 Hz, baud base %5; group %6, access %7\n")
        .arg(port.name, port.nodePath, parent, clock, baudBase, group, accessKey(port));
}

// A failed reading yields just three keys, so a consumer has to look at "read" before asking for
// any setting.
QJsonObject kernelJson(const PortReading& reading) {
    if (!reading.Ok())
        return {{QStringLiteral("read"), false},
                {QStringLiteral("failure"), PortFailureKey(reading.failure)},
                {QStringLiteral("reason"), reading.reason}};
    // Stays null when the kernel did not report the mode. The raw flags go in beside the decoded
    // bits, so bits without a key of their own remain visible. The casts to qint64 are needed
    // because an unsigned value would be ambiguous among QJsonValue's numeric constructors.
    QJsonValue rs485;
    if (reading.rs485)
        rs485 = QJsonObject{{QStringLiteral("enabled"), reading.rs485->Enabled()},
                            {QStringLiteral("flags"), qint64(reading.rs485->flags)},
                            {QStringLiteral("rtsOnSend"), reading.rs485->RtsOnSend()},
                            {QStringLiteral("rtsAfterSend"), reading.rs485->RtsAfterSend()},
                            {QStringLiteral("delayBeforeMs"), qint64(reading.rs485->delayBefore)},
                            {QStringLiteral("delayAfterMs"), qint64(reading.rs485->delayAfter)}};
    const SerialSettings& serial = reading.serial;
    return {{QStringLiteral("read"), true},
            {QStringLiteral("type"), serial.type},
            {QStringLiteral("line"), serial.line},
            {QStringLiteral("port"), qint64(serial.port)},
            {QStringLiteral("irq"), serial.irq},
            {QStringLiteral("flags"), serial.flags},
            {QStringLiteral("baudBase"), serial.baudBase},
            {QStringLiteral("customDivisor"), serial.customDivisor},
            {QStringLiteral("rs485"), rs485},
            {QStringLiteral("rs485Reason"), textOrNull(reading.rs485Reason)}};
}

// "kernel" is null when there is no reading at all, which differs from an object with "read"
// false, where a reading was tried and failed.
QJsonObject portJson(const PortCheck& check) {
    const SerialPortInfo& port = check.port;
    // Remains an empty array for a port without check items, so consumers can loop over it without
    // testing for null.
    QJsonArray verdicts;
    for (const CheckItem& one : check.items)
        verdicts.append(QJsonObject{{QStringLiteral("subject"), SubjectKey(one.subject)},
                                    {QStringLiteral("verdict"), VerdictKey(one.verdict)},
                                    {QStringLiteral("detail"), one.detail},
                                    {QStringLiteral("command"), textOrNull(one.command)}});
    const QJsonObject parent{{QStringLiteral("kind"), parentKey(port.parent)},
                             {QStringLiteral("address"), textOrNull(port.pciAddress)},
                             {QStringLiteral("vendor"), textOrNull(port.pciVendor)},
                             {QStringLiteral("device"), textOrNull(port.pciDevice)},
                             {QStringLiteral("class"), textOrNull(port.pciClass)}};
    return {
        {QStringLiteral("name"), port.name},
        {QStringLiteral("node"), port.nodePath},
        {QStringLiteral("device"), textOrNull(port.device)},
        {QStringLiteral("cardPort"), check.cardPort},
        {QStringLiteral("parent"), parent},
        {QStringLiteral("clockHz"), port.uartClock ? QJsonValue(*port.uartClock) : QJsonValue()},
        {QStringLiteral("baudBase"), port.BaudBase() ? QJsonValue(*port.BaudBase()) : QJsonValue()},
        {QStringLiteral("group"), textOrNull(port.nodeGroup)},
        {QStringLiteral("access"), accessKey(port)},
        {QStringLiteral("kernel"),
         check.reading ? QJsonValue(kernelJson(*check.reading)) : QJsonValue()},
        {QStringLiteral("verdicts"), verdicts},
        {QStringLiteral("unread"), QJsonArray::fromStringList(port.unread)}};
}

} // namespace

// A failed listing is reported first but does not end the report: the choices and the result still
// follow.
QString PortsReportText(const PortScan& scan, const CheckReport& report,
                        const ReportChoices& choices) {
    QString out;
    if (!scan.error.isEmpty())
        out +=
            QCoreApplication::translate("PortsReport", "The serial ports could not be listed: %1\n")
                .arg(scan.error);
    for (const PortCheck& check : report.ports) {
        out += portLine(check.port, check.cardPort);
        // Only the card's ports get a kernel line, so "not opened" does not appear under the
        // others.
        if (check.cardPort > 0)
            out +=
                QCoreApplication::translate("PortsReport", "  kernel: %1\n").arg(kernelText(check));
        out += itemLines(check);
        for (const QString& fact : check.port.unread)
            out += QCoreApplication::translate("PortsReport", "  not read: %1\n").arg(fact);
    }
    // The scan's error has to be tested too: after a failed listing the port list is also empty,
    // but that does not show that the machine has no ports.
    if (scan.error.isEmpty() && scan.ports.isEmpty())
        out += QCoreApplication::translate("PortsReport", "No serial port with a UART found.\n");
    out += choicesText(choices) + QLatin1Char('\n');
    return out +
           resultLines(report, QCoreApplication::translate("PortsReport", "--check exits with"));
}

// Leaves out the port descriptions, kernel lines and unread facts. Sharing itemLines and
// resultLines with PortsReportText keeps the verdicts worded alike in both.
QString CheckReportText(const CheckReport& report, const ReportChoices& choices) {
    QString out = choicesText(choices) + QLatin1Char('\n');
    for (const PortCheck& check : report.ports)
        out += itemLines(check);
    return out + resultLines(report, QCoreApplication::translate("PortsReport", "exit status"));
}

// `opened` is written as the caller gives it and is not derived from the readings; what happened
// to a single port is in its "kernel" value.
QJsonObject PortsReportJson(const PortScan& scan, const CheckReport& report,
                            const ReportChoices& choices, bool opened) {
    QJsonArray ports;
    for (const PortCheck& check : report.ports)
        ports.append(portJson(check));
    // The position in this array tells which port of the card is meant. A port with nothing chosen
    // still gets an entry, with two nulls, so that those after it keep their place.
    QJsonArray byPort;
    for (const JumperChoices& one : choices.byPort)
        byPort.append(
            QJsonObject{{QStringLiteral("clock"), textOrNull(clockKey(one.clock))},
                        {QStringLiteral("protocol"), textOrNull(protocolKey(one.protocol))}});
    return {{QStringLiteral("schemaVersion"), kReportSchemaVersion},
            {QStringLiteral("listError"), textOrNull(scan.error)},
            {QStringLiteral("opened"), opened},
            {QStringLiteral("choices"),
             QJsonObject{{QStringLiteral("source"), sourceKey(choices.source)},
                         {QStringLiteral("ports"), byPort}}},
            {QStringLiteral("ports"), ports},
            {QStringLiteral("result"),
             QJsonObject{{QStringLiteral("verdict"), VerdictKey(report.verdict)},
                         {QStringLiteral("exitStatus"), report.ExitStatus()},
                         {QStringLiteral("reasons"), QJsonArray::fromStringList(report.reasons)}}}};
}

} // namespace linuxports
