// "Causas de Morbilidad": the parameter form of the causes of morbidity on the report
// family. Its own: the service types with their default procedure lists (the list of a
// service fills the procedures memo when the service is chosen), the procedures a
// specific service type needs, and the count of the server's rows by diagnosis, age
// group and sex once they are in, with the age-group titles the printed report reads.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/common/ReportLookups.h"
#include "health/common/HealthChecks.h"
#include "health/common/RegulatoryParams.h"
#include "health/morbiditycauses/dmMorbidityCausesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"

#include <QPointer>

namespace {

const QString kModule = QStringLiteral("MORBIDITYCAUSES");

ModuleData* morbidityData(QObject* AOwner)
{
    return new TdmMorbidityCauses(AOwner);
}

TdmMorbidityCauses& dmOf(ReportLauncherForm& AForm)
{
    auto* dm = qobject_cast<TdmMorbidityCauses*>(AForm.dmLocal);
    if (!dm)
        throw AppError(QStringLiteral("El informe %1 no tiene su módulo de datos.").arg(AForm.spec().formClass));
    return *dm;
}

ImageComboBox* serviceBox(const ReportLauncherForm& AForm)
{
    return qobject_cast<ImageComboBox*>(AForm.control(QStringLiteral("edTipoSerId")));
}

Memo* cupsMemo(const ReportLauncherForm& AForm)
{
    return qobject_cast<Memo*>(AForm.control(QStringLiteral("dbCUPS")));
}

// ---------------------------------------------------------------- the editors

ReportField siteField()
{
    return ReportLookups::site(QStringLiteral("Sede :"));
}

ReportField insurerField()
{
    // Any insurer known by its code, active or not.
    return ReportLookups::insurer(QStringLiteral("edEntidadId"), QStringLiteral("Entidad :"));
}

ReportField contractField()
{
    // The contracts of the insurer chosen are offered; any contract found is taken.
    return {.objectName = QStringLiteral("edContratoId"),
            .label = QStringLiteral("Contrato :"),
            .field = QStringLiteral("ContratoId"),
            .lookup = QStringLiteral("BuscarContratoEnt"),
            .lookupParams = {{QStringLiteral("EntidadId"), control(QStringLiteral("edEntidadId"))}},
            .check = contractCheck(QStringLiteral("edContratoId")),
            .codeField = QStringLiteral("ContratoNro"),
            .labelName = QStringLiteral("lbContrato")};
}

ReportField specialtyField()
{
    CodeCheck check;
    check.objectName = QStringLiteral("dbEspecialId");
    check.cls = QStringLiteral("TConsole");
    check.method = QStringLiteral("getEspecialidadXCod");
    check.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoEsp")}};
    check.refusals = {{.kind = CodeRefusal::NoRow,
                       .message = QStringLiteral("La especialidad especificada no es un especialidad válida")}};
    check.tagField = QStringLiteral("EspecialId");
    check.labelObject = QStringLiteral("lbEspecialId");
    check.labelField = QStringLiteral("NombreEsp");
    return {.objectName = QStringLiteral("dbEspecialId"),
            .label = QStringLiteral("Especialidad :"),
            .field = QStringLiteral("EspecialId"),
            .lookup = QStringLiteral("BuscarEspecialidad"),
            .check = check};
}

const QString kHospitalizacion = QStringLiteral("HS");

ReportField serviceField()
{
    return {.objectName = QStringLiteral("edTipoSerId"),
            .kind = ReportFieldKind::Choice,
            .label = QStringLiteral("Tipo Servicio :"),
            .field = QStringLiteral("TipoServ"),
            .items = {{QString(), QStringLiteral("Todos los Servicios")},
                      {QStringLiteral("EG"), QStringLiteral("Consulta Externa Medicina General")},
                      {QStringLiteral("EE"), QStringLiteral("Consulta Externa Medicina Especializada")},
                      {QStringLiteral("EO"), QStringLiteral("Consulta Externa Odontologica")},
                      {QStringLiteral("EX"), QStringLiteral("Consulta Externa Odontología Especializada")},
                      {QStringLiteral("UG"), QStringLiteral("Urgencias Medicina General")},
                      {QStringLiteral("UE"), QStringLiteral("Urgencias Medicina Especializada")},
                      {QStringLiteral("UO"), QStringLiteral("Urgencias Odontologicas")},
                      {QStringLiteral("UX"), QStringLiteral("Urgencias Odontologicas Especializada")},
                      {kHospitalizacion, QStringLiteral("Hospitalización")}}};
}

// The procedures of the chosen service type: its default list, or nothing.
void edTipoSerIdPropertiesChange(ReportLauncherForm& AForm)
{
    Memo* memo = cupsMemo(AForm);
    ImageComboBox* service = serviceBox(AForm);
    if (!memo || !service)
        return;
    memo->clear();
    TClientDataSet* cups = dmOf(AForm).tbCups;
    const QString chosen = service->editValue().toString();
    if (!cups->Active() || !cups->FindField(QStringLiteral("Codigo")) || !cups->FindField(QStringLiteral("ValorCar")))
        return;
    const QVariant list = cups->Lookup(QStringLiteral("Codigo"), chosen, QStringLiteral("ValorCar"));
    if (list.isValid() && !list.isNull())
        memo->setText(list.toString());
}

const ReportSpec kMorbilidad{
    .formClass = "TfrmMorbidityCausesView",
    .caption = "Causas de Morbilidad",
    .title = "Consolidado Causas de Consulta (Morbilidad) ",
    .module = kModule,
    .dataModule = morbidityData,
    .dates = {.after = QStringLiteral("dbSedeId"),
              .fromLabel = QStringLiteral("Fecha Inicial :"),
              .toLabel = QStringLiteral("Fecha Final :"),
              .preset = DatePreset::LastWeek},
    .fields = {siteField(), insurerField(), contractField(), serviceField(), specialtyField(),
               {.objectName = "dbCUPS", .kind = ReportFieldKind::Memo, .label = "Procedimientos :", .field = "Servicios"},
               {.objectName = "edIncluirPyP",
                .kind = ReportFieldKind::Choice,
                .label = "Programa :",
                .field = "IncluirPyP",
                .items = {{"T", "Todos"}, {"R", "RIAS"}, {"M", "Morbilidad"}},
                .initial = QStringLiteral("M")}},
    .query = {.method = "getCausaConsultaImpr", .fieldsTemplate = ""},
    .print = {.code = "MORBIDITYCAUSESMORB",
              .datasets = {{.userName = QStringLiteral("Informe"), .dataset = QStringLiteral("tbConsulta"),
                            .slot = QStringLiteral("dbDatos1")},
                           {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                           {.userName = QStringLiteral("Params"), .dataset = QStringLiteral("tbParams"),
                            .slot = QStringLiteral("dbDatos3")},
                           {.userName = QStringLiteral("Titulos"), .dataset = QStringLiteral("tbTitulos"),
                            .slot = QStringLiteral("dbDatos7")}}},
    .result = {.formClass = "TfrmMorbidityCausesData", .objects = {{QStringLiteral("Informe"), QStringLiteral("tbConsulta")}}},
    .focus = "edFechaIni",
    .afterCreate =
        [](ReportLauncherForm& f) {
            TdmMorbidityCauses& dm = dmOf(f);
            {
                TTCPClientCall call(f.svrCont(), QStringLiteral("getTipoServicio"), QStringLiteral("THospital"));
                call->getDataSet(dm.tbCups);
            }
            QPointer<ReportLauncherForm> self(&f);
            if (ImageComboBox* service = serviceBox(f))
                service->OnChange = [self] {
                    if (self)
                        edTipoSerIdPropertiesChange(*self);
                };
        },
    // A specific service type (not every service, not hospitalization) needs its procedures.
    .validate =
        [](ReportLauncherForm& f) {
            ImageComboBox* service = serviceBox(f);
            const QString chosen = service ? service->editValue().toString() : QString();
            if (chosen.isEmpty() || chosen == kHospitalizacion)
                return;
            Memo* memo = cupsMemo(f);
            if (memo && memo->Text().trimmed().isEmpty())
                f.refuse(memo, QStringLiteral("Debe Especificar al menos un CUPS para el Tipo de Servicio ") +
                                   service->currentText());
        },
    .fillParams =
        [](ReportLauncherForm& f, TClientDataSet& params) {
            ImageComboBox* service = serviceBox(f);
            params.FieldByName(QStringLiteral("Nombre"))->SetAsString(service ? service->currentText() : QString());
            // The last run's counts and titles go before the new query.
            TdmMorbidityCauses& dm = dmOf(f);
            dm.tbTitulos->EmptyDataSet();
            dm.tbConsulta->SetIndexName(QString());
            dm.tbConsulta->SetIndexFieldNames(QString());
            dm.tbConsulta->EmptyDataSet();
        },
    .afterLoad = [](ReportLauncherForm& f) { dmOf(f).ContarDiagnosticos(); },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kMorbilidad);

} // namespace
