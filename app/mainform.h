#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "form.h"

class TBoardImage;

// The card page: the main window with its menu, the board image and the page's handlers.
class TMainForm : public tk::TForm {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);

    // Components of the stored layout.
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QAction* Exit2 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Howtousethisprogram1 = nullptr;
    QAction* TechnicalSupport1 = nullptr;
    TBoardImage* BoardImage1 = nullptr;

    // Handlers bound from the stored layout.
    void FormCreate(QObject* sender);
    void Exit2Click(QObject* sender);
    void Howtousethisprogram1Click(QObject* sender);
    void TechnicalSupport1Click(QObject* sender);

    static constexpr int kStoredLeft = 317;
    static constexpr int kStoredTop = 177;
    static constexpr int kStoredWidth = 831;
    static constexpr int kStoredHeight = 645;

private:
    void LoadLayout();
    void BuildMenu();
    void BuildBoardImage();
};
