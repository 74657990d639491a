// The laboratory result: its opening call and rows (references, list editors), typed
// results (numbers checked and put in their plain form, Enter going down), the saved
// results merged into the test's variables with the previous ones beside them, the save's
// parameters (long stored results kept whole), another professional's record locked
// without a word, the edit-time lock and the print.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QToolButton>

namespace crf {
namespace {

const QStringList kWorklist = {"IngresoId=1520", "NovedadId=0", "Operacion=0", "FormId=5",
                               "NovedadIn=44",   "ItemId=2",    "ProductoId=900"};

class Laboratorio : public ClinicalRecordFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalRecordFormsFixture::SetUp();
        replyParams({}, hemograma());
        reply("THospital.guardarNovedadLab", novedadGuardada(78));
    }
    void replyParams(const QList<QVariantMap>& novedad, const QList<QVariantMap>& variables, int tiempoEvl = 0,
                     const QDateTime& fechaSys = dateTime(2024, 3, 1, 9, 0), const QVariantMap& ing = ingreso())
    {
        reply("THospital.getParamsNovedadLab", labParams(ing, novedad, variables, {}, fechaSys, tiempoEvl));
    }
    static GridView* grid(QObject* lab) { return at<GridView>(lab, "tvDetalle"); }
    static void focusCell(QObject* lab, int variableId, const char* column) { focusVariable(lab, variableId, column); }
    static QString value(QObject* lab, int variableId, const char* field) { return variableValue(lab, variableId, field); }
};

TEST_F(Laboratorio, TheWorklistsOrderOpensWithTheTestsVariables)
{
    TfrmBase* lab = open(kLab, kWorklist);
    EXPECT_EQ(lastParams("THospital.getParamsNovedadLab"),
              (QStringList{"IngresoId=1520", "NovedadId=0", "ProductoId=900"}));
    EXPECT_TRUE(calls("THospital.getNovedadDataLab").isEmpty());
    EXPECT_EQ(lab->Caption(), QStringLiteral("Resultado Laboratorio"));
    // References: from the limits unless both are 0; the server's own kept.
    EXPECT_EQ(value(lab, 1, "Referencia"), QStringLiteral("12 - 16.5"));
    EXPECT_EQ(value(lab, 3, "Referencia"), QString());
    EXPECT_EQ(value(lab, 4, "Referencia"), QStringLiteral("4.5 a 11 x10^3"));
    // The list variable offers its lines.
    focusCell(lab, 2, "colResultado");
    ASSERT_TRUE(grid(lab)->editFocusedCell());
    auto* combo = qobject_cast<QComboBox*>(grid(lab)->activeEditor());
    ASSERT_NE(combo, nullptr);
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i)
        offered << combo->itemText(i);
    EXPECT_EQ(offered, (QStringList{"POS", "NEG"}));
    EXPECT_TRUE(at<QWidget>(lab, "pnAceptar")->isVisibleTo(lab));
    EXPECT_FALSE(at<QWidget>(lab, "pnMenu")->isVisibleTo(lab));
    EXPECT_TRUE(at<QWidget>(lab, "pnAdjuntar")->isVisibleTo(lab));
}

TEST_F(Laboratorio, NumbersAreCheckedAndEnterGoesDown)
{
    TfrmBase* lab = open(kLab, kWorklist);
    EXPECT_EQ(typeResult(lab, 1, QStringLiteral("12.50")), QString());
    EXPECT_EQ(value(lab, 1, "ResultadoCar"), QStringLiteral("12.5"));
    EXPECT_EQ(typeResult(lab, 1, QStringLiteral("12,5x")), QStringLiteral("El valor especificado no es valor válido para este campo"));
    EXPECT_EQ(value(lab, 1, "ResultadoCar"), QStringLiteral("12.5"));
    grid(lab)->activeEditor()->setProperty("text", QString());
    EXPECT_TRUE(grid(lab)->postEditor());
    // Text results are taken as typed.
    EXPECT_EQ(typeResult(lab, 3, QStringLiteral("muestra hemolizada")), QString());
    EXPECT_EQ(value(lab, 3, "ResultadoCar"), QStringLiteral("muestra hemolizada"));

    // Enter, in the grid or inside a cell's editor, goes to the same column of the next row.
    focusCell(lab, 3, "colResultado");
    fd::pressKey(grid(lab), Qt::Key_Return);
    EXPECT_EQ(grid(lab)->currentIndex().row(), 3);
    EXPECT_EQ(grid(lab)->focusedColumn()->objectName(), QStringLiteral("colResultado"));
    focusCell(lab, 1, "colResultado");
    ASSERT_TRUE(grid(lab)->editFocusedCell());
    auto* edit = qobject_cast<QLineEdit*>(grid(lab)->activeEditor());
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("13"));
    QTest::keyClick(edit, Qt::Key_Return);
    fd::processEvents();
    EXPECT_EQ(grid(lab)->currentIndex().row(), 1);
    EXPECT_EQ(value(lab, 1, "ResultadoCar"), QStringLiteral("13"));
}

TEST_F(Laboratorio, TheSaveSendsTheResultsAndKeepsLongStoredOnesWhole)
{
    const QString largo = QStringLiteral("Frotis: ") + QString(300, QLatin1Char('x'));
    QList<QVariantMap> variables = hemograma();
    variables[4].insert("Resultado", largo);
    variables[2].insert("Resultado", QStringLiteral("hemolizada"));
    replyParams({}, variables);
    TfrmBase* lab = open(kLab, kWorklist);
    EXPECT_EQ(value(lab, 5, "ResultadoCar"), largo.left(250));
    EXPECT_EQ(typeResult(lab, 1, QStringLiteral("14.2")), QString());
    EXPECT_EQ(typeResult(lab, 3, QStringLiteral("normal")), QString());
    at<Memo>(lab, "ConceptoMedico")->setText(QStringLiteral("SIN ALTERACIONES"));
    EXPECT_EQ(accept(lab), QString());

    const StandInRequest r = calls("THospital.guardarNovedadLab").value(0);
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId",
                                           "ArchivoId", "FechaIni", "DatosForm", "Detalle"}));
    EXPECT_EQ(r.paramLines().mid(0, 7), (QStringList{"IngresoId=1520", "NovedadId=0", "NovedadIn=44", "ItemId=2",
                                                     "Operacion=0", "FormId=5", "ArchivoId=0"}));
    QMap<int, QString> resultados;
    for (const QVariantMap& row : formdriver::tableRows(r.param(QStringLiteral("Detalle"))))
        resultados.insert(row.value("VariableId").toInt(), row.value("Resultado").toString());
    EXPECT_EQ(resultados.value(1), QStringLiteral("14.2"));
    EXPECT_EQ(resultados.value(3), QStringLiteral("normal"));
    EXPECT_EQ(resultados.value(5), largo);   // not edited: whole
    QVariantMap datos;
    for (const QVariantMap& row : formdriver::tableRows(r.param(QStringLiteral("DatosForm"))))
        datos.insert(row.value("NombreVar").toString(), row.value("ValorStr"));
    EXPECT_EQ(datos.value("conceptomedico").toString(), QStringLiteral("SIN ALTERACIONES"));
    EXPECT_EQ(datos.keys(), (QStringList{"conceptomedico", "resultadoexamen"}));
    EXPECT_EQ(results(kLab), (QStringList{"Operacion=0", "Novedad"}));
}

TEST_F(Laboratorio, ASavedRecordTakesItsResultsAndThePreviousOnes)
{
    replyParams({registro(78, 15, dateTime(2024, 3, 1, 8, 0))}, hemograma());
    reply("THospital.getNovedadDataLab",
          datosForm({{"conceptomedico", "ANEMIA LEVE"}})
              .table("Detalle", {"ProductoId:I", "VariableId:I", "Resultado:M"},
                     {{900, 1, "10.8"}, {900, 2, "NEG"}, {900, 99, "variable retirada"}})
              .table("DetalleAnt", {"ProductoId:I", "VariableId:I", "Resultado:M", "FechaIng:D"},
                     {{900, 1, "11.2", dateTime(2023, 11, 4)}, {900, 3, "  ", dateTime(2023, 11, 4)},
                      {900, 77, "otro", dateTime(2023, 11, 4)}}));
    TfrmBase* lab = open(kLab, {"IngresoId=1520", "NovedadId=78", "Operacion=6"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataLab"), (QStringList{"IngresoId=1520", "NovedadId=78"}));
    EXPECT_EQ(value(lab, 1, "ResultadoCar"), QStringLiteral("10.8"));
    EXPECT_EQ(value(lab, 2, "ResultadoCar"), QStringLiteral("NEG"));
    EXPECT_EQ(dataset(lab, "tbDetalle")->RecordCount(), 5);   // the retired variable is not shown
    EXPECT_EQ(value(lab, 1, "ResultadoAnt"), QStringLiteral("11.2"));
    EXPECT_EQ(value(lab, 1, "FechaAnt"), QStringLiteral("04/11/2023"));
    EXPECT_EQ(value(lab, 3, "ResultadoAnt"), QStringLiteral("  "));
    EXPECT_EQ(value(lab, 3, "FechaAnt"), QString());
    EXPECT_EQ(value(lab, 4, "ResultadoAnt"), QString());
    EXPECT_EQ(at<Memo>(lab, "ConceptoMedico")->Text(), QStringLiteral("ANEMIA LEVE"));
    // The view: read-only, the bar shown, the attachment buttons hidden.
    EXPECT_FALSE(at<QWidget>(lab, "pnAceptar")->isVisibleTo(lab));
    EXPECT_TRUE(at<QWidget>(lab, "pnMenu")->isVisibleTo(lab));
    EXPECT_FALSE(at<QWidget>(lab, "pnAdjuntar")->isVisibleTo(lab));
    focusCell(lab, 1, "colResultado");
    EXPECT_FALSE(grid(lab)->editFocusedCell());
    EXPECT_TRUE(enabled(lab, "acEditar"));

    // Editing reopens the class with this module's library; its save brings the new results here.
    ASSERT_TRUE(fd::trigger(lab, QStringLiteral("acEditar")));
    fd::processEvents();
    const auto& copy = shell->requests().last();
    EXPECT_EQ(copy.library, QStringLiteral("CLINICALRECORDFORMS.BPL"));
    EXPECT_EQ(copy.params, (QStringList{"IngresoId=1520", "NovedadId=78", "Operacion=1"}));
    QPointer<TfrmBase> edit = copy.form;
    ASSERT_FALSE(edit.isNull());
    EXPECT_EQ(typeResult(edit, 1, QStringLiteral("11")), QString());
    reply("THospital.getNovedadDataLab",
          datosForm({}).table("Detalle", {"ProductoId:I", "VariableId:I", "Resultado:M"}, {{900, 1, "11"}}));
    EXPECT_EQ(accept(edit), QString());
    EXPECT_EQ(lastParams("THospital.guardarNovedadLab").value(4), QStringLiteral("Operacion=1"));
    fd::processEvents();
    EXPECT_EQ(value(lab, 1, "ResultadoCar"), QStringLiteral("11"));
}

TEST_F(Laboratorio, AnotherProfessionalsRecordOpensLockedWithoutAWord)
{
    reply("THospital.getNovedadDataLab", datosForm({}));
    struct Case {
        const char* rights;
        int responsable;
        bool editable;
    } cases[] = {{"RUN=S,AYD=S", 40, false}, {"RUN=S,AYD=S,ACT=S", 40, true}, {"RUN=S,AYD=S", 15, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rights) + " " + std::to_string(c.responsable));
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        // A closed admission does not force the view.
        replyParams({registro(78, c.responsable, dateTime(2024, 3, 1, 8, 0))}, hemograma(), 0,
                    dateTime(2024, 3, 1, 9, 0), ingreso({{"Estado", "CE"}}));
        TfrmBase* lab = open(kLab, {"IngresoId=1520", "NovedadId=78", "Operacion=1"});
        EXPECT_TRUE(at<QWidget>(lab, "pnAceptar")->isVisibleTo(lab));
        for (const char* name : {"tvDetalle", "pnResultado", "pnArchivos", "btAceptar"})
            EXPECT_EQ(at(lab, name)->isEnabled(), c.editable) << name;
        EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
        lab->Close(mrCancel);
        fd::processEvents();
    }

    // The edit-time lock names the record.
    clock.advanceSecs(120);
    replyParams({registro(78, 15, dateTime(2024, 3, 1, 8, 0), {{"FechaMod", dateTime(2024, 3, 1, 8, 0)}})}, hemograma(), 30,
                dateTime(2024, 3, 1, 8, 31));
    try {
        open(kLab, {"IngresoId=1520", "NovedadId=78", "Operacion=1"});
        ADD_FAILURE() << "opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No se permite modificar El Resultado de Laboratorio después de 30 min(s) de "
                                              "registrada"));
    }
}

TEST_F(Laboratorio, ThePrintReadsItsOwnCallAndBindsItsDatasets)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    replyParams({registro(78, 15, dateTime(2024, 3, 1, 8, 0))}, hemograma());
    reply("THospital.getNovedadDataLab", datosForm({}));
    reply("THospitalInf.getLaboratorioImpr",
          Reply()
              .table("Variables", {"GrupoVar", "OrdenId:I", "VariableId:I", "Titulo", "Resultado:M", "Unidad", "Referencia"},
                     {{"SERIE ROJA", 2, 1, "Hemoglobina", "10.8", "g/dL", "12 - 16.5"},
                      {"SEROLOGIA", 1, 2, "VDRL", "NEG", "", ""},
                      {"SERIE ROJA", 1, 4, "Hematocrito", "33", "%", ""}})
              .table("Resultado", {"ConceptoMedico:M"}, {{"ANEMIA LEVE"}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    TfrmBase* lab = open(kLab, {"IngresoId=1520", "NovedadId=78", "Operacion=6"});
    // The print's drop-down: print, preview, then the design apart.
    QMenu* menu = at<QToolButton>(lab, "btImprimir")->menu();
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction* a : menu->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items, (QStringList{"Imprimir Resultado(s)", "Presentación Preliminar", "-", "Modificar Diseño"}));
    ASSERT_TRUE(fd::trigger(lab, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    EXPECT_EQ(calls("THospitalInf.getLaboratorioImpr").size(), 1);
    EXPECT_EQ(lastParams("THospitalInf.getLaboratorioImpr"), (QStringList{"IngresoId=1520", "NovedadId=78"}));
    ASSERT_FALSE(ui.entries.empty());
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("CLINICALRECORDFORMSAD"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Variables", "Novedad", "Resultado", "Empresa"}));
    TClientDataSet* variables = dataset(lab, "tbDetalleTmp");
    QStringList order;
    for (variables->First(); !variables->Eof(); variables->Next())
        order << text(variables, "Titulo");
    EXPECT_EQ(order, (QStringList{"Hematocrito", "Hemoglobina", "VDRL"}));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

} // namespace
} // namespace crf
