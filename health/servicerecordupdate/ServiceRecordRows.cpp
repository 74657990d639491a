#include "health/servicerecordupdate/ServiceRecordRows.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "platform/data/ClientDataSet.h"

int ServiceRecordRows::applySaved(TClientDataSet& ARecord, TClientDataSet& AKeys, TClientDataSet& AList,
                                  const QString& AKeyFields)
{
    if (!ARecord.Active() || ARecord.IsEmpty() || !AKeys.Active())
        return 0;
    // One row per key: the record's fields, then the key's over them.
    TClientDataSet rows;
    for (TClientDataSet* source : {&ARecord, &AKeys})
        for (int i = 0; i < source->FieldCount(); ++i) {
            const TField* f = source->Fields(i);
            if (rows.FieldDefs().IndexOf(f->FieldName()) < 0)
                rows.FieldDefs().Add(f->FieldName(), f->DataType(), f->Size());
        }
    rows.CreateDataSet();
    ARecord.First();
    for (AKeys.First(); !AKeys.Eof(); AKeys.Next()) {
        rows.Append();
        for (TClientDataSet* source : {&ARecord, &AKeys})
            for (int i = 0; i < source->FieldCount(); ++i)
                setFieldValue(source->Fields(i), rows.FieldByName(source->Fields(i)->FieldName()));
        rows.Post();
    }
    return mergeRowsByKey(&rows, &AList, AKeyFields);
}
