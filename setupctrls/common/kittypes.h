#pragma once

#include <QObject>
#include <cstdint>

// Kit classes recognise each other by exact class: a derived class does not count.
// The one place that rule is written; everything else asks this helper.
template <class T> T* ExactlyAs(QObject* object) {
    return object != nullptr && object->metaObject() == &T::staticMetaObject
               ? static_cast<T*>(object)
               : nullptr;
}
template <class T> const T* ExactlyAs(const QObject* object) {
    return ExactlyAs<T>(const_cast<QObject*>(object));
}

// The kit's enumerations. They carry their names in Qt's meta-object system, so the layout
// loader reads stored values by name; the declarations below bring types and values into the
// global scope, where the kit and its pages name them.
namespace kit {
Q_NAMESPACE

// Which way a drawn jumper lies. otUp and otDown form the horizontal pair, otLeft and otRight
// the vertical pair.
enum TOrientationType : uint8_t { otUp, otDown, otLeft, otRight };

// A three-pin jumper's shunt: none, over the left and middle pins, over the middle and right
// pins (left and right as drawn upright).
enum TJumperState : uint8_t { jsOpen, jsLeft, jsRight };

// Outline of a jumper's body: bsSingle draws it black, bsNone in the body's own colour.
enum TBorderStyle : uint8_t { bsNone, bsSingle };

// A panel's bevel: none, sunk, raised, or a blank band of the bevel's width.
enum TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };

// The kind of a highlight circle: its colour (blue, yellow, red), its menu and its popup's Tag.
enum THighlightType : uint8_t { htOptions, htSettings, htCalibration };

Q_ENUM_NS(TOrientationType)
Q_ENUM_NS(TJumperState)
Q_ENUM_NS(TBorderStyle)
Q_ENUM_NS(TBevelCut)
Q_ENUM_NS(THighlightType)
} // namespace kit

using kit::TBevelCut;
using kit::TBorderStyle;
using kit::THighlightType;
using kit::TJumperState;
using kit::TOrientationType;
using enum kit::TBevelCut;
using enum kit::TBorderStyle;
using enum kit::THighlightType;
using enum kit::TJumperState;
using enum kit::TOrientationType;

// Values outside the enumerations (an integer cast into the type) are refused by the setters.
constexpr bool IsValid(TOrientationType value) {
    return value <= otRight;
}
constexpr bool IsValid(TJumperState value) {
    return value <= jsRight;
}
constexpr bool IsValid(TBorderStyle value) {
    return value <= bsSingle;
}

constexpr bool IsVertical(TOrientationType value) {
    return value == otLeft || value == otRight;
}

constexpr bool IsValid(TBevelCut value) {
    return value <= bvSpace;
}
