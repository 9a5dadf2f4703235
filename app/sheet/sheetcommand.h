#pragma once

#include <QString>

// `--sheet FILE.pdf` writes the recorded configuration sheet as a PDF, `--sheet -` prints it as
// plain text on standard output. Neither opens a window. Only a regular file is written, and
// only replaced once the new one is complete. Returns the exit status after a one-line reason
// on standard error: 0; 2 when the name is empty or names something other than a regular file
// (a folder, a device, a FIFO); 1 when the file cannot be written.
int RunSheetCommand(const QString& target);
