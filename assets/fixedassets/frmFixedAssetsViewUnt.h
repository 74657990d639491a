#pragma once
// The fixed-asset register ("Activos Fijos"): every asset of the latest search with both
// books' values, drawn apart once disposed; the asset editor for new, edit, delete and
// copy; the detail form; label printing of the selected assets; the import and the
// paste of assets; and the supporting files of an asset in a panel below the list.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"

class AttachmentPanel;
class GridColumn;
class ListAttachments;
class TdmFixedAssets;

class TfrmFixedAssetsView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmFixedAssetsView(QObject* AOwner = nullptr);
    ~TfrmFixedAssetsView() override;

    void doUpdateForm(StringList& AParams) override;

    Action* acBuscar = nullptr;
    Action* acCopiar = nullptr;       // "Copiar Como...", tag 7
    Action* acImprimir = nullptr;     // labels of the selected assets
    Action* acDetalle = nullptr;
    Action* acSoporte = nullptr;      // "Adjuntar Soporte" (Herramientas)
    Action* acPegarAF = nullptr;
    Action* acImportarAF = nullptr;
    Action* acNuevoArc = nullptr;     // "Adjuntar Archivo" (the files' bar)
    Action* acEditarArc = nullptr;    // "Modificar Descripción"
    Action* acEliminarArc = nullptr;  // "Eliminar" (the files' bar)
    ListAttachments* FArchivos = nullptr;   // the files below the list
    AttachmentPanel* pnArchivos = nullptr;

    // The actions' work (public so scripts and tests run them).
    void acBuscarExecute();
    void acImprimirExecute();
    void acImportarAFExecute();
    void acPegarAFExecute();
    // Asks for a file and sends it as the focused asset's support; the asset row the
    // server returns replaces the focused one.
    void acNuevoArcExecute();
    // A double click on a cell: the attachment mark shows the files, any other the editor.
    void tvDatosCellDblClick(GridColumn* AColumn);
    // Shows the files of the focused asset.
    void MostrarArchivos();
    // The import's result: the assets it returned ("Activos") merged into the list.
    void ActivosCargueFinish(QObject* Sender, StringList& Results);

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;

private:
    TdmFixedAssets* data() const;
    bool unaFila() const;

    SearchDialogBinding FFormFind;
};
