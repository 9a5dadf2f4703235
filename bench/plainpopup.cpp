/*
 * Builds a plain Qt page with one circle over the photograph, and the tool window that opens from
 * that circle. Entering lights the circle and shows the popup, which is built at the first hover
 * and afterwards only hidden and shown. The popup reports its activation back to the circle, which
 * repaints to show it. ShownPlainPage hands the page over only when the circle has painted, the
 * window is active and the queued events have run.
 */
#include "bench/plainpopup.h"

#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include "app/paintwatch.h"
#include "bench/benchsupport.h"

namespace bench {

namespace {

// The card page's protocol popup: its client size, its controls' places and its panel's text.
constexpr QSize kPopupSize(241, 198);
constexpr QRect kListPlace(17, 16, 131, 21);
constexpr QRect kFirstLabelPlace(17, 44, 60, 13);
constexpr QRect kSecondLabelPlace(160, 44, 60, 13);
constexpr QRect kMemoPlace(6, 90, 229, 58);
constexpr int kButtonsTop = 154;
constexpr QSize kButtonSize(58, 25);
constexpr int kButtonStep = 64;
constexpr int kStatusHeight = 19;
constexpr int kCircleIndex = 1; // the protocol circle among the page's nine
const char* const kPanelText =
    "Set one of these jumpers for each port to select whether the port will use the RS-485 or "
    "RS-422 protocol. RS-422 is a four-wire connection, and is generally limited to a two nodes. "
    "RS-485 is a two-wire half-duplex connection, but allows multiple nodes, making it very "
    "flexible.\n\nThe RS-485 jumpers are labeled RS485-A and RS485-B, while the RS-422 jumpers "
    "are both labeled simply RS422.";

} // namespace

// A window of its own through Qt::Tool, yet a child of the circle: the circle deletes it, and the
// cast of parentWidget() in event() relies on that parent.
class PlainPopup : public QWidget {
public:
    explicit PlainPopup(PlainCircle* circle)
        : QWidget(circle, Qt::Tool | Qt::WindowStaysOnTopHint) {
        setWindowTitle(QStringLiteral("Communication Protocol"));
        resize(kPopupSize);
        auto* list = new QComboBox(this);
        list->addItems({QStringLiteral("RS-422"), QStringLiteral("RS-485")});
        list->setGeometry(kListPlace);
        (new QLabel(QStringLiteral("RS422"), this))->setGeometry(kFirstLabelPlace);
        (new QLabel(QStringLiteral("RS485-A"), this))->setGeometry(kSecondLabelPlace);
        auto* memo = new QPlainTextEdit(QString::fromLatin1(kPanelText), this);
        memo->setReadOnly(true);
        memo->setGeometry(kMemoPlace);
        // The buttons stand at x = 6, 70 and 134, with gaps of 64 - 58 = 6 pixels. They end at y =
        // 154 + 25 = 179, just where the status bar begins (198 - 19).
        int left = kMemoPlace.left();
        for (const char* caption : {"&Previous", "&Next", "&Done"}) {
            auto* button = new QPushButton(QString::fromLatin1(caption), this);
            button->setGeometry(QRect(QPoint(left, kButtonsTop), kButtonSize));
            left += kButtonStep;
        }
        auto* status = new QStatusBar(this);
        status->setGeometry(0, kPopupSize.height() - kStatusHeight, kPopupSize.width(),
                            kStatusHeight);
        list->setFocus();
    }

protected:
    // Tells the circle of both changes of activation, then lets QWidget handle the event as usual.
    // An activation that arrives while the popup is hidden is reported as inactive.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
            static_cast<PlainCircle*>(parentWidget())
                ->SetPopupActive(event->type() == QEvent::WindowActivate && isVisible());
        return QWidget::event(event);
    }
    // True tells Qt that the message has been dealt with, so a recognised activation request goes
    // no further; other messages take QWidget's normal path.
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override {
        return m_activationRequests.isRequest(eventType, message) ||
               QWidget::nativeEvent(eventType, message, result);
    }

private:
    tk::ActivationRequestFilter m_activationRequests;
};

PlainCircle::PlainCircle(QWidget* board) : QWidget(board) {}

PlainCircle::~PlainCircle() = default;

// Defined here because turning the pointer into a QWidget* needs the full PlainPopup class, which
// the header only declares.
QWidget* PlainCircle::Popup() const {
    return m_popup;
}

void PlainCircle::Enter() {
    m_lit = true;
    update();
    if (m_popup == nullptr) {
        m_popup = new PlainPopup(this);
        // Puts the popup's top left corner at the circle's lower left one. This is worked out only
        // when the popup is built, so later hovers do not move it again.
        m_popup->move(mapToGlobal(QPoint(0, height())));
    }
    m_popup->show();
    m_popup->activateWindow();
}

// Hides the popup but keeps it, so the next Enter shows the same window without the cost of
// building it.
void PlainCircle::Leave() {
    m_lit = false;
    update();
    if (m_popup != nullptr)
        m_popup->hide();
}

void PlainCircle::SetPopupActive(bool value) {
    // Repeated reports of the same state cause no repaint, which would otherwise add to the work
    // being measured.
    if (m_popupActive == value)
        return;
    m_popupActive = value;
    update();
}

void PlainCircle::enterEvent(QEnterEvent* /*event*/) {
    Enter();
}

void PlainCircle::leaveEvent(QEvent* /*event*/) {
    Leave();
}

void PlainCircle::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Unlit is dark yellow whatever the popup's state; lit is yellow, or white once the popup is
    // active. The inset of 2 leaves room for the half of the 3 pixel pen that falls outside the
    // ellipse.
    painter.setPen(QPen(m_lit ? (m_popupActive ? Qt::white : Qt::yellow) : Qt::darkYellow, 3));
    painter.drawEllipse(rect().adjusted(2, 2, -2, -2));
}

std::unique_ptr<QMainWindow> ShownPlainPage(PlainCircle*& circle) {
    auto page = std::make_unique<QMainWindow>();
    page->setWindowTitle(QStringLiteral("Setup"));
    page->menuBar()->addMenu(QStringLiteral("&File"));
    page->menuBar()->addMenu(QStringLiteral("&Settings"));
    page->menuBar()->addMenu(QStringLiteral("&Help"));
    auto* board = new QLabel;
    // With the picture at the top left, the label's coordinates equal the photograph's, which the
    // circle's place below depends on.
    board->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    board->setPixmap(QPixmap::fromImage(Photo()));
    page->setCentralWidget(board);
    // The circle belongs to the board and so to the page. When null is returned the page has
    // already destroyed it, so callers must test the result before using `circle`.
    circle = new PlainCircle(board);
    circle->setGeometry(CirclePlaces().at(kCircleIndex));
    page->showMaximized();
    page->activateWindow();
    // The page has painted once the circle has.
    PaintWatch watch;
    watch.Watch(circle);
    const bool shown = ProcessUntil([&] { return watch.AllPainted() && page->isActiveWindow(); });
    if (!shown)
        return nullptr;
    // Runs the repaints that showing and activating the page left behind, so a measurement does
    // not include them.
    Settle();
    return page;
}

} // namespace bench
