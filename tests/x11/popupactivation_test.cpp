// On X11, under an X server whose root window says a window manager takes requests for the
// focus (_NET_ACTIVE_WINDOW) but with none running (popupactivation_test.sh): a request goes
// unanswered, as it does for a popup hidden before the window manager gets to it. The test
// plays the window manager's part itself.

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstring>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "setupctrls/board/popupform.h"
#include "toolkit/xcbconnection.h"

namespace {

constexpr QRect kOwnerGeometry(100, 100, 400, 300);

// A client message of the test's own, sent to the root window as Qt sends a request for the
// focus (which Qt, watching the root window's structure, sees come back too), and seen when it
// comes back.
class Marker final : public QAbstractNativeEventFilter {
public:
    Marker() : m_type(tk::InternAtom(tk::X11Connection(), "QX_TEST_MARKER")) {
        qApp->installNativeEventFilter(this);
    }
    ~Marker() override { qApp->removeNativeEventFilter(this); }
    Marker(const Marker&) = delete;
    Marker& operator=(const Marker&) = delete;

    // The X server delivers events in the order of the requests that caused them: once the
    // marker is back, so is every request for the focus sent before it, and what Qt made of
    // them has been delivered.
    bool RoundTrip(const QWidget& window) {
        m_back = false;
        xcb_client_message_event_t message;
        std::memset(&message, 0, sizeof message);
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = static_cast<xcb_window_t>(window.winId());
        message.type = m_type;
        xcb_connection_t* connection = tk::X11Connection();
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        xcb_send_event(connection, 0, screen->root,
                       XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection);
        const bool back = QTest::qWaitFor([this] { return m_back; });
        QCoreApplication::processEvents();
        return back;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        const auto* event = static_cast<const xcb_client_message_event_t*>(message);
        if (eventType == "xcb_generic_event_t" &&
            (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && event->type == m_type)
            m_back = true;
        return false;
    }

private:
    xcb_atom_t m_type;
    bool m_back = false;
};

struct PopupActivation : ::testing::Test {
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        owner.setGeometry(kOwnerGeometry);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }

    QWidget owner;
    Marker marker;
};

// What the popup is guarded against: Qt alone makes a window that asked for the focus the
// active one.
TEST_F(PopupActivation, QtTakesAWindowsRequestForTheFocusForTheFocus) {
    QWidget tool(&owner, Qt::Tool);
    tool.setGeometry(kOwnerGeometry.adjusted(20, 20, -20, -20));
    tool.show();
    tool.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool));
    ASSERT_TRUE(marker.RoundTrip(tool));
    EXPECT_EQ(QGuiApplication::focusWindow(), tool.windowHandle());
}

TEST_F(PopupActivation, APopupBecomesActiveWhenTheWindowManagerGivesItTheFocus) {
    auto* popup = new TPopupForm(&owner);
    bool active = false;
    QObject::connect(popup, &TPopupForm::ActiveChanged, popup,
                     [&active](bool value) { active = value; });
    popup->Build(nullptr, QStringLiteral("Clock Rate"), 0, TPopupPlace{}); // shown, focus asked
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    ASSERT_TRUE(marker.RoundTrip(*popup));
    EXPECT_NE(QGuiApplication::focusWindow(), popup->windowHandle());
    EXPECT_FALSE(active);

    xcb_set_input_focus(tk::X11Connection(), XCB_INPUT_FOCUS_PARENT,
                        static_cast<xcb_window_t>(popup->winId()), XCB_CURRENT_TIME);
    xcb_flush(tk::X11Connection());
    EXPECT_TRUE(QTest::qWaitFor([&active] { return active; }));
    EXPECT_EQ(QGuiApplication::focusWindow(), popup->windowHandle());
    EXPECT_EQ(QApplication::activeWindow(), popup);
}

} // namespace
