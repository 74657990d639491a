// The companies of a user: the list, removal after the question, the chooser by the
// administrator's type (any company by id for type 9, his own by name otherwise), a
// chooser left without a company, and the right to change users.
#include "admin/useradmin/tests/UserAdminFixture.h"

#include "platform/widgets/ToolBar.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/moduletest/EditorDriving.h"

#include <QPointer>
#include <QPushButton>

namespace useradmin {
namespace {

const QStringList kEmpresaCols{"EmpresaId:I", "NombreEmpr"};

class CompanyTest : public UserAdminFixture {
protected:
    void SetUp() override
    {
        UserAdminFixture::SetUp();
        // The user's companies, and the administrator's with his type.
        server.on(QStringLiteral("TConsole.getEmpresasUsuario"), {{"UsuarioId", "7"}},
                  Reply().table("result", kEmpresaCols, {{2, "CLINICA NORTE"}, {5, "LABORATORIO SUR"}}));
        administrador(5);
    }
    void administrador(int ATipo)
    {
        server.on(QStringLiteral("TConsole.getEmpresasUsuario"), {{"UsuarioId", "1"}},
                  Reply()
                      .table("result", kEmpresaCols, {{12, "ZONA FRANCA"}, {2, "CLINICA NORTE"}, {8, "IPS CENTRO"}})
                      .value("TipoUsr", ATipo));
    }
    CatalogListForm* openCompanies(const QStringList& lines = {QStringLiteral("UsuarioId=7")})
    {
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmUserAdminEmpr"), lines));
    }
    static QStringList nombres(CatalogListForm* f)
    {
        QStringList out;
        TClientDataSet* ds = f->tbDatos();
        for (ds->First(); !ds->Eof(); ds->Next())
            out << ds->FieldByName(QStringLiteral("NombreEmpr"))->AsString();
        ds->First();
        return out;
    }
};

TEST_F(CompanyTest, TheUsersCompaniesAreListedAndOneIsRemovedOnlyWhenConfirmed)
{
    CatalogListForm* f = openCompanies();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral("Empresas"));
    EXPECT_EQ(f->tbMenu->windowTitle(), QStringLiteral("Empresa"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getEmpresasUsuario")), QStringList{"UsuarioId=7"});
    EXPECT_EQ(nombres(f), (QStringList{"CLINICA NORTE", "LABORATORIO SUR"}));
    EXPECT_EQ(action(f, QStringLiteral("acNuevo"))->text(), QStringLiteral("Agregar"));
    EXPECT_EQ(action(f, QStringLiteral("acEliminar"))->text(), QStringLiteral("Retirar"));
    EXPECT_FALSE(action(f, QStringLiteral("acEditar"))->isVisible());
    EXPECT_EQ(action(f, QStringLiteral("acCerrar"))->shortcut(), QKeySequence(Qt::Key_Escape));

    reply(QStringLiteral("TConsole.RetirarEmprUsuario"), Reply().value("result", "ok"));
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(f, QStringLiteral("acEliminar")));
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Confirma Retirar la Empresa CLINICA NORTE?"));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.RetirarEmprUsuario")).isEmpty());
    EXPECT_EQ(f->tbDatos()->RecordCount(), 2);

    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acEliminar")));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.RetirarEmprUsuario")), (QStringList{"UsuarioId=7", "EmpresaId=2"}));
    EXPECT_EQ(nombres(f), QStringList{"LABORATORIO SUR"});

    // A refused removal keeps the row; the last one gone leaves Retirar off.
    server.on(QStringLiteral("TConsole.RetirarEmprUsuario"), StandInReply::exception(QStringLiteral("no")));
    messages.answerDialog(mrYes);
    run(f, QStringLiteral("acEliminar"));
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Server Error: no"));
    EXPECT_EQ(nombres(f), QStringList{"LABORATORIO SUR"});
    reply(QStringLiteral("TConsole.RetirarEmprUsuario"), Reply().value("result", "ok"));
    messages.answerDialog(mrYes);
    run(f, QStringLiteral("acEliminar"));
    EXPECT_EQ(f->tbDatos()->RecordCount(), 0);
    EXPECT_FALSE(action(f, QStringLiteral("acEliminar"))->isEnabled());
    EXPECT_TRUE(action(f, QStringLiteral("acNuevo"))->isEnabled());
}

TEST_F(CompanyTest, AListForNoUserDoesNotOpen)
{
    for (const QStringList& lines : {QStringList(), QStringList{"UsuarioId=x"}}) {
        try {
            openCompanies(lines);
            ADD_FAILURE() << "opened for no user";
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("no es un valor entero válido"))) << e.what();
        }
    }
    EXPECT_TRUE(calls(QStringLiteral("TConsole.getEmpresasUsuario")).isEmpty());
}

TEST_F(CompanyTest, AnAdministratorPicksOneOfHisCompaniesByNameAndItJoinsTheList)
{
    CatalogListForm* f = openCompanies();
    ASSERT_NE(f, nullptr);
    reply(QStringLiteral("TConsole.AgregarEmprUsuario"), Reply().table("result", kEmpresaCols, {{12, "ZONA FRANCA"}}));
    onModal(QStringLiteral("TfrmUserAdminEmpE"), [this](TfrmBase& e) {
        EXPECT_EQ(e.Caption(), QStringLiteral("Asociar Empresa"));
        EXPECT_EQ(lastParams(QStringLiteral("TConsole.getEmpresasUsuario")), QStringList{"UsuarioId=1"});
        auto* combo = find<ImageComboBox>(&e, QStringLiteral("cbEmpresaId"));
        EXPECT_FALSE(combo->isHidden());
        EXPECT_TRUE(find<LookupComboBox>(&e, QStringLiteral("edEmpresaId"))->isHidden());
        EXPECT_EQ(moduletest::comboTexts(*combo), (QStringList{"CLINICA NORTE", "IPS CENTRO", "ZONA FRANCA"}));
        // Nothing chosen: said, and nothing asked.
        fd::clickButton(&e, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.texts().last(), QStringLiteral("No se ha seleccionado una Empresa"));
        EXPECT_TRUE(calls(QStringLiteral("TConsole.AgregarEmprUsuario")).isEmpty());
        combo->setCurrentIndex(2);
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(QStringLiteral("TfrmUserAdminEmpE")), QStringList{"UsuarioId=7"});
    EXPECT_EQ(request(QStringLiteral("TfrmUserAdminEmpE"))->library, QStringLiteral("USERADMIN.BPL"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.AgregarEmprUsuario")), (QStringList{"UsuarioId=7", "EmpresaId=12"}));
    EXPECT_EQ(results(QStringLiteral("TfrmUserAdminEmpE")), QStringList{"Empresa"});
    EXPECT_EQ(nombres(f), (QStringList{"CLINICA NORTE", "LABORATORIO SUR", "ZONA FRANCA"}));

    // A reply that brings no company adds none of the administrator's listed before.
    reply(QStringLiteral("TConsole.AgregarEmprUsuario"), Reply().value("Mensaje", "Sin cambios"));
    onModal(QStringLiteral("TfrmUserAdminEmpE"), [](TfrmBase& e) {
        find<ImageComboBox>(&e, QStringLiteral("cbEmpresaId"))->setCurrentIndex(1);
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.AgregarEmprUsuario")), (QStringList{"UsuarioId=7", "EmpresaId=8"}));
    EXPECT_EQ(nombres(f), (QStringList{"CLINICA NORTE", "LABORATORIO SUR", "ZONA FRANCA"}));
}

// A company the server gave the user is never given twice: an opener that fails to take
// it has its error shown, and the dialog closes all the same.
TEST_F(CompanyTest, ACompanyGivenWhoseOpenerFailsToTakeItClosesTheDialogOnce)
{
    reply(QStringLiteral("TConsole.AgregarEmprUsuario"), Reply().table("result", kEmpresaCols, {{12, "ZONA FRANCA"}}));
    QPointer<TfrmBase> e = open(QStringLiteral("TfrmUserAdminEmpE"), {"UsuarioId=7"});
    ASSERT_NE(e, nullptr) << messages.texts().join('\n').toStdString();
    find<ImageComboBox>(e, QStringLiteral("cbEmpresaId"))->setCurrentIndex(2);
    int finished = 0;
    e->doCloseForm = [&finished](QObject*, StringList&) {
        ++finished;
        throw ServerError(QStringLiteral("Sin conexión"));
    };
    messages.clear();
    fd::clickButton(e, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_EQ(calls(QStringLiteral("TConsole.AgregarEmprUsuario")).size(), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(messages.texts(), QStringList{"Server Error: Sin conexión"});
    EXPECT_TRUE(!e || !e->isVisible()) << "the dialog stayed open on the company given";
    if (e && e->isVisible())
        e->Free();
}

TEST_F(CompanyTest, TheInstallationsAdministratorTypesAnyCompanysIdAndSeesItsName)
{
    administrador(9);
    TfrmBase* e = open(QStringLiteral("TfrmUserAdminEmpE"), {"UsuarioId=7"});
    ASSERT_NE(e, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(find<ImageComboBox>(e, QStringLiteral("cbEmpresaId"))->isHidden());
    EXPECT_FALSE(find<LookupComboBox>(e, QStringLiteral("edEmpresaId"))->isHidden());

    reply(QStringLiteral("TConsole.getDatosEmpresa"), Reply().table("result", kEmpresaCols, {}));
    EXPECT_EQ(typeAndLeave(e, QStringLiteral("edEmpresaId"), QStringLiteral("77")),
              QStringLiteral("El número de Empresa especificado no corresponde a una Empresa válida"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getDatosEmpresa")), QStringList{"EmpresaId=77"});
    // Emptied: Accept says nothing was chosen and asks nothing.
    typeAndLeave(e, QStringLiteral("edEmpresaId"), QString());
    fd::clickButton(e, QStringLiteral("btAceptar"));
    EXPECT_EQ(messages.texts().last(), QStringLiteral("No se ha seleccionado una Empresa"));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.AgregarEmprUsuario")).isEmpty());

    reply(QStringLiteral("TConsole.getDatosEmpresa"), Reply().table("result", kEmpresaCols, {{12, "ZONA FRANCA"}}));
    EXPECT_EQ(typeAndLeave(e, QStringLiteral("edEmpresaId"), QStringLiteral("12")), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getDatosEmpresa")), QStringList{"EmpresaId=12"});
    EXPECT_EQ(find<Label>(e, QStringLiteral("lbNombreEmpr"))->text(), QStringLiteral("ZONA FRANCA"));
    reply(QStringLiteral("TConsole.AgregarEmprUsuario"), Reply().table("result", kEmpresaCols, {{12, "ZONA FRANCA"}}));
    fd::clickButton(e, QStringLiteral("btAceptar"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.AgregarEmprUsuario")), (QStringList{"UsuarioId=7", "EmpresaId=12"}));
    EXPECT_TRUE(request(QStringLiteral("TfrmUserAdminEmpE"))->finished);
}

TEST_F(CompanyTest, AReplyWithoutTheAdministratorsTypeLeavesTheSessionsOwn)
{
    for (const int tipo : {9, 5}) {
        SCOPED_TRACE(tipo);
        sessionRow(QStringLiteral("TipoUsr"), tipo);
        server.on(QStringLiteral("TConsole.getEmpresasUsuario"), {{"UsuarioId", "1"}},
                  Reply().table("result", kEmpresaCols, {{12, "ZONA FRANCA"}}));
        TfrmBase* e = open(QStringLiteral("TfrmUserAdminEmpE"), {"UsuarioId=7"});
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(find<LookupComboBox>(e, QStringLiteral("edEmpresaId"))->isHidden(), tipo != 9);
        catalog->close(e);
    }
}

TEST_F(CompanyTest, WithoutTheRightToChangeUsersCompaniesAreNeitherGivenNorTakenAway)
{
    permisos(QStringLiteral("RUN=S,PER=S"));
    CatalogListForm* f = openCompanies();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(action(f, QStringLiteral("acNuevo"))->isEnabled());
    EXPECT_FALSE(action(f, QStringLiteral("acEliminar"))->isEnabled());
    run(f, QStringLiteral("acEliminar"));
    run(f, QStringLiteral("acNuevo"));
    EXPECT_EQ(request(QStringLiteral("TfrmUserAdminEmpE")), nullptr);
    EXPECT_TRUE(calls(QStringLiteral("TConsole.RetirarEmprUsuario")).isEmpty());
    EXPECT_EQ(f->tbDatos()->RecordCount(), 2);
}

} // namespace
} // namespace useradmin
