#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include "app/appidentity.h"
#include "app/sizedfilesicon.h"

namespace {

QString WriteSquare(const QTemporaryDir& folder, int size, Qt::GlobalColor color) {
    QImage square(size, size, QImage::Format_ARGB32);
    square.fill(color);
    const QString path = folder.filePath(QStringLiteral("%1.png").arg(size));
    EXPECT_TRUE(square.save(path));
    return path;
}

QRgb Middle(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage();
    return image.pixel(image.width() / 2, image.height() / 2);
}

// A file is read when a size it serves is first asked for, not when the icon is built: a file
// replaced in between shows its new picture. Each size is drawn from the smallest file at least
// as large, or from the largest, never enlarged.
TEST(SizedFilesIcon, ReadsEachFileWhenItsSizeIsFirstAskedFor) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString small = WriteSquare(folder, 16, Qt::red);
    const QString large = WriteSquare(folder, 64, Qt::red);
    const QIcon icon = IconFromSizedFiles({{64, large}, {16, small}});
    WriteSquare(folder, 64, Qt::blue);

    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {64, 64}}));
    const struct {
        QSize asked;
        QSize given;
        QRgb colour;
    } cases[] = {
        {{16, 16}, {16, 16}, qRgb(255, 0, 0)},
        {{20, 20}, {20, 20}, qRgb(0, 0, 255)},
        {{64, 64}, {64, 64}, qRgb(0, 0, 255)},
        {{256, 256}, {64, 64}, qRgb(0, 0, 255)},
    };
    for (const auto& c : cases) {
        const QPixmap pixmap = icon.pixmap(c.asked);
        EXPECT_EQ(pixmap.size(), c.given) << c.asked.width();
        EXPECT_EQ(icon.actualSize(c.asked), c.given) << c.asked.width();
        EXPECT_EQ(Middle(pixmap), c.colour) << c.asked.width();
    }
}

TEST(SizedFilesIcon, MissingFilesAndNoFilesGiveNoPicture) {
    EXPECT_TRUE(IconFromSizedFiles({}).isNull());
    const QIcon missing = IconFromSizedFiles({{32, QStringLiteral("/nonexistent/32.png")}});
    EXPECT_FALSE(missing.isNull());
    EXPECT_TRUE(missing.pixmap(32).isNull());
}

// An icon in some of another's sizes offers those the other has, smallest first, and draws each
// with the other: a file the other has read is not read again (a file replaced since shows the
// picture read). A size between two offered ones comes from the larger, drawn down; one above
// them all from the largest, never enlarged.
TEST(SizedFilesIcon, IconInSomeSizesDrawsWithTheIconItCameFrom) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QIcon all = IconFromSizedFiles({{16, WriteSquare(folder, 16, Qt::red)},
                                          {32, WriteSquare(folder, 32, Qt::red)},
                                          {64, WriteSquare(folder, 64, Qt::red)}});
    ASSERT_EQ(Middle(all.pixmap(QSize(16, 16), 1.0)), qRgb(255, 0, 0));
    WriteSquare(folder, 16, Qt::blue);
    WriteSquare(folder, 32, Qt::blue);

    const QIcon some = IconInSizes(all, {32, 16, 48});
    EXPECT_EQ(some.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
    const struct {
        QSize asked;
        QSize given;
        QRgb colour;
    } cases[] = {
        {{16, 16}, {16, 16}, qRgb(255, 0, 0)},
        {{24, 24}, {24, 24}, qRgb(0, 0, 255)},
        {{32, 32}, {32, 32}, qRgb(0, 0, 255)},
        {{64, 64}, {32, 32}, qRgb(0, 0, 255)},
    };
    for (const auto& c : cases) {
        const QPixmap pixmap = some.pixmap(c.asked, 1.0);
        EXPECT_EQ(pixmap.size(), c.given) << c.asked.width();
        EXPECT_EQ(some.actualSize(c.asked), c.given) << c.asked.width();
        EXPECT_EQ(Middle(pixmap), c.colour) << c.asked.width();
    }
    EXPECT_TRUE(IconInSizes(all, {48}).isNull());
}

// The program's own icon: all six sizes, each drawn from its file at that size.
TEST(SizedFilesIcon, ApplicationIconOffersEverySizeFromItsFile) {
    SetApplicationIcon();
    const QIcon icon = QApplication::windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    ASSERT_EQ(sizes.size(), 6);
    for (const QSize& size : sizes) {
        const QImage file(QStringLiteral(":/icons/%1x%1/apps/%2.png")
                              .arg(size.width())
                              .arg(QLatin1String(kApplicationId)));
        ASSERT_FALSE(file.isNull()) << size.width();
        EXPECT_EQ(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                  file.convertToFormat(QImage::Format_ARGB32))
            << size.width();
    }
}

} // namespace
