#pragma once
// The contract list ("Contratos de Trabajo"): the contracts of the latest search,
// coloured by state; the contract editor for new, edit and delete; the hiring finished
// and contracts closed or reactivated; the supporting files of a contract in a panel
// below the list; contracts pasted in bulk; and the forms of the focused contract.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"

class AttachmentPanel;
class GridColumn;
class ListAttachments;

class TfrmEmploymentContractsView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmEmploymentContractsView(QObject* AOwner = nullptr);
    ~TfrmEmploymentContractsView() override;

    void doUpdateForm(StringList& AParams) override;

    Action* acBuscar = nullptr;
    Action* acVincular = nullptr;
    Action* acActivar = nullptr;     // "ReActivar Contrato", tag 0
    Action* acFinalizar = nullptr;   // "Finalizar Contrato", tag 1
    Action* acPegar = nullptr;
    Action* acImportar = nullptr;
    Action* acAdjuntar = nullptr;    // "Adjuntar Soporte" (Herramientas)
    Action* acNuevoArc = nullptr;    // "Adjuntar Archivos" (the files' bar)
    ListAttachments* FArchivos = nullptr;   // the files below the list
    AttachmentPanel* pnArchivos = nullptr;
    bool FEstadoAut = false;

    // The actions' work (public so scripts and tests run them).
    void acBuscarExecute();
    void acVincularExecute();
    // Tag 1 closes the contract ("CE"), tag 0 reactivates it ("AC"), after a question.
    void acActivarContExecute(int ATag);
    void acPegarExecute();
    void acImportarExecute();
    void acAdjuntarExecute();
    // A double click on a cell: the attachment column shows the files, any other the editor.
    void tvDatosCellDblClick(GridColumn* AColumn);
    // Shows the supporting files of the focused contract.
    void MostrarArchivos();
    // The import's results: a load ("Contratos") reloads the list.
    void ContratosCargueFinish(QObject* Sender, StringList& Results);

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;

private:
    void reload();
    QString estado() const;
    // The row the server returned (in tbTrabajo) replaces the focused one.
    void reemplazarFila();

    SearchDialogBinding FFormFind;
};
