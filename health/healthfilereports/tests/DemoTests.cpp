// What a newcomer sees with scripts/run --standin: "Informes Asistenciales" in the health
// tab opening the relations of invoices and the surveillance loader on the demo replies,
// each showing its rows in its grid, and the three regulatory files saved under
// "Descargas" with the folder opened.
#include "shell/program/frmMainUnt.h"

#include "testing/moduletest/DemoFlatFile.h"
#include "testing/moduletest/DemoReports.h"
#include "testing/moduletest/EditorDriving.h"

#include <QDir>

namespace {

TEST(HealthFileReportsDemo, TheRelationsAndTheSurveillanceShowTheirRowsAndTheFilesAreSaved)
{
    moduletest::DemoProgram demo({QStringLiteral("HealthFileReports.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    const moduletest::DemoReport reports[] = {
        {9660, "Relación de Facturas", "TfrmHealthFileReportsView", "TfrmHealthFileReportsData", 3},
        {9661, "Relación Facturas x Productos", "TfrmHealthFileReportsVFdp", "TfrmHealthFileReportsDataP", 3, nullptr,
         nullptr, "acGenerar"},
        {9665, "Generación de Archivo Siepvan", "TfrmHealthFileReportsVSie", "TfrmHealthFileReportsDataS", 2},
    };
    for (const moduletest::DemoReport& report : reports)
        ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(demo, report));

    const struct {
        int item;
        const char* caption;
        const char* folder;
        bool byInsurer;
        const char* name;
    } files[] = {
        {9662, "Archivo Plano de Atenciones a Gestantes", "Descargas/PARMM/EPS001", true,
         "SGD126GEST20240331000900123456EPS001.txt"},
        {9663, "Generación de Archivos FT025", "Descargas/FT025", false, "900123456032024FT025.txt"},
        {9664, "Generación de Archivo Resolución 1604 de 2013", "Descargas/1604/EPS001", true, "1604EPS00120240331.txt"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.caption);
        moduletest::DemoFlatFile run(demo, f.folder);
        auto* form = qobject_cast<ReportLauncherForm*>(demo.openItem(f.item, f.caption));
        ASSERT_NE(form, nullptr) << demo.shownTexts();
        if (f.byInsurer) {
            ASSERT_EQ(moduletest::typeAndLeave(form, QStringLiteral("dbEntidadId"), QStringLiteral("EPS001")), QString());
        }
        run.generate(form);
        EXPECT_EQ(run.desktop.folders, QStringList{run.folder});
        EXPECT_TRUE(run.names().contains(QLatin1String(f.name))) << run.names().join(' ').toStdString();
    }
    // FT025 keeps the server's list of errors beside its file.
    EXPECT_TRUE(QFile::exists(ProgramFolder::path() + QStringLiteral("Descargas/FT025/900123456032024FT025.err")));
}

} // namespace
