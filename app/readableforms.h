#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// Numbers and dates as the program writes them for people, in the forms of the language its
// texts are in: the loaded catalogue's language, or English, as the texts are written, when
// none is loaded (whatever the C library's locale says). Commands, files meant for programs
// and JSON keep the plain forms of QString::number and ISO dates.

// The locale whose forms those are.
QLocale TextLocale();
// 1,843,200 in English, 1.843.200 in German.
QString ReadableNumber(qint64 value);
// A date and time of day in the computer's time zone: 2026-12-18 14:05 in English,
// 18.12.2026 14:05 in German.
QString ReadableDateTime(const QDateTime& when);
