// The catalogue of programs: the list and its rights, the program editor, the source
// uploaded and downloaded, the reservation and release of a program and the forms the
// list opens.
#include "admin/programadmin/tests/ProgramAdminFixture.h"

#include "framework/clientruntime/IndyUtilsUnt.h"
#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"
#include "testing/picklists/PickListDoubles.h"

#include <QDir>
#include <QLabel>
#include <QFile>
#include <QFileInfo>

#include <quazip/quazip.h>

namespace programadmin {
namespace {

class CatalogueTest : public ProgramAdminFixture {
protected:
    void SetUp() override
    {
        ProgramAdminFixture::SetUp();
        picklists::install();
    }
    void TearDown() override
    {
        picklists::reset();
        ProgramAdminFixture::TearDown();
    }
    GridColumn* columna(CatalogListForm* f, const char* name) { return f->tvDatos->columnByName(QString::fromLatin1(name)); }
    // The text a column shows on the row of that program.
    QString celda(CatalogListForm* f, const char* codigo, const char* column)
    {
        EXPECT_TRUE(selectRow(f, "CodigoProg", QString::fromLatin1(codigo)));
        return f->tvDatos->cellText(f->tvDatos->focusedSourceRow(), columna(f, column));
    }
};

TEST_F(CatalogueTest, OpeningAsksTheRightsOnceThenListsTheProgramsByCode)
{
    CatalogListForm* f = openList();
    ASSERT_TRUE(f);
    const QList<StandInRequest> all = server.requests();
    QStringList methods;
    for (const StandInRequest& r : all)
        methods << r.classMethod();
    EXPECT_EQ(methods, (QStringList{"TConsole.getPermisosPrg", "TConsole.getProgramas"}));
    EXPECT_EQ(all.first().paramLines(), QStringList{"CodigoProg=PROGRAMADMIN.BPL"});
    EXPECT_TRUE(all.last().paramLines().isEmpty());
    EXPECT_EQ(f->Caption(), QStringLiteral("Programas y Componentes"));
    // The bar's buttons in their order, groups told by a "|".
    QStringList bar;
    for (QAction* a : f->tbMenu->actions())
        if (a->isVisible())
            bar << (a->isSeparator() ? QStringLiteral("|") : a->text());
    EXPECT_EQ(bar.join(QLatin1Char(' ')).toStdString(),
              "Nuevo Editar | Eliminar | Opciones | Versiones | Herramientas");

    QStringList codigos;
    for (f->tbDatos()->First(); !f->tbDatos()->Eof(); f->tbDatos()->Next())
        codigos << valor(f, "CodigoProg") + "/" + valor(f, "IndAnexo");
    EXPECT_EQ(codigos, (QStringList{"HEALTHSETTINGS.BPL/1", "LIBX.DLL/0", "PROGRAMADMIN.BPL/1"}));

    // Sizes and requests of 0 show empty; others as numbers.
    EXPECT_EQ(celda(f, "LIBX.DLL", "tvDatosTamano"), QString());
    EXPECT_EQ(celda(f, "LIBX.DLL", "tvDatosTicketId"), QString());
    EXPECT_EQ(celda(f, "HEALTHSETTINGS.BPL", "tvDatosTicketId"), QStringLiteral("55"));
    EXPECT_EQ(celda(f, "PROGRAMADMIN.BPL", "tvDatosTamano"), QStringLiteral("1,234,567"));

    // The hand over an attachment mark only.
    ASSERT_TRUE(f->tvDatos->OnGetCellCursor);
    const auto cursor = [&](const char* codigo, const char* column) {
        EXPECT_TRUE(selectRow(f, "CodigoProg", QString::fromLatin1(codigo)));
        return f->tvDatos->OnGetCellCursor(GridRecord(f->tvDatos, f->tvDatos->focusedSourceRow()), columna(f, column));
    };
    EXPECT_EQ(cursor("PROGRAMADMIN.BPL", "tvDatosIndAnexo"), Qt::PointingHandCursor);
    EXPECT_EQ(cursor("LIBX.DLL", "tvDatosIndAnexo"), Qt::ArrowCursor);
    EXPECT_EQ(cursor("PROGRAMADMIN.BPL", "tvDatosCodigoProg"), Qt::ArrowCursor);

    // Reloading asks the rights no more.
    StringList none;
    f->doUpdateForm(none);
    EXPECT_EQ(calls("TConsole.getPermisosPrg").size(), 1);
    EXPECT_EQ(calls("TConsole.getProgramas").size(), 2);
}

// One right refused per case (the session asks a program's rights once, so each case
// is a session of its own).
struct RightCase {
    const char* rights;
    QStringList off;
};

class RightsTest : public CatalogueTest, public ::testing::WithParamInterface<RightCase> {};

TEST_P(RightsTest, ARefusedRightWithholdsItsActionsForTheLifeOfTheForm)
{
    const RightCase& c = GetParam();
    permisos(QString::fromLatin1(c.rights));
    CatalogListForm* f = openList();
    ASSERT_TRUE(f);
    const QStringList todas{"acNuevo", "acEditar", "acEliminar", "acVersiones", "acSeparar", "acAdjuntar"};
    ASSERT_TRUE(selectRow(f, "CodigoProg", "LIBX.DLL"));
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString& name : todas)
            EXPECT_EQ(action(f, name)->isEnabled(), !c.off.contains(name)) << c.rights << " " << name.toStdString();
        StringList none;
        f->doUpdateForm(none);
        ASSERT_TRUE(selectRow(f, "CodigoProg", "LIBX.DLL"));
    }
    ASSERT_TRUE(selectRow(f, "CodigoProg", "HEALTHSETTINGS.BPL"));
    EXPECT_EQ(action(f, "acLiberar")->isEnabled(), !c.off.contains("acLiberar"));
    if (c.off.contains("acVersiones")) {
        // Neither Enter nor a double click opens the versions.
        ModuleFixture::dblClickCell(f->tvDatos, f->tvDatos->focusedSourceRow(), QStringLiteral("tvDatosCodigoProg"));
        EXPECT_FALSE(run(f, QStringLiteral("acVersiones")));
        EXPECT_EQ(request("TfrmProgramAdminVers"), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rights, RightsTest,
    ::testing::Values(RightCase{"RUN=S,VER=S,SEP=S,LIB=S,SBR=S", {"acNuevo", "acEditar", "acEliminar"}},
                      RightCase{"RUN=S,MOD=S,SEP=S,LIB=S,SBR=S", {"acVersiones"}},
                      RightCase{"RUN=S,MOD=S,VER=S,LIB=S,SBR=S", {"acSeparar"}},
                      RightCase{"RUN=S,MOD=S,VER=S,SEP=S,SBR=S", {"acLiberar"}},
                      RightCase{"RUN=S,MOD=S,VER=S,SEP=S,LIB=S", {"acAdjuntar"}}));

TEST_F(CatalogueTest, ReservationAndReleaseFollowTheProgramsState)
{
    CatalogListForm* f = openList();
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "CodigoProg", "LIBX.DLL"));
    EXPECT_TRUE(action(f, "acSeparar")->isEnabled());
    EXPECT_FALSE(action(f, "acLiberar")->isEnabled());

    // The reservation dialog reserves the program for an open request.
    reply("TConsole.getSolicitudXPrograma", Reply().table("result", {"ProgramaId:I", "TicketId:I"}, {{1, 0}}));
    reply("TConsole.getSolicitudVers",
          Reply().table("result", {"TicketId:I", "Estado:S2", "EjecutaId:I", "NombreEje", "Asunto"},
                        {{80, "AC", 7, "ANA PEREZ", "NUEVO INFORME"}}));
    reply("TConsole.ActualizarSolicitudXPrograma",
          programas({{.id = 1, .codigo = "LIBX.DLL", .tipo = 99, .estado = "SP", .ticket = 80}}));
    onModal("TfrmProgramAdminSoli", [&](TfrmBase& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Separar Programa"));
        fd::clickButton(&d, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado el numero de solicitud"));
        EXPECT_TRUE(calls("TConsole.ActualizarSolicitudXPrograma").isEmpty());
        EXPECT_EQ(typeAndLeave(&d, QStringLiteral("dbTicketId"), QStringLiteral("80")), QString());
        EXPECT_EQ(find<QLabel>(&d, QStringLiteral("lbAsunto"))->text(), QStringLiteral("NUEVO INFORME"));
        EXPECT_EQ(find<QLabel>(&d, QStringLiteral("lbNombreEje"))->text(), QStringLiteral("ANA PEREZ"));
        fd::clickButton(&d, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acSeparar")));
    EXPECT_EQ(params(QStringLiteral("TfrmProgramAdminSoli")), (QStringList{"Operacion=1", "ProgramaId=1", "Programa"}));
    EXPECT_EQ(lastParams("TConsole.getSolicitudXPrograma"), QStringList{"ProgramaId=1"});
    EXPECT_EQ(lastParamNames("TConsole.ActualizarSolicitudXPrograma"), QStringList{"Registro"});
    EXPECT_EQ(savedRecord(QStringLiteral("TConsole.ActualizarSolicitudXPrograma")).value("TicketId").toInt(), 80);
    EXPECT_EQ(results(QStringLiteral("TfrmProgramAdminSoli")), (QStringList{"Programa", "Operacion=1"}));
    EXPECT_EQ(valor(f, "TicketId"), QStringLiteral("80"));
    EXPECT_EQ(valor(f, "Estado"), QStringLiteral("SP"));
    EXPECT_FALSE(action(f, "acSeparar")->isEnabled());
    EXPECT_TRUE(action(f, "acLiberar")->isEnabled());

    reply("TConsole.LiberarProgramaXSolicitud", programas({{.id = 1, .codigo = "LIBX.DLL", .tipo = 99}}));
    ASSERT_TRUE(run(f, QStringLiteral("acLiberar")));
    EXPECT_EQ(lastParams("TConsole.LiberarProgramaXSolicitud"), QStringList{"ProgramaId=1"});
    EXPECT_EQ(valor(f, "Estado"), QStringLiteral("AC"));
    EXPECT_EQ(f->tbDatos()->RecordCount(), 3);
    EXPECT_TRUE(action(f, "acSeparar")->isEnabled());
}

TEST_F(CatalogueTest, TheVersionsTheReportsAndTheExportGetWhatTheyNeed)
{
    CatalogListForm* f = openList();
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "CodigoProg", "HEALTHSETTINGS.BPL"));
    reply("TConsole.getVersionesProg",
          Reply().table("result", {"ProgramaId:I", "ItemId:I", "AnexosId:I", "Estado:S2", "TicketId:I"}, {})
              .table("Programa", {"ProgramaId:I", "CodigoProg", "TicketId:I"}, {{2, "HEALTHSETTINGS.BPL", 55}}));
    // A double click off the attachment column opens the versions on the same tab.
    ModuleFixture::dblClickCell(f->tvDatos, f->tvDatos->focusedSourceRow(), QStringLiteral("tvDatosNombreProg"));
    const fd::TestShell::Request* vers = request("TfrmProgramAdminVers");
    ASSERT_TRUE(vers);
    EXPECT_EQ(vers->kind, fd::TestShell::Request::Opened);
    EXPECT_TRUE(vers->sameForm);
    EXPECT_EQ(vers->library, QStringLiteral("PROGRAMADMIN.BPL"));
    EXPECT_EQ(vers->params, (QStringList{"ProgramaId=2", "EjecutaId=7"}));
    EXPECT_TRUE(programsAsked().contains("PROGRAMADMIN.BPL"));

    for (const char* name : {"acActividades", "acInforme"}) {
        ASSERT_TRUE(run(f, QString::fromLatin1(name))) << name;
    }
    EXPECT_EQ(request("TfrmProgramAdminIGst")->params, QStringList{"LicenciaId="});
    EXPECT_TRUE(request("TfrmProgramAdminIGst")->sameForm);
    EXPECT_EQ(request("TfrmProgramAdminRmen")->params, QStringList{"LicenciaId="});
    onModal("TfrmProgramAdminIVer", [](TfrmBase& d) { fd::clickButton(&d, QStringLiteral("btCerrar")); });
    ASSERT_TRUE(run(f, QStringLiteral("acCambiosVersion")));
    EXPECT_EQ(request("TfrmProgramAdminIVer")->kind, fd::TestShell::Request::Created);
    EXPECT_TRUE(request("TfrmProgramAdminIVer")->params.isEmpty());

    ASSERT_TRUE(run(f, QStringLiteral("acExcel")));
    EXPECT_TRUE(QFile::exists(GetTempDirectory() + QStringLiteral("Programas_1.xlsx")));
}

// ---------------------------------------------------------------- the program editor

class ProgramEditorTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        reply("TConsole.getPrograma", programas({catalogo().at(1)}));
        reply("TConsole.ActualizarPrograma", programas({{.id = 40, .codigo = "NUEVO.BPL"}}));
    }
};

TEST_F(ProgramEditorTest, ANewProgramNeedsCodeClassAndNameInThatOrderThenJoinsTheList)
{
    CatalogListForm* f = openList();
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "CodigoProg", "LIBX.DLL"));
    bool checked = false;
    onModal("TfrmProgramAdminProg", [&](TfrmBase& e) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(e);
        EXPECT_EQ(lastParams("TConsole.getPrograma"), QStringList{"ProgramaId=1"});
        TClientDataSet* r = ed.tbRegistro();
        ASSERT_EQ(r->RecordCount(), 1);
        EXPECT_EQ(r->FieldByName("TipoPrgId")->AsInteger(), 1);
        EXPECT_EQ(r->FieldByName("Publico")->AsString(), QStringLiteral("N"));
        EXPECT_TRUE(r->FieldByName("CodigoProg")->AsString().isEmpty());
        const QList<std::pair<const char*, const char*>> pasos{
            {"dbCodigoProg", "No se ha especificado el código del programa / Componente"},
            {"dbFormClass", "No se ha especificado la CLASE del formulario base del programa / Componente"},
            {"dbNombreProg", "No se ha especificado el nombre del programa / Componente"}};
        for (const auto& [control, mensaje] : pasos) {
            const int antes = int(messages.entries().size());
            fd::clickButton(&ed, QStringLiteral("btAceptar"));
            EXPECT_EQ(shownSince(antes), QStringList{QString::fromUtf8(mensaje)});
            EXPECT_TRUE(calls("TConsole.ActualizarPrograma").isEmpty());
            typeAndLeave(&ed, QString::fromLatin1(control), QStringLiteral("Nuevo.bpl"));
        }
        ed.btAceptarClick();
        checked = true;
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    ASSERT_TRUE(checked);
    ASSERT_EQ(calls("TConsole.ActualizarPrograma").size(), 1);
    EXPECT_EQ(calls("TConsole.ActualizarPrograma").first().paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(calls("TConsole.ActualizarPrograma").first().param("Operacion"), QStringLiteral("0"));
    EXPECT_EQ(savedRecord("TConsole.ActualizarPrograma").value("CodigoProg"), QStringLiteral("NUEVO.BPL"));
    EXPECT_EQ(f->tbDatos()->RecordCount(), 4);
    EXPECT_TRUE(f->tbDatos()->Locate("ProgramaId", 40));
}

TEST_F(ProgramEditorTest, DeletingShowsTheProgramReadOnlyAndDropsTheRow)
{
    reply("TConsole.ActualizarPrograma", programas({catalogo().at(1)}));
    CatalogListForm* f = openList();
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "CodigoProg", "LIBX.DLL"));
    onModal("TfrmProgramAdminProg", [&](TfrmBase& e) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(e);
        EXPECT_EQ(ed.Caption(), QStringLiteral("Eliminar Programa?"));
        EXPECT_FALSE(ed.tsCaptura()->isEnabled());
        ed.btAceptarClick();
    });
    ASSERT_TRUE(run(f, QStringLiteral("acEliminar")));
    EXPECT_EQ(calls("TConsole.ActualizarPrograma").first().param("Operacion"), QStringLiteral("2"));
    EXPECT_EQ(f->tbDatos()->RecordCount(), 2);
    EXPECT_FALSE(f->tbDatos()->Locate("ProgramaId", 1));
}

// ---------------------------------------------------------------- the source

class SourceTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        StandInReply r = StandInReply::object(programas({{.id = 1, .codigo = "LIBX.DLL", .tipo = 99, .anexos = 12}}));
        r.askUploads = QStringList{QStringLiteral("Archivo")};
        server.on(QStringLiteral("TConsole.ActualizarProgramaDocumento"), r);
        ASSERT_TRUE(work.isValid());
    }
    QString write(const QString& relative, const QByteArray& bytes)
    {
        const QString path = work.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QStringList zipEntries(const QByteArray& bytes)
    {
        QFile out(work.filePath(QStringLiteral("recibido.zip")));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        QuaZip zip(out.fileName());
        EXPECT_TRUE(zip.open(QuaZip::mdUnzip));
        QStringList names = zip.getFileNameList();
        names.sort();
        return names;
    }
    QTemporaryDir work;
};

TEST_F(SourceTest, ALibrarysFileMustBeNamedAsTheProgram)
{
    const QString good = write(QStringLiteral("bin/LibX.dll"), "LIBRERIA");
    const QString bak = write(QStringLiteral("bin/libx.dll.bak"), "COPIA");
    const QString other = write(QStringLiteral("bin/xlibx.dll"), "OTRA");
    CatalogListForm* f = openList();
    ASSERT_TRUE(f);
    for (const QString& refused : {bak, other}) {
        ASSERT_TRUE(selectRow(f, "CodigoProg", "LIBX.DLL"));
        messages.answerFile(refused);
        run(f, QStringLiteral("acAdjuntar"));
        EXPECT_EQ(messages.lastText(), QStringLiteral("El archivo seleccionado no corresponde con el programa a actualizar"))
            << refused.toStdString();
        EXPECT_TRUE(calls("TConsole.ActualizarProgramaDocumento").isEmpty());
    }
    // Cancelled: nothing.
    const int antes = int(messages.entries().size());
    messages.answerFile(QString());
    run(f, QStringLiteral("acAdjuntar"));
    EXPECT_EQ(int(messages.entries().size()), antes + 1);   // the dialog only
    EXPECT_TRUE(calls("TConsole.ActualizarProgramaDocumento").isEmpty());

    messages.answerFile(good);
    ASSERT_TRUE(run(f, QStringLiteral("acAdjuntar")));
    ASSERT_EQ(calls("TConsole.ActualizarProgramaDocumento").size(), 1);
    const StandInRequest sent = calls("TConsole.ActualizarProgramaDocumento").first();
    EXPECT_EQ(sent.paramLines().mid(0, 3), (QStringList{"ProgramaId=1", "CodigoProg=LIBX.DLL", "NombreArch=LibX.dll"}));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().second, QByteArray("LIBRERIA"));
    EXPECT_EQ(valor(f, "AnexosId"), QStringLiteral("12"));
    EXPECT_EQ(valor(f, "IndAnexo"), QStringLiteral("1"));
    EXPECT_EQ(f->tbDatos()->RecordCount(), 3);
}

// A release or an upload whose reply brings no row leaves the program's row as it was:
// blanked, its id would be gone and the next action would name program 0.
TEST_F(SourceTest, AReplyWithoutARowLeavesTheProgramsRowAsItWas)
{
    const QString library = write(QStringLiteral("bin/LIBX.DLL"), "LIBRERIA");
    StandInReply vacio = StandInReply::object(programas({}));
    vacio.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TConsole.ActualizarProgramaDocumento"), vacio);
    reply("TConsole.LiberarProgramaXSolicitud", programas({}));
    struct Case {
        const char* codigo;
        const char* action;
        const char* method;
    };
    for (const Case& c : {Case{"HEALTHSETTINGS.BPL", "acLiberar", "TConsole.LiberarProgramaXSolicitud"},
                          Case{"LIBX.DLL", "acAdjuntar", "TConsole.ActualizarProgramaDocumento"}}) {
        SCOPED_TRACE(c.action);
        CatalogListForm* f = openList();
        ASSERT_TRUE(f);
        ASSERT_TRUE(selectRow(f, "CodigoProg", c.codigo));
        const QString id = valor(f, "ProgramaId");
        const QString estado = valor(f, "Estado");
        messages.answerFile(library);
        ASSERT_TRUE(run(f, QString::fromLatin1(c.action)));
        ASSERT_EQ(calls(QString::fromLatin1(c.method)).size(), 1);
        EXPECT_EQ(valor(f, "CodigoProg"), QString::fromLatin1(c.codigo));
        EXPECT_EQ(valor(f, "ProgramaId"), id);
        EXPECT_EQ(valor(f, "Estado"), estado);
        EXPECT_EQ(f->tbDatos()->RecordCount(), 3);
        f->Close();
    }
}

// A release or an upload whose reply names no program changes none, even after an
// earlier call's program that the list read again no longer shows.
TEST_F(SourceTest, AReplyWithoutTheProgramAfterAnotherProgramsRowChangesNone)
{
    const QString library = write(QStringLiteral("bin/LIBX.DLL"), "LIBRERIA");
    StandInReply vacio = StandInReply::object(Reply().value("Total", 0).json());
    vacio.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TConsole.ActualizarProgramaDocumento"), vacio);
    struct Case {
        const char* action;
        const char* method;
    };
    for (const Case& c : {Case{"acLiberar", "TConsole.LiberarProgramaXSolicitud"},
                          Case{"acAdjuntar", "TConsole.ActualizarProgramaDocumento"}}) {
        SCOPED_TRACE(c.action);
        reply("TConsole.getProgramas", programas(catalogo()));
        CatalogListForm* f = openList();
        ASSERT_TRUE(f);
        ASSERT_TRUE(selectRow(f, "CodigoProg", "HEALTHSETTINGS.BPL"));
        Programa liberado = catalogo().at(2);
        liberado.estado = QStringLiteral("AC");
        reply("TConsole.LiberarProgramaXSolicitud", programas({liberado}));
        ASSERT_TRUE(run(f, QStringLiteral("acLiberar")));
        // The list read again without that program; the next call's reply names none.
        Programa otra = catalogo().at(1);
        otra.estado = QStringLiteral("SP");
        otra.ticket = 80;
        otra.ejecuta = 7;
        reply("TConsole.getProgramas", programas({catalogo().at(0), otra}));
        StringList none;
        f->doUpdateForm(none);
        reply("TConsole.LiberarProgramaXSolicitud", Reply().value("Total", 0));
        ASSERT_TRUE(selectRow(f, "CodigoProg", "LIBX.DLL"));
        messages.answerFile(library);
        ASSERT_TRUE(run(f, QString::fromLatin1(c.action)));
        EXPECT_EQ(moduletest::rowsOf(*f->tbDatos(), {"ProgramaId", "CodigoProg", "Estado"}),
                  (QStringList{"1|LIBX.DLL|SP", "3|PROGRAMADMIN.BPL|AC"}));
        f->Close();
    }
}

TEST_F(SourceTest, AModulesFolderIsSentZippedWithItsOwnFilesOnly)
{
    write(QStringLiteral("ProgramAdmin/a.pas"), "unit a;");
    write(QStringLiteral("ProgramAdmin/b.dfm"), "object b");
    write(QStringLiteral("ProgramAdmin/x/c.pas"), "unit c;");
    const QString secreto = write(QStringLiteral("secreto.txt"), "CLAVE");
    ASSERT_TRUE(QFile::link(secreto, work.filePath(QStringLiteral("ProgramAdmin/enlace.txt"))));
    QDir().mkpath(work.filePath(QStringLiteral("Vacio/ProgramAdmin")));
    write(QStringLiteral("ProgramAdmin2/a.pas"), "x");
    write(QStringLiteral("MyProgramAdmin/a.pas"), "x");
    reply("TConsole.ActualizarProgramaDocumento", programas({{.id = 3, .codigo = "PROGRAMADMIN.BPL", .anexos = 8}}));
    StandInReply r = StandInReply::object(programas({{.id = 3, .codigo = "PROGRAMADMIN.BPL", .anexos = 8}}));
    r.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TConsole.ActualizarProgramaDocumento"), r);

    CatalogListForm* f = openList();
    ASSERT_TRUE(f);
    const QString zip = GetTempDirectory() + QStringLiteral("PROGRAMADMIN.zip");
    for (const char* wrong : {"ProgramAdmin2", "MyProgramAdmin"}) {
        ASSERT_TRUE(selectRow(f, "CodigoProg", "PROGRAMADMIN.BPL"));
        messages.answerFile(work.filePath(QString::fromLatin1(wrong)));
        run(f, QStringLiteral("acAdjuntar"));
        EXPECT_EQ(messages.lastText(), QStringLiteral("La carpeta seleccionada no corresponde con el programa a actualizar"));
    }
    // An empty folder: nothing sent, nothing left.
    messages.answerFile(work.filePath(QStringLiteral("Vacio/ProgramAdmin")));
    run(f, QStringLiteral("acAdjuntar"));
    EXPECT_TRUE(calls("TConsole.ActualizarProgramaDocumento").isEmpty());
    EXPECT_FALSE(QFile::exists(zip));

    messages.answerFile(work.filePath(QStringLiteral("ProgramAdmin/")));
    ASSERT_TRUE(run(f, QStringLiteral("acAdjuntar")));
    ASSERT_EQ(calls("TConsole.ActualizarProgramaDocumento").size(), 1);
    const StandInRequest sent = calls("TConsole.ActualizarProgramaDocumento").first();
    EXPECT_EQ(sent.param("NombreArch"), QStringLiteral("PROGRAMADMIN.zip"));
    EXPECT_EQ(sent.param("CodigoProg"), QStringLiteral("PROGRAMADMIN.BPL"));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(zipEntries(sent.uploads.first().second), (QStringList{"a.pas", "b.dfm"}));
    EXPECT_FALSE(QFile::exists(zip));
    EXPECT_EQ(valor(f, "AnexosId"), QStringLiteral("8"));

    // A server error: shown, and the archive is gone all the same.
    server.on(QStringLiteral("TConsole.ActualizarProgramaDocumento"), StandInReply::exception(QStringLiteral("sin espacio")));
    messages.answerFile(work.filePath(QStringLiteral("ProgramAdmin")));
    run(f, QStringLiteral("acAdjuntar"));
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("sin espacio")));
    EXPECT_FALSE(QFile::exists(zip));
    EXPECT_EQ(valor(f, "AnexosId"), QStringLiteral("8"));
}

TEST_F(SourceTest, ASourceLargerThanTheWireTakesIsRefusedAndLeavesNoArchive)
{
    const QString lib = write(QStringLiteral("bin/LIBX.DLL"), QByteArray(64, 'x'));
    write(QStringLiteral("ProgramAdmin/a.pas"), QByteArray(4096, 'y'));
    FrameLimits::setMaxStreamBytes(32);
    const FormHelpers::ScopeExit restore([] { FrameLimits::setMaxStreamBytes(0); });
    CatalogListForm* f = openList();
    ASSERT_TRUE(f);
    for (const auto& [codigo, elegido] : {std::pair{"LIBX.DLL", lib},
                                          std::pair{"PROGRAMADMIN.BPL", work.filePath(QStringLiteral("ProgramAdmin"))}}) {
        ASSERT_TRUE(selectRow(f, "CodigoProg", QString::fromLatin1(codigo)));
        messages.answerFile(elegido);
        run(f, QStringLiteral("acAdjuntar"));
        EXPECT_TRUE(messages.lastText().contains(QStringLiteral("es demasiado grande"))) << codigo;
    }
    EXPECT_TRUE(calls("TConsole.ActualizarProgramaDocumento").isEmpty());
    EXPECT_FALSE(QFile::exists(GetTempDirectory() + QStringLiteral("PROGRAMADMIN.zip")));
}

struct DownloadCase {
    const char* rights;
    const char* codigo;
    bool sends;
};

class DownloadTest : public SourceTest, public ::testing::WithParamInterface<DownloadCase> {};

TEST_P(DownloadTest, ADownloadNeedsTheRightOrTheAssignedWorkAndLandsInTemp)
{
    const DownloadCase& c = GetParam();
    StandInReply r = StandInReply::object(Reply().value("files", 1).value("Nombre", "..\\src\\prog.zip").json());
    r.files[QStringLiteral("Archivo")] = QByteArray("ZIPDATA");
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), r);
    const QString destino = GetTempDirectory() + QStringLiteral("prog.zip");
    QFile::remove(destino);
    permisos(QString::fromLatin1(c.rights));
    CatalogListForm* f = openList();
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "CodigoProg", QString::fromLatin1(c.codigo)));
    ModuleFixture::dblClickCell(f->tvDatos, f->tvDatos->focusedSourceRow(), QStringLiteral("tvDatosIndAnexo"));
    const QList<StandInRequest> sent = calls("TConsole.getArchivoAdjunto");
    if (!c.sends) {
        EXPECT_EQ(messages.lastText(),
                  QStringLiteral("Para descargar el programa se requiere que se encuentre asignado y con fecha de compromiso"));
        EXPECT_TRUE(sent.isEmpty());
        EXPECT_FALSE(QFile::exists(destino));
    } else {
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.last().paramLines(),
                  (QStringList{QStringLiteral("ArchivoId=%1").arg(valor(f, "AnexosId")), "ItemId=1"}));
        QFile file(destino);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("ZIPDATA"));
        EXPECT_EQ(desktop.folders, QStringList{GetTempDirectory()});
        EXPECT_TRUE(desktop.opened.isEmpty());
        EXPECT_FALSE(QFile::exists(QDir(GetTempDirectory()).filePath(QStringLiteral("../src/prog.zip"))));
    }
    // No attachment: nothing at all.
    const int shown = int(messages.entries().size());
    ASSERT_TRUE(selectRow(f, "CodigoProg", "LIBX.DLL"));
    ModuleFixture::dblClickCell(f->tvDatos, f->tvDatos->focusedSourceRow(), QStringLiteral("tvDatosIndAnexo"));
    EXPECT_EQ(int(messages.entries().size()), shown);
    EXPECT_EQ(calls("TConsole.getArchivoAdjunto").size(), sent.size());
}

INSTANTIATE_TEST_SUITE_P(Download, DownloadTest,
                         ::testing::Values(DownloadCase{"RUN=S,MOD=S", "PROGRAMADMIN.BPL", false},   // nobody's work
                                           DownloadCase{"RUN=S,MOD=S", "HEALTHSETTINGS.BPL", true},  // the user's, dated
                                           DownloadCase{"RUN=S,MOD=S,SBR=S", "PROGRAMADMIN.BPL", true}));

} // namespace
} // namespace programadmin
