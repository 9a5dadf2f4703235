#pragma once

#include "toolkit/layoutloader.h"

namespace tk {

// The widget a component made inside `parent` sits in: a form's client area, or the widget
// itself; null for a parent that holds no controls (no widget, or a menu).
QWidget* WidgetParentOf(QObject* parent);

// Registers the toolkit's own layout classes: TLabel, TComboBox, TMainMenu (the form's menu
// bar) and TMenuItem (a submenu when it has children, otherwise an action), with their events
// (TComboBox.OnChange, TMenuItem.OnClick) and enumerations.
void RegisterToolkitClasses(LayoutRegistry& registry);

} // namespace tk
