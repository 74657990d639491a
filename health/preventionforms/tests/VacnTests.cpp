// The vaccination plan: its opening and loading calls, the rows grouped and coloured by
// due age (keeping the colours another record registered first), the merged blocks, the
// doses only this admission may edit, the default vaccinator, the save of the whole plan
// and the print.
#include "health/preventionforms/tests/PreventionFormsFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/GridView.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace pvf {
namespace {

class PlanVacunacion : public PreventionFormsFixture {
protected:
    void SetUp() override
    {
        PreventionFormsFixture::SetUp();
        QList<QVariantMap> vacunas = plan();
        reply("THospital.getParamsFormVacuna", vacunaParams(ingreso(), {}, vacunas));
        // Dose 3 was applied in another admission, dose 4 in this one.
        reply("THospital.getNovedadDataVacuna",
              datosForm({}).member("Vacunas", rowsJson(kAplicadaColumns, {{{"VacunaId", 3},
                                                                          {"FechaApl", dateTime(2020, 7, 20)},
                                                                          {"Vacunador", "LUIS ROJAS"},
                                                                          {"IngresoId", 1400}},
                                                                         {{"VacunaId", 4},
                                                                          {"FechaApl", dateTime(2024, 3, 1)},
                                                                          {"Vacunador", "ANA PEREZ"},
                                                                          {"IngresoId", 1520}}})));
        reply("THospital.guardarNovedadVacuna", novedadGuardada(88));
        reply("THospital.getDatosEmpresa", empresaRow());
    }
    static GridView* grid(TfrmBase* f) { return at<GridView>(f, "tvVacuna"); }
    static int row(TfrmBase* f, int recNo)
    {
        grid(f)->focusRecNo(recNo);
        return grid(f)->focusedSourceRow();
    }
    static QColor colour(TfrmBase* f, int recNo)
    {
        GridView* tv = grid(f);
        CellStyle* style = tv->OnGetContentStyle(GridRecord(tv, row(f, recNo)), tv->columnByField("NombreVacuna"));
        return style ? style->Color : QColor();
    }
    static QString value(TfrmBase* f, int recNo, const char* field)
    {
        TClientDataSet* plan = dataset(f, "tbVacuna");
        plan->SetRecNo(recNo);
        return plan->FieldByName(QString::fromLatin1(field))->AsString();
    }
    static bool editable(TfrmBase* f, int recNo)
    {
        GridView* tv = grid(f);
        tv->setCurrentIndex(tv->indexOf(row(f, recNo), tv->columnByField("FechaApl")));
        const bool ok = tv->editFocusedCell();
        if (tv->activeEditor())
            QTest::keyClick(tv->activeEditor(), Qt::Key_Escape);
        return ok;
    }
};

TEST_F(PlanVacunacion, OpensWithThePlanGroupedAndColouredByDueAge)
{
    TfrmBase* vacn = open(kVacn, {"IngresoId=1520", "Operacion=0"});
    EXPECT_EQ(calls("THospital.getParamsFormVacuna").value(0).paramLines(), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    // The saved doses are read even for a new record.
    EXPECT_EQ(lastParams("THospital.getNovedadDataVacuna"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(vacn->windowTitle(), QStringLiteral("Plan de Vacunación"));

    const QRgb expected[] = {qRgb(255, 255, 179), qRgb(255, 255, 179), qRgb(255, 225, 210), qRgb(255, 225, 210),
                             qRgb(185, 255, 185), qRgb(183, 232, 255), qRgb(255, 255, 179)};
    for (int recNo = 1; recNo <= 7; ++recNo)
        EXPECT_EQ(colour(vacn, recNo), QColor(expected[recNo - 1])) << recNo;

    // BCG under two consecutive ages: two blocks.
    GridView* tv = grid(vacn);
    EXPECT_TRUE(tv->isCellMergedWithAbove(tv->indexOf(row(vacn, 2), tv->columnByField("EdadVacuna"))));
    EXPECT_FALSE(tv->isCellMergedWithAbove(tv->indexOf(row(vacn, 3), tv->columnByField("NombreVacuna"))));
    EXPECT_EQ(tv->visualRect(tv->indexOf(row(vacn, 3), tv->columnByField("NombreVacuna"))).height(), 29);
    // The plan's columns fill the grid's width.
    fd::processEvents();
    ASSERT_GT(tv->viewport()->width(), 0);
    EXPECT_EQ(shownColumnsWidth(tv), tv->viewport()->width());

    // The saved doses merged by VacunaId.
    EXPECT_EQ(value(vacn, 3, "Vacunador"), QStringLiteral("LUIS ROJAS"));
    EXPECT_EQ(value(vacn, 4, "IngresoId"), QStringLiteral("1520"));
}

TEST_F(PlanVacunacion, TheColoursOfARecordOpenedFirstInTheSessionStay)
{
    const QRgb first[] = {qRgb(255, 255, 224), qRgb(255, 238, 229), qRgb(229, 255, 229), qRgb(220, 244, 255),
                          qRgb(255, 225, 255)};
    for (int i = 0; i < 5; ++i)
        dm->AddAppStyle(QStringLiteral("Vacuna%1").arg(i), QColor(first[i]), Qt::black);
    TfrmBase* vacn = open(kVacn, {"IngresoId=1520", "Operacion=0"});
    EXPECT_EQ(colour(vacn, 1), QColor(first[0]));
    EXPECT_EQ(colour(vacn, 3), QColor(first[1]));
    EXPECT_EQ(colour(vacn, 7), QColor(first[0]));
}

TEST_F(PlanVacunacion, OnlyDosesOfThisAdmissionOrNotAppliedAreEditedAndTheVaccinatorDefaults)
{
    TfrmBase* vacn = open(kVacn, {"IngresoId=1520", "Operacion=0"});
    EXPECT_FALSE(editable(vacn, 3));   // applied in admission 1400
    EXPECT_TRUE(editable(vacn, 4));    // applied in this one
    EXPECT_TRUE(editable(vacn, 5));    // not applied

    GridView* tv = grid(vacn);
    GridColumn* fecha = tv->columnByField("FechaApl");
    ASSERT_TRUE(tv->postCellValue(row(vacn, 5), fecha, dateTime(2024, 3, 1)));
    EXPECT_EQ(value(vacn, 5, "Vacunador"), QStringLiteral("ANA PEREZ"));
    ASSERT_TRUE(tv->postCellValue(row(vacn, 5), fecha, QVariant()));
    EXPECT_EQ(value(vacn, 5, "Vacunador"), QString());
    // A name typed survives a later date.
    tv->setCurrentIndex(tv->indexOf(row(vacn, 6), tv->columnByField("Vacunador")));
    ASSERT_TRUE(tv->editFocusedCell());
    auto* ed = qobject_cast<QLineEdit*>(tv->activeEditor());
    ASSERT_TRUE(ed);
    ed->setText(QStringLiteral("jefe de enfermeria"));
    QTest::keyClick(ed, Qt::Key_Return);
    fd::processEvents();
    ASSERT_TRUE(tv->postCellValue(row(vacn, 6), fecha, dateTime(2024, 3, 1)));
    EXPECT_EQ(value(vacn, 6, "Vacunador"), QStringLiteral("JEFE DE ENFERMERIA"));
}

TEST_F(PlanVacunacion, TheViewEditsNothingAndNamesNoVaccinator)
{
    reply("THospital.getParamsFormVacuna",
          vacunaParams(ingreso(), {registro(88, 40, dateTime(2024, 3, 1, 8, 0))}, plan()));
    TfrmBase* vacn = open(kVacn, {"IngresoId=1520", "NovedadId=88", "Operacion=6"});
    EXPECT_FALSE(at<QWidget>(vacn, "pnAceptar")->isVisibleTo(vacn));
    EXPECT_FALSE(editable(vacn, 5));
    GridView* tv = grid(vacn);
    tv->postCellValue(row(vacn, 5), tv->columnByField("FechaApl"), dateTime(2024, 3, 1));
    EXPECT_EQ(value(vacn, 5, "Vacunador"), QString());
    EXPECT_TRUE(enabled(vacn, "acEditar"));

    // Another professional's record opens for editing: the plan has no owner or time lock.
    reply("THospital.getParamsFormVacuna",
          vacunaParams(ingreso(), {registro(88, 40, dateTime(2020, 3, 1, 8, 0))}, plan()));
    TfrmBase* edit = open(kVacn, {"IngresoId=1520", "NovedadId=88", "Operacion=1"});
    EXPECT_TRUE(at<QWidget>(edit, "pnAceptar")->isVisibleTo(edit));
    EXPECT_TRUE(editable(edit, 5));
}

TEST_F(PlanVacunacion, AcceptingSendsTheWholePlanEvenUnchanged)
{
    TfrmBase* vacn = open(kVacn, {"IngresoId=1520", "Operacion=0"});
    EXPECT_EQ(accept(vacn), QString());
    const QList<StandInRequest> saved = calls("THospital.guardarNovedadVacuna");
    ASSERT_EQ(saved.size(), 1);
    const StandInRequest& r = saved.last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni",
                                           "DatosForm", "Vacunas"}));
    EXPECT_EQ(r.paramLines().mid(0, 7),
              (QStringList{"IngresoId=1520", "NovedadId=0", "NovedadIn=0", "ItemId=0", "Operacion=0", "FormId=6",
                           "FechaIni=1709283600"}));
    const QList<QVariantMap> sent = formdriver::tableRows(r.param(QStringLiteral("Vacunas")));
    ASSERT_EQ(sent.size(), 7);
    EXPECT_EQ(sent.value(3).value("Vacunador").toString(), QStringLiteral("ANA PEREZ"));
    EXPECT_EQ(request(kVacn)->results, (QStringList{"Operacion=0", "Novedad"}));

    // A server error leaves the plan open as entered.
    server.on(QStringLiteral("THospital.guardarNovedadVacuna"), StandInReply::exception(QStringLiteral("sin conexion")));
    vacn = open(kVacn, {"IngresoId=1520", "Operacion=0"});
    grid(vacn)->postCellValue(row(vacn, 5), grid(vacn)->columnByField("FechaApl"), dateTime(2024, 3, 1));
    EXPECT_EQ(accept(vacn), QStringLiteral("Server Error: sin conexion"));
    EXPECT_TRUE(at<QWidget>(vacn, "pnAceptar")->isVisible());
    EXPECT_EQ(value(vacn, 5, "Vacunador"), QStringLiteral("ANA PEREZ"));
}

// "Aceptar" pressed by its key while a vaccinator is still being typed: the name is saved
// with its dose, never dropped with the editor.
TEST_F(PlanVacunacion, AVaccinatorStillBeingTypedIsSavedWithItsDose)
{
    TfrmBase* vacn = open(kVacn, {"IngresoId=1520", "Operacion=0"});
    GridView* tv = grid(vacn);
    tv->setCurrentIndex(tv->indexOf(row(vacn, 6), tv->columnByField("Vacunador")));
    ASSERT_TRUE(tv->editFocusedCell());
    auto* ed = qobject_cast<QLineEdit*>(tv->activeEditor());
    ASSERT_TRUE(ed);
    ed->setText(QStringLiteral("JEFE DE ENFERMERIA"));
    at<QPushButton>(vacn, "btAceptar")->click();
    fd::processEvents();
    const QList<StandInRequest> saved = calls("THospital.guardarNovedadVacuna");
    ASSERT_EQ(saved.size(), 1) << messages.texts().join('\n').toStdString();
    const QList<QVariantMap> sent = formdriver::tableRows(saved.last().param(QStringLiteral("Vacunas")));
    ASSERT_EQ(sent.size(), 7);
    EXPECT_EQ(sent.value(5).value("Vacunador").toString(), QStringLiteral("JEFE DE ENFERMERIA"));
}

} // namespace
} // namespace pvf
