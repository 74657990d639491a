#pragma once
// The codes of the Resolution 0256 records as the client writes and shows them: the sex
// of the file ("M" for a woman, "H" for anyone else), the record type of a form opened
// with or without "OrigenId", and the names shown for the coded columns of type 4
// (stored codes -> names; an unknown code shows as stored).
#include "framework/formfoundation/catalog/CatalogSpec.h"

#include <QString>

namespace Res0256 {

// "4" for the type-4 records; any other opening (none, empty, another value) is type "6".
QString recordType(const QString& AOrigenId);
// The sex as the file writes it: "F" is "M" (mujer), anything else "H" (hombre).
QString fileSex(const QString& ASexoMF);

// "Si" 1, "No" 2: Realizada and Reprogramada.
StringPairs yesNo();
// "Atribuible a la institución " 1, "Atribuible a usuario" 2, "Por orden Médica" 3.
StringPairs causes();

} // namespace Res0256
