#pragma once

#include <QMainWindow>
#include <QRect>
#include <QSize>

#include "colors.h"

namespace tk {

// A top-level window with a menu bar and a client area below it.
//
// Left, Top, Width and Height of a form are its outer frame as the window system reports it
// (frameGeometry). Components placed "on the form" are children of ClientArea(), which lies
// below the menu bar. While Loading() is set the form is applying its stored layout.
class TForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    QWidget* ClientArea() const { return m_client; }

    QRect OuterRect() const { return frameGeometry(); }
    // Places the outer frame; before the frame is known the margins count as zero.
    void SetOuterBounds(int left, int top, int width, int height);
    void SetOuterSize(int width, int height);
    QMargins FrameMargins() const;

    TColor Color() const { return m_color; }
    void SetColor(TColor value);

    int Tag() const { return m_tag; }
    void SetTag(int value) { m_tag = value; }

    bool Loading() const { return m_loading; }
    void SetLoading(bool value) { m_loading = value; }

    // When set, the window fills the desktop's work area whenever it is neither maximised,
    // minimised nor full screen.
    bool AlignClient() const { return m_alignClient; }
    void SetAlignClient(bool value);

    // The client area (and with it its children) has painted at least once.
    bool HasPainted() const { return m_painted; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillWorkArea();

    QWidget* m_client;
    TColor m_color = clBtnFace;
    int m_tag = 0;
    bool m_loading = false;
    bool m_alignClient = false;
    bool m_painted = false;
};

// The form whose stored layout is being applied to `widget`, if any.
bool IsLoading(const QWidget* widget);

// "Parent.Width/Height" in the kit's sense: for a form's client area (or a form) the form's
// outer frame size; for any other widget its own size.
QSize ParentOuterSize(const QWidget* parent);

} // namespace tk
