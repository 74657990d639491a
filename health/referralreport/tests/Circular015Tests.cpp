// The Circular 015 file against the stand-in: the period sent twice (the claims, then the
// file), the file named from the company's NIT and the final date's year, written byte
// for byte and privately under Descargas/Circular015 (and the insurer's folder), the
// folder shown; an insurer that is no plain folder name, a failed download and the data
// view with its claims and errors.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include <sys/stat.h>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

// The server's reply: claims, the company row (NIT 12345, check digit 6), the errors and
// the file "Archivo".
StandInReply resolucion(const QByteArray& body, const QStringList& errors = {"Factura F-9 sin poliza"})
{
    Reply r;
    r.table("result", {"FechaEvt:D", "FuripsId:I", "Fechadoc:D", "PolizaNro", "ValorFact:C"},
            {{QDateTime(QDate(2023, 5, 2), QTime()), 2, QDateTime(QDate(2023, 5, 3), QTime()), "P-2", 1500.5},
             {QDateTime(QDate(2023, 3, 1), QTime()), 1, QDateTime(QDate(2023, 3, 2), QTime()), "P-1", 800}});
    r.table("Empresa", {"NumeroNit:S20", "Chequeo:S2", "NombreEmp"}, {{"12345", "6", "CLINICA NORTE"}});
    if (!errors.isEmpty()) {
        QList<QVariantList> rows;
        for (const QString& e : errors)
            rows.append({e});
        r.table("Errores", {"Msg"}, rows);
    }
    r.value("files", 1);
    StandInReply out = StandInReply::object(r.json());
    out.files[QStringLiteral("Archivo")] = body;
    return out;
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class Circular015Test : public moduletest::ModuleFixture {
protected:
    Circular015Test() : ModuleFixture(QStringLiteral("REFERRALREPORT.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S"));
        const QStringList fondo{"FondoId:I", "CodigoFdo", "NombreFdo", "Estado:S2"};
        reply("THospital.getEntidadXCodigo", Reply().table("result", fondo, {}).json());
        server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), QStringLiteral("EPS01")}},
                  StandInReply::object(Reply().table("result", fondo, {{32, "EPS01", "SALUD TOTAL", "AC"}}).json()));
        server.on(QStringLiteral("THospitalInf.getResolucion015"), resolucion("<xml>uno</xml>"));
    }

    ReportLauncherForm* form()
    {
        auto* f = qobject_cast<ReportLauncherForm*>(open(QStringLiteral("TfrmReferralReportC015")));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }

    QStringList run(ReportLauncherForm* f, const char* actionName)
    {
        messages.clear();
        fd::trigger(f, QString::fromLatin1(actionName));
        return messages.texts();
    }

    static QString folder(const QString& sub = QString())
    {
        return ProgramFolder::path() + QStringLiteral("Descargas/Circular015") + sub;
    }

    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

TEST_F(Circular015Test, GeneratesTheFileOfTheFinalYearPrivatelyAndShowsItsFolder)
{
    ReportLauncherForm* f = form();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Circular 015 del 2016"));
    const int lastYear = naive::today().date().year() - 1;
    EXPECT_EQ(f->edFechaIni->Date().date(), QDate(lastYear, 1, 1));
    EXPECT_EQ(f->edFechaFin->Date().date(), QDate(lastYear, 12, 31));
    QStringList menu;
    for (QAction* a : f->pImprimir->actions())
        menu << a->text();
    EXPECT_EQ(menu, (QStringList{"Generar Xml", "Vista de Datos"}));

    // A period across two years: the name takes the final date's.
    f->edFechaIni->setDate(QDateTime(QDate(2022, 12, 1), QTime()));
    f->edFechaFin->setDate(QDateTime(QDate(2023, 1, 31), QTime()));
    ASSERT_EQ(run(f, "acPreliminar"), QStringList());
    const QList<StandInRequest> sent = calls(QStringLiteral("THospitalInf.getResolucion015"));
    ASSERT_EQ(sent.size(), 2);
    for (const StandInRequest& r : sent) {
        EXPECT_EQ(r.paramNames(), QStringList{"Params"});
        const QList<QVariantMap> rows = fd::tableRows(r.param(QStringLiteral("Params")));
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows.first().value(QStringLiteral("FechaFin")).toLongLong(),
                  naive::toUnixSeconds(naive::dateTime(QDate(2023, 1, 31))));
    }
    const QString path = folder(QStringLiteral("/123456802023ST006.xml"));
    EXPECT_EQ(contents(path), QByteArray("<xml>uno</xml>"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(desktop.folders, QStringList{folder()});
    // The claims in the order of the event.
    TClientDataSet* claims = f->dataset(QStringLiteral("tbResumen"));
    claims->First();
    EXPECT_EQ(claims->FieldByName(QStringLiteral("PolizaNro"))->AsString(), QStringLiteral("P-1"));

    // Again, with an insurer: into its folder; and once more there: replaced.
    ASSERT_EQ(typeAndLeave(f, QStringLiteral("edEntidadId"), QStringLiteral("EPS01")), QString());
    ASSERT_EQ(run(f, "acPreliminar"), QStringList());
    server.on(QStringLiteral("THospitalInf.getResolucion015"), resolucion("<xml>dos</xml>"));
    ASSERT_EQ(run(f, "acPreliminar"), QStringList());
    EXPECT_EQ(contents(folder(QStringLiteral("/EPS01/123456802023ST006.xml"))), QByteArray("<xml>dos</xml>"));
    EXPECT_EQ(contents(path), QByteArray("<xml>uno</xml>"));
    EXPECT_EQ(desktop.folders.last(), folder(QStringLiteral("/EPS01")));
    EXPECT_EQ(QDir(folder(QStringLiteral("/EPS01"))).entryList(QDir::Files), QStringList{"123456802023ST006.xml"});
}

TEST_F(Circular015Test, AFailedDownloadOrAnInsurerThatIsNoPlainNameKeepsTheEarlierFile)
{
    ReportLauncherForm* f = form();
    ASSERT_TRUE(f);
    f->edFechaFin->setDate(QDateTime(QDate(2023, 12, 31), QTime()));
    ASSERT_EQ(run(f, "acPreliminar"), QStringList());
    const QString path = folder(QStringLiteral("/123456802023ST006.xml"));
    ASSERT_EQ(contents(path), QByteArray("<xml>uno</xml>"));
    desktop.folders.clear();

    // The insurer's code typed as a path: refused before the server is asked.
    for (const char* code : {"../x", "a\\b", ".."}) {
        const int before = int(calls(QStringLiteral("THospitalInf.getResolucion015")).size());
        f->editor(QStringLiteral("edEntidadId"))->setEditValue(QString::fromLatin1(code));
        const QStringList shown = run(f, "acPreliminar");
        ASSERT_EQ(shown.size(), 1) << code;
        EXPECT_TRUE(shown.first().contains(QStringLiteral("nombre de carpeta"))) << shown.first().toStdString();
        EXPECT_EQ(int(calls(QStringLiteral("THospitalInf.getResolucion015")).size()), before) << code;
    }
    EXPECT_FALSE(QFileInfo::exists(ProgramFolder::path() + QStringLiteral("Descargas/x")));
    f->editor(QStringLiteral("edEntidadId"))->setEditValue(QString());

    // The claims come, the file fails, or comes empty: the earlier file stays, no folder shown.
    StandInReply empty = resolucion(QByteArray());
    for (const StandInReply& second : {StandInReply::exception(QStringLiteral("Tiempo agotado")), empty}) {
        server.clearReplies();
        server.queue(QStringLiteral("THospitalInf.getResolucion015"), resolucion("<xml>uno</xml>"));
        server.queue(QStringLiteral("THospitalInf.getResolucion015"), second);
        EXPECT_EQ(run(f, "acPreliminar").size(), 1);
        EXPECT_EQ(contents(path), QByteArray("<xml>uno</xml>"));
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{"123456802023ST006.xml"});
    }
    EXPECT_TRUE(desktop.folders.isEmpty());
}

// The company is read at each run (it may have been changed meanwhile): a reply without
// it names no file with the number an earlier run brought.
TEST_F(Circular015Test, AReplyWithoutTheCompanyNamesNoFileWithTheEarlierNumber)
{
    ReportLauncherForm* f = form();
    ASSERT_TRUE(f);
    f->edFechaFin->setDate(QDateTime(QDate(2023, 12, 31), QTime()));
    ASSERT_EQ(run(f, "acPreliminar"), QStringList());
    const QString path = folder(QStringLiteral("/123456802023ST006.xml"));
    ASSERT_EQ(contents(path), QByteArray("<xml>uno</xml>"));
    desktop.folders.clear();

    Reply r;
    r.table("result", {"FechaEvt:D", "FuripsId:I", "Fechadoc:D", "PolizaNro", "ValorFact:C"}, {});
    r.value("files", 1);
    StandInReply noCompany = StandInReply::object(r.json());
    noCompany.files[QStringLiteral("Archivo")] = "<xml>dos</xml>";
    server.on(QStringLiteral("THospitalInf.getResolucion015"), noCompany);
    const int before = int(calls(QStringLiteral("THospitalInf.getResolucion015")).size());
    EXPECT_EQ(run(f, "acPreliminar"), QStringList{"El servidor no envió los datos de la empresa para nombrar el archivo"});
    // The claims were asked; the file was not.
    EXPECT_EQ(int(calls(QStringLiteral("THospitalInf.getResolucion015")).size()), before + 1);
    EXPECT_EQ(contents(path), QByteArray("<xml>uno</xml>"));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{"123456802023ST006.xml"});
    EXPECT_TRUE(desktop.folders.isEmpty());
}

TEST_F(Circular015Test, TheDataViewShowsTheClaimsAndTheErrorsAndExportsTheClaims)
{
    ReportLauncherForm* f = form();
    ASSERT_TRUE(f);
    ASSERT_EQ(run(f, "acDatos"), QStringList());
    EXPECT_EQ(calls(QStringLiteral("THospitalInf.getResolucion015")).size(), 1);
    EXPECT_TRUE(desktop.folders.isEmpty());
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmReferralReportC015Data"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->library, QStringLiteral("REFERRALREPORT.BPL"));
    auto* v = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Caption(), QStringLiteral("Circular 015 de 2016"));
    auto* pages = fd::find<PageControl>(v, "pgDatos");
    ASSERT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Resultado"));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("Errores"));
    EXPECT_EQ(pages->ActivePageIndex(), 0);
    EXPECT_EQ(v->gvDatos()->recordCount(), 2);
    auto* errors = fd::find<GridView>(v, "tvErrores");
    ASSERT_EQ(errors->recordCount(), 1);
    EXPECT_EQ(errors->cellText(0, errors->columnByName(QStringLiteral("tvErroresMsg"))), QStringLiteral("Factura F-9 sin poliza"));

    // The parameter form closed: the view keeps its rows and its errors.
    f->close();
    fd::processEvents();
    EXPECT_EQ(errors->recordCount(), 1);
    const QString sheet = v->acExcelExecute();
    EXPECT_EQ(QFileInfo(sheet).fileName(), QStringLiteral("Circular0152016_1.xlsx"));
    EXPECT_EQ(QFileInfo(sheet).dir().dirName(), QStringLiteral("Temp"));
}

// The data view lists the errors of its own run only: a period whose reply brings no
// error list shows none, whatever an earlier file or view of the form was given.
TEST_F(Circular015Test, TheDataViewShowsTheErrorsOfItsOwnRunOnly)
{
    const auto shownErrors = [this] {
        auto* v = qobject_cast<ReportResultGridForm*>(request(QStringLiteral("TfrmReferralReportC015Data"))->form.data());
        return v ? fd::find<GridView>(v, "tvErrores")->recordCount() : -1;
    };
    ReportLauncherForm* f = form();
    ASSERT_TRUE(f);
    ASSERT_EQ(run(f, "acPreliminar"), QStringList());
    server.on(QStringLiteral("THospitalInf.getResolucion015"), resolucion("<xml>dos</xml>", {}));
    ASSERT_EQ(run(f, "acDatos"), QStringList());
    EXPECT_EQ(shownErrors(), 0);

    server.on(QStringLiteral("THospitalInf.getResolucion015"), resolucion("<xml>tres</xml>", {"Sin poliza", "Sin victima"}));
    ASSERT_EQ(run(f, "acDatos"), QStringList());
    EXPECT_EQ(shownErrors(), 2);
    server.on(QStringLiteral("THospitalInf.getResolucion015"), resolucion("<xml>tres</xml>", {}));
    ASSERT_EQ(run(f, "acDatos"), QStringList());
    EXPECT_EQ(shownErrors(), 0);
}

} // namespace
