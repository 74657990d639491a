#pragma once
// The data module of the margin report: one instance per parameter form, holding the
// one-row filter record the form sends (tbParams), the rows and company row the reply
// fills (tbInforme with the client columns of tbInformeFld, tbEmpresa), the work table
// of the opening loads and the look-ups (tbTrabajo), and the profit of each row.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

class TdmMarginReport : public ModuleData {
    Q_OBJECT
public:
    // Creates tbParams with its one empty record already posted.
    explicit TdmMarginReport(QObject* AOwner = nullptr);

    TClientDataSet* tbInforme;
    TClientDataSet* tbInformeFld;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbParams;

    // Before every post of a result row (loaded or edited): Utilidad = SubTotal - CostoMov;
    // PorcUtil = Utilidad x 100 / SubTotal at four decimals (halves to even) when SubTotal
    // is above 0, 100 when there is no cost, else left as it was; a voided document (Estado
    // "AN") shows every amount at 0.
    static void tbInformeBeforePost(TClientDataSet& ARow);
};
