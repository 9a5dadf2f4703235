/*
 * Holds the controls of one option on a plain coloured ground with an optional thin bevel, and
 * hands that colour to the jumpers inside. Child events colour jumpers as they arrive and reset
 * them as they leave. A jumper's click arrives as an event of its own and, with the radio rule on,
 * closes that jumper and opens the others.
 */
#include "setupctrls/panels/radiopanel.h"

#include <QChildEvent>
#include <QPainter>

#include "setupctrls/panels/twojumper.h"

namespace {
constexpr int kBevelWidth = 1;
constexpr tk::TColor kBevelLight = tk::clWhite;
constexpr tk::TColor kBevelShadow = tk::clGray;
} // namespace

TRadioPanel::TRadioPanel(QWidget* parent) : QWidget(parent) {
    SetAnchors(tk::kDefaultAnchors);
    resize(kDefaultWidth, kDefaultHeight);
    // An explicit hide, so showing the parent does not bring the panel up with it.
    setVisible(false);
}

TRadioPanel::~TRadioPanel() = default;

void TRadioPanel::SetLines(const QStringList& value) {
    FLines = value;
}

void TRadioPanel::MoveIntoPopup(QWidget* client) {
    setParent(client);
    // Needed after setParent, which hides a widget even when it was visible before.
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
    for (QObject* child : children())
        ColourJumper(child, true);
    update();
}

void TRadioPanel::SetBevelOuter(TBevelCut value) {
    if (FBevelOuter == value || !IsValid(value))
        return;
    FBevelOuter = value;
    update();
}

void TRadioPanel::JumperClicked(TTwoJumper* jumper) {
    bool changed = false;
    for (QObject* child : children()) {
        auto* other = ExactlyAs<TTwoJumper>(child);
        if (other == nullptr)
            continue;
        const bool closed = other == jumper;
        // Compared before SetClosed, which would wipe out the difference. With A closed and B
        // open, a run for B changes both but fires once, with B as sender; a run that finds only B
        // closed fires nothing.
        if (other->Closed() != closed)
            changed = true;
        other->SetClosed(closed);
    }
    // Fired after the loop, so the handler sees the settled group and may add or remove children
    // without upsetting the walk.
    if (changed)
        tk::Fire(FOnRadioChange, jumper);
}

void TRadioPanel::ColourJumper(QObject* child, bool held) const {
    // The cast gives null for a child still being built or already past its jumper destructor, so
    // neither is called as a jumper.
    if (auto* jumper = qobject_cast<TJumperControl*>(child))
        jumper->SetBackgroundColor(held ? FColor : tk::clBtnFace);
}

// A jumper made with the panel as its parent is announced before it is built; it is coloured
// when it is polished, before its first paint. Only a panel of this very class runs the radio
// rule.
bool TRadioPanel::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
        ColourJumper(static_cast<QChildEvent*>(event)->child(), true);
        break;
    case QEvent::ChildRemoved:
        ColourJumper(static_cast<QChildEvent*>(event)->child(), false);
        break;
    default:
        if (event->type() == TJumperClickedEvent::Type()) {
            if (FRadioEnabled && ExactlyAs<TRadioPanel>(this) != nullptr)
                JumperClicked(static_cast<TJumperClickedEvent*>(event)->Jumper);
            // The click event counts as handled even when the radio rule is off.
            return true;
        }
        break;
    }
    return QWidget::event(event);
}

std::optional<QColor> TRadioPanel::PlainColourUnder(const QRect& area) const {
    const bool bevelled = FBevelOuter == bvLowered || FBevelOuter == bvRaised;
    const QRect inside =
        bevelled ? rect().adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth) : rect();
    // An area touching the bevel has no single colour. At 194 by 100 with a raised bevel, x has to
    // stay within 1 to 192 and y within 1 to 98.
    if (!inside.contains(area))
        return std::nullopt;
    return tk::ToQColor(FColor);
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
    // QRect's bottom() is the last row inside, 99 for a height of 100, hence the + 1. These two
    // strips come last, so the top right and bottom left corners take their colour.
    painter.fillRect(QRect(r.left(), r.bottom() + 1 - kBevelWidth, r.width(), kBevelWidth),
                     bottomRight);
    painter.fillRect(QRect(r.right() + 1 - kBevelWidth, r.top(), kBevelWidth, r.height()),
                     bottomRight);
}
