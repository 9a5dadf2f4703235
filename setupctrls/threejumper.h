#pragma once

#include "jumpercontrol.h"

// A drawn three-pin jumper: three pins in a row and a shunt over the left pair, the right
// pair or none. A left click moves the shunt on: open, left, right, open; without AllowOpen:
// left, right, left. While AllowOpen is False the state is never jsOpen. It never takes part
// in a radio panel's rule.
class TThreeJumper : public TJumperControl {
    Q_OBJECT
    Q_PROPERTY(kit::TJumperState JumperState READ JumperState WRITE SetJumperState)
    Q_PROPERTY(bool AllowOpen READ AllowOpen WRITE SetAllowOpen)

public:
    static constexpr int kDefaultWidth = 43;
    static constexpr int kDefaultHeight = 18;

    explicit TThreeJumper(QWidget* parent = nullptr);
    ~TThreeJumper() override;

    TJumperState JumperState() const { return FJumperState; }
    void SetJumperState(TJumperState value);
    bool AllowOpen() const { return FAllowOpen; }
    void SetAllowOpen(bool value);

    // The mouse click: steps the state, then fires OnClick.
    void Click() override;

protected:
    void DrawUpright(QImage& upright, const TJumperLook& look) const override;

private:
    TJumperState FJumperState = jsOpen;
    bool FAllowOpen = true;
};
