#pragma once
// Small row helpers the module's forms share: a text among a few, a value written into
// a row's field when the row has it, a value read from a row, and the price list a
// product is priced on.
#include "framework/formfoundation/FormHelpers.h"
#include "platform/data/ClientDataSet.h"

#include <QString>
#include <QVariant>

#include <initializer_list>

namespace healthinvoicing {

inline bool in(const QString& value, std::initializer_list<const char*> set)
{
    for (const char* s : set)
        if (value == QLatin1String(s))
            return true;
    return false;
}

// Writes the value (an invalid one clears) into the row's field when the row has it.
inline void put(TClientDataSet* ds, const char* name, const QVariant& value)
{
    if (TField* f = ds->FindField(QString::fromLatin1(name)))
        value.isValid() ? f->SetValue(value) : f->Clear();
}

// The field's value on the current row; invalid for a missing field, an empty or
// closed dataset and a null value.
inline QVariant valueOf(TClientDataSet* ds, const char* name)
{
    TField* f = ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(QString::fromLatin1(name)) : nullptr;
    return f && !f->IsNull() ? f->Value() : QVariant();
}

// The price list of a product on this invoice header: the header's, or its second one
// for medicines and supplies ("M", "T") when it has one.
inline qint64 precioIdProducto(TClientDataSet* AHeader, const QString& ATipoRegId)
{
    const qint64 second = FormHelpers::fieldLargeInt(AHeader, QStringLiteral("Precio2Id"));
    if (in(ATipoRegId, {"M", "T"}) && second > 0)
        return second;
    return FormHelpers::fieldLargeInt(AHeader, QStringLiteral("PrecioId"));
}

} // namespace healthinvoicing
