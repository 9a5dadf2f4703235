/*
 * Builds the components of a parsed layout inside an existing root object and returns the first
 * problem with its line, or an empty string on success. LayoutRegistry holds the factories and
 * writers, which Loader looks up while it walks the tree, giving a component its properties before
 * making its children. Captions and similar texts are translated on the way, and TranslatedTexts
 * gathers the strings this concerns without building anything. References between components and
 * tab orders wait until the whole tree stands.
 */
#include "toolkit/layoutloader.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMetaProperty>
#include <QWidget>
#include <algorithm>
#include <map>

#include "toolkit/captionkey.h"

namespace tk {

void LayoutRegistry::AddClass(const QString& className, Factory factory) {
    m_classes.insert(className, std::move(factory));
}

// Events, properties and texts share one key form, class and member joined by a dot, as in
// "TComboBox.OnChange". findAlongClassChain builds the same key, so the two must change together.
void LayoutRegistry::AddEvent(const QString& className, const QString& event, EventSetter setter) {
    m_events.insert(className + QLatin1Char('.') + event, std::move(setter));
}

void LayoutRegistry::AddProperty(const QString& className, const QString& property,
                                 PropertyWriter writer) {
    m_properties.insert(className + QLatin1Char('.') + property, std::move(writer));
}

void LayoutRegistry::AddText(const QString& className, const QString& property, TextWriter writer) {
    m_texts.insert(className + QLatin1Char('.') + property, std::move(writer));
}

// The pointer leads into the registry's own table, so use it before registering anything further.
// Null means the class is unknown.
const LayoutRegistry::Factory* LayoutRegistry::FindClass(const QString& className) const {
    const auto it = m_classes.constFind(className);
    return it == m_classes.constEnd() ? nullptr : &*it;
}

namespace {

// A class's name without its namespace: layouts name classes as "TLabel", not "tk::TLabel".
QString plainClassName(const QMetaObject* mo) {
    const QString name = QString::fromLatin1(mo->className());
    // In "tk::TLabel" the last colon is at index 3, so mid(4) leaves "TLabel". Without a colon
    // lastIndexOf gives -1, and mid(0) keeps the whole name.
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

// Searches from the component's own class up to QObject, so an entry for a derived class wins over
// one for its base. For a TLabel the keys begin with TLabel, then QLabel, QFrame, QWidget and
// QObject.
template <typename Map>
const typename Map::mapped_type* findAlongClassChain(const Map& map, const QObject* component,
                                                     const QString& member) {
    for (const QMetaObject* mo = component->metaObject(); mo != nullptr; mo = mo->superClass()) {
        const auto it = map.constFind(plainClassName(mo) + QLatin1Char('.') + member);
        if (it != map.constEnd())
            return &*it;
    }
    return nullptr;
}

} // namespace

const LayoutRegistry::EventSetter* LayoutRegistry::FindEvent(const QObject* component,
                                                             const QString& event) const {
    return findAlongClassChain(m_events, component, event);
}

const LayoutRegistry::PropertyWriter* LayoutRegistry::FindProperty(const QObject* component,
                                                                   const QString& property) const {
    return findAlongClassChain(m_properties, component, property);
}

const LayoutRegistry::TextWriter* LayoutRegistry::FindText(const QObject* component,
                                                           const QString& property) const {
    return findAlongClassChain(m_texts, component, property);
}

// The name alone decides, whatever the component's class, and the match is case-sensitive. Loading
// and TranslatedTexts both ask here, which keeps the listed texts and the translated ones in step.
bool IsTranslatedProperty(const QString& name) {
    static const char* const kTranslated[] = {"Caption", "Items", "Lines",
                                              "Title",   "Marks", "CallHow"};
    return std::find(std::begin(kTranslated), std::end(kTranslated), name) != std::end(kTranslated);
}

namespace {

// A node's own texts come before those of its children, in layout order. Empty strings are left
// out, as Translated never looks them up, and a repeated text is listed once.
void CollectTexts(const LayoutNode& node, QStringList& texts) {
    for (const LayoutProperty& p : node.properties) {
        if (!IsTranslatedProperty(p.name))
            continue;
        QStringList strings;
        if (const auto* text = std::get_if<QString>(&p.value))
            strings << *text;
        else if (const auto* list = std::get_if<QStringList>(&p.value))
            strings = *list;
        for (const QString& text : strings)
            if (!text.isEmpty() && !texts.contains(text))
                texts << text;
    }
    for (const LayoutNode& child : node.children)
        CollectTexts(child, texts);
}

// translate() gives back the source text when it finds no translation, so an untranslated string
// appears as stored.
QString Translated(const QByteArray& context, const QString& text) {
    if (text.isEmpty())
        return text;
    return QCoreApplication::translate(context.constData(), text.toUtf8().constData());
}

} // namespace

QStringList TranslatedTexts(const LayoutNode& layout) {
    QStringList texts;
    CollectTexts(layout, texts);
    return texts;
}

namespace {

// A property that points to another component, which may come later in the layout. The line is
// kept so that a failure found after the tree is built can still name its place.
struct PendingReference {
    QObject* component;
    QMetaProperty property;
    QString target;
    int line;
};

// Serves a single run: the name table, pending references and error are filled as it goes and not
// reset. Nothing is undone on failure, so components made before the error stay under their
// parents.
class Loader {
public:
    Loader(QObject* root, const LayoutRegistry& registry, const LayoutHandlers& handlers)
        : m_root(root), m_registry(registry), m_handlers(handlers) {}

    QString Run(const LayoutNode& layout) {
        const QString rootClass = plainClassName(m_root->metaObject());
        // The root's own class must match exactly; a root whose class merely derives from the one
        // named in the layout is refused.
        if (layout.className != rootClass)
            return at(
                layout.line,
                QStringLiteral("the layout is for %1, not %2").arg(layout.className, rootClass));
        m_root->setObjectName(layout.name);
        // The context has to be set before any property is applied, since translated() reads it.
        // Entering the root in the name table lets references point to it and keeps a child from
        // taking its name.
        m_context = layout.name.toUtf8();
        m_components.insert(layout.name, m_root);
        // The order matters: references can be resolved only when every component has been made,
        // and each step runs only if the one before it succeeded.
        if (!applyProperties(m_root, layout) || !makeChildren(m_root, layout) ||
            !resolveReferences())
            return m_error;
        applyTabOrders();
        return QString();
    }

private:
    QString at(int line, const QString& message) {
        return QStringLiteral("line %1: %2").arg(line).arg(message);
    }

    // Returning false lets a caller record the error and leave in one statement.
    bool fail(int line, const QString& message) {
        m_error = at(line, message);
        return false;
    }

    bool makeChildren(QObject* parent, const LayoutNode& node) {
        for (const LayoutNode& child : node.children) {
            const LayoutRegistry::Factory* factory = m_registry.FindClass(child.className);
            if (factory == nullptr)
                return fail(child.line, QStringLiteral("unknown class %1 of component %2")
                                            .arg(child.className, child.name));
            if (m_components.contains(child.name))
                return fail(child.line,
                            QStringLiteral("a second component named %1").arg(child.name));
            QObject* component = (*factory)(parent, child);
            if (component == nullptr)
                return fail(child.line, QStringLiteral("class %1 cannot be placed in %2")
                                            .arg(child.className, node.name));
            component->setObjectName(child.name);
            // Entered before the children are made, so a descendant that repeats this name is
            // refused as well.
            m_components.insert(child.name, component);
            if (!applyProperties(component, child) || !makeChildren(component, child))
                return false;
        }
        return true;
    }

    bool applyProperties(QObject* component, const LayoutNode& node) {
        for (const LayoutProperty& p : node.properties) {
            if (!applyProperty(component, node, p))
                return false;
        }
        return true;
    }

    // The first match wins: text writer, property writer, event, Qt property, then the common
    // properties. A registered writer can thus replace a Qt property of the same name. "Width" of
    // a TForm is its declared property, the outer width, while a TLabel declares none and gets the
    // plain widget width from applyCommonProperty.
    bool applyProperty(QObject* component, const LayoutNode& node, const LayoutProperty& stored) {
        const LayoutProperty p = translated(stored);
        const auto* textWriter = m_registry.FindText(component, p.name);
        // The text writer receives both the translated and the stored string. Reading p.value as a
        // string is valid because translated() keeps the kind of value; a value that is not a
        // string goes on to the next lookups.
        if (const auto* source = std::get_if<QString>(&stored.value); textWriter && source) {
            const QString problem = (*textWriter)(component, std::get<QString>(p.value), *source);
            return problem.isEmpty() ||
                   fail(p.line, QStringLiteral("%1.%2: %3").arg(node.name, p.name, problem));
        }
        if (const auto* writer = m_registry.FindProperty(component, p.name)) {
            const QString problem = (*writer)(component, p.value);
            return problem.isEmpty() ||
                   fail(p.line, QStringLiteral("%1.%2: %3").arg(node.name, p.name, problem));
        }
        if (const auto* setter = m_registry.FindEvent(component, p.name))
            return bindHandler(component, *setter, node, p);
        // Qt matches property names by case, so "Width" does not find QWidget's own "width".
        const int index = component->metaObject()->indexOfProperty(p.name.toLatin1().constData());
        if (index >= 0)
            return writeProperty(component, component->metaObject()->property(index), node, p);
        if (applyCommonProperty(component, p, stored))
            return true;
        // applyCommonProperty returns false both for a name it does not handle and for a bad
        // value. Only the second has set m_error, and that message must not be replaced by
        // "unknown property".
        if (!m_error.isEmpty())
            return false;
        return fail(p.line, QStringLiteral("unknown property %1 of %2 (%3)")
                                .arg(p.name, node.name, node.className));
    }

    bool bindHandler(QObject* component, const LayoutRegistry::EventSetter& setter,
                     const LayoutNode& node, const LayoutProperty& p) {
        const auto* name = std::get_if<LayoutIdentifier>(&p.value);
        if (name == nullptr)
            return fail(p.line,
                        QStringLiteral("%1.%2 needs a handler name").arg(node.name, p.name));
        // The layout holds just the handler's name; the function comes from the caller's table,
        // and a name not found there stops the load.
        const auto it = m_handlers.constFind(name->name);
        if (it == m_handlers.constEnd())
            return fail(
                p.line,
                QStringLiteral("unknown handler %1 for %2.%3").arg(name->name, node.name, p.name));
        setter(component, *it);
        return true;
    }

    // Works on a copy, so the stored text remains available as the source. A list keeps its length
    // and order, and values other than strings and lists pass unchanged.
    LayoutProperty translated(const LayoutProperty& p) const {
        if (!IsTranslatedProperty(p.name))
            return p;
        LayoutProperty out = p;
        if (const auto* text = std::get_if<QString>(&p.value))
            out.value = Translated(m_context, *text);
        else if (const auto* list = std::get_if<QStringList>(&p.value)) {
            QStringList texts;
            for (const QString& text : *list)
                texts << Translated(m_context, text);
            out.value = texts;
        }
        return out;
    }

    // Accepts the signed and the unsigned 32-bit range, from -2147483648 to 4294967295. Numbers
    // above 2147483647 wrap to negative ones: 4294967295 becomes -1.
    static bool toInt(const LayoutValue& value, int& out) {
        const auto* number = std::get_if<qint64>(&value);
        if (number == nullptr || *number < INT32_MIN || *number > UINT32_MAX)
            return false;
        out = static_cast<int>(*number);
        return true;
    }

    // Left, Top, Width, Height, Visible and TabOrder of widgets; Caption of menu items, shown
    // translated and kept as stored for the item's key.
    bool applyCommonProperty(QObject* component, const LayoutProperty& p,
                             const LayoutProperty& stored) {
        auto* menu = qobject_cast<QMenu*>(component);
        // A submenu is represented in its parent by its menuAction(), so the caption key sits on a
        // QAction for submenus and plain items alike.
        auto* action = menu != nullptr ? menu->menuAction() : qobject_cast<QAction*>(component);
        if (action != nullptr && p.name == "Caption") {
            const auto* text = std::get_if<QString>(&p.value);
            if (text == nullptr)
                return fail(p.line, QStringLiteral("Caption needs a string"));
            if (menu != nullptr)
                menu->setTitle(*text);
            else
                action->setText(*text);
            SetCaptionKey(action, std::get<QString>(stored.value));
            return true;
        }
        auto* widget = qobject_cast<QWidget*>(component);
        // False without an error tells applyProperty that the name is not handled here.
        if (widget == nullptr)
            return false;
        if (p.name == "Visible") {
            const auto* id = std::get_if<LayoutIdentifier>(&p.value);
            if (id == nullptr || (id->name != "true" && id->name != "false"))
                return fail(p.line, QStringLiteral("Visible needs true or false"));
            widget->setVisible(id->name == "true");
            return true;
        }
        static const char* const geometry[] = {"Left", "Top", "Width", "Height", "TabOrder"};
        if (std::find(std::begin(geometry), std::end(geometry), p.name) == std::end(geometry))
            return false;
        int v = 0;
        if (!toInt(p.value, v))
            return fail(p.line, QStringLiteral("%1 needs a number").arg(p.name));
        // Each name changes one coordinate and takes the other from the widget, so Left and Top
        // may come in either order. TabOrder is only noted, since the neighbours may not exist
        // yet.
        if (p.name == "Left")
            widget->move(v, widget->y());
        else if (p.name == "Top")
            widget->move(widget->x(), v);
        else if (p.name == "Width")
            widget->resize(v, widget->height());
        else if (p.name == "Height")
            widget->resize(widget->width(), v);
        else
            m_tabOrders[widget->parentWidget()].emplace(v, widget);
        return true;
    }

    bool writeProperty(QObject* component, const QMetaProperty& property, const LayoutNode& node,
                       const LayoutProperty& p) {
        const QString where = node.name + QLatin1Char('.') + p.name;
        if (!property.isWritable())
            return fail(p.line, QStringLiteral("%1 is read-only").arg(where));
        QVariant value;
        // convert() may have recorded a more exact message already; the general one is added only
        // when there is none.
        if (!convert(component, property, p, value))
            return m_error.isEmpty()
                       ? fail(p.line, QStringLiteral("%1 cannot take this value").arg(where))
                       : false;
        if (!value.isValid())
            return true; // a reference, written once every component exists
        if (!property.write(component, value))
            return fail(p.line, QStringLiteral("%1 refused the value").arg(where));
        return true;
    }

    // The property's declared type, not the stored value, decides which kinds of value are
    // accepted. On success an invalid `out` means that a reference was put aside, which
    // writeProperty takes as done for now.
    bool convert(QObject* component, const QMetaProperty& property, const LayoutProperty& p,
                 QVariant& out) {
        const QMetaType type = property.metaType();
        if (type.flags() & QMetaType::PointerToQObject) {
            const auto* id = std::get_if<LayoutIdentifier>(&p.value);
            if (id == nullptr)
                return false;
            m_references.push_back({component, property, id->name, p.line});
            return true;
        }
        // A single identifier is looked up as one key; a set with the names A and B is joined to
        // "A|B" and combined by keysToValue. Any other kind of value leaves ok false and fails
        // like an unknown name.
        if (property.isEnumType() || property.isFlagType()) {
            const QMetaEnum meta = property.enumerator();
            bool ok = false;
            int v = 0;
            if (const auto* id = std::get_if<LayoutIdentifier>(&p.value))
                v = meta.keyToValue(id->name.toLatin1().constData(), &ok);
            else if (const auto* set = std::get_if<LayoutSet>(&p.value))
                v = meta.keysToValue(set->names.join(QLatin1Char('|')).toLatin1().constData(), &ok);
            if (!ok)
                return fail(p.line, QStringLiteral("unknown value for %1").arg(p.name));
            // The number is converted to the property's own enum type before it is written.
            out = QVariant(v);
            return out.convert(type);
        }
        switch (type.id()) {
        // Booleans are stored as the identifiers true and false; a number or a string is refused.
        case QMetaType::Bool: {
            const auto* id = std::get_if<LayoutIdentifier>(&p.value);
            if (id == nullptr || (id->name != "true" && id->name != "false"))
                return false;
            out = QVariant(id->name == "true");
            return true;
        }
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong: {
            const auto* number = std::get_if<qint64>(&p.value);
            if (number == nullptr)
                return false;
            out = QVariant(*number);
            return out.convert(type);
        }
        case QMetaType::QString:
            if (const auto* s = std::get_if<QString>(&p.value)) {
                out = QVariant(*s);
                return true;
            }
            return false;
        case QMetaType::QStringList:
            if (const auto* list = std::get_if<QStringList>(&p.value)) {
                out = QVariant(*list);
                return true;
            }
            return false;
        default:
            return fail(p.line, QStringLiteral("%1 has a type the layout cannot write (%2)")
                                    .arg(p.name, QString::fromLatin1(type.name())));
        }
    }

    // Runs once the tree is complete, so a reference may point forwards, backwards or to the root.
    // Each target is checked against the property's class first, to give a clearer message than a
    // failed write would.
    bool resolveReferences() {
        for (const PendingReference& r : m_references) {
            QObject* target = m_components.value(r.target);
            if (target == nullptr)
                return fail(r.line, QStringLiteral("unknown component %1").arg(r.target));
            // The class may be unknown to the meta-type, and then the conversion below is the only
            // check.
            const QMetaObject* wanted = r.property.metaType().metaObject();
            if (wanted != nullptr && !target->metaObject()->inherits(wanted))
                return fail(r.line, QStringLiteral("%1 is a %2, not a %3")
                                        .arg(r.target, plainClassName(target->metaObject()),
                                             plainClassName(wanted)));
            // The variant starts as a QObject pointer and has to become the property's own pointer
            // type, such as QWidget* for FocusControl of a TLabel.
            QVariant value = QVariant::fromValue(target);
            if (!value.convert(r.property.metaType()) || !r.property.write(r.component, value))
                return fail(r.line, QStringLiteral("%1 refused the reference to %2")
                                        .arg(QString::fromLatin1(r.property.name()), r.target));
        }
        return true;
    }

    // Chains the widgets of each parent separately by rising position. With A at 2, B at 0 and C
    // at 1 the calls are (B, C) and then (C, A). Gaps in the numbers do not matter, and a lone
    // widget needs no call.
    void applyTabOrders() {
        for (const auto& [parent, order] : m_tabOrders) {
            QWidget* previous = nullptr;
            for (const auto& [position, widget] : order) {
                if (previous != nullptr)
                    QWidget::setTabOrder(previous, widget);
                previous = widget;
            }
        }
    }

    QObject* m_root;
    // Held by reference, so the registry and the handlers must outlive the run.
    const LayoutRegistry& m_registry;
    const LayoutHandlers& m_handlers;
    QHash<QString, QObject*> m_components;
    std::vector<PendingReference> m_references;
    // A multimap, because two widgets may carry the same position; those keep the order in which
    // they were entered.
    std::map<QWidget*, std::multimap<int, QWidget*>> m_tabOrders;
    // Empty as long as nothing has failed. applyProperty and writeProperty test it to tell a
    // reported failure from an unreported one, so it must be set only on failure.
    QString m_error;
    QByteArray m_context; // the layout root's name, the catalogue's context for its texts
};

} // namespace

// Each call gets a fresh Loader, so component names need to be unique only within one layout.
QString LoadLayout(const LayoutNode& layout, QObject* root, const LayoutRegistry& registry,
                   const LayoutHandlers& handlers) {
    return Loader(root, registry, handlers).Run(layout);
}

} // namespace tk
