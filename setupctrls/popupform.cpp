#include "popupform.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>

#include "anchors.h"
#include "arith.h"
#include "boardhighlight.h"
#include "cursor.h"

TPopupForm::TPopupForm(TBoardHighlight* owner)
    : tk::TForm(owner, Qt::Tool | Qt::WindowStaysOnTopHint), FHighlight(owner) {
    // A popup left open must not keep the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The panel it carries was laid out in the main window's font; the popup keeps that font
    // (a window does not take its parent's font otherwise).
    setAttribute(Qt::WA_WindowPropagation, true);
}

void TPopupForm::BuildControls(int memoHeight) {
    const int cw = width();
    const int ch = height();
    // The client area fills the window (no menu bar); it is placed now so that the anchors
    // below measure against the final client size.
    ClientArea()->setGeometry(0, 0, cw, ch);
    QWidget* client = ClientArea();
    const int buttonsTop = ch - kButtonsFromBottom;

    PopupStatus = new QStatusBar(client);
    PopupStatus->setObjectName(QStringLiteral("PopupStatus"));
    PopupStatus->setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
    PopupStatus->addWidget(new QLabel(PopupStatus), 1);
    PopupStatus->setGeometry(0, ch - kStatusHeight, cw, kStatusHeight);
    tk::SetAnchors(PopupStatus, tk::akLeft | tk::akRight | tk::akBottom);

    const auto makeButton = [&](const char* name, const QString& caption, int left,
                                tk::TAnchors anchors) {
        auto* button = new QPushButton(caption, client);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(left, buttonsTop, kButtonWidth, kButtonHeight);
        tk::SetAnchors(button, anchors);
        return button;
    };
    FPreviousButton = makeButton("PreviousButton", QStringLiteral("Previous"), kMargin,
                                 tk::akLeft | tk::akBottom);
    FNextButton = makeButton("NextButton", QStringLiteral("Next"), tk::Div(cw - kButtonWidth, 2),
                             tk::TAnchors(tk::akBottom));
    FDoneButton = makeButton("DoneButton", QStringLiteral("Done"), cw - kMargin - kButtonWidth,
                             tk::akRight | tk::akBottom);
    connect(FPreviousButton, &QPushButton::clicked, this, [this] {
        if (FHighlight != nullptr)
            FHighlight->PreviousButtonClick(FPreviousButton);
    });
    connect(FNextButton, &QPushButton::clicked, this, [this] {
        if (FHighlight != nullptr)
            FHighlight->NextButtonClick(FNextButton);
    });
    connect(FDoneButton, &QPushButton::clicked, this, [this] {
        if (FHighlight != nullptr)
            FHighlight->DoneButtonClick(FDoneButton);
    });

    FMemo = new QPlainTextEdit(client);
    FMemo->setObjectName(QStringLiteral("StatusMemo"));
    FMemo->setReadOnly(true);
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMemo->setGeometry(kMargin, FDoneButton->y() - kMargin - memoHeight, cw - 2 * kMargin,
                       memoHeight);
    tk::SetAnchors(FMemo, tk::akLeft | tk::akTop | tk::akRight | tk::akBottom);
}

bool TPopupForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        const bool active = event->type() == QEvent::WindowActivate;
        tk::TMessage message{tk::WM_ACTIVATE, active ? uintptr_t(1) : tk::WA_INACTIVE, 0, 0};
        WMActivate(message);
        tk::Fire(active ? FOnActivate : FOnDeactivate, this);
    }
    return tk::TForm::event(event);
}

void TPopupForm::WMActivate(tk::TMessage& message) {
    if (FHighlight != nullptr)
        FHighlight->SetPopupActive(message.WParam != tk::WA_INACTIVE, true);
    message.Result = 0;
}

void TPopupForm::leaveEvent(QEvent* event) {
    tk::TMessage message{tk::CM_MOUSELEAVE, 0, 0, 0};
    CMMouseLeave(message);
    tk::TForm::leaveEvent(event);
}

void TPopupForm::CMMouseLeave(tk::TMessage& /*message*/) {
    if (FCloseOnLeave && !tk::PtInRect(OuterRect(), tk::CursorPos()))
        Close();
}

void TPopupForm::closeEvent(QCloseEvent* event) {
    TCloseAction action = caHide;
    if (FOnClose)
        FOnClose(this, action);
    if (action == caNone)
        event->ignore();
    else
        event->accept();
}
