// "Consolidado Vacaciones": the panel asking for one employee or a cost centre. "Ver
// Consolidado" opens the balance (TfrmVacationSummaryData) as a new tab with the
// parameter record; the data view asks the server and works the balance out itself.
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "payroll/vacationsummary/dmVacationSummaryUnt.h"
#include "platform/data/ClientDataSet.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

ReportField employeeField()
{
    CodeCheck c;
    c.objectName = QStringLiteral("edTerceroId");
    c.cls = QStringLiteral("TNomina");
    c.method = QStringLiteral("getContratoXNit");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("NumeroNit")}};
    c.refusals = {{.kind = CodeRefusal::NoRow,
                   .message = QStringLiteral("El Número de Identificación especificado no es válido o no tiene un "
                                             "Contrato de Trabajo Vigente")}};
    c.tagField = QStringLiteral("TerceroId");
    c.labelField = QStringLiteral("NombreTerc");
    return {.objectName = QStringLiteral("edTerceroId"),
            .kind = ReportFieldKind::Lookup,
            .label = QStringLiteral("Empleado :"),
            .field = QStringLiteral("TerceroId"),
            .lookup = QStringLiteral("BuscarTercero"),
            .lookupParams = {{QStringLiteral("TipoTerc"), constant(QStringLiteral("E"))}},
            .check = c,
            .labelName = QStringLiteral("lbNombreTerc")};
}

ReportField costCentreField()
{
    CodeCheck c;
    c.objectName = QStringLiteral("edProyectoId");
    c.cls = QStringLiteral("TContable");
    c.method = QStringLiteral("getProyectoXCodigo");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProy")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El Código de Proyecto especificado no es válido")}};
    c.tagField = QStringLiteral("ProyectoId");
    c.labelField = QStringLiteral("NombreProy");
    return {.objectName = QStringLiteral("edProyectoId"),
            .kind = ReportFieldKind::Lookup,
            .label = QStringLiteral("C. Costo :"),
            .field = QStringLiteral("ProyectoIni"),
            .lookup = QStringLiteral("BuscarProyecto"),
            .check = c,
            .labelName = QStringLiteral("lbNombreProy")};
}

void addExplanation(ReportLauncherForm& AForm)
{
    auto* text = new QLabel(QStringLiteral("Especifique el empleado para el cual desea consultar el consolidado de "
                                           "Vacaciones. Si especifica un centro de costo se muestra el consolidado de "
                                           "vacaciones de todos los empleados activos en el centro de costo especificado."),
                            AForm.pnForma);
    text->setObjectName(QStringLiteral("lbExplicacion"));
    text->setWordWrap(true);
    if (auto* column = qobject_cast<QBoxLayout*>(AForm.pnForma->layout()))
        column->insertWidget(0, text);
}

const ReportSpec kConsolidado{
    .formClass = "TfrmVacationSummaryView",
    .caption = "Consolidado Vacaciones",
    .title = " Consolidado Vacaciones ",
    .module = "VACATIONSUMMARY",
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmVacationSummary(AOwner); },
    .dates = {.shown = false},
    .fields = {employeeField(), costCentreField()},
    .constants = {{"ProyectoFin", "0"}},
    // The data view asks the server itself: the panel only hands it the record.
    .result = {.formClass = "TfrmVacationSummaryData", .newTab = true, .objects = {{"Params", "tbParams"}}},
    .mainButton = MainButton::Data,
    .dataCaption = "Ver Consolidado",
    .focus = "edTerceroId",
    .afterCreate = addExplanation,
    .load = [](ReportLauncherForm&) {},
};
QUORLA_REGISTER_REPORT_LAUNCHER(kConsolidado);

} // namespace
