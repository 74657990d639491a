#include "accounting/subsidiaryledgers/frmSubsidiaryLedgersVConUnt.h"

#include "accounting/subsidiaryledgers/dmSubsidiaryLedgersUnt.h"
#include "accounting/vouchercommon/VoucherSteps.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"

namespace {

const QString kListMoney = QStringLiteral(",0.00;-,0.00");

} // namespace

TfrmSubsidiaryLedgersVCon::TfrmSubsidiaryLedgersVCon(QObject* AOwner) : DocumentListForm(AOwner)
{
    build(table());
}

TfrmSubsidiaryLedgersVCon::~TfrmSubsidiaryLedgersVCon() = default;

TdmSubsidiaryLedgers* TfrmSubsidiaryLedgersVCon::dm() const { return data<TdmSubsidiaryLedgers>(); }

DocumentListSpec TfrmSubsidiaryLedgersVCon::table()
{
    using namespace DocBar;
    const auto edit = [this](int op) { editDocument(QStringLiteral("TfrmSubsidiaryLedgersEdit"), operation(op), "Conciliacion"); };
    return {
        .objectName = "frmSubsidiaryLedgersVCon",
        .caption = "Conciliaciones Bancarias",
        .program = kSubsidiaryLedgersLibrary,
        .dataModule = [](QObject* o) -> ModuleData* { return new TdmSubsidiaryLedgers(o); },
        .noSession = "No hay una sesión activa para abrir las conciliaciones bancarias.",
        .rows = "tbConcilia",
        .key = "ConciliaId",
        .emptyKey = {"0"},
        .bar = "tbDocumentos",
        .barTitle = "Documentos",
        .mergeBar = true,
        .actions =
            {DocRow::nuevo([edit] { edit(0); }),
             DocRow::editar([edit] { edit(1); }),
             {.name = "acEliminar", .caption = "Eliminar", .image = "cancel", .tag = 2, .keys = {Qt::Key_Delete},
              .needs = Needs::Row, .states = {"AC"}, .run = [edit] { edit(2); }},
             DocRow::detalle("Registros", [this] {
                 openDocked(QStringLiteral("TfrmSubsidiaryLedgersConc"), keyLines(), QStringLiteral("Conciliacion"));
             }),
             VoucherSteps::closeAction({.needs = Needs::Row, .states = {"AC"}, .run = [this] { stateCall("CerrarConciliacion"); }}),
             VoucherSteps::reopenAction({.needs = Needs::Row, .states = {"CE"}, .run = [this] { stateCall("AbrirConciliacion"); }}),
             {.name = "acImprimir", .caption = "Imprimir", .image = "print", .keys = {Qt::CTRL | Qt::Key_P},
              .needs = Needs::Row, .run = [this] { acImprimirExecute(); }},
             {.name = "acCargarPlano", .caption = "Cargar plano Extracto ", .image = "attach", .needs = Needs::Row,
              .run = [this] { acCargarPlanoExecute(); }}},
        .toggles = {VoucherSteps::closeToggle()},
        .items = {button("acBuscar"), button("acNuevo"), button("acEditar"), separator(), button("acEliminar"),
                  separator(), button("acDetalle"), button("acContabilizar"), button("acImprimir"), separator(),
                  menu("mnHerramientas", "Herramientas", {"acExcel", "acCargarPlano"}, "tools")},
        .gates = {{"MOD", {"acNuevo"}}, {"ANL", {"acEliminar"}}, {"CON", {"acAsentar"}}, {"DES", {"acDesAsentar"}}},
        .columns = {{.objectName = "tvDatosDocumento", .field = "ConciliaId", .caption = "Conciliación"},
                    {.objectName = "tvDatosAnexo", .field = "IndAnexo", .sortable = false, .filtering = false},
                    {.field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                    {.objectName = "tvDatosNumeroNit", .field = "CuentaId", .caption = "Cuenta"},
                    {.objectName = "tvDatosNombreTerc", .field = "NombreCuenta", .caption = "Nombre de la Cuenta"},
                    {.field = "NombrePer", .caption = "Periodo"},
                    {.field = "SaldoAnt", .caption = "Saldo Anterior"},
                    {.objectName = "tvDatosDebitoMon", .field = "Debitos", .caption = "Débitos Libros", .format = kListMoney},
                    {.objectName = "tvDatosCreditoMon", .field = "Creditos", .caption = "Créditos Libros", .format = kListMoney},
                    {.field = "NuevoSaldo", .caption = "Nuevo Saldo Libros", .format = kListMoney},
                    {.field = "SaldoBanco", .caption = "Saldo Extracto", .format = kListMoney},
                    {.objectName = "tvDatosDebitoCon", .field = "DebitosCon", .caption = "Débitos Conciliado", .format = kListMoney},
                    {.objectName = "tvDatosCreditoCon", .field = "CreditosCon", .caption = "Créditos Conciliado", .format = kListMoney},
                    {.objectName = "tvDatosPendienteDB", .field = "DebitoPnd", .caption = "Pendiente Débito", .format = kListMoney},
                    {.objectName = "tvDatosPendienteCR", .field = "CreditoPnd", .caption = "Pendiente Crédito", .format = kListMoney},
                    {.objectName = "tvDatosEstadoAct", .field = "Estado",
                     .valueMap = {{"AC", "Abierto"}, {"CE", "Cerrado"}, {"AN", "Anulado"}}}},
        .stateStyles = {{"AC", "StateSU"}},
        .dblClick = "acDetalle",
        .mark = "IndAnexo",
        .search = "TfrmSubsidiaryLedgersFind",
        .excel = "Conciliaciones",
    };
}

void TfrmSubsidiaryLedgersVCon::afterCreate(StringList&)
{
    // The state: its name, and the session's first picture beside the open ones.
    GridColumn* estado = tvDatos->columnByName(QStringLiteral("tvDatosEstadoAct"));
    TdmBase* session = dmData();
    if (!estado || !session || !session->ilImages || session->ilImages->count() == 0)
        return;
    estado->Kind = GridCellKind::ImageCombo;
    estado->Images = session->ilImages;
    estado->ImageItems.Clear();
    estado->ImageItems.Add(QStringLiteral("Abierto"), QStringLiteral("AC"), 0);
    estado->ImageItems.Add(QStringLiteral("Cerrado"), QStringLiteral("CE"));
    estado->ImageItems.Add(QStringLiteral("Anulado"), QStringLiteral("AN"));
}

QString TfrmSubsidiaryLedgersVCon::gateProgram() const
{
    TdmBase* session = dmData();
    return session ? reconciliationProgram(*session) : kSubsidiaryLedgersLibrary;
}

void TfrmSubsidiaryLedgersVCon::loadRows()
{
    // The server's order.
    TClientDataSet* rows = list();
    if (rows->Active())
        rows->SetIndexFieldNames(QString());
    TTCPClientCall call(connection(), QStringLiteral("getConciliaciones"), QStringLiteral("TContable"));
    call->AddParam(QStringLiteral("Params"), dm()->tbParams);
    // This search's rows alone: a reply without them lists none of the search before.
    takeReplyRows(call.client(), rows, dm()->tbConciliaFld, QStringLiteral("result"), true);
}

void TfrmSubsidiaryLedgersVCon::cellDblClick(GridColumn* AColumn)
{
    // The mark opens the reconciliation's attached file.
    if (AColumn && AColumn->FieldName() == QLatin1String("IndAnexo")) {
        if (const qint64 anexos = number(QStringLiteral("AnexosId")); anexos > 0)
            ServerFiles::openAttachment(connection(), anexos, 1);
        return;
    }
    DocumentListForm::cellDblClick(AColumn);
}

void TfrmSubsidiaryLedgersVCon::stateCall(const char* AMethod)
{
    const qint64 id = number(QStringLiteral("ConciliaId"));
    rowCall(QStringLiteral("TContable"), QLatin1String(AMethod),
            [id](TTCPClient& ACall) { ACall.AddParam(QStringLiteral("ConciliaId"), int64_t(id)); }, *dm()->tbTrabajo);
}

void TfrmSubsidiaryLedgersVCon::acCargarPlanoExecute()
{
    const QString file = MessageService::instance().getOpenFileName(QStringLiteral("Cargar plano Extracto"), QString(),
                                                                      QStringLiteral("Todos los Archivos (*.*)|*.*"));
    if (file.isEmpty())
        return;
    const qint64 id = number(QStringLiteral("ConciliaId"));
    // The statement goes unread, as the bank wrote it, under its own name.
    std::unique_ptr<ServerFiles::AttachedFile> attached;
    rowCall(QStringLiteral("TContable"), QStringLiteral("ActualizarPlanoConciliacion"),
            [&](TTCPClient& ACall) {
                ACall.AddParam(QStringLiteral("ConciliaId"), int64_t(id));
                attached = ServerFiles::attachFile(ACall, file);
            },
            *dm()->tbTrabajo);
}

void TfrmSubsidiaryLedgersVCon::acImprimirExecute()
{
    StringList params = keyLines();
    params.addObject(QStringLiteral("Conciliacion"), list());
    openModal(QStringLiteral("TfrmSubsidiaryLedgersICon"), params);
}

QUORLA_REGISTER_FORM(TfrmSubsidiaryLedgersVCon);
