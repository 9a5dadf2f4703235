#pragma once

#include <QList>
#include <QPointer>
#include <QPushButton>

#include "toolkit/form.h"

// Where a form built in code goes when it is first shown: where the system puts it, or
// centred over the application's main form.
enum TPosition : uint8_t { poDefaultPosOnly, poMainFormCenter };

// A secondary window the setup supporter builds in code: a sizeable, always-on-top window
// owned by the main form, with a default button (Enter) and a cancel button (Escape).
// Closing it only hides it. A new one has the outer size 320 by 240 and no menu bar, so its
// client area is the whole window.
class TSupportForm : public tk::TForm {
    Q_OBJECT
public:
    static constexpr int kNewWidth = 320;
    static constexpr int kNewHeight = 240;

    explicit TSupportForm(QWidget* owner);

    int ClientWidth() const { return ClientArea()->width(); }
    int ClientHeight() const { return ClientArea()->height(); }
    void SetClientWidth(int value) { SetClientSize(value, ClientHeight()); }
    void SetClientHeight(int value) { SetClientSize(ClientWidth(), value); }
    void SetClientSize(int width, int height);

    // Sizes the client area to its controls: right of the rightmost control plus the
    // smallest left, bottom of the lowest plus the smallest top. Controls aligned to the top
    // count with their height only.
    void FitToControls();

    // Places `control` at the top of the client area across its whole width, and keeps it
    // there as the window resizes.
    void AlignToTop(QWidget* control);

    QPushButton* DefaultButton() const { return FDefaultButton; }
    void SetDefaultButton(QPushButton* button);
    QPushButton* CancelButton() const { return FCancelButton; }
    void SetCancelButton(QPushButton* button) { FCancelButton = button; }

    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition value) { FPosition = value; }

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CenterOnMainForm();

    QPointer<QPushButton> FDefaultButton;
    QPointer<QPushButton> FCancelButton;
    QList<QPointer<QWidget>> FTopAligned;
    TPosition FPosition = poDefaultPosOnly;
    bool FPlaced = false;
};
