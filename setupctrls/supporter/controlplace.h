#pragma once

#include <concepts>
#include <cstddef>
#include <functional>

// A reference to the place where a control is kept (a page's field, say), not to the control:
// Control() reads the place at every call, so a control created, replaced or cleared later
// is seen as it is then. A place of any pointer type to `Base` or a class derived from it
// fits (`tk::TComboBox* const*` for a TControlPlace<QComboBox>). An empty reference, a null
// place and a place holding null all give null.
template <class Base> class TControlPlace {
public:
    TControlPlace() = default;
    TControlPlace(std::nullptr_t) {} // NOLINT(google-explicit-constructor): no place
    template <class T>
    requires std::derived_from<T, Base>
    TControlPlace(T* const* place) { // NOLINT(google-explicit-constructor): a place converts
        if (place != nullptr)
            FRead = [place]() -> Base* { return *place; };
    }

    Base* Control() const { return FRead ? FRead() : nullptr; }
    bool IsEmpty() const { return !FRead; }

private:
    std::function<Base*()> FRead;
};
