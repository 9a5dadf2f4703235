#include "app/mainform.h"

#include <QCloseEvent>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <cstdio>

#include "app/linuxportsform.h"
#include "app/sheet/sheetform.h"
#include "setupctrls/board/boardhighlight.h"
#include "setupctrls/board/boardimage.h"
#include "setupctrls/kitlayout.h"
#include "setupctrls/panels/jumpercontrol.h"
#include "setupctrls/panels/radiopanel.h"
#include "setupctrls/panels/threejumper.h"
#include "setupctrls/panels/twojumper.h"
#include "setupctrls/supporter/helpform.h"
#include "setupctrls/supporter/setupsupporter.h"
#include "setupctrls/supporter/techform.h"
#include "toolkit/application.h"
#include "toolkit/layoutclasses.h"

namespace {

constexpr const char* kLayoutResource = ":/cardpage.layout";

} // namespace

TMainForm::TMainForm(QWidget* parent) : tk::TForm(parent) {
    SetLoading(true);
    m_layoutError = LoadLayout();
    if (m_layoutError.isEmpty())
        m_layoutError = BindFields();
    SetLoading(false);
    // The page starts with the focus on the board, not on a circle (a window that is shown
    // without a focus widget would hand it to its first circle); Tab moves on to the circles.
    if (FBoardImage1 != nullptr)
        FBoardImage1->setFocus();
    if (m_layoutError.isEmpty())
        AddLinuxPortsEntry(*this);
    if (m_layoutError.isEmpty())
        AddConfigurationSheetEntry(*this);
    if (m_layoutError.isEmpty())
        tk::Fire(m_onCreate, this);
}

void TMainForm::SetPopupIcon(const QIcon& icon) {
    if (FBoardImage1 != nullptr)
        FBoardImage1->SetPopupIcon(icon);
}

QString TMainForm::LoadLayout() {
    QFile file(QString::fromLatin1(kLayoutResource));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the stored layout is missing: %1").arg(file.errorString());
    const tk::LayoutParseResult parsed = tk::ParseLayout(QString::fromUtf8(file.readAll()));
    if (!parsed.ok())
        return parsed.error;

    tk::LayoutRegistry registry;
    tk::RegisterToolkitClasses(registry);
    RegisterKitClasses(registry);
    registry.AddEvent(QStringLiteral("TMainForm"), QStringLiteral("OnCreate"),
                      [](QObject* c, tk::TNotifyEvent h) {
                          static_cast<TMainForm*>(c)->SetOnCreate(std::move(h));
                      });

    using Handler = void (TMainForm::*)(QObject*);
    const std::pair<const char*, Handler> handlers[] = {
        {"FormCreate", &TMainForm::FormCreate},
        {"Exit2Click", &TMainForm::Exit2Click},
        {"Howtousethisprogram1Click", &TMainForm::Howtousethisprogram1Click},
        {"TechnicalSupport1Click", &TMainForm::TechnicalSupport1Click},
    };
    tk::LayoutHandlers bound;
    for (const auto& [name, method] : handlers)
        bound.insert(QString::fromLatin1(name), [this, m = method](QObject* s) { (this->*m)(s); });
    for (int r = 0; r < kOptionCount; ++r) {
        const card::Option& described = card::Options()[size_t(r)];
        const TOption& option = m_options[r];
        bound.insert(QString::fromLatin1(described.box) + QStringLiteral("Change"),
                     [this, &option](QObject*) { OptionBoxChange(option); });
        bound.insert(QString::fromLatin1(described.panel) + QStringLiteral("Enter"),
                     [this, &option](QObject*) { OptionPanelEnter(option); });
        // A popup shown without the focus entering its panel still shows the drawing's entry.
        bound.insert(QString::fromLatin1(described.panel) + QStringLiteral("PopupShow"),
                     [this, &option](QObject*) { OptionPanelEnter(option); });
        for (int j = 0; j < described.drawnCount; ++j)
            bound.insert(QString::fromLatin1(described.drawn[size_t(j)].component) +
                             QStringLiteral("Click"),
                         [this, &option, j](QObject*) { OptionJumperClick(option, j); });
    }
    return tk::LoadLayout(parsed.root, this, registry, bound);
}

namespace {

template <typename T>
bool bind(const QObject* root, const char* name, T*& field, QString& missing) {
    field = root->findChild<T*>(QString::fromLatin1(name));
    if (field == nullptr)
        missing += QLatin1Char(' ') + QString::fromLatin1(name);
    return field != nullptr;
}

} // namespace

// The layout names every component the page uses; a missing one is an error.
QString TMainForm::BindFields() {
    QString missing;
#define QX_BIND(Type, name) bind(this, #name, F##name, missing);
    QX_CARD_PAGE_COMPONENTS(QX_BIND)
#undef QX_BIND
    missing += BindOptions();
    if (missing.isEmpty())
        return QString();
    return QStringLiteral("the stored layout lacks components:") + missing;
}

// Each option's list and jumpers; returns the names it did not find.
QString TMainForm::BindOptions() {
    QString missing;
    for (int r = 0; r < kOptionCount; ++r) {
        const card::Option& described = card::Options()[size_t(r)];
        TOption& option = m_options[r];
        option.Id = described.id;
        bind(this, described.box, option.Box, missing);
        option.Jumpers.clear();
        for (const card::DrawnJumper& drawn : described.Drawn()) {
            TJumperControl* jumper = nullptr;
            if (bind(this, drawn.component, jumper, missing))
                option.Jumpers.append(jumper);
        }
    }
    return missing;
}

tk::TComboBox* TMainForm::OptionBox(card::OptionId option) const {
    return m_options[static_cast<int>(option)].Box;
}

bool TMainForm::AddMenuEntry(TPageMenu menu, int position, QAction* action) {
    QMenu* target = menu == TPageMenu::File ? FFile1 : FHelp1;
    if (target == nullptr)
        return false;
    action->setParent(this);
    const QList<QAction*> entries = target->actions();
    if (position < 0 || position >= entries.size())
        target->addAction(action);
    else
        target->insertAction(entries[position], action);
    return true;
}

// The supporter builds its header line and windows at the first idle moment. A supporter
// gone with its page (a test's page, say) unhooks the handler instead.
void TMainForm::FormCreate(QObject* /*sender*/) {
    tk::TApplication::Instance().SetOnIdle(
        [supporter = QPointer<TSetupSupporter>(FSetSup)](QObject* sender) {
            if (supporter)
                supporter->AppIdle(sender);
            else
                tk::TApplication::Instance().SetOnIdle(nullptr);
        });
}

void TMainForm::Exit2Click(QObject* /*sender*/) {
    close();
}

// The program ends with its main window. The windows it owns go with it: a popup refuses a
// close and hides instead (it is shown again later), and Qt does not quit while a window that
// refused stays shown, so two popups left open would keep the program running without its
// main window.
void TMainForm::closeEvent(QCloseEvent* event) {
    tk::TForm::closeEvent(event);
    if (!event->isAccepted())
        return;
    for (QWidget* window : findChildren<QWidget*>())
        if (window->isWindow() && window->isVisible())
            window->hide();
}

// The supporter's windows exist from the first idle moment on; a choice before then has
// nothing to show.
void TMainForm::Howtousethisprogram1Click(QObject* /*sender*/) {
    if (THelpForm* help = FSetSup != nullptr ? FSetSup->HelpForm() : nullptr)
        help->setVisible(true);
}

void TMainForm::TechnicalSupport1Click(QObject* /*sender*/) {
    if (TTechForm* tech = FSetSup != nullptr ? FSetSup->TechForm() : nullptr)
        tech->setVisible(true);
}

void ReportBrokenLayout(const QString& error) {
    const QString message = TMainForm::tr("The main window's layout is broken: %1").arg(error);
    std::fprintf(stderr, "%s\n", qPrintable(message));
    //: The message box's title, as the main window's
    QMessageBox::critical(nullptr, TMainForm::tr("Setup"), message);
}
