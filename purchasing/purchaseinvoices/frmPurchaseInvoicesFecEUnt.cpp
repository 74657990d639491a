// The received electronic invoices and their acknowledgement events.
#include "purchasing/purchaseinvoices/frmPurchaseInvoicesFecEUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "purchasing/purchaseinvoices/dmPurchaseInvoicesUnt.h"

#include <memory>

namespace {

const QString kInventar = QStringLiteral("TInventar");
const QString kNotificar = QStringLiteral("NotificarEventoFacturaXML");
const QString kTotalFormat = QStringLiteral(",0.00;-,0.00");

// The events' columns: the picture alone, the event's name as the header's hint.
struct EventColumn {
    const char* field;
    const char* hint;
};
const EventColumn kEventColumns[] = {
    {"IndAnexo030", "Recibido de la Factura"},
    {"IndAnexo032", "Recibido de Bienes y Servicios"},
    {"IndAnexo031", "Aceptación / Rechazo de la Factura"},
};

} // namespace

TfrmPurchaseInvoicesFecE::TfrmPurchaseInvoicesFecE(QObject* AOwner) : DocumentListForm(AOwner)
{
    build(table());
}

TdmPurchaseInvoices* TfrmPurchaseInvoicesFecE::dm() const { return data<TdmPurchaseInvoices>(); }

DocumentListSpec TfrmPurchaseInvoicesFecE::table()
{
    using namespace DocBar;
    const auto empty = [this](const char* field) { return text(QLatin1String(field)).isEmpty(); };
    // Accept and reject once both receipts are answered, and neither of them is.
    const auto decidible = [empty] {
        return empty("Response033") && empty("Response031") && !empty("Response030") && !empty("Response032");
    };
    ActionRow nuevo = DocRow::nuevo([this] { acNuevoExecute(); });
    nuevo.hint = QStringLiteral("Cargar Factura Electrónica");
    return {
        .objectName = "frmPurchaseInvoicesFecE",
        .caption = "Facturas Electrónicas de Compras",
        .program = kPurchaseInvoicesBpl,
        .dataModule = [](QObject* o) -> ModuleData* { return new TdmPurchaseInvoices(o); },
        .noSession = "No hay una sesión activa para abrir las facturas electrónicas de compra.",
        .rows = "tbFacturas",
        .key = "RegistroId",
        .emptyKey = {"0"},
        .bar = "tbFacturas",
        .barTitle = "Menú Principal",
        .mergeBar = true,
        .actions = {nuevo,
                    {.name = "acRecibidoFE",
                     .caption = "Recibido de la Factura Electrónica",
                     .needs = Needs::Row,
                     .when = [empty] { return empty("Response030"); },
                     .run = [this] { notificarEvento(QStringLiteral("030")); }},
                    {.name = "acRecibidoBS",
                     .caption = "Recibido de Bienes / Servicios",
                     .needs = Needs::Row,
                     .when = [empty] { return empty("Response032"); },
                     .run = [this] { notificarEvento(QStringLiteral("032")); }},
                    {.name = "acAceptar",
                     .caption = "Aceptar la Factura Electrónica",
                     .hint = "Aceptar Factura",
                     .needs = Needs::Row,
                     .when = decidible,
                     .run = [this] { notificarEvento(QStringLiteral("033")); }},
                    {.name = "acRechazar",
                     .caption = "Rechazar la Factura Electrónica",
                     .needs = Needs::Row,
                     .when = decidible,
                     .run = [this] { acRechazarExecute(); }},
                    {.name = "acVerificar",
                     .caption = "Verificar Estados de la Factura",
                     .needs = Needs::Row,
                     .run = [this] {
                         rowBack(QStringLiteral("VerificarEventosDIAN"),
                                 [this](TTCPClient& c) { c.AddParam(QStringLiteral("CUFE"), text(QStringLiteral("CUFE"))); });
                     }},
                    // What the files' "Adjuntar Archivo" runs.
                    {.name = "acAdjuntar", .caption = "Adjuntar Archivo", .needs = Needs::Row, .run = [this] { acNuevoArcExecute(); }}},
        .items = {button("acBuscar"),
                  button("acNuevo"),
                  separator(),
                  menu("mnFacturaE", "Factura E.",
                       {"acRecibidoFE", "acRecibidoBS", "acAceptar", "-", "acRechazar", "-", "acVerificar"}, "xml"),
                  separator(),
                  menu("mnHerramientas", "Herramientas", {"acExcel"}, "tools")},
        // The tax authority's events are legal acts: users who may not change the
        // invoices send none of them.
        .gates = {{"MOD", {"acNuevo", "acAceptar", "acRechazar", "acRecibidoFE", "acRecibidoBS"}}},
        .columns = {{.field = "TipoDocId", .caption = "Tipo", .align = Qt::AlignRight | Qt::AlignVCenter},
                    {.field = "Documento", .caption = "Factura"},
                    {.field = "IndAnexo", .caption = " "},
                    {.field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                    {.field = "NumeroNitVen", .caption = "Proveedor"},
                    {.field = "NombreTercVen", .caption = "Nombre del Proveedor"},
                    {.field = "IndAnexo030", .caption = " ", .width = 24, .imageMap = {{"1", "tick"}}, .align = Qt::AlignCenter},
                    {.field = "IndAnexo032", .caption = " ", .width = 24, .imageMap = {{"1", "tick"}}, .align = Qt::AlignCenter},
                    {.field = "IndAnexo031", .caption = " ", .width = 24, .imageMap = {{"1", "tick"}, {"2", "delete"}},
                     .align = Qt::AlignCenter},
                    {.field = "SubTotal", .caption = "Sub Total", .format = kTotalFormat},
                    {.field = "TotalIva", .caption = "I.V.A.", .format = kTotalFormat},
                    {.field = "TotalFac", .caption = "Total Factura", .format = kTotalFormat},
                    {.field = "MonedaId", .caption = "Mon", .align = Qt::AlignCenter},
                    {.field = "Descripcion", .caption = "Descripción"}},
        .files = DocumentFiles::Pane,
        .mark = "IndAnexo",
        .fileColumns = {{.objectName = "tvArchivosTipoArc", .width = 40},
                        {.field = "NombreArc", .caption = "Nombre del Archivo"},
                        {.field = "Descripcion", .caption = "Descripción"},
                        {.field = "ClasificaId", .caption = "Clasificación"},
                        {.field = "NombreUsr", .caption = "Cargado por"},
                        {.field = "FechaIng", .caption = "Fecha Cargue", .format = "dd/mm/yyyy hh:nn"},
                        {.field = "Tamano", .caption = "Tamaño", .format = "#,##0"}},
        .filesLibrary = "SUPPORTREQUESTS.BPL",
        .search = "TfrmPurchaseInvoicesFecF",
        .excel = "FacturasElectronicas",
    };
}

// ---------------------------------------------------------------- creation and loading

void TfrmPurchaseInvoicesFecE::afterCreate(StringList&)
{
    for (const EventColumn& c : kEventColumns)
        if (GridColumn* column = tvDatos->columnByField(QLatin1String(c.field)))
            column->HeaderHint = QString::fromUtf8(c.hint);
}

void TfrmPurchaseInvoicesFecE::loadRows()
{
    TTCPClientCall call(connection(), QStringLiteral("getFacturasCompraXML"), kInventar);
    call->AddParam(QStringLiteral("Params"), dm()->tbParams);
    // This search's invoices only: a reply without them lists none, never the last search's.
    takeReplyRows(call.client(), list(), dm()->tbDocsFld);
}

// ---------------------------------------------------------------- actions

void TfrmPurchaseInvoicesFecE::acNuevoExecute()
{
    const QString file = MessageService::instance().getOpenFileName(
        QStringLiteral("Cargar Factura Electrónica"), QString(), QStringLiteral("Documento XML (*.xml)|*.xml|Todos los Archivos (*.*)|*.*"));
    if (file.isEmpty())
        return;
    // The new row only from this reply: the scratch table holds the last row put back.
    if (dm()->tbTrabajo->Active())
        dm()->tbTrabajo->EmptyDataSet();
    {
        TTCPClientCall call(connection(), QStringLiteral("ActualizarFacturaXML"), kInventar);
        // The file goes as it is, under its name alone: where it lies on this computer
        // is no business of the server's.
        const std::unique_ptr<ServerFiles::AttachedFile> xml =
            ServerFiles::attachFile(call.client(), file, {.stream = QStringLiteral("Factura"), .fileName = QStringLiteral("NombreArch")});
        call->getDataSet(dm()->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    // The same invoice loaded twice is the server's to refuse.
    appendRows(dm()->tbTrabajo);
}

void TfrmPurchaseInvoicesFecE::eventoCall(const QString& AEvento, const QString& ACausal, const QString& ADescripcion)
{
    rowBack(kNotificar,
            [&](TTCPClient& c) {
                c.AddParam(QStringLiteral("RegistroId"), int64_t(number(QStringLiteral("RegistroId"))));
                c.AddParam(QStringLiteral("Evento"), AEvento);
                if (AEvento == QLatin1String("031")) {
                    c.AddParam(QStringLiteral("Causal"), ACausal);
                    c.AddParam(QStringLiteral("Descripcion"), ADescripcion);
                }
            });
}

void TfrmPurchaseInvoicesFecE::rowBack(const QString& AMethod, const std::function<void(TTCPClient&)>& AParams)
{
    // The row only from this reply: the scratch table holds the last row put back,
    // maybe another invoice's.
    if (dm()->tbTrabajo->Active())
        dm()->tbTrabajo->EmptyDataSet();
    rowCall(kInventar, AMethod, AParams, *dm()->tbTrabajo);
}

void TfrmPurchaseInvoicesFecE::notificarEvento(const QString& AEvento)
{
    // The two receipts go to the tax authority in the company's name: asked first.
    const QString factura = purchase::documentKey(text(QStringLiteral("TipoDocId")), number(QStringLiteral("Documento")));
    const QString proveedor = text(QStringLiteral("NombreTercVen"));
    QString question;
    if (AEvento == QLatin1String("030"))
        question = QStringLiteral("Confirma notificar a la DIAN el Recibido de la Factura Electrónica %1 del proveedor %2?");
    else if (AEvento == QLatin1String("032"))
        question = QStringLiteral("Confirma notificar a la DIAN el Recibido de Bienes / Servicios de la Factura Electrónica %1 del "
                                  "proveedor %2?");
    if (!question.isEmpty() && !confirm(question.arg(factura, proveedor)))
        return;
    eventoCall(AEvento);
}

void TfrmPurchaseInvoicesFecE::acRechazarExecute()
{
    QString causal;
    QString descripcion;
    StringList none;
    const int result = FormHelpers::showModalForm(*this, spec().program, QStringLiteral("TfrmPurchaseInvoicesRech"), none,
                                                  [&](StringList& r) {
                                                      causal = r.values(QStringLiteral("Causal"));
                                                      descripcion = r.values(QStringLiteral("Descripcion"));
                                                  });
    if (result != mrOk || causal.isEmpty())
        return;
    // The rejection is recorded before the supplier is told: a failed mail leaves it so.
    eventoCall(QStringLiteral("031"), causal, descripcion);
    notificarRechazo();
}

void TfrmPurchaseInvoicesFecE::notificarRechazo()
{
    TdmPurchaseInvoices* d = dm();
    // The mail carries the rejected invoice alone, not the whole list.
    TClientDataSet factura;
    factura.setObjectName(QStringLiteral("tbFactura"));
    CopyRecordCDS(list(), &factura, true);
    // The supplier only from this reply: the scratch table still holds the invoice's row
    // the rejection put back.
    if (d->tbTrabajo->Active())
        d->tbTrabajo->EmptyDataSet();
    TTCPClientCall call(connection(), QStringLiteral("getTerceroXNit"), QStringLiteral("TContable"));
    call->AddParam(QStringLiteral("NumeroNit"), text(QStringLiteral("NumeroNitVen")));
    call->getDataSet(d->tbTrabajo, nullptr, QStringLiteral("result"), true);
    if (!d->tbTrabajo->Active() || d->tbTrabajo->IsEmpty())
        throw AppError(QStringLiteral("No se encontró el proveedor para notificar el rechazo"));
    const QString tercero = d->tbTrabajo->FieldByName(QStringLiteral("TerceroId"))->AsString();
    call->PrepareMethod(QStringLiteral("NotificarXCorreo"), QStringLiteral("TConsole"));
    call->AddParam(QStringLiteral("TerceroId"), tercero);
    call->AddParam(QStringLiteral("Plantilla"), QStringLiteral("EVTO_RECHAZO"));
    call->AddParam(QStringLiteral("Archivos"), 0);
    call->AddParam(QStringLiteral("Asunto"), QStringLiteral("Rechazo de Factura de Compra "));
    call->AddParam(QStringLiteral("Documento"), &factura);
    call->ExecuteUpdate();
}

void TfrmPurchaseInvoicesFecE::acNuevoArcExecute()
{
    const QString file =
        MessageService::instance().getOpenFileName(QStringLiteral("Adjuntar Archivo"), QString(), QStringLiteral("Todos los Archivos (*.*)|*.*"));
    if (file.isEmpty())
        return;
    std::unique_ptr<ServerFiles::AttachedFile> archivo;
    // The panel's list of files is not read again: it shows the new file next time.
    rowBack(QStringLiteral("ActualizarSoporteXML"),
            [&](TTCPClient& c) {
                c.AddParam(QStringLiteral("RegistroId"), int64_t(number(QStringLiteral("RegistroId"))));
                archivo = ServerFiles::attachFile(c, file);
            });
}

QUORLA_REGISTER_FORM(TfrmPurchaseInvoicesFecE);
