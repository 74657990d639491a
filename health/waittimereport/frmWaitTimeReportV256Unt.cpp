// "Resolución 0256": the parameter form of the appointments and procedures of a half
// year for the file of Resolution 0256; the rows are recoded for the file as they load
// (sex, record type, assigned mark) and shown in the data view, whatever the button's
// tag: this form prints nothing.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/waittimereport/WaitTimeFields.h"
#include "health/waittimereport/WaitTimeRows.h"
#include "health/waittimereport/dmWaitTimeReportUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ScopedBeforePost.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"

namespace {

ReportField specialtyField()
{
    CodeCheck check;
    check.objectName = QStringLiteral("dbEspecialId");
    check.cls = QStringLiteral("TConsole");
    check.method = QStringLiteral("getEspecialidadXCod");
    check.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoEsp")}};
    check.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("La Especialidad especificada no es válida")}};
    check.tagField = QStringLiteral("EspecialId");
    check.labelObject = QStringLiteral("lbEspecialId");
    check.labelField = QStringLiteral("NombreEsp");
    return {.objectName = QStringLiteral("dbEspecialId"),
            .label = QStringLiteral("Es&pecialidad :"),
            .field = QStringLiteral("EspecialId"),
            .lookup = QStringLiteral("BuscarEspecialidad"),
            .check = check,
            .codeField = QStringLiteral("CodigoEsp"),
            .nameField = QStringLiteral("NombreEsp")};
}

void validate0256(ReportLauncherForm& AForm)
{
    if (AForm.editor(QStringLiteral("edPerAno"))->editValue().toInt() <= 0)
        AForm.refuse(AForm.control(QStringLiteral("edPerAno")),
                     QStringLiteral("No se ha especificado el año para generar la Consulta"));
}

void fillParams0256(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    const int year = AForm.editor(QStringLiteral("edPerAno"))->editValue().toInt();
    const QString entry = AForm.editor(QStringLiteral("CmbSem"))->editValue().toString();
    const auto [from, to] = WaitTimeRows::period0256(year, entry);
    AParams.FieldByName(QStringLiteral("FechaIni"))->SetAsDateTime(naive::dateTime(from));
    AParams.FieldByName(QStringLiteral("FechaFin"))->SetAsDateTime(naive::dateTime(to));
    AParams.FieldByName(QStringLiteral("Semestre"))->SetAsInteger(entry.toInt());
    AParams.FieldByName(QStringLiteral("AnoRes"))->SetAsInteger(year);
    AParams.FieldByName(QStringLiteral("Informe"))->SetAsString(AForm.FInforme);
}

// The appointments and then the procedures of the reply, each recoded as it is written
// (the procedures copied field by field after the appointments; only this reply's).
void load0256(ReportLauncherForm& AForm)
{
    TdmWaitTimeReport& dm = WaitTimeFields::data(AForm);
    const ScopedBeforePost recode(*dm.tbInforme, [](TClientDataSet& ARow) { WaitTimeRows::recode0256(ARow); });
    // The scratch table still holds the last run's procedures or a code check's row; a
    // reply without procedures must add none of them.
    dm.tbTrabajo->Close();
    {
        const QString method = AForm.FInforme == QLatin1String("POT") ? QStringLiteral("getIndcadorRes0256ProdOt")
                                                                      : QStringLiteral("getIndcadorRes0256");
        TTCPClientCall call(AForm.svrCont(), method, QStringLiteral("THospitalInf"));
        call->AddParam(QStringLiteral("Params"), dm.tbParams);
        // A reply without appointments has none: never the rows of the run before.
        takeReplyTable(call.client(), dm.tbInforme, dm.tbCitasFld, QString(), true, true);
        call->getDataSet(dm.tbTrabajo, dm.tbCitasFld, QStringLiteral("Procedimientos"), false);
        call->getDataSet(dm.tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    if (!dm.tbTrabajo->Active())
        return;
    // Procedures without appointments still make the records: the table takes their columns.
    if (!dm.tbInforme->Active())
        CreateFromDataSet(dm.tbTrabajo, dm.tbInforme);
    for (dm.tbTrabajo->First(); !dm.tbTrabajo->Eof(); dm.tbTrabajo->Next()) {
        dm.tbInforme->Append();
        for (int i = 0; i < dm.tbTrabajo->FieldCount(); ++i) {
            TField* from = dm.tbTrabajo->Fields(i);
            if (TField* to = dm.tbInforme->FindField(from->FieldName()))
                copyFieldValue(from, to);
        }
        dm.tbInforme->Post();
    }
}

const ReportSpec kResolucion0256{
    .formClass = "TfrmWaitTimeReportV256",
    .caption = "Resolución 0256",
    .title = "Indicadores Resolución 0256 ",
    .module = "WAITTIMEREPORT",
    .program = ReportProgram::Suffix,
    .programSuffix = "0256",
    .dataModule = WaitTimeFields::newData,
    .dates = {.shown = false},
    .fields = {ReportLookups::site(),
               {.objectName = "edPerAno", .kind = ReportFieldKind::Number, .label = "&Año :"},
               {.objectName = "CmbSem",
                .kind = ReportFieldKind::Choice,
                .label = "&Trimestre :",
                .items = {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}},
                .initial = QStringLiteral("1")},
               ReportLookups::insurer(),
               specialtyField()},
    .paramsRow = ParamsRow::Edited,
    .query = {.fieldsTemplate = "tbCitasFld", .index = "CodigoFdo;TipCita;NumeroNit;FechaCta"},
    .print = {.code = "", .forData = false},
    .result = {.formClass = "TfrmWaitTimeReportR256"},
    .mainButton = MainButton::Data,
    .dataCaption = "&Generar",
    .focus = "edEntidadId",
    // The current year to begin with.
    .afterCreate = [](ReportLauncherForm& AForm) { AForm.editor(QStringLiteral("edPerAno"))->setEditValue(naive::today().date().year()); },
    .validate = validate0256,
    .fillParams = fillParams0256,
    .load = load0256,
};

} // namespace

QUORLA_REGISTER_REPORT_LAUNCHER(kResolucion0256);
