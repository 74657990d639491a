// The life-stage and surveillance grids over a launcher's rows: each member's caption
// and spreadsheet, the admission drawn as a link and opened from any cell of its row,
// values shown as the layout says (dates, "Si"/"No", choices), a field shown in several
// columns, and columns of fields the server did not send left empty.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/healthfilereports/tests/HealthFileReportsFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"
#include "testing/picklists/PickListDoubles.h"

#include <QFileInfo>

namespace {

using healthfilereports::HealthFileReportsFixture;
namespace fd = formdriver;

class StagesTest : public HealthFileReportsFixture {
protected:
    void SetUp() override
    {
        HealthFileReportsFixture::SetUp();
        picklists::installDouble(QStringLiteral("TfrmPatientAdmissionIngr"));
        rows.FieldDefs().Add(QStringLiteral("IngresoId"), ftInteger);
        rows.FieldDefs().Add(QStringLiteral("FechaAtn"), ftDateTime);
        rows.FieldDefs().Add(QStringLiteral("Nombre1"), ftString, 40);
        rows.FieldDefs().Add(QStringLiteral("Ubicacion"), ftString, 1);
        rows.FieldDefs().Add(QStringLiteral("clasimc1"), ftString, 1);
        rows.FieldDefs().Add(QStringLiteral("Anttoxalcoholjap"), ftString, 1);
        rows.CreateDataSet();
        for (const QVariantList& r : QList<QVariantList>{{1401, "R", "S", "N"}, {1402, "U", "N", "S"}}) {
            rows.Append();
            rows.FieldByName(QStringLiteral("IngresoId"))->SetAsInteger(r.at(0).toInt());
            rows.FieldByName(QStringLiteral("FechaAtn"))->SetAsDateTime(naive::dateTime(2024, 2, 9, 8, 15));
            rows.FieldByName(QStringLiteral("Nombre1"))->SetAsString(QStringLiteral("LINA"));
            rows.FieldByName(QStringLiteral("Ubicacion"))->SetAsString(r.at(1).toString());
            rows.FieldByName(QStringLiteral("clasimc1"))->SetAsString(r.at(2).toString());
            rows.FieldByName(QStringLiteral("Anttoxalcoholjap"))->SetAsString(r.at(3).toString());
            rows.Post();
        }
        opener = launcher("TfrmHealthFileReportsRepF");
    }

    // The grid of that class over the rows, opened in the opener's tab as a launcher does.
    ReportResultGridForm* show(const char* AClass)
    {
        StringList lines;
        lines.addObject(QStringLiteral("Informe"), &rows);
        opener->OpenNewForm(QStringLiteral("HealthFileReports.BPL"), QLatin1String(AClass), &lines, nullptr, true);
        return dataView(AClass);
    }

    TClientDataSet rows;
    ReportLauncherForm* opener = nullptr;
};

TEST_F(StagesTest, EachLifeStageShowsItsRowsAndOpensTheAdmissionOfARow)
{
    ASSERT_TRUE(opener);
    const struct {
        const char* cls;
        const char* caption;
        const char* excel;
    } grids[] = {
        {"TfrmHealthFileReportsDpin", "Informe Primera Infancia", "Inf_PrimeraInfancia_1.xlsx"},
        {"TfrmHealthFileReportsDinf", "Informe de Infancia", "Inf_Infancia_1.xlsx"},
        {"TfrmHealthFileReportsDAdol", "Informe de Adolescente ", "Inf_Adolecencia_1.xlsx"},
        {"TfrmHealthFileReportsDjuv", "Informe de Juventud", "Inf_Infancia_1.xlsx"},
        {"TfrmHealthFileReportsDvej", "Informe de Vejez", "Inf_Infancia_1.xlsx"},
        {"TfrmHealthFileReportsDAdul", "Informe de Adultez", "Inf_Adultez_1.xlsx"},
    };
    for (const auto& g : grids) {
        SCOPED_TRACE(g.cls);
        ReportResultGridForm* view = show(g.cls);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->Caption(), QString::fromUtf8(g.caption));
        GridView* grid = view->tvDatos;
        GridColumn* ingreso = view->column(QStringLiteral("IngresoId"));
        ASSERT_TRUE(ingreso);
        EXPECT_TRUE(ingreso->Visible());
        EXPECT_EQ(ingreso->Caption(), QStringLiteral("Ingreso"));
        // The admission is drawn as a link with the hand over it; the other cells are not.
        GridColumn* fecha = view->column(QStringLiteral("FechaAtn"));
        EXPECT_NE(grid->OnGetContentStyle(GridRecord(grid, 0), ingreso), nullptr);
        EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 0), fecha), nullptr);
        EXPECT_EQ(grid->OnGetCellCursor(GridRecord(grid, 0), ingreso), Qt::PointingHandCursor);
        EXPECT_EQ(grid->cellText(0, view->column(QStringLiteral("FechaAtn"))), QStringLiteral("09/02/2024"));
        // A field the rows do not carry leaves its column empty.
        EXPECT_EQ(grid->cellText(0, view->column(QStringLiteral("visualeod"))), QString());
        EXPECT_EQ(QFileInfo(view->acExcelExecute()).fileName(), QLatin1String(g.excel));
        dblClickCell(grid, 1, QStringLiteral("tvDatosFechaAtn"));
        fd::processEvents();
        const fd::TestShell::Request* admission = request(QStringLiteral("TfrmPatientAdmissionIngr"));
        ASSERT_TRUE(admission);
        EXPECT_EQ(admission->params, QStringList{"IngresoId=1402"});
        EXPECT_EQ(admission->library, QStringLiteral("PATIENTADMISSION.BPL"));
        view->Close();
    }
}

TEST_F(StagesTest, ValuesShowAsTheLayoutSaysAndARepeatedFieldShowsInEachOfItsColumns)
{
    ASSERT_TRUE(opener);
    ReportResultGridForm* early = show("TfrmHealthFileReportsDpin");
    ASSERT_TRUE(early);
    GridView* grid = early->tvDatos;
    EXPECT_EQ(grid->cellText(0, early->column(QStringLiteral("Ubicacion"))), QStringLiteral("Rural"));
    EXPECT_EQ(grid->cellText(1, early->column(QStringLiteral("Ubicacion"))), QStringLiteral("Urbano"));
    // FechaAtn is the date of the consultation and of four scales.
    QStringList dates;
    for (const char* name : {"tvDatosFechaAtn", "tvDatosFechaAtn2", "tvDatosFechaAtn3", "tvDatosFechaAtn4", "tvDatosFechaAtn5"}) {
        GridColumn* column = early->column(QLatin1String(name));
        ASSERT_TRUE(column) << name;
        dates << column->Caption() + QLatin1Char('=') + grid->cellText(0, column);
    }
    EXPECT_EQ(dates, (QStringList{"Fecha de Consulta=09/02/2024", "Fecha Tamizaje Vale=09/02/2024",
                                  "Fecha Agudeza Visual=09/02/2024", "Fecha Apgar Familiar=09/02/2024",
                                  "Fecha Alteracion EAD=09/02/2024"}));

    ReportResultGridForm* youth = show("TfrmHealthFileReportsDjuv");
    ASSERT_TRUE(youth);
    const struct {
        const char* column;
        int row;
        const char* text;
    } cells[] = {
        {"clasimc1", 0, "Si"}, {"clasimc1", 1, "No"}, {"Anttoxalcoholjap", 0, "No"}, {"Anttoxalcoholjap", 1, "Si"}};
    for (const auto& c : cells)
        EXPECT_EQ(youth->tvDatos->cellText(c.row, youth->column(QLatin1String(c.column))), QLatin1String(c.text))
            << c.column << c.row;
    EXPECT_EQ(youth->column(QStringLiteral("tvDatosTelefono"))->Caption(), QStringLiteral("Telefono"));
}

TEST_F(StagesTest, TheSurveillanceGridsHideTheAdmissionAndStillOpenIt)
{
    ASSERT_TRUE(opener);
    const struct {
        const char* cls;
        const char* excel;
        const char* fecha;   // FechaAtn as shown
    } grids[] = {
        {"TfrmHealthFileReportsDMen", "Ingresos_Menores_1.xlsx", nullptr},
        {"TfrmHealthFileReportsDAdu", "Ingreso_Adultos_1.xlsx", "09/02/24"},
    };
    for (const auto& g : grids) {
        SCOPED_TRACE(g.cls);
        ReportResultGridForm* view = show(g.cls);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->Caption(), QStringLiteral("Informe"));
        for (const char* hidden : {"ProgPyPId", "IngresoId", "edad"})
            EXPECT_FALSE(view->column(QLatin1String(hidden))->Visible()) << hidden;
        if (g.fecha) {
            EXPECT_EQ(view->tvDatos->cellText(0, view->column(QStringLiteral("FechaAtn"))), QLatin1String(g.fecha));
        }
        EXPECT_EQ(QFileInfo(view->acExcelExecute()).fileName(), QLatin1String(g.excel));
        dblClickCell(view->tvDatos, 0, QStringLiteral("tvDatosNombre1"));
        fd::processEvents();
        const fd::TestShell::Request* admission = request(QStringLiteral("TfrmPatientAdmissionIngr"));
        ASSERT_TRUE(admission);
        EXPECT_EQ(admission->params, QStringList{"IngresoId=1401"});
        view->Close();
    }
}

} // namespace
