#include "setupctrls/supporter/supportform.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <climits>

#include "toolkit/anchors.h"
#include "toolkit/application.h"

TSupportForm::TSupportForm(QWidget* owner)
    : tk::TForm(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
    // Hidden or shown, it must not keep the program running once the main form has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    SetClientSize(kNewWidth, kNewHeight);
}

void TSupportForm::SetClientSize(int width, int height) {
    QWidget* client = ClientArea();
    const QSize old = client->size();
    const QSize size(std::max(width, 0), std::max(height, 0));
    resize(size); // no menu bar: the client area is the whole window
    client->setGeometry(QRect(QPoint(0, 0), size));
    // A hidden widget hears of its new size only when shown; anchored controls follow now.
    if (!client->isVisible() && old != size) {
        QResizeEvent event(size, old);
        QCoreApplication::sendEvent(client, &event);
    }
}

void TSupportForm::FitToControls() {
    int left = INT_MAX, top = INT_MAX, right = 0, bottom = 0;
    for (QObject* child : ClientArea()->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr || control->isWindow() || !control->isVisibleTo(ClientArea()))
            continue;
        const QRect r = control->geometry();
        if (!FTopAligned.contains(control)) {
            left = std::min(left, r.left());
            right = std::max(right, r.left() + r.width());
        }
        top = std::min(top, r.top());
        bottom = std::max(bottom, r.top() + r.height());
    }
    if (bottom == 0 && right == 0)
        return; // nothing to fit to
    SetClientSize(right + (left == INT_MAX ? 0 : left), bottom + top);
}

void TSupportForm::AlignToTop(QWidget* control) {
    if (control == nullptr || control->parentWidget() != ClientArea())
        return;
    control->setGeometry(0, 0, ClientWidth(), control->height());
    tk::SetAnchors(control, tk::akLeft | tk::akTop | tk::akRight);
    if (!FTopAligned.contains(control))
        FTopAligned.append(control);
}

void TSupportForm::SetDefaultButton(QPushButton* button) {
    if (FDefaultButton == button)
        return;
    if (FDefaultButton)
        FDefaultButton->setDefault(false);
    FDefaultButton = button;
    if (button != nullptr)
        button->setDefault(true);
}

void TSupportForm::setVisible(bool visible) {
    if (visible && !isVisible() && !FPlaced && FPosition == poMainFormCenter)
        CenterOnMainForm();
    if (visible)
        FPlaced = true;
    tk::TForm::setVisible(visible);
}

// The first showing centres the window's outer frame over the main form's (the window it was
// built on), kept on screen.
void TSupportForm::CenterOnMainForm() {
    const QWidget* main = parentWidget();
    if (main == nullptr)
        return;
    const auto* form = qobject_cast<const tk::TForm*>(main);
    const QRect over = form != nullptr ? form->OuterRect() : main->frameGeometry();
    const QSize outer = OuterRect().size();
    int left = over.left() + (over.width() - outer.width()) / 2;
    int top = over.top() + (over.height() - outer.height()) / 2;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Kept on the screen; a window larger than the screen keeps its top-left corner on it
        // (the popups' clamp, KeepPopupOnScreen, differs only there).
        const QRect area = screen->geometry();
        left = std::max(area.left(), std::min(left, area.left() + area.width() - outer.width()));
        top = std::max(area.top(), std::min(top, area.top() + area.height() - outer.height()));
    }
    move(left, top);
}

void TSupportForm::keyPressEvent(QKeyEvent* event) {
    QPushButton* button = nullptr;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        button = FDefaultButton;
    else if (event->key() == Qt::Key_Escape)
        button = FCancelButton;
    if (button != nullptr && button->isEnabled() && button->isVisibleTo(this)) {
        event->accept();
        button->click();
        return;
    }
    tk::TForm::keyPressEvent(event);
}
