// Every two-pin and three-pin jumper look, in all four orientations, on a radio panel and on
// a plain background. With a file name argument the window is rendered into that PNG file
// after its paints have settled, and the program exits.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "setupctrls/panels/radiopanel.h"
#include "setupctrls/panels/threejumper.h"
#include "setupctrls/panels/twojumper.h"

namespace {

constexpr int kCellWidth = 90;
constexpr int kRowHeight = 62;
constexpr int kLabelWidth = 120;
constexpr int kMargin = 8;
constexpr tk::TColor kPanelColor = 0x00E0C8A0;

const TOrientationType kOrientations[] = {otUp, otDown, otLeft, otRight};

template <typename Jumper> Jumper* Place(QWidget* parent, int column, int row) {
    auto* jumper = new Jumper(parent);
    jumper->move(kLabelWidth + column * kCellWidth, kMargin + row * kRowHeight);
    jumper->SetOrientation(kOrientations[column]);
    if (column >= 2) // stored turned: the given size is the turned one
        jumper->resize(jumper->height(), jumper->width());
    return jumper;
}

void Label(QWidget* parent, const QString& text, int row) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(kMargin, kMargin + row * kRowHeight, kLabelWidth - kMargin, 20);
}

void Rows(QWidget* area) {
    int row = 0;
    for (const bool closed : {false, true}) {
        for (const TBorderStyle border : {bsSingle, bsNone}) {
            Label(area,
                  QStringLiteral("two %1 %2")
                      .arg(closed ? "closed" : "open", border == bsSingle ? "single" : "none"),
                  row);
            for (int c = 0; c < 4; ++c) {
                auto* j = Place<TTwoJumper>(area, c, row);
                j->SetClosed(closed);
                j->SetBorderStyle(border);
            }
            ++row;
        }
    }
    for (const TJumperState state : {jsOpen, jsLeft, jsRight}) {
        Label(area,
              QStringLiteral("three %1")
                  .arg(state == jsOpen   ? "open"
                       : state == jsLeft ? "left"
                                         : "right"),
              row);
        for (int c = 0; c < 4; ++c)
            Place<TThreeJumper>(area, c, row)->SetJumperState(state);
        ++row;
    }
    Label(area, QStringLiteral("three left none"), row);
    for (int c = 0; c < 4; ++c) {
        auto* j = Place<TThreeJumper>(area, c, row);
        j->SetJumperState(jsLeft);
        j->SetBorderStyle(bsNone);
    }
    ++row;
    Label(area, QStringLiteral("big 52x18, 70x20"), row);
    auto* big = new TTwoJumper(area);
    big->setGeometry(kLabelWidth, kMargin + row * kRowHeight, 52, 18);
    auto* bigThree = new TThreeJumper(area);
    bigThree->setGeometry(kLabelWidth + kCellWidth, kMargin + row * kRowHeight, 70, 20);
    bigThree->SetJumperState(jsRight);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Jumper gallery"));

    // Left: on a radio panel in its own colour; right: on a plain widget (button face).
    const int areaWidth = kLabelWidth + 4 * kCellWidth;
    const int areaHeight = 10 * kRowHeight;
    auto* panel = new TRadioPanel(&window);
    panel->SetColor(kPanelColor);
    panel->setGeometry(0, 0, areaWidth, areaHeight);
    panel->show();
    auto* plain = new QWidget(&window);
    plain->setGeometry(areaWidth + kMargin, 0, areaWidth, areaHeight);
    Rows(panel);
    Rows(plain);
    window.resize(2 * areaWidth + kMargin, areaHeight);
    window.show();

    if (argc < 2)
        return app.exec();

    const QString path = QString::fromLocal8Bit(argv[1]);
    int status = 1;
    // Grab once the first paints have settled.
    QTimer::singleShot(200, &window, [&] {
        status = window.grab().save(path) ? 0 : 1;
        app.quit();
    });
    app.exec();
    return status;
}
