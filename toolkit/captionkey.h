#pragma once

#include <QString>

class QAction;

namespace tk {

// A menu item's key: its caption as the layout or the code that built the item writes it,
// before translation ("&File"). Code finds a menu item by its key, never by the caption it
// shows, which is in the user's language.
void SetCaptionKey(QAction* item, const QString& key);
// The key `item` was built with; empty when it was given none.
QString CaptionKey(const QAction* item);

} // namespace tk
