#include "platform/data/DataSource.h"

class TDataSource::Link final : public DataSetObserver {
public:
    explicit Link(TDataSource* owner) : m_owner(owner) {}
    void dataSetChanged() override
    {
        emit m_owner->dataSetChanged();
        emit m_owner->recordChanged(QString());
    }
    void rowChanged(int displayRow) override { emit m_owner->rowChanged(displayRow); }
    void rowInserted(int displayRow) override
    {
        emit m_owner->rowInserted(displayRow);
        emit m_owner->recordChanged(QString());
    }
    void rowRemoved(int displayRow) override
    {
        emit m_owner->rowRemoved(displayRow);
        emit m_owner->recordChanged(QString());
    }
    void recordChanged(TField* field) override { emit m_owner->recordChanged(field ? field->FieldName() : QString()); }
    void stateChanged() override { emit m_owner->stateChanged(); }
    void scrolled() override
    {
        emit m_owner->scrolled();
        emit m_owner->recordChanged(QString());
    }
    void dataSetDestroyed() override
    {
        m_owner->m_dataSet = nullptr;
        emit m_owner->dataSetChanged();
        emit m_owner->stateChanged();
    }

private:
    TDataSource* m_owner;
};

TDataSource::TDataSource(QObject* parent) : QObject(parent), m_link(std::make_unique<Link>(this)) {}

TDataSource::TDataSource(const QString& name, QObject* parent) : TDataSource(parent)
{
    setObjectName(name);
}

TDataSource::~TDataSource()
{
    if (m_dataSet)
        m_dataSet->removeObserver(m_link.get());
}

void TDataSource::SetDataSet(TClientDataSet* dataSet)
{
    if (dataSet == m_dataSet)
        return;
    if (m_dataSet)
        m_dataSet->removeObserver(m_link.get());
    m_dataSet = dataSet;
    if (m_dataSet)
        m_dataSet->addObserver(m_link.get());
    emit dataSetChanged();
    emit stateChanged();
    emit recordChanged(QString());
}

TDataSetState TDataSource::State() const
{
    return m_dataSet ? m_dataSet->State() : dsInactive;
}
