#pragma once

#include <QByteArray>
#include <QPushButton>
#include <QSize>
#include <QTextEdit>

#include "setupctrls/supporter/supportform.h"
#include "toolkit/label.h"

// The help window "Instructions for Settings utility": a heading, the help text (RTF) in a
// read-only rich-text view, and "Start", which hides the window and opens the first circle's
// popup on the main form's board image. Enter and Escape both press "Start".
//
// The window is built whole by its constructor, for a screen of the given size: text view and
// button fitted, then enlarged by ScreenScale(screen), the view growing with the window and
// the button staying centred at the bottom.
class THelpForm : public TSupportForm {
    Q_OBJECT
public:
    static constexpr int kRichTop = 24;
    static constexpr int kRichWidth = 305;
    static constexpr int kRichHeight = 73;
    static constexpr tk::TColor kRichColor = 0xDDDDDD;
    static constexpr int kButtonTop = 105;
    static constexpr int kButtonWidth = 173;
    static constexpr int kButtonHeight = 25;
    static constexpr int kExtraHeight = 8;
    static constexpr int kLabelPointSize = 12;

    THelpForm(QWidget* owner, const QByteArray& helpRtf, const QSize& screenSize);

    tk::TLabel* HelpLabel() const { return FHelpLabel; }
    QTextEdit* HelpRich() const { return FHelpRich; }
    QPushButton* StartButton() const { return FStartButton; }

    void StartButtonClick(QObject* sender);

    // The smaller of height / 450 and width / 800, and at least 1.
    static double ScreenScale(const QSize& screenSize);

private:
    tk::TLabel* FHelpLabel = nullptr;
    QTextEdit* FHelpRich = nullptr;
    QPushButton* FStartButton = nullptr;
};
