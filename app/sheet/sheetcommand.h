#pragma once

#include <QString>

// `--sheet FILE.pdf` writes the recorded configuration sheet as a PDF, `--sheet -` prints it as
// plain text on standard output. Neither opens a window. Returns the exit status: 0, or 1 after
// a one-line reason on standard error when the file cannot be written.
int RunSheetCommand(const QString& target);
