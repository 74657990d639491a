// The financial statements ("Estados Financieros") on the report family: one parameter
// form (TfrmFinancialReportsView) for the trial balance, the balance sheet and the income
// statement, and their data views. The server computes the balances; the trial balance
// comes back ready (its third parties merged under their accounts when asked), the other
// two are laid out here (StatementLayout) into the statement's rows.
#include "accounting/common/BooksChoice.h"
#include "accounting/common/CostCentreCheck.h"
#include "accounting/common/ReportControls.h"
#include "accounting/common/ThirdPartyRows.h"
#include "accounting/financialreports/StatementLayout.h"
#include "accounting/financialreports/dmFinancialReportsUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/periods/AccountingPeriod.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportParams.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

enum Statement { TrialBalance = 0, BalanceSheet = 1, IncomeStatement = 2 };

const QString kBPru = QStringLiteral("TfrmFinancialReportsBPru");
const QString kBGen = QStringLiteral("TfrmFinancialReportsBGen");
const QString kRslt = QStringLiteral("TfrmFinancialReportsRslt");
// The last periods a trial balance may reach from its first one.
constexpr int kMaxLastPeriods = 12;

using AccountingReports::choice;

TdmFinancialReports& dmOf(ReportLauncherForm& AForm) { return AccountingReports::dataModule<TdmFinancialReports>(AForm); }

int choiceValue(const ReportLauncherForm& AForm, const char* AName)
{
    return choice(AForm, AName).editValue().toInt();
}

// The statement chosen among the radio buttons of "rgInforme" (made by placeOptionPages).
RadioGroup* statementChoice(const ReportLauncherForm& AForm) { return AForm.findChild<RadioGroup*>(QStringLiteral("rgInforme")); }

int statementOf(const ReportLauncherForm& AForm)
{
    const RadioGroup* informe = statementChoice(AForm);
    return informe ? std::max(0, informe->ItemIndex()) : int(TrialBalance);
}

// The income statement's kinds, in the order of their TipoInf (0 the month, 1 the
// accumulated year, 2 both).
constexpr const char* kIncomeKinds[] = {"rbPyGMes", "rbPyGAcm", "rbPyGMesAcm"};

int incomeKind(const ReportLauncherForm& AForm)
{
    for (int i = 0; i < int(std::size(kIncomeKinds)); ++i)
        if (auto* rb = AForm.findChild<QRadioButton*>(QLatin1String(kIncomeKinds[i])); rb && rb->isChecked())
            return i;
    return 1;
}

// The caption in front of an editor of the panel.
QLabel* captionOf(const ReportLauncherForm& AForm, const QWidget* AEditor)
{
    for (QLabel* l : AForm.findChildren<QLabel*>())
        if (AEditor && l->buddy() == AEditor)
            return l;
    return nullptr;
}

void setEnabled(const ReportLauncherForm& AForm, const char* AName, bool AOn)
{
    QWidget* w = AForm.control(QLatin1String(AName));
    if (w)
        w->setEnabled(AOn);
    if (QLabel* l = AForm.findChild<QLabel*>(QStringLiteral("lb") + QLatin1String(AName).mid(2)))
        l->setEnabled(AOn);
    if (QLabel* l = captionOf(AForm, w))
        l->setEnabled(AOn);
}

// The three radio buttons of the income statement's kind, the accumulated one checked.
QWidget* incomeKinds(QWidget* AParent)
{
    auto* panel = new QWidget(AParent);
    panel->setObjectName(QStringLiteral("pnTipoInf"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    const char* captions[] = {"Estado de Resultado del Mes", "Estado de Resultado Acumulado",
                              "Resultado del Mes y Acumulado"};
    for (int i = 0; i < int(std::size(kIncomeKinds)); ++i) {
        auto* rb = new QRadioButton(QString::fromUtf8(captions[i]), panel);
        rb->setObjectName(QLatin1String(kIncomeKinds[i]));
        rb->setChecked(i == 1);
        column->addWidget(rb);
    }
    return panel;
}

// The options of each statement on a page of their own, in the order of the statements;
// the chosen statement shows its page (applyStatement).
struct OptionPage {
    const char* name;
    const char* caption;
    const char* editors[4];
};
// The statements, in the order of their pages.
constexpr const char* kStatements[] = {"Balance de Comprobación", "Balance General", "Estado de Resultado"};
constexpr OptionPage kOptionPages[] = {
    {"tsBalancePrueba", "Balance Prueba", {"cbNivelBPru", "cbTerceroBPru", "edCuentaIni", "edCuentaFin"}},
    {"tsBalanceGeneral", "Balance General", {"cbNivelBal", "cbOrientacion", nullptr, nullptr}},
    {"tsEstadoResultado", "Estado Resultado", {"cbNivelRes", nullptr, nullptr, nullptr}},
};

void placeOptionPages(ReportLauncherForm& AForm)
{
    QWidget* first = AForm.control(QLatin1String(kOptionPages[0].editors[0]));
    auto* grid = first ? qobject_cast<QGridLayout*>(first->parentWidget()->layout()) : nullptr;
    if (!grid)
        return;
    int at = 0, col = 0, rows = 0, cols = 0;
    grid->getItemPosition(grid->indexOf(first), &at, &col, &rows, &cols);
    // The statement is chosen with radio buttons beside the page of its options.
    auto* area = new QWidget(first->parentWidget());
    area->setObjectName(QStringLiteral("pnInforme"));
    auto* side = new QHBoxLayout(area);
    side->setContentsMargins(0, 0, 0, 0);
    auto* informe = new RadioGroup(QString(), area, QStringLiteral("rgInforme"));
    for (int i = 0; i < int(std::size(kStatements)); ++i)
        informe->addItem(QString::fromUtf8(kStatements[i]), QString::number(i));
    informe->setItemIndex(TrialBalance);
    side->addWidget(informe, 0, Qt::AlignTop);
    auto* pages = new PageControl(area, QStringLiteral("pcOpciones"));
    side->addWidget(pages, 1);
    for (const OptionPage& p : kOptionPages) {
        TabSheet* page = pages->addSheet(QLatin1String(p.name), QString::fromUtf8(p.caption));
        auto* lines = new QGridLayout(page);
        int row = 0;
        for (const char* name : p.editors) {
            QWidget* editor = name ? AForm.control(QLatin1String(name)) : nullptr;
            if (!editor)
                continue;
            QLabel* caption = captionOf(AForm, editor);
            if (!caption && qobject_cast<CheckBox*>(editor)) {
                caption = new QLabel(QStringLiteral("Terceros :"), page);
                caption->setObjectName(QStringLiteral("lbTerceroBPruCap"));
                caption->setBuddy(editor);
            }
            QLabel* label = AForm.nameLabel(QLatin1String(name));
            for (QWidget* w : {static_cast<QWidget*>(caption), editor, static_cast<QWidget*>(label)})
                if (w)
                    w->setParent(page);
            if (caption)
                lines->addWidget(caption, row, 0);
            lines->addWidget(editor, row, 1);
            if (label)
                lines->addWidget(label, row, 2);
            ++row;
        }
        if (QLatin1String(p.name) == QLatin1String("tsEstadoResultado"))
            lines->addWidget(incomeKinds(page), row++, 1, 1, 2);
        lines->setColumnStretch(2, 1);
        lines->setRowStretch(row, 1);
    }
    // Only the chosen statement's page is shown: its tab is not offered.
    pages->setTabsVisible(false);
    grid->addWidget(area, at, 0, 1, 4);
    // The buttons come after the cost centres and before the options of the page.
    QWidget* before = AForm.control(QStringLiteral("edProyectoId"));
    for (int i = 0; i < informe->count(); ++i) {
        if (before)
            QWidget::setTabOrder(before, informe->button(i));
        before = informe->button(i);
    }
    QWidget::setTabOrder(before, first);
}

// ---------------------------------------------------------------- the panel

// "&Hasta :": the chosen period and those after it, at most twelve.
void refillLastPeriods(ReportLauncherForm& AForm)
{
    TClientDataSet& periodos = *dmOf(AForm).tbPeriodo;
    ImageComboBox& fin = choice(AForm, "cbPeriodoFin");
    const int chosen = choice(AForm, "cbPeriodoId").ItemIndex();
    const int count = periodos.Active() ? periodos.RecordCount() : 0;
    if (chosen < 0 || count == 0) {
        fin.Items().Clear();
        return;
    }
    // The list shows the latest first; the periods ascend in the dataset.
    const int row = count - chosen;
    PeriodCombo::fill(fin, periodos,
                      {.emptyText = {}, .choose = PeriodCombo::Choose::First, .firstRow = row,
                       .maxEntries = std::min(kMaxLastPeriods, count - row + 1)});
}

// The options of the chosen statement; the last period only for the trial balance.
void applyStatement(ReportLauncherForm& AForm)
{
    const int statement = statementOf(AForm);
    const bool trial = statement == TrialBalance;
    for (const char* name : {"cbNivelBPru", "cbTerceroBPru", "edCuentaIni", "edCuentaFin"})
        setEnabled(AForm, name, trial);
    for (const char* name : {"cbNivelBal", "cbOrientacion"})
        setEnabled(AForm, name, statement == BalanceSheet);
    setEnabled(AForm, "cbNivelRes", statement == IncomeStatement);
    if (QWidget* kinds = AForm.findChild<QWidget*>(QStringLiteral("pnTipoInf")))
        kinds->setEnabled(statement == IncomeStatement);
    if (auto* pages = AForm.findChild<PageControl*>(QStringLiteral("pcOpciones")))
        pages->setCurrentIndex(statement);
    setEnabled(AForm, "cbPeriodoFin", trial);
    if (trial) {
        // The third parties only at the auxiliary level.
        const bool auxiliar = choiceValue(AForm, "cbNivelBPru") == 0;
        auto& terceros = AccountingReports::control<CheckBox>(AForm, "cbTerceroBPru");
        if (!auxiliar)
            terceros.setChecked(false);
        terceros.setEnabled(auxiliar);
    } else {
        ImageComboBox& fin = choice(AForm, "cbPeriodoFin");
        fin.setEditValue(choice(AForm, "cbPeriodoId").editValue());
    }
}

void createPanel(ReportLauncherForm& AForm)
{
    TdmFinancialReports& dm = dmOf(AForm);
    BooksChoice::fill(choice(AForm, "cbSistema"), BooksChoice::items(AForm.dmData()));

    // A user kept to one cost centre: the selector stays on it.
    const int sessionProject = sessionCostCentre(AForm.dmData());
    auto& projects = AccountingReports::control<CheckComboBox>(AForm, "edProyectoId");
    if (sessionProject > 0) {
        projects.setTag(sessionProject);
        projects.setEnabled(false);
    }
    placeOptionPages(AForm);
    AForm.editor(QStringLiteral("edCuentaIni"))->setEditValue(QStringLiteral("1"));
    AForm.editor(QStringLiteral("edCuentaFin"))->setEditValue(QStringLiteral("999"));

    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getEstadoFinan"), QStringLiteral("TContable"));
        call->getDataSet(dm.tbPeriodo);
        call->getDataSet(dm.tbSucursales, nullptr, QStringLiteral("Sucursales"), false);
        call->getDataSet(dm.tbCentroCos, nullptr, QStringLiteral("CentroCosto"), false);
    }
    dm.tbPeriodo->SetIndexFieldNames(QStringLiteral("PeriodoId"));
    ImageComboBox& periodo = choice(AForm, "cbPeriodoId");
    PeriodCombo::fill(periodo, *dm.tbPeriodo, {.order = PeriodCombo::Order::LatestFirst, .emptyText = {}});
    refillLastPeriods(AForm);

    QPointer<ReportLauncherForm> form(&AForm);
    QObject::connect(&periodo, &QComboBox::currentIndexChanged, &AForm, [form] {
        if (!form)
            return;
        refillLastPeriods(*form);
        applyStatement(*form);
    });
    QObject::connect(&choice(AForm, "cbNivelBPru"), &QComboBox::currentIndexChanged, &AForm, [form] {
        if (form)
            applyStatement(*form);
    });
    if (RadioGroup* informe = statementChoice(AForm))
        informe->OnChange = [form] {
            if (form)
                applyStatement(*form);
        };
    applyStatement(AForm);
}

// ---------------------------------------------------------------- the parameters

void fillStatementParams(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    const int statement = statementOf(AForm);
    const AccountingReports::ParamWriter set{AParams};
    const ImageComboBox& periodo = choice(AForm, "cbPeriodoId");
    const AccountingPeriod period = AccountingPeriod::fromId(PeriodCombo::periodoId(periodo));
    if (!period.isValid())
        AForm.refuse(AForm.control(QStringLiteral("cbPeriodoId")), QStringLiteral("No se ha especificado el Periodo"));
    const ImageComboBox& fin = choice(AForm, "cbPeriodoFin");
    const int periodoFin = statement == TrialBalance && PeriodCombo::hasPeriod(fin) ? PeriodCombo::periodoId(fin) : period.id();
    set("Sistema", choice(AForm, "cbSistema").ItemIndex());
    set("PeriodoId", period.id());
    set("PeriodoFin", periodoFin);
    set("NombrePer", PeriodCombo::periodText(periodo));
    set("NombrePerF", statement == TrialBalance ? PeriodCombo::periodText(fin) : PeriodCombo::periodText(periodo));

    // The cost centres ticked; a user kept to one sends that one whatever is ticked.
    const auto& projects = AccountingReports::control<CheckComboBox>(AForm, "edProyectoId");
    QStringList ids = projects.checkedValues();
    if (projects.Tag() > 0)
        ids = {QString::number(projects.Tag())};
    set("ProyectoId", ids.join(QLatin1Char(',')));
    set("CodigoProy", projects.displayValue().toString());
    set("NombreProy", projects.displayValue().toString());

    const int tipoInf = statement == IncomeStatement ? incomeKind(AForm) : 0;
    set("TipoInf", tipoInf);
    set("FechaIni", naive::dateTime(tipoInf > 0 ? period.yearStart() : period.firstDay()));
    set("FechaFin", naive::dateTime(period.lastDay()));

    switch (statement) {
    case TrialBalance: {
        const QString ini = AForm.editor(QStringLiteral("edCuentaIni"))->displayValue().toString();
        const QString finCuenta = AForm.editor(QStringLiteral("edCuentaFin"))->displayValue().toString();
        set("CuentaIni", ini);
        set("CuentaFin", ReportParams::rangeEnd(ini, finCuenta));
        set("NivelCta", choiceValue(AForm, "cbNivelBPru"));
        set("IndTercero", AccountingReports::control<CheckBox>(AForm, "cbTerceroBPru").Checked() ? QStringLiteral("S") : QStringLiteral("N"));
        break;
    }
    case BalanceSheet:
        set("NivelCta", choiceValue(AForm, "cbNivelBal"));
        set("IndTercero", QStringLiteral("N"));
        break;
    default:
        set("CuentaIni", QStringLiteral("4"));
        set("CuentaFin", QStringLiteral("7ZZZZZZ"));
        set("NivelCta", choiceValue(AForm, "cbNivelRes"));
        set("IndTercero", QStringLiteral("N"));
        break;
    }
}

// ---------------------------------------------------------------- the loads

void loadTrialBalance(ReportLauncherForm& AForm)
{
    TdmFinancialReports& dm = dmOf(AForm);
    dm.tbBalanceTer->SetIndexFieldNames(QString());
    dm.tbBalanceTer->Close();
    // The cost centres are this run's: a reply that names none leaves none of the last run.
    if (dm.tbProyecto->Active())
        dm.tbProyecto->EmptyDataSet();
    const bool terceros = dm.tbParams->FieldByName(QStringLiteral("IndTercero"))->AsString() == QLatin1String("S");
    TTCPClientCall call(AForm.svrCont(), QStringLiteral("getBalancePeriodoProyect"), QStringLiteral("TContableInf"));
    call->AddParam(QStringLiteral("Params"), dm.tbParams);
    // The balance is this run's alone: a reply without it prints none of the run before.
    if (!terceros) {
        takeReplyRows(call.client(), dm.tbInforme, dm.tbInformeFld);
        call->getDataSet(dm.tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        call->getDataSet(dm.tbProyecto, nullptr, QStringLiteral("CentroCosto"), false);
        dm.generarTotalMovto(*dm.tbInforme);
        return;
    }
    takeReplyRows(call.client(), dm.tbTrabajo, dm.tbInformeFld);
    call->getDataSet(dm.tbBalanceTer, nullptr, QStringLiteral("BalanceTer"), false);
    call->getDataSet(dm.tbProyecto, nullptr, QStringLiteral("CentroCosto"), false);
    call->getDataSet(dm.tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    dm.generarTotalMovto(*dm.tbTrabajo);
    mergeThirdPartyRows(*dm.tbTrabajo, *dm.tbBalanceTer, *dm.tbInforme);
}

std::vector<statements::AccountBalance> balancesOf(TClientDataSet& ARows)
{
    std::vector<statements::AccountBalance> rows;
    if (!ARows.Active())
        return rows;
    rows.reserve(size_t(ARows.RecordCount()));
    TField* cuenta = ARows.FieldByName(QStringLiteral("CuentaId"));
    TField* nombre = ARows.FieldByName(QStringLiteral("NombreCuenta"));
    TField* debitos = ARows.FieldByName(QStringLiteral("Debitos"));
    TField* creditos = ARows.FieldByName(QStringLiteral("Creditos"));
    TField* saldo = ARows.FieldByName(QStringLiteral("NuevoSaldo"));
    for (ARows.First(); !ARows.Eof(); ARows.Next())
        rows.push_back({cuenta->AsString(), nombre->AsString(), debitos->AsCurrency(), creditos->AsCurrency(), saldo->AsCurrency()});
    ARows.First();
    return rows;
}

void writeStatement(TdmFinancialReports& ADm, const std::vector<statements::StatementRow>& ARows)
{
    TClientDataSet& out = *ADm.tbInforme;
    CreateFromDataSet(ADm.tbBalance, &out);
    TField* grupo = out.FieldByName(QStringLiteral("GrupoId"));
    TField* nombreGrp = out.FieldByName(QStringLiteral("NombreGrp"));
    const auto text = [](TField* AField, const std::optional<QString>& AValue) {
        if (AValue)
            AField->SetAsString(*AValue);
    };
    const auto money = [](TField* AField, const std::optional<Currency>& AValue) {
        if (AValue)
            AField->SetAsCurrency(*AValue);
    };
    TField* cuenta = out.FieldByName(QStringLiteral("CuentaId"));
    TField* nombre = out.FieldByName(QStringLiteral("NombreCta"));
    TField* saldo = out.FieldByName(QStringLiteral("SaldoCta"));
    TField* cuenta2 = out.FieldByName(QStringLiteral("CuentaId2"));
    TField* nombre2 = out.FieldByName(QStringLiteral("NombreCta2"));
    TField* saldo2 = out.FieldByName(QStringLiteral("SaldoCta2"));
    for (const statements::StatementRow& r : ARows) {
        out.Append();
        if (r.grupoId)
            grupo->SetAsInteger(*r.grupoId);
        if (!r.nombreGrp.isEmpty())
            nombreGrp->SetAsString(r.nombreGrp);
        text(cuenta, r.cuentaId);
        text(nombre, r.nombreCta);
        money(saldo, r.saldoCta);
        text(cuenta2, r.cuentaId2);
        text(nombre2, r.nombreCta2);
        money(saldo2, r.saldoCta2);
        out.Post();
    }
    out.First();
}

void loadLaidOut(ReportLauncherForm& AForm, const QString& AMethod)
{
    TdmFinancialReports& dm = dmOf(AForm);
    {
        TTCPClientCall call(AForm.svrCont(), AMethod, QStringLiteral("TContableInf"));
        call->AddParam(QStringLiteral("Params"), dm.tbParams);
        // The balances are this run's alone: a reply without them lays out none of the run before.
        takeReplyTable(call.client(), dm.tbTrabajo);
        call->getDataSet(dm.tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    const std::vector<statements::AccountBalance> rows = balancesOf(*dm.tbTrabajo);
    if (AMethod == QLatin1String("getBalanceGeneralImpr"))
        writeStatement(dm, statements::balanceSheet(rows, statements::orientationOf(choice(AForm, "cbOrientacion").editValue().toString())));
    else
        writeStatement(dm, statements::incomeStatement(rows));
    // The trial balance's totals and cost centres belong to its own runs.
    dm.tbTotales->EmptyDataSet();
    if (dm.tbProyecto->Active())
        dm.tbProyecto->EmptyDataSet();
}

void loadStatement(ReportLauncherForm& AForm)
{
    switch (statementOf(AForm)) {
    case TrialBalance:
        loadTrialBalance(AForm);
        return;
    case BalanceSheet:
        loadLaidOut(AForm, QStringLiteral("getBalanceGeneralImpr"));
        return;
    default:
        loadLaidOut(AForm, QStringLiteral("getEstadoResultadoImpr"));
        return;
    }
}

QString statementCode(ReportLauncherForm& AForm)
{
    switch (statementOf(AForm)) {
    case TrialBalance:
        return QStringLiteral("FINANCIALREPORTSBPRU");
    case BalanceSheet:
        return choice(AForm, "cbOrientacion").editValue().toString() == QLatin1String("V") ? QStringLiteral("FINANCIALREPORTSBGNV")
                                                                                           : QStringLiteral("FINANCIALREPORTSBGEN");
    default:
        return QStringLiteral("FINANCIALREPORTSBPYG");
    }
}

QString statementView(ReportLauncherForm& AForm)
{
    switch (statementOf(AForm)) {
    case TrialBalance:
        return kBPru;
    case BalanceSheet:
        return kBGen;
    default:
        return kRslt;
    }
}

StringPairs levels(std::initializer_list<const char*> ANames)
{
    static const QHash<QString, QString> values{{"Clase", "1"}, {"Grupo", "2"}, {"Cuenta", "4"}, {"SubCuenta", "6"}, {"Auxiliar", "0"}};
    StringPairs items;
    for (const char* name : ANames)
        items.append({values.value(QLatin1String(name)), QLatin1String(name)});
    return items;
}

const ReportSpec kEstadosFinancieros{
    .formClass = QStringLiteral("TfrmFinancialReportsView"),
    .caption = QStringLiteral("Estados Financieros"),
    .title = QStringLiteral(" Estados Financieros "),
    .module = QStringLiteral("FINANCIALREPORTS"),
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmFinancialReports(AOwner); },
    .dates = {.shown = false},
    .fields = {{.objectName = QStringLiteral("cbSistema"), .kind = ReportFieldKind::Choice, .label = QStringLiteral("&Contabilidad :")},
               {.objectName = QStringLiteral("cbPeriodoId"), .kind = ReportFieldKind::Choice, .label = QStringLiteral("&Periodo :")},
               {.objectName = QStringLiteral("cbPeriodoFin"), .kind = ReportFieldKind::Choice, .label = QStringLiteral("&Hasta :")},
               {.objectName = QStringLiteral("dbSucursales"),
                .kind = ReportFieldKind::CheckList,
                .label = QStringLiteral("&Sucursal(es) :"),
                .field = QStringLiteral("Sucursales"),
                .source = {.dataset = QStringLiteral("tbSucursales"), .descFields = {QStringLiteral("NombreSuc")},
                           .valueField = QStringLiteral("SucursalId")},
                .emptyText = QStringLiteral(" Todas las Sucursales")},
               // The ids go as fillStatementParams writes them; naming the field refuses, as for
               // the branches, a list too long for ProyectoId (text 120) instead of sending it cut.
               {.objectName = QStringLiteral("edProyectoId"),
                .kind = ReportFieldKind::CheckList,
                .label = QStringLiteral("&Centro Costo :"),
                .field = QStringLiteral("ProyectoId"),
                .source = {.dataset = QStringLiteral("tbCentroCos"),
                           .descFields = {QStringLiteral("NombreProy"), QStringLiteral("CodigoProy")},
                           .valueField = QStringLiteral("ProyectoId")},
                .emptyText = QStringLiteral("Todos los centros de costo")},
               // The statement's radio buttons (rgInforme) and its options' pages go here
               // (placeOptionPages). Balance de Comprobación
               {.objectName = QStringLiteral("cbNivelBPru"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("&Nivel Cuenta :"),
                .items = levels({"Clase", "Grupo", "Cuenta", "SubCuenta", "Auxiliar"}),
                .initial = QStringLiteral("0")},
               {.objectName = QStringLiteral("cbTerceroBPru"),
                .kind = ReportFieldKind::Check,
                .label = QStringLiteral("Generar Informe con detalle de Terceros"),
                .initial = false},
               {.objectName = QStringLiteral("edCuentaIni"), .label = QStringLiteral("Cuenta &Inicial :"), .lookup = QStringLiteral("BuscarCuenta")},
               {.objectName = QStringLiteral("edCuentaFin"), .label = QStringLiteral("Cuenta Final :"), .lookup = QStringLiteral("BuscarCuenta")},
               // Balance General
               {.objectName = QStringLiteral("cbNivelBal"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("&Nivel Cuenta :"),
                .items = levels({"Grupo", "Cuenta", "SubCuenta"}),
                .initial = QStringLiteral("4")},
               {.objectName = QStringLiteral("cbOrientacion"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("&Orientación :"),
                .items = {{QStringLiteral("H"), QStringLiteral("Horizontal")}, {QStringLiteral("V"), QStringLiteral("Vertical")}},
                .initial = QStringLiteral("H")},
               // Estado de Resultado
               {.objectName = QStringLiteral("cbNivelRes"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("&Nivel Cuenta :"),
                .items = levels({"Grupo", "Cuenta", "SubCuenta", "Auxiliar"}),
                // The kind of income statement follows as three radio buttons on its page (placeOptionPages).
                .initial = QStringLiteral("4")}},
    .query = {.serverClass = QStringLiteral("TContableInf"), .fieldsTemplate = QStringLiteral("tbInformeFld")},
    .print = {.code = QStringLiteral("FINANCIALREPORTSBPRU"),
              .datasets = {{.userName = QStringLiteral("Informe"), .dataset = QStringLiteral("tbInforme"), .slot = QStringLiteral("dbDatos1")},
                           {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                           {.userName = QStringLiteral("Params"), .dataset = QStringLiteral("tbParams"), .slot = QStringLiteral("dbDatos3")},
                           {.userName = QStringLiteral("Totales"), .dataset = QStringLiteral("tbTotales")}}},
    .result = {.formClass = kBPru,
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")}, {QStringLiteral("CentroCosto"), QStringLiteral("tbProyecto")}}},
    .mainButton = MainButton::Preview,
    .printCaption = QStringLiteral("Imprimir"),
    .focus = QStringLiteral("cbPeriodoId"),
    .afterCreate = createPanel,
    .fillParams = fillStatementParams,
    .load = loadStatement,
    .printCode = statementCode,
    .resultClass = statementView,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kEstadosFinancieros);

// ---------------------------------------------------------------- data views

const QString kAmounts = QStringLiteral(",0.00;-,0.00;#");

ReportColumn amount(const char* AField, const char* ACaption, int ABand = -1)
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .width = 110, .format = kAmounts, .band = ABand,
            .align = Qt::AlignRight | Qt::AlignVCenter};
}

constexpr qint64 kCostCentreTag = 2;   // bands and columns of the cost centres of a run

// One band per cost centre of the run under "Centros de Costo", its debits and credits.
void trialBalanceViewSetUp(ReportResultGridForm& AForm)
{
    AccountingReports::negativeCells(AForm, {QStringLiteral("SaldoAnt"), QStringLiteral("Debitos"), QStringLiteral("Creditos"), QStringLiteral("NuevoSaldo")});
    GridView* grid = AForm.tvDatos;
    grid->setBandHeaderHeight(25);
    grid->removeColumnsByTag(kCostCentreTag);
    TClientDataSet* centros = AForm.object(QStringLiteral("CentroCosto"));
    const int parent = 1;   // "Centros de Costo"
    if (!centros || !centros->Active() || centros->RecordCount() == 0) {
        grid->setBandVisible(parent, false);
        return;
    }
    AForm.setCaption(QStringLiteral("Balance x Centro de Costo"));
    grid->setBandVisible(parent, true);
    TClientDataSet* rows = AForm.tbInforme();
    QList<GridColumn*> added;
    grid->BeginUpdate();
    int n = 0;
    for (centros->First(); !centros->Eof(); centros->Next()) {
        ++n;
        const QString id = centros->FieldByName(QStringLiteral("ProyectoId"))->AsString();
        const int band = grid->addBand(centros->FieldByName(QStringLiteral("CodigoProy"))->AsString() + QStringLiteral(" - ")
                                           + centros->FieldByName(QStringLiteral("NombreProy"))->AsString(),
                                       parent, kCostCentreTag);
        for (const auto& [prefix, caption, name] : {std::tuple{"CentroDeb", "Debito", "ColumnaDeb"}, std::tuple{"CentroCre", "Credito", "ColumnaCre"}}) {
            const QString field = QLatin1String(prefix) + id;
            // A column the rows do not carry would show nothing: the server names them.
            if (rows && rows->Active() && !rows->FindField(field))
                continue;
            GridColumn* col = grid->addColumn(QLatin1String(name) + QString::number(n), field, QLatin1String(caption), 125);
            col->Tag = kCostCentreTag;
            col->Band = band;
            col->Kind = GridCellKind::Currency;
            col->DisplayFormat = QStringLiteral(",0.00;,-0.00;#");
            col->Alignment = Qt::AlignRight | Qt::AlignVCenter;
            col->HeaderAlignment = Qt::AlignRight | Qt::AlignVCenter;
            col->Options.Editing = false;
            added << col;
        }
    }
    centros->First();
    grid->EndUpdate();
    // Shown between the information and the totals, in cost-centre order.
    if (GridColumn* debitos = grid->columnByName(QStringLiteral("tvDatosDebitos")))
        for (GridColumn* col : added)
            col->setIndex(debitos->Index());
}

const ReportGridSpec kBalancePrueba{
    .formClass = kBPru,
    .caption = QStringLiteral("Balance"),
    .columns = {{.field = QStringLiteral("CuentaId"), .caption = QStringLiteral("Cuenta"), .band = 0},
                {.field = QStringLiteral("NumeroNit"), .caption = QStringLiteral("Identificación"), .band = 0},
                {.field = QStringLiteral("NombreCuenta"), .caption = QStringLiteral("Nombre de Cuenta"), .width = 260, .band = 0},
                amount("SaldoAnt", "Saldo Anterior", 0),
                amount("Debitos", "Total Debito", 2),
                amount("Creditos", "Total Creditos", 2),
                amount("NuevoSaldo", "Nuevo Saldo", 3)},
    .bands = {{.caption = QStringLiteral("Información ")},
              {.caption = QStringLiteral("Centros de Costo")},
              {.caption = QStringLiteral("Totales")},
              {.caption = QString()}},
    .excelName = QStringLiteral("Balance Prueba"),
    .toolbarCaption = QStringLiteral("Balance de Comprobación"),
    .afterCreate = trialBalanceViewSetUp,
};
QUORLA_REGISTER_REPORT_GRID(kBalancePrueba);

const ReportGridSpec kBalanceGeneral{
    .formClass = kBGen,
    .caption = QStringLiteral("Balance General"),
    .columns = {{.field = QStringLiteral("CuentaId"), .caption = QStringLiteral("Cuenta")},
                {.field = QStringLiteral("NombreCta"), .caption = QStringLiteral("Nombre de Cuenta"), .width = 240},
                amount("SaldoCta", "Saldo Cuenta"),
                {.field = QStringLiteral("GrupoId"), .caption = QString(), .objectName = QStringLiteral("tvDatosEspacio"), .width = 20},
                {.field = QStringLiteral("CuentaId2"), .caption = QStringLiteral("Cuenta")},
                {.field = QStringLiteral("NombreCta2"), .caption = QStringLiteral("Nombre de Cuenta"), .width = 240},
                amount("SaldoCta2", "Total Cuenta")},
    .excelName = QStringLiteral("Balance General"),
    .toolbarCaption = QStringLiteral("Balance General"),
    .afterCreate = [](ReportResultGridForm& AForm) { AccountingReports::negativeCells(AForm, {QStringLiteral("SaldoCta")}); },
};
QUORLA_REGISTER_REPORT_GRID(kBalanceGeneral);

const ReportGridSpec kEstadoResultado{
    .formClass = kRslt,
    .caption = QStringLiteral("Estado de Resultados"),
    .columns = {{.field = QStringLiteral("GrupoId"), .caption = QStringLiteral("Grupo"), .hidden = true, .groupIndex = 0},
                {.field = QStringLiteral("CuentaId"), .caption = QStringLiteral("Cuenta")},
                {.field = QStringLiteral("NombreCta"), .caption = QStringLiteral("Nombre de Cuenta"), .width = 260},
                amount("SaldoCta", "Valor Mes"),
                amount("SaldoCta2", "Acumulado")},
    .excelName = QStringLiteral("Estado_Resultado"),
    .toolbarCaption = QStringLiteral("Estado de Resultados"),
    .showFooter = true,
    .afterCreate =
        [](ReportResultGridForm& AForm) {
            AccountingReports::negativeCells(AForm, {QStringLiteral("SaldoCta"), QStringLiteral("SaldoCta2")});
            AForm.tvDatos->GroupFootersAlways = true;
            // The sections in statement order (by GrupoId), each titled by its name.
            AForm.tvDatos->OnGetGroupText = [](GridColumn* AColumn, const GridRecord& ARecord, QString& AText) {
                if (AColumn->FieldName() == QLatin1String("GrupoId"))
                    AText = ARecord.Values(QStringLiteral("NombreGrp")).toString();
            };
        },
};
QUORLA_REGISTER_REPORT_GRID(kEstadoResultado);

} // namespace
