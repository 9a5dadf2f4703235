/*
 * Holds one image with its transparency flag and source path, emitting changed once a new image is
 * in place.
 */
#include "toolkit/picture.h"

#include "toolkit/jpegdecoder.h"

namespace tk {

TPicture::TPicture(QObject* parent) : QObject(parent) {}

void TPicture::Assign(const TPicture& other) {
    if (&other == this)
        return;
    m_graphic = other.m_graphic;
    m_transparent = other.m_transparent;
    m_source = other.m_source;
    emit changed(this);
}

void TPicture::SetGraphic(const QImage& image) {
    m_graphic = image;
    // The old path does not describe the new image; a caller who knows the new path sets it after
    // this call.
    m_source.clear();
    emit changed(this);
}

void TPicture::Clear() {
    SetGraphic(QImage());
}

QString TPicture::LoadJpeg(const QByteArray& data) {
    JpegDecodeResult decoded = DecodeJpeg(data);
    if (!decoded.ok())
        return decoded.error;
    SetGraphic(decoded.image);
    return QString();
}

} // namespace tk
