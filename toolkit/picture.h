#pragma once

#include <QImage>
#include <QObject>
#include <QString>

namespace tk {

// A picture holder: an optional graphic (a decoded bitmap) plus the graphic's own
// transparency flag. Every change of content raises `changed`, the picture's change event.
class TPicture : public QObject {
    Q_OBJECT
public:
    explicit TPicture(QObject* parent = nullptr);

    bool HasGraphic() const { return !m_graphic.isNull(); }
    const QImage& Graphic() const { return m_graphic; }
    int Width() const { return m_graphic.width(); }
    int Height() const { return m_graphic.height(); }

    bool GraphicTransparent() const { return m_transparent; }
    // A JPEG graphic has no transparent colour; the flag is kept and reported as set.
    void SetGraphicTransparent(bool value) { m_transparent = value; }

    // Copies the other picture's graphic (assignment, not adoption), then raises `changed`.
    void Assign(const TPicture& other);
    void SetGraphic(const QImage& image);
    void Clear();

    // Decodes JPEG data into the graphic. On failure the picture is left as it was,
    // no change is raised, and the decoder's message is returned.
    QString LoadJpeg(const QByteArray& data);

    // Where the graphic was read from (a file or resource path), empty when it was not read
    // from one. Users look there for the same picture drawn at a higher resolution. Copied
    // by Assign; a new graphic set directly has no source.
    const QString& Source() const { return m_source; }
    void SetSource(const QString& path) { m_source = path; }

signals:
    void changed(QObject* sender);

private:
    QImage m_graphic;
    bool m_transparent = false;
    QString m_source;
};

} // namespace tk
