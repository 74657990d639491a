#pragma once
// The BudgetRegistrations module's data module: every form of the module makes its own
// instance, owned by the form, with the session's "client" connection (and "Find" for
// forms with type-ahead look-ups). Its datasets and row rules are the budget family's,
// with the registrations' balance (SaldoREG) and criteria.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

class TdmBudgetRegistrations : public ModuleData {
    Q_OBJECT
public:
    explicit TdmBudgetRegistrations(QObject* AOwner = nullptr);

    TClientDataSet* tbDocumentos;   // the list's rows (+ tbDocsFld); before post: SaldoREG
    TClientDataSet* tbParams;       // the list's search criteria: open and empty at first
    TClientDataSet* tbDocumento;    // one header; after open: display formats
    TClientDataSet* tbDetalle;      // the lines of one registration; before post: SaldoREG
    TClientDataSet* tbRegistro;     // its payment definitives, or the line being edited
    TClientDataSet* tbRubro;        // the item a line editor found
    TClientDataSet* tbTrabajo;      // scratch: replies, the source document's line, refused pasted rows
    TClientDataSet* tbCargue;       // rows a paste of registrations stored
    TClientDataSet* tbEmpresa;      // the company header of the prints
    TClientDataSet* tbDocsFld;      // the local column SaldoReg
};

ModuleData* makeBudgetRegistrationsData(QObject* AOwner);
