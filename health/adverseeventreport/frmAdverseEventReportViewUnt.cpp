// "Informe de Eventos Adversos": the parameter form of the adverse events of a period,
// optionally of one insurer. Nothing is required: empty dates go as nulls and the server
// decides the range. The events come listed by patient and time and numbered in that
// order; the main button previews.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/adverseeventreport/dmAdverseEventReportUnt.h"
#include "health/common/ReportLookups.h"

namespace {

ReportField insurerField()
{
    // Any insurer known by its code, active or not.
    ReportField f = ReportLookups::insurer(QStringLiteral("dbEntidadId"), QStringLiteral("&Entidad :"),
                                           {.notFound = HealthTexts::AseguradoraNoEncontrada, .inactive = QString()});
    f.check->labelObject = QStringLiteral("lbEntidad");
    f.labelName = QStringLiteral("lbEntidad");
    f.codeField = QStringLiteral("NitEnti");
    f.nameField = QStringLiteral("NombreEnti");
    return f;
}

const ReportSpec kEventosAdversos{
    .formClass = "TfrmAdverseEventReportView",
    .caption = "Informe de Eventos Adversos",
    .title = " Eventos Adversos ",
    .module = "ADVERSEEVENTREPORT",
    // From server 4.0 the design right is asked on the report's variant.
    .program = ReportProgram::Variant,
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmAdverseEventReport(AOwner); },
    .dates = {.after = QStringLiteral("dbEntidadId"),
              .preset = DatePreset::CurrentMonth,
              .send = DateSend::WhenSet,
              .fromMissing = QString(),
              .toMissing = QString()},
    .fields = {insurerField()},
    .query = {.method = "getEventosAdversosImpr", .index = "NombreBen;FechaAtn", .numberField = "OrdenId"},
    // The parameters go to their slot without a name of their own: the slot keeps the
    // library's name for it, which is the one this design reads.
    .print = {.code = "ADVERSEEVENTREPORT",
              .datasets = {{.userName = QStringLiteral("Informe"), .dataset = QStringLiteral("tbInforme"),
                            .slot = QStringLiteral("dbDatos1")},
                           {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                           {.userName = QStringLiteral("Datos3"), .dataset = QStringLiteral("tbParams"),
                            .slot = QStringLiteral("dbDatos3")}}},
    .result = {.formClass = "TfrmAdverseEventReportData", .underProgram = true},
    .mainButton = MainButton::Preview,
    .focus = "edFechaIni",
    .runFocus = "dbEntidadId",
};
QUORLA_REGISTER_REPORT_LAUNCHER(kEventosAdversos);

} // namespace
