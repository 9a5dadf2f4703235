#pragma once

#include <QPlainTextEdit>
#include <QPushButton>

#include "events.h"
#include "supportform.h"

// The technical-support window "Technical Support": the support text in a read-only memo and
// "Close", which Escape presses. The constructor builds it whole; "Close" calls `closeClick`
// with the button as sender.
class TTechForm : public TSupportForm {
    Q_OBJECT
public:
    static constexpr int kMemoLeft = 8;
    static constexpr int kMemoTop = 8;
    static constexpr int kMemoWidth = 305;
    static constexpr int kMemoHeight = 89;
    static constexpr int kButtonLeft = 165;
    static constexpr int kButtonTop = 105;
    static constexpr int kButtonWidth = 73;
    static constexpr int kButtonHeight = 25;

    // `text` breaks its lines with CR LF.
    TTechForm(QWidget* owner, const QString& text, tk::TNotifyEvent closeClick);

    QPlainTextEdit* TechMemo = nullptr;
    QPushButton* CloseButton = nullptr;
};
