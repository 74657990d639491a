// The IFRS statements ("Situación Financiera NIIF") on the report family: one parameter
// form (TfrmFinancialPositionView) per menu entry, the statement fixed by the entry's
// "INFORME" (BAL, PYG, PAT; FLJ is not implemented), and the data view
// TfrmFinancialPositionData. The server classifies the accounts into IFRS groups for the
// period and the same period a year before; the rows are laid out here (IfrsLayout).
#include "accounting/common/ReportControls.h"
#include "accounting/financialposition/IfrsLayout.h"
#include "accounting/financialposition/dmFinancialPositionUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/periods/AccountingPeriod.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/PageControl.h"

#include <QFont>

#include <memory>

namespace {

const QString kDataView = QStringLiteral("TfrmFinancialPositionData");

// The statements by the entry's "INFORME", in the order of the choice.
struct StatementEntry {
    const char* code;
    const char* caption;
    const char* design;
};
constexpr StatementEntry kStatements[] = {{"BAL", "Situación Financiera", "FinancialPositionSITF"},
                                          {"PYG", "Estado de Resultados", "FinancialPositionINTG"},
                                          {"PAT", "Cambios en el Patrimonio", "FinancialPositionPATR"},
                                          {"FLJ", "Flujos de Efectivo", ""}};
constexpr int kCashFlow = 3;

using AccountingReports::choice;

TdmFinancialPosition& dmOf(ReportLauncherForm& AForm) { return AccountingReports::dataModule<TdmFinancialPosition>(AForm); }

int statementOf(const ReportLauncherForm& AForm)
{
    const auto* informe = qobject_cast<RadioGroup*>(AForm.control(QStringLiteral("rgInforme")));
    return informe ? std::max(0, informe->ItemIndex()) : 0;
}

void createPanel(ReportLauncherForm& AForm)
{
    // The entry's statement (any other value: the financial position), fixed.
    int index = 0;
    for (int i = 0; i < int(std::size(kStatements)); ++i)
        if (AForm.FInforme.trimmed().compare(QLatin1String(kStatements[i].code), Qt::CaseInsensitive) == 0)
            index = i;
    // The statements as radio buttons below the period, the entry's one chosen and none to change.
    QStringList captions;
    for (const auto& st : kStatements)
        captions << QString::fromUtf8(st.caption);
    RadioGroup& informe = AccountingReports::addRadioRow(AForm, "rgInforme", QString(), captions, "cbPeriodoId");
    informe.setItemIndex(index);
    informe.setEnabled(false);
    const QString caption = QString::fromUtf8(kStatements[index].caption);
    AForm.setCaption(caption);
    if (AForm.tsInforme)
        AForm.tsInforme->setCaption(caption);

    TdmFinancialPosition& dm = dmOf(AForm);
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getPeriodosContables"), QStringLiteral("TContable"));
        call->getDataSet(dm.tbPeriodo);
    }
    dm.tbPeriodo->SetIndexFieldNames(QStringLiteral("PeriodoId"));
    PeriodCombo::fill(choice(AForm, "cbPeriodoId"), *dm.tbPeriodo, {.order = PeriodCombo::Order::LatestFirst, .emptyText = {}});
}

void refuseCashFlow(ReportLauncherForm& AForm)
{
    if (statementOf(AForm) == kCashFlow)
        throw AppError(QStringLiteral("Informe no Implementado"));
}

void fillPositionParams(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    const ImageComboBox& periodo = choice(AForm, "cbPeriodoId");
    const AccountingPeriod period = AccountingPeriod::fromId(PeriodCombo::periodoId(periodo));
    if (!period.isValid())
        AForm.refuse(AForm.control(QStringLiteral("cbPeriodoId")), QStringLiteral("No se ha especificado el Periodo"));
    // The same period a year before (the closing period's too).
    const AccountingPeriod previous(period.year() - 1, period.month());
    AParams.FieldByName(QStringLiteral("PeriodoId"))->SetAsInteger(period.id());
    AParams.FieldByName(QStringLiteral("FechaFin"))->SetAsDateTime(naive::dateTime(period.lastDay()));
    AParams.FieldByName(QStringLiteral("YearAct"))->SetAsString(QString::number(period.lastDay().year()));
    AParams.FieldByName(QStringLiteral("YearAnt"))->SetAsString(QString::number(previous.lastDay().year()));
    AParams.FieldByName(QStringLiteral("NombrePer"))->SetAsString(PeriodCombo::periodText(periodo));
    AParams.FieldByName(QStringLiteral("Informe"))->SetAsInteger(statementOf(AForm) + 1);
    AParams.FieldByName(QStringLiteral("NivelCta"))->SetAsInteger(choice(AForm, "cbNivelBal").editValue().toInt());
}

std::vector<ifrs::IfrsRow> classifiedRows(TClientDataSet& ARows)
{
    std::vector<ifrs::IfrsRow> rows;
    if (!ARows.Active())
        return rows;
    rows.reserve(size_t(ARows.RecordCount()));
    const auto text = [&ARows](const char* AName) {
        TField* f = ARows.FindField(QLatin1String(AName));
        return f ? f->AsString() : QString();
    };
    const auto money = [&ARows](const char* AName) {
        TField* f = ARows.FindField(QLatin1String(AName));
        return f ? f->AsCurrency() : Currency();
    };
    for (ARows.First(); !ARows.Eof(); ARows.Next())
        rows.push_back({.grupo = ARows.FieldByName(QStringLiteral("Grupo"))->AsInteger(),
                        .nivel = ARows.FieldByName(QStringLiteral("Nivel"))->AsInteger(),
                        .codigoGrp = text("Codigogrp"),
                        .nombreGrp = text("Nombregrp"),
                        .cuentaId = text("CuentaId"),
                        .nombreCta = text("Nombrecta"),
                        .saldo = money("Saldo"),
                        .saldoAnt = money("SaldoAnt")});
    ARows.First();
    return rows;
}

void loadPosition(ReportLauncherForm& AForm)
{
    TdmFinancialPosition& dm = dmOf(AForm);
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getSituacionFinanciera"), QStringLiteral("TContableInf"));
        call->AddParam(QStringLiteral("Params"), dm.tbParams);
        // The balances are this run's alone: a reply without them lays out none of the run before.
        takeReplyTable(call.client(), dm.tbTrabajo);
        call->getDataSet(dm.tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    const bool byAccount = dm.tbParams->FieldByName(QStringLiteral("NivelCta"))->AsInteger() == 1;
    const auto statement = static_cast<ifrs::Statement>(statementOf(AForm) + 1);
    const std::vector<ifrs::IfrsRow> rows = ifrs::layout(classifiedRows(*dm.tbTrabajo), statement, byAccount);

    TClientDataSet& out = *dm.tbInforme;
    CreateFromDataSet(dm.tbBalance, &out);
    TField* fields[] = {out.FieldByName(QStringLiteral("Grupo")),     out.FieldByName(QStringLiteral("Nivel")),
                        out.FieldByName(QStringLiteral("Codigogrp")), out.FieldByName(QStringLiteral("Nombregrp")),
                        out.FieldByName(QStringLiteral("CuentaId")),  out.FieldByName(QStringLiteral("Nombrecta")),
                        out.FieldByName(QStringLiteral("Saldo")),     out.FieldByName(QStringLiteral("SaldoAnt")),
                        out.FieldByName(QStringLiteral("Diferencia"))};
    for (const ifrs::IfrsRow& r : rows) {
        out.Append();
        fields[0]->SetAsInteger(r.grupo);
        fields[1]->SetAsInteger(r.nivel);
        fields[2]->SetAsString(r.codigoGrp);
        fields[3]->SetAsString(r.nombreGrp);
        fields[4]->SetAsString(r.cuentaId);
        fields[5]->SetAsString(r.nombreCta);
        fields[6]->SetAsCurrency(r.saldo);
        fields[7]->SetAsCurrency(r.saldoAnt);
        fields[8]->SetAsCurrency(r.diferencia);
        out.Post();
    }
    out.First();
}

const ReportSpec kSituacionFinanciera{
    .formClass = QStringLiteral("TfrmFinancialPositionView"),
    .caption = QStringLiteral("Situación Financiera NIIF"),
    .title = QStringLiteral("Situación Financiera NIIF"),
    .module = QStringLiteral("FINANCIALPOSITION"),
    .program = ReportProgram::Variant,
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmFinancialPosition(AOwner); },
    .dates = {.shown = false},
    .fields = {{.objectName = QStringLiteral("cbPeriodoId"), .kind = ReportFieldKind::Choice, .label = QStringLiteral("&Periodo :")},
               // The statements' radio buttons (rgInforme) follow (createPanel).
               {.objectName = QStringLiteral("cbNivelBal"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("&Nivel :"),
                .items = {{QStringLiteral("0"), QStringLiteral("Grupo")}, {QStringLiteral("1"), QStringLiteral("Auxiliar")}},
                .initial = QStringLiteral("0")}},
    .query = {.serverClass = QStringLiteral("TContableInf"), .fieldsTemplate = QString()},
    .print = {.code = QStringLiteral("FinancialPositionSITF"),
              .datasets = {{.userName = QStringLiteral("Informe"), .dataset = QStringLiteral("tbInforme"), .slot = QStringLiteral("dbDatos1")},
                           {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                           {.userName = QStringLiteral("Params"), .dataset = QStringLiteral("tbParams"), .slot = QStringLiteral("dbDatos3")},
                           {.userName = QStringLiteral("Totales"), .dataset = QStringLiteral("tbTotales")}}},
    // The data view goes by the statement's own program, as its menu entry does.
    .result = {.formClass = kDataView,
               .underProgram = true,
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")}, {QStringLiteral("Parametro"), QStringLiteral("tbParams")}}},
    .mainButton = MainButton::Preview,
    .printCaption = QStringLiteral("Imprimir"),
    .focus = QStringLiteral("cbPeriodoId"),
    .afterCreate = createPanel,
    .validate = refuseCashFlow,
    .fillParams = fillPositionParams,
    .load = loadPosition,
    .printCode = [](ReportLauncherForm& AForm) { return QLatin1String(kStatements[statementOf(AForm)].design); },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kSituacionFinanciera);

// ---------------------------------------------------------------- data view

void positionViewSetUp(ReportResultGridForm& AForm)
{
    GridView* grid = AForm.tvDatos;
    TClientDataSet* params = AForm.object(QStringLiteral("Parametro"));
    const bool byAccount = params && params->Active() && params->FieldByName(QStringLiteral("NivelCta"))->AsInteger() == 1;
    if (params && params->Active()) {
        if (GridColumn* c = AForm.column(QStringLiteral("Saldo")))
            c->setCaption(params->FieldByName(QStringLiteral("YearAct"))->AsString());
        if (GridColumn* c = AForm.column(QStringLiteral("SaldoAnt")))
            c->setCaption(params->FieldByName(QStringLiteral("YearAnt"))->AsString());
    }
    for (const char* field : {"CuentaId", "Nombrecta"})
        if (GridColumn* c = AForm.column(QLatin1String(field)))
            c->setVisible(byAccount);
    // Titles, sub-titles and totals in bold; the previous year below 0 in "Negative".
    TdmBase* dm = AForm.dmData();
    auto bold = std::make_shared<CellStyle>();
    bold->Name = QStringLiteral("Titulo");
    bold->Font = AForm.font();
    bold->Font.setBold(true);
    bold->HasFont = true;
    auto before = grid->OnGetContentStyle;
    grid->OnGetContentStyle = [before, dm, bold](const GridRecord& ARecord, GridColumn* AColumn) -> CellStyle* {
        if (CellStyle* s = before ? before(ARecord, AColumn) : nullptr)
            return s;
        if (dm && AColumn && AColumn->FieldName() == QLatin1String("SaldoAnt")
            && ARecord.Values(QStringLiteral("SaldoAnt")).toDouble() < 0)
            return dm->getStyle(QStringLiteral("Negative"));
        const QVariant code = ARecord.Values(QStringLiteral("Codigogrp"));
        return code.isNull() || ifrs::isHeadingCode(code.toString()) ? bold.get() : nullptr;
    };
}

const QString kAmounts = QStringLiteral(",0.00;-,0.00;#");

const ReportGridSpec kSituacionFinancieraData{
    .formClass = kDataView,
    .caption = QStringLiteral("Estado de Resultados"),
    .columns = {{.field = QStringLiteral("Grupo"), .caption = QString(), .hidden = true},
                {.field = QStringLiteral("Nivel"), .caption = QString(), .hidden = true},
                {.field = QStringLiteral("Codigogrp"), .caption = QStringLiteral("Grupo NIIF"), .hidden = true},
                {.field = QStringLiteral("Nombregrp"), .caption = QStringLiteral("Nombre de Grupo"), .width = 300},
                {.field = QStringLiteral("CuentaId"), .caption = QStringLiteral("Cuenta")},
                {.field = QStringLiteral("Nombrecta"), .caption = QStringLiteral("Nombre Cuenta"), .width = 240},
                {.field = QStringLiteral("Saldo"), .caption = QStringLiteral("Año Actual"), .width = 120, .format = kAmounts},
                {.field = QStringLiteral("SaldoAnt"), .caption = QStringLiteral("Año Anterior"), .width = 120, .format = kAmounts}},
    .excelName = QStringLiteral("Estado de Resultado"),
    .toolbarCaption = QStringLiteral("Estado de Resultados"),
    .groupRowHeight = 23,
    .afterCreate = positionViewSetUp,
};
QUORLA_REGISTER_REPORT_GRID(kSituacionFinancieraData);

} // namespace
