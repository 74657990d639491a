#include "accounting/taxtypes/frmTaxTypesViewUnt.h"

#include "accounting/taxtypes/dmTaxTypesUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QPointer>
#include <QSplitter>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const CatalogListSpec kView{
    .formClass = "TfrmTaxTypesView",
    .caption = "Tarifas Impuestos",
    .editorClass = "TfrmTaxTypesEdit",
    .list = {.method = "getTiposImpuesto", .target = "tbImpuesto", .index = "ImpuestoId"},
    .columns = {{.field = "ImpuestoId", .caption = "Impuesto", .width = 80},
                {.field = "NombreTImp", .caption = "Descripción Impuesto", .width = 220},
                {.field = "Estado", .caption = "Estado", .hidden = true}},
    .editorParams = {opLine(), rowLine("ImpuestoId", "ImpuestoId", "")},
    .keyFields = {"ImpuestoId"},
    .resultName = "Impuesto",
    // Without "MOD" the type's "Nuevo" stays enabled and does nothing; the rest show disabled.
    .gates = {{.rule = fixedRule(kTaxTypesLibrary, "MOD"), .withheld = Act::New, .keepsEnabling = true},
              {.rule = fixedRule(kTaxTypesLibrary, "MOD"),
               .withheld = ActionSet(Act::Edit | Act::Delete, {"acEditarTarf", "acEliminarTarf"})}},
    .dataModule = makeTaxTypesData,
};

const SpecList<ColumnSpec> kTarifas{
    {.field = "NombreCon", .caption = "Concepto", .width = 220},
    {.field = "FechaIni", .caption = "Vigente Desde", .format = "dd/mm/yyyy", .width = 90},
    {.field = "FechaFin", .caption = "Vigente Hasta", .format = "dd/mm/yyyy", .width = 90},
    {.field = "TasaImpto", .caption = "Tasa (%)", .format = ",0.00## %;-,0.00## %;#", .width = 80},
    {.field = "MontoUVT", .caption = "Mínimo (UVTs)", .format = ",0.00;-,0.00", .width = 100},
    {.field = "MontoMin", .caption = "Monto Mínimo", .format = ",0.00;-,0.00", .width = 110}};

} // namespace

TfrmTaxTypesView::TfrmTaxTypesView(QObject* AOwner) : CatalogListForm(kView, AOwner) {}

TfrmTaxTypesView::~TfrmTaxTypesView()
{
    // The types' rows outlive this body (the data module is a child): no reload from here on.
    if (TClientDataSet* tipos = dmLocal ? dmLocal->dataset(QStringLiteral("tbImpuesto")) : nullptr)
        tipos->AfterScroll = nullptr;
    if (tvTarifa)
        tvTarifa->setDataSource(nullptr);
}

TClientDataSet* TfrmTaxTypesView::tbTarifa() const
{
    return dataset(QStringLiteral("tbTarifa"));
}

void TfrmTaxTypesView::createActions()
{
    // The types' bar and grid go to the left of a splitter, the rates to its right.
    auto* outer = qobject_cast<QVBoxLayout*>(layout());
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("spDivisor"));
    auto* left = new QWidget(splitter);
    left->setObjectName(QStringLiteral("pnImpuestos"));
    auto* lv = new QVBoxLayout(left);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->setSpacing(0);
    for (QWidget* w : {static_cast<QWidget*>(tbMenu), pnHeader, static_cast<QWidget*>(tvDatos)}) {
        outer->removeWidget(w);
        lv->addWidget(w, w == tvDatos ? 1 : 0);
    }
    tbMenu->setWindowTitle(QStringLiteral("Tipo Impuesto"));
    outer->addWidget(splitter, 1);

    pcTarifas = new PageControl(splitter, QStringLiteral("pcTarifas"));
    pcTarifas->tabBar()->hide();
    tsTarifas = pcTarifas->addSheet(QStringLiteral("tsTarifas"), QStringLiteral(" Tarifas por Tipo de Impuesto "));
    auto* rv = new QVBoxLayout(tsTarifas);
    rv->setContentsMargins(0, 0, 0, 0);
    rv->setSpacing(0);
    tbTarifas = new ToolBar(tsTarifas, QStringLiteral("tbTarifas"));
    tbTarifas->setWindowTitle(QStringLiteral("Tarifas"));
    rv->addWidget(tbTarifas);
    tvTarifa = new GridView(tsTarifas, QStringLiteral("tvTarifa"));
    addSpecColumns(*tvTarifa, kTarifas, QStringLiteral("tvTarifa"));
    if (GridColumn* concepto = tvTarifa->columnByField(QStringLiteral("NombreCon")))
        concepto->MergeCells = true;
    rv->addWidget(tvTarifa, 1);
    dsTarifa = new TDataSource(QStringLiteral("dsTarifa"), this);
    splitter->addWidget(left);
    splitter->addWidget(pcTarifas);
    splitter->setSizes({320, 680});

    using FormHelpers::addAction;
    acNuevoTarf = addAction(*acManager, this, QStringLiteral("acNuevoTarf"), QStringLiteral("Nuevo"), QStringLiteral("new"), 0);
    acEditarTarf = addAction(*acManager, this, QStringLiteral("acEditarTarf"), QStringLiteral("Editar"), QStringLiteral("edit"), 1);
    acEliminarTarf =
        addAction(*acManager, this, QStringLiteral("acEliminarTarf"), QStringLiteral("Eliminar"), QStringLiteral("delete"), 2);
    for (Action* a : {acNuevoTarf, acEditarTarf, acEliminarTarf})
        a->setExecuteHandler([this](Action& self) { abrirTarifa(self.Tag()); });
    // A rate is added to a focused type, and only while types may be added.
    acNuevoTarf->setUpdateHandler([this](Action& a) {
        a.setEnabled(a.hasExecuteHandler() && acNuevo && acNuevo->hasExecuteHandler() && GridHaveRecords(tvDatos));
    });
    const auto rowRule = [this](Action& a) { a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvTarifa)); };
    acEditarTarf->setUpdateHandler(rowRule);
    acEliminarTarf->setUpdateHandler(rowRule);
    tbTarifas->addActionButton(acNuevoTarf)->setObjectName(QStringLiteral("btNuevoTarf"));
    tbTarifas->addActionButton(acEditarTarf)->setObjectName(QStringLiteral("btEditarTarf"));
    tbTarifas->addSeparator();
    tbTarifas->addActionButton(acEliminarTarf)->setObjectName(QStringLiteral("btEliminarTarf"));
    tvTarifa->OnCellDblClick = [this](GridColumn*) {
        acEditarTarf->update();
        if (acEditarTarf->isEnabled())
            acEditarTarf->execute();
    };
}

void TfrmTaxTypesView::afterCreate(StringList&)
{
    // Insert, Enter and Delete belong to the rates.
    for (Action* a : {acNuevo, acEditar, acEliminar})
        a->setShortcut(QKeySequence());
    acNuevoTarf->setShortcut(QKeySequence(Qt::Key_Insert));
    acEditarTarf->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acEliminarTarf->setShortcut(QKeySequence(Qt::Key_Delete));
    setGridParams(tvTarifa);
    TdmBase* dm = dmData();
    FormHelpers::setActionImages(dm, *acManager);
    if (dm && dm->ilImages)
        tbTarifas->setImages(dm->ilImages);
    AddMenu(tbTarifas);
    dataset(QStringLiteral("tbImpuesto"))->AfterScroll = [this](TClientDataSet& ds) {
        // The grid puts the cursor back on the same row as it takes the focus: that is no scroll.
        // A row being appended (a saved type joining the list) has no rates yet: afterEdit
        // asks them once it holds its code.
        if (!FCargando && ds.State() != dsInsert && rowValue(QStringLiteral("ImpuestoId")) != FImpuesto) {
            // Rates that cannot be read are told here: the move may be a saved type joining
            // the list, whose editor must still close.
            guarded([this] { CargarTarifas(); });
            updateActions();
        }
    };
}

void TfrmTaxTypesView::doUpdateForm(StringList& AParams)
{
    FCargando = true;
    try {
        CatalogListForm::doUpdateForm(AParams);
    } catch (...) {
        // The rates still follow whatever type is focused; the types' error is the one shown.
        FCargando = false;
        try {
            CargarTarifas();
        } catch (...) {
        }
        throw;
    }
    FCargando = false;
    CargarTarifas();
    updateActions();
}

void TfrmTaxTypesView::CargarTarifas()
{
    TClientDataSet* tarifas = tbTarifa();
    if (!dmLocal || !dmLocal->svrCont)
        return;
    dsTarifa->SetDataSet(nullptr);
    // The grid takes the rows back in every case (nothing here may throw while an error passes).
    FormHelpers::ScopeExit rebind([this, tarifas] {
        dsTarifa->SetDataSet(tarifas);
        tvTarifa->setDataSource(dsTarifa);
    });
    tarifas->SetIndexFieldNames(QString());
    FImpuesto = GridHaveRecords(tvDatos) ? rowValue(QStringLiteral("ImpuestoId")) : QString();
    // The rows are the type's before: none may stand under this one, even when its own cannot be read.
    if (tarifas->Active())
        tarifas->EmptyDataSet();
    if (!GridHaveRecords(tvDatos))
        return;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getTarifasImpto"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("ImpuestoId"), rowValue(QStringLiteral("ImpuestoId")));
        call->getDataSet(tarifas, nullptr, QStringLiteral("result"), true);
    }
    if (tarifas->Active()) {
        tarifas->SetIndexFieldNames(QStringLiteral("NombreCon;FechaIni"));
        tarifas->First();
    }
}

void TfrmTaxTypesView::afterEdit(TRecOperation AOp, StringList&)
{
    // The type saved (or its neighbour, once one is deleted) shows its rates; a type the
    // list moved to has just asked them. The save is done: rates that cannot be read are
    // told, and the editor still closes, so the type is never saved a second time.
    const bool focused =
        GridHaveRecords(tvDatos) ? rowValue(QStringLiteral("ImpuestoId")) == FImpuesto : FImpuesto.isEmpty();
    if (AOp == rcMod || !focused)
        guarded([this] { CargarTarifas(); });
    updateActions();
}

void TfrmTaxTypesView::abrirTarifa(int AOperacion)
{
    TClientDataSet* tarifas = tbTarifa();
    // Every operation names the focused rate (a new one too); 0 only when there is none.
    const bool conTarifa = GridHaveRecords(tvTarifa) && tarifas->Active() && !tarifas->IsEmpty();
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(AOperacion));
    params.add(QStringLiteral("ImpuestoId=") + rowValue(QStringLiteral("ImpuestoId")));
    params.add(QStringLiteral("TarifaId=") +
               (conTarifa ? FormHelpers::fieldText(tarifas, QStringLiteral("TarifaId")) : QStringLiteral("0")));
    QPointer<TfrmTaxTypesView> self(this);
    TfrmBase* editor = CreateNewForm(kTaxTypesLibrary, QStringLiteral("TfrmTaxTypesTarf"), &params,
                                     [self](QObject*, StringList& results) {
                                         if (!self || results.count() == 0)
                                             return;
                                         TClientDataSet* rows = self->tbTarifa();
                                         if (!rows->Active())
                                             return;
                                         UpdateRecordEdit(rows, results, QStringLiteral("Tarifa"), rcNone,
                                                          QStringLiteral("TarifaId"));
                                         self->tvTarifa->refresh();
                                     });
    if (editor)
        editor->showModal();
    if (self)
        updateActions();
}

QUORLA_REGISTER_FORM(TfrmTaxTypesView);
