// The SISMED price file against the stand-in: the view's site, insurer and invoice range
// and the period form's "Origen" in the parameter record, the months of the dates, the
// name from the end date and the company's tax id (12 digits, a longer one cut from the
// front), the insurer's folder, the old ".txt" and ".err" removed, the folder opened
// even for an empty body, and a server error or a two-year period leaving the folder
// closed.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "testing/moduletest/FlatFileFixture.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

class DrugPriceReportTest : public moduletest::FlatFileFixture {
protected:
    DrugPriceReportTest() : FlatFileFixture(QStringLiteral("DRUGPRICEREPORT.BPL")) {}

    void SetUp() override
    {
        FlatFileFixture::SetUp();
        siteInsurerAndDocumentType("SALUD TOTAL");
        server.on(QStringLiteral("THospitalInf.GenerarCircular06"), body("1|900123456|2024\r\n2|1|19943544-01\r\n"));
    }

    static void period(ReportLauncherForm* f, const QDate& from, const QDate& to)
    {
        f->edFechaIni->setDate(QDateTime(from, QTime(0, 0)));
        f->edFechaFin->setDate(QDateTime(to, QTime(0, 0)));
    }

    QVariantMap sentParams()
    {
        const QList<StandInRequest> sent = calls(QStringLiteral("THospitalInf.GenerarCircular06"));
        EXPECT_FALSE(sent.isEmpty());
        const QList<QVariantMap> rows = sent.isEmpty() ? QList<QVariantMap>() : fd::tableRows(sent.last().param("Params"));
        EXPECT_EQ(rows.size(), 1);
        return rows.value(0);
    }

    static QString sismed(const QString& rest) { return downloads(QStringLiteral("SISMED") + rest); }

};

TEST_F(DrugPriceReportTest, BothFormsOpenOnThePreviousMonthWithTheirButtons)
{
    const QDate first = naive::today().date().addMonths(-1);
    for (const char* cls : {"TfrmDrugPriceReportView", "TfrmDrugPriceReportComr"}) {
        ReportLauncherForm* f = launcher(cls);
        ASSERT_TRUE(f) << cls;
        EXPECT_EQ(f->Caption(), QString::fromUtf8("Generación de Archivo SISMED - Circular 06 de 2018"));
        EXPECT_EQ(f->edFechaIni->Date().date(), QDate(first.year(), first.month(), 1)) << cls;
        EXPECT_EQ(f->edFechaFin->Date().date(), QDate(first.year(), first.month(), first.daysInMonth())) << cls;
        EXPECT_EQ(fd::find<QAbstractButton>(f, "btAceptar")->text(), QStringLiteral("&Generar SISMED"));
        EXPECT_EQ(fd::find<QAbstractButton>(f, "btCerrar")->text(), QStringLiteral("Cerrar"));
        EXPECT_TRUE(fd::find<QLabel>(f, "lbProgreso")->text().isEmpty());
    }
}

TEST_F(DrugPriceReportTest, TheViewSendsItsSiteInsurerAndInvoicesAndSavesUnderTheInsurer)
{
    ReportLauncherForm* f = launcher("TfrmDrugPriceReportView");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->FocusCtl(), f->control(QStringLiteral("dbEntidadId")));
    period(f, QDate(2024, 2, 1), QDate(2024, 3, 31));
    ASSERT_EQ(typeAndLeave(f, QStringLiteral("dbSede"), QStringLiteral("01")), QString());
    ASSERT_EQ(typeAndLeave(f, QStringLiteral("dbEntidadId"), QStringLiteral("EPS01")), QString());
    ASSERT_EQ(typeAndLeave(f, QStringLiteral("edTipoDocId"), QStringLiteral("FV")), QString());
    EXPECT_EQ(fd::find<QLabel>(f, "lbSede")->text(), QStringLiteral("SEDE NORTE"));
    EXPECT_EQ(fd::find<QLabel>(f, "lbEntidadId")->text(), QStringLiteral("SALUD TOTAL"));
    f->editor(QStringLiteral("edDocumento"))->setEditValue(100);
    f->editor(QStringLiteral("edDocFinal"))->setEditValue(250);
    const QString name = sismed("/EPS01/MED100MPRE20240331NI000900123456");
    touch(name + ".txt");
    touch(name + ".err");

    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    EXPECT_EQ(lastParamNames("THospital.getDatosEmpresa"), QStringList());
    const QVariantMap p = sentParams();
    EXPECT_EQ(p.value("SedeId").toInt(), 3);
    EXPECT_EQ(p.value("EntidadId").toInt(), 32);
    EXPECT_EQ(p.value("TipoDocId").toString(), QStringLiteral("FV"));
    EXPECT_EQ(p.value("Documento").toInt(), 100);
    EXPECT_EQ(p.value("DocFinal").toInt(), 250);
    EXPECT_EQ(p.value("MesIni").toInt(), 2);
    EXPECT_EQ(p.value("MesFin").toInt(), 3);
    EXPECT_EQ(p.value("FechaFin").toLongLong(), naive::toUnixSeconds(naive::dateTime(QDate(2024, 3, 31))));
    EXPECT_TRUE(p.value("Origen").toString().isEmpty());

    EXPECT_EQ(contents(name + ".txt"), QByteArray("1|900123456|2024\r\n2|1|19943544-01\r\n"));
    EXPECT_FALSE(QFile::exists(name + ".err"));
    EXPECT_EQ(modeOf(name + ".txt"), 0600u);
    EXPECT_EQ(modeOf(sismed("/EPS01")), 0700u);
    EXPECT_EQ(desktop.folders, QStringList{sismed("/EPS01")});
    EXPECT_TRUE(fd::find<QLabel>(f, "lbProgreso")->text().isEmpty());
}

TEST_F(DrugPriceReportTest, ThePeriodFormSendsOrigenCAndKeepsTheLastTwelveDigitsOfALongTaxId)
{
    ReportLauncherForm* f = launcher("TfrmDrugPriceReportComr");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->FocusCtl(), f->edFechaIni);
    company(QStringLiteral("1234567890123"));
    period(f, QDate(2024, 1, 1), QDate(2024, 1, 31));
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    const QVariantMap p = sentParams();
    EXPECT_EQ(p.value("Origen").toString(), QStringLiteral("C"));
    EXPECT_EQ(p.value("MesIni").toInt(), 1);
    EXPECT_EQ(p.value("EntidadId").toInt(), 0);
    EXPECT_TRUE(QFile::exists(sismed("/MED100MPRE20240131NI234567890123.txt")));
    EXPECT_EQ(desktop.folders, QStringList{sismed(QString())});
}

TEST_F(DrugPriceReportTest, AnEmptyBodyRemovesTheOldFileAndStillOpensTheFolder)
{
    ReportLauncherForm* f = launcher("TfrmDrugPriceReportComr");
    ASSERT_TRUE(f);
    period(f, QDate(2024, 1, 1), QDate(2024, 1, 31));
    const QString old = sismed("/MED100MPRE20240131NI000900123456.txt");
    touch(old);
    server.on(QStringLiteral("THospitalInf.GenerarCircular06"), body(QByteArray()));
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    EXPECT_FALSE(QFile::exists(old));
    EXPECT_EQ(desktop.folders.size(), 1);
}

TEST_F(DrugPriceReportTest, RefusalsAndServerErrorsLeaveTheFolderClosed)
{
    ReportLauncherForm* f = launcher("TfrmDrugPriceReportComr");
    ASSERT_TRUE(f);
    struct Case {
        QDate from, to;
        const char* company;
        bool serverError;
        const char* shown;   // contained in the one message
    };
    for (const Case& c : {Case{QDate(2023, 12, 1), QDate(2024, 1, 31), "900123456", false, "Se debe reportar un solo Año"},
                          Case{QDate(2024, 1, 1), QDate(2024, 1, 31), "900123456", true, "Tiempo agotado"},
                          Case{QDate(2024, 1, 1), QDate(2024, 1, 31), "../900", false, "nombre de archivo"},
                          Case{QDate(2024, 1, 1), QDate(2024, 1, 31), "", false, "número de identificación"}}) {
        period(f, c.from, c.to);
        company(QString::fromLatin1(c.company));
        if (c.serverError)
            server.on(QStringLiteral("THospitalInf.GenerarCircular06"),
                      StandInReply::exception(QStringLiteral("Tiempo agotado")));
        const QStringList shown = runReport(f, "acDatos");
        ASSERT_EQ(shown.size(), 1) << c.shown;
        EXPECT_TRUE(shown.first().contains(QString::fromUtf8(c.shown))) << shown.first().toStdString();
        EXPECT_TRUE(fd::find<QLabel>(f, "lbProgreso")->text().isEmpty());
    }
    EXPECT_TRUE(desktop.folders.isEmpty());
    EXPECT_TRUE(QDir(sismed(QString())).entryList(QDir::Files).isEmpty());
}

} // namespace
