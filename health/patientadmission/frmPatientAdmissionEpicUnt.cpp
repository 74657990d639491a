#include "health/patientadmission/frmPatientAdmissionEpicUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/ConsultationForm.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/grids/FindingsGrid.h"
#include "health/formengine/scales/Scales.h"
#include "health/patientadmission/ConsultationRecord.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionGrids.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>
#include <vector>

using namespace PatientAdmissionRights;

TfrmBase* newTfrmPatientAdmissionEpic(QObject* AOwner) { return new TfrmPatientAdmissionEpic(AOwner); }

namespace {

using K = LayoutKind;

const char* const kEpicTipoDx = "Impresión Diagnóstica=1|Confirmado Nuevo=2|Confirmado Repetido=3";

const LayoutRow kEpicDatos[] = {
    {K::Page, "tsBasicos", " Datos Consulta "},
    {K::Group, "gbConsulta", nullptr},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
    {K::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 2},
    {K::Memo, "EstadoConciencia", "Estado de Conciencia * :", nullptr, 2},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {K::Memo, "Paraclinicos", "Paraclínicos :", nullptr, 1},
    {K::Group, "GrupoViolencia", "En caso de accidente intoxicación o Violencia"},
    {K::Date, "FechaOcurrencia", "Fecha y Hora de la Ocurrencia * :", nullptr, 1},
    {K::Time, "FechaOcurrenciaHora", "Hora :", nullptr, 1},
    {K::Text, "SitioOcurrencia", "Sitio de Ocurrencia * :", nullptr, 1},
    {K::Text, "CausaAtencion", "Causa Básica que origina la atención * :", nullptr, 1},
    {K::Choice, "NotificaPolicia", "Notificación a la Policia", "Si|No", 1, 0, nullptr, 2},
    {K::Date, "FechaNotifPol", "Fecha :", nullptr, 1},
    {K::Time, "FechaNotifPolHora", "Hora :", nullptr, 1},
    {K::Choice, "NotificaFamilia", "Notificación a los familiares", "Si|No", 1, 0, nullptr, 2},
    {K::Date, "FechaNotifFam", "Fecha :", nullptr, 1},
    {K::Time, "FechaNotifFamHora", "Hora :", nullptr, 1},
    {K::Choice, "NotificaInstSalud", "Notificación al Instituto de Salud", "Si|No", 1, 0, nullptr, 2},
    {K::Date, "FechaNotifInst", "Fecha :", nullptr, 1},
    {K::Time, "FechaNotifInstHora", "Hora :", nullptr, 1},

    {K::Page, "tsAntecedente", " Antecedentes "},
    {K::Group, "gbAntecedentes", nullptr},
    {K::Memo, "AntQuirurgicos", "Quirúrgicos :", nullptr, 3},
    {K::Memo, "AntTransfuncionales", "Transfusionales :", nullptr, 3},
    {K::Memo, "AntGinecologico", "Ginecológicos :", nullptr, 3},
    {K::Memo, "AntTraumaticos", "Traumáticos :", nullptr, 3},
    {K::Memo, "AntAlergicos", "Alérgicos :", nullptr, 3},
    {K::Memo, "AntHospitalizacion", "Hospitalizaciones :", nullptr, 3},
    {K::Memo, "AntPatologicos", "Patológicos :", nullptr, 3},
    {K::Memo, "AntToxicologicos", "Toxicológicos :", nullptr, 3},
    {K::Memo, "AntFamiliares", "Familiares :", nullptr, 3},
    {K::Memo, "AntOtros", "Otros Antecedentes :", nullptr, 3},
    {K::Group, "gbCancer", nullptr},
};

const LayoutRow kEpicExamen[] = {
    {K::Page, "tsSistema", "Revisión x Sistema"},
    {K::Page, "tsFisico", " Examen Físico "},
    {K::Group, "gbSignos", " Signos Vitales "},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80},
    {K::Number, "Talla", "Talla (cms) * :", nullptr, 6, 80},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 6, 80, nullptr, 0, true},
    {K::Number, "Temperatura", "Temperatura * :", nullptr, 6, 80},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 6, 80},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 6, 80},
    {K::Number, "PresionArtS", "Presión Arterial Sístole * :", nullptr, 6, 80},
    {K::Number, "PresionArtD", "Presión Arterial Diástole * :", nullptr, 6, 80},
    {K::Check, "SinSignos", "El paciente no presenta Signos Vitales", nullptr, 1},
    {K::Page, "tsConducta", "Conducta"},
    {K::Page, "tsEvoluciones", "Evoluciones"},
    {K::Page, "tsActoQx", " Acto Quirúrgico "},
    {K::Group, "gbActoQx", nullptr},
    {K::Memo, "dbHallazgos", "Hallazgos Operatorios", nullptr, 2},
    {K::Memo, "dbProcedimientos", "Descripción Quirúrgica", nullptr, 2},
    {K::Lookup, "CirujanoQx1", "Cirujano :", nullptr, 2, 110, nullptr, 0, true},
    {K::Label, "NomCirujanoQx1", nullptr, nullptr, 2},
    {K::Lookup, "AnestesiologoQx", "Anestesiólogo :", nullptr, 2, 110, nullptr, 0, true},
    {K::Label, "NomAnestesiologoQx", nullptr, nullptr, 2},

    {K::Page, "tsDiagnostico", "Diagnóstico"},
    {K::Group, "gbIngreso", "Diagnósticos de Ingreso"},
    {K::Lookup, "DiagnosticoPpal", "Diagnóstico Principal * :", nullptr, 2, 90},
    {K::Label, "NomDiagnosticoPpal", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoRel1", "Diagnóstico Relacionado 1 :", nullptr, 2, 90},
    {K::Label, "NomDiagnosticoRel1", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoRel2", "Diagnóstico Relacionado 2 :", nullptr, 2, 90},
    {K::Label, "NomDiagnosticoRel2", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoRel3", "Diagnóstico Relacionado 3 :", nullptr, 2, 90},
    {K::Label, "NomDiagnosticoRel3", nullptr, nullptr, 2},
    {K::List, "TipoDiagnostico", "Tipo Diagnóstico Principal * :", kEpicTipoDx, 2},
    {K::Memo, "Analisis", "Análisis :", nullptr, 2},
    {K::Group, "gbEgreso", "Diagnósticos de Egreso"},
    {K::Lookup, "DiagnosticoSal", "Diagnóstico Principal :", nullptr, 2, 90},
    {K::Label, "NomDiagnosticoSal", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoSal1", "Diagnóstico Relacionado 1 :", nullptr, 2, 90},
    {K::Label, "NomDiagnosticoSal1", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoSal2", "Diagnóstico Relacionado 2 :", nullptr, 2, 90},
    {K::Label, "NomDiagnosticoSal2", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoSal3", "Diagnóstico Relacionado 3 :", nullptr, 2, 90},
    {K::Label, "NomDiagnosticoSal3", nullptr, nullptr, 2},
    {K::List, "TipoDiagnosticoSal", "Tipo Diagnóstico Principal :", kEpicTipoDx, 2},
    {K::Group, "gbSalida", "Condición de Salida"},
    {K::List, "DestinoSalida", "Destino del Paciente * :", "Alta de la Atención=1|Remitido a otro Nivel=2", 2},
    {K::List, "CondicionSalida", "Condición Salida * :", "Vivo (a)=1|Paciente Fallecido=2", 2},
    {K::Group, "gbVivo", "Vivo(a)"},
    {K::Check, "SalidaDiscapacitado", "Discapacitado", nullptr, 2},
    {K::Check, "SalidaFugado", "Fugado", nullptr, 2},
    {K::Group, "gbFallecido", "Fallecido"},
    {K::Lookup, "CausaMuerte", "Causa de la Muerte :", nullptr, 2, 90},
    {K::Label, "NomCausaMuerte", nullptr, nullptr, 2},
    {K::Date, "FechaDefuncion", "Fecha de Defunción :", nullptr, 2},
    {K::Time, "FechaDefuncionHora", "Hora :", nullptr, 2},
    {K::UpperText, "CertificadoDef", "Certificado Defunción :", nullptr, 2},
};

const std::vector<LayoutRow> kEpicLayout = joinRows({kEpicDatos, HistoryRows::cancerScreening(), kEpicExamen});

const AnswerRule kEpicRules[] = {
    {"CausaExtConsulta", "02|09|10|11|12|07|08", RuleEffect::Show, "GrupoViolencia"},
    {"CondicionSalida", "1", RuleEffect::Show, "gbVivo"},
    {"CondicionSalida", "2", RuleEffect::Show, "gbFallecido"},
    // A death the user takes back leaves nothing of it.
    {"CondicionSalida", "!2", RuleEffect::Clear,
        "CausaMuerte,NomCausaMuerte,FechaDefuncion,FechaDefuncionHora,CertificadoDef"},
};

using C = SaveCheck;

// The state of consciousness is asked whether or not it is enabled.
const SaveCheck kEpicConciencia[] = {
    {C::Required, "EstadoConciencia", "No se ha especificado el estado de Conciencia"},
};

// After the consultation's other checks.
const SaveCheck kEpicSignos[] = {
    {.kind = C::Positive, .control = "Peso", .message = "No se ha especificado un valor para el PESO (en kgs)", .when = "signos"},
    {.kind = C::Positive, .control = "Talla", .message = "No se ha especificado un valor para la TALLA (en cms)", .when = "signos"},
    {.kind = C::Positive, .control = "Temperatura", .message = "No se ha especificado un valor para la TEMPERATURA (en c°)",
     .when = "signos"},
    {.kind = C::Positive, .control = "FrecuenciaCard", .message = "No se ha especificado un valor para la Frecuencia Cardiaca",
     .when = "signos"},
    {.kind = C::Positive, .control = "FrecuenciaResp", .message = "No se ha especificado un valor para la Frecuencia Respiratoria",
     .when = "signos"},
    {.kind = C::Positive, .control = "PresionArtS", .message = "No se ha especificado un valor para la Presión Arterial (Sístole)",
     .when = "adulto"},
    {.kind = C::Positive, .control = "PresionArtD",
     .message = "No se ha especificado un valor para la Presión Arterial (Diástole)", .when = "adulto"},
    {.kind = C::Rule, .control = "tsSistema", .rule = "sistemas"},
    {.kind = C::Rule, .control = "tsFisico", .rule = "examen"},
};

const std::vector<SaveCheck> kEpicChecks = joinChecks({kEpicConciencia, consultationChecks(false), kEpicSignos});

const CareEventSpec kEpicSpec{
    .className = QStringLiteral("TfrmPatientAdmissionEpic"),
    .caption = QStringLiteral("Epicrisis"),
    .library = kPrograma,
    .defaultFormId = 20,
    .openMethod = QStringLiteral("getParamsFormEpicrisis"),
    .openResults = consultationOpenResults(),
    .loadMethod = QStringLiteral("getNovedadDataConsulta"),
    .loadMerges = consultationLoadMerges(),
    .saveMethod = QStringLiteral("guardarEpicrisis"),
    .saveParams = consultationSaveParams(),
    .printMethod = QStringLiteral("getNovedadConsultaImpr"),
    .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
    .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONEPIC"),
    .reportDataSets = careRecordReportData({{QStringLiteral("Sistema"), QStringLiteral("tbSistema")},
                                            {QStringLiteral("Fisico"), QStringLiteral("tbFisico")},
                                            {QStringLiteral("Medicamento"), QStringLiteral("tbMedicamento")},
                                            {QStringLiteral("Procedimiento"), QStringLiteral("tbProcedimiento")},
                                            {QStringLiteral("Evoluciones"), QStringLiteral("tbEvoluciones")},
                                            {QStringLiteral("Ambulatorio"), QStringLiteral("tbAmbulatorio")},
                                            {QStringLiteral("Notas"), QStringLiteral("tbNotas")}}),
    .lockNoun = QStringLiteral("La Epicrisis"),
    .forceViewWhenClosed = false,
    .responsableQuestion =
        QStringLiteral("Confirma Aceptar la Responsabilidad sobre los Información registrada en la Epicrisis? "),
    .notificationReminder = false,
    .rights = {{.option = Opcion::DSG, .actions = {QStringLiteral("acDiseno")}},
               {.option = Opcion::MED, .actions = {QStringLiteral("acEditar")}},
               {.option = Opcion::PRN, .actions = {QStringLiteral("acImprimir"), QStringLiteral("acPreliminar")}}},
    .checks = kEpicChecks,
    .diagnoses = {{QStringLiteral("DiagnosticoPpal"), QStringLiteral("NomDiagnosticoPpal")},
                  {QStringLiteral("DiagnosticoRel1"), QStringLiteral("NomDiagnosticoRel1")},
                  {QStringLiteral("DiagnosticoRel2"), QStringLiteral("NomDiagnosticoRel2")},
                  {QStringLiteral("DiagnosticoRel3"), QStringLiteral("NomDiagnosticoRel3")},
                  {QStringLiteral("DiagnosticoSal"), QStringLiteral("NomDiagnosticoSal")},
                  {QStringLiteral("DiagnosticoSal1"), QStringLiteral("NomDiagnosticoSal1")},
                  {QStringLiteral("DiagnosticoSal2"), QStringLiteral("NomDiagnosticoSal2")},
                  {QStringLiteral("DiagnosticoSal3"), QStringLiteral("NomDiagnosticoSal3")},
                  {QStringLiteral("CausaMuerte"), QStringLiteral("NomCausaMuerte")}},
    .prefill = {CarePrefill::AdmissionData, CarePrefill::MemberDefaults},
    .historyBar = false,
    .attentionTime = false,
    .focusControl = QStringLiteral("FinalidadConsulta"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
};

// The evolution's parts, in the order the note shows them.
const struct {
    const char* field;
    const char* heading;
} kEpicEvolucion[] = {
    {"Diagnostico", "DIAGNOSTICO: "},   {"HallazgosSub", "HALLAZGO SUBJETIVO: "}, {"Objetivo", "HALLAZGO OBJETIVO: "},
    {"ApoyoDx", "APOYO DIAGNÓSTICO: "}, {"Analisis", "ANALISIS: "},               {"EstadoActual", "ESTADO ACTUAL: "},
    {"ConceptoMedico", "CONCEPTO MÉDICO: "}, {"PlanManejo", "PLAN DE MANEJO: "},
};

void epicEvolucionBeforePost(TClientDataSet& ds)
{
    QString texto;
    for (const auto& p : kEpicEvolucion)
        if (const QString v = FormHelpers::fieldText(&ds, QString::fromLatin1(p.field)); !v.isEmpty())
            texto += QChar(13) + QString::fromUtf8(p.heading) + v;
    if (TField* calc = ds.FindField(QStringLiteral("NombreCalc")))
        calc->SetAsString(texto.trimmed());
}

// The exit diagnoses a new epicrisis takes from the admission's.
const struct {
    const char* control;
    const char* variable;
} kEpicEgreso[] = {
    {"DiagnosticoSal", "diagnosticoppal"},       {"NomDiagnosticoSal", "nomdiagnosticoppal"},
    {"DiagnosticoSal1", "diagnosticorel1"},      {"NomDiagnosticoSal1", "nomdiagnosticorel1"},
    {"DiagnosticoSal2", "diagnosticorel2"},      {"NomDiagnosticoSal2", "nomdiagnosticorel2"},
    {"DiagnosticoSal3", "diagnosticorel3"},      {"NomDiagnosticoSal3", "nomdiagnosticorel3"},
};

const char* const kEpicFechasHora[] = {"FechaOcurrencia", "FechaNotifPol", "FechaNotifFam", "FechaNotifInst"};

} // namespace

TfrmPatientAdmissionEpic::TfrmPatientAdmissionEpic(QObject* AOwner) : CareEventForm(kEpicSpec, AOwner)
{
    const std::pair<TDataSource**, const char*> fuentes[] = {
        {&dsSistema, "dsSistema"},         {&dsFisico, "dsFisico"},               {&dsEvoluciones, "dsEvoluciones"},
        {&dsMedicamento, "dsMedicamento"}, {&dsProcedimiento, "dsProcedimiento"}, {&dsAmbulatorio, "dsAmbulatorio"}};
    for (const auto& [fuente, nombre] : fuentes)
        *fuente = new TDataSource(QString::fromLatin1(nombre), this);
    buildPages(RecordLayout(kEpicLayout));
    tsBasicos = findChild<TabSheet*>(QStringLiteral("tsBasicos"));
    tsSistema = findChild<TabSheet*>(QStringLiteral("tsSistema"));
    tsFisico = findChild<TabSheet*>(QStringLiteral("tsFisico"));
    tsConducta = findChild<TabSheet*>(QStringLiteral("tsConducta"));
    tsEvoluciones = findChild<TabSheet*>(QStringLiteral("tsEvoluciones"));
    tsActoQx = findChild<TabSheet*>(QStringLiteral("tsActoQx"));
    tsDiagnostico = findChild<TabSheet*>(QStringLiteral("tsDiagnostico"));
    acEditar->setText(QStringLiteral("Modificar Epicrisis"));
    acImprimir->setText(QStringLiteral("Imprimir Epicrisis"));
    buildGrids();

    // The view's record page: when, by whom and who answers for it.
    if (auto* grid = qobject_cast<QGridLayout*>(tsAtencion->layout())) {
        auto* fecha = new Label(QString(), tsAtencion, QStringLiteral("dbFechaAtn"));
        fecha->setDataBinding(dsNovedad, QStringLiteral("FechaAtn"));
        grid->addWidget(new Label(QStringLiteral("Fecha del Registro :"), tsAtencion, QStringLiteral("lbFechaAtn")), 3, 0);
        grid->addWidget(fecha, 3, 1);
        if (auto* registrado = findChild<QLabel*>(QStringLiteral("lbNombreUsr")))
            registrado->setText(QStringLiteral("Registrado Por :"));
    }

    for (const char* name : {"Peso", "Talla"})
        FormControls::onChange(ctl(name), this, [this] { PesoPropertiesChange(); });
    FRules = new AnswerRules(this, kEpicRules);
}

TfrmPatientAdmissionEpic::~TfrmPatientAdmissionEpic()
{
    for (TDataSource* ds : {dsSistema, dsFisico, dsEvoluciones, dsMedicamento, dsProcedimiento, dsAmbulatorio})
        ds->SetDataSet(nullptr);
}

QWidget* TfrmPatientAdmissionEpic::ctl(const char* AName) const
{
    return FormControls::control(const_cast<TfrmPatientAdmissionEpic*>(this), QString::fromLatin1(AName));
}

QString TfrmPatientAdmissionEpic::value(const char* AName) const
{
    return FormControls::valueText(ctl(AName));
}

void TfrmPatientAdmissionEpic::buildGrids()
{
    tvSistema = FindingsGrid::build(tsSistema, QStringLiteral("tvSistema"), dsSistema, QStringLiteral("Sistema"));
    tvSistema->setMinimumHeight(320);
    if (QVBoxLayout* content = RecordLayout::pageContent(tsSistema))
        content->insertWidget(0, tvSistema, 1);
    tvFisico = FindingsGrid::build(tsFisico, QStringLiteral("tvFisico"), dsFisico, QStringLiteral("Zona"));
    tvFisico->setMinimumHeight(260);
    if (QVBoxLayout* content = RecordLayout::pageContent(tsFisico))
        content->insertWidget(content->count() - 1, tvFisico, 1);

    // "Conducta": the stay's orders by kind, each with its count.
    if (QVBoxLayout* content = RecordLayout::pageContent(tsConducta)) {
        auto* ordenes = new PageControl(content->parentWidget(), QStringLiteral("pcOrdenes"));
        const struct {
            GridView** grid;
            TDataSource* source;
            const char* sheet;
            const char* caption;
            const char* name;
        } kinds[] = {
            {&tvProcedimiento, dsProcedimiento, "tsProcedimiento", "Procedimientos Médicos", "tvProcedimiento"},
            {&tvMedicamento, dsMedicamento, "tsMedicamento", "Plan de Manejo Terapeutico", "tvMedicamento"},
            {&tvAmbulatorio, dsAmbulatorio, "tsAmbulatorio", "Plan de Manejo Ambulatorio", "tvAmbulatorio"},
        };
        for (const auto& k : kinds) {
            TabSheet* sheet = ordenes->addSheet(QString::fromLatin1(k.sheet), QString::fromUtf8(k.caption));
            auto* box = new QVBoxLayout(sheet);
            box->setContentsMargins(0, 0, 0, 0);
            GridView* g = new GridView(sheet, QString::fromLatin1(k.name));
            g->setDataSource(k.source);
            const QString n = QString::fromLatin1(k.name);
            g->addColumn(n + QStringLiteral("CodigoProd"), QStringLiteral("CodigoProd"), QStringLiteral("Codigo"), 80);
            g->addColumn(n + QStringLiteral("NombreProd"), QStringLiteral("NombreProd"), QStringLiteral("Procedimiento"), 360)
                ->FooterSummary = {SummaryKind::Count, QStringLiteral("0 registros")};
            g->addColumn(n + QStringLiteral("Cantidad"), QStringLiteral("Cantidad"), QStringLiteral("Cantidad"), 80)->DisplayFormat =
                QStringLiteral("#,##0.00");
            g->setFooterVisible(true);
            box->addWidget(g);
            *k.grid = g;
        }
        content->insertWidget(0, ordenes, 1);
    }

    // "Evoluciones": every evolution of the stay, as one text.
    if (QVBoxLayout* content = RecordLayout::pageContent(tsEvoluciones)) {
        tvEvoluciones = new GridView(content->parentWidget(), QStringLiteral("tvEvoluciones"));
        tvEvoluciones->setDataSource(dsEvoluciones);
        addGridColumns(tvEvoluciones, {
            {"tvEvolucionesFechaAtn", "FechaAtn", "Fecha / Hora", "dd/mm/yyyy hh:nn", 110},
            {"tvEvolucionesNombreCalc", "NombreCalc", "Evolución Médica", "", 480},
            {"tvEvolucionesNombreUsr", "NombreUsr", "Capturado por", "", 180},
        });
        tvEvoluciones->columnByName(QStringLiteral("tvEvolucionesNombreCalc"))->Kind = GridCellKind::MultiLineText;
        content->insertWidget(0, tvEvoluciones, 1);
    }
}

ClinicalDataModule* TfrmPatientAdmissionEpic::createDataModule()
{
    auto* dm = new TdmPatientAdmission(this);
    for (const char* name : {"tbSistema", "tbFisico"})
        dm->addDataSet({.name = QString::fromLatin1(name), .fields = FindingsGrid::fields()})->OnNewRecord =
            FindingsGrid::startNormal;
    for (const char* name : {"tbEvoluciones", "tbMedicamento", "tbProcedimiento", "tbAmbulatorio", "tbNotas"})
        dm->addDataSet({.name = QString::fromLatin1(name)});
    dm->addDataSet({.name = QStringLiteral("tbEvolucionFld"), .fields = {{QStringLiteral("NombreCalc"), ftMemo}}});
    dm->dataset(QStringLiteral("tbEvoluciones"))->BeforePost = epicEvolucionBeforePost;
    return dm;
}

void TfrmPatientAdmissionEpic::setIniParams()
{
    CareEventForm::setIniParams();
    tvSistema->setHeaderHeight(21);
    for (GridView* g : {tvEvoluciones, tvProcedimiento, tvMedicamento, tvAmbulatorio})
        setGridParams(g);
    pcAtencion->setCurrentWidget(tsBasicos);
    if (auto* ordenes = findChild<PageControl*>(QStringLiteral("pcOrdenes")))
        ordenes->setCurrentIndex(0);
    for (const char* group : {"gbVivo", "gbFallecido"})
        ctl(group)->hide();
}

void TfrmPatientAdmissionEpic::memberRights()
{
    // The epicrisis is modified once the admission is closed, while the record is open.
    acEditar->setUpdateHandler([this](Action& a) {
        a.setEnabled(a.hasExecuteHandler() && dmLocal && ingresoText(QStringLiteral("Estado")) == QLatin1String("CE")
                     && FormHelpers::fieldText(dmLocal->tbNovedad, QStringLiteral("Estado")) == QLatin1String("AC"));
    });
    // Another professional's epicrisis of the last four days; no right is asked.
    acResponsable->setUpdateHandler([this](Action& a) {
        TClientDataSet* novedad = dmLocal ? dmLocal->tbNovedad : nullptr;
        TField* fecha = novedad && novedad->Active() && !novedad->IsEmpty() ? novedad->FindField(QStringLiteral("FechaAtn"))
                                                                           : nullptr;
        a.setEnabled(a.hasExecuteHandler() && fecha && !fecha->IsNull() && FFechaIni.isValid()
                     && fecha->AsDateTime() > FFechaIni.addDays(-4)
                     && FormHelpers::fieldInt(novedad, QStringLiteral("ResponsId")) != FUsuarioId);
    });
}

void TfrmPatientAdmissionEpic::afterOpeningCall()
{
    dsSistema->SetDataSet(dataset(QStringLiteral("tbSistema")));
    dsFisico->SetDataSet(dataset(QStringLiteral("tbFisico")));
    FEdadAA = FormHelpers::fieldInt(dataset(QStringLiteral("tbIngreso")), QStringLiteral("EdadAA"));
    tsActoQx->setTabVisible(ingresoText(QStringLiteral("TipoSerId")) == QLatin1String("A"));
    TClientDataSet* evoluciones = dataset(QStringLiteral("tbEvoluciones"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getEvolucionesIngreso"), spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->getDataSet(evoluciones, dataset(QStringLiteral("tbEvolucionFld")));
    }
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getOrdenesIngreso"), spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->getDataSet(dataset(QStringLiteral("tbMedicamento")));
        call->getDataSet(dataset(QStringLiteral("tbProcedimiento")), nullptr, QStringLiteral("Procedimiento"), false, true);
        call->getDataSet(dataset(QStringLiteral("tbAmbulatorio")), nullptr, QStringLiteral("Ambulatorio"), false, true);
    }
    dsEvoluciones->SetDataSet(evoluciones);
    dsMedicamento->SetDataSet(dataset(QStringLiteral("tbMedicamento")));
    dsProcedimiento->SetDataSet(dataset(QStringLiteral("tbProcedimiento")));
    dsAmbulatorio->SetDataSet(dataset(QStringLiteral("tbAmbulatorio")));
}

void TfrmPatientAdmissionEpic::CrearRegistroNuevo()
{
    {
        auto hold = FRules->holdForLoad();
        CareEventForm::CrearRegistroNuevo();
    }
    // The initial consultation's values go over the admission's.
    CargarDatosForm();
}

void TfrmPatientAdmissionEpic::memberDefaults()
{
    if (ingresoText(QStringLiteral("SexoMF")) != QLatin1String("F"))
        for (const char* name : {"CancerCervix", "CancerSeno"})
            FormControls::setValue(ctl(name), QStringLiteral("NA"));
    if (!value("DiagnosticoSal").isEmpty())
        return;
    for (const auto& e : kEpicEgreso)
        FormControls::setValue(ctl(e.control), TFormUtil::getVarValueStr(tbDatosIngreso, QString::fromLatin1(e.variable)));
    TFormUtil::setComboValue(qobject_cast<ImageComboBox*>(ctl("TipoDiagnosticoSal")),
                             TFormUtil::getVarValueCod(tbDatosIngreso, QStringLiteral("tipodiagnostico")));
}

void TfrmPatientAdmissionEpic::CargarDatosForm()
{
    // A new epicrisis loads the admission's initial care event, when there is one.
    const int propio = FNovedadId;
    if (FOperation == rcAdd) {
        TClientDataSet* inicial = dataset(QStringLiteral("tbTrabajo"));
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getAtenInicialIng"), spec().serverClass);
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            inicial->Close();
            call->getDataSet(inicial);
        }
        if (inicial->Active() && !inicial->IsEmpty())
            FNovedadId = FormHelpers::fieldInt(inicial, QStringLiteral("NovedadId"));
    }
    FormHelpers::ScopeExit restore([this, propio] { FNovedadId = propio; });
    auto hold = FRules->holdForLoad();
    CareEventForm::CargarDatosForm();
}

void TfrmPatientAdmissionEpic::MostrarDatosForm()
{
    CareEventForm::MostrarDatosForm();
    const bool mujer = ingresoText(QStringLiteral("SexoMF")) == QLatin1String("F");
    for (const char* name : {"CancerCervix", "CancerSeno"})
        ctl(name)->setEnabled(mujer && FOperation != rcCon);
}

void TfrmPatientAdmissionEpic::PesoPropertiesChange()
{
    double peso = 0;
    double talla = 0;
    const bool read = FormControls::numberValue(ctl("Peso"), peso) && FormControls::numberValue(ctl("Talla"), talla);
    FormControls::setValue(ctl("IMC"), read ? Scales::bodyMassIndex(peso, talla) : 0.0);
}

// ---------------------------------------------------------------- saving and printing

void TfrmPatientAdmissionEpic::ValidarDatosEntrada()
{
    for (const char* name : kEpicFechasHora)
        FormControls::joinDateAndTime(this, QString::fromLatin1(name));
    CareEventForm::ValidarDatosEntrada();
}

void TfrmPatientAdmissionEpic::saveCheckConditions(SaveChecks& AChecks)
{
    const bool signos = value("SinSignos") != QLatin1String("SI");
    AChecks.when("signos", signos)
        .when("adulto", signos && FEdadAA > 14);
    ConsultationRecord::findingsRules(AChecks, tvSistema, tsSistema, tvFisico, tsFisico);
}

void TfrmPatientAdmissionEpic::beforePrint()
{
    loadAdmissionNotes();
}
