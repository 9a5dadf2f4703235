#pragma once

#include <QImage>
#include <QStringList>

namespace cardphoto {

constexpr int kPhotoWidth = 600;
constexpr int kPhotoHeight = 440;

constexpr int kMaxScale = 3;

struct RenderResult {
    QImage image;         // kPhotoWidth x kPhotoHeight times the scale, RGB32
    QStringList problems; // layout self-check failures (labels over jumpers, colliding labels)
};

// Draws the card photograph with `scale` pixels (1 to kMaxScale) per picture unit: the same
// scene, its lines, text and parts drawn at the higher resolution, its grain per pixel.
// Deterministic: the same pixels on every run.
RenderResult renderCardPhoto(int scale = 1);

} // namespace cardphoto
