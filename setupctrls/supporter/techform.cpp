/*
 * Builds the support window in its constructor, leaving the memo and button to a shared builder
 * and keeping pointers to both.
 */
#include "setupctrls/supporter/techform.h"

TTechForm::TTechForm(QWidget* owner, const QString& text, tk::TNotifyEvent closeClick)
    : TSupportForm(owner) {
    setObjectName(QStringLiteral("TechForm"));
    SetCaption(tr("Technical Support"));
    SetPosition(poDefaultPosOnly);
    const TMemoAndClose body =
        BuildMemoAndClose(this, QStringLiteral("TechMemo"), kButtonLeft,
                          TClosePlace::CentredAfterFit, tr("&Close"), std::move(closeClick));
    FTechMemo = body.Memo;
    FCloseButton = body.CloseButton;
    // replace() edits in place, so it works on a copy of the const text.
    FTechMemo->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}
