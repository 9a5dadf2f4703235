#pragma once

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "setupctrls/supporter/memoandclose.h"
#include "setupctrls/supporter/supportform.h"
#include "toolkit/arith.h"
#include "toolkit/events.h"

// Returns the text line for installed card number `index` (from 0); empty: nothing to list.
using TPCIEvent = std::function<QString(QObject* sender, int32_t index)>;

// The most card indices the installed-card list asks the page about. The count comes from the
// driver library, outside the program: a broken or hostile library could report two billion
// cards and stall the program at start with as many handler calls. A machine holds far fewer
// of the maker's cards than this (a handful of slots, a few dozen in an expansion chassis),
// and 64 lines are still a list a person can read.
constexpr int32_t kMaxListedCards = 64;

// The card lines for a driver count of `count`: `getCardString` is asked with `sender` for
// each index from 0 in turn, at most kMaxListedCards of them, and the non-empty answers are
// kept in index order. Zero or a negative count asks nothing; so does an unassigned handler.
QStringList ListCardLines(QObject* sender, int32_t count, const TPCIEvent& getCardString);

// The installed-card window: one line per listed card in a read-only memo (Tahoma 10 pt
// bold), and "Close", which Escape presses. The constructor builds it whole and fitted;
// "Close" calls `closeClick` with the button as sender. Closing it only hides it.
class TPCIForm : public TSupportForm {
    Q_OBJECT
public:
    static constexpr int kMemoPointSize = 10;
    // Centred in the outer width of a new, empty window (123); not worked out again after the
    // window is fitted to its controls.
    static constexpr int kButtonLeft = tk::Div(kNewWidth - memoandclose::kButtonWidth, 2);

    // `caption`: the card name + " Cards installed".
    TPCIForm(QWidget* owner, const QString& caption, tk::TNotifyEvent closeClick);

    // The memo's lines, one per paragraph.
    QStringList Lines() const;
    void SetLines(const QStringList& lines);

    QPlainTextEdit* PCIMemo() const { return FPCIMemo; }
    QPushButton* CloseButton() const { return FCloseButton; }

private:
    QPlainTextEdit* FPCIMemo = nullptr;
    QPushButton* FCloseButton = nullptr;
};
