#include "inventory/pricelists/frmPriceListsViewUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "inventory/pricelists/dmPriceListsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QPointer>
#include <QToolButton>

namespace {

constexpr Qt::Alignment kCentrado = Qt::AlignCenter;

// Voided lists are drawn in their own style.
CellStyle* estadoLista(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn*)
{
    if (ARecord.Values(QStringLiteral("Estado")).toString() != QLatin1String("AN"))
        return nullptr;
    TdmBase* dm = AForm.dmData();
    return dm ? dm->getStyle(QStringLiteral("StateAN")) : nullptr;
}

const CatalogListSpec kView{
    .formClass = "TfrmPriceListsView",
    .caption = "Listas de Precios",
    .library = kPriceListsLibrary,
    .editorClass = "TfrmPriceListsEdit",
    .serverClass = "TInventar",
    .contextStrings = {"DESTINO", "TIPOLISTA"},
    .contextDefaults = {{"DESTINO", "INV"}},
    .list = {.method = "getListasPrecio",
             .params = {{"Params", dataset("tbParams")}, {"TipoLista", ctx("TIPOLISTA")}},
             .target = "tbPrecios"},
    .columns = {{.field = "CodigoLst", .caption = "Lista"},
                {.field = "Vigencia", .caption = "Vigencia", .format = "dd/mm/yyyy", .align = kCentrado},
                {.field = "NombreLst", .caption = "Nombre Lista de Precios"},
                {.field = "CodigoEPS", .caption = "E.P.S.", .hidden = true},
                {.field = "CodigoIPS", .caption = "I.P.S.", .hidden = true},
                {.field = "Estado", .caption = "Estado", .hidden = true},
                {.field = "Descripcion", .caption = "Descripción"},
                {.field = "CodigoPdr", .caption = "Depende"},
                {.field = "Descuento", .caption = "Desc (%)", .format = "0.00%;(-0.00%);#"},
                {.field = "MonedaId", .caption = "Mon", .align = kCentrado},
                {.field = "CausaAnul", .caption = "Causa Anulación", .hidden = true}},
    // "Nuevo" hands over the focused list too (0 on an empty list): the editor loads the
    // currencies and the lists offered as parents with it.
    .editorParams = {opLine(), rowLine("PrecioId", "PrecioId", "0"), ctxLine("DESTINO"), ctxLine("TIPOLISTA")},
    .keyFields = {"PrecioId"},
    .resultName = "Precio",
    .dblClick = CatalogListSpec::Dbl::None,
    .editKey = QKeySequence(Qt::CTRL | Qt::Key_Return),
    .addMenu = true,
    .barTitle = "Lista de Precios",
    .excelName = "Listas_Precios",
    .details = {{.name = "acDetalle",
                 .caption = "Detalle de Precios",
                 .formClass = "TfrmPriceListsLsta",
                 .params = {rowLine("PrecioId"), ctxLine("DESTINO")},
                 .sameForm = true,
                 .withFinish = false,
                 .hint = "Detalle de Productos en la Lista de Precios"},
                {.name = "acImprimir",
                 .caption = "Imprimir",
                 .formClass = "TfrmPriceListsILis",
                 .params = {rowLine("PrecioId"), rowLine("CodigoLst")},
                 .openNew = false,
                 .withFinish = false,
                 .shortcut = {},
                 .image = "print"}},
    .style = estadoLista,
    .dataModule = makePriceListsData,
    .hints = {"Nueva Lista de Precios", "Modificar la Lista de Precios", "Anular la Lista de Precios"},
};

} // namespace

TfrmPriceListsView::TfrmPriceListsView(QObject* AOwner)
    : CatalogListForm(kView, AOwner), FFormFind(kPriceListsLibrary, QStringLiteral("TfrmPriceListsFind"))
{
}

// ---------------------------------------------------------------- set-up

void TfrmPriceListsView::createActions()
{
    const auto make = [this](const char* name, const QString& caption, const char* image) {
        return FormHelpers::addAction(*acManager, this, QLatin1String(name), caption, QLatin1String(image));
    };
    const auto hasRow = [this] { return GridHaveRecords(tvDatos); };
    const auto rowRule = [hasRow](Action& a) { a.setEnabled(handlerOrKeptRule(a) && hasRow()); };

    acBuscar = make("acBuscar", QStringLiteral("Buscar"), "find");
    acBuscar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    acBuscar->setHint(QStringLiteral("Buscar Listas de Precios"));
    acBuscar->setExecuteHandler([this](Action&) { acBuscarExecute(); });
    acBuscar->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });
    if (QAction* first = tbMenu->actions().value(0))
        tbMenu->insertAction(first, acBuscar);

    // "Nuevo" and "Editar" through the header editor; "Anular" is the bar's delete
    // button: it voids, and its drop-down also deletes.
    acNuevo->setExecuteHandler([this](Action&) { acNuevoExecute(0); });
    acEditar->setExecuteHandler([this](Action&) { acNuevoExecute(1); });
    acEliminar->setText(QStringLiteral("Anular"));
    acEliminar->setProperty("imageName", QStringLiteral("cancel"));
    acEliminar->setExecuteHandler([this](Action&) { acAnularExecute(); });
    acAnular = make("acAnular", QStringLiteral("Anular Lista de Precios"), "cancel");
    acAnular->setExecuteHandler([this](Action&) { acAnularExecute(); });
    acAnular->setUpdateHandler(rowRule);
    acEliminarLP = make("acEliminarLP", QStringLiteral("Eliminar Lista de Precios"), "delete");
    acEliminarLP->setExecuteHandler([this](Action&) { acEliminarLPExecute(); });
    acEliminarLP->setUpdateHandler(rowRule);
    if (auto* btAnular = qobject_cast<QToolButton*>(tbMenu->widgetForAction(acEliminar))) {
        pmAnular = new QMenu(btAnular);
        pmAnular->setObjectName(QStringLiteral("pmAnular"));
        pmAnular->addAction(acAnular);
        pmAnular->addAction(acEliminarLP);
        btAnular->setMenu(pmAnular);
        btAnular->setPopupMode(QToolButton::MenuButtonPopup);
    }

    acCopiar = make("acCopiar", QStringLiteral("Copiar Lista de Precios"), "");
    acCopiar->setExecuteHandler([this](Action&) { acNuevoExecute(6); });
    acCopiar->setUpdateHandler(rowRule);
    if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas"))) {
        tools->addSeparator();
        tools->addAction(acCopiar);
    }
    // "Detalle de Precios" and "Imprimir" follow the rows only.
    for (const char* name : {"acDetalle", "acImprimir"})
        if (Action* a = detailAction(QLatin1String(name)))
            a->setUpdateHandler([hasRow](Action& act) { act.setEnabled(hasRow()); });
    tvDatos->OnDblClick = [this] {
        Action* detalle = detailAction(QStringLiteral("acDetalle"));
        detalle->update();
        if (detalle->isEnabled())
            detalle->execute();
    };
}

void TfrmPriceListsView::afterCreate(StringList&)
{
    FDestino = ctxStr(QStringLiteral("DESTINO"));
    FTipoLista = ctxStr(QStringLiteral("TIPOLISTA"));
    const bool salud = FDestino == QLatin1String("SALUD");
    // The tariff manuals have a program of their own from server "4.0" on.
    FRule = variant(QStringLiteral("PRICELISTS"), salud ? QStringLiteral("HSP") : QString(), QStringLiteral("MOD"));
    FCodigoProg = FRule.programCode(*dmData());
    FSpec.editorLibraryFromRule = FRule;
    FSpec.gates = {{.rule = FRule, .withheld = ActionSet(Act::New | Act::Edit | Act::Delete, {"acAnular", "acEliminarLP"})},
                   {.rule = FRule.withOption(QStringLiteral("COP")), .withheld = ActionSet(0, {"acCopiar"})}};
    // The forms it opens are made under the same program.
    QList<DetailAction> details = FSpec.details.list();
    for (DetailAction& d : details)
        d.library = FCodigoProg;
    FSpec.details = details;
    FFormFind = SearchDialogBinding(FCodigoProg, QStringLiteral("TfrmPriceListsFind"));
    // An empty search asks for every list again.
    FFormFind.emptyReloads = true;

    const bool contratos = FTipoLista == QLatin1String("C");
    for (const char* field : {"CodigoEPS", "CodigoIPS"})
        tvDatos->columnByField(QLatin1String(field))->setVisible(contratos);
    if (salud)
        setCaption(QStringLiteral("Manuales Tarifarios"));
}

// ---------------------------------------------------------------- search

void TfrmPriceListsView::acBuscarExecute()
{
    QPointer<TfrmPriceListsView> self(this);
    FFormFind.run(*this, dataset(QStringLiteral("tbParams")), [self] {
        if (!self)
            return;
        // The void cause is shown for a search of voided lists only.
        const bool anuladas = self->str(QStringLiteral("tbParams"), QStringLiteral("Estado")) == QLatin1String("AN");
        self->tvDatos->columnByField(QStringLiteral("CausaAnul"))->setVisible(anuladas);
        StringList none;
        self->doUpdateForm(none);
    });
}

// ---------------------------------------------------------------- editor, void, delete, detail

void TfrmPriceListsView::acNuevoExecute(int AOperacion)
{
    FNuevaLista = false;
    QPointer<TfrmPriceListsView> self(this);
    openEditor(AOperacion);
    if (self && AOperacion == 0 && FNuevaLista) {
        FNuevaLista = false;
        acDetalleExecute();
    }
}

void TfrmPriceListsView::afterEdit(TRecOperation AOp, StringList&)
{
    // The new row is the current one now.
    FNuevaLista = AOp == rcAdd;
}

void TfrmPriceListsView::acAnularExecute()
{
    if (!hasRow())
        return;
    StringList lines;
    lines.add(QStringLiteral("PrecioId=") + rowValue(QStringLiteral("PrecioId")));
    QPointer<TfrmPriceListsView> self(this);
    TfrmBase* anular = CreateNewForm(FCodigoProg, QStringLiteral("TfrmPriceListsAnul"), &lines,
                                     [self](QObject* s, StringList& r) {
                                         if (self)
                                             self->EditFinish(s, r);
                                     });
    if (anular)
        anular->showModal();
    if (self)
        updateActions();
}

void TfrmPriceListsView::acEliminarLPExecute()
{
    if (!hasRow() || !dmLocal || !dmLocal->svrCont)
        return;
    const QString codigo = rowValue(QStringLiteral("CodigoLst"));
    const QString pregunta = QStringLiteral("La Lista de Precios ") + codigo +
                             QStringLiteral(" será ELIMINADA definitivamente. ") +
                             QStringLiteral("Confirma Eliminar La Lista de Precios ") + codigo + QStringLiteral("?");
    if (MessageService::instance().messageDlg(pregunta, mtWarning, TMsgDlgButtons(mbYes | mbNo), mbNo) != mrYes)
        return;
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("EliminarListaPrecios"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("PrecioId"), rowValue(QStringLiteral("PrecioId")));
        call->getDataSet(trabajo);
    }
    // The deleted row is found by its key, whatever row is focused by now.
    if (trabajo->Active() && !trabajo->IsEmpty())
        UpdateRecordCDS(trabajo, tbDatos(), rcDel, QStringLiteral("PrecioId"));
    tvDatos->refresh();
    updateActions();
}

void TfrmPriceListsView::acDetalleExecute()
{
    if (Action* detalle = detailAction(QStringLiteral("acDetalle")))
        for (const DetailAction& d : FSpec.details)
            if (d.name == detalle->objectName()) {
                runDetail(d);
                return;
            }
}

QUORLA_REGISTER_FORM(TfrmPriceListsView);
