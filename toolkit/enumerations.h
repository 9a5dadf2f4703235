#pragma once

#include <QFlags>
#include <QObject>
#include <cstdint>

// The toolkit's enumerations, declared to Qt's meta-object system so that a stored layout can
// name their values ("alClient", "taCenter", [akLeft, akTop]) and the loader finds them through
// the property that takes them.
namespace tk {

Q_NAMESPACE

enum TAnchorKind : uint8_t { akLeft = 0x1, akTop = 0x2, akRight = 0x4, akBottom = 0x8 };
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_FLAG_NS(TAnchors)

enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)

enum TWindowState : uint8_t { wsNormal, wsMinimized, wsMaximized };
Q_ENUM_NS(TWindowState)

enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)

enum TComboBoxStyle : uint8_t { csDropDown, csDropDownList };
Q_ENUM_NS(TComboBoxStyle)

} // namespace tk

Q_DECLARE_OPERATORS_FOR_FLAGS(tk::TAnchors)
