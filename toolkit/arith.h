#pragma once

#include <cstdint>

namespace tk {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), whatever
// the floating-point rounding mode is; the mode is neither read nor changed.
//
// Truncation and the subtraction of the truncated part are exact in binary floating point,
// so the fraction compares against one half without any rounding of its own. From 2^52 on
// every double is a whole number already.
inline int64_t Round(double value) {
    constexpr double kWholeFrom = 4503599627370496.0; // 2^52
    if (!(value > -kWholeFrom && value < kWholeFrom))
        return static_cast<int64_t>(value);
    const int64_t whole = static_cast<int64_t>(value); // toward zero
    const double fraction = value - static_cast<double>(whole);
    const bool odd = (whole & 1) != 0;
    // Comparisons as 0 or 1 rather than branches: the fraction of shaded pixels is random.
    const int64_t up = (fraction > 0.5) | ((fraction == 0.5) & odd);
    const int64_t down = (fraction < -0.5) | ((fraction == -0.5) & odd);
    return whole + up - down;
}

// The same for single precision, in single precision: from 2^23 on every float is whole, and
// below that the truncated part fits an int.
inline int64_t Round(float value) {
    constexpr float kWholeFrom = 8388608.0f; // 2^23
    if (!(value > -kWholeFrom && value < kWholeFrom))
        return static_cast<int64_t>(value);
    const int whole = static_cast<int>(value); // toward zero
    const float fraction = value - static_cast<float>(whole);
    const bool odd = (whole & 1) != 0;
    const int up = (fraction > 0.5f) | ((fraction == 0.5f) & odd);
    const int down = (fraction < -0.5f) | ((fraction == -0.5f) & odd);
    return whole + up - down;
}

// Integer division truncating toward zero: Div(-99, 2) == -49.
// C++ already truncates; the named helper keeps call sites explicit.
constexpr int Div(int numerator, int denominator) {
    return numerator / denominator;
}

} // namespace tk
