// The data views of the assessment, pregnant-women and dispensed-medicines reports, opened
// from their launchers on stand-in rows: the bands each column stands under, the values
// shown (years of use, scales, codes as words, formats), columns shown twice or with no
// field, and the admission a pregnant woman's row opens.
#include "health/healthfilereports/tests/HealthFileReportsFixture.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/GridView.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using healthfilereports::HealthFileReportsFixture;
using moduletest::Reply;

class SubstanceGridTest : public HealthFileReportsFixture {
protected:
    void SetUp() override
    {
        HealthFileReportsFixture::SetUp();
        // One patient of 40 who began tobacco at 15 and alcohol at 18 and never used
        // cannabis; the row's own scales and codes.
        QStringList columns{"IngresoId:I", "edadA:I", "CiudadBen", "ActividadesIlegalesCual", "SustanciaImpactoTabaco",
                            "SustanciaImpactoAlcohol", "SustanciaInicioInhalantes", "SexoMF:S1", "GrupoEtnia:S1",
                            "Relapadre:S1", "RelaMadre:S1", "AseoPresentacion:S1", "ComparFamilia:S1", "EtapaTrata:S1",
                            "FechaEnt:D", "FechaSal:D", "Nombre1", "Nombre2", "Apellido1", "Apellido2"};
        QVariantList row{7, 40, "MEDELLIN", "HURTO", "ALTO", "MEDIO", "PEGANTE", "F", "5", "2", "2", "2", "4", "M",
                         naive::dateTime(2024, 3, 1, 8), naive::dateTime(2024, 3, 3, 7), "ANA", "", "RUIZ", "PAZ"};
        const QList<std::pair<const char*, int>> ages{{"Tabaco", 15}, {"Alcohol", 18}, {"Cannabis", 0}, {"Basuco", 0},
                                                      {"Cocaina", 0},  {"Anfetamina", 0}, {"Inhalantes", 0},
                                                      {"Opiaceos", 0}, {"Sedantes", 0},   {"Alucinogenos", 0},
                                                      {"Otros", 0}};
        for (const auto& [substance, age] : ages) {
            columns << QStringLiteral("EdadConsumo%1:I").arg(QLatin1String(substance));
            row << age;
        }
        reply(QStringLiteral("THospitalInf.getValoracionIntegral"), Reply().table("result", columns, {row}).json());
        reply(QStringLiteral("THospitalInf.getInformegestantes"),
              Reply()
                  .table("result", {"IngresoId:I", "Nombre1", "gestaciones:F", "abortos:F", "fum:D"},
                         {{4411, "MARIA", 3.0, 1.0, naive::dateTime(2024, 1, 9)}, {0, "SIN INGRESO", 1.0, 0.0, QVariant()}})
                  .json());
        reply(QStringLiteral("THospitalInf.getInformeMedicamentosDisp"),
              Reply()
                  .table("result",
                         {"HistoriaId:I", "ProductoId:I", "FormulaNro", "FechaEntrega:D", "CiudadId", "Pendiente:C", "CantidadOrd:F",
                          "SexoMF:S1", "FechaNac:D", "FechaDoc:D"},
                         {{3, 8, "F1", naive::dateTime(2024, 5, 10), "5001", 1.5, 1234.5, "M", naive::dateTime(2000, 3, 15),
                           naive::dateTime(2024, 5, 10)}})
                  .table("Empresa", {"EmpresaId:I"}, {{1}})
                  .json());
    }

    ReportResultGridForm* viewFrom(const char* ALauncher, const QStringList& ALines, const char* AView)
    {
        ReportLauncherForm* form = launcher(ALauncher, ALines);
        if (!form)
            return nullptr;
        const QStringList shown = runReport(form, "acDatos");
        EXPECT_TRUE(shown.isEmpty()) << AView << ": " << shown.join(QLatin1Char('\n')).toStdString();
        return dataView(AView);
    }

    // The band captions above a column, from the top down, joined by " > ".
    static QString bandsOf(GridView* AGrid, const char* AColumn)
    {
        GridColumn* c = AGrid->columnByName(QString::fromLatin1(AColumn));
        if (!c)
            return QStringLiteral("<no column>");
        QStringList path;
        for (int b = c->Band; b >= 0; b = AGrid->Bands().at(std::size_t(b)).ParentBand)
            path.prepend(AGrid->Bands().at(std::size_t(b)).Caption);
        return path.join(QStringLiteral(" > "));
    }

    static QString cell(ReportResultGridForm* AView, const char* AColumn, int ARow = 0)
    {
        GridColumn* c = AView->tvDatos->columnByName(QString::fromLatin1(AColumn));
        return c ? AView->tvDatos->cellText(ARow, c) : QStringLiteral("<no column>");
    }
};

TEST_F(SubstanceGridTest, EachViewHasItsCaptionAndExportsUnderItsOwnName)
{
    struct Case {
        const char* launcher;
        const char* line;
        const char* view;
        const char* caption;
        const char* file;
    };
    const Case cases[] = {
        {"TfrmHealthFileReportsFiltr", "INFORME=PI", "TfrmHealthFileReportsVDato", "Informe de  Post - Intervención",
         "Inf_Infancia"},
        {"TfrmHealthFileReportsFiltr", "INFORME=VS", "TfrmHealthFileReportsSDato", "Valoración de Seguimiento",
         "Inf_Infancia"},
        {"TfrmHealthFileReportsVGst", "", "TfrmHealthFileReportsDGst", "Informe de Gestantes", "Inf_Gestantes"},
        {"TfrmHealthFileReportsDspV", "", "TfrmHealthFileReportsDspD", "Informe Medicamentos Dispensados",
         "Medicamentos_Dispensados"},
    };
    for (const Case& c : cases) {
        ReportResultGridForm* v = viewFrom(c.launcher, {QString::fromLatin1(c.line)}, c.view);
        ASSERT_TRUE(v) << c.view;
        EXPECT_EQ(v->Caption(), QString::fromUtf8(c.caption));
        ASSERT_TRUE(v->acExcel);
        const QString written = v->acExcelExecute();
        EXPECT_TRUE(QFileInfo(written).fileName().startsWith(QLatin1String(c.file) + QLatin1Char('_'))) << written.toStdString();
        EXPECT_TRUE(QFileInfo::exists(written)) << c.view;
    }
}

TEST_F(SubstanceGridTest, ThePostInterventionColumnsStandUnderTheirBands)
{
    ReportResultGridForm* v = viewFrom("TfrmHealthFileReportsFiltr", {QStringLiteral("INFORME=PI")}, "TfrmHealthFileReportsVDato");
    ASSERT_TRUE(v);
    GridView* g = v->tvDatos;
    struct Case {
        const char* column;
        const char* bands;
        const char* caption;
    };
    const Case cases[] = {
        {"tvDatosIngresoId", "Datos del Paciente", "Ingreso"},
        {"tvDatosTmCmTabacoAnos", "Valoración psicología > Consumo de Tabaco", "Años"},
        {"tvDatosSustanciaImpactoTabaco", "Valoración psicología > Consumo de Tabaco", "Impacto"},
        {"tvDatosSustanciaImpactoAlcohol", "Valoración psicología > Consumo Alcohol", "impacto"},
        {"tvDatosTmCmOtrassMeses", "Valoración psicología > Consumo de Otras Sustancias", "Meses"},
        {"tvDatosPensamientoSuicida", "Valoración psicología > Diagnostico de la Atención", "Ideación Suicida"},
        {"tvDatoscualDiscapacidad", "Valoración Medicina general > Diagnostico de la Atención", "Discapacidad"},
        {"tvDatosdiagnosticorel2t", "Valoración y seguimiento por psiquiatría > Diagnostico de la Atención",
         "Trastorno mental"},
        {"tvDatosProblemaPadreAlchol", "Valoración trabajo social > Problematica Familiar ", "Padre con el Alcohol"},
        {"tvDatosConvivencia", "Valoración trabajo social > Valoración Inicial", "Convivencia Actual"},
        {"tvDatosAcompaTiempoLibre", "Valoración Terapia ocupacional > Valoración Inicial", "Tiempo Libre"},
        {"tvDatosDiasEstancia", "", "Estancia (Dias)"},
        {"tvDatosRelapadre", "Valoración de Seguimiento > ", "Relación con Padre"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bandsOf(g, c.column), QString::fromUtf8(c.bands)) << c.column;
        GridColumn* col = g->columnByName(QString::fromLatin1(c.column));
        ASSERT_TRUE(col) << c.column;
        EXPECT_EQ(col->Caption(), QString::fromUtf8(c.caption)) << c.column;
    }
    EXPECT_FALSE(g->FooterVisible());
    EXPECT_TRUE(g->tabKeyNavigation());
}

TEST_F(SubstanceGridTest, TheAssessmentRowsShowTheYearsOfUseTheScalesAndRepeatedFields)
{
    ReportResultGridForm* v = viewFrom("TfrmHealthFileReportsFiltr", {QStringLiteral("INFORME=PI")}, "TfrmHealthFileReportsVDato");
    ASSERT_TRUE(v);
    struct Case {
        const char* column;
        const char* shown;
    };
    const Case cases[] = {
        {"tvDatosTmCmTabacoAnos", "25"},
        {"tvDatosTmCmAlcoholAnos", "22"},
        {"tvDatosTmCmCannabisAnos", ""},   // never used: the band stays empty
        {"tvDatosTmCmCannabisMeses", ""},
        {"tvDatosSustanciaImpactoAlcohol", "MEDIO"},   // its own field, not the tobacco one
        {"tvDatosSustanciaImpactoInhalantes", ""},     // a field the server did not send
        {"tvDatosCiudadBen", "MEDELLIN"},
        {"tvDatosCiudadBen2", "MEDELLIN"},
        {"tvDatosActividadesIlegalesCual", "HURTO"},
        {"tvDatosActividadesIlegalesCual2", "HURTO"},
        {"tvDatosSexoMF", "Femenino"},
        {"tvDatosGrupoEtnia", "Negro(a),Mulato(a),Afrocolombiano(a) o Afro descendiente"},
        {"tvDatosRelapadre", "Ni mala ni buena"},
        {"tvDatosRelaMadre", "Ni buena ni mala"},
        {"tvDatosAseoPresentacion", "Casi Siempre"},
        {"tvDatosComparFamilia", "No aplica"},
        {"tvDatosEtapaTrata", "Medición a los 3 Meses"},
        {"tvDatosNombreBenefi", "ANA  RUIZ PAZ"},
        {"tvDatosDiasEstancia", "1"},
        {"tvDatosFechaEnt", "01/03/2024"},
        {"tvDatosVacia1", ""},   // "Criterios ASAM": no field
    };
    for (const Case& c : cases)
        EXPECT_EQ(cell(v, c.column), QString::fromUtf8(c.shown)) << c.column;
}

TEST_F(SubstanceGridTest, TheFollowUpGridKeepsThePatientBandAndTheDischargeDays)
{
    ReportResultGridForm* v = viewFrom("TfrmHealthFileReportsFiltr", {QStringLiteral("INFORME=VS")}, "TfrmHealthFileReportsSDato");
    ASSERT_TRUE(v);
    GridView* g = v->tvDatos;
    EXPECT_EQ(bandsOf(g, "tvDatosNombreBenefi"), QStringLiteral("Datos del Paciente"));
    EXPECT_EQ(bandsOf(g, "tvDatosTmCmBasucoAnos"), QStringLiteral("Valoración psicología > Consumo Basuco"));
    EXPECT_EQ(bandsOf(g, "tvDatosdiagnosticorel2t"), QStringLiteral("Valoración psicología > Diagnostico de la Atención"));
    EXPECT_EQ(bandsOf(g, "tvDatosDiasAlta"), QStringLiteral(" > "));
    EXPECT_EQ(g->columnByName(QStringLiteral("tvDatosTelefono"))->Caption(), QStringLiteral("Telefono"));
    EXPECT_EQ(cell(v, "tvDatosTmCmTabacoAnos"), QStringLiteral("25"));
    EXPECT_EQ(cell(v, "tvDatosFechaSal"), QStringLiteral("03/03/2024"));
    EXPECT_EQ(g->columnByName(QStringLiteral("tvDatosIngresoId")), nullptr);
    // No double click opens anything here.
    const int opened = int(shell->requests().size());
    if (g->OnCellDblClick)
        g->OnCellDblClick(g->columnByName(QStringLiteral("tvDatosNumeroNit")));
    EXPECT_EQ(int(shell->requests().size()), opened);
}

TEST_F(SubstanceGridTest, APregnantWomansRowOpensHerAdmissionFromAnyCell)
{
    ReportResultGridForm* v = viewFrom("TfrmHealthFileReportsVGst", {}, "TfrmHealthFileReportsDGst");
    ASSERT_TRUE(v);
    GridView* g = v->tvDatos;
    EXPECT_EQ(cell(v, "tvDatosgestaciones"), QStringLiteral("3"));
    EXPECT_EQ(cell(v, "tvDatosabortos"), QStringLiteral("1"));
    EXPECT_EQ(cell(v, "tvDatosfum"), QStringLiteral("09/01/2024"));
    EXPECT_FALSE(g->columnByName(QStringLiteral("tvDatosProgPyPId"))->Visible());
    EXPECT_EQ(g->columnByName(QStringLiteral("tvDatosMortinatos"))->Caption(), QStringLiteral("Mortinatos"));
    EXPECT_TRUE(g->FooterVisible());
    EXPECT_EQ(g->OnGetCellCursor(GridRecord(g, 0), g->columnByName(QStringLiteral("tvDatosIngresoId"))),
              Qt::PointingHandCursor);

    dblClickCell(g, 0, QStringLiteral("tvDatosNombre1"));
    const auto* admission = request(QStringLiteral("TfrmPatientAdmissionIngr"));
    ASSERT_TRUE(admission);
    EXPECT_EQ(admission->library, QStringLiteral("PATIENTADMISSION.BPL"));
    EXPECT_EQ(admission->params, QStringList{"IngresoId=4411"});
    EXPECT_TRUE(admission->sameForm);
    EXPECT_FALSE(admission->hasFinish);
}

TEST_F(SubstanceGridTest, DispensedMedicinesShowDerivedCodesAmountsAndWords)
{
    ReportResultGridForm* v = viewFrom("TfrmHealthFileReportsDspV", {}, "TfrmHealthFileReportsDspD");
    ASSERT_TRUE(v);
    GridView* g = v->tvDatos;
    struct Case {
        const char* column;
        const char* shown;
    };
    const Case cases[] = {
        {"tvDatosCod_Departamento", "05"}, {"tvDatosCod_Municipio", "001"}, {"tvDatosCantidadOrd", "1,234.50"},
        {"tvDatosSexoMF", "Masculino"},    {"tvDatosEdad", "24"},           {"tvDatosMeses", "2"},
        {"tvDatosVacia1", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cell(v, c.column), QString::fromUtf8(c.shown)) << c.column;
    EXPECT_FALSE(g->columnByName(QStringLiteral("tvDatosSaldoPendiente"))->Visible());
    EXPECT_EQ(g->columnByName(QStringLiteral("tvDatosEntrega"))->Caption(), QStringLiteral("Entrega Actual"));
    EXPECT_EQ(g->columnByName(QStringLiteral("tvDatosEntrega2"))->Caption(), QStringLiteral("Tipo Entrega"));
    EXPECT_EQ(g->GroupRowHeight(), 25);
    EXPECT_FALSE(g->FooterVisible());
    EXPECT_TRUE(v->object(QStringLiteral("Params")));
}

} // namespace
