#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QSize>
#include <QVariantList>
#include <functional>
#include <optional>

class QPaintEvent;
class QPainter;
class QWidget;

namespace tk {

// The plain colour a widget stands on: the colour its parent fills under it, when the parent is
// a plain widget (one that draws nothing of its own) filling its background with one opaque
// colour, or a widget that says which plain colour it draws there (TPlainSurface), and no
// sibling below the widget overlaps it. A widget that fills its own background with one opaque
// colour stands on that. None otherwise.
std::optional<QColor> PlainColourUnder(const QWidget& widget);

// A widget that draws one plain colour under some of its children.
class TPlainSurface {
public:
    // The opaque colour drawn under `area` (in this widget's coordinates), none when it is not
    // a single opaque colour there.
    virtual std::optional<QColor> PlainColourUnder(const QRect& area) const = 0;

protected:
    ~TPlainSurface() = default;
};

// A picture of what a widget draws, made at the device pixel ratio and copied again at every
// paint while nothing it was drawn for has changed: the widget's size, the ratio, its palette
// and colour group, its font, the plain colour it stands on, and its own state (what the
// widget's class gives: its text, its style state, ...).
//
// The widget's class draws the picture as its own paint draws the widget, with a painter set
// up as for the widget, over the colour the widget stands on: so the picture has the very
// pixels a paint on the screen has. A widget that stands on no plain colour is kept only when
// its drawing covers every pixel opaquely; otherwise it paints itself every time, as it would
// without the picture.
class TWidgetPicture {
public:
    // The widget's own state, none while it shows what no picture may hold (a selection, a
    // pressed part).
    using TState = std::function<std::optional<QVariantList>()>;
    // Draws the widget as its paint does, with the painter given.
    using TDraw = std::function<void(QPainter&)>;

    TWidgetPicture(QWidget& widget, TState state, TDraw draw);

    // Call first thing in the widget's paintEvent: paints the widget from its picture (made
    // first when needed) and returns true, or returns false when the widget is to paint
    // itself.
    bool Paint(QPaintEvent& event);
    // Whether a picture is kept (for tests).
    bool Kept() const { return !m_picture.isNull(); }
    void Drop();

private:
    struct TKey {
        QSize size;
        qreal ratio = 0;
        qint64 palette = 0;
        QPalette::ColorGroup group = QPalette::Active;
        QFont font;
        std::optional<QRgb> under;
        QVariantList state;
        bool operator==(const TKey&) const = default;
    };
    std::optional<TKey> CurrentKey() const;
    void Make(const TKey& key);

    QWidget& m_widget;
    TState m_state;
    TDraw m_draw;
    QImage m_picture;
    std::optional<TKey> m_key; // what the picture, or the failed try to keep one, was made for
};

} // namespace tk
