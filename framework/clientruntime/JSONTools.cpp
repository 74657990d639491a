#include "framework/clientruntime/JSONTools.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Json.h"

namespace {

// Suspends a dataset's control updates for a scope.
class ControlsDisabled {
public:
    explicit ControlsDisabled(TClientDataSet& ds) : m_ds(ds) { m_ds.DisableControls(); }
    ~ControlsDisabled() { m_ds.EnableControls(); }

private:
    TClientDataSet& m_ds;
};

[[noreturn]] void notConvertible(const JsonValue& v, const TField& f)
{
    throw ConversionError(QStringLiteral("'%1' no es un valor válido para el campo %2")
                              .arg(QString::fromUtf8(v.toJson().left(60)), f.FieldName()));
}

int64_t readInteger(const JsonValue& v, const TField& f)
{
    bool ok = false;
    const int64_t n = v.toInt64(&ok);
    if (!ok)
        notConvertible(v, f);
    return n;
}

} // namespace

void TJSONTools::ValueTypeToJSON(const TField& AField, JsonNode AColumn)
{
    AColumn.setArray();
    AColumn.addElement().setString(AField.FieldName());
    AColumn.addElement().setInt64(int(AField.DataType()));
    AColumn.addElement().setInt64(AField.Size());
}

void TJSONTools::ColumnToJSON(const TField& AField, JsonNode AValue)
{
    if (AField.IsNull()) {
        AValue.setNull();
        return;
    }
    switch (AField.DataType()) {
    case ftString:
    case ftMemo:
    case ftWideString:
        AValue.setString(AField.AsString());
        break;
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftLongWord:
    case ftShortint:
    case ftByte:
    // Large integers travel as JSON integers with all 64 bits (document numbers).
    case ftLargeint:
        AValue.setInt64(AField.AsLargeInt());
        break;
    case ftFloat:
        AValue.setDouble(AField.AsFloat());
        break;
    case ftCurrency:
        AValue.setDouble(AField.AsCurrency().toDouble());
        break;
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftTimeStamp:
        AValue.setInt64(naive::toUnixSeconds(AField.AsDateTime()));
        break;
    default:
        throw AppError(QStringLiteral("Tipo de dato no soportado"));
    }
}

void TJSONTools::DatasetToJSON(TClientDataSet& ASource, JsonNode ATarget)
{
    ATarget.setObject();
    JsonNode columns = ATarget.addMember(QStringLiteral("table"));
    columns.setArray();
    for (int i = 0; i < ASource.FieldCount(); ++i)
        ValueTypeToJSON(*ASource.Fields(i), columns.addElement());
    JsonNode rows = ATarget.addMember(QStringLiteral("data"));
    rows.setArray();
    rows.reserveElements(ASource.RecordCount());
    ControlsDisabled off(ASource);
    ASource.First();
    while (!ASource.Eof()) {
        JsonNode row = rows.addElement();
        row.setArray();
        for (int i = 0; i < ASource.FieldCount(); ++i)
            ColumnToJSON(*ASource.Fields(i), row.addElement());
        ASource.Next();
    }
}

JsonDocument TJSONTools::DatasetToJSON(TClientDataSet& ASource)
{
    JsonDocument doc;
    DatasetToJSON(ASource, doc.rootNode());
    return doc;
}

void TJSONTools::JSONToColumn(const JsonValue& AValue, TField& AField)
{
    switch (AField.DataType()) {
    case ftString:
    case ftMemo:
    case ftWideString:
        AField.SetAsString(AValue.toString());
        break;
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftShortint: {
        const int64_t n = readInteger(AValue, AField);
        if (n < INT32_MIN || n > INT32_MAX)
            notConvertible(AValue, AField);
        AField.SetAsInteger(int(n));
        break;
    }
    case ftLongWord:
    case ftLargeint:
        AField.SetAsLargeInt(readInteger(AValue, AField));
        break;
    case ftBoolean:
        AField.SetAsBoolean(AValue.toBool());
        break;
    case ftFloat:
    case ftCurrency: {
        bool ok = false;
        const double d = AValue.toDouble(&ok);
        if (!ok)
            notConvertible(AValue, AField);
        // Both are kept to four decimals, rounded.
        if (!Currency::fits(d))
            notConvertible(AValue, AField);
        const Currency c = Currency::fromDouble(d);
        if (AField.DataType() == ftCurrency)
            AField.SetAsCurrency(c);
        else
            AField.SetAsFloat(c.toDouble());
        break;
    }
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftTimeStamp:
        AField.SetAsDateTime(naive::fromUnixSeconds(readInteger(AValue, AField)));
        break;
    default:
        throw AppError(QStringLiteral("Tipo de dato no soportado al recibir datos. Tipo de dato: %1")
                           .arg(int(AField.DataType())));
    }
}

void TJSONTools::JSONToDataset(const JsonValue& AJSONTable, TClientDataSet* ATarget,
                               TClientDataSet* ATargetFld, bool ACreateTbl)
{
    // Taken by position, but only when the positions hold what they should.
    if (AJSONTable.memberCount() < 2 || AJSONTable.memberName(0) != QLatin1String("table")
        || AJSONTable.memberName(1) != QLatin1String("data") || !AJSONTable.memberValue(0).isArray()
        || !AJSONTable.memberValue(1).isArray())
        throw ConversionError(QStringLiteral(
            "La tabla recibida del servidor no es válida: se esperaban los miembros \"table\" y \"data\"."));
    const JsonValue columns = AJSONTable.memberValue(0);
    const JsonValue rows = AJSONTable.memberValue(1);
    const int nCols = columns.size();

    std::vector<TField*> map(size_t(nCols), nullptr);
    if (ACreateTbl) {
        if (ATarget->Active())
            ATarget->Close();
        ATarget->FieldDefs().Clear();
        for (int c = 0; c < nCols; ++c) {
            const JsonValue col = columns.at(c);
            bool ok = false;
            const int64_t type = col.at(1).toInt64(&ok);
            if (!ok || !col.at(0).isString())
                throw ConversionError(QStringLiteral("Definición de columna no válida: ")
                                      + QString::fromUtf8(col.toJson().left(80)));
            if (!IsKnownFieldType(int(std::clamp<int64_t>(type, -1, 1000))))
                throw AppError(QStringLiteral("Tipo de dato no soportado al recibir datos. Tipo de dato: %1").arg(type));
            const int size = type == ftString ? int(col.at(2).toInt64()) : 0;
            ATarget->FieldDefs().Add(col.at(0).toString(), TFieldType(type), size, false);
        }
        if (ATargetFld) {
            const TFieldDefs& extra = ATargetFld->FieldDefs();
            if (extra.Count() > 0) {
                for (int i = 0; i < extra.Count(); ++i)
                    ATarget->FieldDefs().Add(extra[i].Name(), extra[i].DataType(), extra[i].Size(), false);
            } else {
                for (int i = 0; i < ATargetFld->FieldCount(); ++i) {
                    const TField* f = ATargetFld->Fields(i);
                    ATarget->FieldDefs().Add(f->FieldName(), f->DataType(), f->Size(), false);
                }
            }
        }
        ATarget->CreateDataSet();
        for (int c = 0; c < nCols; ++c)
            map[size_t(c)] = ATarget->Fields(c);
    } else {
        if (ATarget->Active())
            ATarget->EmptyDataSet();
        else
            ATarget->CreateDataSet();
        for (int c = 0; c < nCols; ++c)
            map[size_t(c)] = ATarget->FindField(columns.at(c).at(0).toString());
    }

    ControlsDisabled off(*ATarget);
    ATarget->SetLogChanges(false);
    struct AtFirst {
        TClientDataSet* ds;
        ~AtFirst() { ds->First(); }
    } atFirst{ATarget};
    const int nRows = rows.size();
    for (int r = 0; r < nRows; ++r) {
        const JsonValue row = rows.at(r);
        ATarget->Append();
        try {
            // Short rows leave the missing cells null; extra cells are ignored.
            const int cells = std::min(nCols, row.size());
            for (int c = 0; c < cells; ++c) {
                TField* f = map[size_t(c)];
                if (!f)
                    continue;
                const JsonValue v = row.at(c);
                if (!v.isNull())
                    JSONToColumn(v, *f);
            }
            ATarget->Post();
        } catch (...) {
            // The rows before stay; the half-filled one goes.
            ATarget->Cancel();
            throw;
        }
    }
}
