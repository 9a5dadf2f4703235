#include "setupctrls/board/shadering.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

// The shading is defined in single precision; a platform that widens float expressions to a
// larger type would round differently.
static_assert(FLT_EVAL_METHOD == 0, "float expressions must be evaluated in float");

namespace {

constexpr float kInnerRadiusSquared = 0.5929f; // 0.77 squared
constexpr float kInnerWeight = 0.16f;
constexpr float kRingMiddle = 0.875f;
constexpr float kRingSlope = 8.0f;

// Pixel bytes of a 32-bit row: blue, green, red, then the untouched fourth byte.
constexpr int kBlue = 0;
constexpr int kGreen = 1;
constexpr int kRed = 2;
constexpr int kBytesPerPixel = 4;

// Rounds to the nearest, halves to the even neighbour: std::nearbyint in the default
// floating-point rounding mode, which the program never changes (one instruction, where the
// portable tk::Round takes a dozen).
[[gnu::always_inline]] inline uchar Blend(float base, float k, float tint, float w) {
    const float mixed = base * k + tint * w;
    return static_cast<uchar>(std::clamp(std::nearbyint(mixed), 0.0f, 255.0f));
}

} // namespace

void ShadeRing(QImage& bitmap, int maxX, int maxY, float alpha, tk::TColor color, bool glint) {
    if (maxX < 1 || maxY < 1 || bitmap.isNull())
        return;
    if (bitmap.format() != QImage::Format_RGB32 && bitmap.format() != QImage::Format_ARGB32)
        bitmap.convertTo(QImage::Format_RGB32);

    const float sx = 2.0f / static_cast<float>(maxX);
    const float sy = 2.0f / static_cast<float>(maxY);
    const float tintRed = tk::GetRValue(color);
    const float tintGreen = tk::GetGValue(color);
    const float tintBlue = tk::GetBValue(color);
    // Rows and columns beyond the bitmap are never touched, whatever maxX and maxY say.
    const int lastX = std::min(maxX, bitmap.width() - 1);
    const int lastY = std::min(maxY, bitmap.height() - 1);

    for (int y = 0; y <= lastY; ++y) {
        uchar* row = bitmap.scanLine(y);
        const float v = static_cast<float>(y) * sy - 1.0f;
        for (int x = 0; x <= lastX; ++x) {
            const float u = static_cast<float>(x) * sx - 1.0f;
            const float d = u * u + v * v;
            if (d >= 1.0f)
                continue;
            uchar* pixel = row + x * kBytesPerPixel;
            float baseRed = pixel[kRed];
            float baseGreen = pixel[kGreen];
            float baseBlue = pixel[kBlue];
            float w = kInnerWeight;
            if (d >= kInnerRadiusSquared) {
                const float r = std::sqrt(d);
                w = 1.0f - std::fabs(r - kRingMiddle) * kRingSlope;
                if (glint) {
                    w = 2.0f * w;
                    if (w > 1.0f) {
                        baseRed = baseGreen = baseBlue = 255.0f;
                        w = 2.0f - w;
                    }
                }
            }
            w = w * alpha;
            const float k = 1.0f - w;
            pixel[kRed] = Blend(baseRed, k, tintRed, w);
            pixel[kGreen] = Blend(baseGreen, k, tintGreen, w);
            pixel[kBlue] = Blend(baseBlue, k, tintBlue, w);
        }
    }
}
