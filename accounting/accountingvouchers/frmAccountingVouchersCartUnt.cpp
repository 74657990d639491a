// The open-balance picker.
#include "accounting/accountingvouchers/frmAccountingVouchersCartUnt.h"

#include "accounting/accountingvouchers/dmAccountingVouchersUnt.h"
#include "accounting/vouchercommon/CarteraPick.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocumentActions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ToolBar.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

const QString kCartMoney = QStringLiteral(",0.00;-,0.00");
const QString kSalesInvoicesBpl = QStringLiteral("SalesInvoices.BPL");

qint64 cartParamNumber(const StringList& AParams, const char* AName)
{
    bool ok = false;
    const qint64 v = AParams.values(QLatin1String(AName)).trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

} // namespace

TfrmAccountingVouchersCart::TfrmAccountingVouchersCart(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAccountingVouchersCart"));
    setCaption(QStringLiteral("Documentos con Saldo"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    const ActionRules rules{.hasRow = [this] { return canSelect(); }};
    DocumentActions::add(*acManager, this,
                         {{.name = "acNuevo", .caption = "Nuevo", .image = "new", .run = [this] { acNuevoExecute(); }},
                          {.name = "acSeleccionar",
                           .caption = "Seleccionar",
                           .image = "close",
                           .keys = {Qt::Key_Return, Qt::Key_Enter},
                           .needs = Needs::Row,
                           .run = [this] { acSeleccionarExecute(); }},
                          {.name = "acRegresar", .caption = "Regresar", .keys = {Qt::Key_Escape}, .run = [this] {
                               Close(mrCancel);
                           }}},
                         rules);
    tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
    DocumentActions::addBar(*tbMenu, *acManager, {DocBar::button("acNuevo"), DocBar::button("acSeleccionar")}, this);
    v->addWidget(tbMenu);
    dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    v->addWidget(tvDatos, 1);
    // "Nuevo" shows only when the payment form makes receipts.
    tbMenu->setWidgetVisible(tbMenu->widgetForAction(acManager->find(QStringLiteral("acNuevo"))), false);
    tvDatos->OnDblClick = [this] {
        if (canSelect())
            acSeleccionarExecute();
    };
    resize(760, 360);
}

TfrmAccountingVouchersCart::~TfrmAccountingVouchersCart() = default;

void TfrmAccountingVouchersCart::buildGrid()
{
    // Payables: a document's value is its credit, what settled it its debits.
    const bool payables = FTipoCtaId == 4;
    addSpecColumns(*tvDatos,
                   {{.objectName = "tvDatosDocumento", .field = "NumeroDoc", .caption = "Documento", .width = 100},
                    {.objectName = "tvDatosSoporte", .field = "Soporte", .caption = "Soporte", .width = 100},
                    {.objectName = "tvDatosFecha", .field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy",
                     .align = Qt::AlignCenter},
                    {.objectName = "tvDatosVencimiento", .field = "Vencimiento", .caption = "Vencimiento",
                     .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                    {.objectName = "tvDatosValorDoc", .field = payables ? "MovtoCre" : "MovtoDebMon",
                     .caption = "Valor Documento", .format = kCartMoney, .align = Qt::AlignRight | Qt::AlignVCenter},
                    {.objectName = "tvDatosMovimiento", .field = payables ? "MovtoDeb" : "MovtoCreMon",
                     .caption = "Cargos / Abonos", .format = kCartMoney},
                    {.objectName = "tvDatosSaldoDoc", .field = "SaldoDoc", .caption = "Saldo Documento", .format = kCartMoney},
                    {.objectName = "tvDatosIndMovito", .field = "IndMovito", .hidden = true},
                    {.objectName = "tvDatosValorCuota", .field = "ValorCuota", .caption = "Valor Cuota", .format = kCartMoney}});
    tvDatos->OnGetContentStyle = [this](const GridRecord& r, GridColumn* c) -> CellStyle* {
        if (c->objectName() != QLatin1String("tvDatosSaldoDoc") || !dmData() ||
            r.Values(QStringLiteral("IndMovito")).toString() != QLatin1String("S"))
            return nullptr;
        return dmData()->getStyle(QStringLiteral("StateSU"));
    };
}

void TfrmAccountingVouchersCart::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para consultar los documentos con saldo."));
    dmLocal = new TdmAccountingVouchers(this);
    FCuentaId = AParams.values(QStringLiteral("CuentaId")).trimmed();
    FTipoCtaId = int(cartParamNumber(AParams, "TipoCtaId"));
    FTerceroId = cartParamNumber(AParams, "TerceroId");
    FTipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
    FDocumento = cartParamNumber(AParams, "Documento");
    FFormaPagId = int(cartParamNumber(AParams, "FormaPagId"));
    buildGrid();
    setGridParams(tvDatos);
    setFocusCtl(tvDatos);
    FormHelpers::setActionImages(dm, *acManager);
    if (dm->ilImages)
        tbMenu->setImages(dm->ilImages);
    dmLocal->setConexion(*dm);
    cargarDocumentos();
    restarMovimiento();
    posicionar();
    dsDatos->SetDataSet(dmLocal->tbDocumentos);
    tvDatos->setDataSource(dsDatos);
}

void TfrmAccountingVouchersCart::cargarDocumentos()
{
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDocumentosCartXTercero"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("CuentasId"), FCuentaId);
        call->AddParam(QStringLiteral("TipoCtaId"), int64_t(FTipoCtaId));
        call->AddParam(QStringLiteral("TerceroId"), int64_t(FTerceroId));
        call->AddParam(QStringLiteral("FormaPagId"), int64_t(FFormaPagId));
        call->AddParam(QStringLiteral("Movimiento"), QStringLiteral("S"));
        call->getDataSet(dmLocal->tbDocumentos, dmLocal->tbDocsFld, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbMovito, nullptr, QStringLiteral("Movimiento"), false);
        call->getDataSet(dmLocal->tbCargue, nullptr, QStringLiteral("FormaPago"), false);
        call->getDataSet(dmLocal->tbRegistro, nullptr, QStringLiteral("Tercero"), false);
    }
    const bool recibos = dmLocal->tbCargue->Active() && !dmLocal->tbCargue->IsEmpty();
    tbMenu->setWidgetVisible(tbMenu->widgetForAction(acManager->find(QStringLiteral("acNuevo"))), recibos);
}

void TfrmAccountingVouchersCart::restarMovimiento()
{
    TClientDataSet* docs = dmLocal->tbDocumentos;
    TClientDataSet* movs = dmLocal->tbMovito;
    FAjustada = 0;
    if (!docs->Active() || !movs->Active() || docs->IsEmpty())
        return;
    TField* tipo = docs->FindField(QStringLiteral("TipoDocId"));
    TField* numero = docs->FindField(QStringLiteral("Documento"));
    TField* saldo = docs->FindField(QStringLiteral("SaldoDoc"));
    TField* marca = docs->FindField(QStringLiteral("IndMovito"));
    if (!tipo || !numero || !saldo || !marca)
        return;
    for (movs->First(); !movs->Eof(); movs->Next()) {
        Currency pendiente = FormHelpers::fieldMoney(movs, QStringLiteral("Creditos")) -
                             FormHelpers::fieldMoney(movs, QStringLiteral("Debitos"));
        if (pendiente < Currency())
            pendiente = -pendiente;
        const QString movTipo = FormHelpers::fieldText(movs, QStringLiteral("TipoDocId"));
        const qint64 movNumero = FormHelpers::fieldLargeInt(movs, QStringLiteral("Documento"));
        // Of a document with several instalments only its first row is lowered.
        for (docs->First(); !docs->Eof(); docs->Next()) {
            if (tipo->AsString() != movTipo || numero->AsLargeInt() != movNumero)
                continue;
            docs->Edit();
            saldo->SetAsCurrency(saldo->AsCurrency() - pendiente);
            marca->SetAsString(QStringLiteral("S"));
            docs->Post();
            FAjustada = docs->RecNo();
            break;
        }
    }
}

void TfrmAccountingVouchersCart::posicionar()
{
    TClientDataSet* docs = dmLocal->tbDocumentos;
    if (!docs->Active() || docs->IsEmpty())
        return;
    if (!FTipoDocId.isEmpty()) {
        for (docs->First(); !docs->Eof(); docs->Next())
            if (FormHelpers::fieldText(docs, QStringLiteral("TipoDocId")) == FTipoDocId &&
                FormHelpers::fieldLargeInt(docs, QStringLiteral("Documento")) == FDocumento)
                return;
        docs->First();
        return;
    }
    if (FAjustada > 0)
        docs->SetRecNo(FAjustada);
    else
        docs->First();
}

bool TfrmAccountingVouchersCart::canSelect() const
{
    return GridHaveRecords(tvDatos, false);
}

void TfrmAccountingVouchersCart::acSeleccionarExecute()
{
    if (!canSelect())
        return;
    TClientDataSet* docs = dmLocal->tbDocumentos;
    Results().clear();
    AddResultParam(QStringLiteral("TipoDocId"), FormHelpers::fieldText(docs, QStringLiteral("TipoDocId")));
    AddResultParam(QStringLiteral("Documento"), QString::number(FormHelpers::fieldLargeInt(docs, QStringLiteral("Documento"))));
    AddResultParam(QStringLiteral("CuotaNro"), QString::number(FormHelpers::fieldLargeInt(docs, QStringLiteral("CuotaNro"))));
    AddResultParam(QStringLiteral("SaldoDoc"),
                   CarteraPick::saldoText(FormHelpers::fieldMoney(docs, QStringLiteral("SaldoDocMon"))));
    AddResultParam(QStringLiteral("Naturaleza"), FormHelpers::fieldText(docs, QStringLiteral("Naturaleza")));
    Close(mrOk);
}

void TfrmAccountingVouchersCart::acNuevoExecute()
{
    StringList params;
    params.addObject(QStringLiteral("FormaPago"), dmLocal->tbCargue);
    params.addObject(QStringLiteral("Tercero"), dmLocal->tbRegistro);
    QPointer<TfrmAccountingVouchersCart> self(this);
    TfrmBase* form = CreateNewForm(kSalesInvoicesBpl, QStringLiteral("TfrmSalesInvoicesCFam"), &params,
                                   [self](QObject*, StringList& r) {
                                       if (self)
                                           self->reciboPagoFinish(r);
                                   });
    if (form)
        form->showModal();
}

void TfrmAccountingVouchersCart::reciboPagoFinish(StringList& AResults)
{
    TClientDataSet* recibo = getClientDataSet(AResults, QStringLiteral("Documento"));
    if (!recibo || !recibo->Active() || recibo->IsEmpty())
        return;
    TClientDataSet* docs = dmLocal->tbDocumentos;
    UpdateRecordEdit(docs, AResults, QStringLiteral("Documento"), getRecOperation(AResults));
    const Currency valor = FormHelpers::fieldMoney(recibo, QStringLiteral("ValorDocMon"));
    docs->Edit();
    docs->FieldByName(QStringLiteral("NumeroDoc"))
        ->SetAsString(DocKey{FormHelpers::fieldText(recibo, QStringLiteral("TipoDocId")),
                             FormHelpers::fieldLargeInt(recibo, QStringLiteral("Documento"))}
                          .text());
    for (const char* name : {"MovtoCreMon", "SaldoDoc", "SaldoDocMon"})
        if (TField* f = docs->FindField(QLatin1String(name)))
            f->SetAsCurrency(valor);
    docs->Post();
}

QUORLA_REGISTER_FORM(TfrmAccountingVouchersCart);
