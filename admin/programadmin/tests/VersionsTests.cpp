// The versions of a program: the list and its rules, the library upload with its name
// and version checks, the sources archive, the version editor with its request check and
// rich-text description, and the changes file of a version.
#include "admin/programadmin/tests/ProgramAdminFixture.h"

#include "platform/devices/FontDialogService.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/tests/PeImageBuilder.h"
#include "platform/report/Report.h"
#include "platform/widgets/RichTextEdit.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

namespace programadmin {
namespace {

const QStringList kVersionCols{"ProgramaId:I", "ItemId:I",  "FechaIng:D",   "VersionId", "Resumen",
                               "Descripcion:M", "TicketId:I", "Asunto",      "ResponsId:I", "NombreEje",
                               "Estado:S2",    "AnexosId:I"};
const QStringList kProgramCols{"ProgramaId:I", "CodigoProg", "NombreProg", "VersionId", "TicketId:I", "NombreUsr"};
const QStringList kRequestCols{"TicketId:I", "Estado:S2", "EjecutaId:I", "NombreEje", "Asunto"};

QVariantList version(int item, const QString& estado, int ticket, int anexos = 0)
{
    return {5, item, naive::dateTime(2024, 3, item), QStringLiteral("4.0.%1").arg(item), QStringLiteral("CAMBIO %1").arg(item),
            QString(), ticket, QStringLiteral("ASUNTO %1").arg(ticket), 7, QStringLiteral("ANA PEREZ"), estado, anexos};
}

QByteArray versiones(const QString& programVersion, int programTicket)
{
    return Reply()
        .table("result", kVersionCols, {version(3, "CE", 40), version(1, "CE", 30, 8), version(2, "AC", 55)})
        .table("Programa", kProgramCols,
               {{5, "PROGRAMADMIN.BPL", "ADMINISTRADOR DE PROGRAMAS", programVersion, programTicket, "LUIS GOMEZ"}});
}

// The version marker our builds carry, written in two parts so that this test's own
// binary holds none.
QByteArray marked(const char* AVersion)
{
    return QByteArray("binario @@QUORLA-FILE-") + "VERSION@@" + AVersion + "@@ fin";
}

class VersionsTest : public ProgramAdminFixture {
protected:
    void SetUp() override
    {
        ProgramAdminFixture::SetUp();
        reply("TConsole.getVersionesProg", versiones("1.9.0.0", 55));
    }
    CatalogListForm* openVersions()
    {
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmProgramAdminVers"), {"ProgramaId=5", "EjecutaId=7"}));
    }
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = work.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
    // A reply to a call that uploads "Archivo".
    void uploadReply(const QString& AMethod, const QByteArray& AJson)
    {
        StandInReply r = StandInReply::object(AJson);
        r.askUploads = QStringList{QStringLiteral("Archivo")};
        server.on(AMethod, r);
    }
    QTemporaryDir work;
};

TEST_F(VersionsTest, TheListShowsTheProgramsVersionsByItemUnderItsHeader)
{
    CatalogListForm* f = openVersions();
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("TConsole.getVersionesProg"), QStringList{"ProgramaId=5"});
    QStringList items;
    for (f->tbDatos()->First(); !f->tbDatos()->Eof(); f->tbDatos()->Next())
        items << valor(f, "ItemId") + QLatin1Char(':') + valor(f, "IndAnexo");
    EXPECT_EQ(items, (QStringList{"1:1", "2:0", "3:0"}));
    EXPECT_EQ(f->headerValue(0)->text(), QStringLiteral("PROGRAMADMIN.BPL"));
    EXPECT_EQ(f->headerValue(1)->text(), QStringLiteral("ADMINISTRADOR DE PROGRAMAS"));
    // Open versions are drawn in the session's "StateSU".
    ASSERT_TRUE(f->spec().style);
    GridView* grid = f->tvDatos;
    for (int row = 0; row < 3; ++row) {
        const GridRecord record(grid, row);
        const bool abierta = record.Values(QStringLiteral("Estado")).toString() == QLatin1String("AC");
        EXPECT_EQ(f->spec().style(*f, record, nullptr) != nullptr, abierta) << row;
    }
}

TEST_F(VersionsTest, TheActionsFollowTheReservationTheRightAndTheFocusedVersion)
{
    CatalogListForm* f = openVersions();
    ASSERT_TRUE(f);
    struct Case {
        int item;
        bool programa;   // "Adjuntar Programa": an open version
        bool fuentes;    // "Adjuntar Fuentes": the version answers the program's request
    };
    for (const Case& c : {Case{1, false, false}, Case{2, true, true}, Case{3, false, false}}) {
        ASSERT_TRUE(selectRow(f, "ItemId", c.item));
        EXPECT_TRUE(action(f, "acNuevo")->isEnabled());
        EXPECT_EQ(action(f, "acAdjuntarPrg")->isEnabled(), c.programa) << c.item;
        EXPECT_EQ(action(f, "acAdjuntarFte")->isEnabled(), c.fuentes) << c.item;
    }

    // A program not reserved for a request takes no new version.
    reply("TConsole.getVersionesProg", versiones("1.9.0.0", 0));
    CatalogListForm* g = openVersions();
    ASSERT_TRUE(g);
    EXPECT_FALSE(action(g, "acNuevo")->isEnabled());

}

TEST_F(VersionsTest, WithoutTheUploadRightTheLibraryIsNeverSent)
{
    permisos(QStringLiteral("RUN=S,MOD=S"));
    CatalogListForm* h = openVersions();
    ASSERT_TRUE(h);
    ASSERT_TRUE(selectRow(h, "ItemId", 2));
    EXPECT_FALSE(action(h, "acAdjuntarPrg")->isEnabled());
    EXPECT_TRUE(action(h, "acAdjuntarFte")->isEnabled());
}

TEST_F(VersionsTest, TheLibraryGoesOnlyWhenNamedAsTheProgramAndNewerThanItsVersion)
{
    const QByteArray pe1_10 = pe_test::peImage({.file = {1, 10, 0, 0}});
    const QByteArray pe4_0_29 = pe_test::peImage({.file = {4, 0, 29, 0}});
    const QString notNewer = QStringLiteral("La versión del archivo especificado no es una versión más reciente del programa");
    const QString otherName = QStringLiteral("El archivo especificado no corresponde con el programa solicitado");
    struct Case {
        const char* label;
        const char* program;   // the program's VersionId
        const char* file;
        QByteArray bytes;
        QString refusal;       // "" = sent
    };
    const QList<Case> cases{
        {"marca 1.10 sobre 1.9", "1.9.0.0", "programadmin.bpl", marked("1.10.0.0"), {}},
        {"recurso 1.10 sobre 1.9", "1.9.0.0", "PROGRAMADMIN.BPL", pe1_10, {}},
        {"recurso 4.0.29.0 sobre 4.0.28", "4.0.28", "ProgramAdmin.bpl", pe4_0_29, {}},
        {"0.0.0.1 sobre ninguna", "", "programadmin.bpl", marked("0.0.0.1"), {}},
        {"1.2.0.0 sobre 1.2.0.0", "1.2.0.0", "programadmin.bpl", marked("1.2.0.0"), notNewer},
        {"sin versión", "", "programadmin.bpl", QByteArray("sin marca"), notNewer},
        {"otro nombre", "1.9.0.0", "programadmin_old.bpl", marked("2.0.0.0"), otherName},
    };
    const QStringList kLibCols{"ProgramaId:I", "CodigoProg", "NombreProg", "VersionId", "TicketId:I", "NombreUsr"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        reply("TConsole.getVersionesProg", versiones(QString::fromLatin1(c.program), 55));
        uploadReply("TConsole.ActualizarProgramaLib",
              Reply()
                  .table("result", kVersionCols, {version(2, "CE", 55, 21)})
                  .table("Programa", kLibCols, {{5, "PROGRAMADMIN.BPL", "ADMINISTRADOR", "9.9.9.9", 0, ""}}));
        const int before = int(calls("TConsole.ActualizarProgramaLib").size());
        CatalogListForm* f = openVersions();
        ASSERT_TRUE(f);
        ASSERT_TRUE(selectRow(f, "ItemId", 2));
        messages.answerFile(write(QString::fromLatin1(c.label) + QLatin1Char('/') + QString::fromLatin1(c.file), c.bytes));
        run(f, QStringLiteral("acAdjuntarPrg"));
        const QList<StandInRequest> sent = calls("TConsole.ActualizarProgramaLib");
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(messages.lastText(), c.refusal);
            EXPECT_EQ(int(sent.size()), before);
            continue;
        }
        ASSERT_EQ(int(sent.size()), before + 1) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(sent.last().paramLines().mid(0, 2), (QStringList{"ProgramaId=5", "ItemId=2"}));
        ASSERT_EQ(sent.last().uploads.size(), 1);
        EXPECT_EQ(sent.last().uploads.first().first, QStringLiteral("Archivo"));
        EXPECT_EQ(sent.last().uploads.first().second, c.bytes);
        // The version row is replaced; the catalogue gets the program when the list closes.
        EXPECT_EQ(valor(f, "ItemId"), QStringLiteral("2"));
        EXPECT_EQ(valor(f, "Estado"), QStringLiteral("CE"));
        EXPECT_EQ(valor(f, "IndAnexo"), QStringLiteral("1"));
        EXPECT_EQ(f->tbDatos()->RecordCount(), 3);
        ASSERT_TRUE(f->Close());
        EXPECT_EQ(results(QStringLiteral("TfrmProgramAdminVers")), (QStringList{"Programa", "Operacion=1"}));
    }
}

TEST_F(VersionsTest, SourcesGoWithTheirNameAndAnAttachmentComesBackIntoTemp)
{
    uploadReply("TConsole.ActualizarProgramaVerDocumento", Reply().table("result", kVersionCols, {version(2, "AC", 55, 31)}));
    CatalogListForm* f = openVersions();
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "ItemId", 2));
    messages.answerFile(write(QStringLiteral("src/fuentes.zip"), "ZIP"));
    ASSERT_TRUE(run(f, QStringLiteral("acAdjuntarFte")));
    const StandInRequest sent = calls("TConsole.ActualizarProgramaVerDocumento").last();
    EXPECT_EQ(sent.paramLines().mid(0, 3), (QStringList{"ProgramaId=5", "ItemId=2", "NombreArch=fuentes.zip"}));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().second, QByteArray("ZIP"));
    EXPECT_EQ(valor(f, "IndAnexo"), QStringLiteral("1"));

    StandInReply r = StandInReply::object(Reply().value("files", 1).value("Nombre", "..\\otra\\v2.zip").json());
    r.files[QStringLiteral("Archivo")] = QByteArray("ZIPDATA");
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), r);
    // A row without an attachment does nothing; the attachment cell downloads.
    ASSERT_TRUE(selectRow(f, "ItemId", 3));
    dblClickCell(f->tvDatos, 2, QStringLiteral("tvDatosIndAnexo"));
    EXPECT_TRUE(calls("TConsole.getArchivoAdjunto").isEmpty());
    dblClickCell(f->tvDatos, 0, QStringLiteral("tvDatosIndAnexo"));
    ASSERT_EQ(calls("TConsole.getArchivoAdjunto").size(), 1);
    EXPECT_EQ(lastParams("TConsole.getArchivoAdjunto"), (QStringList{"ArchivoId=8", "ItemId=1"}));
    QFile saved(ProgramFolder::subFolder(QStringLiteral("Temp")) + QStringLiteral("v2.zip"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("ZIPDATA"));
    EXPECT_EQ(desktop.folders.size(), 1);
}

// An upload whose reply brings no row leaves the version's row as it was, and the
// catalogue gets no empty program to put over its own row.
TEST_F(VersionsTest, AnUploadWhoseReplyBringsNoRowLeavesTheVersionAndTheCatalogueAsTheyWere)
{
    const QStringList kLibCols{"ProgramaId:I", "CodigoProg", "NombreProg", "VersionId", "TicketId:I", "NombreUsr"};
    uploadReply("TConsole.ActualizarProgramaLib",
                Reply().table("result", kVersionCols, {}).table("Programa", kLibCols, {}));
    uploadReply("TConsole.ActualizarProgramaVerDocumento", Reply().table("result", kVersionCols, {}));
    const QString library = write(QStringLiteral("lib/programadmin.bpl"), marked("2.0.0.0"));
    for (const char* accion : {"acAdjuntarPrg", "acAdjuntarFte"}) {
        SCOPED_TRACE(accion);
        CatalogListForm* f = openVersions();
        ASSERT_TRUE(f);
        ASSERT_TRUE(selectRow(f, "ItemId", 2));
        messages.answerFile(library);
        ASSERT_TRUE(run(f, QString::fromLatin1(accion)));
        EXPECT_EQ(valor(f, "ItemId"), QStringLiteral("2"));
        EXPECT_EQ(valor(f, "VersionId"), QStringLiteral("4.0.2"));
        EXPECT_EQ(valor(f, "Estado"), QStringLiteral("AC"));
        EXPECT_EQ(f->tbDatos()->RecordCount(), 3);
        ASSERT_TRUE(f->Close());
        EXPECT_TRUE(results(QStringLiteral("TfrmProgramAdminVers")).isEmpty());
    }
    EXPECT_EQ(calls("TConsole.ActualizarProgramaLib").size(), 1);
    EXPECT_EQ(calls("TConsole.ActualizarProgramaVerDocumento").size(), 1);
}

// An upload whose reply names no version changes none, even after an earlier upload's
// version that the list read again no longer shows.
TEST_F(VersionsTest, AnUploadWithoutTheVersionAfterAnotherVersionsRowChangesNone)
{
    const QString library = write(QStringLiteral("lib/programadmin.bpl"), marked("2.0.0.0"));
    for (const char* accion : {"acAdjuntarPrg", "acAdjuntarFte"}) {
        SCOPED_TRACE(accion);
        reply("TConsole.getVersionesProg", versiones("1.9.0.0", 55));
        uploadReply("TConsole.ActualizarProgramaVerDocumento",
                    Reply().table("result", kVersionCols, {version(2, "AC", 55, 31)}));
        CatalogListForm* f = openVersions();
        ASSERT_TRUE(f);
        ASSERT_TRUE(selectRow(f, "ItemId", 2));
        messages.answerFile(library);
        ASSERT_TRUE(run(f, QStringLiteral("acAdjuntarFte")));
        reply("TConsole.getVersionesProg",
              Reply()
                  .table("result", kVersionCols, {version(3, "CE", 40), version(4, "AC", 55)})
                  .table("Programa", kProgramCols,
                         {{5, "PROGRAMADMIN.BPL", "ADMINISTRADOR DE PROGRAMAS", "1.9.0.0", 55, "LUIS GOMEZ"}}));
        StringList none;
        f->doUpdateForm(none);
        uploadReply("TConsole.ActualizarProgramaLib", Reply().value("Total", 0));
        uploadReply("TConsole.ActualizarProgramaVerDocumento", Reply().value("Total", 0));
        ASSERT_TRUE(selectRow(f, "ItemId", 4));
        messages.answerFile(library);
        ASSERT_TRUE(run(f, QString::fromLatin1(accion)));
        EXPECT_EQ(moduletest::rowsOf(*f->tbDatos(), {"ItemId", "VersionId", "AnexosId"}),
                  (QStringList{"3|4.0.3|0", "4|4.0.4|0"}));
        f->Close();
    }
    EXPECT_EQ(calls("TConsole.ActualizarProgramaLib").size(), 1);
    EXPECT_EQ(calls("TConsole.ActualizarProgramaVerDocumento").size(), 3);
}

// ---------------------------------------------------------------- the version editor

class VersionEditorTest : public VersionsTest {
protected:
    void SetUp() override
    {
        VersionsTest::SetUp();
        reply("TConsole.getVersionProg",
              Reply()
                  .table("result", kVersionCols, {version(2, "AC", 55)})
                  .table("Programa", kProgramCols, {{5, "PROGRAMADMIN.BPL", "ADMIN", "1.9.0.0", 55, "LUIS GOMEZ"}}));
        server.on(QStringLiteral("TConsole.getSolicitudVers"), {{"TicketId", "404"}},
                  StandInReply::object(Reply().table("result", kRequestCols, {}).json()));
        server.on(QStringLiteral("TConsole.getSolicitudVers"), {{"TicketId", "60"}},
                  StandInReply::object(Reply().table("result", kRequestCols, {{60, "CE", 7, "ANA", "CERRADA"}}).json()));
        server.on(QStringLiteral("TConsole.getSolicitudVers"), {{"TicketId", "61"}},
                  StandInReply::object(Reply().table("result", kRequestCols, {{61, "AC", 0, "", "SIN RESPONSABLE"}}).json()));
        server.on(QStringLiteral("TConsole.getSolicitudVers"), {{"TicketId", "62"}},
                  StandInReply::object(Reply().table("result", kRequestCols, {{62, "AC", 9, "PEDRO RUIZ", "NUEVO INFORME"}}).json()));
        reply("TConsole.ActualizarVersionProg", Reply().table("result", kVersionCols, {version(4, "AC", 62)}));
    }
    static RichTextEdit* texto(TfrmBase& e) { return find<RichTextEdit>(&e, QStringLiteral("edDescripcion")); }
    static QString label(TfrmBase& e, const char* name) { return find<QLabel>(&e, QString::fromLatin1(name))->text(); }
};

TEST_F(VersionEditorTest, TheRequestIsCheckedAsItIsLeft)
{
    CatalogListForm* f = openVersions();
    ASSERT_TRUE(f);
    bool checked = false;
    onModal("TfrmProgramAdminVerE", [&](TfrmBase& e) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(e);
        // A new version takes the program's request and its user.
        EXPECT_EQ(ed.tbRegistro()->FieldByName("TicketId")->AsInteger(), 55);
        EXPECT_EQ(ed.tbRegistro()->FieldByName("NombreEje")->AsString(), QStringLiteral("LUIS GOMEZ"));
        EXPECT_EQ(ed.tbRegistro()->FieldByName("ProgramaId")->AsInteger(), 5);
        struct Case {
            const char* typed;
            QString error;
            bool called;
        };
        const QList<Case> cases{
            {"404", QStringLiteral("La Solicitud especificada no es un número de solicitud válido"), true},
            {"60", QStringLiteral("El número de solicitud especificado no se encuentra Abierto"), true},
            {"61", QStringLiteral("El número de solicitud especificado no tiene Responsable asignado"), true},
            {"0", QString(), false},
            {"abc", QString(), false},
        };
        for (const Case& c : cases) {
            // Each starts from an accepted request, so the clearing shows.
            ASSERT_EQ(typeAndLeave(&e, QStringLiteral("dbTicketId"), QStringLiteral("62")), QString());
            EXPECT_EQ(label(e, "lbAsunto"), QStringLiteral("NUEVO INFORME"));
            EXPECT_EQ(ed.tbRegistro()->FieldByName("ResponsId")->AsInteger(), 9);
            EXPECT_EQ(ed.tbRegistro()->FieldByName("NombreEje")->AsString(), QStringLiteral("PEDRO RUIZ"));
            const int before = int(calls("TConsole.getSolicitudVers").size());
            EXPECT_EQ(typeAndLeave(&e, QStringLiteral("dbTicketId"), QString::fromLatin1(c.typed)), c.error) << c.typed;
            EXPECT_EQ(int(calls("TConsole.getSolicitudVers").size()), before + (c.called ? 1 : 0)) << c.typed;
            if (c.called)
                EXPECT_EQ(lastParams("TConsole.getSolicitudVers"), QStringList{QStringLiteral("TicketId=") + c.typed});
            EXPECT_EQ(label(e, "lbAsunto"), QString()) << c.typed;
            EXPECT_TRUE(ed.tbRegistro()->FieldByName("NombreEje")->AsString().isEmpty()) << c.typed;
        }
        checked = true;
        fd::clickButton(&e, QStringLiteral("btCerrar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    EXPECT_TRUE(checked);
    EXPECT_EQ(lastParams("TConsole.getVersionProg"), (QStringList{"ProgramaId=5", "ItemId=1"}));
}

TEST_F(VersionEditorTest, TheDescriptionNeedsTenCharactersAndTravelsAsRichText)
{
    CatalogListForm* f = openVersions();
    ASSERT_TRUE(f);
    bool saved = false;
    onModal("TfrmProgramAdminVerE", [&](TfrmBase& e) {
        ASSERT_EQ(typeAndLeave(&e, QStringLiteral("dbTicketId"), QStringLiteral("62")), QString());
        texto(e)->setPlainText(QStringLiteral("123456789"));
        fd::clickButton(&e, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado un texto para la Anotación"));
        EXPECT_TRUE(calls("TConsole.ActualizarVersionProg").isEmpty());
        // An emptied request is refused after the description.
        texto(e)->setPlainText(QStringLiteral("1234567890"));
        ASSERT_EQ(typeAndLeave(&e, QStringLiteral("dbTicketId"), QString()), QString());
        fd::clickButton(&e, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado un número de Solicitud"));
        EXPECT_TRUE(calls("TConsole.ActualizarVersionProg").isEmpty());
        ASSERT_EQ(typeAndLeave(&e, QStringLiteral("dbTicketId"), QStringLiteral("62")), QString());
        fd::clickButton(&e, QStringLiteral("btAceptar"));
        saved = true;
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    ASSERT_TRUE(saved);
    ASSERT_EQ(calls("TConsole.ActualizarVersionProg").size(), 1);
    const QVariantMap registro = savedRecord(QStringLiteral("TConsole.ActualizarVersionProg"));
    EXPECT_TRUE(registro.value("Descripcion").toString().startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_EQ(registro.value("TicketId").toInt(), 62);
    EXPECT_EQ(registro.value("ResponsId").toInt(), 9);
    EXPECT_EQ(lastParams("TConsole.ActualizarVersionProg").last(), QStringLiteral("Operacion=0"));
    EXPECT_EQ(results(QStringLiteral("TfrmProgramAdminVerE")), (QStringList{"Opcion", "Operacion=0"}));
    // The stored row joins the list.
    EXPECT_EQ(f->tbDatos()->RecordCount(), 4);
    EXPECT_EQ(valor(f, "ItemId"), QStringLiteral("4"));
}

TEST_F(VersionEditorTest, DeletingShowsTheVersionReadOnlyAndEditingKeepsItsRequest)
{
    reply("TConsole.getVersionProg",
          Reply()
              .table("result", kVersionCols,
                     {{5, 2, naive::dateTime(2024, 3, 2), "4.0.2", "CAMBIO", QString::fromLatin1(R"({\rtf1\ansi Texto guardado de la version\par})"),
                       62, "NUEVO INFORME", 9, "PEDRO RUIZ", "AC", 0}})
              .table("Programa", kProgramCols, {{5, "PROGRAMADMIN.BPL", "ADMIN", "1.9.0.0", 55, "LUIS GOMEZ"}}));
    CatalogListForm* f = openVersions();
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "ItemId", 2));
    onModal("TfrmProgramAdminVerE", [&](TfrmBase& e) {
        EXPECT_EQ(e.Caption(), QStringLiteral("Eliminar Versión?"));
        EXPECT_FALSE(find<QWidget>(&e, QStringLiteral("dbVersionId"))->isEnabled());
        EXPECT_TRUE(texto(e)->isReadOnly());
        EXPECT_EQ(texto(e)->plainText(), QStringLiteral("Texto guardado de la version"));
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acEliminar")));
    EXPECT_EQ(lastParams("TConsole.ActualizarVersionProg").last(), QStringLiteral("Operacion=2"));
    EXPECT_EQ(lastParams("TConsole.getVersionProg"), (QStringList{"ProgramaId=5", "ItemId=2"}));

    onModal("TfrmProgramAdminVerE", [&](TfrmBase& e) {
        EXPECT_FALSE(find<QWidget>(&e, QStringLiteral("dbTicketId"))->isEnabled());
        EXPECT_TRUE(find<QWidget>(&e, QStringLiteral("dbResumen"))->isEnabled());
        fd::clickButton(&e, QStringLiteral("btCerrar"));
    });
    ASSERT_TRUE(selectRow(f, "ItemId", 1));
    ASSERT_TRUE(run(f, QStringLiteral("acEditar")));
}

TEST_F(VersionEditorTest, TheBarFormatsTheSelectionAndCyclesTheAlignment)
{
    RecordingFontDialogService fonts;
    ScopedFontDialogService scoped(fonts);
    CatalogListForm* f = openVersions();
    ASSERT_TRUE(f);
    bool checked = false;
    onModal("TfrmProgramAdminVerE", [&](TfrmBase& e) {
        RichTextEdit* t = texto(e);
        t->setPlainText(QStringLiteral("uno dos"));
        QTextCursor c = t->editor()->textCursor();
        c.setPosition(0);
        c.setPosition(3, QTextCursor::KeepAnchor);
        t->editor()->setTextCursor(c);
        ASSERT_TRUE(run(&e, QStringLiteral("acNegrilla")));
        const RtfDocument doc = t->document();
        ASSERT_FALSE(doc.paragraphs.isEmpty());
        ASSERT_GE(doc.paragraphs.first().runs.size(), 2);
        EXPECT_TRUE(doc.paragraphs.first().runs.at(0).format.bold);
        EXPECT_EQ(doc.paragraphs.first().runs.at(0).text, QStringLiteral("uno"));
        EXPECT_FALSE(doc.paragraphs.first().runs.at(1).format.bold);
        // Toggled again it goes.
        ASSERT_TRUE(run(&e, QStringLiteral("acNegrilla")));
        EXPECT_FALSE(t->document().paragraphs.first().runs.at(0).format.bold);

        QList<RtfAlign> seen;
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(run(&e, QStringLiteral("acAlineacion")));
            seen << t->document().paragraphs.first().align;
        }
        EXPECT_EQ(seen, (QList<RtfAlign>{RtfAlign::Center, RtfAlign::Right, RtfAlign::Left, RtfAlign::Center}));

        QFont courier(QStringLiteral("Courier New"));
        courier.setPointSize(14);
        fonts.answer(courier);
        ASSERT_TRUE(run(&e, QStringLiteral("acFuente")));
        EXPECT_EQ(t->document().paragraphs.first().runs.at(0).format.font, QStringLiteral("Courier New"));
        EXPECT_EQ(t->document().paragraphs.first().runs.at(0).format.halfPoints, 28);
        checked = true;
        fd::clickButton(&e, QStringLiteral("btCerrar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    EXPECT_TRUE(checked);
}

// ---------------------------------------------------------------- the changes file

TEST_F(VersionsTest, TheChangesOfAVersionAreSavedBesideTheProgramAndOpened)
{
    TfrmBase* f = open(QStringLiteral("TfrmProgramAdminCamV"));
    ASSERT_TRUE(f);
    fd::clickButton(f, QStringLiteral("btGenerar"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado la Versión"));
    EXPECT_TRUE(calls("TConsole.GenerarCambiosVersion").isEmpty());

    const QString folder = ProgramFolder::subFolder(QStringLiteral("Descargas")) + QStringLiteral("CambiosVersion/");
    QDir().mkpath(folder);
    {
        QFile old(folder + QStringLiteral("CV_4.0.28.txt"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("un archivo anterior mucho mas largo que el nuevo");
    }
    struct Case {
        const char* typed;
        QByteArray bytes;
        const char* file;   // "" = none written
    };
    for (const Case& c : {Case{"4.0.28", "CAMBIOS 4.0.28\r\n", "CV_4.0.28.txt"}, Case{"4.0/28", "OTROS", "CV_4.0_28.txt"},
                          Case{"4.0.99", QByteArray(), ""}}) {
        StandInReply r = StandInReply::object(Reply().value("files", 1).json());
        r.files[QStringLiteral("Archivo")] = c.bytes;
        server.on(QStringLiteral("TConsole.GenerarCambiosVersion"), r);
        desktop.opened.clear();
        find<TextEdit>(f, QStringLiteral("edVersion"))->setText(QString::fromLatin1(c.typed));
        fd::clickButton(f, QStringLiteral("btGenerar"));
        EXPECT_EQ(lastParams("TConsole.GenerarCambiosVersion"), QStringList{QStringLiteral("VersionId=") + c.typed});
        if (!*c.file) {
            EXPECT_EQ(messages.lastText(), QStringLiteral("No se encontró registros para la Versión 4.0.99"));
            EXPECT_FALSE(QFile::exists(folder + QStringLiteral("CV_4.0.99.txt")));
            EXPECT_TRUE(desktop.opened.isEmpty());
            continue;
        }
        QFile saved(folder + QString::fromLatin1(c.file));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << c.file;
        EXPECT_EQ(saved.readAll(), c.bytes);
        EXPECT_EQ(desktop.opened, QStringList{saved.fileName()});
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"CV_4.0.28.txt", "CV_4.0_28.txt"}));
}

} // namespace
} // namespace programadmin

namespace programadmin {
namespace {

// ---------------------------------------------------------------- the changes report

class ChangesReportTest : public ProgramAdminFixture {
protected:
    void SetUp() override
    {
        ProgramAdminFixture::SetUp();
        report::ReportUi::setInstance(&ui);
        reply("TConsole.GenerarCambiosVersion",
              Reply()
                  .table("result", {"VersionId", "Producto:I", "FechaIng:D", "CodigoProg"},
                         {{"4.0.30", 4, naive::dateTime(2024, 3, 5), "B"},
                          {"4.0.29", 4, naive::dateTime(2024, 3, 9), "A"},
                          {"4.0.30", 1, naive::dateTime(2024, 3, 7), "C"},
                          {"4.0.30", 4, naive::dateTime(2024, 3, 1), "D"}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA"}}));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ProgramAdminFixture::TearDown();
    }
    report::RecordingReportUi ui;
};

TEST_F(ChangesReportTest, ThePrintRemembersItsTextsAndBindsTheChangesInVersionOrder)
{
    QPointer<TfrmBase> f = open(QStringLiteral("TfrmProgramAdminIVer"));
    ASSERT_TRUE(f);
    // A first use: the usual version and no dates; designing needs "DSG".
    EXPECT_EQ(find<TextEdit>(f, QStringLiteral("edVersion"))->text(), QStringLiteral("4.0.28"));
    EXPECT_TRUE(find<DateEdit>(f, QStringLiteral("edFechaIni"))->isNull());
    EXPECT_TRUE(find<DateEdit>(f, QStringLiteral("edFechaFin"))->isNull());
    EXPECT_FALSE(action(f, QStringLiteral("acDiseno"))->isEnabled());

    find<TextEdit>(f, QStringLiteral("edVersion"))->setText(QStringLiteral("4.0.30"));
    find<DateEdit>(f, QStringLiteral("edFechaIni"))->setDate(naive::dateTime(2024, 3, 1));
    find<DateEdit>(f, QStringLiteral("edFechaFin"))->setDate(naive::dateTime(2024, 3, 31));
    ASSERT_TRUE(run(f, QStringLiteral("acPreliminar")));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParamNames("TConsole.GenerarCambiosVersion"), (QStringList{"Version", "FechaIni", "FechaFin"}));
    EXPECT_EQ(lastParams("TConsole.GenerarCambiosVersion").first(), QStringLiteral("Version=4.0.30"));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Versiones", "Empresa"}));
    QStringList order;
    TClientDataSet* cambios = f->findChild<ModuleData*>()->dataset(QStringLiteral("tbTrabajo"));
    for (cambios->First(); !cambios->Eof(); cambios->Next())
        order << cambios->FieldByName("CodigoProg")->AsString();
    EXPECT_EQ(order, (QStringList{"A", "C", "D", "B"}));
    // A preview leaves the dialog open; a print closes it.
    ASSERT_TRUE(f);
    ASSERT_TRUE(run(f, QStringLiteral("acImprimir")));
    fd::processEvents();
    EXPECT_FALSE(f && f->isVisible());
    ASSERT_EQ(ui.entries.size(), 2u);
    EXPECT_EQ(ui.entries[1].kind, report::RecordingReportUi::Kind::Print);

    // Reopened, it shows what was printed last.
    QPointer<TfrmBase> g = open(QStringLiteral("TfrmProgramAdminIVer"));
    ASSERT_TRUE(g);
    EXPECT_EQ(find<TextEdit>(g, QStringLiteral("edVersion"))->text(), QStringLiteral("4.0.30"));
    EXPECT_EQ(find<DateEdit>(g, QStringLiteral("edFechaIni"))->Date().date(), QDate(2024, 3, 1));
    EXPECT_EQ(find<DateEdit>(g, QStringLiteral("edFechaFin"))->Date().date(), QDate(2024, 3, 31));

    // A server error leaves it open with nothing printed.
    server.on(QStringLiteral("TConsole.GenerarCambiosVersion"), StandInReply::exception(QStringLiteral("sin datos")));
    run(g, QStringLiteral("acImprimir"));
    fd::processEvents();
    EXPECT_TRUE(g && g->isVisible());
    EXPECT_EQ(ui.entries.size(), 2u);
}

// A second preview whose reply names no changes nor company prints none of the first's.
TEST_F(ChangesReportTest, ASecondPreviewWhoseReplyNamesNothingPrintsNoneOfTheFirsts)
{
    QPointer<TfrmBase> f = open(QStringLiteral("TfrmProgramAdminIVer"));
    ASSERT_TRUE(f);
    ASSERT_TRUE(run(f, QStringLiteral("acPreliminar")));
    ModuleData* data = f->findChild<ModuleData*>();
    ASSERT_EQ(data->dataset(QStringLiteral("tbTrabajo"))->RecordCount(), 4);
    reply("TConsole.GenerarCambiosVersion", Reply().value("Total", 0));
    find<TextEdit>(f, QStringLiteral("edVersion"))->setText(QStringLiteral("4.0.31"));
    ASSERT_TRUE(run(f, QStringLiteral("acPreliminar")));
    ASSERT_EQ(calls("TConsole.GenerarCambiosVersion").size(), 2);
    EXPECT_EQ(lastParams("TConsole.GenerarCambiosVersion").first(), QStringLiteral("Version=4.0.31"));
    for (const char* name : {"tbTrabajo", "tbEmpresa"}) {
        TClientDataSet* ds = data->dataset(QString::fromLatin1(name));
        EXPECT_EQ(ds->Active() ? ds->RecordCount() : 0, 0) << name;
    }
}

} // namespace
} // namespace programadmin
