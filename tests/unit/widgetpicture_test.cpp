#include <gtest/gtest.h>

#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <vector>

#include "setupctrls/panels/radiopanel.h"
#include "tests/unit/testsupport.h"
#include "toolkit/button.h"
#include "toolkit/combobox.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/scrollbar.h"

namespace {

// A widget's area of its window as the screen shows it now, in device pixels (a grab would
// render the window anew, in a picture format of its own).
QImage Shown(QWidget& window, const QWidget* widget) {
    testsupport::FlushPaints();
    const qreal ratio = window.devicePixelRatioF();
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .copy(QRect(widget->mapTo(&window, QPoint()) * ratio, widget->size() * ratio));
}

// A widget that keeps its picture and a plain Qt widget set up alike, side by side in one
// window: after every change, applied to both, the kept picture shows what the plain widget
// draws, pixel for pixel.
template <class Kept, class Plain> struct Twins {
    Kept* kept;
    Plain* plain;

    void Apply(const std::function<void(QWidget*)>& change) {
        change(kept);
        change(plain);
    }

    // The two widgets' areas of the window as the screen shows it now.
    void ExpectSamePixels(QWidget& window, const QString& name) const {
        testsupport::ExpectSameImage(Shown(window, kept), Shown(window, plain), name);
    }

    // One at a time has the focus: the kept widget's look with the focus (as `look` takes it)
    // against the plain widget's.
    void ExpectSameWithFocus(const QString& name,
                             const std::function<QImage(const QWidget*)>& look) {
        kept->setFocus();
        ASSERT_TRUE(testsupport::WaitFor([this] { return kept->hasFocus(); }));
        const QImage keptFocused = look(kept);
        plain->setFocus();
        ASSERT_TRUE(testsupport::WaitFor([this] { return plain->hasFocus(); }));
        testsupport::ExpectSameImage(keptFocused, look(plain), name);
    }
};

struct Change {
    const char* name;
    std::function<void(QWidget*)> apply;
};

template <class T> std::function<void(QWidget*)> On(std::function<void(T*)> change) {
    return [change](QWidget* w) { change(static_cast<T*>(w)); };
}

// The mouse far from the window, so that no widget shows the hover.
struct PictureFixture : testsupport::WindowFixture {
    PictureFixture() { QCursor::setPos(kFar); }
    static constexpr QPoint kFar{1200, 1000};
};

// The buttons' pictures follow their text, size, palette and every state a button shows.
TEST_F(PictureFixture, ButtonPictureShowsWhatAPushButtonDrawsThroughEveryChange) {
    Twins<tk::TButton, QPushButton> twins{new tk::TButton(QStringLiteral("&Next"), &window),
                                          new QPushButton(QStringLiteral("&Next"), &window)};
    twins.kept->setGeometry(10, 10, 58, 25);
    twins.plain->setGeometry(10, 50, 58, 25);
    // The focus stays elsewhere unless a change gives it to the twins.
    auto* elsewhere = new QPushButton(QStringLiteral("Elsewhere"), &window);
    elsewhere->setGeometry(100, 10, 80, 25);
    showAndPaint();
    window.activateWindow();
    elsewhere->setFocus();
    ASSERT_TRUE(testsupport::WaitFor([&] { return elsewhere->hasFocus(); }));
    const std::vector<Change> changes{
        {"shown", [](QWidget*) {}},
        {"text", On<QPushButton>([](QPushButton* b) { b->setText(QStringLiteral("&Done")); })},
        {"size", [](QWidget* w) { w->resize(70, 27); }},
        {"palette",
         [](QWidget* w) {
             QPalette palette = w->palette();
             palette.setColor(QPalette::Button, QColor(200, 220, 255));
             palette.setColor(QPalette::ButtonText, Qt::darkBlue);
             w->setPalette(palette);
         }},
        {"down", On<QPushButton>([](QPushButton* b) { b->setDown(true); })},
        {"up", On<QPushButton>([](QPushButton* b) { b->setDown(false); })},
        {"default", On<QPushButton>([](QPushButton* b) { b->setDefault(true); })},
        {"disabled", [](QWidget* w) { w->setEnabled(false); }},
        {"enabled", [](QWidget* w) { w->setEnabled(true); }},
        {"font", [](QWidget* w) { w->setFont(QFont(w->font().family(), 13, QFont::Bold)); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        twins.Apply(change.apply);
        twins.ExpectSamePixels(window, QStringLiteral("button-picture"));
        EXPECT_TRUE(twins.kept->HasPicture());
    }
    twins.ExpectSameWithFocus(QStringLiteral("button-focused"),
                              [&](const QWidget* w) { return Shown(window, w); });
}

// A label's picture stands on its panel's colour and follows its text, alignment, font and the
// panel's colour. Over the panel's bevel it is drawn as it comes.
TEST_F(PictureFixture, LabelPictureShowsWhatAPlainLabelDrawsOnItsPanel) {
    auto* panel = new TRadioPanel(&window);
    panel->setGeometry(0, 0, 200, 150);
    panel->SetColor(0x00E0FFFF);
    auto* plain = new QLabel(QStringLiteral("COM"), panel);
    plain->setTextFormat(Qt::PlainText);
    plain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twins<tk::TLabel, QLabel> twins{new tk::TLabel(panel), plain};
    twins.kept->SetCaption(QStringLiteral("COM"));
    twins.kept->setGeometry(10, 10, 40, 16);
    twins.plain->setGeometry(10, 80, 40, 16);
    panel->show();
    showAndPaint();
    const std::vector<Change> changes{
        {"shown", [](QWidget*) {}},
        {"text", On<QLabel>([](QLabel* l) { l->setText(QStringLiteral("X&4")); })},
        {"alignment",
         On<QLabel>([](QLabel* l) { l->setAlignment(Qt::AlignRight | Qt::AlignVCenter); })},
        {"buddy", On<QLabel>([](QLabel* l) { l->setBuddy(l->parentWidget()); })},
        {"font", [](QWidget* w) { w->setFont(QFont(w->font().family(), 11, QFont::Bold)); }},
        {"disabled", [](QWidget* w) { w->setEnabled(false); }},
        {"panel colour", [panel](QWidget*) { panel->SetColor(0x00C0C0FF); }},
        {"word wrap", On<QLabel>([](QLabel* l) {
             l->setText(QStringLiteral("Two words\tand a tab"));
             l->setWordWrap(true);
             l->setFixedSize(60, 40);
         })},
        {"frame and indent", On<QLabel>([](QLabel* l) {
             l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
             l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
         })},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        twins.Apply(change.apply);
        twins.plain->resize(twins.kept->size()); // a TLabel is sized to its caption
        twins.ExpectSamePixels(window, QStringLiteral("label-picture"));
        EXPECT_TRUE(twins.kept->HasPicture());
    }

    panel->SetBevelOuter(bvRaised);
    twins.Apply([](QWidget* w) { w->move(0, w->y()); });
    twins.ExpectSamePixels(window, QStringLiteral("label-on-bevel"));
    EXPECT_FALSE(twins.kept->HasPicture());
}

// The scroll bar's picture follows its range, position and steps; pressed, it draws itself.
TEST_F(PictureFixture, ScrollBarPictureShowsWhatAScrollBarDraws) {
    Twins<tk::TScrollBar, QScrollBar> twins{new tk::TScrollBar(Qt::Vertical, &window),
                                            new QScrollBar(Qt::Vertical, &window)};
    twins.kept->setGeometry(10, 10, 17, 120);
    twins.plain->setGeometry(50, 10, 17, 120);
    twins.Apply(On<QScrollBar>([](QScrollBar* s) {
        s->setRange(0, 20);
        s->setPageStep(5);
    }));
    showAndPaint();
    const std::vector<Change> changes{
        {"shown", [](QWidget*) {}},
        {"value", On<QScrollBar>([](QScrollBar* s) { s->setValue(7); })},
        {"range", On<QScrollBar>([](QScrollBar* s) { s->setRange(0, 100); })},
        {"page step", On<QScrollBar>([](QScrollBar* s) { s->setPageStep(40); })},
        {"size", [](QWidget* w) { w->resize(17, 90); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        twins.Apply(change.apply);
        twins.ExpectSamePixels(window, QStringLiteral("scrollbar-picture"));
        EXPECT_TRUE(twins.kept->HasPicture());
    }
    // Pressed on its lower arrow: sunken and stepped, and back after the release.
    for (QScrollBar* bar : {static_cast<QScrollBar*>(twins.kept), twins.plain})
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(8, bar->height() - 4));
    twins.ExpectSamePixels(window, QStringLiteral("scrollbar-pressed"));
    for (QScrollBar* bar : {static_cast<QScrollBar*>(twins.kept), twins.plain})
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(8, bar->height() - 4));
    twins.ExpectSamePixels(window, QStringLiteral("scrollbar-released"));
}

// The memo's frame picture shows the frame a plain text edit draws, through the changes of its
// size, text, focus and scroll bars; with both scroll bars it draws itself (the corner between
// them). Only the frame is compared: the text areas differ on purpose (the memo's focus outline).
TEST_F(PictureFixture, MemoFramePictureShowsThePlainTextEditsFrame) {
    Twins<tk::TMemo, QPlainTextEdit> twins{new tk::TMemo(&window), new QPlainTextEdit(&window)};
    twins.kept->setGeometry(5, 5, 90, 70);
    twins.plain->setGeometry(105, 5, 90, 70);
    twins.Apply(On<QPlainTextEdit>([](QPlainTextEdit* m) {
        m->setPlainText(QStringLiteral("Termination on"));
        m->setReadOnly(true);
    }));
    showAndPaint();
    const qreal ratio = window.devicePixelRatioF();
    const auto frame = [&](const QPlainTextEdit* m) {
        QImage shown = Shown(window, m);
        QPainter blank(&shown);
        blank.fillRect(QRectF(QPointF(m->viewport()->geometry().topLeft()) * ratio,
                              QSizeF(m->viewport()->size()) * ratio),
                       Qt::black);
        return shown;
    };
    const std::vector<Change> changes{
        {"shown", [](QWidget*) {}},
        {"size", [](QWidget* w) { w->resize(80, 60); }},
        {"long text", On<QPlainTextEdit>([](QPlainTextEdit* m) {
             m->setPlainText(QStringLiteral("A line\n").repeated(20));
         })},
        {"both scroll bars", On<QPlainTextEdit>([](QPlainTextEdit* m) {
             m->setLineWrapMode(QPlainTextEdit::NoWrap);
             m->setPlainText(QStringLiteral("A long line without a break ").repeated(4) +
                             QStringLiteral("\nA line").repeated(20));
         })},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        twins.Apply(change.apply);
        testsupport::ExpectSameImage(frame(twins.kept), frame(twins.plain),
                                     QStringLiteral("memo-frame"));
        if (!twins.kept->horizontalScrollBar()->isVisible()) {
            EXPECT_TRUE(twins.kept->HasFramePicture());
        }
    }
    for (QPlainTextEdit* m : {static_cast<QPlainTextEdit*>(twins.kept), twins.plain})
        m->setPlainText(QStringLiteral("Termination on"));
    twins.ExpectSameWithFocus(QStringLiteral("memo-frame-focused"), [&](const QWidget* w) {
        return frame(static_cast<const QPlainTextEdit*>(w));
    });
    EXPECT_TRUE(twins.kept->HasFramePicture());
}

// A drop-down list's picture stands on its panel and follows the chosen entry, the entries, the
// placeholder, the enabled state, the size and the focus; under the mouse it draws itself.
TEST_F(PictureFixture, ComboBoxPictureShowsWhatAComboBoxDrawsOnItsPanel) {
    auto* panel = new TRadioPanel(&window);
    panel->setGeometry(0, 0, 200, 150);
    panel->SetColor(0x00E0FFFF);
    Twins<tk::TComboBox, QComboBox> twins{new tk::TComboBox(panel), new QComboBox(panel)};
    twins.kept->setGeometry(10, 10, 150, 22);
    twins.plain->setGeometry(10, 80, 150, 22);
    twins.Apply(On<QComboBox>([](QComboBox* c) {
        c->addItems({QStringLiteral("RS-422"), QStringLiteral("RS-485")});
        c->setCurrentIndex(0);
    }));
    panel->show();
    showAndPaint();
    const std::vector<Change> changes{
        {"shown", [](QWidget*) {}},
        {"entry", On<QComboBox>([](QComboBox* c) { c->setCurrentIndex(1); })},
        {"no entry, placeholder", On<QComboBox>([](QComboBox* c) {
             c->setPlaceholderText(QStringLiteral("Choose"));
             c->setCurrentIndex(-1);
         })},
        {"entries replaced", On<QComboBox>([](QComboBox* c) {
             c->clear();
             c->addItems({QStringLiteral("On"), QStringLiteral("Off")});
             c->setCurrentIndex(1);
         })},
        {"disabled", [](QWidget* w) { w->setEnabled(false); }},
        {"enabled, narrower",
         [](QWidget* w) {
             w->setEnabled(true);
             w->resize(90, 22);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        twins.Apply(change.apply);
        twins.ExpectSamePixels(window, QStringLiteral("combobox-picture"));
        EXPECT_TRUE(twins.kept->HasPicture());
    }
    twins.ExpectSameWithFocus(QStringLiteral("combobox-focused"),
                              [&](const QWidget* w) { return Shown(window, w); });
}

// Where it stands on no plain colour (in a frame, as in a memo), the scroll bar is kept only
// because it covers every pixel; its picture still shows what a scroll bar draws there.
TEST_F(PictureFixture, ScrollBarOnAFrameIsKeptOnlyWhenItCoversItsArea) {
    auto* frame = new QFrame(&window);
    frame->setGeometry(0, 0, 200, 150);
    Twins<tk::TScrollBar, QScrollBar> twins{new tk::TScrollBar(Qt::Vertical, frame),
                                            new QScrollBar(Qt::Vertical, frame)};
    twins.kept->setGeometry(10, 10, 17, 120);
    twins.plain->setGeometry(50, 10, 17, 120);
    showAndPaint();
    twins.ExpectSamePixels(window, QStringLiteral("scrollbar-in-frame"));
    QImage alone(twins.plain->size(), QImage::Format_ARGB32);
    alone.fill(Qt::transparent);
    twins.plain->render(&alone, QPoint(), QRegion(), QWidget::RenderFlags());
    bool covers = true;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            covers = covers && qAlpha(alone.pixel(x, y)) == 255;
    EXPECT_EQ(twins.kept->HasPicture(), covers);

    tk::TMemo memo(&window);
    EXPECT_NE(qobject_cast<tk::TScrollBar*>(memo.verticalScrollBar()), nullptr);
}

} // namespace
