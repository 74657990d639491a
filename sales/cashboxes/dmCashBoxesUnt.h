#pragma once
// The cash box module's data module: the box record, its movements with the split of
// each amount into cash, bank and other, the list of boxes and its search criteria,
// the count rows and the summary by payment form printed at the closing. Every form of
// the module makes its own instance, owned by the form.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;
class StringList;
class TdmBase;

// The library the module's forms open each other under.
inline const QString kCashBoxesLibrary = QStringLiteral("CASHBOXES.BPL");
// The program whose rights the health variant asks ("MODULO=SALUD").
inline const QString kCashBoxesHealthProgram = QStringLiteral("CASHBOXESHSP");

// The program code of the variant: "CASHBOXESHSP" for "SALUD", else "CASHBOXES.BPL".
QString cashBoxesProgram(const QString& AModulo);

class TdmCashBoxes : public ModuleData {
    Q_OBJECT
public:
    explicit TdmCashBoxes(QObject* AOwner = nullptr);

    // Splits the current movement row: the net amount (Debito - Credito) goes to
    // Efectivo, Bancos or Anticipo by the payment's account kind (TipoCtaId 1, 2,
    // other), the crossed document is written "TipoDocAf-DocumentoAf". Installed as
    // tbMovito's before-post, so every loaded row carries its split.
    static void tbMovitoBeforePost(TClientDataSet& ADataSet);
    // A count row with a unit value is worth quantity x unit; a row counted by amount
    // (unit value 0) keeps the subtotal typed. The count form installs it on tbArqueo.
    static void CalcularSubTotal(TClientDataSet& ADataSet);
    // tbResumen: one row per payment form of tbMovito with its Debito and Credito summed.
    void GenerarResumenXCuenta();
    // The box record as shown: the opening amount "#,##0", the opening date without time.
    void FormatoCaja();
    // Applies the box a count saved (result "Caja") to a list of boxes: it replaces the
    // row of the same CajaId, or is appended when the list has none.
    static void AplicarCaja(TClientDataSet* AList, const StringList& AResults);

    TClientDataSet* tbCaja;       // the box record (one row)
    TClientDataSet* tbTrabajo;    // single replies: server date, user, saved box, company header
    TClientDataSet* tbMovito;     // the movements of one box
    TClientDataSet* tbCajas;      // the list of boxes
    TClientDataSet* tbParams;     // search criteria: CajeroId, FechaIni, FechaFin, Estado, PrefijoId
    TClientDataSet* tbArqueo;     // the count rows
    TClientDataSet* tbResumen;    // the movements summed by payment form
    TClientDataSet* tbMovitoFld;  // fields added to every movement reply
};

ModuleData* makeCashBoxesData(QObject* owner);
