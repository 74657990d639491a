// The third party listing against the stand-in: the classification page laid out from
// the company's names, the parameter record (roles, city, seller, ranges of one code),
// the code checks of the city, seller and classifications, the roles shown as crosses,
// the print's datasets and the data view's classification columns.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/ReportFixture.h"

#include <QGridLayout>
#include <QLabel>

namespace {

using formdriver::Reply;
using moduletest::rowsOf;
using moduletest::sentField;

class ThirdPartyReportTest : public moduletest::ReportFixture {
protected:
    ThirdPartyReportTest() : ReportFixture(QStringLiteral("ThirdPartyReport.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        company({"ZONA", "", "SEGMENTO", ""});
        reply(QStringLiteral("TContable.getCiudad"),
              Reply().table("result", {"CiudadId:I", "NombreCiudad", "Region"}, {{68001, "BUCARAMANGA", "SANTANDER"}}));
        reply(QStringLiteral("TContable.getTerceroXNit"),
              Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{45, "PEDRO VENDEDOR"}}));
        reply(QStringLiteral("TInventar.getClasificaProdXCodigo"), Reply().table("result", {"NombreClas"}, {{"ZONA NORTE"}}));
        reply(QStringLiteral("TContableInf.getInformeTerceros"),
              Reply()
                  .table("result", {"NumeroNit:S20", "NombreTerc", "Cliente:S1", "Proveedor:S1", "Vendedor:S1", "Empleado:S1", "NombreClas1"},
                         {{"900", "ZETA SAS", "S", "N", "", "S", "NORTE"}, {"800", "ACME SAS", "N", "S", "N", "N", "SUR"}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp", "CodClasif1", "CodClasif2", "CodClasif3", "CodClasif4"},
                         {{1, "CLINICA NORTE", "ZONA", "", "SEGMENTO", ""}}));
    }

    void company(const QStringList& names)
    {
        reply(QStringLiteral("TConsole.getParamsEmpresa"),
              Reply().table("result", {"EmpresaId:I", "CodClasif1", "CodClasif2", "CodClasif3", "CodClasif4"},
                            {{1, names[0], names[1], names[2], names[3]}}));
    }
    ReportLauncherForm* terceros() { return launcher("TfrmThirdPartyReportView"); }
    static QString caption(QObject* f, const QString& editor)
    {
        auto* box = find<QWidget>(f, editor);
        for (QLabel* l : f->findChildren<QLabel*>())
            if (l->buddy() == box)
                return l->text();
        return QStringLiteral("<none>");
    }
};

TEST_F(ThirdPartyReportTest, TheClassificationPageFollowsTheCompanysNames)
{
    ReportLauncherForm* f = terceros();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->pcInforme->count(), 2);
    EXPECT_TRUE(f->pcInforme->isTabVisible(1));
    EXPECT_EQ(caption(f, "edClasiTerIni1"), QStringLiteral("ZONA I&nicial :"));
    EXPECT_EQ(caption(f, "edClasiTerFin1"), QStringLiteral("ZONA &Final :"));
    EXPECT_FALSE(find<QWidget>(f, "edClasiTerIni2")->isVisibleTo(f->pcInforme->widget(1)));
    EXPECT_TRUE(find<QWidget>(f, "edClasiTerIni3")->isVisibleTo(f->pcInforme->widget(1)));
    EXPECT_EQ(find<QLabel>(f, "lbVendedorId")->text(), QStringLiteral("Nombre Vendedor"));
    EXPECT_EQ(find<QLabel>(f, "lbClasiTerIni1")->text(), QString());
    // The third classification's final code stands above its initial one.
    auto* grid = qobject_cast<QGridLayout*>(f->pcInforme->widget(1)->layout());
    ASSERT_NE(grid, nullptr);
    int iniRow = 0, finRow = 0, c = 0, rs = 0, cs = 0;
    grid->getItemPosition(grid->indexOf(find<QWidget>(f, "edClasiTerIni3")), &iniRow, &c, &rs, &cs);
    grid->getItemPosition(grid->indexOf(find<QWidget>(f, "edClasiTerFin3")), &finRow, &c, &rs, &cs);
    EXPECT_LT(finRow, iniRow);
    EXPECT_EQ(f->FocusCtl(), f->control(QStringLiteral("edNumeroNit")));
}

TEST_F(ThirdPartyReportTest, TheChecksFillTheirLabelsOrRefuseTheCode)
{
    ReportLauncherForm* f = terceros();
    ASSERT_TRUE(f);
    EXPECT_EQ(typeAndLeave(f, "edCiudad", "68001"), QString());
    EXPECT_EQ(f->editor(QStringLiteral("edCiudad"))->Tag(), 68001);
    EXPECT_EQ(find<QLabel>(f, "NomCiudad")->text(), QStringLiteral("BUCARAMANGA"));
    EXPECT_EQ(find<QLabel>(f, "NomDepto")->text(), QStringLiteral("SANTANDER"));
    EXPECT_EQ(typeAndLeave(f, "edVendedorId", "777"), QString());
    EXPECT_EQ(f->editor(QStringLiteral("edVendedorId"))->Tag(), 45);
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTerceroXNit")), QStringList{"NumeroNit=777"});
    EXPECT_EQ(typeAndLeave(f, "edClasiTerFin3", "S1"), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getClasificaProdXCodigo")), (QStringList{"CodClasif=13", "CodigoAlt=S1"}));
    EXPECT_EQ(find<QLabel>(f, "lbClasiTerFin3")->text(), QStringLiteral("ZONA NORTE"));

    const Reply none = Reply().table("result", {"CiudadId:I", "NombreCiudad", "Region", "TerceroId:I", "NombreTerc", "NombreClas"}, {});
    for (const char* method : {"TContable.getCiudad", "TContable.getTerceroXNit", "TInventar.getClasificaProdXCodigo"})
        reply(QLatin1String(method), none);
    const struct {
        const char* editor;
        const char* label;
        const char* message;
        const char* emptyLabel;
    } refused[] = {
        {"edCiudad", "NomDepto", "La ciudad especificada no es una ciudad válida", ""},
        {"edVendedorId", "lbVendedorId", "El Número de Identificación especificado no es válido", "Nombre Vendedor"},
        {"edClasiTerIni1", "lbClasiTerIni1", "El valor especificado no es un valor válido", ""},
    };
    f->close();
    for (const auto& r : refused) {
        ReportLauncherForm* g = terceros();
        ASSERT_TRUE(g);
        EXPECT_EQ(typeAndLeave(g, QLatin1String(r.editor), "XX"), QString::fromUtf8(r.message)) << r.editor;
        EXPECT_EQ(find<QLabel>(g, QLatin1String(r.label))->text(), QString::fromUtf8(r.emptyLabel)) << r.editor;
        EXPECT_EQ(g->editor(QLatin1String(r.editor))->Tag(), QLatin1String(r.editor).startsWith(QLatin1String("edClasi")) ? 1 : 0);
        g->close();
    }
}

TEST_F(ThirdPartyReportTest, ARunSendsRolesAndRangesAndShowsRolesAsCrosses)
{
    ReportLauncherForm* f = terceros();
    ASSERT_TRUE(f);
    f->editor(QStringLiteral("edNombre1"))->setEditValue(QStringLiteral("ACME"));
    find<CheckBox>(f, QStringLiteral("cbProveedor"))->setChecked(true);
    f->editor(QStringLiteral("edClasiTerIni1"))->setEditValue(QStringLiteral("N1"));
    f->editor(QStringLiteral("edClasiTerIni3"))->setEditValue(QStringLiteral("S1"));
    f->editor(QStringLiteral("edClasiTerFin3"))->setEditValue(QStringLiteral("S9"));
    ASSERT_EQ(runReport(f, "acImprimir"), QStringList());
    const StandInRequest sent = calls(QStringLiteral("TContableInf.getInformeTerceros")).last();
    const struct {
        const char* field;
        const char* value;
    } expected[] = {{"Nombre1", "ACME"}, {"Cliente", "N"}, {"Proveedor", "S"}, {"Vendedor", "N"}, {"Empleado", "N"},
                    {"CiudadId", "0"}, {"AgenteId", "0"}, {"CodClaTerIni1", "N1"}, {"CodClaTerFin1", "N1"},
                    {"CodClaTerIni3", "S1"}, {"CodClaTerFin3", "S9"}, {"CodClaTerFin2", ""}};
    for (const auto& e : expected)
        EXPECT_EQ(sentField(sent, QLatin1String(e.field)).toString(), QLatin1String(e.value)) << e.field;
    EXPECT_EQ(rowsOf(*f->tbInforme(), {"NumeroNit", "Cliente", "Proveedor", "Vendedor", "Empleado"}),
              (QStringList{"800||X||", "900|X|||X"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.front().dataSets, (QStringList{"Informe", "Empresa", "Params"}));
    EXPECT_EQ(f->reportCode(), QStringLiteral("ThirdPartyReportTerc"));
}

TEST_F(ThirdPartyReportTest, TheIdentificationKeepsItsCaseAndTheNamesAreUpperCase)
{
    ReportLauncherForm* f = terceros();
    ASSERT_TRUE(f);
    const struct {
        const char* editor;
        TEditCharCase charCase;
    } cases[] = {{"edNumeroNit", TEditCharCase::ecNormal},
                 {"edNombre1", TEditCharCase::ecUpperCase},
                 {"edNombre2", TEditCharCase::ecUpperCase}};
    for (const auto& c : cases)
        EXPECT_EQ(find<TextEdit>(f, QLatin1String(c.editor))->CharCase(), c.charCase) << c.editor;
}

TEST_F(ThirdPartyReportTest, TheDataViewNamesTheClassificationsTheCompanyUses)
{
    ReportLauncherForm* f = terceros();
    ASSERT_TRUE(f);
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    const auto* opened = request(QStringLiteral("TfrmThirdPartyReportData"));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->params, (QStringList{"Informe", "Params", "Empresa"}));
    EXPECT_EQ(opened->library, QStringLiteral("ThirdPartyReport.BPL"));
    auto* data = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_NE(data, nullptr);
    GridView* tv = data->tvDatos;
    EXPECT_EQ(tv->columnByField(QStringLiteral("NombreClas1"))->Caption(), QStringLiteral("ZONA"));
    EXPECT_TRUE(tv->columnByField(QStringLiteral("NombreClas1"))->Visible());
    EXPECT_FALSE(tv->columnByField(QStringLiteral("NombreClas2"))->Visible());
    EXPECT_EQ(tv->columnByField(QStringLiteral("NombreClas3"))->Caption(), QStringLiteral("SEGMENTO"));
    EXPECT_TRUE(tv->FilterOnEnter);
}

TEST_F(ThirdPartyReportTest, ACompanyWithoutClassificationsHidesTheirFiltersAndDesignNeedsItsRight)
{
    company({"", "", "", ""});
    permisos(QStringLiteral("RUN=S"));
    ReportLauncherForm* f = terceros();
    ASSERT_TRUE(f);
    for (int n = 1; n <= 4; ++n)
        for (const char* end : {"Ini", "Fin"})
            EXPECT_FALSE(find<QWidget>(f, QStringLiteral("edClasiTer%1%2").arg(QLatin1String(end)).arg(n))->isVisibleTo(f->pcInforme->widget(1)));
    EXPECT_FALSE(f->pcInforme->isTabVisible(1));
    runReport(f, "acDiseno");
    EXPECT_TRUE(ui.entries.empty());
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("ThirdPartyReport.BPL"), Qt::CaseInsensitive));
}

} // namespace
