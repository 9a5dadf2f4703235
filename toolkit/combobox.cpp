/*
 * Paints a combo box from a kept picture where possible and puts off building its drop-down list.
 * PaintOption supplies both callbacks of m_picture, and paintEvent turns to QComboBox when Paint
 * returns false. showPopup installs the row delegate and sets m_listMade, which ListShown and
 * SetItemHeight check before they touch the view.
 */
#include "toolkit/combobox.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>

namespace tk {

namespace {

// Rows of the drop-down list at the box's item height.
class ItemHeightDelegate : public QStyledItemDelegate {
public:
    ItemHeightDelegate(const TComboBox* box, QObject* parent)
        : QStyledItemDelegate(parent), m_box(box) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The height is read from the box at each call, so a changed item height needs only a new
        // layout, not a new delegate.
        size.setHeight(m_box->ItemHeight());
        return size;
    }

private:
    // Not owned. showPopup passes the same box as the delegate's parent, so the delegate is
    // deleted along with it.
    const TComboBox* m_box;
};

} // namespace

TComboBox::TComboBox(QWidget* parent)
    : QComboBox(parent),
      m_picture(
          *this,
          [this] {
              // In these states the box gives no list of values, only an empty optional.
              if (underMouse() || ListShown() || isEditable())
                  return std::optional<QVariantList>();
              const QStyleOptionComboBox option = PaintOption();
              return std::optional<QVariantList>(QVariantList{
                  option.state.toInt(), option.currentText, option.currentIcon.cacheKey(),
                  option.iconSize, option.frame, static_cast<int>(option.subControls),
                  static_cast<int>(option.activeSubControls), static_cast<int>(option.direction),
                  option.palette.brush(QPalette::ButtonText).color()});
          },
          [this](QPainter& painter) {
              const QStyleOptionComboBox option = PaintOption();
              painter.setPen(palette().color(QPalette::Text));
              style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
              style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, this);
          }) {
    // `activated` is also emitted when the user picks the entry that is already current, so
    // OnChange can fire without a change of index.
    connect(this, &QComboBox::activated, this, [this](int) { Fire(m_onChange, this); });
}

void TComboBox::showPopup() {
    // QComboBox makes its list (a popup window with a list view and its scroll bars) the first
    // time it is asked for it: a box whose list never opens does without.
    if (!m_listMade) {
        // Installed before the base class opens the popup, so that the first opening already has
        // rows of the right height.
        setItemDelegate(new ItemHeightDelegate(this, this));
        m_listMade = true;
    }
    QComboBox::showPopup();
}

bool TComboBox::ListShown() const {
    // The flag comes first because view() would itself create the list that showPopup puts off.
    return m_listMade && view()->isVisible();
}

QStyleOptionComboBox TComboBox::PaintOption() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // With no entry chosen the label shows the placeholder in its own colour. Both picture
    // callbacks get this option, so choosing an entry changes the listed values as well.
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
    }
    return option;
}

void TComboBox::paintEvent(QPaintEvent* event) {
    if (!m_picture.Paint(*event))
        QComboBox::paintEvent(event);
}

QStringList TComboBox::Items() const {
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << itemText(i);
    return items;
}

void TComboBox::SetItems(const QStringList& value) {
    clear();
    addItems(value);
    setCurrentIndex(-1); // a non-editable box would otherwise select its first item
}

void TComboBox::SetItemIndex(int value) {
    // -1 passes because it clears the selection. With 3 items, -1 to 2 are accepted and 3 leaves
    // the selection as it was.
    if (value < -1 || value >= count())
        return;
    setCurrentIndex(value);
}

void TComboBox::SetItemHeight(int value) {
    if (value == m_itemHeight || value <= 0)
        return;
    m_itemHeight = value;
    // Before the first opening there is no layout to redo; the delegate will read the new height
    // when the list is made.
    if (m_listMade)
        view()->doItemsLayout();
}

void TComboBox::SetStyle(TComboBoxStyle value) {
    // The enumeration sits on a uint8_t, so a converted number can lie past csDropDownList; such a
    // value leaves the style unchanged.
    if (value > csDropDownList)
        return;
    setEditable(value == csDropDown);
}

} // namespace tk
