#include "inventory/pricelists/frmPriceListsLstaUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "inventory/common/PriceMath.h"
#include "inventory/pricelists/dmPriceListsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

namespace {

const QString kPrecio = QStringLiteral("#,0.00;-#,0.00;#");
const QString kPorcentaje = QStringLiteral(",0.00;-,0.00;#");
const QString kUvr = QStringLiteral("#,##0.##;(-#,##0.##);#");
constexpr Qt::Alignment kCenter = Qt::AlignCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

const CatalogListSpec kLsta{
    .formClass = "TfrmPriceListsLsta",
    .caption = "Lista de Precios",
    .library = kPriceListsLibrary,
    .serverClass = "TInventar",
    .contextKeys = {"PrecioId"},
    .contextStrings = {"DESTINO"},
    .list = {.method = "getDetallePrecio", .params = {ctx("PrecioId"), {"Params", dataset("tbParamsDet")}}, .target = "tbDetalle"},
    .columns = {{.field = "ItemId", .caption = "Item", .format = "#", .width = 60},
                {.field = "CodigoProd", .caption = "Producto"},
                {.field = "NombreProd", .caption = "Descripción del Producto / Servicio"},
                {.field = "CodigoTar", .caption = "Tarifa"},
                {.objectName = "tvDatosPrecio", .field = "Precio", .caption = "Precio de Venta", .format = kPrecio, .align = kRight},
                {.objectName = "tvDatosPrecioIVA", .field = "PrecioIVA", .caption = "Precio con IVA", .format = kPrecio, .align = kRight},
                {.field = "UnidadInv", .caption = "Unidad", .align = kCenter},
                {.field = "Precio1", .caption = "Precio Und Alt", .format = kPrecio, .align = kRight},
                {.field = "PrecioIVA1", .caption = "Precio Und Alt", .format = kPrecio, .align = kRight},
                {.field = "UnidadAlt1", .caption = "Und Alt 1"},
                {.field = "Precio2", .caption = "Precio Und Alt 2", .format = kPrecio, .align = kRight},
                {.field = "PrecioIVA2", .caption = "Precio Und Alt 2", .format = kPrecio, .align = kRight},
                {.field = "UnidadAlt2", .caption = "Und Alt 2"},
                {.field = "CostoProm", .caption = "Costo Promedio", .format = kPrecio, .align = kRight},
                {.field = "FactorSM", .caption = "Precio en SMLV", .format = "#,##0.000000;(#,##0.000000);#", .align = kRight},
                {.field = "Descripcion", .caption = "Descripción Precio"},
                {.field = "RegimenSubs", .caption = "POS", .align = kCenter},
                {.field = "CodigoQx", .caption = "Qx", .align = kCenter},
                {.field = "FactorUVR", .caption = "UVRs", .format = kUvr, .align = kRight},
                {.field = "UVRInicial", .caption = "UVR Inicial", .format = kUvr, .align = kRight},
                {.field = "UVRFinal", .caption = "UVR Final", .format = kUvr, .align = kRight},
                {.field = "PrecioCpra", .caption = "Ult. Costo", .format = kPorcentaje, .align = kRight},
                {.field = "Utilidad", .caption = "% Utilidad", .format = kPorcentaje, .align = kRight},
                {.field = "UtilidadMinVen", .caption = "% Utilidad Min", .format = kPorcentaje, .align = kRight},
                {.field = "Descuento", .caption = "% Descuento", .format = kPorcentaje, .align = kRight},
                {.field = "PrecioMin", .caption = "% Precio Min", .format = kPorcentaje, .align = kRight}},
    .dblClick = CatalogListSpec::Dbl::None,
    .barTitle = "Servicios",
    .excelName = "Detalle_Precios",
    .dataModule = makePriceListsData,
    .header = {{.caption = "Lista de Precios :"}, {.caption = "Descripción :"}, {.caption = "Vigencia :"},
               {.caption = "Moneda :"}},
};

// Visible columns by destination and the list's prices: with VAT (I), health (S) and
// the ISS tariff (ISS).
struct Visibility {
    const char* field;
    bool (*shown)(bool I, bool S, bool ISS);
};
const Visibility kVisibility[] = {
    {"CodigoTar", [](bool, bool S, bool) { return S; }},
    {"FactorSM", [](bool, bool S, bool) { return S; }},
    {"Descripcion", [](bool, bool S, bool) { return S; }},
    {"RegimenSubs", [](bool, bool S, bool) { return S; }},
    {"CodigoQx", [](bool, bool S, bool) { return S; }},
    {"UnidadAlt1", [](bool, bool S, bool) { return !S; }},
    {"UnidadAlt2", [](bool, bool S, bool) { return !S; }},
    {"CostoProm", [](bool, bool S, bool) { return !S; }},
    {"Precio", [](bool I, bool, bool) { return !I; }},
    {"PrecioIVA", [](bool I, bool, bool) { return I; }},
    {"Precio1", [](bool I, bool S, bool) { return !I && !S; }},
    {"Precio2", [](bool I, bool S, bool) { return !I && !S; }},
    {"PrecioIVA1", [](bool I, bool S, bool) { return I && !S; }},
    {"PrecioIVA2", [](bool I, bool S, bool) { return I && !S; }},
    {"FactorUVR", [](bool, bool S, bool ISS) { return S && ISS; }},
    {"UVRInicial", [](bool, bool S, bool ISS) { return S && ISS; }},
    {"UVRFinal", [](bool, bool S, bool ISS) { return S && ISS; }},
};

} // namespace

TfrmPriceListsLsta::TfrmPriceListsLsta(QObject* AOwner)
    : CatalogListForm(kLsta, AOwner),
      FFormFind(kPriceListsLibrary, QStringLiteral("TfrmPriceListsFndI"), QStringLiteral("tbParamsDet"))
{
    // An empty item search shows the whole list again.
    FFormFind.emptyReloads = true;
}

// ---------------------------------------------------------------- set-up

void TfrmPriceListsLsta::createActions()
{
    lbLista = headerValue(0);
    lbDescripcion = headerValue(1);
    lbVigencia = headerValue(2);
    lbMoneda = headerValue(3);
    lbLista->setObjectName(QStringLiteral("lbLista"));
    lbDescripcion->setObjectName(QStringLiteral("lbDescripcion"));
    lbVigencia->setObjectName(QStringLiteral("lbVigencia"));
    lbMoneda->setObjectName(QStringLiteral("lbMoneda"));
    // The list and its description on the left; its validity and currency on the right.
    if (auto* grid = qobject_cast<QGridLayout*>(pnHeader->layout()))
        for (int i = 2; i < 4; ++i) {
            QLayoutItem* caption = grid->itemAtPosition(i, 0);
            QLayoutItem* value = grid->itemAtPosition(i, 1);
            if (!caption || !value || !caption->widget() || !value->widget())
                continue;
            QWidget* captionWidget = caption->widget();
            QWidget* valueWidget = value->widget();
            grid->removeWidget(captionWidget);
            grid->removeWidget(valueWidget);
            grid->addWidget(captionWidget, i - 2, 2);
            grid->addWidget(valueWidget, i - 2, 3);
        }
    tbMenu->setObjectName(QStringLiteral("tbServicios"));
    // The items' bar is docked under the list's header, above the items.
    if (auto* box = qobject_cast<QVBoxLayout*>(layout())) {
        box->removeWidget(tbMenu);
        box->insertWidget(box->indexOf(pnHeader) + 1, tbMenu);
    }
    // The item number keeps its width and its order.
    if (GridColumn* item = tvDatos->columnByField(QStringLiteral("ItemId"))) {
        item->Options.Sorting = false;
        item->Options.HorzSizing = false;
    }

    const auto make = [this](const char* name, const QString& caption, const char* image, int tag = 0) {
        return FormHelpers::addAction(*acManager, this, QLatin1String(name), caption, QLatin1String(image), tag);
    };
    const auto activa = [this] { return header("Estado") == QLatin1String("AC"); };
    acNuevo = make("acNuevo", QStringLiteral("Nuevo"), "new", 0);
    acNuevo->setShortcut(QKeySequence(Qt::Key_Insert));
    acNuevo->setUpdateHandler([this, activa](Action& a) { a.setEnabled(a.hasExecuteHandler() && activa() && padreId() == 0); });
    acBuscar = make("acBuscar", QStringLiteral("Buscar"), "find");
    acBuscar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    acBuscar->setExecuteHandler([this](Action&) { acBuscarExecute(); });
    acBuscar->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });
    acEditar = make("acEditar", QStringLiteral("Editar"), "edit", 1);
    acEditar->setShortcut(QKeySequence(Qt::Key_Return));
    acEliminar = make("acEliminar", QStringLiteral("Eliminar"), "delete", 2);
    acEliminar->setShortcut(QKeySequence(Qt::Key_Delete));
    const auto rowRule = [this](Action& a) {
        a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos) && padreId() == 0);
    };
    acEditar->setUpdateHandler(rowRule);
    acEliminar->setUpdateHandler(rowRule);
    for (Action* a : {acNuevo, acEditar, acEliminar})
        a->setExecuteHandler([this](Action& act) { acNuevoExecute(act.Tag()); });

    acImportar = make("acImportar", QStringLiteral("Importar Precios"), "");
    acImportar->setExecuteHandler([this](Action&) { acImportarExecute(); });
    acImportar->setUpdateHandler([activa](Action& a) { a.setEnabled(a.hasExecuteHandler() && activa()); });
    acPegar = make("acPegar", QStringLiteral("Pegar Precios"), "paste");
    acPegar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    acPegar->setExecuteHandler([this](Action&) { acPegarExecute(); });
    acPegar->setUpdateHandler([activa](Action& a) {
        // A clipboard that cannot be asked leaves the action as it was.
        try {
            a.setEnabled(a.hasExecuteHandler() && activa() && ClipboardService::instance().hasText());
        } catch (...) {
        }
    });
    connect(&ClipboardService::instance(), &ClipboardService::changed, this, [this] { updateActions(); });

    // Nuevo, Buscar, Editar | Eliminar | Herramientas (Copiar a Excel, Importar Precios, Pegar Precios).
    QAction* first = tbMenu->actions().value(0);
    tbMenu->insertAction(first, acNuevo);
    tbMenu->insertAction(first, acBuscar);
    tbMenu->insertAction(first, acEditar);
    tbMenu->insertSeparator(first);
    tbMenu->insertAction(first, acEliminar);
    if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas"))) {
        tools->addSeparator();
        tools->addAction(acImportar);
        tools->addAction(acPegar);
    }
    tvDatos->OnDblClick = [this] {
        acEditar->update();
        if (acEditar->isEnabled())
            acNuevoExecute(1);
    };
}

void TfrmPriceListsLsta::afterCreate(StringList&)
{
    FPrecioId = ctx(QStringLiteral("PrecioId"));
    FDestino = ctxStr(QStringLiteral("DESTINO"));
    const bool salud = FDestino == QLatin1String("SALUD");
    FRule = variant(QStringLiteral("PRICELISTS"), salud ? QStringLiteral("HSP") : QString(), QStringLiteral("MOD"));
    FCodigoProg = FRule.programCode(*dmData());
    // Without "MOD" the items are only looked at.
    FSpec.gates = {{.rule = FRule, .withheld = ActionSet(Act::All, {"acImportar", "acPegar"})}};
}

// ---------------------------------------------------------------- load

QString TfrmPriceListsLsta::header(const char* AField) const
{
    return FormHelpers::fieldText(dataset(QStringLiteral("tbPrecio")), QLatin1String(AField));
}

int TfrmPriceListsLsta::padreId() const
{
    return FormHelpers::fieldInt(dataset(QStringLiteral("tbPrecio")), QStringLiteral("PadreId"));
}

void TfrmPriceListsLsta::doUpdateForm(StringList&)
{
    if (!dmLocal || !dmLocal->svrCont)
        return;
    TClientDataSet* precio = dataset(QStringLiteral("tbPrecio"));
    TClientDataSet* detalle = tbDatos();
    tvDatos->BeginUpdate();
    dsDatos->SetDataSet(nullptr);
    struct Done {
        TfrmPriceListsLsta* form;
        TClientDataSet* detalle;
        ~Done()
        {
            // The discount belongs to this load only, also when the call fails.
            detalle->BeforePost = nullptr;
            form->dsDatos->SetDataSet(detalle);
            form->tvDatos->setDataSource(form->dsDatos);
            form->tvDatos->EndUpdate();
        }
    } done{this, detalle};
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDetallePrecio"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("PrecioId"), FPrecioId);
        call->AddParam(QStringLiteral("Params"), dataset(QStringLiteral("tbParamsDet")));
        call->getDataSet(precio, nullptr, QStringLiteral("Lista"), true);
        // Only a list with a parent shows its parent's items with its discount: an
        // independent list keeps its own prices, whatever discount its header still holds.
        const Currency descuento = padreId() > 0 ? FormHelpers::fieldMoney(precio, QStringLiteral("Descuento")) : Currency();
        detalle->BeforePost = [descuento](TClientDataSet& row) { PriceMath::applyListDiscount(row, descuento); };
        detalle->SetIndexFieldNames(QString());
        // The items of this load only: a reply without them shows none, never those of
        // the load before.
        takeReplyRows(call.client(), detalle, nullptr, QStringLiteral("result"), false);
    }
    detalle->BeforePost = nullptr;
    mostrarEncabezado();
    if (detalle->Active()) {
        if (detalle->FindField(QStringLiteral("ItemId")))
            detalle->SetIndexFieldNames(QStringLiteral("ItemId"));
        detalle->First();
    }
    updateActions();
}

void TfrmPriceListsLsta::mostrarEncabezado()
{
    TClientDataSet* precio = dataset(QStringLiteral("tbPrecio"));
    const QString codigo = header("CodigoLst");
    QString lista = codigo + QStringLiteral(" - ") + header("NombreLst");
    if (padreId() > 0)
        lista += QStringLiteral("   (") + header("CodigoPdr") + QStringLiteral(" - ") +
                 FormatCurr(QStringLiteral("0.00 %"), FormHelpers::fieldMoney(precio, QStringLiteral("Descuento"))) +
                 QLatin1Char(')');
    lbLista->setText(lista);
    lbDescripcion->setText(header("Descripcion"));
    lbVigencia->setText(header("Vigencia"));
    lbMoneda->setText(header("NombreMon"));
    const bool salud = FDestino == QLatin1String("SALUD");
    setCaption((salud ? QStringLiteral("Manual Tarifario ") : QStringLiteral("Lista de Precios ")) + codigo);

    const bool conIva = header("PreciosIVA") == QLatin1String("S");
    const bool iss = header("TarifaISS") == QLatin1String("S");
    for (const Visibility& v : kVisibility)
        if (GridColumn* c = tvDatos->columnByField(QLatin1String(v.field)))
            c->setVisible(v.shown(conIva, salud, iss));
}

// ---------------------------------------------------------------- actions

void TfrmPriceListsLsta::acBuscarExecute()
{
    QPointer<TfrmPriceListsLsta> self(this);
    FFormFind.run(*this, dataset(QStringLiteral("tbParamsDet")), [self] {
        if (self) {
            StringList none;
            self->doUpdateForm(none);
        }
    });
}

void TfrmPriceListsLsta::acNuevoExecute(int AOperacion)
{
    StringList lines;
    lines.add(QStringLiteral("PrecioId=") + QString::number(FPrecioId));
    lines.add(QStringLiteral("ItemId=") + (hasRow() ? rowValue(QStringLiteral("ItemId")) : QString()));
    lines.add(QStringLiteral("Operacion=") + QString::number(AOperacion));
    lines.add(QStringLiteral("DESTINO=") + FDestino);
    QPointer<TfrmPriceListsLsta> self(this);
    TfrmBase* item = CreateNewForm(QStringLiteral("PriceLists.BPL"), QStringLiteral("TfrmPriceListsItem"), &lines,
                                   [self](QObject* s, StringList& r) {
                                       if (self)
                                           self->RegistroEditFinish(s, r);
                                   });
    if (item)
        item->showModal();
    if (self)
        updateActions();
}

void TfrmPriceListsLsta::RegistroEditFinish(QObject*, StringList& AResults)
{
    if (AResults.count() == 0 || !tbDatos()->Active())
        return;
    UpdateRecordEdit(tbDatos(), AResults, QStringLiteral("Registro"), rcNone, QStringLiteral("ItemId"));
    tvDatos->refresh();
}

void TfrmPriceListsLsta::acImportarExecute()
{
    StringList lines;
    lines.add(QStringLiteral("PrecioId=") + QString::number(FPrecioId));
    QPointer<TfrmPriceListsLsta> self(this);
    // The items are stored by now: rows the detail cannot take are told and the import
    // still closes, never left open to store them twice.
    OpenNewForm(kPriceListsLibrary, QStringLiteral("TfrmPriceListsCarg"), &lines,
                [self](QObject* s, StringList& r) {
                    if (self)
                        guarded([&] { self->TarifasCargueFinish(s, r); });
                },
                true);
}

void TfrmPriceListsLsta::acPegarExecute()
{
    auto* dm = qobject_cast<TdmPriceLists*>(dmLocal);
    if (!dm)
        return;
    dm->PegarTarifasClipBoard(FPrecioId);
    StringList results;
    results.addObject(QStringLiteral("Precios"), dm->tbCargue);
    TarifasCargueFinish(this, results);
}

void TfrmPriceListsLsta::TarifasCargueFinish(QObject*, StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    TClientDataSet* stored = getClientDataSet(AResults, QStringLiteral("Precios"));
    if (!stored || !stored->Active() || stored->IsEmpty() || !tbDatos()->Active())
        return;
    tvDatos->BeginUpdate();
    struct End {
        GridView* grid;
        ~End() { grid->EndUpdate(); }
    } end{tvDatos};
    upsertRowsByKey(stored, tbDatos(), QStringLiteral("ItemId"));
    tvDatos->refresh();
    updateActions();
}

QUORLA_REGISTER_FORM(TfrmPriceListsLsta);
