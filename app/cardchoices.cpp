#include "cardchoices.h"

#include "mainform.h"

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
