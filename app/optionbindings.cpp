// The handlers that keep each option panel's list and jumper drawing in step: choosing an
// entry sets the drawing, clicking the drawing selects the matching entry, and entering a
// panel selects the entry that the drawing shows at that moment (so list and drawing never
// contradict each other). One row per option drives all three.
#include "app/mainform.h"
#include "setupctrls/panels/threejumper.h"
#include "setupctrls/panels/twojumper.h"

namespace {

// A two-pin jumper's states as a number beside a three-pin jumper's TJumperState.
constexpr int kOpen = 0;
constexpr int kClosed = 1;

int StateOf(const TJumperControl* jumper) {
    if (const auto* two = qobject_cast<const TTwoJumper*>(jumper))
        return two->Closed() ? kClosed : kOpen;
    return static_cast<const TThreeJumper*>(jumper)->JumperState();
}

void SetStateOf(TJumperControl* jumper, int state) {
    if (auto* two = qobject_cast<TTwoJumper*>(jumper))
        two->SetClosed(state == kClosed);
    else
        static_cast<TThreeJumper*>(jumper)->SetJumperState(static_cast<TJumperState>(state));
}

} // namespace

// The options of the card page: each list has two entries, and each entry sets every jumper
// of its option to one state. The first jumper tells which entry the drawing shows.
const TMainForm::TOptionRow TMainForm::kOptionRows[kOptionCount] = {
    {"ClockPanel", "ClockBox", {"ClockJumper", nullptr}, {{jsLeft, 0}, {jsRight, 0}}},
    {"TerminateInPanel",
     "TerminateInBox",
     {"TerminateInJumper", nullptr},
     {{kClosed, 0}, {kOpen, 0}}},
    {"TermoutPanel", "TermoutBox", {"TermoutJumper", nullptr}, {{kClosed, 0}, {kOpen, 0}}},
    {"ProtocolPanel",
     "ProtocolBox",
     {"_422Jumper", "_485Jumper"},
     {{kOpen, kClosed}, {kClosed, kOpen}}},
};

// The entry whose drawing `jumper` shows; the first entry when none does.
int TMainForm::EntryShownBy(const TOption& option, int jumper) const {
    const int state = StateOf(option.Jumpers[jumper]);
    const TOptionRow& row = kOptionRows[option.Row];
    for (int item = 0; item < kEntries; ++item)
        if (row.Entries[item][jumper] == state)
            return item;
    return 0;
}

void TMainForm::SetJumpersTo(const TOption& option, int item) {
    for (int j = 0; j < option.Jumpers.size(); ++j)
        SetStateOf(option.Jumpers[j], kOptionRows[option.Row].Entries[item][j]);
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
