/*
 * Collects the installed-card texts through a callback and shows them in a window whose body comes
 * from BuildMemoAndClose.
 */
#include "setupctrls/supporter/pciform.h"

#include <algorithm>

#include "toolkit/fontfamilies.h"

QStringList ListCardLines(QObject* sender, int32_t count, const TPCIEvent& getCardString) {
    QStringList lines;
    if (!getCardString)
        return lines;
    // A count of 100 is cut to 64, and -1 leaves the loop without a pass.
    const int32_t asked = std::min(count, kMaxListedCards);
    for (int32_t index = 0; index < asked; ++index) {
        QString line = getCardString(sender, index);
        // Skipped answers close up the list, so a line's position is not its card index.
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
    const TMemoAndClose body =
        BuildMemoAndClose(this, QStringLiteral("PCIMemo"), kButtonLeft, TClosePlace::AsBuilt,
                          tr("Close"), std::move(closeClick));
    FPCIMemo = body.Memo;
    FCloseButton = body.CloseButton;
    FPCIMemo->setFont(tk::KitFont(QStringLiteral("Tahoma"), kMemoPointSize, true));
}

QStringList TPCIForm::Lines() const {
    const QString text = FPCIMemo->toPlainText();
    // Splitting an empty text would give one empty line, not none. A line that itself holds a
    // newline comes back from SetLines as two.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TPCIForm::SetLines(const QStringList& lines) {
    FPCIMemo->setPlainText(lines.join(QLatin1Char('\n')));
}
