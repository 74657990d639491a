#pragma once
// The chart of accounts ("Plan de Cuentas"): every account of the company, group and
// detail, active and blocked; new, edit and delete through the account editor;
// blocking a detail account; the checkbooks and cheque design of a bank account;
// the DIAN concept or NIIF group of the focused account pasted from the clipboard;
// accounts loaded from the clipboard or from a flat file. Opened with "RETURN=SI" it
// is the pick list every accounting form chooses accounts from ("result" = CuentaId).
#include "framework/formfoundation/catalog/CatalogListForm.h"

class QMenu;
class StateToggleAction;
class TdmChartOfAccounts;
class TdmPrint;

class TfrmChartOfAccountsView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmChartOfAccountsView(QObject* AOwner = nullptr);

    // Reloads the whole chart; the filter row ends empty and hidden.
    void doUpdateForm(StringList& AParams) override;

    Action* acBloquear = nullptr;
    Action* acDesBloquear = nullptr;
    StateToggleAction* acBloqueo = nullptr;   // the one button of the two, by the focused row's Estado
    Action* acChequeras = nullptr;            // the submenu "Chequeras"
    Action* acChequera = nullptr;             // "Definición de Chequeras"
    Action* acDiseno = nullptr;               // "Diseño de Cheque"
    Action* acPegar = nullptr;                // "Pegar Cuentas"
    Action* acImportar = nullptr;             // "Importar Cuentas"
    QMenu* mnChequeras = nullptr;

    // The actions' work (public so scripts and tests run them).
    void acBloquearExecute();
    void acChequeraExecute();
    void acDisenoExecute();
    void acPegarExecute();
    void acImportarExecute();
    // The import form's finish: the stored accounts ("Cuentas") appended to the list.
    void CargaFinish(StringList& AResults);

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;

private:
    TdmChartOfAccounts* dmCuentas() const;
    bool cuentaBancaria() const;
    // Sends the focused detail account's concept or group; the row comes back updated.
    void asignarGrupo(const QString& AMethod, const QString& AParam, const QString& AValue);
    // Appends each row of ACuentas to the list, as they come.
    void agregarCuentas(TClientDataSet* ACuentas);

    TdmPrint* FPrint = nullptr;   // the cheque design's report loader, made at its first use
};
