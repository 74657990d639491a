// "Forma de Pago" of a health invoice: with "Operacion=1" the invoice is liquidated on the
// server, paid by method (cash with change, credit with a due date, a crossed receivables
// document or a cash receipt) and closed the moment the payments equal the amount due;
// any other opening shows a closed invoice's payments read only.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "health/healthinvoices/dmHealthInvoicesUnt.h"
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
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "sales/common/PaymentRules.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using FormHelpers::fieldInt;
using FormHelpers::fieldLargeInt;
using FormHelpers::fieldMoney;
using FormHelpers::fieldText;

namespace {

const QString kSumFormat = QStringLiteral(",0.00");

// The payment lines as the server takes them.
const TFieldDefs& pagoFields()
{
    static const TFieldDefs kFields = [] {
        TFieldDefs d;
        d.Add(QStringLiteral("FormaPagId"), ftInteger);
        d.Add(QStringLiteral("NombrePago"), ftString, 60);
        d.Add(QStringLiteral("ValorPagMon"), ftCurrency);
        d.Add(QStringLiteral("Vencimiento"), ftDateTime);
        d.Add(QStringLiteral("TipoDocAf"), ftString, 4);
        d.Add(QStringLiteral("DocumentoAf"), ftLargeint);
        d.Add(QStringLiteral("TerceroId"), ftInteger);
        d.Add(QStringLiteral("NumeroNit"), ftString, 20);
        d.Add(QStringLiteral("NombreTerc"), ftString, 120);
        d.Add(QStringLiteral("Descripcion"), ftString, 250);
        return d;
    }();
    return kFields;
}

Currency value(const CalcEdit* edit)
{
    return edit->currencyValue();
}

void setField(TClientDataSet& ds, const char* name, const QVariant& v)
{
    if (TField* f = ds.FindField(QString::fromLatin1(name)))
        f->SetValue(v);
}

// What one payment line carries.
struct PagoLine {
    int formaPagId = 0;
    QString nombrePago;
    Currency valor;
    QVariant vencimiento;
    QString tipoDocAf;
    qint64 documentoAf = 0;
    int terceroId = 0;
    QString numeroNit;
    QString nombreTerc;
    QString descripcion;
};

} // namespace

class TfrmHealthInvoicesPago : public TfrmBase {
public:
    explicit TfrmHealthInvoicesPago(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmHealthInvoicesPago"));
        setCaption(QStringLiteral("Forma de Pago"));
        resize(780, 560);
        buildForm();
    }

    ~TfrmHealthInvoicesPago() override { tvPagos->setDataSource(nullptr); }

    void doCreateForm(StringList& AParams) override;

private:
    void buildForm();
    void MostrarDatosFactura();
    void HabilitarOpciones();
    void CargarFormasPago();
    void MostrarTotales();
    void InicializarValores();
    void dbFormaPagoChange();
    void dbRecibidoChange();
    void dbRecibidoValidate();
    void edDocumentoValidate(QVariant& AValue, QString& AErrorText, bool& AError);
    void edAbonadoValidate(QVariant& AValue, QString& AErrorText, bool& AError);
    void abrirRecibo(const QString& AClass, StringList& AParams);
    void ReciboPagoFinish(StringList& AResults);
    void btPagoClick();
    void btPagarClick();
    void tvPagosDblClick();
    void borrarPago();
    void registrarPago(const PagoLine& ALine);
    void despuesDePago();
    bool locateMethod();
    bool cash() const { return dbRecibido->isVisibleTo(tsFormaPago); }
    Currency money(const char* field) const { return fieldMoney(dmLocal->tbFactura, QString::fromLatin1(field)); }
    StringList reciboParams() const;

    TdmHealthInvoices* dmLocal = nullptr;
    TFindCont* FFindCont = nullptr;
    QString FAlcance;
    QString FTipoDocId;
    qint64 FDocumento = 0;
    int FOperacion = 0;
    Currency FSaldoPago;
    int FFormaPagIndex = -1;
    int FFormaPagRecibo = 0;   // the method a receipt dialog was opened for
    QString FNombrePagoRecibo;

    ActionList* acManager = nullptr;
    Action* acAceptar = nullptr;
    PageControl* pcPago = nullptr;
    TabSheet* tsFormaPago = nullptr;
    ImageComboBox* dbFormaPago = nullptr;
    QLabel* lbValorPago = nullptr;
    CalcEdit* dbValorPago = nullptr;
    QLabel* lbRecibido = nullptr;
    CalcEdit* dbRecibido = nullptr;
    QLabel* lbVueltos = nullptr;
    QLabel* lbVencimiento = nullptr;
    DateEdit* dbVencimiento = nullptr;
    QLabel* lbDocumento = nullptr;
    TextEdit* edDocumento = nullptr;
    QPushButton* btLista = nullptr;
    QPushButton* btRecibo = nullptr;
    QLabel* lbSaldoDoc = nullptr;
    QLabel* lbAbonado = nullptr;
    LookupComboBox* edAbonado = nullptr;
    QLabel* lbNombreTerc = nullptr;
    QLabel* lbDescripcion = nullptr;
    TextEdit* dbDescripcion = nullptr;
    QPushButton* btPago = nullptr;
    QLabel* lbNumero = nullptr;
    QLabel* lbFecha = nullptr;
    QLabel* lbSubTotal = nullptr;
    QLabel* lbIva = nullptr;
    QLabel* lbNeto = nullptr;
    QLabel* lbCoPago = nullptr;
    QLabel* lbPagado = nullptr;
    QLabel* lbSaldo = nullptr;
    GridView* tvPagos = nullptr;
    TDataSource* dsPago = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};

void TfrmHealthInvoicesPago::buildForm()
{
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    acAceptar = acManager->addAction(QStringLiteral("acAceptar"), QStringLiteral("&Aceptar"), this);
    acAceptar->setProperty("imageName", QStringLiteral("book"));
    // Closing needs its handler (operation 1), an open invoice and a balance of exactly 0.
    acAceptar->setUpdateHandler([this](Action& a) {
        a.setEnabled(a.hasExecuteHandler() && dmLocal
                     && fieldText(dmLocal->tbFactura, QStringLiteral("Estado")) == QLatin1String("AC")
                     && FSaldoPago == Currency());
    });

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    pcPago = new PageControl(this, QStringLiteral("pcPago"));
    tsFormaPago = pcPago->addSheet(QStringLiteral("tsFormaPago"), QStringLiteral(" Forma de Pago "));
    auto* form = new QGridLayout(tsFormaPago);
    const auto label = [this](const char* caption, const char* name) {
        auto* l = new QLabel(QString::fromUtf8(caption), tsFormaPago);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    dbFormaPago = new ImageComboBox(tsFormaPago, QStringLiteral("dbFormaPago"));
    form->addWidget(label("Forma de Pago :", "lbFormaPago"), 0, 0);
    form->addWidget(dbFormaPago, 0, 1, 1, 3);
    // Cash puts the received amount and the change over the paid amount.
    lbValorPago = label("Valor Pagado :", "lbValorPago");
    dbValorPago = new CalcEdit(tsFormaPago, QStringLiteral("dbValorPago"));
    dbValorPago->setDisplayFormat(QStringLiteral("#,##0.00"));
    lbRecibido = label("Valor Recibido :", "lbRecibido");
    dbRecibido = new CalcEdit(tsFormaPago, QStringLiteral("dbRecibido"));
    dbRecibido->setDisplayFormat(QStringLiteral("#,##0.00"));
    lbVueltos = label("", "lbVueltos");
    form->addWidget(lbValorPago, 1, 0);
    form->addWidget(dbValorPago, 1, 1);
    form->addWidget(lbRecibido, 1, 0);
    form->addWidget(dbRecibido, 1, 1);
    form->addWidget(lbVueltos, 1, 2, 1, 2);
    lbVencimiento = label("Vencimiento :", "lbVencimiento");
    dbVencimiento = new DateEdit(tsFormaPago, QStringLiteral("dbVencimiento"));
    form->addWidget(lbVencimiento, 2, 0);
    form->addWidget(dbVencimiento, 2, 1);
    lbDocumento = label("Documento :", "lbDocumento");
    edDocumento = new TextEdit(tsFormaPago, QStringLiteral("edDocumento"));
    edDocumento->setCharCase(TEditCharCase::ecUpperCase);
    btLista = new QPushButton(QStringLiteral("Lista de Documentos"), tsFormaPago);
    btLista->setObjectName(QStringLiteral("btLista"));
    btRecibo = new QPushButton(QStringLiteral("Nuevo Recibo de Caja"), tsFormaPago);
    btRecibo->setObjectName(QStringLiteral("btRecibo"));
    lbSaldoDoc = label("", "lbSaldoDoc");
    form->addWidget(lbDocumento, 3, 0);
    auto* documento = new QHBoxLayout;
    documento->addWidget(edDocumento, 1);
    documento->addWidget(btLista);
    documento->addWidget(btRecibo);
    documento->addWidget(lbSaldoDoc);
    form->addLayout(documento, 3, 1, 1, 3);
    lbAbonado = label("Abonado por :", "lbAbonado");
    edAbonado = new LookupComboBox(tsFormaPago, QStringLiteral("edAbonado"));
    edAbonado->setEnabled(false);
    lbNombreTerc = label("", "lbNombreTerc");
    form->addWidget(lbAbonado, 4, 0);
    form->addWidget(edAbonado, 4, 1);
    form->addWidget(lbNombreTerc, 4, 2, 1, 2);
    lbDescripcion = label("Descripción :", "lbDescripcion");
    dbDescripcion = new TextEdit(tsFormaPago, QStringLiteral("dbDescripcion"));
    dbDescripcion->setCharCase(TEditCharCase::ecUpperCase);
    form->addWidget(lbDescripcion, 5, 0);
    form->addWidget(dbDescripcion, 5, 1, 1, 3);
    btPago = new QPushButton(QStringLiteral("Agregar &Pago"), tsFormaPago);
    btPago->setObjectName(QStringLiteral("btPago"));
    form->addWidget(btPago, 6, 3);
    top->addWidget(pcPago, 1);

    auto* resumen = new QGroupBox(QStringLiteral("Resumen "), this);
    resumen->setObjectName(QStringLiteral("gbResumen"));
    auto* grid = new QGridLayout(resumen);
    const auto figure = [resumen, grid](int row, const char* caption, const char* name) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), resumen), row, 0);
        auto* v = new QLabel(resumen);
        v->setObjectName(QString::fromLatin1(name));
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(v, row, 1);
        return v;
    };
    lbNumero = figure(0, "Documento No :", "lbNumero");
    lbFecha = figure(1, "Fecha :", "lbFecha");
    lbSubTotal = figure(2, "Sub Total :", "lbSubTotal");
    lbIva = figure(3, "Total I.V.A. :", "lbIva");
    lbNeto = figure(4, "Neto Factura :", "lbNeto");
    lbCoPago = figure(5, "CoPago/Cuota :", "lbCoPago");
    lbPagado = figure(6, "Total Pagado :", "lbPagado");
    lbSaldo = figure(7, "Saldo x Pagar :", "lbSaldo");
    top->addWidget(resumen);

    dsPago = new TDataSource(QStringLiteral("dsPago"), this);
    tvPagos = new GridView(this, QStringLiteral("tvPagos"));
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
    layout->addWidget(tvPagos, 1);

    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar, acAceptar->text());
    connect(acAceptar, &QAction::changed, btAceptar, [this] { btAceptar->setEnabled(acAceptar->isEnabled()); });
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { acAceptar->execute(); }); });
    connect(btPago, &QPushButton::clicked, this, [this] { guarded([this] { btPagoClick(); }); });
    connect(btLista, &QPushButton::clicked, this, [this] {
        guarded([this] {
            StringList p = reciboParams();
            p.insert(0, QStringLiteral("TipoCtaId=3"));
            locateMethod();
            p.insert(1, QStringLiteral("CuentaId=%1").arg(fieldLargeInt(dmLocal->tbFormaPago, QStringLiteral("CuentaId"))));
            abrirRecibo(QStringLiteral("TfrmHealthInvoicesRecc"), p);
        });
    });
    connect(btRecibo, &QPushButton::clicked, this, [this] {
        guarded([this] {
            StringList p = reciboParams();
            p.insert(0, QStringLiteral("Operacion=0"));
            p.insert(1, QStringLiteral("Alcance=RC"));
            // The balance as the receipt takes it: two decimals, a point.
            p.add(QStringLiteral("SaldoPago=") + FormatCurr(QStringLiteral("0.00"), FSaldoPago));
            abrirRecibo(QStringLiteral("TfrmTreasuryDocumentsSdCa"), p);
        });
    });

    dbFormaPago->OnChange = [this] { dbFormaPagoChange(); };
    dbRecibido->OnChange = [this] { dbRecibidoChange(); };
    dbRecibido->OnValidate = [this](QVariant&, QString&, bool&) { dbRecibidoValidate(); };
    edDocumento->OnValidate = [this](QVariant& v, QString& t, bool& e) { edDocumentoValidate(v, t, e); };
    edAbonado->OnValidate = [this](QVariant& v, QString& t, bool& e) { edAbonadoValidate(v, t, e); };
    tvPagos->OnDblClick = [this] { tvPagosDblClick(); };
    tvPagos->OnKeyPress = [this](QKeyEvent* key) {
        if (key->key() != Qt::Key_Delete || key->modifiers() != Qt::NoModifier)
            return;
        key->accept();
        guarded([this] { borrarPago(); });
    };
}

void TfrmHealthInvoicesPago::doCreateForm(StringList& AParams)
{
    setGridParams(tvPagos);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la Forma de Pago."));
    dmLocal = new TdmHealthInvoices(this);
    dmLocal->setConexion(*dm, true);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->setProperty("deleteBeforeControls", true);
    FormHelpers::ScopeExit activate([this] { FFindCont->setActive(true); });
    FFindCont->BuscarTercero(edAbonado, QString());

    FOperacion = AParams.values(QStringLiteral("Operacion")).trimmed().toInt();
    FTipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
    bool ok = false;
    FDocumento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong(&ok);
    if (!ok)
        FDocumento = 0;

    const bool pagar = FOperacion == 1;
    if (pagar)
        acAceptar->setExecuteHandler([this](Action&) { btPagarClick(); });
    {
        TTCPClientCall call(*dmLocal->svrCont, pagar ? QStringLiteral("LiquidarFacturaVentaHsp") : QStringLiteral("getFacturaVentaHsp"),
                            QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        call->getDataSet(dmLocal->tbFactura, nullptr, QStringLiteral("result"), true);
    }
    // Without the invoice nothing is due: accepting would close it unpaid.
    if (!dmLocal->tbFactura->Active() || dmLocal->tbFactura->IsEmpty())
        throw AppError(QString::fromUtf8("El servidor no devolvió la Factura de Venta %1-%2").arg(FTipoDocId).arg(FDocumento));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFacturaPagosFormas"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        call->getDataSet(dmLocal->tbPago, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbFormaPago, nullptr, QStringLiteral("FormasPago"), false);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    ensureFields(*dmLocal->tbPago, pagoFields());
    if (TClientDataSet* formas = dmLocal->tbFormaPago; formas->Active())
        formas->SetIndexFieldNames(formas->FindField(QStringLiteral("CodigoPago")) ? QStringLiteral("CodigoPago")
                                                                                   : QStringLiteral("NombrePago"));

    MostrarDatosFactura();
    HabilitarOpciones();
    CargarFormasPago();
    MostrarTotales();
    InicializarValores();
    dsPago->SetDataSet(dmLocal->tbPago);
    acManager->updateNow();
    btAceptar->setEnabled(acAceptar->isEnabled());
}

void TfrmHealthInvoicesPago::MostrarDatosFactura()
{
    TClientDataSet* h = dmLocal->tbFactura;
    FAlcance = fieldText(h, QStringLiteral("Alcance"));
    lbNumero->setText(fieldText(h, QStringLiteral("TipoDocId")) + QLatin1Char('-')
                      + QString::number(fieldLargeInt(h, QStringLiteral("Documento"))));
    TField* fecha = h->Active() && !h->IsEmpty() ? h->FindField(QStringLiteral("FechaDoc")) : nullptr;
    lbFecha->setText(fecha && !fecha->IsNull() ? fecha->AsDateTime().toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

void TfrmHealthInvoicesPago::HabilitarOpciones()
{
    const bool editable = acAceptar->hasExecuteHandler()
                          && fieldText(dmLocal->tbFactura, QStringLiteral("Estado")) == QLatin1String("AC");
    pcPago->setVisible(editable);
    tsFormaPago->setVisible(editable);
}

void TfrmHealthInvoicesPago::CargarFormasPago()
{
    TClientDataSet* formas = dmLocal->tbFormaPago;
    dbFormaPago->Items().Clear();
    FFormaPagIndex = -1;
    if (!formas->Active())
        return;
    FormHelpers::fillImageCombo(dbFormaPago, formas, QStringLiteral("NombrePago"), QStringLiteral("FormaPagId"));
    const int preferred = fieldInt(dmLocal->tbFactura, QStringLiteral("FormaPagId"));
    FFormaPagIndex = preferred > 0 ? dbFormaPago->Items().indexOfValue(QString::number(preferred)) : -1;
    if (FFormaPagIndex < 0 && dbFormaPago->Items().Count() > 0)
        FFormaPagIndex = 0;
}

void TfrmHealthInvoicesPago::MostrarTotales()
{
    const Currency neto = money("TotalPagMon");
    lbSubTotal->setText(FormatCurr(kSumFormat, money("SubTotalMon")));
    lbIva->setText(FormatCurr(kSumFormat, money("TotalIvaMon")));
    lbNeto->setText(FormatCurr(kSumFormat, neto));
    lbCoPago->setText(FormatCurr(kSumFormat, money("ValorCGO") + money("ValorMOD")));
    Currency paid;
    TClientDataSet* pago = dmLocal->tbPago;
    if (TField* f = pago->Active() ? pago->FindField(QStringLiteral("ValorPagMon")) : nullptr)
        for (int row = 0; row < pago->displayRowCount(); ++row)
            paid += pago->cellCurrency(row, f->Index());
    FSaldoPago = neto - paid;
    lbPagado->setText(FormatCurr(kSumFormat, paid));
    lbSaldo->setText(FormatCurr(kSumFormat, FSaldoPago));
    acManager->updateNow();
}

void TfrmHealthInvoicesPago::InicializarValores()
{
    dbVencimiento->setEditValue(QVariant());
    edDocumento->setText(QString());
    dbDescripcion->setText(QString());
    edAbonado->setText(QString());
    edAbonado->setTag(0);
    lbNombreTerc->clear();
    lbSaldoDoc->clear();
    dbValorPago->setCurrencyValue(FSaldoPago);
    dbRecibido->setEditValue(0);
    dbFormaPago->setItemIndex(FFormaPagIndex);
    dbFormaPagoChange();
    dbRecibidoChange();
}

bool TfrmHealthInvoicesPago::locateMethod()
{
    const QVariant id = dbFormaPago->editValue();
    TClientDataSet* formas = dmLocal->tbFormaPago;
    return id.isValid() && formas->Active() && formas->Locate(QStringLiteral("FormaPagId"), id.toInt());
}

void TfrmHealthInvoicesPago::dbFormaPagoChange()
{
    if (!dmLocal || !locateMethod())
        return;
    TClientDataSet* m = dmLocal->tbFormaPago;
    const invoicing::PaymentMethodView v = invoicing::paymentMethodView(
        fieldInt(m, QStringLiteral("TipoCtaId")), fieldText(m, QStringLiteral("Naturaleza")), FAlcance, false, false);
    for (QWidget* w : std::initializer_list<QWidget*>{lbRecibido, dbRecibido, lbVueltos})
        w->setVisible(v.cash);
    for (QWidget* w : std::initializer_list<QWidget*>{lbValorPago, dbValorPago})
        w->setVisible(!v.cash);
    lbVencimiento->setVisible(v.term);
    dbVencimiento->setVisible(v.term);
    for (QWidget* w : std::initializer_list<QWidget*>{lbDocumento, edDocumento, btLista, btRecibo, lbSaldoDoc, lbAbonado,
                                                      edAbonado, lbNombreTerc})
        w->setVisible(v.document);
    lbDescripcion->setVisible(v.description);
    dbDescripcion->setVisible(v.description);
    // A crossing starts from the invoice's support document.
    if (v.document && edDocumento->Text().trimmed().isEmpty()) {
        const QString soporte = fieldText(dmLocal->tbFactura, QStringLiteral("Soporte")).trimmed();
        if (!soporte.isEmpty()) {
            edDocumento->setText(soporte);
            QVariant typed(soporte);
            QString error;
            bool refused = false;
            edDocumentoValidate(typed, error, refused);
        }
    }
}

void TfrmHealthInvoicesPago::dbRecibidoChange()
{
    const Currency recibido = value(dbRecibido);
    lbVueltos->setText(recibido > FSaldoPago
                           ? QStringLiteral("VUELTOS: ") + FormatCurr(QStringLiteral("#,##0"), invoicing::cashChange(recibido, FSaldoPago))
                           : QString());
}

void TfrmHealthInvoicesPago::dbRecibidoValidate()
{
    const Currency balance = invoicing::balanceForMethod(FSaldoPago, dbFormaPago->editValue(), dmLocal->tbPago);
    dbValorPago->setCurrencyValue(invoicing::cashAmount(value(dbRecibido), balance));
    dbRecibidoChange();
}

void TfrmHealthInvoicesPago::edDocumentoValidate(QVariant& AValue, QString& AErrorText, bool& AError)
{
    const QString typed = AValue.toString().trimmed();
    if (typed.isEmpty() || !locateMethod())
        return;
    const DocKey ref = DocKey::parseTypeAndNumber(typed);
    TClientDataSet* cartera = dmLocal->tbDocumentos;
    try {
        cartera->Close();
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDocumentoCartera"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("CuentaId"), int64_t(fieldLargeInt(dmLocal->tbFormaPago, QStringLiteral("CuentaId"))));
        call->AddParam(QStringLiteral("TipoDocId"), ref.tipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(ref.documento));
        call->getDataSet(cartera, nullptr, QStringLiteral("result"), true);
    } catch (const AppError& e) {
        AError = true;
        AErrorText = e.message();
        return;
    }
    // A document that is not found leaves the editors as they are.
    if (!cartera->Active() || cartera->IsEmpty())
        return;
    edAbonado->setTag(fieldInt(cartera, QStringLiteral("TerceroId")));
    edAbonado->setText(fieldText(cartera, QStringLiteral("NumeroNit")));
    lbNombreTerc->setText(fieldText(cartera, QStringLiteral("NombreTerc")));
    Currency saldo = fieldMoney(cartera, QStringLiteral("MovtoCre")) - fieldMoney(cartera, QStringLiteral("MovtoDeb"));
    if (saldo < Currency())
        saldo = Currency() - saldo;
    lbSaldoDoc->setText(QStringLiteral("Saldo : ") + FormatCurr(QStringLiteral("#,##0.00"), saldo));
}

void TfrmHealthInvoicesPago::edAbonadoValidate(QVariant& AValue, QString& AErrorText, bool& AError)
{
    const QString typed = AValue.toString().trimmed();
    if (typed.isEmpty())
        return;
    TClientDataSet* reply = dmLocal->tbTrabajo;
    try {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getTerceroXNit"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("NumeroNit"), typed);
        call->getDataSet(reply, nullptr, QStringLiteral("result"), true);
    } catch (const AppError& e) {
        AError = true;
        AErrorText = e.message();
        return;
    }
    if (!reply->Active() || reply->IsEmpty()) {
        AError = true;
        AErrorText = QStringLiteral("El Número de Identificación especificado no es válido");
        return;
    }
    edAbonado->setTag(fieldInt(reply, QStringLiteral("TerceroId")));
    lbNombreTerc->setText(fieldText(reply, QStringLiteral("NombreTerc")));
}

StringList TfrmHealthInvoicesPago::reciboParams() const
{
    TClientDataSet* h = dmLocal->tbFactura;
    StringList p;
    p.add(QStringLiteral("NumeroNit=") + fieldText(h, QStringLiteral("NumeroNitFdo")));
    p.add(QStringLiteral("NombreTerc=") + fieldText(h, QStringLiteral("NombreTerc")));
    p.add(QStringLiteral("TerceroId=%1").arg(fieldInt(h, QStringLiteral("TerceroId"))));
    p.add(QStringLiteral("HistoriaId=%1").arg(fieldInt(h, QStringLiteral("HistoriaId"))));
    p.add(QStringLiteral("Descripcion=RECIBIDO DE: ") + fieldText(h, QStringLiteral("NumeroNit")) + QStringLiteral(" - ")
          + fieldText(h, QStringLiteral("NombreBen")));
    p.addObject(QStringLiteral("Empresa"), dmLocal->tbEmpresa);
    return p;
}

void TfrmHealthInvoicesPago::abrirRecibo(const QString& AClass, StringList& AParams)
{
    if (!locateMethod())
        RaiseException(dbFormaPago, QStringLiteral("No se ha seleccionado una forma de pago"));
    FFormaPagRecibo = fieldInt(dmLocal->tbFormaPago, QStringLiteral("FormaPagId"));
    QPointer<TfrmHealthInvoicesPago> self(this);
    const QString library = AClass == QLatin1String("TfrmTreasuryDocumentsSdCa") ? QStringLiteral("TREASURYDOCUMENTS.BPL")
                                                                                  : healthInvoicesLibrary();
    if (TfrmBase* f = CreateNewForm(library, AClass, &AParams, [self](QObject*, StringList& r) {
            if (self)
                guarded([&] { self->ReciboPagoFinish(r); });
        }))
        f->showModal();
}

void TfrmHealthInvoicesPago::ReciboPagoFinish(StringList& AResults)
{
    TClientDataSet* doc = getClientDataSet(AResults, QStringLiteral("Documento"));
    if (!doc || !doc->Active() || doc->IsEmpty())
        return;
    Currency saldo = fieldMoney(doc, QStringLiteral("SaldoDocMon"));
    if (saldo < Currency())
        saldo = Currency() - saldo;
    const Currency amount = std::min(FSaldoPago, saldo);
    if (amount <= Currency())
        return;
    PagoLine line;
    line.formaPagId = FFormaPagRecibo;
    line.nombrePago = QStringLiteral("RECIBO DE CAJA");
    line.valor = amount;
    line.tipoDocAf = fieldText(doc, QStringLiteral("TipoDocId"));
    line.documentoAf = fieldLargeInt(doc, QStringLiteral("Documento"));
    line.terceroId = fieldInt(doc, QStringLiteral("TerceroId"));
    line.numeroNit = fieldText(doc, QStringLiteral("NumeroNit"));
    line.nombreTerc = fieldText(doc, QStringLiteral("NombreTerc"));
    line.descripcion = QStringLiteral("RECIBO DE CAJA: ") + line.tipoDocAf + QLatin1Char('-') + QString::number(line.documentoAf);
    registrarPago(line);
    despuesDePago();
}

void TfrmHealthInvoicesPago::registrarPago(const PagoLine& ALine)
{
    TClientDataSet& ds = *dmLocal->tbPago;
    ensureFields(ds, pagoFields());
    // One line per (method, crossed document): recording the same key again replaces it.
    bool found = false;
    for (ds.First(); !ds.Eof(); ds.Next())
        if (fieldInt(&ds, QStringLiteral("FormaPagId")) == ALine.formaPagId
            && fieldText(&ds, QStringLiteral("TipoDocAf")) == ALine.tipoDocAf
            && fieldLargeInt(&ds, QStringLiteral("DocumentoAf")) == ALine.documentoAf) {
            found = true;
            break;
        }
    if (found)
        ds.Edit();
    else
        ds.Append();
    setField(ds, "FormaPagId", ALine.formaPagId);
    setField(ds, "NombrePago", ALine.nombrePago);
    if (TField* f = ds.FindField(QStringLiteral("ValorPagMon")))
        f->SetAsCurrency(ALine.valor);
    setField(ds, "Vencimiento", ALine.vencimiento);
    setField(ds, "TipoDocAf", ALine.tipoDocAf);
    setField(ds, "DocumentoAf", qlonglong(ALine.documentoAf));
    setField(ds, "TerceroId", ALine.terceroId);
    setField(ds, "NumeroNit", ALine.numeroNit);
    setField(ds, "NombreTerc", ALine.nombreTerc);
    setField(ds, "Descripcion", ALine.descripcion);
    ds.Post();
}

void TfrmHealthInvoicesPago::despuesDePago()
{
    MostrarTotales();
    InicializarValores();
    acAceptar->update();
    if (acAceptar->isEnabled())
        btPagarClick();
    else
        dbFormaPago->setFocus();
}

void TfrmHealthInvoicesPago::btPagoClick()
{
    VerificarOnExits();
    if (!dbFormaPago->editValue().isValid() || !locateMethod())
        RaiseException(dbFormaPago, QStringLiteral("No se ha seleccionado una forma de pago"));
    QWidget* amountEditor = cash() ? static_cast<QWidget*>(dbRecibido) : dbValorPago;
    const Currency valor = value(dbValorPago);
    if (valor < Currency())
        RaiseException(amountEditor, QStringLiteral("El valor especificado no es un valor válido"));
    if (valor == Currency())
        RaiseException(amountEditor, QStringLiteral("No se ha especificado el valor pagado"));
    const bool documento = edDocumento->isVisibleTo(tsFormaPago);
    if (documento && edDocumento->Text().trimmed().isEmpty())
        RaiseException(edDocumento, QStringLiteral("No se ha especificado el número de documento a cruzar para el pago"));
    // The line keeps the crossed document as its type and whole number: a number part that
    // is no whole number above 0 would cross document 0 instead of the one typed.
    const DocKey cruce = documento ? DocKey::parseTypeAndNumber(edDocumento->Text().trimmed()) : DocKey{};
    if (documento && cruce.documento <= 0)
        RaiseException(edDocumento,
                       QString::fromUtf8("El número del documento a cruzar para el pago no es un número válido"));

    PagoLine line;
    line.formaPagId = fieldInt(dmLocal->tbFormaPago, QStringLiteral("FormaPagId"));
    line.nombrePago = dbFormaPago->currentText();
    line.valor = valor;
    if (dbVencimiento->isVisibleTo(tsFormaPago) && dbVencimiento->Date().isValid())
        line.vencimiento = dbVencimiento->Date();
    if (documento) {
        line.tipoDocAf = cruce.tipoDocId;
        line.documentoAf = cruce.documento;
        line.terceroId = int(edAbonado->Tag());
        line.numeroNit = edAbonado->Text();
        line.nombreTerc = lbNombreTerc->text();
    }
    line.descripcion = dbDescripcion->Text();
    registrarPago(line);
    despuesDePago();
}

void TfrmHealthInvoicesPago::tvPagosDblClick()
{
    TClientDataSet* pago = dmLocal->tbPago;
    if (!acAceptar->hasExecuteHandler() || !pago->Active() || pago->IsEmpty())
        return;
    FormHelpers::selectValue(dbFormaPago, QString::number(fieldInt(pago, QStringLiteral("FormaPagId"))));
    dbFormaPagoChange();
    const Currency valor = fieldMoney(pago, QStringLiteral("ValorPagMon"));
    dbValorPago->setCurrencyValue(valor);
    dbRecibido->setCurrencyValue(valor);
    const TField* vence = pago->FindField(QStringLiteral("Vencimiento"));
    dbVencimiento->setEditValue(vence && !vence->IsNull() ? QVariant(vence->AsDateTime()) : QVariant());
    const QString tipo = fieldText(pago, QStringLiteral("TipoDocAf"));
    const qint64 numero = fieldLargeInt(pago, QStringLiteral("DocumentoAf"));
    edDocumento->setText(tipo.isEmpty() && numero == 0 ? QString() : tipo + QLatin1Char('-') + QString::number(numero));
    edAbonado->setText(fieldText(pago, QStringLiteral("NumeroNit")));
    edAbonado->setTag(fieldInt(pago, QStringLiteral("TerceroId")));
    lbNombreTerc->setText(fieldText(pago, QStringLiteral("NombreTerc")));
    dbDescripcion->setText(fieldText(pago, QStringLiteral("Descripcion")));
    dbRecibidoChange();
    (cash() ? static_cast<QWidget*>(dbRecibido) : dbValorPago)->setFocus();
}

void TfrmHealthInvoicesPago::borrarPago()
{
    TClientDataSet* pago = dmLocal->tbPago;
    if (!acAceptar->hasExecuteHandler() || fieldText(dmLocal->tbFactura, QStringLiteral("Estado")) != QLatin1String("AC")
        || !pago->Active() || pago->IsEmpty())
        return;
    pago->Delete();
    MostrarTotales();
    InicializarValores();
}

void TfrmHealthInvoicesPago::btPagarClick()
{
    MostrarTotales();
    if (FSaldoPago != Currency())
        RaiseException(dbFormaPago,
                       QStringLiteral("No es posible cerrar la factura. El valor pagado es diferente al total a pagar"));
    QString alerta;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("CerrarFacturaVenta"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        call->AddParam(QStringLiteral("Pagos"), dmLocal->tbPago);
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
        alerta = call->getValueStr(QStringLiteral("AlertaResolucion"), false);
    }
    if (!alerta.isEmpty())
        MessageService::instance().showMessage(alerta);
    AddResultParam(QStringLiteral("Factura"), dmLocal->tbTrabajo, true);
    AddResultParam(QStringLiteral("Operacion"), 1);
    // The invoice is closed on the server: the payment ends even when its opener then
    // fails to take it (a print that cannot open), so it is never closed a second time.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmHealthInvoicesPago);
