// The module's reports on the report family: the growth-and-development certificate of
// one child, the AIEPI childhood-illness report (its rows classified as they arrive)
// with its data view, and the laboratory results of a period in detail or by insurer,
// printed or shown in their data views.
#include "health/clinicalrecordviewer/ClinicalRecordViewerForms.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/clinicalrecordviewer/AiepiClassifier.h"
#include "health/clinicalrecordviewer/PatientBox.h"
#include "health/clinicalrecordviewer/dmClinicalRecordViewerUnt.h"
#include "health/common/ReportLookups.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QCheckBox>

namespace {

const QString kModule = QStringLiteral("CLINICALRECORDVIEWER");

ModuleData* viewerData(QObject* AOwner)
{
    return new TdmClinicalRecordViewer(AOwner);
}

const ReportDates kPeriodo{.fromLabel = QStringLiteral("Fecha Inicial :"),
                           .toLabel = QStringLiteral("Fecha Final :"),
                           .preset = DatePreset::LastWeek};

// Any insurer known by its code, active or not.
const InsurerCheckTexts kCualquierEntidad{.notFound = QStringLiteral("El Número de Entidad especificado no es válido"),
                                          .inactive = QString()};

// A reply that lacks a table leaves its dataset as the run before filled it: each run
// starts from none, so a report never shows another period's rows or another child's data.
void forgetLastRun(ReportLauncherForm& AForm, std::initializer_list<const char*> ADataSets)
{
    for (const char* name : ADataSets)
        if (TClientDataSet* ds = AForm.dataset(QString::fromLatin1(name)))
            ds->Close();
}

// ---------------------------------------------------------------- growth certificate

const ReportSpec kCertificado{
    .formClass = "TfrmClinicalRecordViewerCerV",
    .caption = " Certificado de Crecimiento y Desarrollo ",
    .title = " Certificado de Crecimiento y Desarrollo ",
    .module = kModule,
    .dataModule = viewerData,
    .dates = kPeriodo,
    .fields = {{.objectName = "edHistoriaId",
                .label = "Documento :",
                .field = "HistoriaId",
                .lookup = "BuscarBeneficiario",
                .labelName = "lbUsuarioId",
                .requiredMessage = "No se ha especificado el Número de Documento del Paciente"}},
    .query = {.method = "getConsultasCyD",
              .fieldsTemplate = "",
              .sides = {{"Beneficiario", "tbBeneficiario"}},
              .index = "FechaAtn"},
    .print = {.code = "CLINICALRECORDVIEWERCERT",
              .datasets = {{.userName = "Informe", .dataset = "tbInforme", .slot = "dbDatos1"},
                           {.userName = "Empresa", .dataset = "tbEmpresa"},
                           {.userName = "Params", .dataset = "tbParams", .slot = "dbDatos3"},
                           {.userName = "Beneficiario", .dataset = "tbBeneficiario", .slot = "dbDatos2"}}},
    .mainButton = MainButton::Preview,
    .focus = "edFechaIni",
    .afterCreate =
        [](ReportLauncherForm& f) {
            bindPatientBox({.form = &f,
                            .box = qobject_cast<LookupComboBox*>(f.control(QStringLiteral("edHistoriaId"))),
                            .label = f.nameLabel(QStringLiteral("edHistoriaId")),
                            .conn = &f.svrCont(),
                            .work = f.tbTrabajo(),
                            .notFound = QStringLiteral("El número de Identificación especificado no fue encontrado"),
                            .text = [](const QString& tipo, const QString& nombre) { return tipo + QStringLiteral("  ") + nombre; }});
        },
    .fillParams = [](ReportLauncherForm& f, TClientDataSet&) { forgetLastRun(f, {"tbInforme", "tbBeneficiario"}); },
};

// ---------------------------------------------------------------- AIEPI

const ReportSpec kAiepi{
    .formClass = "TfrmClinicalRecordViewerVCyD",
    .caption = "AIEPI",
    .title = "AIEPI",
    .module = kModule,
    .programCode = "ClinicalRecordViewer.BPL",
    .dataModule = viewerData,
    .dates = {.after = "edEntidadId",
              .fromLabel = "Fecha Inicial :",
              .toLabel = "Fecha Final :",
              .preset = DatePreset::LastWeek,
              .send = DateSend::Day,
              .fromMissing = "No se ha especificado la Fecha Inicial para generar la Consulta",
              .toMissing = "No se ha especificado la Fecha Final para generar la Consulta",
              .orderMessage = "La Fecha Final debe ser mayor que la Inicial"},
    .fields = {ReportLookups::siteId(), ReportLookups::insurerId(QStringLiteral("edEntidadId"), QStringLiteral("Entidad :"), kCualquierEntidad)},
    .query = {.method = "GetAIEPI", .company = ""},
    .print = {.code = "ClinicalRecordViewerRESR"},
    .result = {.formClass = "TfrmClinicalRecordViewerDCyD", .library = "ClinicalRecordViewer.BPL"},
    .mainButton = MainButton::Data,
    .dataCaption = "&Ver Datos",
    .focus = "edFechaIni",
    .fillParams = [](ReportLauncherForm& f, TClientDataSet&) { forgetLastRun(f, {"tbInforme"}); },
    .computeRow = [](ReportLauncherForm&, TClientDataSet& row) { Aiepi::classifyRow(row); },
};

const ReportGridSpec kAiepiData{
    .formClass = "TfrmClinicalRecordViewerDCyD",
    .caption = "Datos AIEPI",
    .columns = {
                {.field = "NombreBen", .caption = "Nombres y Apellidos"},
                {.field = "NumeroNit", .caption = "Documento"},
                {.field = "Femenino", .caption = "F"},
                {.field = "Masculino", .caption = "M"},
                {.field = "FechaNac", .caption = "Fecha Nac.", .format = "dd/mm/yyyy"},
                {.field = "Edad", .caption = "Edad"},
                {.field = "Indigena", .caption = "Indigena"},
                {.field = "ROM", .caption = "ROM(Gitano)"},
                {.field = "Raizal", .caption = "Raizal"},
                {.field = "Palenquero", .caption = "Palenquero"},
                {.field = "Negro", .caption = "Negro"},
                {.field = "OtrasEtn", .caption = "Otras Étnias"},
                {.field = "VictimaConf", .caption = "Víctima Conflicto"},
                {.field = "ConDiscapac", .caption = "Con Discapacidad"},
                {.field = "Direccion", .caption = "Direccion"},
                {.field = "NombreSede", .caption = "IPS Atención"},
                {.field = "Contrubitivo", .caption = "Contributivo"},
                {.field = "Subsidiado", .caption = "Subsidiado"},
                {.field = "Excepcion", .caption = "Excepción"},
                {.field = "Especiales", .caption = "Especial"},
                {.field = "NoAsegurado", .caption = "No Asegur."},
                {.field = "NombreFdo", .caption = "Nombre de EAPB"},
                {.field = "ConDHT", .caption = "Con DHT"},
                {.field = "SinDHT", .caption = "Sin DHT"},
                {.field = "Disenteria", .caption = "Disenteria"},
                {.field = "Neum", .caption = "Neum."},
                {.field = "NoNeum", .caption = "No Neum."},
                {.field = "OtrasIRAS", .caption = "Otras IRAS"},
                {.field = "PPI", .caption = "PPI"},
                {.field = "LactanciaExc", .caption = "Recibe Lactancia Materna Exclusiva"},
                {.field = "LactanciaCom", .caption = "Recibe Lact. Materna Complement."},
                {.field = "BajoPesoNac", .caption = "Bajo Peso al Nacer"},
                {.field = "DNTA", .caption = "DNT A"},
                {.field = "DNTC", .caption = "DNT C"},
                {.field = "DNTG", .caption = "DNT G"},
                {.field = "Obesidad", .caption = "Obecidad"},
                {.field = "DengueH", .caption = "Dengue H"},
                {.field = "DengueC", .caption = "Dengue C"},
                {.field = "OtitisAgud", .caption = "Otitis Aguda"},
                {.field = "OtitisCron", .caption = "Otitis Crón."},
                {.field = "OtrosOido", .caption = "Otros Oido"},
                {.field = "OtrasEnfer", .caption = "Otras Enfermed."},
                {.field = "MaltratoInf", .caption = "Maltrato Infantil"},
                {.field = "Urgencias", .caption = "Urgencias"},
                {.field = "Hospitalizacion", .caption = "Hospitaliz."},
                {.field = "ConsultaExt", .caption = "Consulta Ext."},
                {.field = "Remitido", .caption = "Remitido"},
                {.field = "Morbilidad", .caption = "Morbilidad"},
                {.field = "Mortalidad", .caption = "Mortalidad"},
                {.field = "EsquemaCompl", .caption = "V. Esquema Compl."},
                {.field = "EsquemaIncom", .caption = "V. Esquema Incom."},
                {.field = "Control", .caption = "Cons. Por Enfermer."},
                {.field = "Primera", .caption = "Cons. Por Medicina"},
                {.field = "Menor1", .caption = "Menor de 1 año"},
                {.field = "Igual1", .caption = "De 1 año"},
                {.field = "Mayor1", .caption = "De 2 a 5 años"},
                {.field = "FechaAten", .caption = "Fecha Consulta", .format = "dd/mm/yyyy"},
    },
    .excelName = "Resolucion0256",
    .toolbarCaption = "Comunicaciones",
};

// ---------------------------------------------------------------- laboratory results

bool porEntidad(const ReportLauncherForm& AForm)
{
    auto* box = qobject_cast<CheckBox*>(AForm.control(QStringLiteral("cbResumenEntidad")));
    return box && box->Checked();
}

const ReportSpec kLaboratorio{
    .formClass = "TfrmClinicalRecordViewerVLab",
    .caption = "Resultados Laboratorio",
    .title = " Resultados de Laboratorio ",
    .module = kModule,
    .programCode = "CLINICALRECORDVIEWERLAB",
    .dataModule = viewerData,
    .dates = {.after = "edEntidadId", .fromLabel = "Fecha Inicial :", .toLabel = "Fecha Final :", .preset = DatePreset::LastWeek},
    .fields = {ReportLookups::siteId(), ReportLookups::insurerId(QStringLiteral("edEntidadId"), QStringLiteral("Entidad :"), kCualquierEntidad),
               {.objectName = "cbResumenEntidad",
                .kind = ReportFieldKind::Check,
                .label = "Generar Resumen de Examenes x Entidad"}},
    .query = {.method = "getResultadosLaboratorio", .fieldsTemplate = "tbIngresoFld"},
    .print = {.code = "CLINICALRECORDVIEWERRLAB", .forData = false},
    .result = {.formClass = "TfrmClinicalRecordViewerDLab"},
    .mainButton = MainButton::Preview,
    .focus = "edFechaIni",
    .fillParams = [](ReportLauncherForm& f, TClientDataSet&) { forgetLastRun(f, {"tbInforme"}); },
    // The detail rows age and spell out the sex as the admission rows do.
    .computeRow =
        [](ReportLauncherForm& f, TClientDataSet& row) {
            if (!porEntidad(f))
                if (auto* dm = qobject_cast<TdmClinicalRecordViewer*>(f.dmLocal))
                    dm->tbIngresoBeforePost(row);
        },
    .afterLoad =
        [](ReportLauncherForm& f) {
            f.tbInforme()->SetIndexFieldNames(porEntidad(f) ? QStringLiteral("NombreFdo;CodigoProd")
                                                            : QStringLiteral("IngresoId;NovedadId;OrdenId"));
        },
    // The box is read when the action runs: call, design and view go together.
    .queryMethod =
        [](ReportLauncherForm& f) {
            return porEntidad(f) ? QStringLiteral("getResultadosLaboratorioEntidad") : QStringLiteral("getResultadosLaboratorio");
        },
    .printCode =
        [](ReportLauncherForm& f) {
            return porEntidad(f) ? QStringLiteral("CLINICALRECORDVIEWERRESL") : QStringLiteral("CLINICALRECORDVIEWERRLAB");
        },
    .resultClass =
        [](ReportLauncherForm& f) {
            return porEntidad(f) ? QStringLiteral("TfrmClinicalRecordViewerDLaE") : QStringLiteral("TfrmClinicalRecordViewerDLab");
        },
};

const ReportGridSpec kLaboratorioData{
    .formClass = "TfrmClinicalRecordViewerDLab",
    .caption = "Resultados Laboratorio",
    .columns = {{.field = "IngresoId", .caption = "Ingreso", .format = "0"},
                {.field = "FechaEnt", .caption = "Fecha", .format = "dd/mm/yyyy"},
                {.field = "CodigoSede", .caption = "Sede"},
                {.field = "NombreBen", .caption = "Nombre del Paciente"},
                {.field = "TipoDoc", .caption = "TD"},
                {.field = "NumeroNit", .caption = "Documento"},
                {.field = "AutorizaNro", .caption = "Autorización"},
                {.field = "FechaNac", .caption = "Fecha Nacimiento", .format = "dd/mm/yyyy"},
                {.field = "EdadMin", .caption = "Edad"},
                {.field = "SexoMF", .caption = "Sexo"},
                {.field = "CodigoFdo", .caption = "Entidad"},
                {.field = "NombreFdo", .caption = "Nombre Entidad"},
                {.field = "CodigoProd", .caption = "Examen"},
                {.field = "NombreProd", .caption = "Nombre del Examen"},
                {.field = "Referencia", .caption = "CUPS"},
                {.field = "NombreVar", .caption = "Analisis"},
                {.field = "Resultado", .caption = "Resultado"},
                {.field = "Unidad", .caption = "Unidades"}},
    .excelName = "Resultados",
    .toolbarCaption = "Comunicaciones",
};

const ReportGridSpec kLaboratorioEntidadData{
    .formClass = "TfrmClinicalRecordViewerDLaE",
    .caption = "Resultados Laboratorio",
    .columns = {{.field = "CodigoSede", .caption = "Sede"},
                {.field = "CodigoFdo", .caption = "Entidad"},
                {.field = "NombreFdo", .caption = "Nombre Entidad", .groupIndex = 0},
                {.field = "CodigoProd", .caption = "Examen"},
                {.field = "NombreProd", .caption = "Nombre del Examen"},
                {.field = "Cantidad",
                 .caption = "Cantidad",
                 .footer = ReportSummary::Sum,
                 .groupFooter = ReportSummary::Sum,
                 .summaryFormat = "#,##0"}},
    .excelName = "Resultados",
    .groupToggle = "NombreFdo",
    .toolbarCaption = "Comunicaciones",
};

} // namespace

TfrmBase* newTfrmClinicalRecordViewerCerV(QObject* AOwner) { return new ReportLauncherForm(kCertificado, AOwner); }
TfrmBase* newTfrmClinicalRecordViewerVCyD(QObject* AOwner) { return new ReportLauncherForm(kAiepi, AOwner); }
TfrmBase* newTfrmClinicalRecordViewerDCyD(QObject* AOwner) { return new ReportResultGridForm(kAiepiData, AOwner); }
TfrmBase* newTfrmClinicalRecordViewerVLab(QObject* AOwner) { return new ReportLauncherForm(kLaboratorio, AOwner); }
TfrmBase* newTfrmClinicalRecordViewerDLab(QObject* AOwner) { return new ReportResultGridForm(kLaboratorioData, AOwner); }
TfrmBase* newTfrmClinicalRecordViewerDLaE(QObject* AOwner) { return new ReportResultGridForm(kLaboratorioEntidadData, AOwner); }
