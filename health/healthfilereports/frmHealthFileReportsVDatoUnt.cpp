// The two banded grids of the comprehensive assessment of the substance-use programme:
// the post-intervention report ("PI") and the follow-up assessment ("VS"). Both show the
// patient, then the psychological assessment with one band per substance (age at first
// use, years and months of use, first substance, route, impact, time of use, frequency,
// ASSIST score); the post-intervention one adds general medicine, psychiatry, social
// work, occupational therapy, the stay and the follow-up measurements.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/healthfilereports/HealthFileColumns.h"
#include "platform/widgets/GridView.h"

namespace {

using namespace HealthFileColumns;

// Bands and their columns, in the order they are added.
struct BandedLayout {
    QList<ReportBand> bands;
    QList<ReportColumn> columns;

    int band(const char* ACaption, int AParent = -1)
    {
        bands.append({.caption = QString::fromUtf8(ACaption), .parent = AParent});
        return int(bands.size() - 1);
    }
    void add(int ABand, const QList<ReportColumn>& AColumns)
    {
        for (const ReportColumn& c : AColumns)
            columns.append(under(ABand, c));
    }
};

struct SubstanceBand {
    const char* band;
    const char* age;
    const char* years;
    const char* months;
    const char* first;
    const char* route;
    const char* impact;
    const char* timeOfUse;
    const char* frequency;
    const char* assist;
};

// The alcohol and inhalant impacts are read from fields of their own, named as the
// other substances' are; a result without them leaves those columns empty.
const SubstanceBand kSubstanceBands[] = {
    {"Consumo de Tabaco", "EdadConsumoTabaco", "TmCmTabacoAnos", "TmCmTabacoMeses", "SustanciaInicioTabaco",
     "ViaAdministracionTabaco", "SustanciaImpactoTabaco", "TiempoUsoTabaco", "FrecuenciaUltimoTabaco", "PuntajeASSISTTabaco"},
    {"Consumo Alcohol", "EdadConsumoAlcohol", "TmCmAlcoholAnos", "TmCmAlcoholMeses", "SustanciaInicioAcohol",
     "ViaAdministracionAlcohol", "SustanciaImpactoAlcohol", "TiempoUsoAlcohol", "frecuenciaultimoalcohol",
     "PuntajeASSISTAlchohol"},
    {"Consumo Basuco", "EdadConsumoBasuco", "TmCmBasucoAnos", "TmCmBasucoMeses", "SustanciaInicioBasuco",
     "ViaAdministracionBasuco", "SustanciaImpactoBasuco", "TiempoUsoBasuco", "FrecuenciaUltimoBasuco", "puntajeAssistBasuco"},
    {"Consumo de Cannabis", "EdadConsumoCannabis", "TmCmCannabisAnos", "TmCmCannabisMeses", "SustanciaInicioCannabis",
     "ViaAdministracionCannabis", "SustanciaImpactoCannabis", "TiempoUsoCannabis", "FrecuenciaUltimoCannabis",
     "PuntajeAssistCannabis"},
    {"Consumo de Cocaina", "EdadConsumoCocaina", "TmCmCocainaAnos", "TmCmCocainaMeses", "SustanciaInicioCocaina",
     "ViaAdministracionCocaina", "SustanciaImpactoCocaina", "TiempoConsumoCocaina", "FrecuenciaUltimoCocaina",
     "puntajeAssistCocaina"},
    {"Consumo de  Anfetamina", "EdadConsumoAnfetamina", "TmCmAnfetaminaAnos", "TmCmAnfetaminaMeses",
     "SustanciaInicioAnfetamina", "ViaAdministracionAnfetamina", "SustanciaImpactoAnfetamina", "TiempoUsoAnfetamina",
     "FrecuenciaUltimoAnfetamina", "puntajeAssistAnfetamina"},
    {"Consumo de Inhalantes", "EdadConsumoInhalantes", "TmCmInhalantesAnos", "TmCmInhalantesMeses",
     "SustanciaInicioInhalantes", "ViaAdministracionInhalantes", "SustanciaImpactoInhalantes", "TiempoUsoInhalantes",
     "FrecuenciaUltimoInhalantes", "puntajeAssistInhalantes"},
    {"Consumo de Opiáceos", "EdadConsumoOpiaceos", "TmCmOpiaceosAnos", "TmCmOpiaceosMeses", "SustanciaInicioOpiaceos",
     "ViaAdministracionOpiceos", "SustanciaImpactoOpiaceos", "TiempoUsoOpiaceos", "FrecuenciaUltimoOpiaceos",
     "puntajeAssistOpiaceos"},
    {"Consumo de Sedantes", "EdadConsumoSedantes", "TmCmSedantesAnos", "TmCmSedantesMeses", "SustanciaInicioSedantes",
     "ViaAdministracionSedantes", "SustanciaImpactoSedantes", "TiempoUsoSedantes", "FrecuenciaUltimoSedantes",
     "puntajeAssistSedantes"},
    {"Consumo Alucinógenos", "EdadConsumoAlucinogenos", "TmCmAlucinogenosAnos", "TmCmAlucinogenosMeses",
     "SustanciaInicioAlucinogeno", "ViaAdministracionAlucinogeno", "SustanciaImpactoAlucinogeno", "TiempoUsoAlucinogenos",
     "FrecuenciaUltimoAlucinogeno", "puntajeAssistAlucinogenos"},
    {"Consumo de Otras Sustancias", "EdadConsumoOtros", "TmCmOtrasAnos", "TmCmOtrassMeses", "SustanciaInicioOtro",
     "ViaAdministracionOtro", "SustanciaImpactoOtro", "TiempoUsoOtro", "FrecuenciaUltimoOtro", "puntajeAssistOtro"},
};

StringPairs pairs(std::initializer_list<const char*> ATexts)
{
    QList<StringPair> out;
    int code = 0;
    for (const char* t : ATexts)
        out.append({QString::number(code++), QString::fromUtf8(t)});
    return out;
}

const StringPairs kSexo{{QStringLiteral("F"), QStringLiteral("Femenino")}, {QStringLiteral("M"), QStringLiteral("Masculino")}};
const StringPairs kGenero{{QStringLiteral("M"), QStringLiteral("Masculino")},
                          {QStringLiteral("F"), QStringLiteral("Femenino")},
                          {QStringLiteral("C"), QStringLiteral("LGTBI")},
                          {QStringLiteral("I"), QStringLiteral("Indeterminado")}};
const StringPairs kEstadoCivil{{QStringLiteral("S"), QStringLiteral("Soltero")},
                               {QStringLiteral("C"), QStringLiteral("Casado")},
                               {QStringLiteral("U"), QStringLiteral("Unión libre o unión de hecho")},
                               {QStringLiteral("D"), QStringLiteral("Divorciado")},
                               {QStringLiteral("V"), QStringLiteral("Viudo")}};
const StringPairs kZona{{QStringLiteral("U"), QStringLiteral("Urbano")}, {QStringLiteral("R"), QStringLiteral("Rural")}};

// The relation scale (the father's column says "Ni mala ni buena").
ReportColumn relation(const char* AField, const char* ACaption, const char* AMiddle = "Ni buena ni mala")
{
    return choice(AField, ACaption, pairs({"Muy mala", "Mala", AMiddle, "Buena", "Excelente", "No aplica"}));
}

// The frequency scale, with "4" "No aplica" where the question may not apply.
ReportColumn frequency(const char* AField, const char* ACaption, bool ANotApplicable = false,
                       const char* AAlmost = "Casi siempre")
{
    return choice(AField, ACaption,
                  ANotApplicable ? pairs({"Nunca", "A veces", AAlmost, "Siempre", "No aplica"})
                                 : pairs({"Nunca", "A veces", AAlmost, "Siempre"}));
}

// "Valoración psicología" with its eleven substance bands; returns the band.
int psychology(BandedLayout& ALayout)
{
    const int top = ALayout.band("Valoración psicología");
    bool tobacco = true;
    for (const SubstanceBand& s : kSubstanceBands) {
        ALayout.add(ALayout.band(s.band, top),
                    {col(s.age, "Edad de Inicio"), col(s.years, "Años"), col(s.months, "Meses"),
                     col(s.first, "Sustancia de inicio"), col(s.route, "Administración"),
                     col(s.impact, tobacco ? "Impacto" : "impacto"), col(s.timeOfUse, "Años de Uso"),
                     col(s.frequency, "Frecuencia"), col(s.assist, "ASSIST")});
        tobacco = false;
    }
    return top;
}

// The banded views draw no footer and move between cells with Tab.
void bandedView(ReportResultGridForm& AView)
{
    AView.tvDatos->setTabKeyNavigation(true);
}

BandedLayout followUpLayout()
{
    BandedLayout l;
    l.add(l.band("Datos del Paciente"),
          {col("CodigoSede", "Codigo"), col("NombreSede", "Sede"), col("TipoDoc", "Tipo Doc."),
           col("NumeroNit", "Documento"), col("NombreBenefi", "Paciente"), col("Telefono"), col("email", "Correo "),
           none("Telefono Acu."), col("ContratoNro", "Contrato"), choice("SexoMF", "Sexo", kSexo), col("edadA", "Edad"),
           col("NivelVinc", "Estrato"), choice("EstadoCivil", "Estado Civil", kEstadoCivil),
           choice("IdentidadGen", "Genero", kGenero), none("Pareja"), col("ViveHijos", "Hijos"),
           col("nivelEducacion", "Escolaridad"), col("Ocupacion", "Tipo de Ocupación"), col("Departamento", "Origen"),
           choice("GrupoEtnia", "Procedencia", ethnicGroups()), choice("Ubicacion", "Zona", kZona),
           date("FechaEnt", "Fecha de Ing."), date("FechaSal", "Fecha de Ent."), col("DiasEstancia", "Estancia")});
    const int psy = psychology(l);
    l.add(l.band("Diagnostico de la Atención", psy),
          {col("HabitanteCalle", "Habitante Calle."), col("HabitanteCalleT", "Años"),
           col("ActividadesIlegales", "Conducta Delictiva"), col("CriteriosTrastornos", "Trastorno por Sustancia"),
           col("diagnosticorel2t", "Transtorno Mental"), none("Historia familiar SPA"), none("Recaídas")});
    l.add(l.band("", l.band("")), {col("DiasAlta", "Días de alta"), none("Productividad")});
    return l;
}

BandedLayout postInterventionLayout()
{
    BandedLayout l;
    l.add(l.band("Datos del Paciente"),
          {col("IngresoId", "Ingreso"), col("CodigoSede", "Codigo"), col("NombreSede", "Sede"),
           col("NombreTSer", "Tipo Servicio"), col("TipoDoc", "Tipo Doc."), col("NumeroNit", "Documento"),
           col("NombreBenefi", "Paciente"), date("FechaNac", "Fecha de Nac."), col("edadA", "Edad"), col("Telefono"),
           col("tipoSangre", "Grupo Sanguineo"), choice("SexoMF", "Sexo", kSexo),
           choice("IdentidadGen", "Genero", kGenero), choice("EstadoCivil", "Estado Civil", kEstadoCivil),
           col("NivelVinc", "Estrato"), col("Direccion", "Dirección Residencia"), col("ContratoNro", "Contrato"),
           col("Departamento", "Origen"), col("CiudadBen", "Municipio de Origen"),
           choice("GrupoEtnia", "Procedencia", ethnicGroups()), col("CiudadBen", " Municipio de procedencia"),
           choice("Ubicacion", "Zona", kZona)});
    const int psy = psychology(l);
    l.add(l.band("Diagnostico de la Atención", psy),
          {col("CriteriosTrastornos", "Dx DSM-V "), none("Criterios ASAM"), col("PensamientoSuicida", "Ideación Suicida"),
           col("DiagnosticoPpal", "Diagnostico")});
    l.add(l.band("Diagnostico de la Atención", l.band("Valoración Medicina general")),
          {col("cualDiscapacidad", "Discapacidad")});
    l.add(l.band("Diagnostico de la Atención", l.band("Valoración y seguimiento por psiquiatría")),
          {col("diagnosticorel2t", "Trastorno mental")});
    const int social = l.band("Valoración trabajo social");
    l.add(l.band("Problematica Familiar ", social),
          {col("ProblemaPadreAlchol", "Padre con el Alcohol"), col("ProblemaPadreTrastornoM", "Padre Trastorno Mental"),
           col("ProblemaMadreAlchol", "Madre con el Alcohol"), col("ProblemaMadreTrastornoM", "Madre Trastorno Mental"),
           col("ProblemaHerma1Alchol", "Hermano 1 con el Alcohol"),
           col("ProblemaHerma1TrastornoM", "Hermano 1 Trastorno Mental"), col("ProblemaHerma2Alchol", "Hermano 2 Alcohol"),
           col("ProblemaHerma2TrastornoM", "Hermano 2 Trastorno Mental"), col("ProblemaHerma3Alchol", "Hermano 3 Alcohol"),
           col("ProblemaHerma3TrastornoM", " Hermano 3 Trastorno Mental"), col("problemaherma4alchol", "Hermano 4 Alcohol"),
           col("ProblemaHerma4TrastornoM", "Hermano 4 Trastorno Mental")});
    l.add(l.band("Valoración Inicial", social),
          {col("Convivencia", "Convivencia Actual"), col("ViveHijos", "Hijos"), col("HabitanteCalle", "Condición de calle"),
           col("HabitanteCalleT", "Años"), col("HabitanteCalleActualT", "Meses"),
           col("HabitanteCalleActual", "Actualmente en condición de calle"),
           col("ActividadesIlegales", "Conducta delictiva"), col("ActividadesIlegalesCual", "Tipo de conducta"),
           col("ActividadesIlegalesCual", "Conducta delictiva últimos")});
    l.add(l.band("Valoración Inicial", l.band("Valoración Terapia ocupacional")),
          {col("nivelEducacion", "Escolaridad"), col("Ocupacion", "Tipo de ocupación"),
           col("OcupacionActual", "Ocupación Actual"), col("AcompaTiempoLibre", "Tiempo Libre")});
    l.add(l.band(""), {date("FechaEnt", "Fecha de ingreso"), date("FechaSal", "Fecha de egreso"),
                       col("DiasEstancia", "Estancia (Dias)"), none("Figura del egreso")});
    l.add(l.band("", l.band("Valoración de Seguimiento")),
          {choice("EtapaTrata", "Etapa de Tratamiento",
                  {{QStringLiteral("T"), QStringLiteral("Ingreso al tratamiento")},
                   {QStringLiteral("M"), QStringLiteral("Medición a los 3 Meses")},
                   {QStringLiteral("N"), QStringLiteral("Medición a los 6 Meses")}}),
           choice("CondiciApli", "Condición de Aplicación",
                  {{QStringLiteral("S"), QStringLiteral("Permanencia en Servicio")},
                   {QStringLiteral("D"), QStringLiteral("Derivación")},
                   {QStringLiteral("O"), QStringLiteral("En domicilio")},
                   {QStringLiteral("L"), QStringLiteral("En otro lugar")}}),
           col("BATotalDias", "Alcohol"), col("CAtotalDias", "Cannabis"), col("COtotalDias", "Cocaína"),
           col("BStotalDias", " Basuco "), col("AFtotalDias", "Anfetamina"), col("OPtotalDias", "Opiáceos"),
           col("SDtotalDias", "Sedantes "), col("IHtotalDias", "Inhalantes"), col("ALtotalDias", "Alucinógenos"),
           col("TStotalDias", " Tusi"), col("OTtodosDias", "Otra sustancia"),
           col("SustanciaProblema", "Sustancia de problema"), col("SaludPsicologia", "Salud Psicologica"),
           col("SaludFisico", "Salud fisica"), col("hospiSustancia", "Hospitalización por consumo"),
           col("numeroVecesHospi", "Días"), col("AcidenteSustancia", "Acidente Transito"),
           col("NumeAcidenteSusancia", "Días"), frequency("AseoPresentacion", "Aseo personal", false, "Casi Siempre"),
           frequency("AlimentaSalu", "Alimentación Saludable"), frequency("Dormir8horas", "Dormir saludable"),
           frequency("ActividadFisica", "Actividad Fisica"), col("DiasTrabajado", "Dias Trabajo"),
           frequency("ActividadRecreativas", "Actividades recreativas", true),
           col("DiasSinTermiTrabajo", "Dias de Trbajao sin terminar"), col("FaltasTrabajo", "Faltas al trabajo"),
           col("SancionesTrabajo", "Sanciones trabajo"), col("CrianzaFamilia", "Actividad de crianza"),
           col("RoboDias", "Robo o hurto"), col("SustanPsico", "Venta de sustancias"),
           col("ViolenAperso", "Violencia Contra personas"), col("ViolenIntraFamiliar", "Violencia Intrafamiliar"),
           col("DiasDetenido", "Dias detenido"), relation("Relapadre", "Relación con Padre", "Ni mala ni buena"),
           relation("RelaMadre", "Relación con Madre"), relation("RelaHijos", "Relación con Hijos"),
           relation("RelaHermanos", "Relación con hermanos"), relation("RelaPareja", "Relación con pareja"),
           relation("RelaAmigo", "Relación con amigos"), frequency("ComparFamilia", "Compartir Familia", true),
           frequency("ComparPareja", "Compartir pareja", true), frequency("ComparAmigos", "Compartir amigos", true),
           frequency("ComparPersonas", "Compartir con personas", true), col("SastifechoVida", "Sastifecho con su vida"),
           col("SastifechoLugar", "Sastifecho con su recidencia"), col("SastifechoTrabajo", "Sastifecho con su trabajo"),
           col("SastifechoTiempoLibre", "Sastifecho con otras actividades"),
           col("SastifechoEconomia", "Responsabilidades economicas")});
    return l;
}

ReportGridSpec assessmentView(const char* AFormClass, const char* ACaption, const BandedLayout& ALayout)
{
    return {.formClass = QString::fromLatin1(AFormClass),
            .caption = QString::fromUtf8(ACaption),
            .columns = named(ALayout.columns),
            .bands = ALayout.bands,
            .excelName = QStringLiteral("Inf_Infancia"),
            .toolbarCaption = QStringLiteral("Comunicaciones"),
            .afterCreate = bandedView};
}

const ReportGridSpec kSeguimientoData =
    assessmentView("TfrmHealthFileReportsSDato", "Valoración de Seguimiento", followUpLayout());
QUORLA_REGISTER_REPORT_GRID(kSeguimientoData);

const ReportGridSpec kPostIntervencionData =
    assessmentView("TfrmHealthFileReportsVDato", "Informe de  Post - Intervención", postInterventionLayout());
QUORLA_REGISTER_REPORT_GRID(kPostIntervencionData);

} // namespace
