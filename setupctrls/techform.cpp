/*
 * Builds the support window in its constructor: controls go to fixed positions first, then the
 * window is fitted to them, and anchors come last.
 */
#include "techform.h"

#include "anchors.h"
#include "arith.h"
#include "memo.h"

TTechForm::TTechForm(QWidget* owner, const QString& text, tk::TNotifyEvent closeClick)
    : TSupportForm(owner) {
    setObjectName(QStringLiteral("TechForm"));
    SetCaption(QStringLiteral("Technical Support"));
    SetPosition(poDefaultPosOnly);
    QWidget* client = ClientArea();

    auto* memo = new tk::TMemo(client);
    memo->SetReadOnly(true);
    TechMemo = memo;
    TechMemo->setObjectName(QStringLiteral("TechMemo"));
    TechMemo->setGeometry(kMemoLeft, kMemoTop, kMemoWidth, kMemoHeight);
    TechMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TechMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TechMemo->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    CloseButton = new QPushButton(QStringLiteral("&Close"), client);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry(kButtonLeft, kButtonTop, kButtonWidth, kButtonHeight);
    SetCancelButton(CloseButton);
    setTabOrder(CloseButton, TechMemo);
    CloseButton->setFocus();
    // The handler is captured by value because the parameter is gone by the time of a click.
    connect(CloseButton, &QPushButton::clicked, this,
            [this, closeClick] { tk::Fire(closeClick, CloseButton); });

    // The right edge 8 + 305 plus the margin 8 gives a client width of 321; the bottom 105 + 25
    // plus 8 gives 138.
    FitToControls();
    tk::SetAnchors(TechMemo, tk::akLeft | tk::akTop | tk::akRight | tk::akBottom);
    // Needs the fitted width: (321 - 73) / 2 moves the button from 165 to 124.
    CloseButton->move(tk::Div(ClientWidth() - CloseButton->width(), 2), CloseButton->y());
    tk::SetAnchors(CloseButton, tk::TAnchors(tk::akBottom));
}
