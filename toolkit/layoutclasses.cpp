/*
 * Teaches a layout registry how to make the toolkit's labels, combo boxes and menus, and how to
 * connect their events. Each factory gets the parent object already made and returns null when
 * that parent cannot hold the component, which the layout loader reports as an error.
 */
#include "toolkit/layoutclasses.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "toolkit/combobox.h"
#include "toolkit/form.h"
#include "toolkit/label.h"

namespace tk {

QWidget* WidgetParentOf(QObject* parent) {
    if (auto* form = qobject_cast<TForm*>(parent))
        return form->ClientArea();
    if (qobject_cast<QMenu*>(parent) != nullptr || qobject_cast<QMenuBar*>(parent) != nullptr)
        return nullptr; // menus hold menu items only
    return qobject_cast<QWidget*>(parent);
}

namespace {

// Whether the item is a submenu or a plain action is decided from the node, before any child is
// made, because the children need a QMenu as their parent.
QObject* makeMenuItem(QObject* parent, const LayoutNode& node) {
    auto* bar = qobject_cast<QMenuBar*>(parent);
    auto* menu = qobject_cast<QMenu*>(parent);
    if (bar == nullptr && menu == nullptr)
        return nullptr;
    if (!node.children.isEmpty()) {
        auto* submenu = new QMenu(bar != nullptr ? static_cast<QWidget*>(bar) : menu);
        if (bar != nullptr)
            bar->addMenu(submenu);
        else
            menu->addMenu(submenu);
        return submenu;
    }
    auto* action = new QAction(parent);
    if (bar != nullptr)
        bar->addAction(action);
    else
        menu->addAction(action);
    return action;
}

} // namespace

void RegisterToolkitClasses(LayoutRegistry& registry) {
    registry.AddClass(QStringLiteral("TLabel"), [](QObject* parent, const LayoutNode&) {
        QWidget* widget = WidgetParentOf(parent);
        return widget != nullptr ? new TLabel(widget) : nullptr;
    });
    registry.AddClass(QStringLiteral("TComboBox"), [](QObject* parent, const LayoutNode&) {
        QWidget* widget = WidgetParentOf(parent);
        return widget != nullptr ? new TComboBox(widget) : nullptr;
    });
    registry.AddClass(QStringLiteral("TMainMenu"), [](QObject* parent, const LayoutNode&) {
        // The form's own bar is handed out instead of a new object; menuBar() creates it at the
        // first call.
        auto* form = qobject_cast<TForm*>(parent);
        return form != nullptr ? form->menuBar() : nullptr;
    });
    registry.AddClass(QStringLiteral("TMenuItem"), makeMenuItem);

    registry.AddEvent(
        QStringLiteral("TComboBox"), QStringLiteral("OnChange"),
        [](QObject* c, TNotifyEvent h) { static_cast<TComboBox*>(c)->SetOnChange(std::move(h)); });
    // The key is QAction, not TMenuItem, because events are looked up by the class of the object
    // made. An item with children is a QMenu and does not match this entry.
    registry.AddEvent(
        QStringLiteral("QAction"), QStringLiteral("OnClick"), [](QObject* c, TNotifyEvent h) {
            auto* action = static_cast<QAction*>(c);
            QObject::connect(action, &QAction::triggered, action, [action, h] { h(action); });
        });
}

} // namespace tk
