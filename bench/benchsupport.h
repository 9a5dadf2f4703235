#pragma once

// Shared by the benchmarks: the card photograph, the circles' places on it, and the card page
// shown and painted.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <functional>
#include <memory>

class TMainForm;

namespace bench {

// The photograph as compiled into the program, undecoded and decoded.
QByteArray PhotoBytes();
const QImage& Photo();

// The nine circles of the card page, in the photograph's coordinates.
QList<QRect> CirclePlaces();

// Processes events until `done` holds (at most five seconds); false if it never did.
bool ProcessUntil(const std::function<bool()>& done);

// The card page, shown and painted once (every circle has its looks), with the cursor kept
// far away so that leaving a circle closes its popup. Null if it never painted.
std::unique_ptr<TMainForm> ShownPage();

} // namespace bench
