#include "app/sizedfilesicon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <map>

namespace {

// An icon offered in square sizes, each size drawn from the smallest offered one at least as
// large as asked, or from the largest, never enlarged; what draws an offered size is the
// subclass's.
class SquareSizesIconEngine : public QIconEngine {
public:
    explicit SquareSizesIconEngine(QList<int> sides) : m_sides(std::move(sides)) {
        std::sort(m_sides.begin(), m_sides.end());
    }

    bool isNull() override { return m_sides.isEmpty(); }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        QList<QSize> sizes;
        for (const int side : m_sides)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        if (m_sides.isEmpty())
            return {};
        const QSize offered(OfferedSide(size), OfferedSide(size));
        return offered.scaled(size.boundedTo(offered), Qt::KeepAspectRatio);
    }

    // Drawn at the device pixel ratio of the painter's device, centred in `rect`.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio =
            painter->device() != nullptr ? painter->device()->devicePixelRatioF() : qreal(1);
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        const QSize shown = picture.deviceIndependentSize().toSize();
        const QRect target(rect.x() + (rect.width() - shown.width()) / 2,
                           rect.y() + (rect.height() - shown.height()) / 2, shown.width(),
                           shown.height());
        painter->drawPixmap(target, picture);
    }

protected:
    // The smallest offered side at least as large as asked, or else the largest.
    int OfferedSide(const QSize& size) const {
        const int wanted = std::max(size.width(), size.height());
        for (const int side : m_sides)
            if (side >= wanted)
                return side;
        return m_sides.back();
    }

    // `picture`, drawn at an offered size, brought down to what is given for `size`.
    QPixmap Fitted(QPixmap picture, const QSize& size) {
        const QSize fitted = actualSize(size, QIcon::Normal, QIcon::Off);
        if (!picture.isNull() && picture.size() != fitted)
            picture = picture.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return picture;
    }

private:
    QList<int> m_sides; // smallest first
};

QList<int> SidesOf(const std::vector<SizedFile>& files) {
    QList<int> sides;
    for (const SizedFile& file : files)
        sides.append(file.size);
    return sides;
}

class SizedFilesIconEngine : public SquareSizesIconEngine {
public:
    explicit SizedFilesIconEngine(std::vector<SizedFile> files)
        : SquareSizesIconEngine(SidesOf(files)), m_files(std::move(files)) {}

    QIconEngine* clone() const override { return new SizedFilesIconEngine(*this); }
    QString key() const override { return QStringLiteral("SizedFilesIconEngine"); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override {
        if (m_files.empty())
            return {};
        const QPixmap picture = Fitted(QPixmap::fromImage(ImageOf(OfferedSide(size))), size);
        if (mode != QIcon::Normal && !picture.isNull() && QApplication::style() != nullptr) {
            QStyleOption option;
            option.palette = QApplication::palette();
            return QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        return picture;
    }

private:
    QImage ImageOf(int side) {
        auto known = m_images.find(side);
        if (known == m_images.end()) {
            const auto file = std::find_if(m_files.begin(), m_files.end(),
                                           [side](const SizedFile& f) { return f.size == side; });
            known = m_images.emplace(side, QImage(file->path)).first;
        }
        return known->second;
    }

    std::vector<SizedFile> m_files;
    std::map<int, QImage> m_images;
};

// The sizes of another icon that it offers, drawn by that icon at the offered size.
class IconInSizesEngine : public SquareSizesIconEngine {
public:
    IconInSizesEngine(QIcon icon, QList<int> sides)
        : SquareSizesIconEngine(std::move(sides)), m_icon(std::move(icon)) {}

    QIconEngine* clone() const override { return new IconInSizesEngine(*this); }
    QString key() const override { return QStringLiteral("IconInSizesEngine"); }

    // Drawn by the icon at the offered size itself (a ratio of 1: `size` is in device pixels).
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (isNull())
            return {};
        const int side = OfferedSide(size);
        return Fitted(m_icon.pixmap(QSize(side, side), 1.0, mode, state), size);
    }

private:
    QIcon m_icon;
};

} // namespace

QIcon IconInSizes(const QIcon& icon, const QList<int>& sizes) {
    QList<int> offered;
    for (const QSize& size : icon.availableSizes())
        if (size.width() == size.height() && sizes.contains(size.width()))
            offered.append(size.width());
    return QIcon(new IconInSizesEngine(icon, std::move(offered)));
}

QIcon IconFromSizedFiles(std::vector<SizedFile> files) {
    return QIcon(new SizedFilesIconEngine(std::move(files)));
}
