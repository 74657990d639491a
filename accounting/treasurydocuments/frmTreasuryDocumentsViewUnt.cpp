// The treasury document list.
#include "accounting/treasurydocuments/frmTreasuryDocumentsViewUnt.h"

#include "accounting/treasurydocuments/dmTreasuryDocumentsUnt.h"
#include "accounting/vouchercommon/VoucherRules.h"
#include "accounting/vouchercommon/VoucherSteps.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QBuffer>

namespace {

const QString kMoney = QStringLiteral(",0.00;-,0.00");

// How each scope names the list and changes its columns.
struct ScopeList {
    const char* alcance;
    const char* caption;
    const char* neto;       // caption of the net column
    const char* netoField;  // and its field
    const char* saldo;      // caption of the balance column, "" = hidden
    const char* saldoField;
    bool receipt;           // the support hidden and the author shown
};

const ScopeList kListScopes[] = {
    {"CC", "Documentos por Cobrar", "Valor Neto", "TotalDocMon", "Saldo Documento", "SaldoDocMon", false},
    {"CP", "Documentos por Pagar", "Valor Neto", "TotalDocMon", "Saldo Documento", "SaldoDocMon", false},
    {"RC", "Recibos de Caja", "Valor Recibido", "TotalPagMon", "Valor Aplicado", "ValorDocMon", true},
    {"CE", "Comprobante de Pago", "Valor Pagado", "TotalDocMon", "", "SaldoDocMon", true},
};

// The bank files are kept apart in Temp.
const QString kPlanosBanco = QStringLiteral("PlanosBanco");

} // namespace

TfrmTreasuryDocumentsView::TfrmTreasuryDocumentsView(QObject* AOwner) : DocumentListForm(AOwner)
{
    build(table());
}

TdmTreasuryDocuments* TfrmTreasuryDocumentsView::dm() const { return data<TdmTreasuryDocuments>(); }

DocumentListSpec TfrmTreasuryDocumentsView::table()
{
    using namespace DocBar;
    const auto header = [this](int op) { openHeaderEditor(op); };
    const auto origenZero = [this] { return number(QStringLiteral("OrigenId")) == 0; };
    const auto asentar = [this](const char* method) {
        rowCall(QStringLiteral("TContable"), QLatin1String(method), {}, *dm()->tbTrabajo);
    };
    return {
        .objectName = "frmTreasuryDocumentsView",
        .caption = "Documentos",
        .program = kTreasuryDocumentsBpl,
        .dataModule = [](QObject* o) -> ModuleData* { return new TdmTreasuryDocuments(o); },
        .noSession = "No hay una sesión activa para abrir los documentos de tesorería.",
        .emptyKey = {"", "0"},
        // The bar stays on the list; it is not merged into the shell's.
        .bar = "tbDocumentos",
        .barTitle = "Documentos",
        .actions =
            {DocRow::nuevo([header] { header(0); }),
             DocRow::editar([header] { header(1); }),
             DocRow::anular([header] { header(3); }, false),
             // "Anular Documento" follows "Anular" and its right.
             DocRow::anularDoc("Anular Documento", [header] { header(3); }, true),
             DocRow::eliminar("Eliminar Documento", [this] {
                 if (VoucherSteps::deleteDocument(connection(), *list()))
                     changed();
             }),
             DocRow::detalle("Registros", [this] { openDocked("TfrmTreasuryDocumentsDocm", keyLines(), "Documento", programCode()); }),
             VoucherSteps::closeAction({.needs = Needs::Row, .states = {"AC"}, .when = origenZero,
                                        .run = [asentar] { asentar("AsentarDocumentoTes"); }}),
             VoucherSteps::reopenAction({.needs = Needs::Row, .states = {"CE"}, .when = origenZero,
                                         .run = [asentar] { asentar("DesAsentarDocumentoTes"); }}),
             {.name = "acImprimir",
              .caption = "Imprimir",
              .image = "print",
              .keys = {Qt::CTRL | Qt::Key_P},
              .needs = Needs::Row,
              .states = {"CE", "AN"},
              .run = [this] { print({QStringLiteral("Alcance=") + FAlcance}); }},
             DocRow::numero([this] {
                 openModal("TfrmAccountingVouchersCNum", keyLines(), "Documento", QStringLiteral("AccountingVouchers.BPL"));
             }),
             // A voided payment is never sent to the bank.
             {.name = "acDispersion",
              .caption = "Generar Archivo para Pago (Dispersión)",
              .needs = Needs::Row,
              .notStates = {"AN"},
              .when = [this] { return FAlcance == QLatin1String("CE"); },
              .run = [this] { acDispersionExecute(); }},
             DocRow::adjuntar([this] {
                 if (VoucherSteps::attachSupport(connection(), *list(), *dm()->tbTrabajo))
                     changed();
             })},
        .toggles = {VoucherSteps::closeToggle()},
        .items = {button("acBuscar"),
                  button("acNuevo"),
                  button("acEditar"),
                  separator(),
                  button("acAnular", {"acAnularDoc", "acEliminar"}, "mnAnular"),
                  separator(),
                  button("acDetalle"),
                  button("acContabilizar"),
                  button("acImprimir"),
                  separator(),
                  menu("mnHerramientas", "Herramientas", {"acExcel", "-", "acNumero", "acDispersion", "-", "acAdjuntar"}, "tools")},
        // Attaching a support file asks no option of its own here.
        .gates = {{"MOD", {"acNuevo"}},
                  {"ANL", {"acAnular"}},
                  {"DEL", {"acEliminar"}},
                  {"CON", {"acAsentar"}},
                  {"DES", {"acDesAsentar"}},
                  {"NRO", {"acNumero"}}},
        .columns = {{.field = "NumeroDocCalc", .caption = "Documento"},
                    {.field = "IndAnexo"},
                    {.field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                    {.field = "NumeroNit", .caption = "Tercero"},
                    {.field = "NombreTerc", .caption = "Nombre del Tercero"},
                    {.field = "Descripcion", .caption = "Descripción", .sortable = false},
                    {.field = "TotalDocMon", .caption = "Valor Neto", .format = kMoney, .sortable = false},
                    {.field = "SaldoDocMon", .caption = "Saldo Documento", .format = kMoney, .sortable = false},
                    {.field = "MonedaId", .caption = "Mon", .align = Qt::AlignCenter},
                    {.field = "Soporte", .caption = "Soporte", .sortable = false},
                    {.field = "Vencimiento", .caption = "Vence"},
                    {.field = "NombreUsr", .caption = "Creado Por ", .hidden = true},
                    {.field = "Estado", .caption = "Estado", .valueMap = VoucherRules::stateItems()},
                    {.field = "CausaAnul", .caption = "Causa de la Anulación", .hidden = true},
                    {.objectName = "tvDatosEstadoId", .field = "Estado", .caption = "Estado", .hidden = true}},
        .stateStyles = {{"AC", "StateSU"}, {"AN", "StateAN"}},
        .files = DocumentFiles::Open,
        .mark = "IndAnexo",
        .search = "TfrmTreasuryDocumentsFind",
        .excel = "Documentos",
        .printOne = "TfrmTreasuryDocumentsIDoc",
    };
}

// ---------------------------------------------------------------- creation and loading

void TfrmTreasuryDocumentsView::beforeCreate(StringList& AParams)
{
    FAlcance = AParams.values(QStringLiteral("ALCANCE"));
    for (const ScopeList& s : kListScopes) {
        if (FAlcance != QLatin1String(s.alcance))
            continue;
        setCaption(QString::fromUtf8(s.caption));
        GridColumn* neto = tvDatos->columnByName(QStringLiteral("tvDatosTotalDocMon"));
        neto->setCaption(QString::fromUtf8(s.neto));
        neto->setFieldName(QLatin1String(s.netoField));
        GridColumn* saldo = tvDatos->columnByName(QStringLiteral("tvDatosSaldoDocMon"));
        if (*s.saldo)
            saldo->setCaption(QString::fromUtf8(s.saldo));
        saldo->setFieldName(QLatin1String(s.saldoField));
        saldo->setVisible(*s.saldo != 0);
        tvDatos->columnByName(QStringLiteral("tvDatosSoporte"))->setVisible(!s.receipt);
        tvDatos->columnByName(QStringLiteral("tvDatosNombreUsr"))->setVisible(s.receipt);
    }
}

QString TfrmTreasuryDocumentsView::programCode() const
{
    TdmBase* session = dmData();
    return session ? treasuryProgramCode(*session, FAlcance) : kTreasuryDocumentsBpl;
}

void TfrmTreasuryDocumentsView::loadRows()
{
    tvDatos->columnByName(QStringLiteral("tvDatosCausaAnul"))
        ->setVisible(FormHelpers::fieldText(dm()->tbParams, QStringLiteral("Estado")) == QLatin1String("AN"));
    // The server's order; the list starts on its first row.
    TClientDataSet* docs = list();
    if (docs->Active())
        docs->SetIndexFieldNames(QString());
    TTCPClientCall call(connection(), QStringLiteral("getDocumentosTes"), QStringLiteral("TContable"));
    call->AddParam(QStringLiteral("Alcance"), FAlcance);
    call->AddParam(QStringLiteral("Params"), dm()->tbParams);
    // This search's rows alone: a reply without them lists none of the search before.
    takeReplyRows(call.client(), docs, dm()->tbDocsFld, QStringLiteral("result"), true);
}

// ---------------------------------------------------------------- document actions

void TfrmTreasuryDocumentsView::openHeaderEditor(int AOperacion)
{
    QString cls;
    if (FAlcance == QLatin1String("CC") || FAlcance == QLatin1String("CP"))
        cls = QStringLiteral("TfrmTreasuryDocumentsEdit");
    else if (FAlcance == QLatin1String("RC") || FAlcance == QLatin1String("CE"))
        cls = QStringLiteral("TfrmTreasuryDocumentsPago");
    else
        return;
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(AOperacion));
    params.add(QStringLiteral("Alcance=") + FAlcance);
    params.addStrings(keyLines());
    // A new document opens at once in its window, on the row just appended.
    if (editDocument(cls, params, QStringLiteral("Documento")) && AOperacion == 0)
        action(QStringLiteral("acDetalle"))->execute();
}

// ---------------------------------------------------------------- bank dispersion file

void TfrmTreasuryDocumentsView::acDispersionExecute()
{
    const QString folder = GetTempDirectory() + kPlanosBanco;
    VerificarCarpeta(folder);
    const DocKey key = DocKey::ofRow(*list());
    const QString descripcion = text(QStringLiteral("Descripcion"));
    QString cuenta;
    {
        TTCPClientCall call(connection(), QStringLiteral("getDetallePagoPlano"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), key.tipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(key.documento));
        // The payments are this document's alone: a reply without them sends nothing to the
        // bank, never the rows an earlier call left in the table.
        takeReplyTable(call.client(), dm()->tbTrabajo, nullptr, QStringLiteral("result"), true);
        cuenta = call->getValueStr(QStringLiteral("CuentaId"), false);
    }
    if (!dm()->tbTrabajo->Active())
        throw AppError(QStringLiteral("El servidor no devolvió el detalle de pagos del documento."));
    QByteArray archivo;
    QString banco;
    {
        TTCPClientCall call(connection(), QStringLiteral("GenerarArchivoPlanoBanco"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("CuentaId"), cuenta);
        call->AddParam(QStringLiteral("TipoPago"), QStringLiteral("PROV"));
        call->AddParam(QStringLiteral("DescPago"), descripcion);
        call->AddParam(QStringLiteral("Registros"), dm()->tbTrabajo);
        call->ExecuteUpdate();
        QBuffer memory(&archivo);
        memory.open(QIODevice::WriteOnly);
        call->getStream(memory, QStringLiteral("Archivo"));
        banco = call->getValueStr(QStringLiteral("NombreBanco"), false);
    }
    // The content and layout are the bank's, as the server wrote them: saved unchanged.
    ServerFiles::saveAsNew(archivo, kPlanosBanco, banco + QLatin1Char('_') + key.tipoDocId + QString::number(key.documento),
                           QStringLiteral("txt"));
    DesktopService::instance().openFolder(folder);
}

QUORLA_REGISTER_FORM(TfrmTreasuryDocumentsView);
