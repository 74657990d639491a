#pragma once
// Links data-aware controls to a client dataset: turns the dataset's changes into
// Qt signals. Controls connect to the source, never to the dataset, so a form can
// switch the dataset under them.
#include "platform/data/ClientDataSet.h"

#include <QObject>
#include <QPointer>
#include <QString>

class TDataSource : public QObject {
    Q_OBJECT
public:
    explicit TDataSource(QObject* parent = nullptr);
    TDataSource(const QString& name, QObject* parent);
    ~TDataSource() override;

    void SetDataSet(TClientDataSet* dataSet);
    TClientDataSet* DataSet() const { return m_dataSet; }
    // dsInactive when there is no dataset.
    TDataSetState State() const;

signals:
    void stateChanged();
    // A field of the current record changed; empty name = the whole record.
    void recordChanged(const QString& field);
    // Rows, order, fields or the open state changed: re-read everything.
    void dataSetChanged();
    // One shown row changed in place (DataSetModel uses it to repaint one row).
    void rowChanged(int displayRow);
    // One row appeared at displayRow, or the one there went (the others shift by one);
    // recordChanged("") follows, as the current record may be another now.
    void rowInserted(int displayRow);
    void rowRemoved(int displayRow);
    // The cursor moved.
    void scrolled();

private:
    class Link;
    friend class Link;
    std::unique_ptr<Link> m_link;
    QPointer<TClientDataSet> m_dataSet;
};
