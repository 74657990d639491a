#pragma once
// What the movement and the account statement share: the third party, its fiscal
// identification (offered where the company uses it) and the city, the period, the
// captions by scope ("CC" customers, "CP" suppliers), the scope in the parameter record
// and the line "Alcance" for the data view.
#include "framework/formfoundation/reports/ReportSpec.h"

class ReportLauncherForm;
class StringList;

namespace AccountStatementPanel {

// The captions one form takes by scope: the form and its tab, and the third party's.
struct Captions {
    const char* caption;
    const char* tab;
    const char* tercero;
};

// The editors before the form's own, and the period.
SpecList<ReportField> filters();
ReportDates period();
// The printout's datasets: "Informe", "Empresa", and the parameters in dbDatos3 under
// that slot's own name.
ReportPrint print(const char* ACode);
// The creation both forms share: the printing library on the form's "client"
// connection, the fiscal identification's row shown only with the company's IndNumNit,
// the captions of the scope (AByScope for "CC" and "CP", else AStored) and, for "CC" and
// "CP", the last thirty days.
void create(ReportLauncherForm& AForm, const Captions& ACustomers, const Captions& ASuppliers, const Captions& AStored);
// The scope into the parameter record.
void fillParams(ReportLauncherForm& AForm, TClientDataSet& AParams);
// "Alcance=" and the scope, for the data view.
void resultLines(ReportLauncherForm& AForm, StringList& ALines);
// The third party's caption as the statement's message quotes it ("Cliente :").
QString thirdPartyCaption(ReportLauncherForm& AForm);

} // namespace AccountStatementPanel
