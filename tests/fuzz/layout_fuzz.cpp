// The stored-layout parser on arbitrary text, and the loader on whatever parses: both must
// fail with a message, never crash, hang or leak. The root is a plain form; its handlers are
// the card page's names, doing nothing. A message box (an unreadable picture) is answered at
// once.
#include "setupctrls/kitlayout.h"
#include "tests/fuzz/fuzzsupport.h"
#include "toolkit/form.h"
#include "toolkit/layoutclasses.h"
#include "toolkit/layoutloader.h"
#include "toolkit/layoutparser.h"
#include "toolkit/messagebox.h"

namespace {

const tk::LayoutRegistry& Registry() {
    static const tk::LayoutRegistry registry = [] {
        tk::LayoutRegistry r;
        tk::RegisterToolkitClasses(r);
        RegisterKitClasses(r);
        r.AddEvent(QStringLiteral("TForm"), QStringLiteral("OnCreate"),
                   [](QObject*, tk::TNotifyEvent) {});
        return r;
    }();
    return registry;
}

const tk::LayoutHandlers& Handlers() {
    static const tk::LayoutHandlers handlers = [] {
        tk::LayoutHandlers h;
        for (const char* name :
             {"FormCreate", "Exit2Click", "Howtousethisprogram1Click", "TechnicalSupport1Click",
              "ClockBoxChange", "ClockJumperClick", "ClockPanelEnter", "ProtocolBoxChange",
              "_422JumperClick", "_485JumperClick", "ProtocolPanelEnter", "TermoutBoxChange",
              "TerminateInBoxChange", "TermoutJumperClick", "TerminateInJumperClick",
              "TerminateInPanelEnter", "TermoutPanelEnter"})
            h.insert(QString::fromLatin1(name), [](QObject*) {});
        return h;
    }();
    return handlers;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const tk::LayoutParseResult parsed = tk::ParseLayout(text);
    if (!parsed.ok())
        return 0;
    const tk::ScopedMessageBoxAnswer answers(
        [](const tk::TMessageBoxRequest&) { return tk::IDOK; });
    tk::TForm root;
    tk::LoadLayout(parsed.root, &root, Registry(), Handlers());
    return 0;
}
