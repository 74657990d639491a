#pragma once
// The data module of the subsidiary ledger: the one-row parameter record of a run
// (created empty with the module), the ledger's rows (tbInforme: the structure the server
// gives plus the account's name), the company header, the accounts of the range (with
// their third party when the ledger is split by third party) and a scratch table for each
// account's movements.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name, also the program its rights are asked on.
inline const QString kSubsidiaryLedgersLibrary = QStringLiteral("SUBSIDIARYLEDGERS.BPL");

class TdmSubsidiaryLedgers : public ModuleData {
    Q_OBJECT
public:
    explicit TdmSubsidiaryLedgers(QObject* AOwner = nullptr);

    TClientDataSet* tbParams;       // FechaIni .. Estado, one row per run
    TClientDataSet* tbInforme;      // the ledger's movements
    TClientDataSet* tbInformeFld;   // the client field of the rows: NombreCuenta
    TClientDataSet* tbEmpresa;      // the company header ("Empresa")
    TClientDataSet* tbCuentas;      // the accounts of the range: CuentaId, NombreCuenta, NivelCuenta[, TerceroId]
    TClientDataSet* tbTrabajo;      // scratch: one account's movements
};
