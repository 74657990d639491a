// The second nutrition consultation: its grids of laboratory results and explored zones
// through opening, loading and saving, the quantities of the food history, the growth
// classes (the body-mass index by age group or pregnancy, the adult's fixed bands, head
// circumference and weight for age), and the charts of the care route it opens.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/SmallEditors.h"

#include <QLineEdit>
#include <QTest>

namespace crf {
namespace {

const QString kNut2 = QStringLiteral("TfrmClinicalRecordFormsNut2");
const QStringList kN2LabColumns = {"ProductoId:I", "VariableId:I", "CodigoProd:S10", "NombreProd", "Titulo",
                                   "Resultado:M", "Unidad", "Referencia", "TipoDato:S1", "Valores:M"};
const QStringList kN2FisicoColumns = {"Codigo:S8", "Nombre", "Indicador:S2", "Resultado:M"};

QByteArray n2Params(const QVariantMap& ing, const QList<QVariantMap>& novedad)
{
    Reply r;
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r = empresa(r, 0);
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"02", "ACCIDENTE DE TRANSITO"}, {"13", "ENFERMEDAD GENERAL"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}});
    r.table("ExploFisica", kN2FisicoColumns, {{"01", "CABEZA", "SI", ""}, {"02", "ABDOMEN", "SI", ""}});
    r.table("Laboratorio", kN2LabColumns,
            {{501, 1, "LAB01", "HEMOGLOBINA", "HB", "", "g/dl", "12 - 16", "N", ""},
             {502, 1, "LAB02", "GLICEMIA", "GLUCOSA", "", "mg/dl", "70 - 100", "N", ""}});
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

class Nutricion2 : public ClinicalRecordFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalRecordFormsFixture::SetUp();
        for (const char* cls : {"TfrmCareRouteFormsPrimGrfs", "TfrmCareRouteFormsPrimGrfc"})
            picklists::installDouble(QString::fromLatin1(cls));
        reply("THospital.getIngresoData", datosForm({}));
        reply("THospital.getHistoriaData", datosForm({{"temperatura", "37.5"}, {"antalergicos", "NINGUNO"}}));
        reply("THospital.getDiagnostico", Reply().table("result", {"Codigo:S10", "NombreDiag"}, {{"E660", "OBESIDAD"}}));
        reply("THospital.guardarNovedadConsulta", novedadGuardada(91));
        // 36 months: C25 at 95 cm, I25/T25/P25 at 36, F05 at 36; pregnancy G01 at week 20.
        reply("THospital.getParamsGrafCyDxSexoMF",
              Reply().table("result",
                            {"GraficaId:S5", "ParamId:F", "Valorprm1:F", "Valorprm2:F", "Valorprm3:F", "Valorprm4:F",
                             "Valorprm5:F", "Valorprm6:F", "Valorprm7:F"},
                            {{"G01", 20, 20, 25, 30, 0, 0, 0, 0},
                             {"I25", 36, 12, 13, 14, 15, 16, 17, 18},
                             {"C25", 95, 11, 12, 13, 14, 15, 16, 17},
                             {"T25", 36, 80, 85, 90, 95, 100, 105, 110},
                             {"P25", 36, 10, 11, 12, 14, 16, 18, 20},
                             {"F05", 36, 44, 45, 47, 49, 50, 51, 52},
                             {"I18", 480, 1, 2, 3, 4, 5, 6, 7}}));
    }
    TfrmBase* openNew(const QVariantMap& ing = {})
    {
        reply("THospital.getParamsFormConsulta", n2Params(ingreso(ing), {}));
        return open(kNut2, {"IngresoId=1520", "Operacion=0"});
    }
    static QString number(QObject* form, const char* name)
    {
        return at<CalcEdit>(form, QString::fromUtf8(name))->editValue().toString();
    }
    static QString flag(QObject* form, const char* name)
    {
        return at<CheckBox>(form, QString::fromLatin1(name))->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    }
    static bool shown(QObject* form, const char* name) { return !at<QWidget>(form, QString::fromLatin1(name))->isHidden(); }
    void close(TfrmBase* form)
    {
        form->Close(mrCancel);
        fd::processEvents();
    }
};

TEST_F(Nutricion2, ANewRecordSavesItsGridsAndTheFormType)
{
    TfrmBase* nut2 = openNew();
    EXPECT_EQ(nut2->Caption(), QStringLiteral("Nutrición y Dietética"));
    EXPECT_EQ(lastParams("THospital.getParamsFormConsulta"), (QStringList{"IngresoId=1520", "NovedadId=0", "FormId=114"}));
    EXPECT_EQ(dataset(nut2, "tbFisico")->RecordCount(), 2);
    EXPECT_EQ(dataset(nut2, "tbLaboratorio")->RecordCount(), 2);
    for (const char* name : {"Temperatura", "FrecuenciaCard", "FrecuenciaResp", "PresionArtS", "PresionArtD"})
        EXPECT_EQ(number(nut2, name), "0") << name;
    EXPECT_EQ(at<Memo>(nut2, "AntAlergicos")->Text(), QStringLiteral("NINGUNO"));

    // Without weight and height the save is refused, nothing typed lost.
    EXPECT_EQ(typeInto(nut2, "MotivoConsulta", QStringLiteral("CONTROL DE PESO")), QString());
    EXPECT_EQ(typeInto(nut2, "DiagnosticoPpal", QStringLiteral("E660")), QString());
    EXPECT_EQ(choose(nut2, "TipoDiagnostico", QStringLiteral("1")), QString());
    EXPECT_EQ(accept(nut2), QStringLiteral("No se ha especificado un valor para el PESO (en kgs)"));
    EXPECT_EQ(at<Memo>(nut2, "MotivoConsulta")->Text(), QStringLiteral("CONTROL DE PESO"));
    EXPECT_EQ(typeInto(nut2, "Peso", 70), QString());
    EXPECT_EQ(typeInto(nut2, "Talla", 175), QString());

    TClientDataSet* fisico = dataset(nut2, "tbFisico");
    ASSERT_TRUE(fisico->Locate(QStringLiteral("Codigo"), QStringLiteral("02")));
    fisico->Edit();
    fisico->FieldByName(QStringLiteral("Indicador"))->SetAsString(QStringLiteral("NO"));
    fisico->FieldByName(QStringLiteral("Resultado"))->SetAsString(QStringLiteral("DISTENDIDO"));
    fisico->Post();
    EXPECT_EQ(accept(nut2), QString());
    const auto save = calls("THospital.guardarNovedadConsulta").last();
    EXPECT_EQ(lastParams("THospital.guardarNovedadConsulta").mid(0, 6),
              (QStringList{"IngresoId=1520", "NovedadId=0", "NovedadIn=0", "ItemId=0", "Operacion=0", "FormId=114"}));
    const QList<QVariantMap> zonas = formdriver::tableRows(save.param(QStringLiteral("ExploFisica")));
    ASSERT_EQ(zonas.size(), 2);
    EXPECT_EQ(zonas[1].value("Resultado").toString(), QStringLiteral("DISTENDIDO"));
    EXPECT_EQ(formdriver::tableRows(save.param(QStringLiteral("Laboratorio"))).size(), 2);
}

// A laboratory number that is no number is refused on its cell with its text kept.
TEST_F(Nutricion2, ALaboratoryNumberThatIsNoNumberIsRefusedOnItsCell)
{
    TfrmBase* nut2 = openNew();
    auto* grid = at<GridView>(nut2, "gvLaboratorio");
    const struct {
        int producto;
        const char* typed;
        const char* message;   // "" = taken
        const char* kept;      // the row's result afterwards
    } cases[] = {
        {501, "13.50", "", "13.5"},
        {502, "noventa", "El valor especificado no es valor válido para este campo", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(typeLabResult(nut2, "gvLaboratorio", c.producto, 1, QString::fromUtf8(c.typed)), QString::fromUtf8(c.message));
        if (*c.message) {
            auto* edit = qobject_cast<QLineEdit*>(grid->activeEditor());
            ASSERT_NE(edit, nullptr) << "the refused value left its cell";
            EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed));
            edit->setText(QString());
            EXPECT_TRUE(grid->postEditor());
        }
        TClientDataSet* lab = dataset(nut2, "tbLaboratorio");
        ASSERT_TRUE(lab->Locate(QStringLiteral("ProductoId"), c.producto));
        EXPECT_EQ(text(lab, "Resultado"), QString::fromUtf8(c.kept));
    }
}

TEST_F(Nutricion2, ASavedRecordLoadsItsZonesAndResults)
{
    reply("THospital.getParamsFormConsulta", n2Params(ingreso(), {registro(91, 15, dateTime(2024, 3, 1, 8, 0))}));
    reply("THospital.getNovedadDataConsulta",
          datosForm({{"motivoconsulta", "CONTROL"}, {"peso", "70"}, {"talla", "175"}})
              .table("ExploFisica", kN2FisicoColumns, {{"01", "CABEZA", "NO", "CEFALEA"}, {"99", "OTRA", "NO", "X"}})
              .table("Laboratorio", kN2LabColumns,
                     {{501, 1, "LAB01", "HEMOGLOBINA", "HB", "13", "g/dl", "12 - 16", "N", ""},
                      {503, 2, "LAB03", "COLESTEROL", "TOTAL", "180", "mg/dl", "", "N", ""}}));
    TfrmBase* view = open(kNut2, {"IngresoId=1520", "NovedadId=91", "Operacion=6"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataConsulta"), (QStringList{"IngresoId=1520", "NovedadId=91", "FormId=114"}));
    TClientDataSet* fisico = dataset(view, "tbFisico");
    EXPECT_EQ(fisico->RecordCount(), 2);   // a saved zone without a current row is dropped
    ASSERT_TRUE(fisico->Locate(QStringLiteral("Codigo"), QStringLiteral("01")));
    EXPECT_EQ(text(fisico, "Resultado"), QStringLiteral("CEFALEA"));
    TClientDataSet* lab = dataset(view, "tbLaboratorio");
    EXPECT_EQ(lab->RecordCount(), 3);   // a result of another variable is appended
    ASSERT_TRUE(lab->Locate(QStringLiteral("ProductoId;VariableId"), QVariantList{501, 1}));
    EXPECT_EQ(text(lab, "Resultado"), QStringLiteral("13"));
    EXPECT_EQ(number(view, "IMC"), "22.86");
    close(view);

    // The print carries both grids after the orders.
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    reply("THospital.getNovedadConsultaImpr", Reply()
                                                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
                                                  .table("Detalle", {"ProductoId:I", "NombreProd"}, {}));
    view = open(kNut2, {"IngresoId=1520", "NovedadId=91", "Operacion=6"});
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONNUTR2"));
    EXPECT_EQ(ui.entries.back().dataSets,
              (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Ordenes", "Laboratorio", "ExploFisica"}));
}

TEST_F(Nutricion2, QuantitiesCountOnlyWhenTheFoodGroupIsEaten)
{
    TfrmBase* nut2 = openNew();
    for (const char* pair : {"AlimMicroNutrientes CdaMicroNutrientes", "ConsumoFruta FrecuenFruta", "ConsumoChatarra FrecuenChatarra"}) {
        const QStringList p = QString::fromLatin1(pair).split(' ');
        SCOPED_TRACE(p[0].toStdString());
        EXPECT_FALSE(at<QWidget>(nut2, p[1])->isEnabled());
        at<TCheckGroup>(nut2, p[0])->setValue(QStringLiteral("SI"));
        EXPECT_TRUE(at<QWidget>(nut2, p[1])->isEnabled());
        EXPECT_EQ(typeInto(nut2, p[1].toLatin1().constData(), 3), QString());
        at<TCheckGroup>(nut2, p[0])->setValue(QStringLiteral("NO"));
        EXPECT_FALSE(at<QWidget>(nut2, p[1])->isEnabled());
        EXPECT_EQ(number(nut2, p[1].toLatin1().constData()), "0");
    }
    close(nut2);
    // A man: no pregnancy group to tick and no gestations to count.
    nut2 = openNew({{"SexoMF", "M"}});
    EXPECT_FALSE(at<QWidget>(nut2, "gbGestante")->isEnabled());
    EXPECT_FALSE(shown(nut2, "gbGestacion"));
}

TEST_F(Nutricion2, GrowthIsClassedByAgeGroupPregnancyAndTheAdultsBands)
{
    struct Case {
        const char* what;
        QDateTime nacimiento;
        bool gestante;
        double peso, talla;
        const char* set;   // flags set
        const char* clear; // flags clear
        bool link;
    } cases[] = {
        // 36 months, 15 kg, 95 cm: index 16.62 between +1 and +2; weight for height 15 on +1 is
        // band 6; height 95 on 0 is adequate; weight 15 between 0 and +1 is adequate.
        {"menor de 5", dateTime(2021, 3, 1), false, 15, 95, "IMCRg5 ClasIMCRg5 PTRg6 TERg3 PERg3 ClasPERg3",
         "IMCRg4 PTRg45 PERg4", true},
        // Pregnant at week 20: index 22.86 is between the first and second line.
        {"gestante", dateTime(1994, 1, 1), true, 70, 175, "ClasIMCGest5", "ClasIMCGest4 IMCRg2Mayor18", false},
        // An adult's 34.95 is the first grade of obesity (the second starts at 35).
        {"adulta 34.95", dateTime(1984, 1, 1), false, 107.03, 175, "IMCRg4Mayor18 ClasIMCRg4Mayor18", "IMCRg5Mayor18", false},
        {"adulta 35", dateTime(1984, 1, 1), false, 107.19, 175, "IMCRg5Mayor18 ClasIMCRg5Mayor18", "IMCRg4Mayor18", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TfrmBase* nut2 = openNew({{"FechaNac", c.nacimiento}});
        if (c.gestante) {
            at<CheckBox>(nut2, "Gestante")->setChecked(true);
            EXPECT_EQ(typeInto(nut2, "SemGestacion", 20), QString());
        }
        EXPECT_EQ(typeInto(nut2, "Peso", c.peso), QString());
        EXPECT_EQ(typeInto(nut2, "Talla", c.talla), QString());
        for (const QString& f : QString::fromLatin1(c.set).split(' '))
            EXPECT_EQ(flag(nut2, f.toLatin1().constData()), "S") << f.toStdString();
        for (const QString& f : QString::fromLatin1(c.clear).split(' '))
            EXPECT_EQ(flag(nut2, f.toLatin1().constData()), "N") << f.toStdString();
        EXPECT_EQ(shown(nut2, "LbVerGraficaIMC"), c.link);
        EXPECT_EQ(number(nut2, "IMCE"), number(nut2, "IMC"));
        close(nut2);
    }

    // Head circumference: copied, and classed at the child's months.
    TfrmBase* nut2 = openNew({{"FechaNac", dateTime(2021, 3, 1)}});
    struct Head {
        double cm;
        const char* band;
    } heads[] = {{44, "PCERg1"}, {48, "PCERg2"}, {51, "PCERg3"}};
    for (const Head& h : heads) {
        EXPECT_EQ(typeInto(nut2, "PerimetroCefalico", h.cm), QString());
        for (const char* f : {"PCERg1", "PCERg2", "PCERg3"})
            EXPECT_EQ(flag(nut2, f), QString::fromLatin1(f) == QLatin1String(h.band) ? "S" : "N") << h.cm << f;
    }
    EXPECT_EQ(number(nut2, "PerimetroCef"), "51");
}

TEST_F(Nutricion2, TheChartsOfTheCareRoute)
{
    TfrmBase* nut2 = openNew({{"FechaNac", dateTime(2021, 3, 1)}});
    EXPECT_EQ(typeInto(nut2, "Peso", 15), QString());
    EXPECT_EQ(typeInto(nut2, "Talla", 95), QString());
    ASSERT_TRUE(fd::trigger(nut2, QStringLiteral("acGrafica")));
    EXPECT_EQ(shell->requests().last().library, QStringLiteral("CAREROUTEFORMS.BPL"));
    EXPECT_EQ(params(QStringLiteral("TfrmCareRouteFormsPrimGrfs")), (QStringList{"HistoriaId=12", "EdadMM=36"}));

    const QString grafica = QStringLiteral("TfrmCareRouteFormsPrimGrfc");
    const struct {
        const char* link;
        const char* id;
    } links[] = {{"LbVerGraficasPT", "GraficaId=0"}, {"LbVerGraficaTE", "GraficaId=1"}, {"LbVerGraficaPC", "GraficaId=2"},
                 {"LbVerGraficaIMC", "GraficaId=3"}, {"LbVerGraficaPE", "GraficaId=4"}};
    for (const auto& l : links) {
        SCOPED_TRACE(l.link);
        QTest::mouseClick(at(nut2, l.link), Qt::LeftButton);
        EXPECT_EQ(request(grafica)->library, QStringLiteral("CAREROUTEFORMS.BPL"));
        EXPECT_EQ(picklists::openings(grafica).last(),
                  (QStringList{"HistoriaId=12", "EdadMM=36", "Datos", QString::fromLatin1(l.id)}));
        std::shared_ptr<TClientDataSet> datos = picklists::openingObjects(grafica).last().value(QStringLiteral("Datos"));
        ASSERT_TRUE(datos);
        ASSERT_EQ(datos->RecordCount(), 1);
        datos->First();
        EXPECT_EQ(datos->FieldByName(QStringLiteral("Peso"))->AsFloat(), 15);
        EXPECT_EQ(datos->FieldByName(QStringLiteral("ParamId"))->AsFloat(), 36);
    }
}

} // namespace
} // namespace crf
