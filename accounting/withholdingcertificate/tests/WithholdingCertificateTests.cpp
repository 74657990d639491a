// The withholding certificate and the municipal withholding listing against the stand-in:
// the tax and period lists of the panel, the parameters of a run (the quoted taxes with
// their closing blank, the period dates, the third party), the rows completed with their
// third party, the print's five datasets, the refusals, and the two data views.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ReportFixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>

namespace {

using formdriver::Reply;
using moduletest::rowsOf;
using moduletest::sentField;

QStringList items(const QComboBox* AList)
{
    QStringList out;
    for (int i = 0; i < AList->count(); ++i)
        out << AList->itemText(i);
    return out;
}

class WithholdingCertificateTest : public moduletest::ReportFixture {
protected:
    WithholdingCertificateTest() : ReportFixture(QStringLiteral("WITHHOLDINGCERTIFICATE.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        QList<QVariantList> periodos;
        for (int m = 1; m <= 12; ++m)
            periodos << QVariantList{202300 + m, QStringLiteral("MES %1 2023").arg(m)};
        for (int m = 1; m <= 3; ++m)
            periodos << QVariantList{202400 + m, QStringLiteral("MES %1 2024").arg(m)};
        reply(QStringLiteral("TContable.getPeriodosContImpto"),
              Reply()
                  .table("result", {"PeriodoId:I", "NombrePer:S50"}, periodos)
                  .table("TipoImpto", {"ImpuestoId:S10", "NombreTImp:S120"},
                         {{"IVA", "IMPUESTO A LAS VENTAS"}, {"RETFTE", "RETENCION EN LA FUENTE"}, {"RENTA", "RENTA"},
                          {"RETIVA", "RETENCION DE IVA"}, {"RET'X", "RETENCION X"}, {"ICA", "INDUSTRIA Y COMERCIO"}}));
        const QStringList tercero{"TerceroId:I", "NombreTerc"};
        reply(QStringLiteral("TInventar.getTerceroXNitBod"), Reply().table("result", tercero, {}));
        server.on(QStringLiteral("TInventar.getTerceroXNitBod"), {{QStringLiteral("NumeroNit"), QStringLiteral("900")}},
                  StandInReply::object(Reply().table("result", tercero, {{44, "ACME SAS"}}).json()));
        reply(QStringLiteral("TContableInf.getMovimientoRetImpuesto"),
              Reply()
                  .table("Terceros", {"TerceroId:I", "NumeroNit:S20", "Chequeo:S1", "NombreTerc", "Direccion", "NombreCiudad"},
                         {{44, "900", "7", "ACME SAS", "CL 1", "BOGOTA"}, {45, "901", "3", "BETA LTDA", "CR 2", "CALI"},
                          {46, "902", "1", "GAMA SAS", "AV 3", "MEDELLIN"}})
                  .table("result", {"TerceroId:I", "PeriodoId:I", "CuentaId:S20", "NombreCuenta", "TasaImpuesto:F",
                                    "ValorBase:C", "Credito:C", "Debito:C"},
                         {{45, 202402, "236540.01", "COMPRAS", 2.5, 1000, 25, 0},
                          {44, 202403, "236515.01", "HONORARIOS", 11, 200, 22, 0},
                          {99, 202402, "236515.01", "HONORARIOS", 11, 100, 11, 0},
                          {44, 202402, "236515.01", "HONORARIOS", 11, 300, 33, 0},
                          {46, 202402, "236540.01", "COMPRAS", 2.5, 400, 10, 0}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp", "NitEmp"}, {{1, "CLINICA NORTE", "900111"}}));
        reply(QStringLiteral("TContableInf.getMovimientoReteICA"),
              Reply()
                  .table("result", {"TipoDoc", "NumeroNit", "Apellido1", "NombreComr", "ValorBase:C", "TasaImpto:F", "Saldo:C",
                                    "ValorBaseDev:C", "PeriodoId:I", "CuentaId:S20"},
                         {{"31", "901", "", "BETA LTDA", 1000, 9.66, 9.66, 0, 202402, "2368"},
                          {"13", "900", "GOMEZ", "", 500, 4.14, 2.07, 100, 202401, "2368"}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}}));
    }

    ReportLauncherForm* certificate() { return launcher("TfrmWithholdingCertificateView"); }
    static CheckComboBox* taxes(ReportLauncherForm* f) { return find<CheckComboBox>(f, QStringLiteral("cbImpuestoId")); }
    static ImageComboBox* combo(ReportLauncherForm* f, const char* AName) { return find<ImageComboBox>(f, QLatin1String(AName)); }
    StandInRequest lastRun(const char* AMethod) const { return calls(QLatin1String(AMethod)).last(); }

    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

TEST_F(WithholdingCertificateTest, ThePanelOffersTheWithholdingTaxesAndARangeOfAtMostTwelvePeriods)
{
    ReportLauncherForm* f = certificate();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Certificado de Retención"));
    EXPECT_EQ(f->pcInforme->tabText(0), QStringLiteral(" Certificado de Retención "));
    // Codes starting with RET, and the income tax; each shows its code once ticked.
    EXPECT_EQ(items(taxes(f)), (QStringList{"RETENCION EN LA FUENTE", "RENTA", "RETENCION DE IVA", "RETENCION X"}));
    EXPECT_EQ(taxes(f)->ItemShortText(0), QStringLiteral("RETFTE"));
    EXPECT_EQ(taxes(f)->EmptyText, QStringLiteral("Seleccione Tipo(s) de Impuesto"));
    EXPECT_EQ(taxes(f)->maxVisibleItems(), 15);
    EXPECT_EQ(f->FocusCtl(), taxes(f));
    // The latest first; the last period holds the first one and those after it.
    ImageComboBox* ini = combo(f, "cbPeriodoIni");
    ImageComboBox* fin = combo(f, "cbPeriodoFin");
    EXPECT_EQ(ini->Items().Count(), 15);
    EXPECT_EQ(ini->currentText(), QStringLiteral("MES 3 2024"));
    EXPECT_EQ(items(fin), QStringList{"MES 3 2024"});
    ini->setItemIndex(14);   // January 2023: twelve periods, up to December
    EXPECT_EQ(fin->count(), 12);
    EXPECT_EQ(fin->currentText(), QStringLiteral("MES 1 2023"));
    EXPECT_EQ(fin->itemText(11), QStringLiteral("MES 12 2023"));
    EXPECT_TRUE(find<QLabel>(f, QStringLiteral("lbTerceroId"))->text().isEmpty());
}

TEST_F(WithholdingCertificateTest, ARunSendsTheTaxesQuotedWithTheirBlankAndCompletesEachRowWithItsThirdParty)
{
    ReportLauncherForm* f = certificate();
    ASSERT_TRUE(f);
    taxes(f)->setCheckedValues({"RETFTE", "RETIVA"});
    combo(f, "cbPeriodoIni")->setItemIndex(2);   // January 2024
    combo(f, "cbPeriodoFin")->setItemIndex(1);   // February 2024
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edTerceroId"), QStringLiteral("900")), QString());
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbTerceroId"))->text(), QStringLiteral("ACME SAS"));
    EXPECT_EQ(calls(QStringLiteral("TInventar.getTerceroXNitBod")).last().paramLines(), QStringList{"NumeroNit=900"});
    ASSERT_FALSE(shipDesign(QStringLiteral("WithholdingCertificate"), QStringLiteral("WITHHOLDINGCERTIFICATEIMP")).isEmpty());
    ASSERT_EQ(runReport(f, "acImprimir"), QStringList());

    const StandInRequest run = lastRun("TContableInf.getMovimientoRetImpuesto");
    EXPECT_EQ(run.paramNames(), QStringList{"Params"});
    EXPECT_EQ(sentField(run, QStringLiteral("Impuestos")).toString(), QStringLiteral("'RETFTE','RETIVA' "));
    EXPECT_EQ(sentField(run, QStringLiteral("NombreTImp")).toString(), QStringLiteral("RETENCION EN LA FUENTE, RETENCION DE IVA"));
    EXPECT_EQ(sentField(run, QStringLiteral("PeriodoIni")).toInt(), 202401);
    EXPECT_EQ(sentField(run, QStringLiteral("PeriodoFin")).toInt(), 202402);
    EXPECT_EQ(sentField(run, QStringLiteral("TerceroId")).toInt(), 44);
    EXPECT_EQ(sentField(run, QStringLiteral("Periodo")).toString(), QStringLiteral("N"));
    TClientDataSet* params = f->tbParams();
    EXPECT_EQ(params->FieldByName(QStringLiteral("FechaIni"))->AsDateTime().date(), QDate(2024, 1, 1));
    EXPECT_EQ(params->FieldByName(QStringLiteral("FechaFin"))->AsDateTime().date(), QDate(2024, 2, 29));

    // Every row on the first period, in account order; a third party not among
    // "Terceros" keeps its fields empty.
    EXPECT_EQ(rowsOf(*f->tbInforme(), {"CuentaId", "PeriodoId", "TerceroId", "NumeroNit", "Chequeo", "NombreTerc",
                                       "Direccion", "NombreCiudad"}),
              (QStringList{"236515.01|202401|44|900|7|ACME SAS|CL 1|BOGOTA", "236515.01|202401|99|||||",
                           "236515.01|202401|44|900|7|ACME SAS|CL 1|BOGOTA", "236540.01|202401|45|901|3|BETA LTDA|CR 2|CALI",
                           "236540.01|202401|46|902|1|GAMA SAS|AV 3|MEDELLIN"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.front().kind, report::RecordingReportUi::Kind::Print);
    EXPECT_EQ(ui.entries.front().dataSets, (QStringList{"Informe", "Empresa", "Params", "Tercero", "Periodo"}));
    // The module's design: one certificate page per third party of "Terceros".
    EXPECT_EQ(ui.entries.front().pages, 3);
    EXPECT_EQ(f->reportCode(), QStringLiteral("WITHHOLDINGCERTIFICATEIMP"));
    EXPECT_EQ(f->FocusCtl(), taxes(f));
}

TEST_F(WithholdingCertificateTest, DetailedByPeriodTheRowsKeepTheirPeriodAndTheViewShowsIt)
{
    ReportLauncherForm* f = certificate();
    ASSERT_TRUE(f);
    taxes(f)->setCheckedValues({"RENTA"});
    find<CheckBox>(f, QStringLiteral("ChkMostrarDet"))->setChecked(true);
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    const StandInRequest run = lastRun("TContableInf.getMovimientoRetImpuesto");
    EXPECT_EQ(sentField(run, QStringLiteral("Impuestos")).toString(), QStringLiteral("'RENTA' "));
    EXPECT_EQ(sentField(run, QStringLiteral("Periodo")).toString(), QStringLiteral("S"));
    EXPECT_EQ(sentField(run, QStringLiteral("TerceroId")).toInt(), 0);
    EXPECT_EQ(rowsOf(*f->tbInforme(), {"PeriodoId", "CuentaId", "TerceroId"}),
              (QStringList{"202402|236515.01|99", "202402|236515.01|44", "202402|236540.01|45", "202402|236540.01|46",
                           "202403|236515.01|44"}));
    // The data view: nothing printed; the rows of the form, the period shown.
    EXPECT_TRUE(ui.entries.empty());
    const auto* r = request(QStringLiteral("TfrmWithholdingCertificateData"));
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->sameForm);
    EXPECT_EQ(r->params, (QStringList{"Informe", "Param"}));
    ReportResultGridForm* data = dataView("TfrmWithholdingCertificateData");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Caption(), QStringLiteral("Certificado de Retención"));
    EXPECT_EQ(data->tbInforme(), f->tbInforme());
    EXPECT_TRUE(data->column(QStringLiteral("tvDatosPeriodoId"))->Visible());
    EXPECT_EQ(data->tvDatos->footerText(data->column(QStringLiteral("Credito"))), QStringLiteral("101.00"));
    EXPECT_EQ(data->acExcelExecute(), QDir(folder.path()).filePath(QStringLiteral("Temp/Certificado de Impuestos_1.xlsx")));

    // Not detailed: the period column stays hidden.
    find<CheckBox>(f, QStringLiteral("ChkMostrarDet"))->setChecked(false);
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    ReportResultGridForm* again = dataView("TfrmWithholdingCertificateData");
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->column(QStringLiteral("tvDatosPeriodoId"))->Visible());
}

TEST_F(WithholdingCertificateTest, RefusalsSendNothing)
{
    ReportLauncherForm* f = certificate();
    ASSERT_TRUE(f);
    EXPECT_EQ(runReport(f, "acImprimir"), QStringList{"No se ha seleccionado ningún impuesto para generar el Informe"});
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edTerceroId"), QStringLiteral("999")),
              QStringLiteral("El Número de Identificación especificado no es válido"));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edTerceroId"), QString()), QString());
    // A list the parameter cannot hold is refused whole, never cut in the middle of a code.
    taxes(f)->clear();
    QStringList many;
    for (int i = 0; i < 12; ++i) {
        taxes(f)->addItem(QStringLiteral("RETENCION %1").arg(i), QStringLiteral("RETENCION%1").arg(i));
        many << QStringLiteral("RETENCION%1").arg(i);
    }
    taxes(f)->setCheckedValues(many);
    EXPECT_EQ(runReport(f, "acPreliminar"),
              QStringList{"Ha seleccionado demasiados impuestos para un informe. Seleccione menos impuestos."});
    EXPECT_TRUE(calls(QStringLiteral("TContableInf.getMovimientoRetImpuesto")).isEmpty());
    EXPECT_TRUE(ui.entries.empty());
}

TEST_F(WithholdingCertificateTest, TheMunicipalListingSendsTheRangeAloneAndShowsTheFormatsColumns)
{
    ReportLauncherForm* f = launcher("TfrmWithholdingCertificateICAV");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Exógena de Industria y Comercio ICA"));
    EXPECT_EQ(f->acImprimir, nullptr);
    EXPECT_EQ(f->btAceptar->text(), QStringLiteral("&Generar"));
    EXPECT_EQ(f->FocusCtl(), combo(f, "cbPeriodoIni"));
    combo(f, "cbPeriodoIni")->setItemIndex(2);
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    const StandInRequest run = lastRun("TContableInf.getMovimientoReteICA");
    EXPECT_EQ(sentField(run, QStringLiteral("PeriodoIni")).toInt(), 202401);
    EXPECT_EQ(sentField(run, QStringLiteral("PeriodoFin")).toInt(), 202401);
    EXPECT_EQ(sentField(run, QStringLiteral("Impuestos")).toString(), QString());
    EXPECT_EQ(rowsOf(*f->tbInforme(), {"PeriodoId", "NumeroNit"}), (QStringList{"202401|900", "202402|901"}));
    // The rows as the server sent them: no third party columns of the certificate.
    EXPECT_EQ(f->tbInforme()->FindField(QStringLiteral("Chequeo")), nullptr);

    ReportResultGridForm* data = dataView("TfrmWithholdingCertificateICAD");
    ASSERT_NE(data, nullptr);
    GridView* grid = data->tvDatos;
    EXPECT_EQ(grid->HeaderHeight(), 55);
    EXPECT_TRUE(grid->HeaderWordWrap());
    EXPECT_FALSE(data->column(QStringLiteral("tvDatosPeriodoId"))->Visible());
    EXPECT_EQ(grid->cellText(0, data->column(QStringLiteral("tvDatosOtrosNombres"))), QString());
    EXPECT_EQ(grid->cellText(0, data->column(QStringLiteral("tvDatosRetAsumida"))), QString());
    EXPECT_EQ(grid->footerText(data->column(QStringLiteral("Saldo"))), QStringLiteral("11.73"));
    EXPECT_EQ(data->acExcelExecute(),
              QDir(folder.path()).filePath(QStringLiteral("Temp/Exógena de Industria y Comercio ICA_1.xlsx")));
}

// The design asks "DSG" on the module's program: without it the designer entry is disabled and opens nothing.
TEST_F(WithholdingCertificateTest, TheDesignNeedsItsRightOnTheModule)
{
    permisos(QStringLiteral("RUN=S"));
    ReportLauncherForm* f = certificate();
    ASSERT_TRUE(f);
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("WITHHOLDINGCERTIFICATE.BPL"), Qt::CaseInsensitive))
        << programsAsked().join(' ').toStdString();
    EXPECT_FALSE(f->acDiseno->isEnabled());
    runReport(f, "acDiseno");
    EXPECT_TRUE(ui.entries.empty());
}

} // namespace
