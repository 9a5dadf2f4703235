#include "toolkit/combobox.h"

#include <QAbstractItemView>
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
        size.setHeight(m_box->ItemHeight());
        return size;
    }

private:
    const TComboBox* m_box;
};

} // namespace

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    setItemDelegate(new ItemHeightDelegate(this, this));
    connect(this, &QComboBox::activated, this, [this](int) { Fire(m_onChange, this); });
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
    if (value < -1 || value >= count())
        return;
    setCurrentIndex(value);
}

void TComboBox::SetItemHeight(int value) {
    if (value == m_itemHeight || value <= 0)
        return;
    m_itemHeight = value;
    view()->doItemsLayout();
}

void TComboBox::SetStyle(TComboBoxStyle value) {
    if (value > csDropDownList)
        return;
    setEditable(value == csDropDown);
}

} // namespace tk
