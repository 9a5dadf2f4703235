#pragma once

// The program's identity on the desktop.

// The application id: the name of the desktop entry, the AppStream metainfo and the icon, and
// the app id a Wayland compositor matches them by.
inline constexpr char kApplicationId[] = "com.quelmar.QxLink2Settings";

// Name, version and desktop entry; before the application object exists, so that the command
// line's --version and the platform plugin see them.
void DescribeApplication();

// The icon of every window of the program; once the application object exists.
void SetApplicationIcon();
