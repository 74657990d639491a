// The referral and readmission reports as tables on the report family: incoming
// referrals (View / Data), outgoing referrals (SalV / SalD), readmissions to the
// emergency service within some hours (RIng / RInD) and to hospitalization within some
// days (RIngHosp / RIngHspD).
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/common/HealthChecks.h"
#include "health/referralreport/ReferralReportFields.h"
#include "health/referralreport/dmReferralReportUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QLabel>
#include <cmath>

namespace {

const QString kModule = QStringLiteral("REFERRALREPORT");

void computeReferralRow(ReportLauncherForm&, TClientDataSet& ARow)
{
    TdmReferralReport::tbInformeBeforePost(ARow);
}

// ---------------------------------------------------------------- the editors

// The other provider of the referral: a fund of type "IPS", active or not.
ReportField ipsField(const QString& ALabel)
{
    CodeCheck c;
    c.objectName = QStringLiteral("dbRemitidoId");
    c.method = QStringLiteral("getEntidadXCodigo");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoFdo")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = HealthTexts::IpsNoEncontrada},
                  {.kind = CodeRefusal::FieldNotIn,
                   .field = QStringLiteral("TipoFondo"),
                   .values = {QStringLiteral("IPS")},
                   .message = HealthTexts::EntidadNoEsIps}};
    c.tagField = QStringLiteral("FondoId");
    c.labelObject = QStringLiteral("lblRemitido");
    c.labelField = QStringLiteral("NombreFdo");
    return {.objectName = QStringLiteral("dbRemitidoId"),
            .label = ALabel,
            .field = QStringLiteral("EntidadIPS"),
            .lookup = QStringLiteral("BuscarFondo"),
            .lookupParams = {{QStringLiteral("TipoFondo"), constant("IPS")}},
            .check = c,
            .labelName = QStringLiteral("lblRemitido")};
}

ReportField patientField()
{
    CodeCheck c;
    c.objectName = QStringLiteral("edHistoriaId");
    c.method = QStringLiteral("getBeneficiXNit");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("NumeroNit")}};
    c.refusals = {{.kind = CodeRefusal::NoRow,
                   .message = QStringLiteral("El número de Identificación especificado no fue encontrado")}};
    c.tagField = QStringLiteral("HistoriaId");
    c.labelObject = QStringLiteral("lbNombreBen");
    c.labelField = QStringLiteral("NombreBen");
    return {.objectName = QStringLiteral("edHistoriaId"),
            .label = QStringLiteral("Paciente :"),
            .field = QStringLiteral("HistoriaId"),
            .lookup = QStringLiteral("BuscarBeneficiario"),
            .check = c,
            .labelName = QStringLiteral("lbNombreBen")};
}

ReportField specialtyField(const char* AObjectName, const char* ALabel, const char* AField)
{
    return {.objectName = QLatin1String(AObjectName),
            .kind = ReportFieldKind::Choice,
            .label = QString::fromUtf8(ALabel),
            .field = QLatin1String(AField)};
}

// The medical specialties (THospital.getEspecilidadesMed) into both specialty boxes,
// after the item standing for all of them (value 0), which is chosen.
void loadSpecialties(ReportLauncherForm& AForm, const QString& AAll)
{
    TClientDataSet* rows = AForm.tbTrabajo();
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getEspecilidadesMed"), QStringLiteral("THospital"));
        call->getDataSet(rows);
    }
    for (const char* name : {"dbEspecialId", "dbEspecialOt"}) {
        const QString objectName = QLatin1String(name);
        AForm.fillItems(objectName, *rows,
                        ReportItems{.descFields = {QStringLiteral("NombreEsp")}, .valueField = QStringLiteral("EspecialId")});
        auto* box = qobject_cast<ImageComboBox*>(AForm.control(objectName));
        box->Items().Insert(0, AAll, QStringLiteral("0"));
        box->setItemIndex(0);
    }
}

const ReportDates kReferralDates{.after = QStringLiteral("dbSedeId"),
                                 .fromLabel = QStringLiteral("Fecha Inicial :"),
                                 .toLabel = QStringLiteral("Fecha Final :"),
                                 .preset = DatePreset::LastWeek,
                                 .fromMissing = QString(),
                                 .toMissing = QString()};

SpecList<ReportField> referralFields(const QString& AIpsLabel)
{
    return {referralSiteField(),
            referralInsurerField(),
            ipsField(AIpsLabel),
            patientField(),
            specialtyField("dbEspecialId", "Especialidad Origen :", "EspecialId"),
            specialtyField("dbEspecialOt", "Especialidad Destino :", "EspecialOt"),
            {.objectName = QStringLiteral("Parto"),
             .kind = ReportFieldKind::Check,
             .label = QStringLiteral("Remisión por Parto"),
             .field = QStringLiteral("Embarazada")}};
}

// ---------------------------------------------------------------- incoming referrals

const ReportSpec kRemisionesEntrada{
    .formClass = "TfrmReferralReportView",
    .caption = "Remisiones de Entrada",
    .title = " Informes de Remisiones de Entrada ",
    .module = kModule,
    .dataModule = referralData,
    .dates = kReferralDates,
    .fields = referralFields(QStringLiteral("Remitido desde :")),
    .paramsRow = ParamsRow::Edited,
    .query = {.method = "getRemisionesEntrada", .index = "HoraRem"},
    .print = {.code = "REFERRALREPORTREME"},
    .result = {.formClass = "TfrmReferralReportData"},
    .afterCreate = [](ReportLauncherForm& f) { loadSpecialties(f, QStringLiteral("-- Todas las Especialidades --")); },
    .computeRow = computeReferralRow,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kRemisionesEntrada);

// The patients counted under the patient's name.
ReportColumn patientNameColumn()
{
    return {.field = "NombreBen",
            .caption = "Nombre del Usuario",
            .width = 280,
            .footer = ReportSummary::Count,
            .summaryFormat = "0 Paciente(s)"};
}

const ReportGridSpec kRemisionesEntradaData{
    .formClass = "TfrmReferralReportData",
    .caption = "Remisiones de Entrada",
    .columns = {{.field = "CodigoFdo", .caption = "I.P.S.", .width = 70},
                {.field = "NombreFdo", .caption = "Nombre I.P.S. que Remite", .width = 250},
                {.field = "HoraRem", .caption = "Fecha Ing.", .width = 90, .format = "dd/mm/yyyy"},
                {.field = "Parto", .caption = "Embarz", .width = 55, .valueMap = {{"S", "SI"}, {"N", "NO"}}},
                {.field = "NumeroNit", .caption = "Historia Nro", .width = 100},
                patientNameColumn(),
                {.field = "EdadMin", .caption = "Edad", .width = 70},
                {.field = "NombreEsp", .caption = "Especialidad que Remite", .width = 200},
                {.field = "NombreEspOt", .caption = "Especialidad a la que se Remite", .width = 200, .sortable = false},
                {.field = "Diagnostico", .caption = "Dx", .width = 60},
                {.field = "NombreDiag", .caption = "Nombre Diagnóstico Entrada", .width = 300}},
    .excelName = "Remisiones",
    .showFooter = true,
};
QUORLA_REGISTER_REPORT_GRID(kRemisionesEntradaData);

// ---------------------------------------------------------------- outgoing referrals

const ReportSpec kRemisionesSalida{
    .formClass = "TfrmReferralReportSalV",
    .caption = "Remisiones de Salida",
    .title = " Informes de Remisiones de Salida ",
    .module = kModule,
    // The design right of the outgoing referrals is kept under the library's own spelling.
    .programCode = "ReferralReport.BPL",
    .dataModule = referralData,
    .dates = kReferralDates,
    .fields = referralFields(QStringLiteral("Remitido a :")),
    .paramsRow = ParamsRow::Edited,
    .query = {.method = "getRemisionesSalida", .index = "HoraRem"},
    .print = {.code = "REFERRALREPORTREMES"},
    .result = {.formClass = "TfrmReferralReportSalD"},
    .afterCreate = [](ReportLauncherForm& f) { loadSpecialties(f, QStringLiteral("Todas las Especialidades")); },
    .computeRow = computeReferralRow,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kRemisionesSalida);

const ReportGridSpec kRemisionesSalidaData{
    .formClass = "TfrmReferralReportSalD",
    .caption = "Remisiones de Salida",
    .columns = {{.field = "CodigoFdo", .caption = "Entidad", .width = 70},
                {.field = "NombreFdo", .caption = "Nombre Entidad que Remite", .width = 250},
                {.field = "CodigoIps", .caption = "I.P.S.", .width = 70},
                {.field = "NombreIPS", .caption = "Nombre I.P.S. Remitido", .width = 250},
                {.field = "FechaRem", .caption = "Fecha Remisión", .width = 90, .format = "dd/mm/yyyy"},
                {.field = "HoraRem", .caption = "Hora", .width = 50, .format = "hh:nn"},
                {.field = "FechaRecepcion", .caption = "Fecha Recepción", .width = 90, .format = "dd/mm/yyyy"},
                {.field = "FechaRecepcion",
                 .caption = "Hora ",
                 .objectName = "tvDatosHoraRecepcion",
                 .width = 50,
                 .format = "hh:nn"},
                {.field = "Embarazada", .caption = "Embarz", .width = 55},
                {.field = "NumeroNit", .caption = "Historia Nro", .width = 100},
                patientNameColumn(),
                {.field = "EdadMin", .caption = "Edad", .width = 70},
                {.field = "SexoMF", .caption = "Sexo", .width = 50},
                {.field = "Telefono", .caption = "Teléfono", .width = 100},
                {.field = "Direccion", .caption = "Direccion", .width = 200},
                {.field = "NombreUsr", .caption = "Profesional que Remite", .width = 200},
                {.field = "TipoSerOt",
                 .caption = "Servicio que Remite",
                 .width = 130,
                 .valueMap = {{"E", "CONSULTA EXTERNA"},
                              {"H", "HOSPITALIZACIÓN"},
                              {"O", "OBSERVACIÓN"},
                              {"P", "SALA DE PARTO"},
                              {"U", "URGENCIAS"}}},
                {.field = "NombreEsp", .caption = "Especialidad que Remite", .width = 200},
                {.field = "NombreEspOt", .caption = "Especialidad a la que se Remite", .width = 200},
                {.field = "Diagnostico", .caption = "Diagnóstico", .width = 70},
                {.field = "NombreDiag", .caption = "Nombre Diagnóstico Salida", .width = 300},
                {.field = "NombreCnd", .caption = "Nombre Conductor", .width = 200},
                {.field = "NombreAux", .caption = "Nombre del Auxiliar", .width = 200},
                {.field = "NombreVja", .caption = "Nombre Médico Traslado", .width = 200},
                {.field = "PlacaVehiculo", .caption = "Placa Vehículo", .width = 90},
                {.field = "TipoTraslado", .caption = "Tipo Traslado", .width = 100, .valueMap = {{"B", "Básico"}, {"M", "Medicalizado"}}}},
    .excelName = "Remisiones",
    .showFooter = true,
};
QUORLA_REGISTER_REPORT_GRID(kRemisionesSalidaData);

// ---------------------------------------------------------------- readmissions

const StringPairs kSexo{{"F", "Femenino"}, {"M", "Masculino"}};

// A number typed in a calculator box ("72.4" or "72,4"); 0 when it is none.
double typedNumber(ReportLauncherForm& AForm, const QString& AObjectName)
{
    QString text = AForm.editor(AObjectName)->editValue().toString().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

// A calculator box of hours or days, shown as the number typed; the form's hooks read it.
ReportField numberField(const char* AObjectName, const char* ALabel, double AInitial)
{
    return {.objectName = QLatin1String(AObjectName),
            .kind = ReportFieldKind::Amount,
            .label = QString::fromUtf8(ALabel),
            .displayFormat = QString(),
            .initial = AInitial};
}

ReportField sameCauseField(const char* ALabel)
{
    return {.objectName = QStringLiteral("cbIgualCausa"),
            .kind = ReportFieldKind::Check,
            .label = QString::fromUtf8(ALabel),
            .field = QStringLiteral("IgualCausa")};
}

ReportDates readmissionDates(DatePreset APreset)
{
    return {.after = QStringLiteral("dbSedeId"),
            .fromLabel = QStringLiteral("Fecha Inicial :"),
            .toLabel = QStringLiteral("Fecha Final :"),
            .preset = APreset,
            .send = DateSend::Day};
}

const StringPairs kReadmissionResult{{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                                     {QStringLiteral("Parametro"), QStringLiteral("tbParams")}};

// The same-cause box counts only while the discharge is compared with the emergency
// care ("EU"); choosing "EI" unticks it.
void bindComparison(ReportLauncherForm& AForm)
{
    auto* kind = qobject_cast<ImageComboBox*>(AForm.control(QStringLiteral("edTipoInforme")));
    auto* sameCause = qobject_cast<CheckBox*>(AForm.control(QStringLiteral("cbIgualCausa")));
    kind->setItemIndex(-1);
    const auto apply = [kind, sameCause] {
        const bool emergency = kind->editValue().toString() == QLatin1String("EU");
        if (!emergency)
            sameCause->setChecked(false);
        sameCause->setEnabled(emergency);
    };
    kind->OnChange = apply;
    apply();
}

const ReportSpec kReingresoUrgencias{
    .formClass = "TfrmReferralReportRIng",
    .caption = "Informe de Reingreso de Urgencias",
    .title = "Informe de Reingreso ",
    .module = kModule,
    .program = ReportProgram::Suffix,
    .programSuffix = "RING",
    .dataModule = referralData,
    .dates = readmissionDates(DatePreset::Today),
    .fields = {referralSiteField(),
               numberField("edHorasReingreso", "Horas Reingreso :", 72),
               {.objectName = QStringLiteral("edTipoInforme"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("Comparar Con :"),
                .field = QStringLiteral("TipoInforme"),
                .items = {{"EI", "Hora Egreso - Hora de Ingreso"}, {"EU", "Hora Egreso - Hora Atención Urgencias"}},
                .requiredMessage = QStringLiteral("Debe seleccionar una Opcion contra cual comparar")},
               sameCauseField("Reingresados por la misma causa")},
    .query = {.method = "GetIndicador0256_P213", .index = "HistoriaId"},
    .print = {.code = "REFERRALREPORTRING"},
    .result = {.formClass = "TfrmReferralReportRInD", .objects = kReadmissionResult},
    .mainButton = MainButton::Preview,
    .afterCreate = bindComparison,
    .validate =
        [](ReportLauncherForm& f) {
            if (std::trunc(typedNumber(f, QStringLiteral("edHorasReingreso"))) <= 0)
                RaiseException(f.control(QStringLiteral("edHorasReingreso")),
                               QStringLiteral("Debe Especificar la cantidad de Horas"));
        },
    .fillParams =
        [](ReportLauncherForm& f, TClientDataSet& params) {
            params.FieldByName(QStringLiteral("Horas"))
                ->SetAsInteger(int(std::trunc(typedNumber(f, QStringLiteral("edHorasReingreso")))));
        },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kReingresoUrgencias);

const ReportGridSpec kReingresoUrgenciasData{
    .formClass = "TfrmReferralReportRInD",
    .caption = "ReIngresos de Pacientes a Urgencias",
    .columns = {{.field = "TipoDoc", .caption = "Tipo Doc.", .width = 60, .band = 0},
                {.field = "NumeroNit", .caption = "Documento", .width = 100, .band = 0},
                {.field = "NombreBen", .caption = "Paciente", .width = 250, .band = 0},
                {.field = "SexoMF", .caption = "Sexo", .width = 80, .valueMap = kSexo, .band = 0},
                {.field = "CodigoFdo", .caption = "Entidad", .width = 70, .band = 0},
                {.field = "NombreFdo", .caption = "Nombre Entidad", .width = 200, .band = 0},
                {.field = "IngresoId", .caption = "Ingreso Id.", .width = 80, .band = 1},
                {.field = "NombreSede", .caption = "Sede", .width = 150, .band = 1},
                {.field = "HoraSal", .caption = "Fecha/Hora Salida", .width = 130, .format = "dd/mm/yyyy hh:nn", .band = 1},
                {.field = "DiagnosticoSal", .caption = "dx Salida", .width = 70, .band = 1},
                {.field = "NombreDiagnosticoSal", .caption = "Nombre dx", .width = 250, .band = 1},
                {.field = "IngresoIdI", .caption = "IngresoId", .width = 80, .band = 2},
                {.field = "NombreSedeI", .caption = "Sede", .width = 150, .band = 2},
                {.field = "HoraEntI", .caption = "Fecha / Hora Ingreso", .width = 130, .format = "dd/mm/yyyy hh:nn", .band = 2},
                {.field = "Diagnosticoppal", .caption = "Dx. Ingreso", .width = 70, .band = 2},
                {.field = "NombreDxppal", .caption = "Nombre Dx", .width = 250, .band = 2},
                {.field = "Horas", .caption = "Horas", .width = 60, .band = 3}},
    .bands = {{.caption = "Datos del Paciente"}, {.caption = "Datos del Egreso"}, {.caption = "Datos Del Reingreso"},
              {.caption = "Horas"}},
    .excelName = "Reingresos",
    // The diagnosis of the readmission only when it was compared with the emergency care.
    .afterCreate =
        [](ReportResultGridForm& v) {
            TClientDataSet* params = v.object(QStringLiteral("Parametro"));
            TField* kind = params ? params->FindField(QStringLiteral("TipoInforme")) : nullptr;
            const bool emergency = kind && kind->AsString() == QLatin1String("EU");
            for (const char* field : {"Diagnosticoppal", "NombreDxppal"})
                if (GridColumn* c = v.column(QLatin1String(field)))
                    c->setVisible(emergency);
        },
};
QUORLA_REGISTER_REPORT_GRID(kReingresoUrgenciasData);

const ReportSpec kReingresoHospital{
    .formClass = "TfrmReferralReportRIngHosp",
    .caption = "Reingreso Hospitalización",
    .title = "Informe de Reingreso Hospitalización",
    .module = kModule,
    .program = ReportProgram::Suffix,
    .programSuffix = "RHSP",
    .dataModule = referralData,
    .dates = readmissionDates(DatePreset::Today),
    .fields = {referralSiteField(),
               numberField("edDias", "Días :", 15),
               {.objectName = QStringLiteral("edFactor"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("Factor :"),
                .field = QStringLiteral("Factor"),
                .items = {{"<", "Menos de"}, {">", "Mas de"}},
                .initial = QStringLiteral("<")},
               sameCauseField("El mismo diagnóstico de egreso y reingreso")},
    .query = {.method = "getReingresosHospImpr", .index = "HistoriaId;HoraEnt"},
    .print = {.code = "REFERRALREPORTRINGHSP"},
    .result = {.formClass = "TfrmReferralReportRIngHspD"},
    .mainButton = MainButton::Preview,
    // Today to tomorrow.
    .afterCreate =
        [](ReportLauncherForm& f) {
            f.editor(QStringLiteral("edFechaFin"))->setEditValue(naive::today().addDays(1));
        },
    .validate =
        [](ReportLauncherForm& f) {
            if (typedNumber(f, QStringLiteral("edDias")) <= 0)
                RaiseException(f.control(QStringLiteral("edDias")), QStringLiteral("Debe especificar los Días"));
        },
    .fillParams =
        [](ReportLauncherForm& f, TClientDataSet& params) {
            params.FieldByName(QStringLiteral("Dias"))->SetAsFloat(typedNumber(f, QStringLiteral("edDias")));
        },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kReingresoHospital);

const ReportGridSpec kReingresoHospitalData{
    .formClass = "TfrmReferralReportRIngHspD",
    .caption = "ReIngresos Hospitalización",
    .columns = {{.field = "TipoDoc", .caption = "T.D.", .width = 40, .band = 0},
                {.field = "NumeroNit", .caption = "Documento", .width = 100, .band = 0},
                {.field = "NombreBen", .caption = "Paciente", .width = 250, .band = 0},
                {.field = "SexoMF", .caption = "Sexo", .width = 80, .valueMap = kSexo, .band = 0},
                {.field = "EdadAA", .caption = "Años", .width = 45, .band = 0},
                {.field = "EdadMM", .caption = "Meses", .width = 45, .band = 0},
                {.field = "EdadDD", .caption = "Días", .width = 45, .band = 0},
                {.field = "GrupoEdad", .caption = "Grupo", .width = 70, .band = 0},
                {.field = "IngresoOt", .caption = "Ingreso Id.", .width = 80, .band = 1},
                {.field = "HoraSalOt", .caption = "Fecha/Hora Salida", .width = 130, .format = "dd/mm/yyyy hh:nn", .band = 1},
                {.field = "DiagnosticoSal", .caption = "Dx. Salida", .width = 70, .band = 1},
                {.field = "NombreDiagSal", .caption = "Nombre dx", .width = 250, .band = 1},
                {.field = "IngresoId", .caption = "Ingreso Id.", .width = 80, .band = 2},
                {.field = "HoraEnt", .caption = "Fecha/Hora Ingreso", .width = 130, .format = "dd/mm/yyyy hh:nn", .band = 2},
                {.field = "Diagnosticoppal", .caption = "Dx. Ingreso", .width = 70, .band = 2},
                {.field = "NombreDiagPpal", .caption = "Nombre Dx", .width = 250, .band = 2},
                {.field = "Dias", .caption = "Días", .width = 60, .band = 3}},
    .bands = {{.caption = "Datos del Paciente"}, {.caption = "Datos del Egreso"}, {.caption = "Datos Del Reingreso"},
              {.caption = "Días"}},
    .excelName = "Reingresos",
};
QUORLA_REGISTER_REPORT_GRID(kReingresoHospitalData);

} // namespace
