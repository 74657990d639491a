#include "budget/common/BudgetDocListForm.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/common/BudgetRules.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/catalog/ServerImport.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

BudgetDocListForm::BudgetDocListForm(const BudgetDocSpec& ASpec, DataFactory AMakeData, QObject* AOwner)
    : TfrmBase(AOwner), FSpec(ASpec), FMakeData(AMakeData)
{
    setCaption(FSpec.listCaption);
    buildComponents();
    buildRules();
}

BudgetDocListForm::~BudgetDocListForm()
{
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
}

TClientDataSet* BudgetDocListForm::documentos() const
{
    return dmLocal ? dmLocal->dataset(QStringLiteral("tbDocumentos")) : nullptr;
}

TClientDataSet* BudgetDocListForm::criterios() const
{
    return dmLocal ? dmLocal->dataset(QStringLiteral("tbParams")) : nullptr;
}

// ---------------------------------------------------------------- building

void BudgetDocListForm::buildComponents()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    const auto action = [this](const char* name, const QString& caption, const char* image, int tag = 0) {
        return FormHelpers::addAction(*acManager, this, QLatin1String(name), caption, QLatin1String(image), tag);
    };
    acBuscar = action("acBuscar", QStringLiteral("Buscar"), "find");
    acBuscar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    acNuevo = action("acNuevo", QStringLiteral("Nuevo"), "new", 0);
    acNuevo->setShortcut(QKeySequence(Qt::Key_Insert));
    if (!FSpec.newHint.isEmpty())
        acNuevo->setToolTip(FSpec.newHint);
    acCopiar = action("acCopiar", QStringLiteral("Duplicar Documento"), "");
    acCopiar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    acEditar = action("acEditar", QStringLiteral("Editar"), "edit", 1);
    acEditar->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    acAnular = action("acAnular", QStringLiteral("Anular"), "cancel", 3);
    acAnular->setShortcut(QKeySequence(Qt::Key_Delete));
    acEliminar = action("acEliminar", FSpec.deleteCaption, "delete");
    acEliminar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    acDesAnular = action("acDesAnular", QStringLiteral("Reversar Anulación"), "undelete");
    acDetalle = action("acDetalle", FSpec.detailCaption, "detail");
    if (!FSpec.detailHint.isEmpty())
        acDetalle->setToolTip(FSpec.detailHint);
    acDetalle->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acAsentar = action("acAsentar", QStringLiteral("Cerrar Documento"), "book");
    acAsentar->setShortcut(QKeySequence(Qt::Key_F2));
    acDesAsentar = action("acDesAsentar", QStringLiteral("Abrir Documento"), "unbook");
    acDesAsentar->setShortcut(QKeySequence(Qt::Key_F3));
    acContabilizar = new StateToggleAction(QStringLiteral("acContabilizar"), acAsentar, acDesAsentar,
                                           [this] { return estado() == QLatin1String("CE"); }, this);
    acManager->add(acContabilizar);
    acImprimir = action("acImprimir", QStringLiteral("Imprimir"), "print");
    acImprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    acImpDispo = action("acImpDispo", FSpec.printDocCaption, "");
    acImpSol = action("acImpSol", FSpec.printSolCaption, "");
    acExcel = action("acExcel", QStringLiteral("Copiar a Excel"), "excel");
    if (!FSpec.mListImport.isEmpty())
        acPegar = action("acPegar", FSpec.listImportCaption, "paste");
    acVerificar = action("acVerificar", FSpec.verifyCaption, "");
    if (!FSpec.mAttach.isEmpty())
        acAdjuntar = action("acAdjuntar", QStringLiteral("Adjuntar Archivo"), "attach");

    tbDocumentos = new ToolBar(this, QStringLiteral("tbDocumentos"));
    tbDocumentos->setWindowTitle(QStringLiteral("Documentos"));
    const auto button = [this](QAction* a, QMenu* drop = nullptr) {
        QToolButton* b = tbDocumentos->addActionButton(a);
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        if (drop) {
            b->setMenu(drop);
            b->setPopupMode(QToolButton::MenuButtonPopup);
        }
        return b;
    };
    // What the member does not offer is not on the bar (nor in a drop-down).
    if (FSpec.listSearch)
        button(acBuscar);
    QMenu* nuevo = nullptr;
    if (!FSpec.mDuplicate.isEmpty() || FSpec.copyInEditor) {
        nuevo = new QMenu(this);
        nuevo->addAction(acCopiar);
    }
    button(acNuevo, nuevo);
    button(acEditar);
    tbDocumentos->addSeparator();
    QMenu* anular = nullptr;
    if (!FSpec.mDelete.isEmpty()) {
        anular = new QMenu(this);
        anular->addAction(acEliminar);
    }
    button(acAnular, anular);
    if (!FSpec.mRevive.isEmpty())
        button(acDesAnular);
    tbDocumentos->addSeparator();
    button(acDetalle);
    button(acContabilizar);
    QMenu* imprimir = nullptr;
    if (!FSpec.printDocCaption.isEmpty()) {
        imprimir = new QMenu(this);
        imprimir->addAction(acImpDispo);
        if (!FSpec.printSolCaption.isEmpty())
            imprimir->addAction(acImpSol);
    }
    button(acImprimir, imprimir);
    tbDocumentos->addSeparator();
    mnHerramientas = new QMenu(QStringLiteral("Herramientas"), this);
    mnHerramientas->setObjectName(QStringLiteral("mnHerramientas"));
    mnHerramientas->addAction(acExcel);
    if (acPegar)
        mnHerramientas->addAction(acPegar);
    if (acAdjuntar && !FSpec.attachAfterSeparator)
        mnHerramientas->addAction(acAdjuntar);
    mnHerramientas->addSeparator();
    if (acAdjuntar && FSpec.attachAfterSeparator)
        mnHerramientas->addAction(acAdjuntar);
    mnHerramientas->addAction(acVerificar);
    mnHerramientas->menuAction()->setObjectName(QStringLiteral("acHerramientas"));
    mnHerramientas->menuAction()->setProperty("imageName", QStringLiteral("tools"));
    tbDocumentos->addActionButton(mnHerramientas->menuAction())->setPopupMode(QToolButton::InstantPopup);
    layout->addWidget(tbDocumentos);

    dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    for (const BudgetListColumn& c : FSpec.columns) {
        GridColumn* col = tvDatos->addColumn(c.name, c.field, c.caption);
        if (!c.format.isEmpty())
            col->DisplayFormat = c.format;
        col->Options.Sorting = c.sorting;
        col->Options.Filtering = c.filtering;
        col->setVisible(!c.hidden && !c.adjustmentOnly);
        col->HeaderHint = c.hint;
        if (!c.texts.isEmpty() || c.attachment)
            col->Kind = GridCellKind::ImageCombo;
        for (const StringPair& t : c.texts)
            col->ImageItems.Add(t.second, t.first);
    }
    if (GridColumn* e = tvDatos->columnByName(QStringLiteral("tvDatosEstado"))) {
        e->Kind = GridCellKind::ImageCombo;
        e->ImageItems.Add(QStringLiteral("Abierto"), QStringLiteral("AC"));
        e->ImageItems.Add(QStringLiteral("Cerrado"), QStringLiteral("CE"));
        e->ImageItems.Add(QStringLiteral("Anulado"), QStringLiteral("AN"));
    }
    tvDatos->OnGetContentStyle = [this](const GridRecord& r, GridColumn* c) -> CellStyle* {
        TdmBase* dm = dmData();
        if (!dm)
            return nullptr;
        if (c && ((!FSpec.listLink.column.isEmpty() && c->objectName() == FSpec.listLink.column) || FLinks.linkOf(c)))
            return dm->getStyle(QStringLiteral("LinkStyle"));
        const QString e = r.Values(QStringLiteral("Estado")).toString();
        if (e == QLatin1String("AC"))
            return dm->getStyle(QStringLiteral("StateSU"));
        if (e == QLatin1String("AN"))
            return dm->getStyle(QStringLiteral("StateAN"));
        return nullptr;
    };
    tvDatos->OnGetCellCursor = [this](const GridRecord& r, GridColumn* c) { return FLinks.cursor(r, c); };
    tvDatos->OnDblClick = [this] {
        if (abrirVinculo() || esAdjunto(tvDatos->focusedColumn()))
            return;
        acManager->updateNow();
        if (acDetalle->isEnabled())
            acDetalle->trigger();
    };
    tvDatos->OnCellDblClick = [this](GridColumn* c) {
        if (esAdjunto(c) && oneRow())
            abrirAdjunto();
    };
    layout->addWidget(tvDatos, 1);
}

void BudgetDocListForm::buildRules()
{
    const auto rule = [](Action* a, std::function<bool()> when) {
        a->setUpdateHandler([when = std::move(when)](Action& self) { self.setEnabled(self.hasExecuteHandler() && when()); });
    };
    const auto always = [] { return true; };
    rule(acBuscar, always);
    rule(acNuevo, always);
    rule(acCopiar, [this] { return oneRow(); });
    rule(acEditar, [this] { return oneRow(); });
    rule(acAnular, [this] { return oneRow() && estado() == QLatin1String("AC"); });
    rule(acEliminar, [this] { return oneRow() && estado() == QLatin1String("AC"); });
    acDesAnular->setUpdateHandler([this](Action& a) {
        const bool on = a.hasExecuteHandler() && oneRow() && estado() == QLatin1String("AN");
        a.setEnabled(on);
        a.setVisible(on);
    });
    rule(acDetalle, [this] { return oneRow(); });
    rule(acAsentar, [this] { return oneRow() && estado() == QLatin1String("AC"); });
    rule(acDesAsentar, [this] { return oneRow() && estado() == QLatin1String("CE"); });
    for (Action* a : {acImprimir, acImpDispo, acImpSol})
        rule(a, [this] { return oneRow() && estado() == QLatin1String("CE"); });
    rule(acExcel, always);
    rule(acVerificar, always);
    if (acAdjuntar) {
        rule(acAdjuntar, [this] { return oneRow() && estado() != QLatin1String("AN"); });
        acAdjuntar->setExecuteHandler([this](Action&) { acAdjuntarExecute(); });
    }
    if (acPegar) {
        acPegar->setUpdateHandler([](Action& a) {
            bool text = false;
            try {
                text = ClipboardService::instance().hasText();
            } catch (...) {
                text = false;   // a clipboard that cannot be read holds no text to paste
            }
            a.setEnabled(a.hasExecuteHandler() && text);
        });
        acPegar->setExecuteHandler([this](Action&) { acPegarExecute(); });
    }

    if (FSpec.listSearch)
        acBuscar->setExecuteHandler([this](Action&) {
            FFormFind->run(*this, criterios(), [this] {
                StringList none;
                doUpdateForm(none);
            });
        });
    acBuscar->setVisible(FSpec.listSearch);
    for (Action* a : {acNuevo, acEditar, acAnular})
        a->setExecuteHandler([this](Action& self) { openHeaderEditor(self.Tag()); });
    // A member without a server duplicate, a reversal of voiding or a request print
    // leaves the action without a handler: disabled, and not offered.
    if (FSpec.copyInEditor)
        acCopiar->setExecuteHandler([this](Action&) { openHeaderEditor(rcCopy); });
    else if (!FSpec.mDuplicate.isEmpty())
        acCopiar->setExecuteHandler([this](Action&) { acCopiarExecute(); });
    acCopiar->setVisible(!FSpec.mDuplicate.isEmpty() || FSpec.copyInEditor);
    if (!FSpec.mDelete.isEmpty())
        acEliminar->setExecuteHandler([this](Action&) { acEliminarExecute(); });
    acEliminar->setVisible(!FSpec.mDelete.isEmpty());
    if (!FSpec.mRevive.isEmpty())
        acDesAnular->setExecuteHandler([this](Action&) { acDesAnularExecute(); });
    acDetalle->setExecuteHandler([this](Action&) { acDetalleExecute(); });
    acAsentar->setExecuteHandler([this](Action&) { stateCall(FSpec.mClose); });
    acDesAsentar->setExecuteHandler([this](Action&) { stateCall(FSpec.mReopen); });
    acImprimir->setExecuteHandler([this](Action&) { printDialog(FSpec.form("IDoc")); });
    acImpDispo->setExecuteHandler([this](Action&) { printDialog(FSpec.form("IDoc")); });
    if (!FSpec.printSolCaption.isEmpty())
        acImpSol->setExecuteHandler([this](Action&) { printDialog(FSpec.form(FSpec.printSolForm)); });
    acImpSol->setVisible(!FSpec.printSolCaption.isEmpty());
    acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvDatos, FSpec.excelName); });
    acVerificar->setExecuteHandler([this](Action&) { acVerificarExecute(); });
}

// ---------------------------------------------------------------- creation and loading

void BudgetDocListForm::doCreateForm(StringList& AParams)
{
    FTipo = AParams.values(FSpec.typeParam);
    if (FTipo.isEmpty())
        FTipo = FSpec.typeDefault;
    setGridParams(tvDatos);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir los documentos de presupuesto."));
    FormHelpers::setActionImages(dm, *acManager, {mnHerramientas->menuAction()});
    if (dm->ilImages)
        tbDocumentos->setImages(dm->ilImages);
    setFocusCtl(tvDatos);
    const bool ajuste = FSpec.isAdjustment(FTipo);
    if (ajuste) {
        setCaption(FSpec.adjustmentCaption);
        for (const BudgetListColumn& c : FSpec.columns) {
            GridColumn* col = tvDatos->columnByName(c.name);
            if (c.adjustmentOnly || c.documentOnly)
                col->setVisible(c.adjustmentOnly);
            if (!c.adjustmentCaption.isEmpty())
                col->setCaption(c.adjustmentCaption);
            if (!c.adjustmentField.isEmpty())
                col->setFieldName(c.adjustmentField);
        }
    }
    // The attachment mark: the session's picture, or the word where the session has none.
    for (const BudgetListColumn& c : FSpec.columns) {
        if (!c.attachment)
            continue;
        GridColumn* mark = tvDatos->columnByName(c.name);
        const int image = dm->getImageIndex(QStringLiteral("AttachS"));
        mark->Images = dm->ilImages;
        mark->ImageItems.Clear();
        mark->ImageItems.Add(image >= 0 ? QString() : QStringLiteral("Adjunto"), QStringLiteral("1"), image);
    }
    QList<DrillLink> links;
    if (const DrillLink& link = ajuste ? FSpec.listLink.adjustment : FSpec.listLink.document; !link.formClass.isEmpty())
        links << link;
    for (const DrillLink& link : FSpec.listLink.extra)
        links << link;
    if (!links.isEmpty())
        FLinks = DrillLinks(SpecList<DrillLink>(links));
    dmLocal = FMakeData(this);
    dmLocal->setConexion(*dm);
    if (FSpec.listSearch)
        FFormFind = std::make_unique<SearchDialogBinding>(FSpec.library, FSpec.form("Find"));
    AddMenu(tbDocumentos);
    VerificarPermisos();
    doUpdateForm(AParams);
}

void BudgetDocListForm::VerificarPermisos()
{
    applyOptionGates(*acManager, *dmData(), FSpec.library,
                     {{QStringLiteral("MOD"), {QStringLiteral("acNuevo"), QStringLiteral("acCopiar"), QStringLiteral("acPegar")}},
                      {QStringLiteral("ANL"), {QStringLiteral("acAnular"), QStringLiteral("acEliminar"), QStringLiteral("acDesAnular")}},
                      {QStringLiteral("CON"), {QStringLiteral("acAsentar")}},
                      {QStringLiteral("DES"), {QStringLiteral("acDesAsentar")}}});
}

void BudgetDocListForm::doUpdateForm(StringList&)
{
    if (!dmLocal)
        return;
    TClientDataSet* docs = documentos();
    tvDatos->setUpdatesEnabled(false);
    const FormHelpers::ScopeExit finally([this, docs] {
        dsDatos->SetDataSet(docs);
        tvDatos->setDataSource(dsDatos);
        tvDatos->setUpdatesEnabled(true);
        acManager->updateNow();
    });
    if (GridColumn* causa = tvDatos->columnByName(QStringLiteral("tvDatosCausaAnul")))
        causa->setVisible(FormHelpers::fieldText(criterios(), QStringLiteral("Estado")) == QLatin1String("AN"));
    // The list always shows the session's year, whatever the criteria hold.
    FVigencia = dmData()->sessionInt(QStringLiteral("VigenciaPr"));
    dsDatos->SetDataSet(nullptr);
    if (docs->Active())
        docs->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(*dmLocal->svrCont, FSpec.mList, FSpec.serverClass);
        call->AddParam(QStringLiteral("Vigencia"), FVigencia);
        if (!FSpec.typeParam.isEmpty())
            call->AddParam(FSpec.typeParam, FTipo);
        if (FSpec.listSearch)
            call->AddParam(QStringLiteral("Params"), criterios());
        // A reply without the list shows none, never the rows of the search before.
        takeReplyRows(call.client(), docs, dmLocal->dataset(QStringLiteral("tbDocsFld")), QStringLiteral("result"), true);
    }
    docs->SetIndexFieldNames(FSpec.listIndex.isEmpty() ? QStringLiteral("FechaDoc;") + FSpec.keyField : FSpec.listIndex);
    docs->First();
}

// ---------------------------------------------------------------- values

QString BudgetDocListForm::row(const QString& AField) const
{
    return FormHelpers::fieldText(documentos(), AField);
}

bool BudgetDocListForm::oneRow() const
{
    return GridHaveRecords(tvDatos) && tvDatos->selectedRecordCount() <= 1;
}

QString BudgetDocListForm::keyFields() const
{
    return QStringLiteral("Vigencia;") + FSpec.keyField;
}

// ---------------------------------------------------------------- actions

void BudgetDocListForm::openHeaderEditor(int AOperacion)
{
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(AOperacion));
    params.add(QStringLiteral("Vigencia=%1").arg(FVigencia));
    if (!FSpec.typeParam.isEmpty())
        params.add(FSpec.typeParam + QLatin1Char('=') + FTipo);
    const QString numero = AOperacion == 0 || !oneRow() ? QStringLiteral("0") : row(FSpec.keyField);
    params.add(FSpec.keyField + QLatin1Char('=') + numero);
    bool added = false;
    const int result = FormHelpers::showModalForm(*this, FSpec.library, FSpec.form("Edit"), params,
                                                  [this, &added](StringList& r) {
                                                      // Only a row handed back is appended: a save answered
                                                      // without it leaves the focus where it was.
                                                      const TClientDataSet* saved =
                                                          getClientDataSet(r, QStringLiteral("Documento"));
                                                      added = getRecOperation(r) == rcAdd && saved && saved->Active() &&
                                                              !saved->IsEmpty();
                                                      DocumentoFinish(r);
                                                  });
    // A saved new document opens at once, on the row just appended; one the server saved
    // without handing its row back is not in the list, and no other document opens for it.
    if (AOperacion == 0 && result == mrOk && added) {
        acManager->updateNow();
        if (acDetalle->isEnabled())
            acDetalle->execute();
    }
}

void BudgetDocListForm::DocumentoFinish(StringList& AResults)
{
    if (AResults.count() == 0 || !getClientDataSet(AResults, QStringLiteral("Documento")))
        return;
    UpdateRecordEdit(documentos(), AResults, QStringLiteral("Documento"), rcNone, keyFields());
    acManager->updateNow();
}

void BudgetDocListForm::acDetalleExecute()
{
    StringList params;
    params.add(QStringLiteral("Vigencia=%1").arg(FVigencia));
    params.add(FSpec.keyField + QLatin1Char('=') + row(FSpec.keyField));
    QPointer<BudgetDocListForm> self(this);
    OpenNewForm(FSpec.library, FSpec.form("Docm"), &params,
                [self](QObject*, StringList& r) {
                    if (self)
                        self->DocumentoFinish(r);
                },
                true);
}

void BudgetDocListForm::acCopiarExecute()
{
    TClientDataSet* reply = dmLocal->dataset(QStringLiteral("tbTrabajo"));
    {
        TTCPClientCall call(*dmLocal->svrCont, FSpec.mDuplicate, FSpec.serverClass);
        call->AddParam(QStringLiteral("Vigencia"), row(QStringLiteral("Vigencia")).toInt());
        call->AddParam(FSpec.keyField, row(FSpec.keyField).toInt());
        // Only the copy this call made joins the list: never a row an earlier call left.
        takeReplyTable(call.client(), reply, nullptr, QStringLiteral("result"), true);
    }
    if (reply->Active() && !reply->IsEmpty()) {
        reply->First();
        AppendRecordCDS(reply, documentos());
    }
    acManager->updateNow();
}

void BudgetDocListForm::acEliminarExecute()
{
    const QString numero = row(FSpec.keyField);
    if (MessageDlg(FSpec.deleteQuestion.arg(numero), mtWarning, mbYesNo, mbNo) != mrYes)
        return;
    const QVariantList key{row(QStringLiteral("Vigencia")).toInt(), numero.toInt()};
    {
        TTCPClientCall call(*dmLocal->svrCont, FSpec.mDelete, FSpec.serverClass);
        call->AddParam(QStringLiteral("Vigencia"), FVigencia);
        call->AddParam(FSpec.keyField, numero.toInt());
        call->ExecuteUpdate();
    }
    if (documentos()->Locate(keyFields(), key))
        documentos()->Delete();
    acManager->updateNow();
}

void BudgetDocListForm::acDesAnularExecute()
{
    if (MessageDlg(FSpec.reviveQuestion.arg(row(FSpec.keyField)), mtWarning, mbYesNo, mbNo) != mrYes)
        return;
    stateCall(FSpec.mRevive);
}

void BudgetDocListForm::stateCall(const QString& AMethod)
{
    TClientDataSet* reply = dmLocal->dataset(QStringLiteral("tbTrabajo"));
    {
        TTCPClientCall call(*dmLocal->svrCont, AMethod, FSpec.serverClass);
        call->AddParam(QStringLiteral("Vigencia"), row(QStringLiteral("Vigencia")).toInt());
        call->AddParam(FSpec.keyField, row(FSpec.keyField).toInt());
        // The rows this call changed, or none: an earlier call's rows are never put back.
        takeReplyTable(call.client(), reply, nullptr, QStringLiteral("result"), true);
    }
    mergeRowsByKey(reply, documentos(), keyFields());
    tvDatos->refresh();
    acManager->updateNow();
}

void BudgetDocListForm::acVerificarExecute()
{
    TTCPClientCall call(*dmLocal->svrCont, FSpec.mVerify, FSpec.serverClass);
    call->AddParam(QStringLiteral("Vigencia"), FVigencia);
    call->AddParam(QStringLiteral("Documentos"), FSpec.verifyDocuments);
    call->ExecuteUpdate();
}

void BudgetDocListForm::acPegarExecute()
{
    // The server's reply alone tells the outcome: no counts, no log of refused rows. The
    // clipboard is emptied once the server answered (refused rows are an answer too); a
    // failed load keeps it and leaves the list as it was.
    ImportSpec spec;
    spec.cls = FSpec.serverClass;
    spec.method = FSpec.mListImport;
    spec.quiet = true;
    const ImportResult r =
        ServerImport::paste(*dmLocal->svrCont, spec, ClipboardService::instance(), {{QStringLiteral("Vigencia"), FVigencia}},
                            *dmLocal->dataset(QStringLiteral("tbCargue")), *dmLocal->dataset(QStringLiteral("tbTrabajo")));
    ServerImport::reloadAfterPaste(r, [this] {
        StringList none;
        doUpdateForm(none);
    });
}

void BudgetDocListForm::acAdjuntarExecute()
{
    const QString path = MessageService::instance().getOpenFileName(QStringLiteral("Adjuntar Archivo"), QString(),
                                                                     QStringLiteral("Todos los Archivos (*.*)|*.*"));
    if (path.isEmpty())
        return;
    const QVariantList key{row(QStringLiteral("Vigencia")).toInt(), row(FSpec.keyField).toInt()};
    TClientDataSet* reply = dmLocal->dataset(QStringLiteral("tbTrabajo"));
    {
        TTCPClientCall call(*dmLocal->svrCont, FSpec.mAttach, FSpec.serverClass);
        call->AddParam(QStringLiteral("Vigencia"), key[0].toInt());
        call->AddParam(FSpec.keyField, key[1].toInt());
        // Read whole under the upload cap, then sent as "Archivo" with its "Nombre".
        const auto file = ServerFiles::attachFile(call.client(), path, ServerFiles::AttachNames{.fileName = QStringLiteral("Nombre")});
        takeReplyTable(call.client(), reply, nullptr, QStringLiteral("result"), true);
    }
    TClientDataSet* docs = documentos();
    if (FSpec.attachReplacesRow) {
        mergeRowsByKey(reply, docs, keyFields());
    } else if (docs->Locate(keyFields(), key)) {
        // This side's server row is not used: the list row counts one attachment, and
        // shows its mark once the list is read again with the attachment's id.
        docs->Edit();
        BudgetRules::setIfPresent(*docs, QStringLiteral("NroAnexos"), 1);
        docs->Post();
    }
    tvDatos->refresh();
    acManager->updateNow();
}

bool BudgetDocListForm::esAdjunto(const GridColumn* AColumn) const
{
    if (!AColumn)
        return false;
    for (const BudgetListColumn& col : FSpec.columns)
        if (col.attachment && col.name == AColumn->objectName())
            return true;
    return false;
}

void BudgetDocListForm::abrirAdjunto()
{
    // A row without attachment is asked as it is: the server says so.
    ServerFiles::openAttachment(*dmLocal->svrCont, row(QStringLiteral("AnexosId")).toLongLong(), 1);
}

bool BudgetDocListForm::abrirVinculo()
{
    if (FLinks.isEmpty() || !oneRow())
        return false;
    return FLinks.open(*this, *documentos(), tvDatos->focusedColumn());
}

void BudgetDocListForm::printDialog(const QString& AClass)
{
    StringList params;
    params.add(QStringLiteral("Vigencia=%1").arg(FVigencia));
    params.add(FSpec.keyField + QLatin1Char('=') + row(FSpec.keyField));
    FormHelpers::showModalForm(*this, FSpec.library, AClass, params);
}
