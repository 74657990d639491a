#include "framework/formfoundation/catalog/CatalogListForm.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "framework/formfoundation/catalog/CatalogSpecList.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ToolBar.h"

#include <QFileInfo>
#include <QGridLayout>
#include <cmath>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

// ---------------------------------------------------------------- tables

template class SpecList<DetailAction>;
template class SpecList<HeaderLabel>;

CatalogCall::~CatalogCall() = default;
DetailAction::~DetailAction() = default;
HeaderLabel::~HeaderLabel() = default;
CatalogListSpec::~CatalogListSpec() = default;

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

// ---------------------------------------------------------------- construction

CatalogListForm::CatalogListForm(const CatalogListSpec& ASpec, QObject* AOwner)
    : CatalogListForm(ASpec, catalogDefaultsAt(&ASpec), AOwner)
{
}

CatalogListForm::CatalogListForm(const CatalogListSpec& ASpec, const CatalogDefaults& ADefaults, QObject* AOwner)
    : TfrmBase(AOwner), FSpec(ASpec)
{
    applyCatalogDefaults(FSpec, ADefaults);
    if (const SpecProblems problems = validateSpec(FSpec); !problems.isEmpty()) {
        reportSpecProblems(FSpec.formClass, problems);
        throw AppError(specProblemsMessage(FSpec.formClass, problems));
    }
    setObjectName(FSpec.formClass);
    setFormClassName(FSpec.formClass);
    setCaption(FSpec.caption);
    buildComponents();
}

CatalogListForm::~CatalogListForm()
{
    // The grid goes before the datasets it shows.
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
}

Action* CatalogListForm::makeAction(const QString& AName, const QString& ACaption, const QString& AImage, int ATag)
{
    Action* a = acManager->addAction(AName, ACaption, this);
    a->setTag(ATag);
    a->setProperty("imageName", AImage);
    return a;
}

void CatalogListForm::buildComponents()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
    if (!FSpec.barTitle.isEmpty())
        tbMenu->setWindowTitle(FSpec.barTitle);
    layout->addWidget(tbMenu);

    pnHeader = new QWidget(this);
    pnHeader->setObjectName(QStringLiteral("pnHeader"));
    auto* header = new QGridLayout(pnHeader);
    for (int i = 0; i < FSpec.header.size(); ++i) {
        auto* caption = new QLabel(FSpec.header.at(i).caption, pnHeader);
        auto* value = new QLabel(pnHeader);
        value->setObjectName(QStringLiteral("lbHeader%1").arg(i));
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        header->addWidget(caption, i, 0);
        header->addWidget(value, i, 1);
        FHeaderValues << value;
    }
    header->setColumnStretch(1, 1);
    pnHeader->setVisible(!FSpec.header.isEmpty());
    layout->addWidget(pnHeader);

    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    layout->addWidget(tvDatos, 1);
    dsDatos = new TDataSource(this);
    dsDatos->setObjectName(QStringLiteral("dsDatos"));

    addSpecColumns(*tvDatos, FSpec.columns);

    // The standard actions, all sharing one execute method told apart by the tag.
    if (!FSpec.editorClass.isEmpty()) {
        acNuevo = makeAction(QStringLiteral("acNuevo"), QStringLiteral("Nuevo"), QStringLiteral("new"), 0);
        acEditar = makeAction(QStringLiteral("acEditar"), FSpec.editCaption, QStringLiteral("edit"), 1);
        acEliminar = makeAction(QStringLiteral("acEliminar"), QStringLiteral("Eliminar"), QStringLiteral("delete"), 2);
        const QList<Action*> std{acNuevo, acEditar, acEliminar};
        for (int i = 0; i < std.size(); ++i) {
            std[i]->setExecuteHandler([this](Action& a) { openEditor(a.Tag()); });
            if (i < FSpec.hints.size())
                std[i]->setHint(FSpec.hints.at(i));
        }
        acNuevo->setUpdateHandler([](Action& a) { a.setEnabled(handlerOrKeptRule(a)); });
        const auto rowRule = [this](Action& a) { a.setEnabled(handlerOrKeptRule(a) && GridHaveRecords(tvDatos)); };
        acEditar->setUpdateHandler(rowRule);
        acEliminar->setUpdateHandler(rowRule);
        tbMenu->addActionButton(acNuevo)->setObjectName(QStringLiteral("btNuevo"));
        tbMenu->addActionButton(acEditar)->setObjectName(QStringLiteral("btEditar"));
        tbMenu->addSeparator();
        tbMenu->addActionButton(acEliminar)->setObjectName(QStringLiteral("btEliminar"));
    }

    for (int i = 0; i < FSpec.details.size(); ++i) {
        const DetailAction& d = FSpec.details.at(i);
        Action* a = makeAction(d.name, d.caption, d.image, 0);
        if (!d.hint.isEmpty())
            a->setHint(d.hint);
        a->setExecuteHandler([this, i](Action&) { runDetail(FSpec.details.at(i)); });
        const bool needsRow = d.needsRow;
        a->setUpdateHandler([this, needsRow](Action& act) {
            act.setEnabled(handlerOrKeptRule(act) && (!needsRow || GridHaveRecords(tvDatos)));
        });
        if (d.button) {
            if (!FDetailSeparator)
                FDetailSeparator = tbMenu->addSeparator();
            tbMenu->addActionButton(a)->setObjectName(QStringLiteral("bt") + d.name.mid(2));
        }
        FDetails << a;
    }

    if (!FSpec.excelName.isEmpty()) {
        acExcel = makeAction(QStringLiteral("acExcel"), QStringLiteral("Copiar a Excel"), QStringLiteral("excel"), 0);
        acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvDatos, FSpec.excelName); });
        acExcel->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });
    }
    if (acExcel && FSpec.excelOnBar) {
        tbMenu->addSeparator();
        tbMenu->addActionButton(acExcel)->setObjectName(QStringLiteral("btExcel"));
    } else if (acExcel) {
        auto* tools = new QMenu(QStringLiteral("Herramientas"), this);
        tools->setObjectName(QStringLiteral("mnHerramientas"));
        tools->addAction(acExcel);
        tbMenu->addSeparator();
        QAction* toolsAction = tools->menuAction();
        toolsAction->setObjectName(QStringLiteral("acHerramientas"));
        toolsAction->setProperty("imageName", QStringLiteral("tools"));
        if (auto* bt = tbMenu->addActionButton(toolsAction)) {
            bt->setObjectName(QStringLiteral("btHerramientas"));
            bt->setPopupMode(QToolButton::InstantPopup);
        }
    }

    // Pick-list actions: hidden until "RETURN=SI" asks for them.
    acAceptar = makeAction(QStringLiteral("acAceptar"), QStringLiteral("Seleccionar"), QStringLiteral("close"), 0);
    acAceptar->setExecuteHandler([this](Action&) { selectResult(); });
    acAceptar->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos)); });
    acAceptar->setVisible(false);
    if (FSpec.hints.size() > 3)
        acAceptar->setHint(FSpec.hints.at(3));
    FPickSeparator = tbMenu->addSeparator();
    FPickSeparator->setObjectName(QStringLiteral("sepAceptar"));
    FPickSeparator->setVisible(false);
    tbMenu->addActionButton(acAceptar)->setObjectName(QStringLiteral("btAceptar"));
    acCerrar = makeAction(QStringLiteral("acCerrar"), QStringLiteral("Cerrar"), QStringLiteral("close"), 0);
    acCerrar->setExecuteHandler([this](Action&) { Close(mrCancel); });
    acCerrar->setHint(QStringLiteral("Cerrar Ventana"));

    tvDatos->OnDblClick = [this] {
        if (FSpec.dblClick == CatalogListSpec::Dbl::None)
            return;
        // A list without an editor opens its first detail.
        if (!acEditar) {
            if (FSpec.dblClick == CatalogListSpec::Dbl::Detail && !FDetails.isEmpty()) {
                FDetails.first()->update();
                if (FDetails.first()->isEnabled())
                    FDetails.first()->execute();
            }
            return;
        }
        acEditar->update();
        if (!acEditar->isEnabled())
            return;
        if (FSpec.dblClick == CatalogListSpec::Dbl::Detail && !FDetails.isEmpty())
            FDetails.first()->execute();
        else
            acEditar->execute();
    };
    if (FSpec.style)
        tvDatos->OnGetContentStyle = [this](const GridRecord& r, GridColumn* c) { return FSpec.style(*this, r, c); };
    if (FSpec.groupRowHeight > 0)
        tvDatos->setGroupRowHeight(FSpec.groupRowHeight);
    if (FSpec.columnAutoWidth)
        tvDatos->setColumnAutoWidth(true);
}

Action* CatalogListForm::detailAction(const QString& AName) const
{
    for (Action* a : FDetails)
        if (sameName(a->objectName(), AName))
            return a;
    return acManager->find(AName);
}

// ---------------------------------------------------------------- creation and loading

void CatalogListForm::setIniParams()
{
    setGridParams(tvDatos);
    // Action images by name from the session's image list.
    if (TdmBase* dm = dmData()) {
        tbMenu->setImages(dm->ilImages);
        const auto setImage = [dm](QAction* a) {
            const QString image = a->property("imageName").toString();
            if (image.isEmpty() || !dm->ilImages)
                return;
            const int index = dm->getImageIndex(image);
            if (index >= 0)
                a->setIcon(dm->ilImages->icon(index));
        };
        for (const auto& a : acManager->actions())
            if (a)
                setImage(a);
        for (QAction* a : tbMenu->actions())
            setImage(a);
        setColumnImages(*tvDatos, FSpec.columns, dm);
    }
    if (acNuevo) {
        acNuevo->setShortcut(QKeySequence(Qt::Key_Insert));
        acEditar->setShortcut(FSpec.editKey);
        acEliminar->setShortcut(QKeySequence(Qt::Key_Delete));
    }
    for (int i = 0; i < FDetails.size(); ++i) {
        const QKeySequence key = FSpec.details.at(i).shortcut;
        if (!key.isEmpty() && (!acEditar || key != FSpec.editKey))
            FDetails.at(i)->setShortcut(key);
    }
}

void CatalogListForm::doCreateForm(StringList& AParams)
{
    // Here rather than in the constructor, where a subclass's override would not run yet.
    if (!FActionsCreated) {
        FActionsCreated = true;
        createActions();
    }
    setIniParams();
    // The grid has the focus when the form shows: Enter, Tab and the filter row work at once.
    if (!FocusCtl())
        setFocusCtl(tvDatos);
    dmLocal = FSpec.dataModule ? FSpec.dataModule(this) : new ModuleData(this);
    if (!dmLocal->parent())
        dmLocal->setParent(this);

    for (const QString& key : FSpec.contextKeys) {
        bool ok = false;
        const int v = AParams.values(key).trimmed().toInt(&ok);
        FCtx.insert(key.toLower(), QString::number(ok ? v : 0));
    }
    for (const QString& key : FSpec.contextStrings)
        FCtx.insert(key.toLower(), AParams.values(key));
    for (const auto& [key, value] : FSpec.contextDefaults)
        if (FCtx.value(key.toLower()).isEmpty())
            FCtx.insert(key.toLower(), value);

    if (FSpec.addMenu)
        AddMenu(tbMenu);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir \"%1\".").arg(FSpec.caption));
    for (const auto& [key, name] : FSpec.sessionKeys)
        FCtx.insert(key.toLower(), QString::number(dm->sessionInt(name)));
    dmLocal->setConexion(*dm);
    if (!FSpec.suffixParam.isEmpty())
        FSuffix = AParams.values(FSpec.suffixParam).trimmed();
    afterCreate(AParams);
    if (!FSpec.gatesAfterLoad)
        VerificarPermisos();
    FPickMode = FSpec.pick.supported &&
                AParams.values(QStringLiteral("RETURN")).trimmed().compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0;
    setupPickMode();
    doUpdateForm(AParams);
    if (FSpec.gatesAfterLoad) {
        VerificarPermisos();
        updateActions();
    }
}

void CatalogListForm::VerificarPermisos()
{
    if (FSpec.gates.isEmpty())
        return;
    if (FSuffix.isEmpty()) {
        applyGates(*acManager, FSpec.gates, *dmData());
        return;
    }
    // The opening line names the program the by-option and variant rules ask from "4.0".
    QList<PermissionGate> gates = FSpec.gates.list();
    for (PermissionGate& g : gates)
        if (g.rule.kind == PermissionRule::ByOption || g.rule.kind == PermissionRule::Variant)
            g.rule.suffix = FSuffix;
    applyGates(*acManager, SpecList<PermissionGate>(gates), *dmData());
}

void CatalogListForm::setupPickMode()
{
    QAction* separator = FPickSeparator;
    const bool select = FPickMode && FSpec.pick.selectAction;
    acAceptar->setVisible(select);
    if (separator)
        separator->setVisible(select);
    if (select) {
        QList<QKeySequence> keys{FSpec.pick.selectKey};
        if (!FSpec.pick.alsoSelectKey.isEmpty())
            keys << FSpec.pick.alsoSelectKey;
        acAceptar->setShortcuts(keys);
        // Enter selecting leaves editing to Ctrl+Enter.
        if (acEditar && keys.contains(acEditar->shortcut()))
            acEditar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
        if (!FSpec.pick.selectNeedsRow)
            acAceptar->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });
    } else {
        acAceptar->setExecuteHandler(nullptr);
    }
    if (FPickMode)
        acCerrar->setShortcut(QKeySequence(Qt::Key_Escape));
    if (!FPickMode)
        return;
    // Hidden actions do nothing either: their keys must not reach them.
    withholdActions(*acManager, ActionSet(0, FSpec.pick.hideActions));
    for (const QString& name : FSpec.pick.hideActions)
        if (Action* a = acManager->find(name))
            a->setVisible(false);
    for (const QString& hide : FSpec.pick.hideColumns)
        for (int i = 0; i < tvDatos->ColumnCount(); ++i) {
            GridColumn* c = tvDatos->Columns(i);
            if (sameName(c->objectName(), hide) || sameName(c->FieldName(), hide) || c->Caption() == hide)
                c->setVisible(false);
        }
}

void CatalogListForm::doUpdateForm(StringList& AParams)
{
    (void)AParams;
    if (!dmLocal || !dmLocal->svrCont)
        return;
    TClientDataSet* target = dataset(FSpec.list.target);
    // The grid lets go of the rows while they are rebuilt and takes them back in every case.
    dsDatos->SetDataSet(nullptr);
    struct Rebind {
        CatalogListForm* form;
        TClientDataSet* target;
        ~Rebind()
        {
            form->dsDatos->SetDataSet(target);
            form->tvDatos->setDataSource(form->dsDatos);
        }
    };
    {
        Rebind rebind{this, target};
        target->SetIndexFieldNames(QString());
        const QString cls = FSpec.list.serverClass.isEmpty() ? FSpec.serverClass : FSpec.list.serverClass;
        TTCPClientCall call(*dmLocal->svrCont, FSpec.list.method, cls);
        for (const CallParam& p : FSpec.list.params)
            addParam(call.client(), p);
        addListParams(call.client());
        // A reply without the list, or without a side table, has no rows of it: never those
        // of the load before (the grid keeps its columns).
        takeReplyRows(call.client(), target,
                      FSpec.list.fieldsTemplate.isEmpty() ? nullptr : dataset(FSpec.list.fieldsTemplate),
                      FSpec.list.reply);
        for (const auto& [reply, name] : FSpec.list.sides)
            takeReplyRows(call.client(), dataset(name), nullptr, reply, false);
        if (!FSpec.list.index.isEmpty() && target->Active())
            target->SetIndexFieldNames(FSpec.list.index);
        if (target->Active())
            target->First();
        bindColumns();
    }
    for (int i = 0; i < FHeaderValues.size(); ++i)
        FHeaderValues.at(i)->setText(FSpec.header.at(i).value ? FSpec.header.at(i).value(*this) : QString());
    afterLoad();
    if (FSpec.afterLoad)
        FSpec.afterLoad(*this);
    updateActions();
}

void CatalogListForm::bindColumns()
{
    // Names shown from a dataset of the form follow its rows of this load.
    for (const ColumnSpec& c : FSpec.columns) {
        if (c.names.dataset.isEmpty())
            continue;
        GridColumn* col = tvDatos->columnByField(c.field);
        if (!col)
            continue;
        col->ImageItems.Clear();
        for (const auto& [stored, shown] : c.valueMap)
            col->ImageItems.Add(shown, stored);
        TClientDataSet* ds = dataset(c.names.dataset);
        if (!ds->Active() || !ds->FindField(c.names.keyField) || !ds->FindField(c.names.nameField))
            continue;
        const int keep = ds->RecNo();
        ds->First();
        while (!ds->Eof()) {
            col->ImageItems.Add(ds->FieldByName(c.names.nameField)->AsString(),
                                ds->FieldByName(c.names.keyField)->AsString());
            ds->Next();
        }
        if (keep > 0)
            ds->SetRecNo(keep);
    }
    tvDatos->refresh();
}

// ---------------------------------------------------------------- values

TClientDataSet* CatalogListForm::dataset(const QString& AName) const
{
    const QString name = AName.isEmpty() ? FSpec.list.target : AName;
    if (!dmLocal)
        return nullptr;
    if (TClientDataSet* ds = dmLocal->dataset(name))
        return ds;
    return dmLocal->addDataSet(DataSetSpec{name, {}, {}, {}});
}

QString CatalogListForm::str(const QString& ADataSet, const QString& AField) const
{
    TClientDataSet* ds = dataset(ADataSet);
    if (!ds || !ds->Active() || ds->IsEmpty())
        return QString();
    TField* f = ds->FindField(AField);
    return f ? f->AsString() : QString();
}

int CatalogListForm::num(const QString& ADataSet, const QString& AField) const
{
    TClientDataSet* ds = dataset(ADataSet);
    if (!ds || !ds->Active() || ds->IsEmpty())
        return 0;
    TField* f = ds->FindField(AField);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

int CatalogListForm::ctx(const QString& AKey) const
{
    return FCtx.value(AKey.toLower()).toInt();
}

QString CatalogListForm::ctxStr(const QString& AKey) const
{
    return FCtx.value(AKey.toLower());
}

void CatalogListForm::setCtx(const QString& AKey, const QString& AValue)
{
    FCtx.insert(AKey.toLower(), AValue);
}

QLabel* CatalogListForm::headerValue(int i) const
{
    return i >= 0 && i < FHeaderValues.size() ? FHeaderValues.at(i) : nullptr;
}

bool CatalogListForm::hasRow() const
{
    TClientDataSet* ds = tbDatos();
    return ds && ds->Active() && !ds->IsEmpty() && tvDatos->isFocusedRowDataRow();
}

QString CatalogListForm::rowValue(const QString& AField) const
{
    if (!hasRow())
        return QString();
    TField* f = tbDatos()->FindField(AField);
    return f ? f->AsString() : QString();
}

void CatalogListForm::addParam(TTCPClient& ACall, const CallParam& AParam) const
{
    const QString source = AParam.sourceName();
    switch (AParam.from.kind) {
    case ParamSource::Context:
        if (FSpec.contextKeys.contains(source, Qt::CaseInsensitive))
            ACall.AddParam(AParam.name, ctx(source));
        else
            ACall.AddParam(AParam.name, ctxStr(source));
        break;
    case ParamSource::DataSet:
        ACall.AddParam(AParam.name, dataset(source));
        break;
    case ParamSource::Constant:
        if (AParam.from.value.typeId() == QMetaType::Int || AParam.from.value.typeId() == QMetaType::LongLong)
            ACall.AddParam(AParam.name, int64_t(AParam.from.value.toLongLong()));
        else
            ACall.AddParam(AParam.name, AParam.from.value.toString());
        break;
    case ParamSource::RowField:
        ACall.AddParam(AParam.name, hasRow() ? rowValue(source) : AParam.from.value.toString());
        break;
    case ParamSource::Control:
    case ParamSource::Operation:
        // Refused by the table check.
        break;
    }
}

StringList CatalogListForm::buildParams(const CallParams& ALines, int AOp) const
{
    StringList out;
    for (const CallParam& l : ALines) {
        QString value;
        switch (l.from.kind) {
        case ParamSource::Operation:
            if (AOp < 0)
                continue;
            value = QString::number(AOp);
            break;
        case ParamSource::Context:
            value = ctxStr(l.sourceName());
            break;
        case ParamSource::RowField:
            value = hasRow() ? rowValue(l.sourceName()) : l.from.value.toString();
            break;
        case ParamSource::Constant:
            value = l.from.value.toString();
            break;
        case ParamSource::DataSet:
        case ParamSource::Control:
            // Refused by the table check.
            continue;
        }
        out.add(l.name + QLatin1Char('=') + value);
    }
    return out;
}

StringList CatalogListForm::editorParamList(int AOperation) const
{
    return buildParams(FSpec.editorParams, AOperation);
}

// ---------------------------------------------------------------- actions

void CatalogListForm::openEditor(int AOperation)
{
    StringList params = editorParamList(AOperation);
    QPointer<CatalogListForm> self(this);
    TfrmBase* editor = CreateNewForm(editorLibrary(), FSpec.editorClass, &params,
                                     [self](QObject* s, StringList& r) {
                                         if (self)
                                             self->EditFinish(s, r);
                                     });
    if (editor)
        editor->showModal();
    if (!self)
        return;
    if (FSpec.reloadAfterEdit) {
        StringList none;
        doUpdateForm(none);
    }
    updateActions();
}

void CatalogListForm::EditFinish(QObject* ASender, StringList& AResults)
{
    (void)ASender;
    if (AResults.count() == 0)
        return;
    TClientDataSet* target = tbDatos();
    if (!target || !target->Active())
        return;
    const TRecOperation op = getRecOperation(AResults);
    const GridColumn* focused = tvDatos->focusedColumn();
    UpdateRecordEdit(target, AResults, FSpec.resultName, rcNone, FSpec.keyFields.join(QLatin1Char(';')));
    afterEdit(op, AResults);
    tvDatos->refresh();
    // The rebuilt grid stands again on the row the editor left and the cell that was focused.
    if (target->Active() && !target->IsEmpty())
        tvDatos->focusRecNo(target->RecNo(), focused);
}

void CatalogListForm::runDetail(const DetailAction& ADetail)
{
    StringList params = buildParams(ADetail.params);
    QString library = ADetail.library.isEmpty() ? FSpec.library : ADetail.library;
    if (ADetail.libraryFromRule && dmData())
        library = ADetail.libraryFromRule->resolve(*dmData()).first;
    TProcFrmBase finish;
    if (ADetail.withFinish) {
        QPointer<CatalogListForm> self(this);
        finish = [self](QObject* s, StringList& r) {
            if (self)
                self->EditFinish(s, r);
        };
    }
    if (ADetail.openNew) {
        OpenNewForm(library, ADetail.formClass, &params, std::move(finish), ADetail.sameForm);
        return;
    }
    if (TfrmBase* f = CreateNewForm(library, ADetail.formClass, &params, std::move(finish)))
        f->showModal();
}

QString CatalogListForm::editorLibrary() const
{
    if (!FSpec.editorLibraryFromRule || !dmData())
        return FSpec.library;
    // The program the gates ask is the one the editor opens under, suffix included.
    PermissionRule rule = *FSpec.editorLibraryFromRule;
    if (!FSuffix.isEmpty() && (rule.kind == PermissionRule::ByOption || rule.kind == PermissionRule::Variant))
        rule.suffix = FSuffix;
    return rule.resolve(*dmData()).first;
}

void CatalogListForm::selectResult()
{
    if (!hasRow() && FSpec.pick.selectNeedsRow)
        return;
    QString value = FSpec.pick.result ? FSpec.pick.result(*this) : rowValue(FSpec.pick.resultField);
    if (FSpec.pick.convert == PickResult::Number && !FSpec.pick.result) {
        // A whole number, never a formatted one: "5001", and 110 for the code "0110".
        bool ok = false;
        const double number = value.trimmed().toDouble(&ok);
        value = QString::number(ok ? qint64(std::llround(number)) : 0);
    }
    if (!FSpec.pick.keepResults)
        Results().clear();
    AddResultParam(QStringLiteral("result"), value);
    Close(mrOk);
}

void CatalogListForm::updateActions()
{
    acManager->updateNow();
}

void CatalogListForm::replaceRow(const QString& AKey)
{
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    if (trabajo->Active() && !trabajo->IsEmpty()) {
        // A reply without the key (only what changed) goes over the focused row.
        bool keyed = true;
        for (const QString& field : AKey.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            keyed = keyed && trabajo->FindField(field.trimmed());
        UpdateRecordCDS(trabajo, tbDatos(), rcMod, keyed ? AKey : QString());
    }
    tvDatos->refresh();
    updateActions();
}

void CatalogListForm::attachSupport(TTCPClient& AConn, const QString& AMethod, const QString& AClass, const QString& AKey,
                                    bool ANameFirst)
{
    const QString path = MessageService::instance().getOpenFileName(QStringLiteral("Adjuntar Soporte"), QString(),
                                                                    QStringLiteral("Todos los Archivos (*.*)|*.*"));
    if (path.isEmpty())
        return;
    {
        TTCPClientCall call(AConn, AMethod, AClass);
        call->AddParam(AKey, rowValue(AKey).toInt());
        ServerFiles::AttachNames names;
        if (ANameFirst) {
            call->AddParam(names.fileName, QFileInfo(path).fileName());
            names.fileName.clear();
        }
        // Read whole before it is sent: no other program can change it while the call runs.
        auto archivo = ServerFiles::attachFile(call.client(), path, names);
        // The reply's own row only: a reply that names none puts back no row of an earlier call.
        TClientDataSet* reply = dataset(QStringLiteral("tbTrabajo"));
        if (reply)
            reply->Close();
        call->getDataSet(reply);
    }
    replaceRow(AKey);
}

QToolButton* CatalogListForm::addBarButton(QAction* AAction, const QString& AButtonName, bool ANewGroup)
{
    // Before the tools' group, else before the pick-list group.
    QAction* before = FPickSeparator;
    const QList<QAction*> bar = tbMenu->actions();
    for (int i = 0; i < bar.size(); ++i)
        if (bar.at(i)->objectName() == QLatin1String("acHerramientas"))
            before = i > 0 && bar.at(i - 1)->isSeparator() ? bar.at(i - 1) : bar.at(i);
    if (ANewGroup)
        tbMenu->insertSeparator(before);
    tbMenu->insertAction(before, AAction);
    auto* bt = qobject_cast<QToolButton*>(tbMenu->widgetForAction(AAction));
    if (bt) {
        bt->setObjectName(AButtonName);
        if (AAction->menu())
            bt->setPopupMode(QToolButton::InstantPopup);
    }
    return bt;
}

Action* CatalogListForm::addSearchAction(std::function<void()> ARun, const QString& AHint)
{
    Action* a = makeAction(QStringLiteral("acBuscar"), QStringLiteral("Buscar"), QStringLiteral("find"), 0);
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    if (!AHint.isEmpty())
        a->setToolTip(AHint);
    a->setExecuteHandler([run = std::move(ARun)](Action&) { run(); });
    a->setUpdateHandler([](Action& self) { self.setEnabled(self.hasExecuteHandler()); });
    const QList<QAction*> bar = tbMenu->actions();
    tbMenu->insertAction(bar.isEmpty() ? nullptr : bar.first(), a);
    if (auto* bt = tbMenu->widgetForAction(a))
        bt->setObjectName(QStringLiteral("btBuscar"));
    return a;
}

// ---------------------------------------------------------------- table check

SpecProblems validateSpec(const CatalogListSpec& ASpec)
{
    SpecProblems problems;
    if (ASpec.formClass.trimmed().isEmpty())
        problems << QStringLiteral("la tabla no da la clase del formulario.");
    if (ASpec.list.method.trimmed().isEmpty())
        problems << QStringLiteral("la tabla no da el método de la lista.");
    if (ASpec.list.target.trimmed().isEmpty())
        problems << QStringLiteral("la lista no da el dataset que recibe \"result\".");
    const QStringList keys = ASpec.contextKeys + ASpec.contextStrings;
    const QString listCall = QStringLiteral("la llamada %1").arg(ASpec.list.method);
    checkParams(problems, ASpec.list.params,
                {ParamSource::Context, ParamSource::DataSet, ParamSource::Constant}, keys, listCall);
    for (const auto& [reply, target] : ASpec.list.sides)
        if (reply.trimmed().isEmpty() || target.trimmed().isEmpty())
            problems << QStringLiteral("%1 tiene un resultado adicional sin nombre o sin dataset.").arg(listCall);

    QStringList columns;
    for (const ColumnSpec& c : ASpec.columns) {
        if (c.field.trimmed().isEmpty())
            problems << QStringLiteral("la columna %1 no da su campo.").arg(c.objectName);
        checkUniqueName(problems, columns, c.objectName.isEmpty() ? QStringLiteral("tvDatos") + c.field : c.objectName,
                        QStringLiteral("columna"));
        if (!c.names.dataset.isEmpty() && (c.names.keyField.isEmpty() || c.names.nameField.isEmpty()))
            problems << QStringLiteral("la columna %1 toma nombres de %2 sin campo de clave o de nombre.")
                            .arg(c.field, c.names.dataset);
    }

    const QList<ParamSource::Kind> lineSources{ParamSource::Operation, ParamSource::Context, ParamSource::RowField,
                                               ParamSource::Constant};
    if (!ASpec.editorClass.isEmpty()) {
        checkParams(problems, ASpec.editorParams, lineSources, keys, QStringLiteral("las líneas del editor"));
        if (ASpec.keyFields.isEmpty())
            problems << QStringLiteral("la lista abre el editor %1 sin campos de clave.").arg(ASpec.editorClass);
        if (ASpec.resultName.trimmed().isEmpty())
            problems << QStringLiteral("la lista abre el editor %1 sin nombre de resultado.").arg(ASpec.editorClass);
    }
    if (ASpec.pick.supported && ASpec.pick.selectAction && ASpec.pick.resultField.trimmed().isEmpty() &&
        !ASpec.pick.result)
        problems << QStringLiteral("la lista de selección no da el campo que devuelve.");
    for (const PermissionGate& g : ASpec.gates)
        if (const QString p = ruleProblem(g.rule); !p.isEmpty())
            problems << p;

    for (const auto& [key, name] : ASpec.sessionKeys)
        if (!ASpec.contextKeys.contains(key, Qt::CaseInsensitive) || name.isEmpty())
            problems << QStringLiteral("la clave de sesión %1 no es una clave entera declarada.").arg(key);
    for (const auto& [key, value] : ASpec.contextDefaults)
        if (!ASpec.contextStrings.contains(key, Qt::CaseInsensitive))
            problems << QStringLiteral("el valor por defecto de %1 no es de una clave de texto declarada.").arg(key);
    if (ASpec.editorLibraryFromRule)
        if (const QString p = ruleProblem(*ASpec.editorLibraryFromRule); !p.isEmpty())
            problems << p;

    QStringList actions{QStringLiteral("acNuevo"), QStringLiteral("acEditar"), QStringLiteral("acEliminar"),
                        QStringLiteral("acExcel"), QStringLiteral("acAceptar"), QStringLiteral("acCerrar")};
    for (const DetailAction& d : ASpec.details) {
        checkUniqueName(problems, actions, d.name, QStringLiteral("acción"));
        if (!d.name.startsWith(QStringLiteral("ac")))
            problems << QStringLiteral("la acción %1 no empieza por \"ac\".").arg(d.name);
        if (d.formClass.trimmed().isEmpty())
            problems << QStringLiteral("la acción %1 no da el formulario que abre.").arg(d.name);
        checkParams(problems, d.params, lineSources, keys, QStringLiteral("las líneas de %1").arg(d.name));
        if (d.libraryFromRule)
            if (const QString p = ruleProblem(*d.libraryFromRule); !p.isEmpty())
                problems << p;
    }
    for (const QString& name : ASpec.pick.hideActions)
        if (!actions.contains(name, Qt::CaseInsensitive))
            problems << QStringLiteral("la lista de selección oculta la acción %1, que no existe.").arg(name);
    return problems;
}

// ---------------------------------------------------------------- registration

CatalogListRegistrar::CatalogListRegistrar(const CatalogListSpec& ASpec)
{
    const SpecProblems problems = validateSpec(ASpec);
    reportSpecProblems(ASpec.formClass, problems);
    const CatalogListSpec spec = ASpec;
    const QString origin = FormRegistry::originOf(this);
    // An unsound table still registers: opening it says what is wrong, the rest of the module works.
    // The module's defaults are read when a form is made: by then the whole module has loaded.
    FormRegistry::registerClass(
        ASpec.formClass,
        [spec, origin](QObject* owner) -> TfrmBase* {
            return new CatalogListForm(spec, catalogDefaults(origin), owner);
        },
        origin);
}
