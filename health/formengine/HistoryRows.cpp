#include "health/formengine/HistoryRows.h"

#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"

#include <QWidget>

namespace HistoryRows {

namespace {

using K = LayoutKind;

const char* const kCancerItems = "No Aplica=NA|SI=SI|NO=NO|No Evaluado=NE";

const LayoutRow kCancerScreening[] = {
    {K::Choice, "CancerCervix", "Cancer de Cervix :", kCancerItems, 1, 0, nullptr, 4},
    {K::Choice, "CancerSeno", "Cancer de Seno :", kCancerItems, 1, 0, nullptr, 4},
};

const LayoutRow kCancerOrgans[] = {
    {K::Check, "CancerOvario", "Ovario", nullptr, 3},   {K::Check, "CancerUtero", "Útero", nullptr, 3},
    {K::Check, "CancerProstata", "Próstata", nullptr, 3}, {K::Check, "CancerEstomago", "Estomago", nullptr, 3},
    {K::Check, "CancerColon", "Colo Rectal", nullptr, 3}, {K::Check, "CancerPiel", "Piel", nullptr, 3},
    {K::Check, "CancerPulmonar", "Pulmonar", nullptr, 3},
};

const LayoutRow kFamilyCancer[] = {
    {K::Check, "CancerSenoFam", "Seno", nullptr, 3},          {K::Check, "CancerOvarioFam", "Ovario", nullptr, 3},
    {K::Check, "CancerUteroFam", "Útero", nullptr, 3},        {K::Check, "CancercervixFam", "Cervix", nullptr, 3},
    {K::Check, "CAProstataFam", "Próstata", nullptr, 3},      {K::Check, "CancerEstomagoFam", "Estomago", nullptr, 3},
    {K::Check, "CancerColonFam", "Colo Rectal", nullptr, 3},  {K::Check, "CancerPielFam", "Piel", nullptr, 3},
    {K::Check, "CancerPulmonarFam", "Pulmonar", nullptr, 3},
};

const LayoutRow kViolenceEvent[] = {
    {K::Group, "GrupoViolencia", "En caso de accidente intoxicación o Violencia"},
    {K::Date, "FechaOcurrencia", "Fecha y Hora de la Ocurrencia * :", nullptr, 1},
    {K::Time, "FechaOcurrenciaHora", nullptr, nullptr, 1},
    {K::Text, "SitioOcurrencia", "Sitio de Ocurrencia * :", nullptr, 1},
    {K::Text, "CausaAtencion", "Causa Básica que origina la atención * :", nullptr, 1},
    {K::List, "ViolenciaSexual", "Es Victima de violencia sexual :", "SI=1|NO=2|No Evaluado=21", 3},
    {K::List, "VictimaMatrato", "Está siendo maltratada actualmente :",
     "0. No Aplica=0|1. Mujer Victima de Maltrato=1|2. Menor Victima de Maltrato=2|3. No es Victima de Maltrato=3|"
     "21. Riesgo no Evaluado=21",
     3},
    {K::Group, "gbNotificaPolicia", "Notificación a la Policia"},
    {K::Choice, "NotificaPolicia", "Notificado :", "Si|No", 1, 0, nullptr, 2},
    {K::Date, "FechaNotifPol", "Fecha y Hora :", nullptr, 1},
    {K::Time, "FechaNotifPolHora", nullptr, nullptr, 1},
    {K::Group, "gbNotificaFamilia", "Notificación a los familiares"},
    {K::Choice, "NotificaFamilia", "Notificado :", "Si|No", 1, 0, nullptr, 2},
    {K::Date, "FechaNotifFam", "Fecha y Hora :", nullptr, 1},
    {K::Time, "FechaNotifFamHora", nullptr, nullptr, 1},
    {K::Group, "gbNotificaInstSalud", "Notificación al Instituto de Salud"},
    {K::Choice, "NotificaInstSalud", "Notificado :", "Si|No", 1, 0, nullptr, 2},
    {K::Date, "FechaNotifInst", "Fecha y Hora :", nullptr, 1},
    {K::Time, "FechaNotifInstHora", nullptr, nullptr, 1},
};

const LayoutRow kGestationsAndHistory[] = {
    {K::Group, "gbGestacion", " Gestaciones "},
    {K::Number, "Gestaciones", "Gestaciones :", nullptr, 3, 80, "0", 0, true},
    {K::Number, "PartosNormal", "Partos Normales :", nullptr, 3, 80, "0"},
    {K::Number, "Cesarias", "Cesáreas :", nullptr, 3, 80, "0"},
    {K::Number, "Abortos", "Abortos :", nullptr, 3, 80, "0"},
    {K::Number, "Ectopicos", "Ectópicos :", nullptr, 3, 80, "0"},
    {K::Number, "PartosVivos", "Vivos :", nullptr, 3, 80, "0", 0, true},
    {K::Number, "PartosMuertos", "Muertos :", nullptr, 3, 80, "0"},
    {K::Number, "Mortinatos", "Mortinatos :", nullptr, 3, 80, "0"},
    {K::Number, "Macrosomicos", "Macrosómicos :", nullptr, 3, 80, "0"},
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
    {K::Memo, "antFarmacologicos", "Farmacológicos :", nullptr, 4},
};

const LayoutRow kFamilyHistory[] = {
    {K::Group, "gbFamiliares", " Antecedentes Médicos Familiares "},
    {K::CheckNull, "ConvulsionesFam", "Convulsiones", nullptr, 3},
    {K::CheckNull, "EnferMentalesFam", "Enfermedades Mentales", nullptr, 3},
    {K::CheckNull, "AlcoholismoFam", "Alcoholismo", nullptr, 3},
    {K::CheckNull, "DrogadiccionFam", "Drogadicción", nullptr, 3},
    {K::CheckNull, "TrastornosMetabolicosFam", "Trastornos Metabolismo Lípidos", nullptr, 3},
    {K::CheckNull, "TabaquismoFam", "Tabaquismo", nullptr, 3},
    {K::CheckNull, "HiperlipidemiasFam", "Hiperlipidemias", nullptr, 3},
    {K::CheckNull, "InfartoMenor50Fam", "Infartos a menores de 50 años", nullptr, 3},
    {K::Group, "gbCancerFam", "Antecedentes Cáncer :"},
};

const LayoutRow kFamilyCancerGroup[] = {
    {K::Group, "gbCancerFam", "Antecedentes Cancer :"},
    {K::Check, "CancerSenoFam", "Seno", nullptr, 3},
    {K::Check, "CancerOvarioFam", "Ovario", nullptr, 3},
    {K::Check, "CancerUteroFam", "Útero", nullptr, 3},
    {K::Check, "CancercervixFam", "Cervix", nullptr, 3},
    {K::Check, "CancerProstataFam", "Próstata", nullptr, 3},
    {K::Check, "CancerEstomagoFam", "Estomago", nullptr, 3},
    {K::Check, "CancerColonFam", "Colo Rectal", nullptr, 3},
};

const LayoutRow kOtherFamilyHistory[] = {
    {K::Group, "gbOtrosFam", nullptr},
    {K::Memo, "OtrosAntecedentesFam", "Otros Anteced Familiares :", nullptr, 3},
};

const LayoutRow kConsultationDiagnoses[] = {
    {K::Lookup, "DiagnosticoPpal", "Diagnóstico Principal * :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoPpal", nullptr, nullptr, 2},
    {K::List, "TipoDiagnostico", "Tipo Diagnóstico Principal * :",
     "Impresión Diagnóstica=1|Confirmado Nuevo=2|Confirmado Repetido=3", 2},
    {K::Lookup, "DiagnosticoRel1", "Diagnóstico Relacionado 1 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoRel1", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoRel2", "Diagnóstico Relacionado 2 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoRel2", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoRel3", "Diagnóstico Relacionado 3 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoRel3", nullptr, nullptr, 2},
};

const LayoutRow kRecordDiagnoses[] = {
    {K::Lookup, "DiagnosticoSal", "Diagnóstico Principal * :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoSal", nullptr, nullptr, 2},
    {K::List, "TipoDiagnosticoSal", "Tipo Diagnóstico Principal * :",
     "Impresión Diagnóstica=1|Confirmado Nuevo=2|Confirmado Repetido=3", 2},
    {K::Lookup, "DiagnosticoSal1", "Diagnóstico Relacionado 1 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoSal1", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoSal2", "Diagnóstico Relacionado 2 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoSal2", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoSal3", "Diagnóstico Relacionado 3 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoSal3", nullptr, nullptr, 2},
};

const LayoutRow kReferralCompanion[] = {
    {K::UpperText, "DocumentoAcomp", "Identificación :", nullptr, 1},
    {K::List, "TipoDocAcomp", "Tipo Documento :", nullptr, 1},
    {K::UpperText, "Apellido1Acomp", "1. Apellido", nullptr, 1},
    {K::UpperText, "Apellido2Acomp", "2. Apellido", nullptr, 1},
    {K::UpperText, "Nombre1Acomp", "1. Nombre", nullptr, 1},
    {K::UpperText, "Nombre2Acomp", "2. Nombre", nullptr, 1},
    {K::Text, "DireccionAcomp", "Dirección :", nullptr, 1},
    {K::Text, "TlefonoAcomp", "Teléfono :", nullptr, 1},
    {K::Lookup, "CiudadAcomp", "Ciudad :", nullptr, 1, 100},
    {K::Label, "NombreCiudadAcomp", nullptr, nullptr, 1},
    {K::Label, "NombreDeptoAcomp", nullptr, nullptr, 1},
};

const LayoutRow kReferralVitalSigns[] = {
    {K::Number, "Peso", "Peso (Kg) :", nullptr, 6, 80, "0"},
    {K::Number, "Talla", "Talla (cms) :", nullptr, 6, 80, "0"},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 6, 80, "0", 0, true},
    {K::Number, "Temperatura", "Temperatura :", nullptr, 6, 80, "0"},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca :", nullptr, 6, 80, "0"},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria :", nullptr, 6, 80, "0"},
    {K::Number, "PresionArtS", "Presión Arterial Sístole :", nullptr, 6, 80, "0"},
    {K::Number, "PresionArtD", "Presión Arterial  Diástole :", nullptr, 6, 80, "0"},
};

} // namespace

std::span<const LayoutRow> recordDiagnoses() { return kRecordDiagnoses; }
std::span<const LayoutRow> referralCompanion() { return kReferralCompanion; }
std::span<const LayoutRow> referralVitalSigns() { return kReferralVitalSigns; }

std::span<const LayoutRow> cancerScreening() { return kCancerScreening; }
std::span<const LayoutRow> cancerOrgans() { return kCancerOrgans; }
std::span<const LayoutRow> familyCancer() { return kFamilyCancer; }
std::span<const LayoutRow> violenceEvent() { return kViolenceEvent; }

void placeViolenceEvent(QWidget* AForm)
{
    if (!AForm)
        return;
    for (const char* date : {"FechaOcurrencia", "FechaNotifPol", "FechaNotifFam", "FechaNotifInst"}) {
        const QString name = QString::fromLatin1(date);
        auto* dia = AForm->findChild<QWidget*>(name);
        auto* hora = AForm->findChild<QWidget*>(name + QStringLiteral("Hora"));
        if (dia && hora && hora->parentWidget() == dia->parentWidget())
            FormControls::putBeside(dia, {hora});
    }
}
std::span<const LayoutRow> gestationsAndHistory() { return kGestationsAndHistory; }
std::span<const LayoutRow> familyHistory() { return kFamilyHistory; }
std::span<const LayoutRow> familyCancerGroup() { return kFamilyCancerGroup; }
std::span<const LayoutRow> otherFamilyHistory() { return kOtherFamilyHistory; }
std::span<const LayoutRow> consultationDiagnoses() { return kConsultationDiagnoses; }

} // namespace HistoryRows
