#include <gtest/gtest.h>

#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

#include "tests/unit/testsupport.h"
#include "toolkit/memo.h"

namespace {

const QString kShort = QStringLiteral("Set the jumper over the left and middle pins.");
const QString kLong =
    QStringLiteral("RS-422 uses two wire pairs, one for each direction.\n"
                   "RS-485 shares one pair between every device on the line, so only one "
                   "sends at a time; the card switches its driver on while it sends.\n\n"
                   "Termination belongs at the two ends of the line only.\nLast line.");

// A read-only memo and a plain text edit set up alike, side by side in one window, and a
// button that has the focus (as the list of a popup's panel has it).
struct MemoFixture : testsupport::WindowFixture {
    QPushButton* focused = new QPushButton(&window);
    tk::TMemo* memo = new tk::TMemo(&window);
    QPlainTextEdit* plain = new QPlainTextEdit(&window);

    MemoFixture() {
        memo->SetReadOnly(true);
        plain->setReadOnly(true);
        plain->setTextInteractionFlags(memo->textInteractionFlags());
        for (QPlainTextEdit* edit : {static_cast<QPlainTextEdit*>(memo), plain}) {
            edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            edit->resize(180, 58);
        }
        plain->move(0, 70);
    }

    void ShowWithTheFocusElsewhere() {
        showAndPaint();
        window.activateWindow();
        focused->setFocus();
        ASSERT_TRUE(testsupport::WaitFor([&] { return focused->hasFocus(); }));
    }

    void SetText(const QString& text) {
        memo->setPlainText(text);
        plain->setPlainText(text);
    }

    void ExpectSamePixels(const QString& name) {
        testsupport::ExpectSameImage(memo->viewport()->grab().toImage(),
                                     plain->viewport()->grab().toImage(), name);
    }
};

// The text drawn from the kept picture is the text the plain text edit draws: short and long
// texts, scrolled down, and after the palette, the text and the size changed.
TEST_F(MemoFixture, PictureShowsWhatThePlainTextEditDraws) {
    ShowWithTheFocusElsewhere();
    SetText(kShort);
    ExpectSamePixels(QStringLiteral("memo-short"));
    EXPECT_TRUE(memo->HasTextPicture());

    SetText(kLong);
    ExpectSamePixels(QStringLiteral("memo-long"));
    for (QPlainTextEdit* edit : {static_cast<QPlainTextEdit*>(memo), plain})
        edit->verticalScrollBar()->setValue(2);
    ExpectSamePixels(QStringLiteral("memo-scrolled"));

    QPalette palette = memo->palette();
    palette.setColor(QPalette::Text, Qt::darkRed);
    palette.setColor(QPalette::Base, QColor(255, 255, 224));
    memo->setPalette(palette);
    plain->setPalette(palette);
    ExpectSamePixels(QStringLiteral("memo-palette"));

    memo->resize(120, 80);
    plain->resize(120, 80);
    ExpectSamePixels(QStringLiteral("memo-resized"));
    EXPECT_TRUE(memo->HasTextPicture());
}

// The picture is dropped as soon as the text changes, and not kept while a selection or the
// focus shows (the caret and the outline are drawn as they come).
TEST_F(MemoFixture, PictureGoesWithTheTextAndIsNotUsedWhileSelectedOrFocused) {
    ShowWithTheFocusElsewhere();
    SetText(kShort);
    memo->viewport()->repaint();
    ASSERT_TRUE(memo->HasTextPicture());
    memo->setPlainText(kLong);
    EXPECT_FALSE(memo->HasTextPicture());

    const QImage unselected = memo->viewport()->grab().toImage();
    ASSERT_TRUE(memo->HasTextPicture());
    QTextCursor cursor = memo->textCursor();
    cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    EXPECT_NE(memo->viewport()->grab().toImage(), unselected) << "the selection must show";
    EXPECT_FALSE(memo->HasTextPicture());

    cursor.clearSelection();
    memo->setTextCursor(cursor);
    memo->setFocus();
    ASSERT_TRUE(testsupport::WaitFor([&] { return memo->hasFocus(); }));
    EXPECT_NE(memo->viewport()->grab().toImage(), unselected) << "the outline must show";
    EXPECT_FALSE(memo->HasTextPicture());
}

} // namespace
