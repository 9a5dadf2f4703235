#pragma once

#include <cstdint>

namespace tk {

// A window message record. "Delivered synchronously" means a direct call of the receiver's
// handler with such a record; "posted" means a queued call (QMetaObject::invokeMethod with
// Qt::QueuedConnection).
struct TMessage {
    uint32_t Msg = 0;
    uintptr_t WParam = 0;
    intptr_t LParam = 0;
    intptr_t Result = 0;
};

constexpr uint32_t WM_ACTIVATE = 0x0006;
constexpr uint32_t WM_USER = 0x0400;
constexpr uint32_t CM_MOUSEENTER = 0xB013;
constexpr uint32_t CM_MOUSELEAVE = 0xB014;

constexpr uintptr_t WA_INACTIVE = 0;

} // namespace tk
