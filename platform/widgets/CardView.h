#pragma once
// Records shown as cards (a caption line and a few "label: value" lines), wrapping
// from left to right; the current card follows the dataset's cursor both ways.
#include "platform/widgets/CellStyle.h"

#include "platform/data/DataSource.h"

#include <QListView>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <functional>
#include <vector>

class DataSetModel;

struct CardField {
    QString FieldName;
    QString Caption;  // empty: the value alone (the card's title line when first)
};

class CardView : public QListView {
    Q_OBJECT
public:
    explicit CardView(QWidget* parent = nullptr, const QString& name = {});

    void setDataSource(TDataSource* source);
    TDataSource* DataSource() const { return m_source; }
    DataSetModel* sourceModel() const { return m_model; }

    void addCardField(const QString& fieldName, const QString& caption = {});
    const std::vector<CardField>& cardFields() const { return m_fields; }
    // A picture column: the card shows the image held in this blob field on its left.
    void setImageField(const QString& fieldName);
    QString ImageField() const { return m_imageField; }
    // The card's picture (null when the row has none or it is no image).
    QPixmap cardImage(int row) const;
    // A picture the form gives each card instead (an icon by the row's name of it); a
    // picture smaller than the card's picture box is drawn at its own size.
    std::function<QPixmap(int sourceRow)> OnGetCardImage;
    bool hasPictures() const { return !m_imageField.isEmpty() || bool(OnGetCardImage); }
    // The colour of the title line and of a card's border.
    QColor TitleColor = QColor(0x1E, 0x39, 0x5B);
    QColor BorderColor = QColor(0xA5, 0xBF, 0xE1);
    void setCardSize(const QSize& size);
    QSize cardSize() const { return m_cardSize; }

    // Style of a card by its row of the dataset model (nullptr: the default look).
    std::function<CellStyle*(int sourceRow)> OnGetCardStyle;
    // Shown in the middle of the view while it has no cards (empty: nothing).
    QString NoDataText;
    std::function<void()> OnDblClick;

    // The text of a card's lines.
    QStringList cardLines(int row) const;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void syncFromCursor();
    QPointer<TDataSource> m_source;
    DataSetModel* m_model = nullptr;
    std::vector<CardField> m_fields;
    QSize m_cardSize{220, 78};
    QString m_imageField;
    mutable QHash<int, QPixmap> m_images;
    bool m_syncing = false;
};
