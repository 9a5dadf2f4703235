#pragma once

// A small page for circle, popup and menu tests: a form with a "&File" / "&Help" menu bar and a
// board image that does not re-centre, so positions stay where the test puts them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "setupctrls/board/boardhighlight.h"
#include "setupctrls/board/boardimage.h"
#include "setupctrls/board/popupform.h"
#include "setupctrls/panels/radiopanel.h"
#include "tests/unit/testsupport.h"
#include "toolkit/captionkey.h"
#include "toolkit/cursor.h"
#include "toolkit/form.h"

namespace highlighttest {

inline QImage SolidPicture(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

inline QList<TPopupForm*> AllPopups() {
    QList<TPopupForm*> popups;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* popup = qobject_cast<TPopupForm*>(window))
            popups.append(popup);
    return popups;
}

inline tk::TMessage Message(uint32_t msg, uintptr_t wParam = 0) {
    return tk::TMessage{msg, wParam, 0, 0};
}

struct Page : ::testing::Test {
    tk::TForm form;
    QMenuBar* bar = form.menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    TBoardImage* board = new TBoardImage(form.ClientArea());
    QPoint cursor{-1000, -1000};

    Page() {
        form.setObjectName(QStringLiteral("MainForm"));
        file->setObjectName(QStringLiteral("File1"));
        help->setObjectName(QStringLiteral("Help1"));
        tk::SetCaptionKey(file->menuAction(), QStringLiteral("&File"));
        tk::SetCaptionKey(help->menuAction(), QStringLiteral("&Help"));
        board->setObjectName(QStringLiteral("BoardImage1"));
        board->SetAutoSize(false);
        board->SetCenterOnForm(false);
        board->SetBounds(142, 106, 600, 440);
        tk::TPicture picture;
        picture.SetGraphic(SolidPicture(600, 440, qRgb(0, 0, 0)));
        board->SetPicture(picture);
        board->SetMenu(bar);
        // As on the card page, the board holds the focus: a window shown without a focus
        // widget would hand it to its first circle, which then draws its focus outline.
        board->setFocus();
        form.resize(900, 700);
    }
    const tk::ScopedCursorPos cursorGuard{[this] { return cursor; }};

    TBoardHighlight* AddCircle(const char* name, QRect geometry, const QString& title,
                               TRadioPanel* panel = nullptr, THighlightType type = htSettings) {
        auto* circle = new TBoardHighlight(board);
        circle->setObjectName(QString::fromLatin1(name));
        circle->setGeometry(geometry);
        circle->SetHighlightType(type);
        circle->SetTitle(title);
        circle->SetRadioPanel(panel);
        return circle;
    }

    TRadioPanel* AddPanel(const char* name, QRect geometry, int memoHeight = 58) {
        auto* panel = new TRadioPanel(form.ClientArea());
        panel->setObjectName(QString::fromLatin1(name));
        panel->setGeometry(geometry);
        panel->SetMemoHeight(memoHeight);
        return panel;
    }

    // Shows the form so that the board and its circles have their first paint.
    void ShowAndPaint() {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        testsupport::FlushPaints();
    }

    void Enter(TBoardHighlight* circle) {
        tk::TMessage message = Message(tk::CM_MOUSEENTER);
        circle->CMMouseEnter(message);
    }
    void Leave(TBoardHighlight* circle) {
        tk::TMessage message = Message(tk::CM_MOUSELEAVE);
        circle->CMMouseLeave(message);
    }
    void LeavePopup(TPopupForm* popup) {
        tk::TMessage message = Message(tk::CM_MOUSELEAVE);
        popup->CMMouseLeave(message);
    }

    // The top-level captions of the menu bar, left to right.
    QStringList BarCaptions() const {
        QStringList captions;
        for (const QAction* action : bar->actions())
            captions.append(action->text());
        return captions;
    }
};

} // namespace highlighttest
