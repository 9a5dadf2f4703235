/*
 * Checks how a child's rectangle follows its parent's size, first as pure arithmetic through
 * AnchoredGeometry, then on live widgets. The widget tests set anchors, show the windows and
 * resize the parents, reading the child's geometry straight after each resize. Moving the child or
 * giving it a new parent in between must change the distances that later resizes keep.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "tests/unit/testsupport.h"
#include "toolkit/anchors.h"

using namespace tk;

TEST(Anchors, GeometryFollowsTheAnchoredEdges) {
    const QRect child(10, 20, 40, 30); // in a 100 x 80 parent, grown to 160 x 100
    struct Case {
        const char* name;
        TAnchors anchors;
        QRect expected;
    };
    // The child starts 50 from the right and 30 from the bottom, so with all four edges held the
    // width becomes 160 - 10 - 50 = 100 and the height 100 - 20 - 30 = 50.
    const Case cases[] = {
        {"left top", akLeft | akTop, QRect(10, 20, 40, 30)},
        {"all four", akLeft | akTop | akRight | akBottom, QRect(10, 20, 100, 50)},
        {"right bottom", akRight | akBottom, QRect(70, 40, 40, 30)},
        // Neither side: the centre keeps its proportion (30 of 100 -> 48 of 160; 35 of 80 ->
        // 43.75 of 100, rounded).
        {"none", TAnchors(), QRect(28, 29, 40, 30)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnchoredGeometry(c.anchors, child, QSize(100, 80), QSize(160, 100)), c.expected)
            << c.name;
    // Shrinking below the distances never gives a negative size.
    EXPECT_EQ(AnchoredGeometry(akLeft | akRight, child, QSize(100, 80), QSize(20, 80)).width(), 0);
}

TEST(Anchors, ChildFollowsItsParentAndMovesByHandAreKept) {
    QWidget parent;
    parent.resize(200, 100);
    auto* child = new QWidget(&parent);
    child->setGeometry(150, 10, 30, 20);
    EXPECT_EQ(Anchors(child), TAnchors(akLeft | akTop));
    SetAnchors(child, akRight | akTop);
    EXPECT_EQ(Anchors(child), TAnchors(akRight | akTop));
    parent.show();
    // Qt holds back resize events for hidden widgets, so the parent must be showing before the
    // resizes below.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));

    // The right distance is 200 - 180 = 20, which puts the left edge at 250 - 20 - 30 = 200.
    parent.resize(250, 100);
    EXPECT_EQ(child->geometry(), QRect(200, 10, 30, 20));
    child->move(100, 10); // now 120 from the right edge
    parent.resize(220, 100);
    EXPECT_EQ(child->geometry(), QRect(70, 10, 30, 20));

    // Back to the default: the child stays put.
    SetAnchors(child, akLeft | akTop);
    // Still anchored right, the child would move to 300 - 120 - 30 = 150.
    parent.resize(300, 100);
    EXPECT_EQ(child->geometry(), QRect(70, 10, 30, 20));
}

TEST(Anchors, ANewParentIsWatchedInsteadOfTheOldOne) {
    QWidget first;
    first.resize(100, 100);
    QWidget second;
    second.resize(300, 300);
    auto* child = new QWidget(&first);
    child->setGeometry(0, 0, 50, 50);
    SetAnchors(child, akLeft | akTop | akRight | akBottom);
    child->setParent(&second);
    // Leaves 200 to the right and below in the new parent, hence 120 x 110 once it is 320 x 310.
    child->setGeometry(0, 0, 100, 100);
    first.show();
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    first.resize(150, 150);
    EXPECT_EQ(child->size(), QSize(100, 100));
    second.resize(320, 310);
    EXPECT_EQ(child->size(), QSize(120, 110));
}
