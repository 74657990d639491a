#include "health/beneficiaries/frmBeneficiariesArchUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "health/beneficiaries/dmBeneficiariesUnt.h"
#include "health/common/RowAttachment.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>

namespace {

const QString kArchFiltro =
    QStringLiteral("Todos los Archivos (*.*)|*.*|Archivos pdf|*.pdf|Imagenes|*.jpg;*.jpeg;*.png;*.bmp");

const CatalogListSpec kArch{
    .formClass = "TfrmBeneficiariesArch",
    .caption = "Historia Clínica",
    .library = kBeneficiariesLibrary,
    .editorClass = "TfrmBeneficiariesEdtA",
    .list = {.method = "getArchivosHistoria", .params = {{"Params", dataset("tbParams")}}, .fieldsTemplate = "tbDatosFld"},
    .columns = {{.objectName = "tvDatosAnexo", .field = "IndAnexo", .caption = "Adjunto", .width = 24,
                 .imageMap = {{"1", "attachs"}}},
                {.field = "NumeroNit", .caption = "Historia"},
                {.field = "NombreBen", .caption = "Nombre del Usuario"},
                {.field = "Asunto", .caption = "Asunto"},
                {.field = "Descripcion", .caption = "Descripción del Archivo"},
                {.field = "FechaIng", .caption = "Fecha Cargue", .format = "dd/mm/yyyy hh:nn"},
                {.field = "NombreUsr", .caption = "Cargado Por"},
                {.field = "Archivo", .caption = "Estante"},
                {.field = "Caja", .caption = "Bandeja"},
                {.field = "Carpeta", .caption = "Caja"},
                {.field = "Legajo", .caption = "Legajo"}},
    // "Nuevo" passes the focused entry's id too (0 on an empty list); the editor ignores it.
    .editorParams = {opLine(), rowLine("ArchivoId", "ArchivoId", "0")},
    .keyFields = {"ArchivoId"},
    .resultName = "Archivo",
    .gates = {{.rule = fixedRule(kBeneficiariesLibrary, "MOD"), .withheld = ActionSet(Act::New)},
              {.rule = fixedRule(kBeneficiariesLibrary, "DEL"), .withheld = ActionSet(Act::Delete)}},
    // The attachment column opens the stored file: the form handles double clicks itself.
    .dblClick = CatalogListSpec::Dbl::None,
    .addMenu = true,
    .barTitle = "Historia Clínica",
    .excelName = "Historia Clinica",
    .dataModule = makeBeneficiariesData,
};

} // namespace

TfrmBeneficiariesArch::TfrmBeneficiariesArch(QObject* AOwner)
    : CatalogListForm(kArch, AOwner), FBusqueda(kBeneficiariesLibrary, QStringLiteral("TfrmBeneficiariesFndA"))
{
}

void TfrmBeneficiariesArch::createActions()
{
    acBuscar = FormHelpers::addAction(*acManager, this, QStringLiteral("acBuscar"), QStringLiteral("Buscar"),
                                      QStringLiteral("find"));
    acBuscar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    acBuscar->setExecuteHandler([this](Action&) { acBuscarExecute(); });
    acBuscar->setUpdateHandler([](Action& a) { a.setEnabled(true); });
    if (QAction* first = tbMenu->actions().value(0))
        tbMenu->insertAction(first, acBuscar);
    else
        tbMenu->addAction(acBuscar);

    acAdjuntar = FormHelpers::addAction(*acManager, this, QStringLiteral("acAdjuntar"),
                                        QStringLiteral("Adjuntar Archivo"), QStringLiteral("attachs"));
    acAdjuntar->setExecuteHandler([this](Action&) { acAdjuntarExecute(); });
    acAdjuntar->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos)); });
    if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas")))
        tools->addAction(acAdjuntar);
}

void TfrmBeneficiariesArch::afterCreate(StringList&)
{
    tvDatos->OnCellDblClick = [this](GridColumn* column) { tvDatosCellDblClick(column); };
}

void TfrmBeneficiariesArch::reload()
{
    StringList none;
    doUpdateForm(none);
}

void TfrmBeneficiariesArch::acBuscarExecute()
{
    FBusqueda.run(*this, dataset(QStringLiteral("tbParams")), [this] { reload(); });
}

void TfrmBeneficiariesArch::tvDatosCellDblClick(GridColumn* AColumn)
{
    RowAttachment::cellDblClick(AColumn, *acEditar, [this] { abrirAdjunto(); });
}

QString TfrmBeneficiariesArch::abrirAdjunto()
{
    if (!hasRow())
        return QString();
    const qint64 anexosId = rowValue(QStringLiteral("AnexosId")).toLongLong();
    if (anexosId <= 0)
        return QString();
    // The name comes with the reply; the server's name is reduced to a plain file name in Temp.
    return ServerFiles::openAttachment(*dmLocal->svrCont, anexosId, 1);
}

void TfrmBeneficiariesArch::acAdjuntarExecute()
{
    if (!hasRow())
        return;
    RowAttachment::sendFile(
        *this, *dmLocal->svrCont, QStringLiteral("Adjuntar Archivo"), kArchFiltro, QStringLiteral("GuardarArchivoHistoria"),
        [this](TTCPClient& AConn) {
            AConn.AddParam(QStringLiteral("ArchivoId"), int64_t(rowValue(QStringLiteral("ArchivoId")).toLongLong()));
        },
        QStringLiteral("ArchivoId"));
}

QUORLA_REGISTER_FORM(TfrmBeneficiariesArch);
