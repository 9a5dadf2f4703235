#pragma once

// Makes the component kit readable to screen readers (Qt accessibility, AT-SPI on Linux):
//
// - a highlight circle is a push button named after its option, what it marks and its port,
//   and its press action opens the group's popup pinned;
// - a drawn jumper is a push button named after the labels that name it ("RS422 jumper"),
//   its description is its state in words, and its press action is a click;
// - the popup's empty status bar is left out of the tree.
//
// Installs the kit's factory into Qt's accessibility (installing it again changes nothing);
// call it before the first window is shown.
void InstallKitAccessibility();
