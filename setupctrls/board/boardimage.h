#pragma once

#include <QHash>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <utility>

#include "setupctrls/board/boardhighlight.h"
#include "setupctrls/board/optiongroup.h"
#include "toolkit/message.h"
#include "toolkit/picture.h"

// The panel that shows the card photograph and carries the highlight circles as children.
// It keeps itself centred in its parent at every paint (the move follows the paint), records where
// it stood at its first paint (SavedLeft/SavedTop), names the menu bar its circles list themselves
// in, and opens the First circle's popup on WM_SHOWFIRSTHIGHLIGHT.
//
// It keeps the option groups of its circles, one per Title and HighlightType, made when a circle
// asks for the group of its title and type and gone with their last member. The groups hang
// under one child object of their own rather than beside the circles: Qt looks a repainted
// circle up among all its siblings.
class TBoardImage : public QWidget, public TGroupHost {
    Q_OBJECT
    Q_PROPERTY(TBoardHighlight* First READ First WRITE SetFirst)
    Q_PROPERTY(QMenuBar* Menu READ Menu WRITE SetMenu)
    Q_PROPERTY(bool CenterOnForm READ CenterOnForm WRITE SetCenterOnForm)
    Q_PROPERTY(bool Scale READ Scale WRITE SetScale)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(int SavedLeft READ SavedLeft)
    Q_PROPERTY(int SavedTop READ SavedTop)

public:
    static constexpr uint32_t WM_SHOWFIRSTHIGHLIGHT = tk::WM_USER + 0xA2;
    static constexpr int kDefaultSide = 105;

    explicit TBoardImage(QWidget* parent = nullptr);
    ~TBoardImage() override;

    TBoardHighlight* First() const { return FFirst; }
    void SetFirst(TBoardHighlight* value) { FFirst = value; }
    QMenuBar* Menu() const override { return FMenu; }
    void SetMenu(QMenuBar* value) { FMenu = value; }
    // The popups are small tool windows: the icon they carry is built once by the program and
    // handed to every popup, without the large sizes the program's other windows carry.
    QIcon PopupIcon() const override { return FPopupIcon; }
    void SetPopupIcon(const QIcon& value) { FPopupIcon = value; }
    const QObjectList& StackingOrder() const override { return children(); }
    bool CenterOnForm() const { return FCenterOnForm; }
    void SetCenterOnForm(bool value) { FCenterOnForm = value; }
    bool Scale() const { return FScale; }
    void SetScale(bool value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    bool Center() const { return FCenter; }
    void SetCenter(bool value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);

    // The owned picture; writing copies the given one into it.
    tk::TPicture* Picture() const { return FPicture; }
    void SetPicture(const tk::TPicture& value) { FPicture->Assign(value); }

    int SavedLeft() const { return FSavedLeft; }
    int SavedTop() const { return FSavedTop; }
    QPoint SavedPos() const override { return {FSavedLeft, FSavedTop}; }
    double ScaleFactor() const { return FScaleFactor; }

    void SetBounds(int left, int top, int width, int height);
    QRect DestRect() const;
    // The pixels the panel itself draws over `area` (client coordinates) at the device pixel
    // ratio `ratio`, copied from the decoded photograph (at ratio 1) or from the picture shown
    // at that ratio (DevicePicture) where it is drawn there opaque and unscaled; null otherwise.
    QImage PictureUnder(const QRect& area, double ratio) const override;
    // The picture as the panel draws it at `ratio`: the sharper picture beside the photograph's
    // source that fits the ratio, drawn down smoothly for fractional ratios, or the photograph
    // scaled when there is none. Made on first use for a ratio and kept until the ratio, the
    // picture or the destination changes. Null without a graphic.
    const QImage& DevicePicture(double ratio) const;

    // Opens the First circle's popup pinned: the start of the guided tour.
    void ShowFirstHighlight();
    // The group of circles with this title and type, made on first use.
    TOptionGroup* GroupFor(const QString& title, THighlightType type);

    // Synchronous delivery of a window message to this control.
    void Dispatch(tk::TMessage& message);
    void WMShowFirstHighlight(tk::TMessage& message);

protected:
    bool event(QEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The panel shows no sign of the focus, which it holds while the page has no focused
    // circle: its window's activation and deactivation move the focus in and out, and
    // repainting the panel then would repaint every circle on it.
    void focusInEvent(QFocusEvent* /*event*/) override {}
    void focusOutEvent(QFocusEvent* /*event*/) override {}

private:
    void PassActivationOn(QEvent* event);
    QList<QPointer<QWidget>> ActivationTakers();
    void PictureChanged(QObject* sender);
    void AdjustSize();
    QPoint CentredPos() const;
    void MoveToCentre();

    // The children the window's activation is passed on to; listed again after a child has
    // come or gone. Declared first: the children made in the constructor (the picture, the
    // groups' holder) already send their child events.
    std::optional<QList<QPointer<QWidget>>> FActivationTakers;
    tk::TPicture* FPicture;
    QObject* FGroupOwner;
    bool FStretch = false;
    bool FCenter = false;
    bool FTransparent = false;
    bool FDrawing = false;
    double FScaleFactor = 1.0;
    bool FScale = true;
    QMenuBar* FMenu = nullptr;
    QIcon FPopupIcon;
    bool FCenterOnForm = true;
    bool FPositionSaved = false;
    TBoardHighlight* FFirst = nullptr;
    int FSavedLeft = 0;
    int FSavedTop = 0;
    bool FAutoSize = false;
    // The picture as last drawn at a device pixel ratio above 1, and for which ratio and size.
    mutable QImage FDevicePicture;
    mutable double FDevicePictureRatio = 0.0;
    mutable QSize FDevicePictureSize;
    QHash<std::pair<QString, int>, QPointer<TOptionGroup>> FGroups;
};
