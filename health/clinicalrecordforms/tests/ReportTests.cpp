// The gastroenterology and echocardiography reports: the findings of the server's table
// in their template order, a template replacing a finding's annotation (a double click
// on the link, a single one for the echocardiography), the echocardiography's own
// description template, the saved findings merged by their code, the save, the view and
// the print.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

namespace crf {
namespace {

const QString kGast = QStringLiteral("TfrmClinicalRecordFormsGast");
const QString kEcoC = QStringLiteral("TfrmClinicalRecordFormsEcoC");
const QString kPlantillas = QStringLiteral("TfrmMorbidityFormsPlntView");

QByteArray reportParams(const QList<QVariantMap>& novedad, const QDateTime& fechaSys = dateTime(2024, 3, 1, 9, 0))
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ingreso()}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r = empresa(r, 30);
    // Sent in the table's order; shown in the templates' order.
    r.table("TablaPrm", {"Codigo:S8", "Nombre:S120", "ValorInt:I", "Resultado:M"},
            {{"03", "DUODENO", 33, ""}, {"01", "ESOFAGO", 31, ""}, {"02", "ESTOMAGO", 32, ""}});
    return r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
}

class Informes : public ClinicalRecordFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalRecordFormsFixture::SetUp();
        picklists::installDouble(kPlantillas);
        reply("THospital.getParamsFormNovedad", reportParams({}));
        reply("THospital.guardarNovedadDetalle", novedadGuardada(410));
        reply("THospital.getNovedadDataForm",
              datosForm({{"equipo", "OLYMPUS GIF-H190"}, {"indicacion", "DISPEPSIA"}})
                  .table("TablaPrm", {"Codigo:S8", "Resultado:M"},
                         {{"02", "Mucosa eritematosa en antro"}, {"09", "item retirado"}}));
    }
    static GridView* grid(QObject* f) { return at<GridView>(f, "tvDetalle"); }
    static QStringList column(QObject* f, const char* field)
    {
        QStringList out;
        TClientDataSet* rows = dataset(f, "tbDetalle");
        for (rows->First(); !rows->Eof(); rows->Next())
            out << text(rows, field);
        return out;
    }
    // Clicks (or double-clicks) a finding's cell of the column.
    static void clickCell(QObject* f, int row, const char* col, bool twice)
    {
        GridView* tv = grid(f);
        at<PageControl>(f, "pcAtencion")->setActivePage(at<TabSheet>(f, "tsHallazgos"));
        fd::processEvents();
        ModuleFixture::focusCell(tv, row, QString::fromLatin1(col));
        const QRect rect = tv->visualRect(tv->currentIndex());
        if (twice) {
            dblClickCell(tv, row, QString::fromLatin1(col));
        } else {
            QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, rect.center());
        }
        fd::processEvents();
    }
};

TEST_F(Informes, TheFindingsComeInTheirTemplatesOrderAndADoubleClickFillsOne)
{
    TfrmBase* gast = open(kGast, {"IngresoId=1520", "NovedadId=0", "Operacion=0"});
    EXPECT_EQ(lastParams("THospital.getParamsFormNovedad"), (QStringList{"IngresoId=1520", "NovedadId=0", "TablaPrm=GASTR"}));
    EXPECT_EQ(gast->Caption(), QStringLiteral("Gastroenterología"));
    EXPECT_EQ(column(gast, "Nombre"), (QStringList{"ESOFAGO", "ESTOMAGO", "DUODENO"}));
    EXPECT_EQ(column(gast, "EditarPlan"), (QStringList{"1", "1", "1"}));

    // A single click does nothing; a double click on the link opens the item's template.
    picklists::script(kPlantillas, {"Plantilla=Mucosa de aspecto normal", "PlantillaId=32"});
    clickCell(gast, 1, "colPlantilla", false);
    EXPECT_TRUE(picklists::openings(kPlantillas).isEmpty());
    clickCell(gast, 1, "colNombre", true);
    EXPECT_TRUE(picklists::openings(kPlantillas).isEmpty());
    clickCell(gast, 1, "colPlantilla", true);
    ASSERT_EQ(picklists::openings(kPlantillas).size(), 1);
    EXPECT_EQ(picklists::openings(kPlantillas).last(), (QStringList{"PlantillaId=32", "FormId=28"}));
    EXPECT_EQ(column(gast, "Resultado"), (QStringList{"", "Mucosa de aspecto normal", ""}));
    // An empty text leaves the annotation; another replaces it whole.
    picklists::script(kPlantillas, {"Plantilla=", "PlantillaId=32"});
    clickCell(gast, 1, "colPlantilla", true);
    EXPECT_EQ(column(gast, "Resultado"), (QStringList{"", "Mucosa de aspecto normal", ""}));
    picklists::script(kPlantillas, {"Plantilla=Gastritis erosiva", "PlantillaId=32"});
    clickCell(gast, 1, "colPlantilla", true);
    EXPECT_EQ(column(gast, "Resultado"), (QStringList{"", "Gastritis erosiva", ""}));

    EXPECT_EQ(typeInto(gast, "Equipo", QStringLiteral("olympus")), QString());
    EXPECT_EQ(accept(gast), QString());
    const StandInRequest r = calls("THospital.guardarNovedadDetalle").last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni",
                                           "DatosForm", "Detalle"}));
    EXPECT_EQ(r.paramLines().value(5), QStringLiteral("FormId=28"));
    const QList<QVariantMap> detalle = formdriver::tableRows(r.param(QStringLiteral("Detalle")));
    ASSERT_EQ(detalle.size(), 3);
    QVariantMap datos;
    for (const QVariantMap& row : formdriver::tableRows(r.param(QStringLiteral("DatosForm"))))
        datos.insert(row.value("NombreVar").toString(), row.value("ValorStr"));
    EXPECT_EQ(datos.value("equipo").toString(), QStringLiteral("OLYMPUS"));
    EXPECT_EQ(results(kGast), (QStringList{"Operacion=0", "Novedad"}));
}

TEST_F(Informes, ASavedReportTakesItsFindingsByCodeAndTheViewHidesTheLink)
{
    reply("THospital.getParamsFormNovedad", reportParams({registro(410, 15, dateTime(2024, 3, 1, 8, 0))}));
    TfrmBase* view = open(kGast, {"IngresoId=1520", "NovedadId=410", "Operacion=6"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataForm"), (QStringList{"IngresoId=1520", "NovedadId=410", "TablaPrm=GASTR"}));
    EXPECT_EQ(column(view, "Resultado"), (QStringList{"", "Mucosa eritematosa en antro", ""}));
    EXPECT_EQ(column(view, "Codigo"), (QStringList{"01", "02", "03"}));   // the retired item is not shown
    EXPECT_EQ(at<TextEdit>(view, "Equipo")->text(), QStringLiteral("OLYMPUS GIF-H190"));
    EXPECT_FALSE(grid(view)->columnByName(QStringLiteral("colPlantilla"))->Visible());
    EXPECT_FALSE(at<QWidget>(view, "pnAceptar")->isVisibleTo(view));
    EXPECT_TRUE(enabled(view, "acEditar"));

    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    reply("THospital.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    ASSERT_FALSE(ui.entries.empty());
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONGAST"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Hallazgo"}));

    // Modifying another professional's report is refused without "ACT"; the edit-time lock names it.
    reply("THospital.getParamsFormNovedad", reportParams({registro(410, 40, dateTime(2024, 3, 1, 8, 0))}));
    EXPECT_THROW(open(kGast, {"IngresoId=1520", "NovedadId=410", "Operacion=1"}), AppError);
    reply("THospital.getParamsFormNovedad",
          reportParams({registro(410, 15, dateTime(2024, 3, 1, 8, 0), {{"FechaMod", dateTime(2024, 3, 1, 8, 0)}})},
                       dateTime(2024, 3, 1, 8, 45)));
    try {
        open(kEcoC, {"IngresoId=1520", "NovedadId=410", "Operacion=1"});
        ADD_FAILURE() << "opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No se permite modificar La Ecocardiografía después de 30 min(s) de registrada"));
    }
}

TEST_F(Informes, TheEchocardiographyOpensTemplatesOnOneClickAndAddsItsDescription)
{
    TfrmBase* eco = open(kEcoC, {"IngresoId=1520", "NovedadId=0", "Operacion=0"});
    EXPECT_EQ(lastParams("THospital.getParamsFormNovedad").value(2), QStringLiteral("TablaPrm=ECOCARD"));
    EXPECT_EQ(eco->Caption(), QStringLiteral("Ecocardiografía"));
    picklists::script(kPlantillas, {"Plantilla=Sin derrame", "PlantillaId=31"});
    clickCell(eco, 0, "colPlantilla", false);
    ASSERT_EQ(picklists::openings(kPlantillas).size(), 1);
    EXPECT_EQ(picklists::openings(kPlantillas).last(), (QStringList{"PlantillaId=31", "FormId=60"}));
    EXPECT_EQ(column(eco, "Resultado").value(0), QStringLiteral("Sin derrame"));

    // The description's template button stands beside it, on the description's one row.
    auto* descripcion = at<Memo>(eco, "DescripcionProc");
    auto* filas = qobject_cast<QFormLayout*>(at<QWidget>(eco, "gbDescripcion")->layout());
    ASSERT_NE(filas, nullptr);
    EXPECT_EQ(filas->rowCount(), 1);
    EXPECT_EQ(at<QWidget>(eco, "btPlantillaI")->parentWidget(), at<QWidget>(eco, "pnDescripcionProc"));
    EXPECT_EQ(descripcion->parentWidget(), at<QWidget>(eco, "pnDescripcionProc"));

    // The Doppler's relations stand under their heading in the two-dimensional group.
    auto* bidimensional = qobject_cast<QFormLayout*>(at<QWidget>(eco, "gbBidimensional")->layout());
    ASSERT_NE(bidimensional, nullptr);
    auto fila = [&](const char* name) {
        int row = -1;
        QFormLayout::ItemRole role = QFormLayout::FieldRole;
        bidimensional->getWidgetPosition(at<QWidget>(eco, name), &row, &role);
        return row;
    };
    EXPECT_EQ(at<QLabel>(eco, "lbDoppler")->text(), QStringLiteral("Doppler"));
    EXPECT_GE(fila("lbDoppler"), 0);
    EXPECT_EQ(fila("RelacionEA"), fila("lbDoppler") + 1);
    EXPECT_EQ(fila("RelacionEe"), fila("lbDoppler") + 2);

    // The description's template is added below, each time; a template of another group is not.
    descripcion->setText(QStringLiteral("Ventana acústica adecuada"));
    const struct {
        const char* answer;
        const char* id;
        const char* expected;
    } cases[] = {
        {"Ritmo sinusal", "50", "Ventana acústica adecuada\nRitmo sinusal"},
        {"Ritmo sinusal", "50", "Ventana acústica adecuada\nRitmo sinusal\nRitmo sinusal"},
        {"Otra cosa", "7", "Ventana acústica adecuada\nRitmo sinusal\nRitmo sinusal"},
        {"", "50", "Ventana acústica adecuada\nRitmo sinusal\nRitmo sinusal"},
    };
    for (const auto& c : cases) {
        picklists::script(kPlantillas, {QStringLiteral("Plantilla=") + QString::fromUtf8(c.answer),
                                        QStringLiteral("PlantillaId=") + QString::fromLatin1(c.id)});
        ASSERT_TRUE(run(eco, QStringLiteral("acPlantillaI")));
        EXPECT_EQ(picklists::openings(kPlantillas).last(), (QStringList{"PlantillaId=50", "FormId=60"}));
        EXPECT_EQ(descripcion->toPlainText(), QString::fromUtf8(c.expected)) << c.answer << c.id;
    }
    EXPECT_EQ(at<Label>(eco, "lbFraccionEyec")->text(), QStringLiteral("%"));
    EXPECT_EQ(typeInto(eco, "FraccionEyec", 62), QString());
    EXPECT_EQ(accept(eco), QString());
    EXPECT_EQ(lastParams("THospital.guardarNovedadDetalle").value(5), QStringLiteral("FormId=60"));

    // The view: no template button, no link.
    reply("THospital.getParamsFormNovedad", reportParams({registro(410, 15, dateTime(2024, 3, 1, 8, 0))}));
    TfrmBase* view = open(kEcoC, {"IngresoId=1520", "NovedadId=410", "Operacion=6"});
    EXPECT_FALSE(enabled(view, "acPlantillaI"));
    EXPECT_FALSE(grid(view)->columnByName(QStringLiteral("colPlantilla"))->Visible());
}

} // namespace
} // namespace crf
