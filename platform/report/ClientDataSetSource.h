// Reads a TClientDataSet for the report without moving its cursor: the form's grid
// stays on the row the user chose while the report walks every visible row.
#pragma once

#include "platform/report/ReportDataSource.h"

#include <QPointer>

class TClientDataSet;

namespace report {

class ClientDataSetSource : public ReportDataSource {
public:
    explicit ClientDataSetSource(TClientDataSet* ds);

    TClientDataSet* dataSet() const { return m_ds; }

    int fieldCount() const override;
    QString fieldName(int i) const override;
    QString displayLabel(int i) const override;
    FieldKind fieldKind(int i) const override;
    int displayWidth(int i) const override;
    bool fieldVisible(int i) const override;
    void first() override { m_row = 0; }
    void next() override;
    bool eof() const override;
    int rowCount() const override;
    void seek(int row) override { m_row = row; }
    QVariant value(int field) const override;
    QString displayText(int field) const override;

private:
    QPointer<TClientDataSet> m_ds;
    int m_row = 0;
};

FieldKind fieldKindOf(int fieldType);

}  // namespace report
