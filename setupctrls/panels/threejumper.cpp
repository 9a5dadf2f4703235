#include "setupctrls/panels/threejumper.h"

#include "setupctrls/panels/jumperpainting.h"

TThreeJumper::TThreeJumper(QWidget* parent)
    : TJumperControl(QSize(kDefaultWidth, kDefaultHeight), parent) {}

TThreeJumper::~TThreeJumper() = default;

void TThreeJumper::SetJumperState(TJumperState value) {
    if (FJumperState == value || !IsValid(value))
        return;
    if (value == jsOpen && !FAllowOpen)
        return;
    FJumperState = value;
    StateChanged();
}

void TThreeJumper::SetAllowOpen(bool value) {
    if (FAllowOpen == value)
        return;
    FAllowOpen = value;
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

void TThreeJumper::DrawUpright(QImage& upright, const TJumperLook& look, double ratio) const {
    DrawThreePinUpright(upright, FJumperState, look, ratio);
}

void TThreeJumper::SetEndPinNames(const QStringList& value) {
    if (value == FEndPinNames)
        return;
    FEndPinNames = value;
    StateChanged();
}

// The end pins go by the names printed beside them where the page gives them, else by their
// sides.
QString TThreeJumper::StateText() const {
    switch (FJumperState) {
    case jsLeft:
        if (FEndPinNames.size() < 1)
            //: Spoken state of a three-pin jumper whose pins have no printed names
            return tr("shunt on left pin and middle pin");
        //: Spoken state of a three-pin jumper; %1 is the end pin's name (X1)
        return tr("shunt on %1 and middle pin").arg(FEndPinNames.at(0));
    case jsRight:
        if (FEndPinNames.size() < 2)
            //: Spoken state of a three-pin jumper whose pins have no printed names
            return tr("shunt on middle pin and right pin");
        //: Spoken state of a three-pin jumper; %1 is the end pin's name (X4)
        return tr("shunt on middle pin and %1").arg(FEndPinNames.at(1));
    case jsOpen:
        break;
    }
    //: Spoken state of a jumper with no shunt
    return tr("open");
}
