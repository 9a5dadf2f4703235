#pragma once

#include <QHash>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <functional>

#include "toolkit/events.h"
#include "toolkit/layoutparser.h"

namespace tk {

// What a layout may name: component classes, their events, and properties that need a writer
// of their own. Enumeration values are found through the meta-object system.
class LayoutRegistry {
public:
    // Creates a component inside `parent` (the object of the enclosing component).
    using Factory = std::function<QObject*(QObject* parent, const LayoutNode& node)>;
    using EventSetter = std::function<void(QObject* component, TNotifyEvent handler)>;
    // Writes a value; returns an error message, empty on success.
    using PropertyWriter = std::function<QString(QObject* component, const LayoutValue& value)>;
    // Writes a translated text: `shown` as the catalogue gives it, `source` as the layout
    // stores it (for what must not change with the language, such as names made from it).
    // Returns an error message, empty on success.
    using TextWriter =
        std::function<QString(QObject* component, const QString& shown, const QString& source)>;

    void AddClass(const QString& className, Factory factory);
    void AddEvent(const QString& className, const QString& event, EventSetter setter);
    void AddProperty(const QString& className, const QString& property, PropertyWriter writer);
    // For a property IsTranslatedProperty names, when its value is a string.
    void AddText(const QString& className, const QString& property, TextWriter writer);

    const Factory* FindClass(const QString& className) const;
    // Looked up along the component's class chain, most derived first.
    const EventSetter* FindEvent(const QObject* component, const QString& event) const;
    const PropertyWriter* FindProperty(const QObject* component, const QString& property) const;
    const TextWriter* FindText(const QObject* component, const QString& property) const;

private:
    QHash<QString, Factory> m_classes;
    QHash<QString, EventSetter> m_events;        // "Class.Event"
    QHash<QString, PropertyWriter> m_properties; // "Class.Property"
    QHash<QString, TextWriter> m_texts;          // "Class.Property"
};

// Handlers of the root component, by name.
using LayoutHandlers = QHash<QString, TNotifyEvent>;

// The properties whose strings a person reads: Caption, Items, Lines, Title, Marks, CallHow.
// The loader passes their strings through QCoreApplication::translate, with the layout root's
// name as the context; a string the catalogue does not hold (a name printed on the card) stays
// as written.
bool IsTranslatedProperty(const QString& name);
// Every string of those properties in `layout`, in stored order, each once, empty ones left out:
// what a catalogue may translate (lupdate cannot read a layout; the program's own list of them
// is kept in step with this).
QStringList TranslatedTexts(const LayoutNode& layout);

// Applies a layout to `root`, whose class must be the layout root's class.
//
// Components are constructed in stored order and named; each receives its properties in the
// listed order before its children are made. References to other components are resolved
// once the last component exists. Anything the layout names that does not exist (a class,
// property, enumeration value, component or handler) stops the load with a message naming it.
//
// Besides the components' own Qt properties, a widget understands Left, Top, Width, Height,
// Visible and TabOrder, and a menu item Caption, whose stored text becomes the item's key
// (SetCaptionKey). Texts are translated as IsTranslatedProperty says.
// Windowed children of one parent get the tab order their TabOrder values give.
QString LoadLayout(const LayoutNode& layout, QObject* root, const LayoutRegistry& registry,
                   const LayoutHandlers& handlers);

} // namespace tk
