/*
 * Draws and toggles a two-state jumper: a click and SetClosed both end in StateChanged, but only
 * the click also notifies the parent.
 */
#include "setupctrls/panels/twojumper.h"

#include <QCoreApplication>

#include "setupctrls/panels/jumperpainting.h"

// The static registers the event number once, on first use, so all these events share one type.
QEvent::Type TJumperClickedEvent::Type() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

TTwoJumper::TTwoJumper(QWidget* parent)
    : TJumperControl(QSize(kDefaultWidth, kDefaultHeight), parent) {}

TTwoJumper::~TTwoJumper() = default;

void TTwoJumper::SetClosed(bool value) {
    if (FClosed == value)
        return;
    FClosed = value;
    StateChanged();
}

void TTwoJumper::Click() {
    FClosed = !FClosed;
    StateChanged();
    if (QWidget* parent = parentWidget()) {
        TJumperClickedEvent clicked(this);
        // sendEvent returns after the parent has handled the event, so OnClick sees the settled
        // state.
        QCoreApplication::sendEvent(parent, &clicked);
    }
    FireOnClick();
}

void TTwoJumper::DrawUpright(QImage& upright, const TJumperLook& look, double ratio) const {
    DrawTwoPinUpright(upright, FClosed, look, ratio);
}

QString TTwoJumper::StateText() const {
    //: Spoken state of a two-pin jumper: the shunt is fitted or left off
    return FClosed ? tr("fitted") : tr("open");
}
