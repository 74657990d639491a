#pragma once
// The data module of the stock reports: one instance per parameter form, holding the
// datasets the form sends (tbParams), receives (tbInforme, tbEmpresa, the side tables),
// prints and hands to its data view, and computing per result row the value, the
// location fallback and the quantities in the product's alternate units.
#include "framework/formfoundation/catalog/ModuleData.h"
#include "platform/rtl/Currency.h"

#include <QString>
#include <optional>

class TClientDataSet;

inline const QString kStockReportLibrary = QStringLiteral("STOCKREPORT.BPL");

// A stock quantity broken down into whole third units, whole second units and what is
// left in inventory units (each step at four decimals, halves to even; whole parts
// truncated toward zero). Cantidad3 and Cantidad2 (at hundredths) only where the
// product has that unit.
struct StockUnits {
    std::optional<Currency> cantidad3;
    std::optional<Currency> cantidad2;
    Currency whole3;   // vcantidad3
    Currency whole2;   // vcantidad2
    Currency rest;     // vcantidad1
};
// Q in inventory units; F1, F2: inventory units in one second and one third unit (a
// factor of 0 or less: the product has no such unit).
StockUnits splitStockUnits(Currency AQuantity, Currency AFactor1, Currency AFactor2);

class TdmStockReport : public ModuleData {
    Q_OBJECT
public:
    // Creates tbParams with its one empty record already posted.
    explicit TdmStockReport(QObject* AOwner = nullptr);

    TClientDataSet* tbInforme;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbParams;
    TClientDataSet* tbInformeFld;
    TClientDataSet* tbsalidas;
    TClientDataSet* tbentradas;
    TClientDataSet* tbPeriodo;
    TClientDataSet* tbEmpresaCl;

    // Before every post of a result row (loaded or edited): ValorTotal = Cantidad x
    // CostoProm, a row without a location shows its folder, and the alternate units.
    // Each step only when the row has its columns.
    static void tbInformeBeforePost(TClientDataSet& ARow);
};
