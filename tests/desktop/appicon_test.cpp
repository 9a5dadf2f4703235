#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "assets/icon/appicon.h"

namespace {

const QString kIcons = QStringLiteral(QX_SOURCE_DIR "/app/desktop/icons/hicolor/");
const QString kId = QStringLiteral("com.quelmar.QxLink2Settings");

// The largest difference of any channel between two pictures of the same size.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest =
                std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

// The icons in the source tree are what the generator draws today: regenerate them with
// app-icon-generator after changing the drawing.
TEST(AppIconTest, SourceTreeIconsMatchTheGenerator) {
    QFile svg(kIcons + QStringLiteral("scalable/apps/%1.svg").arg(kId));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly)) << svg.fileName().toStdString();
    EXPECT_EQ(QString::fromUtf8(svg.readAll()), appicon::Svg());

    for (int size : appicon::kPngSizes) {
        const QString path = kIcons + QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(kId);
        const QImage stored(path);
        ASSERT_FALSE(stored.isNull()) << path.toStdString();
        ASSERT_EQ(stored.size(), QSize(size, size)) << path.toStdString();
        EXPECT_LE(LargestDifference(stored.convertToFormat(QImage::Format_ARGB32),
                                    appicon::Render(size).convertToFormat(QImage::Format_ARGB32)),
                  2)
            << path.toStdString();
    }
}

// At every size the card stands out on a transparent background; from 32 px on (at 16 px its
// stroke is a single blended pixel) the setup circle is plainly yellow.
TEST(AppIconTest, TransparentCornersAndAYellowRing) {
    for (int size : appicon::kPngSizes) {
        const QImage icon = appicon::Render(size).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(icon.pixel(size - 1, size - 1)), 0) << size;
        if (size < 32)
            continue;
        // The ring's leftmost point, (16, 142) on the 256 canvas, in the middle of its stroke.
        const QRgb ring = icon.pixel(16 * size / 256, 142 * size / 256);
        EXPECT_GT(qRed(ring), 200) << size;
        EXPECT_GT(qGreen(ring), 200) << size;
        EXPECT_LT(qBlue(ring), 140) << size;
    }
}

} // namespace
