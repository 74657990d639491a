#pragma once
// The module's data module: every form of the module creates its own, owned by the
// form. It holds the periods as listed, a reply used once, one period header (or the
// periods a search offers), the liquidation rows of a period, the search criteria
// (created with no row) and the field lists of the values the client adds to what the
// server sends. Its row rules compute those values as each row is posted, so every
// loaded or merged row has them.
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

// The module's library name, also the program its permissions are asked on.
inline const QString kDepreciationLibrary = QStringLiteral("DEPRECIATION.BPL");

namespace Depreciation {
// A period's states: open ("ABIERTO") and closed ("CERRADO").
inline const QString kAbierto = QStringLiteral("AC");
inline const QString kCerrado = QStringLiteral("CE");
// An amount column of the module's grids (",0.00;-,0.00").
ColumnSpec montoColumn(const char* AField, const char* ACaption, int AWidth);
} // namespace Depreciation

class TdmDepreciation : public ModuleData {
    Q_OBJECT
public:
    explicit TdmDepreciation(QObject* AOwner = nullptr);

    // --- Row rules: each acts only where its fields exist.
    // NombrePerd / NombrePer: the period's name ("MARZO DE 2024"); ValorActIni and
    // ValorActIniNif: the value before the month's depreciation (ValorAct + DeprMes,
    // ValorActNIF + DeprMesNIF), exact to four decimals.
    static void CamposCalculados(TClientDataSet& DataSet);

    TClientDataSet* tbDatos;        // the periods, as listed
    TClientDataSet* tbTrabajo;      // a reply used once
    TClientDataSet* tbPeriodo;      // the detail's period header; the search's periods
    TClientDataSet* tbLiquida;      // the liquidation rows of one period
    TClientDataSet* tbParams;       // the list's search criteria (no row at first)
    TClientDataSet* tbDatosInf;     // client fields added to tbDatos
    TClientDataSet* tbLiquidaInf;   // ... to tbLiquida
    TClientDataSet* tbPeriodoFld;   // ... to the search's tbPeriodo
};

// The data module factory the module's tables name.
ModuleData* makeDepreciationData(QObject* owner);
