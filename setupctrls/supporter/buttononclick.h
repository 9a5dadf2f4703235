#pragma once

#include "toolkit/events.h"

class QAbstractButton;

// A button's OnClick: one handler at a time, called with the button as sender when it is
// clicked. Setting another replaces the one before (an unassigned handler only removes it);
// every other connection of the button's clicked signal stays.
void SetButtonOnClick(QAbstractButton* button, tk::TNotifyEvent handler);
