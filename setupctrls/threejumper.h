#pragma once

#include <QImage>
#include <QWidget>

#include "colors.h"
#include "events.h"
#include "kittypes.h"

// A drawn three-pin jumper: three pins in a row and a shunt over the left pair, the right
// pair or none. A left click moves the shunt on: open, left, right, open; without AllowOpen:
// left, right, left. While AllowOpen is False the state is never jsOpen. It paints the way
// TTwoJumper does and never takes part in a radio panel's rule.
class TThreeJumper : public QWidget {
    Q_OBJECT
    Q_PROPERTY(TJumperState JumperState READ JumperState WRITE SetJumperState)
    Q_PROPERTY(quint32 BaseColor READ BaseColor WRITE SetBaseColor)
    Q_PROPERTY(quint32 PinColor READ PinColor WRITE SetPinColor)
    Q_PROPERTY(quint32 JumperColor READ JumperColor WRITE SetJumperColor)
    Q_PROPERTY(TOrientationType Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(bool AllowOpen READ AllowOpen WRITE SetAllowOpen)

public:
    static constexpr int kDefaultWidth = 43;
    static constexpr int kDefaultHeight = 18;

    explicit TThreeJumper(QWidget* parent = nullptr);
    ~TThreeJumper() override;

    TJumperState JumperState() const { return FJumperState; }
    void SetJumperState(TJumperState value);
    tk::TColor BaseColor() const { return FBaseColor; }
    void SetBaseColor(tk::TColor value);
    tk::TColor PinColor() const { return FPinColor; }
    void SetPinColor(tk::TColor value);
    tk::TColor JumperColor() const { return FJumperColor; }
    void SetJumperColor(tk::TColor value);
    TOrientationType Orientation() const { return FOrientation; }
    void SetOrientation(TOrientationType value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    bool AllowOpen() const { return FAllowOpen; }
    void SetAllowOpen(bool value);

    const tk::TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(tk::TNotifyEvent handler) { FOnClick = std::move(handler); }

    // The mouse click: steps the state, then fires OnClick.
    void Click();

    // The colour behind the picture: the parent radio panel's Color, else the button face.
    tk::TColor BackgroundColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second press of a double click is no click of its own.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TOrientationType FOrientation = otUp;
    TJumperState FJumperState = jsOpen;
    QImage FTurnedBitmap;
    QImage FUprightBitmap;
    bool FSwapPending = false;
    bool FPaintedOnce = false;
    tk::TColor FBaseColor = tk::clGray;
    tk::TColor FJumperColor = tk::clMaroon;
    tk::TColor FPinColor = tk::clYellow;
    TBorderStyle FBorderStyle = bsSingle;
    bool FAllowOpen = true;
    tk::TNotifyEvent FOnClick;
    bool FLeftPressed = false;
};
