#include "sales/salesinvoices/frmSalesInvoicesPagoUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StoredThen.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "sales/common/DocumentRules.h"
#include "sales/common/PaymentRules.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using FormHelpers::fieldInt;
using FormHelpers::fieldLargeInt;
using FormHelpers::fieldMoney;
using FormHelpers::fieldText;

namespace {


// The withholding boxes and the bit of AplicarRet each stands for.
constexpr struct {
    CheckBox* TfrmSalesInvoicesPago::*box;
    int bit;
} kRetenciones[] = {
    {&TfrmSalesInvoicesPago::cbRenta, 1},
    {&TfrmSalesInvoicesPago::cbIva, 2},
    {&TfrmSalesInvoicesPago::cbIca, 4},
    {&TfrmSalesInvoicesPago::cbCree, 8},
};

QString liquidationConcept(int tipo)
{
    switch (tipo) {
    case 1: return QStringLiteral("Ingreso");
    case 2: return QStringLiteral("I.V.A.");
    case 3: return QStringLiteral("Renta");
    case 4: return QStringLiteral("I.C.A.");
    case 5: return QStringLiteral("C.R.E.E.");
    case 7: return QStringLiteral("I.C.O.");
    case 8: return QStringLiteral("IMP. BOLSA");
    case 10: return QStringLiteral("IMP. BUA");
    case 11: return QStringLiteral("IMP. CUI");
    default: return QString();
    }
}

Currency value(const CalcEdit* edit)
{
    return edit->currencyValue();
}

QString text(Currency v)
{
    return v.toString();
}

} // namespace

TfrmSalesInvoicesPago::TfrmSalesInvoicesPago(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmSalesInvoicesPago"));
    setCaption(QStringLiteral("Forma de Pago"));
    resize(760, 560);
    buildForm();
}

TfrmSalesInvoicesPago::~TfrmSalesInvoicesPago()
{
    tvPagos->setDataSource(nullptr);
    tvLiquida->setDataSource(nullptr);
}

void TfrmSalesInvoicesPago::buildForm()
{
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    acAceptar = acManager->addAction(QStringLiteral("acAceptar"), QStringLiteral("&Aceptar"), this);
    acAceptar->setUpdateHandler([this](Action& a) {
        a.setEnabled(a.hasExecuteHandler() && fieldText(dmLocal ? dmLocal->tbFactura : nullptr, QStringLiteral("Estado"))
                                                       == QLatin1String("AC")
                     && FSaldoPago == Currency());
    });
    acPropina = acManager->addAction(QStringLiteral("acPropina"), QStringLiteral("Propina"), this);
    acPropina->setShortcut(QKeySequence(Qt::Key_F4));
    acPropina->setUpdateHandler([this](Action& a) {
        a.setEnabled(a.hasExecuteHandler()
                     && fieldText(dmLocal ? dmLocal->tbFactura : nullptr, QStringLiteral("Estado")) == QLatin1String("AC"));
    });
    acPropina->setExecuteHandler([this](Action&) {
        StringList params{QStringLiteral("TipoDocId=") + FTipoDocId, QStringLiteral("Documento=%1").arg(FDocumento)};
        QPointer<TfrmSalesInvoicesPago> self(this);
        if (TfrmBase* f = CreateNewForm(salesLibrary(), QStringLiteral("TfrmSalesInvoicesCPro"), &params,
                                        [self](QObject*, StringList& r) { if (self) self->PropinaFinish(r); }))
            f->showModal();
    });

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);

    pcPago = new PageControl(this, QStringLiteral("pcPago"));
    tsFormaPago = pcPago->addSheet(QStringLiteral("tsFormaPago"), QStringLiteral("Forma de Pago"));
    auto* form = new QGridLayout(tsFormaPago);
    const auto label = [this](const char* caption, const char* name) {
        auto* l = new QLabel(QString::fromUtf8(caption), tsFormaPago);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    dbFormaPago = new ImageComboBox(tsFormaPago, QStringLiteral("dbFormaPago"));
    form->addWidget(label("Forma de Pago :", "lbFormaPago"), 0, 0);
    form->addWidget(dbFormaPago, 0, 1, 1, 3);
    lbValorPago = label("Valor Pago :", "lbValorPago");
    dbValorPago = new CalcEdit(tsFormaPago, QStringLiteral("dbValorPago"));
    dbValorPago->setDisplayFormat(QStringLiteral("#,##0.00"));
    lbRecibido = label("Recibido :", "lbRecibido");
    dbRecibido = new CalcEdit(tsFormaPago, QStringLiteral("dbRecibido"));
    dbRecibido->setDisplayFormat(QStringLiteral("#,##0.00"));
    // Cash takes the place of the amount.
    form->addWidget(lbValorPago, 1, 0);
    form->addWidget(dbValorPago, 1, 1);
    form->addWidget(lbRecibido, 1, 0);
    form->addWidget(dbRecibido, 1, 1);
    lbCambio = label("Cambio :", "lbCambio");
    lbVueltos = label("", "lbVueltos");
    form->addWidget(lbCambio, 1, 2);
    form->addWidget(lbVueltos, 1, 3);
    lbPlazo = label("Plazo (días) :", "lbPlazo");
    dbPlazo = new CalcEdit(tsFormaPago, QStringLiteral("dbPlazo"));
    dbPlazo->setDecimals(0);
    form->addWidget(lbPlazo, 2, 0);
    form->addWidget(dbPlazo, 2, 1);
    lbCuota = label("Valor Cuota :", "lbCuota");
    dbCuota = new CalcEdit(tsFormaPago, QStringLiteral("dbCuota"));
    dbCuota->setDisplayFormat(QStringLiteral("#,##0.00"));
    lbCuotas = label("Nro Cuotas :", "lbCuotas");
    dbCuotas = new CalcEdit(tsFormaPago, QStringLiteral("dbCuotas"));
    dbCuotas->setDecimals(0);
    form->addWidget(lbCuota, 3, 0);
    form->addWidget(dbCuota, 3, 1);
    form->addWidget(lbCuotas, 3, 2);
    form->addWidget(dbCuotas, 3, 3);
    lbDocumento = label("Documento :", "lbDocumento");
    dbCredibanco = new TextEdit(tsFormaPago, QStringLiteral("dbCredibanco"));
    btCredibanco = new QToolButton(tsFormaPago);
    btCredibanco->setObjectName(QStringLiteral("btCredibanco"));
    btCredibanco->setText(QStringLiteral("..."));
    edDocumento = new TextEdit(tsFormaPago, QStringLiteral("edDocumento"));
    edDocumento->setCharCase(TEditCharCase::ecUpperCase);
    btDocumento = new QToolButton(tsFormaPago);
    btDocumento->setObjectName(QStringLiteral("btDocumento"));
    btDocumento->setText(QStringLiteral("..."));
    lbSaldoDoc = label("", "lbSaldoDoc");
    form->addWidget(lbDocumento, 4, 0);
    auto* card = new QHBoxLayout;
    card->addWidget(dbCredibanco, 1);
    card->addWidget(btCredibanco);
    card->addWidget(edDocumento, 1);
    card->addWidget(btDocumento);
    card->addWidget(lbSaldoDoc);
    form->addLayout(card, 4, 1, 1, 3);
    lbDescripcion = label("Descripción :", "lbDescripcion");
    dbDescripcion = new TextEdit(tsFormaPago, QStringLiteral("dbDescripcion"));
    form->addWidget(lbDescripcion, 5, 0);
    form->addWidget(dbDescripcion, 5, 1, 1, 3);
    btPago = new QPushButton(QStringLiteral("Agregar &Pago"), tsFormaPago);
    btPago->setObjectName(QStringLiteral("btPago"));
    form->addWidget(btPago, 6, 3);
    top->addWidget(pcPago, 1);

    gbResumen = new QGroupBox(QStringLiteral("Resumen Factura"), this);
    gbResumen->setObjectName(QStringLiteral("gbResumen"));
    auto* resumen = new QGridLayout(gbResumen);
    const auto figure = [this, resumen](int row, const char* caption, const char* name, QLabel** capOut = nullptr) {
        auto* cap = new QLabel(QString::fromUtf8(caption), gbResumen);
        cap->setObjectName(QString::fromLatin1(name) + QStringLiteral("Cap"));
        auto* v = new QLabel(gbResumen);
        v->setObjectName(QString::fromLatin1(name));
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        resumen->addWidget(cap, row, 0);
        resumen->addWidget(v, row, 1);
        if (capOut)
            *capOut = cap;
        return v;
    };
    lbSubTotal = figure(0, "Sub Total :", "lbSubTotal");
    lbPropina = figure(1, "Propina :", "lbPropina", &lbPropinaCap);
    lbIva = figure(2, "I.V.A. :", "lbIva");
    lbTotal = figure(3, "TOTAL :", "lbTotal");
    lbRetencion = new QLabel(QStringLiteral("Retención :"), gbResumen);
    lbRetencion->setObjectName(QStringLiteral("lbRetencion"));
    resumen->addWidget(lbRetencion, 4, 0);
    cbRenta = new CheckBox(QStringLiteral("Renta"), gbResumen, QStringLiteral("cbRenta"));
    cbIva = new CheckBox(QStringLiteral("I.V.A."), gbResumen, QStringLiteral("cbIva"));
    cbIca = new CheckBox(QStringLiteral("I.C.A."), gbResumen, QStringLiteral("cbIca"));
    cbCree = new CheckBox(QStringLiteral("C.R.E.E."), gbResumen, QStringLiteral("cbCree"));
    int row = 5;
    for (const auto& r : kRetenciones) {
        CheckBox* box = this->*r.box;
        box->setTag(r.bit);
        box->OnChange = [this] { retencionClick(); };
        resumen->addWidget(box, row++, 0, 1, 2);
    }
    top->addWidget(gbResumen);

    pcDetalle = new PageControl(this, QStringLiteral("pcDetalle"));
    tsPagos = pcDetalle->addSheet(QStringLiteral("tsPagos"), QStringLiteral(" Forma de Pago "));
    tsLiquida = pcDetalle->addSheet(QStringLiteral("tsLiquida"), QStringLiteral(" Liquidación de la Factura "));
    dsPago = new TDataSource(QStringLiteral("dsPago"), this);
    dsLiquida = new TDataSource(QStringLiteral("dsLiquida"), this);
    tvPagos = new GridView(tsPagos, QStringLiteral("tvPagos"));
    (new QVBoxLayout(tsPagos))->addWidget(tvPagos);
    tvPagos->addColumn(QStringLiteral("tvPagosNombrePago"), QStringLiteral("NombrePago"), QStringLiteral("Forma de pago"));
    GridColumn* valor =
        tvPagos->addColumn(QStringLiteral("tvPagosValorPagMon"), QStringLiteral("ValorPagMon"), QStringLiteral("Valor Pago"));
    valor->DisplayFormat = QStringLiteral("#,##0.00");
    valor->FooterSummary = {SummaryKind::Sum, QStringLiteral("#,##0")};
    tvPagos->addColumn(QStringLiteral("tvPagosVencimiento"), QStringLiteral("Vencimiento"), QStringLiteral("Vencimiento"))
        ->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    tvPagos->addColumn(QStringLiteral("tvPagosTipoDocAf"), QStringLiteral("TipoDocAf"), QStringLiteral("T.D."));
    tvPagos->addColumn(QStringLiteral("tvPagosDocumentoAf"), QStringLiteral("DocumentoAf"), QStringLiteral("Documento"));
    tvPagos->addColumn(QStringLiteral("tvPagosDescripcion"), QStringLiteral("Descripcion"), QStringLiteral("Descripción"));
    tvPagos->addColumn(QStringLiteral("tvPagosValorCuota"), QStringLiteral("ValorCuota"), QStringLiteral("Valor Cuota"))
        ->DisplayFormat = QStringLiteral("#,##0.00");
    tvPagos->setFooterVisible(true);
    tvPagos->NoDataText = QStringLiteral("<No se han especificado forma de pago>");
    tvPagos->setDataSource(dsPago);

    tvLiquida = new GridView(tsLiquida, QStringLiteral("tvLiquida"));
    (new QVBoxLayout(tsLiquida))->addWidget(tvLiquida);
    GridColumn* concepto = tvLiquida->addColumn(QStringLiteral("tvLiquidaTipoLiq"), QStringLiteral("TipoLiq"), QStringLiteral("Concepto"));
    concepto->Kind = GridCellKind::ImageCombo;
    for (int tipo : {1, 2, 3, 4, 5, 7, 8, 10, 11})
        concepto->ImageItems.Add(liquidationConcept(tipo), tipo);
    tvLiquida->addColumn(QStringLiteral("tvLiquidaCuentaId"), QStringLiteral("CuentaId"), QStringLiteral("Cuenta"));
    tvLiquida->addColumn(QStringLiteral("tvLiquidaNombreCuenta"), QStringLiteral("NombreCuenta"), QStringLiteral("Nombre de la Contable"));
    tvLiquida->addColumn(QStringLiteral("tvLiquidaTarifaLq"), QStringLiteral("TarifaLq"), QStringLiteral("Tarifa"))->DisplayFormat =
        QStringLiteral("#,0.000 %");
    tvLiquida->addColumn(QStringLiteral("tvLiquidaValorLiqMon"), QStringLiteral("ValorLiqMon"), QStringLiteral("Valor Liquidado"))
        ->DisplayFormat = QStringLiteral("#,##0.00");
    tvLiquida->NoDataText = QStringLiteral("<No se ha liquidado la factura>");
    tvLiquida->CellHeightExtra = 40;
    tvLiquida->setDataSource(dsLiquida);
    layout->addWidget(pcDetalle, 1);

    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar, acAceptar->text());
    connect(acAceptar, &QAction::changed, btAceptar, [this] { btAceptar->setEnabled(acAceptar->isEnabled()); });
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { acAceptar->execute(); }); });
    connect(btPago, &QPushButton::clicked, this, [this] { guarded([this] { btPagoClick(); }); });
    connect(btCredibanco, &QToolButton::clicked, this, [this] { guarded([this] { btCredibancoClick(); }); });
    connect(btDocumento, &QToolButton::clicked, this, [this] { guarded([this] { btDocumentoClick(); }); });

    dbFormaPago->OnChange = [this] { dbFormaPagoPropertiesChange(); };
    dbRecibido->OnChange = [this] { dbRecibidoChange(); };
    dbRecibido->OnValidate = [this](QVariant&, QString&, bool&) { dbRecibidoValidate(); };
    dbCuota->OnValidate = [this](QVariant& v, QString& t, bool& e) { dbCuotaValidate(v, t, e); };
    dbCuotas->OnValidate = [this](QVariant& v, QString& t, bool& e) { dbCuotasValidate(v, t, e); };
    edDocumento->OnValidate = [this](QVariant& v, QString& t, bool& e) { edDocumentoValidate(v, t, e); };
    tvPagos->OnDblClick = [this] { tvPagosDblClick(); };
    tvPagos->OnKeyPress = [this](QKeyEvent* key) {
        if (key->key() != Qt::Key_Delete || key->modifiers() != Qt::NoModifier)
            return;
        key->accept();
        guarded([this] { borrarPago(); });
    };
}

// ---------------------------------------------------------------- opening

void TfrmSalesInvoicesPago::doCreateForm(StringList& AParams)
{
    setGridParams(tvPagos);
    setGridParams(tvLiquida);
    pcDetalle->setCurrentWidget(tsPagos);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la Forma de Pago."));
    dmLocal = new TdmSalesInvoices(this);
    dmLocal->setConexion(*dm);
    FRetenciones = dm->getPermiso(salesLibrary(), QStringLiteral("RET"));
    FLoading = true;
    FormHelpers::ScopeExit loaded([this] { FLoading = false; });

    FOperacion = AParams.values(QStringLiteral("Operacion")).trimmed().toInt();
    FTipoDocId = AParams.values(QStringLiteral("TipoDocId"));
    FOrigenId = AParams.values(QStringLiteral("OrigenId"));
    bool ok = false;
    FDocumento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong(&ok);
    if (!ok)
        FDocumento = 0;

    TClientDataSet* liquida = dmLocal->tbTrabajo;
    if (FOperacion == 1) {
        acAceptar->setExecuteHandler([this](Action&) { btPagarClick(); });
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("LiquidarPropina"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
            call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
            call->getDataSet(dmLocal->tbFactura, nullptr, QStringLiteral("result"), true);
        }
        liquidar(0, false);
    } else {
        gbResumen->setEnabled(false);
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFacturaVentaLiq"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        call->getDataSet(dmLocal->tbFactura, nullptr, QStringLiteral("result"), true);
        liquida->Close();
        call->getDataSet(liquida, nullptr, QStringLiteral("Liquida"), false);
        GenerarResumenLiquida();
    }
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFacturaPagosFormas"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        call->getDataSet(dmLocal->tbPago, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbFormaPago, nullptr, QStringLiteral("FormasPago"), false);
    }
    dmLocal->PrepararPagos();

    MostrarDatosFactura();
    HabilitarOpciones();
    CargarFormasPago();
    MostrarTotales();
    InicializarValores();
    FFoco = true;
    dsPago->SetDataSet(dmLocal->tbPago);
    dsLiquida->SetDataSet(dmLocal->tbLiquida);
    acManager->updateNow();
    btAceptar->setEnabled(acAceptar->isEnabled());
}

void TfrmSalesInvoicesPago::liquidar(int AAplicarRet, bool AWithRet)
{
    TClientDataSet* liquida = dmLocal->tbTrabajo;
    liquida->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("LiquidarFacturaVenta"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        if (AWithRet)
            call->AddParam(QStringLiteral("AplicarRet"), AAplicarRet);
        // This liquidation's totals only: a reply without the document leaves none to pay,
        // never the totals liquidated before (another tip or withholdings).
        takeReplyRows(call.client(), dmLocal->tbFactura);
        call->getDataSet(liquida, nullptr, QStringLiteral("Liquida"), false);
    }
    GenerarResumenLiquida();
    TClientDataSet* header = dmLocal->tbFactura;
    if (!header->Active() || header->IsEmpty()) {
        MostrarTotales();
        throw AppError(QStringLiteral("No fue posible liquidar el documento %1-%2.").arg(FTipoDocId).arg(FDocumento));
    }
}

void TfrmSalesInvoicesPago::GenerarResumenLiquida()
{
    TClientDataSet* source = dmLocal->tbTrabajo;
    TClientDataSet* view = dmLocal->tbLiquida;
    view->DisableControls();
    FormHelpers::ScopeExit enable([view] { view->EnableControls(); });
    if (!source->Active()) {
        if (view->Active())
            view->EmptyDataSet();
        return;
    }
    CreateFromDataSet(source, view);
    TField* retencion = source->FindField(QStringLiteral("ValorRetMon"));
    for (source->First(); !source->Eof(); source->Next()) {
        AppendRecordCDS(source, view);
        if (!retencion || retencion->AsCurrency() <= Currency())
            continue;
        // The withholding of the concept, on its own row under it.
        view->Append();
        const auto copy = [&](const char* to, const char* from) {
            if (TField* t = view->FindField(QString::fromLatin1(to)))
                if (TField* f = source->FindField(QString::fromLatin1(from)))
                    setFieldValue(f, t);
        };
        copy("TipoLiq", "TipoLiq");
        copy("CuentaId", "CuentaRet");
        copy("NombreCuenta", "NombreCtaRet");
        copy("TarifaLq", "TarifaLqRet");
        copy("ValorLiqMon", "ValorRetMon");
        view->Post();
    }
    view->First();
}

// ---------------------------------------------------------------- showing

Currency TfrmSalesInvoicesPago::money(const char* field) const
{
    return fieldMoney(dmLocal->tbFactura, QString::fromLatin1(field));
}

void TfrmSalesInvoicesPago::MostrarDatosFactura()
{
    TClientDataSet* header = dmLocal->tbFactura;
    FAlcance = fieldText(header, QStringLiteral("Alcance"));
    FNivelRet = fieldInt(header, QStringLiteral("NivelRetId"));

    const bool propina = money("PropinaMon") > Currency();
    lbPropinaCap->setVisible(propina);
    lbPropina->setVisible(propina);
    if (!propina)
        acPropina->setExecuteHandler(nullptr);

    const bool retenciones = FRetenciones && FNivelRet != 2;
    lbRetencion->setVisible(retenciones);
    const int aplicar = fieldInt(header, QStringLiteral("AplicarRet"));
    for (const auto& r : kRetenciones)
        (this->*r.box)->setVisible(retenciones);
    marcarRetenciones(aplicar);

    const QString numero = DocKey::ofRow(*header).text();
    if (FAlcance == QLatin1String("FV")) {
        gbResumen->setTitle(QStringLiteral("Resumen Factura ") + numero);
    } else if (FAlcance == QLatin1String("DV")) {
        gbResumen->setTitle(QStringLiteral("Resumen Devolución ") + numero);
        tsLiquida->setCaption(QStringLiteral("Liquidación Devolución"));
        pcDetalle->setTabText(pcDetalle->indexOf(tsLiquida), QStringLiteral("Liquidación Devolución"));
    }

    // The point of sale reads its figures from further away.
    if (FOrigenId == QLatin1String("POS")) {
        const auto enlarge = [](QLabel* l, int points, bool bold) {
            QFont f = l->font();
            f.setPointSize(points);
            f.setBold(bold);
            l->setFont(f);
        };
        for (QLabel* l : {lbSubTotal, lbPropina, lbIva, lbTotal})
            enlarge(l, 14, true);
        // Their captions a size below, the tip's as large as its amount.
        for (const char* name : {"lbSubTotalCap", "lbIvaCap", "lbTotalCap"})
            if (auto* cap = gbResumen->findChild<QLabel*>(QLatin1String(name)))
                enlarge(cap, 12, cap->font().bold());
        enlarge(lbPropinaCap, 14, lbPropinaCap->font().bold());
        if (auto* grid = qobject_cast<QGridLayout*>(gbResumen->layout()))
            grid->setVerticalSpacing(10);
    } else {
        QFont f = lbVueltos->font();
        f.setPointSize(10);
        f.setBold(true);
        lbVueltos->setFont(f);
        QPalette p = lbVueltos->palette();
        p.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
        lbVueltos->setPalette(p);
    }
}

void TfrmSalesInvoicesPago::HabilitarOpciones()
{
    const bool editable = acAceptar->hasExecuteHandler()
                          && fieldText(dmLocal->tbFactura, QStringLiteral("Estado")) == QLatin1String("AC");
    tsFormaPago->setVisible(editable);
    pcPago->setVisible(editable);
}

void TfrmSalesInvoicesPago::CargarFormasPago()
{
    TClientDataSet* formas = dmLocal->tbFormaPago;
    dbFormaPago->Items().Clear();
    FFormaPagId = -1;
    if (!formas->Active())
        return;
    formas->SetIndexFieldNames(QStringLiteral("NombrePago"));
    FormHelpers::fillImageCombo(dbFormaPago, formas, QStringLiteral("NombrePago"), QStringLiteral("FormaPagId"));
    const int preferred = fieldInt(dmLocal->tbFactura, QStringLiteral("FormaPagId"));
    FFormaPagId = preferred > 0 ? dbFormaPago->Items().indexOfValue(QString::number(preferred)) : -1;
    if (FFormaPagId < 0 && dbFormaPago->Items().Count() > 0)
        FFormaPagId = 0;
}

void TfrmSalesInvoicesPago::MostrarTotales()
{
    const Currency total = money("TotalPagMon") + money("PropinaMon");
    const QString format = QStringLiteral(",0.00");
    lbSubTotal->setText(FormatCurr(format, money("SubTotalMon")));
    lbIva->setText(FormatCurr(format, money("TotalIvaMon")));
    lbTotal->setText(FormatCurr(format, total));
    lbPropina->setText(FormatCurr(format, money("PropinaMon")));
    Currency paid;
    TClientDataSet* pago = dmLocal->tbPago;
    if (TField* f = pago->Active() ? pago->FindField(QStringLiteral("ValorPagMon")) : nullptr)
        for (int row = 0; row < pago->displayRowCount(); ++row)
            paid += pago->cellCurrency(row, f->Index());
    FSaldoPago = total - paid;
    acManager->updateNow();
}

void TfrmSalesInvoicesPago::InicializarValores()
{
    dbFormaPago->setItemIndex(FFormaPagId);
    dbPlazo->setEditValue(0);
    edDocumento->setText(QString());
    dbDescripcion->setText(QString());
    dbValorPago->setCurrencyValue(FSaldoPago);
    dbRecibido->setCurrencyValue(FSaldoPago);
    lbSaldoDoc->clear();
    dbRecibidoChange();
}

bool TfrmSalesInvoicesPago::locateMethod()
{
    const QVariant id = dbFormaPago->editValue();
    TClientDataSet* formas = dmLocal->tbFormaPago;
    return id.isValid() && formas->Active() && formas->Locate(QStringLiteral("FormaPagId"), id.toInt());
}

bool TfrmSalesInvoicesPago::cash() const
{
    return lbRecibido->isVisibleTo(tsFormaPago);
}

Currency TfrmSalesInvoicesPago::amount() const
{
    return value(dbValorPago);
}

void TfrmSalesInvoicesPago::dbFormaPagoPropertiesChange()
{
    if (!dmLocal || !locateMethod())
        return;
    TClientDataSet* m = dmLocal->tbFormaPago;
    const invoicing::PaymentMethodView v = invoicing::paymentMethodView(
        fieldInt(m, QStringLiteral("TipoCtaId")), fieldText(m, QStringLiteral("Naturaleza")), FAlcance,
        fieldText(m, QStringLiteral("IndCreBco")) == QLatin1String("S"), fieldText(m, QStringLiteral("IndCuota")) == QLatin1String("S"));
    for (QWidget* w : std::initializer_list<QWidget*>{lbRecibido, dbRecibido, lbCambio, lbVueltos})
        w->setVisible(v.cash);
    for (QWidget* w : std::initializer_list<QWidget*>{lbValorPago, dbValorPago, lbDescripcion, dbDescripcion})
        w->setVisible(v.amount);
    dbCredibanco->setVisible(v.card);
    btCredibanco->setVisible(v.card);
    edDocumento->setVisible(v.document);
    btDocumento->setVisible(v.document);
    lbSaldoDoc->setVisible(v.document);
    lbDocumento->setVisible(v.card || v.document);
    lbPlazo->setVisible(v.term);
    dbPlazo->setVisible(v.term);
    if (v.term && dmLocal->tbFactura->FindField(QStringLiteral("Plazo")))
        dbPlazo->setEditValue(fieldInt(dmLocal->tbFactura, QStringLiteral("Plazo")));
    for (QWidget* w : std::initializer_list<QWidget*>{lbCuota, dbCuota, lbCuotas, dbCuotas})
        w->setVisible(v.instalments);
    if (v.cash && !FLoading && FFoco)
        dbRecibido->setFocus();
}

void TfrmSalesInvoicesPago::dbRecibidoChange()
{
    lbVueltos->setText(FormatCurr(QStringLiteral("#,##0"), invoicing::cashChange(value(dbRecibido), FSaldoPago)));
}

void TfrmSalesInvoicesPago::dbRecibidoValidate()
{
    const Currency balance = invoicing::balanceForMethod(FSaldoPago, dbFormaPago->editValue(), dmLocal->tbPago);
    dbValorPago->setCurrencyValue(invoicing::cashAmount(value(dbRecibido), balance));
    dbRecibidoChange();
}

void TfrmSalesInvoicesPago::dbCuotaValidate(QVariant&, QString& AErrorText, bool& AError)
{
    if (FSilence || !dbCuota->editValue().isValid())
        return;
    const Currency cuota = value(dbCuota);
    if (cuota < Currency() || cuota > amount()) {
        AError = true;
        AErrorText = QStringLiteral("El valor especificado no puede ser mayor al valor el pago");
        return;
    }
    FSilence = true;
    dbCuotas->setEditValue(invoicing::instalmentCount(amount(), cuota));
    FSilence = false;
}

void TfrmSalesInvoicesPago::dbCuotasValidate(QVariant&, QString& AErrorText, bool& AError)
{
    if (FSilence || !dbCuotas->editValue().isValid())
        return;
    const double count = dbCuotas->Value();
    if (count < 0) {
        AError = true;
        AErrorText = QStringLiteral("El valor especificado no es válido");
        return;
    }
    FSilence = true;
    dbCuota->setCurrencyValue(invoicing::instalmentValue(amount(), int(count)));
    FSilence = false;
}

// ---------------------------------------------------------------- receivables document and card

void TfrmSalesInvoicesPago::btDocumentoClick()
{
    if (!locateMethod())
        return;
    TClientDataSet* m = dmLocal->tbFormaPago;
    if (fieldText(m, QStringLiteral("IndDetDoc")) == QLatin1String("N"))
        return;
    StringList params{QStringLiteral("CuentaId=%1").arg(fieldLargeInt(m, QStringLiteral("CuentaId"))),
                      QStringLiteral("TipoCtaId=%1").arg(fieldInt(m, QStringLiteral("TipoCtaId"))),
                      QStringLiteral("TerceroId=%1").arg(fieldInt(dmLocal->tbFactura, QStringLiteral("TerceroId"))),
                      QStringLiteral("FormaPagId=%1").arg(fieldInt(m, QStringLiteral("FormaPagId")))};
    QPointer<TfrmSalesInvoicesPago> self(this);
    TProcFrmBase finish = [self](QObject*, StringList& r) {
        if (!self || r.values(QStringLiteral("TipoDocId")).isEmpty())
            return;
        self->edDocumento->setText(
            DocKey{r.values(QStringLiteral("TipoDocId")), r.values(QStringLiteral("Documento")).toLongLong()}.text());
        const QString saldoText = r.values(QStringLiteral("SaldoDoc"));
        const Currency saldo = saldoText.isEmpty() ? Currency() : StrToCurr(saldoText);
        if (saldo > Currency())
            self->dbValorPago->setCurrencyValue(std::min(saldo, self->FSaldoPago));
        // Marked changed, so its check runs when it is left.
        self->edDocumento->setEditModified(true);
    };
    if (TfrmBase* f = CreateNewForm(QStringLiteral("ACCOUNTINGVOUCHERS.BPL"), QStringLiteral("TfrmAccountingVouchersCart"),
                                    &params, finish))
        f->showModal();
}

void TfrmSalesInvoicesPago::edDocumentoValidate(QVariant& AValue, QString& AErrorText, bool& AError)
{
    const QString typed = AValue.toString().trimmed();
    if (typed.isEmpty() || !locateMethod())
        return;
    lbSaldoDoc->clear();
    FTerceroId = 0;
    TClientDataSet* m = dmLocal->tbFormaPago;
    TClientDataSet* cartera = dmLocal->tbCartera;
    const DocKey ref = DocKey::parseTypeAndNumber(typed);
    const int tercero = fieldInt(dmLocal->tbFactura, QStringLiteral("TerceroId"));
    try {
        cartera->Close();
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDocumentoCartera"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("CuentaId"), int64_t(fieldLargeInt(m, QStringLiteral("CuentaId"))));
        call->AddParam(QStringLiteral("TipoDocId"), ref.tipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(ref.documento));
        // Only the invoice's own third party's documents, when the method says so.
        if (TField* ctl = m->FindField(QStringLiteral("IndCtlTerc")); ctl && ctl->AsString() != QLatin1String("S"))
            call->AddParam(QStringLiteral("TerceroId"), tercero);
        call->getDataSet(cartera, nullptr, QStringLiteral("result"), true);
    } catch (const AppError& e) {
        AError = true;
        AErrorText = e.message();
        return;
    }
    if (!cartera->Active() || cartera->IsEmpty()) {
        AError = true;
        AErrorText = QStringLiteral("El Documento especificado no fue encontrado");
        return;
    }
    cartera->First();
    FTerceroId = fieldInt(cartera, QStringLiteral("TerceroId"));
    for (; !cartera->Eof(); cartera->Next())
        if (fieldInt(cartera, QStringLiteral("TerceroId")) == tercero)
            FTerceroId = tercero;
    cartera->Last();
    lbSaldoDoc->setText(FormatCurr(QStringLiteral("#,##0.00"), fieldMoney(cartera, QStringLiteral("MovtoCre"))
                                                                  - fieldMoney(cartera, QStringLiteral("MovtoDeb"))));
}

void TfrmSalesInvoicesPago::btCredibancoClick()
{
    if (!locateMethod() || fieldText(dmLocal->tbFormaPago, QStringLiteral("IndDetDoc")) == QLatin1String("N"))
        return;
    const invoicing::CardVat vat = invoicing::cardVat(money("TotalPagMon"), money("TotalIvaMon"), money("SubTotalMon"), FSaldoPago);
    StringList params{QStringLiteral("TipoDocId=") + FTipoDocId, QStringLiteral("Documento=%1").arg(FDocumento),
                      QStringLiteral("ValorPago=") + text(amount()), QStringLiteral("ValorIVA=") + text(vat.vat),
                      QStringLiteral("TarifaIVA=") + text(vat.rate)};
    QPointer<TfrmSalesInvoicesPago> self(this);
    if (TfrmBase* f = CreateNewForm(salesLibrary(), QStringLiteral("TfrmSalesInvoicesCBco"), &params,
                                    [self](QObject*, StringList& r) { if (self) self->CrediBancoFinish(r); }))
        f->showModal();
}

void TfrmSalesInvoicesPago::CrediBancoFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    dbCredibanco->setText(AResults.values(QStringLiteral("Soporte")));
    Currency pagado;
    if (TryStrToCurr(AResults.values(QStringLiteral("ValorPago")), pagado))
        dbValorPago->setCurrencyValue(pagado);
    dbDescripcion->setText(AResults.values(QStringLiteral("Descripcion")));
    // The card is charged by now: a record of the charge the server cannot take is told as
    // such, with the approval kept in the payment, and the card dialog still closes. An
    // error out of here would keep that dialog open on a charge already approved, and
    // the card could be charged twice.
    runAfterStored(QStringLiteral("El pago con tarjeta fue aprobado (soporte %1), pero no fue posible registrar la "
                                  "transacción en el servidor: ")
                       .arg(dbCredibanco->text()),
                   [&] {
                       TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarRegCredibanco"),
                                           QStringLiteral("TInventar"));
                       call->AddParam(QStringLiteral("Resultado"), AResults.values(QStringLiteral("Resultado")));
                       call->AddParam(QStringLiteral("TerceroId"),
                                      fieldInt(dmLocal->tbFactura, QStringLiteral("TerceroId")));
                       call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
                   });
}

// ---------------------------------------------------------------- withholdings and tip

void TfrmSalesInvoicesPago::retencionClick()
{
    if (FLoading || FTagsLoading > 0)
        return;
    int aplicar = 0;
    for (const auto& r : kRetenciones)
        if ((this->*r.box)->Checked())
            aplicar += r.bit;
    guarded([this, aplicar] {
        try {
            liquidar(aplicar, true);
        } catch (const AppError&) {
            // A call that failed left the totals as they were: the boxes show again the
            // withholdings those were liquidated with. (A reply without the document
            // leaves none to pay, and the boxes as asked.)
            TClientDataSet* header = dmLocal->tbFactura;
            if (header->Active() && !header->IsEmpty())
                marcarRetenciones(FRetAplicada);
            throw;
        }
        FRetAplicada = aplicar;
        MostrarTotales();
    });
}

void TfrmSalesInvoicesPago::marcarRetenciones(int AAplicar)
{
    ++FTagsLoading;
    for (const auto& r : kRetenciones)
        (this->*r.box)->setChecked((AAplicar & r.bit) != 0);
    --FTagsLoading;
    FRetAplicada = AAplicar;
}

void TfrmSalesInvoicesPago::PropinaFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    UpdateRecordEdit(dmLocal->tbFactura, AResults, QStringLiteral("Factura"));
    guarded([this] {
        liquidar(0, false);
        MostrarTotales();
        InicializarValores();
    });
}

// ---------------------------------------------------------------- payments

void TfrmSalesInvoicesPago::btPagoClick()
{
    VerificarOnExits();
    // A receivables document refused when its box was left is checked again: never applied as typed.
    if (edDocumento->isVisibleTo(tsFormaPago))
        recheckCodeBox(*edDocumento);
    if (!dbFormaPago->editValue().isValid() || !locateMethod())
        RaiseException(dbFormaPago, QStringLiteral("No se ha seleccionado una forma de pago"));
    const bool isCash = cash();
    // Cash takes what its received box shows, limited to what is owed, also when the
    // box was never left: an amount typed for another method stays in the hidden one.
    if (isCash)
        dbRecibidoValidate();
    QWidget* amountEditor = isCash ? static_cast<QWidget*>(dbRecibido) : dbValorPago;
    const Currency valor = amount();
    if (valor < Currency())
        RaiseException(amountEditor, QStringLiteral("El valor especificado no es un valor válido"));
    if (valor == Currency())
        RaiseException(amountEditor, QStringLiteral("No se ha especificado el valor pagado"));
    const bool cuotas = dbCuota->isVisibleTo(tsFormaPago);
    if (cuotas && (value(dbCuota) < Currency() || value(dbCuota) > valor))
        RaiseException(dbCuota, QStringLiteral("El valor especificado para la Cuota no es un válido"));
    // A term below zero would fall due before the document was issued.
    if (dbPlazo->isVisibleTo(tsFormaPago) && dbPlazo->Value() < 0)
        RaiseException(dbPlazo, QStringLiteral("El plazo especificado no es válido"));

    TClientDataSet* m = dmLocal->tbFormaPago;
    TPagoRow row;
    row.FormaPagId = fieldInt(m, QStringLiteral("FormaPagId"));
    row.NombrePago = fieldText(m, QStringLiteral("NombrePago"));
    row.ValorPagMon = valor;
    if (cuotas) {
        row.ValorCuota = value(dbCuota);
        row.NroCuotas = int(dbCuotas->Value());
    }
    if (isCash) {
        row.Efectivo = value(dbRecibido);
        row.Vueltos = row.Efectivo - valor;
    }
    if (dbPlazo->isVisibleTo(tsFormaPago)) {
        const QDateTime fecha = dmLocal->tbFactura->FieldByName(QStringLiteral("FechaDoc"))->AsDateTime();
        row.Vencimiento = fecha.addDays(qint64(dbPlazo->Value()));
    }
    if (edDocumento->isVisibleTo(tsFormaPago) && !edDocumento->Text().trimmed().isEmpty()) {
        const DocKey ref = DocKey::parseTypeAndNumber(edDocumento->Text().trimmed());
        row.TipoDocAf = ref.tipoDocId;
        row.DocumentoAf = ref.documento;
        row.TerceroId = FTerceroId;
    }
    row.Descripcion = dbDescripcion->Text();
    dmLocal->AgregarPago(row);

    MostrarTotales();
    InicializarValores();
    acAceptar->update();
    if (acAceptar->isEnabled())
        btPagarClick();
    else
        dbFormaPago->setFocus();
}

void TfrmSalesInvoicesPago::tvPagosDblClick()
{
    if (!acAceptar->hasExecuteHandler())
        return;
    TClientDataSet* pago = dmLocal->tbPago;
    if (!pago->Active() || pago->IsEmpty())
        return;
    FormHelpers::selectValue(dbFormaPago, QString::number(fieldInt(pago, QStringLiteral("FormaPagId"))));
    const Currency valor = fieldMoney(pago, QStringLiteral("ValorPagMon"));
    dbValorPago->setCurrencyValue(valor);
    dbRecibido->setCurrencyValue(valor);
    const TField* vence = pago->FindField(QStringLiteral("Vencimiento"));
    const QDateTime fecha = dmLocal->tbFactura->FieldByName(QStringLiteral("FechaDoc"))->AsDateTime();
    dbPlazo->setEditValue(vence && !vence->IsNull() ? fecha.date().daysTo(vence->AsDateTime().date()) : 0);
    const QString tipo = fieldText(pago, QStringLiteral("TipoDocAf"));
    edDocumento->setText(tipo.isEmpty() ? QString() : DocKey{tipo, fieldLargeInt(pago, QStringLiteral("DocumentoAf"))}.text());
    dbDescripcion->setText(fieldText(pago, QStringLiteral("Descripcion")));
    (cash() ? static_cast<QWidget*>(dbRecibido) : dbValorPago)->setFocus();
}

void TfrmSalesInvoicesPago::borrarPago()
{
    TClientDataSet* pago = dmLocal->tbPago;
    if (!acAceptar->hasExecuteHandler() || fieldText(dmLocal->tbFactura, QStringLiteral("Estado")) != QLatin1String("AC")
        || !pago->Active() || pago->IsEmpty())
        return;
    pago->Delete();
    MostrarTotales();
    InicializarValores();
}

void TfrmSalesInvoicesPago::btPagarClick()
{
    MostrarTotales();
    if (FSaldoPago != Currency())
        RaiseException(dbFormaPago, QStringLiteral("No es posible cerrar el Documento. El valor pagado es diferente al total a pagar"));
    QString alerta;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("CerrarFacturaVenta"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        call->AddParam(QStringLiteral("Pagos"), dmLocal->tbPago);
        // The closed document goes back, or none: never the open liquidation read before.
        takeReplyTable(call.client(), dmLocal->tbFactura);
        alerta = call->getValueStr(QStringLiteral("AlertaResolucion"), false);
    }
    if (!alerta.isEmpty())
        MessageService::instance().showMessage(alerta);
    AddResultParam(QStringLiteral("Factura"), dmLocal->tbFactura, true);
    AddResultParam(QStringLiteral("Pagos"), dmLocal->tbPago);
    AddResultParam(QStringLiteral("Operacion"), 1);
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmSalesInvoicesPago);
