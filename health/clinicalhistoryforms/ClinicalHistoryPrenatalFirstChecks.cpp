#include "health/clinicalhistoryforms/ClinicalHistoryPrenatalFirstChecks.h"

#include "health/formengine/AssessedSections.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/PrenatalChecks.h"
#include "platform/widgets/Editors.h"

#include <QLabel>
#include <QLocale>
#include <QtGlobal>

namespace {
// The module's sources share one unit in a batch build: this file's names stay in `pfc`.
namespace pfc {

const SaveCheck kDatos[] = {
    {SaveCheck::Required, "Ocupacion", "No se ha especificado la ocupacion"},
    {SaveCheck::Required, "NivelEducativo", "No se ha especificado el nivel educativo"},
    {SaveCheck::Required, "PertenenciaEtnica", "No se ha especificado la pertenecia etnica"},
    {SaveCheck::Required, "EstadoCivil", "No se ha especificado el estado civil"},
    {SaveCheck::Required, "NivelSocioeconomico", "No se ha especificado el nivel socioeconómico"},
    {SaveCheck::Required, "edProcedencia", "No se ha especificado la procedencia"},
    {SaveCheck::Required, "Direccion", "No se ha especificado la direccion"},
    {SaveCheck::Required, "edTelefono", "No se ha especificado el telefono"},
    {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
    {SaveCheck::Required, "FechaPrimeraVezPreN", "No se ha especificado la fecha de la consulta de primera vez"},
    {SaveCheck::Required, "EmbDeseado", "No se ha especificado si el embarazo es deseado"},
    {SaveCheck::Required, "EmbPlaneado", "No se ha especificado si el embarazo es planeado"},
    {SaveCheck::Required, "FPP", "No se ha especificado la fecha probable del parto"},
    {SaveCheck::Positive, "SemanaGestacion", "No se ha especificado un valor para la semana de gestación"},
};

const SaveCheck kAntecedentes[] = {
    {.kind = SaveCheck::Rule, .control = "EnferMentalesFam",
     .message = "No se ha indicado si se ha realizado la Valoración de los Antecedentes Familiares",
     .rule = "valoradoAntFam"},
    {.kind = SaveCheck::Rule, .control = "PTuberculosis",
     .message = "No se ha indicado si se ha realizado la Valoración de los Antecedentes Personales",
     .rule = "valoradoAntPer"},
    {.kind = SaveCheck::Rule, .control = "Fenilcetonuria",
     .message = "No se ha indicado si se ha realizado la Valoración de los Antecedentes de malformación congenita",
     .rule = "valoradoMalformacion"},
    {.kind = SaveCheck::Rule, .control = "DisCognitiva", .message = "No se ha realizado la Valoración de la discapacidad",
     .rule = "discapacidad"},
    {SaveCheck::Positive, "Menarquia", "No se ha Especificado la Edad de la menarquía"},
    {SaveCheck::Required, "AntecedentesETS", "No se ha valorado antecedentes ETS"},
    {SaveCheck::Required, "TratamInfert", "No se ha valorado tratamiento de Infertilidad"},
    {SaveCheck::Required, "InfecVaginal", "No se ha valorado Infecciones vaginales"},
};

#define OBSTETRICO(name) {SaveCheck::Required, name, "No se ha valorado antecedentes obstetricos"}
const SaveCheck kObstetricos[] = {
    OBSTETRICO("RPMAObs"), OBSTETRICO("PolihidramniosAObs"), OBSTETRICO("OligohidramniosAObs"),
    OBSTETRICO("RCIUAObs"), OBSTETRICO("Abrupcio"), OBSTETRICO("Molas"), OBSTETRICO("PlacPrevia"),
    OBSTETRICO("GestMultipleAntObs"), OBSTETRICO("Embprolongado"),
    {.kind = SaveCheck::Positive, .control = "CantidadEmbProl",
     .message = "No se ha especificados la cantidad de Embarazos Prolongados", .onlyEnabled = true},
    {.kind = SaveCheck::Positive, .control = "CantidadPartPrem",
     .message = "No se ha especificados la cantidad de Partos Prematuros", .onlyEnabled = true},
    {.kind = SaveCheck::Positive, .control = "CantidadPartTermino",
     .message = "No se ha especificados la cantidad de Partos a termino", .onlyEnabled = true},
    OBSTETRICO("PartoPrem"), OBSTETRICO("PartoTermino"), OBSTETRICO("MalformacionesAObs"),
    OBSTETRICO("RetePlacentAObs"), OBSTETRICO("InfPospartoAObs"), OBSTETRICO("AmenazaAbortoAObs"),
    OBSTETRICO("TTORecAObs"), OBSTETRICO("HemoPostPartAObs"), OBSTETRICO("MuertePerin"),
    {.kind = SaveCheck::Required, .control = "CausaMuertePerin",
     .message = "No se  ha Especificado la muerte de causa perinatal", .onlyEnabled = true},
};
#undef OBSTETRICO

#define ALARMA(name) {SaveCheck::Required, name, "No se  ha Valorado todos los signos de alarma"}
const SaveCheck kAlarma[] = {
    ALARMA("Sangrado"), ALARMA("Epigastralgia"), ALARMA("Dolorpelvico"), ALARMA("Leucorrea"), ALARMA("Disuria"),
    ALARMA("Vertigo"), ALARMA("Fostenos"), ALARMA("PerdidaLiquido"), ALARMA("MovFetal"),
    ALARMA("SintomasUriControl"), ALARMA("Fiebre"), ALARMA("Zumbidos"), ALARMA("Cefalea"),
};
#undef ALARMA

const SaveCheck kMaltrato[] = {
    {SaveCheck::Required, "ViolenciaSexual", "No se ha especificados si es victima de violencia sexual"},
    {SaveCheck::Required, "VictimaMatrato", "No se ha especificados si es victima de maltrato"},
};

const SaveCheck kCierre[] = {
    {SaveCheck::Required, "Educacion", "No se ha especificado Notas de educacion y medicas"},
    {SaveCheck::Required, "htagestacion", "No se ha especificados si presenta HTA Inducida por la gestación"},
};

const AnswerRule kReglas[] = {
    {"AntecedentesETS", "SI", RuleEffect::Enable, "CuandoETS,AntecedenteETS"},
    {"Cesareas", ">0", RuleEffect::Enable, "CausaCesarea"},
    {"Cesareas", "<=0", RuleEffect::Clear, "CausaCesarea"},
    {"MuertePerin", "SI", RuleEffect::Enable, "CausaMuertePerin"},
    {"MuertePerin", "!SI", RuleEffect::Clear, "CausaMuertePerin"},
};

// The shared vital signs in this record's order (the weight for height last), always
// asked: this record has no "no signs taken" box.
std::vector<SaveCheck> signos()
{
    std::vector<SaveCheck> r;
    for (const char* name : {"Peso", "Talla", "Temperatura", "FrecuenciaCard", "FrecuenciaResp", "PresionArtS",
                             "PresionArtD", "PesoTalla"})
        for (const SaveCheck& c : PrenatalChecks::vitalSigns())
            if (qstrcmp(c.control, name) == 0) {
                SaveCheck fila = c;
                fila.unlessYes = nullptr;
                r.push_back(fila);
            }
    return r;
}

} // namespace pfc
} // namespace

namespace PrenatalFirstChecks {

std::span<const SaveCheck> checks()
{
    static const std::vector<SaveCheck> filas = [] {
        const std::vector<SaveCheck> fechaParto = PrenatalChecks::deliveryDate("FPP");
        const std::vector<SaveCheck> lactancia = PrenatalChecks::breastfeedingCounselling("ConsejeriaLactancia");
        const std::vector<SaveCheck> signos = pfc::signos();
        const std::span<const SaveCheck> dosis = PrenatalChecks::dosesAndWeeks();
        const std::span<const SaveCheck> conteos = PrenatalChecks::countsProductsAndFields();
        return joinChecks({
            pfc::kDatos,
            PrenatalChecks::lastBirthAndPeriod(),
            fechaParto,
            pfc::kAntecedentes,
            pfc::kObstetricos,
            signos,
            pfc::kAlarma,
            dosis.first(6),                                   // the doses ...
            dosis.last(1),                                    // ... and the weeks against the last control
            PrenatalChecks::sexualHealthAndCoding().last(4),  // the coding
            lactancia,
            conteos.first(1),                                 // the past births' counts
            pfc::kMaltrato,
            conteos.subspan(1, 1),                            // the fetuses (the form gives the weeks they count from)
            pfc::kCierre,
        });
    }();
    return filas;
}

std::span<const AnswerRule> answerRules()
{
    static const std::vector<AnswerRule> reglas = joinRules({pfc::kReglas, PrenatalChecks::pastPregnancyRules()});
    return reglas;
}

void markAnsweringNo(QWidget* ASection, QLabel* AMark)
{
    AssessedSections::setMarked(AMark);
    for (TCheckGroup* pregunta : ASection->findChildren<TCheckGroup*>(QString(), Qt::FindDirectChildrenOnly))
        if (FormControls::valueText(pregunta).isEmpty())
            FormControls::setValue(pregunta, QStringLiteral("NO"));
}

QString weekRangeError(const QString& AText)
{
    const QString texto = AText.trimmed();
    if (texto.isEmpty())
        return {};
    bool ok = false;
    const double semanas = QLocale().toDouble(texto, &ok);
    const double valor = ok ? semanas : texto.toDouble(&ok);
    if (ok && valor >= 1 && valor <= 42)
        return {};
    return QStringLiteral("El valor para la semana de gestación no es válido");
}

} // namespace PrenatalFirstChecks
