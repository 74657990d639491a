// The prenatal control: the opening call with the laboratory rows set up only while it
// loads; a first visit and a follow-up carrying the pregnancy's products, control number,
// probable delivery date, habits and latest results; the biopsychosocial scale's columns
// by week, its maternal-risk subtotals and period results; the Zung scale; the checks
// before saving in their order and the save; loading, the author and edit-time rules;
// the products through the product editor, the charts and the print.
#include "health/preventionforms/tests/PreventionFormsFixture.h"

#include "health/formengine/CareEventForm.h"
#include "health/formengine/FormControls.h"
#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include <map>

namespace pvf {
// Its own namespace: the module's tests share one unit in a batch build.
namespace prenatal {

const QString kPreN = QStringLiteral("TfrmPreventionFormsPreN");
const QString kPrEdit = QStringLiteral("TfrmPreventionFormsPrEdit");

const QStringList kLabColumns = {"ProductoId:I", "VariableId:S10", "CodigoProd:S20", "NombreProd", "Titulo", "FechaLab:D",
                                 "Resultado:M",  "Unidad:S20",     "Referencia:M",   "TipoDato:S2", "Valores:M", "LimiteInf:C",
                                 "LimiteSup:C"};
const QStringList kZungColumns = {"Codigo:S8", "Nombre:S120", "ValorCar:M", "ValorInt:I", "Resultado:I", "Indicador:I"};

// A pregnant patient of 29 at her admission, in programme 7.
QVariantMap gestante(const QVariantMap& more = {})
{
    return ingreso(with({{"NombreBen", "LAURA MARCELA ROJAS"}, {"SexoMF", "F"}, {"FechaNac", dateTime(1994, 6, 1)}, {"ProgPyPId", 7}},
                        more));
}

QList<QVariantMap> zung()
{
    QList<QVariantMap> rows;
    for (int i = 1; i <= 20; ++i)
        rows << QVariantMap{{"Codigo", QStringLiteral("Z%1").arg(i)}, {"Nombre", QStringLiteral("Pregunta %1").arg(i)}, {"ValorInt", i}};
    return rows;
}

QByteArray prenatalParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, int tiempoEvl = 0)
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("ProgramaPyP", {"ProgramaId:I", "Finalidad:S2", "CausaExt:S2", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S2"},
            {{7, "06", "13", "Z348", "SUPERVISION DE OTROS EMBARAZOS NORMALES", "1"}});
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", tiempoEvl}});
    r.table("Zonas", kAnswerColumns, {{"01", "CABEZA", "SI", ""}, {"02", "ABDOMEN", "SI", ""}});
    r.table("Habitos", kAnswerColumns, {{"H1", "TABAQUISMO", "NO", ""}, {"H2", "ALCOHOL", "NO", ""}});
    r.member("Zung", rowsJson(kZungColumns, zung()));
    r.member("Laboratorio", rowsJson(kLabColumns, {{{"ProductoId", 300}, {"VariableId", "GLI"}, {"CodigoProd", "903841"},
                                                    {"NombreProd", "GLICEMIA"}, {"Titulo", "Glicemia"}, {"TipoDato", "N"},
                                                    {"LimiteInf", 70}, {"LimiteSup", 110}}}));
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}, {"15", "OTRA"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"06", "DETECCION ALTERACIONES DEL EMBARAZO"}, {"10", "NO APLICA"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

const QStringList kHijoColumns = {"ProductoId:I", "IngresoId:I", "NovedadId:I", "FCF:F", "Situacion:S6", "Presentacion:S6",
                                  "Posicion:S6", "Movimiento:S6", "Sexo:S2", "Monitoreo:M", "Observacion:M"};

// The pregnancy's earlier controls: its product, the control at week 20 and its products.
QByteArray controlesPrevios()
{
    return Reply()
        .table("result", kHijoColumns, {{5, 1500, 70, 140.0, "LC", "C", "OAI", "S", "F", "", ""}})
        .table("ControlH", {"controlnro:I", "fechacontrol:D", "ProductoId:I", "Sexo:S2", "FCF:F"},
               {{2, dateTime(2024, 2, 1), 5, "F", 140.0}})
        .table("control", {"controlNro:I", "fechacontrol:D", "semanagestacion:I", "alturauterina:F", "fpp:D"},
               {{1, dateTime(2024, 1, 2), 16, 0.0, dateTime(2024, 7, 10)}, {2, dateTime(2024, 2, 1), 20, 18.0, dateTime(2024, 7, 12)}});
}

// getProgramaPyPIngreso of the prenatal programme: its presets, the patient row and a
// value of her last record.
QByteArray programaPrenatal()
{
    return Reply()
        .table("result", {"ProgramaId:I", "Finalidad:S2", "CausaExt:S2", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S2"},
               {{7, "06", "13", "Z348", "SUPERVISION DE OTROS EMBARAZOS NORMALES", "1"}})
        .table("Historia", {"HistoriaId:I", "CodigoOcup:S10", "NombreOcup", "NivEducacion:S2", "GrupoEtnia:S2"},
               {{12, "9999", "ESTUDIANTE", "9", "6"}})
        .table("HistoriaData", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"}, {{"nombresmadre", "LUISA", 0.0}});
}

class PreN : public PreventionFormsFixture {
protected:
    void SetUp() override
    {
        PreventionFormsFixture::SetUp();
        reply("THospital.getParamsFormPyPrenatal", prenatalParams(gestante(), {}));
        reply("THospital.getProgramaPyPIngreso", programaPrenatal());
        reply("THospitalInf.getControlesCpnXHist", controlesPrevios());
        reply("THospital.getHistorialHabitos", Reply().table("result", kAnswerColumns, {{"H1", "TABAQUISMO", "SI", "5 AL DIA"}}));
        reply("THospital.getUltimosLab",
              Reply().member("result", rowsJson({"ProductoId:I", "VariableId:S10", "NombreProd", "Resultado:M", "LimiteInf:C", "LimiteSup:C"},
                                                 {{{"ProductoId", 300}, {"VariableId", "GLI"}, {"Resultado", "85"}},
                                                  {{"ProductoId", 301}, {"VariableId", "HB"}, {"NombreProd", "HEMOGLOBINA"},
                                                   {"Resultado", "12"}, {"LimiteInf", 11}, {"LimiteSup", 16}}})));
        reply("THospital.getDiagnostico",
              Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"Z348", "SUPERVISION DE OTROS EMBARAZOS", 0}}));
        reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {{"9999", "ESTUDIANTE"}}));
        reply("THospital.guardarNovedadPyPrenatal", novedadGuardada(77));
    }
    TfrmBase* openNew(const QStringList& more = {"TipoConsId=1"})
    {
        return open(kPreN, QStringList{"IngresoId=1520", "Operacion=0"} + more);
    }
    void closeForm(TfrmBase* f)
    {
        f->Close(mrCancel);
        fd::processEvents();
    }
    static bool opened(TfrmBase* f, const QString& name) { return at<QWidget>(f, name)->isEnabled(); }
    static QString page(TfrmBase* f) { return at<PageControl>(f, "pcAtencion")->currentWidget()->objectName(); }
    static void addProduct(TfrmBase* f, const char* sexo = "F", double fcf = 140)
    {
        TClientDataSet* hijos = dataset(f, "tbHijos");
        hijos->Append();
        hijos->FieldByName("Sexo")->SetAsString(QString::fromLatin1(sexo));
        hijos->FieldByName("FCF")->SetAsFloat(fcf);
        hijos->Post();
    }
    // Answers the Zung items (item number -> answer), as the grid posts them.
    static void answerZung(TfrmBase* f, const std::map<int, int>& answers)
    {
        TClientDataSet* rows = dataset(f, "tbZung");
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const int item = rows->FieldByName("ValorInt")->AsInteger();
            rows->Edit();
            rows->FieldByName("Resultado")->SetAsInteger(answers.count(item) ? answers.at(item) : 0);
            rows->Post();
        }
    }
    // Every answer the save requires, a product included.
    void complete(TfrmBase* f)
    {
        const std::pair<const char*, QVariant> values[] = {
            {"MotivoConsulta", "CONTROL PRENATAL"}, {"Peso", 62.0}, {"Talla", 160.0}, {"PesoTalla", 98.0},
            {"Temperatura", 36.6}, {"FrecuenciaCard", 80.0}, {"FrecuenciaResp", 18.0}, {"PresionArtS", 110.0},
            {"PresionArtD", 70.0}, {"SemanaGestacion", 24.0}, {"Ocupacion", "9999"}, {"NivelEducativo", "9"},
            {"PertenenciaEtnica", "6"}, {"SituacionEconomica", "RE"}, {"RelacionFamiliar", "B"},
            {"ComunicacionFamiliar", "B"}, {"FPP", dateTime(2024, 7, 12)}, {"ActividadSexual", "SI"},
            {"PlanificacionFamiliar", "NO"}, {"ConocimientosETS", "SI"}, {"AntecedentesETS", "NO"},
        };
        for (const auto& [name, v] : values)
            EXPECT_EQ(typeInto(f, QString::fromLatin1(name), v), QString()) << name;
        addProduct(f);
    }
};

TEST_F(PreN, AFirstVisitOpensWithTheProgrammeThePatientAndTheLaboratoryRows)
{
    TfrmBase* f = openNew();
    EXPECT_EQ(lastParams("THospital.getParamsFormPyPrenatal"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Control Prenatal"));
    // The consultation's own pages are laid out on their page.
    QLayout* consulta = at<QWidget>(f, "tsConsulta")->layout();
    ASSERT_TRUE(consulta);
    EXPECT_NE(consulta->indexOf(at<QWidget>(f, "pcConsulta")), -1);
    EXPECT_TRUE(calls("THospitalInf.getControlesCpnXHist").isEmpty());
    EXPECT_EQ(value(f, "ControlNro"), QStringLiteral("1"));
    EXPECT_EQ(at<DateEdit>(f, "FechaPrimeraVezPreN")->displayValue().toString(), QStringLiteral("01/03/2024"));
    EXPECT_EQ(at<DateEdit>(f, "FechaControl")->displayValue().toString(), QStringLiteral("01/03/2024"));
    EXPECT_EQ(value(f, "FPP"), QString());
    // The programme's presets, locked; the patient's occupation, education and group; her last record.
    EXPECT_EQ(value(f, "DiagnosticoPpal"), QStringLiteral("Z348"));
    EXPECT_EQ(value(f, "FinalidadConsulta"), QStringLiteral("06"));
    EXPECT_FALSE(opened(f, QStringLiteral("FinalidadConsulta")));
    EXPECT_EQ(value(f, "Ocupacion"), QStringLiteral("9999"));
    EXPECT_EQ(value(f, "NombresMadre"), QStringLiteral("LUISA"));
    EXPECT_EQ(items(f, "NivelEducativo").size(), 12);
    EXPECT_EQ(items(f, "NivelEducativo").front(), QStringLiteral("Preescolar"));
    // Habits merged; only the opening's laboratory rows got their reference text.
    EXPECT_EQ(lastParams("THospital.getHistorialHabitos"), (QStringList{"IngresoId=1520", "NovedadId=0", "FormId=59"}));
    ASSERT_TRUE(dataset(f, "tbHabito")->Locate("Codigo", "H1"));
    EXPECT_EQ(text(dataset(f, "tbHabito"), "Indicador"), QStringLiteral("SI"));
    EXPECT_EQ(lastParams("THospital.getUltimosLab"), (QStringList{"HistoriaId=12", "ProgPyPId=7"}));
    TClientDataSet* lab = dataset(f, "tbLaboratorio");
    ASSERT_EQ(lab->RecordCount(), 2);
    ASSERT_TRUE(lab->Locate("VariableId", "GLI"));
    EXPECT_EQ(text(lab, "Referencia"), QStringLiteral("70 - 110"));
    EXPECT_EQ(text(lab, "Resultado"), QStringLiteral("85"));
    ASSERT_TRUE(lab->Locate("VariableId", "HB"));
    EXPECT_EQ(text(lab, "Referencia"), QString());
    EXPECT_FALSE(bool(lab->BeforePost));
    // Shown: the exam, its analysis, the result, the unit and the reference; no date.
    QStringList labCaptions;
    for (GridColumn* c : at<GridView>(f, "tvLaboratorio")->visibleColumns())
        labCaptions << c->Caption();
    EXPECT_EQ(labCaptions,
              (QStringList{"Código", "Laboratorio", "Análisis", "Resultado", "Unidad", "Valores de Referencia"}));
}

TEST_F(PreN, AFollowUpCarriesThePregnancysProductsControlAndDeliveryDate)
{
    TfrmBase* f = openNew({"TipoConsId=2"});
    EXPECT_EQ(lastParams("THospitalInf.getControlesCpnXHist"), (QStringList{"HistoriaId=12", "ProgPypId=7"}));
    EXPECT_EQ(value(f, "ControlNro"), QStringLiteral("3"));
    EXPECT_EQ(at<DateEdit>(f, "FPP")->displayValue().toString(), QStringLiteral("12/07/2024"));
    EXPECT_EQ(value(f, "FechaPrimeraVezPreN"), QString());
    EXPECT_EQ(column(dataset(f, "tbHijos"), "ProductoId"), QStringLiteral("5"));
    EXPECT_EQ(dataset(f, "tbControl")->RecordCount(), 2);
    EXPECT_EQ(dataset(f, "tbHijosCtl")->RecordCount(), 1);
    // The calls in their order.
    const QStringList sent = sentMethods();
    const int cpn = int(sent.indexOf(QStringLiteral("THospitalInf.getControlesCpnXHist")));
    EXPECT_LT(cpn, int(sent.indexOf(QStringLiteral("THospital.getHistorialHabitos"))));
    EXPECT_LT(int(sent.indexOf(QStringLiteral("THospital.getHistorialHabitos"))), int(sent.indexOf(QStringLiteral("THospital.getUltimosLab"))));
    // A week below the last control's is refused on a new record.
    complete(f);
    EXPECT_EQ(typeInto(f, "FechaPrimeraVezPreN", dateTime(2024, 1, 2)), QString());
    EXPECT_EQ(typeInto(f, "SemanaGestacion", 18.0), QString());
    EXPECT_EQ(accept(f), QStringLiteral("El valor especificado para la semana de gestación es menor que la reportada en el control anterior"));
    EXPECT_EQ(typeInto(f, "SemanaGestacion", 20.0), QString());
    EXPECT_EQ(accept(f), QString());
}

TEST_F(PreN, TheWeekOpensItsColumnOfTheScale)
{
    TfrmBase* f = openNew();
    const struct {
        double week;
        int column;   // 0: none
    } cases[] = {{20, 1}, {30, 2}, {35, 3}, {12, 0}, {42, 3}, {27, 1}, {28, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.week);
        EXPECT_EQ(typeInto(f, "SemanaGestacion", c.week), QString());
        for (int col = 1; col <= 3; ++col) {
            EXPECT_EQ(opened(f, QStringLiteral("cxPrevioCA%1").arg(col)), col == c.column) << col;
            EXPECT_EQ(opened(f, QStringLiteral("HemorragiaEA%1").arg(col)), col == c.column) << col;
        }
        EXPECT_EQ(opened(f, QStringLiteral("EmbPrologadoEA")), c.column == 3);
    }
    EXPECT_EQ(typeInto(f, "SemanaGestacion", 0.0), QStringLiteral("El valor para la semana de gestación no es válido"));
    EXPECT_EQ(typeInto(f, "SemanaGestacion", 43.0), QStringLiteral("El valor para la semana de gestación no es válido"));
}

TEST_F(PreN, TheScaleScoresThePeriodOfTheWeek)
{
    TfrmBase* f = openNew();
    EXPECT_EQ(typeInto(f, "SemanaGestacion", 30.0), QString());
    // Two "INTENSO" rows: the period's anxiety is 1; unticking one takes it back to 0.
    EXPECT_EQ(typeInto(f, "RiesgoPS12", "SI"), QString());
    EXPECT_EQ(value(f, "RiesgoPS2"), QStringLiteral("0"));
    EXPECT_EQ(typeInto(f, "RiesgoPS22", "SI"), QString());
    EXPECT_EQ(value(f, "RiesgoPS2"), QStringLiteral("1"));
    EXPECT_EQ(value(f, "RiesgoPS1"), QString());
    // The two boxes of a row exclude each other.
    EXPECT_EQ(typeInto(f, "RiesgoPS21", "SI"), QString());
    EXPECT_EQ(value(f, "RiesgoPS22"), QStringLiteral("NO"));
    EXPECT_EQ(value(f, "RiesgoPS2"), QStringLiteral("0"));
    // The reproductive history counts once age and parity are chosen.
    EXPECT_EQ(typeInto(f, "AbortoHabitualHR", "1"), QString());
    EXPECT_EQ(value(f, "TotalHistoriaRep"), QString());
    EXPECT_EQ(typeInto(f, "EdadHR", "2"), QString());
    EXPECT_EQ(value(f, "TotalHistoriaRep"), QString());
    EXPECT_EQ(typeInto(f, "ParidadHR", "0"), QString());
    EXPECT_EQ(value(f, "TotalHistoriaRep"), QStringLiteral("3"));
    EXPECT_EQ(value(f, "TotalPS2"), QStringLiteral("3"));
    EXPECT_EQ(at<QLabel>(f, "Riesgo2")->text(), QStringLiteral("BAJO"));
    // One more point makes the period's risk high.
    EXPECT_EQ(typeInto(f, "RenalCronicaCA2", "1"), QString());
    EXPECT_EQ(value(f, "TotalCA2"), QStringLiteral("1"));
    EXPECT_EQ(value(f, "TotalPS2"), QStringLiteral("4"));
    EXPECT_EQ(at<QLabel>(f, "Riesgo2")->text(), QStringLiteral("ALTO"));
    EXPECT_TRUE(at<QLabel>(f, "Riesgo2")->styleSheet().contains(QStringLiteral("red")));
    // The family's support: two rows "NUNCA".
    EXPECT_EQ(typeInto(f, "FamiliarTiempo13", "SI"), QString());
    EXPECT_EQ(typeInto(f, "FamiliarDinero13", "SI"), QString());
    EXPECT_EQ(value(f, "TotalFam2"), QStringLiteral("1"));
    EXPECT_EQ(typeInto(f, "FamiliarDinero11", "SI"), QString());
    EXPECT_EQ(value(f, "FamiliarDinero13"), QStringLiteral("NO"));
    EXPECT_EQ(value(f, "TotalFam2"), QStringLiteral("0"));
    // A change of the week alone recomputes nothing.
    EXPECT_EQ(typeInto(f, "SemanaGestacion", 20.0), QString());
    EXPECT_EQ(value(f, "TotalPS1"), QString());
    EXPECT_EQ(value(f, "TotalPS2"), QStringLiteral("4"));
}

// The associated conditions and the current pregnancy each stand as one table: the
// periods' headings on top, a row per item with its caption once and its answer of each
// period under that period's heading, then the group's subtotals.
TEST_F(PreN, TheScalesGroupsAreTablesOfTheirItemsByPeriod)
{
    TfrmBase* f = openNew();
    const QStringList condiciones = {"cxPrevioCA", "RenalCronicaCA", "DiabetisGestCA", "DiabetisMellCA",
        "EnfCardiacaCA", "EnfInfeciosaCA", "EnfAutoInmuneCA", "AnemiaCA"};
    const QStringList embarazo = {"HemorragiaEA", "VaginalEA", "HTAEA", "RPMEA", "PolihidraminiosEA", "AcidoEA",
        "EmbMultiple", "MalaPresentacionEA", "IsoInmunizacionEA"};
    const struct {
        const char* group;
        const char* title;
        QStringList items;
        const char* total;
    } groups[] = {{"gbCondiciones", " Condiciones Asociadas ", condiciones, "TotalCA"},
        {"gbEmbarazo", " Embarazo Actual ", embarazo, "TotalEA"}};
    for (const auto& g : groups) {
        SCOPED_TRACE(g.group);
        auto* box = at<QGroupBox>(f, QString::fromLatin1(g.group));
        EXPECT_EQ(box->title(), QString::fromLatin1(g.title));
        auto* grid = qobject_cast<QGridLayout*>(box->layout());
        ASSERT_NE(grid, nullptr);
        auto cell = [grid](int row, int column) {
            QLayoutItem* item = grid->itemAtPosition(row, column);
            return item ? item->widget() : nullptr;
        };
        auto position = [grid](QWidget* w) {
            int row = -1, column = -1, rs = 0, cs = 0;
            const int index = grid->indexOf(w);
            if (index >= 0)
                grid->getItemPosition(index, &row, &column, &rs, &cs);
            return std::pair{row, column};
        };
        const char* const headings[] = {"Semanas 14 a 27", "Semanas 28 a 32", "Semanas 33 a 42"};
        for (int c = 1; c <= 3; ++c) {
            auto* head = qobject_cast<QLabel*>(cell(0, c));
            ASSERT_NE(head, nullptr) << c;
            EXPECT_EQ(head->text(), QString::fromLatin1(headings[c - 1]));
        }
        // Each item's row comes after the one before, its captions once, its periods in order.
        int previous = 0;
        QStringList rows = g.items;
        rows << QString::fromLatin1(g.total);
        for (const QString& item : rows) {
            SCOPED_TRACE(item.toStdString());
            QWidget* first = at<QWidget>(f, item + QLatin1Char('1'));
            const int row = position(first).first;
            EXPECT_GT(row, previous);
            previous = row;
            for (int c = 1; c <= 3; ++c)
                EXPECT_EQ(position(at<QWidget>(f, item + QString::number(c))), std::pair(row, c)) << c;
            auto* caption = qobject_cast<QLabel*>(cell(row, 0));
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->buddy(), first);
            EXPECT_FALSE(caption->text().isEmpty());
            for (int c = 2; c <= 3; ++c)
                EXPECT_EQ(FormControls::labelOf(at<QWidget>(f, item + QString::number(c))), nullptr) << c;
        }
        EXPECT_EQ(previous, grid->rowCount() - 1) << "the subtotals close the table";
    }
    // The prolonged pregnancy has only the last period, on a row of its own.
    auto* grid = qobject_cast<QGridLayout*>(at<QGroupBox>(f, "gbEmbarazo")->layout());
    int row = -1, column = -1, rs = 0, cs = 0;
    grid->getItemPosition(grid->indexOf(at<QWidget>(f, "EmbPrologadoEA")), &row, &column, &rs, &cs);
    EXPECT_EQ(column, 3);
    EXPECT_EQ(grid->itemAtPosition(row, 1), nullptr);
    EXPECT_EQ(grid->itemAtPosition(row, 2), nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget())->text(),
        QStringLiteral("E. Prolongado (42 cem) :"));
    // The captions the record names, and no group per period left.
    EXPECT_EQ(FormControls::labelOf(at<QWidget>(f, "AnemiaCA1"))->text(), QStringLiteral("Anemia (HB<10g/L) :"));
    EXPECT_EQ(FormControls::labelOf(at<QWidget>(f, "HemorragiaEA1"))->text(), QStringLiteral("Hemorragias < 20 sem :"));
    EXPECT_EQ(FormControls::labelOf(at<QWidget>(f, "VaginalEA1"))->text(), QStringLiteral("Vaginal > 20 sem :"));
    EXPECT_EQ(FormControls::labelOf(at<QWidget>(f, "EmbMultiple1"))->text(), QStringLiteral("EMB, Múltiple :"));
    for (const char* gone : {"gbPeriodo1", "gbPeriodo2", "gbPeriodo3"})
        EXPECT_EQ(f->findChild<QWidget*>(QString::fromLatin1(gone)), nullptr) << gone;
}

// Answered through the tables, each period's items still score that period alone, and
// its total and band follow.
TEST_F(PreN, TheTablesAnswersScoreTheirPeriod)
{
    const struct {
        double week;
        int period;
    } cases[] = {{20, 1}, {30, 2}, {38, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        TfrmBase* f = openNew();
        const QString n = QString::number(c.period);
        auto name = [&n](const char* stem) { return QString::fromLatin1(stem) + n; };
        EXPECT_EQ(typeInto(f, "SemanaGestacion", c.week), QString());
        // A history of 2 (over 35, one to four births).
        EXPECT_EQ(typeInto(f, "EdadHR", "2"), QString());
        EXPECT_EQ(typeInto(f, "ParidadHR", "0"), QString());
        EXPECT_EQ(value(f, "TotalHistoriaRep"), QStringLiteral("2"));
        EXPECT_EQ(typeInto(f, name("AnemiaCA"), "1"), QString());
        EXPECT_EQ(value(f, qPrintable(name("TotalCA"))), QStringLiteral("1"));
        EXPECT_EQ(value(f, qPrintable(name("TotalPS"))), QStringLiteral("3"));
        EXPECT_EQ(at<QLabel>(f, name("Riesgo"))->text(), QStringLiteral("BAJO"));
        EXPECT_EQ(typeInto(f, name("DiabetisMellCA"), "3"), QString());
        EXPECT_EQ(value(f, qPrintable(name("TotalCA"))), QStringLiteral("4"));
        EXPECT_EQ(typeInto(f, name("HTAEA"), "2"), QString());
        EXPECT_EQ(value(f, qPrintable(name("TotalEA"))), QStringLiteral("2"));
        EXPECT_EQ(value(f, qPrintable(name("TotalPS"))), QStringLiteral("8"));
        EXPECT_EQ(at<QLabel>(f, name("Riesgo"))->text(), QStringLiteral("ALTO"));
        // Taking the answers back lowers the total to the history and the band with it.
        EXPECT_EQ(typeInto(f, name("DiabetisMellCA"), "0"), QString());
        EXPECT_EQ(typeInto(f, name("HTAEA"), "0"), QString());
        EXPECT_EQ(value(f, qPrintable(name("TotalPS"))), QStringLiteral("3"));
        EXPECT_EQ(at<QLabel>(f, name("Riesgo"))->text(), QStringLiteral("BAJO"));
        if (c.period == 3) {
            EXPECT_EQ(typeInto(f, "EmbPrologadoEA", "1"), QString());
            EXPECT_EQ(value(f, "TotalEA3"), QStringLiteral("1"));
            EXPECT_EQ(value(f, "TotalPS3"), QStringLiteral("4"));
        }
        // The other periods are not touched.
        for (int other = 1; other <= 3; ++other) {
            if (other == c.period)
                continue;
            const QByteArray o = QByteArray::number(other);
            EXPECT_EQ(value(f, ("TotalCA" + o).constData()), QString()) << other;
            EXPECT_EQ(value(f, ("TotalEA" + o).constData()), QString()) << other;
            EXPECT_EQ(value(f, ("TotalPS" + o).constData()), QString()) << other;
        }
        closeForm(f);
    }
}

TEST_F(PreN, TheZungScaleScoresItsAnswersAndClassesTheIndex)
{
    const std::map<int, int> base = {{1, 1}, {3, 1}, {4, 1}, {7, 1}, {9, 1}, {10, 1}, {13, 1}, {15, 1}, {16, 1}, {19, 1},
                                     {2, 4}, {5, 4}, {6, 4}, {8, 4}, {11, 4}, {12, 4}, {14, 4}, {17, 4}, {18, 4}, {20, 4}};
    auto with = [&base](std::initializer_list<std::pair<const int, int>> more) {
        std::map<int, int> a = base;
        for (const auto& [k, v] : more)
            a[k] = v;
        return a;
    };
    const struct {
        std::map<int, int> answers;
        const char* sum;
        const char* index;
        const char* klass;
    } cases[] = {
        {with({{1, 4}, {3, 4}, {4, 4}, {7, 4}}), "32", "40", "Depresión leve"},
        {with({{1, 4}, {3, 4}, {4, 4}, {7, 3}}), "31", "39", "Ausencia Depresión"},
        {with({{1, 4}, {3, 4}, {4, 4}, {7, 4}, {9, 4}, {10, 4}, {13, 4}, {15, 4}, {16, 4}, {19, 4}, {2, 1}, {5, 1}}), "56", "70",
         "Depresión crónica"},
    };
    TfrmBase* f = openNew();
    for (const auto& c : cases) {
        answerZung(f, c.answers);
        EXPECT_EQ(value(f, "SumZung"), QString::fromLatin1(c.sum));
        EXPECT_EQ(value(f, "IndiceEAA"), QString::fromLatin1(c.index));
        EXPECT_EQ(at<QLabel>(f, "LbZung")->text(), QString::fromUtf8(c.klass));
    }
    // Item 2 scores 5 minus its answer, item 1 the answer itself.
    TClientDataSet* rows = dataset(f, "tbZung");
    ASSERT_TRUE(rows->Locate("ValorInt", 2));
    EXPECT_EQ(rows->FieldByName("Indicador")->AsInteger(), 4);
    ASSERT_TRUE(rows->Locate("ValorInt", 1));
    EXPECT_EQ(rows->FieldByName("Indicador")->AsInteger(), 4);
}

TEST_F(PreN, TheChecksBeforeSavingRunInTheirOrder)
{
    const struct {
        const char* control;
        QVariant wrong;
        const char* message;
    } cases[] = {
        {"MotivoConsulta", QVariant(), "No se ha especificado el motivo de la Consulta"},
        {"FechaPrimeraVezPreN", QVariant(), "No se ha especificado la fecha de la consulta de primera vez"},
        {"PesoTalla", 0.0, "No se ha especificado un valor para el porcentaje de peso/Talla"},
        {"FrecuenciaResp", 0.0, "No se ha especificado un valor para la Frecuencia Respiratoria"},
        {"PresionArtS", 0.0, "No se ha especificado un valor para la Presión Arterial (Sístole)"},
        {"VacunaTD", 6.0, "Valor de dosis para TD debe ser entre 0 y 5 dosis"},
        {"VacunaFiebreAm", 2.0, "Valor de dosis para Fiebre Amarilla debe ser entre 0 y 1 dosis"},
        {"Ocupacion", QVariant(), "No se ha especificado la Ocupación del paciente"},
        {"RelacionFamiliar", QVariant(), "No se ha especificado la Relación Familiar"},
        {"FUP", dateTime(2024, 2, 10), "Valor de la fecha ultimo parto debe ser inferior por lo menos un mes a la fecha de la consulta "},
        {"FUM", dateTime(2024, 3, 5), "Valor de la fecha última menstruación debe ser inferior a la fecha de la consulta "},
        {"FPP", QVariant(), "La fecha probable del parto no puede ser inferior a la fecha de la consulta"},
        {"FPP", dateTime(2024, 2, 28), "La fecha probable del parto no puede ser inferior a la fecha de la consulta"},
        {"AntecedentesETS", QVariant(), "No se ha especificado la condición de Antecedentes ETS"},
        {"TipoDiagnostico", QVariant(), "No se ha especificado el tipo de diagnóstico principal"},
        {"ConsejeriaLactancia", dateTime(2024, 3, 2), "La Fecha de consejería en lactancia materna no puede ser mayor a la fecha Actual"},
        {"ConsejeriaLactancia", dateTime(1990, 1, 1),
         "La Fecha de consejería en lactancia materna no puede ser inferior a la fecha de Nacimiento"},
    };
    reply("THospital.getProgramaPyPIngreso", Reply().table("result", {"ProgramaId:I"}, {{7}}));
    for (const auto& c : cases) {
        SCOPED_TRACE(s(QString::fromUtf8(c.message)));
        TfrmBase* f = openNew();
        complete(f);
        const std::pair<const char*, QVariant> diagnostico[] = {
            {"FinalidadConsulta", "06"}, {"CausaExtConsulta", "13"}, {"DiagnosticoPpal", "Z348"}, {"TipoDiagnostico", "1"}};
        for (const auto& [name, v] : diagnostico)
            EXPECT_EQ(typeInto(f, QString::fromLatin1(name), v), QString()) << name;
        EXPECT_EQ(typeInto(f, QString::fromLatin1(c.control), c.wrong), QString());
        EXPECT_EQ(accept(f), QString::fromUtf8(c.message));
        EXPECT_TRUE(calls("THospital.guardarNovedadPyPrenatal").isEmpty());
        closeForm(f);
    }
}

TEST_F(PreN, TheEarlierPregnanciesCannotOutnumberTheBirths)
{
    const QString demasiados = QStringLiteral(
        "la sumatoria de la cantidad de embarazos prolongados,partos prematuros y partos a términos no puede ser mayor "
        "a la sumatoria de los partos normales y cesareas ");
    const struct {
        const char* name;
        double normales, cesareas, prolongados, prematuros, termino;
        QString message;
    } cases[] = {
        {"as many as the births", 2, 1, 1, 1, 1, QString()},
        {"one more than the births", 2, 1, 1, 1, 2, demasiados},
        // A negative count makes no room for the others.
        {"a negative count", 1, 0, 2, -2, 0, demasiados},
    };
    reply("THospital.getProgramaPyPIngreso", Reply().table("result", {"ProgramaId:I"}, {{7}}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmBase* f = openNew();
        complete(f);
        const std::pair<const char*, QVariant> diagnostico[] = {
            {"FinalidadConsulta", "06"}, {"CausaExtConsulta", "13"}, {"DiagnosticoPpal", "Z348"}, {"TipoDiagnostico", "1"}};
        for (const auto& [name, v] : diagnostico)
            EXPECT_EQ(typeInto(f, QString::fromLatin1(name), v), QString()) << name;
        for (const char* answer : {"Embprolongado", "PartoPrem", "PartoTermino"})
            EXPECT_EQ(typeInto(f, answer, "SI"), QString()) << answer;
        const std::pair<const char*, double> counts[] = {{"PartosNormales", c.normales}, {"Cesareas", c.cesareas},
                                                         {"CantidadEmbProl", c.prolongados}, {"CantidadPartPrem", c.prematuros},
                                                         {"CantidadPartTermino", c.termino}};
        for (const auto& [name, v] : counts)
            EXPECT_EQ(typeInto(f, name, v), QString()) << name;
        EXPECT_EQ(accept(f), c.message);
        if (!c.message.isEmpty())
            closeForm(f);
    }
    EXPECT_EQ(calls("THospital.guardarNovedadPyPrenatal").size(), 1);
}

TEST_F(PreN, TheProductsTheirHeartRateAndThePatientsAge)
{
    const struct {
        double week;
        double fcf;
        const char* sexo;
        bool product;
        const char* message;
    } cases[] = {
        {20, 140, "F", false, "No se ha especificado ningún producto"},
        {12, 0, "F", true, "No se ha especificado la frecuencia cardiaca fetal"},
        {30, -140, "F", true, "No se ha especificado la frecuencia cardiaca fetal"},
        {11, 0, "F", true, ""},
        {20, 140, "", true, "No se ha especificado el sexo del producto"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        TfrmBase* f = openNew();
        complete(f);
        dataset(f, "tbHijos")->EmptyDataSet();
        if (c.product)
            addProduct(f, c.sexo, c.fcf);
        EXPECT_EQ(typeInto(f, "SemanaGestacion", c.week), QString());
        EXPECT_EQ(accept(f), QString::fromUtf8(c.message));
        if (*c.message)
            closeForm(f);
    }
    // A patient of 14 may go without pressure; one of 15 may not.
    for (const auto& [nacimiento, message] : {std::pair{dateTime(2009, 6, 1), ""},
                                              std::pair{dateTime(2009, 2, 1), "No se ha especificado un valor para la Presión Arterial (Sístole)"}}) {
        reply("THospital.getParamsFormPyPrenatal", prenatalParams(gestante({{"FechaNac", nacimiento}}), {}));
        TfrmBase* f = openNew();
        complete(f);
        EXPECT_EQ(typeInto(f, "PresionArtS", 0.0), QString());
        EXPECT_EQ(typeInto(f, "PresionArtD", 0.0), QString());
        EXPECT_EQ(accept(f), QString::fromUtf8(message));
        if (*message)
            closeForm(f);
    }
}

TEST_F(PreN, TheSaveSendsTheFiveTables)
{
    TfrmBase* f = openNew();
    complete(f);
    EXPECT_EQ(accept(f), QString());
    const QList<StandInRequest> saved = calls("THospital.guardarNovedadPyPrenatal");
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.front().paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId",
                                                       "FechaIni", "DatosForm", "Habitos", "Fisico", "Zung", "Productos",
                                                       "Laboratorio"}));
    EXPECT_EQ(saved.front().param(QStringLiteral("FormId")), QStringLiteral("59"));
    EXPECT_EQ(formdriver::tableRows(saved.front().param(QStringLiteral("Productos"))).size(), 1);
    EXPECT_EQ(request(kPreN)->results, (QStringList{"Operacion=0", "Novedad"}));
}

// "Aceptar" pressed by its key while a cell of a grid is still being typed: what the cell
// holds is saved with its row, never dropped with the editor.
TEST_F(PreN, ACellStillBeingTypedIsSavedWithItsRow)
{
    const struct {
        const char* grid;
        const char* column;
        const char* table;
        const char* field;
        const char* typed;
    } cases[] = {
        {"tvFisico", "colResultado", "Fisico", "Resultado", "EDEMA"},
        {"tvHabitos", "colResultado", "Habitos", "Resultado", "OCASIONAL"},
        {"tvLaboratorio", "tvLaboratorioResultado", "Laboratorio", "Resultado", "95"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        TfrmBase* f = openNew();
        complete(f);
        auto* grid = at<GridView>(f, QString::fromLatin1(c.grid));
        focusCell(grid, 0, QString::fromLatin1(c.column));
        ASSERT_TRUE(grid->editFocusedCell());
        fd::pressKey(grid->activeEditor(), Qt::Key_A, Qt::ControlModifier);
        fd::typeText(grid->activeEditor(), QString::fromLatin1(c.typed));
        const int before = int(calls("THospital.guardarNovedadPyPrenatal").size());
        at<QPushButton>(f, "btAceptar")->click();
        fd::processEvents();
        const QList<StandInRequest> saved = calls("THospital.guardarNovedadPyPrenatal");
        ASSERT_EQ(int(saved.size()), before + 1) << messages.texts().join('\n').toStdString();
        const QList<QVariantMap> rows = formdriver::tableRows(saved.back().param(QString::fromLatin1(c.table)));
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.front().value(QString::fromLatin1(c.field)).toString(), QString::fromLatin1(c.typed));
    }
}

TEST_F(PreN, AnOccupationRefusedWhenTypedIsNotSaved)
{
    TfrmBase* f = openNew();
    complete(f);
    reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {}));
    EXPECT_EQ(typeAndLeave(f, "Ocupacion", "0000"), QStringLiteral("La Ocupación especificada no es válida"));
    // Still refused on saving: nothing is sent and the form stays open.
    EXPECT_EQ(accept(f), QStringLiteral("La Ocupación especificada no es válida"));
    EXPECT_TRUE(calls("THospital.guardarNovedadPyPrenatal").isEmpty());
    reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {{"9999", "ESTUDIANTE"}}));
    EXPECT_EQ(typeAndLeave(f, "Ocupacion", "9999"), QString());
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(calls("THospital.guardarNovedadPyPrenatal").size(), 1);
}

TEST_F(PreN, AWeekRefusedWhenTypedIsNotSaved)
{
    TfrmBase* f = openNew();
    complete(f);
    EXPECT_EQ(typeInto(f, "SemanaGestacion", 45.0), QStringLiteral("El valor para la semana de gestación no es válido"));
    // Still refused on saving: nothing is sent and the form stays open.
    EXPECT_EQ(accept(f), QStringLiteral("El valor para la semana de gestación no es válido"));
    EXPECT_TRUE(calls("THospital.guardarNovedadPyPrenatal").isEmpty());
    EXPECT_EQ(typeInto(f, "SemanaGestacion", 25.0), QString());
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(calls("THospital.guardarNovedadPyPrenatal").size(), 1);
}

TEST_F(PreN, ASavedRecordLoadsAsSavedAndModifyingChecksTheAuthorThenTheEditTime)
{
    reply("THospital.getParamsFormPyPrenatal", prenatalParams(gestante(), {registro(77, 15, dateTime(2024, 3, 1, 8, 50))}));
    QList<QVariantMap> guardado = zung();
    guardado[0].insert("Resultado", 4);
    guardado[0].insert("Indicador", 9);   // as stored: not scored again
    reply("THospital.getNovedadDataPyPrenatal",
          datosForm({{"motivoconsulta", "CONTROL"}, {"semanagestacion", "30"}, {"sumzung", "41"}, {"riesgops2", "1"}})
              .member("Zung", rowsJson(kZungColumns, guardado))
              .member("Productos", rowsJson(kHijoColumns, {{{"ProductoId", 5}, {"Sexo", "M"}, {"FCF", 150.0}}})));
    reply("THospitalInf.getControlesCpnXIng",
          Reply()
              .table("result", {"controlnro:I", "fechacontrol:D", "semanagestacion:I"}, {{1, dateTime(2024, 2, 1), 26}})
              .table("ControlH", {"controlnro:I", "ProductoId:I", "Sexo:S2"}, {{1, 5, "M"}}));
    TfrmBase* f = open(kPreN, {"IngresoId=1520", "NovedadId=77", "Operacion=1"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataPyPrenatal"), (QStringList{"IngresoId=1520", "NovedadId=77"}));
    EXPECT_EQ(lastParams("THospitalInf.getControlesCpnXIng"), (QStringList{"IngresoId=1520", "NovedadId=77"}));
    EXPECT_TRUE(calls("THospital.getUltimosLab").isEmpty());
    EXPECT_EQ(value(f, "SumZung"), QStringLiteral("41"));
    EXPECT_EQ(value(f, "RiesgoPS2"), QStringLiteral("1"));
    ASSERT_TRUE(dataset(f, "tbZung")->Locate("ValorInt", 1));
    EXPECT_EQ(dataset(f, "tbZung")->FieldByName("Indicador")->AsInteger(), 9);
    EXPECT_TRUE(opened(f, QStringLiteral("cxPrevioCA2")));
    EXPECT_EQ(column(dataset(f, "tbHijos"), "Sexo"), QStringLiteral("M"));
    EXPECT_EQ(value(f, "SexoRN"), QStringLiteral("M"));
    EXPECT_EQ(dataset(f, "tbControl")->RecordCount(), 1);
    // A week below the earlier control's is not refused when modifying.
    closeForm(f);

    const struct {
        const char* rights;
        int responsable;
        int tiempoEvl;
        const char* refused;
    } cases[] = {
        {"RUN=S,MED=S,ACT=S", 40, 0, "No se puede Modificar Evolución Registrada por otro Profesional"},
        {"RUN=S,MED=S", 15, 29, "No se permite modificar Control Prenatal después de 29 min(s) de registrada"},
        {"RUN=S,MED=S", 15, 30, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tiempoEvl);
        permisos(QString::fromLatin1(c.rights));
        reply("THospital.getParamsFormPyPrenatal",
              prenatalParams(gestante(), {registro(77, c.responsable, dateTime(2024, 3, 1, 8, 0), {{"FechaMod", dateTime(2024, 3, 1, 8, 30)}})},
                             c.tiempoEvl));
        try {
            TfrmBase* edit = open(kPreN, {"IngresoId=1520", "NovedadId=77", "Operacion=1"});
            EXPECT_STREQ(c.refused, "");
            closeForm(edit);
        } catch (const AppError& e) {
            EXPECT_EQ(s(e.message()), c.refused);
        }
        fd::processEvents();
    }
}

TEST_F(PreN, AViewReadAgainAfterItsEditShowsOnlyTheProductsOfItsNewReplyAndKeepsItsControlsIfTheyFail)
{
    reply("THospital.getParamsFormPyPrenatal", prenatalParams(gestante(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))}));
    reply("THospital.getNovedadDataPyPrenatal",
          datosForm({{"motivoconsulta", "CONTROL"}})
              .member("Productos", rowsJson(kHijoColumns, {{{"ProductoId", 5}, {"Sexo", "M"}, {"FCF", 150.0}}})));
    reply("THospitalInf.getControlesCpnXIng",
          Reply()
              .table("result", {"controlnro:I", "fechacontrol:D", "semanagestacion:I"}, {{1, dateTime(2024, 2, 1), 26}})
              .table("ControlH", {"controlnro:I", "ProductoId:I", "Sexo:S2"}, {{1, 5, "M"}}));
    auto* view = qobject_cast<CareEventForm*>(open(kPreN, {"IngresoId=1520", "NovedadId=77", "Operacion=6"}));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(dataset(view, "tbHijos")->RecordCount(), 1);
    ASSERT_EQ(dataset(view, "tbHijosCtl")->RecordCount(), 1);

    // The edit removed the products: the record's reply and its controls' come without them.
    reply("THospital.getNovedadDataPyPrenatal", datosForm({{"motivoconsulta", "CONTROL"}}));
    reply("THospitalInf.getControlesCpnXIng",
          Reply().table("result", {"controlnro:I", "fechacontrol:D", "semanagestacion:I"}, {{1, dateTime(2024, 2, 1), 26}}));
    const int loads = int(calls("THospital.getNovedadDataPyPrenatal").size());
    StringList none;
    view->AtencionEditFinish(nullptr, none);
    fd::processEvents();
    ASSERT_EQ(int(calls("THospital.getNovedadDataPyPrenatal").size()), loads + 1);
    for (const char* name : {"tbHijos", "tbHijosCtl"}) {
        SCOPED_TRACE(name);
        TClientDataSet* rows = dataset(view, name);
        EXPECT_TRUE(rows->Active());
        EXPECT_EQ(rows->RecordCount(), 0);
        EXPECT_NE(rows->FindField(QStringLiteral("ProductoId")), nullptr);
    }

    // A failed read of the controls leaves the pregnancy's earlier controls shown.
    server.on(QStringLiteral("THospitalInf.getControlesCpnXIng"), StandInReply::exception(QStringLiteral("Sin conexión")));
    view->AtencionEditFinish(nullptr, none);
    fd::processEvents();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: Sin conexión"));
    ASSERT_TRUE(dataset(view, "tbControl")->Active());
    EXPECT_EQ(dataset(view, "tbControl")->RecordCount(), 1);
    closeForm(view);
}

TEST_F(PreN, ProductsGoThroughTheProductEditorAndTheChartsAndThePrintOpen)
{
    TfrmBase* f = openNew({"TipoConsId=2"});
    // A new product from the editor is appended; editing changes the current one.
    onModal(kPrEdit, [](TfrmBase& editor) {
        EXPECT_EQ(editor.Caption(), QStringLiteral("Productos"));
        EXPECT_EQ(typeInto(&editor, "dbSexo", "M"), QString());
        EXPECT_EQ(typeInto(&editor, "dbFCF", 150.0), QString());
        fd::clickButton(&editor, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(f, QStringLiteral("acNuevoProd")));
    fd::processEvents();
    EXPECT_EQ(column(dataset(f, "tbHijos"), "Sexo"), QStringLiteral("F,M"));
    dataset(f, "tbHijos")->First();
    at<GridView>(f, "tvHijos")->focusRecNo(1);
    onModal(kPrEdit, [](TfrmBase& editor) {
        EXPECT_EQ(editor.Caption(), QStringLiteral("Eliminar Productos?"));
        fd::clickButton(&editor, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(f, QStringLiteral("acEliminarProd")));
    fd::processEvents();
    EXPECT_EQ(column(dataset(f, "tbHijos"), "Sexo"), QStringLiteral("M"));
    EXPECT_EQ(value(f, "SexoRN"), QStringLiteral("M"));
    closeForm(f);

    reply("THospital.getParamsFormPyPrenatal", prenatalParams(gestante(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))}));
    reply("THospital.getNovedadDataPyPrenatal", datosForm({{"motivoconsulta", "CONTROL"}}));
    reply("THospitalInf.getControlesCpnXIng", Reply().table("result", {"controlnro:I"}, {}));
    reply("THospital.getDatosEmpresa", empresaRow());
    reply("THospital.getParamsGraphPreN", Reply().table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
    TfrmBase* view = open(kPreN, {"IngresoId=1520", "NovedadId=77", "Operacion=6"});
    EXPECT_FALSE(enabled(view, "acNuevoProd"));
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acGrafica")));
    fd::processEvents();
    EXPECT_EQ(params(QStringLiteral("TfrmPreventionFormsPreNGrfs")),
              (QStringList{"HistoriaId=12", "IngresoId=1520", "NovedadId=77"}));
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    const bool printed = fd::trigger(view, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(printed);
    EXPECT_TRUE(lastParams("THospital.getDatosEmpresa").isEmpty());
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONPREN"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Empresa", "Ingreso", "Novedad", "Atencion", "Fisico", "Habitos", "Zung",
                                                       "Hijos", "Laboratorio"}));
}

} // namespace prenatal
} // namespace pvf
