#pragma once
// Items of a list drawn at a fixed height, whatever the style would give them (the
// check lists' "item height").
#include <QStyledItemDelegate>

class FixedHeightItems : public QStyledItemDelegate {
public:
    FixedHeightItems(int pixels, QObject* parent) : QStyledItemDelegate(parent), m_pixels(pixels) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(m_pixels);
        return size;
    }

private:
    int m_pixels;
};
