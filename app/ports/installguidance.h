#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "app/ports/serialportscanner.h"

namespace linuxports {

// The card's jumper choices as far as the steps after installing it depend on them.
enum class ClockChoice : uint8_t { NotChosen, X1, X4 };
enum class ProtocolChoice : uint8_t { NotChosen, Rs485, Rs422 };
enum class TerminationChoice : uint8_t { NotChosen, On, Off };

struct JumperChoices {
    ClockChoice clock = ClockChoice::NotChosen;
    ProtocolChoice protocol = ProtocolChoice::NotChosen;
    TerminationChoice output = TerminationChoice::NotChosen;
    TerminationChoice input = TerminationChoice::NotChosen;
};

// The UART clock each clock jumper position gives the card's ports, in Hz.
constexpr qint64 kX1Clock = 1843200;
constexpr qint64 kX4Clock = 7372800;

struct GuidanceStep {
    enum class Kind : uint8_t { Note, Warning };
    Kind kind = Kind::Note;
    QString title;
    QString text;         // the explanation, lines separated by '\n'
    QStringList commands; // shell commands, in the order they are run
};

struct Guidance {
    QList<GuidanceStep> steps;
    QString udevRule; // the rule file that makes the baud base permanent; empty when none is needed

    // Every step's commands in order.
    QStringList Commands() const;
    // The steps as plain text: numbered titles, explanations, commands after "$ ".
    QString Text() const;
};

// Where the rule is meant to be installed.
inline constexpr const char* kUdevRulePath = "/etc/udev/rules.d/99-qx-link-2-clock.rules";

// Where the rule that sets RS-485 mode at every start is meant to be installed.
inline constexpr const char* kRs485UdevRulePath = "/etc/udev/rules.d/99-qx-link-2-rs485.rules";

// The program as typed in a shell.
inline constexpr const char* kProgramName = "qx-link-2-settings";

// The steps the chosen jumpers need on this machine's ports.
Guidance BuildGuidance(const JumperChoices& choices, const QList<SerialPortInfo>& ports);

} // namespace linuxports
