#pragma once
// The value lists of the chronic-disease consultation ("Caption=Code" lines separated
// by "|"), as the programme's records store them.
namespace CronCodes {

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

} // namespace CronCodes
