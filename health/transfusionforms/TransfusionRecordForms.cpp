#include "health/transfusionforms/TransfusionRecordForms.h"

#include "health/formengine/AnswerRules.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/transfusionforms/TransfusionFormsCommon.h"
#include "health/transfusionforms/TransfusionFormsForms.h"
#include "health/transfusionforms/TransfusionLayout.h"
#include "health/transfusionforms/dmTransfusionFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QHBoxLayout>
#include <QLabel>

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSiNo = "SI=SI|NO=NO";
const QString kUnidades = QStringLiteral("tbUnidades");
const QString kMonitoreo = QStringLiteral("tbMonitoreo");

// A question and the words its "not evaluated" message names it by.
struct ItemText {
    const char* control;
    const char* text;
};

// Keeps the texts of the checks built at start-up for the life of the module.
std::deque<std::string>& checkTexts()
{
    static std::deque<std::string> texts;
    return texts;
}

const char* keep(const QString& AText)
{
    return checkTexts().emplace_back(AText.toStdString()).c_str();
}

// "No se ha evaluado el Item %s ": one required answer per question, in order.
std::vector<SaveCheck> unansweredChecks(std::span<const ItemText> AItems)
{
    std::vector<SaveCheck> out;
    for (const ItemText& i : AItems)
        out.push_back({SaveCheck::Required, i.control,
                       keep(QStringLiteral("No se ha evaluado el Item %1 ").arg(QString::fromUtf8(i.text)))});
    return out;
}

CareEventSpec recordSpec(const char* AClass, const char* ACaption, int AFormId, const char* AOpen, const char* ASave,
                         const char* AReport, const char* ALock, std::span<const SaveCheck> AChecks, bool AMonitoreo,
                         bool AHeader, const char* AFocus)
{
    SpecList<CareResult> open{careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                              careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                              careTable(QStringLiteral("Unidad"), kUnidades)};
    SpecList<CareReportData> report = careRecordReportData();
    if (AMonitoreo) {
        open.append(careTable(QStringLiteral("Monitoreo"), kMonitoreo));
        report.append({QStringLiteral("Monitoreo"), kMonitoreo});
    }
    open.append(careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")));
    open.append(careServerTime(QStringLiteral("FechaSys")));
    report.append({QStringLiteral("Unidades"), kUnidades});
    return CareEventSpec{
        .className = QString::fromLatin1(AClass),
        .caption = QString::fromUtf8(ACaption),
        .library = QStringLiteral("PATIENTADMISSION.BPL"),
        .editLibrary = transfusion::kLibrary,
        .defaultFormId = AFormId,
        .serverClass = transfusion::kServer,
        .openMethod = QString::fromLatin1(AOpen),
        .openResults = open,
        .loadMethod = QStringLiteral("getNovedadDataReacc"),
        .saveMethod = QString::fromLatin1(ASave),
        .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::NovedadIn),
                       careParam(CareParam::ItemId), careMember(QStringLiteral("SolicitaId")),
                       careMember(QStringLiteral("ComponentId")), careMember(QStringLiteral("ItemIdI")),
                       careMember(QStringLiteral("TipoOrden")), careParam(CareParam::Operacion), careParam(CareParam::FormId),
                       careParam(CareParam::FechaIni), careParam(CareParam::DatosForm)},
        .novedadFirst = true,
        .resultObject = QStringLiteral("Medicamento"),
        .resultOperation = 1,
        .printMethod = QStringLiteral("getDatosEmpresa"),
        .printResults = {careTable(QStringLiteral("result"), QStringLiteral("tbEmpresa"))},
        .reportCode = QString::fromLatin1(AReport),
        .reportDataSets = report,
        .lockNoun = QString::fromUtf8(ALock),
        .hideEditWhenLocked = false,
        .notificationReminder = false,
        // The designs are changed only by those holding the design right.
        .rights = {{.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}}},
        .checks = AChecks,
        .historyBar = false,
        .attentionTime = false,
        .registroPage = false,
        .patientHeader = AHeader,
        .focusControl = QString::fromLatin1(AFocus),
        .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
    };
}

// ---------------------------------------------------------------- reaction report

const LayoutRow kReacLayout[] = {
    {LayoutKind::Page, "tsReaccion", "Información de la reacción transfusional"},
    {LayoutKind::Choice, "Reacciones", "Se presentó alguna reacción Transfusional :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Group, "gbSintomas", "Síntomas y signos de la reacción transfusional"},
    {LayoutKind::Choice, "Disnea", "Disnea :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Nauseas", "Nauseas :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Cefalea", "Cefalea :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Urticaria", "Urticaria :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Tos", "Tos :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "DolorLumbar", "Dolor Lumbar :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Escalofrios", "Escalofrios :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Enrojecimiento", "Enrojecimiento :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "DolSitioTrf", "Dolor en el sitio transfusión :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Diarrea", "Diarrea :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Otra", "Otra :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Memo, "OtroCual", "Cual ? :", nullptr, 1, 0, nullptr, 0, true},
    {LayoutKind::Group, "gbLaboratorio", "Estudios de laboratorio clínico solicitados"},
    {LayoutKind::Choice, "POrina", "Parcial de Orina :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "BilirrubinaPost", "Bilirrubina Postransfusión :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Cultivo", "Cultivo :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "LDH", "LDH :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "CuadroHematico", "Cuadro Hemático :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Transaminasa", "Transaminasa :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Coombs", "Coombs Directa:", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "OtroLab", "Otros :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Memo, "CualOtroLab", "Cuales ? :", nullptr, 1, 0, nullptr, 0, true},
    {LayoutKind::Group, "gbConclusion", "Conclusión sobre la causa de la reacción transfusional"},
    {LayoutKind::Choice, "HemolisisInmd", "Hemólisis inmediata :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "HemolisisTardia", "Hemólisis tardía :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Anaflaxia", "Anaflaxia :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "ReaccionFebr", "Reacción febril :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "ReaccionAlerg", "Reacción Alérgica :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "InfBacteriana", "Infección Bacteriana :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "ReaccHemoNoInm", "Reacción Hemolítica no inmune :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "OtraReaac", "Otras :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Memo, "CualOtraConclusion", "¿Cuáles?", nullptr, 1, 0, nullptr, 0, true},
};

// The required answers, the first one being the question the others detail.
const ItemText kReacItems[] = {
    {"Reacciones", "Se presentó alguna reacción Transfusional"},
    {"Disnea", "Disnea"},
    {"Nauseas", "Nauseas"},
    {"Cefalea", "Cefalea"},
    {"Urticaria", "Urticaria"},
    {"Tos", "Tos"},
    {"DolorLumbar", "Dolor Lumbar"},
    {"Escalofrios", "Escalofrios"},
    {"Enrojecimiento", "Enrojecimiento"},
    {"DolSitioTrf", "Dolor en el sitio transfusión"},
    {"Diarrea", "Diarrea"},
    {"Otra", "Otro sintoma y signo de la transfusión"},
    {"POrina", "Parcial de Orina"},
    {"BilirrubinaPost", "Bilirrubina Postransfusión"},
    {"Cultivo", "Cultivo"},
    {"OtroLab", "Otros Estudios de laboratorio solicitado"},
    {"HemolisisInmd", "Hemólisis inmediata"},
    {"HemolisisTardia", "Hemólisis tardía"},
    {"Anaflaxia", "Anaflaxia"},
    {"ReaccionFebr", "Reacción febril"},
    {"ReaccionAlerg", "Reacción Alérgica"},
    {"InfBacteriana", "Infección Bacteriana"},
    {"ReaccHemoNoInm", "Reacción Hemolítica no inmune"},
    {"OtraReaac", "Otra conclusión sobre la causa de la reacción transfusión"},
};

const std::vector<SaveCheck> kReacChecks = [] {
    std::vector<SaveCheck> out = unansweredChecks(kReacItems);
    out.push_back({.kind = SaveCheck::Rule,
                   .control = "Reacciones",
                   .message = "Seleccionó SI en el Item \"Se presentó alguna reacción Transfusional\" y no evaluó los "
                              "demás items",
                   .rule = "reaccionSinSignos"});
    out.push_back({.kind = SaveCheck::Required,
                   .control = "OtroCual",
                   .message = "Especifique cual otros sintomas o signos de la reacción transfusional",
                   .when = "otra"});
    out.push_back({.kind = SaveCheck::Required,
                   .control = "CualOtroLab",
                   .message = "Especifique cual otros estudios de laboratorios clinicos ",
                   .when = "otroLab"});
    out.push_back({.kind = SaveCheck::Required,
                   .control = "CualOtraConclusion",
                   .message = "Especifique otras conclusiones sobre la causa de la reacción transfusional",
                   .when = "otraReaac"});
    return out;
}();

// "Otra", "OtroLab" and "OtraReaac" open their memo only while answered "SI".
const AnswerRule kReacRules[] = {
    {"Otra", "SI", RuleEffect::Enable, "OtroCual"},
    {"Otra", "!SI", RuleEffect::Clear, "OtroCual"},
    {"OtroLab", "SI", RuleEffect::Enable, "CualOtroLab"},
    {"OtroLab", "!SI", RuleEffect::Clear, "CualOtroLab"},
    {"OtraReaac", "SI", RuleEffect::Enable, "CualOtraConclusion"},
    {"OtraReaac", "!SI", RuleEffect::Clear, "CualOtraConclusion"},
};

const CareEventSpec kReac = recordSpec("TfrmTransfusionFormsReac", "Reacciones", 133, "getParamsFormReacciones",
                                       "guardarReaccionTrsf", "TRANSFUSIONFORMSREAC", "Reacciones", kReacChecks, true,
                                       true, "Reacciones");

// ---------------------------------------------------------------- nursing check

const LayoutRow kCheckLayout[] = {
    {LayoutKind::Page, "tsReaccion", "Control de transfusiones por enfermeria"},
    {LayoutKind::Flag, "VerificaHistoria",
     "Verificar en la historia clínica la existencia del consentimiento informado correctamente diligenciado y firmado",
     nullptr, 1},
    {LayoutKind::Flag, "VerificarSolicitud",
     "Verificar que la solicitud de hemocomponentes corresponda con lo despachado por el servicio transfusional (tipo "
     "de componente, # de unidades, sello de calidad, grupo ABO Y RH)",
     nullptr, 1},
    {LayoutKind::Flag, "VerificaIdentificacion",
     "Verificar la correspondencia entre la identificación de: paciente  solicitud transfusional – unidad – historia "
     "clínica",
     nullptr, 1},
    {LayoutKind::Flag, "RegistreSignos", "Registre los signos vitales antes de transfundir", nullptr, 1},
    {LayoutKind::Group, "gbHoras", "Registre la Hora de :"},
    {LayoutKind::Date, "FechaSolicitud", "Solicitud :", nullptr, 1},
    {LayoutKind::Time, "HoraSolicitud", nullptr, nullptr, 1},
    {LayoutKind::Date, "FechaRecepcion", "Recepción del componente sanguíneo :", nullptr, 1},
    {LayoutKind::Time, "HoraRecepcion", nullptr, nullptr, 1},
    {LayoutKind::Date, "FechaInicioTrfs", "Inicio Transfusión :", nullptr, 1},
    {LayoutKind::Time, "HoraInicioTrfs", nullptr, nullptr, 1},
    {LayoutKind::Group, "gbSeguimiento", nullptr},
    {LayoutKind::Flag, "HojaMonitoreo", "Diligencie la hoja de monitoreo de transfusiones", nullptr, 1},
    {LayoutKind::Flag, "RegistreSignosVit",
     "Registre los signos vitales 15 minutos después de iniciar la transfusión o de administrar 50 ml del componente",
     nullptr, 1},
    {LayoutKind::Flag, "TasaInfusion",
     "Ajuste la tasa de infusión del hemocomponente los primeros 15 minutos a 1-2 ml/kg/h; y luego 2-4 ml/kg/h, "
     "verifique las ordenes médicas ",
     nullptr, 1},
    {LayoutKind::Flag, "AlertaReaccion",
     "Siempre esté alerta a cualquier manifestación de reacción adversa transfusional. Si se presenta siga el algoritmo "
     "de identificación y manejo de RAT (Reacción Adversa a la Transfusión)",
     nullptr, 1},
};

const CareEventSpec kCheckEnf =
    recordSpec("TfrmTransfusionFormsCheckEnf", "Anexo al control de transfusiones por enfermería", 134,
               "getParamsFormontrolTrf", "guardarControlTrsf", "TRANSFUSIONFORMSCHK", "Control de Transfusiones", {},
               false, true, "VerificaHistoria");

// ---------------------------------------------------------------- investigation

const LayoutRow kAudtLayout[] = {
    {LayoutKind::Page, "tsReaccion", "Resultados de la investigación y conclusiones"},
    {LayoutKind::Group, "gbDefinicion", "Resultados de la investigación y conclusiones(Definición del caso)"},
    {LayoutKind::Label, "lbAgudas", nullptr, nullptr, 0, 0, "Reacciones transfusionales agudas no Infecciosas"},
    {LayoutKind::Choice, "ReaccionFebNoHemo", "Reacción febril no hemolítica :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "HemolisisNoInm", "Hemólisis no inmune :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Hipotension", "Hipotensión :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "ReaccHemoAg", "Reacciones hemolíticas agudas :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Hipotermia", "Hipotermia :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Hipetersion", "Hipertensión :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "ReaccAlergica", "Reacción alérgica :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Trali", "TRALI :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "SobrecargaCir", "Sobrecarga circulatoria :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Hipocalcemia", "Toxicidad por citrato(hipocalcemia) :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "TransPotasio", "Transtornos del potasio y del equilibrio ácido base :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Label, "lbTardias", nullptr, nullptr, 0, 0, "Reacciones transfusionales tardías no infecciosas"},
    {LayoutKind::Choice, "ReaccHemoTard", "Reacción hemolítica tardía :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "SobrecargHierro", "Sobrecarga de hierro :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "PurpuraPost", "Púrpura postransfusional :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Inmunomo", "Inmunomodulación :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "EnfInjerto", "Enfermedad Injerto contra huésped :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Label, "lbInfecciones", nullptr, nullptr, 0, 0, "Infecciones transmitidas por la transfusión"},
    {LayoutKind::Choice, "InfecViral", "Infección viral(Especificar) :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "OtrasInfec", "Otras Infecciones(Especificar) :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "InfecBact", "Infección bacteriana(especificar) :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Group, "gbCadena", "Identificación  de la reacción dentro de la cadena transfusional"},
    {LayoutKind::Choice, "Donante", "Selección del donante :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "RecoUnidad", "Recolección de la unidad :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Transfusion", "Transfusión del producto :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "AlmacHemo", "Almacenamiento de los hemocomponente :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Procesamiento", "Procesamiento :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "DistHemo", "Distribución y transporte de los hemocomponentes :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Page, "tsIdentifica", "Severidad de la reacción"},
    {LayoutKind::Group, "gbSeveridad", "Severidad de la Reacción"},
    {LayoutKind::Choice, "SevGrado1", "GRADO 1(Leve,sin morbilidad a corto y largo plazo :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "SevGrado2", "GRADO 2(Moderada,con morbilidad a largo plazo)  :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "SevGrado3",
     "GRADO 3(Severa,morbilidad  inmediata que pone en riesgo la vida del paciente) :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "SevGrado", "GRADO(Muerte) :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "SevNoDeter",
     "NO  DETERMINADA(anotar los motivos por los cuales no se ha determinado) :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Group, "gbImputabilidad", "Imputabilidad"},
    {LayoutKind::Choice, "ImpuNoEval",
     "NO EVALUABLE(No Existen datos suficientes para determinar que la reacción adversa está relacionada con la "
     "administración del producto sanguíneo) :",
     kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "ImpuGrado0",
     "GRADO 0:EXCLUIDA(La evidencia permite descartar a la transfusión como causa de la reacción adversa) :", kSiNo, 1,
     0, nullptr, 2},
    {LayoutKind::Choice, "ImpuGrado1",
     "GRADO 1:POSIBLE(la evidencia no permite establecer a la transfusión como causa de la reacción adversa, sino que "
     "ésta también podría explicarse por causas diferentes) :",
     kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "ImpuGrado2",
     "GRADO 2:PROBABLE(la evidencia favorece claramente a la transfusión como causa de la reacción adversa :", kSiNo, 1,
     0, nullptr, 2},
    {LayoutKind::Choice, "ImpuGrado3",
     "GRADO 3:DEFINITIVA(la evidencia es concluyente para atribuir a la transfusión como causa de la reacción adversa :",
     kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Group, "gbEstatus", "Estatus de la investigación"},
    {LayoutKind::Choice, "EstatProgres",
     "EN PROGRESO(la información está siendo recolectada y analizada por el equipo de trabajo) :", kSiNo, 1, 0, nullptr,
     2},
    {LayoutKind::Choice, "StatuConcl",
     "CONCLUIDO(el caso se ha cerrado tras realizar la investigación y llegar a las conclusiones respectivas) :", kSiNo,
     1, 0, nullptr, 2},
    {LayoutKind::Choice, "StatuNoReal",
     "NO PUDO SER REALIZADA(anotar los motivos por los cuales aún no se ha concluido la investigación) :", kSiNo, 1, 0,
     nullptr, 2},
    // The improvement plan stands below the groups, under its own heading.
    {LayoutKind::Group, "pnPlanMejora", nullptr},
    {LayoutKind::Label, "lbPlanMejora", nullptr, nullptr, 0, 0, "Identificación de puntos  criticos y plan de mejoramiento"},
    {LayoutKind::Memo, "PlanMejora", nullptr, nullptr, 1},
};

// Every question of the investigation is required, in the order shown; the message
// names it by its label ("No se evaluó el item, " and the label without " :"), but
// for the ones the list below words apart.
const std::vector<SaveCheck> kAudtChecks = [] {
    std::vector<ItemText> items;
    for (const LayoutRow& row : kAudtLayout) {
        if (row.kind != LayoutKind::Choice)
            continue;
        const QString name = QString::fromLatin1(row.name);
        QString label = QString::fromUtf8(row.caption);
        if (name == QLatin1String("Hipetersion"))
            label = QStringLiteral("Hipetersion");
        else if (label.endsWith(QLatin1String(" :")))
            label = label.left(label.size() - 2)
                    + (name == QLatin1String("ImpuGrado2") || name == QLatin1String("ImpuGrado3") ? QStringLiteral(")")
                                                                                                   : QString());
        items.push_back({row.name, keep(QStringLiteral("No se evaluó el item, ") + label)});
    }
    return unansweredChecks(items);
}();

const CareEventSpec kAudt = recordSpec("TfrmTransfusionFormsAudt", "Investigación de las Reacciones Adversas", 135,
                                       "getParamsFormAudit", "guardarAuditoriaTrsf", "TRANSFUSIONFORMSAUDT",
                                       "Investigación de las reacciones", kAudtChecks, false, false, "ReaccionFebNoHemo");

} // namespace

TransfusionRecordForm::TransfusionRecordForm(const CareEventSpec& ASpec, std::span<const LayoutRow> ALayout,
                                             std::span<const AnswerRule> ARules, QObject* AOwner)
    : CareEventForm(ASpec, AOwner), FRuleRows(ARules)
{
    resize(760, 600);
    acEditar->setText(QStringLiteral("Modificar Atención"));
    buildPages(RecordLayout(ALayout));
    // The times of the nursing check stand beside their dates, under the date's caption.
    for (const auto& [fecha, hora] : {std::pair{"FechaSolicitud", "HoraSolicitud"}, std::pair{"FechaRecepcion", "HoraRecepcion"},
                                      std::pair{"FechaInicioTrfs", "HoraInicioTrfs"}})
        if (findChild<QWidget*>(QLatin1String(hora)))
            transfusion::placeTimeBesideDate(this, fecha, hora);
    // The unit the record is about, over the view's toolbar.
    dsUnidades = new TDataSource(QStringLiteral("dsUnidades"), this);
    auto* unidad = new QWidget(pnMenu);
    unidad->setObjectName(QStringLiteral("pnUnidad"));
    auto* row = new QHBoxLayout(unidad);
    row->setContentsMargins(4, 0, 4, 0);
    dbNombreParm = new Label(QString(), unidad, QStringLiteral("dbNombreParm"));
    dbNombreParm->setDataBinding(dsUnidades, QStringLiteral("NombreParm"));
    dbCodigo = new Label(QString(), unidad, QStringLiteral("dbCodigo"));
    dbCodigo->setDataBinding(dsUnidades, QStringLiteral("Codigo"));
    row->addWidget(new QLabel(QStringLiteral("Componente :"), unidad));
    row->addWidget(dbNombreParm);
    row->addSpacing(12);
    row->addWidget(new QLabel(QStringLiteral("Unidad Nro. :"), unidad));
    row->addWidget(dbCodigo);
    pnMenu->layout()->addWidget(unidad);
    if (!FRuleRows.empty())
        FRules = new AnswerRules(this, FRuleRows);
}

TransfusionRecordForm::~TransfusionRecordForm() = default;

ClinicalDataModule* TransfusionRecordForm::createDataModule()
{
    auto* dm = new TdmTransfusionForms(this);
    dm->addDataSet({.name = kMonitoreo});
    return dm;
}

void TransfusionRecordForm::readMemberParams(const StringList& AParams)
{
    FReservId = transfusion::paramInt(AParams, "SolicitaId");
    FComponentId = transfusion::paramInt(AParams, "ComponentId");
    FItemIdI = transfusion::paramInt(AParams, "ItemIdI");
}

void TransfusionRecordForm::afterOpeningCall()
{
    TClientDataSet* monitoreo = dataset(kMonitoreo);
    if (monitoreo->Active() && monitoreo->FindField(QStringLiteral("ComponentId")) && monitoreo->FindField(QStringLiteral("ItemId"))
        && monitoreo->FindField(QStringLiteral("FechaToma")))
        monitoreo->SetIndexFieldNames(QStringLiteral("ComponentId;ItemId;FechaToma"));
    dsUnidades->SetDataSet(dataset(kUnidades));
}

void TransfusionRecordForm::ModificarRegistro()
{
    // Reopened to modify, the record knows its line only through its unit row.
    TClientDataSet* unidades = dataset(kUnidades);
    auto number = [unidades](const char* name) {
        TField* f = unidades->Active() && !unidades->IsEmpty() ? unidades->FindField(QString::fromLatin1(name)) : nullptr;
        return f && !f->IsNull() ? f->AsInteger() : 0;
    };
    FReservId = number("SolicitaId");
    FComponentId = number("ComponentId");
    FItemIdI = number("ItemId");
    CareEventForm::ModificarRegistro();
}

void TransfusionRecordForm::CargarDatosForm()
{
    if (!FRules) {
        CareEventForm::CargarDatosForm();
        return;
    }
    auto hold = FRules->holdForLoad();
    CareEventForm::CargarDatosForm();
}

void TransfusionRecordForm::saveCheckConditions(SaveChecks& AChecks)
{
    if (&spec() != &kReac)
        return;
    auto answer = [this](const char* name) {
        auto* group = findChild<TCheckGroup*>(QString::fromLatin1(name));
        return group ? group->Value() : QString();
    };
    AChecks.when("otra", answer("Otra") == QLatin1String("SI"))
        .when("otroLab", answer("OtroLab") == QLatin1String("SI"))
        .when("otraReaac", answer("OtraReaac") == QLatin1String("SI"))
        .rule("reaccionSinSignos", [answer] {
            if (answer("Reacciones") != QLatin1String("SI"))
                return false;
            for (const ItemText& item : std::span(kReacItems).subspan(1))
                if (answer(item.control) != QLatin1String("NO"))
                    return false;
            return true;
        });
}

QVariant TransfusionRecordForm::memberValue(const QString& AName) const
{
    if (AName == QLatin1String("SolicitaId"))
        return FReservId;
    if (AName == QLatin1String("ComponentId"))
        return FComponentId;
    if (AName == QLatin1String("ItemIdI"))
        return FItemIdI;
    if (AName == QLatin1String("TipoOrden"))
        return QStringLiteral("T");
    return CareEventForm::memberValue(AName);
}

TfrmBase* newTfrmTransfusionFormsReac(QObject* AOwner)
{
    return new TransfusionRecordForm(kReac, kReacLayout, kReacRules, AOwner);
}

TfrmBase* newTfrmTransfusionFormsCheckEnf(QObject* AOwner)
{
    return new TransfusionRecordForm(kCheckEnf, kCheckLayout, {}, AOwner);
}

TfrmBase* newTfrmTransfusionFormsAudt(QObject* AOwner)
{
    return new TransfusionRecordForm(kAudt, kAudtLayout, {}, AOwner);
}
