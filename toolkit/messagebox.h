#pragma once

#include <QString>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace tk {

// Style flags of a message box, as the kit's code passes them.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
constexpr unsigned MB_YESNOCANCEL = 0x3;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_RETRYCANCEL = 0x5;
constexpr unsigned MB_TYPEMASK = 0xF;
constexpr unsigned MB_ICONHAND = 0x10;
constexpr unsigned MB_ICONSTOP = MB_ICONHAND;
constexpr unsigned MB_ICONERROR = MB_ICONHAND;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr unsigned MB_ICONASTERISK = 0x40;
constexpr unsigned MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr unsigned MB_ICONMASK = 0xF0;
constexpr unsigned MB_DEFBUTTON1 = 0x000;
constexpr unsigned MB_DEFBUTTON2 = 0x100;
constexpr unsigned MB_DEFBUTTON3 = 0x200;
constexpr unsigned MB_DEFMASK = 0xF00;
constexpr unsigned MB_SETFOREGROUND = 0x10000;
constexpr unsigned MB_TOPMOST = 0x40000;

// Answers: the button that closed the box.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

struct TMessageBoxRequest {
    QWidget* parent = nullptr;
    QString text;
    QString caption;
    unsigned flags = MB_OK;
};

// Answers a message box instead of the user; returns one of the ID values.
using TMessageBoxHook = std::function<int(const TMessageBoxRequest& request)>;

// Shows a modal message box and returns the answer (IDOK, IDCANCEL, IDRETRY, ...). The
// default button is the first unless MB_DEFBUTTON2/3 says otherwise; Escape gives Cancel
// where the box has one, and OK on a box with OK alone. While a ScopedMessageBoxAnswer lives,
// its hook answers and no box is shown.
int MessageBox(QWidget* parent, const QString& text, const QString& caption, unsigned flags);

// For tests: while it lives, `hook` answers every message box (an empty hook lets the real
// boxes show); its end puts back what answered before, so a failing test leaves nothing behind.
class ScopedMessageBoxAnswer {
public:
    explicit ScopedMessageBoxAnswer(TMessageBoxHook hook);
    ~ScopedMessageBoxAnswer();
    ScopedMessageBoxAnswer(const ScopedMessageBoxAnswer&) = delete;
    ScopedMessageBoxAnswer& operator=(const ScopedMessageBoxAnswer&) = delete;

private:
    TMessageBoxHook m_previous;
};

// The box MessageBox would show for these arguments, not yet shown.
std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* parent, const QString& text,
                                             const QString& caption, unsigned flags);

// The answer for the standard button that closed a box built by BuildMessageBox.
int AnswerFor(int standardButton);

} // namespace tk
