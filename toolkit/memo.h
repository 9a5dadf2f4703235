#pragma once

#include <QPlainTextEdit>

namespace tk {

// A memo: a plain-text box with scroll bars. Read-only, it still shows where the keyboard
// focus is, as a read-only edit box does: a caret that the arrow keys move through the text,
// and a dotted outline inside the frame while it has the focus.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

    void SetReadOnly(bool value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace tk
