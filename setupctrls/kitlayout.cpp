#include "kitlayout.h"

#include <QFile>
#include <QMessageBox>

#include "boardhighlight.h"
#include "boardimage.h"
#include "highlighttype.h"
#include "kittypes.h"
#include "layoutclasses.h"
#include "radiopanel.h"
#include "threejumper.h"
#include "twojumper.h"

namespace {

template <typename T> tk::LayoutRegistry::Factory widgetFactory() {
    return [](QObject* parent, const tk::LayoutNode&) -> QObject* {
        QWidget* widget = tk::WidgetParentOf(parent);
        return widget != nullptr ? new T(widget) : nullptr;
    };
}

template <typename T> tk::LayoutRegistry::EventSetter clickSetter() {
    return [](QObject* c, tk::TNotifyEvent h) { static_cast<T*>(c)->SetOnClick(std::move(h)); };
}

// A photograph that cannot be read is reported, and the board stays empty; the page goes on.
QString loadPicture(QObject* component, const tk::LayoutValue& value) {
    const auto* path = std::get_if<QString>(&value);
    if (path == nullptr)
        return QStringLiteral("needs the resource path of a JPEG picture");
    QFile file(*path);
    tk::TPicture picture;
    QString problem =
        file.open(QIODevice::ReadOnly) ? picture.LoadJpeg(file.readAll()) : file.errorString();
    if (!problem.isEmpty()) {
        QMessageBox::critical(
            nullptr, QStringLiteral("Setup"),
            QStringLiteral("The card photograph could not be shown: %1.").arg(problem));
        return QString();
    }
    static_cast<TBoardImage*>(component)->SetPicture(picture);
    return QString();
}

} // namespace

void RegisterKitClasses(tk::LayoutRegistry& registry) {
    registry.AddClass(QStringLiteral("TBoardImage"), widgetFactory<TBoardImage>());
    registry.AddClass(QStringLiteral("TRadioPanel"), widgetFactory<TRadioPanel>());
    registry.AddClass(QStringLiteral("TTwoJumper"), widgetFactory<TTwoJumper>());
    registry.AddClass(QStringLiteral("TThreeJumper"), widgetFactory<TThreeJumper>());
    registry.AddClass(QStringLiteral("TBoardHighlight"),
                      [](QObject* parent, const tk::LayoutNode&) -> QObject* {
                          auto* board = qobject_cast<TBoardImage*>(parent);
                          return board != nullptr ? new TBoardHighlight(board) : nullptr;
                      });

    registry.AddProperty(QStringLiteral("TBoardImage"), QStringLiteral("Picture"), loadPicture);

    registry.AddEvent(QStringLiteral("TTwoJumper"), QStringLiteral("OnClick"),
                      clickSetter<TTwoJumper>());
    registry.AddEvent(QStringLiteral("TThreeJumper"), QStringLiteral("OnClick"),
                      clickSetter<TThreeJumper>());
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
    registry.AddEvent(QStringLiteral("TRadioPanel"), QStringLiteral("OnRadioChange"),
                      [](QObject* c, tk::TNotifyEvent h) {
                          static_cast<TRadioPanel*>(c)->SetOnRadioChange(std::move(h));
                      });

    registry.AddEnum(QMetaType::fromType<TOrientationType>(),
                     {{QStringLiteral("otUp"), otUp},
                      {QStringLiteral("otDown"), otDown},
                      {QStringLiteral("otLeft"), otLeft},
                      {QStringLiteral("otRight"), otRight}});
    registry.AddEnum(QMetaType::fromType<TJumperState>(), {{QStringLiteral("jsOpen"), jsOpen},
                                                           {QStringLiteral("jsLeft"), jsLeft},
                                                           {QStringLiteral("jsRight"), jsRight}});
    registry.AddEnum(QMetaType::fromType<TBorderStyle>(),
                     {{QStringLiteral("bsNone"), bsNone}, {QStringLiteral("bsSingle"), bsSingle}});
    registry.AddEnum(QMetaType::fromType<TBevelCut>(), {{QStringLiteral("bvNone"), bvNone},
                                                        {QStringLiteral("bvLowered"), bvLowered},
                                                        {QStringLiteral("bvRaised"), bvRaised},
                                                        {QStringLiteral("bvSpace"), bvSpace}});
    registry.AddEnum(QMetaType::fromType<THighlightType>(),
                     {{QStringLiteral("htOptions"), htOptions},
                      {QStringLiteral("htSettings"), htSettings},
                      {QStringLiteral("htCalibration"), htCalibration}});
}
