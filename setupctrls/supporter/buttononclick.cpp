#include "setupctrls/supporter/buttononclick.h"

#include <QAbstractButton>

namespace {
// The child of the button that the OnClick connection belongs to: deleting it ends that
// connection and no other.
const QString kOnClickName = QStringLiteral("OnClick");
} // namespace

void SetButtonOnClick(QAbstractButton* button, tk::TNotifyEvent handler) {
    delete button->findChild<QObject*>(kOnClickName, Qt::FindDirectChildrenOnly);
    if (!handler)
        return;
    auto* binding = new QObject(button);
    binding->setObjectName(kOnClickName);
    QObject::connect(button, &QAbstractButton::clicked, binding,
                     [handler = std::move(handler), button] { handler(button); });
}
