#pragma once
// The data module of the sales reports: one instance per parameter form, holding the
// one-row filter record the form sends (tbParams), the datasets the reply fills
// (tbInforme, tbEmpresa, tbPagos, tbTiposIva), the company's inventory parameters
// (tbEmpresaIn), a scratch dataset for the opening loads and the look-ups (tbTrabajo)
// and the client columns added to the results (tbVtaCliFld, tbInformePrf).
#include "framework/formfoundation/catalog/ModuleData.h"
#include "sales/salesreport/SalesReportRules.h"

#include <QString>

class TClientDataSet;

inline const QString kSalesReportLibrary = QStringLiteral("SALESREPORT.BPL");

class TdmSalesReport : public ModuleData {
    Q_OBJECT
public:
    // Creates tbParams with its one empty record already posted.
    explicit TdmSalesReport(QObject* AOwner = nullptr);

    TClientDataSet* tbInforme;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbVtaCliFld;
    TClientDataSet* tbPagos;
    TClientDataSet* tbParams;
    TClientDataSet* tbTiposIva;
    TClientDataSet* tbEmpresaIn;
    TClientDataSet* tbInformePrf;

    // The row rules of the sales report on the current row of a result being loaded.
    static void applyRowRules(TClientDataSet& ARow, SalesReport::Kind AKind, bool ACanSeeCost);
    // The ranking of a loaded result: its rows from the highest TotalFac down (the index
    // "Participa", made current), each with its share (Participa) and running share
    // (PartAcum) and, with ACommission, the seller's commission (ValorComision) on its
    // SubTotal at the rate "comision"; without it the commission is 0.
    static void generarParticipacionVenta(TClientDataSet& AData, bool ACommission);
    // The amounts of the summary by prefix on the current row of a result being loaded.
    static void computePrefixRow(TClientDataSet& ARow);
    // A loaded result's "NuevoSal" column shows with thousands and two decimals.
    static void tbInformeAfterOpen(TClientDataSet& AData);
};
