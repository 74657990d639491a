// The files of a company under the console: shown from the row's mark only with MOD,
// hidden a second after moving to another company, a file uploaded from the restore
// dialog into the company's set, opened on the workstation and removed after a Yes.
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/MessageService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QStringList kFileCols{"ArchivoId:I", "ItemId:I",     "NombreArc", "Descripcion",
                            "ClasificaId", "NombreUsr",    "FechaIng:D", "Tamano:I"};

class CompanyFilesTest : public moduletest::ModuleFixture {
protected:
    CompanyFilesTest() : ModuleFixture(QStringLiteral("COMPANYADMIN.BPL")) {}

    void SetUp() override
    {
        clock = std::make_unique<ManualClock>(naive::dateTime(2025, 3, 5, 10, 30));
        scopedClock = std::make_unique<ScopedClock>(*clock);
        ModuleFixture::SetUp();
        sessionRow(QStringLiteral("EmpresaDB"), 1);
        // Company 1 has the set of files 7; company 4 has none yet.
        reply(QStringLiteral("TConsole.getPlanEmpresasView"),
              Reply().table("result", {"EmpresaId:I", "NombreEmpr", "Estado:S2", "NombreEstd", "ContratoNro", "AnexosId:I"},
                            {{1, "CLINICA CENTRAL", "AC", "", "C-1", 7}, {4, "CLINICA NORTE", "AC", "", "C-4", 0}}));
        reply(QStringLiteral("TConsole.getArchivosAdjuntos"),
              Reply().table("result", kFileCols,
                            {{7, 1, "contrato.pdf", "CONTRATO FIRMADO", "CT", "ANA", QDateTime(QDate(2025, 1, 2), QTime(8, 0)), 2048},
                             {7, 2, "rut.pdf", "RUT", "CT", "ANA", QDateTime(QDate(2025, 1, 2), QTime(8, 5)), 1024}}));
        reply(QStringLiteral("TConsole.EliminarArchivo"), Reply().table("result", {"ArchivoId:I"}, {{7}}));
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        scopedClock.reset();
    }
    TfrmBase* openList(const char* rights)
    {
        permisos(QString::fromLatin1(rights));
        TfrmBase* f = open(QStringLiteral("TfrmCompanyAdminView"));
        if (f)
            focusCompany(f, 1);
        return f;
    }
    static GridView* grid(TfrmBase* f) { return find<GridView>(f, QStringLiteral("tvDatos")); }
    static GridView* files(TfrmBase* f) { return find<GridView>(f, QStringLiteral("tvArchivos")); }
    static bool panelShown(TfrmBase* f) { return !find<QWidget>(f, QStringLiteral("pnArchivos"))->isHidden(); }
    static void focusCompany(TfrmBase* f, int id)
    {
        TClientDataSet* rows = grid(f)->DataSet();
        ASSERT_TRUE(rows->Locate(QStringLiteral("EmpresaId"), id));
        grid(f)->focusRecNo(rows->RecNo());
        find<ActionList>(f, QStringLiteral("acManager"))->updateNow();
    }
    static void dblClickMark(TfrmBase* f)
    {
        dblClickCell(grid(f), grid(f)->focusedSourceRow(), QStringLiteral("tvDatosIndAnexo"));
        find<ActionList>(f, QStringLiteral("acManager"))->updateNow();
    }
    static int mark(TfrmBase* f) { return grid(f)->DataSet()->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(); }

    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
};

// The rights are asked once per session: one case per test.
struct RightsCase {
    const char* rights;
    bool shown;
};
class CompanyFilesRightsTest : public CompanyFilesTest, public ::testing::WithParamInterface<RightsCase> {};

TEST_P(CompanyFilesRightsTest, TheMarkShowsTheCompanysFilesOnlyWithModAndTheFileActionsNeedIt)
{
    const RightsCase& c = GetParam();
    TfrmBase* f = openList(c.rights);
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    dblClickMark(f);
    EXPECT_EQ(panelShown(f), c.shown);
    EXPECT_EQ(calls(QStringLiteral("TConsole.getArchivosAdjuntos")).size(), c.shown ? 1 : 0);
    if (c.shown) {
        EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivosAdjuntos")), QStringList{"ArchivoId=7"});
        EXPECT_EQ(files(f)->DataSet()->RecordCount(), 2);
        // The files fill the width of their grid after a first column of 40 pixels.
        fd::processEvents();
        ASSERT_GT(files(f)->viewport()->width(), 0);
        EXPECT_EQ(shownColumnsWidth(files(f)), files(f)->viewport()->width());
        EXPECT_EQ(files(f)->columnByName(QStringLiteral("tvArchivosMarca"))->Width(), 40);
        focusCell(files(f), 0);
        find<ActionList>(f, QStringLiteral("acManager"))->updateNow();
    }
    for (const char* name : {"acAdjuntar", "acNuevoArc", "acEditarArc", "acEliminarArc"})
        EXPECT_EQ(action(f, QString::fromLatin1(name))->isEnabled(), c.shown) << name;
}

INSTANTIATE_TEST_SUITE_P(Rights, CompanyFilesRightsTest,
                         ::testing::Values(RightsCase{"RUN=S,MOD=S,EST=S", true}, RightsCase{"RUN=S,EST=S", false}));

TEST_F(CompanyFilesTest, MovingToAnotherCompanyHidesTheFilesASecondLaterAndItsMarkAsksForItsOwn)
{
    TfrmBase* f = openList("RUN=S,MOD=S");
    ASSERT_NE(f, nullptr);
    dblClickMark(f);
    ASSERT_TRUE(panelShown(f));
    focusCompany(f, 4);
    fd::processEvents();
    EXPECT_TRUE(panelShown(f)) << "not at once";
    clock->advanceMs(1100);
    fd::processEvents();
    EXPECT_FALSE(panelShown(f));

    // A company without files asks for the set 0 and shows the panel empty.
    reply(QStringLiteral("TConsole.getArchivosAdjuntos"), Reply().table("result", kFileCols, {}));
    dblClickMark(f);
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivosAdjuntos")), QStringList{"ArchivoId=0"});
    EXPECT_TRUE(panelShown(f));
    EXPECT_EQ(files(f)->DataSet()->RecordCount(), 0);
}

TEST_F(CompanyFilesTest, AFileIsUploadedFromTheRestoreDialogAndTheRowTakesItsNewSet)
{
    TfrmBase* f = openList("RUN=S,MOD=S");
    ASSERT_NE(f, nullptr);
    focusCompany(f, 4);
    ASSERT_EQ(mark(f), 0);

    // Cancelled: nothing is sent.
    messages.answerFile(QString());
    ASSERT_TRUE(run(f, QStringLiteral("acAdjuntar")));
    EXPECT_EQ(messages.entries().back().kind, RecordingMessageService::Kind::OpenFile);
    EXPECT_EQ(messages.entries().back().text, QStringLiteral("Restaurar Copia de Seguridad"));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarSoporteDocumento")).isEmpty());

    // A file that cannot be read is refused before anything is sent.
    messages.clear();
    messages.answerFile(folder.path() + QStringLiteral("/no-existe.pdf"));
    ASSERT_TRUE(run(f, QStringLiteral("acAdjuntar")));
    EXPECT_TRUE(messages.texts().join(QLatin1Char('\n')).startsWith(QStringLiteral("El archivo no existe")));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarSoporteDocumento")).isEmpty());

    const QString path = folder.path() + QStringLiteral("/camara.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4 camara");
    file.close();
    StandInReply saved = StandInReply::object(
        Reply().table("result", {"EmpresaId:I", "NombreEmpr", "AnexosId:I"}, {{4, "CLINICA NORTE", 12}}));
    saved.askUploads = {QStringLiteral("Archivo")};
    server.on(QStringLiteral("TConsole.ActualizarSoporteDocumento"), saved);
    messages.answerFile(path);
    ASSERT_TRUE(run(f, QStringLiteral("acAdjuntar")));
    const StandInRequest sent = calls(QStringLiteral("TConsole.ActualizarSoporteDocumento")).last();
    EXPECT_EQ(sent.paramNames(), (QStringList{"NombreEmpr", "EmpresaId", "NombreArch"}));
    EXPECT_EQ(sent.param(QStringLiteral("NombreEmpr")), QStringLiteral("CLINICA NORTE"));
    EXPECT_EQ(sent.param(QStringLiteral("EmpresaId")), QStringLiteral("4"));
    EXPECT_EQ(sent.param(QStringLiteral("NombreArch")), QStringLiteral("camara.pdf"));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().second, QByteArray("%PDF-1.4 camara"));
    EXPECT_EQ(grid(f)->DataSet()->FieldByName(QStringLiteral("AnexosId"))->AsInteger(), 12);
    EXPECT_EQ(mark(f), 1);
}

TEST_F(CompanyFilesTest, AFileIsOpenedInTempAndRemovedOnlyAfterAYesLeavingTheCompanysMark)
{
    RecordingDesktopService desktop;
    DesktopService::setInstance(&desktop);
    TfrmBase* f = openList("RUN=S,MOD=S");
    ASSERT_NE(f, nullptr);
    dblClickMark(f);
    ASSERT_TRUE(panelShown(f));

    StandInReply download = StandInReply::object(Reply().value("files", 1).json());
    download.files.insert(QStringLiteral("Archivo"), QByteArray("%PDF-1.4 contrato"));
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), download);
    focusCell(files(f), 0);
    for (int time = 0; time < 2; ++time)   // the second copy replaces the first
        files(f)->OnDblClick();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivoAdjunto")), (QStringList{"ArchivoId=7", "ItemId=1"}));
    QFile copy(folder.path() + QStringLiteral("/Temp/contrato.pdf"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << QDir(folder.path() + QStringLiteral("/Temp")).entryList().join(' ').toStdString();
    EXPECT_EQ(copy.readAll(), QByteArray("%PDF-1.4 contrato"));
    EXPECT_FALSE(desktop.opened.isEmpty());
    DesktopService::setInstance(nullptr);

    focusCell(files(f), 1);
    find<ActionList>(f, QStringLiteral("acManager"))->updateNow();
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(f, QStringLiteral("acEliminarArc")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Retirar el archivo seleccionado de los Adjuntos del documento Contable?"));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.EliminarArchivo")).isEmpty());
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acEliminarArc")));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.EliminarArchivo")), (QStringList{"ArchivoId=7", "ItemId=2"}));
    EXPECT_EQ(files(f)->DataSet()->RecordCount(), 1);
    EXPECT_EQ(mark(f), 1) << "the company keeps its mark until the list is loaded again";
}

} // namespace
