/*
 * Keeps a menu item's key as a dynamic property on the QAction itself, so the key lasts as long as
 * the item and needs no separate table.
 */
#include "toolkit/captionkey.h"

#include <QAction>
#include <QVariant>

namespace tk {

namespace {

constexpr const char* kCaptionKeyProperty = "qxCaptionKey";

} // namespace

void SetCaptionKey(QAction* item, const QString& key) {
    item->setProperty(kCaptionKeyProperty, key);
}

QString CaptionKey(const QAction* item) {
    return item->property(kCaptionKeyProperty).toString();
}

} // namespace tk
