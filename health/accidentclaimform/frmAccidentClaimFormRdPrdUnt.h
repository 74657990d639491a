#pragma once
// The amounts an objection filing accepts ("Item Factura"): each line of the invoice
// with its balance (the total less what earlier filings took) and the amount accepted,
// and for a surgical procedure the amounts accepted in each of its details, which add
// up to the procedure's line. Opened by the filing editor; its answer ("Productos",
// "Detalles") replaces the editor's selection.
#include "framework/formfoundation/frmBaseUnt.h"

#include "platform/rtl/Currency.h"

class GridView;
class Label;
class PageControl;
class QPushButton;
class TabSheet;
class TClientDataSet;
class TDataSource;
class TdmAccidentClaimForm;

class TfrmAccidentClaimFormRdPrd : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmAccidentClaimFormRdPrd(QObject* AOwner = nullptr);
    ~TfrmAccidentClaimFormRdPrd() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();
    void btConvertirClick();

    PageControl* pcDetalle = nullptr;
    TabSheet* tsDetalle = nullptr;
    TabSheet* tsProcedim = nullptr;
    GridView* tvDetalle = nullptr;
    GridView* tvDetalleqx = nullptr;
    Label* lbCodigoProd = nullptr;
    Label* lbDescripcion = nullptr;
    QPushButton* btConvertir = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void CargarValores();
    void tbDetalleAfterScroll();
    void pcDetalleChange();
    void CalcularValorQx();
    void refusarNegativo(const TClientDataSet& ADs) const;

    TdmAccidentClaimForm* dmLocal = nullptr;
    TDataSource* dsDetalle = nullptr;
    TDataSource* dsDetalleqx = nullptr;
    qint64 FFuripsId = 0;
    qint64 FRegistroId = 0;
    QString TipoGls;
    int FOperacion = 0;
    // The editor's accepted lines and details (the editor's own, alive while this is shown).
    TClientDataSet* FRadicado = nullptr;
    TClientDataSet* FProcedim = nullptr;
    bool FValida = false;
    // True while the form itself posts an amount (a procedure taking its details' sum).
    bool FCalculado = false;
    Currency ValorQx;
    int FPaginaAnterior = 0;
};
