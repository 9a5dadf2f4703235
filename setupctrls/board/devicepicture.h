#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The photograph for a screen with a device pixel ratio above 1. Beside a picture read from
// "name.jpg" the same scene may come drawn at two and three times the resolution, as
// "name@2x.jpg" and "name@3x.jpg"; the board shows the one that fits the screen.

constexpr int kMaxPictureScale = 3;

// The picture scale a device pixel ratio asks for: 1 up to ratio 1, otherwise the next whole
// scale at or above the ratio (1.25 and 1.5 take 2, 2.5 takes 3), at most kMaxPictureScale.
int PictureScaleFor(double ratio);

// Where the picture drawn at `scale` lies beside the one read from `path` ("@2x" before the
// extension); `path` itself for scale 1.
QString ScaledPicturePath(const QString& path, int scale);

// Reads and decodes the picture drawn at `scale` beside `source`. Null when there is none,
// it cannot be decoded, or it is not exactly `pictureSize` times the scale (a picture of
// another scene must never stand in for this one).
QImage LoadScaledPicture(const QString& source, int scale, const QSize& pictureSize);

// The pixels that show a picture over `logical` (a size in the board's coordinates) at
// `ratio`: `sharper` when it has exactly the device size, else `sharper` (or `picture` when
// there is no sharper one) scaled smoothly to the device size. The result carries the ratio.
QImage DevicePicture(const QImage& picture, QImage sharper, const QSize& logical, double ratio);

// The device pixels that a logical rectangle covers at `ratio` (each edge rounded).
QRect DeviceRect(const QRect& logical, double ratio);
