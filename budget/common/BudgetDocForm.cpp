#include "budget/common/BudgetDocForm.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/common/BudgetLineEditor.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/ServerImport.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

ImportSpec linesImport(const BudgetDocSpec& ASpec)
{
    if (!ASpec.document.lineImport.method.isEmpty())
        return ASpec.document.lineImport;
    return ImportSpec{
        .cls = ASpec.serverClass,
        .method = ASpec.mImport,
        .storedOk = QStringLiteral("Se cargaron %1 registros correctamente y "),
        .storedNone = QStringLiteral("No se cargo ningún registro y "),
        .refusedPart = QStringLiteral("se intento cargar %1 registro(s) que presenta(n) error(es) al cargue. "
                                      "Desea ver el detalle de los registros que presentan Errores?"),
        .errorBase = ASpec.document.importErrorBase,
        .line =
            [](const TClientDataSet& r) {
                const auto text = [&r](const char* name) {
                    TField* f = r.FindField(QLatin1String(name));
                    return f ? f->AsString() : QString();
                };
                return text("CodigoSuc") + QLatin1Char('-') + text("RubroId") + QStringLiteral(" => ") + text("msgError");
            },
    };
}

void addColumns(GridView& AGrid, const QList<BudgetListColumn>& AColumns)
{
    for (const BudgetListColumn& c : AColumns)
        AGrid.addColumn(c.name, c.field, c.caption)->DisplayFormat = c.format;
}

} // namespace

BudgetDocForm::BudgetDocForm(const BudgetDocSpec& ASpec, DataFactory AMakeData, QObject* AOwner)
    : TfrmBase(AOwner), FSpec(ASpec), FMakeData(AMakeData)
{
    setCaption(FSpec.document.caption);
    buildComponents();
    buildRules();
}

BudgetDocForm::~BudgetDocForm()
{
    if (tvDetalle)
        tvDetalle->setDataSource(nullptr);
    if (tvRegistro)
        tvRegistro->setDataSource(nullptr);
}

// ---------------------------------------------------------------- building

void BudgetDocForm::buildComponents()
{
    const BudgetDocFormSpec& spec = FSpec.document;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    const auto action = [this](const char* name, const QString& caption, const char* image, int tag = 0) {
        return FormHelpers::addAction(*acManager, this, QLatin1String(name), caption, QLatin1String(image), tag);
    };
    acAsentar = action("acAsentar", QStringLiteral("Cerrar Documento"), "book");
    acAsentar->setShortcut(QKeySequence(Qt::Key_F2));
    acDesAsentar = action("acDesAsentar", QStringLiteral("Abrir Documento"), "unbook");
    acDesAsentar->setShortcut(QKeySequence(Qt::Key_F3));
    acContabilizar = new StateToggleAction(QStringLiteral("acContabilizar"), acAsentar, acDesAsentar,
                                           [this] { return header(QStringLiteral("Estado")) == QLatin1String("CE"); }, this);
    acManager->add(acContabilizar);
    acImprimir = action("acImprimir", QStringLiteral("Imprimir"), "print");
    acImprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    acNuevo = action("acNuevo", QStringLiteral("Nuevo"), "new", 0);
    acNuevo->setShortcut(QKeySequence(Qt::Key_Insert));
    acEditar = action("acEditar", QStringLiteral("Editar"), "edit", 1);
    acEditar->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acEliminar = action("acEliminar", QStringLiteral("Eliminar"), "delete", 2);
    acEliminar->setShortcut(QKeySequence(Qt::Key_Delete));
    acExcel = action("acExcel", QStringLiteral("Copiar a Excel"), "excel");
    if (!FSpec.mImport.isEmpty()) {
        acPegar = action("acPegar", spec.pasteCaption, "paste");
        acPegar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    }
    if (!spec.importForm.isEmpty())
        acImportar = action("acImportar", spec.importCaption, "");

    tbDocumento = new ToolBar(this, QStringLiteral("tbDocumento"));
    tbDocumento->setWindowTitle(QStringLiteral("Documento"));
    tbDocumento->addActionButton(acContabilizar)->setObjectName(QStringLiteral("btContabilizar"));
    tbDocumento->addActionButton(acImprimir)->setObjectName(QStringLiteral("btImprimir"));

    dsDocumento = new TDataSource(QStringLiteral("dsDocumento"), this);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);

    auto* pnHeader = new QWidget(this);
    pnHeader->setObjectName(QStringLiteral("pnHeader"));
    auto* g = new QGridLayout(pnHeader);
    for (const BudgetHeaderCell& c : spec.header) {
        auto* l = new Label(c.caption, pnHeader, QStringLiteral("lb") + c.name.mid(2));
        auto* v = new Label(QString(), pnHeader, c.name);
        if (c.origin.isEmpty() && c.pattern.isEmpty())
            v->setDataBinding(dsDocumento, c.field);
        else
            FOrigins.append({&c, v});
        g->addWidget(l, c.row, c.column);
        g->addWidget(v, c.row, c.column + 1);
        if (c.documentOnly)
            FDocumentOnly << l << v;
    }
    if (spec.stateLabel) {
        dbEstado = new Label(QString(), pnHeader, QStringLiteral("dbEstado"));
        g->addWidget(dbEstado, g->rowCount(), 3);
    }
    g->setColumnStretch(1, 1);
    layout->addWidget(pnHeader);

    pcDetalle = new PageControl(this, QStringLiteral("pcDetalle"));
    TabSheet* lines = pcDetalle->addSheet(QStringLiteral("tsDetalle"), spec.linesCaption);
    auto* lv = new QVBoxLayout(lines);
    lv->setContentsMargins(0, 0, 0, 0);
    tbRegistros = new ToolBar(lines, QStringLiteral("tbRegistros"));
    tbRegistros->setWindowTitle(QStringLiteral("Registros"));
    tbRegistros->addActionButton(acNuevo)->setObjectName(QStringLiteral("btNuevo"));
    tbRegistros->addActionButton(acEditar)->setObjectName(QStringLiteral("btEditar"));
    tbRegistros->addActionButton(acEliminar)->setObjectName(QStringLiteral("btEliminar"));
    mnHerramientas = new QMenu(QStringLiteral("Herramientas"), this);
    mnHerramientas->setObjectName(QStringLiteral("mnHerramientas"));
    mnHerramientas->addAction(acExcel);
    if (acPegar || acImportar)
        mnHerramientas->addSeparator();
    if (acPegar)
        mnHerramientas->addAction(acPegar);
    if (acImportar)
        mnHerramientas->addAction(acImportar);
    mnHerramientas->menuAction()->setObjectName(QStringLiteral("acHerramientas"));
    mnHerramientas->menuAction()->setProperty("imageName", QStringLiteral("tools"));
    tbRegistros->addActionButton(mnHerramientas->menuAction())->setPopupMode(QToolButton::InstantPopup);
    lv->addWidget(tbRegistros);
    tvDetalle = new GridView(lines, QStringLiteral("tvDetalle"));
    addColumns(*tvDetalle, spec.lines);
    tvDetalle->OnDblClick = [this] {
        acManager->updateNow();
        if (acEditar->isEnabled())
            acEditar->trigger();
    };
    lv->addWidget(tvDetalle, 1);

    const BudgetFollowUp& follow = spec.followUp;
    TabSheet* regs = pcDetalle->addSheet(QStringLiteral("tsRegistro"), follow.caption);
    auto* rv = new QVBoxLayout(regs);
    rv->setContentsMargins(0, 0, 0, 0);
    tvRegistro = new GridView(regs, QStringLiteral("tvRegistro"));
    addColumns(*tvRegistro, follow.columns);
    const auto isLink = [this](GridColumn* c) { return c && c->objectName() == FSpec.document.followUp.linkColumn; };
    tvRegistro->OnGetContentStyle = [this, isLink](const GridRecord&, GridColumn* c) -> CellStyle* {
        TdmBase* dm = dmData();
        return dm && isLink(c) ? dm->getStyle(QStringLiteral("LinkStyle")) : nullptr;
    };
    tvRegistro->OnGetCellCursor = [isLink](const GridRecord&, GridColumn* c) {
        return isLink(c) ? Qt::PointingHandCursor : Qt::ArrowCursor;
    };
    tvRegistro->OnDblClick = [this] { guarded([this] { abrirSeguimiento(); }); };
    rv->addWidget(tvRegistro, 1);
    // A member without documents taken from it shows no such page.
    regs->setTabVisible(!follow.caption.isEmpty());
    pcDetalle->setActivePage(lines);
    layout->addWidget(pcDetalle, 1);
}

void BudgetDocForm::buildRules()
{
    const auto rule = [](Action* a, std::function<bool()> when) {
        a->setUpdateHandler([when = std::move(when)](Action& self) { self.setEnabled(self.hasExecuteHandler() && when()); });
    };
    const auto estado = [this] { return header(QStringLiteral("Estado")); };
    rule(acAsentar, [this, estado] { return hayLineas() && estado() == QLatin1String("AC"); });
    rule(acDesAsentar, [this, estado] {
        return (!FSpec.document.reopenNeedsLines || hayLineas()) && estado() == QLatin1String("CE");
    });
    rule(acImprimir, [estado] { return estado() == QLatin1String("CE"); });
    rule(acNuevo, [estado] { return estado() == QLatin1String("AC"); });
    rule(acEditar, [this] { return hayLineas(); });
    rule(acEliminar, [this, estado] { return hayLineas() && estado() == QLatin1String("AC"); });
    rule(acExcel, [] { return true; });

    acAsentar->setExecuteHandler([this](Action&) { stateCall(FSpec.mClose, true); });
    acDesAsentar->setExecuteHandler([this](Action&) { stateCall(FSpec.mReopen, false); });
    acImprimir->setExecuteHandler([this](Action&) {
        StringList params;
        params.add(QStringLiteral("Vigencia=%1").arg(FVigencia));
        params.add(FSpec.keyField + QStringLiteral("=%1").arg(FNumero));
        FormHelpers::showModalForm(*this, FSpec.library, FSpec.form("IDoc"), params);
    });
    for (Action* a : {acNuevo, acEditar, acEliminar})
        a->setExecuteHandler([this](Action& self) { openLineEditor(self.Tag()); });
    acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvDetalle, FSpec.document.linesExcelName); });
    if (acPegar) {
        acPegar->setUpdateHandler([estado](Action& a) {
            bool text = false;
            try {
                text = ClipboardService::instance().hasText();
            } catch (...) {
                text = false;   // a clipboard that cannot be read holds no text to paste
            }
            a.setEnabled(a.hasExecuteHandler() && estado() == QLatin1String("AC") && text);
        });
        acPegar->setExecuteHandler([this](Action&) { acPegarExecute(); });
    }
    if (acImportar) {
        rule(acImportar, [estado] { return estado() == QLatin1String("AC"); });
        acImportar->setExecuteHandler([this](Action&) { acImportarExecute(); });
    }
}

// ---------------------------------------------------------------- creation and loading

void BudgetDocForm::doCreateForm(StringList& AParams)
{
    setGridParams(tvDetalle);
    setGridParams(tvRegistro);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir el documento de presupuesto."));
    FormHelpers::setActionImages(dm, *acManager, {mnHerramientas->menuAction()});
    if (dm->ilImages) {
        tbDocumento->setImages(dm->ilImages);
        tbRegistros->setImages(dm->ilImages);
    }
    setFocusCtl(tvDetalle);
    FVigencia = AParams.values(QStringLiteral("Vigencia")).trimmed().toInt();
    FNumero = AParams.values(FSpec.keyField).trimmed().toInt();
    dmLocal = FMakeData(this);
    dmLocal->setConexion(*dm);
    AddMenu(tbDocumento);
    VerificarPermisos();
    doUpdateForm(AParams);
}

void BudgetDocForm::VerificarPermisos()
{
    const QString loads = FSpec.document.pasteRight;
    QStringList modify{QStringLiteral("acNuevo"), QStringLiteral("acEliminar")};
    QStringList load{QStringLiteral("acPegar"), QStringLiteral("acImportar")};
    if (loads == QLatin1String("MOD"))
        modify << load;
    QList<std::pair<QString, QStringList>> gates{{QStringLiteral("MOD"), modify},
                                                 {QStringLiteral("CON"), {QStringLiteral("acAsentar")}},
                                                 {QStringLiteral("DES"), {QStringLiteral("acDesAsentar")}}};
    if (loads != QLatin1String("MOD"))
        gates.append({loads, load});
    applyOptionGates(*acManager, *dmData(), FSpec.library, gates);
}

TClientDataSet* BudgetDocForm::table(const char* AName) const
{
    return dmLocal ? dmLocal->dataset(QLatin1String(AName)) : nullptr;
}

void BudgetDocForm::doUpdateForm(StringList&)
{
    if (!dmLocal)
        return;
    tvDetalle->setUpdatesEnabled(false);
    const FormHelpers::ScopeExit finally([this] {
        dsDocumento->SetDataSet(table("tbDocumento"));
        dsDetalle->SetDataSet(table("tbDetalle"));
        dsRegistro->SetDataSet(table("tbRegistro"));
        tvDetalle->setDataSource(dsDetalle);
        tvRegistro->setDataSource(dsRegistro);
        tvDetalle->setUpdatesEnabled(true);
        acManager->updateNow();
    });
    dsDetalle->SetDataSet(nullptr);
    dsRegistro->SetDataSet(nullptr);
    {
        TTCPClientCall call(*dmLocal->svrCont, FSpec.mDetail, FSpec.serverClass);
        call->AddParam(QStringLiteral("Vigencia"), FVigencia);
        call->AddParam(FSpec.keyField, FNumero);
        // Each table this read's or empty: a part the reply leaves out never shows the
        // lines, header or follow-up documents of the read before.
        takeReplyRows(call.client(), table("tbDetalle"), table("tbDocsFld"), QStringLiteral("result"), true);
        takeReplyRows(call.client(), table("tbDocumento"), FSpec.document.headerLocalColumns ? table("tbDocsFld") : nullptr,
                      QStringLiteral("Documento"), false);
        if (!FSpec.document.followUp.side.isEmpty())
            takeReplyRows(call.client(), table("tbRegistro"), table("tbDocsFld"), FSpec.document.followUp.side, false);
    }
    MostrarAjuste();
    MostrarTipo();
}

void BudgetDocForm::MostrarTipo()
{
    if (FSpec.amountTypeField.isEmpty())
        return;
    GridColumn* debit = tvDetalle->columnByName(QStringLiteral("tvDetalleDebito"));
    GridColumn* credit = tvDetalle->columnByName(QStringLiteral("tvDetalleCredito"));
    if (!debit || !credit)
        return;
    const auto caption = [this](const char* name) {
        for (const BudgetListColumn& c : FSpec.document.lines)
            if (c.name == QLatin1String(name))
                return c.caption;
        return QString();
    };
    const BudgetAmountWords* words = FSpec.wordsFor(header(FSpec.amountTypeField));
    debit->setCaption(words ? words->debit : caption("tvDetalleDebito"));
    credit->setCaption(words && !words->credit.isEmpty() ? words->credit : caption("tvDetalleCredito"));
    credit->setVisible(!words || !words->credit.isEmpty());
}

bool BudgetDocForm::isAdjustment() const
{
    return FSpec.isAdjustment(header(FSpec.typeParam));
}

void BudgetDocForm::MostrarAjuste()
{
    const BudgetDocFormSpec& spec = FSpec.document;
    const bool ajuste = isAdjustment();
    setCaption(ajuste ? spec.adjustmentCaption : spec.caption);
    for (const BudgetListColumn& c : spec.lines) {
        GridColumn* col = tvDetalle->columnByName(c.name);
        if (c.documentOnly)
            col->setVisible(!ajuste);
        if (!c.adjustmentCaption.isEmpty())
            col->setCaption(ajuste ? c.adjustmentCaption : c.caption);
    }
    for (QWidget* w : std::as_const(FDocumentOnly))
        w->setVisible(!ajuste);
    for (const BudgetHeaderCell& c : spec.header)
        if (!c.adjustmentCaption.isEmpty())
            if (auto* l = findChild<Label*>(QStringLiteral("lb") + c.name.mid(2)))
                l->setText(ajuste ? c.adjustmentCaption : c.caption);
    MostrarEncabezado();
    MostrarDocumento(ajuste);
}

void BudgetDocForm::MostrarEncabezado()
{
    const bool ajuste = isAdjustment();
    for (const auto& [cell, label] : std::as_const(FOrigins)) {
        if (const QString& pattern = ajuste ? cell->adjustmentPattern : cell->pattern; !pattern.isEmpty()) {
            // "{Field}" stands for the header's value.
            QString text = pattern;
            static const QRegularExpression field(QStringLiteral("\\{(\\w+)\\}"));
            for (const QRegularExpressionMatch& m : field.globalMatch(pattern))
                text.replace(m.captured(0), header(m.captured(1)));
            label->setText(text);
            continue;
        }
        label->setText(header(cell->field) + (ajuste ? cell->adjustmentOrigin + header(cell->adjustmentOriginField)
                                                     : cell->origin + header(cell->originField)));
    }
    if (dbEstado) {
        static const QHash<QString, QString> estados{{QStringLiteral("AC"), QStringLiteral("ABIERTO")},
                                                     {QStringLiteral("CE"), QStringLiteral("CERRADO")},
                                                     {QStringLiteral("AN"), QStringLiteral("ANULADO")}};
        dbEstado->setText(estados.value(header(QStringLiteral("Estado"))));
    }
}

QString BudgetDocForm::header(const QString& AField) const
{
    return FormHelpers::fieldText(table("tbDocumento"), AField);
}

bool BudgetDocForm::hayLineas() const
{
    return GridHaveRecords(tvDetalle);
}

// ---------------------------------------------------------------- actions

void BudgetDocForm::setDocumentResults()
{
    AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(table("tbDocumento")), true);
    AddResultParam(QStringLiteral("Operacion"), QStringLiteral("1"));
}

void BudgetDocForm::stateCall(const QString& AMethod, bool ACloses)
{
    TClientDataSet* reply = table("tbTrabajo");
    {
        TTCPClientCall call(*dmLocal->svrCont, AMethod, FSpec.serverClass);
        call->AddParam(QStringLiteral("Vigencia"), FVigencia);
        call->AddParam(FSpec.keyField, FNumero);
        // The header as this call left it, or kept: never a row an earlier call left here.
        takeReplyTable(call.client(), reply, nullptr, QStringLiteral("result"), true);
    }
    if (reply->Active() && !reply->IsEmpty()) {
        reply->First();
        CopyRecordCDS(reply, table("tbDocumento"), false);
    }
    MostrarEncabezado();
    setDocumentResults();
    acManager->updateNow();
    if (ACloses)
        Close();
}

void BudgetDocForm::openLineEditor(int AOperacion)
{
    // The editor reads its line by key and hands back the saved line and the refreshed header.
    const BudgetLineSpec& editor = isAdjustment() && !FSpec.adjustmentLine.suffix.isEmpty() ? FSpec.adjustmentLine : FSpec.line;
    const LineEditorOpener opener{.library = FSpec.library, .cls = FSpec.form(editor.suffix),
                                  .line = budgetLineHandBack(), .passRow = false};
    QPointer<BudgetDocForm> self(this);
    opener.open(*this, *table("tbDetalle"), TRecOperation(AOperacion),
                {QStringLiteral("Vigencia=%1").arg(FVigencia), FSpec.keyField + QStringLiteral("=%1").arg(FNumero),
                 QStringLiteral("RegistroId=") + FormHelpers::fieldText(table("tbDetalle"), QStringLiteral("RegistroId"))},
                table("tbDocumento"), [self](StringList& r) {
                    if (self)
                        self->LineaFinish(r);
                });
}

void BudgetDocForm::LineaFinish(StringList&)
{
    MostrarEncabezado();
    setDocumentResults();
    acManager->updateNow();
}

void BudgetDocForm::acPegarExecute()
{
    // The clipboard is emptied only once the server stored the load; a failed load keeps
    // the text and does not reload.
    const ImportResult r = ServerImport::paste(*dmLocal->svrCont, linesImport(FSpec), ClipboardService::instance(),
                                               {{QStringLiteral("Vigencia"), FVigencia}, {FSpec.keyField, FNumero}},
                                               *table("tbCargue"), *table("tbTrabajo"));
    if (r.cancelled)
        return;
    if (FSpec.document.importAppends) {
        appendLines(table("tbCargue"));
        return;
    }
    // A document that cannot be read again hands no header back to the list.
    if (ServerImport::reloadAfterPaste(r, [this] {
            StringList none;
            doUpdateForm(none);
        }))
        setDocumentResults();
}

void BudgetDocForm::acImportarExecute()
{
    StringList params;
    params.add(QStringLiteral("Vigencia=%1").arg(FVigencia));
    params.add(FSpec.keyField + QStringLiteral("=%1").arg(FNumero));
    QPointer<BudgetDocForm> self(this);
    OpenNewForm(FSpec.library, FSpec.form(FSpec.document.importForm), &params,
                [self](QObject*, StringList& r) {
                    if (self)
                        guarded([&] { self->RubrosCargueFinish(r); });
                },
                true);
}

void BudgetDocForm::RubrosCargueFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    if (TClientDataSet* rows = getClientDataSet(AResults, FSpec.document.importResult))
        appendLines(rows);
}

void BudgetDocForm::appendLines(TClientDataSet* ARows)
{
    // The lines as the server stored them; the header's totals stay until the document
    // is read again.
    TClientDataSet* lines = table("tbDetalle");
    if (!ARows || !ARows->Active() || ARows->IsEmpty() || !lines)
        return;
    if (!lines->Active()) {
        ARows->First();
        CopyClientDataSet(ARows, lines, true);
    } else {
        lines->DisableControls();
        const FormHelpers::ScopeExit enable([lines] { lines->EnableControls(); });
        for (ARows->First(); !ARows->Eof(); ARows->Next())
            AppendRecordCDS(ARows, lines);
    }
    tvDetalle->refresh();
    acManager->updateNow();
}

void BudgetDocForm::abrirSeguimiento()
{
    if (!GridHaveRecords(tvRegistro))
        return;
    const BudgetFollowUp& follow = FSpec.document.followUp;
    StringList params;
    params.add(QStringLiteral("Vigencia=%1").arg(FVigencia));
    params.add(follow.linkField + QLatin1Char('=') + FormHelpers::fieldText(table("tbRegistro"), follow.linkField));
    OpenNewForm(follow.linkLibrary, follow.linkForm, &params, nullptr, true);
}
