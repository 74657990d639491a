// The SISMED purchase-price file against the stand-in: the name the regulation requires
// from the end date and the company's number (a number that would leave the folder is
// refused), the folders created privately on first use and reused, the body saved byte
// for byte and opened, a second generation replacing the first, an empty period writing
// nothing, a failed download or folder keeping what was there, and the data view of the
// purchase rows, which writes no file.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/economicreports/SismedFile.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/ReportFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

const QStringList kPurchaseFields{"tipReg", "consec:I", "periodo", "CodigoCUM", "precmin:C",
                                  "precmax:C", "Cantidad:C", "TotalFac:C", "Facmin:C", "Facmax:C"};

StandInReply body(const QByteArray& bytes)
{
    StandInReply out = StandInReply::object(Reply().value("files", 1).json());
    out.files[QStringLiteral("Archivo")] = bytes;
    return out;
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

unsigned modeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 0777) : 0u;
}

TEST(SismedFileName, IsMedcoTheEndDateNiAndTheCompanysNumber)
{
    EXPECT_EQ(SismedFile::fileName(QDate(2025, 1, 31), QStringLiteral("900123456")),
              QStringLiteral("MEDCO20250131NI900123456.txt"));
    EXPECT_EQ(SismedFile::fileName(QDate(987, 3, 5), QStringLiteral(" 8001 ")), QStringLiteral("MEDCO09870305NI8001.txt"));
    for (const char* nit : {"", "  ", "../900", "90/01", "a\\b", "9:1", "..", "NUL"})
        EXPECT_THROW(SismedFile::fileName(QDate(2025, 1, 31), QString::fromLatin1(nit)), std::exception) << nit;
}

class SismedTest : public moduletest::ReportFixture {
protected:
    SismedTest() : ReportFixture(QStringLiteral("ECONOMICREPORTS.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        company(QStringLiteral("900123456"));
        server.on(QStringLiteral("THospitalInf.GenerarSisMed"), body("1|900123456\r\n2|1|19943544-01\r\n"));
        reply("THospitalInf.getInfSismedCompras",
              Reply()
                  .table("result", kPurchaseFields,
                         {{"2", 2, "202412", "19943544-01", "1250", "1480", 3000, "4125000.25", 1300, 1550},
                          {"2", 3, "202411", "20031811-02", "310.5", 355, 12000, "4020000.50", 320, 380},
                          {"2", 1, "202411", "19904297-03", 8900, 9400, 150, 1380000, 9100, 9600}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                  .json());
        QDir(folder()).removeRecursively();
        QFile::remove(ProgramFolder::path() + QStringLiteral("Descargas"));
        QDir(ProgramFolder::path() + QStringLiteral("Descargas")).removeRecursively();
    }

    void company(const QString& nit)
    {
        reply("THospital.getDatosEmpresa",
              Reply().table("result", {"EmpresaId:I", "NombreEmp", "NumeroNit:S20"}, {{1, "CLINICA NORTE", nit}}).json());
    }

    static void period(ReportLauncherForm* f, const QDate& from, const QDate& to)
    {
        f->edFechaIni->setDate(QDateTime(from, QTime(10, 0)));
        f->edFechaFin->setDate(QDateTime(to, QTime(18, 45)));
    }

    static QString folder() { return ProgramFolder::path() + QStringLiteral("Descargas/Sismed"); }
    static QString january() { return folder() + QStringLiteral("/MEDCO20250131NI900123456.txt"); }

    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

TEST_F(SismedTest, OpensWithItsButtonsAndTheNextThirtyDays)
{
    ReportLauncherForm* f = launcher("TfrmEconomicReportsSMed");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Informe SISMED - Precios de Compra"));
    EXPECT_EQ(f->pcInforme->tabText(0), QStringLiteral(" Anexo Técnico  2 - Informe SISMED "));
    const QDate today = naive::today().date();
    EXPECT_EQ(f->edFechaIni->Date().date(), today);
    EXPECT_EQ(f->edFechaFin->Date().date(), today.addDays(30));
    QStringList buttons;
    for (const char* name : {"btAceptar", "btVista", "btCerrar"})
        buttons << fd::find<QAbstractButton>(f, name)->text();
    EXPECT_EQ(buttons, (QStringList{"&Generar", "&Vista de Datos", "Cerrar"}));
    EXPECT_EQ(f->acImprimir, nullptr);   // nothing is printed
    EXPECT_EQ(f->FocusCtl(), f->edFechaIni);
}

TEST_F(SismedTest, GeneratesTheFileOfTheEndDatePrivatelyOpensItAndReplacesItTheNextTime)
{
    ReportLauncherForm* f = launcher("TfrmEconomicReportsSMed");
    ASSERT_TRUE(f);
    period(f, QDate(2024, 11, 1), QDate(2025, 1, 31));   // the start date plays no part in the name
    ASSERT_EQ(runReport(f, "acGenerar"), QStringList());

    ASSERT_EQ(calls("THospital.getDatosEmpresa").size(), 1);
    EXPECT_EQ(lastParamNames("THospital.getDatosEmpresa"), QStringList());
    const QList<StandInRequest> sent = calls(QStringLiteral("THospitalInf.GenerarSisMed"));
    ASSERT_FALSE(sent.isEmpty());
    const StandInRequest& r = sent.last();
    EXPECT_EQ(r.paramNames(), QStringList{"Params"});
    const QList<QVariantMap> rows = fd::tableRows(r.param(QStringLiteral("Params")));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value(QStringLiteral("FechaIni")).toLongLong(),
              naive::toUnixSeconds(naive::dateTime(QDate(2024, 11, 1))));
    EXPECT_EQ(rows.first().value(QStringLiteral("FechaFin")).toLongLong(),
              naive::toUnixSeconds(naive::dateTime(QDate(2025, 1, 31))));
    EXPECT_TRUE(calls("THospitalInf.getInfSismedCompras").isEmpty());

    EXPECT_EQ(contents(january()), QByteArray("1|900123456\r\n2|1|19943544-01\r\n"));
    EXPECT_EQ(modeOf(january()), 0600u);
    EXPECT_EQ(modeOf(folder()), 0700u);
    EXPECT_EQ(modeOf(ProgramFolder::path() + QStringLiteral("Descargas")), 0700u);
    EXPECT_EQ(desktop.opened, QStringList{january()});
    EXPECT_EQ(f->FocusCtl(), f->edFechaIni);

    // The folders are there now; the same end date again: the file replaced, nothing beside it.
    server.on(QStringLiteral("THospitalInf.GenerarSisMed"), body("segundo"));
    ASSERT_EQ(runReport(f, "acGenerar"), QStringList());
    EXPECT_EQ(contents(january()), QByteArray("segundo"));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"MEDCO20250131NI900123456.txt"});
    EXPECT_EQ(desktop.opened.size(), 2);
}

TEST_F(SismedTest, AnEmptyPeriodWritesNothingAndAFailedDownloadKeepsTheEarlierFile)
{
    ReportLauncherForm* f = launcher("TfrmEconomicReportsSMed");
    ASSERT_TRUE(f);
    period(f, QDate(2025, 1, 1), QDate(2025, 1, 31));
    ASSERT_EQ(runReport(f, "acGenerar"), QStringList());
    ASSERT_EQ(contents(january()), QByteArray("1|900123456\r\n2|1|19943544-01\r\n"));
    desktop.opened.clear();

    // A server error: its text shown, the earlier file as it was, nothing opened.
    server.on(QStringLiteral("THospitalInf.GenerarSisMed"), StandInReply::exception(QStringLiteral("Tiempo agotado")));
    const QStringList shown = runReport(f, "acGenerar");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("Tiempo agotado"))) << shown.first().toStdString();
    EXPECT_EQ(contents(january()), QByteArray("1|900123456\r\n2|1|19943544-01\r\n"));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // No purchases in the period: no message, no file (the earlier one no longer tells it).
    server.on(QStringLiteral("THospitalInf.GenerarSisMed"), body(QByteArray()));
    EXPECT_EQ(runReport(f, "acGenerar"), QStringList());
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(SismedTest, ACompanyNumberThatIsNoFileNameOrAFolderThatCannotBeMadeDownloadsNothing)
{
    ReportLauncherForm* f = launcher("TfrmEconomicReportsSMed");
    ASSERT_TRUE(f);
    period(f, QDate(2025, 1, 1), QDate(2025, 1, 31));
    company(QStringLiteral("../../escape"));
    EXPECT_EQ(runReport(f, "acGenerar").size(), 1);
    EXPECT_TRUE(calls("THospitalInf.GenerarSisMed").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(ProgramFolder::path() + QStringLiteral("escape")));
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // "Descargas" is a file: the folder error, and neither the company nor the body asked.
    company(QStringLiteral("900123456"));
    QDir(ProgramFolder::path() + QStringLiteral("Descargas")).removeRecursively();
    {
        QFile blocker(ProgramFolder::path() + QStringLiteral("Descargas"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    const int companies = int(calls("THospital.getDatosEmpresa").size());
    EXPECT_EQ(runReport(f, "acGenerar").size(), 1);
    EXPECT_EQ(int(calls("THospital.getDatosEmpresa").size()), companies);
    EXPECT_TRUE(calls("THospitalInf.GenerarSisMed").isEmpty());
    EXPECT_TRUE(desktop.opened.isEmpty());
    QFile::remove(ProgramFolder::path() + QStringLiteral("Descargas"));
}

// The company is asked at each generation: a reply without it names no file with the
// number an earlier reply brought.
TEST_F(SismedTest, ACompanyReplyWithoutTheCompanyNamesNoFileWithTheEarlierNumber)
{
    ReportLauncherForm* f = launcher("TfrmEconomicReportsSMed");
    ASSERT_TRUE(f);
    period(f, QDate(2025, 1, 1), QDate(2025, 1, 31));
    ASSERT_EQ(runReport(f, "acGenerar"), QStringList());
    ASSERT_EQ(contents(january()), QByteArray("1|900123456\r\n2|1|19943544-01\r\n"));
    desktop.opened.clear();

    reply("THospital.getDatosEmpresa", Reply().table("Otra", {"Dato"}, {{"x"}}).json());
    period(f, QDate(2025, 2, 1), QDate(2025, 2, 28));
    const int downloads = int(calls("THospitalInf.GenerarSisMed").size());
    const QStringList shown = runReport(f, "acGenerar");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("número de identificación de la empresa")))
        << shown.first().toStdString();
    EXPECT_EQ(int(calls("THospitalInf.GenerarSisMed").size()), downloads);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"MEDCO20250131NI900123456.txt"});
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(SismedTest, RequiredDatesAreRefusedBeforeAnythingIsAskedOrMade)
{
    ReportLauncherForm* f = launcher("TfrmEconomicReportsSMed");
    ASSERT_TRUE(f);
    struct Case {
        DateEdit* empty;
        const char* action;
        const char* refused;
    };
    for (const Case& c : {Case{f->edFechaIni, "acGenerar", "No se ha especificado la Fecha Inicial"},
                          Case{f->edFechaFin, "acGenerar", "No se ha especificado la Fecha Final"},
                          Case{f->edFechaFin, "acDatos", "No se ha especificado la Fecha Final"}}) {
        period(f, QDate(2025, 1, 1), QDate(2025, 1, 31));
        c.empty->clear();
        EXPECT_EQ(runReport(f, c.action), QStringList{QString::fromLatin1(c.refused)}) << c.action;
    }
    EXPECT_TRUE(calls("THospital.getDatosEmpresa").isEmpty());
    EXPECT_TRUE(calls("THospitalInf.GenerarSisMed").isEmpty());
    EXPECT_TRUE(calls("THospitalInf.getInfSismedCompras").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder()));
}

TEST_F(SismedTest, TheDataViewShowsThePurchasesByPeriodAndCumAndWritesNoFile)
{
    ReportLauncherForm* f = launcher("TfrmEconomicReportsSMed");
    ASSERT_TRUE(f);
    period(f, QDate(2024, 11, 1), QDate(2024, 12, 31));
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    EXPECT_TRUE(calls("THospitalInf.GenerarSisMed").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder()));
    const QList<QVariantMap> rows =
        fd::tableRows(calls("THospitalInf.getInfSismedCompras").last().param(QStringLiteral("Params")));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value(QStringLiteral("FechaFin")).toLongLong(),
              naive::toUnixSeconds(naive::dateTime(QDate(2024, 12, 31))));

    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmEconomicReportsDSmd"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->library, QStringLiteral("EconomicReports.BPL"));
    auto* v = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Caption(), QStringLiteral("Informe Facturación"));
    GridView* grid = v->gvDatos();
    ASSERT_EQ(grid->recordCount(), 3);
    QStringList order;
    TClientDataSet* shown = v->tbInforme();
    for (shown->First(); !shown->Eof(); shown->Next())
        order << shown->FieldByName(QStringLiteral("periodo"))->AsString() + QLatin1Char('/') +
                     shown->FieldByName(QStringLiteral("CodigoCUM"))->AsString();
    EXPECT_EQ(order, (QStringList{"202411/19904297-03", "202411/20031811-02", "202412/19943544-01"}));
    EXPECT_EQ(grid->footerText(v->column(QStringLiteral("TotalFac"))), QStringLiteral("9,525,000.75"));
    EXPECT_EQ(grid->footerText(v->column(QStringLiteral("Cantidad"))), QStringLiteral("15,150.00"));
    EXPECT_EQ(f->FocusCtl(), f->edFechaIni);
}

} // namespace
