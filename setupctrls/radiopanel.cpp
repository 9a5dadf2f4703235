/*
 * Paints a coloured panel with an optional bevel, settles its two-pin jumpers as a radio group and
 * reports when focus enters or leaves it as a whole. It starts hidden; MoveIntoPopup gives it a
 * new parent and shows it. Focus is watched through the application's signal, which the destructor
 * disconnects.
 */
#include "setupctrls/radiopanel.h"

#include <QApplication>
#include <QPainter>

#include "setupctrls/twojumper.h"

namespace {
constexpr int kBevelWidth = 1;
constexpr tk::TColor kBevelLight = tk::clWhite;
constexpr tk::TColor kBevelShadow = tk::clGray;
} // namespace

TRadioPanel::TRadioPanel(QWidget* parent) : QWidget(parent) {
    SetAnchors(tk::kDefaultAnchors);
    resize(kDefaultWidth, kDefaultHeight);
    setVisible(false);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        connect(app, &QApplication::focusChanged, this, &TRadioPanel::FocusChanged);
}

// The panel's controls are destroyed after this body, and a control holding the focus moves
// it out as it goes: the application-wide connection must end before the panel is half
// destroyed.
TRadioPanel::~TRadioPanel() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        disconnect(app, &QApplication::focusChanged, this, &TRadioPanel::FocusChanged);
}

void TRadioPanel::SetLines(const QStringList& value) {
    FLines = value;
}

// setParent hides a widget, so showing it must come afterwards. FInPopup makes later
// SetFinalAnchors calls apply at once; earlier ones are only stored.
void TRadioPanel::MoveIntoPopup(QWidget* client) {
    setParent(client);
    setVisible(true);
    SetAnchors(FFinalAnchors);
    FInPopup = true;
}

void TRadioPanel::SetFinalAnchors(tk::TAnchors value) {
    if (FInPopup)
        SetAnchors(value);
    FFinalAnchors = value;
}

void TRadioPanel::SetColor(tk::TColor value) {
    if (FColor == value)
        return;
    FColor = value;
    update();
}

void TRadioPanel::SetBevelOuter(TBevelCut value) {
    if (FBevelOuter == value || !IsValid(value))
        return;
    FBevelOuter = value;
    update();
}

// With A closed and B open, passing B opens A and closes B. SetClosed sends no
// TJumperClickedEvent, so the loop does not set off further clicks, and the handler runs once,
// after the whole group is settled.
void TRadioPanel::JumperClicked(TTwoJumper* jumper) {
    bool changed = false;
    for (QObject* child : children()) {
        auto* other = ExactlyAs<TTwoJumper>(child);
        if (other == nullptr)
            continue;
        const bool closed = other == jumper;
        if (other->Closed() != closed)
            changed = true;
        other->SetClosed(closed);
    }
    if (changed)
        tk::Fire(FOnRadioChange, jumper);
}

bool TRadioPanel::Holds(const QWidget* widget) const {
    return widget != nullptr && (widget == this || isAncestorOf(widget));
}

// Focus moving between two controls inside the panel fires nothing. A null widget counts as
// outside, so losing focus altogether fires OnExit.
void TRadioPanel::FocusChanged(QWidget* old, QWidget* now) {
    const bool wasIn = Holds(old);
    const bool isIn = Holds(now);
    if (isIn && !wasIn)
        tk::Fire(FOnEnter, this);
    else if (wasIn && !isIn)
        tk::Fire(FOnExit, this);
}

void TRadioPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), tk::ToQColor(FColor));
    if (FBevelOuter != bvLowered && FBevelOuter != bvRaised)
        return;
    const bool raised = FBevelOuter == bvRaised;
    const QColor topLeft = tk::ToQColor(raised ? kBevelLight : kBevelShadow);
    const QColor bottomRight = tk::ToQColor(raised ? kBevelShadow : kBevelLight);
    const QRect r = rect();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), kBevelWidth), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), kBevelWidth, r.height()), topLeft);
    // QRect's bottom and right are the last pixels inside, hence the + 1: at width 100 the right
    // strip starts at x = 99. Drawn last, these two strips cover the corners shared with the first
    // two.
    painter.fillRect(QRect(r.left(), r.bottom() + 1 - kBevelWidth, r.width(), kBevelWidth),
                     bottomRight);
    painter.fillRect(QRect(r.right() + 1 - kBevelWidth, r.top(), kBevelWidth, r.height()),
                     bottomRight);
}
