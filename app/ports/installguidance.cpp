/*
 * Builds numbered advice for running the card's ports under Linux from the jumper choices and the
 * ports that were found. BuildGuidance splits the ports into the card's and the others, then the
 * add functions append their steps to one Guidance, so their call order is the reading order. The
 * clock step returns the ports whose baud base is wrong or unknown, and the udev step works on
 * just those. Commands are only text attached to steps; nothing here runs them. Guidance then
 * hands the steps out as plain text or as a bare list of commands.
 */
#include "app/ports/installguidance.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMap>
#include <QSet>

#include "app/cardoptions.h"
#include "app/readableforms.h"

namespace linuxports {

namespace {

// The baud base is the UART clock divided by this: 7,372,800 Hz gives 460,800.
constexpr qint64 kClockPerBaud = 16;

// Joins port names for a sentence: no port gives an empty string, one port its bare name, three
// ports "ttyS4, ttyS5 and ttyS6".
QString names(const QList<SerialPortInfo>& ports) {
    QStringList out;
    for (const SerialPortInfo& port : ports)
        out << port.name;
    if (out.size() <= 1)
        return out.join(QString());
    // Taken off in a statement of its own, before the join below, so that the join sees all names
    // but the last.
    const QString last = out.takeLast();
    //: A list of ports: %1 all but the last, separated by commas, %2 the last one
    return QCoreApplication::translate("InstallGuidance", "%1 and %2")
        .arg(out.join(QStringLiteral(", ")), last);
}

// The clock jumper's position as the page's list names it.
QString clockName(ClockChoice clock) {
    // Any choice but X4 gets the first entry's name, also NotChosen, so callers must rule that one
    // out first.
    return card::Describe(card::OptionId::Clock).DisplayEntryText(clock == ClockChoice::X4 ? 1 : 0);
}

QString optionTitle(card::OptionId option) {
    return card::Describe(option).DisplayTitle();
}

GuidanceStep note(const QString& title, const QString& text, const QStringList& commands = {}) {
    return {GuidanceStep::Kind::Note, title, text, commands};
}

// Carries the same fields as a note; the kind makes Guidance::Text put "Warning:" before the
// title.
GuidanceStep warning(const QString& title, const QString& text, const QStringList& commands = {}) {
    return {GuidanceStep::Kind::Warning, title, text, commands};
}

// Adds exactly one step: a warning with commands to look for the card when it has no port,
// otherwise a note with one line for each PCI address.
void addPortsStep(const QList<SerialPortInfo>& card, const QList<SerialPortInfo>& others,
                  Guidance& guidance) {
    if (card.isEmpty()) {
        guidance.steps << warning(
            QCoreApplication::translate("InstallGuidance", "No port of a PCI serial card found"),
            QCoreApplication::translate(
                "InstallGuidance",
                "No serial port (ttyS) is attached to a PCI serial controller (class "
                "0x0700xx). Check that the card is seated and that the kernel found "
                "it.\n"
                "Other serial ports of this machine: %1.")
                .arg(others.isEmpty() ? QCoreApplication::translate("InstallGuidance", "none")
                                      : names(others)),
            {QStringLiteral("lspci -nn | grep -i serial"),
             QStringLiteral("sudo dmesg | grep -i ttyS")});
        return;
    }
    // The map sorts by address, so the lines come in the same order however the ports were listed.
    // A card that shows up as two PCI functions gets two lines, each with its own ports.
    QMap<QString, QList<SerialPortInfo>> byFunction;
    for (const SerialPortInfo& port : card)
        byFunction[port.pciAddress] << port;
    QStringList lines;
    for (auto it = byFunction.cbegin(); it != byFunction.cend(); ++it) {
        // The ports of a group share one PCI address, so the ids of the first stand for the whole
        // group.
        const SerialPortInfo& first = it->first();
        //: %1 one port, %2 the PCI address, %3 and %4 the vendor and device ids
        const char* one = QT_TRANSLATE_NOOP(
            "InstallGuidance", "%1 belongs to the PCI serial card at %2 (vendor %3, device %4).");
        //: %1 a list of ports, %2 the PCI address, %3 and %4 the vendor and device ids
        const char* more = QT_TRANSLATE_NOOP(
            "InstallGuidance", "%1 belong to the PCI serial card at %2 (vendor %3, device %4).");
        // The sentence is chosen at run time, so both forms are marked with QT_TRANSLATE_NOOP
        // above; the translation tools collect literals and would not find them through a
        // variable.
        lines << QCoreApplication::translate("InstallGuidance", it->size() == 1 ? one : more)
                     .arg(names(*it), it.key(),
                          first.pciVendor.isEmpty()
                              ? QCoreApplication::translate("InstallGuidance", "unknown")
                              : first.pciVendor,
                          first.pciDevice.isEmpty()
                              ? QCoreApplication::translate("InstallGuidance", "unknown")
                              : first.pciDevice);
    }
    if (!others.isEmpty())
        lines << QCoreApplication::translate("InstallGuidance",
                                             "Other serial ports of this machine: %1.")
                     .arg(names(others));
    guidance.steps << note(QCoreApplication::translate("InstallGuidance", "The card's ports"),
                           lines.join(QLatin1Char('\n')));
}

// The number is written without group separators, as the command needs it: "sudo setserial
// /dev/ttyS4 baud_base 460800". Messages for the reader use ReadableNumber instead.
QString setserial(const SerialPortInfo& port, qint64 baudBase) {
    return QStringLiteral("sudo setserial %1 baud_base %2").arg(port.nodePath).arg(baudBase);
}

// How far off every baud rate is when the kernel assumes `assumed` for a UART run at `actual`.
QString howFarOff(qint64 assumed, qint64 actual) {
    // Ordering the two clocks makes the factor come out whole whichever side is faster: 1,843,200
    // assumed against 7,372,800 actual gives 4, and so does the reverse.
    const qint64 high = std::max(assumed, actual);
    const qint64 low = std::min(assumed, actual);
    if (high % low == 0)
        return QCoreApplication::translate("InstallGuidance",
                                           "every baud rate is off by a factor of %1")
            .arg(high / low);
    // Without a whole ratio no factor is named, since an integer division would state a wrong one.
    return QCoreApplication::translate("InstallGuidance", "every baud rate is off");
}

// The rule names no single port, so it serves every ttyS port below a device with these ids. In it
// %k is udev's own placeholder for the kernel's device name; arg() leaves it alone because it
// replaces only a percent sign followed by a number.
QString udevRule(const QString& vendor, const QString& device, qint64 baudBase) {
    return QStringLiteral("ACTION==\"add\", SUBSYSTEM==\"tty\", KERNEL==\"ttyS[0-9]*\", "
                          "ATTRS{vendor}==\"%1\", ATTRS{device}==\"%2\", "
                          "RUN+=\"/bin/setserial /dev/%k baud_base %3\"")
        .arg(vendor, device)
        .arg(baudBase);
}

// Returns the ports whose baud base must be set.
QList<SerialPortInfo> addClockSteps(ClockChoice clock, const QList<SerialPortInfo>& card,
                                    Guidance& guidance) {
    // Without a choice there is no clock to compare with. The empty result also makes addUdevStep
    // add nothing.
    if (clock == ClockChoice::NotChosen) {
        guidance.steps << note(
            QCoreApplication::translate("InstallGuidance", "Clock Rate not chosen yet"),
            QCoreApplication::translate("InstallGuidance",
                                        "Choose X1 or X4 under Clock Rate on the card page to "
                                        "check the clock the kernel assumes for each port."));
        return {};
    }
    const qint64 actual = clock == ClockChoice::X4 ? kX4Clock : kX1Clock;
    const qint64 baudBase = actual / kClockPerBaud;
    const QString jumper = clockName(clock);
    QList<SerialPortInfo> agree;
    QList<SerialPortInfo> toSet;
    // Held back until the loop is done, because the step that installs setserial must come before
    // the warnings whose commands use it.
    QList<GuidanceStep> warnings;
    for (const SerialPortInfo& port : card) {
        // An unknown clock compares unequal to any number, so such a port passes this test and
        // lands among those to set.
        if (port.uartClock == actual) {
            agree << port;
            continue;
        }
        toSet << port;
        // A port that cannot be read is still given the command: setting the baud base the jumper
        // calls for is right whatever the kernel assumed before.
        if (!port.uartClock) {
            warnings << warning(
                QCoreApplication::translate("InstallGuidance", "%1: clock unknown").arg(port.name),
                QCoreApplication::translate(
                    "InstallGuidance",
                    "The clock the kernel assumes for %1 could not be read (its uartclk "
                    "file is missing or not a number). With the jumper on %2 the UART "
                    "runs at %3 Hz; set the baud base to match:")
                    .arg(port.name, jumper, ReadableNumber(actual)),
                {setserial(port, baudBase)});
            continue;
        }
        // The clock is known from here on, which reading its value below relies on. The text puts
        // the kernel's numbers beside the jumper's, so that the reader can see which way they
        // differ.
        warnings << warning(
            QCoreApplication::translate("InstallGuidance", "%1: clock does not match the %2 jumper")
                .arg(port.name, jumper),
            QCoreApplication::translate(
                "InstallGuidance",
                "The kernel assumes %1 Hz (baud base %2) for %3, but with the jumper on "
                "%4 the UART runs at %5 Hz (baud base %6): %7. Tell the kernel:")
                .arg(ReadableNumber(*port.uartClock), ReadableNumber(*port.BaudBase()), port.name,
                     jumper, ReadableNumber(actual), ReadableNumber(baudBase),
                     howFarOff(*port.uartClock, actual)),
            {setserial(port, baudBase)});
    }
    // One install step serves all ports, and it is left out when every port already agrees with
    // the jumper.
    if (!toSet.isEmpty())
        guidance.steps << note(
            QCoreApplication::translate("InstallGuidance", "Install setserial"),
            QCoreApplication::translate("InstallGuidance",
                                        "setserial tells the kernel a port's baud base; it "
                                        "comes in Debian's setserial package."),
            {QStringLiteral("sudo apt-get install setserial")});
    guidance.steps << warnings;
    // Ports that agree share one closing note, so with a mixed result the reader sees both what to
    // change and what to leave.
    if (!agree.isEmpty())
        guidance.steps << note(
            QCoreApplication::translate("InstallGuidance", "Clock Rate %1: nothing to do for %2")
                .arg(jumper, names(agree)),
            QCoreApplication::translate(
                "InstallGuidance",
                "The kernel already assumes %1 Hz (baud base %2) for %3, as the %4 "
                "jumper sets.")
                .arg(ReadableNumber(actual), ReadableNumber(baudBase), names(agree), jumper));
    // The wrong and the unknown ports together, in the order of the card's list; addUdevStep makes
    // its rules from them.
    return toSet;
}

void addUdevStep(ClockChoice clock, const QList<SerialPortInfo>& toSet, Guidance& guidance) {
    // Empty when no clock was chosen or every port agrees. Past this point the clock is therefore
    // X1 or X4, and the two-way choice below covers both.
    if (toSet.isEmpty())
        return;
    const qint64 actual = clock == ClockChoice::X4 ? kX4Clock : kX1Clock;
    const qint64 baudBase = actual / kClockPerBaud;
    QStringList rules;
    QList<SerialPortInfo> unmatched;
    // Remembers the rules already made, while the list keeps them in the order of the ports.
    QSet<QString> seen;
    for (const SerialPortInfo& port : toSet) {
        // A rule finds the card by both ids. A port lacking either one is collected for the advice
        // to run setserial after each start.
        if (port.pciVendor.isEmpty() || port.pciDevice.isEmpty()) {
            unmatched << port;
            continue;
        }
        const QString rule = udevRule(port.pciVendor, port.pciDevice, baudBase);
        // Four ports with the same ids produce the same rule text four times, as no port name is
        // in it; only the first is kept.
        if (!seen.contains(rule))
            rules << rule;
        seen.insert(rule);
    }
    QString text;
    if (!rules.isEmpty()) {
        // The rule file, comment and all, is the same in every language: its comment is
        // English, its number in the English form.
        const QString comment =
            QStringLiteral("# QX-LINK-2 with the clock jumper on %1 (%2 Hz): set the baud base "
                           "each time a port appears.")
                .arg(clockName(clock), QLocale(QLocale::English).toString(actual));
        // The complete file with its closing newline; it stays unset when no port has both ids.
        // The step's text below shows only the rules, while the install command writes the comment
        // line too.
        guidance.udevRule =
            comment + QLatin1Char('\n') + rules.join(QLatin1Char('\n')) + QLatin1Char('\n');
        text =
            QCoreApplication::translate(
                "InstallGuidance", "setserial lasts until the next start. This udev rule runs it "
                                   "whenever a port of the card appears; install it as %1:\n%2")
                .arg(QString::fromLatin1(kUdevRulePath), rules.join(QLatin1Char('\n')));
    }
    if (!unmatched.isEmpty()) {
        // The two parts are separate lines when some ports have ids and others do not; with no
        // rules the second part stands alone.
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += QCoreApplication::translate(
                    "InstallGuidance",
                    "No rule can match %1: the card's vendor and device IDs could not "
                    "be read. Run setserial after each start instead.")
                    .arg(names(unmatched));
    }
    QStringList commands;
    // Without a rule there is nothing to install, so the step has text but no commands.
    if (!rules.isEmpty()) {
        // The shell's printf repeats its format for each argument, so every quoted line becomes
        // one line of the file. The doubled backslash leaves "\n" for printf to interpret, and the
        // single quotes keep the shell from touching the rule's double quotes.
        QString install = QStringLiteral("printf '%s\\n'");
        // The closing newline would yield an empty last part, and with it a blank line in the
        // installed file.
        for (const QString& line : guidance.udevRule.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            install += QStringLiteral(" '%1'").arg(line);
        // The file is written by tee under sudo, because the user's own shell would open a plain
        // redirection without root's rights. Reloading makes udev read the new rule, which then
        // acts when a port is next added; ports already present keep their setting until then.
        commands << install + QStringLiteral(" | sudo tee %1 >/dev/null")
                                  .arg(QString::fromLatin1(kUdevRulePath))
                 << QStringLiteral("sudo udevadm control --reload-rules");
    }
    guidance.steps << note(
        QCoreApplication::translate("InstallGuidance", "Make the baud base permanent"), text,
        commands);
}

// Where the running program is, for a udev rule to run it; its usual place without one.
QString programPath() {
    // Qt knows the program's path only while an application object exists, so guidance built
    // without one falls back to a fixed place.
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationFilePath();
    return QStringLiteral("/usr/bin/") + QLatin1String(kProgramName);
}

// One command for each port, in list order; an empty list gives none. The program is named without
// a path, so the user's shell has to find it.
QStringList rs485Commands(const QList<SerialPortInfo>& card) {
    QStringList commands;
    for (const SerialPortInfo& port : card)
        commands
            << QStringLiteral("%1 --rs485 on %2").arg(QLatin1String(kProgramName), port.nodePath);
    return commands;
}

// RS-485 mode lasts until the port goes; a udev rule sets it whenever one of the card's ports
// appears.
void addRs485RuleStep(const QList<SerialPortInfo>& card, Guidance& guidance) {
    QStringList rules;
    for (const SerialPortInfo& port : card) {
        // No rule can match a port without both ids. It is passed over here, but still has its own
        // command in the step before.
        if (port.pciVendor.isEmpty() || port.pciDevice.isEmpty())
            continue;
        // The program's full path is needed here, unlike in the commands for the user, because
        // udev does not search the user's PATH.
        const QString rule =
            QStringLiteral("ACTION==\"add\", SUBSYSTEM==\"tty\", KERNEL==\"ttyS[0-9]*\", "
                           "ATTRS{vendor}==\"%1\", ATTRS{device}==\"%2\", "
                           "RUN+=\"%3 --rs485 on /dev/%k\"")
                .arg(port.pciVendor, port.pciDevice, programPath());
        // Ports with equal ids give equal rules, so a card with one pair of ids needs a single
        // line.
        if (!rules.contains(rule))
            rules << rule;
    }
    // Also the way out for an empty card list, for which the protocol step is still added.
    if (rules.isEmpty())
        return;
    // Built as in addUdevStep, one quoted argument for each line, but the file holds rules only.
    QString install = QStringLiteral("printf '%s\\n'");
    for (const QString& line : rules)
        install += QStringLiteral(" '%1'").arg(line);
    guidance.steps << note(
        QCoreApplication::translate("InstallGuidance", "Make RS-485 mode permanent"),
        QCoreApplication::translate(
            "InstallGuidance",
            "RS-485 mode lasts until the next start. This udev rule sets it whenever "
            "a port of the card appears; install it as %1:\n%2")
            .arg(QLatin1String(kRs485UdevRulePath), rules.join(QLatin1Char('\n'))),
        {install +
             QStringLiteral(" | sudo tee %1 >/dev/null").arg(QLatin1String(kRs485UdevRulePath)),
         QStringLiteral("sudo udevadm control --reload-rules")});
}

void addProtocolStep(ProtocolChoice protocol, const QList<SerialPortInfo>& card,
                     Guidance& guidance) {
    // The protocol advice is given even when no port was found; a general phrase then fills the
    // place of the names, and the RS-485 step has no commands.
    const QString which =
        card.isEmpty() ? QCoreApplication::translate("InstallGuidance", "each of the card's ports")
                       : names(card);
    switch (protocol) {
    case ProtocolChoice::NotChosen:
        guidance.steps << note(
            QCoreApplication::translate("InstallGuidance", "Communication Protocol not chosen yet"),
            QCoreApplication::translate("InstallGuidance",
                                        "Choose RS-485 or RS-422 on the card page to see "
                                        "what the protocol needs."));
        return;
    case ProtocolChoice::Rs422:
        guidance.steps << note(
            QCoreApplication::translate("InstallGuidance", "RS-422: nothing to set in Linux"),
            QCoreApplication::translate("InstallGuidance",
                                        "RS-422 is a four-wire, full-duplex connection: the "
                                        "transmitter stays on and no software step is "
                                        "needed."));
        return;
    case ProtocolChoice::Rs485:
        guidance.steps << note(
            QCoreApplication::translate("InstallGuidance",
                                        "RS-485: switch the transmitter off when not sending"),
            QCoreApplication::translate(
                "InstallGuidance",
                "RS-485 is a two-wire, half-duplex connection: the transmitter must be off while "
                "the port is not sending. Linux configures this per port with the TIOCSRS485 "
                "ioctl and a struct serial_rs485 whose flags hold SER_RS485_ENABLED and either "
                "SER_RS485_RTS_ON_SEND (RTS high while sending) or SER_RS485_RTS_AFTER_SEND (RTS "
                "high after sending), as the line driver needs. This program sets it on %1 "
                "(with --rts-after-send where the line driver needs that; write access to the "
                "port is enough, as for any program using it). Where the driver has no RS-485 "
                "support, TIOCSRS485 fails with ENOTTY; TIOCGRS485 does not tell, as it "
                "succeeds there too and reports flags 0 (RS-485 off). Without that support the "
                "card may switch the direction itself, or the application must drive RTS.")
                .arg(which),
            rs485Commands(card));
        // Placed right after the step that sets the mode by hand, as it makes that same setting
        // permanent.
        addRs485RuleStep(card, guidance);
        return;
    }
}

void addAccessSteps(const QList<SerialPortInfo>& card, Guidance& guidance) {
    // Grouped by the owning group, so that ports of one group share a step and a command; ports in
    // two groups give two steps.
    QMap<QString, QList<SerialPortInfo>> deniedByGroup;
    QList<SerialPortInfo> noNode;
    for (const SerialPortInfo& port : card) {
        // A port without a node is not reported as denied as well, since joining a group cannot
        // help where there is nothing to open.
        if (port.nodeExists == false)
            noNode << port;
        else if (port.readWrite == false)
            deniedByGroup[port.nodeGroup] << port;
    }
    for (auto it = deniedByGroup.cbegin(); it != deniedByGroup.cend(); ++it) {
        // When the group is not known, the advice names dialout, the usual group of serial ports
        // on Debian.
        const QString group = it.key().isEmpty() ? QStringLiteral("dialout") : it.key();
        // The -a matters: with -G alone, usermod would replace the user's other supplementary
        // groups. The shell expands $USER before sudo starts, so it names the person typing and
        // not root.
        guidance.steps << warning(
            QCoreApplication::translate("InstallGuidance", "Access to %1").arg(names(*it)),
            QCoreApplication::translate(
                "InstallGuidance",
                "You cannot open %1 for reading and writing: opening it gives "
                "\"permission denied\". The device nodes belong to the group %2; add "
                "yourself to it, then log out and in again:")
                .arg(names(*it), group),
            {QStringLiteral("sudo usermod -aG %1 \"$USER\"").arg(group)});
    }
    // One warning covers all ports without a node; its two sentences differ only in "it" and
    // "them", chosen by the count.
    if (!noNode.isEmpty())
        guidance.steps << warning(
            QCoreApplication::translate("InstallGuidance", "No device node for %1")
                .arg(names(noNode)),
            noNode.size() == 1 ? QCoreApplication::translate(
                                     "InstallGuidance",
                                     "The kernel lists %1, but the device folder has no node for "
                                     "it; udev normally makes one when a port appears.")
                                     .arg(names(noNode))
                               : QCoreApplication::translate(
                                     "InstallGuidance",
                                     "The kernel lists %1, but the device folder has no node for "
                                     "them; udev normally makes one when a port appears.")
                                     .arg(names(noNode)),
            {QStringLiteral("ls -l /dev/ttyS*")});
}

// Makes one line for one option; what the jumpers do is left out while no choice is made.
QString terminationLine(const QString& option, TerminationChoice choice, const QString& what) {
    if (choice == TerminationChoice::NotChosen)
        return QCoreApplication::translate("InstallGuidance", "%1: not chosen yet.").arg(option);
    //: %1 the option (Output Termination), %2 what its jumpers do
    if (choice == TerminationChoice::On)
        return QCoreApplication::translate("InstallGuidance",
                                           "%1 on: %2; hardware only, nothing to set in Linux.")
            .arg(option, what);
    //: %1 the option (Output Termination), %2 what its jumpers do
    return QCoreApplication::translate("InstallGuidance",
                                       "%1 off: %2; hardware only, nothing to set in Linux.")
        .arg(option, what);
}

// Adds a single step of two lines, output before input, whatever the choices are. It has no
// commands, as the jumpers alone decide this.
void addTerminationStep(const JumperChoices& choices, Guidance& guidance) {
    guidance.steps << note(
        QCoreApplication::translate("InstallGuidance", "Termination"),
        terminationLine(
            optionTitle(card::OptionId::OutputTermination), choices.output,
            QCoreApplication::translate("InstallGuidance",
                                        "the LDO jumpers terminate the line in RS-485 mode")) +
            QLatin1Char('\n') +
            terminationLine(
                optionTitle(card::OptionId::InputTermination), choices.input,
                QCoreApplication::translate("InstallGuidance",
                                            "the LDI jumpers terminate the input in RS-422 mode")));
}

} // namespace

// Keeps step order and repeats: when both udev rules are advised, the reload command appears
// twice, once after each file is written.
QStringList Guidance::Commands() const {
    QStringList out;
    for (const GuidanceStep& step : steps)
        out << step.commands;
    return out;
}

// Numbers the steps from 1 and indents what belongs to each, so a step reads "2. Warning: No
// device node for ttyS4", then its text, then its commands after "$".
QString Guidance::Text() const {
    QString out;
    int number = 1;
    for (const GuidanceStep& step : steps) {
        //: A step's heading: %1 its number, %2 its title
        out += (step.kind == GuidanceStep::Kind::Warning
                    ? QCoreApplication::translate("InstallGuidance", "%1. Warning: %2")
                    : QStringLiteral("%1. %2"))
                   .arg(number++)
                   .arg(step.title) +
               QLatin1Char('\n');
        // Indents each line of a text by itself, since steps such as the list of ports hold
        // several; empty lines are dropped.
        for (const QString& line : step.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            out += QStringLiteral("   ") + line + QLatin1Char('\n');
        for (const QString& command : step.commands)
            out += QStringLiteral("   $ ") + command + QLatin1Char('\n');
    }
    return out;
}

Guidance BuildGuidance(const JumperChoices& choices, const QList<SerialPortInfo>& ports) {
    QList<SerialPortInfo> card;
    QList<SerialPortInfo> others;
    for (const SerialPortInfo& port : ports)
        (port.OnPciSerialCard() ? card : others) << port;
    Guidance guidance;
    addPortsStep(card, others, guidance);
    // The clock advice compares ports, so it is skipped without any. Protocol and termination
    // follow from the jumpers and are added in either case, while the access step adds nothing for
    // an empty list.
    if (!card.isEmpty()) {
        // The result must reach addUdevStep together with the same clock choice, because the
        // rule's baud base is worked out again there.
        const QList<SerialPortInfo> toSet = addClockSteps(choices.clock, card, guidance);
        addUdevStep(choices.clock, toSet, guidance);
    }
    addProtocolStep(choices.protocol, card, guidance);
    addAccessSteps(card, guidance);
    addTerminationStep(choices, guidance);
    return guidance;
}

} // namespace linuxports
