#pragma once

// The yardstick of the hover benchmarks: the same hover done by Qt alone. A plain Qt page with
// the card photograph and one circle that, while the mouse is on it, opens a plain Qt tool
// window holding what the program's popup holds (a drop-down list, a read-only memo with a
// panel's text, "Previous", "Next" and "Done", a status bar), of the same size, and asks for
// the focus; the circle lights, and shows whether the popup is the active window. Nothing of
// the program's own code takes part but the one thing without which a plain Qt tool window
// fails on X11: the popup takes its activation from the window manager (see
// tk::ActivationRequestFilter), or about one quick hover in two leaves it active in Qt's eyes
// only.

#include <QMainWindow>
#include <QWidget>
#include <memory>

#include "toolkit/activationrequest.h"

namespace bench {

class PlainPopup;

class PlainCircle : public QWidget {
public:
    explicit PlainCircle(QWidget* board);
    ~PlainCircle() override;
    PlainCircle(const PlainCircle&) = delete;
    PlainCircle& operator=(const PlainCircle&) = delete;

    // What the mouse coming and going does; Qt's offscreen platform has no pointer to do it.
    void Enter();
    void Leave();

    bool Lit() const { return m_lit; }
    // The popup is the active window, as the circle shows it.
    bool PopupActive() const { return m_popupActive; }
    // Null until the first hover builds it.
    QWidget* Popup() const;
    void SetPopupActive(bool value);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    PlainPopup* m_popup = nullptr;
    bool m_lit = false;
    bool m_popupActive = false;
};

// The page: maximised, shown, active and painted, with its circle where the card page's
// protocol circle is. Null if it never painted.
std::unique_ptr<QMainWindow> ShownPlainPage(PlainCircle*& circle);

} // namespace bench
