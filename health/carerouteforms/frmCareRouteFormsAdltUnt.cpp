#include "health/carerouteforms/frmCareRouteFormsAdltUnt.h"

#include "health/carerouteforms/CareRouteFormsForms.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"

#include <QWidget>

TfrmBase* newTfrmCareRouteFormsAdlt(QObject* AOwner) { return new TfrmCareRouteFormsAdlt(AOwner); }

namespace {

const CareRouteTexts kAdultez{.className = "TfrmCareRouteFormsAdlt",
                              .caption = "Adultez",
                              .defaultFormId = 56,
                              .openMethod = "getParamsFormAdultez",
                              .loadMethod = "getNovedadDataAdultez",
                              .saveMethod = "guardarNovedadAdultez",
                              .reportCode = "CAREROUTEFORMSADLT",
                              .editLibrary = "PREVENTIONFORMS.BPL",
                              .lockNoun = "Consulta Adultez",
                              .focusControl = "Ocupacion",
                              .autosave = true};

const SaveCheck kRequeridos[] = {
    {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
    {SaveCheck::Required, "Ocupacion", "No se ha especificado la Ocupación del paciente"},
    {SaveCheck::Required, "NivelEducativo", "No se ha especificado el Nivel Educativo"},
    {SaveCheck::Required, "PertenenciaEtnica", "No se ha especificado la Pertenencia Etnica del paciente"},
};

const CareRouteCheck kMedidas[] = {
    {"Peso", "No se ha especificado un valor para el PESO (en kgs)"},
    {"Talla", "No se ha especificado un valor para la TALLA (en cms)"},
    {"Muneca", "No se ha especificado un valor para la MUÑECA (en cms)"},
    {"cintura", "No se ha especificado un valor para la CINTURA (en cms)"},
    {"cadera", "No se ha especificado un valor para la CADERA (en cms)"},
    {"Temperatura", "No se ha especificado un valor para la TEMPERATURA (en c°)"},
};

const CareRouteCheck kDiagnostico[] = {
    {"FinalidadConsulta", "No se ha especificado la finalidad de la consulta"},
    {"CausaExtConsulta", "No se ha especificado la causa externa de la consulta"},
    {"DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {"TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
};

const CareRouteMember kMiembro{.ecoMapaTab = "13. EcoMapa",
                               .familioGramaTab = "14. FamilioGrama",
                               .measures = kMedidas,
                               .requiredAfter = kDiagnostico,
                               .fieldRules = true,
                               .firstVisitControl = "PrimeraVezAdulto"};

const CareEventSpec kSpec = careRouteSpec(kAdultez, kRequeridos);

const LayoutRow kPaginas[] = {
    {LayoutKind::Page, "tsBasicos", "1. Datos Básicos"},
    {LayoutKind::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {LayoutKind::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {LayoutKind::Date, "PrimeraVezAdulto", "Fecha consulta de primera vez :", nullptr, 3, 0, nullptr, 0, true},
    {LayoutKind::Group, "gbPersonal", " Información Personal "},
    {LayoutKind::Lookup, "Ocupacion", "Ocupación * :", nullptr, 3, 100},
    {LayoutKind::Label, "NombreOcupacion", nullptr, nullptr, 1},
    {LayoutKind::List, "NivelEducativo", "Nivel Educativo * :",
     "No Definido=1|Preescolar=2|Básica Primaria=3|Básica Secundaria(Bachillerato Básico)=4|"
     "Media Académica o Clásica(Bachillerato Básico)=5|Media Técnica (Bachillerato Técnico)=6|Normalista=7|"
     "Técnico Profesional=8|Tecnológica=9|Profesional=10|Especializacion=11|Maestría=12|Doctorado=13",
     3},
    {LayoutKind::List, "PertenenciaEtnica", "Pertenencia Etnica * :",
     "Indigena=1|ROM(gitano)=2|Raizal(Archipielago de San Andres y Providencia)=3|Palenquero de San Basilio=4|"
     "Negro(a),Mulato(a),Afrocolombiano(a) o Afro descendiente=5|Ninguna de las Anteriores=6",
     3},
    {LayoutKind::List, "EstadoCivil", "Estado Civil :",
     "Soltero(a)=SO|Casado(a)=CA|Unión libre=UL|Separado(a)=SE|Viudo(a)=VI", 3},
    {LayoutKind::List, "NivelSocioeconomico", "Nivel Socioeconómico :",
     "1. Bajo - Bajo=1|2. Bajo=2|3. Medio - Bajo=3|4. Medio=4|5. Medio - Alto=5|6. Alto=6", 3},
    {LayoutKind::Text, "Procedencia", "Procedencia :", nullptr, 3},
    {LayoutKind::List, "GrupoSanguineo", "Grupo Sanguíneo :", "A+|A-|B+|B-|AB+|AB-|O+|O-", 3},
    {LayoutKind::Lookup, "Ciudad", "Ciudad :", nullptr, 1, 100},
    {LayoutKind::Label, "lbNombreCiudad", nullptr, nullptr, 1},
    {LayoutKind::List, "Barrio", "Barrio :", nullptr, 3},
    {LayoutKind::Text, "Telefono", "Teléfono :", nullptr, 1},
    {LayoutKind::Text, "Direccion", "Dirección :", nullptr, 1},
    {LayoutKind::Group, "gbAcompanante", "Acompañante"},
    {LayoutKind::Text, "NombreAcompanante", "Nombre :", nullptr, 1},
    {LayoutKind::Text, "TelefonoAcompanante", "Teléfono :", nullptr, 1},
    {LayoutKind::Text, "DireccionAcompanante", "Dirección :", nullptr, 1},
    {LayoutKind::Choice, "Acompanante", "Parentesco :",
     "Padre=PA|Madre=MA|Esposo (a)=ES|Hijo (a)=HI|Hermano=HE|Amigo=AM|Tía(o)=TI|Otro=OT", 1, 0, nullptr, 4},
    {LayoutKind::Text, "CualAcompanante", "Cuál ? :", nullptr, 1, 0, nullptr, 0, true},

    {LayoutKind::Page, "tsExamen", "7. Examen Físico"},
    {LayoutKind::Group, "gbSignos", " Signos Vitales "},
    {LayoutKind::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80},
    {LayoutKind::Number, "Talla", "Talla (cm) * :", nullptr, 6, 80},
    {LayoutKind::Number, "IMC", "IMC :", nullptr, 6, 80, nullptr, 0, true},
    {LayoutKind::Number, "FrecuenciaResp", "Frecuencia Respiratoria :", nullptr, 6, 80},
    {LayoutKind::Number, "FrecuenciaCard", "Frecuencia Cardiaca :", nullptr, 6, 80},
    {LayoutKind::Number, "Temperatura", "Temperatura * :", nullptr, 6, 80},
    {LayoutKind::Number, "PresionArtS", "Presión Sentado Sístole :", nullptr, 6, 80},
    {LayoutKind::Number, "PresionArtD", "Presión Sentado Diástole :", nullptr, 6, 80},
    {LayoutKind::Number, "PresionArtSP", "Presión de Pie Sístole :", nullptr, 6, 80},
    {LayoutKind::Number, "PresionArtDP", "Presión de Pie Diástole :", nullptr, 6, 80},
    {LayoutKind::Number, "PresionArtSC", "Presión Acostado Sístole :", nullptr, 6, 80},
    {LayoutKind::Number, "PresionArtDC", "Presión Acostado Diástole :", nullptr, 6, 80},
    {LayoutKind::Number, "cintura", "Cintura (cm) * :", nullptr, 6, 80, nullptr, 0, false, "Cintura"},
    {LayoutKind::Number, "cadera", "Cadera (cm) * :", nullptr, 6, 80},
    {LayoutKind::Number, "ICC", "ICC :", nullptr, 6, 80, nullptr, 0, true},
    {LayoutKind::Number, "Muneca", "Muñeca (cm) * :", nullptr, 6, 80},
    {LayoutKind::Number, "Oximetría", "Oximetría :", nullptr, 6, 80},
    {LayoutKind::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 1},
    {LayoutKind::Group, "gbExamen", " Examen Físico "},
    {LayoutKind::Group, "gbRiesgo", "Valoración del riesgo cardiovascular y metabólico"},
    {LayoutKind::Memo, "ObservRCVJEF", "Observaciones :", nullptr, 3},
    {LayoutKind::Memo, "RutaEspecifRCVJEF", "Derivar a ruta especifica :", nullptr, 3},

    {LayoutKind::Page, "tsLaboratorio", "11. Resultados Laboratorios"},
    {LayoutKind::Group, "gbLaboratorio", nullptr},
    {LayoutKind::Group, "gbConcepto", nullptr},
    {LayoutKind::Memo, "ConceptoMedico", "Concepto Profesional :", nullptr, 1},
    {LayoutKind::Memo, "ResultadoExamen", "Resultado :", nullptr, 1},

    {LayoutKind::Page, "tsDiagnostico", "15. Diagnóstico "},
    {LayoutKind::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
    {LayoutKind::List, "CausaExtConsulta", "Causa Externa * :", nullptr, 2},
    {LayoutKind::Lookup, "DiagnosticoPpal", "Diagnóstico Principal * :", nullptr, 2, 100},
    {LayoutKind::Label, "NomDiagnosticoPpal", nullptr, nullptr, 2},
    {LayoutKind::List, "TipoDiagnostico", "Tipo Diagnóstico * :",
     "Impresión Diagnóstica=1|Confirmado Nuevo=2|Confirmado Repetido=3", 2},
    {LayoutKind::Lookup, "DiagnosticoRel1", "Diagnóstico Relacionado 1 :", nullptr, 2, 100},
    {LayoutKind::Label, "NomDiagnosticoRel1", nullptr, nullptr, 2},
    {LayoutKind::Lookup, "DiagnosticoRel2", "Diagnóstico Relacionado 2 :", nullptr, 2, 100},
    {LayoutKind::Label, "NomDiagnosticoRel2", nullptr, nullptr, 2},
    {LayoutKind::Lookup, "DiagnosticoRel3", "Diagnóstico Relacionado 3 :", nullptr, 2, 100},
    {LayoutKind::Label, "NomDiagnosticoRel3", nullptr, nullptr, 2},
    {LayoutKind::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
    // The maps' texts, kept as they are (base64 lines ended by CR LF).
    {LayoutKind::Label, "ecomapa", nullptr, nullptr, 3},
    {LayoutKind::Label, "FamilioGrama", nullptr, nullptr, 3},
};

} // namespace

TfrmCareRouteFormsAdlt::TfrmCareRouteFormsAdlt(QObject* AOwner) : CareRouteRecordForm(kSpec, kMiembro, AOwner)
{
    buildPages(RecordLayout(kPaginas));
    // The maps ride with the record's values, out of sight.
    for (const char* name : {"ecomapa", "FamilioGrama"})
        FormControls::control(this, QString::fromLatin1(name))->hide();
    buildGrids(FormControls::control(this, QStringLiteral("gbExamen")),
               FormControls::control(this, QStringLiteral("gbLaboratorio")));
    FormControls::onChange(FormControls::control(this, QStringLiteral("Acompanante")), this, [this] { AcompananteClick(); });
}

TfrmCareRouteFormsAdlt::~TfrmCareRouteFormsAdlt() = default;

void TfrmCareRouteFormsAdlt::AcompananteClick()
{
    QWidget* cual = FormControls::control(this, QStringLiteral("CualAcompanante"));
    const bool otro = FormControls::valueText(FormControls::control(this, QStringLiteral("Acompanante"))) == QLatin1String("OT");
    if (!otro)
        FormControls::setValue(cual, QVariant());
    cual->setEnabled(otro);
}
