// Datasets and their fields as scripts see them, bound by hand over
// TClientDataSet. A field is reached through its dataset and its name, so a
// script holding a field of a dataset that was closed or rebuilt gets a
// clear error instead of a dangling pointer.
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptLibrary.h"
#include "platform/script/ScriptUnit.h"

#ifdef QUORLA_SCRIPT_WITH_DATA
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#endif

namespace script {

#ifdef QUORLA_SCRIPT_WITH_DATA

namespace {

using Args = std::vector<Value>;

TClientDataSet* dataSetOf(const Value& self)
{
    auto* ds = qobject_cast<TClientDataSet*>(self.toQObject());
    if (!ds)
        throw ScriptError(QStringLiteral("El objeto no es un conjunto de datos"));
    return ds;
}

TField* fieldOf(const Value& self)
{
    TClientDataSet* ds = dataSetOf(self);
    TField* f = ds->FindField(self.object()->key);
    if (!f)
        throw ScriptError(QStringLiteral("El campo '%1' ya no existe en '%2'").arg(self.object()->key, ds->objectName()));
    return f;
}

Value fieldValue(TClientDataSet* ds, TField* f, const ScriptClass* fieldClass)
{
    auto h = std::make_shared<ObjectHandle>();
    h->qobject = ds;
    h->isQObject = true;
    h->key = f->FieldName();
    h->cls = fieldClass;
    return Value::object(std::move(h));
}

Value readField(const TField* f)
{
    if (f->IsNull())
        return Value::null();
    switch (f->kind()) {
    case TField::Kind::Int32:
    case TField::Kind::Int64:
        return Value(int64_t(f->AsLargeInt()));
    case TField::Kind::Float:
        return Value(f->AsFloat());
    case TField::Kind::Money:
        return Value(f->AsCurrency());
    case TField::Kind::DateTime:
        return Value::dateTime(f->AsDateTime());
    case TField::Kind::Bool:
        return Value(f->AsBoolean());
    case TField::Kind::Text:
        return Value(f->AsString());
    default:
        return Value::fromVariant(f->Value());
    }
}

void writeField(TField* f, const Value& v)
{
    switch (v.kind()) {
    case ValueKind::Empty:
    case ValueKind::Null:
        f->Clear();
        return;
    case ValueKind::Integer:
        f->SetAsLargeInt(v.toInt());
        return;
    case ValueKind::Float:
        f->SetAsFloat(v.toDouble());
        return;
    case ValueKind::Currency:
        f->SetAsCurrency(v.toCurrency());
        return;
    case ValueKind::Boolean:
        f->SetAsBoolean(v.toBool());
        return;
    case ValueKind::Date:
        f->SetAsDateTime(v.toDateTime());
        return;
    case ValueKind::String:
        f->SetAsString(v.toString());
        return;
    default:
        throw ConversionError(QStringLiteral("No se puede asignar un valor de tipo %1 al campo '%2'")
                                  .arg(v.typeName(), f->FieldName()));
    }
}

QVariantList keyValues(const Value& v)
{
    QVariantList out;
    if (v.isArray()) {
        for (const Value& item : v.arrayData()->items)
            out << item.toVariant();
    } else {
        out << v.toVariant();
    }
    return out;
}

int64_t optionBits(const Value& v)
{
    if (v.isArray()) {
        int64_t bits = 0;
        for (const Value& item : v.arrayData()->items)
            bits |= item.toInt();
        return bits;
    }
    return v.isEmptyOrNull() ? 0 : v.toInt();
}

} // namespace

void registerDataSetClasses(ScriptUnit& u)
{
    ScriptClass& fieldClass = u.addClass(QStringLiteral("TField"), QStringLiteral("TComponent"));
    const ScriptClass* fc = &fieldClass;
    u.addClass(QStringLiteral("TFields"), QStringLiteral("TObject"));
    ScriptClass& ds = u.addClass(QStringLiteral("TDataSet"), QStringLiteral("TComponent"));
    u.addClass(QStringLiteral("TCustomClientDataSet"), QStringLiteral("TDataSet"));
    u.addClass(QStringLiteral("TClientDataSet"), QStringLiteral("TCustomClientDataSet"));

    auto action = [&ds](const char* decl, void (*fn)(TClientDataSet*)) {
        ds.addMethod(QString::fromLatin1(decl), [fn](ScriptCall& c) {
            fn(dataSetOf(c.self));
            return Value();
        });
    };
    action("procedure First", [](TClientDataSet* d) { d->First(); });
    action("procedure Last", [](TClientDataSet* d) { d->Last(); });
    action("procedure Next", [](TClientDataSet* d) { d->Next(); });
    action("procedure Prior", [](TClientDataSet* d) { d->Prior(); });
    action("procedure Append", [](TClientDataSet* d) { d->Append(); });
    action("procedure Insert", [](TClientDataSet* d) { d->Insert(); });
    action("procedure Edit", [](TClientDataSet* d) { d->Edit(); });
    action("procedure Post", [](TClientDataSet* d) { d->Post(); });
    action("procedure Cancel", [](TClientDataSet* d) { d->Cancel(); });
    action("procedure Delete", [](TClientDataSet* d) { d->Delete(); });
    action("procedure Open", [](TClientDataSet* d) { d->Open(); });
    action("procedure Close", [](TClientDataSet* d) { d->Close(); });
    action("procedure EmptyDataSet", [](TClientDataSet* d) { d->EmptyDataSet(); });
    action("procedure DisableControls", [](TClientDataSet* d) { d->DisableControls(); });
    action("procedure EnableControls", [](TClientDataSet* d) { d->EnableControls(); });
    ds.addMethod(QStringLiteral("function IsEmpty: Boolean"), [](ScriptCall& c) { return Value(dataSetOf(c.self)->IsEmpty()); });
    ds.addMethod(QStringLiteral("function FieldByName(FieldName: String): TField"), [fc](ScriptCall& c) {
        TClientDataSet* d = dataSetOf(c.self);
        return fieldValue(d, d->FieldByName(c.arg(0).toString()), fc);
    });
    ds.addMethod(QStringLiteral("function FindField(FieldName: String): TField"), [fc](ScriptCall& c) {
        TClientDataSet* d = dataSetOf(c.self);
        TField* f = d->FindField(c.arg(0).toString());
        return f ? fieldValue(d, f, fc) : Value::nil();
    });
    ds.addMethod(QStringLiteral("function Locate(KeyFields: String; KeyValues: Variant; Options: Variant = 0): Boolean"),
                 [](ScriptCall& c) {
                     TLocateOptions opts;
                     const int64_t bits = optionBits(c.arg(2));
                     if (bits & 1)
                         opts |= loCaseInsensitive;
                     if (bits & 2)
                         opts |= loPartialKey;
                     return Value(dataSetOf(c.self)->Locate(c.arg(0).toString(), keyValues(c.arg(1)), opts));
                 });
    ds.addProperty(QStringLiteral("Eof"), QStringLiteral("Boolean"), [](const Value& s, const Args&) { return Value(dataSetOf(s)->Eof()); });
    ds.addProperty(QStringLiteral("Bof"), QStringLiteral("Boolean"), [](const Value& s, const Args&) { return Value(dataSetOf(s)->Bof()); });
    ds.addProperty(QStringLiteral("RecordCount"), QStringLiteral("Integer"),
                   [](const Value& s, const Args&) { return Value(int64_t(dataSetOf(s)->RecordCount())); });
    ds.addProperty(QStringLiteral("FieldCount"), QStringLiteral("Integer"),
                   [](const Value& s, const Args&) { return Value(int64_t(dataSetOf(s)->FieldCount())); });
    ds.addProperty(QStringLiteral("RecNo"), QStringLiteral("Integer"),
                   [](const Value& s, const Args&) { return Value(int64_t(dataSetOf(s)->RecNo())); },
                   [](const Value& s, const Args&, const Value& v) { dataSetOf(s)->SetRecNo(int(v.toInt())); });
    ds.addProperty(QStringLiteral("Active"), QStringLiteral("Boolean"),
                   [](const Value& s, const Args&) { return Value(dataSetOf(s)->Active()); },
                   [](const Value& s, const Args&, const Value& v) { dataSetOf(s)->SetActive(v.toBool()); });
    ds.addProperty(QStringLiteral("State"), QStringLiteral("Integer"),
                   [](const Value& s, const Args&) { return Value(int64_t(dataSetOf(s)->State())); });
    ds.addProperty(QStringLiteral("Filter"), QStringLiteral("String"),
                   [](const Value& s, const Args&) { return Value(dataSetOf(s)->Filter()); },
                   [](const Value& s, const Args&, const Value& v) { dataSetOf(s)->SetFilter(v.toString()); });
    ds.addProperty(QStringLiteral("Filtered"), QStringLiteral("Boolean"),
                   [](const Value& s, const Args&) { return Value(dataSetOf(s)->Filtered()); },
                   [](const Value& s, const Args&, const Value& v) { dataSetOf(s)->SetFiltered(v.toBool()); });
    ds.addProperty(QStringLiteral("IndexFieldNames"), QStringLiteral("String"),
                   [](const Value& s, const Args&) { return Value(dataSetOf(s)->IndexFieldNames()); },
                   [](const Value& s, const Args&, const Value& v) { dataSetOf(s)->SetIndexFieldNames(v.toString()); });
    ds.addProperty(QStringLiteral("Name"), QStringLiteral("String"),
                   [](const Value& s, const Args&) { return Value(dataSetOf(s)->objectName()); });
    ds.addIndexedProperty(QStringLiteral("Fields"), QStringLiteral("TField"), 1, [fc](const Value& s, const Args& i) {
        TClientDataSet* d = dataSetOf(s);
        const int64_t k = i[0].toInt();
        if (k < 0 || k >= d->FieldCount())
            throw ScriptError(QStringLiteral("Índice de campo fuera de rango (%1)").arg(k));
        return fieldValue(d, d->Fields(int(k)), fc);
    });
    ds.addIndexedProperty(
        QStringLiteral("FieldValues"), QStringLiteral("Variant"), 1,
        [](const Value& s, const Args& i) { return readField(dataSetOf(s)->FieldByName(i[0].toString())); },
        [](const Value& s, const Args& i, const Value& v) { writeField(dataSetOf(s)->FieldByName(i[0].toString()), v); },
        true);

    fieldClass.addProperty(QStringLiteral("AsString"), QStringLiteral("String"),
                           [](const Value& s, const Args&) { return Value(fieldOf(s)->AsString()); },
                           [](const Value& s, const Args&, const Value& v) { fieldOf(s)->SetAsString(v.toString()); });
    fieldClass.addProperty(QStringLiteral("AsInteger"), QStringLiteral("Integer"),
                           [](const Value& s, const Args&) { return Value(int64_t(fieldOf(s)->AsLargeInt())); },
                           [](const Value& s, const Args&, const Value& v) { fieldOf(s)->SetAsLargeInt(v.toInt()); });
    fieldClass.addProperty(QStringLiteral("AsFloat"), QStringLiteral("Double"),
                           [](const Value& s, const Args&) { return Value(fieldOf(s)->AsFloat()); },
                           [](const Value& s, const Args&, const Value& v) { fieldOf(s)->SetAsFloat(v.toDouble()); });
    fieldClass.addProperty(QStringLiteral("AsCurrency"), QStringLiteral("Currency"),
                           [](const Value& s, const Args&) { return Value(fieldOf(s)->AsCurrency()); },
                           [](const Value& s, const Args&, const Value& v) { fieldOf(s)->SetAsCurrency(v.toCurrency()); });
    fieldClass.addProperty(QStringLiteral("AsDateTime"), QStringLiteral("TDateTime"),
                           [](const Value& s, const Args&) {
                               const QDateTime dt = fieldOf(s)->AsDateTime();
                               return dt.isValid() ? Value::dateTime(dt) : Value::dateTime(0.0);
                           },
                           [](const Value& s, const Args&, const Value& v) { fieldOf(s)->SetAsDateTime(v.toDateTime()); });
    fieldClass.addProperty(QStringLiteral("AsBoolean"), QStringLiteral("Boolean"),
                           [](const Value& s, const Args&) { return Value(fieldOf(s)->AsBoolean()); },
                           [](const Value& s, const Args&, const Value& v) { fieldOf(s)->SetAsBoolean(v.toBool()); });
    fieldClass.addProperty(QStringLiteral("Value"), QStringLiteral("Variant"),
                           [](const Value& s, const Args&) { return readField(fieldOf(s)); },
                           [](const Value& s, const Args&, const Value& v) { writeField(fieldOf(s), v); });
    fieldClass.addProperty(QStringLiteral("IsNull"), QStringLiteral("Boolean"),
                           [](const Value& s, const Args&) { return Value(fieldOf(s)->IsNull()); });
    fieldClass.addProperty(QStringLiteral("FieldName"), QStringLiteral("String"),
                           [](const Value& s, const Args&) { return Value(fieldOf(s)->FieldName()); });
    fieldClass.addProperty(QStringLiteral("DisplayText"), QStringLiteral("String"),
                           [](const Value& s, const Args&) { return Value(fieldOf(s)->DisplayText()); });
    fieldClass.addProperty(QStringLiteral("DisplayLabel"), QStringLiteral("String"),
                           [](const Value& s, const Args&) { return Value(fieldOf(s)->DisplayLabel()); },
                           [](const Value& s, const Args&, const Value& v) { fieldOf(s)->SetDisplayLabel(v.toString()); });
    fieldClass.addProperty(QStringLiteral("Visible"), QStringLiteral("Boolean"),
                           [](const Value& s, const Args&) { return Value(fieldOf(s)->Visible()); },
                           [](const Value& s, const Args&, const Value& v) { fieldOf(s)->SetVisible(v.toBool()); });
    fieldClass.addProperty(QStringLiteral("ReadOnly"), QStringLiteral("Boolean"),
                           [](const Value& s, const Args&) { return Value(fieldOf(s)->ReadOnly()); },
                           [](const Value& s, const Args&, const Value& v) { fieldOf(s)->SetReadOnly(v.toBool()); });
    fieldClass.addProperty(QStringLiteral("Required"), QStringLiteral("Boolean"),
                           [](const Value& s, const Args&) { return Value(fieldOf(s)->Required()); },
                           [](const Value& s, const Args&, const Value& v) { fieldOf(s)->SetRequired(v.toBool()); });
    fieldClass.addProperty(QStringLiteral("Size"), QStringLiteral("Integer"),
                           [](const Value& s, const Args&) { return Value(int64_t(fieldOf(s)->Size())); });
    fieldClass.addProperty(QStringLiteral("Index"), QStringLiteral("Integer"),
                           [](const Value& s, const Args&) { return Value(int64_t(fieldOf(s)->Index())); });
    fieldClass.addMethod(QStringLiteral("procedure Clear"), [](ScriptCall& c) {
        fieldOf(c.self)->Clear();
        return Value();
    });
    u.mapQtClass(QStringLiteral("TClientDataSet"), QStringLiteral("TClientDataSet"));
}

#else

// Without the data layer the names still exist, so scripts compile alike.
void registerDataSetClasses(ScriptUnit& u)
{
    u.addClass(QStringLiteral("TField"), QStringLiteral("TComponent"));
    u.addClass(QStringLiteral("TFields"), QStringLiteral("TObject"));
    u.addClass(QStringLiteral("TDataSet"), QStringLiteral("TComponent"));
    u.addClass(QStringLiteral("TCustomClientDataSet"), QStringLiteral("TDataSet"));
    u.addClass(QStringLiteral("TClientDataSet"), QStringLiteral("TCustomClientDataSet"));
}

#endif

} // namespace script
