// The tax report ("Reporte de Impuestos") on the report family: the movements of the
// taxes ticked over a range of tax periods and accounts, for one cost centre or all, in
// one of three layouts (the movements in detail, consolidated by account and third party,
// or by account), each printed with its own design. The rows carry the account's name as
// they arrive; the data view (TfrmTaxReportData) opens with the layout's line.
#include "accounting/common/AccountingReportFields.h"
#include "accounting/common/ReportControls.h"
#include "accounting/common/TaxPeriods.h"
#include "accounting/taxreport/dmTaxReportUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace {

// TipoImpuesto is text 100.
constexpr int kMaxTaxList = 100;

TdmTaxReport& dmOf(ReportLauncherForm& AForm)
{
    return AccountingReports::dataModule<TdmTaxReport>(AForm);
}

// 0 detail of movements, 1 consolidated by account and third party, 2 by account.
int layoutOf(const ReportLauncherForm& AForm)
{
    return std::max(0, AccountingReports::control<RadioGroup>(AForm, "rgInforme").ItemIndex());
}

// The two period lists with their captions inside the group " &Periodo ", where the
// first of them stood, keeping their place in the tab order.
void groupPeriods(ReportLauncherForm& AForm)
{
    auto* grid = qobject_cast<QGridLayout*>(AForm.tsInforme->layout());
    QWidget* ini = AForm.control(QStringLiteral("cbPeriodoIni"));
    QWidget* fin = AForm.control(QStringLiteral("cbPeriodoFin"));
    if (!grid || !ini || !fin || grid->indexOf(ini) < 0)
        return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(ini), &row, &column, &rows, &columns);
    QWidget* before = ini->previousInFocusChain();
    QWidget* after = fin->nextInFocusChain();
    auto* group = new QGroupBox(QStringLiteral(" &Periodo "), AForm.tsInforme);
    group->setObjectName(QStringLiteral("gbPeriodo"));
    auto* inner = new QGridLayout(group);
    int line = 0;
    for (QWidget* editor : {ini, fin}) {
        QLabel* caption = AForm.findChild<QLabel*>(QStringLiteral("lb") + editor->objectName().mid(2) + QStringLiteral("Cap"));
        for (QWidget* w : {static_cast<QWidget*>(caption), editor})
            if (w) {
                grid->removeWidget(w);
                w->setParent(group);
            }
        if (caption)
            inner->addWidget(caption, line, 0);
        inner->addWidget(editor, line++, 1);
    }
    inner->setColumnStretch(2, 1);
    grid->addWidget(group, row, 0, 2, 4);
    // A caption (the group's " &Periodo " among them) carries no focus of its own.
    if (before && before != group)
        QWidget::setTabOrder(before, ini);
    QWidget::setTabOrder(ini, fin);
    if (after && after != group && !group->isAncestorOf(after))
        QWidget::setTabOrder(fin, after);
}

void createPanel(ReportLauncherForm& AForm)
{
    TdmTaxReport& dm = dmOf(AForm);
    AForm.editor(QStringLiteral("edCuentaIni"))->setEditValue(QStringLiteral("1"));
    AForm.editor(QStringLiteral("edCuentaFin"))->setEditValue(QStringLiteral("999"));
    TaxPeriods::setUpPanel(AForm, *dm.tbPeriodo, *dm.tbTipoImpto);
    groupPeriods(AForm);
    // The layout is one of three radio buttons below the cost centre, the detail first.
    AccountingReports::addRadioRow(AForm, "rgInforme", QStringLiteral("I&nforme "),
                                   {QStringLiteral("Detalle de Movimientos"), QStringLiteral("Consolidado por Cuenta / Tercero"),
                                    QStringLiteral("Consolidado por Cuenta")},
                                   "edProyectoId");
}

void fillTaxParams(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    AParams.FieldByName(QStringLiteral("TipoImpuesto"))
        ->SetAsString(TaxPeriods::quotedTaxes(AccountingReports::control<CheckComboBox>(AForm, "cbImpuestoId"),
                                              QStringLiteral("No se ha seleccionado ningún Tipo de Impuesto"), kMaxTaxList));
    TaxPeriods::writeRange(AForm, AParams);
    AccountingReports::ParamWriter{AParams}("Informe", layoutOf(AForm));
    // The accounts of the last run go: a reply without them leaves none behind.
    TClientDataSet& cuentas = *dmOf(AForm).tbCuentas;
    cuentas.SetIndexFieldNames(QString());
    if (cuentas.Active())
        cuentas.EmptyDataSet();
}

// Each row as it arrives takes its account's name: "" when the account is not among
// "Cuentas", a value all the same, so the view's count of rows counts it too.
void nameAccount(ReportLauncherForm& AForm, TClientDataSet& ARow)
{
    TClientDataSet& cuentas = *dmOf(AForm).tbCuentas;
    TField* cuenta = ARow.FindField(QStringLiteral("CuentaId"));
    TField* nombre = ARow.FindField(QStringLiteral("NombreCta"));
    if (!nombre)
        return;
    const QString id = cuenta ? cuenta->AsString() : QString();
    const bool found = cuenta && cuentas.Active() && !cuentas.IsEmpty() &&
                       (cuentas.FieldByName(QStringLiteral("CuentaId"))->AsString() == id ||
                        cuentas.Locate(QStringLiteral("CuentaId"), id));
    nombre->SetAsString(found ? cuentas.FieldByName(QStringLiteral("NombreCuenta"))->AsString() : QString());
}

void orderRows(ReportLauncherForm& AForm)
{
    TdmTaxReport& dm = dmOf(AForm);
    if (dm.tbCuentas->Active())
        dm.tbCuentas->SetIndexFieldNames(QStringLiteral("CuentaId"));
    static const char* const orders[] = {"CuentaId;TasaImpto;FechaDoc", "CuentaId;NumeroNit;TasaImpto", "CuentaId;TasaImpto"};
    if (dm.tbInforme->Active())
        dm.tbInforme->SetIndexFieldNames(QLatin1String(orders[std::min(layoutOf(AForm), 2)]));
}

const ReportSpec kImpuestos{
    .formClass = QStringLiteral("TfrmTaxReportView"),
    .caption = QStringLiteral("Reporte de Impuestos"),
    .title = QStringLiteral("Reporte de Impuestos"),
    .module = QStringLiteral("TAXREPORT"),
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmTaxReport(AOwner); },
    .dates = {.shown = false},
    .fields = {{.objectName = QStringLiteral("cbImpuestoId"),
                .kind = ReportFieldKind::CheckList,
                .label = QStringLiteral("I&mpuesto :"),
                .emptyText = QStringLiteral("Seleccione Tipo(s) de Impuesto")},
               accountFromField(QStringLiteral("&Cuenta Inicial :")),
               accountToField(QStringLiteral("Cuenta Final :")),
               {.objectName = QStringLiteral("cbPeriodoIni"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("Periodo Inicial :")},
               {.objectName = QStringLiteral("cbPeriodoFin"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("Periodo Final :")},
               // The layout's radio buttons (rgInforme) follow (createPanel).
               costCentreField(QStringLiteral("&Centro Costo :"))},
    .query = {.method = QStringLiteral("getMovimientoImpuesto"),
              .serverClass = QStringLiteral("TContableInf"),
              .before = {{QStringLiteral("Cuentas"), QStringLiteral("tbCuentas")}}},
    .result = {.formClass = QStringLiteral("TfrmTaxReportData"),
               .objects = {{QStringLiteral("Params"), QStringLiteral("tbParams")},
                           {QStringLiteral("Cuentas"), QStringLiteral("tbCuentas")},
                           {QStringLiteral("Informe"), QStringLiteral("tbInforme")}}},
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("cbImpuestoId"),
    .runFocus = QStringLiteral("edCuentaIni"),
    .afterCreate = createPanel,
    .fillParams = fillTaxParams,
    .computeRow = nameAccount,
    .afterLoad = orderRows,
    // One design per layout: TAXREPORTIMP0, TAXREPORTIMP1, TAXREPORTIMP2.
    .printCode = [](ReportLauncherForm& AForm) { return QStringLiteral("TAXREPORTIMP") + QString::number(layoutOf(AForm)); },
    .resultLines = [](ReportLauncherForm& AForm,
                      StringList& ALines) { ALines.add(QStringLiteral("TipoInfId=") + QString::number(layoutOf(AForm))); },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kImpuestos);

} // namespace
