#pragma once

#include <QImage>
#include <QString>
#include <functional>

namespace testsupport {

// Reads a file of the source tree; empty when missing.
QByteArray ReadSourceFile(const QString& relativePath);

// Saves an image under the build folder's test-artifacts for a person to look at and
// returns the path.
QString SaveArtifact(const QImage& image, const QString& name);

// Processes events until `done` holds or the timeout passes; returns whether it held.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 5000);

// Delivers every pending event, scheduled repaints included.
void FlushPaints();

// Lets the event loop run dry and block once (the dispatcher's idle moment), then delivers
// whatever that moment queued.
void GoIdleOnce();

} // namespace testsupport
