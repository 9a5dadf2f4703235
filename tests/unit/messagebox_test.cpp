/*
 * Checks how message boxes are built from style flags, how a clicked button becomes an answer
 * code, and how a scoped hook can answer in place of a real box. The hook tests collect each
 * request in a list through a guard held in an optional, so that the hook can be ended partway
 * through a test. With the hook gone, a real modal box is run and clicked from its own event loop.
 * The last test sends an exception through the application object and reads the resulting request
 * from the same kind of hook.
 */
#include <gtest/gtest.h>
#include <optional>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <stdexcept>

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/messagebox.h"

using SB = QMessageBox::StandardButton;

TEST(MessageBox, StyleFlagsMapOntoTheBox) {
    struct Case {
        unsigned flags;
        QList<SB> buttons;
        SB defaultButton;
        // NoButton here means the escape button is not checked for that case.
        SB escape;
        QMessageBox::Icon icon;
    };
    // The default-button flag counts along the buttons: with Retry and Cancel, MB_DEFBUTTON2 gives
    // Cancel. MB_DEFBUTTON3 on a box with only Ok has no third button to pick, and the default
    // stays Ok.
    const Case cases[] = {
        {tk::MB_OK, {SB::Ok}, SB::Ok, SB::Ok, QMessageBox::NoIcon},
        {tk::MB_OKCANCEL | tk::MB_ICONQUESTION,
         {SB::Ok, SB::Cancel},
         SB::Ok,
         SB::Cancel,
         QMessageBox::Question},
        {tk::MB_YESNO | tk::MB_ICONINFORMATION,
         {SB::Yes, SB::No},
         SB::Yes,
         SB::NoButton,
         QMessageBox::Information},
        {tk::MB_RETRYCANCEL | tk::MB_DEFBUTTON2 | tk::MB_ICONWARNING,
         {SB::Retry, SB::Cancel},
         SB::Cancel,
         SB::Cancel,
         QMessageBox::Warning},
        {tk::MB_OK | tk::MB_ICONSTOP, {SB::Ok}, SB::Ok, SB::Ok, QMessageBox::Critical},
        {tk::MB_OK | tk::MB_ICONERROR | tk::MB_DEFBUTTON3,
         {SB::Ok},
         SB::Ok,
         SB::Ok,
         QMessageBox::Critical},
    };
    for (const Case& c : cases) {
        auto box =
            tk::BuildMessageBox(nullptr, QStringLiteral("text"), QStringLiteral("cap"), c.flags);
        // The buttons are combined into a flag set, so the comparison ignores their order.
        QMessageBox::StandardButtons expected;
        for (const SB b : c.buttons)
            expected |= b;
        EXPECT_EQ(box->standardButtons(), expected) << std::hex << c.flags;
        EXPECT_EQ(box->defaultButton(), box->button(c.defaultButton)) << std::hex << c.flags;
        if (c.escape != SB::NoButton) {
            EXPECT_EQ(box->escapeButton(), box->button(c.escape)) << std::hex << c.flags;
        }
        EXPECT_EQ(box->icon(), c.icon) << std::hex << c.flags;
        EXPECT_EQ(box->text(), QStringLiteral("text"));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("cap"));
        // No case in the table asks for a topmost window; the box built after the loop covers
        // that.
        EXPECT_FALSE(box->windowFlags() & Qt::WindowStaysOnTopHint);
    }
    auto topmost = tk::BuildMessageBox(nullptr, {}, {}, 0x50135); // a calibration warning
    EXPECT_TRUE(topmost->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(topmost->defaultButton(), topmost->button(SB::Cancel));
}

TEST(MessageBox, Answers) {
    const std::pair<SB, int> answers[] = {{SB::Ok, tk::IDOK},        {SB::Cancel, tk::IDCANCEL},
                                          {SB::Retry, tk::IDRETRY},  {SB::Yes, tk::IDYES},
                                          {SB::No, tk::IDNO},        {SB::Abort, tk::IDABORT},
                                          {SB::Ignore, tk::IDIGNORE}};
    for (const auto& [button, id] : answers)
        EXPECT_EQ(tk::AnswerFor(button), id) << button;
}

// Modal boxes run their own loop; a hook answers instead, and the real box also closes with
// its answer.
TEST(MessageBox, HookAnswersAndTheRealBoxReturnsTheClickedButton) {
    // Declared before the guard, so the list the hook writes to outlives the hook.
    QList<tk::TMessageBoxRequest> asked;
    std::optional<tk::ScopedMessageBoxAnswer> answers(std::in_place,
                                                      [&](const tk::TMessageBoxRequest& r) {
                                                          asked.append(r);
                                                          return tk::IDRETRY;
                                                      });
    tk::TForm parent;
    EXPECT_EQ(tk::MessageBox(&parent, QStringLiteral("t"), QStringLiteral("c"), tk::MB_RETRYCANCEL),
              tk::IDRETRY);
    // Stops the test here unless exactly one request came, since the lines below index the list.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].parent, &parent);
    EXPECT_EQ(asked[0].flags, tk::MB_RETRYCANCEL);
    answers.reset();

    // The guard's end took the hook away: the box is shown; press its Cancel once it is up.
    QMetaObject::invokeMethod(
        &parent,
        [] {
            // Queued, this runs only once an event loop turns, which is the loop of the box opened
            // below. Called directly, it would find no modal widget and click nothing.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr)
                box->button(SB::Cancel)->click();
        },
        Qt::QueuedConnection);
    // Blocks until the queued click. The hook answered IDRETRY, so IDCANCEL can't have come from
    // it.
    EXPECT_EQ(tk::MessageBox(nullptr, QStringLiteral("t"), QStringLiteral("c"), tk::MB_RETRYCANCEL),
              tk::IDCANCEL);
}

TEST(Application, ExceptionReportShowsTheTextOverTheMainForm) {
    QList<tk::TMessageBoxRequest> asked;
    std::optional<tk::ScopedMessageBoxAnswer> answers(std::in_place,
                                                      [&](const tk::TMessageBoxRequest& r) {
                                                          asked.append(r);
                                                          return tk::IDOK;
                                                      });
    tk::TForm main;
    tk::TApplication::Instance().SetMainForm(&main);
    tk::TApplication::Instance().HandleException(nullptr, std::runtime_error("Disk on fire"));
    // Cleared before the assertion that may return early, so the application never keeps a pointer
    // to the destroyed local form.
    tk::TApplication::Instance().SetMainForm(nullptr);
    answers.reset();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].text, QStringLiteral("Disk on fire"));
    EXPECT_EQ(asked[0].caption, QGuiApplication::applicationDisplayName());
    EXPECT_EQ(asked[0].flags, tk::MB_OK | tk::MB_ICONSTOP);
    EXPECT_EQ(asked[0].parent, &main);
}
