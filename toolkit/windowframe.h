#pragma once

#include <QMargins>
#include <Qt>

class QWindow;

namespace tk {

// How the window manager frames a top-level window: as an ordinary window, or as a tool
// window, a floating toolbar with a caption that holds the title and a close box only (no
// minimise or maximise).
enum class TFrameKind : uint8_t { Ordinary, Tool };

// Tells the window manager the frame kind of `window`, which must exist natively and not be
// shown yet; it reads the kind when the window is shown. Does nothing off X11.
void SetFrameKind(QWindow& window, TFrameKind kind);

// The frame a window manager will draw around a top-level window of the flags and kind of
// `probe`, a window that is never shown: it is made to exist natively and the window manager
// is asked for its estimate (_NET_REQUEST_FRAME_EXTENTS). The caller keeps the probe and the
// answer; a window destroyed right after its creation trips up other X clients that are
// walking the window tree at that moment. Zero margins where windows get no frame from us to
// learn of: a platform other than X11 (offscreen, Wayland), no window manager, or one that
// does not give estimates (its frame is then only known once a window is mapped).
QMargins ExpectedFrameMargins(QWindow& probe, TFrameKind kind);

// Whether ExpectedFrameMargins can learn anything here: on X11 only.
bool FramesCanBeLearned();

} // namespace tk
