#pragma once

#include <QColor>
#include <cstdint>

namespace tk {

// A colour as 0x00BBGGRR: red in the low byte, green next, blue in the third byte.
// A value with the top bit set names a system colour; its low byte is the index.
using TColor = uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGray = 0x808080;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clWindowText = 0x80000008;

constexpr bool IsSystemColor(TColor c) {
    return (c & 0x80000000u) != 0;
}

constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b) {
    return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}
constexpr uint8_t GetRValue(TColor c) {
    return c & 0xFF;
}
constexpr uint8_t GetGValue(TColor c) {
    return (c >> 8) & 0xFF;
}
constexpr uint8_t GetBValue(TColor c) {
    return (c >> 16) & 0xFF;
}

// Resolves system colours through the application palette (button face -> QPalette::Button,
// window text -> QPalette::WindowText); plain colours map channel by channel.
TColor ColorToRGB(TColor c);
QColor ToQColor(TColor c);
TColor FromQColor(const QColor& c);

} // namespace tk
