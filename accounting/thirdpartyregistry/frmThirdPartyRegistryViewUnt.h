#pragma once
// The third party register ("Terceros"): customers, suppliers, sellers, employees and
// carriers, listed by role with the search dialog; new, edit and delete through the
// editor; blocking; the files attached to a third party; the export and the trial
// balance of the focused third party; the import of third parties from a
// flat file or the clipboard. Opened with "RETURN=SI" it is the pick list every
// module chooses third parties from ("result" = NumeroNit).
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"

class DeferredHide;
class QSplitter;
class StateToggleAction;
class TdmThirdPartyRegistry;

class TfrmThirdPartyRegistryView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmThirdPartyRegistryView(QObject* AOwner = nullptr);
    ~TfrmThirdPartyRegistryView() override;

    Action* acBuscar = nullptr;
    Action* acBloquear = nullptr;
    Action* acDesBloquear = nullptr;
    StateToggleAction* acBloqueo = nullptr;   // the one button of the two, by the focused row's Estado
    Action* acPegar = nullptr;                // "Pegar Terceros"
    Action* acImportar = nullptr;             // "Importar Terceros"
    Action* acAdjuntar = nullptr;             // "Adjuntar Soporte"
    Action* acNuevoArc = nullptr;             // "Adjuntar Archivo"
    Action* acEditarArc = nullptr;            // "Modificar Descripción"
    Action* acEliminarArc = nullptr;          // "Eliminar" of the attachments

    QSplitter* spArchivos = nullptr;
    QWidget* pnArchivos = nullptr;
    ToolBar* tbArchivos = nullptr;
    GridView* tvArchivos = nullptr;
    TDataSource* dsArchivos = nullptr;
    DeferredHide* tArchivo = nullptr;         // hides the attachments a second after the row changed

    // The role filter ("C", "P", "V", "E", "T" or "") and the module code.
    QString tipoTercero() const { return FTipoTer; }
    // The company's own third party (0 when the company row did not come).
    int terceroEmpresa() const { return FTerceroEmpresa; }
    // The search dialog, once created.
    TfrmBase* busqueda() const { return FBusqueda.dialog(); }

    // The actions' work (public so scripts and tests run them).
    void acBuscarExecute();
    void acBloquearExecute();
    void acPegarExecute();
    // The import form in this tab; the third parties it stored are appended on its close.
    void acImportarExecute();
    // The rows an import stored, appended to the list as they come.
    void TerceroCargueFinish(TClientDataSet* ATerceros);
    void acAdjuntarExecute();
    void acEditarArcExecute();
    void acEliminarArcExecute();
    void MostrarAdjuntos();
    void abrirAdjunto();
    // A key typed in the grid: a letter or digit starts a search with it.
    bool tvDatosKeyPress(const QString& AText);

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;
    void afterLoad() override;

private:
    TdmThirdPartyRegistry* dmTerceros() const;
    QString archivo(const QString& AField) const;
    void tvDatosCellDblClick(GridColumn* AColumn);
    void reload();

    SearchDialogBinding FBusqueda;
    QString FTipoTer;
    QString FPendiente;          // the text typed in the grid, waiting for the search dialog
    int FTerceroEmpresa = 0;
};
