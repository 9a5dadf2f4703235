#include <gtest/gtest.h>

#include <QApplication>
#include <QHash>
#include <QPlatformSurfaceEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <optional>

#include "app/appidentity.h"
#include "app/mainform.h"
#include "setupctrls/board/boardhighlight.h"
#include "setupctrls/board/boardimage.h"
#include "setupctrls/board/popupform.h"
#include "setupctrls/supporter/helpform.h"
#include "setupctrls/supporter/setupsupporter.h"
#include "tests/unit/testsupport.h"
#include "toolkit/application.h"

namespace {

QStringList captions(const QList<QAction*>& actions) {
    QStringList out;
    for (const QAction* a : actions)
        out << a->text();
    return out;
}

// The icon sizes each window holds as its native window is made, which is what the window
// system is first given (on X11 every size is converted and sent then).
class IconsAtCreation : public QObject {
public:
    IconsAtCreation() { QCoreApplication::instance()->installEventFilter(this); }
    ~IconsAtCreation() override { QCoreApplication::instance()->removeEventFilter(this); }
    IconsAtCreation(const IconsAtCreation&) = delete;
    IconsAtCreation& operator=(const IconsAtCreation&) = delete;

    // Null when the window was not made natively while watched.
    std::optional<QList<QSize>> Of(const QWindow* window) const {
        return m_sizes.contains(window) ? std::optional(m_sizes.value(window)) : std::nullopt;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (window != nullptr && event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated)
            m_sizes.insert(window, window->icon().availableSizes());
        return false;
    }

private:
    QHash<const QWindow*, QList<QSize>> m_sizes;
};

} // namespace

TEST(MainForm, StoredPropertiesAndMenu) {
    TMainForm form;
    EXPECT_EQ(form.objectName(), QStringLiteral("MainForm"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Setup"));
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form.Color(), tk::clWhite);
    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_FALSE(form.Loading());

    ASSERT_NE(form.MainMenu1(), nullptr);
    EXPECT_EQ(captions(form.MainMenu1()->actions()),
              (QStringList{QStringLiteral("&File"), QStringLiteral("&Help")}));
    EXPECT_EQ(captions(form.File1()->actions()),
              (QStringList{QStringLiteral("Configuration &sheet…"), QStringLiteral("&Exit")}));
    EXPECT_EQ(captions(form.Help1()->actions()),
              (QStringList{QStringLiteral("H&ow to use this program"),
                           QStringLiteral("&Technical Support"),
                           QStringLiteral("After installing on &Linux")}));
    const char* names[] = {
        "MainMenu1",         "File1",      "Exit2", "Help1", "Howtousethisprogram1",
        "TechnicalSupport1", "BoardImage1"};
    for (const char* name : names)
        EXPECT_NE(form.findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST(MainForm, BoardImageIsLoadedAsStoredAndCentredAtItsFirstPaint) {
    TMainForm form;
    TBoardImage* board = form.BoardImage1();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->geometry(), QRect(142, 106, 600, 440));
    EXPECT_FALSE(board->AutoSize());
    EXPECT_TRUE(board->Stretch());
    EXPECT_EQ(board->Menu(), form.MainMenu1());
    EXPECT_EQ(board->Picture()->Width(), 600);
    EXPECT_EQ(board->Picture()->Height(), 440);

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(testsupport::WaitFor([&] { return form.HasPainted(); }));
    board->repaint();
    QCoreApplication::sendPostedEvents(board, QEvent::MetaCall); // the move follows the paint
    EXPECT_EQ(board->SavedLeft(), 142);
    EXPECT_EQ(board->SavedTop(), 106);
    const QSize outer = form.frameGeometry().size();
    EXPECT_EQ(board->pos(), QPoint((outer.width() - 600) / 2, (outer.height() - 440) / 2));
}

TEST(MainForm, ExitClosesTheWindow) {
    TMainForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.Exit2()->trigger();
    EXPECT_FALSE(form.isVisible());
}

// Popups hide themselves instead of closing, and Qt's quit does not go through while a window
// that refused its close stays shown: with two popups open, Exit once left the program running
// without its main window.
TEST(MainForm, ExitEndsTheProgramWithPopupsAndHelpOpen) {
    TMainForm form;
    tk::TApplication::Instance().SetMainForm(&form); // the help window is built at idle
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(testsupport::WaitFor([&] { return form.SetSup()->HelpForm() != nullptr; }));
    form.SetSup()->HelpForm()->show();
    for (TBoardHighlight* circle : form.findChildren<TBoardHighlight*>()) {
        circle->Enter(false);
        circle->Click(); // pinned: it stays when the pointer leaves
        circle->Leave(false);
    }
    const auto shownWindows = [&] {
        int shown = 0;
        for (const QWidget* window : QApplication::topLevelWidgets())
            shown += window != &form && window->isVisible() ? 1 : 0;
        return shown;
    };
    ASSERT_GE(shownWindows(), 3);

    QTimer::singleShot(0, &form, [&] { form.Exit2()->trigger(); });
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stillRunning.start(10000);
    EXPECT_EQ(QApplication::exec(), 0) << "the program ran on after Exit";
    EXPECT_EQ(shownWindows(), 0);
    tk::TApplication::Instance().SetMainForm(nullptr);
}

TEST(MainForm, RestoredWindowFillsTheWorkArea) {
    TMainForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.setWindowState(Qt::WindowNoState);
    const QRect area = form.screen()->availableGeometry();
    EXPECT_TRUE(testsupport::WaitFor([&] { return form.frameGeometry() == area; }))
        << form.frameGeometry().width() << "x" << form.frameGeometry().height();
}

TEST(Application, IdleEventRunsOnlyAfterTheMainFormHasPaintedAndCanUnhookItself) {
    tk::TForm form;
    tk::TApplication& app = tk::TApplication::Instance();
    app.SetMainForm(&form);
    int runs = 0;
    bool paintedAtRun = false;
    app.SetOnIdle([&](QObject*) {
        ++runs;
        paintedAtRun = form.HasPainted();
        app.SetOnIdle(nullptr);
    });
    testsupport::GoIdleOnce();
    EXPECT_EQ(runs, 0); // idle, but nothing painted yet
    form.show();
    EXPECT_TRUE(testsupport::WaitFor([&] { return runs > 0; }));
    EXPECT_TRUE(paintedAtRun);
    form.update();
    testsupport::FlushPaints();
    testsupport::GoIdleOnce();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(app.HasOnIdle());
    app.SetMainForm(nullptr);
}

// The popups are small tool windows and carry only the small sizes of the program's icon (on X11
// a window's icon is converted and sent in every size it has when the window is made), from the
// moment their native windows are made; the page keeps them all.
TEST(MainForm, PopupsCarryOnlyTheSmallSizesOfTheIcon) {
    SetApplicationIcon();
    TMainForm form;
    form.SetPopupIcon(ToolWindowIcon(QApplication::windowIcon()));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const IconsAtCreation made;
    const QList<QSize> small({{16, 16}, {32, 32}});
    QSet<const TPopupForm*> popups;
    for (TBoardHighlight* circle : form.findChildren<TBoardHighlight*>()) {
        circle->Enter(false);
        if (const TPopupForm* popup = circle->Popup();
            popup != nullptr && !popups.contains(popup)) {
            popups.insert(popup);
            EXPECT_EQ(popup->windowIcon().availableSizes(), small)
                << popup->windowTitle().toStdString();
            EXPECT_EQ(made.Of(popup->windowHandle()), small) << popup->windowTitle().toStdString();
        }
        circle->Leave(false);
    }
    EXPECT_GE(popups.size(), 4);
    EXPECT_TRUE(form.windowIcon().availableSizes().contains(QSize(256, 256)));
    QApplication::setWindowIcon(QIcon());
}
