/*
 * Moves the card's option choices between the page's lists and plain CardChoices values. Reading
 * gives one choice per id, in kOptionIds order, with index -1 where the page has no list. Writing
 * goes through the lists and their change handlers, so the page reacts as it does to a user.
 */
#include "app/cardchoices.h"

#include "app/mainform.h"

CardChoices ReadCardChoices(const TMainForm& page) {
    CardChoices choices;
    for (const card::OptionId option : card::kOptionIds) {
        const tk::TComboBox* box = page.OptionBox(option);
        choices << CardChoice{option, box != nullptr ? box->ItemIndex() : -1};
    }
    return choices;
}

void WatchCardChoices(const TMainForm& page, const QObject* receiver,
                      const std::function<void()>& changed) {
    for (const card::OptionId option : card::kOptionIds)
        if (const tk::TComboBox* box = page.OptionBox(option))
            QObject::connect(box, &QComboBox::currentIndexChanged, receiver,
                             [changed](int) { changed(); });
}

CardChoices ReadShownCardChoices(const TMainForm& page) {
    CardChoices choices = ReadCardChoices(page);
    for (CardChoice& choice : choices) {
        const tk::TComboBox* box = page.OptionBox(choice.option);
        // A missing or empty list has no first entry to stand for, so its choice stays at -1.
        if (choice.index < 0 && box != nullptr && box->count() > 0)
            choice.index = 0;
    }
    return choices;
}

void SetCardChoices(TMainForm& page, const CardChoices& choices) {
    for (const CardChoice& choice : choices) {
        tk::TComboBox* box = page.OptionBox(choice.option);
        // A choice read as -1 is skipped, so writing it back keeps the list's current selection.
        if (box == nullptr || choice.index < 0 || choice.index >= box->count())
            continue;
        // What a user's choice does: the list takes the entry, then its change event fires.
        box->SetItemIndex(choice.index);
        tk::Fire(box->OnChange(), box);
    }
}
