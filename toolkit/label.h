#pragma once

#include <QLabel>

#include "toolkit/enumerations.h"
#include "toolkit/widgetpicture.h"

namespace tk {

// A plain text label sized to its caption: the width follows the text, keeping the left edge
// (the right edge when right-justified, the centre when centred). Unless its text can be
// selected, it keeps a picture of itself (TWidgetPicture), so a window shown again copies its
// labels instead of laying out and drawing their text anew.
class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(tk::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(QWidget* FocusControl READ FocusControl WRITE SetFocusControl)

public:
    explicit TLabel(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& value);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment value);
    // The control the label names (its buddy): screen readers read the label as that
    // control's label, and an accelerator in the caption moves the focus there.
    QWidget* FocusControl() const { return buddy(); }
    void SetFocusControl(QWidget* value) { setBuddy(value); }

    // Whether the next plain paint comes from the kept picture (for tests).
    bool HasPicture() const { return m_picture.Kept(); }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void AdjustBounds();
    std::optional<QVariantList> PictureState() const;
    void DrawPlainText(QPainter& painter);

    TAlignment m_alignment = taLeftJustify;
    TWidgetPicture m_picture;
};

} // namespace tk
