// The authorisations of a program: the two lists and the twin editors of a user's and a
// profile's options, driven through their actions against the stand-in.
#include "shell/home/tests/HomeFixture.h"

#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

namespace {

using namespace hometest;
namespace fd = formdriver;
using formdriver::Reply;

// What differs between the user and the profile editors, as the tests see it.
struct Twin {
    const char* page;           // the list's page
    const char* newAction, *editAction, *deleteAction;
    const char* editorClass;
    const char* caption;
    const char* edit;           // the code's combo
    const char* label;
    const char* idField, *codeField, *nameField;
    const char* optionsMethod;
    const char* checkMethod;
    const char* checkParam;
    const char* invalid;
    const char* required;
    const char* saveMethod;
};

const Twin kTwins[] = {
    {"tsUsuarios", "acNuevo", "acEditar", "acEliminar", "TfrmPermUser", "Autorización Usuario", "edUsuarioId",
     "lbUsuarioId", "UsuarioId", "CodigoUsr", "NombreUsr", "TConsole.getAutorizaProgUser", "TConsole.getUsuarioGenXCod",
     "CodigoUsr", "El código de usuario especificado no es un usuario válido",
     "No se ha especificado el usuario/perfil al cual se desea asignar el permiso", "TConsole.ActualizarAutorizaUser"},
    {"tsPerfiles", "acNuevoPrf", "acEditarPrf", "acEliminarPrf", "TfrmPermPerf", "Autorización Perfíl", "edPerfilId",
     "lbPerfilId", "PerfilId", "CodigoPrf", "NombrePrf", "TConsole.getAutorizaProgPrf", "TConsole.getPerfilXCod",
     "CodigoPrf", "El código de Perfíl especificado no es un perfíl válido",
     "No se ha especificado el perfíl al cual se desea asignar el permiso", "TConsole.ActualizarAutorizaPrf"},
};

class Permissions : public HomeTest {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        reply(QStringLiteral("TConsole.getAutorizaPrograma"),
              Reply()
                  .table(QStringLiteral("result"), {"UsuarioId:I", "CodigoUsr", "NombreUsr", "Autorizado:S1"},
                         {{7, "APEREZ", "ANA PEREZ", "S"}, {8, "LDIAZ", "LUIS DIAZ", "N"}})
                  .table(QStringLiteral("perfiles"), {"PerfilId:I", "CodigoPrf", "NombrePrf", "Autorizado:S1"},
                         {{3, "MEDICO", "MEDICO GENERAL", "S"}}));
        const QByteArray options = Reply().table(QStringLiteral("result"), {"CodigoItem", "NombreItem", "Autorizado:S1"},
                                                 {{"RUN", "Ejecutar", "S"}, {"MOD", "Modificar", ""}, {"DEL", "Eliminar", "N"}});
        reply(QStringLiteral("TConsole.getAutorizaProgUser"), options);
        reply(QStringLiteral("TConsole.getAutorizaProgPrf"), options);
    }
    TfrmBase* openList()
    {
        TfrmBase* f = open(QStringLiteral("TfrmPerm"), {QStringLiteral("ProgramaId=12"), QStringLiteral("NombrePrg=Comprobantes")});
        EXPECT_NE(f, nullptr) << s(messages.texts().join('|'));
        return f;
    }
    TClientDataSet* list(TfrmBase* f, const Twin& t)
    {
        return fd::find<TClientDataSet>(f, QString(t.page) == QLatin1String("tsUsuarios") ? QStringLiteral("tbPermisoUsr")
                                                                                           : QStringLiteral("tbPermisoPrf"));
    }
    void go(TfrmBase* f, const Twin& t)
    {
        fd::find<PageControl>(f, QStringLiteral("pcDatos"))->setActivePage(fd::find<QWidget>(f, QString::fromLatin1(t.page)));
    }
};

TEST_F(Permissions, TheListShowsTheProgramsUsersAndProfiles)
{
    TfrmBase* f = openList();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getAutorizaPrograma")), QStringList{QStringLiteral("ProgramaId=12")});
    EXPECT_EQ(s(f->Caption()), "Autorizaciones para: Comprobantes");
    EXPECT_EQ(fd::find<GridView>(f, QStringLiteral("tvDatos"))->recordCount(), 2);
    EXPECT_EQ(fd::find<GridView>(f, QStringLiteral("tvPerfil"))->recordCount(), 1);
    EXPECT_EQ(s(fd::find<GridView>(f, QStringLiteral("tvPerfil"))->columnByField(QStringLiteral("CodigoPrf"))->Caption()), "Perfíl");

    // Editing and removing need a row.
    reply(QStringLiteral("TConsole.getAutorizaPrograma"),
          Reply().table(QStringLiteral("result"), {"UsuarioId:I", "CodigoUsr", "NombreUsr", "Autorizado:S1"}, {})
              .table(QStringLiteral("perfiles"), {"PerfilId:I", "CodigoPrf", "NombrePrf", "Autorizado:S1"}, {}));
    TfrmBase* empty = openList();
    for (const char* name : {"acEditar", "acEliminar", "acEditarPrf", "acEliminarPrf"}) {
        Action* a = fd::find<Action>(empty, QString::fromLatin1(name));
        a->update();
        EXPECT_FALSE(a->isEnabled()) << name;
    }
    Action* nuevo = fd::find<Action>(empty, QStringLiteral("acNuevoPrf"));
    nuevo->update();
    EXPECT_TRUE(nuevo->isEnabled());
    EXPECT_EQ(nuevo->shortcut(), QKeySequence(Qt::Key_Insert));
    EXPECT_EQ(s(nuevo->toolTip()), "Agregar permiso a Cargo");
}

TEST_F(Permissions, RemovingSendsOperationTwoReadOnlyAndTakesTheRowAway)
{
    for (const Twin& t : kTwins) {
        SCOPED_TRACE(t.editorClass);
        TfrmBase* f = openList();
        go(f, t);
        TClientDataSet* rows = list(f, t);
        const int before = rows->RecordCount();
        rows->First();
        const int id = rows->FieldByName(QString::fromLatin1(t.idField))->AsInteger();
        reply(QString::fromLatin1(t.saveMethod), Reply().table(QStringLiteral("result"), {t.idField}, {{id}}));
        onModal(QString::fromLatin1(t.editorClass), [&](TfrmBase& e) {
            EXPECT_EQ(s(e.Caption()), std::string("Eliminar ") + t.caption + "?");
            auto* code = fd::find<LookupComboBox>(&e, QString::fromLatin1(t.edit));
            EXPECT_FALSE(code->isEnabled());
            EXPECT_EQ(code->Tag(), id);
            EXPECT_FALSE(fd::find<GridView>(&e, QStringLiteral("tvDatos"))->isEnabled());
            EXPECT_FALSE(fd::find<Label>(&e, QString::fromLatin1(t.label))->text().isEmpty());
            fd::clickButton(&e, QStringLiteral("btAceptar"));
        });
        ASSERT_TRUE(fd::trigger(f, QString::fromLatin1(t.deleteAction)));
        fd::processEvents();
        EXPECT_EQ(lastParams(QString::fromLatin1(t.optionsMethod)),
                  QStringList({QStringLiteral("ProgramaId=12"), QStringLiteral("%1=%2").arg(t.idField).arg(id)}));
        const StandInRequest save = calls(QString::fromLatin1(t.saveMethod)).last();
        EXPECT_EQ(save.paramNames(), QStringList({QStringLiteral("Permisos"), QString::fromLatin1(t.idField), QStringLiteral("Operacion")}));
        EXPECT_EQ(s(save.param(QString::fromLatin1(t.idField))), std::to_string(id));
        EXPECT_EQ(s(save.param(QStringLiteral("Operacion"))), "2");
        EXPECT_EQ(rows->RecordCount(), before - 1);
        EXPECT_FALSE(rows->Locate(QString::fromLatin1(t.idField), QVariant(id)));
        EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('|'));
    }
}

// A permission the server stored is never stored twice: a list that fails to take it has
// its error shown, and the editor closes all the same.
TEST_F(Permissions, APermissionStoredWhoseOpenerFailsToTakeItClosesTheEditorOnce)
{
    for (const Twin& t : kTwins) {
        SCOPED_TRACE(t.editorClass);
        TfrmBase* f = openList();
        go(f, t);
        TClientDataSet* rows = list(f, t);
        rows->First();
        const int id = rows->FieldByName(QString::fromLatin1(t.idField))->AsInteger();
        reply(QString::fromLatin1(t.saveMethod), Reply().table(QStringLiteral("result"), {t.idField}, {{id}}));
        const int saves = calls(QString::fromLatin1(t.saveMethod)).size();
        bool open = true;
        int finished = 0;
        onModal(QString::fromLatin1(t.editorClass), [&](TfrmBase& e) {
            e.doCloseForm = [&finished](QObject*, StringList&) {
                ++finished;
                throw ServerError(QStringLiteral("Sin conexión"));
            };
            messages.clear();
            fd::clickButton(&e, QStringLiteral("btAceptar"));
            open = e.isVisible();
            if (open)
                e.Close(mrCancel);
        });
        ASSERT_TRUE(fd::trigger(f, QString::fromLatin1(t.deleteAction)));
        fd::processEvents();
        EXPECT_EQ(calls(QString::fromLatin1(t.saveMethod)).size(), saves + 1);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(messages.texts(), QStringList{"Server Error: Sin conexión"});
        EXPECT_FALSE(open) << "the editor stayed open on the permission stored";
    }
}

TEST_F(Permissions, AddingChecksTheCodeAndSendsEmptyOptionsAsNotAuthorised)
{
    for (const Twin& t : kTwins) {
        SCOPED_TRACE(t.editorClass);
        TfrmBase* f = openList();
        go(f, t);
        TClientDataSet* rows = list(f, t);
        const int before = rows->RecordCount();
        server.on(QString::fromLatin1(t.checkMethod), {{QString::fromLatin1(t.checkParam), QStringLiteral("NADIE")}},
                  Reply().table(QStringLiteral("result"), {t.idField, t.nameField}, {}));
        server.on(QString::fromLatin1(t.checkMethod), {{QString::fromLatin1(t.checkParam), QStringLiteral("JGOMEZ")}},
                  Reply().table(QStringLiteral("result"), {QString(t.idField) + ":I", t.nameField}, {{21, "JUAN GOMEZ"}}));
        reply(QString::fromLatin1(t.saveMethod),
              Reply().table(QStringLiteral("result"), {QString(t.idField) + ":I", t.codeField, t.nameField, "Autorizado:S1"},
                            {{21, "JGOMEZ", "JUAN GOMEZ", "S"}}));
        QStringList refusals;
        onModal(QString::fromLatin1(t.editorClass), [&](TfrmBase& e) {
            EXPECT_EQ(s(e.Caption()), t.caption);
            auto* code = fd::find<LookupComboBox>(&e, QString::fromLatin1(t.edit));
            EXPECT_TRUE(code->isEnabled());
            // Nothing chosen yet.
            fd::clickButton(&e, QStringLiteral("btAceptar"));
            // A code that is nobody's.
            code->setText(QStringLiteral("nadie"));
            code->setEditModified(true);
            fd::clickButton(&e, QStringLiteral("btAceptar"));
            refusals = messages.texts();
            EXPECT_TRUE(e.isVisible());
            code->setText(QStringLiteral("jgomez"));
            code->setEditModified(true);
            QString error;
            EXPECT_TRUE(DataEditor::of(code)->validateEdit(&error)) << s(error);
            EXPECT_EQ(code->Tag(), 21);
            EXPECT_EQ(s(fd::find<Label>(&e, QString::fromLatin1(t.label))->text()), "JUAN GOMEZ");
            fd::clickButton(&e, QStringLiteral("btAceptar"));
        });
        messages.clear();
        ASSERT_TRUE(fd::trigger(f, QString::fromLatin1(t.newAction)));
        fd::processEvents();
        // (leaving the refused code says so too: each refusal counts once)
        refusals.removeDuplicates();
        EXPECT_EQ(refusals, QStringList({QString::fromUtf8(t.required), QString::fromUtf8(t.invalid)}));
        EXPECT_EQ(lastParams(QString::fromLatin1(t.optionsMethod)),
                  QStringList({QStringLiteral("ProgramaId=12"), QString(t.idField) + QStringLiteral("=0")}));
        const StandInRequest save = calls(QString::fromLatin1(t.saveMethod)).last();
        EXPECT_EQ(s(save.param(QString::fromLatin1(t.idField))), "21");
        EXPECT_EQ(s(save.param(QStringLiteral("Operacion"))), "0");
        QStringList sent;
        for (const QVariantMap& row : formdriver::tableRows(save.param(QStringLiteral("Permisos"))))
            sent << row.value(QStringLiteral("CodigoItem")).toString() + QLatin1Char('=') + row.value(QStringLiteral("Autorizado")).toString();
        EXPECT_EQ(sent, QStringList({"RUN=S", "MOD=N", "DEL=N"}));
        EXPECT_EQ(rows->RecordCount(), before + 1);
        EXPECT_TRUE(rows->Locate(QString::fromLatin1(t.idField), QVariant(21)));
    }
}

TEST_F(Permissions, ASaveAnsweredWithoutTheRowAddsNotTheCheckedCodesRow)
{
    for (const Twin& t : kTwins) {
        SCOPED_TRACE(t.editorClass);
        TfrmBase* f = openList();
        go(f, t);
        TClientDataSet* rows = list(f, t);
        const int before = rows->RecordCount();
        server.on(QString::fromLatin1(t.checkMethod), {{QString::fromLatin1(t.checkParam), QStringLiteral("JGOMEZ")}},
                  Reply().table(QStringLiteral("result"), {QString(t.idField) + ":I", t.codeField, t.nameField},
                                {{21, "JGOMEZ", "JUAN GOMEZ"}}));
        reply(QString::fromLatin1(t.saveMethod), "{}");
        bool closed = false;
        onModal(QString::fromLatin1(t.editorClass), [&](TfrmBase& e) {
            EXPECT_EQ(typeAndLeave(&e, QString::fromLatin1(t.edit), QStringLiteral("jgomez")), QString());
            fd::clickButton(&e, QStringLiteral("btAceptar"));
            closed = !e.isVisible();
        });
        messages.clear();
        ASSERT_TRUE(fd::trigger(f, QString::fromLatin1(t.newAction)));
        fd::processEvents();
        EXPECT_TRUE(closed);
        EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('|'));
        EXPECT_EQ(s(calls(QString::fromLatin1(t.saveMethod)).last().param(QString::fromLatin1(t.idField))), "21");
        // Nothing the server did not send as saved joins the list.
        EXPECT_EQ(rows->RecordCount(), before);
        EXPECT_FALSE(rows->Locate(QString::fromLatin1(t.idField), QVariant(21)));
    }
}

TEST_F(Permissions, ACodeTakenAwayAfterAValidOneLeavesNobodyToAuthorise)
{
    for (const Twin& t : kTwins) {
        SCOPED_TRACE(t.editorClass);
        TfrmBase* f = openList();
        go(f, t);
        const int before = calls(QString::fromLatin1(t.saveMethod)).size();
        server.on(QString::fromLatin1(t.checkMethod), {{QString::fromLatin1(t.checkParam), QStringLiteral("JGOMEZ")}},
                  Reply().table(QStringLiteral("result"), {QString(t.idField) + ":I", t.nameField}, {{21, "JUAN GOMEZ"}}));
        bool stillOpen = false;
        onModal(QString::fromLatin1(t.editorClass), [&](TfrmBase& e) {
            auto* code = fd::find<LookupComboBox>(&e, QString::fromLatin1(t.edit));
            code->setText(QStringLiteral("jgomez"));
            code->setEditModified(true);
            EXPECT_TRUE(DataEditor::of(code)->validateEdit());
            EXPECT_EQ(code->Tag(), 21);
            // The user empties the box again: the save has nobody to authorise.
            code->setText(QString());
            code->setEditModified(true);
            EXPECT_TRUE(DataEditor::of(code)->validateEdit());
            fd::clickButton(&e, QStringLiteral("btAceptar"));
            stillOpen = e.isVisible();
            e.Close();
        });
        messages.clear();
        ASSERT_TRUE(fd::trigger(f, QString::fromLatin1(t.newAction)));
        fd::processEvents();
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(t.required)});
        EXPECT_EQ(calls(QString::fromLatin1(t.saveMethod)).size(), before);
    }
}

TEST_F(Permissions, EditingKeepsWhoAndCopiesTheServersRow)
{
    TfrmBase* f = openList();
    TClientDataSet* rows = list(f, kTwins[0]);
    rows->Locate(QStringLiteral("UsuarioId"), QVariant(8));
    reply(QStringLiteral("TConsole.ActualizarAutorizaUser"),
          Reply().table(QStringLiteral("result"), {"UsuarioId:I", "CodigoUsr", "NombreUsr", "Autorizado:S1"},
                        {{8, "LDIAZ", "LUIS DIAZ", "S"}}));
    onModal(QStringLiteral("TfrmPermUser"), [&](TfrmBase& e) {
        EXPECT_FALSE(fd::find<LookupComboBox>(&e, QStringLiteral("edUsuarioId"))->isEnabled());
        EXPECT_EQ(s(fd::find<LookupComboBox>(&e, QStringLiteral("edUsuarioId"))->text()), "LDIAZ");
        auto* grid = fd::find<GridView>(&e, QStringLiteral("tvDatos"));
        EXPECT_TRUE(grid->isEnabled());
        GridColumn* autorizado = grid->columnByField(QStringLiteral("Autorizado"));
        EXPECT_TRUE(grid->toggleCheck(1, autorizado));   // MOD: empty -> S
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(f, QStringLiteral("acEditar")));
    fd::processEvents();
    const StandInRequest save = calls(QStringLiteral("TConsole.ActualizarAutorizaUser")).last();
    EXPECT_EQ(s(save.param(QStringLiteral("Operacion"))), "1");
    EXPECT_EQ(s(save.param(QStringLiteral("UsuarioId"))), "8");
    QStringList sent;
    for (const QVariantMap& row : formdriver::tableRows(save.param(QStringLiteral("Permisos"))))
        sent << row.value(QStringLiteral("Autorizado")).toString();
    EXPECT_EQ(sent, QStringList({"S", "S", "N"}));
    EXPECT_EQ(rows->RecordCount(), 2);
    ASSERT_TRUE(rows->Locate(QStringLiteral("UsuarioId"), QVariant(8)));
    EXPECT_EQ(s(rows->FieldByName(QStringLiteral("Autorizado"))->AsString()), "S");

    // A refusal of the server keeps the editor open with its message.
    server.on(QStringLiteral("TConsole.ActualizarAutorizaUser"), StandInReply::exception(QStringLiteral("Sin acceso")));
    bool stillOpen = false;
    onModal(QStringLiteral("TfrmPermUser"), [&](TfrmBase& e) {
        fd::clickButton(&e, QStringLiteral("btAceptar"));
        stillOpen = e.isVisible();
        e.Close();
    });
    messages.clear();
    ASSERT_TRUE(fd::trigger(f, QStringLiteral("acEditar")));
    fd::processEvents();
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Server Error: Sin acceso")});
}

} // namespace
