/*
 * Builds the help window at a fixed base size, then lets anchors carry its controls to the size
 * the screen calls for. The order in the constructor matters: controls are placed, the window is
 * fitted, the controls are anchored, and only then is the window enlarged. A click on its button
 * hides the window and passes control to the main form's board image.
 */
#include "setupctrls/supporter/helpform.h"

#include <algorithm>

#include "setupctrls/board/boardimage.h"
#include "toolkit/anchors.h"
#include "toolkit/arith.h"
#include "toolkit/fontfamilies.h"
#include "toolkit/rtfreader.h"

THelpForm::THelpForm(QWidget* owner, const QByteArray& helpRtf, const QSize& screenSize)
    : TSupportForm(owner) {
    setObjectName(QStringLiteral("HelpForm"));
    SetCaption(tr("Instructions for Settings utility"));
    SetPosition(poMainFormCenter);
    QWidget* client = ClientArea();

    FHelpLabel = new tk::TLabel(client);
    FHelpLabel->setObjectName(QStringLiteral("HelpLabel"));
    FHelpLabel->setFont(tk::KitFont(QStringLiteral("Verdana"), kLabelPointSize, true));
    FHelpLabel->SetAlignment(tk::taCenter);
    FHelpLabel->SetCaption(tr("How to use this program"));
    AlignToTop(FHelpLabel);

    FHelpRich = new QTextEdit(client);
    FHelpRich->setObjectName(QStringLiteral("HelpRich"));
    FHelpRich->setGeometry(0, kRichTop, kRichWidth, kRichHeight);
    FHelpRich->setReadOnly(true);
    FHelpRich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FHelpRich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = FHelpRich->palette();
    palette.setColor(QPalette::Base, tk::ToQColor(kRichColor));
    FHelpRich->setPalette(palette);
    tk::ReadRtf(helpRtf, *FHelpRich->document()); // what cannot be read is left out
    FHelpRich->moveCursor(QTextCursor::Start);    // the reader leaves it after the text

    FStartButton = new QPushButton(tr("&Start"), client);
    FStartButton->setObjectName(QStringLiteral("StartButton"));
    FStartButton->setGeometry(0, kButtonTop, kButtonWidth, kButtonHeight);
    SetDefaultButton(FStartButton);
    SetCancelButton(FStartButton);
    setTabOrder(FStartButton, FHelpRich);
    FStartButton->setFocus();
    connect(FStartButton, &QPushButton::clicked, this, [this] { StartButtonClick(FStartButton); });

    // The controls reach 305 across and 130 down, so the fit gives 305 x 130 and the extra height
    // makes it 138. Anchoring waits for that, or the view would grow by those 8 pixels too.
    SetClientWidth(kRichWidth);
    FitToControls();
    SetClientHeight(ClientHeight() + kExtraHeight);
    tk::SetAnchors(FHelpRich, tk::akLeft | tk::akTop | tk::akRight | tk::akBottom);
    FStartButton->move(tk::Div(ClientWidth() - FStartButton->width(), 2), FStartButton->y());
    tk::SetAnchors(FStartButton, tk::TAnchors(tk::akBottom));

    // On a 1920 x 1080 screen the factor is 2.4, so 305 x 138 becomes 732 x 331.
    const double f = ScreenScale(screenSize);
    SetClientWidth(static_cast<int>(tk::Round(ClientWidth() * f)));
    SetClientHeight(static_cast<int>(tk::Round(ClientHeight() * f)));
}

// The tighter dimension decides: 1024 x 768 gives min(1.71, 1.28) = 1.28. An invalid QSize (-1 x
// -1) gives a negative factor, hence 1.0.
double THelpForm::ScreenScale(const QSize& screenSize) {
    const double f = std::min(screenSize.height() / 450.0, screenSize.width() / 800.0);
    return f >= 1.0 ? f : 1.0;
}

// Hides the window, then lets the main form's board image open its First circle's popup.
// The main form is the window the help window was built on.
void THelpForm::StartButtonClick(QObject* /*sender*/) {
    hide();
    const auto* main = qobject_cast<const tk::TForm*>(parentWidget());
    if (main == nullptr)
        return;
    // Only direct children of the client area are searched, and the first board found is used.
    for (QObject* child : main->ClientArea()->children()) {
        if (auto* board = qobject_cast<TBoardImage*>(child)) {
            board->ShowFirstHighlight();
            return;
        }
    }
}
