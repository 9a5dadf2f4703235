#pragma once

#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

#include "toolkit/events.h"

class TSupportForm;

// The body the installed-card and technical-support windows share: a read-only memo with a
// vertical scroll bar only, and "Close", which has the focus, comes first in the tab order
// and is pressed by Escape.
namespace memoandclose {
constexpr int kMemoLeft = 8;
constexpr int kMemoTop = 8;
constexpr int kMemoWidth = 305;
constexpr int kMemoHeight = 89;
constexpr int kButtonTop = 105;
constexpr int kButtonWidth = 73;
constexpr int kButtonHeight = 25;
} // namespace memoandclose

// Where "Close" stands once the window is fitted to its controls.
enum class TClosePlace {
    AsBuilt,         // the left it was built with
    CentredAfterFit, // centred in the fitted client width
};

struct TMemoAndClose {
    QPlainTextEdit* Memo = nullptr;
    QPushButton* CloseButton = nullptr;
};

// Builds the memo (named memoName, a read-only memo whose focus shows) and the button
// captioned closeCaption (at buttonLeft) on form's client area, fits the
// window to them, anchors the memo to all four edges and "Close" to the bottom edge only.
// "Close" calls closeClick with the button as sender.
TMemoAndClose BuildMemoAndClose(TSupportForm* form, const QString& memoName, int buttonLeft,
                                TClosePlace place, const QString& closeCaption,
                                tk::TNotifyEvent closeClick);
