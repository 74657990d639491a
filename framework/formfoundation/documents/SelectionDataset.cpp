#include "framework/formfoundation/documents/SelectionDataset.h"

#include "platform/widgets/GridView.h"

SelectionDataset::SelectionDataset(const QString& name, const QList<TFieldDef>& fields, QObject* parent)
    : TClientDataSet(name, parent), m_fields(fields)
{
    for (const TFieldDef& f : m_fields)
        FieldDefs().Add(f.Name(), f.DataType(), f.Size());
    CreateDataSet();
}

int SelectionDataset::fill(const GridView& grid, Order order, const std::function<void(const GridRecord&)>& check)
{
    EmptyDataSet();
    TClientDataSet* source = grid.DataSet();
    if (!source || !source->Active())
        return 0;
    const std::vector<int> recNos =
        order == Order::Shown ? grid.selectedRecNos() : grid.selectedRecNosInSelectionOrder();
    try {
        for (int recNo : recNos) {
            const int row = source->displayRowForRecNo(recNo);
            if (row < 0)
                continue;
            const GridRecord record(&grid, row);
            if (check)
                check(record);
            Append();
            for (int i = 0; i < FieldCount(); ++i) {
                TField* f = Fields(i);
                const QVariant v = record.Values(f->FieldName());
                if (v.isValid())
                    f->SetValue(v);
            }
            Post();
        }
    } catch (...) {
        if (State() != dsBrowse)
            Cancel();
        EmptyDataSet();
        throw;
    }
    First();
    return RecordCount();
}
