// The yardstick for start-up: a bare Qt window with the program's menu bar and the card
// photograph (600 x 440, decoded the same way), maximised, quitting at its first idle moment
// after its first paint.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

#include "toolkit/jpegdecoder.h"

namespace {

// Remembers that a watched object was sent a paint event. The flag is set just before the object
// handles that event and is not cleared again; the base filter lets the event through, so the
// object still paints.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Setup"));

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Exit"), &window, &QWidget::close);
    QMenu* settings = window.menuBar()->addMenu(QStringLiteral("&Settings"));
    for (const char* entry :
         {"&Communication Protocol", "&Output Termination", "&Input Termination", "Clock &Rate"})
        settings->addAction(QString::fromLatin1(entry));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("H&ow to use this program"));
    help->addAction(QStringLiteral("&Technical Support"));

    QFile photo(QStringLiteral(":/card-photo.jpg"));
    if (!photo.open(QIODevice::ReadOnly))
        return 1;
    auto* picture = new QLabel;
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(QPixmap::fromImage(tk::DecodeJpeg(photo.readAll()).image));
    window.setCentralWidget(picture);

    PaintWatch watch;
    // Watches the label alone, so a paint of the menu bar does not count, and is installed before
    // the window is shown so that the first paint cannot be missed.
    picture->installEventFilter(&watch);
    // The dispatcher exists only once the application object does. It emits aboutToBlock whenever
    // the loop is about to sleep, which can happen before the window system has asked for a paint,
    // hence the test of the flag.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &app, [&watch] {
                         if (watch.painted)
                             QCoreApplication::quit();
                     });
    window.showMaximized();
    return app.exec();
}
