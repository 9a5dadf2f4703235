// Draws the photograph of the QX-LINK-2 serial card and writes it as a progressive JPEG.
// Usage: card-photo-generator OUTPUT.jpg [SCALE]
// SCALE (1 to 3, default 1) draws the same photograph with that many pixels per picture unit,
// for screens with a device pixel ratio above 1.

#include "card_scene.h"
#include "jpeg_writer.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    // Text needs fonts, hence a QGuiApplication; the offscreen platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QTextStream err(stderr);
    const QStringList args = QGuiApplication::arguments();
    bool scaleOk = true;
    const int scale = args.size() == 3 ? args.at(2).toInt(&scaleOk) : 1;
    if (args.size() < 2 || args.size() > 3 || !scaleOk || scale < 1 ||
        scale > cardphoto::kMaxScale) {
        err << "usage: card-photo-generator OUTPUT.jpg [SCALE]  (SCALE 1 to "
            << cardphoto::kMaxScale << ")\n";
        return 2;
    }

    const cardphoto::RenderResult result = cardphoto::renderCardPhoto(scale);
    if (!result.problems.isEmpty()) {
        for (const QString& problem : result.problems)
            err << "layout problem: " << problem << '\n';
        return 1;
    }

    QString error;
    // The sharper pictures are shown on start-up at high ratios: scans that decode quickly.
    const auto progression =
        scale == 1 ? cardphoto::Progression::Simple : cardphoto::Progression::Spectral;
    if (!cardphoto::writeProgressiveJpeg(result.image, args.at(1), 90, &error, progression)) {
        err << error << '\n';
        return 1;
    }
    return 0;
}
