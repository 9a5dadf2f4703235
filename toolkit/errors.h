#pragma once

#include <stdexcept>

namespace tk {

// The system refused a resource the program asked for (a timer, a window).
class EOutOfResources : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tk
