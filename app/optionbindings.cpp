// The handlers that keep each option panel's list and jumper drawing in step: choosing an
// entry sets the drawing, clicking the drawing selects the matching entry, and entering a
// panel selects the entry that the drawing shows at that moment (so list and drawing never
// contradict each other). The card's description of each option drives all three.
#include "app/mainform.h"
#include "setupctrls/panels/threejumper.h"
#include "setupctrls/panels/twojumper.h"

namespace {

int StateOf(const TJumperControl* jumper) {
    if (const auto* two = qobject_cast<const TTwoJumper*>(jumper))
        return two->Closed() ? card::kJumperClosed : card::kJumperOpen;
    return static_cast<const TThreeJumper*>(jumper)->JumperState();
}

void SetStateOf(TJumperControl* jumper, int state) {
    if (auto* two = qobject_cast<TTwoJumper*>(jumper))
        two->SetClosed(state == card::kJumperClosed);
    else
        static_cast<TThreeJumper*>(jumper)->SetJumperState(static_cast<TJumperState>(state));
}

} // namespace

// The entry whose drawing `jumper` shows; the first entry when none does.
int TMainForm::EntryShownBy(const TOption& option, int jumper) const {
    const int state = StateOf(option.Jumpers[jumper]);
    const card::Option& described = card::Describe(option.Id);
    for (int item = 0; item < card::kEntryCount; ++item)
        if (described.entries[size_t(item)].drawnStates[size_t(jumper)] == state)
            return item;
    return 0;
}

void TMainForm::SetJumpersTo(const TOption& option, int item) {
    const card::Entry& entry = card::Describe(option.Id).entries[size_t(item)];
    for (int j = 0; j < option.Jumpers.size(); ++j)
        SetStateOf(option.Jumpers[j], entry.drawnStates[size_t(j)]);
}
// Any selection but the first entry sets the second entry's drawing.
void TMainForm::OptionBoxChange(const TOption& option) {
    SetJumpersTo(option, option.Box->ItemIndex() == 0 ? 0 : 1);
}

// The clicked jumper has already changed its state: the entry it now shows is selected and
// the option's other jumpers follow it.
void TMainForm::OptionJumperClick(const TOption& option, int jumper) {
    const int item = EntryShownBy(option, jumper);
    SetJumpersTo(option, item);
    option.Box->SetItemIndex(item);
}

void TMainForm::OptionPanelEnter(const TOption& option) {
    option.Box->SetItemIndex(EntryShownBy(option, 0));
}
