#include "inventory/pricelists/frmPriceListsPromUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/BlockToggle.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/documents/RowStateToggle.h"
#include "inventory/pricelists/dmPriceListsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QPointer>
#include <QToolButton>

namespace {

constexpr Qt::Alignment kPromCentro = Qt::AlignCenter;
constexpr Qt::Alignment kPromDerecha = Qt::AlignRight | Qt::AlignVCenter;

const RowStateToggle kPromBloqueo{.cls = "TInventar", .method = "CambiarEstadoPromo", .keyField = "PromoId"};

const CatalogListSpec kProm{
    .formClass = "TfrmPriceListsProm",
    .caption = "Promociones",
    .library = kPriceListsLibrary,
    .editorClass = "TfrmPriceListsProE",
    .serverClass = "TInventar",
    .list = {.method = "getDescuentosPromocion",
             .params = {{"Params", dataset("tbParams")}},
             .target = "tbDetalle",
             .sides = {{"Empresa", "tbEmpresa"}},
             .index = "PromoId"},
    .columns = {{.field = "CodigoPro", .caption = "Promo"},
                {.field = "NombrePro", .caption = "Nombre Promoción"},
                {.field = "TipoPrmId", .caption = "Tipo Prom.", .valueMap = {{"1", "Precio"}, {"2", "I.V.A."}}},
                {.field = "Descuento", .caption = "Descuento", .format = "#,0.00%", .align = kPromDerecha},
                {.field = "FechaIni", .caption = "Fecha Inicio", .format = "dd/mm/yyyy", .align = kPromCentro},
                {.field = "FechaFin", .caption = "Fecha Final", .format = "dd/mm/yyyy", .align = kPromCentro},
                {.field = "HoraIni", .caption = "Hora Ini", .format = "hh:nn", .align = kPromCentro},
                {.field = "HoraFin", .caption = "Hora Fin", .format = "hh:nn", .align = kPromCentro},
                {.field = "CodigoGrpIni", .caption = "Grupo Ini"},
                {.field = "CodigoGrpFin", .caption = "Grupo Fin"},
                {.field = "Descripcion", .caption = "Descripción"},
                {.field = "Estado", .caption = "Estado", .hidden = true}},
    .editorParams = {opLine(), rowLine("PromoId")},
    .keyFields = {"PromoId"},
    .resultName = "Promociones",
    // Below server "4.0" the option "GRP" of the module; from "4.0" the promotions' own program.
    .gates = {{.rule = byOption("GRP", "PRICELISTS", "PRM"), .withheld = ActionSet(Act::All, {"acBloquear"})}},
    .barTitle = "Menú Principal",
    .excelName = "Promociones",
    .style = blockedRowStyle,
    .dataModule = makePriceListsData,
    .hints = {"Nueva promoción", "Modificar Promoción", "Eliminar Promoción"},
};

} // namespace

TfrmPriceListsProm::TfrmPriceListsProm(QObject* AOwner)
    : CatalogListForm(kProm, AOwner), FFormFind(kPriceListsLibrary, QStringLiteral("TfrmPriceListsFinP"))
{
    // A search with every box empty asks for every promotion again.
    FFormFind.emptyReloads = true;
}

void TfrmPriceListsProm::createActions()
{
    acBuscar = addSearchAction([this] { acBuscarExecute(); }, QStringLiteral("Buscar Promociones"));

    // "Copiar Como..." copies the focused promotion as a new one; it follows "Nuevo"'s right.
    acCopiar = FormHelpers::addAction(*acManager, this, QStringLiteral("acCopiar"), QStringLiteral("Copiar Como..."),
                                      QString(), int(rcCopy));
    acCopiar->setExecuteHandler([this](Action&) { openEditor(rcCopy); });
    acCopiar->setUpdateHandler(
        [this](Action& a) { a.setEnabled(acNuevo && acNuevo->hasExecuteHandler() && GridHaveRecords(tvDatos)); });
    if (auto* btNuevo = qobject_cast<QToolButton*>(tbMenu->widgetForAction(acNuevo))) {
        auto* nuevo = new QMenu(btNuevo);
        nuevo->setObjectName(QStringLiteral("mnNuevo"));
        nuevo->addAction(acCopiar);
        btNuevo->setMenu(nuevo);
        btNuevo->setPopupMode(QToolButton::MenuButtonPopup);
    }

    acBloquear = FormHelpers::addAction(*acManager, this, QStringLiteral("acBloquear"), QStringLiteral("Bloquear"),
                                        QStringLiteral("Lock"));
    acBloquear->setHint(QStringLiteral("Bloquear Promoción"));
    acBloquear->setExecuteHandler([this](Action&) { acBloquearExecute(); });
    acBloquear->setUpdateHandler([this](Action& a) {
        kPromBloqueo.show(a, hasRow() ? rowValue(QStringLiteral("Estado")) : QString(), dmData());
        a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos));
    });
    addBarButton(acBloquear, QStringLiteral("btBloquear"));
}

void TfrmPriceListsProm::acBuscarExecute()
{
    QPointer<TfrmPriceListsProm> self(this);
    FFormFind.run(*this, dataset(QStringLiteral("tbParams")), [self] {
        if (self) {
            StringList none;
            self->doUpdateForm(none);
        }
    });
}

void TfrmPriceListsProm::acBloquearExecute()
{
    if (!hasRow() || !dmLocal || !dmLocal->svrCont)
        return;
    // No confirmation: one click each way.
    kPromBloqueo.apply(*dmLocal->svrCont, *tbDatos(), *dataset(QStringLiteral("tbTrabajo")));
    tvDatos->refresh();
    updateActions();
}

QUORLA_REGISTER_FORM(TfrmPriceListsProm);
