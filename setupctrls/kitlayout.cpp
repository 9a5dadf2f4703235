/*
 * Teaches a layout registry how to create the kit's components and how to set their properties and
 * events from a stored layout. Each class gets a factory that yields null when the parent does not
 * suit it. Property writers return an empty string when loading may go on and otherwise a message
 * saying what the value must be. Event setters move the handler into the component. They cast it
 * without a check, so the class name in a registration must match the type used in its lambda.
 */
#include "setupctrls/kitlayout.h"

#include <QCoreApplication>
#include <QFile>

#include "setupctrls/board/boardhighlight.h"
#include "setupctrls/board/boardimage.h"
#include "setupctrls/board/highlighttype.h"
#include "setupctrls/common/kittypes.h"
#include "setupctrls/panels/jumpercontrol.h"
#include "setupctrls/panels/radiopanel.h"
#include "setupctrls/panels/threejumper.h"
#include "setupctrls/panels/twojumper.h"
#include "setupctrls/supporter/setupsupporter.h"
#include "toolkit/layoutclasses.h"
#include "toolkit/messagebox.h"

namespace {

// Factory for a plain widget class T. The new widget is owned by the widget that WidgetParentOf
// finds for the layout parent; where there is none, nothing is created.
template <typename T> tk::LayoutRegistry::Factory widgetFactory() {
    return [](QObject* parent, const tk::LayoutNode&) -> QObject* {
        QWidget* widget = tk::WidgetParentOf(parent);
        return widget != nullptr ? new T(widget) : nullptr;
    };
}

// T has to be the registered class or a base of it, as the static_cast does not verify the
// component.
template <typename T> tk::LayoutRegistry::EventSetter clickSetter() {
    return [](QObject* c, tk::TNotifyEvent h) { static_cast<T*>(c)->SetOnClick(std::move(h)); };
}

// A photograph that cannot be read is reported, and the board stays empty; the page goes on.
QString loadPicture(QObject* component, const tk::LayoutValue& value) {
    // get_if yields null when the value holds another type than a string. That is a mistake in the
    // layout and is returned as a message, unlike an unreadable picture, which is shown to the
    // user.
    const auto* path = std::get_if<QString>(&value);
    if (path == nullptr)
        return QStringLiteral("needs the resource path of a JPEG picture");
    QFile file(*path);
    tk::TPicture picture;
    // An empty problem means success for both branches: either the JPEG reader's result or, if the
    // file did not open, the file's own error text.
    QString problem =
        file.open(QIODevice::ReadOnly) ? picture.LoadJpeg(file.readAll()) : file.errorString();
    if (!problem.isEmpty()) {
        tk::MessageBox(
            nullptr,
            QCoreApplication::translate("KitLayout", "The card photograph could not be shown: %1.")
                .arg(problem),
            //: The title of the program's message boxes
            QCoreApplication::translate("KitLayout", "Setup"), tk::MB_OK | tk::MB_ICONERROR);
        // The empty result keeps a bad photograph from counting as a layout error; SetPicture is
        // skipped.
        return QString();
    }
    // The source path is recorded before the picture is handed over, so the board receives both
    // together.
    picture.SetSource(*path);
    static_cast<TBoardImage*>(component)->SetPicture(picture);
    return QString();
}

// Both ends of the range are allowed: 0 and kMaxChannels pass, -1 is refused. The check has to
// come before the cast to int, since a 64-bit value such as 4294967297 would otherwise shrink to 1
// and be accepted.
QString writeChannels(QObject* component, const tk::LayoutValue& value) {
    const auto* number = std::get_if<qint64>(&value);
    if (number == nullptr || *number < 0 || *number > TSetupSupporter::kMaxChannels)
        return QStringLiteral("needs a number from 0 to %1").arg(TSetupSupporter::kMaxChannels);
    static_cast<TSetupSupporter*>(component)->SetChannels(static_cast<int>(*number));
    return QString();
}

// The setup supporter: a non-visual component owned by the form, with its notify events.
void registerSetupSupporter(tk::LayoutRegistry& registry) {
    const QString name = QStringLiteral("TSetupSupporter");
    // The form itself must be the direct layout parent. Being no widget, the supporter takes the
    // form as its QObject owner and is deleted with it.
    registry.AddClass(name, [](QObject* parent, const tk::LayoutNode&) -> QObject* {
        return qobject_cast<tk::TForm*>(parent) != nullptr ? new TSetupSupporter(parent) : nullptr;
    });
    registry.AddProperty(name, QStringLiteral("Channels"), writeChannels);
    registry.AddEvent(name, QStringLiteral("OnBeginCalib"), [](QObject* c, tk::TNotifyEvent h) {
        static_cast<TSetupSupporter*>(c)->SetOnBeginCalib(std::move(h));
    });
    registry.AddEvent(name, QStringLiteral("OnStartButtonClick"),
                      [](QObject* c, tk::TNotifyEvent h) {
                          static_cast<TSetupSupporter*>(c)->SetOnStartButtonClick(std::move(h));
                      });
    registry.AddEvent(name, QStringLiteral("OnStopButtonClick"),
                      [](QObject* c, tk::TNotifyEvent h) {
                          static_cast<TSetupSupporter*>(c)->SetOnStopButtonClick(std::move(h));
                      });
}

} // namespace

// Call this on a registry before loading a layout that names these classes. The class names are
// the strings stored in layouts, so renaming a C++ class must not change them.
void RegisterKitClasses(tk::LayoutRegistry& registry) {
    registry.AddClass(QStringLiteral("TBoardImage"), widgetFactory<TBoardImage>());
    registry.AddClass(QStringLiteral("TRadioPanel"), widgetFactory<TRadioPanel>());
    registry.AddClass(QStringLiteral("TTwoJumper"), widgetFactory<TTwoJumper>());
    registry.AddClass(QStringLiteral("TThreeJumper"), widgetFactory<TThreeJumper>());
    registry.AddClass(QStringLiteral("TBoardHighlight"),
                      [](QObject* parent, const tk::LayoutNode&) -> QObject* {
                          // A circle needs the board image itself as its parent, so the parent is
                          // cast directly and not passed through WidgetParentOf; under another
                          // component no circle is made.
                          auto* board = qobject_cast<TBoardImage*>(parent);
                          return board != nullptr ? new TBoardHighlight(board) : nullptr;
                      });

    registry.AddProperty(QStringLiteral("TBoardImage"), QStringLiteral("Picture"), loadPicture);
    // Title is registered as text, not as a plain property, because the circle needs both the
    // shown wording and the source wording. No title is refused here.
    registry.AddText(QStringLiteral("TBoardHighlight"), QStringLiteral("Title"),
                     [](QObject* c, const QString& shown, const QString& source) {
                         static_cast<TBoardHighlight*>(c)->SetTitle(shown, source);
                         return QString();
                     });

    // Both jumper kinds: events are looked up along the class chain.
    registry.AddEvent(QStringLiteral("TJumperControl"), QStringLiteral("OnClick"),
                      clickSetter<TJumperControl>());
    // Circles need a registration of their own, with the setter instantiated for their type.
    registry.AddEvent(QStringLiteral("TBoardHighlight"), QStringLiteral("OnClick"),
                      clickSetter<TBoardHighlight>());
    registry.AddEvent(QStringLiteral("TRadioPanel"), QStringLiteral("OnEnter"),
                      [](QObject* c, tk::TNotifyEvent h) {
                          static_cast<TRadioPanel*>(c)->SetOnEnter(std::move(h));
                      });
    registry.AddEvent(QStringLiteral("TRadioPanel"), QStringLiteral("OnExit"),
                      [](QObject* c, tk::TNotifyEvent h) {
                          static_cast<TRadioPanel*>(c)->SetOnExit(std::move(h));
                      });
    registry.AddEvent(QStringLiteral("TRadioPanel"), QStringLiteral("OnPopupShow"),
                      [](QObject* c, tk::TNotifyEvent h) {
                          static_cast<TRadioPanel*>(c)->SetOnPopupShow(std::move(h));
                      });
    registry.AddEvent(QStringLiteral("TRadioPanel"), QStringLiteral("OnRadioChange"),
                      [](QObject* c, tk::TNotifyEvent h) {
                          static_cast<TRadioPanel*>(c)->SetOnRadioChange(std::move(h));
                      });

    registerSetupSupporter(registry);
}
