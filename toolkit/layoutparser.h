#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

namespace tk {

// The text form of a stored layout: a tree of components, each with its properties in the
// order they are applied.
//
//     # a comment
//     BoardImage1: TBoardImage {
//         Left = 142                      integer (decimal, or 0x hexadecimal, may be negative)
//         Title = "&Communication Protocol"   string, with \" \\ \n escapes
//         Stretch = true                  identifier: boolean, enumeration value,
//         First = ProtocolHighlight3          component reference or handler name
//         FinalAnchors = {akLeft, akTop}  set of identifiers
//         Lines = [                       list of strings, one per line (or on one line,
//             "first line"                    separated by commas)
//             ""
//         ]
//         ProtocolHighlight3: TBoardHighlight { ... }   a child component
//     }
//
// The type an identifier stands for is decided by the property it is written to.
struct LayoutIdentifier {
    QString name;
    bool operator==(const LayoutIdentifier&) const = default;
};
struct LayoutSet {
    QStringList names;
    bool operator==(const LayoutSet&) const = default;
};
using LayoutValue = std::variant<qint64, QString, LayoutIdentifier, QStringList, LayoutSet>;

struct LayoutProperty {
    QString name;
    LayoutValue value;
    int line = 0;
};

struct LayoutNode {
    QString name;
    QString className;
    QList<LayoutProperty> properties;
    QList<LayoutNode> children;
    int line = 0;
};

struct LayoutParseResult {
    LayoutNode root;
    QString error; // "line N: ..." on failure
    bool ok() const { return error.isEmpty(); }
};

LayoutParseResult ParseLayout(const QString& text);

} // namespace tk
