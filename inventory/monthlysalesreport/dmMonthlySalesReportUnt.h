#pragma once
// The data module of the monthly sales report: one instance per parameter form, holding
// the one-row filter record the form sends (tbParams), the rows the reply fills
// (tbInforme with the client columns of tbInformeFld) with its company row and its
// side tables (tbEmpresa, tbsalidas, tbentradas), the work table of the look-ups
// (tbTrabajo), and the value and total sales of each row.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

class TdmMonthlySalesReport : public ModuleData {
    Q_OBJECT
public:
    // Creates tbParams with its one empty record already posted.
    explicit TdmMonthlySalesReport(QObject* AOwner = nullptr);

    TClientDataSet* tbInforme;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbParams;
    TClientDataSet* tbInformeFld;
    TClientDataSet* tbsalidas;
    TClientDataSet* tbentradas;

    // Before every post of a result row: valorTotal = Cantidad x CostoProm (four decimals,
    // halves to even) and ventastotal = ventas0 + ... + ventas5 (the current month and the
    // five before it).
    static void tbInformeBeforePost(TClientDataSet& ARow);
};
