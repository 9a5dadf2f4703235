#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tk {

struct JpegDecodeResult {
    QImage image;  // Format_RGB32; null on failure
    QString error; // empty on success
    bool ok() const { return error.isEmpty(); }
};

// Decodes a baseline or progressive JPEG held in memory through libjpeg.
// Corrupt, truncated or non-JPEG data fails with a message; so does any libjpeg warning
// (a premature end of data, for one), because a half-decoded picture must never be shown
// as if it were whole. libjpeg never calls exit() here: its errors return through longjmp.
JpegDecodeResult DecodeJpeg(const QByteArray& data);

// Pictures larger than this on either side are refused before any pixel buffer is allocated.
constexpr int kMaxJpegSide = 16384;

} // namespace tk
