#include "bench/benchsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include "app/mainform.h"
#include "setupctrls/board/boardhighlight.h"
#include "toolkit/cursor.h"
#include "toolkit/jpegdecoder.h"

namespace bench {

QByteArray PhotoBytes() {
    QFile file(QStringLiteral(":/card-photo.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QImage& Photo() {
    static const QImage photo = tk::DecodeJpeg(PhotoBytes()).image;
    return photo;
}

QList<QRect> CirclePlaces() {
    return {{120, 205, 23, 14}, {552, 177, 14, 22}, {112, 232, 14, 22},
            {131, 232, 22, 14}, {510, 130, 32, 14}, {112, 135, 14, 22},
            {131, 135, 22, 14}, {567, 177, 14, 22}, {119, 299, 23, 14}};
}

bool ProcessUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.hasExpired(5000))
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

std::unique_ptr<TMainForm> ShownPage() {
    auto page = std::make_unique<TMainForm>();
    page->show();
    const bool painted = ProcessUntil([&] {
        const QList<TBoardHighlight*> circles = page->findChildren<TBoardHighlight*>();
        return page->HasPainted() && !circles.isEmpty() &&
               std::all_of(circles.begin(), circles.end(),
                           [](const TBoardHighlight* c) { return c->BitmapsBuilt(); });
    });
    if (!painted)
        return nullptr;
    return page;
}

} // namespace bench
