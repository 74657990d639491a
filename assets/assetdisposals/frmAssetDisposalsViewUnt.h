#pragma once
// The disposal documents ("Salida de Activos Fijos"): every document of the latest
// search; new, edit and delete through the document editor; the detail with its
// assets; the close and reopening of a document; "Copiar a Excel"; and the search,
// whose form is kept so it shows the last criteria again.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"

class StateToggleAction;
class TdmAssetDisposals;

class TfrmAssetDisposalsView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmAssetDisposalsView(QObject* AOwner = nullptr);

    Action* acBuscar = nullptr;
    Action* acDetalle = nullptr;
    Action* acAsentar = nullptr;      // "Cerrar Salida"
    Action* acDesAsentar = nullptr;   // "Abrir Salida"
    StateToggleAction* acContabilizar = nullptr;   // the bar's close/open button

    void acBuscarExecute();
    void acAsentarExecute();
    void acDesAsentarExecute();

protected:
    void createActions() override;

private:
    TdmAssetDisposals* data() const;
    QString estado() const;
    void cambiarEstado(bool ACerrar);

    SearchDialogBinding FFormFind;
};
