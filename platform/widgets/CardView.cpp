#include "platform/widgets/CardView.h"

#include "platform/widgets/WidgetGuard.h"

#include "platform/data/DataSetModel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {
class CardDelegate : public QStyledItemDelegate {
public:
    explicit CardDelegate(CardView* view) : QStyledItemDelegate(view), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return m_view->cardSize(); }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRect r = option.rect.adjusted(4, 4, -4, -4);
        QColor bg = Qt::white, fg = QColor(32, 32, 32);
        QFont font = option.font;
        if (m_view->OnGetCardStyle) {
            CellStyle* s = nullptr;
            try {
                s = m_view->OnGetCardStyle(index.row());
            } catch (...) {
            }
            if (s) {
                if (s->Color.isValid())
                    bg = s->Color;
                if (s->TextColor.isValid())
                    fg = s->TextColor;
            }
        }
        const bool selected = option.state & QStyle::State_Selected;
        p->setPen(QPen(selected ? QColor(0x3D, 0x7B, 0xC8) : m_view->BorderColor, selected ? 2 : 1));
        p->setBrush(bg);
        p->drawRoundedRect(r, 4, 4);
        const QStringList lines = m_view->cardLines(index.row());
        int y = r.top() + 4;
        QRect textArea = r;
        if (m_view->hasPictures()) {
            // The picture column: a square on the left, the lines beside it.
            const int side = r.height() - 8;
            const QRect box(r.left() + 4, r.top() + 4, side, side);
            const QPixmap pix = m_view->cardImage(index.row());
            if (!pix.isNull()) {
                const bool fits = pix.width() <= side && pix.height() <= side;
                const QPixmap scaled = fits ? pix : pix.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
                p->drawPixmap(box.left() + (side - scaled.width()) / 2, box.top() + (side - scaled.height()) / 2, scaled);
            } else {
                p->setPen(QColor(0xD0, 0xD8, 0xE4));
                p->drawRect(box);
            }
            textArea.setLeft(box.right() + 4);
        }
        const int lh = option.fontMetrics.height() + 2;
        for (int i = 0; i < lines.size() && y + lh <= r.bottom(); ++i) {
            QFont f = font;
            f.setBold(i == 0);
            p->setFont(f);
            p->setPen(i == 0 ? m_view->TitleColor : fg);
            p->drawText(QRect(textArea.left() + 8, y, textArea.width() - 16, lh), Qt::AlignLeft | Qt::AlignVCenter,
                        QFontMetrics(f).elidedText(lines[i], Qt::ElideRight, textArea.width() - 16));
            y += lh;
        }
        p->restore();
    }

private:
    CardView* m_view;
};
} // namespace

CardView::CardView(QWidget* parent, const QString& name) : QListView(parent)
{
    setObjectName(name);
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setSpacing(2);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new CardDelegate(this));
}

void CardView::setDataSource(TDataSource* source)
{
    delete m_model;
    m_model = nullptr;
    m_source = source;
    if (source) {
        m_model = new DataSetModel(source, this);
        connect(m_model, &DataSetModel::currentRowChanged, this, [this](int) { syncFromCursor(); });
        connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
            m_images.clear();
            syncFromCursor();
        });
        connect(m_model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
            for (int r = from.row(); r <= to.row(); ++r)
                m_images.remove(r);
        });
        // Pictures are kept by row: a row come or gone shifts the rest.
        connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { m_images.clear(); });
        connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { m_images.clear(); });
    }
    setModel(m_model);
    syncFromCursor();
}

void CardView::addCardField(const QString& fieldName, const QString& caption)
{
    m_fields.push_back({fieldName, caption});
    viewport()->update();
}

void CardView::setImageField(const QString& fieldName)
{
    m_imageField = fieldName;
    m_images.clear();
    viewport()->update();
}

QPixmap CardView::cardImage(int row) const
{
    if (OnGetCardImage) {
        QPixmap pix;
        widgets_detail::runGuarded([&] { pix = OnGetCardImage(row); });
        return pix;
    }
    if (!m_model || m_imageField.isEmpty())
        return {};
    const auto it = m_images.constFind(row);
    if (it != m_images.constEnd())
        return it.value();
    const int c = m_model->columnForField(m_imageField);
    const QVariant v = c < 0 ? QVariant() : m_model->index(row, c).data(Qt::EditRole);
    QPixmap pix;
    if (v.isValid() && !v.isNull())
        pix.loadFromData(v.toByteArray());
    // Decoded once; a card the size of a thumbnail needs no more.
    if (!pix.isNull() && (pix.width() > 256 || pix.height() > 256))
        pix = pix.scaled(256, 256, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_images.insert(row, pix);
    return pix;
}

void CardView::setCardSize(const QSize& size)
{
    m_cardSize = size;
    doItemsLayout();
}

QStringList CardView::cardLines(int row) const
{
    QStringList out;
    if (!m_model)
        return out;
    for (const CardField& f : m_fields) {
        const int c = m_model->columnForField(f.FieldName);
        const QString v = c < 0 ? QString() : m_model->index(row, c).data(Qt::DisplayRole).toString();
        out << (f.Caption.isEmpty() ? v : f.Caption + QStringLiteral(": ") + v);
    }
    return out;
}

void CardView::syncFromCursor()
{
    if (!m_model || m_syncing)
        return;
    const int row = m_model->currentRow();
    const QModelIndex idx = row >= 0 ? m_model->index(row, 0) : QModelIndex();
    if (!idx.isValid() || idx == currentIndex())
        return;
    m_syncing = true;
    setCurrentIndex(idx);
    m_syncing = false;
}

void CardView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QListView::currentChanged(current, previous);
    if (m_syncing || !m_model || !current.isValid())
        return;
    m_syncing = true;
    widgets_detail::runGuarded([&] { m_model->setCurrentRow(current.row()); });
    m_syncing = false;
}

void CardView::mouseDoubleClickEvent(QMouseEvent* e)
{
    QListView::mouseDoubleClickEvent(e);
    if (OnDblClick && indexAt(e->position().toPoint()).isValid())
        widgets_detail::runGuarded([&] { OnDblClick(); });
}

void CardView::paintEvent(QPaintEvent* e)
{
    QListView::paintEvent(e);
    if (NoDataText.isEmpty() || (m_model && m_model->rowCount() > 0))
        return;
    QPainter p(viewport());
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawText(viewport()->rect(), Qt::AlignCenter, NoDataText);
}
