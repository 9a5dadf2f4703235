/*
 * Keeps the state of a three-pin jumper and steps it on a click. State changes go through
 * SetJumperState, which filters, stores and repaints.
 */
#include "threejumper.h"

#include "jumperpainting.h"

TThreeJumper::TThreeJumper(QWidget* parent)
    : TJumperControl(QSize(kDefaultWidth, kDefaultHeight), parent) {}

TThreeJumper::~TThreeJumper() = default;

void TThreeJumper::SetJumperState(TJumperState value) {
    // A repeated or invalid value is ignored without a repaint.
    if (FJumperState == value || !IsValid(value))
        return;
    if (value == jsOpen && !FAllowOpen)
        return;
    FJumperState = value;
    update();
}

void TThreeJumper::SetAllowOpen(bool value) {
    if (FAllowOpen == value)
        return;
    FAllowOpen = value;
    // FAllowOpen is already false here, so an open jumper must move to a state that is still
    // permitted.
    if (!FAllowOpen && FJumperState == jsOpen)
        SetJumperState(jsLeft);
    update();
}

void TThreeJumper::Click() {
    switch (FJumperState) {
    case jsOpen:
        SetJumperState(jsLeft);
        break;
    case jsLeft:
        SetJumperState(jsRight);
        break;
    case jsRight:
        SetJumperState(FAllowOpen ? jsOpen : jsLeft);
        break;
    }
    FireOnClick();
}

void TThreeJumper::DrawUpright(QImage& upright, const TJumperLook& look) const {
    DrawThreePinUpright(upright, FJumperState, look);
}
