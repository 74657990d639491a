// The safety checklist: its items from the opening, the answers every item needs, the
// summary the list shows, the save with every item, a saved record's answers laid over
// the items, and its print.
#include "health/patientsafetyforms/tests/PatientSafetyFormsFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/GridView.h"

#include <QPushButton>

namespace psf {
namespace {

const QString kValR = QStringLiteral("TfrmPatientSafetyFormsValR");
const QStringList kItemColumns = {"Codigo:S8", "Nombre:S120", "Descripcion:S300"};

// The opening with the checklist's items (without answers, as the catalogue comes).
QByteArray apertura(const QList<QVariantMap>& novedad, const QList<QVariantList>& items)
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ingreso()}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("Seguridad", kItemColumns, items);
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:I"}, {{1, "CLINICA SAN RAFAEL", 30}});
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

const QList<QVariantList> kItems = {{"01", "LAVADO DE MANOS", "Lavado de manos"},
                                    {"02", "IDENTIFICACION", "Manilla de identificación"},
                                    {"03", "BARANDAS", "Barandas arriba"}};

class SafetyChecklist : public PatientSafetyFormsFixture {
protected:
    void SetUp() override
    {
        PatientSafetyFormsFixture::SetUp();
        reply("THospital.getParamsFormSalida", apertura({}, kItems));
    }
    TfrmBase* openNew() { return open(kValR, {"IngresoId=1520", "NovedadId=0", "Operacion=0"}); }
    static GridView* grid(TfrmBase* f) { return at<GridView>(f, "Seguridad"); }
    // Answers the item of that row as a click on its box does.
    static void answer(TfrmBase* f, int row, const char* value)
    {
        ASSERT_TRUE(grid(f)->toggleCheck(row, grid(f)->columnByName(QStringLiteral("SeguridadIndicador") + QLatin1String(value))));
    }
    static QStringList answers(TfrmBase* f) { return catalogAnswers(f, "tbSeguridad"); }
};

TEST_F(SafetyChecklist, ANewChecklistStartsEveryItemNotApplicable)
{
    TfrmBase* f = openNew();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Valoración de Seguridad "));
    EXPECT_EQ(answers(f), (QStringList{"01=NA", "02=NA", "03=NA"}));
    QStringList bands;
    for (const GridBand& b : grid(f)->Bands())
        bands << b.Caption;
    EXPECT_EQ(bands, (QStringList{"Codigo", "NOMBRE", "CUMPLE"}));
    // A box already chosen stays chosen when clicked again: one answer per item.
    answer(f, 0, "NO");
    answer(f, 0, "NO");
    answer(f, 1, "SI");
    EXPECT_EQ(answers(f), (QStringList{"01=NO", "02=SI", "03=NA"}));
}

TEST_F(SafetyChecklist, TheSummaryNamesTheItemsNotCompliedWith)
{
    const struct Case {
        const char* name;
        QList<std::pair<int, const char*>> clicks;
        const char* summary;
    } cases[] = {
        {"all complied with or not applicable", {{0, "SI"}, {2, "SI"}}, "Cumple con todos los Ítems "},
        {"two not complied with", {{0, "NO"}, {1, "SI"}, {2, "NO"}}, "No Lavado de manos, No Barandas arriba"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmBase* f = openNew();
        for (const auto& [row, value] : c.clicks)
            answer(f, row, value);
        ASSERT_EQ(accept(f), QString());
        EXPECT_EQ(savedDatos().value("datogrid1"), QString::fromUtf8(c.summary));
    }
    const StandInRequest save = calls("THospital.guardarNovedadSeguridad").last();
    EXPECT_EQ(save.paramNames(), (QStringList{"IngresoId", "NovedadId", "Operacion", "FormId", "DatosForm", "Seguridad"}));
    EXPECT_EQ(save.paramLines().mid(0, 4), (QStringList{"IngresoId=1520", "NovedadId=0", "Operacion=0", "FormId=101"}));
    const QList<QVariantMap> sent = formdriver::tableRows(save.param(QStringLiteral("Seguridad")));
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent.at(2).value("Indicador").toString(), QStringLiteral("NO"));
    EXPECT_EQ(sent.at(2).value("Nombre").toString(), QStringLiteral("BARANDAS"));
    // The row goes back first, then the operation.
    EXPECT_EQ(request(kValR)->results, (QStringList{"Novedad", "Operacion=0"}));
}

TEST_F(SafetyChecklist, AnItemWithoutAnswerStopsTheSaveWithItsName)
{
    reply("THospital.getParamsFormSalida",
          [] {
              Reply o;
              o.member("Ingreso", rowsJson(kIngresoColumns, {ingreso()}));
              o.member("Novedad", rowsJson(kNovedadColumns, {}));
              o.table("Seguridad", {"Codigo:S8", "Nombre:S120", "Descripcion:S300", "Indicador:S2"},
                      {{"01", "LAVADO DE MANOS", "Lavado de manos", ""}, {"02", "IDENTIFICACION", "Manilla", "SI"}});
              o.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:I"}, {{1, "CLINICA SAN RAFAEL", 30}});
              return QByteArray(o.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
          }());
    TfrmBase* f = openNew();
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado un valor para el Item LAVADO DE MANOS"));
    EXPECT_TRUE(calls("THospital.guardarNovedadSeguridad").isEmpty());
    EXPECT_TRUE(at<QPushButton>(f, "btAceptar")->isVisible());
    // Answered, it saves.
    answer(f, 0, "SI");
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(calls("THospital.guardarNovedadSeguridad").size(), 1);
}

TEST_F(SafetyChecklist, ASavedChecklistLaysItsAnswersOverTheItemsAndPrintsThem)
{
    reply("THospital.getParamsFormSalida", apertura({registro(701, dateTime(2024, 3, 1, 8, 50), {{"ResponsId", 15}})}, kItems));
    reply("THospital.getNovedadDataConsulta",
          [] {
              Reply o;
              o.member("result", rowsJson({"NombreVar:S50", "ValorStr:S250", "ValorNum:F"},
                                          {{{"NombreVar", "datogrid1"}, {"ValorStr", "No Lavado de manos"}, {"ValorNum", 0}}}));
              // An item no longer in the catalogue is left out.
              return QByteArray(o.table("Seguridad", {"Codigo:S8", "Indicador:S2"}, {{"01", "NO"}, {"09", "SI"}, {"03", "SI"}}));
          }());
    TfrmBase* f = open(kValR, {"IngresoId=1520", "NovedadId=701", "Operacion=6"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataConsulta"), (QStringList{"IngresoId=1520", "NovedadId=701"}));
    EXPECT_EQ(answers(f), (QStringList{"01=NO", "02=NA", "03=SI"}));
    EXPECT_FALSE(at<QPushButton>(f, "btAceptar")->isVisibleTo(f));
    EXPECT_FALSE(grid(f)->columnByName(QStringLiteral("SeguridadIndicadorSI"))->Options.Editing);

    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    const bool printed = run(f, "acPreliminar");
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(printed);
    ASSERT_FALSE(ui.entries.empty());
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONVALR"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Empresa", "Ingreso", "Novedad", "Atencion"}));
}

TEST_F(SafetyChecklist, AnotherProfessionalsChecklistIsNotModifiedWithoutTheRight)
{
    reply("THospital.getParamsFormSalida", apertura({registro(702, dateTime(2024, 3, 1, 8, 50))}, kItems));
    try {
        open(kValR, {"IngresoId=1520", "NovedadId=702", "Operacion=1"});
        ADD_FAILURE() << "opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"));
    }
}

} // namespace
} // namespace psf
