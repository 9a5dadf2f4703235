#pragma once

#include "toolkit/layoutloader.h"

// Registers the component kit's classes for stored layouts: TBoardImage, TBoardHighlight,
// TRadioPanel, TTwoJumper, TThreeJumper and TSetupSupporter, with their events and
// enumerations, and the board image's Picture (a compiled-in JPEG named by its resource path).
void RegisterKitClasses(tk::LayoutRegistry& registry);
