// The concept catalogue.
#include "payroll/payrollconcepts/frmPayrollConceptsViewUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "payroll/common/PayrollVocabulary.h"
#include "payroll/payrollconcepts/dmPayrollConceptsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridDrag.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"
#include "platform/widgets/TreeList.h"
#include "platform/widgets/WidgetGuard.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct ConceptColumn {
    const char* name;
    const char* field;
    const char* caption;
    GridCellKind kind;
    Qt::Alignment alignment;
};

const ConceptColumn kColumns[] = {
    {"tvConceptoCodigoConc", "CodigoConc", "Id", GridCellKind::Text, Qt::AlignCenter},
    {"tvConceptoNombreConc", "NombreConc", "Nombre del Concepto", GridCellKind::Text, Qt::AlignLeft},
    {"tvConceptoAplica", "Aplica", "Aplica", GridCellKind::Check, Qt::AlignCenter},
    {"tvConceptoUnidad", "Unidad", "Unidad", GridCellKind::Text, Qt::AlignLeft},
    {"tvConceptoCuentaId", "CuentaId", "Cuenta Contable", GridCellKind::Text, Qt::AlignLeft},
    {"tvConceptoCuentaCXP", "CuentaCXP", "Cuenta X Pagar", GridCellKind::Text, Qt::AlignLeft},
    {"tvConceptoFrecuenciaNom", "FrecuenciaNom", "Frecuencia", GridCellKind::Text, Qt::AlignLeft},
    {"tvConceptoPerGraciaNom", "PerGraciaNom", "Aplica", GridCellKind::Text, Qt::AlignLeft},
    {"tvConceptoNombrePlan", "NombrePlan", "Planilla", GridCellKind::Text, Qt::AlignLeft},
    {"tvConceptoPrioridad", "Prioridad", "Prioridad", GridCellKind::Text, Qt::AlignRight},
    {"tvConceptoProSalario", "ProSalario", "Salario", GridCellKind::Check, Qt::AlignCenter},
    {"tvConceptoProVacacion", "ProVacacion", "Vacación", GridCellKind::Check, Qt::AlignCenter},
    {"tvConceptoProServicio", "ProServicio", "Prima", GridCellKind::Check, Qt::AlignCenter},
    {"tvConceptoProCesantia", "ProCesantia", "Cesantia", GridCellKind::Check, Qt::AlignCenter},
    {"tvConceptoInformativo", "Informativo", "", GridCellKind::Text, Qt::AlignLeft},
    {"tvConceptoGrupoDIAN", "GrupoDIAN", "220", GridCellKind::Text, Qt::AlignCenter},
};

// Which columns each nature shows, by the nature's code.
bool showsPeriods(int c) { return c == 1 || c == 6 || c == 8 || c == 9; }
bool showsBenefits(int c) { return c == 1 || c == 2; }
bool showsPayable(int c) { return c == 8 || c == 9; }

const QString kRaiz = QStringLiteral("Tipos de Nómina");

} // namespace

TfrmPayrollConceptsView::TfrmPayrollConceptsView(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPayrollConceptsView"));
    setCaption(QStringLiteral("Conceptos de Liquidación"));
    buildComponents();
}

TfrmPayrollConceptsView::~TfrmPayrollConceptsView()
{
    if (tvConcepto)
        tvConcepto->setDataSource(nullptr);
}

// ---------------------------------------------------------------- building

void TfrmPayrollConceptsView::buildComponents()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("spDivisor"));
    layout->addWidget(splitter);

    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    const auto action = [this](const char* name, const char* caption, const char* image, const char* category,
                               int tag = 0) {
        Action* a = FormHelpers::addAction(*acManager, this, QLatin1String(name), QString::fromUtf8(caption),
                                           QLatin1String(image), tag);
        a->setProperty("category", QLatin1String(category));
        return a;
    };
    acNuevoTNom = action("acNuevoTNom", "Nuevo", "new", "TipoNomina", 0);
    acEditarTNom = action("acEditarTNom", "Editar", "edit", "TipoNomina", 1);
    acEliminarTNom = action("acEliminarTNom", "Eliminar", "delete", "TipoNomina", 2);
    acNuevoConc = action("acNuevoConc", "Nuevo", "new", "Concepto", 0);
    acNuevoConc->setShortcut(QKeySequence(Qt::Key_Insert));
    acEditarConc = action("acEditarConc", "Editar", "edit", "Concepto", 1);
    acEditarConc->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acEliminarConc = action("acEliminarConc", "Eliminar", "delete", "Concepto", 2);
    acEliminarConc->setShortcut(QKeySequence(Qt::Key_Delete));
    acFormula = action("acFormula", "Formulación", "code", "Concepto");
    acProcCta = action("acProcCta", "Contabilización", "book", "Concepto");
    acExcel = action("acExcel", "Copiar a Excel", "excel", "Concepto");

    // Left: the payroll types.
    auto* left = new QWidget(splitter);
    left->setObjectName(QStringLiteral("pnTiposNom"));
    left->setAutoFillBackground(true);
    QPalette white = left->palette();
    white.setColor(QPalette::Window, Qt::white);
    left->setPalette(white);
    auto* lv = new QVBoxLayout(left);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->setSpacing(0);
    tbTiposNom = new ToolBar(left, QStringLiteral("tbTiposNom"));
    tbTiposNom->setWindowTitle(QStringLiteral("Tipos de Nómina"));
    const auto button = [](ToolBar* bar, QAction* a) {
        bar->addActionButton(a)->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
    };
    button(tbTiposNom, acNuevoTNom);
    button(tbTiposNom, acEditarTNom);
    tbTiposNom->addSeparator();
    button(tbTiposNom, acEliminarTNom);
    lv->addWidget(tbTiposNom);
    tvTipoNom = new TreeList(left, QStringLiteral("tvTipoNom"));
    tvTipoNom->setHeaderHidden(true);
    lv->addWidget(tvTipoNom, 1);
    splitter->addWidget(left);

    // Right: the concepts of the selected type, the nature tabs below.
    auto* right = new QWidget(splitter);
    auto* rv = new QVBoxLayout(right);
    rv->setContentsMargins(0, 0, 0, 0);
    rv->setSpacing(0);
    tbConceptos = new ToolBar(right, QStringLiteral("tbConceptos"));
    tbConceptos->setWindowTitle(QStringLiteral("Conceptos"));
    button(tbConceptos, acNuevoConc);
    button(tbConceptos, acEditarConc);
    tbConceptos->addSeparator();
    button(tbConceptos, acEliminarConc);
    tbConceptos->addSeparator();
    button(tbConceptos, acFormula);
    button(tbConceptos, acProcCta);
    tbConceptos->addSeparator();
    button(tbConceptos, acExcel);
    rv->addWidget(tbConceptos);
    buildGrid();
    rv->addWidget(tvConcepto, 1);
    tsFiltro = new PageControl(right, QStringLiteral("tsFiltro"));
    tsFiltro->setTabPosition(QTabWidget::South);
    tsFiltro->setDocumentMode(true);
    // Tabs of one width, their text centred on one line.
    tsFiltro->tabBar()->setExpanding(false);
    tsFiltro->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { width: 130px; }"));
    rv->addWidget(tsFiltro);
    splitter->addWidget(right);
    splitter->setSizes({273, 727});
    buildRules();
}

void TfrmPayrollConceptsView::buildGrid()
{
    dsConceptos = new TDataSource(QStringLiteral("dsConceptos"), this);
    tvConcepto = new GridView(this, QStringLiteral("tvConcepto"));
    for (const ConceptColumn& c : kColumns) {
        GridColumn* col = tvConcepto->addColumn(QLatin1String(c.name), QLatin1String(c.field), QString::fromUtf8(c.caption));
        col->Kind = c.kind;
        col->Alignment = c.alignment;
    }
    tvConcepto->columnByName(QStringLiteral("tvConceptoInformativo"))->setVisible(false);
    tvConcepto->setDragKeyFields(QStringLiteral("ConceptoId"));
    tvConcepto->OnCellDblClick = [this](GridColumn*) {
        acEditarConc->update();
        if (acEditarConc->isEnabled())
            acEditarConc->execute();
    };
}

void TfrmPayrollConceptsView::buildRules()
{
    const auto rule = [](Action* a, std::function<bool()> when) {
        a->setUpdateHandler([when = std::move(when)](Action& self) { self.setEnabled(self.hasExecuteHandler() && when()); });
    };
    const auto always = [] { return true; };
    rule(acNuevoTNom, always);
    rule(acEditarTNom, [this] { return typeSelected(); });
    rule(acEliminarTNom, [this] { return typeSelected(); });
    rule(acNuevoConc, [this] { return typeSelected(); });
    acEditarConc->setUpdateHandler([this](Action& self) { self.setEnabled(oneConcept()); });
    rule(acEliminarConc, [this] { return oneConcept(); });
    rule(acProcCta, [this] { return oneConcept(); });
    // A concept liquidated by a predefined procedure has no formula of its own.
    rule(acFormula, [this] {
        return oneConcept() && FormHelpers::fieldText(dmLocal->tbConceptos, QStringLiteral("CodigoLiq")).isEmpty();
    });
    acExcel->setUpdateHandler([](Action& self) { self.setEnabled(true); });

    for (Action* a : {acNuevoTNom, acEditarTNom, acEliminarTNom})
        a->setExecuteHandler([this](Action& self) { acNuevoTNomExecute(self.Tag()); });
    for (Action* a : {acNuevoConc, acEditarConc, acEliminarConc})
        a->setExecuteHandler([this](Action& self) { acNuevoConcExecute(self.Tag()); });
    acFormula->setExecuteHandler([this](Action&) { openScript(QStringLiteral("TfrmPayrollConceptsProc")); });
    acProcCta->setExecuteHandler([this](Action&) { openScript(QStringLiteral("TfrmPayrollConceptsPCta")); });
    acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvConcepto, QStringLiteral("Conceptos")); });

    QObject::connect(tvTipoNom, &QTreeWidget::currentItemChanged, this, [this] {
        if (!FLoading)
            widgets_detail::runGuarded([this] { tvTipoNomChange(); });
    });
    tvTipoNom->OnDblClick = [this](TreeListNode*) {
        acEditarTNom->update();
        if (acEditarTNom->isEnabled())
            acEditarTNom->execute();
    };
    QObject::connect(tsFiltro, &QTabWidget::currentChanged, this, [this](int tab) {
        if (!FLoading)
            widgets_detail::runGuarded([this, tab] { tsFiltroChange(tab); });
    });
    // A concept dragged onto another nature: the tabs stay as they are while dragging.
    tsFiltro->DropBringsPageForward = false;
    tsFiltro->AcceptDropOnTab = [this](int tab) { return canDrop(tab); };
    tsFiltro->OnDropRowsOnTab = [this](int tab, const GridDragData& rows) {
        if (!rows.rows.empty() && !rows.rows.front().isEmpty() && dmLocal->tbConceptos->Active())
            dmLocal->tbConceptos->Locate(QStringLiteral("ConceptoId"), rows.rows.front().front());
        dropConcept(tab);
    };
}

// ---------------------------------------------------------------- creation and loading

void TfrmPayrollConceptsView::setIniParams()
{
    setGridParams(tvConcepto);
    TdmBase* dm = dmData();
    FormHelpers::setActionImages(dm, *acManager);
    if (dm && dm->ilImages) {
        tbTiposNom->setImages(dm->ilImages);
        tbConceptos->setImages(dm->ilImages);
        tvTipoNom->setImages(dm->ilImages);
    }
    FLoading = true;
    while (tsFiltro->count() > 0) {
        QWidget* page = tsFiltro->widget(0);
        tsFiltro->removeTab(0);
        delete page;
    }
    for (int i = 0; i < Payroll::natureCount(); ++i) {
        TabSheet* sheet = tsFiltro->addSheet(QStringLiteral("tsNaturaleza") + Payroll::natureCode(i), Payroll::natureName(i));
        sheet->setTag(Payroll::natureCode(i).toInt());
    }
    FLoading = false;
    tsFiltro->setMaximumHeight(tsFiltro->tabBar()->sizeHint().height() + 2);
    // The types' rows are a little taller than the default.
    tvTipoNom->setStyleSheet(QStringLiteral("QTreeView::item { height: 21px; }"));
    setFocusCtl(tvConcepto);
}

void TfrmPayrollConceptsView::doCreateForm(StringList& AParams)
{
    setIniParams();
    dmLocal = new TdmPayrollConcepts(this);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir los conceptos de liquidación."));
    auto* menu = new ToolBar(this, QStringLiteral("bmPrincipal"));
    menu->setWindowTitle(QStringLiteral("Menu Principal"));
    menu->hide();
    AddMenu(menu);
    dmLocal->setConexion(*dm, true);
    VerificarPermisos();
    FLoading = true;
    tsFiltro->setCurrentIndex(0);
    FLoading = false;
    doUpdateForm(AParams);
}

void TfrmPayrollConceptsView::VerificarPermisos()
{
    applyOptionGates(*acManager, *dmData(), kPayrollConceptsBpl,
                     {{QStringLiteral("TNM"), {QStringLiteral("acNuevoTNom"), QStringLiteral("acEliminarTNom")}},
                      {QStringLiteral("CON"), {QStringLiteral("acNuevoConc"), QStringLiteral("acEliminarConc")}},
                      {QStringLiteral("PRC"), {QStringLiteral("acFormula")}},
                      {QStringLiteral("CTA"), {QStringLiteral("acProcCta")}}});
}

void TfrmPayrollConceptsView::doUpdateForm(StringList&)
{
    if (!dmLocal)
        return;
    TClientDataSet* tipos = dmLocal->tbTiposNom;
    FLoading = true;
    struct Finally {
        TfrmPayrollConceptsView* form;
        ~Finally()
        {
            form->FLoading = false;
            form->dsConceptos->SetDataSet(form->dmLocal->tbConceptos);
            form->tvConcepto->setDataSource(form->dsConceptos);
            form->acManager->updateNow();
        }
    } finally{this};
    if (tipos->Active())
        tipos->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getTiposNomina"), QStringLiteral("TNomina"));
        // The types of this reply only; the dataset keeps its fields for the editors' answers.
        takeReplyRows(call.client(), tipos, dmLocal->tbTiposNomFld);
    }
    tvTipoNom->clear();
    TreeListNode* root = tvTipoNom->addNode(nullptr, kRaiz, QStringLiteral("homes"), 0, 0);
    root->SelectedImageName = QStringLiteral("homes");
    for (tipos->First(); !tipos->Eof(); tipos->Next())
        addTypeNode(FormHelpers::fieldText(tipos, QStringLiteral("NombreCalc")),
                    FormHelpers::fieldInt(tipos, QStringLiteral("TipoNomId")));
    root->setExpanded(true);
    tvTipoNom->setFocusedNode(root->childCount() > 0 ? root->childNode(0) : root);
    tvTipoNomChange();
}

TreeListNode* TfrmPayrollConceptsView::addTypeNode(const QString& ACaption, int ATipoNomId)
{
    TreeListNode* root = tvTipoNom->topNode(0);
    TreeListNode* node = tvTipoNom->addNode(root, ACaption, QStringLiteral("Folder"), 1, ATipoNomId);
    node->SelectedImageName = QStringLiteral("FolderOpen");
    return node;
}

// ---------------------------------------------------------------- type selection and natures

void TfrmPayrollConceptsView::tvTipoNomChange()
{
    TClientDataSet* conceptos = dmLocal->tbConceptos;
    tvConcepto->setDataSource(nullptr);
    struct Finally {
        TfrmPayrollConceptsView* form;
        ~Finally()
        {
            form->tvConcepto->setDataSource(form->dsConceptos);
            form->acManager->updateNow();
        }
    } finally{this};
    TreeListNode* node = tvTipoNom->focusedNode();
    if (!node || !node->parentNode()) {
        conceptos->SetFiltered(false);
        conceptos->Close();
        return;
    }
    const int tipo = node->Data.toInt();
    if (dmLocal->tbTiposNom->Active())
        dmLocal->tbTiposNom->Locate(QStringLiteral("TipoNomId"), tipo);
    conceptos->SetFiltered(false);
    // A type whose concepts cannot be loaded lists none, never those of the type before.
    if (conceptos->Active())
        conceptos->EmptyDataSet();
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getConceptosTipoNom"), QStringLiteral("TNomina"));
    call->AddParam(QStringLiteral("TipoNomId"), tipo);
    call->getDataSet(conceptos, dmLocal->tbConceptoFld, QStringLiteral("result"), true);
    if (dmLocal->tbPlanXConc->Active())
        dmLocal->tbPlanXConc->SetIndexFieldNames(QString());
    // The sheets of this type only: a reply without them puts its concepts in none.
    takeReplyTable(call.client(), dmLocal->tbPlanXConc, nullptr, QStringLiteral("Planillas"), false);
    dmLocal->tbPlanXConc->SetIndexFieldNames(QStringLiteral("ConceptoId;TipoLiqId"));
    dmLocal->CalcularPlanillasXConcepto();
    conceptos->SetFiltered(true);
    tsFiltroChange(tsFiltro->currentIndex());
}

void TfrmPayrollConceptsView::tsFiltroChange(int ATab)
{
    tvConcepto->setUpdatesEnabled(false);
    struct Finally {
        TfrmPayrollConceptsView* form;
        ~Finally()
        {
            form->tvConcepto->setUpdatesEnabled(true);
            form->acManager->updateNow();
        }
    } finally{this};
    const auto show = [this](const char* name, bool visible) {
        tvConcepto->columnByName(QLatin1String(name))->setVisible(visible);
    };
    show("tvConceptoCuentaCXP", false);
    TClientDataSet* conceptos = dmLocal ? dmLocal->tbConceptos : nullptr;
    if (ATab < 0 || !conceptos || !conceptos->Active())
        return;
    const int c = Payroll::natureCode(ATab).toInt();
    show("tvConceptoCuentaCXP", showsPayable(c));
    show("tvConceptoFrecuenciaNom", showsPeriods(c));
    show("tvConceptoPerGraciaNom", showsPeriods(c));
    for (const char* name : {"tvConceptoProSalario", "tvConceptoProVacacion", "tvConceptoProServicio", "tvConceptoProCesantia"})
        show(name, showsBenefits(c));
    conceptos->SetFilter(QStringLiteral("Naturaleza=") + QString::number(c));
    conceptos->SetFiltered(true);
    conceptos->First();
}

QString TfrmPayrollConceptsView::currentNature() const
{
    return Payroll::natureCode(tsFiltro->currentIndex());
}

bool TfrmPayrollConceptsView::typeSelected() const
{
    TreeListNode* node = tvTipoNom->focusedNode();
    return node && node->parentNode();
}

bool TfrmPayrollConceptsView::oneConcept() const
{
    return dmLocal && dmLocal->tbConceptos->Active() && GridHaveRecords(tvConcepto);
}

// ---------------------------------------------------------------- moving a concept

bool TfrmPayrollConceptsView::canDrop(int ATab) const
{
    return ATab >= 0 && ATab < tsFiltro->count() && ATab != tsFiltro->currentIndex();
}

void TfrmPayrollConceptsView::dropConcept(int ATab)
{
    TClientDataSet* conceptos = dmLocal->tbConceptos;
    if (!canDrop(ATab) || !conceptos->Active() || conceptos->IsEmpty())
        return;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("MoverConceptoNaturaleza"), QStringLiteral("TNomina"));
        call->AddParam(QStringLiteral("ConceptoId"), FormHelpers::fieldInt(conceptos, QStringLiteral("ConceptoId")));
        call->AddParam(QStringLiteral("Naturaleza"), Payroll::natureCode(ATab));
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    // On the client only: the concept shows under its new nature once the type is loaded again.
    conceptos->Delete();
    acManager->updateNow();
}

// ---------------------------------------------------------------- editors

void TfrmPayrollConceptsView::acNuevoTNomExecute(int AOperacion)
{
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(AOperacion));
    params.add(QStringLiteral("TipoNomId=%1").arg(FormHelpers::fieldInt(dmLocal->tbTiposNom, QStringLiteral("TipoNomId"))));
    FormHelpers::showModalForm(*this, kPayrollConceptsBpl, QStringLiteral("TfrmPayrollConceptsTNom"), params,
                               [this](StringList& r) { TipoNomEditFinish(r); });
}

void TfrmPayrollConceptsView::acNuevoConcExecute(int AOperacion)
{
    TreeListNode* node = tvTipoNom->focusedNode();
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(AOperacion));
    params.add(QStringLiteral("ConceptoId=%1").arg(FormHelpers::fieldInt(dmLocal->tbConceptos, QStringLiteral("ConceptoId"))));
    params.add(QStringLiteral("TipoNomId=") + (node ? node->Data.toString() : QStringLiteral("0")));
    params.add(QStringLiteral("NombreTipoNom=") + (node ? node->Caption() : QString()));
    params.add(QStringLiteral("Naturaleza=") + currentNature());
    FormHelpers::showModalForm(*this, kPayrollConceptsBpl, QStringLiteral("TfrmPayrollConceptsConc"), params,
                               [this](StringList& r) { ConceptoEditFinish(r); });
}

void TfrmPayrollConceptsView::openScript(const QString& AClass)
{
    StringList params;
    params.add(QStringLiteral("ConceptoId=%1").arg(FormHelpers::fieldInt(dmLocal->tbConceptos, QStringLiteral("ConceptoId"))));
    params.add(QStringLiteral("NombreConc=") + FormHelpers::fieldText(dmLocal->tbConceptos, QStringLiteral("NombreConc")));
    OpenNewForm(kPayrollConceptsBpl, AClass, &params, nullptr, true);
}

void TfrmPayrollConceptsView::TipoNomEditFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    TClientDataSet* tipos = dmLocal->tbTiposNom;
    // Without the stored type in the answer the tree takes nothing: the list's current
    // row is another type.
    const TClientDataSet* guardado = getClientDataSet(AResults, QStringLiteral("TipoNomina"));
    const bool conFila = guardado && guardado->Active() && !guardado->IsEmpty();
    UpdateRecordEdit(tipos, AResults, QStringLiteral("TipoNomina"), rcNone);
    const int operacion = AResults.values(QStringLiteral("Operacion")).toInt();
    TreeListNode* selected = tvTipoNom->focusedNode();
    switch (operacion) {
    case 0:
        if (conFila)
            tvTipoNom->setFocusedNode(addTypeNode(FormHelpers::fieldText(tipos, QStringLiteral("NombreCalc")),
                                                  FormHelpers::fieldInt(tipos, QStringLiteral("TipoNomId"))));
        break;
    case 1:
        if (selected && conFila)
            selected->setCaption(FormHelpers::fieldText(tipos, QStringLiteral("NombreCalc")));
        break;
    case 2:
        if (selected && selected->parentNode())
            delete selected;
        break;
    default:
        break;
    }
    acManager->updateNow();
}

void TfrmPayrollConceptsView::ConceptoEditFinish(StringList& AResults)
{
    UpdateRecordEdit(dmLocal->tbConceptos, AResults, QStringLiteral("Concepto"), rcNone);
    acManager->updateNow();
}

QUORLA_REGISTER_FORM(TfrmPayrollConceptsView);
