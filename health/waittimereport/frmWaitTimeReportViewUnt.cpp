// "Indicadores - Res 1552": the parameter form of the waiting-time indicators of
// Resolution 1552 (site, dates, insurer, the specialties ticked, a contract and a
// regime); each appointment as it loads gets the patient's age at it and the days
// waited since it was registered and since it was asked for.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/common/HealthChecks.h"
#include "health/common/RegulatoryParams.h"
#include "health/waittimereport/WaitTimeFields.h"
#include "health/waittimereport/WaitTimeRows.h"
#include "health/waittimereport/dmWaitTimeReportUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/Editors.h"

#include <QLabel>

namespace {

const QString kTodosRegimenes = QStringLiteral("Todos los Regímenes ");

ReportField contractField()
{
    CodeCheck check;
    check.objectName = QStringLiteral("edContratoId");
    check.method = QStringLiteral("getContratoFind");
    check.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("ContratoNro")}};
    check.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El contrato especificado no es válido")}};
    check.tagField = QStringLiteral("ContratoId");
    check.labelObject = QStringLiteral("lbContratoId");
    check.labelField = QStringLiteral("NombreFdo");
    return {.objectName = QStringLiteral("edContratoId"),
            .label = QStringLiteral("Contrato :"),
            .field = QStringLiteral("ContratoId"),
            .lookup = QStringLiteral("BuscarContrato"),
            .check = check,
            .codeField = QStringLiteral("ContratoNro")};
}

// The specialties as "code - name", the code as the short text and the id as the tag;
// the regimes after "Todos los Regímenes ", which stands first.
void fillLists(ReportLauncherForm& AForm)
{
    auto& dm = WaitTimeFields::data(AForm);
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getEspecilidadesMed"), QStringLiteral("THospital"));
        call->getDataSet(dm.tbEspecialidad);
    }
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getRegimenes"), QStringLiteral("THospital"));
        call->getDataSet(dm.tbRegimen);
    }
    // A reply without either list offers none of it.
    auto* especialidades = qobject_cast<CheckComboBox*>(AForm.control(QStringLiteral("cbEspecialId")));
    if (dm.tbEspecialidad->Active())
        for (dm.tbEspecialidad->First(); !dm.tbEspecialidad->Eof(); dm.tbEspecialidad->Next()) {
            const QString code = dm.tbEspecialidad->FieldByName(QStringLiteral("CodigoEsp"))->AsString();
            especialidades->addItem(code + QStringLiteral(" - ") + dm.tbEspecialidad->FieldByName(QStringLiteral("NombreEsp"))->AsString(),
                                    code);
            const int i = especialidades->ItemCount() - 1;
            especialidades->setItemShortText(i, code);
            especialidades->setItemTag(i, dm.tbEspecialidad->FieldByName(QStringLiteral("EspecialId"))->AsLargeInt());
        }
    auto* regimenes = qobject_cast<ImageComboBox*>(AForm.control(QStringLiteral("cbRegimen")));
    regimenes->Items().Clear();
    regimenes->Items().Add(kTodosRegimenes, QStringLiteral("0"));
    if (dm.tbRegimen->Active())
        for (dm.tbRegimen->First(); !dm.tbRegimen->Eof(); dm.tbRegimen->Next())
            regimenes->Items().Add(dm.tbRegimen->FieldByName(QStringLiteral("NombreReg"))->AsString(),
                                   dm.tbRegimen->FieldByName(QStringLiteral("Regimen"))->AsString());
    regimenes->setItemIndex(0);
}

void fillParams1552(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    // The regime chosen; none, or all of them, is 0.
    auto* regimenes = qobject_cast<ImageComboBox*>(AForm.control(QStringLiteral("cbRegimen")));
    bool number = false;
    const int regimen = regimenes->ItemIndex() > 0 ? regimenes->editValue().toString().toInt(&number) : 0;
    AParams.FieldByName(QStringLiteral("Regimen"))->SetAsInteger(number ? regimen : 0);
    // The contract's insurer names the report only when a contract was chosen: the
    // insurer typed keeps its own name otherwise.
    if (AForm.editor(QStringLiteral("edContratoId"))->Tag() > 0)
        if (QLabel* name = AForm.nameLabel(QStringLiteral("edContratoId")))
            AParams.FieldByName(QStringLiteral("NombreFdo"))->SetAsString(name->text());
}

const ReportSpec kResolucion1552{
    .formClass = "TfrmWaitTimeReportView",
    .caption = "Indicadores - Res 1552",
    .title = " Reporte de Indicadores Resolución 1552 ",
    .module = "WAITTIMEREPORT",
    .dataModule = WaitTimeFields::newData,
    .dates = {.after = QStringLiteral("dbSedeId"),
              .fromLabel = QStringLiteral("Fe&cha Inicial :"),
              .toLabel = QStringLiteral("Fecha Fi&nal :"),
              .preset = DatePreset::LastWeek,
              .fromMissing = QStringLiteral("No se ha especificado la Fecha Inicial para generar la Consulta"),
              .toMissing = QStringLiteral("No se ha especificado la Fecha Final para generar la Consulta"),
              .orderMessage = QStringLiteral("La Fecha Final debe ser mayor que la Inicial")},
    .fields = {ReportLookups::site(),
               ReportLookups::insurer(),
               {.objectName = "cbEspecialId",
                .kind = ReportFieldKind::CheckList,
                .label = "Especialidad :",
                .field = "Especialidades",
                .listValue = ListValue::Tags,
                .emptyText = "Todas las Especialidades"},
               contractField(),
               {.objectName = "cbRegimen", .kind = ReportFieldKind::Choice, .label = "Regimen :"}},
    .paramsRow = ParamsRow::Edited,
    .query = {.method = "getCitasRes1552", .fieldsTemplate = "tbCitasFld", .index = "SedeId;EntidadId;EspecialId;FechaAsg"},
    .print = {.code = "WAITTIMEREPORTRESL"},
    .result = {.formClass = "TfrmWaitTimeReportData"},
    .focus = "edFechaIni",
    .afterCreate = fillLists,
    .fillParams = fillParams1552,
    .computeRow = [](ReportLauncherForm&, TClientDataSet& ARow) { WaitTimeRows::computeWaits(ARow); },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kResolucion1552);

} // namespace
