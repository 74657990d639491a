// The earlier prenatal record's pages as the third generation's with its differences:
// every difference lands on a row that is there, in the group and order the form shows.
#include "health/clinicalhistoryforms/ClinicalHistoryPrenatalPages.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

using PrenatalPages::Generation;

struct Seccion {
    const char* name;
    RecordLayout (*build)(Generation);
};
const Seccion kSecciones[] = {
    {"historia", PrenatalPages::historyPages},
    {"biopsicosocial", PrenatalPages::biopsychosocialPage},
    {"zung", PrenatalPages::zungAndRiskPages},
    {"consulta", PrenatalPages::controlPages},
    {"finales", PrenatalPages::closingPages},
};

// The group (or the page, before its first group) a row stands in; "" when absent.
QString grupoDe(const RecordLayout& ALayout, const char* AName)
{
    QString grupo;
    for (const LayoutRow& r : ALayout.rows()) {
        if (r.kind == LayoutKind::Page || r.kind == LayoutKind::Group)
            grupo = QString::fromUtf8(r.name);
        else if (qstrcmp(r.name, AName) == 0)
            return grupo;
    }
    return {};
}

// The row of that name, checked to stand in its group; nullptr when it is absent (as a
// null group expects) or wrongly missing (a failure).
const LayoutRow* filaEnGrupo(const RecordLayout& ALayout, const char* AName, const char* AGroup)
{
    const LayoutRow* row = ALayout.row(QString::fromUtf8(AName));
    if (!AGroup) {
        EXPECT_EQ(row, nullptr) << AName;
        return nullptr;
    }
    EXPECT_NE(row, nullptr) << AName;
    if (row) {
        EXPECT_EQ(grupoDe(ALayout, AName), QString::fromUtf8(AGroup)) << AName;
    }
    return row;
}

TEST(PaginasPrenatales, EveryGenerationBuildsItsTables)
{
    for (const Seccion& s : kSecciones)
        for (Generation g : {Generation::First, Generation::Second, Generation::Third})
            EXPECT_NO_THROW(s.build(g)) << s.name;
}

TEST(PaginasPrenatales, TheSecondGenerationTakesItsOwnControls)
{
    const struct {
        RecordLayout (*build)(Generation);
        const char* name;
        const char* group;     // nullptr: not on the second generation's pages
        const char* caption;   // nullptr: not checked
        int tag;               // -1: not checked
    } casos[] = {
        {PrenatalPages::historyPages, "Ciudad", nullptr, nullptr, -1},
        {PrenatalPages::historyPages, "fpp", nullptr, nullptr, -1},
        {PrenatalPages::historyPages, "FPP", "gbConsulta", "FPP * :", 3},
        {PrenatalPages::historyPages, "IVE", "gbConsulta", nullptr, 1},
        {PrenatalPages::historyPages, "GrupoSanguineo", "gbPersonal", "Grupo Sanguíneo * :", 3},
        {PrenatalPages::historyPages, "Neoplasia", "gbAntecedentesFam", "Neoplasias", 3},
        {PrenatalPages::historyPages, "NingunaAntcFam", nullptr, nullptr, -1},
        {PrenatalPages::historyPages, "FHTACronico", "gbAntecedentesFam", "HTA Crónico", 3},
        {PrenatalPages::historyPages, "Neoplasiaap", "gbAntecedentes", "Neoplasias", 3},
        {PrenatalPages::historyPages, "DiscpMot", nullptr, nullptr, -1},
        {PrenatalPages::historyPages, "FechaVTD", nullptr, nullptr, -1},
        {PrenatalPages::historyPages, "VacunaFiebreAm", "gbVacunas", "Dosis Fiebre Amarilla :", 3},
        {PrenatalPages::historyPages, "PerIntergenesico", "gbObstetricos", nullptr, 0},
        {PrenatalPages::historyPages, "UndPerIntergenesico", "gbObstetricos", nullptr, 3},
        {PrenatalPages::historyPages, "PesoPregestacional", "gbObstetricos", "Peso Pregestacional :", 3},
        {PrenatalPages::historyPages, "Primeragest", "gbObstetricos", "Primera gestación :", 3},
        {PrenatalPages::historyPages, "MaltratoP4", "gbMaltrato", nullptr, 1},
        {PrenatalPages::historyPages, "RutaEspeMaltrato", "gbMaltrato", "Derivar a ruta especifica? :", 1},
        {PrenatalPages::historyPages, "EdadCompanero", nullptr, nullptr, -1},
        {PrenatalPages::historyPages, "ObservacionRelaciones", "gbMaltrato", "Comentarios médicos :", 3},
        {PrenatalPages::historyPages, "PesoAnt", nullptr, nullptr, -1},
        {PrenatalPages::historyPages, "AlturaUterina", "gbSignos", nullptr, 1},
        {PrenatalPages::historyPages, "edPam", nullptr, nullptr, -1},
        {PrenatalPages::historyPages, "PrmIMCGE", "gbIMCGE", nullptr, 6},
        {PrenatalPages::biopsychosocialPage, "ValoradoEmbAct", nullptr, nullptr, -1},
        {PrenatalPages::biopsychosocialPage, "SoporteFmPe", "gbRiesgoMaterno", nullptr, 1},
        {PrenatalPages::biopsychosocialPage, "FamiliarDinero12", "gbTenEmo", "A VECES", 1},
        {PrenatalPages::biopsychosocialPage, "SoporteFmDDinero", "gbTenEmo", nullptr, 1},
        {PrenatalPages::biopsychosocialPage, "TotalFam3", "gbTenEmo", nullptr, 1},
        {PrenatalPages::biopsychosocialPage, "TotalPS3", "gbRiesgoMaterno", "Semana 33 - 42 :", 1},
        {PrenatalPages::zungAndRiskPages, "PartoPre", "gbRiesgoModerado", nullptr, 1},
        {PrenatalPages::zungAndRiskPages, "GestHosp", "gbRiesgoModerado", nullptr, 1},
        {PrenatalPages::controlPages, "FechaControl", "gbDatosControl", nullptr, 1},
        {PrenatalPages::controlPages, "Preservativo", "gbMedicamentos", "Preservativo :", 1},
        {PrenatalPages::controlPages, "ConsejeriaLactancia", "gbLactancia", nullptr, 1},
        {PrenatalPages::closingPages, "Ecografia", nullptr, nullptr, -1},
        {PrenatalPages::closingPages, "ConceptoMedico", "gbAyudasDx", "Concepto Profesional :", 1},
        {PrenatalPages::closingPages, "ResultadoExamen", "gbAyudasDx", "Resultado :", 1},
        {PrenatalPages::closingPages, "EducNutric", nullptr, nullptr, -1},
        {PrenatalPages::closingPages, "NivelHemo", nullptr, nullptr, -1},
    };
    for (const auto& c : casos) {
        const RecordLayout layout = c.build(Generation::Second);
        const LayoutRow* row = filaEnGrupo(layout, c.name, c.group);
        if (!row)
            continue;
        if (c.caption) {
            EXPECT_EQ(QString::fromUtf8(row->caption), QString::fromUtf8(c.caption)) << c.name;
        }
        if (c.tag >= 0) {
            EXPECT_EQ(row->tag, c.tag) << c.name;
        }
    }
}

TEST(PaginasPrenatales, TheSecondGenerationKeepsTheOrderOfItsInsertedRows)
{
    const RecordLayout historia = PrenatalPages::historyPages(Generation::Second);
    const QStringList nombres = historia.controlNames();
    EXPECT_EQ(nombres.indexOf(QStringLiteral("FPP")), nombres.indexOf(QStringLiteral("FUP")) + 1);
    const int p1 = nombres.indexOf(QStringLiteral("MaltratoP1"));
    ASSERT_GE(p1, 0);
    EXPECT_EQ(nombres.mid(p1, 5), QStringList({QStringLiteral("MaltratoP1"), QStringLiteral("MaltratoP2"),
                                               QStringLiteral("MaltratoP3"), QStringLiteral("MaltratoP4"),
                                               QStringLiteral("RutaEspeMaltrato")}));
    EXPECT_TRUE(historia.row(QStringLiteral("RutaEspeMaltrato"))->disabled);

    // No family-support box starts checked in this generation; the third's first boxes do.
    for (Generation g : {Generation::Second, Generation::Third}) {
        const RecordLayout pagina = PrenatalPages::biopsychosocialPage(g);
        const LayoutRow* caja = pagina.row(QStringLiteral("FamiliarTiempo11"));
        ASSERT_NE(caja, nullptr);
        EXPECT_EQ(QString::fromUtf8(caja->initial), g == Generation::Third ? QStringLiteral("SI") : QString());
    }
}

// The first generation's ten pages, table by table (page 5's own pages in the control
// table), with no name on two of its rows: the form finds its controls by name.
TEST(PaginasPrenatales, TheFirstGenerationHasItsTenPages)
{
    QStringList paginas;
    QStringList controles;
    for (const Seccion& s : kSecciones) {
        const RecordLayout layout = s.build(Generation::First);
        paginas += layout.pageNames();
        for (const LayoutRow& r : layout.rows())
            controles += QString::fromUtf8(r.name);
    }
    EXPECT_EQ(paginas, QStringList({"tsBasicos", "tsAntecedenteFam", "tsGinecologico", "tsExamen", "tsEscalaBiopsicosocial",
                                    "tsZung", "tsLaboratorio", "tsEvt", "tsConsulta", "tsProducto", "tsPlanM",
                                    "tsResumenCtl", "tsDiagnostico"}));
    for (const QString& nombre : controles)
        EXPECT_EQ(controles.count(nombre), 1) << nombre.toStdString();

    const struct {
        RecordLayout (*build)(Generation);
        const char* page;
        const char* caption;
    } titulos[] = {
        {PrenatalPages::historyPages, "tsBasicos", "1.Datos Básicos"},
        {PrenatalPages::historyPages, "tsAntecedenteFam", "2. Antecedentes"},
        {PrenatalPages::biopsychosocialPage, "tsEscalaBiopsicosocial", "6. Escala BioPsicosocial"},
        {PrenatalPages::zungAndRiskPages, "tsZung", "7. Escala de Zung"},
        {PrenatalPages::zungAndRiskPages, "tsLaboratorio", "8. Ayudas diagnósticas"},
        {PrenatalPages::zungAndRiskPages, "tsEvt", "9. Riesgo E.V.T"},
        {PrenatalPages::controlPages, "tsProducto", "Valoración Obstetrica"},
        {PrenatalPages::closingPages, "tsDiagnostico", "10. Diagnóstico "},
    };
    for (const auto& t : titulos) {
        const RecordLayout layout = t.build(Generation::First);
        ASSERT_NE(layout.row(QString::fromUtf8(t.page)), nullptr) << t.page;
        EXPECT_EQ(QString::fromUtf8(layout.row(QString::fromUtf8(t.page))->caption), QString::fromUtf8(t.caption)) << t.page;
    }
}

// Controls moved between pages land in their new group with this generation's kind, Tag
// and values; those it lacks are nowhere.
TEST(PaginasPrenatales, TheFirstGenerationMovesItsControls)
{
    const struct {
        RecordLayout (*build)(Generation);
        const char* name;
        const char* group;     // nullptr: not on the first generation's pages
        LayoutKind kind;
        int tag;               // -1: not checked
        const char* items;     // nullptr: not checked
        bool disabled;
    } casos[] = {
        {PrenatalPages::historyPages, "ControlNro", "tsBasicos", LayoutKind::Number, 1, nullptr, false},
        {PrenatalPages::historyPages, "edProcedencia", "gbPersonal", LayoutKind::List, 3, "Urbano=U|Rural=R", false},
        {PrenatalPages::historyPages, "edTelefono", "gbPersonal", LayoutKind::UpperText, 3, nullptr, false},
        {PrenatalPages::historyPages, "FPP", "gbConsulta", LayoutKind::Date, 3, nullptr, false},
        {PrenatalPages::historyPages, "SemanaGestacion", "gbConsulta", LayoutKind::Number, 3, nullptr, false},
        {PrenatalPages::historyPages, "Ciudad", nullptr, LayoutKind::Lookup, -1, nullptr, false},
        {PrenatalPages::historyPages, "IVE", nullptr, LayoutKind::Choice, -1, nullptr, false},
        {PrenatalPages::historyPages, "EnfermedadActual", nullptr, LayoutKind::Memo, -1, nullptr, false},
        {PrenatalPages::historyPages, "OcupacionMadre", nullptr, LayoutKind::UpperText, -1, nullptr, false},
        {PrenatalPages::historyPages, "EnferMentalesFam", "Familiares", LayoutKind::CheckNull, 3, nullptr, false},
        {PrenatalPages::historyPages, "CancerColonFam", "Familiares", LayoutKind::Check, 3, nullptr, false},
        {PrenatalPages::historyPages, "Neoplasia", "Familiares", LayoutKind::CheckNull, 3, nullptr, false},
        {PrenatalPages::historyPages, "OtrosAntecedentesFam", "Familiares", LayoutKind::Memo, 3, nullptr, false},
        {PrenatalPages::historyPages, "Malformacion", nullptr, LayoutKind::CheckNull, -1, nullptr, false},
        {PrenatalPages::historyPages, "CancerProstataFam", nullptr, LayoutKind::Check, -1, nullptr, false},
        {PrenatalPages::historyPages, "NingunaAntcFam", nullptr, LayoutKind::CheckNull, -1, nullptr, false},
        {PrenatalPages::historyPages, "PTuberculosis", "AntPersonales", LayoutKind::Check, 3, nullptr, false},
        {PrenatalPages::historyPages, "VacunaTD", "AntPersonales", LayoutKind::Number, 3, nullptr, false},
        {PrenatalPages::historyPages, "Complicaciones", "AntPersonales", LayoutKind::Memo, 3, nullptr, false},
        {PrenatalPages::historyPages, "Fenilcetonuria", "Antmalfor", LayoutKind::Check, 3, nullptr, false},
        {PrenatalPages::historyPages, "Neoplasiaap", "Antmalfor", LayoutKind::Check, 3, nullptr, false},
        {PrenatalPages::historyPages, "PEpilepsias", "Antmalfor", LayoutKind::Check, 3, nullptr, false},
        {PrenatalPages::historyPages, "DisCognitiva", "AntDiscapacidad", LayoutKind::Check, 3, nullptr, false},
        {PrenatalPages::historyPages, "DisNinguna", "AntDiscapacidad", LayoutKind::Check, 3, nullptr, false},
        {PrenatalPages::historyPages, "DiscpMot", nullptr, LayoutKind::List, -1, nullptr, false},
        {PrenatalPages::historyPages, "ActFisica", nullptr, LayoutKind::Choice, -1, nullptr, false},
        {PrenatalPages::historyPages, "InfecVaginal", "gbGinecologicos", LayoutKind::Choice, 3, "SI=SI|NO=NO", false},
        {PrenatalPages::historyPages, "TratamInfert", "gbGinecologicos", LayoutKind::Choice, 3, "SI=SI|NO=NO", false},
        {PrenatalPages::historyPages, "MetodoPlanUsado", "gbGinecologicos", LayoutKind::List, 3, nullptr, false},
        {PrenatalPages::historyPages, "TiempoUsoPlan", "gbGinecologicos", LayoutKind::Text, 3, nullptr, false},
        {PrenatalPages::historyPages, "AntecedentesETS", "gbGinecologicos", LayoutKind::Choice, 3, "SI=SI|NO=NO", false},
        {PrenatalPages::historyPages, "CuandoETS", "gbGinecologicos", LayoutKind::Text, 3, nullptr, true},
        {PrenatalPages::historyPages, "Citologia", nullptr, LayoutKind::Choice, -1, nullptr, false},
        {PrenatalPages::historyPages, "ActividadSexual", nullptr, LayoutKind::Choice, -1, nullptr, false},
        {PrenatalPages::historyPages, "PerIntergenesico", "AntGineco", LayoutKind::Number, 0, nullptr, false},
        {PrenatalPages::historyPages, "MuertePerin", "AntGineco", LayoutKind::Choice, 3, "SI=SI|NO=NO", false},
        {PrenatalPages::historyPages, "CantidadPartTermino", "AntGineco", LayoutKind::Number, 3, nullptr, true},
        {PrenatalPages::historyPages, "Primeragest", "AntGineco", LayoutKind::Number, 3, nullptr, false},
        {PrenatalPages::historyPages, "CausaMuertePerin", "AntGineco", LayoutKind::Memo, 3, nullptr, true},
        {PrenatalPages::historyPages, "OtrosAntAObs", nullptr, LayoutKind::Memo, -1, nullptr, false},
        {PrenatalPages::historyPages, "AlturaUterina", "gbSignos", LayoutKind::Number, 1, nullptr, false},
        {PrenatalPages::historyPages, "Pam", nullptr, LayoutKind::Number, -1, nullptr, false},
        {PrenatalPages::historyPages, "SinSignos", nullptr, LayoutKind::Check, -1, nullptr, false},
        {PrenatalPages::historyPages, "Mamas", "gbHallazgos", LayoutKind::Memo, 1, nullptr, false},
        {PrenatalPages::historyPages, "AnalisisCurvas", "gbHallazgos", LayoutKind::Memo, 1, nullptr, false},
        {PrenatalPages::historyPages, "Sangrado", "SignosAlarma", LayoutKind::Choice, 1, "SI=SI|NO=NO", false},
        {PrenatalPages::historyPages, "Zumbidos", "SignosAlarma", LayoutKind::Choice, 1, "SI=SI|NO=NO", false},
        {PrenatalPages::historyPages, "PrmIMCGE", nullptr, LayoutKind::Number, -1, nullptr, false},
        {PrenatalPages::controlPages, "FechaControl", "gbDatosControl", LayoutKind::Date, 1, nullptr, false},
        {PrenatalPages::controlPages, "ConsejeriaLactancia", "gbLactancia", LayoutKind::Date, 1, nullptr, false},
        {PrenatalPages::controlPages, "fcFetal", "gbDatosProducto", LayoutKind::Number, 3, nullptr, false},
        {PrenatalPages::controlPages, "Observacion", "gbDatosProducto", LayoutKind::Memo, 3, nullptr, false},
        {PrenatalPages::controlPages, "Educacion", "gbEducacion", LayoutKind::Memo, 1, nullptr, false},
        {PrenatalPages::controlPages, "acidofolico", nullptr, LayoutKind::List, -1, nullptr, false},
        {PrenatalPages::controlPages, "ObservControl", nullptr, LayoutKind::Memo, -1, nullptr, false},
        {PrenatalPages::biopsychosocialPage, "ValoradoHistRep", nullptr, LayoutKind::Check, -1, nullptr, false},
        {PrenatalPages::biopsychosocialPage, "ValoradoEmbAct", nullptr, LayoutKind::Check, -1, nullptr, false},
        {PrenatalPages::biopsychosocialPage, "TotalHistoriaRep", "gbHistoriaRep", LayoutKind::Number, 1, nullptr, true},
        {PrenatalPages::biopsychosocialPage, "FamiliarTiempo11", "gbRiesgoMaterno", LayoutKind::Check, 1, nullptr, false},
        {PrenatalPages::biopsychosocialPage, "Riesgo3", "gbRiesgoMaterno", LayoutKind::Label, 1, nullptr, false},
        {PrenatalPages::biopsychosocialPage, "RiesgoMaltratador", "gbMaltratoActual", LayoutKind::Choice, 1, "Si=SI|No=NO", false},
        {PrenatalPages::biopsychosocialPage, "ViolenciaSexual", "gbMaltratoActual", LayoutKind::List, 1, nullptr, false},
        {PrenatalPages::zungAndRiskPages, "LbZung", "gbZung", LayoutKind::Label, 1, nullptr, false},
        {PrenatalPages::zungAndRiskPages, "ConceptoMedico", "gbAyudasDx", LayoutKind::Memo, 1, nullptr, false},
        {PrenatalPages::zungAndRiskPages, "Ecografias", "gbAyudasDx", LayoutKind::Memo, 1, nullptr, false},
        {PrenatalPages::zungAndRiskPages, "GestHosp", "gbRiesgoModerado", LayoutKind::CheckNull, 418, nullptr, false},
        {PrenatalPages::zungAndRiskPages, "ValoracionEvt", "gbValoracionEvt", LayoutKind::Label, 1, nullptr, false},
        {PrenatalPages::closingPages, "TipoDiagnostico", "gbDiagnostico", LayoutKind::List, 2, nullptr, false},
        {PrenatalPages::closingPages, "htagestacion", "gbDiagnostico", LayoutKind::List, 1, nullptr, false},
        {PrenatalPages::closingPages, "DiagnosticoMedico", nullptr, LayoutKind::Memo, -1, nullptr, false},
        {PrenatalPages::closingPages, "RiesgERC", nullptr, LayoutKind::Choice, -1, nullptr, false},
        {PrenatalPages::closingPages, "Intervenciones", nullptr, LayoutKind::Memo, -1, nullptr, false},
    };
    for (const auto& c : casos) {
        const RecordLayout layout = c.build(Generation::First);
        const LayoutRow* row = filaEnGrupo(layout, c.name, c.group);
        if (!row)
            continue;
        EXPECT_EQ(row->kind, c.kind) << c.name;
        if (c.tag >= 0) {
            EXPECT_EQ(row->tag, c.tag) << c.name;
        }
        if (c.items) {
            EXPECT_EQ(QString::fromUtf8(row->items), QString::fromUtf8(c.items)) << c.name;
        }
        EXPECT_EQ(row->disabled, c.disabled) << c.name;
    }
}

// The family history keeps the order of the later generations, less the boxes this one lacks.
TEST(PaginasPrenatales, TheFirstGenerationKeepsTheFamilyHistoryInOrder)
{
    const QStringList nombres = PrenatalPages::historyPages(Generation::First).controlNames();
    const int desde = nombres.indexOf(QStringLiteral("ConvulsionesFam"));
    const int hasta = nombres.indexOf(QStringLiteral("OtrosAntecedentesFam"));
    ASSERT_GE(desde, 0);
    ASSERT_GT(hasta, desde);
    EXPECT_EQ(nombres.mid(desde, hasta - desde + 1).join(QLatin1Char(' ')),
              QStringLiteral("ConvulsionesFam EnferMentalesFam AlcoholismoFam DrogadiccionFam TrastornosMetabolicosFam "
                             "TabaquismoFam HiperlipidemiasFam FHTACronico FPreclamsia FEclamsia FDiabetes GestMultiple "
                             "FTBC Neoplasia CancerSenoFam CancerOvarioFam CancerUteroFam CancercervixFam "
                             "CancerEstomagoFam CancerColonFam OtrosAntecedentesFam"));
}

} // namespace
