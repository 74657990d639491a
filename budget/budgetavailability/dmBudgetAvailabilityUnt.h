#pragma once
// The BudgetAvailability module's data module: every form of the module makes its own
// instance, owned by the form, with the session's "client" connection (and "Find" for
// forms with type-ahead look-ups). Its datasets and row rules are the budget family's.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

class TdmBudgetAvailability : public ModuleData {
    Q_OBJECT
public:
    explicit TdmBudgetAvailability(QObject* AOwner = nullptr);

    TClientDataSet* tbDocumentos;   // the list's rows (+ tbDocsFld); before post: SaldoDSP
    TClientDataSet* tbParams;       // the list's search criteria: open and empty at first
    TClientDataSet* tbDocumento;    // one header; after open: display formats
    TClientDataSet* tbDetalle;      // the lines of one document; before post: SaldoDSP
    TClientDataSet* tbRegistro;     // follow-up registrations, or the line being edited; SaldoREG
    TClientDataSet* tbRubro;        // the item a line editor found
    TClientDataSet* tbBalance;      // that item's balance
    TClientDataSet* tbTrabajo;      // scratch: replies of saves and state changes, rejected import rows
    TClientDataSet* tbCargue;       // rows an import accepted
    TClientDataSet* tbEmpresa;      // the company header of the prints
    TClientDataSet* tbDocsFld;      // the local columns SaldoDsp and SaldoReg
};

ModuleData* makeBudgetAvailabilityData(QObject* AOwner);
