// The handlers that keep each option panel's list and jumper drawing in step: choosing an
// entry sets the drawing, clicking the drawing selects the matching entry, and entering a
// panel selects the entry that the drawing shows at that moment (so list and drawing never
// contradict each other).
#include "mainform.h"
#include "threejumper.h"
#include "twojumper.h"

namespace {
constexpr int kFirstItem = 0;
constexpr int kSecondItem = 1;
} // namespace

void TMainForm::ClockBoxChange(QObject* /*sender*/) {
    ClockJumper->SetJumperState(ClockBox->ItemIndex() == kFirstItem ? jsLeft : jsRight);
}

void TMainForm::ClockJumperClick(QObject* /*sender*/) {
    if (ClockJumper->JumperState() == jsOpen)
        ClockJumper->SetJumperState(jsLeft);
    ClockBox->SetItemIndex(ClockJumper->JumperState() == jsRight ? kSecondItem : kFirstItem);
}

void TMainForm::ClockPanelEnter(QObject* /*sender*/) {
    ClockBox->SetItemIndex(ClockJumper->JumperState() == jsRight ? kSecondItem : kFirstItem);
}

void TMainForm::ProtocolBoxChange(QObject* /*sender*/) {
    if (ProtocolBox->ItemIndex() == kFirstItem) {
        _485Jumper->SetClosed(true);
        _422Jumper->SetClosed(false);
    } else {
        _422Jumper->SetClosed(true);
        _485Jumper->SetClosed(false);
    }
}

void TMainForm::_422JumperClick(QObject* /*sender*/) {
    if (_422Jumper->Closed()) {
        _485Jumper->SetClosed(false);
        ProtocolBox->SetItemIndex(kSecondItem);
    } else {
        _485Jumper->SetClosed(true);
        ProtocolBox->SetItemIndex(kFirstItem);
    }
}

void TMainForm::_485JumperClick(QObject* /*sender*/) {
    if (_485Jumper->Closed()) {
        _422Jumper->SetClosed(false);
        ProtocolBox->SetItemIndex(kFirstItem);
    } else {
        _422Jumper->SetClosed(true);
        ProtocolBox->SetItemIndex(kSecondItem);
    }
}

void TMainForm::ProtocolPanelEnter(QObject* /*sender*/) {
    ProtocolBox->SetItemIndex(_422Jumper->Closed() ? kSecondItem : kFirstItem);
}

void TMainForm::TermoutBoxChange(QObject* /*sender*/) {
    TermoutJumper->SetClosed(TermoutBox->ItemIndex() == kFirstItem);
}

void TMainForm::TerminateInBoxChange(QObject* /*sender*/) {
    TerminateInJumper->SetClosed(TerminateInBox->ItemIndex() == kFirstItem);
}

void TMainForm::TermoutJumperClick(QObject* /*sender*/) {
    TermoutBox->SetItemIndex(TermoutJumper->Closed() ? kFirstItem : kSecondItem);
}

void TMainForm::TerminateInJumperClick(QObject* /*sender*/) {
    TerminateInBox->SetItemIndex(TerminateInJumper->Closed() ? kFirstItem : kSecondItem);
}

void TMainForm::TerminateInPanelEnter(QObject* /*sender*/) {
    TerminateInBox->SetItemIndex(TerminateInJumper->Closed() ? kFirstItem : kSecondItem);
}

void TMainForm::TermoutPanelEnter(QObject* /*sender*/) {
    TermoutBox->SetItemIndex(TermoutJumper->Closed() ? kFirstItem : kSecondItem);
}
