#pragma once
// The invoices of one accident claim ("FURIPS - Facturas"), docked in the claims
// register's tab: the claim's header; its invoices, attached from the invoice picker or
// withdrawn, with their folios, transport expenses and SIRAS filing number; from the
// current invoice, its referral and diagnosis, its printout and its objection filings,
// which the second page lists for that invoice alone.
#include "framework/formfoundation/frmBaseUnt.h"

class Action;
class ActionList;
class GridView;
class Label;
class PageControl;
class QLabel;
class TabSheet;
class TClientDataSet;
class TDataSource;
class TdmAccidentClaimForm;
class ToolBar;

class TfrmAccidentClaimFormForm : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmAccidentClaimFormForm(QObject* AOwner = nullptr);
    ~TfrmAccidentClaimFormForm() override;

    void doCreateForm(StringList& AParams) override;
    void doUpdateForm(StringList& AParams) override;

    ActionList* acManager = nullptr;
    ToolBar* tbFacturas = nullptr;
    ToolBar* tbRadicado = nullptr;
    PageControl* pcFurips = nullptr;
    TabSheet* tsFacturas = nullptr;
    TabSheet* tsRadicado = nullptr;
    GridView* tvDetalle = nullptr;
    GridView* tvRadicado = nullptr;
    QLabel* lbFuripsId = nullptr;
    QLabel* lbHoraEvt = nullptr;
    QLabel* lbBeneficiario = nullptr;
    QLabel* lbEntidad = nullptr;
    QLabel* lbDescripcion = nullptr;
    QLabel* lbEstado = nullptr;
    QLabel* lbTipoDocId = nullptr;
    QLabel* lbDocumento = nullptr;
    QLabel* lbValorTOT = nullptr;

private:
    void buildActions();
    void setIniParams();
    void CargarDatos();
    void MostrarEncabezado();
    void tbDetalleAfterScroll();
    bool hayFactura() const;
    bool hayRadicado() const;
    qint64 registroId() const;
    StringList lineas() const;

    void acNuevoExecute();
    void acEliminarExecute();
    void acFoliarExecute();
    void acAuxTranspExecute();
    void acRemisionExecute();
    void acImprimirExecute();
    void acRadicSIRASExecute();
    void acRadicadoExecute(int AOperacion);

    void NovedadEditFinish(StringList& AResults);
    void NovedadEditFols(StringList& AResults);
    void NovedadEditRads(StringList& AResults);

    TdmAccidentClaimForm* dmLocal = nullptr;
    TDataSource* dsDetalle = nullptr;
    TDataSource* dsRadicado = nullptr;
    qint64 FFuripsId = 0;
};
