/*
 * Each watched widget gets one flag, which it shares with its children of that moment through a
 * map from widget to flag index. The event filter sets the flag on a paint; a reset clears the
 * flags but keeps watching.
 */
#include "app/paintwatch.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

void PaintWatch::Watch(QWidget* widget) {
    const auto group = static_cast<int>(m_painted.size());
    m_painted.push_back(false);
    QList<QWidget*> widgets = widget->findChildren<QWidget*>();
    widgets.prepend(widget);
    for (QWidget* w : widgets) {
        w->installEventFilter(this);
        m_groups.insert(w, group);
    }
}

void PaintWatch::Reset() {
    std::fill(m_painted.begin(), m_painted.end(), false);
}

bool PaintWatch::AllPainted() const {
    return !m_painted.empty() &&
           std::find(m_painted.begin(), m_painted.end(), false) == m_painted.end();
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint)
        if (const auto group = m_groups.constFind(watched); group != m_groups.cend())
            m_painted[static_cast<size_t>(*group)] = true;
    // The filter only notes the paint; passing the event on lets the widget still draw.
    return QObject::eventFilter(watched, event);
}
