#pragma once
// The chronic-disease consultation (diabetes and hypertension, with the kidney-disease
// follow-up) as the morbidity and the prevention programmes both record it: its value
// lists ("Caption=Code" lines separated by "|", as the programme's records store them),
// its pages, the sections a first consultation declares assessed and the answers its
// save requires. Each form takes these tables and states its own differences.
#include "health/formengine/RecordLayout.h"

namespace ChronicCodes {

inline constexpr const char* kSiNo = "Si=SI|No=NO";
inline constexpr const char* kSiNoAveces = "Si=SI|No=NO|A veces=AV";
inline constexpr const char* kSiNoLista = "SI=SI|NO=NO";

inline constexpr const char* kEstadoNutricional =
    "1. Delgadez Severa (<16)=1|2. Delgadez Moderada (16 a 16,99)=2|3. Delgadez Aceptable (17 a 18,49)=3|"
    "4. Normal (18,50 a 24,99)=4|5. Sobrepeso (>=25)=5|6. Preobeso (25 a 29,99)=6|7. Obeso (>=30)=7|"
    "8. Obeso Tipo 1 (30 a 34,99)=8|9. Obeso Tipo 2 (35 a 39,99)=9|10. Obeso Tipo 3 (>=40)=10";
inline constexpr const char* kIndicadorHTA =
    "0. Controlado (Sist < 140) (Diast < 90)=0|1. Leve (Sist 140 a 159) (Diast 90 a 99)=1|"
    "2. Moderada (Sist 160 a 179) (Diast 100 a 109)=2|3. Severa (Sist >= 180) (Diast >= 110)=3";
inline constexpr const char* kIndicadorTFG =
    "0. Normal=0|1. Daño renal con TFG normal o alta. >= 90=1|2. Daño renal con leve baja de TFG. 60 a 89=2|"
    "3A. Disminución Moderada de TFG. 45 a 59=31|3B. Disminución Moderada de TFG. 30 a 44=32|"
    "4. Disminución Severa de TFG. 15 a 29=4|5. Falla Renal o Dialisis. TFG < 15=5|998. No Aplica=998|"
    "999. No hay Reporte=999";
inline constexpr const char* kERC =
    "0. No presenta Enfermedad Renal Crónica=0|1. Si presenta Enfermedad Renal Crónica=1|"
    "2. Indeterminado o sin ERC=2|3. El usuario no ha sido estudiado para ERC=3";
inline constexpr const char* kRecibio =
    "1. Sí recibió=1|2. No recibió, no fue formulado=2|3. No recibió, aunque fue formulado=3|98. No aplica=98|"
    "99. Sin dato=99";
inline constexpr const char* kIndicadorCardio = "Bajo=1|Moderado=2|Alto=3|Muy Alto=4";
inline constexpr const char* kTipoDiabetisM =
    "Tipo I. Insulinodependiente=1|Tipo II. Insulinodependiente=2|Tipo III. No Insulinodependiente=3";
inline constexpr const char* kPertenenciaEtnica =
    "Indigena=1|ROM(gitano)=2|Raizal(Archipielago de San Andres y Providencia)=3|Palenquero de San Basilio=4|"
    "Negro(a),Mulato(a),Afrocolombiano(a) o Afro descendiente=5|Ninguna de las Anteriores=6";
inline constexpr const char* kNivelEducativo =
    "Ninguno=13|Preescolar=1|Básica Primaria=2|Básica Secundaria(Bachillerato Básico)=3|"
    "Media Académica o Clásica(Bachillerato Básico)=4|Media Técnica (Bachillerato Técnico)=5|Normalista=6|"
    "Técnico Profesional=7|Tecnológica=8|Profesional=9|Especializacion=10|Maestría=11|Doctorado=12";
inline constexpr const char* kEstadoCivil = "Soltero(a)=SO|Casado(a)=CA|Unión libre=UL|Separado(a)=SE|Viudo(a)=VI";
inline constexpr const char* kNivelSocioeconomico =
    "1. Bajo - Bajo=1|2. Bajo=2|3. Medio - Bajo=3|4. Medio=4|5. Medio - Alto=5|6. Alto=6";
inline constexpr const char* kPoblacionEspecial =
    "1. Indigenes=1|3. Madres Comunitarias=3|5. Otro Grupo Poblacional=5|7. Discapacitados=7|8. Desmovilizados=8|"
    "9. Desplazados=9|10. Población ROM-Gitano=10|11. Población Raizal=11|16. Afrocolombiano=16|"
    "31. Adulto Mayor=31|32. Cabeza de Familia=32|33. Embarazada=33|37. Victima de Violencia Armada=37";
inline constexpr const char* kRemEspecialista =
    "1. Medicina Interna=1|2. Nutrición=2|3. Oftalmologia=3|4. Ortopedia=4|5. Psicologia=5|6. Nefrología=6|"
    "7. Neurología =7";
inline constexpr const char* kRemOtroPyP =
    "1. Vacunación=1|2. Planificación Familiar=2|3. Salud Oral=3|4. Cancer de Cervix=4|5. Salud Visual=5|"
    "6. Cancer de Mama=6";
inline constexpr const char* kTipoDiagnostico = "Impresión Diagnóstica=1|Confirmado Nuevo=2|Confirmado Repetido=3";
inline constexpr const char* kVisualEOftalmo = "Normal=N|Anormal=A";
inline constexpr const char* kVisualAgudeza = "Con alteraciones=CA|Sin alteraciones=SA";
inline constexpr const char* kAgudezaVisual = "0|3|4|5|6|7|8|9";


using K = LayoutKind;

// The consultation's pages as the morbidity programme records it.
inline constexpr LayoutRow kPaginas[] = {
    {K::Page, "tsBasicos", "Datos Básicos"},
    {K::Date, "FechaPrimeraVezDiab", "Fecha Primera Vez :", nullptr, 1, 120, nullptr, 0, true},
    {K::Date, "FechaUltAtencion", "Fecha Última Atención :", nullptr, 1, 120},
    {K::Group, "gbPersonal", " Información Personal "},
    {K::Lookup, "Ocupacion", "Ocupación * :", nullptr, 1, 100},
    {K::Label, "NombreOcupacion", nullptr, nullptr, 1},
    {K::List, "NivelEducativo", "Nivel Educativo * :", kNivelEducativo, 1},
    {K::List, "PertenenciaEtnica", "Pertenencia Etnica * :", kPertenenciaEtnica, 1},
    {K::List, "EstadoCivil", "Estado Civil :", kEstadoCivil, 1},
    {K::List, "NivelSocioeconomico", "Nivel Socioeconómico :", kNivelSocioeconomico, 1},
    {K::Text, "Procedencia", "Procedencia :", nullptr, 1},
    {K::List, "PoblacionEspecial", "Población Especial :", kPoblacionEspecial, 1},
    {K::Group, "gbMotivo", "Motivo de la Consulta"},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 1},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 1},

    {K::Page, "tsFamiliares", "Antecedentes Familiares"},
    {K::Group, "Familiares", " Antecedentes Médicos Familiares "},
    {K::Check, "HipertensionFam", "Hipertensión Arterial", nullptr, 1},
    {K::Check, "DiabetesFam", "Diabetes", nullptr, 1},
    {K::Check, "CardiopatiaFam", "Cardiopatías", nullptr, 1},
    {K::Check, "EnfRenalFam", "Enfermedad Renal", nullptr, 1},
    {K::Check, "ACVFam", "Accidente Cerebrovascular", nullptr, 1},
    {K::Check, "DislipidemiaFam", "Dislipidemia", nullptr, 1},
    {K::Check, "ObesidadFam", "Obesidad", nullptr, 1},
    {K::Check, "EnferMentalesFam", "Enfermedades Mentales", nullptr, 1},
    {K::Check, "CancerSenoFam", "Cáncer de Seno", nullptr, 1},
    {K::Check, "CancerUteroFam", "Cáncer de Útero", nullptr, 1},
    {K::Check, "CancerEstomagoFam", "Cáncer de Estómago", nullptr, 1},
    {K::Check, "CancerColonFam", "Cáncer Colo Rectal", nullptr, 1},
    {K::Check, "CancerProstataFam", "Cáncer de Próstata", nullptr, 1},
    {K::Memo, "OtrosAntecedentesFam", "Otros Antecedentes :", nullptr, 1},
    {K::Group, "AntHereditarios", " Antecedentes Hereditarios "},
    {K::Memo, "AntHeredaHermanos", "Hermanos :", nullptr, 1},
    {K::Memo, "AntHeredaAbuelos", "Abuelos :", nullptr, 1},
    {K::Memo, "AntHeredaPadres", "Padres :", nullptr, 1},
    {K::Memo, "AntHeredaHijos", "Hijos :", nullptr, 1},

    {K::Page, "tsPersonales", "Antecedentes Personales"},
    {K::Group, "Personales", " Antecedentes Personales "},
    {K::Check, "Hipercolesterolemia", "Hipercolesterolemia", nullptr, 1},
    {K::Check, "EnfCardiovascular", "Enfermedad Cardiovascular", nullptr, 1},
    {K::Check, "EnfRenal", "Enfermedad Renal", nullptr, 1},
    {K::Check, "EnfCerebrovascular", "Enfermedad Cerebrovascular", nullptr, 1},
    {K::Check, "Tabaquismo", "Tabaquismo", nullptr, 1},
    {K::Check, "Alcoholismo", "Alcoholismo", nullptr, 1},
    {K::Check, "CancerSeno", "Cáncer de Seno", nullptr, 1},
    {K::Check, "CancerUtero", "Cáncer de Útero", nullptr, 1},
    {K::Check, "CancerOvario", "Cáncer de Ovario", nullptr, 1},
    {K::Check, "CancerCervix", "Cáncer de Cérvix", nullptr, 1},
    {K::Check, "CancerProstata", "Cáncer de Próstata", nullptr, 1},
    {K::Text, "AntQuirurgicos", "Quirúrgicos :", nullptr, 1},
    {K::Text, "AntAlergicos", "Alérgicos :", nullptr, 1},
    {K::Text, "AntPatologicos", "Patológicos :", nullptr, 1},
    {K::Text, "AntHospitalizacion", "Hospitalizaciones :", nullptr, 1},
    {K::Text, "Mamografia", "Mamografía :", nullptr, 1},
    {K::Text, "Citologia", "Citología :", nullptr, 1},
    {K::Text, "PSA", "PSA :", nullptr, 1},
    {K::Text, "SangreOculta", "Sangre Oculta :", nullptr, 1},
    {K::Group, "gbGestacion", " Antecedentes Gineco-Obstétricos "},
    {K::Number, "Gestaciones", "Gestaciones :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "PartosNormal", "Partos :", nullptr, 1, 60},
    {K::Number, "Cesarias", "Cesáreas :", nullptr, 1, 60},
    {K::Number, "Abortos", "Abortos :", nullptr, 1, 60},
    {K::Number, "Ectopicos", "Ectópicos :", nullptr, 1, 60},
    {K::Number, "PartosVivos", "Nacidos Vivos :", nullptr, 1, 60},
    {K::Number, "PartosMuertos", "Nacidos Muertos :", nullptr, 1, 60},
    {K::Number, "Mortinatos", "Mortinatos :", nullptr, 1, 60},
    {K::Number, "Macrosomicos", "Macrosómicos :", nullptr, 1, 60},
    {K::Group, "gbCronicos", "Datos Programa Crónicos"},
    {K::Date, "FechaIngresoHTA", "Fecha Ingreso al Programa :", nullptr, 1, 120},
    {K::UpperText, "EtiologiaERC", "Etiología ERC :", nullptr, 1},
    {K::Choice, "ValoracionMINefrologia", "Valoración por Medicina Interna o Nefrología :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "HTA", "Hipertensión Arterial (HTA) :", kSiNo, 1, 0, "NO", 2},
    {K::Date, "FechaDxHTA", "Fecha Diagnóstico HTA :", nullptr, 1, 120, nullptr, 0, true},
    {K::Number, "EdadDxHTA", "Edad al Diagnóstico HTA :", nullptr, 1, 60, nullptr, 0, true},
    {K::Choice, "DiabetisM", "Diabetes Mellitus (DM) :", kSiNo, 1, 0, "NO", 2},
    {K::Date, "FechaDxDiabetisM", "Fecha Diagnóstico DM :", nullptr, 1, 120, nullptr, 0, true},
    {K::Number, "EdadDxDiabetis", "Edad al Diagnóstico DM :", nullptr, 1, 60, nullptr, 0, true},
    {K::List, "TipoDiabetisM", "Tipo de Diabetes :", kTipoDiabetisM, 1, 0, nullptr, 0, true},

    {K::Page, "tsHabitos", "Hábitos Personales"},
    {K::Group, "gbHabitos", nullptr},
    {K::Group, "ActividadFis", "Actividad Física"},
    {K::Text, "TipoEjercicio", "Tipo de Ejercicio :", nullptr, 1},
    {K::Number, "Dias", "Días por Semana :", nullptr, 1, 60},
    {K::Text, "Duracion", "Duración :", nullptr, 1},

    {K::Page, "tsExamen", "Examen Físico"},
    {K::Group, "gbFisico", nullptr},

    {K::Page, "tsSignos", "Signos Vitales y Antropológicos"},
    {K::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 1},
    {K::Group, "gbMedidas", " Medidas "},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 1, 80},
    {K::Number, "Talla", "Talla (cms) * :", nullptr, 1, 80},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 1, 80, nullptr, 0, true},
    {K::Number, "PesoIdeal", "Peso Ideal (Kg) :", nullptr, 1, 80},
    {K::List, "EstadoNutricional", "Estado Nutricional :", kEstadoNutricional, 1},
    {K::Number, "PerAbdominal", "Perímetro Abdominal (cms) :", nullptr, 1, 80},
    {K::Choice, "RiesgoPerimAbdominal", "Riesgo por Perímetro Abdominal :", kSiNo, 1, 0, nullptr, 2},
    {K::Number, "Temperatura", "Temperatura * :", nullptr, 1, 80},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 1, 80},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 1, 80},
    {K::Number, "PerMuneca", "Perímetro de Muñeca (cms) * :", nullptr, 1, 80},
    {K::Number, "cintura", "Cintura (cms) * :", nullptr, 1, 80},
    {K::Group, "gbTension", " Tensión Arterial "},
    {K::Number, "TASentadoS", "Sentado Sístole :", nullptr, 1, 60},
    {K::Number, "TASentadoD", "Sentado Diástole :", nullptr, 1, 60},
    {K::Number, "TAAcostadoS", "Acostado Sístole :", nullptr, 1, 60},
    {K::Number, "TAAcostadoD", "Acostado Diástole :", nullptr, 1, 60},
    {K::Number, "TAParadoS", "Parado Sístole :", nullptr, 1, 60},
    {K::Number, "TAParadoD", "Parado Diástole :", nullptr, 1, 60},
    {K::Number, "TAPromedioS", "Promedio Sístole :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "TAPromedioD", "Promedio Diástole :", nullptr, 1, 60, nullptr, 0, true},
    {K::List, "IndicadorHTA", "Clasificación HTA :", kIndicadorHTA, 1},
    {K::Choice, "TensionControlada", "Tensión Controlada :", kSiNo, 1, 0, nullptr, 2},
    {K::Group, "gbRenal", " Glicemia, Lesión de Órgano Blanco y Función Renal "},
    {K::Number, "GlucoAyunas", "Glucometría en Ayunas :", nullptr, 1, 80},
    {K::Number, "GlucoPost", "Glucometría Postprandial :", nullptr, 1, 80},
    {K::Choice, "LesionTejidoBlando", "Lesión de Órgano Blanco :", kSiNo, 1, 0, nullptr, 2},
    {K::Text, "edDiscapLOB", "Cuál :", nullptr, 1, 0, nullptr, 0, true},
    {K::Number, "Creatinina", "Creatinina (mg/dl) :", nullptr, 1, 80},
    {K::Text, "TFG", "Tasa de Filtración Glomerular :", nullptr, 1, 80},
    {K::List, "IndicadorTFG", "Estadio Renal :", kIndicadorTFG, 1},
    {K::List, "cbERC", "Enfermedad Renal Crónica :", kERC, 1},
    {K::Date, "FechaDxERC", "Fecha Diagnóstico ERC :", nullptr, 1, 120, nullptr, 0, true},
    {K::List, "IndicadorCardio", "Riesgo CardioVascular * :", kIndicadorCardio, 1},
    {K::Text, "edElectrocardiograma", "Electrocardiograma :", nullptr, 1},
    {K::Group, "gbVisual", "Valoración de la salud visual"},
    {K::Choice, "VisualEOftalmo", "Examen Oftalmológico :", kVisualEOftalmo, 1, 0, nullptr, 2},
    {K::Choice, "VisualAgudeza", "Agudeza Visual :", kVisualAgudeza, 1, 0, nullptr, 2},
    {K::List, "VisualEOd", "Agudeza Ojo Derecho :", kAgudezaVisual, 1, 80},
    {K::List, "VisualEOi", "Agudeza Ojo Izquierdo :", kAgudezaVisual, 1, 80},
    {K::Text, "VisualRutaEspec", "Ruta Especial :", nullptr, 1},
    {K::Memo, "VisualObservac", "Observaciones :", nullptr, 1},

    {K::Page, "tsEducacion", "Educación y Síntomas"},
    {K::Group, "gbEduSalud", nullptr},
    {K::Group, "Sintomas", "Síntomas Actuales"},
    {K::Check, "Polifagia", "Polifagia", nullptr, 1},
    {K::Check, "Polidipsia", "Polidipsia", nullptr, 1},
    {K::Check, "Poliuria", "Poliuria", nullptr, 1},
    {K::Check, "PerdidaPeso", "Pérdida de Peso", nullptr, 1},
    {K::Check, "Cefalea", "Cefalea", nullptr, 1},
    {K::Check, "Mareo", "Mareo", nullptr, 1},
    {K::Check, "Vertigo", "Vértigo", nullptr, 1},
    {K::Check, "Tinnitus", "Tinnitus", nullptr, 1},
    {K::Check, "Fosfenos", "Fosfenos", nullptr, 1},
    {K::Check, "VisionBorrosa", "Visión Borrosa", nullptr, 1},
    {K::Check, "DolorPrecordial", "Dolor Precordial", nullptr, 1},
    {K::Check, "Palpitaciones", "Palpitaciones", nullptr, 1},
    {K::Check, "Disnea", "Disnea", nullptr, 1},
    {K::Check, "Edemas", "Edemas", nullptr, 1},
    {K::Check, "Parestesias", "Parestesias", nullptr, 1},
    {K::Check, "Claudicacion", "Claudicación", nullptr, 1},
    {K::Check, "Nicturia", "Nicturia", nullptr, 1},
    {K::Check, "Astenia", "Astenia", nullptr, 1},

    {K::Page, "tsLaboratorio", "Laboratorio y Tratamiento Actual"},
    {K::Group, "gbLaboratorio", nullptr},
    {K::Group, "TratamientoFarma", "Tratamiento Farmacológico"},
    {K::Text, "Caaptopril", "Captopril :", nullptr, 1},
    {K::Text, "Enelapril", "Enalapril :", nullptr, 1},
    {K::Text, "Losartan", "Losartán :", nullptr, 1},
    {K::Text, "Nifedipino", "Nifedipino :", nullptr, 1},
    {K::Text, "Amlodipino", "Amlodipino :", nullptr, 1},
    {K::Text, "Clonidina", "Clonidina :", nullptr, 1},
    {K::Text, "Glibenclamida", "Glibenclamida :", nullptr, 1},
    {K::Text, "Insulina", "Insulina :", nullptr, 1},
    {K::Text, "Metformina", "Metformina :", nullptr, 1},
    {K::Text, "Metoprolol", "Metoprolol :", nullptr, 1},
    {K::Text, "Carvedilol", "Carvedilol :", nullptr, 1},
    {K::Memo, "OtrosMedicamentos", "Otros Medicamentos :", nullptr, 1},
    {K::Memo, "Tratamiento", "Tratamiento :", nullptr, 1},
    {K::List, "cbIECA", "Recibe IECA :", kRecibio, 1},
    {K::List, "cbARA2", "Recibe ARA II :", kRecibio, 1, 0, nullptr, 0, true},

    {K::Page, "tsDieta", "Regimen Dietético y Actividad Física"},
    {K::Group, "gbDesayuno", " Desayuno "},
    {K::Choice, "DesFruta", "Fruta :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "DesPan", "Pan :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "DesGrasa", "Grasa :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "DesLeche", "Leche :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Memo, "DesLista", "Lista :", nullptr, 1},
    {K::Group, "gbOnces", " Media Mañana "},
    {K::Choice, "OncesPan", "Pan :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "OncesLeche", "Leche :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "OncesFruta", "Fruta :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Group, "gbAlmuerzo", " Almuerzo "},
    {K::Choice, "AlmCarne", "Carne :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "AlmPan", "Pan :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "AlmVerdura", "Verdura :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "AlmFruta", "Fruta :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "AlmGrasa", "Grasa :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Memo, "AlmLista", "Lista :", nullptr, 1},
    {K::Group, "gbTarde", " Media Tarde "},
    {K::Choice, "TardePan", "Pan :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "TardeLeche", "Leche :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "TardeFruta", "Fruta :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Group, "gbCena", " Cena "},
    {K::Choice, "CenaCarne", "Carne :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "CenaPan", "Pan :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "CenaVerdura", "Verdura :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "CenaFruta", "Fruta :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "CenaGrasa", "Grasa :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Memo, "CenaLista", "Lista :", nullptr, 1},

    {K::Page, "tsDiagnostico", " Diagnóstico "},
    {K::Lookup, "DiagnosticoPpal", "Diagnóstico Principal * :", nullptr, 1, 100},
    {K::Label, "NomDiagnosticoPpal", nullptr, nullptr, 1},
    {K::Lookup, "DiagnosticoRel1", "Diagnóstico Relacionado 1 :", nullptr, 1, 100},
    {K::Label, "NomDiagnosticoRel1", nullptr, nullptr, 1},
    {K::Lookup, "DiagnosticoRel2", "Diagnóstico Relacionado 2 :", nullptr, 1, 100},
    {K::Label, "NomDiagnosticoRel2", nullptr, nullptr, 1},
    {K::Lookup, "DiagnosticoRel3", "Diagnóstico Relacionado 3 :", nullptr, 1, 100},
    {K::Label, "NomDiagnosticoRel3", nullptr, nullptr, 1},
    {K::List, "TipoDiagnostico", "Tipo Diagnóstico Principal * :", kTipoDiagnostico, 1},
    {K::Memo, "DiagnosticoMedico", "Análisis y Conducta :", nullptr, 1},
    {K::List, "CausaExtConsulta", "Causa Externa * :", nullptr, 1},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 1},
    {K::Memo, "Observaciones", "Observaciones :", nullptr, 1},
    {K::List, "RemEspecialista", "Remisión a Especialista :", kRemEspecialista, 1},
    {K::List, "RemOtroPyP", "Remisión a otro Programa :", kRemOtroPyP, 1},
    {K::Date, "ProximaCitaCronico", "Próxima Cita :", nullptr, 1, 120},
    {K::Choice, "cbHTAControlado", "HTA Controlado por Cifras Tensionales :", kSiNo, 1, 0, nullptr, 2, true},
    {K::Choice, "cbDMControlado", "DM Controlado por Meta Terapeutica :", kSiNo, 1, 0, nullptr, 2, true},
};

// The sections a first-time consultation declares assessed, each with its mark, the
// control its refusal focuses and the refusal.
struct Section {
    const char* group;
    const char* mark;
    const char* focus;
    const char* message;
};
inline constexpr Section kSecciones[] = {
    {"Familiares", "ValoradoAntFam", "EnferMentalesFam",
     "No se ha indicado si se ha realizado la Valoración de los Antecedentes Médicos Familiares"},
    {"AntHereditarios", "ValoradoAntHered", "AntHeredaAbuelos",
     "No se ha indicado si se ha realizado la Valoración de los Antecedentes Hereditarios"},
    {"ActividadFis", "ValoradoActividadFis", "TipoEjercicio",
     "No se ha indicado si se ha realizado la Valoración de Actividades Físicas"},
    {"Sintomas", "ValoradoSintomas", "Polifagia",
     "No se ha indicado si se ha realizado la Valoración de los Sintomas Actuales"},
    {"TratamientoFarma", "ValoradoTratamiento", "Caaptopril",
     "No se ha indicado si se ha realizado la Valoración del Tratamiento Farmacológico"},
};

struct Required {
    const char* control;
    const char* message;
};
inline constexpr Required kDatosBasicos[] = {
    {"Ocupacion", "No se ha especificado la Ocupación del paciente"},
    {"NivelEducativo", "No se ha especificado el Nivel Educativo"},
    {"PertenenciaEtnica", "No se ha especificado la Pertenencia Etnica del paciente"},
    {"MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
};
inline constexpr Required kMedidas[] = {
    {"Peso", "No se ha especificado un valor para el PESO (en kgs)"},
    {"Talla", "No se ha especificado un valor para la TALLA (en cms)"},
    {"Temperatura", "No se ha especificado un valor para la TEMPERATURA (en c°)"},
    {"FrecuenciaCard", "No se ha especificado un valor para la Frecuencia Cardiaca"},
    {"FrecuenciaResp", "No se ha especificado un valor para la Frecuencia Respiratoria"},
    {"PerMuneca", "No se ha especificado un valor para el périmetro de Muñeca (en cms)"},
    {"cintura", "No se ha especificado un valor para Cintura (en cms)"},
    {"TASentadoS", "No se ha especificado un valor de Sístole Sentado"},
    {"TASentadoD", "No se ha especificado un valor de Diástole Sentado"},
    {"TAAcostadoS", "No se ha especificado un valor de Sístole Acostado"},
    {"TAAcostadoD", "No se ha especificado un valor de Diástole Acostado"},
    {"TAParadoS", "No se ha especificado un valor de Sístole Parado"},
    {"TAParadoD", "No se ha especificado un valor de Diástole Parado"},
};
// The meals' answers in the order they are checked, with the food and the meal named.
struct Dieta {
    const char* control;
    const char* food;
    const char* meal;
};
inline constexpr Dieta kDieta[] = {
    {"DesFruta", "Fruta", " en el Desayuno"},   {"DesPan", "Pan", " en el Desayuno"},
    {"DesGrasa", "Grasa", " en el Desayuno"},   {"DesLeche", "Leche", " en el Desayuno"},
    {"AlmCarne", "Carne", " en el Almuerzo"},   {"AlmPan", "Pan", " en el Almuerzo"},
    {"AlmVerdura", "Verdura", " en el Almuerzo"}, {"AlmFruta", "Fruta", " en el Almuerzo"},
    {"AlmGrasa", "Grasa", " en el Almuerzo"},   {"OncesPan", "Pan", " a la media mañana"},
    {"OncesFruta", "Fruta", " a la media mañana"}, {"OncesLeche", "Leche", " a la media mañana"},
    {"CenaCarne", "Carne", " en la Cena"},      {"CenaPan", "Pan", " en la Cena"},
    {"CenaVerdura", "Verdura", " en la Cena"},  {"CenaFruta", "Fruta", " en la Cena"},
    {"CenaGrasa", "Grasa", " en la Cena"},      {"TardePan", "Pan", " a la media Tarde"},
    {"TardeFruta", "Fruta", " a la media Tarde"}, {"TardeLeche", "Leche", " a la media Tarde"},
};
inline constexpr Required kDiagnostico[] = {
    {"FinalidadConsulta", "No se ha especificado la finalidad de la consulta"},
    {"CausaExtConsulta", "No se ha especificado la causa externa de la consulta"},
    {"DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {"TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
};
inline constexpr Required kControlados[] = {
    {"cbHTAControlado", "No se ha especificado HTA Controlado por Cifras Tensionales"},
    {"cbDMControlado", "No se ha especificado DM Controlado por Meta Terapeutica"},
};


} // namespace ChronicCodes
