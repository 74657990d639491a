#pragma once
// The RevenueRecognition module's data module: every form of the module makes its own
// instance, owned by the form, with the session's "client" connection (and "Find" for
// forms with type-ahead look-ups). The list and the header carry the local NumeroDoc
// ("TT-N" of the accounting document, set before each post when there is one).
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

class TdmRevenueRecognition : public ModuleData {
    Q_OBJECT
public:
    explicit TdmRevenueRecognition(QObject* AOwner = nullptr);

    TClientDataSet* tbDocumentos;   // the list's rows (+ tbDocsFld); before post: NumeroDoc
    TClientDataSet* tbTrabajo;      // scratch: replies of saves and state changes, checks
    TClientDataSet* tbParams;       // the list's search criteria: open and empty at first
    TClientDataSet* tbDocumento;    // one header; before post: NumeroDoc; after open: display formats
    TClientDataSet* tbEmpresa;      // the company header of the print
    TClientDataSet* tbDetalle;      // the lines of one recognition
    TClientDataSet* tbRegistro;     // the line being edited
    TClientDataSet* tbRubro;        // the income item a line editor found
    TClientDataSet* tbBalance;      // that item's balance: ValorDEF, ValorDSP, ValorPAG
    TClientDataSet* tbDocsFld;      // the local columns NumeroDoc and SaldoDsp
};

ModuleData* makeRevenueRecognitionData(QObject* AOwner);
