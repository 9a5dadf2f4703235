#include <gtest/gtest.h>

#include "arith.h"
#include "colors.h"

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
