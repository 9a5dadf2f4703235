/*
 * Lays out a memo above a close button on a form the caller has already constructed, then fits and
 * anchors them. The returned pointers are for access only, since both controls belong to the
 * form's client area.
 */
#include "setupctrls/supporter/memoandclose.h"

#include "setupctrls/supporter/supportform.h"
#include "toolkit/anchors.h"
#include "toolkit/arith.h"
#include "toolkit/memo.h"

using namespace memoandclose;

TMemoAndClose BuildMemoAndClose(TSupportForm* form, const QString& memoName, int buttonLeft,
                                TClosePlace place, const QString& closeCaption,
                                tk::TNotifyEvent closeClick) {
    QWidget* client = form->ClientArea();
    auto* memo = new tk::TMemo(client);
    memo->setObjectName(memoName);
    memo->setGeometry(kMemoLeft, kMemoTop, kMemoWidth, kMemoHeight);
    memo->SetReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* button = new QPushButton(closeCaption, client);
    button->setObjectName(QStringLiteral("CloseButton"));
    button->setGeometry(buttonLeft, kButtonTop, kButtonWidth, kButtonHeight);
    form->SetCancelButton(button);
    QWidget::setTabOrder(button, memo);
    button->setFocus();
    QObject::connect(button, &QPushButton::clicked, form,
                     [button, closeClick] { tk::Fire(closeClick, button); });

    // With a button inside the memo's width, the fit gives 313 + 8 = 321 by 130 + 8 = 138.
    // Centring needs that fitted width: (321 - 73) / 2 = 124. Anchors come last, so the fit itself
    // does not stretch the memo.
    form->FitToControls();
    tk::SetAnchors(memo, tk::akLeft | tk::akTop | tk::akRight | tk::akBottom);
    if (place == TClosePlace::CentredAfterFit)
        button->move(tk::Div(form->ClientWidth() - button->width(), 2), button->y());
    tk::SetAnchors(button, tk::TAnchors(tk::akBottom));
    return {memo, button};
}
