#pragma once
// Checks and data fixes shared by the health modules.
#include "framework/formfoundation/catalog/CodeCheck.h"

#include <QString>

class TClientDataSet;

// Makes sure the affiliation levels dataset holds one row per level 0 to 6: for each
// level missing (no row whose "NivelVinc" is its digit) a row with "NivelVinc" and
// "NombreNiv" both set to the digit is appended and posted. Existing rows are left as
// they are. An inactive dataset is left alone.
void VerificarNivelesVinculacion(TClientDataSet& ANiveles);

// The texts of a product check; each form passes its own.
struct ProductCheckTexts {
    QString notFound;   // no product with that code
    QString blocked;    // the product's Estado is not "AC" (an empty Estado too)
};

// The look-up check of a product / service code combo: `method` with "CodigoProd" =
// the combo's text; no row refuses with texts.notFound, an Estado other than "AC" with
// texts.blocked; otherwise the record's ProductoId (and NombreProd, shown beside the
// combo when bound) take the product's values.
CodeCheck productCheck(const QString& AObjectName, const ProductCheckTexts& ATexts,
                       const QString& AMethod = QStringLiteral("getProductoXCodigo"));
