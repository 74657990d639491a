#include "framework/formfoundation/reports/ReportResultGridForm.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogSpecList.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ToolBar.h"

#include <QToolButton>
#include <QVBoxLayout>

template class SpecList<ReportColumn>;
template class SpecList<ReportBand>;
template class SpecList<ReportLink>;

ReportColumn::~ReportColumn() = default;
ReportBand::~ReportBand() = default;
ReportLink::~ReportLink() = default;
ReportGridSpec::~ReportGridSpec() = default;

namespace {

QList<QPointer<ReportResultGridForm>>& liveViews()
{
    static QList<QPointer<ReportResultGridForm>> views;
    return views;
}

QString columnName(const ReportColumn& AColumn, const QString& APrefix = QStringLiteral("tvDatos"))
{
    return AColumn.objectName.isEmpty() ? APrefix + AColumn.field : AColumn.objectName;
}

SummaryKind summaryKind(ReportSummary AKind)
{
    switch (AKind) {
    case ReportSummary::None:
        return SummaryKind::None;
    case ReportSummary::Sum:
        return SummaryKind::Sum;
    case ReportSummary::Count:
        return SummaryKind::Count;
    case ReportSummary::Average:
        return SummaryKind::Average;
    case ReportSummary::Min:
        return SummaryKind::Min;
    case ReportSummary::Max:
        return SummaryKind::Max;
    }
    return SummaryKind::None;
}

CellStyle* linkStyle()
{
    static CellStyle style = [] {
        CellStyle s(QColor(), QColor(Qt::blue), QStringLiteral("Link"));
        s.Font.setUnderline(true);
        s.HasFont = true;
        return s;
    }();
    return &style;
}

}  // namespace

SpecProblems validateSpec(const ReportGridSpec& ASpec)
{
    SpecProblems problems;
    if (ASpec.formClass.trimmed().isEmpty())
        problems << QStringLiteral("la vista de datos no tiene nombre de clase.");
    QStringList seen;
    for (const ReportColumn& c : ASpec.columns) {
        if (c.field.trimmed().isEmpty() && !c.empty)
            problems << QStringLiteral("la columna %1 no tiene campo.").arg(c.caption);
        if (c.empty && c.objectName.isEmpty())
            problems << QStringLiteral("la columna vacía %1 no tiene nombre.").arg(c.caption);
        checkUniqueName(problems, seen, columnName(c), QStringLiteral("columna"));
        if (c.band >= ASpec.bands.size())
            problems << QStringLiteral("la columna %1 va bajo la banda %2, que no existe.").arg(columnName(c)).arg(c.band);
    }
    QStringList summarySeen;
    for (const ReportColumn& c : ASpec.summaryColumns) {
        if (c.field.trimmed().isEmpty())
            problems << QStringLiteral("la columna %1 del resumen no tiene campo.").arg(c.caption);
        checkUniqueName(problems, summarySeen, columnName(c, ASpec.summaryName), QStringLiteral("columna"));
    }
    for (int i = 0; i < ASpec.bands.size(); ++i)
        if (ASpec.bands.at(i).parent >= i)
            problems << QStringLiteral("la banda %1 cuelga de una banda que no está antes.").arg(ASpec.bands.at(i).caption);
    for (const ReportLink& l : ASpec.links) {
        bool found = false;
        for (const ReportColumn& c : ASpec.columns)
            found = found || columnName(c).compare(l.column, Qt::CaseInsensitive) == 0 ||
                    c.field.compare(l.column, Qt::CaseInsensitive) == 0;
        if (!found && !ASpec.columns.isEmpty())
            problems << QStringLiteral("el enlace de %1 no tiene columna.").arg(l.column);
        if (!l.open && (l.formClass.isEmpty() || l.library.isEmpty()))
            problems << QStringLiteral("el enlace de %1 no dice qué formulario abre.").arg(l.column);
    }
    return problems;
}

// ---------------------------------------------------------------- construction

ReportResultGridForm::ReportResultGridForm(const ReportGridSpec& ASpec, QObject* AOwner)
    : TfrmBase(AOwner), FSpec(ASpec)
{
    refuseUnsoundTable(FSpec.formClass, validateSpec(FSpec));
    setObjectName(FSpec.formClass);
    setFormClassName(FSpec.formClass);
    setCaption(FSpec.caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
    tbMenu->setWindowTitle(FSpec.toolbarCaption);
    layout->addWidget(tbMenu);
    if (!FSpec.groupToggle.isEmpty()) {
        acAgrupar = FormHelpers::addAction(*acManager, this, QStringLiteral("acAgrupar"),
                                           QStringLiteral("Agrupar / Desagrupar"), QStringLiteral("group"));
        acAgrupar->setExecuteHandler([this](Action&) { acAgruparExecute(); });
        if (QToolButton* bt = tbMenu->addActionButton(acAgrupar))
            bt->setObjectName(QStringLiteral("btAgrupar"));
    }
    if (!FSpec.excelName.isEmpty()) {
        acExcel = FormHelpers::addAction(*acManager, this, QStringLiteral("acExcel"), QStringLiteral("Copiar a Excel"),
                                         QStringLiteral("excel"));
        acExcel->setProperty("category", QStringLiteral("Herramientas"));
        acExcel->setExecuteHandler([this](Action&) { acExcelExecute(); });
        if (QToolButton* bt = tbMenu->addActionButton(acExcel))
            bt->setObjectName(QStringLiteral("btExcel"));
    }

    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    layout->addWidget(tvDatos, 1);
    dsInforme = new TDataSource(QStringLiteral("dsInforme"), this);
    buildColumns(tvDatos, FSpec.columns, QStringLiteral("tvDatos"));
    if (!FSpec.summaryColumns.isEmpty()) {
        tvResumen = new GridView(this, FSpec.summaryName);
        tvResumen->setVisible(false);
        layout->addWidget(tvResumen, 1);
        buildColumns(tvResumen, FSpec.summaryColumns, FSpec.summaryName);
    }
    bindLinks();
    bindStyles();
    liveViews().append(this);
}

ReportResultGridForm::~ReportResultGridForm()
{
    liveViews().removeAll(this);
    // The grid lets go of the rows before they (or the copies this view owns) go.
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
    if (tvResumen)
        tvResumen->setDataSource(nullptr);
}

void ReportResultGridForm::buildColumns(GridView* AView, const SpecList<ReportColumn>& AColumns, const QString& APrefix)
{
    // Bands belong to the detail view.
    if (AView == tvDatos)
        for (const ReportBand& b : FSpec.bands)
            AView->addBand(b.caption, b.parent);
    bool footers = false;
    for (const ReportColumn& c : AColumns) {
        GridColumn* col = AView->addColumn(columnName(c, APrefix), c.field, c.caption, c.width);
        col->DisplayFormat = c.format;
        col->Alignment = c.align;
        col->Band = AView == tvDatos ? c.band : -1;
        col->Options.Sorting = c.sortable;
        col->Options.Filtering = c.filtering;
        if (!c.valueMap.isEmpty()) {
            col->Kind = GridCellKind::ImageCombo;
            for (const auto& [stored, shown] : c.valueMap)
                col->ImageItems.Add(shown, stored);
            // A value the map does not name shows as it is stored.
            const QString field = c.field;
            col->OnGetDisplayText = [field](const GridRecord& record, QString& text) {
                if (text.isEmpty())
                    text = record.Values(field).toString();
            };
        }
        const auto summaryFormat = [&](ReportSummary kind) {
            if (!c.summaryFormat.isEmpty())
                return c.summaryFormat;
            return kind == ReportSummary::Count ? QString() : FSpec.sumFormat;
        };
        if (c.footer != ReportSummary::None) {
            col->FooterSummary = {summaryKind(c.footer), summaryFormat(c.footer)};
            footers = true;
        }
        if (c.groupFooter != ReportSummary::None)
            col->GroupSummary = {summaryKind(c.groupFooter),
                                 c.groupFormat.isEmpty() ? summaryFormat(c.groupFooter) : c.groupFormat};
        if (c.groupRow != ReportSummary::None)
            col->GroupRowSummary = {summaryKind(c.groupRow),
                                    c.groupFormat.isEmpty() ? summaryFormat(c.groupRow) : c.groupFormat};
        if (c.groupIndex >= 0)
            col->setGroupIndex(c.groupIndex);
        if (c.hidden)
            col->setVisible(false);
    }
    AView->setFooterVisible(footers || FSpec.showFooter);
    if (FSpec.groupRowHeight > 0)
        AView->setGroupRowHeight(FSpec.groupRowHeight);
}

// ---------------------------------------------------------------- links

const ReportLink* ReportResultGridForm::linkAt(const GridColumn* AColumn) const
{
    if (!AColumn)
        return nullptr;
    for (const ReportLink& l : FSpec.links)
        if (AColumn->objectName().compare(l.column, Qt::CaseInsensitive) == 0 ||
            AColumn->FieldName().compare(l.column, Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

bool ReportResultGridForm::linkHolds(const ReportLink& ALink, const GridColumn* AColumn, const GridRecord& ARecord) const
{
    const QString key = !ALink.keyField.isEmpty() ? ALink.keyField
                        : !ALink.lines.isEmpty()  ? ALink.lines.at(ALink.lines.size() - 1).second
                                                  : AColumn->FieldName();
    const QVariant v = ARecord.Values(key);
    if (!v.isValid() || v.isNull())
        return false;
    bool number = false;
    const double n = v.toString().trimmed().toDouble(&number);
    return number ? n != 0 : !v.toString().trimmed().isEmpty();
}

void ReportResultGridForm::bindLinks()
{
    if (FSpec.links.isEmpty())
        return;
    tvDatos->OnGetCellCursor = [this](const GridRecord& record, GridColumn* column) {
        const ReportLink* link = linkAt(column);
        return link && linkHolds(*link, column, record) ? Qt::PointingHandCursor : Qt::ArrowCursor;
    };
    tvDatos->OnCellDblClick = [this](GridColumn* column) {
        if (const ReportLink* link = linkAt(column))
            openLink(*link, tvDatos->focusedSourceRow());
    };
}

void ReportResultGridForm::bindStyles()
{
    if (FSpec.links.isEmpty() && FSpec.stateStyles.isEmpty())
        return;
    tvDatos->OnGetContentStyle = [this](const GridRecord& record, GridColumn* column) -> CellStyle* {
        const ReportLink* link = linkAt(column);
        if (link && linkHolds(*link, column, record))
            return linkStyle();
        return stateStyle(record);
    };
}

CellStyle* ReportResultGridForm::stateStyle(const GridRecord& ARecord) const
{
    if (FSpec.stateStyles.isEmpty())
        return nullptr;
    TdmBase* dm = dmData();
    const QString state = ARecord.Values(FSpec.stateField).toString();
    for (const auto& [code, style] : FSpec.stateStyles)
        if (state == code)
            return dm ? dm->getStyle(style) : nullptr;
    return nullptr;
}

void ReportResultGridForm::openLink(const ReportLink& ALink, int ASourceRow)
{
    if (ASourceRow < 0)
        return;
    GridColumn* col = column(ALink.column);
    const GridRecord record(tvDatos, ASourceRow);
    if (!col || !linkHolds(ALink, col, record))
        return;
    if (ALink.open) {
        ALink.open(*this, record);
        return;
    }
    StringList lines;
    for (const auto& [line, field] : ALink.lines)
        lines.add(line + QLatin1Char('=') + record.Values(field).toString());
    OpenNewForm(ALink.library, ALink.formClass, &lines, nullptr, ALink.sameForm);
}

// ---------------------------------------------------------------- opening

void ReportResultGridForm::doCreateForm(StringList& AParams)
{
    FDataLine = FSpec.datasetLine;
    for (int i = 0; i < AParams.count(); ++i) {
        const QString text = AParams[i];
        const int eq = text.indexOf(QLatin1Char('='));
        if (auto* ds = qobject_cast<TClientDataSet*>(AParams.objects(i)); ds && eq < 0)
            FObjects.insert(text.toLower(), ds);
        else if (eq > 0)
            FLines.insert(text.left(eq).toLower(), text.mid(eq + 1));
    }
    if (FSpec.copyRows)
        if (TClientDataSet* shown = tbInforme())
            keepCopy(shown);
    if (FSpec.mergeBar)
        AddMenu(tbMenu);
    if (TdmBase* dm = dmData()) {
        tbMenu->setImages(dm->ilImages);
        FormHelpers::setActionImages(dm, *acManager);
    }
    setGridParams(tvDatos);
    if (tvResumen)
        setGridParams(tvResumen);
    FSummary = tvResumen && FSpec.showSummary && FSpec.showSummary(*this);
    if (FSummary) {
        tvDatos->setVisible(false);
        tvResumen->setVisible(true);
    }
    setFocusCtl(gvDatos());
    TClientDataSet* rows = tbInforme();
    if (FSpec.columns.isEmpty() && rows && rows->Active()) {
        dsInforme->SetDataSet(rows);
        tvDatos->setDataSource(dsInforme);
        tvDatos->createColumnsFromFields();
    }
    afterCreate();
    // Bound last, once the view is set up.
    if (rows && rows->Active())
        rows->First();
    dsInforme->SetDataSet(rows);
    // Only the view shown is bound to the rows.
    gvDatos()->setDataSource(dsInforme);
}

void ReportResultGridForm::afterCreate()
{
    if (FSpec.afterCreate)
        FSpec.afterCreate(*this);
}

TClientDataSet* ReportResultGridForm::tbInforme() const
{
    return object(FDataLine);
}

TClientDataSet* ReportResultGridForm::object(const QString& ALine) const
{
    return FObjects.value(ALine.toLower()).data();
}

QString ReportResultGridForm::line(const QString& AName) const
{
    return FLines.value(AName.toLower());
}

GridColumn* ReportResultGridForm::column(const QString& AObjectNameOrField) const
{
    if (GridColumn* c = tvDatos->columnByName(AObjectNameOrField))
        return c;
    if (GridColumn* c = tvDatos->columnByField(AObjectNameOrField))
        return c;
    return tvResumen ? tvResumen->columnByName(AObjectNameOrField) : nullptr;
}

void ReportResultGridForm::acAgruparExecute()
{
    GridColumn* col = column(FSpec.groupToggle);
    if (!col)
        return;
    if (col->GroupIndex() >= 0) {
        col->setGroupIndex(-1);
        return;
    }
    // Back in front of any other grouping.
    for (GridColumn* other : tvDatos->groupColumns())
        other->setGroupIndex(other->GroupIndex() + 1);
    col->setGroupIndex(0);
}

QString ReportResultGridForm::acExcelExecute()
{
    // A mapped column marked so is a plain column of its field while the file is written.
    QList<GridColumn*> coded;
    const SpecList<ReportColumn>& columns = FSummary ? FSpec.summaryColumns : FSpec.columns;
    for (const ReportColumn& c : columns)
        if (c.exportCodes && !c.valueMap.isEmpty())
            if (GridColumn* col = gvDatos()->columnByName(columnName(c, FSummary ? FSpec.summaryName : QStringLiteral("tvDatos"))))
                if (col->Kind == GridCellKind::ImageCombo)
                    coded << col;
    for (GridColumn* col : coded)
        col->Kind = GridCellKind::Text;
    const FormHelpers::ScopeExit restore([&coded] {
        for (GridColumn* col : coded)
            col->Kind = GridCellKind::ImageCombo;
    });
    const QString name = FSpec.excelNameOf ? FSpec.excelNameOf(*this) : QString();
    return ExportToExcel(gvDatos(), name.isEmpty() ? FSpec.excelName : name);
}

// ---------------------------------------------------------------- rows outliving their form

void ReportResultGridForm::keepCopiesOf(const QList<TClientDataSet*>& ADataSets)
{
    for (const QPointer<ReportResultGridForm>& view : std::as_const(liveViews())) {
        if (!view)
            continue;
        QList<TClientDataSet*> shown;
        for (const QPointer<TClientDataSet>& ds : std::as_const(view->FObjects))
            if (ds && ADataSets.contains(ds.data()) && !shown.contains(ds.data()))
                shown << ds.data();
        for (TClientDataSet* ds : shown)
            view->keepCopy(ds);
    }
}

void ReportResultGridForm::keepCopy(TClientDataSet* ASource)
{
    auto* copy = new TClientDataSet(ASource->objectName(), this);
    if (ASource->Active()) {
        const QString index = ASource->IndexFieldNames();
        ASource->First();
        CopyClientDataSet(ASource, copy, true);
        if (!index.isEmpty())
            copy->SetIndexFieldNames(index);
        copy->First();
    }
    for (auto it = FObjects.begin(); it != FObjects.end(); ++it)
        if (it.value() == ASource)
            it.value() = copy;
    if (dsInforme->DataSet() == ASource)
        dsInforme->SetDataSet(copy->Active() ? copy : nullptr);
}
