#include "health/formengine/ReadingListForm.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/formengine/FormControls.h"
#include "health/common/AgeMath.h"
#include "health/formengine/ClinicalDataModule.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

using FormControls::tableText;

namespace {

const QString kAdmissionProgram = QStringLiteral("PATIENTADMISSION.BPL");

CatalogListSpec listSpecFor(const ReadingListSpec& s)
{
    CatalogListSpec c;
    c.formClass = tableText(s.className);
    c.caption = tableText(s.caption);
    c.library = tableText(s.recordLibrary);
    c.editorClass = tableText(s.recordClass);
    c.serverClass = QStringLiteral("THospital");
    c.contextKeys = {QStringLiteral("IngresoId"), QStringLiteral("FormId")};
    const QString key = tableText(s.keyField);
    // The list's own load reads the rows (doUpdateForm); the table names the call for the kit.
    c.list = CatalogCall{.method = QStringLiteral("getParamsListaSalida"), .target = QStringLiteral("tbDetalle")};
    QList<ColumnSpec> columns;
    for (const ReadingListColumn& col : s.columns) {
        StringPairs shown;
        if (col.items)
            for (const QString& item : tableText(col.items).split(QLatin1Char('|')))
                shown.append({item.section(QLatin1Char('='), 1), item.section(QLatin1Char('='), 0, 0)});
        columns << ColumnSpec{.objectName = QStringLiteral("tvDatos") + tableText(col.field),
                              .field = tableText(col.field),
                              .caption = tableText(col.caption),
                              .format = col.date ? QStringLiteral("dd/mm/yyyy") : tableText(col.format),
                              .valueMap = shown,
                              .align = col.date || col.centred ? Qt::AlignHCenter : Qt::Alignment{}};
    }
    c.columns = columns;
    // Each list hands its own form type to the record form, so two lists sharing a
    // default (Braden and Karnofsky, the checklist and nursing care) stay apart once
    // the hub gives them theirs.
    if (s.loadMethod)
        c.editorParams = {ctxLine(QStringLiteral("IngresoId")), rowLine(key, QString(), QStringLiteral("0")), opLine()};
    else
        c.editorParams = {ctxLine(QStringLiteral("IngresoId")), rowLine(key, QString(), QStringLiteral("0")), opLine(),
                          ctxLine(QStringLiteral("FormId"))};
    c.keyFields = {key};
    c.resultName = tableText(s.resultName);
    const PermissionGate design{.rule = fixedRule(kAdmissionProgram, QStringLiteral("DSG")),
                                .withheld = ActionSet(0, {QStringLiteral("acDiseno")})};
    if (s.newNeedsRight)
        c.gates = {PermissionGate{.rule = fixedRule(kAdmissionProgram, QStringLiteral("AMD")), .withheld = Act::New}, design};
    else
        c.gates = {design};
    c.dblClick = CatalogListSpec::Dbl::None;
    c.editCaption = tableText(s.modifyCaption);
    c.dataModule = [make = s.dataModule](QObject* owner) -> ModuleData* { return make(owner); };
    return c;
}

} // namespace

ListPrintActions addListPrintActions(ActionList& AActions, QWidget* AOwner, std::function<void(int)> APrint)
{
    ListPrintActions out;
    out.imprimir = AActions.addAction(QStringLiteral("acImprimir"), QStringLiteral("Imprimir Lecturas"), AOwner);
    out.imprimir->setTag(0);
    out.imprimir->setProperty("imageName", QStringLiteral("print"));
    out.preliminar = AActions.addAction(QStringLiteral("acPreliminar"), QStringLiteral("Presentación Preliminar"), AOwner);
    out.preliminar->setTag(1);
    out.diseno = AActions.addAction(QStringLiteral("acDiseno"), QStringLiteral("Modificar Diseño"), AOwner);
    out.diseno->setTag(2);
    for (Action* a : {out.imprimir, out.preliminar, out.diseno}) {
        a->setExecuteHandler([APrint](Action& act) { APrint(act.Tag()); });
        a->setUpdateHandler([](Action& act) { act.setEnabled(act.hasExecuteHandler()); });
    }
    auto* menu = new QMenu(AOwner);
    menu->addAction(out.imprimir);
    menu->addAction(out.preliminar);
    menu->addSeparator();
    menu->addAction(out.diseno);
    out.menu = new QAction(QStringLiteral("Imprimir"), AOwner);
    out.menu->setObjectName(QStringLiteral("acImprimirMenu"));
    out.menu->setProperty("imageName", QStringLiteral("print"));
    out.menu->setMenu(menu);
    return out;
}

PageControl* putOnOnePage(CatalogListForm& AList, const QString& ACaption)
{
    auto* pages = new PageControl(&AList, QStringLiteral("pcDatos"));
    TabSheet* page = pages->addSheet(QStringLiteral("tsDatos"), ACaption);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    auto* formLayout = static_cast<QVBoxLayout*>(AList.layout());
    formLayout->removeWidget(AList.tbMenu);
    formLayout->removeWidget(AList.tvDatos);
    pageLayout->addWidget(AList.tbMenu);
    pageLayout->addWidget(AList.tvDatos, 1);
    formLayout->addWidget(pages);
    formLayout->setStretchFactor(pages, 1);
    return pages;
}

ReadingListForm::ReadingListForm(const ReadingListSpec& ASpec, QObject* AOwner)
    : CatalogListForm(listSpecFor(ASpec), kitCatalogDefaults(), AOwner), FList(ASpec)
{
    // The bar and the grid stand on the list's one page.
    pcDatos = putOnOnePage(*this, tableText(FList.pageCaption));
    if (FList.barTitle)
        tbMenu->setWindowTitle(tableText(FList.barTitle));
    resize(720, 460);

    tvDatos->setFooterVisible(true);
    if (tvDatos->ColumnCount() > 0)
        tvDatos->Columns(0)->FooterSummary = {SummaryKind::Count, QStringLiteral(",0")};
}

ReadingListForm::~ReadingListForm() = default;

ClinicalDataModule* ReadingListForm::dm() const
{
    return static_cast<ClinicalDataModule*>(dmLocal);
}

void ReadingListForm::createActions()
{
    acNuevo->setText(tableText(FList.newCaption));
    acEditar->setText(tableText(FList.modifyCaption));
    // The records are never deleted from their list.
    withholdActions(*acManager, ActionSet(Act::Delete));
    acEliminar->setVisible(false);

    if (FList.viewCaption) {
        acVer = acManager->addAction(tableText(FList.viewAction), tableText(FList.viewCaption), this);
        acVer->setTag(6);
        acVer->setProperty("imageName", tableText(FList.viewImage));
        addBarButton(acVer, QStringLiteral("bt") + tableText(FList.viewAction).mid(2), false);
    }

    const ListPrintActions printing = addListPrintActions(*acManager, this, [this](int tag) { acImprimirExecute(tag); });
    acImprimir = printing.imprimir;
    acPreliminar = printing.preliminar;
    acDiseno = printing.diseno;
    addBarButton(printing.menu, QStringLiteral("btImprimir"), true);

    // New, modify and view share one handler, told apart by the tag.
    for (Action* a : {acNuevo, acEditar, acVer})
        if (a)
            a->setExecuteHandler([this](Action& act) { acNuevoExecute(act.Tag()); });
    acNuevo->setUpdateHandler([this](Action& a) { a.setEnabled(handlerOrKeptRule(a) && admissionOpen()); });
    // Modifying needs a row too: on an empty list there is nothing to modify.
    acEditar->setUpdateHandler([this](Action& a) {
        a.setEnabled(handlerOrKeptRule(a) && admissionOpen() && GridHaveRecords(tvDatos) && (!FList.loadMethod || ownRecentRow()));
    });
    if (acVer)
        acVer->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos)); });

    tvDatos->OnDblClick = nullptr;
    tvDatos->OnCellDblClick = [this](GridColumn*) {
        if (!acVer)
            return;
        acVer->update();
        if (acVer->isEnabled())
            acVer->execute();
    };
}

void ReadingListForm::afterCreate(StringList& AParams)
{
    (void)AParams;
    // After the standard grid options, which set a fixed caption height.
    if (FList.wrapHeaders) {
        tvDatos->setHeaderWordWrap(true);
        tvDatos->setHeaderHeight(0);
    }
    if (ctx(QStringLiteral("FormId")) == 0)
        setCtx(QStringLiteral("FormId"), QString::number(FList.defaultFormId));
    FIngresoId = ctx(QStringLiteral("IngresoId"));
    FFormId = ctx(QStringLiteral("FormId"));
    if (TdmBase* session = dmData())
        FUsuarioId = session->svrParams().values(QStringLiteral("UsuarioId")).trimmed().toInt();
}

bool ReadingListForm::ownRecentRow() const
{
    // A reading is corrected only by its author, within a day of the server's time.
    TClientDataSet* rows = dm()->dataset(QStringLiteral("tbDetalle"));
    if (!rows->Active() || rows->IsEmpty())
        return false;
    TField* fecha = rows->FindField(QStringLiteral("FechaIng"));
    TField* autor = rows->FindField(QStringLiteral("ModificaId"));
    if (!fecha || !autor || fecha->IsNull() || autor->IsNull() || !dm()->FFechaSys.isValid())
        return false;
    return fecha->AsDateTime() > dm()->FFechaSys.addDays(-1) && autor->AsInteger() == FUsuarioId;
}

int ReadingListForm::Edad() const
{
    TClientDataSet* ingreso = dm()->dataset(QStringLiteral("tbIngreso"));
    if (!ingreso->Active() || ingreso->IsEmpty())
        return 0;
    TField* ent = ingreso->FindField(QStringLiteral("FechaEnt"));
    TField* nac = ingreso->FindField(QStringLiteral("FechaNac"));
    if (!ent || !nac || ent->IsNull() || nac->IsNull())
        return 0;
    return AgeMath::calendarYears(nac->AsDateTime(), ent->AsDateTime());
}

bool ReadingListForm::admissionOpen() const
{
    const QString estado = str(QStringLiteral("tbIngreso"), QStringLiteral("Estado"));
    return estado == QLatin1String("AC") || estado == QLatin1String("SU");
}

void readWeightAndHeight(ClinicalDataModule& ADm, TTCPClient& ACall)
{
    TClientDataSet& datos = ADm.requireDataSet(QStringLiteral("tbTrabajo"));
    TClientDataSet& ingreso = ADm.requireDataSet(QStringLiteral("tbIngreso"));
    datos.Close();
    ACall.getDataSet(&datos, nullptr, QStringLiteral("NovedadData"), false);
    if (!datos.Active() || !ingreso.Active() || ingreso.IsEmpty())
        return;
    TField* nombre = datos.FindField(QStringLiteral("NombreVar"));
    TField* valor = datos.FindField(QStringLiteral("ValorNum"));
    if (!nombre || !valor)
        return;
    for (datos.First(); !datos.Eof(); datos.Next()) {
        const QString name = nombre->AsString();
        TField* target = name == QLatin1String("talla") ? ingreso.FindField(QStringLiteral("Talla"))
                         : name == QLatin1String("peso") ? ingreso.FindField(QStringLiteral("Peso"))
                                                         : nullptr;
        if (!target)
            continue;
        if (ingreso.State() == dsBrowse)
            ingreso.Edit();
        copyFieldValue(valor, target);
    }
    if (ingreso.State() != dsBrowse)
        ingreso.Post();
}

void ReadingListForm::doUpdateForm(StringList& AParams)
{
    (void)AParams;
    if (!dmLocal || !dmLocal->svrCont)
        return;
    ClinicalDataModule* local = dm();
    TClientDataSet* detalle = local->dataset(QStringLiteral("tbDetalle"));
    TClientDataSet* ingreso = local->dataset(QStringLiteral("tbIngreso"));
    TClientDataSet* trabajo = local->dataset(QStringLiteral("tbTrabajo"));
    // The grid lets go of the rows while they are rebuilt and takes them back in every case.
    dsDatos->SetDataSet(nullptr);
    struct Finally {
        ReadingListForm* form;
        ~Finally()
        {
            ClinicalDataModule* local = form->dm();
            form->dsDatos->SetDataSet(local->dataset(QStringLiteral("tbDetalle")));
            form->tvDatos->setDataSource(form->dsDatos);
            if (local->svrCont)
                local->svrCont->CloseConexion();
        }
    };
    {
        Finally fin{this};
        const bool readings = FList.loadMethod != nullptr;
        TTCPClientCall call(*local->svrCont, readings ? tableText(FList.loadMethod) : QStringLiteral("getParamsListaSalida"),
                            QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        if (readings && FList.loadParams)
            FList.loadParams(*this, call.client());
        if (readings) {
            // A reply without the rows shows none, never those of the load before (the grid
            // keeps its columns).
            takeReplyRows(call.client(), detalle,
                          FList.detailFields ? local->dataset(QStringLiteral("tbDetalleFld")) : nullptr);
            call->getDataSet(ingreso, local->dataset(QStringLiteral("tbIngresoFld")), QStringLiteral("Ingreso"), false);
            if (FList.loaded)
                FList.loaded(*this, call.client());
        } else {
            call->AddParam(QStringLiteral("FormId"), FFormId);
            call->getDataSet(ingreso, local->dataset(QStringLiteral("tbIngresoFld")), QStringLiteral("Ingreso"));
            takeReplyRows(call.client(), detalle, nullptr, QStringLiteral("Novedad"), false);
        }
        trabajo->Close();
        call->getDataSet(trabajo, nullptr, QStringLiteral("FechaSys"), false);
        local->FFechaSys = QDateTime();
        if (trabajo->Active() && !trabajo->IsEmpty())
            if (TField* f = trabajo->FindField(QStringLiteral("FechaSys")))
                local->FFechaSys = f->AsDateTime();
        if (detalle->Active())
            detalle->First();
    }
    // A column shows its fallback field when the reply names the value so.
    for (const ReadingListColumn& col : FList.columns)
        if (col.fallback)
            for (int i = 0; i < tvDatos->ColumnCount(); ++i)
                if (GridColumn* column = tvDatos->Columns(i); column->objectName() == QStringLiteral("tvDatos") + tableText(col.field)) {
                    const bool own = detalle->Active() && detalle->FindField(tableText(col.field));
                    column->setFieldName(own ? tableText(col.field) : tableText(col.fallback));
                }
    tvDatos->refresh();
    updateActions();
}

void ReadingListForm::acNuevoExecute(int ATag)
{
    StringList params = buildParams(spec().editorParams, ATag);
    // A new record has no id of its own yet, whichever row is focused.
    if (ATag == 0)
        params.setValue(tableText(FList.keyField), QStringLiteral("0"));
    if (FList.passesAge) {
        // The age goes before the operation.
        const QString op = params.values(QStringLiteral("Operacion"));
        params.setValue(QStringLiteral("Operacion"), QString());
        params.setValue(QStringLiteral("Edad"), QString::number(Edad()));
        params.setValue(QStringLiteral("Operacion"), op);
    }
    QPointer<ReadingListForm> self(this);
    TProcFrmBase finish = [self](QObject*, StringList& AResults) {
        if (self)
            self->recordClosed(AResults);
    };
    if (FList.docked) {
        OpenNewForm(tableText(FList.recordLibrary), tableText(FList.recordClass), &params, std::move(finish), true);
    } else if (TfrmBase* record = CreateNewForm(tableText(FList.recordLibrary), tableText(FList.recordClass), &params,
                                                std::move(finish))) {
        record->showModal();
    }
    if (self)
        updateActions();
}

void ReadingListForm::recordClosed(StringList& AResults)
{
    // Cancel and view hand back nothing.
    if (AResults.count() == 0)
        return;
    TClientDataSet* rows = dm()->dataset(QStringLiteral("tbDetalle"));
    TClientDataSet* record = getClientDataSet(AResults, tableText(FList.resultName));
    if (!record || !record->Active() || record->IsEmpty())
        return;
    const TRecOperation op = getRecOperation(AResults);
    const QString keyName = tableText(FList.keyField);
    TField* key = record->FindField(keyName);
    const bool listed = rows->Active() && key && rows->FindField(keyName) && rows->Locate(keyName, key->Value());
    // The record has been saved: the list is read again once the record has closed, so a
    // read that fails is shown without holding the saved record open to be saved again.
    const auto readAgain = [this] {
        postDeferred([this] {
            StringList none;
            doUpdateForm(none);
        });
    };
    if (op == rcMod && !listed) {
        // The modified row is not among those shown: the list is read again rather than
        // another record being overwritten.
        readAgain();
        return;
    }
    if (op == rcAdd && rows->Active())
        AppendRecordCDS(record, rows);
    else if (op == rcMod)
        CopyRecordCDS(record, rows, false);
    else if (op == rcAdd) {
        readAgain();
        return;
    }
    tvDatos->refresh();
    updateActions();
}

QString ReadingListForm::reportCode() const
{
    return tableText(FList.reportCode);
}

void ReadingListForm::acImprimirExecute(int ATag)
{
    ClinicalDataModule* local = dm();
    TdmPrint print(this);
    struct Finally {
        ClinicalDataModule* local;
        ~Finally()
        {
            if (local->svrCont)
                local->svrCont->CloseConexion();
        }
    } fin{local};
    print.setServerConn(local->svrCont, dmData() ? dmData()->getEmpresaId() : 0);
    if (FList.printRowsReady)
        FList.printRowsReady(*this);
    {
        TTCPClientCall call(*local->svrCont, QStringLiteral("getNovedadImpr"), QStringLiteral("THospital"));
        call->getDataSet(local->dataset(QStringLiteral("tbEmpresa")), nullptr, QStringLiteral("Empresa"));
    }
    const PrintBinding binding{.code = reportCode(),
                               .datasets = {{.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                                            {.userName = QStringLiteral("Ingreso"), .dataset = QStringLiteral("tbIngreso")},
                                            {.userName = tableText(FList.rowsName), .dataset = tableText(FList.printRows)}}};
    runPrintBinding(print, binding, [local](const QString& name) { return local->dataset(name); }, ATag,
                    designOptions(*acDiseno));
}
