#include "budget/common/BudgetExecutionReport.h"

#include "framework/formfoundation/GridRows.h"
#include "framework/budgetlookup/FindPresUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QLabel>

namespace {

const QString kPerInicial = QStringLiteral("cbPerInicial");
const QString kPeriodo = QStringLiteral("cbPeriodo");
const QString kSucursal = QStringLiteral("edSucursal");
const QString kFiltro = QStringLiteral("cbFiltroRubro");

ReportField month(const QString& AName, const char* ALabel, const char* AField, QVariant AInitial = {})
{
    return {.objectName = AName, .kind = ReportFieldKind::Month, .label = QString::fromUtf8(ALabel),
            .field = QLatin1String(AField), .initial = std::move(AInitial)};
}

// The item range: each editor sends its text as typed.
ReportField item(const char* AName, const char* ALabel, const char* AField)
{
    return {.objectName = QLatin1String(AName), .label = QString::fromUtf8(ALabel), .codeField = QLatin1String(AField)};
}

ReportField branchList()
{
    return {.objectName = kSucursal, .kind = ReportFieldKind::CheckList, .label = QStringLiteral("Sucursal :"),
            .field = QStringLiteral("Sucursales"), .listValue = ListValue::Tags, .emptyText = kConsolidadoEmpresa};
}

ReportField check(const char* AName, const char* ACaption, const char* AField)
{
    return {.objectName = QLatin1String(AName), .kind = ReportFieldKind::Check, .label = QString::fromUtf8(ACaption),
            .field = QLatin1String(AField)};
}

// The book: the branches, the date range after them, the item range and what to include.
SpecList<ReportField> bookPanel()
{
    QList<ReportField> f;
    f << branchList();
    f << item("edRubroIni", "Rubro Inicial :", "RubroIni");
    f << item("edRubroFin", "Rubro Final :", "RubroFin");
    f << check("cbModificaciones", "Incluir Modificaciónes", "IncModifica");
    f << check("cbRecaudos", "Incluir Recaudos", "IncRecaudo");
    f << check("cbReconocimientos", "Incluir Reconocimientos", "IncReconoc");
    return SpecList<ReportField>(f);
}

SpecList<ReportField> panel(const BudgetExecutionDef& ADef)
{
    if (ADef.kind == BudgetExecutionKind::Book)
        return bookPanel();
    QList<ReportField> f;
    if (ADef.kind == BudgetExecutionKind::Monthly) {
        f << month(kPeriodo, "Periodo :", "PeriodoId");
    } else {
        // The span starts in January.
        f << month(kPerInicial, "Periodo :", "PerIniId", 1);
        f << month(kPeriodo, "Hasta :", "PeriodoId");
    }
    f << branchList();
    f << item("edRubroIni", "Rubro Inicial :", "RubroIni");
    f << item("edRubroFin", "Rubro Final :", "RubroFin");
    f << ReportField{.objectName = QStringLiteral("edTitulo"), .kind = ReportFieldKind::Text,
                     .label = QStringLiteral("Título Informe :"), .initial = ADef.defaultTitle, .upperCase = false};
    if (ADef.kind == BudgetExecutionKind::Year)
        f << ReportField{.objectName = kFiltro, .kind = ReportFieldKind::Choice, .label = QStringLiteral("Mostrar :"),
                         .items = budgetYearFilters(), .initial = QStringLiteral("T")};
    return SpecList<ReportField>(f);
}

} // namespace

const StringPairs& budgetYearFilters()
{
    static const StringPairs filters{{QStringLiteral("T"), QStringLiteral("Todos los Rubros")},
                                     {QStringLiteral("V"), QStringLiteral("Rubros Vigencia Actual")},
                                     {QStringLiteral("A"), QStringLiteral("Rubros Vigencia Anterior")}};
    return filters;
}

ReportSpec budgetExecutionSpec(const BudgetExecutionDef& ADef)
{
    const bool book = ADef.kind == BudgetExecutionKind::Book;
    ReportSpec spec{
        .formClass = ADef.formClass,
        .caption = ADef.caption,
        .title = ADef.title,
        .module = ADef.module,
        .programCode = ADef.programCode,
        .dataModule = ADef.dataModule,
        .dates = {.shown = false},
        .fields = panel(ADef),
        .paramsRow = ParamsRow::Edited,
        .query = {.method = ADef.method,
                  .serverClass = QStringLiteral("TPresupto"),
                  .fieldsTemplate = ADef.kind == BudgetExecutionKind::Year ? QStringLiteral("tbInformeFld") : QString(),
                  .index = QStringLiteral("RubroId")},
        .print = {.code = ADef.printCode},
        .result = {.formClass = ADef.resultClass},
        .mainButton = ADef.previewButton ? MainButton::Preview : MainButton::Print,
        .verifyOnExits = false,
        .focus = kPeriodo,
    };
    if (book) {
        // A fresh row per run, the dates after the branches, the rows by order, item and date.
        spec.dates = {.after = kSucursal, .fromLabel = QStringLiteral("Fecha Inicial :"),
                      .toLabel = QStringLiteral("Fecha Final :"), .preset = DatePreset::Last30Days,
                      .send = DateSend::Day};
        spec.paramsRow = ParamsRow::Fresh;
        spec.query.fieldsTemplate = QStringLiteral("tbInformeFld");
        spec.query.index = QStringLiteral("Orden;RubroId; FechaDoc");
        spec.focus.clear();
    }
    return spec;
}

QLabel* addBudgetYearRow(QWidget* ATab)
{
    auto* grid = qobject_cast<QGridLayout*>(ATab->layout());
    auto* label = new QLabel(ATab);
    label->setObjectName(QStringLiteral("lbVigencia"));
    if (grid) {
        // The editors move one row down, with the stretch under them, to make room at the top.
        openGridRow(*grid, 0);
        auto* caption = new QLabel(QStringLiteral("Vigencia :"), ATab);
        caption->setObjectName(QStringLiteral("lbVigenciaCap"));
        grid->addWidget(caption, 0, 0);
        grid->addWidget(label, 0, 1);
    }
    return label;
}

TFindPres* bindBudgetItemLookups(ReportLauncherForm& AForm, int AVigencia, bool AIncome)
{
    ModuleData* dm = AForm.dmLocal;
    if (!dm->svrFind)
        dm->svrFind = AForm.dmData()->getConexion(QStringLiteral("Find"));
    auto* find = new TFindPres(&AForm, dm->svrFind);
    // Freed before the combos it serves.
    find->setProperty("deleteBeforeControls", true);
    for (const char* name : {"edRubroIni", "edRubroFin", "edRubro"}) {
        auto* combo = qobject_cast<LookupComboBox*>(AForm.control(QLatin1String(name)));
        if (!combo)
            continue;
        if (AIncome)
            find->BuscarRubroIngreso(combo, AVigencia);
        else
            find->BuscarRubroEgreso(combo, AVigencia);
    }
    return find;
}

BudgetExecutionForm::BudgetExecutionForm(const ReportSpec& ASpec, const BudgetExecutionDef& ADef, QObject* AOwner)
    : ReportLauncherForm(ASpec, AOwner), FDef(ADef)
{
    // The budget year heads the panel.
    lbVigencia = addBudgetYearRow(tsInforme);
}

void BudgetExecutionForm::doCreateForm(StringList& AParams)
{
    {
        const FormHelpers::ScopeExit active([this] {
            if (FFindPres)
                FFindPres->setActive(true);
        });
        ReportLauncherForm::doCreateForm(AParams);
    }
    if (FDef.kind == BudgetExecutionKind::Period || FDef.kind == BudgetExecutionKind::Year)
        setFocusCtl(control(kPerInicial));
}

void BudgetExecutionForm::afterCreate()
{
    TdmBase* dm = dmData();
    FVigencia = dm->sessionInt(QStringLiteral("VigenciaPr"));
    lbVigencia->setText(QString::number(FVigencia));
    if (auto* filter = qobject_cast<ImageComboBox*>(control(kFiltro)))
        filter->setImages(dm->ilImages);

    FFindPres = bindBudgetItemLookups(*this, FVigencia, FDef.income);

    {
        TTCPClientCall call(svrCont(), QStringLiteral("getSucursales"), QStringLiteral("TContable"));
        call->getDataSet(tbTrabajo());
    }
    fillItems(kSucursal, *tbTrabajo(),
              {.dataset = QStringLiteral("tbTrabajo"), .descFields = {QStringLiteral("NombreSuc")},
               .valueField = QStringLiteral("SucursalId"), .tagField = QStringLiteral("SucursalId")});
}

QString BudgetExecutionForm::filterValue() const
{
    auto* filter = qobject_cast<ImageComboBox*>(control(kFiltro));
    return filter ? filter->editValue().toString() : QStringLiteral("T");
}

void BudgetExecutionForm::fillParams(TClientDataSet& AParams)
{
    AParams.FieldByName(QStringLiteral("Vigencia"))->SetAsInteger(FVigencia);
    const auto monthName = [&](const QString& combo, const char* field) {
        if (auto* box = qobject_cast<ImageComboBox*>(control(combo)))
            AParams.FieldByName(QLatin1String(field))->SetAsString(box->currentText());
    };
    monthName(kPeriodo, "NombrePerd");
    monthName(kPerInicial, "NomPerIni");
    AParams.FieldByName(QStringLiteral("NombreSuc"))->SetAsString(editor(kSucursal)->displayValue().toString());
    if (control(QStringLiteral("edTitulo")))
        AParams.FieldByName(QStringLiteral("Titulo"))->SetAsString(editor(QStringLiteral("edTitulo"))->displayValue().toString());
    if (FDef.kind == BudgetExecutionKind::Year) {
        // The filter of the last run goes before the load.
        tbInforme()->SetFiltered(false);
        tbInforme()->SetFilter(QString());
    }
}

void BudgetExecutionForm::afterLoad()
{
    if (FDef.kind != BudgetExecutionKind::Year)
        return;
    TClientDataSet* rows = tbInforme();
    rows->SetIndexFieldNames(QStringLiteral("RubroId"));
    const QString value = filterValue();
    rollupBudget(*rows, FDef.income ? incomeFigures() : expenseFigures(), value);
    const QString filter = value == QLatin1String("T") ? QString()
                                                       : QStringLiteral("FiltroRubro = '") + value + QLatin1Char('\'');
    rows->SetFilter(filter);
    rows->SetFiltered(!filter.isEmpty());
}

void BudgetExecutionForm::resultLines(StringList& ALines)
{
    if (FDef.kind == BudgetExecutionKind::Year)
        ALines.add(QStringLiteral("FiltroRubro=") + filterValue());
}

// ---------------------------------------------------------------- data views

ReportColumn budgetColumn(const char* AField, const char* ACaption, int ABand, const QString& AFormat)
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption),
            .objectName = QStringLiteral("tvDatos") + QLatin1String(AField), .format = AFormat, .band = ABand};
}

QList<ReportColumn> budgetItemColumns(int ABand)
{
    ReportColumn nivel = budgetColumn("NivelRubro", "NivelRubro", ABand, QString());
    nivel.hidden = true;
    return {budgetColumn("RubroId", "Rubro", ABand, QString()), budgetColumn("NombreRubro", "Nombre del Rubro", ABand, QString()),
            nivel};
}

SpecList<ReportColumn> budgetColumns(const QList<BudgetCol>& AColumns, const QString& AFormat)
{
    QList<ReportColumn> c = budgetItemColumns(0);
    for (const BudgetCol& col : AColumns)
        c << budgetColumn(col.field, col.caption, col.band, AFormat);
    return SpecList<ReportColumn>(c);
}

QList<BudgetCol> budgetModificationColumns()
{
    return {{"ValorPRE", "Presupuesto Inicial", 1},
            {"ValorADD", "Incorporaciones", 1},
            {"ValorRED", "Reducciones", 1},
            {"ValorDEF", "Presupuesto Definitivo", 1}};
}

SpecList<ReportBand> budgetBands(std::initializer_list<const char*> ACaptions)
{
    QList<ReportBand> b;
    for (const char* caption : ACaptions)
        b << ReportBand{.caption = QString::fromUtf8(caption)};
    return SpecList<ReportBand>(b);
}

void tallBandHeaders(ReportResultGridForm& AView)
{
    AView.tvDatos->setBandHeaderHeight(25);
}
