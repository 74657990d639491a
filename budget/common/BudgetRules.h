#pragma once
// The row rules of the budget documents' datasets. Fields are found without regard to
// case (the server's tables, the local template and the grids spell them apart:
// SaldoDsp / SaldoDSP, ValorDsp / ValorDSP), and a rule touches only fields that exist.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QList>
#include <QVariant>

class TClientDataSet;

namespace BudgetRules {

// SaldoDSP = ValorDSP - ValorREG + ValorAJS (exact to four decimals), when the row has
// SaldoDSP. A before-post rule: every appended row of a loaded reply gets it.
void SaldoDSP(TClientDataSet& ADataSet);
// SaldoREG = ValorREG - ValorPAG + ValorAJS, only when the row has SaldoREG.
void SaldoREG(TClientDataSet& ADataSet);
// After open: ValorDSP and ValorREG "#,##0.00", FechaDoc "dd/mm/yyyy", each when it
// exists; with ValorDSPOt, the four amounts of an adjusted line too.
void DisplayFormats(TClientDataSet& ADataSet);

// After open, for registrations: ValorREG and ValorPAG "#,##0.00", FechaDoc "dd/mm/yyyy";
// with ValorDSP the certificate line's four amounts, with ValorREGOt the adjusted line's.
void RegistrationFormats(TClientDataSet& ADataSet);
// NumeroDoc = TipoDocId "-" Documento when the row has NumeroDoc and Documento is above 0;
// empty otherwise (a row without an accounting document, or whose document was taken away).
void NumeroDoc(TClientDataSet& ADataSet);

// Adjuntos = 1 when the row has an attachment (AnexosId above 0), for a row with Adjuntos.
void Adjuntos(TClientDataSet& ADataSet);
// After open, for budget modifications: Debitos, Creditos and ValorPAC "#,##0.00",
// FechaDoc "dd/mm/yyyy", each when it exists.
void ModificationFormats(TClientDataSet& ADataSet);

// The payment definitive list's "Pagos / Abonos" and "Saldo x Pagar", for a row with Estado:
// 0 unless the definitive is closed ("CE"), then ValorCEGCalc = ValorCEG + ValorPAG - ValorCXP
// and ValorCXPCalc = ValorCXP + ValorAJS - ValorCEG (exact to four decimals).
void DefPagoCalc(TClientDataSet& ADataSet);
// NumeroDocCalc = TipoDocId "-" Documento, for a row with NumeroDocCalc (accounting and payments).
void NumeroDocCalc(TClientDataSet& ADataSet);

// Sets the field when the row has it (server rows differ in the fields they carry).
void setIfPresent(TClientDataSet& ADataSet, const QString& AField, const QVariant& AValue);

// The family's datasets: tbDocumentos, tbParams (the criteria, open and empty), tbDocumento,
// tbDetalle, tbRegistro, tbRubro, tbBalance, tbTrabajo, tbCargue, tbEmpresa and tbDocsFld
// (the local SaldoDsp and SaldoReg columns). ATypeField names the criteria's list-type
// field ("TipoDsp").
QList<DataSetSpec> documentTables(const QString& ATypeField);
// The registrations' datasets: the same names; balances SaldoREG on the list and the lines,
// criteria with the beneficiary (TerceroId) and no concept, the local column SaldoReg.
QList<DataSetSpec> registrationTables();
// The recognitions' datasets: the same names; NumeroDoc on the list and the header,
// criteria with the concept and no third party, the local columns NumeroDoc and SaldoDsp.
QList<DataSetSpec> recognitionTables();

// The budget modifications' datasets: tbDocumentos (before post: Adjuntos), tbDocsFld (the
// local Adjuntos column), tbDocumento (display formats), tbDetalle, tbRegistro, tbRubro,
// tbCargue, tbTrabajo, tbEmpresa.
QList<DataSetSpec> modificationTables();
// The payment definitives' datasets: tbDocumentos (before post: DefPagoCalc), tbTrabajo,
// tbDocumento and tbRegistro (display formats), tbDetalle, tbRubro, tbParams (the criteria,
// open and empty), tbContable and tbPagos (before post: NumeroDocCalc), tbEmpresa and
// tbDocsFld (ValorCEGCalc, ValorCXPCalc, ValorAplMon, ValorDocIni, Selected, NumeroDocCalc).
QList<DataSetSpec> paymentDefinitiveTables();

} // namespace BudgetRules
