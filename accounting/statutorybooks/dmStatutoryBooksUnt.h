#pragma once
// The data module of the official books and the voucher listing: the company's
// periods, the one-row parameter record of a run (created empty with the module), the
// book's or listing's rows with their client columns, the company header, the movement
// totals of the book, the balances by third party of the inventory book, and the
// prefixes and document types the listing offers.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name.
inline const QString kStatutoryBooksLibrary = QStringLiteral("STATUTORYBOOKS.BPL");

class TdmStatutoryBooks : public ModuleData {
    Q_OBJECT
public:
    explicit TdmStatutoryBooks(QObject* AOwner = nullptr);

    // The debits and credits of the class rows (codes of one character) of the book's
    // rows into the one row of tbTotales.
    void generarTotalMovto(TClientDataSet& ABook);

    TClientDataSet* tbPeriodo;      // PeriodoId, NombrePer
    TClientDataSet* tbParams;       // Sistema .. Informe, one row per run
    TClientDataSet* tbInforme;      // the book's or the listing's rows
    TClientDataSet* tbInformeFld;   // the book's client columns: DebitoAnt .. CreditoAct, NumeroNit
    TClientDataSet* tbDocsFld;      // the listing's client columns: NumeroDoc, NumeroDocAf
    TClientDataSet* tbEmpresa;      // the company header ("Empresa")
    TClientDataSet* tbTotales;      // TotalDeb, TotalCre
    TClientDataSet* tbBalanceTer;   // the inventory book's balances by third party
    TClientDataSet* tbTrabajo;      // scratch: the inventory book before its third parties
    TClientDataSet* tbPrefijos;     // the listing's prefixes: PrefijoId, CodigoPre, NombrePre
    TClientDataSet* tbTiposDoc;     // the listing's document types: TipoDocId, NombreTDoc
};
