#pragma once
// The data module of the purchase report: one instance per parameter form, holding the
// one-row filter record the form sends (tbParams), the rows, VAT rates and company row
// the reply fills (tbInforme, tbTiposIva, tbEmpresa), the work table of the opening
// loads and the look-ups (tbTrabajo), and the adjustment of each row as it loads.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

inline const QString kPurchaseReportLibrary = QStringLiteral("PURCHASEREPORT.BPL");

class TdmPurchaseReport : public ModuleData {
    Q_OBJECT
public:
    // Creates tbParams with its one empty record already posted.
    explicit TdmPurchaseReport(QObject* AOwner = nullptr);

    TClientDataSet* tbInforme;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbParams;
    TClientDataSet* tbTiposIva;

    // The current row of a result being loaded: a voided document (Estado "AN") counts
    // nothing, a purchase return (Alcance "DC") counts against the purchases. The
    // quantity goes with them on the product lines. A field the row lacks is left alone.
    static void adjustRow(TClientDataSet& ARow, bool AProductLines);
};
