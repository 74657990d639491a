// The relations of invoices against the stand-in: the filter record each run sends (kept
// between runs, the document types of the user's invoice scopes, the looked-up ids), the
// layout's design and order, the checks of codes and dates, and the data views with
// their layouts, formats and the surveillance rows opening their admission.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/healthfilereports/tests/HealthFileReportsFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/picklists/PickListDoubles.h"

#include <QFileInfo>
#include <QLabel>

namespace {

using healthfilereports::HealthFileReportsFixture;
using moduletest::Reply;
namespace fd = formdriver;

const QString kFacturas = QStringLiteral("THospitalInf.getListaFacturasImpr");
const QString kProductos = QStringLiteral("THospitalInf.getListaFacturasXproductos");

QDateTime day(int y, int m, int d)
{
    return naive::dateTime(y, m, d);
}

class InvoiceRelationTest : public HealthFileReportsFixture {
protected:
    void SetUp() override
    {
        HealthFileReportsFixture::SetUp();
        // Three invoices, by two billers, in an order none of the layouts keeps.
        reply(kFacturas,
              Reply()
                  .table("result",
                         {"TipoDocId:S4", "Documento:I", "FechaDoc:D", "CodigoFdo:S10", "NitFondo", "NombreFdo",
                          "ContratoId:I", "ContratoNro", "PaqueteId:I", "ItemPaqId:I", "TipoDoc:S2", "NumeroNit",
                          "NombreBen", "NombreReg", "ValorTOT:C", "ValorEPS:C", "ValorUSR:C", "Efectivo:C", "Bancos:C",
                          "Cartera:C", "Otros:C", "CodigoUsr", "NombreUsr", "AutorizaNro", "ValeNro", "Validacion"},
                         {{"FV", 30, day(2024, 3, 2), "EPS02", "800", "NUEVA EPS", 5, "C-5", 2, 1, "CC", "300", "CARLOS",
                           "SUBSIDIADO", 300, 300, 0, 0, 0, 300, 0, "FACT2", "BETO", "A1", "V1", "OK"},
                          {"FV", 10, day(2024, 3, 3), "EPS01", "900", "SALUD TOTAL", 7, "C-100", 1, 2, "TI", "100",
                           "ANA", "CONTRIBUTIVO", 1000, 900, 100, 100, 0, 0, 0, "FACT1", "ANA FACTURADORA", "", "", ""},
                          {"DV", 20, day(2024, 3, 1), "EPS01", "900", "SALUD TOTAL", 7, "C-100", 1, 1, "CC", "200",
                           "BEATRIZ", "CONTRIBUTIVO", 500, 500, 0, 0, 250.5, 0, 0, "FACT1", "ANA FACTURADORA", "", "", ""}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                  .json());
        // Two products billed, to a patient born on 15 March 2000 and to one without a birth date.
        reply(kProductos,
              Reply()
                  .table("result",
                         {"TipoDocId:S4", "Documento:I", "FechaDoc:D", "NumeroNit", "NombreBen", "FechaNac:D", "SexoMF:S1",
                          "ValorTOT:C", "CodigoProd", "NombreProd", "Cantidad:F"},
                         {{"FV", 10, day(2024, 5, 10), "100", "ANA", day(2000, 3, 15), "F", 1000, "890201", "CONSULTA", 1.0},
                          {"FV", 11, day(2024, 5, 10), "200", "LUIS", QVariant(), "M", 500, "890202", "CONTROL", 2.0}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                  .json());
    }

    QStringList sentRecord(const QString& AMethod, const QStringList& AFields) const
    {
        QStringList out;
        for (const QString& f : AFields)
            out << f + QLatin1Char('=') + sentParam(AMethod, f).toString();
        return out;
    }

    // Empties the box and leaves it, as deleting its code does: the message its check
    // refused with ("" when accepted).
    static QString clearAndLeave(QObject* AForm, const char* ABox)
    {
        auto* box = fd::find<LookupComboBox>(AForm, QLatin1String(ABox));
        fd::focus(box);
        box->setText(QString());
        DataEditor::of(box)->setEditModified(true);
        QString error;
        return DataEditor::of(box)->validateEdit(&error) ? QString() : error;
    }

    // The document types offered.
    static QStringList offeredTypes(ReportLauncherForm* AForm)
    {
        auto* types = fd::find<CheckComboBox>(AForm, "cbTipoDoc");
        QStringList out;
        for (int i = 0; i < types->ItemCount(); ++i)
            out << types->itemText(i);
        return out;
    }
};

TEST_F(InvoiceRelationTest, TheRelationSendsItsFiltersAndPrintsInTheChosenLayout)
{
    ReportLauncherForm* form = launcher("TfrmHealthFileReportsView");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Relación de Facturas"));
    const QDate today = naive::today().date();
    EXPECT_EQ(form->edFechaIni->Date().date(), today.addDays(-7));
    EXPECT_EQ(form->edFechaFin->Date().date(), today);
    EXPECT_EQ(fd::find<LookupComboBox>(form, "dbSedeId")->Text(), QStringLiteral("S01"));
    EXPECT_EQ(fd::find<QLabel>(form, "lbSedeId")->text(), QStringLiteral("NORTE"));
    // Receipts are of another scope.
    EXPECT_EQ(offeredTypes(form), (QStringList{"FV - FACTURA", "DV - DEVOLUCION"}));
    EXPECT_EQ(fd::find<ImageComboBox>(form, "cbEstado")->currentText(), QStringLiteral("Facturas Cerradas"));
    EXPECT_EQ(fd::find<ImageComboBox>(form, "cbFormato")->currentText(), QStringLiteral("Informe para Auditoria de Facturas"));

    // Nothing chosen: every type, no biller, insurer or contract.
    ASSERT_EQ(runReport(form, "acImprime"), QStringList());
    EXPECT_EQ(sentRecord(kFacturas, {"SedeId", "CodigoSede", "NombreSede", "UsuarioId", "EntidadId", "ContratoId",
                                     "TiposDoc", "NomTiposDoc", "Estado", "Formato"}),
              (QStringList{"SedeId=4", "CodigoSede=S01", "NombreSede=NORTE", "UsuarioId=0", "EntidadId=0", "ContratoId=0",
                           "TiposDoc=", "NomTiposDoc=", "Estado=CE", "Formato=1"}));
    EXPECT_EQ(sentParam(kFacturas, "FechaIni").toLongLong(), naive::toUnixSeconds(naive::dateTime(today.addDays(-7))));
    ASSERT_FALSE(ui.entries.empty());
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Print);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("HEALTHFILEREPORTSFCT1"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Empresa", "Params"}));

    // Both types, a biller, an insurer and a contract, all layouts' state.
    fd::find<CheckComboBox>(form, "cbTipoDoc")->setCheckedValues({QStringLiteral("FV"), QStringLiteral("DV")});
    ASSERT_EQ(typeAndLeave(form, QStringLiteral("edUsuarioId"), QStringLiteral("FACT1")), QString());
    ASSERT_EQ(typeAndLeave(form, QStringLiteral("edEntidadId"), QStringLiteral("EPS01")), QString());
    ASSERT_EQ(typeAndLeave(form, QStringLiteral("edContratoId"), QStringLiteral("C-100")), QString());
    fd::find<ImageComboBox>(form, "cbEstado")->setItemIndex(0);
    ASSERT_EQ(runReport(form, "acPreliminar"), QStringList());
    EXPECT_EQ(sentRecord(kFacturas, {"UsuarioId", "CodigoUsr", "NombreUsr", "EntidadId", "CodigoFdo", "NombreFdo",
                                     "ContratoId", "ContratoNro", "TiposDoc", "NomTiposDoc", "Estado"}),
              (QStringList{"UsuarioId=15", "CodigoUsr=FACT1", "NombreUsr=ANA FACTURADORA", "EntidadId=32",
                           "CodigoFdo=EPS01", "NombreFdo=SALUD TOTAL", "ContratoId=77", "ContratoNro=C-100",
                           "TiposDoc='FV','DV'", "NomTiposDoc=FV - FACTURA,DV - DEVOLUCION", "Estado=TD"}));
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview);

    // Taking the insurer away sends no insurer and no name.
    ASSERT_EQ(clearAndLeave(form, "edEntidadId"), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbEntidadId")->text(), QString());
    ASSERT_EQ(runReport(form, "acPreliminar"), QStringList());
    EXPECT_EQ(sentRecord(kFacturas, {"EntidadId", "CodigoFdo", "NombreFdo", "UsuarioId"}),
              (QStringList{"EntidadId=0", "CodigoFdo=", "NombreFdo=", "UsuarioId=15"}));
}

TEST_F(InvoiceRelationTest, UnknownCodesAreRefusedWithTheirOwnTexts)
{
    ReportLauncherForm* form = launcher("TfrmHealthFileReportsView");
    ASSERT_TRUE(form);
    const struct {
        const char* box;
        const char* code;
        const char* refused;
    } codes[] = {
        {"dbSedeId", "S99", "El código de sede especificado no fue encontrado"},
        {"edEntidadId", "EPS99", "El Número de Entidad especificado no es válido"},
        {"edContratoId", "C-999", "El contrato especificado no fue encontrado"},
        {"edUsuarioId", "NADIE", "El número de Identificación especificado no fue encontrado."},
    };
    for (const auto& c : codes) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(typeAndLeave(form, QLatin1String(c.box), QLatin1String(c.code)), QString::fromUtf8(c.refused));
        EXPECT_EQ(fd::find<LookupComboBox>(form, QLatin1String(c.box))->Tag(), 0);
        EXPECT_EQ(clearAndLeave(form, c.box), QString());
    }
    // A contract of any insurer is taken: no insurer is chosen here.
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edContratoId"), QStringLiteral("C-100")), QString());
    EXPECT_EQ(fd::find<LookupComboBox>(form, "edContratoId")->Tag(), 77);
    EXPECT_EQ(fd::find<LookupComboBox>(form, "edEntidadId")->Tag(), 0);
}

TEST_F(InvoiceRelationTest, EachLayoutHasItsDesignItsOrderAndItsView)
{
    picklists::installDouble(QStringLiteral("TfrmPatientAdmissionIngr"));
    ReportLauncherForm* form = launcher("TfrmHealthFileReportsView");
    ASSERT_TRUE(form);
    const struct {
        int index;
        const char* documents;   // the order of the rows
        const char* caption;
        bool byPatient;
    } layouts[] = {
        {0, "20,10,30", "Facturas Auditoria", false},     // biller, insurer, contract, type, number
        {1, "20,10,30", "Facturas E.P.S.", false},        // insurer, contract, package, item
        {2, "10,20,30", "Facturas Por Paciente", true},   // patient's number
        {3, "20,30,10", "Ordenado Por Factura", false},   // date
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.caption);
        fd::find<ImageComboBox>(form, "cbFormato")->setItemIndex(l.index);
        ASSERT_EQ(runReport(form, "acPreliminar"), QStringList());
        EXPECT_EQ(ui.entries.back().design, QStringLiteral("HEALTHFILEREPORTSFCT") + QString::number(l.index + 1));
        EXPECT_EQ(sentParam(kFacturas, "Formato").toInt(), l.index + 1);
        EXPECT_EQ(moduletest::rowsOf(*form->tbInforme(), {"Documento"}).join(','), QLatin1String(l.documents));

        ASSERT_EQ(runReport(form, "acDatos"), QStringList());
        EXPECT_EQ(params(QStringLiteral("TfrmHealthFileReportsData")),
                  (QStringList{"Informe", "TipoRepId=" + QString::number(l.index + 1)}));
        ReportResultGridForm* view = dataView("TfrmHealthFileReportsData");
        ASSERT_TRUE(view);
        EXPECT_EQ(request(QStringLiteral("TfrmHealthFileReportsData"))->library, QStringLiteral("HealthFileReports.BPL"));
        EXPECT_EQ(view->Caption(), QLatin1String(l.caption));
        EXPECT_EQ(view->tbInforme(), form->tbInforme());
        EXPECT_EQ(view->column(QStringLiteral("tvDatosNumeroNitP"))->Visible(), l.byPatient);
        EXPECT_EQ(view->column(QStringLiteral("tvDatosNombreBenP"))->Visible(), l.byPatient);
        EXPECT_EQ(view->column(QStringLiteral("tvDatosNumeroNit"))->Visible(), !l.byPatient);
        EXPECT_EQ(view->column(QStringLiteral("tvDatosTipoDoc"))->Index() == 0, l.byPatient);
    }
}

TEST_F(InvoiceRelationTest, TheInvoicesViewShowsAmountsAndPaymentsWithTheirFormatsAndSums)
{
    ReportLauncherForm* form = launcher("TfrmHealthFileReportsView");
    ASSERT_TRUE(form);
    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    ReportResultGridForm* view = dataView("TfrmHealthFileReportsData");
    ASSERT_TRUE(view);
    GridView* grid = view->tvDatos;
    // The first row is the return 20 (layout 1: by biller's name, then type).
    const struct {
        const char* column;
        const char* text;
        const char* footer;
    } cells[] = {
        {"tvDatosValorTOT", "500.00", "1,800.00"},
        {"tvDatosValorUSR", "0.00", "100.00"},
        {"tvDatosEfectivo", "", "100.00"},
        {"tvDatosBancos", "250.50", "250.50"},
        {"tvDatosCartera", "", "300.00"},
        {"tvDatosOtros", "", "0.00"},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.column);
        GridColumn* column = view->column(QLatin1String(c.column));
        ASSERT_TRUE(column);
        EXPECT_EQ(grid->cellText(grid->focusedSourceRow(), column), QLatin1String(c.text));
        EXPECT_EQ(grid->footerText(column), QLatin1String(c.footer));
    }
    EXPECT_EQ(view->column(QStringLiteral("tvDatosTipoDocId"))->Caption(), QStringLiteral("T.D."));
    EXPECT_EQ(view->column(QStringLiteral("tvDatosDocumento"))->Caption(), QStringLiteral("Documento"));
    EXPECT_EQ(QFileInfo(view->acExcelExecute()).fileName(), QStringLiteral("Facturas_1.xlsx"));

    // A view opened without the layout shows the first one.
    StringList lines;
    lines.addObject(QStringLiteral("Informe"), form->tbInforme());
    form->OpenNewForm(QStringLiteral("HealthFileReports.BPL"), QStringLiteral("TfrmHealthFileReportsData"), &lines, nullptr, true);
    ReportResultGridForm* plain = dataView("TfrmHealthFileReportsData");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Caption(), QStringLiteral("Facturas Auditoria"));
}

TEST_F(InvoiceRelationTest, WithoutTheDesignRightTheDesignerNeverOpens)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QStringLiteral("HEALTHFILEREPORTS.BPL")}},
              StandInReply::value(QStringLiteral("RUN=S,DSG=N")));
    ReportLauncherForm* form = launcher("TfrmHealthFileReportsView");
    ASSERT_TRUE(form);
    EXPECT_FALSE(action(form, "acDiseno")->isEnabled());
    ASSERT_EQ(runReport(form, "acDiseno"), QStringList());
    EXPECT_TRUE(ui.entries.empty());
}

TEST_F(InvoiceRelationTest, TheRelationByProductNeedsItsDatesAndShowsTheAgeOfEachRow)
{
    ReportLauncherForm* form = launcher("TfrmHealthFileReportsVFdp");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Relación Facturas x Productos"));
    EXPECT_EQ(form->acImprime, nullptr);
    EXPECT_EQ(form->btAceptar->text(), QStringLiteral("Generar"));
    EXPECT_EQ(form->btAceptar->objectName(), QStringLiteral("btGenerar"));
    EXPECT_EQ(form->acDatos->objectName(), QStringLiteral("acGenerar"));
    EXPECT_EQ(form->control(QStringLiteral("cbEstado")), nullptr);

    form->edFechaIni->clear();
    EXPECT_EQ(runReport(form, "acGenerar"), QStringList{"No se ha especificado la fecha inicial"});
    form->edFechaIni->setDate(day(2024, 5, 1));
    form->edFechaFin->clear();
    EXPECT_EQ(runReport(form, "acGenerar"), QStringList{"No se ha especificado la fecha final"});
    EXPECT_TRUE(calls(kProductos).isEmpty());

    form->edFechaFin->setDate(day(2024, 5, 31));
    fd::find<CheckComboBox>(form, "cbTipoDoc")->setCheckedValues({QStringLiteral("DV")});
    ASSERT_EQ(runReport(form, "acGenerar"), QStringList());
    EXPECT_EQ(sentRecord(kProductos, {"SedeId", "TiposDoc", "NomTiposDoc", "Formato", "Estado"}),
              (QStringList{"SedeId=4", "TiposDoc='DV'", "NomTiposDoc=DV - DEVOLUCION", "Formato=", "Estado="}));
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmHealthFileReportsDataP"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->library, QStringLiteral("HEALTHFILEREPORTSRFDP"));
    EXPECT_TRUE(opened->sameForm);
    ReportResultGridForm* view = dataView("TfrmHealthFileReportsDataP");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Caption(), QStringLiteral("Informe Relación Facturas x Productos"));
    GridView* grid = view->tvDatos;
    EXPECT_EQ(grid->cellText(0, view->column(QStringLiteral("Edad"))), QStringLiteral("24"));
    EXPECT_EQ(grid->cellText(0, view->column(QStringLiteral("Meses"))), QStringLiteral("2"));
    EXPECT_EQ(grid->cellText(1, view->column(QStringLiteral("Edad"))), QStringLiteral("0"));
    EXPECT_EQ(grid->footerText(view->column(QStringLiteral("ValorTOT"))), QStringLiteral("1,500.00"));
    EXPECT_EQ(QFileInfo(view->acExcelExecute()).fileName(), QStringLiteral("Facturas_x_Producto_1.xlsx"));
}

TEST_F(InvoiceRelationTest, WithoutTheRightOnTheViewsOwnProgramTheRowsLoadButAreNotShown)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QStringLiteral("HEALTHFILEREPORTSRFDP")}},
              StandInReply::value(QStringLiteral("RUN=N")));
    ReportLauncherForm* form = launcher("TfrmHealthFileReportsVFdp");
    ASSERT_TRUE(form);
    EXPECT_EQ(runReport(form, "acGenerar"),
              QStringList{"No esta autorizado para utilizar esta opción / programa. Consulte con el administrador de la "
                          "aplicación por la autorización."});
    EXPECT_EQ(calls(kProductos).size(), 1);
    EXPECT_EQ(dataView("TfrmHealthFileReportsDataP"), nullptr);
}

} // namespace
