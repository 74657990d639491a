#pragma once
// The choices of the claim forms, as stored and as shown.
#include <span>

namespace ClaimTables {

struct Choice {
    const char* caption;
    const char* value;
};
using Choices = std::span<const Choice>;

inline constexpr int kAccidenteTransito = 1;
inline constexpr int kOtraNaturaleza = 16;
// "No asegurado – Sin Placa", the eighth insurance state.
inline constexpr int kSinPlacaIndex = 7;

inline constexpr Choice kCondiciones[] = {{"Conductor", "1"}, {"Peatón", "2"}, {"Ocupante", "3"}, {"Ciclista", "4"}};

inline constexpr Choice kNaturalezas[] = {
    {"Accidente de Transito", "1"}, {"Sismo", "2"},         {"Maremoto", "3"},           {"Erupciones Volcánicas", "4"},
    {"Huracán", "5"},               {"Inundaciones", "6"},  {"Avalancha", "7"},          {"Deslizamiento de Tierra", "8"},
    {"Incendio Natural", "9"},      {"Explosión", "10"},    {"Masacre", "11"},           {"Mina Antipersonal", "12"},
    {"Combate", "13"},              {"Incendio", "14"},     {"Ataques a Municipios", "15"}, {"Otros", "16"}};

inline constexpr Choice kZonasEvento[] = {{"Urbano", "U"}, {"Rural", "R"}};
inline constexpr Choice kZonasTraslado[] = {{"Urbana", "U"}, {"Rural", "R"}};

inline constexpr Choice kEstadosAseguramiento[] = {{"Asegurado", "1"},
                                                   {"Póliza Falsa", "2"},
                                                   {"No Asegurado", "3"},
                                                   {"Vehículo en Fuga", "4"},
                                                   {"Carro Fantasma", "5"},
                                                   {"Asegurado D-2497", "6"},
                                                   {"No asegurado – Propietario Indeterminado", "7"},
                                                   {"No asegurado – Sin Placa", "8"}};

inline constexpr Choice kTiposServicio[] = {{"Vehículo de Servicio Particular", "1"}, {"Vehículo de Servicio Público", "2"},
                                            {"Vehículo de Servicio Oficial", "3"},    {"Vehículo de Emergencia", "4"},
                                            {"Vehículo de Servicio Diplomático", "5"}, {"Vehículo de Transporte Másivo", "6"},
                                            {"Vehículo Escolar", "7"}};

inline constexpr Choice kTiposVehiculo[] = {
    {"Automóvil", "1"},     {"Bus", "2"},           {"Buseta", "3"},         {"Camión", "4"},
    {"Camioneta", "5"},     {"Campero", "6"},       {"Microbus", "7"},       {"Tractocamión", "8"},
    {"Motocicleta", "10"},  {"Motocarro", "14"},    {"Mototriciclo", "17"},  {"Cuatrimoto", "19"},
    {"Moto Extranjera", "20"}, {"Vehículo Extranjero", "21"}, {"Volqueta", "22"}};

inline constexpr Choice kTiposAmbulancia[] = {{"Ambulancia Básica", "1"}, {"Ambulancia Medicalizada ", "2"}};

// A transport claim's service: the register shows the five kinds, the editor offers the
// two ambulances.
inline constexpr Choice kServiciosTraslado[] = {{"Ambulancia Básica", "1"}, {"Ambulancia Medicada", "2"}, {"Particular", "3"},
                                                {"Servicio Público", "4"},  {"Otro", "5"}};
inline constexpr int kServiciosAmbulancia = 2;

inline constexpr Choice kGeneros[] = {{"Masculino", "M"}, {"Femenino", "F"}};

} // namespace ClaimTables
