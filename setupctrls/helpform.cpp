/*
 * Builds a help window from a heading, a read-only text view filled from RTF bytes and one button
 * that serves as both default and cancel button. The constructor places the controls at fixed base
 * sizes, then enlarges the client area by a factor taken from the screen size. Clicking the button
 * hides the window and asks the first board image among the direct children of the parent form's
 * client area to show its first highlight.
 */
#include "setupctrls/helpform.h"

#include <algorithm>

#include "setupctrls/boardimage.h"
#include "toolkit/anchors.h"
#include "toolkit/application.h"
#include "toolkit/arith.h"
#include "toolkit/fontfamilies.h"
#include "toolkit/message.h"
#include "toolkit/rtfreader.h"

THelpForm::THelpForm(QWidget* owner, const QByteArray& helpRtf, const QSize& screenSize)
    : TSupportForm(owner) {
    setObjectName(QStringLiteral("HelpForm"));
    SetCaption(QStringLiteral("Instructions for Settings utility"));
    SetPosition(poMainFormCenter);
    QWidget* client = ClientArea();

    HelpLabel = new tk::TLabel(client);
    HelpLabel->setObjectName(QStringLiteral("HelpLabel"));
    HelpLabel->setFont(tk::KitFont(QStringLiteral("Verdana"), kLabelPointSize, true));
    HelpLabel->SetAlignment(tk::taCenter);
    HelpLabel->SetCaption(QStringLiteral("How to use this program"));
    AlignToTop(HelpLabel);

    HelpRich = new QTextEdit(client);
    HelpRich->setObjectName(QStringLiteral("HelpRich"));
    HelpRich->setGeometry(0, kRichTop, kRichWidth, kRichHeight);
    HelpRich->setReadOnly(true);
    HelpRich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HelpRich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = HelpRich->palette();
    palette.setColor(QPalette::Base, tk::ToQColor(kRichColor));
    HelpRich->setPalette(palette);
    tk::ReadRtf(helpRtf, *HelpRich->document()); // what cannot be read is left out
    HelpRich->moveCursor(QTextCursor::Start);    // the reader leaves it after the text

    StartButton = new QPushButton(QStringLiteral("&Start"), client);
    StartButton->setObjectName(QStringLiteral("StartButton"));
    StartButton->setGeometry(0, kButtonTop, kButtonWidth, kButtonHeight);
    SetDefaultButton(StartButton);
    SetCancelButton(StartButton);
    setTabOrder(StartButton, HelpRich);
    StartButton->setFocus();
    connect(StartButton, &QPushButton::clicked, this, [this] { StartButtonClick(StartButton); });

    SetClientWidth(kRichWidth);
    FitToControls();
    SetClientHeight(ClientHeight() + kExtraHeight);
    // Anchors are set after the base layout and before the scaling below, so that the text view
    // takes up the growth while the button keeps to the bottom edge.
    tk::SetAnchors(HelpRich, tk::akLeft | tk::akTop | tk::akRight | tk::akBottom);
    StartButton->move(tk::Div(ClientWidth() - StartButton->width(), 2), StartButton->y());
    tk::SetAnchors(StartButton, tk::TAnchors(tk::akBottom));

    const double f = ScreenScale(screenSize);
    SetClientWidth(static_cast<int>(tk::Round(ClientWidth() * f)));
    SetClientHeight(static_cast<int>(tk::Round(ClientHeight() * f)));
}

// The smaller of the two ratios wins, so the enlarged window fits in both directions, and the
// result never drops below 1. A 1024 x 768 screen gives min(1.71, 1.28) = 1.28; 640 x 480 gives
// 0.8, which becomes 1.
double THelpForm::ScreenScale(const QSize& screenSize) {
    const double f = std::min(screenSize.height() / 450.0, screenSize.width() / 800.0);
    return f >= 1.0 ? f : 1.0;
}

// Hides the window, then lets the main form's board image open its First circle's popup.
// The main form is the window the help window was built on.
void THelpForm::StartButtonClick(QObject* /*sender*/) {
    hide();
    const auto* main = qobject_cast<const tk::TForm*>(parentWidget());
    // Without a parent, or with one that is not a tk::TForm, the click ends with the hide.
    if (main == nullptr)
        return;
    for (QObject* child : main->ClientArea()->children()) {
        if (auto* board = qobject_cast<TBoardImage*>(child)) {
            board->ShowFirstHighlight();
            return;
        }
    }
}
