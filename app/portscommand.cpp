/*
 * Carries out a checked port request and turns the result into text for both output streams and an
 * exit status. After validation, control splits by mode: the RS-485 path works on one node, while
 * the report path scans, checks and formats. Both hand back a PortsOutcome and print nothing
 * themselves; the streams are written only at the command's entry. The paths and the reader come
 * from the PortsEnvironment passed in.
 */
#include "app/portscommand.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <cstdio>

#include "app/linuxportsform.h"
#include "app/ports/portreport.h"
#include "app/sheet/sheetrecord.h"

using namespace linuxports;

namespace {

// The recorded choices per port: a port not marked takes the latest mark's choices.
ReportChoices recordChoices(const QString& path, QString& problem) {
    // A problem with the record goes back as text and stops nothing: the report is still made,
    // with whatever choices the record gives.
    const sheet::RecordStore store(path);
    problem = store.Problem();
    const sheet::SheetRecord& record = store.Record();
    // Negative when no port is marked; returning then also keeps the value from being used as an
    // index below.
    const int latest = record.LatestMarkedPort();
    if (latest < 0)
        return {};
    // One entry per port, in port order. With ports 0 and 2 marked and 2 the latest, port 0 keeps
    // its own choices and port 1 takes those of port 2.
    ReportChoices choices{ReportChoices::Source::Record, {}};
    for (const sheet::PortMark& mark : record.ports)
        choices.byPort << JumperChoicesOf(mark.marked ? mark.choices
                                                      : record.ports[latest].choices);
    return choices;
}

PortsOutcome runReport(const PortsRequest& request, const PortsEnvironment& environment) {
    PortsOutcome outcome;
    ReportChoices choices;
    if (request.choices)
        choices = {ReportChoices::Source::CommandLine, {*request.choices}};
    else
        choices = recordChoices(environment.recordPath, outcome.err);
    const PortScan scan = ScanSerialPorts(environment.sysfsRoot, environment.devRoot);
    // With --no-open the reader stays empty, so the check gets nothing to open a port with.
    PortReader reader;
    if (!request.noOpen)
        reader = environment.reader ? environment.reader : SystemPortReader(environment.devRoot);
    const CheckReport report = CheckPorts(scan, choices.byPort, reader);
    // JSON is tested before the mode, so --check --json prints the whole report as JSON, not only
    // the check.
    if (request.json)
        outcome.out =
            QString::fromUtf8(QJsonDocument(PortsReportJson(scan, report, choices, !request.noOpen))
                                  .toJson(QJsonDocument::Indented));
    else if (request.mode == PortsRequest::Mode::Report)
        outcome.out = PortsReportText(scan, report, choices);
    else
        outcome.out = CheckReportText(report, choices);
    // The record's problem comes without a line end; the RS-485 messages below carry their own.
    if (!outcome.err.isEmpty())
        outcome.err += QLatin1Char('\n');
    // --ports alone reports; its status says only whether the ports could be listed.
    outcome.status = request.check ? report.ExitStatus() : (scan.error.isEmpty() ? 0 : 2);
    return outcome;
}

PortsOutcome runRs485(const PortsRequest& request, const PortsEnvironment& environment) {
    PortAccess access = environment.access;
    access.devRoot = environment.devRoot;
    const Rs485Outcome result = ApplyRs485(request.node, request.rs485, access);
    PortsOutcome outcome;
    if (!result.before.Ok())
        return {1, {}, QStringLiteral("%1: %2\n").arg(request.node, result.before.reason)};
    // Tested ahead of the general failure, so that this case gets the longer text with the advice.
    if (result.failure == PortFailure::NoRs485Support)
        return {1,
                {},
                QCoreApplication::translate(
                    "CommandLine", "%1: %2. Nothing was changed. Without RS-485 support in the "
                                   "driver, the card may switch the direction by itself, or the "
                                   "application must drive RTS.\n")
                    .arg(request.node, result.reason)};
    if (!result.Ok())
        return {1, {}, QStringLiteral("%1: %2\n").arg(request.node, result.reason)};
    // The lines below dereference the state read back, so its absence has to end here.
    if (!result.after)
        return {1,
                {},
                QCoreApplication::translate("CommandLine", "%1: RS-485 mode unknown: %2\n")
                    .arg(request.node, result.before.rs485Reason)};
    if (request.rs485.action == Rs485Request::Action::Show)
        return {0,
                QCoreApplication::translate("CommandLine", "%1: RS-485 %2\n")
                    .arg(request.node, result.after->Text()),
                {}};
    outcome.out =
        QCoreApplication::translate("CommandLine", "%1: RS-485 was %2; the kernel now holds: %3\n")
            .arg(request.node,
                 result.before.rs485 ? result.before.rs485->Text()
                                     : QCoreApplication::translate("CommandLine", "unknown"),
                 result.after->Text());
    const bool wanted = request.rs485.action == Rs485Request::Action::On;
    // Both streams are filled in this case: the line in `out` still tells which state the kernel
    // holds.
    if (result.after->Enabled() != wanted) {
        outcome.status = 1;
        outcome.err =
            QCoreApplication::translate("CommandLine", "%1: the kernel did not take the change\n")
                .arg(request.node);
    }
    return outcome;
}

void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

} // namespace

// The device folder, reader and access keep their defaults; the empty reader makes runReport()
// take the system's.
PortsEnvironment PortsEnvironment::OfSystem() {
    PortsEnvironment environment;
    environment.sysfsRoot = SysfsRoot();
    environment.recordPath = sheet::DefaultRecordPath();
    return environment;
}

PortsOutcome RunPortsRequest(const PortsRequest& request, const PortsEnvironment& environment) {
    if (request.mode == PortsRequest::Mode::Rs485)
        return runRs485(request, environment);
    return runReport(request, environment);
}

int RunPortsCommand(const PortsArguments& arguments) {
    const QString name = QCoreApplication::applicationName();
    // Validates against the default device folder, which has to stay the same as the default in
    // PortsEnvironment: the node accepted here is opened under that one.
    const PortsValidation validation = ValidatePortsArguments(arguments);
    if (!validation.request) {
        // The two-argument arg() fills both places in one pass, so a "%1" typed by the user and
        // quoted in the error stays as it is.
        print(stderr, QCoreApplication::translate("CommandLine", "%1: %2\nTry '%1 --help'.\n")
                          .arg(name, validation.error));
        return 2;
    }
    const PortsOutcome outcome = RunPortsRequest(*validation.request, PortsEnvironment::OfSystem());
    print(stdout, outcome.out);
    if (!outcome.err.isEmpty())
        print(stderr, name + QStringLiteral(": ") + outcome.err);
    std::fflush(stdout);
    return outcome.status;
}
