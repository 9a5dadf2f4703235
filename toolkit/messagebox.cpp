/*
 * Shows modal message boxes described by packed flags and reports which button closed them.
 * MessageBox hands the request to the installed hook if there is one; otherwise BuildMessageBox
 * creates the box from the flags, exec runs it, and AnswerFor turns the Qt button into an ID
 * value. The hook sits in one global slot that ScopedMessageBoxAnswer objects swap, so nested ones
 * must end in the reverse order of their creation.
 */
#include "toolkit/messagebox.h"

#include <QMessageBox>
#include <QWindow>
#include <utility>

namespace tk {

namespace {

// Set only by ScopedMessageBoxAnswer.
TMessageBoxHook g_hook;

struct Buttons {
    QList<QMessageBox::StandardButton> order; // as they read from left to right
    // NoButton means that BuildMessageBox names no escape button and leaves that to Qt.
    QMessageBox::StandardButton escape;
};

Buttons buttonsFor(unsigned type) {
    using SB = QMessageBox::StandardButton;
    switch (type) {
    case MB_OKCANCEL:
        return {{SB::Ok, SB::Cancel}, SB::Cancel};
    case MB_ABORTRETRYIGNORE:
        return {{SB::Abort, SB::Retry, SB::Ignore}, SB::NoButton};
    case MB_YESNOCANCEL:
        return {{SB::Yes, SB::No, SB::Cancel}, SB::Cancel};
    case MB_YESNO:
        return {{SB::Yes, SB::No}, SB::NoButton};
    case MB_RETRYCANCEL:
        return {{SB::Retry, SB::Cancel}, SB::Cancel};
    default:
        return {{SB::Ok}, SB::Ok};
    }
}

QMessageBox::Icon iconFor(unsigned icon) {
    switch (icon) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* parent, const QString& text,
                                             const QString& caption, unsigned flags) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(caption);
    box->setText(text);
    // Plain text keeps Qt from reading markup characters in the message as rich text.
    box->setTextFormat(Qt::PlainText);
    box->setIcon(iconFor(flags & MB_ICONMASK));
    const Buttons buttons = buttonsFor(flags & MB_TYPEMASK);
    QMessageBox::StandardButtons all;
    for (const auto b : buttons.order)
        all |= b;
    box->setStandardButtons(all);
    // For example MB_YESNO | MB_DEFBUTTON2 is 0x104: the type bits give Yes and No, and 0x100 >> 8
    // gives index 1, so No. An index past the last button falls back to the first one.
    const qsizetype defaultIndex = static_cast<qsizetype>((flags & MB_DEFMASK) >> 8);
    box->setDefaultButton(defaultIndex < buttons.order.size() ? buttons.order[defaultIndex]
                                                              : buttons.order.first());
    if (buttons.escape != QMessageBox::NoButton)
        box->setEscapeButton(buttons.escape);
    if (flags & (MB_TOPMOST | MB_SETFOREGROUND)) {
        // Above every window of the program, its stay-on-top windows included: the box is
        // made transient for the program as a whole rather than for its parent, which may
        // itself lie under one of them. It stays centred over its parent.
        box->setWindowFlag(Qt::WindowStaysOnTopHint, (flags & MB_TOPMOST) != 0);
        // A box not yet shown has no native window and windowHandle() would be null; winId()
        // forces its creation.
        box->winId();
        box->windowHandle()->setTransientParent(nullptr);
    }
    return box;
}

int AnswerFor(int standardButton) {
    switch (standardButton) {
    case QMessageBox::Ok:
        return IDOK;
    case QMessageBox::Abort:
        return IDABORT;
    case QMessageBox::Retry:
        return IDRETRY;
    case QMessageBox::Ignore:
        return IDIGNORE;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    // Cancel lands here, as does a value that matches none of the buttons above.
    default:
        return IDCANCEL;
    }
}

int MessageBox(QWidget* parent, const QString& text, const QString& caption, unsigned flags) {
    if (g_hook)
        return g_hook({parent, text, caption, flags});
    std::unique_ptr<QMessageBox> box = BuildMessageBox(parent, text, caption, flags);
    // This has to come before exec(), which does not return until the box is closed.
    if (flags & MB_SETFOREGROUND) {
        box->show();
        box->raise();
        box->activateWindow();
    }
    return AnswerFor(box->exec());
}

ScopedMessageBoxAnswer::ScopedMessageBoxAnswer(TMessageBoxHook hook)
    : m_previous(std::exchange(g_hook, std::move(hook))) {}

ScopedMessageBoxAnswer::~ScopedMessageBoxAnswer() {
    g_hook = std::move(m_previous);
}

} // namespace tk
