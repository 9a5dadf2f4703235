#pragma once

#include <cfenv>
#include <cmath>
#include <cstdint>

namespace tk {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// std::nearbyint honours the current rounding mode, so the mode is pinned here.
inline int64_t Round(double value) {
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    std::fesetround(saved);
    return static_cast<int64_t>(r);
}

inline int64_t Round(float value) {
    return Round(static_cast<double>(value));
}

// Integer division truncating toward zero: Div(-99, 2) == -49.
// C++ already truncates; the named helper keeps call sites explicit.
constexpr int Div(int numerator, int denominator) {
    return numerator / denominator;
}

} // namespace tk
