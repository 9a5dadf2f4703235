#include "mainform.h"

#include <QFile>
#include <QPointer>

#include "application.h"
#include "boardhighlight.h"
#include "boardimage.h"
#include "helpform.h"
#include "kitlayout.h"
#include "layoutclasses.h"
#include "linuxportsform.h"
#include "radiopanel.h"
#include "setupsupporter.h"
#include "sheetform.h"
#include "techform.h"
#include "threejumper.h"
#include "twojumper.h"

namespace {

constexpr const char* kLayoutResource = ":/cardpage.layout";

} // namespace

TMainForm::TMainForm(QWidget* parent) : tk::TForm(parent) {
    SetLoading(true);
    m_layoutError = LoadLayout();
    if (m_layoutError.isEmpty())
        m_layoutError = BindFields();
    SetLoading(false);
    if (m_layoutError.isEmpty())
        AddLinuxPortsEntry(*this);
    if (m_layoutError.isEmpty())
        AddConfigurationSheetEntry(*this);
    if (m_layoutError.isEmpty())
        tk::Fire(m_onCreate, this);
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
        {"ClockBoxChange", &TMainForm::ClockBoxChange},
        {"ClockJumperClick", &TMainForm::ClockJumperClick},
        {"ClockPanelEnter", &TMainForm::ClockPanelEnter},
        {"ProtocolBoxChange", &TMainForm::ProtocolBoxChange},
        {"_422JumperClick", &TMainForm::_422JumperClick},
        {"_485JumperClick", &TMainForm::_485JumperClick},
        {"ProtocolPanelEnter", &TMainForm::ProtocolPanelEnter},
        {"TermoutBoxChange", &TMainForm::TermoutBoxChange},
        {"TerminateInBoxChange", &TMainForm::TerminateInBoxChange},
        {"TermoutJumperClick", &TMainForm::TermoutJumperClick},
        {"TerminateInJumperClick", &TMainForm::TerminateInJumperClick},
        {"TerminateInPanelEnter", &TMainForm::TerminateInPanelEnter},
        {"TermoutPanelEnter", &TMainForm::TermoutPanelEnter},
    };
    tk::LayoutHandlers bound;
    for (const auto& [name, method] : handlers)
        bound.insert(QString::fromLatin1(name), [this, method](QObject* s) { (this->*method)(s); });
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

// The layout names every component the page's handlers use; a missing one is an error.
QString TMainForm::BindFields() {
    QString missing;
    bind(this, "MainMenu1", MainMenu1, missing);
    bind(this, "File1", File1, missing);
    bind(this, "Exit2", Exit2, missing);
    bind(this, "Help1", Help1, missing);
    bind(this, "Howtousethisprogram1", Howtousethisprogram1, missing);
    bind(this, "TechnicalSupport1", TechnicalSupport1, missing);
    bind(this, "BoardImage1", BoardImage1, missing);
    bind(this, "ProtocolHighlight3", ProtocolHighlight3, missing);
    bind(this, "ProtocolHighlight1", ProtocolHighlight1, missing);
    bind(this, "TermoutHighlight1", TermoutHighlight1, missing);
    bind(this, "TerminHighlight1", TerminHighlight1, missing);
    bind(this, "ClockHighlight", ClockHighlight, missing);
    bind(this, "TermoutHighlight0", TermoutHighlight0, missing);
    bind(this, "TerminHighlight0", TerminHighlight0, missing);
    bind(this, "ProtocolHighlight0", ProtocolHighlight0, missing);
    bind(this, "ProtocolHighlight2", ProtocolHighlight2, missing);
    bind(this, "ClockPanel", ClockPanel, missing);
    bind(this, "ClockJumper", ClockJumper, missing);
    bind(this, "Label13", Label13, missing);
    bind(this, "Label14", Label14, missing);
    bind(this, "Label1", Label1, missing);
    bind(this, "ClockBox", ClockBox, missing);
    bind(this, "TerminateInPanel", TerminateInPanel, missing);
    bind(this, "TerminateInJumper", TerminateInJumper, missing);
    bind(this, "Label22", Label22, missing);
    bind(this, "TerminateInBox", TerminateInBox, missing);
    bind(this, "TermoutPanel", TermoutPanel, missing);
    bind(this, "TermoutJumper", TermoutJumper, missing);
    bind(this, "Label21", Label21, missing);
    bind(this, "TermoutBox", TermoutBox, missing);
    bind(this, "ProtocolPanel", ProtocolPanel, missing);
    bind(this, "_422Jumper", _422Jumper, missing);
    bind(this, "_485Jumper", _485Jumper, missing);
    bind(this, "Label19", Label19, missing);
    bind(this, "Label20", Label20, missing);
    bind(this, "ProtocolBox", ProtocolBox, missing);
    bind(this, "SetSup", SetSup, missing);
    if (missing.isEmpty())
        return QString();
    return QStringLiteral("the stored layout lacks components:") + missing;
}

// The supporter builds its header line and windows at the first idle moment. A supporter
// gone with its page (a test's page, say) unhooks the handler instead.
void TMainForm::FormCreate(QObject* /*sender*/) {
    tk::TApplication::Instance().SetOnIdle(
        [supporter = QPointer<TSetupSupporter>(SetSup)](QObject* sender, bool& done) {
            if (supporter)
                supporter->AppIdle(sender, done);
            else
                tk::TApplication::Instance().SetOnIdle(nullptr);
        });
}

void TMainForm::Exit2Click(QObject* /*sender*/) {
    close();
}

// The supporter's windows exist from the first idle moment on; a choice before then has
// nothing to show.
void TMainForm::Howtousethisprogram1Click(QObject* /*sender*/) {
    if (THelpForm* help = SetSup != nullptr ? SetSup->HelpForm() : nullptr)
        help->setVisible(true);
}

void TMainForm::TechnicalSupport1Click(QObject* /*sender*/) {
    if (TTechForm* tech = SetSup != nullptr ? SetSup->TechForm() : nullptr)
        tech->setVisible(true);
}
