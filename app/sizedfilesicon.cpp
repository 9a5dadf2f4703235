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

class SizedFilesIconEngine : public QIconEngine {
public:
    explicit SizedFilesIconEngine(std::vector<SizedFile> files) : m_files(std::move(files)) {
        std::sort(m_files.begin(), m_files.end(),
                  [](const SizedFile& a, const SizedFile& b) { return a.size < b.size; });
    }

    QIconEngine* clone() const override { return new SizedFilesIconEngine(*this); }
    QString key() const override { return QStringLiteral("SizedFilesIconEngine"); }
    bool isNull() override { return m_files.empty(); }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        QList<QSize> sizes;
        for (const SizedFile& file : m_files)
            sizes.append(QSize(file.size, file.size));
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        const SizedFile* file = fileFor(size);
        if (file == nullptr)
            return {};
        return QSize(file->size, file->size)
            .scaled(size.boundedTo(QSize(file->size, file->size)), Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const SizedFile* file = fileFor(size);
        if (file == nullptr)
            return {};
        QPixmap picture = QPixmap::fromImage(imageOf(*file));
        const QSize fitted = actualSize(size, mode, state);
        if (!picture.isNull() && picture.size() != fitted)
            picture = picture.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && !picture.isNull() && QApplication::style() != nullptr) {
            QStyleOption option;
            option.palette = QApplication::palette();
            return QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        return picture;
    }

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

private:
    // The smallest file at least as large as asked, or else the largest.
    const SizedFile* fileFor(const QSize& size) const {
        if (m_files.empty())
            return nullptr;
        const int wanted = std::max(size.width(), size.height());
        for (const SizedFile& file : m_files)
            if (file.size >= wanted)
                return &file;
        return &m_files.back();
    }

    QImage imageOf(const SizedFile& file) {
        auto known = m_images.find(file.size);
        if (known == m_images.end())
            known = m_images.emplace(file.size, QImage(file.path)).first;
        return known->second;
    }

    std::vector<SizedFile> m_files;
    std::map<int, QImage> m_images;
};

// The sizes of another icon that it offers, drawn by that icon at the offered size.
class IconInSizesEngine : public QIconEngine {
public:
    IconInSizesEngine(QIcon icon, QList<QSize> sizes)
        : m_icon(std::move(icon)), m_sizes(std::move(sizes)) {}

    QIconEngine* clone() const override { return new IconInSizesEngine(*this); }
    QString key() const override { return QStringLiteral("IconInSizesEngine"); }
    bool isNull() override { return m_sizes.isEmpty(); }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return m_sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        if (m_sizes.isEmpty())
            return {};
        const QSize offered = OfferedFor(size);
        return offered.scaled(size.boundedTo(offered), Qt::KeepAspectRatio);
    }

    // Drawn by the icon at the offered size itself (a ratio of 1: `size` is in device pixels).
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (m_sizes.isEmpty())
            return {};
        QPixmap picture = m_icon.pixmap(OfferedFor(size), 1.0, mode, state);
        const QSize fitted = actualSize(size, mode, state);
        if (!picture.isNull() && picture.size() != fitted)
            picture = picture.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio =
            painter->device() != nullptr ? painter->device()->devicePixelRatioF() : qreal(1);
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        const QSize shown = picture.deviceIndependentSize().toSize();
        painter->drawPixmap(QRect(rect.x() + (rect.width() - shown.width()) / 2,
                                  rect.y() + (rect.height() - shown.height()) / 2, shown.width(),
                                  shown.height()),
                            picture);
    }

private:
    // The smallest offered size at least as large as asked, or else the largest.
    QSize OfferedFor(const QSize& size) const {
        const int wanted = std::max(size.width(), size.height());
        for (const QSize& offered : m_sizes)
            if (offered.width() >= wanted)
                return offered;
        return m_sizes.back();
    }

    QIcon m_icon;
    QList<QSize> m_sizes; // square, smallest first
};

} // namespace

QIcon IconInSizes(const QIcon& icon, const QList<int>& sizes) {
    QList<QSize> offered;
    for (const QSize& size : icon.availableSizes())
        if (size.width() == size.height() && sizes.contains(size.width()))
            offered.append(size);
    std::sort(offered.begin(), offered.end(),
              [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
    return QIcon(new IconInSizesEngine(icon, std::move(offered)));
}

QIcon IconFromSizedFiles(std::vector<SizedFile> files) {
    return QIcon(new SizedFilesIconEngine(std::move(files)));
}
