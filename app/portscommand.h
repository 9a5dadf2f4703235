#pragma once

#include <QString>

#include "app/ports/portcheck.h"
#include "app/ports/portreader.h"
#include "app/portsoptions.h"

// Where the port commands look; tests point them at a fake machine.
struct PortsEnvironment {
    QString sysfsRoot;
    QString devRoot = QStringLiteral("/dev");
    QString recordPath;            // the configuration sheet's record
    linuxports::PortReader reader; // empty: the real one
    linuxports::PortAccess access; // for --rs485; its devRoot is set from devRoot

    // The machine's own: SYSFS_PATH or /sys, /dev and the user's record.
    static PortsEnvironment OfSystem();
};

struct PortsOutcome {
    int status = 0;
    QString out; // for standard output
    QString err; // for standard error
};

// Runs a checked request: --ports [--json], --check, --rs485. Exit status for --check: 0 when
// the card's ports match, 1 when something does not, 2 when it cannot tell; for --rs485: 0 when
// the kernel holds what was asked, 1 when not or when the port cannot be opened.
PortsOutcome RunPortsRequest(const PortsRequest& request, const PortsEnvironment& environment);

// Checks the arguments (exit status 2 with a message when they are refused, nothing opened),
// runs them on this machine and prints the outcome. Returns the exit status.
int RunPortsCommand(const PortsArguments& arguments);
