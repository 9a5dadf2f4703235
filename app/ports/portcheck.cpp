/*
 * Compares what is known of each port of a PCI serial card with the jumpers chosen for it, and
 * turns the result into verdicts, reasons and an exit status. CheckPorts walks the scan, numbers
 * the card's ports and hands each to checkCardPort, which reads it through the given PortReader
 * and collects the clock and RS-485 items. Verdicts merge through combine from item to port to
 * report. Nothing here changes a port: a mismatch only carries the text of a command.
 */
#include "app/ports/portcheck.h"

#include <QCoreApplication>
#include <linux/serial.h>

#include "app/ports/portreader.h"
#include "app/readableforms.h"

namespace linuxports {

namespace {

// The baud base is the UART clock divided by this: 1843200 / 16 = 115200 for X1 and 7372800 / 16 =
// 460800 for X4.
constexpr qint64 kClockPerBaud = 16;
constexpr int kSpdBaud = 38400; // the rate the spd_* flags replace

// Anything but X4 counts as X1, NotChosen included, so checkClock has to turn NotChosen away
// before it calls this or jumperName.
qint64 wantedBaudBase(ClockChoice clock) {
    return (clock == ClockChoice::X4 ? kX4Clock : kX1Clock) / kClockPerBaud;
}

QString jumperName(ClockChoice clock) {
    return clock == ClockChoice::X4 ? QStringLiteral("X4") : QStringLiteral("X1");
}

CheckItem item(CheckItem::Subject subject, Verdict verdict, const QString& detail,
               const QString& command = {}) {
    return {subject, verdict, detail, command};
}

// What a program asking for 38400 baud gets with the port's spd_* flag; empty without one.
QString spdEffect(const SerialSettings& serial) {
    // Some spd_* settings are combinations of the bits of others, so the masked value is compared
    // as a whole and not bit by bit.
    const int spd = serial.flags & ASYNC_SPD_MASK;
    const auto gets = [](const char* flag, qint64 rate) {
        return QCoreApplication::translate("PortCheck",
                                           "%1 is set: a program asking for %2 baud gets %3")
            .arg(QLatin1String(flag), ReadableNumber(kSpdBaud), ReadableNumber(rate));
    };
    switch (spd) {
    case 0:
        return {};
    case ASYNC_SPD_HI:
        return gets("spd_hi", 57600);
    case ASYNC_SPD_VHI:
        return gets("spd_vhi", 115200);
    case ASYNC_SPD_SHI:
        return gets("spd_shi", 230400);
    case ASYNC_SPD_WARP:
        return gets("spd_warp", 460800);
    case ASYNC_SPD_CUST:
        // The custom rate is the baud base over the divisor, so 460800 with divisor 4 gives
        // 115200. The test keeps zero out of the division.
        if (serial.customDivisor > 0)
            return gets("spd_cust", serial.baudBase / serial.customDivisor);
        return QCoreApplication::translate("PortCheck", "spd_cust is set without a custom divisor");
    default:
        return QCoreApplication::translate("PortCheck", "an unknown spd_* flag is set");
    }
}

// Reports one mismatch at a time: the spd_* flag counts only once the baud base is right, so a
// port with both needs a second check after the first command.
CheckItem checkClock(ClockChoice clock, const SerialPortInfo& port,
                     const std::optional<PortReading>& reading) {
    using S = CheckItem::Subject;
    if (clock == ClockChoice::NotChosen)
        return item(S::Clock, Verdict::CannotTell,
                    QCoreApplication::translate("PortCheck", "Clock Rate not chosen"));
    // A failed reading does not fall back to sysfs; sysfs is used only when no reading was made.
    if (reading && !reading->Ok())
        return item(S::Clock, Verdict::CannotTell,
                    QStringLiteral("%1: %2").arg(port.nodePath, reading->reason));
    const qint64 wanted = wantedBaudBase(clock);
    std::optional<qint64> kernel;
    QString source = QCoreApplication::translate("PortCheck", "the kernel");
    if (reading) {
        kernel = reading->serial.baudBase;
    } else if (port.BaudBase()) {
        kernel = port.BaudBase();
        source = QCoreApplication::translate("PortCheck", "sysfs (the port was not opened)");
    }
    if (!kernel)
        return item(S::Clock, Verdict::CannotTell,
                    QCoreApplication::translate(
                        "PortCheck", "the clock the kernel assumes could not be read (uartclk)"));
    // This arg() fills %1 with the node and leaves %2 for the wanted base. With X4 chosen and a
    // kernel base of 115200, the command ends in "baud_base 460800".
    const QString setserial = QStringLiteral("sudo setserial %1 baud_base %2").arg(port.nodePath);
    if (*kernel != wanted)
        return item(
            S::Clock, Verdict::DoesNotMatch,
            QCoreApplication::translate("PortCheck",
                                        "baud base %1 in %2, but the %3 jumper gives %4")
                .arg(ReadableNumber(*kernel), source, jumperName(clock), ReadableNumber(wanted)),
            setserial.arg(wanted));
    // A right baud base is not enough, since an spd_* flag makes 38400 mean another rate. The
    // flags come with a reading, so the sysfs path is judged by the base alone.
    if (reading) {
        const QString spd = spdEffect(reading->serial);
        if (!spd.isEmpty())
            return item(S::Clock, Verdict::DoesNotMatch,
                        QCoreApplication::translate("PortCheck",
                                                    "baud base %1 as the %2 jumper gives, but %3")
                            .arg(ReadableNumber(wanted), jumperName(clock), spd),
                        QStringLiteral("sudo setserial %1 spd_normal").arg(port.nodePath));
    }
    return item(
        S::Clock, Verdict::Matches,
        QCoreApplication::translate("PortCheck", "baud base %1 in %2, as the %3 jumper gives")
            .arg(ReadableNumber(wanted), source, jumperName(clock)));
}

// Gives no item for RS-422, so such a port is judged by its clock alone. The tests run from choice
// to reading to mode, and each one guards the dereferences after it.
std::optional<CheckItem> checkRs485(ProtocolChoice protocol, const SerialPortInfo& port,
                                    const std::optional<PortReading>& reading) {
    using S = CheckItem::Subject;
    if (protocol == ProtocolChoice::Rs422)
        return std::nullopt; // nothing to set in Linux
    if (protocol == ProtocolChoice::NotChosen)
        return item(S::Rs485Mode, Verdict::CannotTell,
                    QCoreApplication::translate("PortCheck", "Communication Protocol not chosen"));
    if (!reading)
        return item(S::Rs485Mode, Verdict::CannotTell,
                    QCoreApplication::translate("PortCheck",
                                                "RS-485 mode not read: the port was not opened"));
    if (!reading->Ok())
        return item(S::Rs485Mode, Verdict::CannotTell,
                    QStringLiteral("%1: %2").arg(port.nodePath, reading->reason));
    if (!reading->rs485)
        return item(S::Rs485Mode, Verdict::CannotTell,
                    QCoreApplication::translate("PortCheck", "RS-485 mode unknown: %1")
                        .arg(reading->rs485Reason));
    if (!reading->rs485->Enabled())
        return item(S::Rs485Mode, Verdict::DoesNotMatch,
                    QCoreApplication::translate("PortCheck", "RS-485 mode is off"),
                    Rs485OnCommand(port.nodePath));
    return item(
        S::Rs485Mode, Verdict::Matches,
        QCoreApplication::translate("PortCheck", "RS-485 mode %1").arg(reading->rs485->Text()));
}

// DoesNotMatch outranks CannotTell, which outranks Matches. Matches is therefore the neutral start
// value for a chain of calls.
Verdict combine(Verdict a, Verdict b) {
    if (a == Verdict::DoesNotMatch || b == Verdict::DoesNotMatch)
        return Verdict::DoesNotMatch;
    if (a == Verdict::CannotTell || b == Verdict::CannotTell)
        return Verdict::CannotTell;
    return Verdict::Matches;
}

void checkCardPort(PortCheck& check, const QList<JumperChoices>& choicesByPort,
                   const PortReader& reader) {
    // An empty reader leaves reading unset, which the checks take as a port that was not opened.
    // The read comes before the test for choices, so the report holds the settings even with
    // nothing to compare them to.
    if (reader)
        check.reading = reader(check.port);
    if (choicesByPort.isEmpty()) {
        check.items << item(
            CheckItem::Subject::Clock, Verdict::CannotTell,
            QCoreApplication::translate("PortCheck", "no recorded choices to compare with"));
        return;
    }
    // cardPort counts from 1, the list from 0. With two entries, port 2 gets [1], and port 3, past
    // the end, gets the last one, [1] again. last() needs the list to be non-empty, which the
    // return above ensures.
    check.choices = choicesByPort.value(check.cardPort - 1, choicesByPort.last());
    check.items << checkClock(check.choices->clock, check.port, check.reading);
    if (const std::optional<CheckItem> rs485 =
            checkRs485(check.choices->protocol, check.port, check.reading))
        check.items << *rs485;
}

} // namespace

QString VerdictText(Verdict verdict) {
    switch (verdict) {
    case Verdict::Matches:
        return QCoreApplication::translate("PortCheck", "matches");
    case Verdict::DoesNotMatch:
        return QCoreApplication::translate("PortCheck", "does not match");
    case Verdict::CannotTell:
        break;
    }
    return QCoreApplication::translate("PortCheck", "cannot tell");
}

// The report's key for a verdict: the same in every language.
QString VerdictKey(Verdict verdict) {
    switch (verdict) {
    case Verdict::Matches:
        return QStringLiteral("matches");
    case Verdict::DoesNotMatch:
        return QStringLiteral("does-not-match");
    case Verdict::CannotTell:
        break;
    }
    return QStringLiteral("cannot-tell");
}

QString SubjectKey(CheckItem::Subject subject) {
    return subject == CheckItem::Subject::Clock ? QStringLiteral("clock") : QStringLiteral("rs485");
}

Verdict PortCheck::Overall() const {
    // Without this, a port with nothing compared would come out as Matches, the start value of the
    // loop.
    if (items.isEmpty())
        return Verdict::CannotTell;
    Verdict out = Verdict::Matches;
    for (const CheckItem& one : items)
        out = combine(out, one.verdict);
    return out;
}

int CheckReport::ExitStatus() const {
    switch (verdict) {
    case Verdict::Matches:
        return 0;
    case Verdict::DoesNotMatch:
        return 1;
    case Verdict::CannotTell:
        break;
    }
    return 2;
}

PortReader SystemPortReader(const QString& devRoot) {
    // devRoot is captured by value, so the reader may outlive the caller's string. The null last
    // member selects the real system calls.
    return [devRoot](const SerialPortInfo& port) {
        return ReadPortSettings(port.nodePath, {devRoot, port.device, nullptr});
    };
}

QString Rs485OnCommand(const QString& node) {
    return QStringLiteral("%1 --rs485 on %2").arg(QLatin1String(kProgramName), node);
}

CheckReport CheckPorts(const PortScan& scan, const QList<JumperChoices>& choicesByPort,
                       const PortReader& reader) {
    CheckReport report;
    int cardPorts = 0;
    Verdict verdict = Verdict::Matches;
    for (const SerialPortInfo& port : scan.ports) {
        PortCheck check;
        check.port = port;
        if (port.OnPciSerialCard()) {
            check.cardPort = ++cardPorts;
            checkCardPort(check, choicesByPort, reader);
            verdict = combine(verdict, check.Overall());
            for (const CheckItem& one : check.items)
                if (one.verdict != Verdict::Matches)
                    report.reasons << QStringLiteral("%1 %2: %3, %4")
                                          .arg(port.name, SubjectKey(one.subject),
                                               VerdictText(one.verdict), one.detail);
        }
        // Ports off the card are listed too, with cardPort 0 and no items, and have no say in the
        // verdict.
        report.ports << check;
    }
    // The scan error goes first, since after a failed listing a count of zero card ports proves
    // nothing.
    if (!scan.error.isEmpty())
        report.machineReason =
            QCoreApplication::translate("PortCheck", "the serial ports could not be listed: %1")
                .arg(scan.error);
    else if (cardPorts == 0)
        report.machineReason =
            QCoreApplication::translate("PortCheck", "no port of a PCI serial card found");
    // The verdict is merged, not assigned: a DoesNotMatch already found stays, while Matches, also
    // the value left when no card port was seen, becomes CannotTell.
    if (!report.machineReason.isEmpty()) {
        report.reasons.prepend(report.machineReason);
        verdict = combine(verdict, Verdict::CannotTell);
    }
    report.verdict = verdict;
    return report;
}

} // namespace linuxports
