#pragma once
// The data module of the fiscal reports: one instance per parameter form, holding the
// parameter record each report prints (tbParams), the tables a reply fills (the rows
// tbInforme, the company tbEmpresa, and the fiscal report's payments, numbering
// summary, voided documents, tape items, taxes and withholdings), the accounts and
// prefixes of the panels, the client columns added to the rows (tbInformeFld) and the
// work table of the look-ups and lists. tbParams and tbResumen are created empty.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

inline const QString kTaxSalesReportLibrary = QStringLiteral("TAXSALESREPORT.BPL");

class TdmTaxSalesReport : public ModuleData {
    Q_OBJECT
public:
    explicit TdmTaxSalesReport(QObject* AOwner = nullptr);

    TClientDataSet* tbTrabajo;
    TClientDataSet* tbInforme;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbPagos;
    TClientDataSet* tbParams;
    TClientDataSet* tbResumen;
    TClientDataSet* tbAnuladas;
    TClientDataSet* tbDetalle;
    TClientDataSet* tbCuentas;
    TClientDataSet* tbPrefijos;
    TClientDataSet* tbInformeFld;
    TClientDataSet* tbImpConsumo;
    TClientDataSet* tbRetencion;
    TClientDataSet* tbImpuestos;
};

namespace TaxSalesReport {

// The tax rows of the fiscal report in one table: the consumption-tax rows (TarifaCon,
// TotalCon) and the other taxes (TarifaIva, SubTotal) appended to the sales-tax rows,
// each with the fields of the same names, TarifaIva and TotalIva taken from the row's
// own rate and amount.
void appendTaxRows(TClientDataSet& AInforme, TClientDataSet& AConsumo, TClientDataSet& AImpuestos);


// The user's remembered choice of text-only (dot-matrix) printing, shared by the fiscal
// report and the payment-form summary.
bool matrixRemembered();
void rememberMatrix(bool AChecked);

} // namespace TaxSalesReport
