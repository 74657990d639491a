#include "health/clinicalhistoryforms/frmClinicalHistoryFormsMen5Unt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/clinicalhistoryforms/ClinicalHistoryFormsForms.h"
#include "health/clinicalhistoryforms/dmClinicalHistoryFormsUnt.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/UnderFiveVisitForm.h"
#include "health/common/AgeMath.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/TemplatePicker.h"
#include "health/formengine/grids/FindingsGrid.h"
#include "health/formengine/grids/VaccinePlanGrid.h"
#include "health/formengine/scales/ChildGrowth.h"
#include "health/formengine/scales/GrowthClassifier.h"
#include "health/formengine/scales/MotherLookup.h"
#include "health/formengine/scales/Scales.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

TfrmBase* newTfrmClinicalHistoryFormsMen5(QObject* AOwner) { return new TfrmClinicalHistoryFormsMen5(AOwner); }

namespace {

using FormControls::numberValue;
using FormControls::tableText;
using FormControls::valueText;
using FormHelpers::fieldInt;
using FormHelpers::fieldText;
using K = LayoutKind;

const char* const kSuministroMen5 =
    "0 - No aplica=0|1 - Si se suministra=1|16 - No se suministra por una tradición=16|"
    "17 - No se suministra por una condición de salud=17|18 - No se suministra por negacion del usuario=18|"
    "20 - No se suministra por otras razones=20|21 - Registro no evaluado=21";

// The under-five record, pages 1 to 4.
const LayoutRow kPaginasMen5[] = {
    {K::Page, "tsBasicos", "1. Datos Básicos"},
    {K::Group, "gbPersonal", " Información Personal "},
    {K::Text, "NombreAcompanante", "Acompañante :", nullptr, 1},
    {K::Text, "ParentescoAcompanante", "Parentesco :", nullptr, 1},
    {K::Text, "DireccionAcompanante", "Dirección :", nullptr, 1},
    {K::Text, "TelefonoAcompanante", "Teléfono :", nullptr, 1},
    {K::Text, "Procedencia", "Procedencia * :", nullptr, 3},
    {K::List, "PertenenciaEtnica", "Pertenencia Étnica * :",
     "Indigena=1|ROM(gitano)=2|Raizal(Archipielago de San Andres y Providencia)=3|Palenquero de San Basilio=4|"
     "Negro(a),Mulato(a),Afrocolombiano(a) o Afro descendiente=5|Ninguna de las Anteriores=6",
     3},
    {K::List, "NivelSocioeconomico", "Nivel Socioeconómico * :",
     "1. Bajo - Bajo=1|2. Bajo=2|3. Medio - Bajo=3|4. Medio=4|5. Medio - Alto=5|6. Alto=6", 3},
    {K::List, "NivelEducativo", "Nivel Educativo * :",
     "Ninguno=13|Preescolar=1|Básica Primaria=2|Básica Secundaria(Bachillerato Básico)=3|"
     "Media Académica o Clásica(Bachillerato Básico)=4|Media Técnica (Bachillerato Técnico)=5|Normalista=6|"
     "Técnico Profesional=7|Tecnológica=8|Profesional=9|Especializacion=10|Maestría=11|Doctorado=12",
     3},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {K::Date, "FechaPrimeraVezMen5", "Fecha consulta de primera vez :", nullptr, 2, 0, nullptr, 0, true},

    {K::Page, "tsAntecedenteFam", "2. Antecedentes Familiares"},
    {K::Group, "gbAntecedentesFam", " Antecedentes Médicos Familiares "},
    {K::Check, "ConvulsionesFam", "Convulsiones", nullptr, 3},
    {K::Check, "EnferMentalesFam", "Enfermedades Mentales", nullptr, 3},
    {K::Check, "AlcoholismoFam", "Alcoholismo", nullptr, 3},
    {K::Check, "DrogadiccionFam", "Drogadicción", nullptr, 3},
    {K::Check, "TrastornosMetabolicosFam", "Trastornos Metabolismo Lípidos", nullptr, 3},
    {K::Check, "TabaquismoFam", "Tabaquismo", nullptr, 3},
    {K::Check, "HiperlipidemiasFam", "Hiperlipidemias", nullptr, 3},
    {K::Check, "InfartoMenor50Fam", "Infartos a menores de 50 años", nullptr, 3},
};

// ... the family's cancers (shared rows), then skin and lung ...
const LayoutRow kCancerPielPulmonMen5[] = {
    {K::Check, "CancerPielFam", "Piel", nullptr, 3},
    {K::Check, "CancerPulmonarFam", "Pulmonar", nullptr, 3},
};

// ... the family's other history (shared rows) ...
const LayoutRow kPaginasMen5Resto[] = {
    {K::Group, "gbHistoriaFam", " Historia Familiar "},
    {K::Text, "CedulaMadre", "Cédula Madre :", nullptr, 3},
    {K::Text, "NombresMadre", "Nombre :", nullptr, 3},
    {K::Text, "ApellidosMadre", "Apellidos :", nullptr, 3},
    {K::Text, "OcupacionMadre", "Ocupación :", nullptr, 3},
    {K::Text, "EstudioMadre", "Escolaridad :", nullptr, 3},
    {K::Text, "NombresPadre", "Nombre Padre :", nullptr, 3},
    {K::Text, "ApellidosPadre", "Apellidos :", nullptr, 3},
    {K::Text, "OcupacionPadre", "Ocupación :", nullptr, 3},
    {K::Text, "EstudioPadre", "Escolaridad :", nullptr, 3},
    {K::Text, "AutoridadHogar", "Figura de Autoridad en el Hogar :", nullptr, 3},

    {K::Page, "tsAntecedentePat", "3. Antecedentes Patológicos"},
    {K::Group, "gbPatologicos", "Antecedentes patológicos importantes"},
    {K::Number, "PesoNacer", "Peso al Nacer (Gramos) :", nullptr, 3, 80},
    {K::Number, "TallaNacer", "Talla al Nacer :", nullptr, 3, 80},
    {K::Number, "Semanagestacion", "Edad Gestacional al Nacer :", nullptr, 3, 80},
    {K::Text, "EdadGestacional", "Semanas", nullptr, 3, 0, nullptr, 0, true},
    {K::Choice, "EmbarazoMultiple", "Embarazo Múltiple : ", "Si=SI|No=NO", 3, 0, nullptr, 2},
    {K::Memo, "AntEmbarazo", "Como fue el Embarazo :", nullptr, 3},
    {K::Memo, "AntParto", "Como fue el parto", nullptr, 3},
    {K::Memo, "AntNeonatal", "Presento algún problema Neonatal :", nullptr, 3},
    {K::Memo, "AntEnfermedades", "Enfermedades previas y Hospitalizaciones :", nullptr, 3},
    {K::Memo, "OtrosAntecedentesPer", "Otros Anteced Personales :", nullptr, 3},
    {K::Group, "gbPatologicosChk", "Antecedentes Patológicos :"},
    {K::Check, "ProblemasPiel", "Problemas de Piel", nullptr, 3},
    {K::Check, "ConvulsionesPat", "Convulsiones", nullptr, 3},
    {K::Check, "Auditivos", "Auditivos", nullptr, 3},
    {K::Check, "Oculares", "Oculares", nullptr, 3},
    {K::Check, "Cardiacos", "Cardiacos", nullptr, 3},
    {K::Check, "Circulatorios", "Circulatorios", nullptr, 3},
    {K::Check, "Hematologicos", "Hematológicos", nullptr, 3},
    {K::Check, "Alergicos", "Alérgicos", nullptr, 3},
    {K::Group, "gbCancer", "Antecedentes Cancer :"},
    {K::Check, "CancerSeno", "Seno", nullptr, 3},
    {K::Check, "CancerOvario", "Ovario", nullptr, 3},
    {K::Check, "CancerUtero", "Útero", nullptr, 3},
    {K::Check, "CancerCervix", "Cervix", nullptr, 3},
    {K::Check, "CancerProstata", "Próstata", nullptr, 3},
    {K::Check, "CancerEstomago", "Estomago", nullptr, 3},
    {K::Check, "CancerColon", "Colo Rectal", nullptr, 3},
    {K::Check, "CancerPiel", "Piel", nullptr, 3},
    {K::Check, "CancerPulmonar", "Pulmonar", nullptr, 3},

    // The examination's grid goes below the signs.
    {K::Page, "tsExamen", "4. Exámen Físico"},
    {K::Group, "gbSignos", " Signos Vitales "},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80, "0"},
    {K::Number, "Talla", "Talla (cms) * :", nullptr, 6, 80, "0"},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 6, 80, "0", 0, true},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 6, 80, "0"},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 6, 80, "0"},
    {K::Number, "Temperatura", "Temperatura * :", nullptr, 6, 80, "0"},
    {K::Number, "PresionArtS", "Presión Arterial Sístole * :", nullptr, 6, 80, "0"},
    {K::Number, "PresionArtD", "Presión Arterial  Diástole * :", nullptr, 6, 80, "0"},
    {K::Number, "PerMuneca", "Perímetro Muñeca * :", nullptr, 6, 80, "0"},
    {K::Number, "cintura", "Cintura (cm) * :", nullptr, 6, 80, "0"},
    {K::Number, "PerimetroCefalico", "Perímetro Cefálico* :", nullptr, 6, 80, "0"},
    {K::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 1},
};

// Page 5's own pages: the scale's grid goes on the first.
const LayoutRow kPaginasEscalaMen5[] = {
    {K::Page, "tsEscalaEAD", " Escala EAD-1 "},
    {K::Page, "tsResumenEAD", " Resultados y Observaciones "},
    {K::Group, "gbResultadosEAD", "Resultados y Observaciones"},
    {K::Number, "PuntMotGruesa", "Puntaje Motricidad Gruesa A :", nullptr, 1, 60, nullptr, 0, true},
    {K::Label, "LbValoracionMGruesa", " "},
    {K::Number, "PuntMotFino", "Puntaje Motricidad Fino Adaptiva B :", nullptr, 1, 60, nullptr, 0, true},
    {K::Label, "lbvaloracionMotFino", " "},
    {K::Number, "PuntAudLeng", "Puntaje Audición lenguaje C :", nullptr, 1, 60, nullptr, 0, true},
    {K::Label, "lbvaloracionleng", " "},
    {K::Number, "PuntPSocial", "Puntaje Personal Social D :", nullptr, 1, 60, nullptr, 0, true},
    {K::Label, "lbvaloracionPsocial", " "},
    {K::Number, "TotEscala", "Total :", nullptr, 1, 60, nullptr, 0, true},
    {K::Label, "lbvaloraciontotal", " "},
    {K::Memo, "Observacionescala", "Observación :", nullptr, 1},
};

// Page 6: the vaccines' grid goes there.
const LayoutRow kPaginasFinalesMen5[] = {
    {K::Page, "tsVacunas", "6. Vacunas y Multivitamínicos"},
    {K::Group, "gbVacunas", nullptr},
    {K::Memo, "VacunasPendientes", "Vacunas pendientes :", nullptr, 1},
    {K::List, "SumSulfatoFerroso", "Suministro Sulfato Ferroso :", kSuministroMen5, 2},
    {K::List, "SumVitaminaA", "Vitamina A :", kSuministroMen5, 2},

};

// Pages 7 to 9: danger signs, respiratory, diarrhoeal and febrile illness, ear, throat
// and mouth; each assessment ends in the professional's classification.
const char* const kSiNoMen5 = "Si=SI|No=NO";

const LayoutRow kPaginasEvaluacionMen5[] = {
    {K::Page, "tsEvaluacion", "7. Evaluación "},
    {K::Group, "gbSigPeligro", "Signos de peligro en general "},
    {K::Check, "Convulsiones", "¿Ha tenido convulsiones?", nullptr, 1},
    {K::Check, "VomitaTodo", "¿Vomita todo?", nullptr, 1},
    {K::Check, "BebePecho", "¿No Puede beber o tomar el pecho?", nullptr, 1},
    {K::Check, "Letargico", "Letárgico o inconsistente", nullptr, 1},
    {K::Memo, "ObservacionesEnfermedadMuyGrave", "Observaciones :", nullptr, 1},
    {K::Group, "gbEvalEnfermedad", "Evaluación"},
    {K::Choice, "EvalEnfermedad", nullptr, "ENFERMEDAD MUY GRAVE=MG|NO ENFERMEDAD GRAVE=NG", 1, 0, nullptr, 2},
    {K::Group, "gbRespiratoria", "Enfermedad Respiratoria "},
    {K::Choice, "DifultadRespirar", "Tos/dificultad para respirar :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Number, "TosHaceDias", "Desde hace (días) :", nullptr, 1, 80},
    {K::Number, "Respiracionporminutos", "Respiraciones por minuto :", nullptr, 1, 80},
    {K::Check, "Tirajesubcostal", "Tiraje subcostal", nullptr, 1},
    {K::Check, "TirajeSupraciavicular", "Tiraje supraciavicular", nullptr, 1},
    {K::Check, "Estridor", "Estridor", nullptr, 1},
    {K::Check, "Apnea", "Apnea", nullptr, 1},
    {K::Check, "Somnoliento", "Somnoliento", nullptr, 1},
    {K::Check, "Sibilancia", "Sibilancias", nullptr, 1},
    {K::Check, "IncapacidadHablar", "Incapacidad para hablar o beber", nullptr, 1},
    {K::Check, "Agitado", "Agitado", nullptr, 1},
    {K::Check, "Confuso", "Confuso", nullptr, 1},
    {K::Check, "Sao2", "SaO2<92% (90% altura > 2.500msnm)", nullptr, 1},
    {K::Choice, "PrimerEpisodioSibilancia", "Primer episodio de sibilancias :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "sibilanciaRecurrentes", "Sibilancias recurrentes :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "CuadroGripal", "Cuadro gripal últimos 2 ó 3 días :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "AntecedentesPrematuro", "Antecedentes prematuridad :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Memo, "ObservacionDificultadResp", "Observaciones :", nullptr, 1},
    {K::Group, "gbEvalRespirar", "Evaluación"},
    {K::Choice, "EvalRespirar", nullptr,
     "CRUP GRAVE=CG|BRONQUIOLITIS GRAVE=BG|CRUP=CR|BRONQUIOLITIS=BR|SIBILANCIA (RECURRENTE)=SB|NEUMONÍA=NE|"
     "TO O RESFRIADO=RS|NINGUNO=NO", 1, 0, nullptr, 4},
    {K::Group, "gbDiarrea", "Enfermedad Diarréica "},
    {K::Choice, "TieneDiarrea", "Tiene Diarrea :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "SangreHeces", "Hay sangre en las heces :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "TieneVomito", "Tiene vómito :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Number, "DiasConDiarrea", "Desde hace (días) :", nullptr, 1, 80},
    {K::Number, "DiarreaUltimas24h", "#Diarreas en las últimas 24h :", nullptr, 1, 80},
    {K::Number, "DiarreaUltimas4h", "#Diarreas en las últimas 4h :", nullptr, 1, 80},
    {K::Number, "Vomitoultimas4h", "#Vomitos en las últimas 4h :", nullptr, 1, 80},
    {K::Check, "BebeConSed", "Bebe ávidamente con sed", nullptr, 1},
    {K::Check, "BebeMal", "Bebe mal o no puede beber", nullptr, 1},
    {K::Check, "OjosHundidos", "Ojos hundidos", nullptr, 1},
    {K::Check, "IrritableIntranquilo", "Intranquilo o irritable", nullptr, 1},
    {K::Check, "letargicocomatoso", "Letárgico o comatoso", nullptr, 1},
    {K::Choice, "Situacion", nullptr, "Pliegue cutáneo Inmediato=I|Pliegue cutáneo Lento=L|Pliegue cutáneo Muy Lento=M", 1, 0,
     nullptr, 3},
    {K::Memo, "ObservacionesDiarrea", "Observaciones :", nullptr, 1},
    {K::Group, "gbEvalDiarrea", "Evaluación"},
    {K::Choice, "EvalDiarrea", nullptr,
     "DESHIDRATACIÓN GRAVE=DG|ALGÚN GRADO DESHIDRATACIÓN=GD|ALTO RIESGO DESHIDRATACIÓN=RD|SIN DESHIDRATACIÓN=SD|"
     "DIARREA PERSISTENTE GRAVE=DP|DIARREA PERSISTENTE=DI|DESINTERÍA=DE|NINGUNO=NO", 1, 0, nullptr, 4},

    {K::Page, "tsEvaluacion2", "8. Evaluación 2"},
    {K::Group, "gbFiebre", "Enfermedad Febril"},
    {K::Choice, "TieneFiebre", "Tiene Fiebre :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "TodosLosDias", "Si>5 días: Todos los días :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "FiebreMayor38C", "Fiebre > 38ºC :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "FiebreMayor39C", "Fiebre > 39ºC :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "ZonaDengue", "Zona Dengue (Alt<2.200) :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "DismDiuresis", "Disminución diuresis :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "RespuestaSocial", "Respuesta Social :", "Normal=NM|Inadecuada=IN|Sin Respuesta=SR", 1, 0, nullptr, 3},
    {K::Choice, "ZonaMalaria", "Zona Malaria :", "Urbana=U|Rural=R", 1, 0, nullptr, 2},
    {K::Choice, "Piel", "Piel", "Pálida=PA|Moteada=MO|Cenicienta=CE|Azul=AZ", 13, 0, nullptr, 4},
    {K::Number, "DiasConFiebre", "Desde hace (días) :", nullptr, 1, 80},
    {K::Check, "CHLeucocitos", "CH leucocitos > 15.000", nullptr, 1},
    {K::Check, "Neutrofilo", "Neutrófilos > 10.000", nullptr, 1},
    {K::Check, "PulsoRapido", "Pulso rápido y fino ", nullptr, 1},
    {K::Check, "hepatolegamia", "Hepatolegamia", nullptr, 1},
    {K::Check, "Cefalea", "Cefalea", nullptr, 1},
    {K::Check, "Erupcioncutanea", "Erupción cutánea generalizada", nullptr, 1},
    {K::Check, "ManifestacionSangrado", "Manifestaciones de sangrado", nullptr, 1},
    {K::Check, "RigidezNuca", "Rigidez de nuca", nullptr, 1},
    {K::Check, "LlenadoCapilar", "llenado capilar > 2 seg.", nullptr, 1},
    {K::Check, "Ascitis", "Ascitis.", nullptr, 1},
    {K::Check, "AparienciaEnfermo", " Apariencia de enfermo grave", nullptr, 1},
    {K::Check, "AspectoToxico", "Aspecto tóxico", nullptr, 1},
    {K::Check, "DolorABS", "Dolor Abdominal", nullptr, 1},
    {K::Check, "Mialgias", "Mialgias", nullptr, 1},
    {K::Check, "Artralgias", "Artralgias", nullptr, 1},
    {K::Check, "DolorRetro", "Dolor retroocular", nullptr, 1},
    {K::Check, "Postracion", "Postración", nullptr, 1},
    {K::Check, "Torniquete", "P. torniquete (+)", nullptr, 1},
    {K::Check, "Lipotimia", "Lipotimia", nullptr, 1},
    {K::Check, "Leucopenia", "Leucopenia < 4.000", nullptr, 1},
    {K::Check, "Plaquetas", "Plaquetas < 100.000", nullptr, 1},
    {K::Check, "POrina", "Parcial de orina compatible  con infección gota gruesa positiva", nullptr, 1},
    {K::Check, "Rash", "Rash o eritema que no cede a la presión", nullptr, 1},
    {K::Memo, "ObservacionFiebre", "Observaciones :", nullptr, 1},
    {K::Group, "gbEvalFiebre", "Evaluación"},
    {K::Choice, "EvalFiebre", nullptr,
     "ENF FEBRIL DE RIESGO ALTO=FA|ENF FEBRIL RIESGO INTERMEDIO=FI|ENF FEBRIL DE RIESGO BAJO=FB|MALARIA COMPLICADA=MC|"
     "MALARIA=ML|DENGUE GRAVE=DG|DENGUE CON SIGNOS ALARMA=DA|PROBABLE DENGUE=PD|NINGUNO=NO", 1, 0, nullptr, 3},
    {K::Group, "oido", "Enfermedades del Oido"},
    {K::Choice, "Problemasdeoido", "Problemas de Oido :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "Tienedoloroidox", "Tiene dolor de oido :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "TieneSupuracion", "Tiene supuración :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Number, "DiasSupuracion", "Desde hace (días) :", nullptr, 1, 80},
    {K::Number, "NumepisodiosPrevios", "No episodios previos :", nullptr, 1, 80},
    {K::Number, "mesesEpisodiosPrevios", "en", nullptr, 1, 80},
    {K::Check, "SupuracionOido", "Supuración de oído", nullptr, 1},
    {K::Check, "TimpanoRojo", "Tímpano rojo y abombado", nullptr, 1},
    {K::Check, "Tumefaccion", "Tumefaccción dolorosa detrás de la oreja", nullptr, 1},
    {K::Memo, "ObservacionOido", "Observaciones :", nullptr, 1},
    {K::Group, "gbEvalOido", "Evaluación"},
    {K::Choice, "EvalOido", nullptr,
     "MASTODITIS=MA|OTITIS MEDIA CRÓNICA=OC|OTITIS MEDIA RECURRENTE=OR|OTITIS MEDIA AGUDA=OA|NO TIENE OTITIS=NO", 1, 0,
     nullptr, 3},

    {K::Page, "tsEvaluacion3", "9. Evaluación 3"},
    {K::Group, "Garganta", "Enfermedades de Garganta"},
    {K::Choice, "ProblemaGarganta", "Problema de Garganta :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "DolorGarganta", "Tiene dolor de garganta :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Check, "Ganglios", "Ganglios del cuello crecidos y dolorosos", nullptr, 1},
    {K::Check, "Amigdalas", "Amígdalas eritematosas", nullptr, 1},
    {K::Check, "ExudadoBlanquesino", "Exudado blanquesino-amarillento en amígdalas", nullptr, 1},
    {K::Memo, "ObservacionGarganta", "Observaciones:", nullptr, 1},
    {K::Group, "gbEvalGarganta", "Evaluación"},
    {K::Choice, "EvalGarganta", nullptr,
     "FARINGOAMIGDALITIS=FG|ESTREPTOCÓCICA=ET|FARINGOAMIGDALITIS VIRAL=FV|NO TIENE FARINGOAMIGDALITIS=NF|NINGUNO=NO", 1, 0,
     nullptr, 3},
    {K::Group, "gbBucal", " Salud Bucal "},
    {K::Choice, "DolorMasticar", "Dolor al comer-masticar :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "DolorDientes", "Tiene dolor en dientes :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "TraumaCaraBoca", "Trauma en cara o boca :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "PadreHermanoCaries", "Padres/Hermanos con caries :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "ChupoBiberon", "Utiliza chupo o biberón :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "SupervisaLimpieza", "Como supervisa limpieza :", "Le limpia dientes=SI|Niño Solo=NO", 1, 0, nullptr, 2},
    {K::Choice, "Enrojecimiento", "Enrojecimiento inflamación encía :", "Localizado=LO|Generalizado=GE|Exudado-pus=EX", 1, 0,
     nullptr, 3},
    {K::Choice, "Manchas", "Manchas:", "Blancas=BL|Cafes=CF", 1, 0, nullptr, 2},
    {K::Number, "UltimaConsultaOdonto", "¿Cuándo fue la última consulta odontológica? :", nullptr, 1, 80},
    {K::Check, "inflamacionLabio", "Inflamación dolorosa labio No involucra surco", nullptr, 1},
    {K::Check, "Deformacionencia", "Deformación contorno de encía     ", nullptr, 1},
    {K::Check, "Fractura", "Fractura", nullptr, 1},
    {K::Check, "Extrusion", "Extrusión", nullptr, 1},
    {K::Check, "Movilidad", "Movilidad", nullptr, 1},
    {K::Check, "Desplazamiento", "Desplazamiento", nullptr, 1},
    {K::Check, "Intrusion", "Intrusión", nullptr, 1},
    {K::Check, "Avulsion", "Avulsión", nullptr, 1},
    {K::Check, "CariesCavitacionales", "Caries cavitacionales", nullptr, 1},
    {K::Check, "PlacaBacteriana", "Placa Bacteriana", nullptr, 1},
    {K::Memo, "ObservacionBucal", "Observaciones :", nullptr, 1},
    {K::Group, "gbLimpiaBoca", "Cuándo le limpia boca :"},
    {K::Check, "LimpiaManana", "Mañana", nullptr, 1},
    {K::Check, "LimpiaTarde", "Tarde", nullptr, 1},
    {K::Check, "LimpiaNoche", "Noche", nullptr, 1},
    {K::Group, "gbUtiliza", "Que utiliza :"},
    {K::Check, "UtilizaCepillo", "Cepillo", nullptr, 1},
    {K::Check, "UtilizaCrema", "Crema", nullptr, 1},
    {K::Check, "UtilizaSeda", "Seda", nullptr, 1},
    {K::Group, "gbHerida", "Herida :"},
    {K::Check, "HeridaMucosaBucal", "Mucosa bucal", nullptr, 1},
    {K::Check, "HeridaLengua", "Lengua", nullptr, 1},
    {K::Check, "HeridaEncia", "Encia", nullptr, 1},
    {K::Group, "gbUlceras", "Vesículas ulceras placas :"},
    {K::Check, "UlceraEncia", "Encia", nullptr, 1},
    {K::Check, "UlceraPaladar", "Paladar", nullptr, 1},
    {K::Check, "UlceraLengua", "Lengua", nullptr, 1},
    {K::Group, "gbEvalBucal", "Evaluación"},
    {K::Choice, "EvalBucal", nullptr,
     "CELULITIS FACIAL=CF|ENFERMEDAD BUCAL GRAVE=EG|TRAUMA BUCODENTAL=TB|ESTOMATITIS=EM|ENFERM DENTAL Y GINGIVAL=ED|"
     "ALTO RIESGO DE ENFER BUCAL=AR|BAJO RIESGO DE ENFER BUCAL=BR|NINGUNO=NO", 1, 0, nullptr, 4},
};

// Pages 11 to 13: anaemia, maltreatment and development.
const LayoutRow kPaginasValoracionMen5[] = {
    {K::Page, "tsAnemia", "11. Evaluar Anemia"},
    {K::Group, "gbAnemia", "Verificar si tiene Anemia"},
    {K::Choice, "HierroAnemia", "Ha recibido Hierro en los últimos 6 meses :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Text, "CuandoHierro", "Cuándo :", nullptr, 1},
    {K::Text, "CuantoHierro", "Cuánto tiempo :", nullptr, 1},
    {K::Choice, "PalidezPalmar", "Pálidez Palmar", "Intensa=IN|Leve=LE", 1, 0, nullptr, 2},
    {K::Choice, "PalidezConjuntival", "Pálidez Conjuntival", "Intensa=IN|Leve=LE", 1, 0, nullptr, 2},
    {K::Memo, "ObservacionesAnemia", "Observaciones :", nullptr, 1},
    {K::Group, "gbClasAnemia", "Evaluación"},
    {K::Choice, "ClasAnemia", nullptr, "ANEMIA SEVERA=AS|ANEMIA=AN|NO TIENE ANEMIA=NA", 1, 0, nullptr, 3},

    {K::Page, "tsMaltrato", "12. Evaluar Maltrato"},
    {K::Group, "gbClasMaltrato", "Evaluación"},
    {K::Choice, "ClasMaltrato", nullptr,
     "MALTRATO FÍSICO MUY GRAVE=MG|ABUSO SEXUAL=AS|MALTRATO FÍSICO=MF|SOSPECHA ABUSO SEXUAL=SS|"
     "MALTRATO EMOCIONAL, NEGLICENCIA O ABANDONO=ME|NO HAY SOSPECHA  MALTRATO=NM", 1, 0, nullptr, 3},
    {K::Group, "Maltrato", nullptr},
    {K::Choice, "DetectaMaltrato", "El profesional detecta el maltrato :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "relataMaltrato", "El niño relata maltrato :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "TestigoMaltrato", "Testigo relata maltrato :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "Incogruencia", "Existe incogruencia entre lesión - edad - desarrollo del niño :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "DiferenteVers", "Hay diferentes versiones :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "TardeConsulta", "Es tardia la consulta :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "TraumaSignificante", "Trauma Significante :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "Desespero", "Desespero :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "Intolerancia", "Intolerancia :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "Impaciencia", "Impaciencia :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "AgresividadConsulta", "Agresividad en la Consulta :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "Descuidado", "Está descuidado el niño en su salud :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "FactRiesgoDiscap", "Discapacitado :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Choice, "ActitudAnormalNino", "Actitud anormal del niño :", kSiNoMen5, 1, 0, nullptr, 2},
    {K::Text, "QuienMaltratador", "Quíen es el maltratador :", nullptr, 1},
    {K::Text, "Frecuenciapega", "Con qué frecuencia se ve obligado a pegarle a su hijo :", nullptr, 1},
    {K::Text, "Desobediente", "Que tan desobediente es su hijo que se ve obligado a pegarle :", nullptr, 1},
    {K::Text, "pordescuido", "Por :", nullptr, 1},
    {K::Text, "Hiperactivo", "Hiperactivo:", nullptr, 1},
    {K::Memo, "producelesion", "Si hay lesiones, Cómo se produjeron :", nullptr, 1},
    {K::Memo, "ObservacionesMaltrato", "Observaciones Generales :", nullptr, 1},
    {K::Group, "gbTipoMaltrato", "Tipo de Maltrato"},
    {K::Check, "FisicoMaltrato", "Físico", nullptr, 1},
    {K::Check, "SexualMaltrato", "Sexual", nullptr, 1},
    {K::Check, "Negligencia", "Negligencia", nullptr, 1},
    {K::Group, "gbDescuidado", "Está descuidado el niño en :"},
    {K::Check, "DescHigiene", "Higiene", nullptr, 1},
    {K::Check, "descProteccion", "Protección", nullptr, 1},
    {K::Check, "descNinoCalle", "Niño De la Calle", nullptr, 1},
    {K::Check, "descAlimentacion", "Alimentación", nullptr, 1},
    {K::Group, "gbMaltratoFisico", " Maltrato Físico "},
    {K::Check, "LesionesCFractura", "Fracturas ", nullptr, 1},
    {K::Check, "LesionesCHemorragias", "hemorragias retinarias", nullptr, 1},
    {K::Check, "LesionesCHematoma", "Hematomas", nullptr, 1},
    {K::Check, "NoDeambulan", "Diferente evolución en niños que no deambulan", nullptr, 1},
    {K::Check, "SugestivasMaltrato", "Sugestivas de maltrato", nullptr, 1},
    {K::Check, "FracturasCostillas", "Costillas", nullptr, 1},
    {K::Check, "FractHuesosLargos", "Huesos Largos", nullptr, 1},
    {K::Check, "FractEspiralesOblicuas", "Espirales Oblicuas", nullptr, 1},
    {K::Check, "FractMetafisiarias", "Metafisiarias", nullptr, 1},
    {K::Check, "FractEsternonEscapula", "Esternon Escápula", nullptr, 1},
    {K::Check, "FractMenor", "Menor de 5 años", nullptr, 1},
    {K::Check, "TraumaViceral", "Trauma viceral ", nullptr, 1},
    {K::Check, "TraumaGrave", "Trauma Grave", nullptr, 1},
    {K::Check, "QuemAreaConRopa", "Areas cubiertas por ropa", nullptr, 1},
    {K::Check, "QuemPatronsimetrico", "Patrón simétrico limite bien demarcado", nullptr, 1},
    {K::Check, "QuemDenotaObj", "Denota el objeto con que fue quemado en espalda dorso manos o nalgas ", nullptr, 1},
    {K::Check, "QuemEquimosis", "Equimosis", nullptr, 1},
    {K::Check, "QuemHematomas", "Hematomas", nullptr, 1},
    {K::Check, "QuemMordiscos", "Lasceraciones o Mordiscos", nullptr, 1},
    {K::Check, "QuemProminenciaoseo", "Cicatrices lejos de la prominenciaoseo Con pátron del objeto agresor", nullptr, 1},
    {K::Text, "LesionFisicaSugestiva", "Lesión fisica sugestiva", nullptr, 1},
    {K::Group, "gbMaltratoSexual", " Maltrato Sexual "},
    {K::Check, "SangradoVaginal", "Sangrado vaginal o analtraumático", nullptr, 1},
    {K::Check, "EquimosisHimen", "Laceración aguda o equimosis himen", nullptr, 1},
    {K::Check, "LaceracionPerianal", "Laceración perianal desde esfinter ", nullptr, 1},
    {K::Check, "AusenciaHimen", "Ausencia Himen", nullptr, 1},
    {K::Check, "Himencicatrizado", "Himen cicatrizado", nullptr, 1},
    {K::Check, "CicatrizNavicular", "Cicatriz navicular", nullptr, 1},
    {K::Check, "AnoDilatado", "Ano dilatado ", nullptr, 1},
    {K::Check, "HallazgoSemen", "Hallazgo semen", nullptr, 1},
    {K::Check, "FlujoGenital", "Flujo genital", nullptr, 1},
    {K::Check, "CuerpoEstranoVagina", "Cuerpo extraño en vagina o ano", nullptr, 1},
    {K::Check, "VerrugasGenitales", "Vesículas o verrugas en genitales", nullptr, 1},
    {K::Check, "BocaGenitales", "Boca en genitales", nullptr, 1},
    {K::Check, "VIH", "VIH", nullptr, 1},
    {K::Check, "Gonorrea", "Gonorrea", nullptr, 1},
    {K::Check, "Sifilis", "Sífilis", nullptr, 1},
    {K::Check, "Trichomona", "Trichomona vaginalis>la chlamydia Trachomatis>3 a Condilomatosis", nullptr, 1},
    {K::Group, "ActitudAnormal", "Actitud anormal del niño"},
    {K::Check, "Temeroso", "Temeroso", nullptr, 1},
    {K::Check, "Retraido", "Retraido", nullptr, 1},
    {K::Check, "RechazoAdulto", "Rechazo Adulto", nullptr, 1},
    {K::Check, "Deprimido", "Deprimido", nullptr, 1},
    {K::Check, "EvitaContactoVisual", "Evita Contacto Visual", nullptr, 1},
    {K::Check, "TrastornoSueno", "Trastorno sueño", nullptr, 1},
    {K::Check, "TrastornoAlimentario", "Trastorno  Alimentario", nullptr, 1},
    {K::Check, "ProblPsicosomaticos", "Problemas Psicosomáticos", nullptr, 1},
    {K::Check, "ConductasAgresivas", "Conductas Agresivas", nullptr, 1},
    {K::Check, "DesarrolloEstancado", "Desarrollo Estancado", nullptr, 1},
    {K::Check, "ViolenciaIntraFamiliar", "Violencia Intrafamiliar", nullptr, 1},
    {K::Check, "FamiliaCaotica", "Familia Caótica", nullptr, 1},
    {K::Check, "CuidadoresAdictos", "Cuidadores Adictos", nullptr, 1},

    {K::Page, "tsDesarrollo", "13. Evaluar Desarrollo"},
    {K::Group, "gbClasDesarrollo", "Evaluación"},
    {K::Choice, "ClasDesarrollo", nullptr,
     "PROBABLE RETRASO DESARROLLO=RD|RIESGO PROBLEMA DESARROLLO=PR|DESARROLLO NORMAL CON FACTOR DE RIESGO=FR|"
     "DESARROLLO NORMAL=DN", 1, 0, nullptr, 2},
    {K::Group, "gbDesarrollo", " Evaluar Desarrollo "},
    {K::Memo, "AntecedenteDesarrollo", "Tiene algún antecedente importante para el desarrollo :", nullptr, 1},
    {K::Memo, "FactorRiesgoDesarrollo", "Tiene algún factor de riesgo", nullptr, 1},
    {K::Memo, "AltFenotipicas", "Alteraciones Fenotípicas", nullptr, 1},
    {K::Choice, "ObsDesarrollo", "Observaciones del Desarrollo",
     "1. Ausencia de una o más condiciones para el grupo de edad anterior a la edad del niño.=1|"
     "2. Ausencia de una o más de las  condiciones para el grupo de edad al que pertenece el niño.=2|"
     "3. Cumple todas las condiciones para el grupo de edad al que pertenece.=3|"
     "4. Ausencia de uno o más reflejos / posturas / habilidades para el grupo de edad anterior.=4|"
     "5. Ausencia de uno o más reflejos / habilidades / posturas de su grupo de edad.=5|"
     "6. Ejecuta todos los reflejos / habilidades / posturas de su grupo de edad.=6|"
     "7. Perímetro cefálico < de -2 DE ó > de +2 DE para la edad.=7", 1, 0, nullptr, 1},
    {K::Group, "gbValoracionConductas", " Valoración del Nivel Desarrollo por Conductas "},
    {K::Memo, "ValMotora", "1. Motora", nullptr, 1},
    {K::Memo, "ValAdaptativa", "2. Adaptativa", nullptr, 1},
    {K::Memo, "ValLenguaje", "3. Lenguaje", nullptr, 1},
    {K::Memo, "ValPersonal", "4. Personal - Social", nullptr, 1},
};

// What an answer opens: the follow-up boxes of a "Si", emptied by any other answer
// (the iron's boxes follow the iron question, whichever of its group was clicked).
const AnswerRule kReglasMen5[] = {
    {"DifultadRespirar", "SI", RuleEffect::Enable, "TosHaceDias,Respiracionporminutos"},
    {"DifultadRespirar", "!SI", RuleEffect::Clear, "TosHaceDias,Respiracionporminutos"},
    {"TieneDiarrea", "SI", RuleEffect::Enable, "DiasConDiarrea,DiarreaUltimas24h,DiarreaUltimas4h,SangreHeces"},
    {"TieneDiarrea", "!SI", RuleEffect::Clear, "DiasConDiarrea,DiarreaUltimas24h,DiarreaUltimas4h,SangreHeces"},
    {"TieneVomito", "SI", RuleEffect::Enable, "Vomitoultimas4h"},
    {"TieneVomito", "!SI", RuleEffect::Clear, "Vomitoultimas4h"},
    {"TieneFiebre", "SI", RuleEffect::Enable, "DiasConFiebre,TodosLosDias,FiebreMayor38C,FiebreMayor39C"},
    {"TieneFiebre", "!SI", RuleEffect::Clear, "DiasConFiebre,TodosLosDias,FiebreMayor38C,FiebreMayor39C"},
    {"HierroAnemia", "SI", RuleEffect::Enable, "CuandoHierro,CuantoHierro"},
    {"HierroAnemia", "!SI", RuleEffect::Clear, "CuandoHierro,CuantoHierro"},
};

// The groups a "Si" opens whole, but for the question and the observations.
const UnderFiveGroup kGruposMen5[] = {
    {"Problemasdeoido", "oido", ";lbProblemasdeoido;Problemasdeoido;lbObservacionOido;ObservacionOido;"},
    {"ProblemaGarganta", "Garganta", ";lbProblemaGarganta;ProblemaGarganta;lbObservacionGarganta;ObservacionGarganta;"},
    {"ActitudAnormalNino", "ActitudAnormal", ";ActitudAnormalNino;"},
};

// Page 10: the growth classes of the measures.
const LayoutRow kPaginaEvaluacion4Men5[] = {
    {K::Page, "tsEvaluacion4", "10. Evaluación 4"},
    {K::Group, "gbPT", "Peso para la Talla(P/T)"},
    {K::Number, "PesoPT", "Peso (Kg) :", nullptr, 6, 80, nullptr, 0, true},
    {K::Number, "TallaPT", "Talla (cms) :", nullptr, 6, 80, nullptr, 0, true},
    {K::Label, "lbSexo", "Sexo :"},
    {K::Label, "lbEdad", "Edad :"},
    {K::Flag, "PTRg1", "< -3", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "PTRg2", "< -2 a ≥ -3", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "PTRg3", "≥ -2 a < -1", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "PTRg45", "≥ -1 a ≤ +1", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "PTRg6", "> +1 a ≤ +2", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "PTRg7", "> +2 a ≤ +3", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "PTRg8", "> +3", nullptr, 1, 0, nullptr, 0, true},
    {K::Group, "gbClasPT", "Clasificación Antropométrica"},
    {K::Flag, "ClasPTRg1", "Desnutrición Aguda Severa*", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "ClasPTRg2", "Desnutrición Aguda Moderada*", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "ClasPTRg3", "Riesgo de desnutrición Aguda", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "ClasPTRg45", "Peso adecuado para la talla", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "ClasPTRg6", "Riesgo de Sobrepeso", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "ClasPTRg7", "Sobrepeso", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "ClasPTRg8", "Obesidad", nullptr, 1, 0, nullptr, 0, true},
    {K::Group, "gbTE", "Talla para la Edad(T/E)"},
    {K::Number, "TallaTE", "Talla (cms) :", nullptr, 6, 80, nullptr, 0, true},
    {K::Label, "lbSexoTE", "Sexo :"},
    {K::Label, "lbEdadTE", "Edad :"},
    {K::Flag, "TERg1", "< -2", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "TERg2", "≥ -2 a < -1", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "TERg3", "≥ -1", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "ClasTERg1", "Talla Baja para la edad o Retraso en Talla", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "ClasTERg2", "Riesgo de Talla Baja", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "ClasTERg3", "Talla Adecuada para la Edad", nullptr, 1, 0, nullptr, 0, true},
    {K::Group, "gbPCE", "Perimetro cefálico para la Edad(PC/E)"},
    {K::Number, "PerimetroCef", "Perimetro Cef. (cms) :", nullptr, 6, 80, nullptr, 0, true},
    {K::Label, "lbSexoPCE", "Sexo :"},
    {K::Label, "lbEdadPCE", "Edad :"},
    {K::Flag, "PCERg1", "< -2", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "PCERg2", "≥ -2 a < -1", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "PCERg3", "≥ -1", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "ClasPCERg1", "Talla Baja para la edad o Retraso en Talla", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "ClasPCERg2", "Riesgo de Talla Baja", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "ClasPCERg3", "Talla Adecuada para la Edad", nullptr, 1, 0, nullptr, 0, true},
    {K::Group, "gbIMCE", "IMC para la Edad(IMC/E)"},
    {K::Number, "IMCE", "IMC (kg/m2) :", nullptr, 6, 80, nullptr, 0, true},
    {K::Label, "lbSexoIMCE", "Sexo :"},
    {K::Label, "lbEdadIMCE", "Edad :"},
    {K::Flag, "IMCRg4", "≤ +1", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "IMCRg5", "> +1 a ≤ +2", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "IMCRg6", "> +2 a ≤ +3", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "IMCRg7", "> +3", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "ClasIMCRg4", "No Aplica (Verificar con P/T)", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "ClasIMCRg5", "Riesgo de Sobrepeso", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "ClasIMCRg6", "Sobrepeso", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "ClasIMCRg7", "Obesidad", nullptr, 1, 0, nullptr, 0, true},
    {K::Group, "gbPE", "Peso para la Edad P/E"},
    {K::Number, "PesoPE", "Peso (Kg) :", nullptr, 6, 80, nullptr, 0, true},
    {K::Label, "lbSexoPE", "Sexo :"},
    {K::Label, "lbEdadPE", "Edad :"},
    {K::Flag, "PERg1", "< -2", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "PERg2", "≥ -2 a < -1", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "PERg3", "≥ -1 a ≤ +1", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "PERg4", "> +1", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "ClasPERg1", "Desnutrición Global", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "ClasPERg2", "Riesgo de Desnutrición Global", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "ClasPERg3", "Peso Adecuado para la Edad", nullptr, 1, 0, nullptr, 0, true},
    {K::Flag, "ClasPERg4", "No Aplica (Verificar con IMC\\E)", nullptr, 1, 0, nullptr, 0, true},

};

// Page 14: diagnoses and advice.
const LayoutRow kPaginaDiagnosticoMen5[] = {
    {K::Page, "tsDiagnostico", "14. Diagnóstico "},
    {K::Group, "gbDiagnostico", nullptr},
    {K::Lookup, "DiagnosticoPpal", "Diagnóstico Principal * :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoPpal"},
    {K::Lookup, "DiagnosticoRel1", "Diagnóstico Relacionado 1 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoRel1"},
    {K::Lookup, "DiagnosticoRel2", "Diagnóstico Relacionado 2 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoRel2"},
    {K::Lookup, "DiagnosticoRel3", "Diagnóstico Relacionado 3 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoRel3"},
    {K::List, "TipoDiagnostico", "Tipo Diagnóstico Principal * :",
     "Impresión Diagnóstica=1|Confirmado Nuevo=2|Confirmado Repetido=3", 2},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
    {K::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 2},
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
    {K::Group, "gbRecomendaciones", nullptr},
    {K::Memo, "CuandoVolver", "Cuando volver de inmediato al servicio (signo de alarma):", nullptr, 1},
    {K::Memo, "ConsultaControl", "Cuando volver a consulta de control:", nullptr, 1},
    {K::Memo, "MedidasPreventivas", "Medidas preventivas especificas:", nullptr, 1},
    {K::Memo, "Recomendaciones", "Recomendaciones de buen trato:", nullptr, 1},
    {K::Memo, "Tratamiento", "Tratamiento", nullptr, 1},
    {K::Memo, "Evolucion", "Evolución del servicio", nullptr, 1},
    {K::Memo, "Alimentacion", "Recomendación sobre alimentación", nullptr, 1},
};

// The advice memos by the number of their template picture.
const char* const kMemosPlantillaMen5[] = {"Recomendaciones", "ConsultaControl", "CuandoVolver", "MedidasPreventivas",
                                       "Tratamiento",     "Evolucion",       "Alimentacion"};

// The "(Ver Gráficas)" links by chart number and the group each stands in.
const struct {
    const char* name;
    const char* group;
} kEnlacesGraficaMen5[] = {{"LbVerGraficasPT", "gbPT"},   {"LbVerGraficaTE", "gbTE"}, {"LbVerGraficaPC", "gbPCE"},
                       {"LbVerGraficaIMC", "gbIMCE"}, {"LbVerGraficaPE", "gbPE"}};

// The vaccine rows' colours, registered in the session as "Vacuna0" to "Vacuna4".
const QRgb kColoresVacuna[] = {qRgb(255, 255, 224), qRgb(255, 238, 229), qRgb(229, 255, 229), qRgb(220, 244, 255),
                               qRgb(255, 225, 255)};


// The save's checks, in order: basic data, the physical examination (unless the vital
// signs are not taken), the supplements, the assessment pages and the diagnosis.
const SaveCheck kMen5Checks[] = {
    {SaveCheck::Required, "NivelEducativo", "No se ha especificado el Nivel Educativo"},
    {SaveCheck::Required, "PertenenciaEtnica", "No se ha especificado la Pertenencia Etnica del paciente"},
    {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
    {.kind = SaveCheck::Positive, .control = "Peso", .message = "No se ha especificado un valor para el PESO (en kgs)",
     .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "Talla", .message = "No se ha especificado un valor para la TALLA (en cms)",
     .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "Temperatura", .message = "No se ha especificado un valor para la TEMPERATURA (en c°)",
     .unlessYes = "SinSignos"},
    {.kind = SaveCheck::NotNegative, .control = "PerMuneca",
     .message = "El valor especificado no es un valor válido para el périmetro de Muñeca (en cms)", .unlessYes = "SinSignos"},
    {.kind = SaveCheck::NotNegative, .control = "cintura", .message = "El valor especificado no es un valor válido para Cintura (en cms)",
     .unlessYes = "SinSignos"},
    {.kind = SaveCheck::NotNegative, .control = "PerimetroCefalico",
     .message = "El valor especificado no es un valor válido para el perimetro cefálico (en cms)", .unlessYes = "SinSignos",
     .onlyEnabled = true},
    {SaveCheck::Required, "SumSulfatoFerroso", "No se ha especificado Suministro de Sulfato Ferroso"},
    {SaveCheck::Required, "SumVitaminaA", "No se ha especificado Suministro de Vitamina A"},
    {SaveCheck::Required, "EvalEnfermedad", "No se ha especificado el resultado de Evaluar Enfermedad Grave"},
    {SaveCheck::Required, "DifultadRespirar", "No se ha especificado si presenta Tos o Dificultad para Respirar"},
    {SaveCheck::Required, "EvalRespirar", "No se ha especificado el resultado de Evaluar la Respiración"},
    {SaveCheck::Required, "TieneDiarrea", "No se ha especificado si presenta Diarrea"},
    {SaveCheck::Required, "EvalDiarrea", "No se ha especificado el resultado de Evaluar la condición de Diarrea"},
    {SaveCheck::Required, "TieneFiebre", "No se ha especificado si presenta Fiebre"},
    {SaveCheck::Required, "EvalFiebre", "No se ha especificado el resultado de Evaluar la Fiebre"},
    {SaveCheck::Required, "Problemasdeoido", "No se ha especificado si presenta Problemas de Oido"},
    {SaveCheck::Required, "EvalOido", "No se ha especificado el resultado de Evaluar problemas de Oido"},
    // The throat's and the mouth's answers are checked on their page, brought to the front.
    {.kind = SaveCheck::Rule, .control = "tsEvaluacion3", .rule = "garganta"},
    {SaveCheck::Required, "ProblemaGarganta", "No se ha especificado si presenta Problemas de Garganta"},
    {SaveCheck::Required, "EvalGarganta", "No se ha especificado el resultado de Evaluar problemas de Garganta"},
    {SaveCheck::Required, "EvalBucal", "No se ha especificado el resultado de Evaluar la Salud Bucal"},
    {SaveCheck::Required, "HierroAnemia", "No se ha especificado si el menor ha recibido Hierro en los últimos 6 meses"},
    {SaveCheck::Required, "ClasAnemia", "No se ha especificado el resultado de Evaluar la Anemia"},
    {SaveCheck::Required, "DetectaMaltrato", "No se ha especificado si el profesional detecta el maltrato"},
    {SaveCheck::Required, "relataMaltrato", "No se ha especificado si el niño relata maltrato"},
    {SaveCheck::Required, "TestigoMaltrato", "No se ha especificado si un Testigo relata maltrato"},
    {SaveCheck::Required, "ClasMaltrato", "No se ha especificado el resultado de Evaluar Maltrato"},
    {SaveCheck::Required, "ClasDesarrollo", "No se ha especificado el resultado de Evaluar el Desarrollo"},
    {SaveCheck::Required, "DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {SaveCheck::Required, "TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
};

const CareEventSpec kMen5{
    .className = QStringLiteral("TfrmClinicalHistoryFormsMen5"),
    .caption = QStringLiteral("Crecimiento y Desarrollo"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("CLINICALHISTORYFORMS.BPL"),
    .defaultFormId = 34,
    .openMethod = QStringLiteral("getParamsFormPyPMen5"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("PlanVacunas"), QStringLiteral("tbVacuna"), QStringLiteral("tbVacunaFld")),
                    careTable(QStringLiteral("ProgramaPyP"), QStringLiteral("tbPrograma")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careMergeRows(QStringLiteral("Vacunas"), QStringLiteral("tbVacuna"), QStringLiteral("VacunaId")),
                    careRows(QStringLiteral("Zonas"), QStringLiteral("tbFisico")),
                    careRows(QStringLiteral("Escala"), QStringLiteral("tbEscala")),
                    careTable(QStringLiteral("EscalaClas"), QStringLiteral("tbParams")),
                    careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"),
                              QStringLiteral("CausaCod")),
                    careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"),
                              QStringLiteral("Codigo")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataPyPMenor"),
    .loadMerges = {{QStringLiteral("Fisico"), QStringLiteral("tbFisico"), QStringLiteral("Codigo")},
                   {QStringLiteral("Escala"), QStringLiteral("tbEscala"), QStringLiteral("Codigo")}},
    .saveMethod = QStringLiteral("guardarNovedadPyPMenor"),
    .saveParams = careRecordSaveParams({careDataSet(QStringLiteral("Fisico"), QStringLiteral("tbFisico")),
                                        careDataSet(QStringLiteral("Vacunas"), QStringLiteral("tbVacuna")),
                                        careDataSet(QStringLiteral("Escala"), QStringLiteral("tbEscala"))}),
    .printMethod = QStringLiteral("getDatosEmpresa"),
    .printResults = {careTable(QString(), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("CLINICALHISTORYFORMSM5"),
    .reportDataSets = careRecordReportData({{QStringLiteral("Fisico"), QStringLiteral("tbFisico")},
                                            {QStringLiteral("Vacunas"), QStringLiteral("tbVacuna")}}),
    .lockNoun = QStringLiteral("Crecimiento y Desarrollo"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
    .forceViewWhenClosed = false,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .clearDiagnosisLabel = false,
    .rights = careClinicalRights(),
    .checks = kMen5Checks,
    .diagnoses = careDiagnoses(),
    .historyBar = false,
    .attentionTime = false,
    .registroPage = false,
    .viewSkin = false,
    .focusControl = QStringLiteral("MotivoConsulta"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir"), QStringLiteral("|acGrafica")},
};

QDateTime fechaDe(TClientDataSet* ds, const char* field)
{
    TField* f = ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(QString::fromLatin1(field)) : nullptr;
    return f && !f->IsNull() ? f->AsDateTime() : QDateTime();
}

} // namespace

TfrmClinicalHistoryFormsMen5::TfrmClinicalHistoryFormsMen5(QObject* AOwner) : CareEventForm(kMen5, AOwner)
{
    resize(1000, 720);
    acEditar->setText(QStringLiteral("Modificar Atención"));
    acImprimir->setText(QStringLiteral("Imprimir Atención"));
    acGrafica = addAction(QStringLiteral("acGrafica"), QStringLiteral("Gráficas C y D"), QStringLiteral("graph"));
    acGrafica->setExecuteHandler([this](Action&) { acGraficaExecute(); });
    buildContent();
}

TfrmClinicalHistoryFormsMen5::~TfrmClinicalHistoryFormsMen5()
{
    // The grids let go of the data module's rows before it goes.
    for (TDataSource* ds : {dsFisico, dsEscala, dsVacuna})
        if (ds)
            ds->SetDataSet(nullptr);
}

QWidget* TfrmClinicalHistoryFormsMen5::ctl(const char* AName) const
{
    return FormControls::control(const_cast<TfrmClinicalHistoryFormsMen5*>(this), tableText(AName));
}

QString TfrmClinicalHistoryFormsMen5::value(const char* AName) const
{
    return valueText(ctl(AName));
}

void TfrmClinicalHistoryFormsMen5::buildContent()
{
    buildPages(RecordLayout(joinRows({kPaginasMen5, HistoryRows::familyCancerGroup(), kCancerPielPulmonMen5,
                                      HistoryRows::otherFamilyHistory(), kPaginasMen5Resto})));
    TabSheet* escala = addPage(QStringLiteral("tsEscala"), QStringLiteral("5. Escala Abreviada (EAD-1)"));
    auto* box = new QVBoxLayout(escala);
    box->setContentsMargins(0, 0, 0, 0);
    pcEscalaEAD = new PageControl(escala, QStringLiteral("pcEscalaEAD"));
    pcEscalaEAD->setTabPosition(QTabWidget::South);
    box->addWidget(pcEscalaEAD);
    RecordLayout(kPaginasEscalaMen5).build(pcEscalaEAD);
    buildPages(RecordLayout(kPaginasFinalesMen5));
    buildPages(RecordLayout(kPaginasEvaluacionMen5));
    buildPages(RecordLayout(kPaginaEvaluacion4Men5));
    buildPages(RecordLayout(kPaginasValoracionMen5));
    buildPages(RecordLayout(kPaginaDiagnosticoMen5));
    // The classification boxes store "S" and "N" and are never typed into.
    for (QWidget* w : TFormUtil::dataControls(ctl("tsEvaluacion4")))
        if (auto* check = qobject_cast<CheckBox*>(w)) {
            check->ValueChecked = QStringLiteral("S");
            check->ValueUnchecked = QStringLiteral("N");
            check->setChecked(false);
        }

    dsFisico = new TDataSource(QStringLiteral("dsFisico"), this);
    dsEscala = new TDataSource(QStringLiteral("dsEscala"), this);
    dsVacuna = new TDataSource(QStringLiteral("dsVacuna"), this);
    tvFisico = FindingsGrid::build(ctl("tsExamen"), QStringLiteral("ExamenFisico"), dsFisico, QStringLiteral("Zona"));
    tvFisico->setMinimumHeight(240);
    if (QVBoxLayout* content = RecordLayout::pageContent(ctl("tsExamen")))
        content->insertWidget(content->count() - 1, tvFisico, 1);

    // The scale's items by area; the child's own age group stands out.
    QWidget* itemsPage = ctl("tsEscalaEAD");
    QVBoxLayout* itemsBox = RecordLayout::pageContent(itemsPage);
    tvEscala = new GridView(itemsPage, QStringLiteral("gvEscala"));
    tvEscala->BeginUpdate();
    GridColumn* area = tvEscala->addColumn(QStringLiteral("tvEscalaNombre"), QStringLiteral("Nombre"), QStringLiteral("Área"), 200);
    GridColumn* edad = tvEscala->addColumn(QStringLiteral("tvEscalaEdad"), QStringLiteral("Edad"), QStringLiteral("Edad"), 90);
    edad->MergeCells = true;
    edad->Alignment = Qt::AlignCenter;
    tvEscala->addColumn(QStringLiteral("tvEscalaItem"), QStringLiteral("Item"), QStringLiteral("Item"), 50)->Alignment =
        Qt::AlignCenter;
    tvEscala->addColumn(QStringLiteral("tvEscalaEvalua"), QStringLiteral("Evalua"), QStringLiteral("Evalúa"), 420);
    GridColumn* resultado =
        tvEscala->addColumn(QStringLiteral("tvEscalaResultado"), QStringLiteral("Resultado"), QStringLiteral("Resultado"), 70);
    resultado->Kind = GridCellKind::Check;
    resultado->ValueChecked = QStringLiteral("1");
    resultado->ValueUnchecked = QStringLiteral("0");
    resultado->Options.Editing = true;
    // Each area's footer sums the items it passed.
    resultado->GroupSummary = {SummaryKind::Sum, QStringLiteral("0")};
    tvEscala->EndUpdate();
    area->setGroupIndex(0);
    area->setVisible(false);
    tvEscala->OnGetContentStyle = [this](const GridRecord& row, GridColumn*) -> CellStyle* {
        TdmBase* session = dmData();
        if (!session || FGrupoEdad.isEmpty() || row.Values(QStringLiteral("Edad")).toString() != FGrupoEdad)
            return nullptr;
        return session->getStyle(QStringLiteral("StateSU"));
    };
    tvEscala->setDataSource(dsEscala);
    itemsBox->insertWidget(0, tvEscala, 1);

    tvVacuna = new GridView(ctl("tsVacunas"), QStringLiteral("gvVacunas"));
    tvVacuna->setMinimumHeight(320);
    if (QVBoxLayout* content = RecordLayout::pageContent(ctl("tsVacunas")))
        content->insertWidget(content->count() - 1, tvVacuna, 1);

    // A template picture at the top of each advice memo, numbered as its memo.
    for (int i = 0; i < int(std::size(kMemosPlantillaMen5)); ++i) {
        QWidget* memo = ctl(kMemosPlantillaMen5[i]);
        auto* form = qobject_cast<QFormLayout*>(memo->parentWidget()->layout());
        auto* boton = new QToolButton(memo->parentWidget());
        boton->setObjectName(QStringLiteral("imPlantilla%1").arg(i + 1));
        boton->setText(QStringLiteral("Plantillas"));
        boton->setProperty("Tag", i + 1);
        if (form) {
            int row = -1;
            QFormLayout::ItemRole role;
            form->getWidgetPosition(memo, &row, &role);
            form->insertRow(row, QString(), boton);
        }
        connect(boton, &QToolButton::clicked, this, [this, tag = i + 1] {
            if (FPlantillas)
                FPlantillas->open(tag);
        });
    }

    // The chart of each indicator from its group.
    int grafica = 0;
    for (const auto& e : kEnlacesGraficaMen5) {
        QWidget* host = ctl(e.group);
        auto* label = new QLabel(QStringLiteral("(Ver Gráficas)"), host);
        label->setObjectName(tableText(e.name));
        label->setProperty("Tag", grafica);
        label->setCursor(Qt::PointingHandCursor);
        label->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
        if (auto* form = qobject_cast<QFormLayout*>(host->layout()))
            form->addRow(QString(), label);
        FormHelpers::onLeftClick(label, [this, grafica] { LbVerGraficasPTClick(grafica); });
        ++grafica;
    }

    for (const char* name : {"Peso", "Talla"})
        FormControls::onChange(ctl(name), this, [this] { PesoPropertiesEditValueChanged(); });
    FormControls::onChange(ctl("PerimetroCefalico"), this, [this] { PerimetroCefalicoPropertiesEditValueChanged(); });
    // The assessment pages' follow-up answers.
    FRules = new AnswerRules(this, kReglasMen5);
    UnderFiveVisitForm::bindGroups(this, kGruposMen5, [this] { return FCargando; });
    if (auto* cedula = DataEditor::of(ctl("CedulaMadre"))) {
        cedula->OnValidate = [this](QVariant& v, QString& error, bool& refused) {
            if (DataEditor::insideClosing(this) || !dmLocal)
                return;
            error = CedulaMadrePropertiesValidate(v.toString());
            refused = !error.isEmpty();
        };
        // A document whose look-up failed when it was left is looked up again by the save.
        markCodeBox(*cedula);
    }
}

ClinicalDataModule* TfrmClinicalHistoryFormsMen5::createDataModule()
{
    auto* dm = new TdmClinicalHistoryForms(this);
    dm->addDataSet({.name = QStringLiteral("tbFisico"), .fields = FindingsGrid::fields()})->OnNewRecord =
        FindingsGrid::startNormal;
    dm->addDataSets({{.name = QStringLiteral("tbEscala"),
                      .fields = {{QStringLiteral("Codigo"), ftString, 8},
                                 {QStringLiteral("Nombre"), ftString, 120},
                                 {QStringLiteral("ValorCar"), ftMemo},
                                 {QStringLiteral("Item"), ftString, 20},
                                 {QStringLiteral("Evalua"), ftMemo},
                                 {QStringLiteral("Edad"), ftString, 20},
                                 {QStringLiteral("ValorInt"), ftInteger},
                                 {QStringLiteral("Resultado"), ftInteger}},
                      .beforePost = UnderFiveVisitForm::scaleRowBeforePost},
                     {.name = QStringLiteral("tbVacuna")},
                     {.name = QStringLiteral("tbVacunaFld"),
                      .fields = ClinicalDataModule::vacunaFldFields()},
                     {.name = QStringLiteral("tbDatoGrf"),
                      .fields = ClinicalDataModule::datoGrfFields()}});
    // A new item starts not passed.
    dm->requireDataSet(QStringLiteral("tbEscala")).OnNewRecord = [](TClientDataSet& ds) {
        ds.FieldByName(QStringLiteral("Resultado"))->SetAsInteger(0);
    };
    return dm;
}

void TfrmClinicalHistoryFormsMen5::doCreateForm(StringList& AParams)
{
    CareEventForm::doCreateForm(AParams);
    // From now on every item answered scores the scale; the opening scored nothing.
    dataset(QStringLiteral("tbEscala"))->AfterPost = [this](TClientDataSet&) { CalcularTotalesEscala(); };
}

void TfrmClinicalHistoryFormsMen5::CalcularTotalesEscala()
{
    UnderFiveVisitForm::scoreScale(this, *dataset(QStringLiteral("tbEscala")), dataset(QStringLiteral("tbParams")), tvEscala,
                                   FItemIdI, FGrupoEdad);
}

void TfrmClinicalHistoryFormsMen5::setIniParams()
{
    CareEventForm::setIniParams();
    pcAtencion->setCurrentWidget(ctl("tsBasicos"));
    for (const char* name : {"LbValoracionMGruesa", "lbvaloracionMotFino", "lbvaloracionleng", "lbvaloracionPsocial",
                             "lbvaloraciontotal", "NomDiagnosticoPpal", "NomDiagnosticoRel1", "NomDiagnosticoRel2",
                             "NomDiagnosticoRel3"})
        FormControls::setValue(ctl(name), QString());
    // The edit copy is offered whenever the right keeps its handler.
    acEditar->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });
    if (TdmBase* session = dmData())
        FormHelpers::setActionImages(session, *acManager);
}

void TfrmClinicalHistoryFormsMen5::readMemberParams(const StringList& AParams)
{
    bool ok = false;
    FTipoConsId = AParams.values(QStringLiteral("TipoConsId")).trimmed().toInt(&ok);
    if (!ok)
        FTipoConsId = 0;
    FPlantillas = new TemplatePicker(this, FFormId);
    for (int i = 0; i < int(std::size(kMemosPlantillaMen5)); ++i)
        FPlantillas->addMemo(i + 1, ctl(kMemosPlantillaMen5[i]));
    // A template of any other number goes to the good-treatment advice.
    FPlantillas->setDefaultMemo(ctl("Recomendaciones"));
}

void TfrmClinicalHistoryFormsMen5::afterOpeningCall()
{
    TClientDataSet* escala = dataset(QStringLiteral("tbEscala"));
    escala->SetIndexFieldNames(QStringLiteral("ValorInt"));
    escala->First();
    TClientDataSet* plan = dataset(QStringLiteral("tbVacuna"));
    if (plan->Active() && plan->FindField(QStringLiteral("OrdenId")))
        plan->SetIndexFieldNames(QStringLiteral("OrdenId"));
    FVacunas = new VaccinePlanGrid(tvVacuna, FIngresoId);
    FVacunas->createColumns(23);
    if (TdmBase* session = dmData())
        FVacunas->setStyles(session, kColoresVacuna);
    dsFisico->SetDataSet(dataset(QStringLiteral("tbFisico")));
    dsEscala->SetDataSet(escala);
    dsVacuna->SetDataSet(plan);
    tvVacuna->setDataSource(dsVacuna);
    FVacunas->buildGroups();
    tvEscala->expandAll();
}

void TfrmClinicalHistoryFormsMen5::ConfigurarBeneficiario(TClientDataSet& AHistoria)
{
    if (!AHistoria.Active() || AHistoria.IsEmpty())
        return;
    FormHelpers::selectValue(findChild<ImageComboBox*>(QStringLiteral("NivelEducativo")),
                             fieldText(&AHistoria, QStringLiteral("NivEducacion")));
    FormHelpers::selectValue(findChild<ImageComboBox*>(QStringLiteral("PertenenciaEtnica")),
                             fieldText(&AHistoria, QStringLiteral("GrupoEtnia")));
}

void TfrmClinicalHistoryFormsMen5::CrearRegistroNuevo()
{
    CareEventForm::CrearRegistroNuevo();
    TClientDataSet* historia = dataset(QStringLiteral("tbBenefi"));
    loadVisitProgramme(false, historia);
    ConfigurarDiagnostico(*dataset(QStringLiteral("tbPrograma")));
    ConfigurarBeneficiario(*historia);
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar")))
        TFormUtil::cargarDataForm(this, datos);
    if (FTipoConsId == 1 && FFechaIni.isValid())
        FormControls::setValue(ctl("FechaPrimeraVezMen5"), QDateTime(FFechaIni.date(), QTime(0, 0)));
    pcEscalaEAD->setCurrentWidget(ctl("tsEscalaEAD"));
}

void TfrmClinicalHistoryFormsMen5::ModificarRegistro()
{
    CareEventForm::ModificarRegistro();
    pcEscalaEAD->setCurrentWidget(ctl("tsEscalaEAD"));
}

void TfrmClinicalHistoryFormsMen5::ConsultarRegistro()
{
    CareEventForm::ConsultarRegistro();
    pcEscalaEAD->setCurrentWidget(ctl("tsResumenEAD"));
    for (const auto& e : kEnlacesGraficaMen5)
        ctl(e.name)->hide();
}

void TfrmClinicalHistoryFormsMen5::CargarDatosForm()
{
    {
        // The answers arrive without running their rules; then each follow-up box takes
        // the state its loaded answer gives it.
        auto hold = FRules->holdForLoad();
        FCargando = true;
        TClientDataSet* escala = dataset(QStringLiteral("tbEscala"));
        const auto totales = escala->AfterPost;
        escala->AfterPost = {};
        const FormHelpers::ScopeExit done([this, escala, totales] {
            FCargando = false;
            escala->AfterPost = totales;
        });
        CareEventForm::CargarDatosForm();
    }
    // The groups open or close as the record's answers say and keep what it holds: only an
    // answer clicked empties a group (a record may hold marks its question left unanswered).
    for (const UnderFiveGroup& g : kGruposMen5)
        FormControls::setControlsActive(ctl(g.group), QString::fromLatin1(g.excepted),
                                        FormControls::valueText(ctl(g.question)) == QLatin1String("SI"), false);
}

void TfrmClinicalHistoryFormsMen5::saveCheckConditions(SaveChecks& AChecks)
{
    AChecks.rule("garganta", [this] {
        pcAtencion->setCurrentWidget(ctl("tsEvaluacion3"));
        return false;
    });
}

QString TfrmClinicalHistoryFormsMen5::edadCRText() const
{
    return QString::number(EdadCR, 'g', 15);
}

void TfrmClinicalHistoryFormsMen5::MostrarDatosForm()
{
    TClientDataSet* ingreso = dataset(QStringLiteral("tbIngreso"));
    // From five years on there is no head circumference to take.
    if (fieldInt(ingreso, QStringLiteral("EdadAA")) > 4) {
        ctl("PerimetroCefalico")->setEnabled(false);
        if (QLabel* label = FormControls::labelOf(ctl("PerimetroCefalico")))
            label->setEnabled(false);
    }
    showPlainPatientHeader(QStringLiteral("Edad"));
    ASexoMF = ingresoText(QStringLiteral("SexoMF"));
    const QDateTime nacimiento = fechaDe(ingreso, "FechaNac");
    const QDateTime entrada = fechaDe(ingreso, "FechaEnt");
    if (nacimiento.isValid() && entrada.isValid()) {
        EdadMM = int(std::abs(naive::toSerial(entrada) - naive::toSerial(nacimiento)) / 30.4375);
        EdadCR = AgeMath::chartAgeMonths(nacimiento, entrada);
        const ChildGrowth::AgeBand band = ChildGrowth::ageBand(EdadMM);
        FGrupoEdad = band.group;
        FItemIdI = band.firstItem;
    }
    for (const char* name : {"lbEdadTE", "lbEdadPCE", "lbEdadIMCE", "lbEdadPE"})
        FormControls::setValue(ctl(name), edadCRText() + QStringLiteral(" Meses"));
    FormControls::setValue(ctl("lbEdad"), ingresoText(QStringLiteral("Edad")));
    for (const char* name : {"lbSexo", "lbSexoTE", "lbSexoPCE", "lbSexoIMCE", "lbSexoPE"})
        FormControls::setValue(ctl(name), ingresoText(QStringLiteral("SexoCalc")));
    tvEscala->refresh();
    // Values the care programme presets cannot be changed.
    if (FOperation != rcCon)
        lockProgrammeValues({{QStringLiteral("FinalidadConsulta"), QStringLiteral("Finalidad")},
                             {QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaExt")}});
}

void TfrmClinicalHistoryFormsMen5::PesoPropertiesEditValueChanged()
{
    double peso = 0;
    double talla = 0;
    numberValue(ctl("Peso"), peso);
    numberValue(ctl("Talla"), talla);
    double imc = 0;
    if (peso > 0 && talla > 0) {
        try {
            imc = Scales::bodyMassIndex(peso, talla);
            // A stored record's values keep the flags stored with them.
            if (classifies()) {
                // From five years on there is no weight for length to class.
                if (EdadCR < 60)
                    Desviacion(GrowthIndicator::WeightForHeight, talla, peso);
                Desviacion(GrowthIndicator::HeightForAge, EdadCR, talla);
                Desviacion(GrowthIndicator::BmiForAge, EdadCR, imc);
                Desviacion(GrowthIndicator::WeightForAge, EdadCR, peso);
            }
        } catch (...) {
            // The index of a failed classification is not kept; the record stays as typed.
            imc = 0;
        }
    }
    FormControls::setValue(ctl("IMC"), imc);
    FormControls::setValue(ctl("PesoPT"), value("Peso"));
    FormControls::setValue(ctl("PesoPE"), value("Peso"));
    FormControls::setValue(ctl("TallaPT"), value("Talla"));
    FormControls::setValue(ctl("TallaTE"), value("Talla"));
    FormControls::setValue(ctl("IMCE"), value("IMC"));
}

void TfrmClinicalHistoryFormsMen5::PerimetroCefalicoPropertiesEditValueChanged()
{
    FormControls::setValue(ctl("PerimetroCef"), value("PerimetroCefalico"));
    double perimetro = 0;
    if (classifies() && numberValue(ctl("PerimetroCefalico"), perimetro) && perimetro > 0)
        Desviacion(GrowthIndicator::HeadForAge, EdadCR, perimetro);
}

bool TfrmClinicalHistoryFormsMen5::classifies() const
{
    return formReady() && FOperation != rcCon;
}

void TfrmClinicalHistoryFormsMen5::Desviacion(GrowthIndicator AIndicator, double AAbscisa, double AValor)
{
    const GrowthTable& tabla = *GrowthClassifier::table(GrowthRecord::UnderFive, AIndicator);
    TClientDataSet* referencia = dataset(QStringLiteral("tbParamsGrf"));
    // The rows of the indicator classed before never class this one: a reply without a
    // reference table leaves none.
    referencia->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getParamGrafCyD"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Sexo"), ASexoMF);
        call->AddParam(QStringLiteral("GraficaId"), GrowthClassifier::curveCode(AIndicator, EdadCR));
        call->AddParam(QStringLiteral("ParamId"), FloatToStr(AAbscisa));
        call->getDataSet(referencia);
    }
    // Each reference row in turn: the last one decides. None leaves the flags as they were.
    if (!referencia->Active())
        return;
    for (referencia->First(); !referencia->Eof(); referencia->Next())
        GrowthClassifier::showBand(this, tabla,
                                   GrowthClassifier::classify(tabla, GrowthClassifier::cutsOf(*referencia), AValor));
}

QString TfrmClinicalHistoryFormsMen5::CedulaMadrePropertiesValidate(const QString& ADocumento)
{
    return MotherLookup::validate(this, *dmLocal->svrCont, ADocumento);
}

// ---------------------------------------------------------------- charts

void TfrmClinicalHistoryFormsMen5::acGraficaExecute()
{
    StringList params{QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId")),
                      QStringLiteral("EdadMM=") + edadCRText()};
    OpenNewForm(QStringLiteral("CLINICALHISTORYFORMS.BPL"), QStringLiteral("TfrmClinicalHistoryFormsMen5Grfs"), &params, {},
                true);
}

void TfrmClinicalHistoryFormsMen5::LbVerGraficasPTClick(int AGraficaId)
{
    TClientDataSet* datos = dataset(QStringLiteral("tbDatoGrf"));
    datos->EmptyDataSet();
    if (FOperation == rcAdd) {
        datos->Append();
        const QDateTime entrada = fechaDe(dataset(QStringLiteral("tbIngreso")), "FechaEnt");
        if (entrada.isValid())
            datos->FieldByName(QStringLiteral("FechaReg"))->SetAsDateTime(entrada);
        const struct {
            const char* field;
            const char* control;
        } medidas[] = {{"Peso", "Peso"}, {"Talla", "Talla"}, {"Perimetrocefalico", "PerimetroCefalico"}, {"IMC", "IMC"}};
        for (const auto& m : medidas) {
            double v = 0;
            numberValue(ctl(m.control), v);
            datos->FieldByName(tableText(m.field))->SetAsFloat(v);
        }
        datos->FieldByName(QStringLiteral("ParamId"))->SetAsFloat(EdadCR);
        datos->Post();
    }
    StringList params{QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId")),
                      QStringLiteral("EdadMM=") + edadCRText()};
    params.addObject(QStringLiteral("Datos"), datos);
    params.add(QStringLiteral("GraficaId=") + QString::number(AGraficaId));
    FormHelpers::showModalForm(*this, QStringLiteral("CLINICALHISTORYFORMS.BPL"),
                               QStringLiteral("TfrmClinicalHistoryFormsMen5Grfc"), params);
}
