/*
 * Supplies the photograph at a screen's device pixel ratio. The ratio gives a whole scale, the
 * scale names a file beside the source, and that picture, or the plain one when it cannot be used,
 * is resampled to device pixels. Nothing is kept between calls; TBoardImage holds the result.
 */
#include "setupctrls/board/devicepicture.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "toolkit/jpegdecoder.h"

namespace {

// A ratio within this of a whole number is that number (screens report 2.0000001).
constexpr double kRatioTolerance = 1e-6;

int ToDevice(int value, double ratio) {
    return static_cast<int>(std::lround(value * ratio));
}

} // namespace

int PictureScaleFor(double ratio) {
    if (!(ratio > 1.0 + kRatioTolerance))
        return 1;
    // Rounds up so that, below the cap, the picture is shrunk, not enlarged: 1.25 gives 2, and so
    // does 2.0000001.
    const int scale = static_cast<int>(std::ceil(ratio - kRatioTolerance));
    return std::min(scale, kMaxPictureScale);
}

QString ScaledPicturePath(const QString& path, int scale) {
    if (scale <= 1)
        return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString stem = suffix.isEmpty() ? path : path.chopped(suffix.size() + 1);
    const QString tag = QStringLiteral("@%1x").arg(scale);
    return suffix.isEmpty() ? stem + tag : stem + tag + QLatin1Char('.') + suffix;
}

QImage LoadScaledPicture(const QString& source, int scale, const QSize& pictureSize) {
    if (source.isEmpty() || scale <= 1)
        return {};
    QFile file(ScaledPicturePath(source, scale));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    tk::JpegDecodeResult decoded = tk::DecodeJpeg(file.readAll());
    // Only the exact multiple passes, because DevicePicture ignores the aspect ratio and would
    // distort other shapes.
    if (!decoded.ok() || decoded.image.size() != pictureSize * scale)
        return {};
    return std::move(decoded.image);
}

QImage DevicePicture(const QImage& picture, QImage sharper, const QSize& logical, double ratio) {
    const QSize device(ToDevice(logical.width(), ratio), ToDevice(logical.height(), ratio));
    QImage result = sharper.isNull() ? picture : std::move(sharper);
    if (result.isNull() || device.isEmpty())
        return {};
    if (result.size() != device)
        result = result.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    result.setDevicePixelRatio(ratio);
    return result;
}

// Rounds edges, not sizes, so adjoining areas still meet: at 1.5, left 1 and width 1 span 2 to 3.
QRect DeviceRect(const QRect& logical, double ratio) {
    const int left = ToDevice(logical.left(), ratio);
    const int top = ToDevice(logical.top(), ratio);
    const int right = ToDevice(logical.left() + logical.width(), ratio);
    const int bottom = ToDevice(logical.top() + logical.height(), ratio);
    return {left, top, right - left, bottom - top};
}
