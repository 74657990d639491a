#pragma once
// What a service-record editor's save does to a review list: the saved record applied to
// every row of the services it was saved for.
#include <QString>

class TClientDataSet;

namespace ServiceRecordRows {

// Each row of AList whose AKeyFields ("TipoDocId;Documento;ItemId") equal a row of AKeys
// takes every field of ARecord it also has, then that AKeys row's fields (so it keeps its
// own key); keys no row has are skipped. The list's keys are indexed once and the list
// ends on the record it was on. Returns how many rows changed.
int applySaved(TClientDataSet& ARecord, TClientDataSet& AKeys, TClientDataSet& AList, const QString& AKeyFields);

} // namespace ServiceRecordRows
