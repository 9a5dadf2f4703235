#pragma once

#include <QImage>
#include <QString>

namespace cardphoto {

enum class Progression {
    // libjpeg's standard script: ten scans, the coefficients refined bit by bit.
    Simple,
    // The DC coefficients of all components first, then each component's AC coefficients in
    // one scan: four scans, no refinement, so a large picture decodes nearly as fast as a
    // sequential one.
    Spectral,
};

// Writes `image` as a progressive JPEG file. Returns false and fills `error` on failure.
bool writeProgressiveJpeg(const QImage& image, const QString& path, int quality, QString* error,
                          Progression progression = Progression::Simple);

} // namespace cardphoto
