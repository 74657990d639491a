#pragma once
// The log of one authorization request ("Solicitud Autorización"): its header and the
// annotations recorded on it, to which the user adds new ones; none is edited or removed.
#include "framework/formfoundation/frmBaseUnt.h"

class Action;
class ActionList;
class GridView;
class QLabel;
class TDataSource;
class TdmInsurerAuthorizations;
class ToolBar;

class TfrmInsurerAuthorizationsSolc : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmInsurerAuthorizationsSolc(QObject* AOwner = nullptr);
    ~TfrmInsurerAuthorizationsSolc() override;

    void doCreateForm(StringList& AParams) override;
    void doUpdateForm(StringList& AParams) override;
    // New (Tag 0); edit and delete share it but never run.
    void acNuevoExecute(int ATag);
    void NovedadEditFinish(StringList& Results);

    TdmInsurerAuthorizations* dmLocal = nullptr;
    qint64 FAutorizaId = 0;
    int FTipoAutId = 0;

    ActionList* acManager = nullptr;
    ToolBar* tbMenu = nullptr;
    ToolBar* tbMain = nullptr;
    GridView* tvDetalle = nullptr;
    TDataSource* dsDetalle = nullptr;
    QLabel* lbAutorizaId = nullptr;
    QLabel* lbFecha = nullptr;
    QLabel* lbHistoria = nullptr;
    QLabel* lbEntidad = nullptr;
    QLabel* lbTipoAut = nullptr;
    QLabel* lbEstado = nullptr;
    Action* acNuevo = nullptr;
    Action* acEditar = nullptr;
    Action* acEliminar = nullptr;
    Action* acExcel = nullptr;

private:
    void MostrarDatosForma();
    void VerificarPermisos();
};
