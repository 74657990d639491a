// The change log of a patient, opened from the patient list: its two-line rows with the
// changed pairs highlighted, its print, and the contact data of one update with the
// spreadsheet and the tab-separated flat file made from it.
#include "health/beneficiaries/tests/BeneficiariesFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/CellStyle.h"

#include <QFile>
#include <QFileInfo>

namespace benef {
namespace {

const QStringList kLogCols{"RegistroId:I", "FechaIng:D", "NombreUsr", "TipoDoc:S2", "TipoDocN:S2", "NumeroNit:S15",
                           "NumeroNitN:S15", "NombreBen", "NombreBenN", "FechaNac:D", "FechaNacN:D", "SexoMF:S1",
                           "SexoMFN:S1"};

const QStringList kAutCols{"Procedimiento", "Consecutivo:I", "FechaIng:D", "NitEmp:S20", "CodigoHab:S20", "CodigoFdo:S10",
                           "Apellido1N:S30", "Apellido2N:S30", "Nombre1N:S30", "Nombre2N:S30", "TipoDocN:S2",
                           "NumeroNitN:S15", "FechaNacN:D", "Direccion", "Telefono:S20", "CiudadId:S10", "Email",
                           "Contacto", "TelefonoCnt:S20"};

QVariantList autRow(const QString& documento, const QString& direccion)
{
    return {"ACTUALIZACION", 1, naive::dateTime(2024, 5, 10, 9, 30), "900123456", "110010001", "EPS001", "PEREZ",
            "GOMEZ", "ANA", "", "CC", documento, naive::dateTime(1990, 2, 1), direccion, "3001234567", "11001",
            "ana@correo.co", "LUIS PEREZ", "3109876543"};
}

class LogTest : public BeneficiariesFixture {
protected:
    void SetUp() override
    {
        BeneficiariesFixture::SetUp();
        reply("THospital.getBeneficiarios", lista({filaLista(12, "52123456", "ANA PEREZ")}));
        // An identity change (document and birth date), and a sex correction with the same name.
        reply("THospital.getLogBeneficiario",
              Reply().table("result", kLogCols,
                            {{5, naive::dateTime(2024, 5, 10, 9, 30), "APEREZ", "TI", "CC", "1001", "52123456",
                              "ANA PEREZ", "ANA PEREZ", naive::dateTime(1990, 2, 1), naive::dateTime(1990, 1, 2), "F", "F"},
                             {6, naive::dateTime(2024, 6, 1, 8, 0), "JGOMEZ", "CC", "CC", "52123456", "52123456",
                              "ANA PEREZ", "ANA PEREZ", naive::dateTime(1990, 1, 2), naive::dateTime(1990, 1, 2), "M", "F"}}));
        reply("THospital.getDatosEmpresa", Reply().table("result", {"NombreEmp", "NitEmp:S20"}, {{"CLINICA NORTE", "900123456"}}));
        reply("THospital.getAutBeneficiario",
              Reply().table("result", kAutCols, {autRow("52123456", "CALLE 5\t10-20\r\nAPTO 3"), autRow("52123456", "KR 7")}));
    }

    // The log of patient 12 as the patient list opens it; `inside` runs while it is shown.
    void conLog(const std::function<void(CatalogListForm&)>& inside)
    {
        CatalogListForm* list = openList();
        ASSERT_TRUE(list);
        onModal("TfrmBeneficiariesVLog", [&](TfrmBase& f) {
            auto* log = dynamic_cast<CatalogListForm*>(&f);
            ASSERT_TRUE(log);
            inside(*log);
        });
        ASSERT_TRUE(fd::trigger(list, "acVerLog"));
        EXPECT_EQ(params("TfrmBeneficiariesVLog"), QStringList{"HistoriaId=12"});
    }

    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

TEST_F(LogTest, EachUpdateShowsOldOverNewWithTheChangedPairsHighlighted)
{
    conLog([&](CatalogListForm& log) {
        EXPECT_EQ(log.Caption(), QStringLiteral("Modificaciones"));
        EXPECT_EQ(lastParams("THospital.getLogBeneficiario"), QStringList{"HistoriaId=12"});
        GridView* grid = log.tvDatos;
        ASSERT_EQ(grid->recordCount(), 2);
        CellStyle* changed = dm->getStyle(QStringLiteral("StateSU"));
        ASSERT_TRUE(changed);
        const struct {
            int row;
            const char* column;
            const char* text;
            bool highlighted;
        } cases[] = {
            {0, "tvRegistroTipoDoc", "TI\nCC", true},
            {0, "tvRegistroNumeroNit", "1001\n52123456", true},
            {0, "tvRegistroNombreBen", "ANA PEREZ\nANA PEREZ", false},
            {0, "tvRegistroFechaNac", "01/02/1990\n02/01/1990", true},
            {0, "tvRegistroSexoMF", "Femenino\nFemenino", false},
            {1, "tvRegistroSexoMF", "Masculino\nFemenino", true},
            {1, "tvRegistroNombreBen", "ANA PEREZ\nANA PEREZ", false},
            {1, "tvRegistroFechaIng", "01/06/2024 08:00", false},
        };
        for (const auto& c : cases) {
            GridColumn* column = grid->columnByName(QString::fromLatin1(c.column));
            ASSERT_TRUE(column) << c.column;
            const int source = grid->model()->index(c.row, 0).row();
            EXPECT_EQ(grid->cellText(source, column), QString::fromUtf8(c.text)) << c.column << " " << c.row;
            ASSERT_TRUE(grid->OnGetContentStyle);
            EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, source), column) == changed, c.highlighted)
                << c.column << " " << c.row;
        }
        // Pairs share their band; the date and the user have their own.
        EXPECT_EQ(grid->columnByName("tvRegistroTipoDoc")->Band, grid->columnByName("tvRegistroNumeroNit")->Band);
        EXPECT_NE(grid->columnByName("tvRegistroFechaIng")->Band, grid->columnByName("tvRegistroNombreUsr")->Band);
        fd::trigger(&log, "acCerrar");
    });
}

TEST_F(LogTest, PrintingBindsTheLogAsInformeAndTheCompanyAndDesignNeedsItsRight)
{
    sessionUser(3);   // a session of a company, whose designs the printing reads
    conLog([&](CatalogListForm& log) {
        EXPECT_FALSE(run(&log, "acDiseno"));
        report::RecordingReportUi ui;
        report::ReportUi::setInstance(&ui);
        const bool printed = run(&log, "acPreliminar");
        report::ReportUi::setInstance(nullptr);
        ASSERT_TRUE(printed);
        EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('|'));
        EXPECT_EQ(calls("THospital.getDatosEmpresa").size(), 1);
        ASSERT_EQ(ui.entries.size(), 1u);
        EXPECT_EQ(ui.entries.front().kind, report::RecordingReportUi::Kind::Preview);
        auto* print = log.findChild<TdmPrint*>();
        ASSERT_TRUE(print);
        EXPECT_EQ(print->dbDatos1->userName(), QStringLiteral("Informe"));
        EXPECT_EQ(print->dbDatos1->dataSet(), log.tbDatos());
        ASSERT_TRUE(print->dbEmpresa->dataSet());
        EXPECT_EQ(print->dbEmpresa->dataSet()->FieldByName("NombreEmp")->AsString(), QStringLiteral("CLINICA NORTE"));
        fd::trigger(&log, "acCerrar");
    });
}

TEST_F(LogTest, WithTheRightToDesignTheDesignerOpens)
{
    sessionUser(3);
    permisos(QStringLiteral("RUN=S,MOD=S,DSG=S"));
    conLog([&](CatalogListForm& log) {
        report::RecordingReportUi ui;
        report::ReportUi::setInstance(&ui);
        const bool designed = run(&log, "acDiseno");
        report::ReportUi::setInstance(nullptr);
        EXPECT_TRUE(designed);
        ASSERT_EQ(ui.entries.size(), 1u);
        EXPECT_EQ(ui.entries.front().kind, report::RecordingReportUi::Kind::Design);
        fd::trigger(&log, "acCerrar");
    });
}

TEST_F(LogTest, TheContactDataOfAnUpdateGoesToAFlatFileInTemp)
{
    conLog([&](CatalogListForm& log) {
        focusCell(log.tvDatos, 0);
        onModal("TfrmBeneficiariesAutD", [&](TfrmBase& f) {
            EXPECT_EQ(f.Caption(), QStringLiteral("Actualización de Datos de Contacto"));
            auto* grid = fd::find<GridView>(&f, "tvDatos");
            EXPECT_EQ(grid->recordCount(), 2);
            grid->columnByName("tvDatosEmail")->setVisible(false);
            ASSERT_TRUE(fd::trigger(&f, "acPlano"));
            fd::trigger(&f, "acCerrar");
        });
        ASSERT_TRUE(run(&log, "acVistaDatos"));
        EXPECT_EQ(calls("THospital.getAutBeneficiario").last().paramNames(), (QStringList{"HistoriaId", "RegistroId"}));
        EXPECT_EQ(lastParams("THospital.getAutBeneficiario"), (QStringList{"HistoriaId=12", "RegistroId=5"}));
        const auto* opened = request(QStringLiteral("TfrmBeneficiariesAutD"));
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->library, QStringLiteral("BENEFICIARIES"));
        EXPECT_EQ(opened->params, (QStringList{"Informe", "HistoriaId=12", "RegistroId=5"}));
        fd::trigger(&log, "acCerrar");
    });
    const QString path = ProgramFolder::path() + QStringLiteral("Temp/Autorizaciones_52123456_1.txt");
    ASSERT_EQ(desktop.revealed, QStringList{path});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 4);   // header, two rows, nothing after the last line end
    EXPECT_TRUE(lines[3].isEmpty());
    EXPECT_TRUE(lines[0].startsWith("Procedimiento\tConsecutivo\tFecha Documento\tNit Prestador\tC\xF3" "digo Prestador\t"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith("Contacto Emergencia\tTelefono Contacto\t\r"));
    EXPECT_FALSE(lines[0].contains("Email"));
    EXPECT_FALSE(lines[1].contains("ana@correo.co"));
    EXPECT_TRUE(lines[1].contains("\tCALLE 5 10-20  APTO 3\t")) << lines[1].toStdString();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(lines[i].endsWith("\t\r")) << i;
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
}

// Another update whose data the server does not send shows and files none of the data of
// the update seen before.
TEST_F(LogTest, AnUpdateAnsweredWithoutDataShowsNoneOfTheUpdateBefore)
{
    conLog([&](CatalogListForm& log) {
        focusCell(log.tvDatos, 0);
        onModal("TfrmBeneficiariesAutD", [&](TfrmBase& f) {
            EXPECT_EQ(fd::find<GridView>(&f, "tvDatos")->recordCount(), 2);
            fd::trigger(&f, "acCerrar");
        });
        ASSERT_TRUE(run(&log, "acVistaDatos"));
        focusCell(log.tvDatos, 1);
        reply("THospital.getAutBeneficiario", Reply().value("Total", 0));
        onModal("TfrmBeneficiariesAutD", [&](TfrmBase& f) {
            EXPECT_EQ(fd::find<GridView>(&f, "tvDatos")->recordCount(), 0);
            ASSERT_TRUE(fd::trigger(&f, "acPlano"));
            fd::trigger(&f, "acCerrar");
        });
        ASSERT_TRUE(run(&log, "acVistaDatos"));
        EXPECT_EQ(lastParams("THospital.getAutBeneficiario"), (QStringList{"HistoriaId=12", "RegistroId=6"}));
        fd::trigger(&log, "acCerrar");
    });
    ASSERT_EQ(desktop.revealed.size(), 1);
    QFile file(desktop.revealed.first());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count('\n'), 1);   // the header alone
}

TEST_F(LogTest, AnEmptyLogAsksForUpdateZeroAndAStrangeDocumentStaysInTemp)
{
    reply("THospital.getLogBeneficiario", Reply().table("result", kLogCols, {}));
    reply("THospital.getAutBeneficiario", Reply().table("result", kAutCols, {autRow("../../x", "KR 7")}));
    conLog([&](CatalogListForm& log) {
        EXPECT_FALSE(run(&log, "acImprimir"));
        onModal("TfrmBeneficiariesAutD", [&](TfrmBase& f) {
            ASSERT_TRUE(fd::trigger(&f, "acPlano"));
            fd::trigger(&f, "acCerrar");
        });
        ASSERT_TRUE(run(&log, "acVistaDatos"));
        EXPECT_EQ(lastParams("THospital.getAutBeneficiario"), (QStringList{"HistoriaId=12", "RegistroId=0"}));
        fd::trigger(&log, "acCerrar");
    });
    ASSERT_EQ(desktop.revealed.size(), 1);
    const QFileInfo written(desktop.revealed.first());
    EXPECT_EQ(written.absolutePath() + QLatin1Char('/'), ProgramFolder::subFolder(QStringLiteral("Temp")));
    EXPECT_TRUE(written.fileName().startsWith(QStringLiteral("Autorizaciones_"))) << s(written.fileName());
}

} // namespace
} // namespace benef
