/*
 * Feeds JPEG data to the decoder and checks the resulting image or error, then loads pictures
 * through TPicture. One good photograph serves both as the valid input and as the raw material for
 * the damaged copies. A failure has to give a message and no image, and TPicture has to keep what
 * it showed before.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QSet>

#include "tests/unit/testsupport.h"
#include "toolkit/jpegdecoder.h"
#include "toolkit/picture.h"

namespace {

QByteArray cardPhoto() {
    return testsupport::ReadSourceFile(QStringLiteral("assets/card-photo.jpg"));
}

} // namespace

TEST(JpegDecoder, DecodesTheProgressiveCardPhotograph) {
    const QByteArray data = cardPhoto();
    ASSERT_FALSE(data.isEmpty());
    const tk::JpegDecodeResult result = tk::DecodeJpeg(data);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.image.size(), QSize(600, 440));
    EXPECT_EQ(result.image.format(), QImage::Format_RGB32);
    // Not a flat grey stand-in: the photograph has many distinct colours.
    QSet<QRgb> colours;
    // The coarse grid takes 40 rows of 47 pixels, 1880 samples in all, which is plenty to find
    // more than 200 colours without reading the whole picture.
    for (int y = 0; y < 440; y += 11)
        for (int x = 0; x < 600; x += 13)
            colours.insert(result.image.pixel(x, y));
    EXPECT_GT(colours.size(), 200);
}

TEST(JpegDecoder, AgreesWithQtsOwnDecoderOnABaselinePicture) {
    QImage source(37, 23, QImage::Format_RGB32);
    // The factors keep the channels in range: the last pixel has red 36 * 6 = 216 and green 22 *
    // 10 = 220.
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb(x * 6, y * 10, 128));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(source.save(&buffer, "JPEG", 100));
    const tk::JpegDecodeResult result = tk::DecodeJpeg(data);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    ASSERT_EQ(result.image.size(), source.size());
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            // JPEG loses detail even at quality 100, so the three channel differences may add up
            // to 24. Differences of 8, 8 and 8 pass, while 9, 8 and 8 fail.
            const QRgb a = result.image.pixel(x, y), b = source.pixel(x, y);
            ASSERT_LE(std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b)),
                      24)
                << x << "," << y;
        }
}

TEST(JpegDecoder, RejectsDamagedInputWithAMessage) {
    const QByteArray good = cardPhoto();
    // Guards the cuts below: the photograph must be long enough for 200 bytes to be a real
    // truncation and for 64 overwritten bytes to fit behind its middle.
    ASSERT_GT(good.size(), 4000);
    QByteArray corrupt = good;
    for (int i = good.size() / 2; i < good.size() / 2 + 64; ++i)
        corrupt[i] = static_cast<char>(0xFF);
    QByteArray badMarker = good;
    badMarker[3] = 0x00; // second marker byte after SOI no longer a marker

    const struct {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"not a JPEG", QByteArray("GIF89a this is no JPEG at all")},
        {"only the start marker", QByteArray("\xFF\xD8", 2)},
        {"truncated header", good.left(200)},
        {"truncated scan data", good.left(good.size() / 2)},
        {"corrupt scan data", corrupt},
        {"broken marker", badMarker},
    };
    for (const auto& c : cases) {
        const tk::JpegDecodeResult result = tk::DecodeJpeg(c.data);
        EXPECT_FALSE(result.ok()) << c.what;
        // A half-read photograph must not come back as a partial image next to its error.
        EXPECT_TRUE(result.image.isNull()) << c.what;
        EXPECT_FALSE(result.error.isEmpty()) << c.what;
    }
}

TEST(Picture, FailedLoadKeepsTheOldGraphicAndRaisesNoChange) {
    tk::TPicture picture;
    int changes = 0;
    QObject::connect(&picture, &tk::TPicture::changed, [&](QObject*) { ++changes; });
    // LoadJpeg returns the error text, so an empty string means success.
    ASSERT_TRUE(picture.LoadJpeg(cardPhoto()).isEmpty());
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(picture.LoadJpeg(QByteArray("junk")).isEmpty());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(picture.Width(), 600);
}
