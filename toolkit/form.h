#pragma once

#include <QMainWindow>
#include <QMenuBar>
#include <QRect>
#include <QSize>
#include <QWindow>
#include <memory>
#include <optional>

#include "toolkit/colors.h"
#include "toolkit/enumerations.h"
#include "toolkit/windowframe.h"

namespace tk {

// A top-level window with a menu bar and a client area below it.
//
// Left, Top, Width and Height of a form are its outer frame as the window system reports it
// (OuterRect). Components placed "on the form" are children of ClientArea(), which lies
// below the menu bar. While Loading() is set the form is applying its stored layout.
class TForm : public QMainWindow {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(quint32 Color READ Color WRITE SetColor)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(tk::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(tk::TWindowState WindowState READ WindowState WRITE SetWindowState)
    Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)
    Q_PROPERTY(QMenuBar* Menu READ Menu WRITE SetMenu)

public:
    explicit TForm(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    QWidget* ClientArea() const { return m_client; }

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& value) { setWindowTitle(value); }

    // The outer frame: the client area's geometry grown by the frame margins (before the first
    // showing, where move() put the frame and the client size grown by the margins).
    QRect OuterRect() const;
    int Left() const { return OuterRect().left(); }
    int Top() const { return OuterRect().top(); }
    int Width() const { return OuterRect().width(); }
    int Height() const { return OuterRect().height(); }
    void SetLeft(int value) { move(value, Top()); }
    void SetTop(int value) { move(Left(), value); }
    void SetWidth(int value) { SetOuterSize(value, Height()); }
    void SetHeight(int value) { SetOuterSize(Width(), value); }
    void SetOuterBounds(int left, int top, int width, int height);
    void SetOuterSize(int width, int height);
    // The window manager's frame around the client area: as it stands once the window is
    // shown and framed; before that, the frame the window manager said it would give a window
    // of this kind (asked once, at the first need). Zero where windows get no frame.
    QMargins FrameMargins() const;
    // The kind of frame the window manager gives the window; set before it is first shown.
    TFrameKind FrameKind() const { return m_frameKind; }
    void SetFrameKind(TFrameKind value);

    TColor Color() const { return m_color; }
    void SetColor(TColor value);

    // The window's icon, set before the window is first shown: the window system is given this
    // one as the window is made there, and no other. (Through QWidget::setWindowIcon alone, the
    // window would be made with the program's icon, every size of it converted and sent, and
    // given its own icon only then.)
    void SetIcon(const QIcon& icon);

    int Tag() const { return m_tag; }
    void SetTag(int value) { m_tag = value; }

    bool Loading() const { return m_loading; }
    void SetLoading(bool value) { m_loading = value; }

    // alClient: the window fills the desktop's work area whenever it is neither maximised,
    // minimised nor full screen. Other alignments leave it where it is.
    TAlign Align() const { return m_align; }
    void SetAlign(TAlign value);

    TWindowState WindowState() const;
    void SetWindowState(TWindowState value);

    // The form's font; a negative height is the character height in pixels, a positive one
    // the size in points.
    // The family asked for is the name reported; the font is made with its installed stand-in
    // (fontfamilies.h).
    QString FontName() const { return m_fontName.isEmpty() ? font().family() : m_fontName; }
    void SetFontName(const QString& value);
    int FontHeight() const;
    void SetFontHeight(int value);

    QMenuBar* Menu() const { return menuBar(); }
    void SetMenu(QMenuBar* value);

    // The client area (and with it its children) has painted at least once.
    bool HasPainted() const { return m_painted; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Aligns the outer frame to the work area once the current events are through: the
    // window manager may still be settling the frame (a restored window gets its borders back
    // after the state has changed), and a window moved or resized by the user goes back.
    void scheduleFillWorkArea();
    void fillWorkArea();

    QWidget* m_client;
    mutable std::optional<QMargins> m_expectedFrame;
    mutable std::unique_ptr<QWindow> m_frameProbe; // stands in for the window when asking
    TFrameKind m_frameKind = TFrameKind::Ordinary;
    TColor m_color = clBtnFace;
    int m_tag = 0;
    bool m_loading = false;
    TAlign m_align = alNone;
    QString m_fontName;
    bool m_painted = false;
    bool m_fillScheduled = false;
    std::unique_ptr<FrameChangeWatch> m_frameWatch; // while aligned to the work area
};

// The form whose stored layout is being applied to `widget`, if any.
bool IsLoading(const QWidget* widget);

// "Parent.Width/Height" in the kit's sense: for a form's client area (or a form) the form's
// outer frame size; for any other widget its own size.
QSize ParentOuterSize(const QWidget* parent);

} // namespace tk
