#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <vector>

#include "toolkit/arith.h"
#include "toolkit/colors.h"

TEST(Arith, RoundGoesToNearestWithHalvesToEven) {
    const struct {
        double in;
        int64_t out;
    } cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},   {-0.5, 0},    {-1.5, -2},
                 {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {20.4, 20}, {-20.6, -21}, {127.5, 128}};
    for (const auto& c : cases)
        EXPECT_EQ(tk::Round(c.in), c.out) << c.in;
    EXPECT_EQ(tk::Round(20.4f), 20);
}

namespace {

// The plain definition to compare with: the current mode's nearest integer with the mode
// pinned to round-to-nearest-even for the call.
int64_t ReferenceRound(double value) {
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    std::fesetround(saved);
    return static_cast<int64_t>(r);
}

// Halves and their nearest neighbours across signs, the shading's range of a channel in quarter
// steps, and values near and past 2^52, where every double is whole.
std::vector<double> RoundingCases() {
    std::vector<double> cases;
    for (int n = -2001; n <= 2001; ++n) {
        const double half = n + 0.5;
        cases.insert(cases.end(), {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300),
                                   std::nextafter(half, -1e300), n / 4.0});
    }
    for (const float f : {0.5f, 20.4f, 127.5f, 254.5f, 255.49998f, -0.49999997f})
        cases.push_back(f);
    const double big = 4503599627370496.0; // 2^52
    for (const double sign : {1.0, -1.0})
        for (const double v : {big - 1.5, big - 0.5, big - 0.25, big, big + 1, 2 * big + 2,
                               9.0e15 + 0.5, 1.0e18, 4.611686018427387904e18, 0.0})
            cases.push_back(sign * v);
    return cases;
}

} // namespace

// The same result as the definition in every rounding mode, and the mode stays as it was.
TEST(Arith, RoundMatchesTheDefinitionInEveryRoundingMode) {
    const std::vector<double> cases = RoundingCases();
    for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        for (const double c : cases) {
            EXPECT_EQ(tk::Round(c), ReferenceRound(c)) << c << " in mode " << mode;
            EXPECT_EQ(tk::Round(static_cast<float>(c)), ReferenceRound(static_cast<float>(c)))
                << static_cast<float>(c) << " in mode " << mode;
        }
        EXPECT_EQ(std::fegetround(), mode);
    }
    std::fesetround(FE_TONEAREST);
}

TEST(Arith, DivTruncatesTowardZero) {
    EXPECT_EQ(tk::Div(-99, 2), -49);
    EXPECT_EQ(tk::Div(99, 2), 49);
    EXPECT_EQ(tk::Div(-100, 2), -50);
    EXPECT_EQ(tk::Div(-1, 2), 0);
}

TEST(Colors, ChannelsAreLaidOutAsBlueGreenRed) {
    EXPECT_EQ(tk::RGB(255, 255, 0), tk::clYellow);
    EXPECT_EQ(tk::RGB(0x80, 0, 0), tk::clMaroon);
    EXPECT_EQ(tk::ToQColor(0x00FF0000), QColor(0, 0, 255));
    EXPECT_TRUE(tk::IsSystemColor(tk::clBtnFace));
    EXPECT_FALSE(tk::IsSystemColor(tk::ColorToRGB(tk::clBtnFace)));
}
