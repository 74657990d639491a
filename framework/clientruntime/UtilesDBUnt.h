#pragma once
// Copying records and whole datasets between client datasets, field by field and
// by field name, and applying a record returned by an editor to its list.
#include "framework/clientruntime/frmClassesUnt.h"

#include <QString>

class TClientDataSet;
class TField;
class TFieldDefs;

// Copies one value by the source field's type; a null source makes the target null.
// Raises "Tipo de dato no soportado:  <name>. (setFieldValue)" for other types.
void setFieldValue(TField* source, TField* target);

// Copies one value of any type as SetValue(source->Value()) does, but an amount into an
// amount field exactly (Value() would pass it through a double); a null source makes the
// target null.
void copyFieldValue(const TField* source, TField* target);

// Rebuilds the target with the source's fields (read-only and required cleared), empty.
void CreateFromDataSet(TClientDataSet* source, TClientDataSet* target);

// Copies the source's current record into the target: with create the target is
// rebuilt and a record appended, otherwise the target's current record is edited.
// Posts when the record was appended here or the target was browsing; a target
// already inserting or editing stays so.
void CopyRecordCDS(TClientDataSet* source, TClientDataSet* target, bool create);

// Appends the source's current record to the target and posts it.
void AppendRecordCDS(TClientDataSet* source, TClientDataSet* target);

// Copies rows from the source's current row to its end (at most maxRecords when
// greater than 0) into the target, rebuilding the target's fields from the source
// (plus extraDefs) when createFields is set. The target ends on its first row.
void CopyClientDataSet(TClientDataSet* source, TClientDataSet* target, bool createFields,
                       const TFieldDefs* extraDefs = nullptr, int maxRecords = 0);

// Applies a record returned by an editor to its list: rcAdd appends, rcMod and rcAnl
// overwrite the current record, rcDel deletes it, any other operation does nothing.
// With keyFields ("A;B") the list is first moved to the record having the returned
// record's key, so a list that moved meanwhile is not overwritten on the wrong row;
// rcMod/rcAnl fall back on the current record when no key matches (the editor may
// have changed the key itself) and rcDel then deletes nothing.
void UpdateRecordCDS(TClientDataSet* record, TClientDataSet* list, TRecOperation operation,
                     const QString& keyFields = QString());

// Applies reply rows onto a list by key: each row of `reply` (from its first) is copied,
// field by field by name, over the row of `list` that holds the same values in keyFields
// ("A;B"); reply rows without such a row are skipped. The list's keys are indexed once,
// so a long list takes many replies at one look-up each. Meanwhile the list's controls
// are held and its scroll events do not fire; afterwards it is back on the record number
// it was on. Returns how many reply rows were applied.
int mergeRowsByKey(TClientDataSet* reply, TClientDataSet* list, const QString& keyFields);
// As above, each reply row located by its own fields replyKeyFields ("TipoDocAn;DocumentoAn",
// the key the row had before), matched in order to the list's keyFields: the row copied
// over takes the reply's values of keyFields, its new key, and is not matched again.
int mergeRowsByKey(TClientDataSet* reply, TClientDataSet* list, const QString& keyFields, const QString& replyKeyFields);

// What upsertRowsByKey did: rows copied over a row of their key, rows appended.
struct MergedRows {
    int replaced = 0;
    int appended = 0;
};

// As mergeRowsByKey, and a reply row whose key the list lacks is appended (a load's
// stored rows: the ones shown are replaced, the new ones added), all while the list's
// controls are held, so a grid over it redraws once.
MergedRows upsertRowsByKey(TClientDataSet* reply, TClientDataSet* list, const QString& keyFields);

// Gives a dataset the fields of `more` it lacks, keeping its fields and rows (a reply that
// came without a column, or closed, becomes a table that takes every field).
void ensureFields(TClientDataSet& ADataSet, const TFieldDefs& AMore);
