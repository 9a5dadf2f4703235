#pragma once

#include <QImage>
#include <QString>

namespace cardphoto {

// Writes `image` as a progressive JPEG file. Returns false and fills `error` on failure.
bool writeProgressiveJpeg(const QImage& image, const QString& path, int quality, QString* error);

} // namespace cardphoto
