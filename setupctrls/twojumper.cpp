#include "twojumper.h"

#include "jumperpainting.h"
#include "radiopanel.h"

TTwoJumper::TTwoJumper(QWidget* parent)
    : TJumperControl(QSize(kDefaultWidth, kDefaultHeight), parent) {}

TTwoJumper::~TTwoJumper() = default;

void TTwoJumper::SetClosed(bool value) {
    if (FClosed == value)
        return;
    FClosed = value;
    update();
}

void TTwoJumper::Click() {
    FClosed = !FClosed;
    update();
    if (auto* panel = ExactlyAs<TRadioPanel>(parentWidget()); panel && panel->RadioEnabled())
        panel->JumperClicked(this);
    FireOnClick();
}

void TTwoJumper::DrawUpright(QImage& upright, const TJumperLook& look) const {
    DrawTwoPinUpright(upright, FClosed, look);
}
