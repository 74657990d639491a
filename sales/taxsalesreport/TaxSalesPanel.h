#pragma once
// What the panels of the fiscal reports share: the prefix list and the text-only check
// as editors, the prefixes loaded from the server into the list (code - name, the
// prefix's id as the item's id), and the ids checked.
#include "framework/formfoundation/reports/ReportSpec.h"

class ReportLauncherForm;

namespace TaxSalesPanel {

// The check list edPrefijos ("Todos los Prefijos" when nothing is checked) sending the
// checked ids into AField ("" = sent by the form's call alone).
ReportField prefixes(const QString& ALabel, const QString& AField, const QString& AEmptyText = QStringLiteral("Todos los Prefijos"));
// cbIndMatrix, "Impresión solo texto (matrix de puntos)": read by the forms.
ReportField matrixCheck();
// The user look-up edUsuarioId ("&Usuario :", its name in lbNombreUsr): the user's id
// in its Tag, found by AMethod of AClass with CodigoUsr = the code typed; a code not
// found is refused with ANotFound. Its code and name go to CodigoUsr and NombreUsr.
ReportField userLookup(const QString& AClass, const QString& AMethod, const QString& ANotFound);

// Calls AMethod of TContable (no parameters) into ADataSet and fills edPrefijos from it.
void loadPrefixes(ReportLauncherForm& AForm, const QString& AMethod, const QString& ADataSet);
// The ids of the checked items of a check list, joined by "," ("" when none).
QString checkedIds(const ReportLauncherForm& AForm, const QString& AList);

} // namespace TaxSalesPanel
