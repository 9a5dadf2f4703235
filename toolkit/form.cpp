#include "toolkit/form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "toolkit/windowframe.h"

#include "toolkit/fontfamilies.h"

namespace tk {

TForm::TForm(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), m_client(new QWidget(this)) {
    m_client->setObjectName(QStringLiteral("ClientArea"));
    m_client->setAutoFillBackground(true);
    m_client->installEventFilter(this);
    setCentralWidget(m_client);
    SetColor(clBtnFace);
}

QMargins TForm::FrameMargins() const {
    if (isVisible() && windowHandle() != nullptr) {
        if (m_frameWatch != nullptr) {
            if (const std::optional<QMargins> set = m_frameWatch->Margins())
                return *set;
        }
        const QMargins framed = windowHandle()->frameMargins();
        if (!framed.isNull())
            return framed;
    }
    if (!m_expectedFrame && !FramesCanBeLearned())
        m_expectedFrame = QMargins();
    if (!m_expectedFrame) {
        m_frameProbe = std::make_unique<QWindow>();
        m_frameProbe->setFlags(windowFlags());
        // The probe is never shown: a one-pixel icon keeps Qt's X11 platform from converting
        // and sending the program's icon (every size of it) for it.
        QPixmap dot(1, 1);
        dot.fill(Qt::transparent);
        m_frameProbe->setIcon(QIcon(dot));
        m_expectedFrame = ExpectedFrameMargins(*m_frameProbe, m_frameKind);
    }
    return *m_expectedFrame;
}

QRect TForm::OuterRect() const {
    const QMargins m = FrameMargins();
    if (isVisible())
        return geometry().marginsAdded(m);
    return QRect(pos(), size().grownBy(m));
}

void TForm::SetOuterBounds(int left, int top, int width, int height) {
    move(left, top); // a top-level widget's pos() is its frame's position
    SetOuterSize(width, height);
}

void TForm::SetOuterSize(int width, int height) {
    const QMargins m = FrameMargins();
    resize(width - m.left() - m.right(), height - m.top() - m.bottom());
}

void TForm::SetColor(TColor value) {
    m_color = value;
    QPalette palette = m_client->palette();
    palette.setColor(QPalette::Window, ToQColor(value));
    m_client->setPalette(palette);
}

// A top-level widget's QWindow comes into being as the widget is made natively, and that
// QWindow, holding no icon yet, hands the program's icon to the window system. Marking the widget
// native makes its QWindow at once, without a native window, and the icon goes onto it now. The
// mark alone is wanted: Qt would also take every child of the parent for native from then on,
// unless told not to for the moment. The mark is taken off again, the QWindow stays.
void TForm::SetIcon(const QIcon& icon) {
    if (windowIcon().cacheKey() == icon.cacheKey())
        return;
    if (windowHandle() == nullptr && !testAttribute(Qt::WA_WState_Created)) {
        const bool siblingsLeft =
            QCoreApplication::testAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
        QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_NativeWindow, false);
        QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, siblingsLeft);
    }
    setWindowIcon(icon);
}

void TForm::SetAlign(TAlign value) {
    if (m_align == value || value > alClient)
        return;
    m_align = value;
    fillWorkArea();
}

TWindowState TForm::WindowState() const {
    if (windowState() & Qt::WindowMinimized)
        return wsMinimized;
    return (windowState() & Qt::WindowMaximized) ? wsMaximized : wsNormal;
}

void TForm::SetWindowState(TWindowState value) {
    switch (value) {
    case wsNormal:
        setWindowState(Qt::WindowNoState);
        break;
    case wsMinimized:
        setWindowState(Qt::WindowMinimized);
        break;
    case wsMaximized:
        setWindowState(Qt::WindowMaximized);
        break;
    }
}

void TForm::SetFontName(const QString& value) {
    m_fontName = value;
    QFont f = font();
    f.setFamilies({InstalledFamily(value)});
    setFont(f);
}

int TForm::FontHeight() const {
    return font().pixelSize() > 0 ? -font().pixelSize() : font().pointSize();
}

void TForm::SetFontHeight(int value) {
    if (value == 0)
        return;
    QFont f = font();
    if (value < 0)
        f.setPixelSize(-value);
    else
        f.setPointSize(value);
    setFont(f);
}

void TForm::SetMenu(QMenuBar* value) {
    if (value != nullptr && value != menuBar())
        setMenuBar(value);
}

void TForm::scheduleFillWorkArea() {
    if (m_align != alClient || m_fillScheduled)
        return;
    m_fillScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_fillScheduled = false;
        fillWorkArea();
    });
}

void TForm::fillWorkArea() {
    if (m_align != alClient ||
        (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        return;
    const QScreen* s = screen();
    if (s == nullptr)
        return;
    const QRect area = s->availableGeometry();
    if (OuterRect() != area)
        setGeometry(area.marginsRemoved(FrameMargins()));
}

void TForm::SetFrameKind(TFrameKind value) {
    if (m_frameKind == value)
        return;
    m_frameKind = value;
    m_expectedFrame.reset();
}

// The window exists natively by now and is not yet mapped: the window manager reads the frame
// kind when it is.
void TForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (windowHandle() == nullptr)
        return;
    if (m_frameKind != TFrameKind::Ordinary)
        tk::SetFrameKind(*windowHandle(), m_frameKind);
    if (m_align == alClient && m_frameWatch == nullptr)
        m_frameWatch =
            std::make_unique<FrameChangeWatch>(*windowHandle(), [this] { scheduleFillWorkArea(); });
}

void TForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        scheduleFillWorkArea();
}

void TForm::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (isVisible())
        scheduleFillWorkArea();
}

void TForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (isVisible())
        scheduleFillWorkArea();
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_client && event->type() == QEvent::Paint)
        m_painted = true;
    return QMainWindow::eventFilter(watched, event);
}

bool IsLoading(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (const auto* form = qobject_cast<const TForm*>(w))
            return form->Loading();
    }
    return false;
}

QSize ParentOuterSize(const QWidget* parent) {
    if (parent == nullptr)
        return QSize();
    if (const auto* form = qobject_cast<const TForm*>(parent->parentWidget());
        form != nullptr && form->ClientArea() == parent)
        return form->OuterRect().size();
    if (const auto* form = qobject_cast<const TForm*>(parent))
        return form->OuterRect().size();
    if (parent->isWindow())
        return parent->frameGeometry().size();
    return parent->size();
}

} // namespace tk
