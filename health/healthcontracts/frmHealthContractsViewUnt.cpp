#include "health/healthcontracts/frmHealthContractsViewUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "health/common/RowAttachment.h"
#include "health/healthcontracts/dmHealthContractsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QPointer>

namespace {

// A user who may not create or delete contracts one by one does not create them in
// bulk either, nor replace their signed documents.
const ActionSet kSinModificar(Act::New | Act::Delete, {"acPegar", "acImportar", "acAdjuntar"});

const CatalogListSpec kView{
    .formClass = "TfrmHealthContractsView",
    .caption = "Contratos de Salud",
    .library = kHealthContractsLibrary,
    .editorClass = "TfrmHealthContractsCont",
    .list = {.method = "getContratos", .params = {{"Params", dataset("tbParams")}}, .fieldsTemplate = "tbDatosFld"},
    .columns = {{.objectName = "tvDatosContratoId", .field = "ContratoId", .caption = "Contrato"},
                {.objectName = "tvDatosAnexo", .field = "IndAnexo", .caption = "Adjunto", .width = 24,
                 .imageMap = {{"1", "attachs"}}},
                {.objectName = "tvDatosContratoNro", .field = "ContratoNro", .caption = "Contrato Número"},
                {.objectName = "tvDatosEntidadId", .field = "CodigoFdo", .caption = "Entidad"},
                {.objectName = "tvDatosNombreFdo", .field = "NombreFdo", .caption = "Nombre de la Entidad"},
                {.objectName = "tvDatosFechaIni", .field = "FechaIni", .caption = "Fecha Inicio", .format = "dd/mm/yyyy",
                 .align = Qt::AlignCenter},
                {.objectName = "tvDatosFechaFin", .field = "FechaFin", .caption = "Fecha Fin", .format = "dd/mm/yyyy",
                 .align = Qt::AlignCenter},
                {.objectName = "tvDatosObjeto", .field = "Objeto", .caption = "Objeto del Contrato"},
                {.objectName = "tvDatosTipoCont", .field = "TipoCont", .caption = "Tipo Contrato",
                 .valueMap = {{"E", "Por Evento"}, {"C", "Capitado"}}},
                {.objectName = "tvDatosCodigoPrec", .field = "CodigoLst", .caption = "Tarifa"},
                {.objectName = "tvDatosPorcentaje", .field = "Porcentaje", .caption = "Porc (%)", .format = "0.00%;(0.00%);#"},
                {.objectName = "tvDatosEstado", .field = "Estado", .caption = "Estado", .hidden = true},
                {.objectName = "tvDatosPolizaNro", .field = "PolizaNro", .caption = "Póliza Nro."}},
    // "Nuevo" passes the focused row's id too (empty on an empty list): the new contract's
    // accounting page starts from that contract's accounts.
    .editorParams = {opLine(), rowLine("ContratoId")},
    .keyFields = {"ContratoId"},
    .resultName = "Contrato",
    .gates = {{.rule = fixedRule(kHealthContractsProgram, "MOD"), .withheld = kSinModificar},
              {.rule = fixedRule(kHealthContractsProgram, "MET"), .withheld = ActionSet(0, {"acMetas"})}},
    .dblClick = CatalogListSpec::Dbl::None,
    .addMenu = true,
    .barTitle = "Contratos",
    .excelName = "Contratos",
    .details = {{.name = "acMetas", .caption = "Metas", .formClass = "TfrmHealthContractsServ",
                 .params = {rowLine("ContratoId")}, .sameForm = true, .withFinish = false, .shortcut = {}},
                {.name = "acManual", .caption = "Manual Tarifario", .formClass = "TfrmHealthContractsLsta",
                 .params = {rowLine("ContratoId")}, .sameForm = true, .withFinish = false, .shortcut = {},
                 .image = "", .button = false},
                {.name = "acValorMes", .caption = "Valor Facturado por Mes", .formClass = "TfrmHealthContractsValM",
                 .params = {rowLine("ContratoId")}, .sameForm = true, .withFinish = false, .shortcut = {},
                 .image = "", .button = false}},
    .dataModule = makeHealthContractsData,
};

} // namespace

TfrmHealthContractsView::TfrmHealthContractsView(QObject* AOwner)
    : CatalogListForm(kView, AOwner), FFormFind(kHealthContractsLibrary, QStringLiteral("TfrmHealthContractsFind"))
{
}

void TfrmHealthContractsView::createActions()
{
    const auto make = [this](const QString& name, const QString& caption, const QString& image) {
        return FormHelpers::addAction(*acManager, this, name, caption, image);
    };
    acBuscar = make(QStringLiteral("acBuscar"), QStringLiteral("Buscar"), QStringLiteral("find"));
    acBuscar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    acBuscar->setExecuteHandler([this](Action&) { acBuscarExecute(); });
    acBuscar->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });
    if (QAction* first = tbMenu->actions().value(0))
        tbMenu->insertAction(first, acBuscar);
    else
        tbMenu->addAction(acBuscar);

    acPegar = make(QStringLiteral("acPegar"), QStringLiteral("Pegar Documentos"), QStringLiteral("paste"));
    acPegar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    acPegar->setExecuteHandler([this](Action&) { acPegarExecute(); });
    // A clipboard that cannot be asked leaves the action as it was.
    acPegar->setUpdateHandler([](Action& a) {
        try {
            a.setEnabled(a.hasExecuteHandler() && ClipboardService::instance().hasText());
        } catch (...) {
        }
    });
    connect(&ClipboardService::instance(), &ClipboardService::changed, this, [this] { updateActions(); });

    acImportar = make(QStringLiteral("acImportar"), QStringLiteral("Importar Contratos"), QString());
    acImportar->setExecuteHandler([this](Action&) { acImportarExecute(); });
    acImportar->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });

    acAdjuntar = make(QStringLiteral("acAdjuntar"), QStringLiteral("Adjuntar Contrato"), QString());
    acAdjuntar->setExecuteHandler([this](Action&) { acAdjuntarExecute(); });
    acAdjuntar->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos)); });

    // "Herramientas": the export, the loads, the tariff manual, the attachment and the monthly values.
    if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas"))) {
        tools->addAction(acPegar);
        tools->addAction(acImportar);
        tools->addSeparator();
        tools->addAction(detailAction(QStringLiteral("acManual")));
        tools->addAction(acAdjuntar);
        tools->addAction(detailAction(QStringLiteral("acValorMes")));
    }
}

void TfrmHealthContractsView::afterCreate(StringList&)
{
    tvDatos->OnCellDblClick = [this](GridColumn* column) { tvDatosCellDblClick(column); };
}

void TfrmHealthContractsView::reload()
{
    StringList none;
    doUpdateForm(none);
}

void TfrmHealthContractsView::acBuscarExecute()
{
    FFormFind.run(*this, dataset(QStringLiteral("tbParams")), [this] { reload(); });
}

void TfrmHealthContractsView::tvDatosCellDblClick(GridColumn* AColumn)
{
    RowAttachment::cellDblClick(AColumn, *acEditar, [this] { abrirAdjunto(); });
}

QString TfrmHealthContractsView::abrirAdjunto()
{
    if (!hasRow())
        return QString();
    const qint64 anexosId = rowValue(QStringLiteral("AnexosId")).toLongLong();
    if (anexosId <= 0)
        return QString();
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getArchivoAdjunto"), QStringLiteral("TConsole"));
    call->AddParam(QStringLiteral("ArchivoId"), int64_t(anexosId));
    call->AddParam(QStringLiteral("ItemId"), 1);
    // The name comes with the reply, the file with the same reply.
    const QString name = call->getValueStr(QStringLiteral("Nombre"), true);
    return ServerFiles::downloadToTemp(call.client(), name, QStringLiteral("Archivo"), false);
}

void TfrmHealthContractsView::acAdjuntarExecute()
{
    if (!hasRow())
        return;
    RowAttachment::sendFile(
        *this, *dmLocal->svrCont, QStringLiteral("Adjuntar Contrato"), QStringLiteral("Todos los Archivos (*.*)|*.*"),
        QStringLiteral("ActualizarSoporteContrato"),
        [this](TTCPClient& AConn) { AConn.AddParam(QStringLiteral("ContratoId"), rowValue(QStringLiteral("ContratoId")).toInt()); },
        QStringLiteral("ContratoId"));
}

void TfrmHealthContractsView::acPegarExecute()
{
    auto* dm = static_cast<TdmHealthContracts*>(dmLocal);
    dm->PegarDocumentosClipBoard();
    InsertarRegistros(dm->tbCargue);
}

void TfrmHealthContractsView::acImportarExecute()
{
    QPointer<TfrmHealthContractsView> self(this);
    OpenNewForm(kHealthContractsProgram, QStringLiteral("TfrmHealthContractsCarg"), nullptr,
                [self](QObject* s, StringList& r) {
                    if (self)
                        self->DocumentoCargueFinish(s, r);
                });
}

void TfrmHealthContractsView::DocumentoCargueFinish(QObject*, StringList& Results)
{
    if (Results.count() == 0)
        return;
    InsertarRegistros(getClientDataSet(Results, QStringLiteral("Contratos")));
}

void TfrmHealthContractsView::InsertarRegistros(TClientDataSet* ADataSet)
{
    if (!TdmHealthContracts::InsertarRegistros(ADataSet, tbDatos()))
        return;
    // The grid shows the current row again.
    tvDatos->refresh();
    updateActions();
}

QUORLA_REGISTER_FORM(TfrmHealthContractsView);
