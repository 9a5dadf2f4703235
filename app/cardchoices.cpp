#include "app/cardchoices.h"

#include "app/mainform.h"

namespace {

struct OptionList {
    const char* title;
    tk::TComboBox* TMainForm::*box;
};

constexpr OptionList kOptionLists[] = {
    {"Communication Protocol", &TMainForm::ProtocolBox},
    {"Output Termination", &TMainForm::TermoutBox},
    {"Input Termination", &TMainForm::TerminateInBox},
    {"Clock Rate", &TMainForm::ClockBox},
};

} // namespace

const CardChoice* FindCardChoice(const CardChoices& choices, const QString& title) {
    for (const CardChoice& choice : choices)
        if (choice.title == title)
            return &choice;
    return nullptr;
}

CardChoices ReadCardChoices(const TMainForm& page) {
    CardChoices choices;
    for (const OptionList& option : kOptionLists) {
        CardChoice choice{QString::fromLatin1(option.title), -1, QString()};
        if (const tk::TComboBox* box = page.*option.box) {
            choice.index = box->ItemIndex();
            choice.text = box->currentText();
        }
        choices << choice;
    }
    return choices;
}

void WatchCardChoices(const TMainForm& page, const QObject* receiver,
                      const std::function<void()>& changed) {
    for (const OptionList& option : kOptionLists)
        if (const tk::TComboBox* box = page.*option.box)
            QObject::connect(box, &QComboBox::currentIndexChanged, receiver,
                             [changed](int) { changed(); });
}

CardChoices ReadShownCardChoices(const TMainForm& page) {
    CardChoices choices = ReadCardChoices(page);
    for (int i = 0; i < choices.size(); ++i) {
        const tk::TComboBox* box = page.*kOptionLists[i].box;
        if (choices[i].index < 0 && box != nullptr && box->count() > 0) {
            choices[i].index = 0;
            choices[i].text = box->itemText(0);
        }
    }
    return choices;
}

void SetCardChoices(TMainForm& page, const CardChoices& choices) {
    for (const OptionList& option : kOptionLists) {
        tk::TComboBox* box = page.*option.box;
        const CardChoice* choice = FindCardChoice(choices, QString::fromLatin1(option.title));
        if (box == nullptr || choice == nullptr)
            continue;
        const int index = box->findText(choice->text);
        if (index < 0)
            continue;
        // What a user's choice does: the list takes the entry, then its change event fires.
        box->SetItemIndex(index);
        tk::Fire(box->OnChange(), box);
    }
}
