/*
 * Holds the state of a two-pin jumper. The setter and the click both call StateChanged, but only
 * the click goes on to the radio panel and FireOnClick.
 */
#include "setupctrls/twojumper.h"

#include "setupctrls/jumperpainting.h"
#include "setupctrls/radiopanel.h"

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
    // The toggle comes first, so the panel's rule meets the new state.
    if (auto* panel = ExactlyAs<TRadioPanel>(parentWidget()); panel && panel->RadioEnabled())
        panel->JumperClicked(this);
    FireOnClick();
}

void TTwoJumper::DrawUpright(QImage& upright, const TJumperLook& look) const {
    DrawTwoPinUpright(upright, FClosed, look);
}

QString TTwoJumper::StateText() const {
    return FClosed ? QStringLiteral("fitted") : QStringLiteral("open");
}
