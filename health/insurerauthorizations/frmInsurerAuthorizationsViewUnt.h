#pragma once
// The list of insurer authorizations ("Autorizaciones E.P.S."): emergency admission
// notices and procedure requests of one admission, or of the search dialog's criteria;
// opens their editors, print, log and spreadsheet copy.
#include "framework/formfoundation/frmBaseUnt.h"

#include <memory>

class Action;
class ActionList;
class GridView;
class QMenu;
class SearchDialogBinding;
class TDataSource;
class TdmInsurerAuthorizations;
class ToolBar;

class TfrmInsurerAuthorizationsView : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmInsurerAuthorizationsView(QObject* AOwner = nullptr);
    ~TfrmInsurerAuthorizationsView() override;

    void doCreateForm(StringList& AParams) override;
    // Reloads the list with the kept criteria.
    void doUpdateForm(StringList& AParams) override;

    void acBuscarExecute();
    // New (Tag 0), edit (1) and annul (2).
    void acNuevoExecute(int ATag);
    void acImprimirExecute();
    void acDetalleExecute();
    void AutorizaEditFinish(StringList& Results);

    TdmInsurerAuthorizations* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbAutoriza = nullptr;
    QMenu* mnHerramientas = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsDatos = nullptr;
    Action* acBuscar = nullptr;
    Action* acNuevo = nullptr;
    Action* acEditar = nullptr;
    Action* acAnular = nullptr;
    Action* acImprimir = nullptr;
    Action* acDetalle = nullptr;
    Action* acExcel = nullptr;

    QString FModulo;
    int FTipoAutId = 0;
    int FIngresoId = 0;

private:
    void buildGrid();
    void VerificarPermisos();
    void ConfigurarForma();
    qint64 focusedId() const;

    std::unique_ptr<SearchDialogBinding> FFormFind;
};
