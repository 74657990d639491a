#include "health/preventionprograms/frmPreventionProgramsViewUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/RowStateToggle.h"
#include "health/preventionprograms/PreventionProgramsTables.h"
#include "health/preventionprograms/dmPreventionProgramsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

namespace {

const CatalogListSpec kView{
    .formClass = "TfrmPreventionProgramsView",
    .caption = "Programas de P y P",
    .library = kPreventionProgramsLibrary,
    .editorClass = "TfrmPreventionProgramsEdit",
    .contextStrings = {"Alcance"},
    // Any scope but "R" goes to the server as the filter, the empty one included.
    .list = {.method = "getProgramasPyP", .params = {ctx("Alcance")}},
    .columns = {{.field = "ProgPyPId", .caption = "Id"},
                {.field = "CodigoPyP", .caption = "Programa"},
                {.field = "NombrePyP", .caption = "Nombre del Programa de Promoción y Prevención"},
                {.field = "Alcance", .caption = "Alcance del Programa",
                 .valueMap = {{"M", "Morbilidad"}, {"P", "Promoción y Prevención"}, {"R", "Ruta Integral (RIAS)"}}},
                {.field = "EdadIni", .caption = "Edad Inicial", .format = "#"},
                {.field = "EdadFin", .caption = "Edad Final", .format = "#"},
                {.field = "IndSexo", .caption = "Sexo", .valueMap = {{"F", "Femenino"}, {"M", "Masculino"}, {"A", "Ambos Sexos"}}},
                {.field = "GrupoEdad", .caption = "Otras Edades"},
                {.field = "Estado", .caption = "Estado", .hidden = true}},
    .editorParams = {opLine(), rowLine("ProgPyPId", "ProgPyPId", ""), ctxLine("Alcance")},
    .keyFields = {"ProgPyPId"},
    .resultName = "Programa",
    .gates = {{.rule = fixedRule(kPreventionProgramsProgram, "MOD"), .withheld = ActionSet(Act::All, {"acBloquear"})}},
    // A double click opens the services (below); Enter too, and Ctrl+Enter the editor.
    .dblClick = CatalogListSpec::Dbl::None,
    .editKey = QKeySequence(Qt::CTRL | Qt::Key_Return),
    .addMenu = true,
    .excelName = "ProgramasPyP",
    .details = {{.name = "acServicios",
                 .caption = "Servicios",
                 .formClass = "TfrmPreventionProgramsServ",
                 .params = {rowLine("ProgPyPId", "ProgPyPId", ""), ctxLine("Alcance")},
                 .sameForm = true}},
    .style = suspendedRowStyle,
    .dataModule = makePreventionProgramsData,
};

const RowStateToggle kBloqueo{.cls = "THospital", .method = "CambiarEstadoProgPyp", .keyField = "ProgPyPId"};

} // namespace

TfrmPreventionProgramsView::TfrmPreventionProgramsView(QObject* AOwner) : CatalogListForm(kView, AOwner) {}

void TfrmPreventionProgramsView::createActions()
{
    acBloquear = FormHelpers::addAction(*acManager, this, QStringLiteral("acBloquear"), QStringLiteral("Bloquear"),
                                        QStringLiteral("Lock"));
    acBloquear->setExecuteHandler([this](Action&) { acBloquearExecute(); });
    acBloquear->setUpdateHandler([this](Action& a) {
        a.setEnabled(handlerOrKeptRule(a) && GridHaveRecords(tvDatos));
        kBloqueo.show(a, rowValue(QStringLiteral("Estado")), dmData());
    });
    // Bloquear stands in a group of its own between Eliminar and Servicios.
    insertBarButtonBefore(*this, acBloquear, QStringLiteral("btBloquear"), acServicios());
    // The services open on a double click whenever they may, with or without the right
    // to change programmes.
    tvDatos->OnDblClick = [this] {
        Action* servicios = acServicios();
        servicios->update();
        if (servicios->isEnabled())
            servicios->execute();
    };
}

void TfrmPreventionProgramsView::afterCreate(StringList&)
{
    if (AAlcance() == QLatin1String("R"))
        setCaption(QStringLiteral("Rutas Integrales (RIAS)"));
}

void TfrmPreventionProgramsView::acBloquearExecute()
{
    auto* dm = qobject_cast<TdmPreventionPrograms*>(dmLocal);
    if (!dm || !dm->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    if (!hasRow())
        return;
    kBloqueo.apply(*dm->svrCont, *tbDatos(), *dm->tbTrabajo);
    tvDatos->refresh();
    updateActions();
}

QUORLA_REGISTER_FORM(TfrmPreventionProgramsView);
