#include "cursor.h"

#include <QCursor>

namespace tk {

namespace {

TCursorPosProvider& Provider() {
    static TCursorPosProvider provider;
    return provider;
}

} // namespace

QPoint CursorPos() {
    const TCursorPosProvider& provider = Provider();
    return provider ? provider() : QCursor::pos();
}

void SetCursorPosProvider(TCursorPosProvider provider) {
    Provider() = std::move(provider);
}

} // namespace tk
