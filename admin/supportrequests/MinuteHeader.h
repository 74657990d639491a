#pragma once
// The header of the forms of one meeting minute: values of the minute the server returns
// beside the form's rows (named "Acta", kept in tbRegistro).
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Formats.h"

namespace minuteHeader {

// A field of the minute as text ("" without a minute).
inline QString text(CatalogListForm& AForm, const char* AField)
{
    return AForm.str(QStringLiteral("tbRegistro"), QString::fromLatin1(AField));
}

// The minute's date as "dd/mm/yyyy" ("" without one).
inline QString date(CatalogListForm& AForm)
{
    TClientDataSet* acta = AForm.dataset(QStringLiteral("tbRegistro"));
    const TField* fecha = acta->Active() && !acta->IsEmpty() ? acta->FindField(QStringLiteral("FechaAct")) : nullptr;
    return fecha && !fecha->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), fecha->AsDateTime()) : QString();
}

} // namespace minuteHeader
