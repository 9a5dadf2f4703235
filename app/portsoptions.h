#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "app/ports/installguidance.h"
#include "app/ports/portreader.h"

// The port options of the command line as given, before they are checked.
struct PortsArguments {
    bool ports = false;              // --ports
    bool json = false;               // --json
    bool check = false;              // --check
    bool noOpen = false;             // --no-open
    std::optional<QString> clock;    // --clock X1|X4
    std::optional<QString> protocol; // --protocol rs422|rs485
    std::optional<QString> rs485;    // --rs485 on|off|show
    bool rtsOnSend = false;          // --rts-on-send
    bool rtsAfterSend = false;       // --rts-after-send
    std::optional<QString> delayBefore;
    std::optional<QString> delayAfter;
    QStringList positional;

    // Whether any of them was given: the program then opens no window.
    bool Any() const;
};

// What the port options ask for, once checked.
struct PortsRequest {
    enum class Mode : uint8_t { Report, Check, Rs485 };
    Mode mode = Mode::Report;
    bool json = false;
    bool check = false; // the exit status says whether the card's ports match
    bool noOpen = false;
    std::optional<linuxports::JumperChoices> choices; // from --clock and --protocol
    linuxports::Rs485Request rs485;
    QString node; // for --rs485
};

struct PortsValidation {
    std::optional<PortsRequest> request;
    QString error; // why the options are refused (exit status 2); empty when they are not
};

// The longest RTS delay the kernel takes, in ms.
inline constexpr quint32 kMaxRtsDelay = 100;

// Checks the options against each other and their values; nothing is opened.
PortsValidation ValidatePortsArguments(const PortsArguments& arguments,
                                       const QString& devRoot = QStringLiteral("/dev"));
