// "Actividades Especialistas": the parameter form of the billed services of professionals
// in a period, filtered by site, professional, specialty, procedure codes and billing
// concepts. Its own: the billing concepts offered from the server, the billing month, the
// service type's name and the patient's age group worked out as the rows load, and two
// layouts, by service and month or by insurer, contract and specialty, each with its order.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/common/RegulatoryParams.h"
#include "health/common/ReportLookups.h"
#include "health/specialistactivities/SpecialistRows.h"
#include "health/specialistactivities/dmSpecialistActivitiesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/SmallEditors.h"

namespace {

const QString kPorServicio = QStringLiteral("1");
const int kCupsSize = 200;

bool byService(ReportLauncherForm& AForm)
{
    return AForm.editor(QStringLiteral("edordenadoPor"))->editValue().toString() == kPorServicio;
}

ReportField siteField()
{
    ReportField f = ReportLookups::siteId(QStringLiteral("Sede :"));
    f.objectName = QStringLiteral("edSedeId");
    f.labelName = QStringLiteral("lbNombreSede");
    f.check = siteCheck(f.objectName, QStringLiteral("El código de sede especificado no fue encontrado"), f.labelName);
    return f;
}

const ReportSpec kEspecialistas{
    .formClass = "TfrmSpecialistActivitiesView",
    .caption = "Actividades Especialistas",
    .title = " Actividades Especialistas ",
    .module = "SPECIALISTACTIVITIES",
    .library = "SpecialistActivities.BPL",
    // The design right is asked on the library's name as the menu spells it.
    .programCode = "SpecialistActivities.BPL",
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmSpecialistActivities(AOwner); },
    .dates = {.fromLabel = QStringLiteral("Fecha Inicial :"),
              .toLabel = QStringLiteral("Fecha Final :"),
              .preset = DatePreset::Today,
              .send = DateSend::Day},
    .fields = {siteField(),
               ReportLookups::professional(QStringLiteral("dbMedicoId"), QStringLiteral("Profesional :"),
                                           QStringLiteral("MedicoId"), QStringLiteral("lbProfesional"),
                                           QStringLiteral("El Código de Usuario especificado no es un código de usuario válido")),
               ReportLookups::specialty(),
               {.objectName = "edFacturas", .kind = ReportFieldKind::Memo, .label = "Servicios :", .field = "Cups"},
               {.objectName = "dbConcepto",
                .kind = ReportFieldKind::CheckList,
                .label = "Concepto :",
                .field = "Concepto",
                .shape = CodeListShape::Plain},
               {.objectName = "edordenadoPor",
                .kind = ReportFieldKind::Choice,
                .label = "Ordenado Por :",
                .items = {{kPorServicio, "Servicio y Mes"}, {"2", "Entidad, Contrato y Especialidad"}},
                .initial = kPorServicio}},
    .paramsRow = ParamsRow::Edited,
    .query = {.method = "GetEspecialistaFac", .before = {{"TipoServicio", "tbTipoServ"}}},
    .print = {.code = "SPECIALISTACTIVITIESINF"},
    .result = {.formClass = "TfrmSpecialistActivitiesData"},
    .verifyOnExits = false,
    .focus = "edFechaIni",
    // The billing concepts, each shown by its name and summed up in the box by its code.
    .afterCreate =
        [](ReportLauncherForm& f) {
            TClientDataSet* conceptos = f.tbTrabajo();
            {
                TTCPClientCall call(f.svrCont(), QStringLiteral("getConceptosSalud"), QStringLiteral("THospital"));
                call->getDataSet(conceptos);
            }
            auto* list = qobject_cast<CheckComboBox*>(f.control(QStringLiteral("dbConcepto")));
            if (!list)
                return;
            list->setItemHeight(21);
            // A reply without the concepts offers none.
            if (!conceptos->Active())
                return;
            f.fillItems(list->objectName(), *conceptos,
                        {.dataset = QStringLiteral("tbTrabajo"), .descFields = {QStringLiteral("NombreConc")},
                         .valueField = QStringLiteral("CodigoConc")});
            int i = 0;
            for (conceptos->First(); !conceptos->Eof(); conceptos->Next())
                list->setItemShortText(i++, conceptos->FieldByName(QStringLiteral("CodigoConc"))->AsString());
        },
    // What was typed last is taken as it stands, but a code its box refused stays in the
    // box with no id: it is checked again, and refused, before a run of every row under
    // it. The parameter keeps 200 characters: a longer list would reach the server cut
    // mid-code.
    .validate =
        [](ReportLauncherForm& f) {
            recheckCodeBoxes(f.pnForma);
            auto* memo = qobject_cast<Memo*>(f.control(QStringLiteral("edFacturas")));
            if (memo && memo->Text().size() > kCupsSize)
                f.refuse(memo, QStringLiteral("Los Servicios escritos pasan de %1 caracteres. Escriba menos códigos, "
                                              "o ninguno para incluirlos todos.")
                                   .arg(kCupsSize));
        },
    .computeRow =
        [](ReportLauncherForm& f, TClientDataSet& row) {
            SpecialistRows::fill(row, *f.dataset(QStringLiteral("tbTipoServ")));
        },
    .afterLoad =
        [](ReportLauncherForm& f) {
            TClientDataSet* rows = f.tbInforme();
            if (rows->Active())
                rows->SetIndexFieldNames(byService(f) ? QStringLiteral("CodigoSede;Mes;TipoSerId;DocUsr;Concepto;CodigoProd")
                                                      : QStringLiteral("NombreFdo;ContratoNro;NombreEsp;TipoDocId;Documento"));
        },
    .printCode =
        [](ReportLauncherForm& f) {
            return byService(f) ? QStringLiteral("SPECIALISTACTIVITIESINF") : QStringLiteral("SPECIALISTACTIVITIESREP");
        },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kEspecialistas);

} // namespace
