// The receivable and payable documents list.
#include "accounting/receivabledocuments/frmReceivableDocumentsViewUnt.h"

#include "accounting/receivabledocuments/dmReceivableDocumentsUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/SelectionDataset.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"

#include <QBuffer>

namespace {

// The accounting voucher forms show and print the documents.
const QString kVouchersBpl = QStringLiteral("ACCOUNTINGVOUCHERS.BPL");
const QString kSoporte = QStringLiteral("SoporteId");
const char* const kMovimiento = ",0.00;-,0.00;#";
const char* const kSaldo = ",0.00;(,0.00);#";
const QString kTotal = QStringLiteral("#,##0.00");

// The fields that say which document a row is: what the editor hands back never
// overwrites them (it is one record for every selected document).
const QStringList kClaves{QStringLiteral("TipoDocId"), QStringLiteral("Documento"), QStringLiteral("CuentaId"),
                          QStringLiteral("TerceroId")};

bool negative(const GridRecord& ARecord, const QString& AField)
{
    return ARecord.Values(AField).toString().trimmed().startsWith(QLatin1Char('-'));
}

int fieldSize(TClientDataSet* AList, const QString& AField, int ADefault)
{
    const TField* f = AList && AList->Active() ? AList->FindField(AField) : nullptr;
    return f && f->Size() > 0 ? f->Size() : ADefault;
}

} // namespace

TfrmReceivableDocumentsView::TfrmReceivableDocumentsView(QObject* AOwner) : DocumentListForm(AOwner)
{
    build(table());
}

TdmReceivableDocuments* TfrmReceivableDocumentsView::dm() const { return data<TdmReceivableDocuments>(); }

DocumentListSpec TfrmReceivableDocumentsView::table()
{
    using namespace DocBar;
    return {
        .objectName = "frmReceivableDocumentsView",
        .caption = "Documentos CxC / CxP",
        .program = kReceivableDocumentsBpl,
        .dataModule = [](QObject* o) -> ModuleData* { return new TdmReceivableDocuments(o); },
        .noSession = "No hay una sesión activa para abrir los documentos de cartera.",
        .emptyKey = {"", "0"},
        .bar = "tbMenu",
        .barTitle = "Menú Principal",
        .mergeBar = true,
        .actions = {{.name = "acDocumentar",
                     .caption = "Información Adicional",
                     .image = "edit",
                     .keys = {Qt::Key_Return},
                     .needs = Needs::Rows,
                     .run = [this] { acDocumentarExecute(); }},
                    {.name = "acDetalle",
                     .caption = "Ver Documento",
                     .image = "detail",
                     .keys = {Qt::Key_F6},
                     .needs = Needs::Row,
                     .run = [this] { openDocked("TfrmAccountingVouchersDocm", keyLines(), {}, kVouchersBpl, true); }},
                    {.name = "acImprimir",
                     .caption = "Imprimir",
                     .image = "print",
                     .keys = {Qt::CTRL | Qt::Key_P},
                     .needs = Needs::Row,
                     .run = [this] { openModal("TfrmAccountingVouchersIDoc", keyLines(), {}, kVouchersBpl); }}},
        .items = {button("acBuscar"), button("acDocumentar"), separator(), button("acDetalle"), button("acImprimir"),
                  separator(), menu("mnHerramientas", "Herramientas", {"acExcel"}, "tools")},
        .columns = {{.field = "TipoDocId", .caption = "Tipo", .align = Qt::AlignCenter},
                    {.field = "Documento", .caption = "Documento"},
                    {.field = "SoporteId", .caption = ""},
                    {.field = "CuentaId", .caption = "Cuenta"},
                    {.field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                    {.field = "Vencimiento", .caption = "Vencimiento", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                    {.field = "Plazo", .caption = "Plazo"},
                    {.field = "DiasVenc", .caption = "Mora", .format = "0;(0);#"},
                    {.field = "FechaTrans", .caption = "Fecha Trans.", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                    {.field = "NumeroNit", .caption = "Tercero"},
                    {.field = "NombreTerc", .caption = "Nombre del Tercero"},
                    {.field = "MovtoDebMon", .caption = "Débitos", .format = kMovimiento},
                    {.field = "MovtoCreMon", .caption = "Créditos", .format = kMovimiento},
                    {.field = "SaldoDocMon", .caption = "Saldo Documento", .format = kSaldo},
                    {.field = "TotalDev", .caption = "En Reclamación", .format = kSaldo},
                    {.field = "MonedaId", .caption = "Mon", .align = Qt::AlignCenter},
                    {.field = "Soporte", .caption = "Soporte"},
                    {.field = "NombreCuenta", .caption = "Nombre de la Cuenta"},
                    {.field = "Descripcion", .caption = "Descripción"},
                    {.field = "NombreSuc", .caption = "Sucursal"},
                    {.field = "NumGuia", .caption = "Radicado"},
                    {.field = "FechaRad", .caption = "Fecha Rad.", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                    {.field = "Estado", .caption = "Estado Actual"},
                    {.field = "CausaAnul", .caption = "Causa de la Anulación", .hidden = true},
                    {.objectName = "tvDatosEstadoId", .field = "Estado", .caption = "Estado", .hidden = true},
                    {.field = "TerceroId", .caption = "TerceroId", .hidden = true}},
        .multiSelect = true,
        .footer = true,
        .stateStyles = {{"CE", "StateCE"}, {"AN", "StateAN"}},
        // Overdue days and a balance below zero stand out, whatever the row's state.
        .style = [this](const GridRecord& r, GridColumn* c) -> CellStyle* {
            TdmBase* session = dmData();
            const QString field = c ? c->FieldName() : QString();
            const bool mark = (field == QLatin1String("DiasVenc") || field == QLatin1String("SaldoDocMon")) && negative(r, field);
            return mark && session ? session->getStyle(QStringLiteral("Negative")) : nullptr;
        },
        .dblClick = "acDocumentar",
        .mark = "SoporteId",
        .search = "TfrmReceivableDocumentsFind",
        .excel = "Documentos_Cartera",
    };
}

// ---------------------------------------------------------------- creation and loading

void TfrmReceivableDocumentsView::afterCreate(StringList&)
{
    // A search with every box empty lists again without any filter (no record at all).
    if (SearchDialogBinding* find = searchBinding()) {
        find->emptyReloads = true;
        find->emptyLeavesNoRow = true;
    }
    TdmBase* session = dmData();
    const bool images = session && session->ilImages && session->ilImages->count() > 0;
    GridColumn* estado = tvDatos->columnByName(QStringLiteral("tvDatosEstado"));
    estado->Kind = GridCellKind::ImageCombo;
    estado->ImageItems.Clear();
    if (images)
        estado->Images = session->ilImages;
    estado->ImageItems.Add(QStringLiteral("Abierto (Con Saldo)"), QStringLiteral("AC"), images ? 0 : -1);
    estado->ImageItems.Add(QStringLiteral("Cerrado (Cancelado)"), QStringLiteral("CE"), images ? 0 : -1);
    estado->ImageItems.Add(QStringLiteral("Anulado"), QStringLiteral("AN"));
    // Only the picture says that a support file is attached.
    GridColumn* soporte = tvDatos->columnByField(kSoporte);
    if (images) {
        const int image = session->getImageIndex(QStringLiteral("AttachS"));
        soporte->ImageItems.Clear();
        soporte->ImageItems.Add(image >= 0 ? QString() : QStringLiteral("Soporte"), QStringLiteral("1"), image);
    }
    for (const char* field : {"MovtoDebMon", "MovtoCreMon", "SaldoDocMon"})
        tvDatos->columnByField(QLatin1String(field))->FooterSummary = {SummaryKind::Sum, kTotal};
    tvDatos->columnByField(QStringLiteral("CuentaId"))->FooterSummary = {SummaryKind::Count, QStringLiteral("0 Doc(s)")};
}

void TfrmReceivableDocumentsView::loadRows()
{
    // The void cause is shown for a search of voided documents only.
    tvDatos->columnByName(QStringLiteral("tvDatosCausaAnul"))
        ->setVisible(FormHelpers::fieldText(dm()->tbParams, QStringLiteral("Estado")) == QLatin1String("AN"));
    TClientDataSet* docs = list();
    if (docs->Active())
        docs->SetIndexFieldNames(QString());
    TTCPClientCall call(connection(), QStringLiteral("getDocumentosCart"), QStringLiteral("TContable"));
    call->AddParam(QStringLiteral("Params"), dm()->tbParams);
    // This search's rows alone: a reply without them lists none of the search before.
    takeReplyRows(call.client(), docs, dm()->tbDocumentoFld, QStringLiteral("result"), true);
}

void TfrmReceivableDocumentsView::cellDblClick(GridColumn* AColumn)
{
    if (AColumn && AColumn->FieldName() == kSoporte) {
        if (hasRow())
            DescargarSoporte();
        return;
    }
    if (Action* a = action(QStringLiteral("acDocumentar")))
        a->execute();
}

// ---------------------------------------------------------------- the support file

void TfrmReceivableDocumentsView::DescargarSoporte()
{
    QByteArray archivo;
    QString nombre;
    {
        TTCPClientCall call(connection(), QStringLiteral("getSoporteDocumento"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), text(QStringLiteral("TipoDocId")));
        call->AddParam(QStringLiteral("Documento"), int64_t(number(QStringLiteral("Documento"))));
        call->ExecuteUpdate();
        QBuffer memory(&archivo);
        memory.open(QIODevice::WriteOnly);
        call->getStream(memory, QStringLiteral("file"));
        nombre = call->getValueStr(QStringLiteral("Nombre"), false);
    }
    if (archivo.isEmpty())
        return;
    // The server's name, as a plain file name: the file stays in Temp.
    ServerFiles::saveToTemp(archivo, nombre);
}

// ---------------------------------------------------------------- filing and collection data

void TfrmReceivableDocumentsView::acDocumentarExecute()
{
    TClientDataSet* docs = list();
    SelectionDataset seleccion(QStringLiteral("Documentos"), {{QStringLiteral("CuentaId"), ftString, fieldSize(docs, QStringLiteral("CuentaId"), 20)},
                                                              {QStringLiteral("TerceroId"), ftInteger},
                                                              {QStringLiteral("TipoDocId"), ftString, fieldSize(docs, QStringLiteral("TipoDocId"), 4)},
                                                              {QStringLiteral("Documento"), ftInteger}});
    if (seleccion.fill(*tvDatos, SelectionDataset::Order::Selected) == 0)
        throw AppError(QStringLiteral("No se ha seleccionado ningún Documento"));
    StringList params;
    params.addObject(QStringLiteral("Documentos"), &seleccion);
    FormHelpers::showModalForm(*this, kReceivableDocumentsBpl, QStringLiteral("TfrmReceivableDocumentsDocu"), params,
                               [this](StringList& r) { DocumentoEditFinish(r); });
}

void TfrmReceivableDocumentsView::DocumentoEditFinish(StringList& AResults)
{
    TClientDataSet* registro = getClientDataSet(AResults, QStringLiteral("Documento"));
    TClientDataSet* docs = list();
    if (!registro || !registro->Active() || registro->IsEmpty() || !docs || !docs->Active())
        return;
    registro->First();
    const std::vector<int> seleccion = tvDatos->selectedRecNos();
    const int actual = docs->RecNo();
    tvDatos->setUpdatesEnabled(false);
    docs->DisableControls();
    const FormHelpers::ScopeExit restore([this, docs, actual] {
        if (actual > 0 && actual <= docs->RecordCount())
            docs->SetRecNo(actual);
        docs->EnableControls();
        tvDatos->setUpdatesEnabled(true);
    });
    for (int recNo : seleccion) {
        docs->SetRecNo(recNo);
        docs->Edit();
        for (const char* name : {"NumGuia", "FechaRad"})
            if (TField* f = docs->FindField(QLatin1String(name)))
                if (const TField* from = registro->FindField(QLatin1String(name)))
                    copyFieldValue(from, f);
        docs->Post();
        // Every other value of the saved record, the document's own keys excepted.
        docs->Edit();
        for (int i = 0; i < registro->FieldCount(); ++i) {
            const TField* from = registro->Fields(i);
            if (kClaves.contains(from->FieldName(), Qt::CaseInsensitive))
                continue;
            if (TField* f = docs->FindField(from->FieldName()))
                copyFieldValue(from, f);
        }
        docs->Post();
    }
    changed();
}

QUORLA_REGISTER_FORM(TfrmReceivableDocumentsView);
