/*
 * Turns the raw option values into a request that can be run, or into one message saying why they
 * are refused. The validator first separates --rs485 from the report options, then lets a helper
 * for each side check the values and fill the request. The helpers return an error text, and an
 * empty optional means success. A request reaches the caller only when every check has passed, so
 * a half-filled one is dropped with the refusal.
 */
#include "app/portsoptions.h"

#include <QCoreApplication>
#include <tuple>

namespace {

using linuxports::ClockChoice;
using linuxports::ProtocolChoice;
using linuxports::Rs485Request;

PortsValidation refuse(const QString& error) {
    return {std::nullopt, error};
}

// Gives nothing for text that is no number or is out of range: "100" passes, "101" and "-1" do
// not. The plus sign is tested apart because toUInt() accepts "+5".
std::optional<quint32> delayValue(const QString& text) {
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || text.startsWith(QLatin1Char('+')) || value > kMaxRtsDelay)
        return std::nullopt;
    return value;
}

// The choices of --clock and --protocol; an error when only one is given or a value is bad.
std::optional<QString> readChoices(const PortsArguments& given, PortsRequest& request) {
    // Leaves the request's choices unset, which makes runReport() turn to the recorded ones.
    if (!given.clock && !given.protocol)
        return std::nullopt;
    if (!given.clock || !given.protocol)
        return QCoreApplication::translate("CommandLine", "--clock and --protocol go together");
    // Case does not matter in the comparison ("x4" counts as X4), but the messages quote the value
    // as it was typed.
    const QString clock = given.clock->toUpper();
    const QString protocol = given.protocol->toLower();
    linuxports::JumperChoices choices;
    if (clock == QLatin1String("X1") || clock == QLatin1String("X4"))
        choices.clock = clock == QLatin1String("X1") ? ClockChoice::X1 : ClockChoice::X4;
    else
        return QCoreApplication::translate("CommandLine", "--clock takes X1 or X4, not '%1'")
            .arg(*given.clock);
    if (protocol == QLatin1String("rs422") || protocol == QLatin1String("rs485"))
        choices.protocol =
            protocol == QLatin1String("rs422") ? ProtocolChoice::Rs422 : ProtocolChoice::Rs485;
    else
        return QCoreApplication::translate("CommandLine",
                                           "--protocol takes rs422 or rs485, not '%1'")
            .arg(*given.protocol);
    // Stored only after both values have passed, so the request never holds half a choice.
    request.choices = choices;
    return std::nullopt;
}

// Checks the action first, then the options that tune it, then the node. Returns the error, or
// nothing when the request is filled.
std::optional<QString> readRs485(const PortsArguments& given, const QString& devRoot,
                                 PortsRequest& request) {
    const QString action = given.rs485->toLower();
    if (action == QLatin1String("on"))
        request.rs485.action = Rs485Request::Action::On;
    else if (action == QLatin1String("off"))
        request.rs485.action = Rs485Request::Action::Off;
    else if (action == QLatin1String("show"))
        request.rs485.action = Rs485Request::Action::Show;
    else
        return QCoreApplication::translate("CommandLine", "--rs485 takes on, off or show, not '%1'")
            .arg(*given.rs485);
    // Counts options that were given, whatever their value: --delay-before 0 together with "off"
    // is refused too.
    const bool tuning =
        given.rtsOnSend || given.rtsAfterSend || given.delayBefore || given.delayAfter;
    if (tuning && request.rs485.action != Rs485Request::Action::On)
        return QCoreApplication::translate(
            "CommandLine", "--rts-on-send, --rts-after-send and the delays go with --rs485 on");
    if (given.rtsOnSend && given.rtsAfterSend)
        return QCoreApplication::translate("CommandLine",
                                           "--rts-on-send and --rts-after-send exclude each other");
    if (given.rtsOnSend || given.rtsAfterSend)
        request.rs485.rts =
            given.rtsOnSend ? Rs485Request::Rts::OnSend : Rs485Request::Rts::AfterSend;
    // Each tuple pairs the text given with the request field it fills and the option's name for
    // the message, so both delays pass through the same check.
    for (const auto& [text, target, name] :
         {std::tuple{given.delayBefore, &request.rs485.delayBefore, "--delay-before"},
          std::tuple{given.delayAfter, &request.rs485.delayAfter, "--delay-after"}}) {
        // A delay not given leaves its field at the default.
        if (!text)
            continue;
        *target = delayValue(*text);
        // Asks whether there is a value, not whether it is nonzero: "0" is stored and passes,
        // while "150" leaves the field empty and is refused.
        if (!*target)
            return QCoreApplication::translate(
                       "CommandLine",
                       "%1 takes a whole number of milliseconds from 0 to %2, not '%3'")
                .arg(QLatin1String(name))
                .arg(kMaxRtsDelay)
                .arg(*text);
    }
    // Refuses a missing node and a second one alike.
    if (given.positional.size() != 1)
        return QCoreApplication::translate("CommandLine",
                                           "--rs485 needs one port, such as %1/ttyS4")
            .arg(devRoot);
    request.node = given.positional.first();
    // The check happens here, before anything is opened, and against the caller's device folder,
    // so that tests can use another one.
    if (!linuxports::IsPortNode(request.node, devRoot))
        return QCoreApplication::translate(
                   "CommandLine", "'%1' is not a serial port's node: only %2/ttyS followed by a "
                                  "number is opened")
            .arg(request.node, devRoot);
    return std::nullopt;
}

} // namespace

// An option with a value counts as soon as it is given, even if the value is bad or empty;
// positional arguments alone do not count.
bool PortsArguments::Any() const {
    return ports || json || check || noOpen || clock || protocol || rs485 || rtsOnSend ||
           rtsAfterSend || delayBefore || delayAfter;
}

PortsValidation ValidatePortsArguments(const PortsArguments& given, const QString& devRoot) {
    PortsRequest request;
    if (given.rs485) {
        if (given.ports || given.check || given.json || given.noOpen || given.clock ||
            given.protocol)
            return refuse(QCoreApplication::translate(
                "CommandLine", "--rs485 goes with none of --ports, --check, --json, "
                               "--no-open, --clock and --protocol"));
        request.mode = PortsRequest::Mode::Rs485;
        if (const std::optional<QString> error = readRs485(given, devRoot, request))
            return refuse(*error);
        return {request, {}};
    }
    // readRs485() keeps the same rule for "off" and "show"; here --rs485 is absent altogether.
    if (given.rtsOnSend || given.rtsAfterSend || given.delayBefore || given.delayAfter)
        return refuse(QCoreApplication::translate(
            "CommandLine", "--rts-on-send, --rts-after-send and the delays go with --rs485 on"));
    // Also refuses arguments that hold no port option at all.
    if (!given.ports && !given.check)
        return refuse(QCoreApplication::translate(
            "CommandLine", "--json, --no-open, --clock and --protocol go with --ports "
                           "or --check"));
    if (!given.positional.isEmpty())
        return refuse(QCoreApplication::translate("CommandLine", "unexpected argument '%1'")
                          .arg(given.positional.first()));
    if (const std::optional<QString> error = readChoices(given, request))
        return refuse(*error);
    // --ports decides what is printed even next to --check. The check flag is kept apart, so
    // --ports --check prints the full report and still exits with the check's status.
    request.mode = given.ports ? PortsRequest::Mode::Report : PortsRequest::Mode::Check;
    request.json = given.json;
    request.check = given.check;
    request.noOpen = given.noOpen;
    return {request, {}};
}
