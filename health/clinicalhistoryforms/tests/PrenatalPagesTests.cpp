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

TEST(PaginasPrenatales, BothGenerationsBuildTheirTables)
{
    for (const Seccion& s : kSecciones)
        for (Generation g : {Generation::Second, Generation::Third})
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
        const LayoutRow* row = layout.row(QString::fromUtf8(c.name));
        if (!c.group) {
            EXPECT_EQ(row, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(grupoDe(layout, c.name), QString::fromUtf8(c.group)) << c.name;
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

} // namespace
