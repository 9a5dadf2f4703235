/*
 * Collects card descriptions through a callback and shows text lines in a window with a read-only
 * memo and a Close button. ListCardLines works without the form, and SetLines puts a list into the
 * memo. The form keeps no list of its own: Lines reads the memo's text back.
 */
#include "pciform.h"

#include <algorithm>

#include "anchors.h"
#include "fontfamilies.h"

QStringList ListCardLines(QObject* sender, int32_t count, const TPCIEvent& getCardString) {
    QStringList lines;
    if (!getCardString)
        return lines;
    const int32_t asked = std::min(count, kMaxListedCards);
    // A count of zero or less asks for nothing. Empty answers are dropped: with a count of 3 and
    // nothing for index 1, two lines result.
    for (int32_t index = 0; index < asked; ++index) {
        QString line = getCardString(sender, index);
        if (!line.isEmpty())
            lines.append(std::move(line));
    }
    return lines;
}

TPCIForm::TPCIForm(QWidget* owner, const QString& caption, tk::TNotifyEvent closeClick)
    : TSupportForm(owner) {
    setObjectName(QStringLiteral("PCIForm"));
    SetCaption(caption);
    SetPosition(poDefaultPosOnly);
    QWidget* client = ClientArea();

    PCIMemo = new QPlainTextEdit(client);
    PCIMemo->setObjectName(QStringLiteral("PCIMemo"));
    PCIMemo->setGeometry(kMemoLeft, kMemoTop, kMemoWidth, kMemoHeight);
    PCIMemo->setFont(tk::KitFont(QStringLiteral("Tahoma"), kMemoPointSize, true));
    PCIMemo->setReadOnly(true);
    PCIMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PCIMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    CloseButton = new QPushButton(QStringLiteral("Close"), client);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry(kButtonLeft, kButtonTop, kButtonWidth, kButtonHeight);
    SetCancelButton(CloseButton);
    // The memo was created first and would otherwise come before the button.
    setTabOrder(CloseButton, PCIMemo);
    CloseButton->setFocus();
    connect(CloseButton, &QPushButton::clicked, this,
            [this, closeClick] { tk::Fire(closeClick, CloseButton); });

    FitToControls();
    tk::SetAnchors(PCIMemo, tk::akLeft | tk::akTop | tk::akRight | tk::akBottom);
    tk::SetAnchors(CloseButton, tk::TAnchors(tk::akBottom));
}

QStringList TPCIForm::Lines() const {
    const QString text = PCIMemo->toPlainText();
    // Splitting an empty text would give one empty line instead of no lines.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TPCIForm::SetLines(const QStringList& lines) {
    PCIMemo->setPlainText(lines.join(QLatin1Char('\n')));
}
