#pragma once

#include <QHash>
#include <QObject>
#include <vector>

class QWidget;

// Notes the paint events of the widgets it is given, for the whole-process measurements (the
// benchmarks and QX_BENCH_QUIT): the whole paint of a window (its children and the flush) has
// run when the event loop returns from the event that began it. A paint of a widget or of any
// of its children (as they are when it is watched) counts for it, since Qt does not paint a
// parent that opaque children cover.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QObject* parent = nullptr) : QObject(parent) {}

    void Watch(QWidget* widget);
    void Reset();
    // Every watched widget has painted since the last Reset (and one was watched).
    bool AllPainted() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<const QObject*, int> m_groups;
    std::vector<bool> m_painted;
};
