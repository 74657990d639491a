// The company listing as an administrator runs it: both dates required, the state sent
// as chosen or empty, the listing opened as a tab of its own with every company marked
// "SaaS", and its spreadsheet copy.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ReportFixture.h"

#include <QFileInfo>

namespace {

using moduletest::Reply;
using moduletest::sentField;
namespace fd = formdriver;

class CompanyListingTest : public moduletest::ReportFixture {
protected:
    CompanyListingTest() : ReportFixture(QStringLiteral("COMPANYADMIN.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        reply("TConsole.getListadoEmpresas",
              Reply()
                  .table("result", {"EmpresaId:I", "NumeroNit", "NombreEmpr", "Estado:S2", "FechaEst:D", "Usuarios:I"},
                         {{3, "900123", "CLINICA NORTE", "AC", naive::dateTime(2026, 1, 5), 12},
                          {4, "800555", "DROGUERIA SUR", "SU", naive::dateTime(2026, 6, 2), 3}})
                  .json());
    }
};

TEST_F(CompanyListingTest, BothDatesAreRequired)
{
    ReportLauncherForm* form = launcher("TfrmCompanyAdminVEmp");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Informe de Empresas"));
    form->edFechaIni->clear();
    EXPECT_EQ(shownBy(form, "acDatos"), QStringList{"No se ha especificado la fecha inicial"});
    form->edFechaIni->setDate(naive::dateTime(2026, 1, 1));
    form->edFechaFin->clear();
    EXPECT_EQ(shownBy(form, "acDatos"), QStringList{"No se ha especificado la fecha final"});
    EXPECT_TRUE(calls("TConsole.getListadoEmpresas").isEmpty());
}

TEST_F(CompanyListingTest, TheListingOpensAsATabWithTheStateSentAsChosen)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    ReportLauncherForm* form = launcher("TfrmCompanyAdminVEmp");
    ASSERT_TRUE(form);
    form->edFechaIni->setDate(naive::dateTime(2026, 1, 1));
    form->edFechaFin->setDate(naive::dateTime(2026, 12, 31));
    ASSERT_EQ(shownBy(form, "acDatos"), QStringList());
    StandInRequest r = calls("TConsole.getListadoEmpresas").last();
    EXPECT_EQ(sentField(r, "Estado").toString(), QString()) << "no state: every company";
    EXPECT_EQ(sentField(r, "FechaIni").toLongLong(), naive::toUnixSeconds(naive::dateTime(2026, 1, 1)));
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmCompanyAdminDato"));
    ASSERT_TRUE(opened);
    EXPECT_FALSE(opened->sameForm);
    auto* view = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Caption(), QStringLiteral("Listado de Empresas"));
    GridView* grid = view->gvDatos();
    ASSERT_EQ(grid->recordCount(), 2);
    EXPECT_EQ(grid->cellText(0, view->column(QStringLiteral("ActividadEco"))), QStringLiteral("SaaS"));
    EXPECT_EQ(grid->cellText(1, view->column(QStringLiteral("Estado"))), QStringLiteral("Suspendida"));
    EXPECT_EQ(QFileInfo(view->acExcelExecute()).fileName(), QStringLiteral("Listaod_empresa_1.xlsx"));

    fd::find<ImageComboBox>(form, "cbEstado")->setItemIndex(1);
    ASSERT_EQ(shownBy(form, "acDatos"), QStringList());
    r = calls("TConsole.getListadoEmpresas").last();
    EXPECT_EQ(sentField(r, "Estado").toString(), QStringLiteral("BL"));
}

} // namespace
