/*
 * Stateless functions turn a port's check into the words, sign and background colour that show it,
 * and a whole report into a list of commands. The verdict text comes from the overall verdict and
 * the items that led to it; the colour depends on the verdict alone.
 */
#include "app/portcheckcells.h"

#include <QCoreApplication>

#include "app/readableforms.h"

using linuxports::CheckItem;
using linuxports::PortCheck;
using linuxports::Verdict;

namespace portcells {

namespace {
const QColor kMatchesColour(0xc8, 0xf0, 0xc8);
const QColor kMismatchColour(0xf8, 0xc8, 0xc8);
const QColor kUnknownColour(0xf8, 0xe8, 0xb0);

QString sign(Verdict verdict) {
    switch (verdict) {
    case Verdict::Matches:
        return QStringLiteral("✓");
    case Verdict::DoesNotMatch:
        return QStringLiteral("✗");
    case Verdict::CannotTell:
        break;
    }
    return QStringLiteral("?");
}
} // namespace

QString KernelText(const PortCheck& check) {
    if (!check.reading)
        return {};
    if (!check.reading->Ok())
        return QCoreApplication::translate("TLinuxPortsForm", "not read: %1")
            .arg(check.reading->reason);
    // The reading succeeded from here on, yet its RS-485 part may still be absent and then reads
    // as unknown.
    const linuxports::PortReading& reading = *check.reading;
    return QCoreApplication::translate("TLinuxPortsForm", "baud base %1; RS-485 %2")
        .arg(ReadableNumber(reading.serial.baudBase),
             reading.rs485 ? reading.rs485->Text()
                           : QCoreApplication::translate("TLinuxPortsForm", "unknown"));
}

QString VerdictText(const PortCheck& check) {
    if (check.cardPort == 0)
        return {};
    const Verdict overall = check.Overall();
    QStringList why;
    // Only items that share the overall verdict explain it, each detail once. Under an overall
    // mismatch, an item that could not be told stays out; a match lists no reasons.
    for (const CheckItem& item : check.items)
        if (item.verdict == overall && overall != Verdict::Matches && !why.contains(item.detail))
            why << item.detail;
    QString text = sign(overall) + QLatin1Char(' ') + linuxports::VerdictText(overall);
    if (!why.isEmpty())
        text += QStringLiteral(": ") + why.join(QStringLiteral("; "));
    return text;
}

QColor VerdictColour(Verdict verdict) {
    switch (verdict) {
    case Verdict::Matches:
        return kMatchesColour;
    case Verdict::DoesNotMatch:
        return kMismatchColour;
    case Verdict::CannotTell:
        break;
    }
    return kUnknownColour;
}

QStringList FixCommands(const linuxports::CheckReport& report) {
    QStringList commands;
    // Two ports with the same failing command give one entry, at the place of the first.
    for (const PortCheck& check : report.ports)
        for (const CheckItem& item : check.items)
            if (item.verdict == Verdict::DoesNotMatch && !commands.contains(item.command))
                commands << item.command;
    return commands;
}

} // namespace portcells
