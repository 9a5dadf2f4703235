#pragma once

#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "toolkit/enumerations.h"

namespace tk {

constexpr TAnchors kDefaultAnchors = TAnchors(akLeft | akTop);

// Anchors of a child widget: the edges of its parent it keeps its distances to.
//
// When the parent resizes, for each axis:
// - left and right anchored: both distances are kept, the child stretches;
// - only left (or top): the child stays where it is;
// - only right (or bottom): the distance to that edge is kept, the size stays;
// - neither: the child's centre keeps its position in proportion to the parent's size,
//   the size stays.
// Distances are taken from the current geometry when the anchors are set, whenever the child
// is moved or resized by anyone but the anchors themselves, and when it gets a new parent.
// A hidden child moves without events; a change found at the parent's next resize is taken
// to have been made in the parent's size before that resize.
// A widget that never had anchors set has [akLeft, akTop] and nothing watches it.
void SetAnchors(QWidget* widget, TAnchors anchors);
TAnchors Anchors(const QWidget* widget);

// New geometry of a child for a parent resized to `parentSize`, given what was recorded:
// the child's rectangle `recorded` inside a parent of size `recordedParent`.
QRect AnchoredGeometry(TAnchors anchors, const QRect& recorded, const QSize& recordedParent,
                       const QSize& parentSize);

// The watcher behind SetAnchors: a child object of the anchored widget that filters the
// widget's own events and its parent's resizes.
class TAnchorKeeper : public QObject {
    Q_OBJECT
public:
    TAnchorKeeper(QWidget* widget, TAnchors anchors);

    TAnchors Value() const { return m_anchors; }
    void SetValue(TAnchors anchors);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchParent();
    void record();
    void record(const QSize& parentSize);
    void follow(const QSize& oldParentSize);

    QWidget* m_widget;
    QPointer<QWidget> m_parent;
    TAnchors m_anchors;
    QRect m_recorded;
    QSize m_recordedParent;
    QRect m_expected; // the geometry last recorded or applied
    bool m_adjusting = false;
};

} // namespace tk
