#include "framework/clientruntime/UtilesDBUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"

#include <QHash>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Copies every source field the target also has (by name, case-insensitive).
void copySameNamedFields(TClientDataSet* source, TClientDataSet* target)
{
    for (int i = 0; i < source->FieldCount(); ++i) {
        TField* s = source->Fields(i);
        if (TField* t = target->FindField(s->FieldName()))
            setFieldValue(s, t);
    }
}

// Field definitions of a dataset, from its open fields when it has them.
TFieldDefs definitionsOf(TClientDataSet* ds)
{
    if (ds->FieldCount() == 0)
        return ds->FieldDefs();
    TFieldDefs defs;
    for (int i = 0; i < ds->FieldCount(); ++i) {
        const TField* f = ds->Fields(i);
        defs.Add(f->FieldName(), f->DataType(), f->Size());
    }
    return defs;
}

void makeFree(TFieldDefs& defs)
{
    for (int i = 0; i < defs.Count(); ++i) {
        defs[i].SetReadOnly(false);
        defs[i].SetRequired(false);
    }
}

} // namespace

void copyFieldValue(const TField* source, TField* target)
{
    if (source->kind() == TField::Kind::Money && target->kind() == TField::Kind::Money && !source->IsNull())
        target->SetAsCurrency(source->AsCurrency());
    else
        target->SetValue(source->Value());
}

void setFieldValue(TField* source, TField* target)
{
    if (source->IsNull()) {
        target->Clear();
        return;
    }
    switch (source->DataType()) {
    case ftString:
    case ftFixedChar:
    case ftWideString:
    case ftMemo: // memos keep every character (no code-page round trip)
        target->SetAsString(source->AsString());
        break;
    case ftSmallint:
    case ftInteger:
    case ftWord:
        target->SetAsInteger(source->AsInteger());
        break;
    case ftBoolean:
        target->SetAsBoolean(source->AsBoolean());
        break;
    case ftFloat:
        target->SetAsFloat(source->AsFloat());
        break;
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd:
        target->SetAsCurrency(source->AsCurrency());
        break;
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftTimeStamp:
        target->SetAsDateTime(source->AsDateTime());
        break;
    case ftBlob:
        target->SetAsBytes(source->AsBytes());
        break;
    case ftLargeint:
        target->SetAsLargeInt(source->AsLargeInt());
        break;
    default:
        throw AppError(QStringLiteral("Tipo de dato no soportado:  ") + source->FieldName() + QStringLiteral(". (setFieldValue)"));
    }
}

void CreateFromDataSet(TClientDataSet* source, TClientDataSet* target)
{
    TFieldDefs defs = definitionsOf(source);
    makeFree(defs);
    target->Close();
    target->FieldDefs() = defs;
    target->CreateDataSet();
}

void CopyRecordCDS(TClientDataSet* source, TClientDataSet* target, bool create)
{
    bool post = false;
    if (create) {
        CreateFromDataSet(source, target);
        target->Append();
        post = true;
    } else {
        post = target->State() == dsBrowse;
        target->Edit();
    }
    try {
        copySameNamedFields(source, target);
        if (post)
            target->Post();
    } catch (...) {
        // Only a record opened here is abandoned; a caller's open record stays as it is.
        if (post)
            target->Cancel();
        throw;
    }
}

void AppendRecordCDS(TClientDataSet* source, TClientDataSet* target)
{
    target->Append();
    try {
        copySameNamedFields(source, target);
        target->Post();
    } catch (...) {
        target->Cancel();
        throw;
    }
}

void CopyClientDataSet(TClientDataSet* source, TClientDataSet* target, bool createFields, const TFieldDefs* extraDefs,
                       int maxRecords)
{
    target->Close();
    if (createFields) {
        TFieldDefs defs = definitionsOf(source);
        if (extraDefs)
            for (int i = 0; i < extraDefs->Count(); ++i)
                defs.Add((*extraDefs)[i].Name(), (*extraDefs)[i].DataType(), (*extraDefs)[i].Size());
        makeFree(defs);
        target->FieldDefs() = defs;
    }
    target->CreateDataSet();
    target->SetLogChanges(false);

    source->DisableControls();
    target->DisableControls();
    struct Resume {
        TClientDataSet* s;
        TClientDataSet* t;
        ~Resume()
        {
            t->EnableControls();
            s->EnableControls();
        }
    } resume{source, target};

    int copied = 0;
    while (!source->Eof()) {
        AppendRecordCDS(source, target);
        if (maxRecords > 0 && ++copied >= maxRecords)
            break;
        source->Next();
    }
    target->First();
}

void UpdateRecordCDS(TClientDataSet* record, TClientDataSet* list, TRecOperation operation, const QString& keyFields)
{
    // A reply that brought no row adds or changes nothing: neither a blank row appended
    // nor the row shown blanked, its key with it. A deletion still takes its row: the
    // current one, as there is no key to find another by.
    const bool noRow = !record || !record->Active() || record->IsEmpty();
    // Moves the list to the returned record's key; false when no list record has it.
    auto locate = [&]() -> bool {
        if (noRow || keyFields.trimmed().isEmpty())
            return true;
        QVariantList values;
        for (const QString& name : keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            values << record->FieldByName(name.trimmed())->Value();
        return list->Locate(keyFields, values);
    };
    if (noRow && operation != rcDel)
        return;
    switch (operation) {
    case rcAdd:
        AppendRecordCDS(record, list);
        break;
    case rcMod:
    case rcAnl:
        locate(); // when the editor changed the key itself, the current record is the one
        CopyRecordCDS(record, list, false);
        break;
    case rcDel:
        if (locate() && !list->IsEmpty())
            list->Delete();
        break;
    default:
        break;
    }
}

namespace {

// The key of a shown row of the list, as text (null and empty kept apart).
QString rowKey(const TClientDataSet* ds, int displayRow, const std::vector<int>& fields)
{
    QString key;
    for (int f : fields) {
        key += ds->cellIsNull(displayRow, f) ? QStringLiteral("\x01") : ds->cellValue(displayRow, f).toString();
        key += QChar(0x1f);
    }
    return key;
}

QString currentKey(TClientDataSet* ds, const QStringList& names)
{
    QString key;
    for (const QString& name : names) {
        TField* f = ds->FieldByName(name);
        key += f->IsNull() ? QStringLiteral("\x01") : f->Value().toString();
        key += QChar(0x1f);
    }
    return key;
}

QHash<QString, int> indexKeys(const TClientDataSet* list, const std::vector<int>& fields)
{
    QHash<QString, int> index;
    const int rows = list->displayRowCount();
    index.reserve(rows);
    // From the last row up, so that of two rows with one key the first wins, as with Locate.
    for (int r = rows - 1; r >= 0; --r)
        index.insert(rowKey(list, r, fields), r);
    return index;
}

} // namespace

namespace {

// Applies the reply's rows over the list's rows of their keys and, with AAppend, adds
// the ones the list lacks; the counts go to AApplied and AAppended.
void applyRowsByKey(TClientDataSet* reply, TClientDataSet* list, const QString& keyFields, const QString& replyKeyFields,
                    bool AAppend, int& AApplied, int& AAppended)
{
    AApplied = 0;
    AAppended = 0;
    if (!reply || !list || !reply->Active() || !list->Active() || reply->IsEmpty() || (list->IsEmpty() && !AAppend))
        return;
    QStringList names;
    std::vector<int> fields;
    for (const QString& name : keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        names << name.trimmed();
        fields.push_back(list->FieldByName(name.trimmed())->Index());
    }
    if (names.isEmpty())
        return;
    // The reply's rows may name the list's key by other fields (the key a row had before).
    QStringList replyNames = names;
    if (!replyKeyFields.isEmpty()) {
        replyNames.clear();
        for (const QString& name : replyKeyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            replyNames << name.trimmed();
        if (replyNames.size() != names.size())
            throw AppError(QStringLiteral("Las llaves %1 y %2 no tienen los mismos campos.").arg(keyFields, replyKeyFields));
    }
    for (const QString& name : replyNames)
        reply->FieldByName(name);   // a reply without the key fails before anything changes

    const int hold = list->RecNo();
    TClientDataSet::Event before = std::exchange(list->BeforeScroll, nullptr);
    TClientDataSet::Event after = std::exchange(list->AfterScroll, nullptr);
    list->DisableControls();
    // The rows are taken in their stored order while values change, so an applied row
    // never moves and the index of keys stays valid: one pass, the order sorted once
    // at the end (kept sorted, a change of the sort field would move rows each time).
    const QString indexFields = list->IndexFieldNames();
    const QString indexName = list->IndexName();
    if (!indexFields.isEmpty() || !indexName.isEmpty())
        list->SetIndexFieldNames(QString());
    struct Restore {
        TClientDataSet* list;
        int hold;
        TClientDataSet::Event before, after;
        QString indexFields, indexName;
        ~Restore()
        {
            if (!indexName.isEmpty())
                list->SetIndexName(indexName);
            else if (!indexFields.isEmpty())
                list->SetIndexFieldNames(indexFields);
            if (hold > 0 && list->RecordCount() > 0)
                list->SetRecNo(std::min(hold, list->RecordCount()));
            list->EnableControls();
            list->BeforeScroll = std::move(before);
            list->AfterScroll = std::move(after);
        }
    } restore{list, hold, std::move(before), std::move(after), indexFields, indexName};

    QHash<QString, int> index = indexKeys(list, fields);
    for (reply->First(); !reply->Eof(); reply->Next()) {
        const QString key = currentKey(reply, replyNames);
        bool found = false;
        // An applied row may still leave a filter on a field it changed: a stale
        // position is noticed and the index built again.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto it = index.constFind(key);
            if (it == index.cend())
                break;
            const int recNo = list->recNoForDisplayRow(*it);
            if (recNo > 0) {
                list->SetRecNo(recNo);
                if (currentKey(list, names) == key) {
                    CopyRecordCDS(reply, list, false);
                    ++AApplied;
                    found = true;
                    break;
                }
            }
            index = indexKeys(list, fields);
        }
        if (!found && AAppend) {
            AppendRecordCDS(reply, list);
            ++AAppended;
            // A later reply row of the same key lands on this one.
            const int shown = list->displayRowForRecNo(list->RecNo());
            if (shown >= 0)
                index.insert(key, shown);
        }
    }
    reply->First();
}

} // namespace

int mergeRowsByKey(TClientDataSet* reply, TClientDataSet* list, const QString& keyFields)
{
    int applied = 0;
    int appended = 0;
    applyRowsByKey(reply, list, keyFields, QString(), false, applied, appended);
    return applied;
}

int mergeRowsByKey(TClientDataSet* reply, TClientDataSet* list, const QString& keyFields, const QString& replyKeyFields)
{
    int applied = 0;
    int appended = 0;
    applyRowsByKey(reply, list, keyFields, replyKeyFields, false, applied, appended);
    return applied;
}

MergedRows upsertRowsByKey(TClientDataSet* reply, TClientDataSet* list, const QString& keyFields)
{
    MergedRows r;
    applyRowsByKey(reply, list, keyFields, QString(), true, r.replaced, r.appended);
    return r;
}

void ensureFields(TClientDataSet& ADataSet, const TFieldDefs& AMore)
{
    bool complete = ADataSet.Active();
    for (int i = 0; complete && i < AMore.Count(); ++i)
        complete = ADataSet.FindField(AMore[i].Name()) != nullptr;
    if (complete)
        return;
    TFieldDefs defs;
    TClientDataSet old;
    if (ADataSet.Active()) {
        defs.Assign(ADataSet.FieldDefs());
        old.loadFromJson(ADataSet.saveToJson());
    }
    for (int i = 0; i < AMore.Count(); ++i)
        if (defs.IndexOf(AMore[i].Name()) < 0)
            defs.Add(AMore[i].Name(), AMore[i].DataType(), AMore[i].Size());
    ADataSet.Close();
    ADataSet.FieldDefs().Assign(defs);
    ADataSet.CreateDataSet();
    if (old.Active())
        for (old.First(); !old.Eof(); old.Next())
            AppendRecordCDS(&old, &ADataSet);
}
