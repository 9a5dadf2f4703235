/*
 * Keeps a child widget's geometry in step with its parent's size. SetAnchors attaches a keeper
 * object to the widget, whose event filter sees both the widget and its parent: changes made to
 * the widget by others renew the recorded geometry, and a resize of the parent computes a new
 * geometry from that record. Starting from the record and not from the last result keeps rounding
 * errors from adding up over many resizes.
 */
#include "toolkit/anchors.h"

#include <QEvent>
#include <QResizeEvent>
#include <algorithm>

#include "toolkit/arith.h"

namespace tk {

namespace {

// One axis: position and length of the child inside a parent of a given length.
struct Span {
    int pos;
    int len;
};

Span FollowAxis(bool nearEdge, bool farEdge, Span recorded, int recordedParent, int parent) {
    if (nearEdge && farEdge)
        return {recorded.pos, recorded.len + (parent - recordedParent)};
    if (nearEdge)
        return recorded;
    if (farEdge)
        return {recorded.pos + (parent - recordedParent), recorded.len};
    // A recorded length of 0 gives no proportion to keep, and the division below would fail.
    if (recordedParent <= 0)
        return recorded;
    // For a child at 10, 20 long, in a parent grown from 100 to 200, the centre moves from 20 to
    // 40 and the child to 30.
    const double centre = recorded.pos + recorded.len / 2.0;
    const double moved = centre * parent / recordedParent;
    return {static_cast<int>(Round(moved - recorded.len / 2.0)), recorded.len};
}

} // namespace

QRect AnchoredGeometry(TAnchors anchors, const QRect& recorded, const QSize& recordedParent,
                       const QSize& parentSize) {
    const Span h =
        FollowAxis(anchors.testFlag(akLeft), anchors.testFlag(akRight),
                   {recorded.x(), recorded.width()}, recordedParent.width(), parentSize.width());
    const Span v =
        FollowAxis(anchors.testFlag(akTop), anchors.testFlag(akBottom),
                   {recorded.y(), recorded.height()}, recordedParent.height(), parentSize.height());
    // A child anchored to both edges would get a negative length once the parent shrinks by more
    // than the child's recorded length; it stops at 0, and the untouched record restores it when
    // the parent grows again.
    return QRect(h.pos, v.pos, std::max(h.len, 0), std::max(v.len, 0));
}

TAnchorKeeper::TAnchorKeeper(QWidget* widget, TAnchors anchors)
    : QObject(widget), m_widget(widget), m_anchors(anchors) {
    setObjectName(QStringLiteral("AnchorKeeper"));
    m_widget->installEventFilter(this);
    watchParent();
}

void TAnchorKeeper::SetValue(TAnchors anchors) {
    m_anchors = anchors;
    record();
}

void TAnchorKeeper::watchParent() {
    if (m_parent)
        m_parent->removeEventFilter(this);
    m_parent = m_widget->parentWidget();
    if (m_parent)
        m_parent->installEventFilter(this);
    record();
}

void TAnchorKeeper::record(const QSize& parentSize) {
    m_recorded = m_widget->geometry();
    m_recordedParent = parentSize;
    m_expected = m_recorded;
}

void TAnchorKeeper::record() {
    record(m_parent ? m_parent->size() : QSize());
}

void TAnchorKeeper::follow(const QSize& oldParentSize) {
    if (!m_parent)
        return;
    // A hidden child is moved without events; such a move happened in the parent's old size.
    if (m_widget->geometry() != m_expected)
        record(oldParentSize.isValid() ? oldParentSize : m_parent->size());
    if (m_anchors == kDefaultAnchors || !m_recordedParent.isValid())
        return;
    const QRect target =
        AnchoredGeometry(m_anchors, m_recorded, m_recordedParent, m_parent->size());
    // A visible widget gets its Move and Resize events during setGeometry; the flag keeps
    // eventFilter from taking them for a new record.
    m_adjusting = true;
    m_widget->setGeometry(target);
    m_adjusting = false;
    // Read back instead of copied from target, since the widget's size limits may have altered it;
    // the difference would pass for someone else's change at the next resize.
    m_expected = m_widget->geometry();
}

bool TAnchorKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_widget) {
        switch (event->type()) {
        case QEvent::ParentChange:
            watchParent();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (!m_adjusting)
                record();
            break;
        default:
            break;
        }
    } else if (watched == m_parent && event->type() == QEvent::Resize) {
        follow(static_cast<QResizeEvent*>(event)->oldSize());
    }
    return false;
}

void SetAnchors(QWidget* widget, TAnchors anchors) {
    if (widget == nullptr)
        return;
    auto* keeper = widget->findChild<TAnchorKeeper*>(QString(), Qt::FindDirectChildrenOnly);
    if (keeper != nullptr) {
        keeper->SetValue(anchors);
        return;
    }
    if (anchors == kDefaultAnchors)
        return;
    new TAnchorKeeper(widget, anchors);
}

TAnchors Anchors(const QWidget* widget) {
    if (widget == nullptr)
        return kDefaultAnchors;
    const auto* keeper =
        widget->findChild<const TAnchorKeeper*>(QString(), Qt::FindDirectChildrenOnly);
    return keeper != nullptr ? keeper->Value() : kDefaultAnchors;
}

} // namespace tk
