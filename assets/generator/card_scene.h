#pragma once

#include <QImage>
#include <QStringList>

namespace cardphoto {

constexpr int kPhotoWidth = 600;
constexpr int kPhotoHeight = 440;

struct RenderResult {
    QImage image;         // kPhotoWidth x kPhotoHeight, RGB32
    QStringList problems; // layout self-check failures (labels over jumpers, colliding labels)
};

// Draws the card photograph. Deterministic: the same pixels on every run.
RenderResult renderCardPhoto();

} // namespace cardphoto
