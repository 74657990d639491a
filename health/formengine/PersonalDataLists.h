#pragma once
// The value lists of a patient's personal data as the clinical records store them
// ("Caption=Code" lines separated by "|"): ethnic group, socio-economic level and
// education level.
namespace PersonalDataLists {

// The personal data's value lists the records share.
inline constexpr const char* kPertenenciaEtnica =
    "Indigena=1|ROM(gitano)=2|Raizal(Archipielago de San Andres y Providencia)=3|Palenquero de San Basilio=4|"
    "Negro(a),Mulato(a),Afrocolombiano(a) o Afro descendiente=5|Ninguna de las Anteriores=6";
inline constexpr const char* kNivelSocioeconomico = "1. Bajo - Bajo=1|2. Bajo=2|3. Medio - Bajo=3|4. Medio=4|5. Medio - Alto=5|6. Alto=6";
inline constexpr const char* kNivelEducativo =
    "Ninguno=13|Preescolar=1|Básica Primaria=2|Básica Secundaria(Bachillerato Básico)=3|"
    "Media Académica o Clásica(Bachillerato Básico)=4|Media Técnica (Bachillerato Técnico)=5|Normalista=6|"
    "Técnico Profesional=7|Tecnológica=8|Profesional=9|Especializacion=10|Maestría=11|Doctorado=12";

} // namespace PersonalDataLists
