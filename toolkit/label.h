#pragma once

#include <QLabel>

namespace tk {

enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };

// A plain text label sized to its caption: the width follows the text, keeping the left edge
// (the right edge when right-justified, the centre when centred).
class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(tk::TAlignment Alignment READ Alignment WRITE SetAlignment)

public:
    explicit TLabel(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& value);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment value);

protected:
    void changeEvent(QEvent* event) override;

private:
    void AdjustBounds();

    TAlignment m_alignment = taLeftJustify;
};

} // namespace tk
