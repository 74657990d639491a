// The admission's sheet, label and header prints: opened modally by the admission list
// with the admission and what to print, the admission read with its computed fields, the
// design of the sheet, the header or the label of the chosen format (the module's own
// designs), the risk variables of the label and the header, the designer behind its
// right, a print that closes the dialog, and a server refusal shown in Spanish.
#include "health/patientadmission/tests/PatientAdmissionFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/RibbonBar.h"
#include "shell/program/frmMainUnt.h"
#include "testing/moduletest/DemoProgram.h"

#include <QLabel>
#include <QPointer>
#include <QToolButton>

namespace padm {
namespace {

const QString kIIng = QStringLiteral("TfrmPatientAdmissionIIng");
const QStringList kCodes = {"PATIENTADMISSIONINGR", "PATIENTADMISSIONETIQ", "PATIENTADMISSIONETIQN",
                            "PATIENTADMISSIONIPCB"};

class AdmissionSheetPrint : public PatientAdmissionFixture {
protected:
    void SetUp() override
    {
        PatientAdmissionFixture::SetUp();
        sessionRow(QStringLiteral("EmpresaId"), 1);
        report::ReportUi::setInstance(&ui);
        for (const QString& code : kCodes)
            ASSERT_FALSE(shipDesign(QStringLiteral("PatientAdmission"), code).isEmpty()) << s(code);
        QVariantMap row{{"IngresoId", 1521},     {"HistoriaId", 21},      {"TipoDoc", "CC"},
                        {"NumeroNit", "1098765"}, {"NombreBen", "BETO RUIZ"}, {"SexoMF", "M"},
                        {"FechaNac", dateTime(1980, 5, 2)}, {"TipoSerId", "U"}, {"FechaEnt", dateTime(2024, 2, 28)},
                        {"HoraEnt", dateTime(2024, 2, 28, 9, 15)}, {"NombreFdo", "SANITAS EPS"}, {"Estado", "AC"}};
        QVariantMap linea{{"ItemId", 1}, {"IngresoId", 1521}, {"CodigoProd", "890701"},
                          {"NombreProd", "CONSULTA DE URGENCIAS"}, {"Cantidad", 1}, {"ValorTOT", 45000}};
        reply("THospital.getIngresoImpr", Reply()
                                              .member("result", rowsJson(kIngresoColumns, {row}))
                                              .member("Detalle", rowsJson(kDetalleColumns, {linea}))
                                              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
        reply("THospital.getVariablesRiesgo",
              Reply().table("result", {"NombreVar:S80", "Valor:S40"}, {{"ALERGIAS", "PENICILINA"}}));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        PatientAdmissionFixture::TearDown();
    }
    static QString label(TfrmBase* f, const char* name) { return fd::find<QLabel>(f, QLatin1String(name))->text(); }

    report::RecordingReportUi ui;
};

TEST_F(AdmissionSheetPrint, TheListOpensTheSheetOfItsAdmissionAndPrintingClosesIt)
{
    reply("THospital.getIngresos",
          ingresos({{{"IngresoId", 1521}, {"HistoriaId", 21}, {"NombreBen", "BETO RUIZ"}, {"Estado", "AC"},
                     {"TipoSerId", "U"}, {"TipoSerOt", "U"}, {"TipoAtenId", "C"}, {"HoraEnt", dateTime(2024, 2, 28, 9, 15)}}}));
    TfrmBase* list = open(QStringLiteral("TfrmPatientAdmissionView"));
    ASSERT_NE(list, nullptr) << s(messages.texts().join('\n'));

    QString caption, factura, cliente;
    bool formato = true;
    QPointer<TfrmBase> dialog;
    onModal(kIIng, [&](TfrmBase& f) {
        dialog = &f;
        caption = f.Caption();
        factura = label(&f, "lbFactura");
        cliente = label(&f, "lbCliente");
        formato = !find<QWidget>(&f, "cbFormato")->isHidden() || !find<QWidget>(&f, "lbFormato")->isHidden();
        EXPECT_TRUE(run(&f, QStringLiteral("mnPreliminar")));
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(run(&f, QStringLiteral("acImprimir")));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acImprimirIngreso")));
    fd::processEvents();
    ASSERT_NE(request(kIIng), nullptr);
    EXPECT_EQ(request(kIIng)->params, (QStringList{"IngresoId=1521", "Opcion=0"}));
    EXPECT_EQ(lastParams("THospital.getIngresoImpr"), QStringList{"IngresoId=1521"});
    EXPECT_TRUE(calls("THospital.getVariablesRiesgo").isEmpty());
    EXPECT_EQ(caption, QStringLiteral("Imprimir Ingreso"));
    EXPECT_EQ(factura, QStringLiteral("1521 del 28/02/2024"));
    EXPECT_EQ(cliente, QStringLiteral("1098765 - BETO RUIZ"));
    EXPECT_FALSE(formato);
    ASSERT_EQ(ui.entries.size(), 2u) << s(messages.texts().join('\n'));
    EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("PATIENTADMISSIONINGR"));
    EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Ingreso", "Empresa", "Servicios"}));
    EXPECT_GE(ui.entries[0].pages, 1);
    EXPECT_EQ(ui.entries[1].kind, report::RecordingReportUi::Kind::Print);
    EXPECT_TRUE(!dialog || !dialog->isVisible());
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(AdmissionSheetPrint, WhatIsPrintedFollowsTheOptionAndTheLabelFormat)
{
    const struct {
        const char* opcion;
        int formato;   // item of cbFormato chosen before printing; -1 leaves "Adultos"
        const char* caption;
        bool formatoShown;
        const char* design;
        QStringList dataSets;
        bool variables;   // the risk variables are read
    } cases[] = {
        {"Opcion=0", -1, "Imprimir Ingreso", false, "PATIENTADMISSIONINGR", {"Ingreso", "Empresa", "Servicios"}, false},
        {"Opcion=1", -1, "Imprimir Etiqueta", true, "PATIENTADMISSIONETIQ",
         {"Ingreso", "Empresa", "Servicios", "Variables"}, true},
        {"Opcion=1", 1, "Imprimir Etiqueta", true, "PATIENTADMISSIONETIQN",
         {"Ingreso", "Empresa", "Servicios", "Variables"}, true},
        {"Opcion=2", -1, "Imprimir Cabecero", false, "PATIENTADMISSIONIPCB",
         {"Ingreso", "Empresa", "Servicios", "Variables"}, true},
        // Any other option prints the label, with the risk variables its design reads.
        {"Opcion=3", -1, "Imprimir Ingreso", false, "PATIENTADMISSIONETIQ",
         {"Ingreso", "Empresa", "Servicios", "Variables"}, true},
        {"Opcion=x", -1, "Imprimir Ingreso", false, "PATIENTADMISSIONINGR", {"Ingreso", "Empresa", "Servicios"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.opcion) + " " + std::to_string(c.formato));
        ui.entries.clear();
        const qsizetype variables = calls("THospital.getVariablesRiesgo").size();
        TfrmBase* f = open(kIIng, {"IngresoId=1521", QString::fromLatin1(c.opcion)});
        ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
        EXPECT_EQ(f->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(!find<QWidget>(f, "cbFormato")->isHidden(), c.formatoShown);
        EXPECT_EQ(!find<QWidget>(f, "lbFormato")->isHidden(), c.formatoShown);
        EXPECT_EQ(calls("THospital.getVariablesRiesgo").size() - variables, c.variables ? 1 : 0);
        if (c.variables) {
            EXPECT_EQ(lastParams("THospital.getVariablesRiesgo"), QStringList{"IngresoId=1521"});
        }
        if (c.formato >= 0)
            find<ImageComboBox>(f, "cbFormato")->setItemIndex(c.formato);
        ASSERT_TRUE(run(f, QStringLiteral("mnPreliminar")));
        ASSERT_EQ(ui.entries.size(), 1u) << s(messages.texts().join('\n'));
        EXPECT_EQ(ui.entries[0].design, QString::fromLatin1(c.design));
        EXPECT_EQ(ui.entries[0].dataSets, c.dataSets);
        EXPECT_GE(ui.entries[0].pages, 1);
        f->Close(mrCancel);
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(AdmissionSheetPrint, TheAdmissionTakesItsComputedFieldsForTheReport)
{
    TfrmBase* f = open(kIIng, {"IngresoId=1521", "Opcion=1"});
    ASSERT_NE(f, nullptr);
    TClientDataSet* ingreso = dataset(f, "tbIngreso");
    ASSERT_TRUE(ingreso && ingreso->Active() && !ingreso->IsEmpty());
    EXPECT_FALSE(text(ingreso, "SexoCalc").isEmpty());
    EXPECT_FALSE(text(ingreso, "Edad").isEmpty());
    f->Close(mrCancel);
}

TEST_F(AdmissionSheetPrint, TheDesignerNeedsItsRight)
{
    TfrmBase* f = open(kIIng, {"IngresoId=1521", "Opcion=2"});
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(enabled(f, "mnDiseno"));
    ASSERT_TRUE(run(f, QStringLiteral("mnDiseno")));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Design);
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("PATIENTADMISSIONIPCB"));
    f->Close(mrCancel);
}

TEST_F(AdmissionSheetPrint, WithoutTheDesignRightOnlyPrintAndPreviewAreOffered)
{
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* f = open(kIIng, {"IngresoId=1521", "Opcion=0"});
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(enabled(f, "mnDiseno"));
    EXPECT_TRUE(enabled(f, "mnPreliminar"));
    EXPECT_TRUE(enabled(f, "acImprimir"));
    f->Close(mrCancel);
}

TEST_F(AdmissionSheetPrint, AServerRefusalIsShownAndNothingIsPrinted)
{
    server.on(QStringLiteral("THospital.getIngresoImpr"), StandInReply::exception(QStringLiteral("Ingreso no existe")));
    const QString refusal = refusedOpening(kIIng, {"IngresoId=99", "Opcion=0"});
    EXPECT_TRUE(refusal.contains(QStringLiteral("Ingreso no existe"))) << s(refusal);
    EXPECT_EQ(lastParams("THospital.getIngresoImpr"), QStringList{"IngresoId=99"});
    EXPECT_TRUE(ui.entries.empty());
}

TEST_F(AdmissionSheetPrint, AnAdmissionAnsweredWithoutItsRowIsNotPrinted)
{
    // Without the admission's row there is no sheet to print: it says so instead of
    // offering a blank sheet.
    const Reply empresa = Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}});
    reply("THospital.getIngresoImpr", Reply(empresa).member("Detalle", rowsJson(kDetalleColumns, {})));
    EXPECT_EQ(refusedOpening(kIIng, {"IngresoId=1521", "Opcion=0"}),
              QStringLiteral("El servidor no devolvió el ingreso a imprimir."));
    EXPECT_TRUE(ui.entries.empty());
}

// What a newcomer sees with scripts/run --standin: the desk's "Imprimir Ingreso" on the
// first admission previews its sheet with the design the module ships.
TEST(AdmissionSheetPrintDemo, TheDeskPreviewsTheSheetOfTheFirstAdmission)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.shipDesigns(QStringLiteral("PatientAdmission")));
    report::RecordingReportUi& printed = demo.recordPrints();
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    fd::click(main->ribbon()->findItem(421));
    fd::processEvents();
    TfrmBase* list = main->activeForm();
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    auto* rows = list->findChild<TClientDataSet*>(QStringLiteral("tbIngresos"));
    ASSERT_NE(rows, nullptr);
    ASSERT_TRUE(rows->Locate(QStringLiteral("IngresoId"), 1520));
    list->findChild<ActionList*>(QStringLiteral("acManager"))->updateNow();

    QString factura;
    fd::whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmBase*>(modal);
        if (!dialog && modal)
            dialog = modal->findChild<TfrmBase*>();
        ASSERT_NE(dialog, nullptr);
        factura = fd::find<QLabel>(dialog, QStringLiteral("lbFactura"))->text();
        auto* preview = fd::find<Action>(dialog, QStringLiteral("mnPreliminar"));
        preview->update();
        preview->execute();
        dialog->Close(mrCancel);
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acImprimirIngreso")));
    fd::processEvents();
    EXPECT_EQ(factura, QStringLiteral("1520 del 01/03/2024"));
    ASSERT_EQ(printed.entries.size(), 1u) << demo.shownTexts();
    EXPECT_EQ(printed.entries[0].design, QStringLiteral("PATIENTADMISSIONINGR"));
    EXPECT_EQ(printed.entries[0].dataSets, (QStringList{"Ingreso", "Empresa", "Servicios"}));
    EXPECT_GT(printed.entries[0].pages, 0);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace
} // namespace padm
