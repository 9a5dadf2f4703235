#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include "app/ports/portcheck.h"

// How the ports window shows a port's check: the kernel's view in words, the verdict in words
// (with a sign, so that it reads without colour) and its colour, and the commands that fix
// what does not match.
namespace portcells {

// "baud base 460,800; RS-485 off", "not read: permission denied…"; empty while unchecked.
QString KernelText(const linuxports::PortCheck& check);
// "✓ matches", "✗ does not match: RS-485 mode is off", "? cannot tell: …"; empty for a port
// that is not the card's.
QString VerdictText(const linuxports::PortCheck& check);
// A light background for the verdict, dark text reading on it.
QColor VerdictColour(linuxports::Verdict verdict);
// Every command of a "does not match", once each, in the ports' order.
QStringList FixCommands(const linuxports::CheckReport& report);

} // namespace portcells
