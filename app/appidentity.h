#pragma once

#include <QIcon>

// The program's identity on the desktop.

// The application id: the name of the desktop entry, the AppStream metainfo and the icon, and
// the app id a Wayland compositor matches them by.
inline constexpr char kApplicationId[] = "com.quelmar.QxLink2Settings";

// Name, version and desktop entry; before the application object exists, so that the command
// line's --version and the platform plugin see them.
void DescribeApplication();

// The icon of every window of the program; once the application object exists.
void SetApplicationIcon();

// The icon of the small tool windows (the popups): the program's icon in only the sizes a window
// manager shows on such a window. On X11 a window's icon goes to the window manager in every size
// it has, converted when the window is made; the large ones would cost every popup's first
// showing. The sizes are drawn by the program's icon, which has read them for the page already.
QIcon ToolWindowIcon(const QIcon& programIcon);
