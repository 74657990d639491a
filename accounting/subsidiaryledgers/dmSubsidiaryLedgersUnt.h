#pragma once
// The data module of the subsidiary ledger and of the bank reconciliations: the one-row
// parameter record of a run or of the reconciliation list's search (created empty with
// the module), the ledger's rows (tbInforme: the structure the server gives plus the
// account's name), the company header, the accounts of the range (with their third
// party when the ledger is split by third party), a scratch table, the reconciliations
// (tbConcilia, with the attachment mark and the new book balance of each row), the
// periods offered and the book movements of one reconciliation (tbAuxiliar).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;
class TdmBase;

// The module's library name, also the program its rights are asked on.
inline const QString kSubsidiaryLedgersLibrary = QStringLiteral("SUBSIDIARYLEDGERS.BPL");

// The program the reconciliations' rights are asked on: the library below server
// "4.0", "SUBSIDIARYLEDGERSCON" from it.
QString reconciliationProgram(const TdmBase& ADm);

class TdmSubsidiaryLedgers : public ModuleData {
    Q_OBJECT
public:
    explicit TdmSubsidiaryLedgers(QObject* AOwner = nullptr);

    TClientDataSet* tbParams;       // FechaIni .. Estado, one row per run or search
    TClientDataSet* tbInforme;      // the ledger's movements
    TClientDataSet* tbInformeFld;   // the client field of the rows: NombreCuenta
    TClientDataSet* tbEmpresa;      // the company header ("Empresa")
    TClientDataSet* tbCuentas;      // the accounts of the range: CuentaId, NombreCuenta, NivelCuenta[, TerceroId]
    TClientDataSet* tbTrabajo;      // scratch: one account's movements, a saved reconciliation
    TClientDataSet* tbConcilia;     // the reconciliations (or the one of a form)
    TClientDataSet* tbConciliaFld;  // the client fields of a reconciliation: IndAnexo, NuevoSaldo
    TClientDataSet* tbPeriodos;     // the periods a reconciliation may take
    TClientDataSet* tbAuxiliar;     // the book movements of one reconciliation

    // The rules of a reconciliation row before it is posted: the attachment mark
    // ("1" with an attachment, else "0") and the new book balance SaldoAnt + Debitos -
    // Creditos, each when the row has the field.
    static void tbConciliaBeforePost(TClientDataSet& ds);
    // The date and book totals in their display formats.
    static void tbConciliaAfterOpen(TClientDataSet& ds);
};
