#pragma once

#include <QList>
#include <QString>
#include <functional>

class QObject;
class TMainForm;

// One option of the card page as its list shows it: the option's title (its Settings-menu
// entry without "&"), the chosen entry's index (-1 while nothing is chosen) and the entry's
// text.
struct CardChoice {
    QString title;
    int index = -1;
    QString text;

    bool operator==(const CardChoice&) const = default;
};

// The page's four options in the Settings menu's order: Communication Protocol, Output
// Termination, Input Termination, Clock Rate.
using CardChoices = QList<CardChoice>;

// The choice titled `title`; nullptr when there is none.
const CardChoice* FindCardChoice(const CardChoices& choices, const QString& title);

// What the page's lists show now.
CardChoices ReadCardChoices(const TMainForm& page);

// Calls `changed` whenever one of the page's lists changes its selection, whether the user
// chose an entry or code set it. The connections end with `receiver`.
void WatchCardChoices(const TMainForm& page, const QObject* receiver,
                      const std::function<void()>& changed);

// What the page shows: a list without a selection counts as its first entry, the one its
// drawing starts with.
CardChoices ReadShownCardChoices(const TMainForm& page);

// Selects each option's entry (found by its text) in the page's list and sets the drawing the
// way choosing that entry does. Options and entries the page lacks are left alone.
void SetCardChoices(TMainForm& page, const CardChoices& choices);
