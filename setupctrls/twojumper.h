#pragma once

#include <QImage>
#include <QWidget>

#include "colors.h"
#include "events.h"
#include "kittypes.h"

// A drawn two-pin jumper: a pin header with two pins, open or closed by a shunt. A left click
// toggles it; on a radio panel with RadioEnabled the panel's radio rule then settles the group.
//
// Painting composes the upright picture off screen, turns it to the orientation and copies
// it in one block. After the first paint, an orientation change between the horizontal and
// the vertical pair swaps Width and Height at the next paint.
class TTwoJumper : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Closed READ Closed WRITE SetClosed)
    Q_PROPERTY(quint32 BaseColor READ BaseColor WRITE SetBaseColor)
    Q_PROPERTY(quint32 PinColor READ PinColor WRITE SetPinColor)
    Q_PROPERTY(quint32 JumperColor READ JumperColor WRITE SetJumperColor)
    Q_PROPERTY(TOrientationType Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)

public:
    static constexpr int kDefaultWidth = 34;
    static constexpr int kDefaultHeight = 18;

    explicit TTwoJumper(QWidget* parent = nullptr);
    ~TTwoJumper() override;

    bool Closed() const { return FClosed; }
    void SetClosed(bool value);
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

    const tk::TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(tk::TNotifyEvent handler) { FOnClick = std::move(handler); }

    // The mouse click: toggles, runs the parent radio panel's rule, then fires OnClick.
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
    bool FClosed = false;
    QImage FTurnedBitmap;
    QImage FUprightBitmap;
    bool FSwapPending = false;
    bool FPaintedOnce = false;
    tk::TColor FBaseColor = tk::clGray;
    tk::TColor FJumperColor = tk::clMaroon;
    tk::TColor FPinColor = tk::clYellow;
    TBorderStyle FBorderStyle = bsSingle;
    tk::TNotifyEvent FOnClick;
    bool FLeftPressed = false;
};
