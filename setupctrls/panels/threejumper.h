#pragma once

#include <QStringList>

#include "setupctrls/panels/jumpercontrol.h"

// A drawn three-pin jumper: three pins in a row and a shunt over the left pair, the right
// pair or none. A left click moves the shunt on: open, left, right, open; without AllowOpen:
// left, right, left. While AllowOpen is False the state is never jsOpen. It never takes part
// in a radio panel's rule.
class TThreeJumper : public TJumperControl {
    Q_OBJECT
    Q_PROPERTY(kit::TJumperState JumperState READ JumperState WRITE SetJumperState)
    Q_PROPERTY(bool AllowOpen READ AllowOpen WRITE SetAllowOpen)
    Q_PROPERTY(QStringList EndPinNames READ EndPinNames WRITE SetEndPinNames)

public:
    static constexpr int kDefaultWidth = 43;
    static constexpr int kDefaultHeight = 18;

    explicit TThreeJumper(QWidget* parent = nullptr);
    ~TThreeJumper() override;

    TJumperState JumperState() const { return FJumperState; }
    void SetJumperState(TJumperState value);
    bool AllowOpen() const { return FAllowOpen; }
    void SetAllowOpen(bool value);
    // What the card calls the left and the right pin (as drawn upright), for the state in
    // words; "left pin" and "right pin" where it names none.
    QStringList EndPinNames() const { return FEndPinNames; }
    void SetEndPinNames(const QStringList& value);

    // The mouse click: steps the state, then fires OnClick.
    void Click() override;
    // "open", "shunt on <left pin> and middle pin" or "shunt on middle pin and <right pin>".
    QString StateText() const override;

protected:
    void DrawUpright(QImage& upright, const TJumperLook& look, double ratio) const override;
    int DrawnState() const override { return static_cast<int>(FJumperState); }

private:
    TJumperState FJumperState = jsOpen;
    bool FAllowOpen = true;
    QStringList FEndPinNames;
};
