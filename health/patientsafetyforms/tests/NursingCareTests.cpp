// The standard nursing care record: its own opening with the weight in the header, the
// three catalogues marked by the nurse, the activities' summary, the save with every
// row, a saved record laid over the catalogues, and the view.
#include "health/patientsafetyforms/tests/PatientSafetyFormsFixture.h"

#include "platform/widgets/GridView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace psf {
namespace {

const QString kEEnf = QStringLiteral("TfrmPatientSafetyFormsEEnf");
const QStringList kCatalogo = {"Codigo:S8", "Nombre:S120", "Descripcion:S300"};

QByteArray cuidado(const QList<QVariantMap>& novedad)
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ingreso()}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("NovedadData", {"Peso:F", "Talla:F"}, {{70.0, 160.0}});
    r.table("CIE10", kCatalogo, {{"I10X", "HIPERTENSION ESENCIAL", ""}, {"E119", "DIABETES MELLITUS", ""}});
    r.table("Nanda", kCatalogo, {{"00155", "RIESGO DE CAIDAS", ""}});
    return r.table("Actividades", kCatalogo, {{"A1", "A", ""}, {"A2", "Control de signos", ""}, {"A3", "B", ""}});
}

class NursingCare : public PatientSafetyFormsFixture {
protected:
    void SetUp() override
    {
        PatientSafetyFormsFixture::SetUp();
        reply("THospital.getParamsCuidadoEnf", cuidado({}));
        reply("THospital.guardarNovedadCuidadoEnf", novedadGuardada(801));
    }
    TfrmBase* openNew() { return open(kEEnf, {"IngresoId=1520", "NovedadId=0", "Operacion=0"}); }
    static GridView* grid(TfrmBase* f, const char* name) { return at<GridView>(f, QString::fromLatin1(name)); }
    static void mark(TfrmBase* f, const char* name, int row)
    {
        GridView* g = grid(f, name);
        ASSERT_TRUE(g->toggleCheck(row, g->columnByName(QString::fromLatin1(name) + QStringLiteral("Indicador"))));
    }
    static QStringList marks(TfrmBase* f, const char* table) { return catalogAnswers(f, table); }
};

TEST_F(NursingCare, TheOpeningReadsTheCataloguesAndShowsTheWeight)
{
    TfrmBase* f = openNew();
    EXPECT_EQ(hospitalCalls(), (QStringList{"getParamsCuidadoEnf", "getIngresoData"}));
    EXPECT_EQ(lastParams("THospital.getParamsCuidadoEnf"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_TRUE(at<QLabel>(f, "lbPaciente")->text().endsWith(QStringLiteral(", PESO 70"))) << s(at<QLabel>(f, "lbPaciente")->text());
    EXPECT_EQ(marks(f, "tbActividades"), (QStringList{"A1=N", "A2=N", "A3=N"}));
    EXPECT_EQ(marks(f, "tbNanda"), QStringList{"00155=N"});
    EXPECT_EQ(f->FocusCtl(), at<QWidget>(f, "Dieta"));
}

TEST_F(NursingCare, TypingOpensTheFilterRowOfTheNandaGridOnly)
{
    TfrmBase* f = openNew();
    for (const char* name : {"CIE10", "Nanda", "Actividades"}) {
        GridView* g = grid(f, name);
        g->setFocus();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, QStringLiteral("r"));
        QApplication::sendEvent(g, &key);
        EXPECT_EQ(g->isFilterRowVisible(), QLatin1String(name) == QLatin1String("Nanda")) << name;
    }
}

TEST_F(NursingCare, TheSummaryListsTheMarkedActivitiesAndTheSaveSendsEveryRow)
{
    const struct Case {
        const char* name;
        QList<int> marked;
        const char* summary;
    } cases[] = {{"none", {}, "No tiene actividades "}, {"A and B", {2, 0}, "A,B"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmBase* f = openNew();
        for (int row : c.marked)
            mark(f, "Actividades", row);
        mark(f, "Nanda", 0);
        typeInto(f, "Dieta", "HIPOSODICA");
        ASSERT_EQ(accept(f), QString());
        const StandInRequest save = calls("THospital.guardarNovedadCuidadoEnf").last();
        EXPECT_EQ(save.paramNames(), (QStringList{"IngresoId", "NovedadId", "Operacion", "FormId", "DatosForm", "CIE10",
                                                  "Nanda", "Actividades"}));
        EXPECT_EQ(save.paramLines().mid(0, 4), (QStringList{"IngresoId=1520", "NovedadId=0", "Operacion=0", "FormId=101"}));
        EXPECT_EQ(formdriver::tableRows(save.param(QStringLiteral("CIE10"))).size(), 2);
        EXPECT_EQ(formdriver::tableRows(save.param(QStringLiteral("Nanda"))).value(0).value("Indicador").toString(),
                  QStringLiteral("S"));
        EXPECT_EQ(formdriver::tableRows(save.param(QStringLiteral("Actividades"))).size(), 3);
        QMap<QString, QString> datos;
        for (const QVariantMap& row : formdriver::tableRows(save.param(QStringLiteral("DatosForm"))))
            datos.insert(row.value("NombreVar").toString(), row.value("ValorStr").toString());
        EXPECT_EQ(datos.value("datogrid1"), QString::fromUtf8(c.summary));
        EXPECT_EQ(datos.value("dieta"), QStringLiteral("HIPOSODICA"));
        EXPECT_EQ(datos.value("peso"), QStringLiteral("70"));
        EXPECT_EQ(request(kEEnf)->results, (QStringList{"Novedad", "Operacion=0"}));
    }
}

TEST_F(NursingCare, AnOldRecordOfAnotherNurseIsModifiedOverTheCatalogues)
{
    // Recorded hours ago by another professional: neither the time nor the owner refuses it.
    reply("THospital.getParamsCuidadoEnf", cuidado({registro(802, dateTime(2024, 2, 28, 6, 0))}));
    reply("THospital.getDatosCuidadoEnf",
          [] {
              Reply o;
              o.member("result", rowsJson({"NombreVar:S50", "ValorStr:S250", "ValorNum:F"},
                                          {{{"NombreVar", "dieta"}, {"ValorStr", "LIQUIDA"}, {"ValorNum", 0}}}));
              o.table("CIE10", {"Codigo:S8", "Indicador:S2"}, {{"E119", "S"}});
              o.table("Nanda", {"Codigo:S8", "Indicador:S2"}, {{"00999", "S"}});
              return QByteArray(o.table("Actividades", {"Codigo:S8", "Indicador:S2"}, {{"A2", "S"}}));
          }());
    TfrmBase* f = open(kEEnf, {"IngresoId=1520", "NovedadId=802", "Operacion=1"});
    EXPECT_EQ(lastParams("THospital.getDatosCuidadoEnf"), (QStringList{"IngresoId=1520", "NovedadId=802"}));
    EXPECT_EQ(shown(f, "Dieta"), QStringLiteral("LIQUIDA"));
    EXPECT_EQ(marks(f, "tbCIE10"), (QStringList{"I10X=N", "E119=S"}));
    // A saved diagnosis no longer in the catalogue is not shown.
    EXPECT_EQ(marks(f, "tbNanda"), QStringList{"00155=N"});
    EXPECT_EQ(marks(f, "tbActividades"), (QStringList{"A1=N", "A2=S", "A3=N"}));
    ASSERT_EQ(accept(f), QString());
    EXPECT_EQ(lastParams("THospital.guardarNovedadCuidadoEnf").mid(1, 2), (QStringList{"NovedadId=802", "Operacion=1"}));
}

TEST_F(NursingCare, TheViewCannotBeEdited)
{
    reply("THospital.getParamsCuidadoEnf", cuidado({registro(802, dateTime(2024, 3, 1, 8, 0))}));
    reply("THospital.getDatosCuidadoEnf", datosForm({{"dieta", "LIQUIDA"}}));
    TfrmBase* f = open(kEEnf, {"IngresoId=1520", "NovedadId=802", "Operacion=6"});
    EXPECT_FALSE(at<QPushButton>(f, "btAceptar")->isVisibleTo(f));
    EXPECT_FALSE(at<QWidget>(f, "Dieta")->isEnabled());
    for (const char* name : {"CIE10", "Nanda", "Actividades"})
        EXPECT_FALSE(grid(f, name)->columnByName(QString::fromLatin1(name) + QStringLiteral("Indicador"))->Options.Editing)
            << name;
}

} // namespace
} // namespace psf
