#pragma once

#include <QPlainTextEdit>
#include <QPushButton>

#include "setupctrls/supporter/memoandclose.h"
#include "setupctrls/supporter/supportform.h"
#include "toolkit/events.h"

// The technical-support window "Technical Support": the support text in a read-only memo and
// "Close", which Escape presses. The constructor builds it whole; "Close" calls `closeClick`
// with the button as sender.
class TTechForm : public TSupportForm {
    Q_OBJECT
public:
    // Where "Close" is built; centred in the client width once the window is fitted.
    static constexpr int kButtonLeft = 165;

    // `text` breaks its lines with CR LF.
    TTechForm(QWidget* owner, const QString& text, tk::TNotifyEvent closeClick);

    QPlainTextEdit* TechMemo() const { return FTechMemo; }
    QPushButton* CloseButton() const { return FCloseButton; }

private:
    QPlainTextEdit* FTechMemo = nullptr;
    QPushButton* FCloseButton = nullptr;
};
