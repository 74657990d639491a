#pragma once
// The data module of a budget modification module (either side): every form of the
// module makes its own instance, owned by the form, with the session's "client"
// connection (and "Find" for the line editor's type-ahead look-ups). The list rows carry
// the local Adjuntos (1 when the document has an attachment, set before each post).
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

class BudgetModificationData : public ModuleData {
    Q_OBJECT
public:
    explicit BudgetModificationData(QObject* AOwner = nullptr);

    TClientDataSet* tbDocumentos;   // the list's rows (+ tbDocsFld); before post: Adjuntos
    TClientDataSet* tbDocsFld;      // the local column Adjuntos
    TClientDataSet* tbDocumento;    // one header; after open: display formats
    TClientDataSet* tbDetalle;      // the lines of one document
    TClientDataSet* tbRegistro;     // the line being edited
    TClientDataSet* tbRubro;        // the item the line editor found
    TClientDataSet* tbCargue;       // the lines an import stored
    TClientDataSet* tbTrabajo;      // scratch: replies of saves and state changes, checks, refused lines
    TClientDataSet* tbEmpresa;      // the company header of the print
};
