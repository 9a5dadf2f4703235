#pragma once

#include <functional>

#include "app/cardoptions.h"

class QObject;
class TMainForm;

// The page's choices: read from its lists, watched, and set as a user would.

// What the page's lists show now.
CardChoices ReadCardChoices(const TMainForm& page);

// Calls `changed` whenever one of the page's lists changes its selection, whether the user
// chose an entry or code set it. The connections end with `receiver`.
void WatchCardChoices(const TMainForm& page, const QObject* receiver,
                      const std::function<void()>& changed);

// What the page shows: a list without a selection counts as its first entry, the one its
// drawing starts with.
CardChoices ReadShownCardChoices(const TMainForm& page);

// Selects each option's entry in the page's list and sets the drawing the way choosing that
// entry does. Options the page lacks and entries outside a list are left alone.
void SetCardChoices(TMainForm& page, const CardChoices& choices);
