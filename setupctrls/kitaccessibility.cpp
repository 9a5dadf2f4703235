/*
 * Supplies Qt's accessibility with interfaces for the kit's own widgets. Qt calls the installed
 * factory with an object, and the factory picks a wrapper by the object's type: one for circles,
 * one for jumpers and one for a popup's client area. The two button wrappers turn the press action
 * into the widget's own Press or Click, and the client area wrapper presents a filtered list of
 * children. Nothing is cached in the wrappers; texts and children are read from the widget at each
 * request.
 */
#include "setupctrls/kitaccessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include "setupctrls/board/boardhighlight.h"
#include "setupctrls/board/popupform.h"
#include "setupctrls/panels/jumpercontrol.h"

namespace {

// A circle: a button that presses like a click with the mouse.
class HighlightAccessible : public QAccessibleWidget {
public:
    explicit HighlightAccessible(TBoardHighlight* circle)
        : QAccessibleWidget(circle, QAccessible::Button) {}

    // The press action comes first, ahead of what the base class offers, such as setting the
    // focus; doAction must handle the same set.
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction())
            static_cast<TBoardHighlight*>(widget())->Press();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

// The captions of the labels beside `widget` whose buddy it is, in their child order,
// accelerator marks removed.
QStringList BuddyCaptions(const QWidget* widget) {
    QStringList captions;
    const QWidget* parent = widget->parentWidget();
    // A widget without a parent has no siblings to search, so the list is empty and the caller
    // falls back to a generic name.
    if (parent == nullptr)
        return captions;
    for (const QObject* child : parent->children())
        if (const auto* label = qobject_cast<const QLabel*>(child);
            label && label->buddy() == widget)
            captions.append(TBoardHighlight::StripAccelerators(label->text()));
    return captions;
}

// A drawn jumper: a button named after its labels, whose description is its state.
class JumperAccessible : public QAccessibleWidget {
public:
    explicit JumperAccessible(TJumperControl* jumper)
        : QAccessibleWidget(jumper, QAccessible::Button) {}

    // An accessible name set on the jumper takes precedence, because the name is composed here
    // just when that one is empty. Two buddy labels "X2" and "X3" give "X2/X3 jumper"; no label
    // gives plain "jumper". Other kinds of text come from the base class.
    QString text(QAccessible::Text t) const override {
        const auto* jumper = static_cast<const TJumperControl*>(widget());
        if (t == QAccessible::Description)
            return jumper->StateText();
        if (t == QAccessible::Name && jumper->accessibleName().isEmpty()) {
            const QStringList captions = BuddyCaptions(jumper);
            //: Spoken name of a jumper drawing without a label
            return captions.isEmpty()
                       ? QCoreApplication::translate("KitAccessibility", "jumper")
                       //: Spoken name of a jumper drawing; %1 is its labels as printed (X1/X4)
                       : QCoreApplication::translate("KitAccessibility", "%1 jumper")
                             .arg(captions.join(QLatin1Char('/')));
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction())
            static_cast<TJumperControl*>(widget())->Click();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

// The popup's client area without its status bar, which never says anything.
class PopupClientAccessible : public QAccessibleWidget {
public:
    explicit PopupClientAccessible(QWidget* client) : QAccessibleWidget(client) {}

    // childCount, child and indexOfChild all work on Shown(), so their indices agree; changing the
    // filter in one of them alone would break the tree.
    int childCount() const override { return static_cast<int>(Shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = Shown();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr)
            return -1;
        // An interface without a widget behind it casts to null, which Shown() never contains, so
        // the answer is -1 as for an unknown child.
        return static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    // Children that are not widgets, such as layouts, fail the cast and are dropped. Separate
    // windows and menus are left out along with the status bar, since they are not part of the
    // area's content.
    QList<QWidget*> Shown() const {
        QList<QWidget*> shown;
        for (QObject* child : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w != nullptr && !w->isWindow() && qobject_cast<QMenu*>(w) == nullptr &&
                qobject_cast<QStatusBar*>(w) == nullptr)
                shown.append(w);
        }
        return shown;
    }
};

// The casts here are what the static_casts in the wrappers rely on. Null tells Qt that this
// factory has no interface for the object, so it goes on to other factories and its own widgets. A
// returned interface belongs to Qt from then on.
QAccessibleInterface* KitInterface(const QString& /*className*/, QObject* object) {
    if (auto* circle = qobject_cast<TBoardHighlight*>(object))
        return new HighlightAccessible(circle);
    if (auto* jumper = qobject_cast<TJumperControl*>(object))
        return new JumperAccessible(jumper);
    if (auto* widget = qobject_cast<QWidget*>(object)) {
        // The type of the client area does not tell it apart from other widgets, so it is
        // recognised by asking the popup window it lies in.
        const auto* popup = qobject_cast<const TPopupForm*>(widget->window());
        if (popup != nullptr && popup->ClientArea() == widget)
            return new PopupClientAccessible(widget);
    }
    return nullptr;
}

} // namespace

void InstallKitAccessibility() {
    QAccessible::installFactory(KitInterface); // Qt keeps one entry per factory
}
