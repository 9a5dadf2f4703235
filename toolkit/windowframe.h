#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <Qt>
#include <cstdint>
#include <functional>
#include <optional>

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

// Calls `changed` each time the window manager changes the frame it draws around `window`
// (its _NET_FRAME_EXTENTS), for as long as the watch lives, and keeps the frame last set. A
// restored window gets its borders back some time after its state has changed, with no move
// or resize of its own to say so. `window` must exist natively; off X11 the watch does
// nothing.
class FrameChangeWatch final : public QAbstractNativeEventFilter {
public:
    FrameChangeWatch(const QWindow& window, std::function<void()> changed);
    ~FrameChangeWatch() override;
    FrameChangeWatch(const FrameChangeWatch&) = delete;
    FrameChangeWatch& operator=(const FrameChangeWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // The frame as the window manager last set it; none before it has set one (the window
    // is not yet mapped) or off X11. The window manager's own word: Qt's copy is worked out
    // from the window tree where Qt did not see the window manager announce frame extents,
    // which a busy machine can make it miss at start.
    // In the window's device-independent pixels, as Qt gives geometry.
    std::optional<QMargins> Margins() const;

private:
    void readMargins();

    const QWindow& m_qtWindow;
    uint32_t m_window = 0;  // the X window watched; 0 when nothing is
    uint32_t m_extents = 0; // the atom _NET_FRAME_EXTENTS
    std::function<void()> m_changed;
    std::optional<QMargins> m_margins; // in device pixels, as the window manager sets them
};

} // namespace tk
