#pragma once
// The PaymentDefinitives module's data module: every form of the module makes its own
// instance, owned by the form, with the session's "client" connection (and "Find" for
// forms with type-ahead look-ups). The list rows carry the local "Pagos / Abonos" and
// "Saldo x Pagar" of a closed definitive; accounting and payment rows their "TT-N".
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

class TdmPaymentDefinitives : public ModuleData {
    Q_OBJECT
public:
    explicit TdmPaymentDefinitives(QObject* AOwner = nullptr);

    TClientDataSet* tbDocumentos;   // the list's rows; the header's payable documents; the picker's candidates
    TClientDataSet* tbTrabajo;      // scratch: replies of saves, state changes and checks; the picked rows
    TClientDataSet* tbDocumento;    // one header; after open: display formats
    TClientDataSet* tbDetalle;      // the lines of one document
    TClientDataSet* tbRegistro;     // the line being edited; after open: display formats
    TClientDataSet* tbRubro;        // the item a line editor found
    TClientDataSet* tbParams;       // the list's search criteria: open and empty at first
    TClientDataSet* tbContable;     // the document's accounting rows; before post: NumeroDocCalc
    TClientDataSet* tbPagos;        // the payments made from it; before post: NumeroDocCalc
    TClientDataSet* tbEmpresa;      // the company header of the prints
    TClientDataSet* tbDocsFld;      // the local columns appended when tables are loaded
};

ModuleData* makePaymentDefinitivesData(QObject* AOwner);
