#pragma once

#include <QByteArray>

class TMainForm;

// For whole-process measurements only (bench/startup.sh, bench/goals.sh), chosen by the
// environment variable QX_BENCH_QUIT:
// - "ready": the program quits at the first idle moment after the supporter has built its
//   windows;
// - "popups": it first opens every circle's popup pinned and quits at the idle moment after;
// - "firstpopup": once the help window has shown and painted, it moves the mouse into one
//   circle, as the user's first hover, writes the CPU time from there until the popup and the
//   circle have painted to standard error ("first popup: 2.345 ms CPU") and quits.
// Anything else does nothing.
void QuitForBenchmark(TMainForm& mainForm, const QByteArray& mode);
