#pragma once

#include <QEvent>

#include "setupctrls/panels/jumpercontrol.h"

class TTwoJumper;

// Sent by a clicked two-pin jumper to its parent once it has toggled, before its OnClick: a
// radio panel runs its radio rule on it.
class TJumperClickedEvent : public QEvent {
public:
    explicit TJumperClickedEvent(TTwoJumper* jumper) : QEvent(Type()), Jumper(jumper) {}
    static QEvent::Type Type();

    TTwoJumper* const Jumper;
};

// A drawn two-pin jumper: a pin header with two pins, open or closed by a shunt. A left click
// toggles it; on a radio panel with RadioEnabled the panel's radio rule then settles the group
// (TJumperClickedEvent).
class TTwoJumper : public TJumperControl {
    Q_OBJECT
    Q_PROPERTY(bool Closed READ Closed WRITE SetClosed)

public:
    static constexpr int kDefaultWidth = 34;
    static constexpr int kDefaultHeight = 18;

    explicit TTwoJumper(QWidget* parent = nullptr);
    ~TTwoJumper() override;

    bool Closed() const { return FClosed; }
    void SetClosed(bool value);

    // The mouse click: toggles, tells the parent (a radio panel runs its rule), then fires
    // OnClick.
    void Click() override;
    // "fitted" or "open".
    QString StateText() const override;

protected:
    void DrawUpright(QImage& upright, const TJumperLook& look, double ratio) const override;
    int DrawnState() const override { return FClosed ? 1 : 0; }

private:
    bool FClosed = false;
};
