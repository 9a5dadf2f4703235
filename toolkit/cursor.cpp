/*
 * Answers cursor queries from g_provider when one is set and from Qt otherwise. ScopedCursorPos
 * swaps its provider in and restores the previous one, so nested scopes must end in reverse order.
 */
#include "toolkit/cursor.h"

#include <QCursor>
#include <utility>

namespace tk {

namespace {

// Set only by ScopedCursorPos.
TCursorPosProvider g_provider;

} // namespace

QPoint CursorPos() {
    return g_provider ? g_provider() : QCursor::pos();
}

ScopedCursorPos::ScopedCursorPos(TCursorPosProvider provider)
    : m_previous(std::exchange(g_provider, std::move(provider))) {}

ScopedCursorPos::~ScopedCursorPos() {
    g_provider = std::move(m_previous);
}

} // namespace tk
