#pragma once

#include <QComboBox>

#include "toolkit/enumerations.h"
#include "toolkit/events.h"
#include "toolkit/widgetpicture.h"

namespace tk {

// A drop-down list. ItemIndex set from code raises no event; OnChange fires only when the
// user chooses an entry (Qt's `activated`). A new box, and one whose items were replaced,
// has no selection (ItemIndex -1).
//
// While the mouse is away and the list closed, the box keeps a picture of itself
// (TWidgetPicture): what it shows then comes from its style option alone.
class TComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_PROPERTY(tk::TComboBoxStyle Style READ Style WRITE SetStyle)

public:
    explicit TComboBox(QWidget* parent = nullptr);

    QStringList Items() const;
    void SetItems(const QStringList& value);
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int value);
    int ItemHeight() const { return m_itemHeight; }
    void SetItemHeight(int value);
    TComboBoxStyle Style() const { return isEditable() ? csDropDown : csDropDownList; }
    void SetStyle(TComboBoxStyle value);

    const TNotifyEvent& OnChange() const { return m_onChange; }
    void SetOnChange(TNotifyEvent handler) { m_onChange = std::move(handler); }

    // Whether a picture is kept (for tests).
    bool HasPicture() const { return m_picture.Kept(); }

    // Opens the drop-down list, its rows at the item height. The list is made on its first
    // opening.
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The style option as QComboBox paints it, its placeholder text in place of no entry.
    QStyleOptionComboBox PaintOption() const;
    // Whether the drop-down list is open.
    bool ListShown() const;

    int m_itemHeight = 16;
    bool m_listMade = false; // the list and its row delegate, made on the first opening
    TNotifyEvent m_onChange;
    TWidgetPicture m_picture;
};

} // namespace tk
