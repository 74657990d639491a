#include "budget/expenseexecutionreport/frmExpenseExecutionReportIatVUnt.h"

#include "budget/expenseexecutionreport/dmExpenseExecutionReportUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"

namespace {

const QString kCuentaIni = QStringLiteral("edCuentaIni");

const ReportSpec kIat{
    .formClass = QStringLiteral("TfrmExpenseExecutionReportIatV"),
    .caption = QStringLiteral("Informe Auxiliar de Tributos"),
    .title = QStringLiteral("Informe Auxiliar de Tributos"),
    .module = QStringLiteral("EXPENSEEXECUTIONREPORT"),
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmExpenseExecutionReport(AOwner); },
    .dates = {.after = kCuentaIni, .fromLabel = QStringLiteral("&Fecha Inicial :"),
              .toLabel = QStringLiteral("Fecha Final :"), .preset = DatePreset::CurrentMonth, .send = DateSend::Day},
    .fields = {{.objectName = kCuentaIni, .label = QStringLiteral("Cuen&ta :"), .labelName = QStringLiteral("lbCuentaIdIni")}},
    .paramsRow = ParamsRow::Edited,
    .query = {.method = QStringLiteral("getMovimientoTributario"), .serverClass = QStringLiteral("TPresupto"),
              .fieldsTemplate = QString(), .company = QString()},
    .result = {.formClass = QStringLiteral("TfrmExpenseExecutionReportIatD"), .library = QStringLiteral("EXPENSEEXECUTIONREPORTIAT")},
    .mainButton = MainButton::Data,
    .verifyOnExits = false,
    .focus = kCuentaIni,
};

// The rows of the account and the range, dates as the editors hold them.
QDateTime dayOf(DateEdit* AEditor)
{
    return QDateTime(AEditor->Date().date(), QTime(0, 0));
}

// The withheld values and their base, summed under the table.
ReportColumn iatCol(const char* AField, const char* ACaption, const char* AFormat = "", ReportSummary AFooter = ReportSummary::None)
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .format = QLatin1String(AFormat),
            .footer = AFooter, .summaryFormat = AFooter == ReportSummary::None ? QString() : QStringLiteral("#,##0.00;-#,##0.00;#")};
}

const ReportGridSpec kIatData{
    .formClass = QStringLiteral("TfrmExpenseExecutionReportIatD"),
    .caption = QStringLiteral("Informe Auxiliar de Tributos"),
    .columns = {iatCol("TipoDocId", "Tipo"), iatCol("Documento", "Documento"), iatCol("FechaDoc", "Fecha", "dd/mm/yyyy"),
                iatCol("Contrato", "Numero de Contrato"), iatCol("NumeroNit", "Nit o Cedula"),
                iatCol("NombreTerc", "Nombre o Razon Social"), iatCol("DescripcionDef", "Concepto"),
                iatCol("ValorBase", "Valor Base", ",0.00;-,0.00;#", ReportSummary::Sum),
                iatCol("TasaImpto", "Tarifa", ",0.00;-,0.00;#"),
                iatCol("Credito", "Valor Retenido", "#,##0.00;-#,##0.00;#", ReportSummary::Sum)},
    .excelName = QStringLiteral("Informe Auxiliar de Tributos"),
    .toolbarCaption = QStringLiteral("Informe"),
};

} // namespace

TfrmExpenseExecutionReportIatV::TfrmExpenseExecutionReportIatV(QObject* AOwner) : ReportLauncherForm(kIat, AOwner) {}

void TfrmExpenseExecutionReportIatV::afterCreate()
{
    // The range ends today.
    edFechaFin->setDate(QDateTime(naive::today().date(), QTime(0, 0)));
    CargarCuentas();
}

void TfrmExpenseExecutionReportIatV::CargarCuentas()
{
    {
        TTCPClientCall call(svrCont(), QStringLiteral("getCuentasImpuesto"), QStringLiteral("TContable"));
        call->getDataSet(tbTrabajo());
    }
    auto* box = qobject_cast<LookupComboBox*>(control(kCuentaIni));
    auto* source = new TDataSource(this);
    source->SetDataSet(tbTrabajo());
    LookupComboProperties& p = box->Properties();
    p.ListSource = source;
    p.KeyFieldNames = QStringLiteral("CuentaId");
    p.ListFieldIndex = 0;
    p.DropDownWidth = 450;
    p.DropDownHeight = 200;
    p.DropDownRows = 12;
    p.CharCase = TEditCharCase::ecUpperCase;
    p.ListColumns.clear();
    p.addListColumn(QStringLiteral("CuentaId"), QStringLiteral("Cuenta"), 110);
    p.addListColumn(QStringLiteral("NombreCuenta"), QStringLiteral("Nombre Cuenta"), 320);
}

void TfrmExpenseExecutionReportIatV::validate()
{
    if (editor(kCuentaIni)->displayValue().toString().trimmed().isEmpty())
        refuse(control(kCuentaIni), QStringLiteral("No se ha especificado una cuenta"));
    if (edFechaFin->Date().date() < edFechaIni->Date().date())
        refuse(edFechaFin, QStringLiteral("La Fecha de inicio no puede ser mayor a la Fecha de Fin"));
}

void TfrmExpenseExecutionReportIatV::loadData()
{
    TClientDataSet* rows = tbInforme();
    rows->SetIndexFieldNames(QString());
    TTCPClientCall call(svrCont(), QStringLiteral("getMovimientoTributario"), QStringLiteral("TPresupto"));
    call->AddParam(QStringLiteral("CuentaId"), editor(kCuentaIni)->displayValue().toString());
    call->AddParam(QStringLiteral("FechaIni"), dayOf(edFechaIni));
    call->AddParam(QStringLiteral("FechaFin"), dayOf(edFechaFin));
    // A reply without movements shows and prints none, never those of the run before.
    takeReplyRows(call.client(), rows);
}

QUORLA_REGISTER_FORM(TfrmExpenseExecutionReportIatV);
QUORLA_REGISTER_REPORT_GRID(kIatData);
