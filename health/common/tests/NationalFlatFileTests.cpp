// A national flat file generated run after run: the file is named by the company the
// run's own reply names.
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/common/NationalFlatFile.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "testing/moduletest/FlatFileFixture.h"

#include <QFile>

namespace {

using moduletest::Reply;

const NationalFlatFile::Kind kTestFile{
    .method = QStringLiteral("GenerarPlanoPrueba"),
    .progress = QStringLiteral("Generando ...."),
    .deleted = {QStringLiteral("txt")},
    .folder = [](ReportLauncherForm&) { return QStringList{QStringLiteral("PRUEBA")}; },
    .name = [](ReportLauncherForm&, const QString& ANit) { return QStringLiteral("PLANO") + ANit; },
};

ModuleData* testFileData(QObject* AOwner)
{
    return new ModuleData(AOwner, NationalFlatFile::dataTable({{QStringLiteral("FechaIni"), ftDateTime},
                                                               {QStringLiteral("FechaFin"), ftDateTime},
                                                               {QStringLiteral("SedeId"), ftInteger}}));
}

const ReportSpec kTestView{
    .formClass = "TfrmFlatFileTestView",
    .caption = QStringLiteral("Plano de Prueba"),
    .title = QStringLiteral(" Plano de Prueba "),
    .module = "FLATFILETEST",
    .dataModule = testFileData,
    .dates = {.preset = DatePreset::PreviousMonth},
    .query = NationalFlatFile::flatFileQuery(),
    .result = {.formClass = "TfrmFlatFileTestView"},
    .mainButton = MainButton::Data,
    .dataCaption = QStringLiteral("&Generar"),
    .focus = "edFechaIni",
    .afterCreate = NationalFlatFile::addProgress,
    .load = [](ReportLauncherForm& AForm) { NationalFlatFile::generate(AForm, kTestFile); },
    .hasOutput = NationalFlatFile::noOutput,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kTestView);

class NationalFlatFileTest : public moduletest::FlatFileFixture {
protected:
    NationalFlatFileTest() : FlatFileFixture(QString()) {}

    void SetUp() override
    {
        FlatFileFixture::SetUp();
        server.on(QStringLiteral("THospitalInf.GenerarPlanoPrueba"), body("1|2\r\n"));
    }
};

TEST_F(NationalFlatFileTest, ARunWhoseReplyNamesNoCompanySavesNothingUnderTheCompanyBefore)
{
    ReportLauncherForm* f = launcher("TfrmFlatFileTestView");
    ASSERT_TRUE(f);
    const QString first = downloads(QStringLiteral("PRUEBA/PLANO900123456.txt"));
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    EXPECT_EQ(contents(first), QByteArray("1|2\r\n"));
    QFile::remove(first);

    reply(QStringLiteral("THospital.getDatosEmpresa"), QByteArray("{}"));
    EXPECT_EQ(runReport(f, "acDatos"),
              QStringList{QStringLiteral("El servidor no envió el número de identificación de la empresa para nombrar el archivo")});
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_EQ(calls(QStringLiteral("THospitalInf.GenerarPlanoPrueba")).size(), 1);
}

} // namespace
