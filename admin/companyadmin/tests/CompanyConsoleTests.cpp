// The company console: the columns and buttons of each kind of list, the enabling
// rules over the session's company database, the rights and the row's state, the row
// colours, the audit log activation and the forms it opens.
#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "framework/formfoundation/catalog/ProgressWindow.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

#include <memory>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QStringList kBaseCols{"EmpresaId:I", "NumeroNit", "NombreEmpr", "NombreDB", "Direccion", "FechaCrea:D",
                            "InicioOper:D", "Pagina", "Estado:S2", "NombreEstd"};
const QStringList kContratoCols{"FechaCons:D", "CiuuId",  "Producto",   "FechaFE:D",   "FechaNE:D", "FechaEst:D",
                                "ContratoNro", "TipoAjuste:S1", "FechaPre:D", "NombreAgen", "Usuarios:I",
                                "Empleados:I", "Descripcion"};

// Companies 1 (active), 4 "CLINICA NORTE" (active, the focused one), 5 (suspended).
QByteArray empresas(bool contrato, bool anexos, const QStringList& estados = {"AC", "AC", "SU"})
{
    QStringList cols = kBaseCols;
    if (contrato)
        cols += kContratoCols;
    if (anexos)
        cols << QStringLiteral("AnexosId:I");
    const QList<std::pair<int, QString>> names{{1, "CLINICA CENTRAL"}, {4, "CLINICA NORTE"}, {5, "LABORATORIO SUR"}};
    QList<QVariantList> rows;
    for (int i = 0; i < names.size(); ++i) {
        QVariantList r{names[i].first, "900" + QString::number(names[i].first), names[i].second,
                       "DB_" + QString::number(names[i].first), "CALLE 1", QVariant(), QVariant(), "", estados[i], ""};
        if (contrato)
            r += QVariantList{QVariant(), "8610", "SALUD", QVariant(), QVariant(), QVariant(), "C-1", "I", QVariant(),
                              "LUIS", 3, 10, ""};
        if (anexos)
            r << (names[i].first == 1 ? 7 : 0);
        rows << r;
    }
    return Reply().table("result", cols, rows);
}

class CompanyConsoleTest : public moduletest::ModuleFixture {
protected:
    CompanyConsoleTest() : ModuleFixture(QStringLiteral("COMPANYADMIN.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::reset();
        // Once per process: a second registration would be reported as a conflict.
        static const bool installed = [] {
            picklists::installDouble(QStringLiteral("TfrmAuditLogQueryData"));
            return true;
        }();
        (void)installed;
        empresaDB(1);
        permisos(QStringLiteral("RUN=S,MOD=S,EST=S,RST=S,ELM=S"));
        reply(QStringLiteral("TConsole.getPlanEmpresasView"), empresas(true, true));
        reply(QStringLiteral("TConsole.ActivarLogEmpresa4"), Reply().table("result", {"EmpresaId:I"}, {{4}}));
    }
    void empresaDB(const QVariant& value)
    {
        TClientDataSet* s = dm->tbSession;
        s->Close();
        s->FieldDefs().Clear();
        s->FieldDefs().Add(QStringLiteral("EmpresaId"), ftInteger);
        s->FieldDefs().Add(QStringLiteral("UsuarioId"), ftInteger);
        s->FieldDefs().Add(QStringLiteral("EmpresaDB"), ftInteger);
        s->CreateDataSet();
        s->AppendRecord({1, 7, value});
    }
    TfrmBase* openList() { return open(QStringLiteral("TfrmCompanyAdminView")); }
    static GridView* grid(TfrmBase* f) { return find<GridView>(f, QStringLiteral("tvDatos")); }
    static TClientDataSet* rows(TfrmBase* f) { return grid(f)->DataSet(); }
    static void focusCompany(TfrmBase* f, int id)
    {
        ASSERT_TRUE(rows(f)->Locate(QStringLiteral("EmpresaId"), id));
        grid(f)->focusRecNo(rows(f)->RecNo());
        find<ActionList>(f, QStringLiteral("acManager"))->updateNow();
    }
    static QStringList visibleCaptions(TfrmBase* f)
    {
        QStringList out;
        GridView* g = grid(f);
        for (int i = 0; i < g->ColumnCount(); ++i)
            if (g->Columns(i)->Visible())
                out << g->Columns(i)->Caption();
        return out;
    }
    static bool shown(TfrmBase* f, const char* name) { return action(f, QString::fromLatin1(name))->isVisible(); }
};

TEST_F(CompanyConsoleTest, WithoutAContractOnlyTheBaseColumnsAndTheSimpleEditor)
{
    reply(QStringLiteral("TConsole.getPlanEmpresasView"), empresas(false, false));
    TfrmBase* f = openList();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(lastParams(QStringLiteral("TConsole.getPlanEmpresasView")).isEmpty());
    const QStringList base{"Id",        "Identificación", "Nombre de la Empresa", "Base de Datos", "Dirección",
                           "Creación", "Inicio",         "Página Web",           "Estado",        "Causal"};
    EXPECT_EQ(visibleCaptions(f), base);
    for (const char* hidden : {"acFacturaE", "acImprimir", "acRegistro", "acEstado", "acDetalle", "acAdjuntar"})
        EXPECT_FALSE(shown(f, hidden)) << hidden;
    focusCompany(f, 4);
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    const auto* editor = request(QStringLiteral("TfrmCompanyAdminEdit"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->params, (QStringList{"Operacion=0", "EmpresaId=4"}));
    EXPECT_EQ(request(QStringLiteral("TfrmCompanyAdminAdmE")), nullptr);

    // The mark comes with AnexosId alone, and a reload decides again.
    reply(QStringLiteral("TConsole.getPlanEmpresasView"), empresas(false, true));
    StringList none;
    f->doUpdateForm(none);
    // The mark has no caption.
    QStringList withMark = base;
    withMark.insert(2, QString());
    EXPECT_EQ(visibleCaptions(f), withMark);
}

TEST_F(CompanyConsoleTest, WithAContractEveryContractColumnAndTheFullEditor)
{
    reply(QStringLiteral("TConsole.getPlanEmpresasView"), empresas(true, false));
    TfrmBase* f = openList();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    const QStringList all{"Id",        "Identificación", "Nombre de la Empresa", "Base de Datos", "Dirección",
                          "Creación",  "F. Constitución", "CIIU",                "Producto",      "FacturaE",
                          "NóminaE",   "Inicio",          "Página Web",          "Estado",        "Causal",
                          "F. Estado", "Contrato",        "Ajuste",              "F. Ajuste",     "Vendedor",
                          "Usuarios",  "Empleados",       "Observación"};
    EXPECT_EQ(visibleCaptions(f), all);
    for (const char* on : {"acImprimir", "acRegistro", "acEstado", "acDetalle", "acAdjuntar"})
        EXPECT_TRUE(shown(f, on)) << on;
    // The authorizations' form is nowhere to be found: no button for it.
    EXPECT_FALSE(shown(f, "acFacturaE"));
    // "Herramientas" holds the upload of a file, the backup, the restore and the data deletion.
    const QList<QAction*> tools = find<QMenu>(f, QStringLiteral("mnHerramientas"))->actions();
    for (const char* on : {"acAdjuntar", "acBackup", "acRestore", "acInicializar"})
        EXPECT_TRUE(tools.contains(action(f, QString::fromLatin1(on)))) << on;
    focusCompany(f, 4);
    // The full editor is the module's own: it opens on the company and is cancelled.
    reply(QStringLiteral("TConsole.getEmpresaModulos"),
          Reply().table("result", {"EmpresaId:I", "NombreEmpr", "Params:M"}, {{4, "CLINICA NORTE", ""}})
              .table("Modulos", {"ModuloId:I", "OrdenId:I", "OrdenDet:I", "NombreMod", "NombreGrp", "Aplica:S1", "Publico:S1"}, {}));
    onModal(QStringLiteral("TfrmCompanyAdminAdmE"), [](TfrmBase&) {});
    ASSERT_TRUE(run(f, QStringLiteral("acEditar")));
    ASSERT_NE(request(QStringLiteral("TfrmCompanyAdminAdmE")), nullptr);
    EXPECT_EQ(request(QStringLiteral("TfrmCompanyAdminAdmE"))->params, (QStringList{"Operacion=1", "EmpresaId=4"}));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getEmpresaModulos")), QStringList{"EmpresaId=4"});
    EXPECT_EQ(grid(f)->cellText(grid(f)->focusedSourceRow(), grid(f)->columnByName(QStringLiteral("tvDatosTipoAjuste"))),
              QStringLiteral("I.P.C."));
    EXPECT_EQ(grid(f)->cellText(grid(f)->focusedSourceRow(), grid(f)->columnByName(QStringLiteral("tvDatosEstado"))),
              QStringLiteral("Activa"));

    // Once the form can be found, the button shows at the next load.
    picklists::installDouble(QStringLiteral("TfrmAdm022FacE"));
    StringList none;
    f->doUpdateForm(none);
    EXPECT_TRUE(shown(f, "acFacturaE"));
    focusCompany(f, 4);
    ASSERT_TRUE(run(f, QStringLiteral("acFacturaE")));
    const auto* r = request(QStringLiteral("TfrmAdm022FacE"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->library, QStringLiteral("ADM022.BPL"));
    EXPECT_EQ(r->params, QStringList{"EmpresaId=4"});
}

// --- Enabling over the session's company database, the rights and the row's state.

struct EnablingCase {
    QVariant empresaDB;
    const char* rights;
    const char* estado;
    // Nuevo, Eliminar, Cambiar Estado, restore, log, data deletion, backup
    bool nuevo, eliminar, estadoAct, restore, log, inicializar, backup;
};

class CompanyEnablingTest : public CompanyConsoleTest, public ::testing::WithParamInterface<EnablingCase> {};

TEST_P(CompanyEnablingTest, TheActionsFollowTheTable)
{
    const EnablingCase& c = GetParam();
    empresaDB(c.empresaDB);
    permisos(QString::fromLatin1(c.rights));
    reply(QStringLiteral("TConsole.getPlanEmpresasView"),
          empresas(true, true, {"AC", QString::fromLatin1(c.estado), "SU"}));
    TfrmBase* f = openList();
    ASSERT_NE(f, nullptr);
    focusCompany(f, 4);
    const struct {
        const char* name;
        bool on;
    } expected[] = {{"acNuevo", c.nuevo},     {"acEliminar", c.eliminar}, {"acEstado", c.estadoAct},
                    {"acRestore", c.restore}, {"acAtivarLog", c.log},     {"acInicializar", c.inicializar},
                    {"acBackup", c.backup}};
    for (const auto& e : expected)
        EXPECT_EQ(action(f, QString::fromLatin1(e.name))->isEnabled(), e.on) << e.name;
    // Whatever the rights: the row's own actions.
    for (const char* on : {"acEditar", "acDetalle", "acRegistro", "acImprimir", "acExcel"})
        EXPECT_TRUE(action(f, QString::fromLatin1(on))->isEnabled()) << on;
}

constexpr const char* kAll = "RUN=S,MOD=S,EST=S,RST=S,ELM=S";

INSTANTIATE_TEST_SUITE_P(
    Table, CompanyEnablingTest,
    ::testing::Values(
        // 0 behaves as 1
        EnablingCase{0, kAll, "AC", true, true, true, true, true, true, true},
        EnablingCase{QVariant(), kAll, "AC", true, true, true, true, true, true, true},
        EnablingCase{1, kAll, "AC", true, true, true, true, true, true, true},
        // a suspended company: no log, no deletion, no backup; restore whatever the state
        EnablingCase{1, kAll, "SU", true, true, true, true, false, false, false},
        // 2: of the six only Eliminar; the backup follows MOD and the state alone
        EnablingCase{2, kAll, "AC", false, true, false, false, false, false, true},
        // 3: none of the six
        EnablingCase{3, kAll, "AC", false, false, false, false, false, false, true},
        // each right withholds its own
        EnablingCase{1, "RUN=S,EST=S,RST=S,ELM=S", "AC", false, false, true, true, false, true, false},
        EnablingCase{1, "RUN=S,MOD=S,RST=S,ELM=S", "AC", true, true, false, true, true, true, true},
        EnablingCase{1, "RUN=S,MOD=S,EST=S,ELM=S", "AC", true, true, true, false, true, true, true},
        EnablingCase{1, "RUN=S,MOD=S,EST=S,RST=S", "AC", true, true, true, true, true, false, true}));

TEST_F(CompanyConsoleTest, AnEmptyListLeavesNewPrintAndTheExport)
{
    reply(QStringLiteral("TConsole.getPlanEmpresasView"), Reply().table("result", kBaseCols + kContratoCols, {}));
    // Opened under another program code of the module, as its data exchange does.
    TfrmBase* f = open(QStringLiteral("TfrmCompanyAdminView"), {}, QStringLiteral("COMPANYADMINTDA"));
    ASSERT_NE(f, nullptr);
    find<ActionList>(f, QStringLiteral("acManager"))->updateNow();
    for (const char* on : {"acNuevo", "acImprimir", "acExcel"})
        EXPECT_TRUE(action(f, QString::fromLatin1(on))->isEnabled()) << on;
    for (const char* off : {"acEditar", "acEliminar", "acEstado", "acDetalle", "acRegistro", "acAtivarLog"})
        EXPECT_FALSE(action(f, QString::fromLatin1(off))->isEnabled()) << off;
}

TEST_F(CompanyConsoleTest, AFailedReloadKeepsTheRowsAndTheGrid)
{
    TfrmBase* f = openList();
    ASSERT_NE(f, nullptr);
    server.on(QStringLiteral("TConsole.getPlanEmpresasView"), StandInReply::exception(QStringLiteral("sin conexion")));
    StringList none;
    EXPECT_ANY_THROW(f->doUpdateForm(none));
    ASSERT_NE(rows(f), nullptr);
    EXPECT_EQ(rows(f)->RecordCount(), 3);
    EXPECT_EQ(grid(f)->recordCount(), 3);
    EXPECT_TRUE(grid(f)->columnByName(QStringLiteral("tvDatosContratoNro"))->Visible());
}

// A reload whose reply names no list shows no company, never the rows read before.
TEST_F(CompanyConsoleTest, AReloadWithoutTheListShowsNoneOfTheRowsBefore)
{
    TfrmBase* f = openList();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(rows(f)->RecordCount(), 3);
    reply(QStringLiteral("TConsole.getPlanEmpresasView"), Reply().value("Total", 0));
    StringList none;
    f->doUpdateForm(none);
    ASSERT_NE(rows(f), nullptr);
    EXPECT_EQ(rows(f)->Active() ? rows(f)->RecordCount() : 0, 0);
    EXPECT_EQ(grid(f)->recordCount(), 0);
}

TEST_F(CompanyConsoleTest, RowsAreColouredByState)
{
    const struct {
        const char* estado;
        const char* style;   // "" keeps the default look
    } cases[] = {{"SU", "StateSU"}, {"BL", "StateCA"}, {"CE", "StateAN"}, {"AC", ""}, {"CA", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.estado);
        reply(QStringLiteral("TConsole.getPlanEmpresasView"), empresas(true, true, {"AC", c.estado, "AC"}));
        TfrmBase* f = openList();
        ASSERT_NE(f, nullptr);
        focusCompany(f, 4);
        GridView* g = grid(f);
        CellStyle* expected = *c.style ? dm->getStyle(QString::fromLatin1(c.style)) : nullptr;
        if (*c.style)
            ASSERT_NE(expected, nullptr);
        EXPECT_EQ(g->OnGetContentStyle(GridRecord(g, g->focusedSourceRow()), g->columnByName("tvDatosNombreEmpr")),
                  expected);
        f->Close();
        fd::processEvents();
    }
}

TEST_F(CompanyConsoleTest, TheAuditLogIsActivatedOnlyOnYesAndChangesNoRow)
{
    TfrmBase* f = openList();
    ASSERT_NE(f, nullptr);
    focusCompany(f, 4);
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(f, QStringLiteral("acAtivarLog")));
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Confirma activar Log de la empresa CLINICA NORTE?"));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.ActivarLogEmpresa4")).isEmpty());

    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acAtivarLog")));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.ActivarLogEmpresa4")), QStringList{"EmpresaId=4"});
    EXPECT_EQ(rows(f)->RecordCount(), 3);
    EXPECT_EQ(rows(f)->FieldByName(QStringLiteral("NombreEmpr"))->AsString(), QStringLiteral("CLINICA NORTE"));
    EXPECT_EQ(rows(f)->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AC"));
}

TEST_F(CompanyConsoleTest, TheAuditTrailNeedsItsRightTheNotesOpenAsATabAndTheExportIsWritten)
{
    TfrmBase* f = openList();
    ASSERT_NE(f, nullptr);
    focusCompany(f, 4);
    ASSERT_TRUE(run(f, QStringLiteral("acRegistro")));
    const auto* audit = request(QStringLiteral("TfrmAuditLogQueryData"));
    ASSERT_NE(audit, nullptr);
    EXPECT_EQ(audit->library, QStringLiteral("AUDITLOGQUERY.BPL"));
    EXPECT_EQ(audit->params, (QStringList{"Objeto=CT_EMPRESA", "Documento=4"}));

    reply(QStringLiteral("TConsole.getAnotacionesEmp"),
          Reply()
              .table("result", {"FechaIng:D", "Descripcion", "NombreUsr", "Estado:S2", "NombreEstd"}, {})
              .table("Empresa", {"EmpresaId:I", "NombreEmpr"}, {{4, "CLINICA NORTE"}}));
    ASSERT_TRUE(run(f, QStringLiteral("acDetalle")));
    const auto* notes = request(QStringLiteral("TfrmCompanyAdminComm"));
    ASSERT_NE(notes, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(notes->kind, fd::TestShell::Request::Opened);
    EXPECT_EQ(notes->params, QStringList{"EmpresaId=4"});
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getAnotacionesEmp")), QStringList{"EmpresaId=4"});
    fd::processEvents();
    ASSERT_TRUE(rows(f)->Locate(QStringLiteral("EmpresaId"), 4));
    EXPECT_EQ(rows(f)->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AC")) << "the notes change no row";

    ASSERT_TRUE(run(f, QStringLiteral("acExcel")));
    EXPECT_TRUE(QFile::exists(GetTempDirectory() + QStringLiteral("Empresas_1.xlsx")));

}

TEST_F(CompanyConsoleTest, WithoutRunOnTheAuditProgramTheTrailOpensNothing)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {StandInMatch{"CodigoProg", "AUDITLOGQUERY.BPL"}},
              Reply().value("result", "MOD=S"));
    TfrmBase* f = openList();
    ASSERT_NE(f, nullptr);
    focusCompany(f, 4);
    ASSERT_TRUE(run(f, QStringLiteral("acRegistro")));
    EXPECT_EQ(request(QStringLiteral("TfrmAuditLogQueryData")), nullptr);
    EXPECT_TRUE(messages.texts().contains(TfrmBase::refusedRunMessage())) << messages.texts().join('\n').toStdString();
}

// The print opens the contract of the focused company, modally.
TEST_F(CompanyConsoleTest, ThePrintOpensTheContractOfTheFocusedCompany)
{
    sessionRow(QStringLiteral("EmpresaId"), 1);
    reply(QStringLiteral("TConsole.getEmpresaImpr"),
          Reply().table("result", {"EmpresaId:I", "NumeroNit", "NombreEmpr"}, {{4, "9004", "CLINICA NORTE"}}));
    TfrmBase* f = openList();
    ASSERT_TRUE(f);
    focusCompany(f, 4);
    QString nombre;
    onModal(QStringLiteral("TfrmCompanyAdminImpr"), [&nombre](TfrmBase& impr) {
        nombre = fd::find<QLabel>(&impr, QStringLiteral("lbNombreEmpr"))->text();
        impr.Close(mrCancel);
    });
    ASSERT_TRUE(run(f, QStringLiteral("acImprimir")));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getEmpresaImpr")), QStringList{"EmpresaId=4"});
    EXPECT_EQ(nombre, QStringLiteral("CLINICA NORTE"));
}

// --- Backup, restore and the deletion of a company's data.

// The recording service that also keeps the file name each file dialog proposed.
class ProposingDialogs : public RecordingMessageService {
public:
    QString getSaveFileName(const QString& caption, const QString& fileName, const QString& filter) override
    {
        proposed << fileName;
        return RecordingMessageService::getSaveFileName(caption, fileName, filter);
    }
    QString getOpenFileName(const QString& caption, const QString& dir, const QString& filter) override
    {
        proposed << dir;
        return RecordingMessageService::getOpenFileName(caption, dir, filter);
    }
    QStringList proposed;
};

class CompanyBackupTest : public CompanyConsoleTest {
protected:
    void SetUp() override
    {
        clock = std::make_unique<ManualClock>(naive::dateTime(2025, 3, 5, 10, 30));
        scopedClock = std::make_unique<ScopedClock>(*clock);
        CompanyConsoleTest::SetUp();
        // The server's reply: the company row as it stands after the operation.
        const Reply after = Reply().table("result", {"EmpresaId:I", "NombreEstd", "AnexosId:I", "Campo"},
                                          {{4, "COPIA 2025-03-05", 9, "ignorado"}});
        reply(QStringLiteral("TConsole.HacerCopiaSeguridad"), after);
        reply(QStringLiteral("TConsole.RestaurarCopiaSeguridad"), after);
        reply(QStringLiteral("TConsole.EliminarDatosEmpresa"), Reply().table("result", {"EmpresaId:I"}, {}));
        list = openList();
        ASSERT_TRUE(list);
        focusCompany(list, 4);
    }
    void TearDown() override
    {
        CompanyConsoleTest::TearDown();
        scopedClock.reset();
        clock.reset();
    }
    // The focused row's values that a reply may change.
    QString nombreEstd() const { return rows(list)->FieldByName(QStringLiteral("NombreEstd"))->AsString(); }
    int indAnexo() const { return rows(list)->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(); }
    QString copiaSeg(const QString& name) const { return QDir(folder.path()).filePath(QStringLiteral("CopiaSeg/") + name); }
    QStringList sentSince(int from) const { return sentMethods(from).filter(QStringLiteral("Seguridad")) + sentMethods(from).filter(QStringLiteral("Eliminar")); }

    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
    ProposingDialogs dialogs;
    ScopedMessageService scopedDialogs{dialogs};
    TfrmBase* list = nullptr;
};

TEST_F(CompanyBackupTest, TheBackupProposesTheDatedNameAndSendsThePathChosen)
{
    // Cancelled: nothing sent, though the folder is made for the dialog.
    const int before = int(sentMethods().size());
    dialogs.answerFile(QString());
    ASSERT_TRUE(run(list, QStringLiteral("acBackup")));
    EXPECT_EQ(dialogs.proposed, QStringList{copiaSeg(QStringLiteral("DB_4_2025-03-05.bak"))});
    EXPECT_TRUE(QFileInfo(copiaSeg(QString())).isDir());
    EXPECT_TRUE(sentSince(before).isEmpty());

    const QString chosen = QStringLiteral("/srv/copias/DB_4_marzo.bak");
    dialogs.answerFile(chosen);
    ASSERT_TRUE(run(list, QStringLiteral("acBackup")));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.HacerCopiaSeguridad")),
              (QStringList{"EmpresaId=4", "NombreArch=" + chosen}));
    // The reply's fields of the company row go over it; the others are left out.
    EXPECT_EQ(nombreEstd(), QStringLiteral("COPIA 2025-03-05"));
    EXPECT_EQ(indAnexo(), 1);
    EXPECT_EQ(rows(list)->FieldByName(QStringLiteral("EmpresaId"))->AsInteger(), 4);
    EXPECT_EQ(rows(list)->FindField(QStringLiteral("Campo")), nullptr);
    EXPECT_EQ(rows(list)->RecordCount(), 3);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.texts().join('\n').toStdString();
}

TEST_F(CompanyBackupTest, TheRestoreIsSentOnlyAfterTheFileAndAYes)
{
    struct Case {
        const char* name;
        const char* file;   // "" = the dialog cancelled
        int answer;         // to the warning (0: never asked)
        bool sent;
    };
    const Case cases[] = {
        {"dialog cancelled", "", 0, false},
        {"declined", "/srv/copias/DB_4.bak", mrNo, false},
        {"confirmed", "/srv/copias/DB_4.bak", mrYes, true},
    };
    const QString warning = QStringLiteral(
        "Restaurar una copia de seguridad reemplaza todos los datos actuales con los datos en la copia de seguridad. "
        "Confirma restaurar la copia de seguridad?");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        dialogs.proposed.clear();
        const int before = int(sentMethods().size());
        dialogs.answerFile(QString::fromLatin1(c.file));
        if (c.answer)
            dialogs.answerDialog(c.answer);
        ASSERT_TRUE(run(list, QStringLiteral("acRestore")));
        EXPECT_EQ(dialogs.proposed, QStringList{copiaSeg(QStringLiteral("DB_4.bak"))});
        if (c.answer) {
            ASSERT_FALSE(dialogs.entries().empty());
            const auto& asked = dialogs.entries().back();
            EXPECT_EQ(asked.text, warning);
            EXPECT_EQ(asked.type, mtWarning);
            EXPECT_EQ(asked.defaultButton, mbNo);
        }
        EXPECT_EQ(sentSince(before), c.sent ? QStringList{"TConsole.RestaurarCopiaSeguridad"} : QStringList{});
        EXPECT_EQ(nombreEstd(), c.sent ? QStringLiteral("COPIA 2025-03-05") : QString());
    }
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.RestaurarCopiaSeguridad")),
              (QStringList{"EmpresaId=4", "NombreArch=/srv/copias/DB_4.bak"}));
}

// A reply without the company row changes no row: the row an earlier backup brought
// back never lands on another company (whose id it would take).
TEST_F(CompanyBackupTest, AReplyWithoutTheRowLeavesTheCompanyAsItWas)
{
    dialogs.answerFile(QStringLiteral("/srv/copias/DB_4.bak"));
    ASSERT_TRUE(run(list, QStringLiteral("acBackup")));
    EXPECT_EQ(nombreEstd(), QStringLiteral("COPIA 2025-03-05"));

    reply(QStringLiteral("TConsole.RestaurarCopiaSeguridad"), Reply().value("Mensaje", "OK"));
    focusCompany(list, 5);
    dialogs.answerFile(QStringLiteral("/srv/copias/DB_5.bak"));
    dialogs.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acRestore")));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.RestaurarCopiaSeguridad")),
        (QStringList{"EmpresaId=5", "NombreArch=/srv/copias/DB_5.bak"}));
    EXPECT_EQ(rows(list)->FieldByName(QStringLiteral("EmpresaId"))->AsInteger(), 5);
    EXPECT_EQ(nombreEstd(), QString());
    EXPECT_EQ(indAnexo(), 0);
    EXPECT_TRUE(rows(list)->Locate(QStringLiteral("EmpresaId"), 4));
    EXPECT_EQ(rows(list)->RecordCount(), 3);
}

TEST_F(CompanyBackupTest, AServerErrorLeavesTheRowAndNoProgressWindow)
{
    server.on(QStringLiteral("TConsole.HacerCopiaSeguridad"), StandInReply::exception(QStringLiteral("disco lleno")));
    dialogs.answerFile(QStringLiteral("/srv/copias/x.bak"));
    ASSERT_TRUE(run(list, QStringLiteral("acBackup")));
    EXPECT_TRUE(dialogs.texts().join('\n').contains(QStringLiteral("disco lleno"))) << dialogs.texts().join('\n').toStdString();
    EXPECT_EQ(nombreEstd(), QString());
    EXPECT_EQ(indAnexo(), 0);
    EXPECT_TRUE(list->findChildren<ProgressWindow*>().isEmpty());
}

TEST_F(CompanyBackupTest, TheDataIsDeletedOnlyAfterAYesAndANameWhichTheServerJudges)
{
    struct Case {
        const char* name;
        int answer;
        const char* typed;   // nullptr = the name box cancelled (or never shown)
        bool sent;
    };
    const Case cases[] = {
        {"declined", mrNo, nullptr, false},
        {"name box cancelled", mrYes, nullptr, false},
        {"another name", mrYes, "OTRA EMPRESA", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        const int before = int(sentMethods().size());
        dialogs.answerDialog(c.answer);
        if (c.answer == mrYes) {
            if (c.typed)
                dialogs.answerInput(QString::fromUtf8(c.typed));
            else
                dialogs.cancelInput();
        }
        ASSERT_TRUE(run(list, QStringLiteral("acInicializar")));
        ASSERT_FALSE(dialogs.entries().empty());
        const auto& asked = dialogs.entries().front();
        EXPECT_EQ(asked.text, QStringLiteral("Los documentos y movimientos de la empresa serán ELIMINADOS definitivamente. "
                                             "Confirma eliminar todos los documentos y movimientos?"));
        EXPECT_EQ(asked.type, mtWarning);
        EXPECT_EQ(asked.defaultButton, mbNo);
        EXPECT_EQ(sentSince(before), c.sent ? QStringList{"TConsole.EliminarDatosEmpresa"} : QStringList{});
    }
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.EliminarDatosEmpresa")),
              (QStringList{"EmpresaId=4", "NombreEmpr=OTRA EMPRESA"}));
    // Neither reloaded nor changed.
    EXPECT_EQ(calls(QStringLiteral("TConsole.getPlanEmpresasView")).size(), 1);
    EXPECT_EQ(rows(list)->FieldByName(QStringLiteral("NombreEmpr"))->AsString(), QStringLiteral("CLINICA NORTE"));
}

} // namespace

