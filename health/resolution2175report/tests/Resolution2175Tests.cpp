// The Resolution 2175 file against the stand-in: the period alone in the parameter
// record, the name from the end date and the company's tax id unpadded (13 characters
// kept whole), the old ".txt" replaced, the folder Descargas/RES2175 opened, and the
// dates required.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/FlatFileFixture.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

class Resolution2175Test : public moduletest::FlatFileFixture {
protected:
    Resolution2175Test() : FlatFileFixture(QStringLiteral("RESOLUTION2175REPORT.BPL")) {}

    void SetUp() override
    {
        FlatFileFixture::SetUp();
        server.on(QStringLiteral("THospitalInf.Generar2175"), body("1|900123456\r\n2|1|CC\r\n"));
    }

    static QString folder() { return downloads(QStringLiteral("RES2175")); }

};

TEST_F(Resolution2175Test, OpensOnThePreviousMonthWithItsButtons)
{
    ReportLauncherForm* f = launcher("TfrmResolution2175ReportView");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QString::fromUtf8("Resolución 2175"));
    EXPECT_EQ(f->pcInforme->tabText(0), QString::fromUtf8(" Resolución 2175 "));
    const QDate first = naive::today().date().addMonths(-1);
    EXPECT_EQ(f->edFechaIni->Date().date(), QDate(first.year(), first.month(), 1));
    EXPECT_EQ(f->edFechaFin->Date().date(), QDate(first.year(), first.month(), first.daysInMonth()));
    EXPECT_EQ(fd::find<QAbstractButton>(f, "btAceptar")->text(), QStringLiteral("&Generar"));
    EXPECT_EQ(f->FocusCtl(), f->edFechaIni);
    for (DateEdit* ed : {f->edFechaIni, f->edFechaFin}) {
        EXPECT_FALSE(ed->calendarPopup()) << ed->objectName().toStdString();
        EXPECT_EQ(ed->buttonSymbols(), QAbstractSpinBox::NoButtons) << ed->objectName().toStdString();
    }
}

TEST_F(Resolution2175Test, SavesThePeriodsFileUnderRes2175AndOpensTheFolder)
{
    ReportLauncherForm* f = launcher("TfrmResolution2175ReportView");
    ASSERT_TRUE(f);
    struct Case {
        const char* nit;
        const char* file;
    };
    for (const Case& c : {Case{"900123456", "REC165ATGE20240331NI900123456.txt"},
                          Case{"1234567890123", "REC165ATGE20240331NI1234567890123.txt"}}) {
        company(QString::fromLatin1(c.nit));
        f->edFechaIni->setDate(QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
        f->edFechaFin->setDate(QDateTime(QDate(2024, 3, 31), QTime(0, 0)));
        const QString path = folder() + QLatin1Char('/') + QLatin1String(c.file);
        touch(path);
        ASSERT_EQ(runReport(f, "acDatos"), QStringList());
        EXPECT_EQ(contents(path), QByteArray("1|900123456\r\n2|1|CC\r\n")) << c.file;
        EXPECT_EQ(modeOf(path), 0600u);
    }
    const QList<QVariantMap> rows = fd::tableRows(calls(QStringLiteral("THospitalInf.Generar2175")).last().param("Params"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value("FechaIni").toLongLong(), naive::toUnixSeconds(naive::dateTime(QDate(2024, 3, 1))));
    EXPECT_EQ(rows.first().value("SedeId").toInt(), 0);
    EXPECT_EQ(lastParamNames("THospital.getDatosEmpresa"), QStringList());
    EXPECT_EQ(desktop.folders, (QStringList{folder(), folder()}));
}

TEST_F(Resolution2175Test, TheDatesAreRequiredAndAServerErrorOpensNothing)
{
    ReportLauncherForm* f = launcher("TfrmResolution2175ReportView");
    ASSERT_TRUE(f);
    f->edFechaIni->clear();
    EXPECT_EQ(runReport(f, "acDatos"), QStringList{"No se ha especificado la Fecha Inicial"});
    f->edFechaIni->setDate(QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    f->edFechaFin->clear();
    EXPECT_EQ(runReport(f, "acDatos"), QStringList{"No se ha especificado la Fecha Final"});
    EXPECT_TRUE(calls("THospital.getDatosEmpresa").isEmpty());
    f->edFechaFin->setDate(QDateTime(QDate(2024, 3, 31), QTime(0, 0)));
    server.on(QStringLiteral("THospitalInf.Generar2175"), StandInReply::exception(QStringLiteral("Tiempo agotado")));
    const QStringList shown = runReport(f, "acDatos");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("Tiempo agotado")));
    EXPECT_TRUE(desktop.folders.isEmpty());
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());
}

} // namespace
