#pragma once
// The module's data module: every form of the module creates its own, owned by the
// form. It holds the settlements of the last search with their criteria, the record
// being edited (a settlement or one of its concept lines), the employee's contract, the
// concept lines or the clearance signatures of one settlement, the fixed contract and
// salary types, the company row of the certificate and the supporting files.
#include "framework/formfoundation/catalog/ModuleData.h"

// The program the module's rights are asked on, and the library its forms open under.
inline const QString kContractSettlementLibrary = QStringLiteral("CONTRACTSETTLEMENT.BPL");
// The program of the clearance forms' rights (and the library the signature status opens under).
inline const QString kClearanceProgram = QStringLiteral("CONTRACTSETTLEMENTFRL");

class TdmContractSettlement : public ModuleData {
    Q_OBJECT
public:
    explicit TdmContractSettlement(QObject* AOwner = nullptr);

    // IndAnexo := 1 when AnexosId > 0, else 0 (a row with AnexosId, as it is posted).
    static void tbLiquidaBeforePost(TClientDataSet& DataSet);
    // The totals of a settlement shown "#,##0".
    static void tbLiquidaAfterOpen(TClientDataSet& DataSet);
    // Appends the public-sector contract types 6 to 9 (once).
    void AplicarTipoContratoOficial();

    TClientDataSet* tbLiquida;      // settlement headers
    TClientDataSet* tbLiquidaFld;   // IndAnexo, appended to the headers as they are loaded
    TClientDataSet* tbTrabajo;      // single answers
    TClientDataSet* tbRegistro;     // the settlement or the concept line being edited
    TClientDataSet* tbParams;       // the search criteria (fixed fields, no row at first)
    TClientDataSet* tbContrato;     // the employee's contract
    TClientDataSet* tbDetalle;      // concept lines, or clearance signatures
    TClientDataSet* tbTipoCont;     // fixed contract types
    TClientDataSet* tbTipoSal;      // fixed salary types
    TClientDataSet* tbEmpresa;      // the company row of the certificate
    TClientDataSet* tbArchivo;      // the supporting files of a settlement
};

// The data module factory the module's tables name.
ModuleData* makeContractSettlementData(QObject* owner);
