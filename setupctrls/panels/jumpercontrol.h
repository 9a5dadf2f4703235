#pragma once

#include <QImage>
#include <QWidget>

#include "setupctrls/common/clicktracker.h"
#include "setupctrls/common/kittypes.h"
#include "setupctrls/panels/jumperpainting.h"
#include "toolkit/colors.h"
#include "toolkit/events.h"

// What the drawn jumpers share: the look (colours, outline, orientation), the click that a
// left press and release inside the control make, OnClick, and the painting.
//
// Painting composes the upright picture off screen (DrawUpright, one per jumper kind), turns
// it to the orientation and copies it in one block. The turned picture is kept: a paint for the
// same size, device pixel ratio, orientation, look and state (a window shown again) copies it
// without drawing. After the first paint, an orientation
// change between the horizontal and the vertical pair swaps Width and Height at the next
// paint: that paint draws, then queues the swap.
class TJumperControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(quint32 BaseColor READ BaseColor WRITE SetBaseColor)
    Q_PROPERTY(quint32 PinColor READ PinColor WRITE SetPinColor)
    Q_PROPERTY(quint32 JumperColor READ JumperColor WRITE SetJumperColor)
    Q_PROPERTY(kit::TOrientationType Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(kit::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(quint32 BackgroundColor READ BackgroundColor WRITE SetBackgroundColor)

public:
    ~TJumperControl() override;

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

    // The mouse click: the jumper changes its state, then fires OnClick (FireOnClick).
    virtual void Click() = 0;

    // The jumper's state in words, as a screen reader says it ("fitted", "open", ...).
    virtual QString StateText() const = 0;

    // The colour behind the picture: the button face, unless the radio panel that holds the
    // jumper gives it its own Color.
    tk::TColor BackgroundColor() const { return FBackgroundColor; }
    void SetBackgroundColor(tk::TColor value);

protected:
    TJumperControl(const QSize& defaultSize, QWidget* parent);

    // Draws the whole upright picture (background included) over the bitmap's full size, which
    // is the device size of the upright picture at the device pixel ratio `ratio`.
    virtual void DrawUpright(QImage& upright, const TJumperLook& look, double ratio) const = 0;
    // The state DrawUpright draws, as a number: another number, another picture.
    virtual int DrawnState() const = 0;
    void FireOnClick() { tk::Fire(FOnClick, this); }
    // The state changed: repaints, and tells assistive technology the new StateText.
    void StateChanged();

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second press of a double click is no click of its own.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // What the kept picture was drawn for.
    struct TPictureKey {
        QSize size;
        double ratio = 0.0;
        TOrientationType orientation = otUp;
        TJumperLook look;
        int state = -1;
        bool operator==(const TPictureKey&) const = default;
    };
    TPictureKey CurrentKey() const;
    void SwapSides();

    TOrientationType FOrientation = otUp;
    QImage FTurnedBitmap;
    QImage FUprightBitmap;
    TPictureKey FPictureKey;
    bool FSwapPending = false;
    bool FPaintedOnce = false;
    tk::TColor FBaseColor = tk::clGray;
    tk::TColor FJumperColor = tk::clMaroon;
    tk::TColor FPinColor = tk::clYellow;
    TBorderStyle FBorderStyle = bsSingle;
    tk::TColor FBackgroundColor = tk::clBtnFace;
    tk::TNotifyEvent FOnClick;
    TClickTracker FClicks;
};
