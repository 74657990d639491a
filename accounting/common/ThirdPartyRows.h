#pragma once
// Balances by account with their third parties merged under them: the balance's rows
// copied in order, and under each auxiliary account (a code with ".") the server marks
// as kept by third party (`Terceros` "S") one row per third party of that account, in
// order of the third party's name. The trial balance of the financial statements and the
// official books read their third-party detail through it.
//
//     mergeThirdPartyRows(*dm->tbTrabajo, *dm->tbBalanceTer, *dm->tbInforme);
//     movementTotals(*dm->tbTrabajo)   // the auxiliary rows only: levels are not counted twice
//     movementTotals(*dm->tbInforme, TotalRows::Classes)   // the class rows (one digit) only
class TClientDataSet;

#include "platform/rtl/Currency.h"

class QString;

// Whether an account's code is an auxiliary (detail) account: it holds ".".
bool isAuxiliaryAccount(const QString& ACuentaId);

// Recreates `AOut` with the fields of `ABalance` and fills it: each balance row, then,
// when its `Terceros` is "S" and its `CuentaId` is auxiliary, the rows of `AByThirdParty`
// of that account (CuentaId, NumeroNit, NombreCuenta = NombreTerc, SaldoAnt, Debitos,
// Creditos, NuevoSaldo). `AByThirdParty` is left indexed on "CuentaId;NombreTerc".
void mergeThirdPartyRows(TClientDataSet& ABalance, TClientDataSet& AByThirdParty, TClientDataSet& AOut);

struct MovementTotals {
    Currency debitos;
    Currency creditos;
};

// Which rows of a balance hold its totals, so that levels are not counted twice.
enum class TotalRows {
    Auxiliary,   // the auxiliary accounts (a code with ".")
    Classes,     // the account classes (a code of one character)
};

// Debitos and Creditos added up over those rows; the dataset is left on its first row.
MovementTotals movementTotals(TClientDataSet& ABalance, TotalRows ARows = TotalRows::Auxiliary);
// The totals as the one row of a report's "Totales" (TotalDeb, TotalCre), emptied first.
void putMovementTotals(TClientDataSet& ATotales, const MovementTotals& ATotals);
