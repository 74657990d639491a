// The payment and closing dialog of purchase invoices and purchase returns.
#include "purchasing/purchaseinvoices/frmPurchaseInvoicesPagoUnt.h"

#include "accounting/vouchercommon/CarteraPick.h"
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
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "purchasing/purchaseinvoices/dmPurchaseInvoicesUnt.h"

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
    CheckBox* TfrmPurchaseInvoicesPago::*box;
    int bit;
} kRetenciones[] = {
    {&TfrmPurchaseInvoicesPago::cbRenta, 1},
    {&TfrmPurchaseInvoicesPago::cbIva, 2},
    {&TfrmPurchaseInvoicesPago::cbIca, 4},
};

// The liquidation concepts as the grid names them.
constexpr struct {
    int tipo;
    const char* name;
} kConceptos[] = {{1, "Compra"},    {2, "I.V.A."},    {3, "Ret. Renta"}, {4, "Ret. ICA"},
                  {5, "Ret. CREE"}, {6, "Ret. IVA"}, {10, "IMP. BUA"},  {11, "IMP. CUI"}};

const QString kMoneyFormat = QStringLiteral(",0.00");

Currency value(const CalcEdit* edit)
{
    return edit->currencyValue();
}

} // namespace

TfrmPurchaseInvoicesPago::TfrmPurchaseInvoicesPago(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPurchaseInvoicesPago"));
    setCaption(QStringLiteral("Forma de Pago"));
    resize(760, 560);
    buildForm();
}

TfrmPurchaseInvoicesPago::~TfrmPurchaseInvoicesPago()
{
    tvPagos->setDataSource(nullptr);
    tvLiquida->setDataSource(nullptr);
}

void TfrmPurchaseInvoicesPago::buildForm()
{
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    acAceptar = acManager->addAction(QStringLiteral("acAceptar"), QStringLiteral("&Aceptar"), this);
    acAceptar->setUpdateHandler([this](Action& a) { a.setEnabled(editable() && FSaldoPago == Currency()); });

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);

    pcPago = new PageControl(this, QStringLiteral("pcPago"));
    tsFormaPago = pcPago->addSheet(QStringLiteral("tsFormaPago"), QStringLiteral("Forma de Pago"));
    auto* form = new QGridLayout(tsFormaPago);
    const auto label = [this](const char* caption, const char* name, QWidget* buddy) {
        auto* l = new QLabel(QString::fromUtf8(caption), tsFormaPago);
        l->setObjectName(QString::fromLatin1(name));
        l->setBuddy(buddy);
        return l;
    };
    dbFormaPago = new ImageComboBox(tsFormaPago, QStringLiteral("dbFormaPago"));
    form->addWidget(label("&Forma de Pago :", "lbFormaPago", dbFormaPago), 0, 0);
    form->addWidget(dbFormaPago, 0, 1, 1, 3);
    dbValorPago = new CalcEdit(tsFormaPago, QStringLiteral("dbValorPago"));
    dbValorPago->setDisplayFormat(QStringLiteral("#,##0.00"));
    lbValorPago = label("V&alor Pago :", "lbValorPago", dbValorPago);
    dbRecibido = new CalcEdit(tsFormaPago, QStringLiteral("dbRecibido"));
    dbRecibido->setDisplayFormat(QStringLiteral("#,##0.00"));
    lbRecibido = label("&Valor Pagado :", "lbRecibido", dbRecibido);
    // Only one of the two value boxes shows at a time, in the same place.
    form->addWidget(lbValorPago, 1, 0);
    form->addWidget(dbValorPago, 1, 1);
    form->addWidget(lbRecibido, 1, 0);
    form->addWidget(dbRecibido, 1, 1);
    dbPlazo = new CalcEdit(tsFormaPago, QStringLiteral("dbPlazo"));
    dbPlazo->setDecimals(0);
    lbPlazo = label("Plazo (días) :", "lbPlazo", dbPlazo);
    form->addWidget(lbPlazo, 2, 0);
    form->addWidget(dbPlazo, 2, 1);
    edDocumento = new TextEdit(tsFormaPago, QStringLiteral("edDocumento"));
    edDocumento->setCharCase(TEditCharCase::ecUpperCase);
    lbDocumento = label("&Documento :", "lbDocumento", edDocumento);
    btDocumento = new QToolButton(tsFormaPago);
    btDocumento->setObjectName(QStringLiteral("btDocumento"));
    btDocumento->setText(QStringLiteral("..."));
    form->addWidget(lbDocumento, 3, 0);
    auto* doc = new QHBoxLayout;
    doc->addWidget(edDocumento, 1);
    doc->addWidget(btDocumento);
    form->addLayout(doc, 3, 1, 1, 3);
    dbDescripcion = new TextEdit(tsFormaPago, QStringLiteral("dbDescripcion"));
    dbDescripcion->setCharCase(TEditCharCase::ecUpperCase);
    lbDescripcion = label("Descripción :", "lbDescripcion", dbDescripcion);
    form->addWidget(lbDescripcion, 4, 0);
    form->addWidget(dbDescripcion, 4, 1, 1, 3);
    btPago = new QPushButton(QStringLiteral("Agregar &Pago"), tsFormaPago);
    btPago->setObjectName(QStringLiteral("btPago"));
    form->addWidget(btPago, 5, 3);
    top->addWidget(pcPago, 1);

    gbResumen = new QGroupBox(QStringLiteral("Resumen Factura"), this);
    gbResumen->setObjectName(QStringLiteral("gbResumen"));
    auto* resumen = new QGridLayout(gbResumen);
    const auto figure = [this, resumen](int row, const char* caption, const char* name) {
        auto* v = new QLabel(gbResumen);
        v->setObjectName(QString::fromLatin1(name));
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        resumen->addWidget(new QLabel(QString::fromUtf8(caption), gbResumen), row, 0);
        resumen->addWidget(v, row, 1);
        return v;
    };
    lbSubTotal = figure(0, "Sub Total :", "lbSubTotal");
    lbIva = figure(1, "Total I.V.A. :", "lbIva");
    lbTotal = figure(2, "Total Factura :", "lbTotal");
    lbRetencion = figure(3, "Retenciones :", "lbRetencion");
    lbNeto = figure(4, "Neto a Pagar :", "lbNeto");
    lbPagado = figure(5, "Total Pagado :", "lbPagado");
    lbSaldo = figure(6, "Saldo x Pagar :", "lbSaldo");
    cbRenta = new CheckBox(QStringLiteral("Renta"), gbResumen, QStringLiteral("cbRenta"));
    cbIva = new CheckBox(QStringLiteral("I.V.A."), gbResumen, QStringLiteral("cbIva"));
    cbIca = new CheckBox(QStringLiteral("I.C.A."), gbResumen, QStringLiteral("cbIca"));
    int row = 7;
    for (const auto& r : kRetenciones) {
        CheckBox* box = this->*r.box;
        box->setTag(r.bit);
        // The withholdings are chosen in their own dialog; the boxes only carry the bits.
        box->setVisible(false);
        box->OnChange = [this] { guarded([this] { retencionClick(); }); };
        resumen->addWidget(box, row++, 0, 1, 2);
    }
    top->addWidget(gbResumen);

    pcDetalle = new PageControl(this, QStringLiteral("pcDetalle"));
    tsPagos = pcDetalle->addSheet(QStringLiteral("tsPagos"), QStringLiteral("Forma de pago"));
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
    tvPagos->setFooterVisible(true);
    tvPagos->setDataSource(dsPago);

    tvLiquida = new GridView(tsLiquida, QStringLiteral("tvLiquida"));
    (new QVBoxLayout(tsLiquida))->addWidget(tvLiquida);
    GridColumn* concepto =
        tvLiquida->addColumn(QStringLiteral("tvLiquidaTipoLiq"), QStringLiteral("TipoLiq"), QStringLiteral("Concepto"));
    concepto->Kind = GridCellKind::ImageCombo;
    for (const auto& c : kConceptos)
        concepto->ImageItems.Add(QString::fromUtf8(c.name), c.tipo);
    tvLiquida->addColumn(QStringLiteral("tvLiquidaCuentaId"), QStringLiteral("CuentaId"), QStringLiteral("Cuenta"));
    tvLiquida->addColumn(QStringLiteral("tvLiquidaNombreCuenta"), QStringLiteral("NombreCuenta"),
                         QStringLiteral("Nombre de la Cuenta"));
    tvLiquida->addColumn(QStringLiteral("tvLiquidaTarifaLq"), QStringLiteral("TarifaLq"), QStringLiteral("Tarifa"))
        ->DisplayFormat = QStringLiteral("#,0.000 %;-#,0.000 %;#");
    tvLiquida->addColumn(QStringLiteral("tvLiquidaValorLiqMon"), QStringLiteral("ValorLiqMon"), QStringLiteral("Valor"))
        ->DisplayFormat = QStringLiteral("#,0.00;-#,0.00;#");
    tvLiquida->setDataSource(dsLiquida);
    layout->addWidget(pcDetalle, 1);

    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar, acAceptar->text());
    connect(acAceptar, &QAction::changed, btAceptar, [this] { btAceptar->setEnabled(acAceptar->isEnabled()); });
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { acAceptar->execute(); }); });
    connect(btPago, &QPushButton::clicked, this, [this] { guarded([this] { btPagoClick(); }); });
    connect(btDocumento, &QToolButton::clicked, this, [this] { guarded([this] { btDocumentoClick(); }); });

    dbFormaPago->OnChange = [this] { dbFormaPagoChange(); };
    dbRecibido->OnValidate = [this](QVariant&, QString&, bool&) { dbRecibidoValidate(); };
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

void TfrmPurchaseInvoicesPago::doCreateForm(StringList& AParams)
{
    setGridParams(tvPagos);
    setGridParams(tvLiquida);
    pcDetalle->setCurrentWidget(tsPagos);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la Forma de Pago."));
    // The closing button wears the closing picture of the bars.
    acAceptar->setProperty("imageName", QStringLiteral("book"));
    FormHelpers::setActionImages(dm, QList<QAction*>{acAceptar});
    btAceptar->setIcon(acAceptar->icon());
    dmLocal = new TdmPurchaseInvoices(this);
    dmLocal->setConexion(*dm);
    FLoading = true;
    FormHelpers::ScopeExit loaded([this] { FLoading = false; });
    FormHelpers::ScopeExit closed([this] { dmLocal->svrCont->CloseConexion(); });

    FTipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
    FDocumento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong();
    FOperacion = AParams.values(QStringLiteral("Operacion")).trimmed().toInt();

    if (FOperacion == int(rcMod)) {
        acAceptar->setExecuteHandler([this](Action&) { btPagarClick(); });
        liquidar(false, 0);
    } else {
        gbResumen->setEnabled(false);
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFacturaCompra"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        call->getDataSet(dmLocal->tbFactura, nullptr, QStringLiteral("result"), true, true);
        dmLocal->tbTrabajo->Close();
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("Liquida"), false, true);
        GenerarResumenLiquida();
    }
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFacturaCompraPagosFormas"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        call->getDataSet(dmLocal->tbPago, nullptr, QStringLiteral("result"), true, true);
        call->getDataSet(dmLocal->tbFormaPago, nullptr, QStringLiteral("FormasPago"), false, true);
    }
    MostrarDatosFactura();
    QuitarFormasPago();
    tsFormaPago->setVisible(editable());
    pcPago->setVisible(editable());
    CargarFormasPago();
    MostrarTotales();
    InicializarValores();
    dsPago->SetDataSet(dmLocal->tbPago);
    dsLiquida->SetDataSet(dmLocal->tbLiquida);
    acManager->updateNow();
    btAceptar->setEnabled(acAceptar->isEnabled());
}

void TfrmPurchaseInvoicesPago::liquidar(bool AWithRet, int AAplicarRet)
{
    TClientDataSet* liquida = dmLocal->tbTrabajo;
    tvLiquida->setUpdatesEnabled(false);
    FormHelpers::ScopeExit thaw([this] { tvLiquida->setUpdatesEnabled(true); });
    liquida->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("LiquidarFacturaCompra"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        if (AWithRet)
            call->AddParam(QStringLiteral("AplicarRet"), int64_t(AAplicarRet));
        // The totals of this liquidation only: a reply without the document leaves none,
        // never those liquidated before with other withholdings to be paid and closed on.
        takeReplyRows(call.client(), dmLocal->tbFactura, nullptr, QStringLiteral("result"), true, true);
        call->getDataSet(liquida, nullptr, QStringLiteral("Liquida"), false, true);
    }
    GenerarResumenLiquida();
}

void TfrmPurchaseInvoicesPago::GenerarResumenLiquida()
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
        // The concept's withholding, on its own row under it: concept 2 -> 21.
        view->Append();
        const auto copy = [&](const char* to, const char* from) {
            if (TField* t = view->FindField(QString::fromLatin1(to)))
                if (TField* f = source->FindField(QString::fromLatin1(from)))
                    setFieldValue(f, t);
        };
        if (TField* t = view->FindField(QStringLiteral("TipoLiq")))
            t->SetAsInteger(10 * fieldInt(source, QStringLiteral("TipoLiq")) + 1);
        copy("CuentaId", "CuentaRet");
        copy("NombreCuenta", "NombreCtaRet");
        copy("TarifaLq", "TarifaLqRet");
        copy("ValorLiqMon", "ValorRetMon");
        view->Post();
    }
    view->First();
}

// ---------------------------------------------------------------- showing

Currency TfrmPurchaseInvoicesPago::money(const char* field) const
{
    return fieldMoney(dmLocal->tbFactura, QString::fromLatin1(field));
}

bool TfrmPurchaseInvoicesPago::editable() const
{
    return acAceptar->hasExecuteHandler() && dmLocal &&
           fieldText(dmLocal->tbFactura, QStringLiteral("Estado")) == QLatin1String("AC");
}

void TfrmPurchaseInvoicesPago::MostrarDatosFactura()
{
    TClientDataSet* header = dmLocal->tbFactura;
    FAlcance = fieldText(header, QStringLiteral("Alcance"));
    const QString numero = FTipoDocId + QLatin1Char('-') + QString::number(FDocumento);
    if (FAlcance == QLatin1String("DC")) {
        gbResumen->setTitle(QStringLiteral("Resumen Devolución ") + numero);
        pcDetalle->setTabText(pcDetalle->indexOf(tsLiquida), QStringLiteral("Liquidación Devolución"));
    } else if (FAlcance == QLatin1String("FC")) {
        gbResumen->setTitle(QStringLiteral("Resumen Factura ") + numero);
    }
    const int aplicar = fieldInt(header, QStringLiteral("AplicarRet"));
    const bool loading = FLoading;
    FLoading = true;
    for (const auto& r : kRetenciones)
        (this->*r.box)->setChecked((aplicar & r.bit) != 0);
    FLoading = loading;
}

void TfrmPurchaseInvoicesPago::QuitarFormasPago()
{
    // A purchase never pays with a receivable of the supplier's own side: credits for
    // invoices, debits for returns.
    TClientDataSet* formas = dmLocal->tbFormaPago;
    if (!formas->Active())
        return;
    const QString excluded = FAlcance == QLatin1String("FC")   ? QStringLiteral("C")
                             : FAlcance == QLatin1String("DC") ? QStringLiteral("D")
                                                               : QString();
    if (excluded.isEmpty())
        return;
    formas->First();
    while (!formas->Eof()) {
        if (fieldInt(formas, QStringLiteral("TipoCtaId")) == 3 && fieldText(formas, QStringLiteral("Naturaleza")) == excluded)
            formas->Delete();
        else
            formas->Next();
    }
}

void TfrmPurchaseInvoicesPago::CargarFormasPago()
{
    TClientDataSet* formas = dmLocal->tbFormaPago;
    dbFormaPago->Items().Clear();
    FFormaPagId = 0;
    if (!formas->Active())
        return;
    formas->SetIndexFieldNames(QStringLiteral("FormaPagId"));
    FormHelpers::fillImageCombo(dbFormaPago, formas, QStringLiteral("NombrePago"), QStringLiteral("FormaPagId"));
    const int own = fieldInt(dmLocal->tbFactura, QStringLiteral("FormaPagId"));
    if (dbFormaPago->Items().Count() > 0 && own > 0)
        FFormaPagId = std::max(0, dbFormaPago->Items().indexOfValue(QString::number(own)));
}

void TfrmPurchaseInvoicesPago::MostrarTotales()
{
    lbSubTotal->setText(FormatCurr(kMoneyFormat, money("SubTotalMon")));
    lbIva->setText(FormatCurr(kMoneyFormat, money("TotalIvaMon")));
    lbTotal->setText(FormatCurr(kMoneyFormat, money("SubTotalMon") + money("TotalIvaMon")));
    lbRetencion->setText(FormatCurr(kMoneyFormat, money("TotalRetMon")));
    lbNeto->setText(FormatCurr(kMoneyFormat, money("TotalPagMon")));
    Currency paid;
    TClientDataSet* pago = dmLocal->tbPago;
    if (TField* f = pago->Active() ? pago->FindField(QStringLiteral("ValorPagMon")) : nullptr)
        for (int r = 0; r < pago->displayRowCount(); ++r)
            paid += pago->cellCurrency(r, f->Index());
    FSaldoPago = money("TotalPagMon") - paid;
    lbPagado->setText(FormatCurr(kMoneyFormat, paid));
    lbSaldo->setText(FormatCurr(kMoneyFormat, FSaldoPago));
    tvPagos->viewport()->update();
    acManager->updateNow();
}

void TfrmPurchaseInvoicesPago::InicializarValores()
{
    if (dbFormaPago->Items().Count() > 0)
        dbFormaPago->setItemIndex(FFormaPagId);
    dbPlazo->setEditValue(0);
    edDocumento->setText(QString());
    dbDescripcion->setText(QString());
    dbValorPago->setCurrencyValue(FSaldoPago);
    dbRecibido->setCurrencyValue(FSaldoPago);
    dbFormaPagoChange();
}

bool TfrmPurchaseInvoicesPago::locateMethod()
{
    const QVariant id = dbFormaPago->editValue();
    TClientDataSet* formas = dmLocal->tbFormaPago;
    return id.isValid() && !id.toString().isEmpty() && formas->Active() &&
           formas->Locate(QStringLiteral("FormaPagId"), id.toInt());
}

void TfrmPurchaseInvoicesPago::dbFormaPagoChange()
{
    if (!dmLocal || !locateMethod())
        return;
    TClientDataSet* m = dmLocal->tbFormaPago;
    const int tipoCta = fieldInt(m, QStringLiteral("TipoCtaId"));
    const QString naturaleza = fieldText(m, QStringLiteral("Naturaleza"));
    const bool cash = tipoCta == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{lbRecibido, dbRecibido})
        w->setVisible(cash);
    for (QWidget* w : std::initializer_list<QWidget*>{lbValorPago, dbValorPago, lbDescripcion, dbDescripcion})
        w->setVisible(!cash);
    const bool cartera = tipoCta == 3 || tipoCta == 4;
    // An invoice applies the supplier's debit items, a return its credit items; the other
    // nature is a credit with a term.
    const bool applies = cartera && (FAlcance == QLatin1String("FC") ? naturaleza == QLatin1String("D")
                                                                     : naturaleza == QLatin1String("C"));
    for (QWidget* w : std::initializer_list<QWidget*>{lbDocumento, edDocumento, btDocumento})
        w->setVisible(applies);
    for (QWidget* w : std::initializer_list<QWidget*>{lbPlazo, dbPlazo})
        w->setVisible(cartera && !applies);
}

void TfrmPurchaseInvoicesPago::dbRecibidoValidate()
{
    // What this method may take: the balance plus what its line records already.
    Currency limit = FSaldoPago;
    const QVariant id = dbFormaPago->editValue();
    TClientDataSet* pago = dmLocal->tbPago;
    if (id.isValid() && pago->Active() && !pago->IsEmpty()) {
        if (const std::optional<Currency> recorded = pago->LookupCurrency(QStringLiteral("FormaPagId"), id.toInt(), QStringLiteral("ValorPagMon")))
            limit += *recorded;
    }
    const Currency received = value(dbRecibido);
    dbValorPago->setCurrencyValue((received > limit ? limit : received));
}

// ---------------------------------------------------------------- open items

void TfrmPurchaseInvoicesPago::btDocumentoClick()
{
    if (!locateMethod())
        return;
    TClientDataSet* m = dmLocal->tbFormaPago;
    QPointer<TfrmPurchaseInvoicesPago> self(this);
    CarteraPick::open(*this,
                      {.cuentaId = fieldText(m, QStringLiteral("CuentaId")),
                       .tipoCtaId = fieldInt(m, QStringLiteral("TipoCtaId")),
                       .terceroId = fieldLargeInt(dmLocal->tbFactura, QStringLiteral("TerceroId")),
                       .tipoDocId = QString(),
                       .documento = 0,
                       .formaPagId = 0},
                      [self](const CarteraPick::Picked& p) {
                          if (!self || p.key.tipoDocId.isEmpty())
                              return;
                          self->edDocumento->setText(p.key.tipoDocId + QLatin1Char('-') + QString::number(p.key.documento));
                          // Marked changed, so its check runs when it is left.
                          self->edDocumento->setEditModified(true);
                      });
}

void TfrmPurchaseInvoicesPago::edDocumentoValidate(QVariant& AValue, QString& AErrorText, bool& AError)
{
    const QString typed = AValue.toString().trimmed();
    if (typed.isEmpty())
        return;
    const DocKey ref = DocKey::parseTypeAndNumber(typed);
    TClientDataSet* cartera = dmLocal->tbTrabajo;
    try {
        cartera->Close();
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDocumentoCartera"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), ref.tipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(ref.documento));
        call->AddParam(QStringLiteral("TerceroId"), int64_t(fieldLargeInt(dmLocal->tbFactura, QStringLiteral("TerceroId"))));
        call->getDataSet(cartera, nullptr, QStringLiteral("result"), true, true);
    } catch (const AppError& e) {
        AError = true;
        AErrorText = e.message();
        return;
    }
    if (!cartera->Active() || cartera->IsEmpty()) {
        AError = true;
        AErrorText = QStringLiteral("El Documento especificado no fue encontrado");
    }
}

// ---------------------------------------------------------------- withholdings

void TfrmPurchaseInvoicesPago::retencionClick()
{
    if (FLoading || !dmLocal)
        return;
    int aplicar = 0;
    for (const auto& r : kRetenciones)
        if ((this->*r.box)->Checked())
            aplicar += r.bit;
    liquidar(true, aplicar);
    MostrarTotales();
    InicializarValores();
}

// ---------------------------------------------------------------- payment lines

void TfrmPurchaseInvoicesPago::btPagoClick()
{
    VerificarOnExits();
    if (!locateMethod())
        RaiseException(dbFormaPago, QStringLiteral("No se ha seleccionado una forma de pago"));
    // An open item refused when typed is still in its box: checked again, so no line
    // applies an item the supplier does not have.
    if (edDocumento->isVisibleTo(tsFormaPago))
        recheckCodeBox(*edDocumento);
    // Cash takes what its received box shows, limited to what is owed, also when the
    // box was never left (a value typed for another method stays in the hidden one).
    if (dbRecibido->isVisibleTo(tsFormaPago))
        dbRecibidoValidate();
    QWidget* amountEditor = dbValorPago->isVisibleTo(tsFormaPago) ? static_cast<QWidget*>(dbValorPago) : dbRecibido;
    const Currency valor = value(dbValorPago);
    if (valor < Currency())
        RaiseException(amountEditor, QStringLiteral("El valor especificado no es un valor válido"));
    if (valor == Currency())
        RaiseException(amountEditor, QStringLiteral("No se ha especificado el valor pagado"));

    TClientDataSet* m = dmLocal->tbFormaPago;
    const int formaPagId = fieldInt(m, QStringLiteral("FormaPagId"));
    DocKey af;
    if (edDocumento->isVisibleTo(tsFormaPago))
        af = DocKey::parseTypeAndNumber(edDocumento->Text().trimmed());
    QVariant vence;
    // A term below zero would fall due before the document was issued.
    if (dbPlazo->isVisibleTo(tsFormaPago) && dbPlazo->Value() < 0)
        RaiseException(dbPlazo, QStringLiteral("El plazo especificado no es válido"));
    if (dbPlazo->isVisibleTo(tsFormaPago))
        vence = dmLocal->tbFactura->FieldByName(QStringLiteral("FechaDoc"))->AsDateTime().addDays(qint64(dbPlazo->Value()));

    TClientDataSet* pago = dmLocal->tbPago;
    bool found = false;
    for (pago->First(); !pago->Eof(); pago->Next())
        if (fieldInt(pago, QStringLiteral("FormaPagId")) == formaPagId &&
            fieldText(pago, QStringLiteral("TipoDocAf")) == af.tipoDocId &&
            fieldLargeInt(pago, QStringLiteral("DocumentoAf")) == af.documento) {
            found = true;
            break;
        }
    if (found)
        pago->Edit();
    else
        pago->Append();
    const auto set = [pago](const char* name, const QVariant& v) {
        if (TField* f = pago->FindField(QLatin1String(name)))
            f->SetValue(v);
    };
    set("FormaPagId", formaPagId);
    set("NombrePago", dbFormaPago->displayValue());
    if (TField* f = pago->FindField(QStringLiteral("ValorPagMon")))
        f->SetAsCurrency(valor);
    set("Vencimiento", vence);
    set("TipoDocAf", af.tipoDocId);
    set("DocumentoAf", af.documento);
    set("Descripcion", dbDescripcion->Text().toUpper());
    pago->Post();

    MostrarTotales();
    InicializarValores();
    acManager->updateNow();
    if (acAceptar->isEnabled())
        btPagarClick();
    else
        dbFormaPago->setFocus();
}

void TfrmPurchaseInvoicesPago::tvPagosDblClick()
{
    if (!editable())
        return;
    TClientDataSet* pago = dmLocal->tbPago;
    if (!pago->Active() || pago->IsEmpty())
        return;
    FormHelpers::selectValue(dbFormaPago, QString::number(fieldInt(pago, QStringLiteral("FormaPagId"))));
    dbFormaPagoChange();
    const Currency valor = fieldMoney(pago, QStringLiteral("ValorPagMon"));
    dbValorPago->setCurrencyValue(valor);
    dbRecibido->setCurrencyValue(valor);
    const TField* vence = pago->FindField(QStringLiteral("Vencimiento"));
    const QDateTime fecha = dmLocal->tbFactura->FieldByName(QStringLiteral("FechaDoc"))->AsDateTime();
    dbPlazo->setEditValue(vence && !vence->IsNull() ? fecha.date().daysTo(vence->AsDateTime().date()) : 0);
    const qint64 documento = fieldLargeInt(pago, QStringLiteral("DocumentoAf"));
    edDocumento->setText(documento > 0 ? fieldText(pago, QStringLiteral("TipoDocAf")) + QLatin1Char('-') +
                                             QString::number(documento)
                                       : QString());
    dbDescripcion->setText(fieldText(pago, QStringLiteral("Descripcion")));
    (dbValorPago->isVisibleTo(tsFormaPago) ? static_cast<QWidget*>(dbValorPago) : dbRecibido)->setFocus();
}

void TfrmPurchaseInvoicesPago::borrarPago()
{
    TClientDataSet* pago = dmLocal->tbPago;
    if (!editable() || !pago->Active() || pago->IsEmpty())
        return;
    pago->Delete();
    MostrarTotales();
    InicializarValores();
}

void TfrmPurchaseInvoicesPago::btPagarClick()
{
    MostrarTotales();
    if (FSaldoPago != Currency())
        RaiseException(dbFormaPago,
                       QStringLiteral("No es posible cerrar la factura. El valor pagado es diferente al total a pagar"));
    // The closed record only from this reply: the scratch table still holds the
    // liquidation or the open item checked last.
    if (dmLocal->tbTrabajo->Active())
        dmLocal->tbTrabajo->EmptyDataSet();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("CerrarFacturaCompra"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        call->AddParam(QStringLiteral("Pagos"), dmLocal->tbPago);
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true, true);
    }
    AddResultParam(QStringLiteral("Factura"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Operacion"), QStringLiteral("1"));
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPurchaseInvoicesPago);
