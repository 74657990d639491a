// The Circular 014 file against the stand-in: the form as it opens, the insurer list
// (each code once, unknown codes refused, Delete removing the selected one), the
// parameter record of a month, the file saved privately byte for byte under the company's
// name for the period and opened, an empty body saving nothing, a server error after the
// old file is gone, and the checks before any request (year, list length, company data
// that would not name a file).
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/testmain/FileModes.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>


namespace {

using moduletest::Reply;
using moduletest::sentField;
namespace fd = formdriver;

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

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

const QByteArray kBody = "1|800100200|EPS001|C|120\r\n2|800100200|EPS002|S|45\r\n";

class Circular014Test : public moduletest::ModuleFixture {
protected:
    Circular014Test() : ModuleFixture(QStringLiteral("CIRCULAR014REPORT.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S"));
        reply("THospital.getEntidadFind", Reply().table("result", {"Codigo"}, {}));
        reply("THospital.getRegimenes",
              Reply().table("result", {"Regimen:S2", "NombreReg"}, {{"C", "CONTRIBUTIVO"}, {"S", "SUBSIDIADO"}, {"V", "VINCULADO"}}));
        company(QStringLiteral("800100200"), QStringLiteral("7"));
        for (const auto& [code, id, name, state] :
             {std::tuple{"EPS001", 3, "SALUD TOTAL", "AC"}, std::tuple{"EPS002", 4, "NUEVA EPS", "IN"}})
            server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), QString::fromLatin1(code)}},
                      Reply().table("result", {"FondoId:I", "CodigoFdo:S10", "NombreFdo", "Estado:S2"},
                                    {{id, code, name, state}}));
        reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "CodigoFdo:S10", "NombreFdo"}, {}));
        server.on(QStringLiteral("THospitalInf.GenerarCircular14"), body(kBody));
        QDir(ProgramFolder::path() + QStringLiteral("Descargas")).removeRecursively();
    }

    void company(const QString& nit, const QString& chequeo)
    {
        reply("THospital.getDatosEmpresa",
              Reply().table("result", {"EmpresaId:I", "NumeroNit:S20", "Chequeo:S1"}, {{1, nit, chequeo}}).json());
    }

    TfrmBase* form()
    {
        auto* f = open(QStringLiteral("TfrmCircular014ReportView"));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }

    static void period(TfrmBase* f, int month, double year)
    {
        find<ImageComboBox>(f, "edMes")->setEditValue(month);
        find<CalcEdit>(f, "edAno")->setValue(year);
    }
    static QListWidget* list(TfrmBase* f) { return find<QListWidget>(f, "lbEntidad"); }
    static QStringList listed(TfrmBase* f)
    {
        QStringList out;
        for (int i = 0; i < list(f)->count(); ++i)
            out << list(f)->item(i)->text();
        return out;
    }

    QStringList generate(TfrmBase* f)
    {
        messages.clear();
        fd::clickButton(f, QStringLiteral("btAceptar"));
        return messages.texts();
    }

    static QString folder() { return ProgramFolder::path() + QStringLiteral("Descargas/Circular14"); }
    static QString march() { return folder() + QStringLiteral("/8001002007032024179.txt"); }

    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

TEST_F(Circular014Test, OpensOnTheCurrentMonthWithTheRegimesOfTheServer)
{
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Circular 14 de 2015"));
    EXPECT_EQ(find<PageControl>(f, "pgForma")->tabText(0), QStringLiteral(" Generación Circular "));
    const QDate today = naive::today().date();
    EXPECT_EQ(find<ImageComboBox>(f, "edMes")->editValue().toInt(), today.month());
    EXPECT_EQ(find<CalcEdit>(f, "edAno")->Value(), today.year());
    ASSERT_EQ(find<ImageComboBox>(f, "edMes")->count(), 12);
    EXPECT_EQ(find<ImageComboBox>(f, "edMes")->itemText(0), QStringLiteral("01 - Enero"));
    EXPECT_EQ(find<ImageComboBox>(f, "edMes")->itemText(8), QStringLiteral("09 - Septiembre"));
    EXPECT_EQ(find<ImageComboBox>(f, "edMes")->itemText(11), QStringLiteral("12 - Diciembre"));
    EXPECT_EQ(find<CheckComboBox>(f, "cbRegimen")->ItemCount(), 3);
    EXPECT_EQ(find<CheckComboBox>(f, "cbRegimen")->displayValue().toString(), QStringLiteral("Todos los Regimenes"));
    EXPECT_EQ(find<CheckComboBox>(f, "cbRegimen")->ItemHeight(), 21);
    EXPECT_EQ(list(f)->count(), 0);
    EXPECT_TRUE(find<QLabel>(f, "lbEntidadId")->text().isEmpty());
    EXPECT_EQ(find<QAbstractButton>(f, "btAceptar")->text(), QStringLiteral("&Generar"));
    EXPECT_EQ(find<QAbstractButton>(f, "btCerrar")->text(), QStringLiteral("Cerrar"));
    EXPECT_EQ(f->FocusCtl(), find<QWidget>(f, "edEntidadId"));
    EXPECT_EQ(programsAsked(), QStringList());   // no right of its own: the menu checks "RUN"
}

TEST_F(Circular014Test, EachKnownInsurerIsListedOnceAndDeleteRemovesTheSelectedOne)
{
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    EXPECT_EQ(typeAndLeave(f, "edEntidadId", "EPS001"), QString());
    EXPECT_EQ(find<QLabel>(f, "lbEntidadId")->text(), QStringLiteral("SALUD TOTAL"));
    EXPECT_EQ(typeAndLeave(f, "edEntidadId", "eps002"), QString());   // typed in capitals; any state
    EXPECT_EQ(typeAndLeave(f, "edEntidadId", "EPS001"), QString());
    EXPECT_EQ(listed(f), (QStringList{"EPS001", "EPS002"}));
    EXPECT_EQ(lastParams("THospital.getEntidadXCodigo"), QStringList{"CodigoFdo=EPS001"});

    EXPECT_EQ(typeAndLeave(f, "edEntidadId", "XX9"), QStringLiteral("El código de Aseguradora especificado no fue encontrado"));
    EXPECT_EQ(listed(f), (QStringList{"EPS001", "EPS002"}));

    // Delete with nothing selected leaves the list; with a selection removes that code.
    list(f)->clearSelection();
    list(f)->setCurrentRow(-1);
    fd::focus(list(f));
    fd::pressKey(list(f), Qt::Key_Delete);
    EXPECT_EQ(list(f)->count(), 2);
    list(f)->setCurrentRow(0);
    fd::focus(list(f));
    fd::pressKey(list(f), Qt::Key_Delete);
    EXPECT_EQ(listed(f), QStringList{"EPS002"});
}

TEST_F(Circular014Test, TheParameterRecordCoversTheWholeMonth)
{
    const struct {
        int month;
        int year;
        QStringList insurers;
        QStringList regimes;
        QDate from, to;
        const char* entidades;
        const char* regimen;
        const char* name;
    } cases[] = {
        {2, 2024, {"EPS001"}, {"C", "S"}, {2024, 2, 1}, {2024, 2, 29}, "EPS001", "'C','S'", "8001002007022024179.txt"},
        {12, 2023, {"EPS001", "EPS002"}, {}, {2023, 12, 1}, {2023, 12, 31}, "EPS001,EPS002", "", "8001002007122023179.txt"},
        {2, 2023, {}, {"V"}, {2023, 2, 1}, {2023, 2, 28}, "", "'V'", "8001002007022023179.txt"},
    };
    for (const auto& c : cases) {
        TfrmBase* f = form();
        ASSERT_TRUE(f);
        for (const QString& code : c.insurers)
            ASSERT_EQ(typeAndLeave(f, "edEntidadId", code), QString());
        find<CheckComboBox>(f, "cbRegimen")->setCheckedValues(c.regimes);
        period(f, c.month, c.year);
        ASSERT_EQ(generate(f), QStringList()) << c.name;
        const StandInRequest r = calls("THospitalInf.GenerarCircular14").last();
        EXPECT_EQ(r.paramNames(), QStringList{"Params"});
        EXPECT_EQ(sentField(r, "EntidadId").toString(), QString::fromLatin1(c.entidades)) << c.name;
        EXPECT_EQ(sentField(r, "Regimen").toString(), QString::fromLatin1(c.regimen)) << c.name;
        EXPECT_EQ(sentField(r, "FechaIni").toLongLong(), naive::toUnixSeconds(QDateTime(c.from, QTime(0, 0)))) << c.name;
        EXPECT_EQ(sentField(r, "FechaFin").toLongLong(), naive::toUnixSeconds(QDateTime(c.to, QTime(0, 0)))) << c.name;
        EXPECT_TRUE(QFile::exists(folder() + QLatin1Char('/') + QString::fromLatin1(c.name))) << c.name;
        EXPECT_EQ(lastParamNames("THospital.getDatosEmpresa"), QStringList());
        f->Close();
    }
}

TEST_F(Circular014Test, TheBodyIsSavedPrivatelyAsItCameAndOpened)
{
    const Umask022 usual;   // a file written without care would show 0644
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    period(f, 3, 2024);
    write(march(), "older file, longer than the new one ..............................................");
    ASSERT_EQ(generate(f), QStringList());
    EXPECT_EQ(sentMethods().filter("GenerarCircular14").size(), 1);
    EXPECT_EQ(contents(march()), kBody);
    EXPECT_EQ(modeOf(march()), 0600);
    EXPECT_EQ(modeOf(folder()), 0700);
    EXPECT_EQ(modeOf(ProgramFolder::path() + QStringLiteral("Descargas")), 0700);
    EXPECT_EQ(desktop.opened, QStringList{march()});
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(march()).fileName()});
}

TEST_F(Circular014Test, AnEmptyBodyOrAServerErrorLeavesNoFileOfThatName)
{
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    period(f, 3, 2024);

    write(march(), "older");
    server.on(QStringLiteral("THospitalInf.GenerarCircular14"), body(QByteArray()));
    EXPECT_EQ(generate(f), QStringList());
    EXPECT_FALSE(QFile::exists(march()));
    EXPECT_TRUE(desktop.opened.isEmpty());

    write(march(), "older");
    server.on(QStringLiteral("THospitalInf.GenerarCircular14"), StandInReply::exception(QStringLiteral("Tiempo agotado")));
    const QStringList shown = generate(f);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("Tiempo agotado"))) << shown.first().toStdString();
    EXPECT_FALSE(QFile::exists(march()));
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(Circular014Test, WhatIsRefusedBeforeTheFileIsAsked)
{
    const struct {
        const char* what;
        double year;
        QString nit;
        QString chequeo;
        int insurers;   // EPS001 typed, then codes added to the list up to this many
        const char* shown;
        bool companyAsked;
    } cases[] = {
        {"no year", 0, "800100200", "7", 1, "No se ha especificado el año del periodo a generar", false},
        {"negative year", -5, "800100200", "7", 1, "El año del periodo a generar no es válido", false},
        {"list too long", 2024, "800100200", "7", 40, "Ha seleccionado demasiados elementos en Entidad", false},
        {"tax id leaving the folder", 2024, "../../escape", "7", 1, "no forman un nombre de archivo válido", true},
        {"check digit with a separator", 2024, "800100200", "/", 1, "no forman un nombre de archivo válido", true},
        {"no tax id", 2024, "", "7", 1, "El servidor no envió el número de identificación", true},
    };
    for (const auto& c : cases) {
        company(c.nit, c.chequeo);
        TfrmBase* f = form();
        ASSERT_TRUE(f);
        ASSERT_EQ(typeAndLeave(f, "edEntidadId", "EPS001"), QString());
        for (int i = 1; i < c.insurers; ++i)
            list(f)->addItem(QStringLiteral("EPS%1").arg(i + 100));
        period(f, 3, c.year);
        const int companies = int(calls("THospital.getDatosEmpresa").size());
        const QStringList shown = generate(f);
        ASSERT_EQ(shown.size(), 1) << c.what;
        EXPECT_TRUE(shown.first().contains(QString::fromUtf8(c.shown))) << c.what << ": " << shown.first().toStdString();
        EXPECT_EQ(int(calls("THospital.getDatosEmpresa").size()) - companies, c.companyAsked ? 1 : 0) << c.what;
        EXPECT_TRUE(calls("THospitalInf.GenerarCircular14").isEmpty()) << c.what;
        EXPECT_FALSE(QFileInfo::exists(ProgramFolder::path() + QStringLiteral("escape"))) << c.what;
        f->Close();
    }
}

// The company is asked at each generation (it may have been changed meanwhile): a reply
// without it names no file with the number an earlier reply brought.
TEST_F(Circular014Test, ACompanyReplyWithoutTheCompanyNamesNoFileWithTheEarlierNumber)
{
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    period(f, 3, 2024);
    ASSERT_EQ(generate(f), QStringList());
    ASSERT_EQ(contents(march()), kBody);
    desktop.opened.clear();

    reply("THospital.getDatosEmpresa", Reply().table("Otra", {"Dato"}, {{"x"}}).json());
    period(f, 4, 2024);
    const int files = int(calls("THospitalInf.GenerarCircular14").size());
    const QStringList shown = generate(f);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("número de identificación de la empresa")))
        << shown.first().toStdString();
    EXPECT_EQ(int(calls("THospitalInf.GenerarCircular14").size()), files);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(march()).fileName()});
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(Circular014Test, AFolderThatCannotBeMadeStopsTheRun)
{
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    period(f, 3, 2024);
    {
        QFile blocker(ProgramFolder::path() + QStringLiteral("Descargas"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(generate(f).size(), 1);
    EXPECT_TRUE(calls("THospital.getDatosEmpresa").isEmpty());
    EXPECT_TRUE(calls("THospitalInf.GenerarCircular14").isEmpty());
    QFile::remove(ProgramFolder::path() + QStringLiteral("Descargas"));
}

} // namespace
