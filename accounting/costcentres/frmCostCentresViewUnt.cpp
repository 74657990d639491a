#include "accounting/costcentres/frmCostCentresViewUnt.h"

#include "framework/formfoundation/catalog/BlockToggle.h"
#include "accounting/costcentres/dmCostCentresUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"

namespace {

const CatalogListSpec kView{
    .formClass = "TfrmCostCentresView",
    .caption = "Centros de Costo",
    .library = kCostCentresLibrary,
    .editorClass = "TfrmCostCentresEdit",
    .serverClass = "TContable",
    .contextStrings = {"ORIGEN"},
    .list = {.method = "getPlanProyectos", .target = "tbProyectos", .index = "CodigoProy", .fieldsTemplate = "tbProyectoFld"},
    .columns = {{.field = "CodigoProy", .caption = "Centro Costo", .width = 120},
                {.field = "NombreProy", .caption = "Nombre del Centro de Costo", .width = 380},
                {.field = "TipoGastoStr", .caption = "Tipo Centro de Costo", .width = 150},
                {.field = "CuentaIdIng", .caption = "Cuenta Ingreso", .width = 120},
                {.field = "NombreCuenta", .caption = "Nombre de la Cuenta", .width = 300},
                {.field = "Estado", .caption = "Estado", .hidden = true}},
    .editorParams = {ctxLine("ORIGEN"), opLine(), rowLine("ProyectoId", "ProyectoId", "0")},
    .keyFields = {"ProyectoId"},
    .resultName = "Proyecto",
    // Without "MOD" "Nuevo" and "Bloquear" show disabled; "Eliminar" keeps following its row and opens nothing.
    .gates = {{.rule = fixedRule(kCostCentresLibrary, "MOD"), .withheld = ActionSet(Act::New, {"acBloquear", "acDesBloquear"})},
              {.rule = fixedRule(kCostCentresLibrary, "MOD"), .withheld = Act::Delete, .keepsEnabling = true}},
    .addMenu = true,
    .barTitle = "Proyectos",
    .excelName = "Proyectos",
    .pick = {.supported = true, .resultField = "CodigoProy"},
    .style = blockedRowStyle,
    .dataModule = makeCostCentresData,
};

} // namespace

TfrmCostCentresView::TfrmCostCentresView(QObject* AOwner) : CatalogListForm(kView, AOwner) {}

void TfrmCostCentresView::createActions()
{
    // Only a detail cost centre is blocked.
    const BlockToggle bloqueo = addBlockToggle(
        *this, [this] { return hasRow() && rowValue(QStringLiteral("NivelProy")) == QLatin1String("D"); },
        [this] { acBloquearExecute(); });
    acBloquear = bloqueo.block;
    acDesBloquear = bloqueo.unblock;
    acBloqueo = bloqueo.toggle;
    addBarButton(acBloqueo, QStringLiteral("btBloqueo"));
}

void TfrmCostCentresView::afterLoad()
{
    // The income account belongs to the health modules' cost centres.
    const bool salud = ctxStr(QStringLiteral("ORIGEN")) == QLatin1String("SALUD");
    for (const char* field : {"CuentaIdIng", "NombreCuenta"})
        if (GridColumn* c = tvDatos->columnByField(QLatin1String(field)))
            c->setVisible(salud);
}

void TfrmCostCentresView::acBloquearExecute()
{
    if (!hasRow() || rowValue(QStringLiteral("NivelProy")) != QLatin1String("D"))
        return;
    auto* d = qobject_cast<TdmCostCentres*>(dmLocal);
    if (!d || !d->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    const QString codigo = rowValue(QStringLiteral("CodigoProy"));
    toggleBlocked(*d->svrCont,
                  {.readMethod = QStringLiteral("getProyecto"), .keyParam = QStringLiteral("ProyectoId"),
                   .keyValue = rowValue(QStringLiteral("ProyectoId")).toInt(), .saveMethod = QStringLiteral("ActualizarProyecto"),
                   .keyField = QStringLiteral("ProyectoId"),
                   .notFound = QStringLiteral("No se encontró el centro de costo ") + codigo + QStringLiteral(" en el servidor.")},
                  *d->tbProyecto, *d->tbTrabajo, *tbDatos());
    tvDatos->refresh();
    updateActions();
}

QUORLA_REGISTER_FORM(TfrmCostCentresView);
