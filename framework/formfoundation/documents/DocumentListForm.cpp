#include "framework/formfoundation/documents/DocumentListForm.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/attachments/AttachmentCards.h"
#include "framework/formfoundation/attachments/DeferredHide.h"
#include "framework/formfoundation/attachments/DocumentFilesPane.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/SelectionDataset.h"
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

#include <QPointer>
#include <QSplitter>
#include <QVBoxLayout>

DocumentListSpec::~DocumentListSpec() = default;

namespace {

const QString kAttach = QStringLiteral("acAdjuntar");

// The pane's own actions: attaching runs the list's "Adjuntar Soporte"; the files
// change only for users who may add documents.
SpecList<ActionRow> paneActions(DocumentListForm& AForm, const std::function<bool()>& AFileRow,
                                const std::function<void()>& ADescribe, const std::function<void()>& ARemove)
{
    return {{.name = QStringLiteral("acNuevoArc"),
             .caption = QStringLiteral("Adjuntar Archivo"),
             .image = QStringLiteral("new"),
             .needs = Needs::Row,
             .rightOf = kAttach,
             .run = [&AForm] {
                 if (Action* a = AForm.action(kAttach))
                     a->execute();
             }},
            {.name = QStringLiteral("acEditarArc"),
             .caption = QStringLiteral("Modificar Descripción"),
             .image = QStringLiteral("edit"),
             .rightOf = QStringLiteral("acNuevo"),
             .when = AFileRow,
             .run = ADescribe},
            {.name = QStringLiteral("acEliminarArc"),
             .caption = QStringLiteral("Eliminar"),
             .image = QStringLiteral("delete"),
             .rightOf = QStringLiteral("acNuevo"),
             .when = AFileRow,
             .run = ARemove}};
}

} // namespace

DocumentListForm::DocumentListForm(QObject* AOwner) : TfrmBase(AOwner) {}

DocumentListForm::~DocumentListForm()
{
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
    if (tvArchivos)
        tvArchivos->setDataSource(nullptr);
    if (FPane && list())
        list()->AfterScroll = nullptr;
}

// ---------------------------------------------------------------- building

ActionRules DocumentListForm::rules() const
{
    return {.hasRow = [this] { return hasRow(); }, .hasRows = [this] { return hasRows(); }, .state = [this] { return state(); }};
}

void DocumentListForm::build(const DocumentListSpec& ASpec)
{
    FSpec = ASpec;
    FLinks = DrillLinks(ASpec.links);
    setObjectName(FSpec.objectName);
    setCaption(FSpec.caption);
    FLayout = new QVBoxLayout(this);
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->setSpacing(0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    if (!FSpec.search.isEmpty())
        DocumentActions::add(*acManager, this,
                             {{.name = "acBuscar", .caption = "Buscar", .image = "find", .keys = {Qt::CTRL | Qt::Key_B},
                               .run = [this] { search(); }}});
    DocumentActions::add(*acManager, this, FSpec.actions, rules());
    if (!FSpec.excel.isEmpty())
        DocumentActions::add(*acManager, this,
                             {{.name = "acExcel", .caption = "Copiar a Excel", .image = "excel",
                               .run = [this] { ExportToExcel(tvDatos, FSpec.excel); }}});
    if (FSpec.files == DocumentFiles::Pane) {
        const auto fileRow = [this] { return FPane && FPane->isShown() && GridHaveRecords(tvArchivos); };
        DocumentActions::add(
            *acManager, this,
            paneActions(
                *this, fileRow,
                [this] { DocumentFilesPane::describe(*this, FSpec.filesLibrary, *dataset(QStringLiteral("tbArchivo"))); },
                [this] { DocumentFilesPane::remove(connection(), *dataset(QStringLiteral("tbArchivo")), FSpec.fileRemoveQuestion); }),
            rules());
    }
    DocumentActions::addToggles(*acManager, this, FSpec.toggles, rules());

    tbBar = new ToolBar(this, FSpec.bar);
    tbBar->setWindowTitle(FSpec.barTitle);
    FMenus = DocumentActions::addBar(*tbBar, *acManager, FSpec.items, this);
    FLayout->addWidget(tbBar);
    buildGrid();
    buildFiles();
}

void DocumentListForm::buildGrid()
{
    dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    addSpecColumns(*tvDatos, FSpec.columns);
    tvDatos->setMultiSelect(FSpec.multiSelect);
    if (FSpec.footer)
        tvDatos->setFooterVisible(true);
    if (!FSpec.noDataText.isEmpty())
        tvDatos->NoDataText = FSpec.noDataText;
    if (GridColumn* mark = FSpec.mark.isEmpty() ? nullptr : tvDatos->columnByField(FSpec.mark)) {
        mark->Kind = GridCellKind::ImageCombo;
        mark->Options.Focusing = false;
        mark->Options.Filtering = false;
        mark->setWidth(24);
    }
    tvDatos->OnGetContentStyle = [this](const GridRecord& r, GridColumn* c) { return cellStyle(r, c); };
    tvDatos->OnGetCellCursor = [this](const GridRecord& r, GridColumn* c) { return cellCursor(r, c); };
    tvDatos->OnCellDblClick = [this](GridColumn* c) { cellDblClick(c); };
}

void DocumentListForm::buildFiles()
{
    switch (FSpec.files) {
    case DocumentFiles::Pane: {
        tvArchivos = new GridView(this, QStringLiteral("tvArchivos"));
        addSpecColumns(*tvArchivos, FSpec.fileColumns, QStringLiteral("tvArchivos"));
        FPane = std::make_unique<DocumentFilesPane>(
            *this, *FLayout, *tvDatos, *tvArchivos,
            QList<QAction*>{action(QStringLiteral("acNuevoArc")), action(QStringLiteral("acEditarArc")), nullptr,
                            action(QStringLiteral("acEliminarArc"))});
        tvArchivos->OnDblClick = [this] { FPane->openFocused(connection(), *dataset(QStringLiteral("tbArchivo"))); };
        return;
    }
    case DocumentFiles::Cards: {
        auto* split = new QSplitter(Qt::Vertical, this);
        split->setObjectName(QStringLiteral("spArchivos"));
        split->addWidget(tvDatos);
        FArchivos = new AttachmentCards(*this, split);
        split->addWidget(FArchivos);
        split->setStretchFactor(0, 4);
        split->setStretchFactor(1, 1);
        FArchivos->OnOpenCard = [this] {
            if (dmLocal)
                FArchivos->openFocused(connection());
        };
        // Moving to another row hides the files a second later.
        tvDatos->OnFocusedRecordChanged = [this] {
            if (FArchivos->isVisible())
                FArchivos->tArchivo->request();
        };
        FLayout->addWidget(split, 1);
        return;
    }
    case DocumentFiles::None:
    case DocumentFiles::Open:
        FLayout->addWidget(tvDatos, 1);
        return;
    }
}

// ---------------------------------------------------------------- creation and loading

void DocumentListForm::setIniParams()
{
    setGridParams(tvDatos);
    if (tvArchivos)
        setGridParams(tvArchivos);
    if (FArchivos)
        FArchivos->setVisible(false);
    TdmBase* dm = dmData();
    FormHelpers::setActionImages(dm, *acManager, FMenus);
    setColumnImages(*tvDatos, FSpec.columns, dm);
    if (dm && dm->ilImages) {
        tbBar->setImages(dm->ilImages);
        if (FPane)
            FPane->tbArchivos->setImages(dm->ilImages);
        if (GridColumn* mark = FSpec.mark.isEmpty() ? nullptr : tvDatos->columnByField(FSpec.mark)) {
            // The picture, or the word where the session has none.
            const int image = dm->getImageIndex(QStringLiteral("attachs"));
            mark->Images = dm->ilImages;
            mark->ImageItems.Clear();
            mark->ImageItems.Add(image >= 0 ? QString() : QStringLiteral("Adjunto"), QStringLiteral("1"), image);
        }
    }
    setFocusCtl(tvDatos);
}

void DocumentListForm::doCreateForm(StringList& AParams)
{
    beforeCreate(AParams);
    setIniParams();
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(FSpec.noSession);
    dmLocal = FSpec.dataModule ? FSpec.dataModule(this) : new ModuleData(this);
    if (FArchivos)
        FArchivos->setDataSet(dataset(QStringLiteral("tbArchivo")));
    if (FSpec.mergeBar)
        AddMenu(tbBar);
    dmLocal->setConexion(*dm, FSpec.withFind);
    if (!FSpec.search.isEmpty())
        FSearch = std::make_unique<SearchDialogBinding>(FSpec.program, FSpec.search, FSpec.params);
    afterCreate(AParams);
    applyGates();
    doUpdateForm(AParams);
}

void DocumentListForm::applyGates()
{
    if (FSpec.gates.isEmpty())
        return;
    const QStringList refused = applyOptionGates(*acManager, *dmData(), gateProgram(), FSpec.gates);
    // An action offered without a handler of its own is off once its right is refused.
    for (const auto& [option, names] : FSpec.gates)
        if (refused.contains(option))
            for (const QString& name : names)
                if (Action* a = action(name))
                    a->setProperty("withheld", true);
}

void DocumentListForm::doUpdateForm(StringList&)
{
    reloadRows();
}

void DocumentListForm::reloadRows()
{
    if (!dmLocal)
        return;
    TClientDataSet* rows = list();
    {
        DocumentList::Reload reload(*tvDatos, *dsDatos, *rows, *acManager);
        reload.afterwards = [this, rows] {
            if (FPane)
                FPane->hideOnScroll(*rows);
            if (FSpec.focusedOnlyAfterChange)
                DocumentList::selectFocusedRowOnly(*tvDatos);
        };
        if (FPane)
            rows->AfterScroll = nullptr;
        loadRows();
    }
    afterLoad();
    acManager->updateNow();
}

void DocumentListForm::reload()
{
    StringList none;
    doUpdateForm(none);
}

// ---------------------------------------------------------------- values

Action* DocumentListForm::action(const QString& AName) const
{
    return acManager ? acManager->find(AName) : nullptr;
}

TClientDataSet* DocumentListForm::list() const
{
    return dataset(FSpec.rows);
}

TClientDataSet* DocumentListForm::dataset(const QString& AName) const
{
    return dmLocal ? dmLocal->dataset(AName) : nullptr;
}

TTCPClient& DocumentListForm::connection() const
{
    if (!dmLocal || !dmLocal->svrCont)
        throw AppError(FSpec.noSession);
    return *dmLocal->svrCont;
}

QString DocumentListForm::text(const QString& AField) const
{
    return FormHelpers::fieldText(list(), AField);
}

qint64 DocumentListForm::number(const QString& AField) const
{
    return text(AField).toLongLong();
}

bool DocumentListForm::hasRow() const
{
    return GridHaveRecords(tvDatos);
}

bool DocumentListForm::hasRows() const
{
    return GridHaveRecords(tvDatos, true);
}

StringList DocumentListForm::keyLines() const
{
    TClientDataSet* rows = list();
    const bool row = rows && rows->Active() && !rows->IsEmpty();
    StringList lines;
    const QStringList fields = FSpec.key.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (int i = 0; i < fields.size(); ++i)
        lines.add(fields.at(i) + QLatin1Char('=') + (row ? text(fields.at(i)) : FSpec.emptyKey.value(i)));
    return lines;
}

StringList DocumentListForm::operation(int AOp) const
{
    StringList lines;
    lines.add(QStringLiteral("Operacion=%1").arg(AOp));
    lines.addStrings(keyLines());
    return lines;
}

DocumentList::RowAnchor DocumentListForm::anchor() const
{
    TClientDataSet* rows = list();
    return rows ? DocumentList::RowAnchor(*rows, FSpec.key) : DocumentList::RowAnchor();
}

// ---------------------------------------------------------------- the cells

bool DocumentListForm::isMark(const GridColumn* AColumn) const
{
    return AColumn && !FSpec.mark.isEmpty() && AColumn->FieldName() == FSpec.mark;
}

CellStyle* DocumentListForm::cellStyle(const GridRecord& ARecord, GridColumn* AColumn) const
{
    if (FSpec.style)
        if (CellStyle* s = FSpec.style(ARecord, AColumn))
            return s;
    TdmBase* dm = dmData();
    if (!dm)
        return nullptr;
    if (CellStyle* s = FLinks.style(AColumn, dm))
        return s;
    if (FSpec.stateStyles.isEmpty())
        return nullptr;
    const QString state = ARecord.Values(FSpec.stateField).toString();
    for (const auto& [code, style] : FSpec.stateStyles)
        if (state == code)
            return dm->getStyle(style);
    return nullptr;
}

Qt::CursorShape DocumentListForm::cellCursor(const GridRecord& ARecord, GridColumn* AColumn) const
{
    if (isMark(AColumn))
        return ARecord.Values(FSpec.mark).toInt() > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor;
    return FLinks.cursor(ARecord, AColumn);
}

void DocumentListForm::cellDblClick(GridColumn* AColumn)
{
    if (isMark(AColumn)) {
        showFiles();
        return;
    }
    if (TClientDataSet* rows = list(); rows && FLinks.open(*this, *rows, AColumn))
        return;
    if (Action* a = action(FSpec.dblClick))
        a->execute();
}

// ---------------------------------------------------------------- steps

void DocumentListForm::search()
{
    if (FSearch)
        FSearch->run(*this, dataset(FSpec.params), [this] { reload(); });
}

void DocumentListForm::print(const QStringList& ALines, const std::function<std::unique_ptr<SelectionDataset>()>& ASelection)
{
    if (!FSpec.printMany.isEmpty() && ASelection && tvDatos->selectedRecordCount() > 1) {
        std::unique_ptr<SelectionDataset> docs = ASelection();
        StringList params;
        params.addObject(QStringLiteral("Documentos"), docs.get());
        openModal(FSpec.printMany, params);
        return;
    }
    StringList params = keyLines();
    for (const QString& line : ALines)
        params.add(line);
    openModal(FSpec.printOne, params);
}

void DocumentListForm::changed()
{
    if (FSpec.focusedOnlyAfterChange)
        DocumentList::selectFocusedRowOnly(*tvDatos);
    acManager->updateNow();
}

bool DocumentListForm::confirm(const QString& AQuestion) const
{
    return MessageDlg(AQuestion, mtConfirmation, mbYesNo) == mrYes;
}

int DocumentListForm::openModal(const QString& AClass, StringList ALines, const QString& AResult, const QString& ALibrary)
{
    const QString library = ALibrary.isEmpty() ? FSpec.program : ALibrary;
    if (AResult.isEmpty())
        return FormHelpers::showModalForm(*this, library, AClass, ALines);
    const DocumentList::RowAnchor from = anchor();
    return FormHelpers::showModalForm(*this, library, AClass, ALines,
                                      [this, from, AResult](StringList& r) { applyResult(r, AResult, from); });
}

void DocumentListForm::openDocked(const QString& AClass, StringList ALines, const QString& AResult, const QString& ALibrary,
                                  bool ASameForm)
{
    const QString library = ALibrary.isEmpty() ? FSpec.program : ALibrary;
    TProcFrmBase finish;
    if (!AResult.isEmpty())
        finish = [self = QPointer<DocumentListForm>(this), from = anchor(), AResult](QObject*, StringList& r) {
            if (self)
                self->applyResult(r, AResult, from);
        };
    OpenNewForm(library, AClass, &ALines, finish, ASameForm);
}

bool DocumentListForm::editDocument(const QString& AClass, StringList ALines, const QString& AResult, const QString& ALibrary)
{
    const DocumentList::RowAnchor from = anchor();
    bool added = false;
    const int result = FormHelpers::showModalForm(
        *this, ALibrary.isEmpty() ? FSpec.program : ALibrary, AClass, ALines, [&](StringList& r) {
            added = TfrmBase::getRecOperation(r) == rcAdd && r.count() > 0;
            applyResult(r, AResult, from);
        });
    return result == mrOk && added;
}

void DocumentListForm::applyResult(const StringList& AResults, const QString& AName, const DocumentList::RowAnchor& AAnchor)
{
    if (TClientDataSet* rows = list())
        DocumentList::applyEditorRecord(*rows, AResults, AName, AAnchor);
    changed();
}

void DocumentListForm::addKeyParams(TTCPClient& ACall) const
{
    TClientDataSet* rows = list();
    for (const QString& name : FSpec.key.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const TField* f = rows && rows->Active() && !rows->IsEmpty() ? rows->FindField(name) : nullptr;
        if (f && (f->DataType() == ftInteger || f->DataType() == ftLargeint))
            ACall.AddParam(name, int64_t(f->AsLargeInt()));
        else
            ACall.AddParam(name, f ? f->AsString() : QString());
    }
}

void DocumentListForm::rowCall(const QString& AClass, const QString& AMethod,
                               const std::function<void(TTCPClient&)>& AParams, TClientDataSet& AReply)
{
    const DocumentList::RowAnchor from = anchor();
    // The reply's own row only: a reply that names none puts back no row of an earlier call.
    AReply.Close();
    {
        TTCPClientCall call(connection(), AMethod, AClass);
        if (AParams)
            AParams(call.client());
        else
            addKeyParams(call.client());
        call->getDataSet(&AReply, nullptr, QStringLiteral("result"), true);
    }
    if (TClientDataSet* rows = list())
        DocumentList::copyFirstRow(AReply, *rows, from);
    changed();
}

std::unique_ptr<SelectionDataset> DocumentListForm::selection(const QString& AName, const QList<TFieldDef>& AFields,
                                                              bool AInSelectionOrder, const QString& AMessage,
                                                              const QString& AState,
                                                              const std::function<void(const GridRecord&)>& ACheck) const
{
    auto docs = std::make_unique<SelectionDataset>(AName, AFields);
    // The reference is the focused row's state, read before any selected row.
    const auto same = DocumentList::sameState(AState.isEmpty() ? state() : AState, AMessage, FSpec.stateField);
    docs->fill(*tvDatos, AInSelectionOrder ? SelectionDataset::Order::Selected : SelectionDataset::Order::Shown,
               [&](const GridRecord& r) {
                   same(r);
                   if (ACheck)
                       ACheck(r);
               });
    return docs;
}

void DocumentListForm::selectionCall(const QString& AClass, const QString& AMethod, SelectionDataset& ASelection,
                                     TClientDataSet& AReply, bool AReportError, bool AAppendMissing)
{
    QString error;
    {
        TTCPClientCall call(connection(), AMethod, AClass);
        call->AddParam(QStringLiteral("Documentos"), &ASelection);
        // Only the rows this reply names go back on the list, never those of an earlier call.
        takeReplyTable(call.client(), &AReply, nullptr, QStringLiteral("result"), true);
        if (AReportError)
            error = call->getValueStr(QStringLiteral("Error"), false);
    }
    tvDatos->setUpdatesEnabled(false);
    if (TClientDataSet* rows = list()) {
        if (AAppendMissing)
            upsertRowsByKey(&AReply, rows, FSpec.key);
        else
            mergeRowsByKey(&AReply, rows, FSpec.key);
    }
    tvDatos->setUpdatesEnabled(true);
    changed();
    if (!error.isEmpty())
        ShowMessage(error);
}

void DocumentListForm::appendRows(TClientDataSet* ARows)
{
    if (TClientDataSet* rows = list())
        DocumentList::appendRows(ARows, *rows);
    changed();
}

// ---------------------------------------------------------------- the files

void DocumentListForm::showFiles()
{
    switch (FSpec.files) {
    case DocumentFiles::Pane:
        FPane->show(connection(), number(QStringLiteral("AnexosId")), *dataset(QStringLiteral("tbArchivo")),
                    dataset(QStringLiteral("tbArchivoFld")), FSpec.filesNeedId);
        return;
    case DocumentFiles::Cards: {
        FArchivos->tArchivo->cancel();
        // The page shows even when the call failed.
        const FormHelpers::ScopeExit shown([this] { FArchivos->showCards(); });
        loadFiles();
        return;
    }
    case DocumentFiles::Open:
        if (const qint64 anexos = number(QStringLiteral("AnexosId")); anexos > 0)
            ServerFiles::openAttachment(connection(), anexos);
        return;
    case DocumentFiles::None:
        return;
    }
}
