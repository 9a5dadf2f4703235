#pragma once

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

// The X connection Qt holds, for the toolkit's own sources (only the toolkit is built with
// xcb's headers).
namespace tk {

// A reply from the X server, freed with the C library's free as xcb asks.
template <typename T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

// Qt's connection to the X server; null on any other platform (offscreen, Wayland).
xcb_connection_t* X11Connection();

// The atom named `name`, made when it does not exist yet; XCB_ATOM_NONE when the server does
// not answer. One round trip to the server.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name);

} // namespace tk
