// The shell driven as a user drives it, against the stand-in server with the
// fixture folder that scripts/run --standin serves.
#include "shell/program/frmMainUnt.h"
#include "shell/program/dmMainUnt.h"
#include "shell/program/ProgramUpdateUnt.h"
#include "shell/common/UpdateCheckUnt.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/FormHost.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/EnterAsTab.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "platform/widgets/DataEditor.h"
#include "testing/formdriver/ReplyTables.h"
#include "testing/standin/StandInServer.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace fd = formdriver;

namespace {

const char* const kSid = "6b1f0c2e-standin-session-0001";
const char* const kRefused =
    "No esta autorizado para utilizar esta opción / programa. Consulte con el administrador de la aplicación por la "
    "autorización.";

std::string s(const QString& q) { return q.toStdString(); }

// The per-user values the program remembers ("registry").
QSettings userValues()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Talvex"), ProgramFolder::programName());
}

class Shell : public ::testing::Test {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(dir.isValid());
        // The remembered values of this run only: other test programs sign in at the same time.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
        userValues().clear();
        previousFolder = ProgramFolder::path();
        ProgramFolder::setPath(dir.path());
        QDir(dir.path()).mkpath(QStringLiteral("Modules"));
        const QString login =
            QDir(qEnvironmentVariable("QUORLA_TEST_BINARY_DIR")).filePath(QStringLiteral("bin/Modules/Login.bpl"));
        ASSERT_TRUE(QFile::copy(login, dir.filePath(QStringLiteral("Modules/Login.bpl")))) << s(login);

        server.loadFixtures(fixtures());
        server.start();
        const QString ini = getProgramIniFile();
        server.writeIni(ini);
        setIniParam(QStringLiteral("CLIENT"), QStringLiteral("EnterAsTab"), QStringLiteral("NO"), ini);
    }
    void TearDown() override
    {
        if (main) {
            main->setAttribute(Qt::WA_DeleteOnClose, false);
            messages.onUnscriptedDialog = [](const QString&, TMsgDlgType, TMsgDlgButtons) { return mrYes; };
            main->close();
            main.reset();
        }
        fd::processEvents();
        server.stop();
        userValues().clear();
        ProgramFolder::setPath(previousFolder);
    }

    // Starts the program's window; the sign-in tab is open.
    void start()
    {
        main = std::make_unique<TfrmMain>();
        fd::show(main.get());
    }
    template <class T = QWidget>
    T* find(const QString& name)
    {
        return fd::find<T>(main.get(), name);
    }
    // An older server (version 3.0, no company plan), and a user who types any company number.
    void olderServerAnyCompany()
    {
        server.on(QStringLiteral("TConsole.getPlanEmpresas4"),
                  StandInReply::object(R"({"Version":"3.0","result":{"table":[["EmpresaId",3,0],["NombreEmpr",1,100]],"data":[]}})"));
        server.on(QStringLiteral("TConsole.getEmpresasUsuario"),
                  StandInReply::object(R"({"TipoUsr":9,"result":{"table":[["EmpresaId",3,0],["NombreEmpr",1,100]],"data":[]}})"));
    }
    void signIn(const QString& user = QStringLiteral("APEREZ"), const QString& password = QStringLiteral("Secreto#1"))
    {
        find<TextEdit>(QStringLiteral("edUserId"))->setText(user);
        find<TextEdit>(QStringLiteral("edPassWd"))->setText(password);
        fd::clickButton(main.get(), QStringLiteral("btIngresar"));
        fd::processEvents();
    }
    // The company change of the main window, to company AEmpresaId with the user's password.
    void changeCompany(int AEmpresaId)
    {
        fd::whenModal([&](QWidget* modal) {
            ASSERT_NE(modal, nullptr);
            auto* combo = modal->findChild<ImageComboBox*>(QStringLiteral("cbEmpresaId"));
            combo->setItemIndex(combo->Items().indexOfValue(AEmpresaId));
            modal->findChild<TextEdit*>(QStringLiteral("edPassWd"))->setText(QStringLiteral("Secreto#1"));
            fd::clickButton(modal, QStringLiteral("btAceptar"));
        });
        ASSERT_TRUE(fd::trigger(main.get(), QStringLiteral("acEmpresa")));
        fd::processEvents();
    }
    QList<StandInRequest> calls(const QString& classMethod) const
    {
        QList<StandInRequest> out;
        for (const StandInRequest& r : server.requests())
            if (r.classMethod() == classMethod)
                out.append(r);
        return out;
    }
    QToolButton* ribbonItem(int itemMenuId) { return main->ribbon()->findItem(itemMenuId); }
    static QString fixtures()
    {
        return QDir(qEnvironmentVariable("QUORLA_SOURCE_DIR")).filePath(QStringLiteral("testing/fixtures/shell"));
    }
    // The next call of classMethod gets reply; later calls the fixture's again.
    // The reply of the next call of the method; later calls get the fixture's.
    void replyOnce(const QString& classMethod, const StandInReply& reply)
    {
        server.clearReplies();
        server.loadFixtures(fixtures());
        server.on(classMethod, reply);
        QFile fixture(QDir(fixtures()).filePath(classMethod + QStringLiteral(".json")));
        if (fixture.open(QIODevice::ReadOnly))
            server.queue(classMethod, StandInReply::object(fixture.readAll()));
    }

    QTemporaryDir dir;
    QString previousFolder;
    StandInServer server;
    RecordingMessageService messages;
    ScopedMessageService scoped{messages};
    std::unique_ptr<TfrmMain> main;
};

TEST_F(Shell, StartsWithSignInOnlyAndSignsIn)
{
    start();
    EXPECT_EQ(main->pages()->count(), 1);
    EXPECT_FALSE(main->acPeriodo->isEnabled()); // nothing to configure before sign-in
    EXPECT_FALSE(main->acEmpresa->isEnabled());
    ASSERT_EQ(calls(QStringLiteral("TConsole.getPlanEmpresas4")).size(), 1);
    const StandInRequest plan = calls(QStringLiteral("TConsole.getPlanEmpresas4")).first();
    EXPECT_EQ(s(plan.param(QStringLiteral("FiltroEmpr"))), "I");
    EXPECT_TRUE(find<ImageComboBox>(QStringLiteral("cbEmpresaId"))->isVisibleTo(main.get()));

    signIn();

    ASSERT_EQ(calls(QStringLiteral("TConsole.logIn4")).size(), 1);
    const StandInRequest login = calls(QStringLiteral("TConsole.logIn4")).first();
    EXPECT_EQ(login.paramNames(),
              QStringList({QStringLiteral("EmpresaId"), QStringLiteral("userId"), QStringLiteral("passWd"),
                           QStringLiteral("PCName")}));
    EXPECT_EQ(s(login.param(QStringLiteral("EmpresaId"))), "1");
    EXPECT_EQ(s(login.param(QStringLiteral("userId"))), "APEREZ");
    EXPECT_FALSE(login.param(QStringLiteral("PCName")).isEmpty());
    EXPECT_TRUE(login.sid.isEmpty());
    ASSERT_EQ(calls(QStringLiteral("TConsole.getMenuAplicacion")).size(), 1);
    EXPECT_EQ(s(calls(QStringLiteral("TConsole.getMenuAplicacion")).first().sid), kSid);

    // Ribbon tabs by "OrdenMod"; the start page replaced the sign-in tab.
    RibbonBar* rb = main->ribbon();
    ASSERT_EQ(rb->tabCount(), 7);
    EXPECT_EQ(s(rb->tabCaption(0)), "Inicio");
    EXPECT_EQ(s(rb->tabCaption(1)), "Gestión Salud");
    EXPECT_EQ(rb->tabTag(1), 4);
    EXPECT_EQ(s(rb->tabCaption(2)), "Contabilidad");
    EXPECT_EQ(s(rb->tabCaption(3)), "Administración");
    EXPECT_EQ(s(rb->tabCaption(4)), "Ventas");
    EXPECT_EQ(s(rb->tabCaption(5)), "Inventarios");
    EXPECT_EQ(s(rb->tabCaption(6)), "Nómina");
    EXPECT_TRUE(rb->tabGroupsVisible());
    EXPECT_EQ(main->pages()->count(), 1);
    EXPECT_EQ(s(main->pages()->tabText(0)), "Inicio");
    EXPECT_EQ(s(main->windowTitle()), "CLINICA SAN RAFAEL - ANA PEREZ  [MARZO DE 2024]");
    EXPECT_TRUE(main->acPeriodo->isEnabled());

    // Session stores and the module list other forms consult.
    TdmBase* dm = main->dmData();
    EXPECT_EQ(s(dm->SessionId()), kSid);
    EXPECT_EQ(s(dm->svrParams().values(QStringLiteral("UsuarioId"))), "7");
    EXPECT_EQ(s(main->modulos().values(QStringLiteral("4"))), "Gestión Salud");
    EXPECT_GE(dm->svrParams().indexOf(QStringLiteral("Modulos")), 0);

    // The user code is remembered, the password never.
    EXPECT_EQ(s(ReadFromRegister(QStringLiteral("edUserId"), QStringLiteral("Text"))), "APEREZ");
    QSettings settings = userValues();
    ASSERT_FALSE(settings.allKeys().isEmpty());
    for (const QString& key : settings.allKeys())
        EXPECT_FALSE(settings.value(key).toString().contains(QStringLiteral("Secreto#1"))) << s(key);
    EXPECT_TRUE(server.problems().isEmpty()) << s(server.problems().join(QLatin1Char('\n')));
}

// The quick-access buttons show their pictures from the start; the application menu's are
// read when the menu first opens.
TEST_F(Shell, TheApplicationMenuTakesItsPicturesWhenItFirstOpens)
{
    const QDir shipped(QDir(qEnvironmentVariable("QUORLA_TEST_BINARY_DIR")).filePath(QStringLiteral("bin/Images")));
    for (const char* file : {"16x16/back.png", "32x32/home.png", "32x32/passwd.png"}) {
        const QString name = QString::fromLatin1(file);
        QDir(dir.path()).mkpath(QStringLiteral("Images/") + name.section(QLatin1Char('/'), 0, 0));
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), dir.filePath(QStringLiteral("Images/") + name))) << file;
    }
    start();
    EXPECT_FALSE(main->acAtras->icon().isNull());
    EXPECT_TRUE(main->acEmpresa->icon().isNull());
    QMenu* menu = main->ribbon()->applicationMenu();
    menu->popup(main->mapToGlobal(QPoint(0, 0)));
    fd::processEvents();
    menu->hide();
    for (QAction* a : {main->acEmpresa, main->acClave})
        EXPECT_EQ(a->icon().availableSizes(), QList<QSize>({QSize(32, 32)})) << s(a->objectName());
}

TEST_F(Shell, SignInRefusals)
{
    struct Case {
        const char* serverText;
        const char* modalForm; // the dialog that opens, or nullptr
    } cases[] = {
        {"C0006 La palabra clave ha expirado", "frmCPas"},
        {"C0005 El usuario tiene sesiones abiertas", "frmUsrs"},
        {"Usuario o palabra clave no valido", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serverText);
        replyOnce(QStringLiteral("TConsole.logIn4"), StandInReply::exception(QString::fromUtf8(c.serverText)));
        start();
        messages.clear();
        QString seenForm;
        QString seenUser;
        bool sessionIdShown = true;
        if (c.modalForm) {
            fd::whenModal([&](QWidget* modal) {
                if (!modal)
                    return;
                if (auto* f = modal->findChild<QWidget*>(QString::fromUtf8(c.modalForm)))
                    seenForm = f->objectName();
                if (auto* l = modal->findChild<Label*>(QStringLiteral("lbUsuario")))
                    seenUser = l->text();
                if (auto* tv = modal->findChild<GridView*>(QStringLiteral("tvDatos"))) {
                    sessionIdShown = false;
                    for (GridColumn* col : tv->visibleColumns()) {
                        if (col->FieldName() == QLatin1String("SessionId") || col->Caption() == QLatin1String("Sesión"))
                            sessionIdShown = true;
                        for (int row = 0; row < tv->recordCount(); ++row)
                            if (tv->cellText(row, col).contains(QStringLiteral("standin-session")))
                                sessionIdShown = true;
                    }
                }
                QTest::keyClick(modal, Qt::Key_Escape);
                if (modal->isVisible())
                    modal->close();
            });
        }
        signIn(QStringLiteral("JGOMEZ"));
        const QString expected = QStringLiteral("Server Error: ") + QString::fromUtf8(c.serverText);
        EXPECT_TRUE(messages.texts().contains(expected)) << s(messages.texts().join(QLatin1Char('|')));
        EXPECT_FALSE(main->signedIn());
        EXPECT_EQ(main->pages()->count(), 1);
        if (c.modalForm) {
            EXPECT_EQ(s(seenForm), c.modalForm);
            if (QString::fromUtf8(c.modalForm) == QLatin1String("frmCPas"))
                EXPECT_EQ(s(seenUser), "JGOMEZ");
            else
                EXPECT_FALSE(sessionIdShown);
        }
        main->setAttribute(Qt::WA_DeleteOnClose, false);
        main.reset();
    }
}

TEST_F(Shell, ASignInAnsweredWithoutTheUsersSessionIsRefusedAndKeepsWhatWasTyped)
{
    const char* const params = R"("params":{"table":[["PeriodoId",1,6]],"data":[["202403"]]})";
    const QByteArray replies[] = {
        QByteArray("{") + params + "}",
        QByteArray(R"({"result":{"table":[["UsuarioId",3,0],["SessionId",1,40]],"data":[]},)") + params + "}",
        QByteArray(R"({"result":{"table":[["UsuarioId",3,0],["SessionId",1,40]],"data":[[7,""]]},)") + params + "}",
    };
    start();
    for (const QByteArray& reply : replies) {
        SCOPED_TRACE(reply.toStdString());
        replyOnce(QStringLiteral("TConsole.logIn4"), StandInReply::object(reply));
        messages.clear();
        signIn(QStringLiteral("JGOMEZ"));
        EXPECT_EQ(s(messages.texts().join(QLatin1Char('|'))),
                  "El servidor no devolvió la sesión del usuario; no se ingresó a la aplicación.");
        EXPECT_FALSE(main->signedIn());
        EXPECT_TRUE(main->dmData()->SessionId().isEmpty());
        // The sign-in tab stays with the user code and the password typed.
        EXPECT_EQ(main->pages()->count(), 1);
        ASSERT_NE(find<TextEdit>(QStringLiteral("edUserId")), nullptr);
        EXPECT_EQ(s(find<TextEdit>(QStringLiteral("edUserId"))->text()), "JGOMEZ");
        EXPECT_EQ(s(find<TextEdit>(QStringLiteral("edPassWd"))->text()), "Secreto#1");
        EXPECT_TRUE(calls(QStringLiteral("TConsole.getMenuAplicacion")).isEmpty());
    }

    // The next answer with the session signs in.
    messages.clear();
    signIn();
    EXPECT_TRUE(main->signedIn()) << s(messages.texts().join(QLatin1Char('|')));
    EXPECT_EQ(s(main->dmData()->SessionId()), kSid);
}

TEST_F(Shell, TheServerDialogAsksTheNewServerAndTakesItOnlyWhenItAnswers)
{
    StandInServer other;
    other.loadFixtures(fixtures());
    other.on(QStringLiteral("TConsole.getPlanEmpresas4"),
             fd::Reply().value(QStringLiteral("Version"), QStringLiteral("4.0"))
                 .table(QStringLiteral("result"), {"EmpresaId:I", "NombreEmpr"}, {{5, "CLINICA DEL NORTE"}}));
    other.start();
    quint16 deadPort = 0;
    {
        StandInServer dead;
        dead.start();
        deadPort = dead.port();
        dead.stop();
    }
    // The companies come from the first server, whose socket stays open a while.
    start();
    ASSERT_FALSE(calls(QStringLiteral("TConsole.getPlanEmpresas4")).isEmpty());
    const QString ini = getProgramIniFile();
    TTCPClient* cn = main->dmData()->svrConn();
    const QString firstPort = QString::number(server.port());
    auto chooseServer = [&](quint16 port, bool answers) {
        messages.clear();
        fd::whenModal([&](QWidget* modal) {
            ASSERT_NE(modal, nullptr);
            modal->findChild<QComboBox*>(QStringLiteral("edURLServer"))->setEditText(StandInServer::host());
            modal->findChild<SpinEdit*>(QStringLiteral("edPuerto"))->setValue(port);
            fd::clickButton(modal, QStringLiteral("btAceptar"));
            EXPECT_EQ(modal->isVisible(), !answers);
            EXPECT_EQ(messages.texts().isEmpty(), answers) << s(messages.texts().join(QLatin1Char('|')));
            if (modal->isVisible())
                fd::clickButton(modal, QStringLiteral("btCancelar"));
        });
        fd::click(find<LinkLabel>(QStringLiteral("lkServidor")));
        fd::processEvents();
    };

    // A server that does not answer is not taken: not by the sign-in, not by the next start.
    const qsizetype asked = calls(QStringLiteral("TConsole.getPlanEmpresas4")).size();
    chooseServer(deadPort, false);
    EXPECT_EQ(calls(QStringLiteral("TConsole.getPlanEmpresas4")).size(), asked);
    EXPECT_EQ(s(cn->svrParams().values(QStringLiteral("TCPPort"))), s(firstPort));
    EXPECT_EQ(s(getIniParam(QStringLiteral("SERVER"), QStringLiteral("TCPPort"), ini, QString())), s(firstPort));

    // One that answers is asked itself, and lists its own companies.
    chooseServer(other.port(), true);
    EXPECT_EQ(calls(QStringLiteral("TConsole.getPlanEmpresas4")).size(), asked);
    const QList<StandInRequest> otherCalls = other.requests(QStringLiteral("TConsole.getPlanEmpresas4"));
    ASSERT_EQ(otherCalls.size(), 2);
    EXPECT_EQ(s(otherCalls.first().param(QStringLiteral("NombreEmpr"))), "ping");
    EXPECT_EQ(s(otherCalls.last().param(QStringLiteral("FiltroEmpr"))), "I");
    EXPECT_EQ(s(find<ImageComboBox>(QStringLiteral("cbEmpresaId"))->currentText()), "CLINICA DEL NORTE");
    EXPECT_EQ(s(getIniParam(QStringLiteral("SERVER"), QStringLiteral("TCPPort"), ini, QString())), s(QString::number(other.port())));
    other.stop();
}

TEST_F(Shell, ANewServerThatListsNoCompaniesOffersNoneOfTheFormerServers)
{
    StandInServer other;
    other.loadFixtures(fixtures());
    other.on(QStringLiteral("TConsole.getPlanEmpresas4"), fd::Reply().value(QStringLiteral("Version"), QStringLiteral("4.0")));
    other.start();
    start();
    auto* combo = find<ImageComboBox>(QStringLiteral("cbEmpresaId"));
    ASSERT_GT(combo->Items().Count(), 0);
    fd::whenModal([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        modal->findChild<QComboBox*>(QStringLiteral("edURLServer"))->setEditText(StandInServer::host());
        modal->findChild<SpinEdit*>(QStringLiteral("edPuerto"))->setValue(other.port());
        fd::clickButton(modal, QStringLiteral("btAceptar"));
        if (modal->isVisible())
            fd::clickButton(modal, QStringLiteral("btCancelar"));
    });
    fd::click(find<LinkLabel>(QStringLiteral("lkServidor")));
    fd::processEvents();
    ASSERT_EQ(other.requests(QStringLiteral("TConsole.getPlanEmpresas4")).size(), 2);
    EXPECT_TRUE(combo->isVisibleTo(main.get()));
    EXPECT_EQ(combo->Items().Count(), 0);
    other.stop();
}

TEST_F(Shell, MenuItemsOpenTabsAndDialogs)
{
    start();
    signIn();
    ASSERT_TRUE(main->signedIn());
    PageControl* pc = main->pages();

    // 113 opens the start page class in a tab tagged with its item id.
    main->ItemMenuClick(113, Qt::NoModifier);
    ASSERT_EQ(pc->count(), 2);
    EXPECT_EQ(pc->pageTag(1), 113);
    pc->setCurrentIndex(0);
    main->ItemMenuClick(113, Qt::NoModifier); // already open: activated
    EXPECT_EQ(pc->count(), 2);
    EXPECT_EQ(pc->currentIndex(), 1);
    main->ItemMenuClick(113, Qt::ShiftModifier); // Shift: a second tab of the same item
    ASSERT_EQ(pc->count(), 3);
    EXPECT_EQ(pc->pageTag(2), 113);
    const StandInRequest perm = calls(QStringLiteral("TConsole.getPermisosPrg")).first();
    EXPECT_EQ(s(perm.param(QStringLiteral("CodigoProg"))), "QUORLA");

    // A modal item (103: password change) is a dialog, freed once closed.
    QPointer<QWidget> dialogForm;
    fd::whenModal([&](QWidget* modal) {
        dialogForm = modal ? modal->findChild<QWidget*>(QStringLiteral("frmPass")) : nullptr;
        if (modal)
            fd::clickButton(modal, QStringLiteral("btCancelar"));
    });
    main->ItemMenuClick(103, Qt::NoModifier);
    fd::processEvents();
    EXPECT_TRUE(dialogForm.isNull());
    EXPECT_EQ(pc->count(), 3);

    // Without "RUN" nothing opens.
    replyOnce(QStringLiteral("TConsole.getPermisosPrg"), StandInReply::value(QStringLiteral("RUN=N,MOD=N")));
    messages.clear();
    QToolButton* b = ribbonItem(411);
    ASSERT_NE(b, nullptr);
    fd::click(b);
    fd::processEvents();
    // The permission of "BENEFICIARIES" was not cached yet: asked now and refused.
    EXPECT_TRUE(messages.texts().contains(QString::fromUtf8(kRefused))) << s(messages.texts().join(QLatin1Char('|')));
    EXPECT_EQ(pc->count(), 3);
}

TEST_F(Shell, ProgramCodeAsksRunAndClassDecides)
{
    start();
    signIn();
    // A menu row naming a long module's program code and a class the program has.
    TClientDataSet* t = main->dmLocal()->tbMenuDet;
    ASSERT_TRUE(t->Locate(QStringLiteral("ItemMenuId"), QVariant(401)));
    MenuRow row;
    row.ItemMenuId = 999;
    row.HasLibraryName = true;
    row.LibraryName = QStringLiteral("HEALTHSETTINGS.BPL");
    row.CodigoProg = QStringLiteral("HEALTHSETTINGSSDE");
    row.FormMenu = QStringLiteral("TfrmInicio");
    main->EjecutarItemMenu(row, false);
    EXPECT_EQ(main->pages()->count(), 2);
    EXPECT_EQ(s(calls(QStringLiteral("TConsole.getPermisosPrg")).last().param(QStringLiteral("CodigoProg"))),
              "HEALTHSETTINGSSDE");
}

TEST_F(Shell, AnOptionWhoseFormIsNotBuiltSaysSoInPlainWords)
{
    start();
    signIn();
    struct Case {
        const char* library;
        const char* cls;
    };
    // A module not installed, and an installed module without the class.
    const QString empty =
        QDir(qEnvironmentVariable("QUORLA_TEST_BINARY_DIR")).filePath(QStringLiteral("tests/modules/ModuloVacio.bpl"));
    ASSERT_TRUE(QFile::copy(empty, dir.filePath(QStringLiteral("Modules/ModuloVacio.bpl"))));
    for (const Case& c : {Case{"GENERALSETTINGS.BPL", "TfrmGeneralSettingsParm"}, Case{"MODULOVACIO.BPL", "TfrmModuloVacioParm"}}) {
        MenuRow row;
        row.ItemMenuId = 998;
        row.NombreItm = QStringLiteral("Parámetros &Generales");
        row.HasLibraryName = true;
        row.LibraryName = QString::fromLatin1(c.library);
        row.CodigoProg = row.LibraryName;
        row.FormMenu = QString::fromLatin1(c.cls);
        messages.clear();
        guarded([&] { main->EjecutarItemMenu(row, false); });
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Parámetros Generales\n\n") + FormUnavailable::plainMessage()})
            << c.cls;
        EXPECT_EQ(main->pages()->count(), 1);
    }
}

TEST_F(Shell, AFormOpensAnotherModulesFormByItsClassNameAlone)
{
    const QDir built(QDir(qEnvironmentVariable("QUORLA_TEST_BINARY_DIR")).filePath(QStringLiteral("tests/modules")));
    ASSERT_TRUE(QFile::copy(built.filePath(QStringLiteral("RutaUno.bpl")), dir.filePath(QStringLiteral("Modules/RutaUno.bpl"))));
    start();

    // The other module is not installed: the loader's plain sentence, nothing opened.
    StringList lines;
    lines.add(QStringLiteral("Abrir=TfrmRutaDosEdit"));
    try {
        main->CrearFormulario(QStringLiteral("RUTAUNO.BPL"), QStringLiteral("TfrmRutaUnoView"), &lines, {}, nullptr);
        ADD_FAILURE() << "a form of a missing module opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), FormUnavailable::plainMessage());
    }

    // Installed: found by the class name's module prefix, with no library name given.
    ASSERT_TRUE(QFile::copy(built.filePath(QStringLiteral("RutaDos.bpl")), dir.filePath(QStringLiteral("Modules/RutaDos.bpl"))));
    TfrmBase* uno = main->CrearFormulario(QStringLiteral("RUTAUNO.BPL"), QStringLiteral("TfrmRutaUnoView"), &lines, {}, nullptr);
    ASSERT_NE(uno, nullptr);
    EXPECT_EQ(s(uno->property("abierto").toString()), "frmRutaDosEdit");
    delete uno;
}

TEST_F(Shell, OpenSessionsAreListedByLastUseAndTheSelectedOnesCloseInOneCall)
{
    start();   // the sign-in module is loaded
    server.on(QStringLiteral("TConsole.getSessions"),
              fd::Reply().table(QStringLiteral("result"),
                                {"SessionId:S40", "EmpresaDB:I", "UsuarioId:I", "NombreUsr", "NombreEmpr", "FechaIng:D",
                                 "FechaMod:D", "NombrePC", "Estado:S2"},
                                {{"s-nueva", 1, 7, "ANA PEREZ", "CLINICA", 1710500000, 1710590000, "PC-1", "AC"},
                                 {"s-vieja", 1, 7, "ANA PEREZ", "CLINICA", 1710500000, 1710510000, "PC-2", "CE"},
                                 {"s-media", 1, 8, "LUIS DIAZ", "CLINICA", 1710500000, 1710550000, "PC-3", "AN"}}));
    StringList params;
    params.setText(QStringLiteral("EmpresaId=1\nUsuarioId=7\nTipoUsr=9"));
    TfrmBase* form = main->CrearFormulario(QString(), QStringLiteral("TfrmUsrs"), &params, {}, nullptr);
    ASSERT_NE(form, nullptr);
    std::unique_ptr<TfrmBase> owned(form);
    fd::show(form);
    auto* grid = fd::find<GridView>(form, QStringLiteral("tvDatos"));
    GridColumn* usuario = grid->columnByName(QStringLiteral("tvDatosNombrePC"));
    ASSERT_EQ(grid->recordCount(), 3);
    QStringList order;
    for (int row = 0; row < 3; ++row)
        order << grid->cellText(row, usuario);
    EXPECT_EQ(order, QStringList({QStringLiteral("PC-2"), QStringLiteral("PC-3"), QStringLiteral("PC-1")}));
    TdmBase* dm = main->dmData();
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 0), usuario), dm->getStyle(QStringLiteral("StateCE")));
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 1), usuario), dm->getStyle(QStringLiteral("StateAN")));
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 2), usuario), nullptr);

    // Two sessions chosen: one call names both; they show closed.
    grid->selectionModel()->clearSelection();
    grid->selectionModel()->select(grid->indexOf(1, usuario), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid->selectionModel()->select(grid->indexOf(2, usuario), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acFinalizar")));
    ASSERT_EQ(calls(QStringLiteral("TConsole.Logout")).size(), 1);
    const QStringList ids = calls(QStringLiteral("TConsole.Logout")).first().param(QStringLiteral("SessionId")).split(',');
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()), QSet<QString>({QStringLiteral("s-media"), QStringLiteral("s-nueva")}));
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 2), usuario), dm->getStyle(QStringLiteral("StateCE")));
}

TEST_F(Shell, ACredentialCheckAnsweredWithoutTheUserVerifiesNobody)
{
    start();   // the sign-in module is loaded
    struct Case {
        const char* name;
        bool withUser;
        QByteArray reply;   // empty: the fixture's answer with the user
    } cases[] = {
        {"without the user", false, R"({"Version":"4.0"})"},
        {"with no row", false, R"({"result":{"table":[["UsuarioId",3,0],["NombreUsr",1,100]],"data":[]}})"},
        {"with no user id", false, R"({"result":{"table":[["UsuarioId",3,0],["NombreUsr",1,100]],"data":[[0,"NADIE"]]}})"},
        {"with the user", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.reply.isEmpty())
            replyOnce(QStringLiteral("TConsole.VerificarUsuario"), StandInReply::object(c.reply));
        StringList params;
        params.setText(QStringLiteral("EmpresaId=1\nNombreEmpr=CLINICA"));
        TfrmBase* form = main->CrearFormulario(QString(), QStringLiteral("TfrmUser"), &params, {}, nullptr);
        ASSERT_NE(form, nullptr);
        std::unique_ptr<TfrmBase> owned(form);
        fd::show(form);
        fd::find<TextEdit>(form, QStringLiteral("edUserId"))->setText(QStringLiteral("APEREZ"));
        fd::find<TextEdit>(form, QStringLiteral("edPassWd"))->setText(QStringLiteral("Secreto#1"));
        messages.clear();
        fd::clickButton(form, QStringLiteral("btAceptar"));
        fd::processEvents();
        if (c.withUser) {
            EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join(QLatin1Char('|')));
            EXPECT_EQ(form->ModalResult(), mrOk);
            continue;
        }
        EXPECT_EQ(s(messages.texts().join(QLatin1Char('|'))),
                  "El servidor no devolvió el usuario verificado; no se validó el usuario.");
        EXPECT_NE(form->ModalResult(), mrOk);
        EXPECT_EQ(s(fd::find<TextEdit>(form, QStringLiteral("edUserId"))->text()), "APEREZ");
        EXPECT_EQ(s(fd::find<TextEdit>(form, QStringLiteral("edPassWd"))->text()), "Secreto#1");
    }
}

TEST_F(Shell, TypedCompanyNumbersAndLocationsSearchAsTheyAreTyped)
{
    start();
    signIn();
    olderServerAnyCompany();
    server.on(QStringLiteral("TConsole.getEmpresaFind"),
              fd::Reply().table(QStringLiteral("result"), {"NombreEmpr", "EmpresaId:I"}, {{"IPS SALUD TOTAL", 12}}));
    fd::whenModal([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        auto* numero = modal->findChild<LookupComboBox*>(QStringLiteral("edEmpresaId"));
        ASSERT_TRUE(numero->isVisible());
        fd::focus(numero);
        fd::typeText(numero, QStringLiteral("12"));
        EXPECT_TRUE(server.waitFor([&] { return !calls(QStringLiteral("TConsole.getEmpresaFind")).isEmpty(); }));
        fd::clickButton(modal, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(fd::trigger(main.get(), QStringLiteral("acEmpresa")));
    fd::processEvents();
    ASSERT_FALSE(calls(QStringLiteral("TConsole.getEmpresaFind")).isEmpty());
    EXPECT_TRUE(calls(QStringLiteral("TConsole.getEmpresaFind")).last().param(QStringLiteral("NombreEmpr")).startsWith('1'));

    // The location search names the site chosen above it.
    server.on(QStringLiteral("THospital.getSedeXCodigo"),
              fd::Reply().table(QStringLiteral("result"), {"SedeId:I", "CodigoSede", "NombreSede"}, {{5, "NORTE", "SEDE NORTE"}}));
    server.on(QStringLiteral("THospital.getUbicacionFind"),
              fd::Reply().table(QStringLiteral("result"), {"UbicacionId:I", "CodigoUbc", "NombreUbc"}, {{9, "U09", "URGENCIAS"}}));
    fd::whenModal([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        auto* sede = modal->findChild<LookupComboBox*>(QStringLiteral("dbSedeId"));
        sede->setText(QStringLiteral("NORTE"));
        sede->setEditModified(true);
        EXPECT_TRUE(DataEditor::of(sede)->validateEdit());
        EXPECT_EQ(sede->Tag(), 5);
        auto* ubicacion = modal->findChild<LookupComboBox*>(QStringLiteral("dbUbicacionId"));
        fd::focus(ubicacion);
        fd::typeText(ubicacion, QStringLiteral("u"));
        EXPECT_TRUE(server.waitFor([&] { return !calls(QStringLiteral("THospital.getUbicacionFind")).isEmpty(); }));
        fd::clickButton(modal, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(fd::trigger(main.get(), QStringLiteral("acPeriodo")));
    fd::processEvents();
    ASSERT_FALSE(calls(QStringLiteral("THospital.getUbicacionFind")).isEmpty());
    const StandInRequest find = calls(QStringLiteral("THospital.getUbicacionFind")).last();
    EXPECT_EQ(s(find.param(QStringLiteral("CodigoUbc"))), "U");
    EXPECT_EQ(s(find.param(QStringLiteral("SedeId"))), "5");
}

TEST_F(Shell, ATypedCompanyNumberShowsTheNameOfThatCompanyOnly)
{
    start();
    signIn();
    olderServerAnyCompany();
    server.on(QStringLiteral("TConsole.getEmpresa"), {{QStringLiteral("EmpresaId"), QStringLiteral("12")}},
              fd::Reply().table(QStringLiteral("result"), {"EmpresaId:I", "NombreEmpr"}, {{12, "IPS SALUD TOTAL"}}));
    server.on(QStringLiteral("TConsole.getEmpresa"), {{QStringLiteral("EmpresaId"), QStringLiteral("99")}},
              fd::Reply().table(QStringLiteral("result"), {"EmpresaId:I", "NombreEmpr"}, {}));
    // A reply that brings no company row at all: the number read before does not answer for it.
    server.on(QStringLiteral("TConsole.getEmpresa"), {{QStringLiteral("EmpresaId"), QStringLiteral("98")}},
              StandInReply::object("{}"));
    struct Case {
        const char* typed;
        bool accepted;
        const char* name;
    };
    const Case cases[] = {{"12", true, "IPS SALUD TOTAL"}, {"99", false, ""}, {"12", true, "IPS SALUD TOTAL"},
                          {"98", false, ""},                {"", true, ""}};
    fd::whenModal([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        auto* numero = modal->findChild<LookupComboBox*>(QStringLiteral("edEmpresaId"));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            numero->setText(QString::fromLatin1(c.typed));
            numero->setEditModified(true);
            QString error;
            EXPECT_EQ(DataEditor::of(numero)->validateEdit(&error), c.accepted);
            if (!c.accepted)
                EXPECT_EQ(s(error), "El número de Empresa especificado no corresponde a una Empresa válida");
            EXPECT_EQ(s(modal->findChild<QLabel*>(QStringLiteral("lbEmpresa"))->text()), c.name);
        }
        numero->setText(QStringLiteral("12"));
        numero->setEditModified(true);
        fd::clickButton(modal, QStringLiteral("btAceptar"));
    });
    QFile reply(QDir(fixtures()).filePath(QStringLiteral("TConsole.CambiarDeEmpresa4.json")));
    ASSERT_TRUE(reply.open(QIODevice::ReadOnly));
    server.on(QStringLiteral("TConsole.CambiarDeEmpresa"), StandInReply::object(reply.readAll()));
    ASSERT_TRUE(fd::trigger(main.get(), QStringLiteral("acEmpresa")));
    fd::processEvents();
    // The older server changes company with the number typed.
    ASSERT_EQ(calls(QStringLiteral("TConsole.CambiarDeEmpresa")).size(), 1);
    EXPECT_EQ(s(calls(QStringLiteral("TConsole.CambiarDeEmpresa")).first().param(QStringLiteral("EmpresaId"))), "12");
}

// A number the server's check lets through but that is no whole number never changes
// the session to company 0: the dialog stays with what was typed.
TEST_F(Shell, ATypedCompanyThatIsNoWholeNumberIsRefusedBeforeTheChange)
{
    start();
    signIn();
    olderServerAnyCompany();
    server.on(QStringLiteral("TConsole.getEmpresa"),
              fd::Reply().table(QStringLiteral("result"), {"EmpresaId:I", "NombreEmpr"}, {{12, "IPS SALUD TOTAL"}}));
    QFile reply(QDir(fixtures()).filePath(QStringLiteral("TConsole.CambiarDeEmpresa4.json")));
    ASSERT_TRUE(reply.open(QIODevice::ReadOnly));
    server.on(QStringLiteral("TConsole.CambiarDeEmpresa"), StandInReply::object(reply.readAll()));
    for (const char* typed : {"12.0", "12 A", "99999999999"}) {
        SCOPED_TRACE(typed);
        messages.clear();
        bool stayed = false;
        QString kept;
        fd::whenModal([&](QWidget* modal) {
            ASSERT_NE(modal, nullptr);
            auto* numero = modal->findChild<LookupComboBox*>(QStringLiteral("edEmpresaId"));
            numero->setText(QString::fromLatin1(typed));
            numero->setEditModified(true);
            fd::clickButton(modal, QStringLiteral("btAceptar"));
            fd::processEvents();
            stayed = modal->isVisible();
            kept = numero->text();
            fd::clickButton(modal, QStringLiteral("btCancelar"));
        });
        ASSERT_TRUE(fd::trigger(main.get(), QStringLiteral("acEmpresa")));
        fd::processEvents();
        EXPECT_TRUE(calls(QStringLiteral("TConsole.CambiarDeEmpresa")).isEmpty());
        EXPECT_TRUE(stayed);
        EXPECT_EQ(s(kept), typed);
        EXPECT_TRUE(messages.texts().contains(
            QStringLiteral("El número de Empresa especificado no corresponde a una Empresa válida")))
            << s(messages.texts().join(QLatin1Char('|')));
    }
}

TEST_F(Shell, AnOlderServerOffersTheUsersCompaniesOnlyNeverThePlansOnes)
{
    start();
    signIn();
    // The plan lists two companies; the user's own list is what the dialog offers.
    server.on(QStringLiteral("TConsole.getPlanEmpresas4"),
              StandInReply::object(R"({"Version":"3.0","result":{"table":[["EmpresaId",3,0],["NombreEmpr",1,100]],)"
                                   R"("data":[[1,"CLINICA SAN RAFAEL"],[2,"IPS SALUD TOTAL"]]}})"));
    struct Case {
        const char* name;
        QByteArray reply;
        const char* offered;
    };
    const Case cases[] = {
        {"the user's companies",
         R"({"TipoUsr":1,"result":{"table":[["EmpresaId",3,0],["NombreEmpr",1,100]],"data":[[2,"IPS SALUD TOTAL"]]}})",
         "IPS SALUD TOTAL"},
        {"a reply without them", R"({"TipoUsr":1})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.on(QStringLiteral("TConsole.getEmpresasUsuario"), StandInReply::object(c.reply));
        QStringList offered;
        bool shown = false;
        fd::whenModal([&](QWidget* modal) {
            ASSERT_NE(modal, nullptr);
            auto* combo = modal->findChild<ImageComboBox*>(QStringLiteral("cbEmpresaId"));
            shown = combo->isVisible();
            for (int i = 0; i < combo->Items().Count(); ++i)
                offered << combo->Items()[i].Description;
            fd::clickButton(modal, QStringLiteral("btCancelar"));
        });
        ASSERT_TRUE(fd::trigger(main.get(), QStringLiteral("acEmpresa")));
        fd::processEvents();
        EXPECT_TRUE(shown);
        EXPECT_EQ(s(offered.join(QLatin1Char('|'))), c.offered);
    }
}

TEST_F(Shell, PeriodDialogSendsMonthBounds)
{
    start();
    signIn();
    fd::whenModal([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        auto* mes = modal->findChild<ImageComboBox*>(QStringLiteral("cbPerMes"));
        auto* ano = modal->findChild<SpinEdit*>(QStringLiteral("edPerAno"));
        mes->setItemIndex(mes->Items().indexOfValue(12));
        ano->setValue(2024);
        fd::clickButton(modal, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(main.get(), QStringLiteral("acPeriodo")));
    fd::processEvents();
    ASSERT_EQ(calls(QStringLiteral("TConsole.ActualizarConfigParams")).size(), 1);
    const StandInRequest r = calls(QStringLiteral("TConsole.ActualizarConfigParams")).first();
    EXPECT_EQ(s(r.param(QStringLiteral("PeriodoId"))), "202412");
    EXPECT_EQ(s(r.param(QStringLiteral("FechaIni"))), "1733011200"); // 2024-12-01
    EXPECT_EQ(s(r.param(QStringLiteral("FechaFin"))), "1735603200"); // 2024-12-31
    EXPECT_EQ(s(r.sid), kSid);
    // The company has module 4: the health values go too.
    EXPECT_EQ(s(r.param(QStringLiteral("TipoSerId"))), "E");
}

TEST_F(Shell, PeriodDialogChecksTheLocationCodeAgainstTheChosenService)
{
    start();
    signIn();
    server.on(QStringLiteral("THospital.getUbicacionXCodigo"),
              formdriver::Reply().table(QStringLiteral("result"), {"UbicacionId:I", "TipoSerId", "NombreUbc"},
                                        {{7, "H", "PISO 2"}}));
    struct Case { const char* service; QString error; qint64 tag; QString label; };
    const Case cases[] = {
        {"H", QString(), 7, QStringLiteral("PISO 2")},
        {"E", QStringLiteral("La ubicación especificada no corresponde al Servicio "), 0, QString()},
    };
    for (const Case& c : cases) {
        fd::whenModal([&](QWidget* modal) {
            ASSERT_NE(modal, nullptr);
            auto* servicio = modal->findChild<ImageComboBox*>(QStringLiteral("dbTipoSerId"));
            servicio->setItemIndex(servicio->Items().indexOfValue(QString::fromLatin1(c.service)));
            auto* ubicacion = modal->findChild<LookupComboBox*>(QStringLiteral("dbUbicacionId"));
            ubicacion->setText(QStringLiteral(" u02 "));
            ubicacion->setEditModified(true);
            QString error;
            EXPECT_EQ(DataEditor::of(ubicacion)->validateEdit(&error), c.error.isEmpty());
            EXPECT_TRUE(error.startsWith(c.error)) << s(error);
            EXPECT_EQ(ubicacion->Tag(), c.tag);
            EXPECT_EQ(modal->findChild<QLabel*>(QStringLiteral("lbNombreUbc"))->text(), c.label);
            fd::clickButton(modal, QStringLiteral("btCancelar"));
        });
        ASSERT_TRUE(fd::trigger(main.get(), QStringLiteral("acPeriodo")));
        fd::processEvents();
    }
    // The code goes without its spaces.
    EXPECT_EQ(s(calls(QStringLiteral("THospital.getUbicacionXCodigo")).value(0).param(QStringLiteral("CodigoUbc"))),
              "U02");
}

TEST_F(Shell, ARefusedSiteOrLocationCodeShowsNoNameOfTheOneBefore)
{
    start();
    signIn();
    // The session works at site 3 (SR01, SEDE PRINCIPAL), location 7 (CE01, CONSULTA EXTERNA).
    server.on(QStringLiteral("THospital.getSedeXCodigo"),
              fd::Reply().table(QStringLiteral("result"), {"SedeId:I", "CodigoSede", "NombreSede"}, {}));
    server.on(QStringLiteral("THospital.getUbicacionXCodigo"),
              fd::Reply().table(QStringLiteral("result"), {"UbicacionId:I", "TipoSerId", "NombreUbc"}, {}));
    struct Case {
        const char* box;
        const char* label;
        const char* error;
    };
    const Case cases[] = {
        {"dbSedeId", "lbNombreSede", "El código de sede especificado no fue encontrado"},
        {"dbUbicacionId", "lbNombreUbc", "El código de ubicación especificado no fue encontrado"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        fd::whenModal([&](QWidget* modal) {
            ASSERT_NE(modal, nullptr);
            auto* box = modal->findChild<LookupComboBox*>(QString::fromLatin1(c.box));
            auto* label = modal->findChild<QLabel*>(QString::fromLatin1(c.label));
            ASSERT_FALSE(label->text().isEmpty());
            box->setText(QStringLiteral("XX"));
            box->setEditModified(true);
            QString error;
            EXPECT_FALSE(DataEditor::of(box)->validateEdit(&error));
            EXPECT_EQ(s(error), c.error);
            EXPECT_EQ(s(label->text()), "");
            EXPECT_EQ(box->Tag(), 0);
            fd::clickButton(modal, QStringLiteral("btCancelar"));
        });
        ASSERT_TRUE(fd::trigger(main.get(), QStringLiteral("acPeriodo")));
        fd::processEvents();
    }
}

TEST_F(Shell, ASiteOrLocationTakenAwayIsSentAsNoneWithoutItsName)
{
    start();
    signIn();
    // The session works at site 3 (SR01, SEDE PRINCIPAL), location 7 (CE01, CONSULTA EXTERNA).
    struct Case {
        const char* box;
        const char* sedeId;
        const char* ubicacionId;
        QString sede;
        QString ubicacion;
    };
    const Case cases[] = {
        {"dbSedeId", "0", "0", QString(), QString()},
        {"dbUbicacionId", "3", "0", QStringLiteral("SEDE PRINCIPAL"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const qsizetype before = calls(QStringLiteral("TConsole.ActualizarConfigParams")).size();
        QString sede, ubicacion, ubicacionCode;
        fd::whenModal([&](QWidget* modal) {
            ASSERT_NE(modal, nullptr);
            auto* box = modal->findChild<LookupComboBox*>(QString::fromLatin1(c.box));
            ASSERT_FALSE(box->text().isEmpty());
            box->setText(QString());
            box->setEditModified(true);
            fd::clickButton(modal, QStringLiteral("btAceptar"));
            sede = modal->findChild<QLabel*>(QStringLiteral("lbNombreSede"))->text();
            ubicacion = modal->findChild<QLabel*>(QStringLiteral("lbNombreUbc"))->text();
            ubicacionCode = modal->findChild<LookupComboBox*>(QStringLiteral("dbUbicacionId"))->text();
        });
        ASSERT_TRUE(fd::trigger(main.get(), QStringLiteral("acPeriodo")));
        fd::processEvents();
        ASSERT_EQ(calls(QStringLiteral("TConsole.ActualizarConfigParams")).size(), before + 1);
        const StandInRequest r = calls(QStringLiteral("TConsole.ActualizarConfigParams")).last();
        EXPECT_EQ(s(r.param(QStringLiteral("SedeId"))), c.sedeId);
        EXPECT_EQ(s(r.param(QStringLiteral("UbicacionId"))), c.ubicacionId);
        EXPECT_EQ(s(sede), s(c.sede));
        EXPECT_EQ(s(ubicacion), s(c.ubicacion));
        EXPECT_TRUE(ubicacionCode.isEmpty());
        // Nothing is asked of the server about an empty box.
        EXPECT_TRUE(calls(QStringLiteral("THospital.getSedeXCodigo")).isEmpty());
        EXPECT_TRUE(calls(QStringLiteral("THospital.getUbicacionXCodigo")).isEmpty());
    }
}

TEST_F(Shell, PeriodDialogWithoutTheServersViewsOrBranchesKeepsItsOwnLists)
{
    start();
    signIn();
    // A server that sends the services alone: the rows of one list never fill another.
    server.on(QStringLiteral("TConsole.getConfigParams"),
        fd::Reply().table(QStringLiteral("TipoServicio"), {"TipoSerId", "NombreTSer"}, {{"H", "HOSPITALIZACION"}}));
    QStringList views;
    int branches = -1;
    fd::whenModal([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        auto* perfil = modal->findChild<ImageComboBox*>(QStringLiteral("dbPerfilSld"));
        for (int i = 0; i < perfil->Items().Count(); ++i)
            views << perfil->Items()[i].Value;
        branches = modal->findChild<ImageComboBox*>(QStringLiteral("cbSucursalId"))->Items().Count();
        fd::clickButton(modal, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(main.get(), QStringLiteral("acPeriodo")));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    // The form's own data views stay; there is no branch to choose.
    EXPECT_EQ(s(views.join(',')), "EJ,ET,MG,ME,FC");
    EXPECT_EQ(branches, 0);
    ASSERT_EQ(calls(QStringLiteral("TConsole.ActualizarConfigParams")).size(), 1);
    const StandInRequest r = calls(QStringLiteral("TConsole.ActualizarConfigParams")).first();
    EXPECT_EQ(s(r.param(QStringLiteral("SucursalId"))), "0");
    EXPECT_EQ(s(r.param(QStringLiteral("PerfilSld"))), "MG");
}

TEST_F(Shell, ClosingAsksWithTwoTabsAndLogsOut)
{
    start();
    signIn();
    main->ItemMenuClick(113, Qt::NoModifier);
    ASSERT_EQ(main->pages()->count(), 2);

    messages.answerDialog(mrNo);
    EXPECT_FALSE(main->close());
    EXPECT_EQ(s(messages.lastText()),
              "Hay más de una ventana de aplicación abierta. Confirma que desea  salir de la aplicación cerrando todas "
              "las ventanas abiertas?");
    EXPECT_TRUE(calls(QStringLiteral("TConsole.logout")).isEmpty());

    // Errors of the logout are not the user's concern.
    replyOnce(QStringLiteral("TConsole.logout"), StandInReply::exception(QStringLiteral("sesion ya cerrada")));
    messages.clear();
    messages.answerDialog(mrYes);
    EXPECT_TRUE(main->close());
    ASSERT_EQ(calls(QStringLiteral("TConsole.logout")).size(), 1);
    EXPECT_EQ(s(calls(QStringLiteral("TConsole.logout")).first().param(QStringLiteral("SessionId"))), kSid);
    EXPECT_EQ(messages.texts().size(), 1); // the question only
    main.reset();
}

TEST_F(Shell, ClosingWithOneTabDoesNotAsk)
{
    start();
    signIn();
    EXPECT_TRUE(main->close());
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(Shell, OlderServerVersionSurvivesCompanyChange)
{
    replyOnce(QStringLiteral("TConsole.getPlanEmpresas4"),
              StandInReply::object(R"({"Version":"3.0","result":{"table":[["EmpresaId",3,0],["NombreEmpr",1,100]],"data":[]}})"));
    start();
    EXPECT_FALSE(find<ImageComboBox>(QStringLiteral("cbEmpresaId"))->isVisibleTo(main.get()));
    signIn();
    ASSERT_EQ(calls(QStringLiteral("TConsole.logIn")).size(), 1);
    EXPECT_TRUE(calls(QStringLiteral("TConsole.logIn4")).isEmpty());
    EXPECT_EQ(s(main->dmData()->svrParams().values(QStringLiteral("VERSION"))), "3.0");
}

TEST_F(Shell, NewerDottedVersionCountsAsVersion4)
{
    replyOnce(QStringLiteral("TConsole.getPlanEmpresas4"),
              StandInReply::object(R"({"Version":"10.0","result":{"table":[["EmpresaId",3,0],["NombreEmpr",1,100]],"data":[[5,"EMPRESA X"]]}})"));
    start();
    EXPECT_TRUE(find<ImageComboBox>(QStringLiteral("cbEmpresaId"))->isVisibleTo(main.get()));
}

TEST_F(Shell, CompanyChangeCarriesTheNewSession)
{
    start();
    signIn();
    replyOnce(QStringLiteral("TConsole.CambiarDeEmpresa4"),
              StandInReply::object(R"({"result":{"table":[["EmpresaId",3,0],["NombreEmpr",1,100],["UsuarioId",3,0],["NombreUsr",1,100],["SessionId",1,40]],)"
                         R"("data":[[2,"IPS SALUD TOTAL",7,"ANA PEREZ","sid-empresa-2"]]},"params":{"table":[["PeriodoId",1,6],["FechaIni",11,0]],"data":[["202403",1709251200]]}})"));
    changeCompany(2);
    ASSERT_EQ(calls(QStringLiteral("TConsole.CambiarDeEmpresa4")).size(), 1);
    ASSERT_EQ(calls(QStringLiteral("TConsole.getMenuAplicacion")).size(), 2);
    EXPECT_EQ(s(calls(QStringLiteral("TConsole.getMenuAplicacion")).last().sid), "sid-empresa-2");
    TdmBase* dm = main->dmData();
    EXPECT_EQ(s(dm->SessionId()), "sid-empresa-2");
    for (const char* name : {"client", "Find", "Update"})
        EXPECT_EQ(s(dm->getConexion(QString::fromLatin1(name))->SessionId()), "sid-empresa-2") << name;
    EXPECT_EQ(s(dm->svrParams().values(QStringLiteral("VERSION"))), "4.0");
    EXPECT_EQ(s(main->windowTitle()), "IPS SALUD TOTAL - ANA PEREZ  [MARZO DE 2024]");
}

TEST_F(Shell, ACompanyChangeWithoutTheSessionOrItsParametersKeepsNoneOfTheFormerCompanys)
{
    const QByteArray session =
        R"("result":{"table":[["EmpresaId",3,0],["NombreEmpr",1,100],["UsuarioId",3,0],["NombreUsr",1,100],["SessionId",1,40]],)"
        R"("data":[[2,"IPS SALUD TOTAL",7,"ANA PEREZ","sid-empresa-2"]]})";
    const QByteArray params =
        R"("params":{"table":[["PeriodoId",1,6],["FechaIni",11,0],["SedeId",3,0],["NombreSede",1,80]],)"
        R"("data":[["202405",1714521600,9,"SEDE NORTE"]]})";
    struct Case {
        const char* name;
        QByteArray reply;
        int empresaId;
        const char* sede;
        const char* title;
    };
    // After signing in to company 1, site 3 "SEDE PRINCIPAL", March 2024.
    const Case cases[] = {
        {"both", "{" + session + "," + params + "}", 2, "SEDE NORTE", "IPS SALUD TOTAL - ANA PEREZ  [MAYO DE 2024]"},
        {"no parameters", "{" + session + "}", 2, "", "IPS SALUD TOTAL - ANA PEREZ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        signIn();
        ASSERT_TRUE(main->signedIn());
        TdmBase* dm = main->dmData();
        ASSERT_EQ(dm->getEmpresaId(), 1);
        ASSERT_EQ(s(dm->sessionText(QStringLiteral("NombreSede"))), "SEDE PRINCIPAL");
        replyOnce(QStringLiteral("TConsole.CambiarDeEmpresa4"), StandInReply::object(c.reply));
        changeCompany(2);
        EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join(QLatin1Char('|')));
        EXPECT_EQ(dm->getEmpresaId(), c.empresaId);
        EXPECT_EQ(s(dm->sessionText(QStringLiteral("NombreSede"))), c.sede);
        EXPECT_EQ(s(main->windowTitle()), c.title);
        main->setAttribute(Qt::WA_DeleteOnClose, false);
        main.reset();
    }
}

TEST_F(Shell, ACompanyChangeAnsweredWithoutTheNewSessionIsRefusedAndTheFormerOneStays)
{
    start();
    signIn();
    TdmBase* dm = main->dmData();
    ASSERT_EQ(dm->getEmpresaId(), 1);
    const QString title = main->windowTitle();
    replyOnce(QStringLiteral("TConsole.CambiarDeEmpresa4"),
              StandInReply::object(R"({"params":{"table":[["PeriodoId",1,6]],"data":[["202405"]]}})"));
    fd::whenModal([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        auto* combo = modal->findChild<ImageComboBox*>(QStringLiteral("cbEmpresaId"));
        combo->setItemIndex(combo->Items().indexOfValue(2));
        auto* clave = modal->findChild<TextEdit*>(QStringLiteral("edPassWd"));
        clave->setText(QStringLiteral("Secreto#1"));
        fd::clickButton(modal, QStringLiteral("btAceptar"));
        // Refused: the dialog stays with what was typed, and is then left.
        EXPECT_TRUE(modal->isVisible());
        EXPECT_EQ(s(clave->text()), "Secreto#1");
        fd::clickButton(modal, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(fd::trigger(main.get(), QStringLiteral("acEmpresa")));
    fd::processEvents();
    EXPECT_EQ(s(messages.texts().join(QLatin1Char('|'))),
              "El servidor no devolvió la sesión de la empresa 2; no se cambió de empresa.");
    EXPECT_EQ(dm->getEmpresaId(), 1);
    EXPECT_EQ(s(dm->sessionText(QStringLiteral("NombreSede"))), "SEDE PRINCIPAL");
    EXPECT_EQ(main->windowTitle(), title);
}

TEST_F(Shell, APeriodChangeAnsweredWithoutTheParametersKeepsNoneOfTheFormerOnes)
{
    start();
    signIn();
    TdmBase* dm = main->dmData();
    ASSERT_EQ(s(main->windowTitle()), "CLINICA SAN RAFAEL - ANA PEREZ  [MARZO DE 2024]");
    ASSERT_EQ(s(dm->sessionText(QStringLiteral("SedeId"))), "3");
    struct Case {
        const char* name;
        QByteArray reply;
        const char* sede;
        const char* title;
    };
    const Case cases[] = {
        {"the server's row",
         R"({"result":{"table":[["PeriodoId",1,6],["FechaIni",11,0],["SedeId",3,0]],"data":[["202412",1733011200,5]]}})", "5",
         "CLINICA SAN RAFAEL - ANA PEREZ  [DICIEMBRE DE 2024]"},
        {"no row", "{}", "", "CLINICA SAN RAFAEL - ANA PEREZ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replyOnce(QStringLiteral("TConsole.ActualizarConfigParams"), StandInReply::object(c.reply));
        fd::whenModal([&](QWidget* modal) {
            ASSERT_NE(modal, nullptr);
            fd::clickButton(modal, QStringLiteral("btAceptar"));
        });
        ASSERT_TRUE(fd::trigger(main.get(), QStringLiteral("acPeriodo")));
        fd::processEvents();
        EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join(QLatin1Char('|')));
        EXPECT_EQ(s(dm->sessionText(QStringLiteral("SedeId"))), c.sede);
        EXPECT_EQ(s(main->windowTitle()), c.title);
    }
}

TEST_F(Shell, TheNextCompanysMenuOffersNoneOfTheProgramsOfTheCompanyBefore)
{
    struct Case {
        const char* name;
        bool withMenu;   // the next company's menu: its one program, 9901
    };
    const Case cases[] = {{"its own menu", true}, {"a reply without a menu", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        signIn();
        ASSERT_NE(ribbonItem(411), nullptr);
        fd::Reply r;
        if (c.withMenu)
            r.table(QStringLiteral("result"),
                    {"ModuloId:I", "NombreMod", "OrdenMod:I", "ModuloGrp:I", "NombreGrp", "OrdenGrp:I", "PadreId:I",
                     "OrdenId:I", "ItemMenuId:I", "TipoId:I", "NombreItm", "Icono", "Parametros:M", "LibraryName",
                     "CodigoProg", "FormMenu", "FormClass", "FormModal:S1"},
                    {{1, "Inicio", 1, 10, "General", 1, 0, 1, 9901, 2, "Página de Inicio", "", "", "QUORLA", "QUORLA",
                      "TfrmInicio", "", "N"}});
        replyOnce(QStringLiteral("TConsole.getMenuAplicacion"),
                  StandInReply::object(r.value(QStringLiteral("ModulosStr"), QStringLiteral("1")).json()));
        changeCompany(2);
        EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join(QLatin1Char('|')));
        EXPECT_EQ(ribbonItem(411), nullptr);
        EXPECT_EQ(ribbonItem(9901) != nullptr, c.withMenu);
        TClientDataSet* menu = main->dmLocal()->tbMenuDet;
        EXPECT_EQ(menu->Active() ? menu->RecordCount() : 0, c.withMenu ? 1 : 0);
        // A program of the company before does not open from the menu.
        main->ItemMenuClick(113, Qt::NoModifier);
        EXPECT_EQ(main->pages()->count(), 1);
        main->setAttribute(Qt::WA_DeleteOnClose, false);
        main.reset();
    }
}

// The server has moved the session to the next company before its menu is read: a menu
// that cannot be read leaves none of the company before on the window (its programs would
// open on the next company's session), the title names the company the session is in,
// and the dialog stays to try again.
TEST_F(Shell, ACompanyChangeWhoseMenuCannotBeReadOffersNoneOfTheCompanyBefore)
{
    start();
    signIn();
    ASSERT_NE(ribbonItem(411), nullptr);
    replyOnce(QStringLiteral("TConsole.CambiarDeEmpresa4"),
              StandInReply::object(R"({"result":{"table":[["EmpresaId",3,0],["NombreEmpr",1,100],["UsuarioId",3,0],["NombreUsr",1,100],["SessionId",1,40]],)"
                         R"("data":[[2,"IPS SALUD TOTAL",7,"ANA PEREZ","sid-empresa-2"]]},"params":{"table":[["PeriodoId",1,6],["FechaIni",11,0]],"data":[["202403",1709251200]]}})"));
    // The next company's menu fails once; a second attempt would get the fixture's.
    server.on(QStringLiteral("TConsole.getMenuAplicacion"), StandInReply::exception(QStringLiteral("Conexión perdida")));
    QFile menuFixture(QDir(fixtures()).filePath(QStringLiteral("TConsole.getMenuAplicacion.json")));
    ASSERT_TRUE(menuFixture.open(QIODevice::ReadOnly));
    server.queue(QStringLiteral("TConsole.getMenuAplicacion"), StandInReply::object(menuFixture.readAll()));
    bool stayed = false;
    fd::whenModal([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        auto* combo = modal->findChild<ImageComboBox*>(QStringLiteral("cbEmpresaId"));
        combo->setItemIndex(combo->Items().indexOfValue(2));
        modal->findChild<TextEdit*>(QStringLiteral("edPassWd"))->setText(QStringLiteral("Secreto#1"));
        fd::clickButton(modal, QStringLiteral("btAceptar"));
        stayed = modal->isVisible();
        if (stayed)
            fd::clickButton(modal, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(fd::trigger(main.get(), QStringLiteral("acEmpresa")));
    fd::processEvents();
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(s(messages.texts().join(QLatin1Char('|')))
                    .starts_with("La sesión quedó en la empresa IPS SALUD TOTAL, pero no fue posible leer su menú"))
        << s(messages.texts().join(QLatin1Char('|')));
    EXPECT_EQ(s(main->dmData()->SessionId()), "sid-empresa-2");
    EXPECT_EQ(ribbonItem(411), nullptr);
    TClientDataSet* menu = main->dmLocal()->tbMenuDet;
    EXPECT_EQ(menu->Active() ? menu->RecordCount() : 0, 0);
    main->ItemMenuClick(113, Qt::NoModifier);
    EXPECT_EQ(main->pages()->count(), 1);
    EXPECT_EQ(s(main->windowTitle()), "IPS SALUD TOTAL - ANA PEREZ  [MARZO DE 2024]");
}

TEST_F(Shell, ABackupIsRecommendedOnlyForTheCompanyWhoseMenuTellsOfOne)
{
    // An empty menu, with or without news of a backup nine days old.
    const auto menu = [](bool ABackup) {
        fd::Reply r;
        r.table(QStringLiteral("result"),
                {"ModuloId:I", "NombreMod", "OrdenMod:I", "ModuloGrp:I", "NombreGrp", "OrdenGrp:I", "PadreId:I", "OrdenId:I",
                 "ItemMenuId:I", "TipoId:I", "NombreItm", "Icono", "Parametros:M", "CodigoProg", "FormMenu", "FormClass",
                 "FormModal:S1"},
                {});
        if (ABackup)
            r.table(QStringLiteral("Novedades"), {"FechaMod:D", "Texto"}, {{QDateTime::currentDateTime().addDays(-9), "Copia"}});
        return StandInReply::object(r.value(QStringLiteral("ModulosStr"), QStringLiteral("4")).json());
    };
    replyOnce(QStringLiteral("TConsole.getMenuAplicacion"), menu(true));
    start();
    signIn();
    const auto reminders = [&] {
        return messages.texts().filter(QStringLiteral("Se recomienda realizar una copia de seguridad")).size();
    };
    ASSERT_EQ(reminders(), 1) << s(messages.texts().join(QLatin1Char('|')));

    // The next company's menu tells of no backup: nothing is recommended for it.
    replyOnce(QStringLiteral("TConsole.getMenuAplicacion"), menu(false));
    changeCompany(2);
    ASSERT_EQ(calls(QStringLiteral("TConsole.getMenuAplicacion")).size(), 2);
    EXPECT_EQ(reminders(), 1) << s(messages.texts().join(QLatin1Char('|')));
}

TEST_F(Shell, OlderCompanyDatabaseCanBeUpgradedBeforeSignIn)
{
    replyOnce(QStringLiteral("TConsole.getVersionEmpresa"), StandInReply::object(R"({"result":"3.9.1","VersionSvr":"4.0"})"));
    start();
    messages.answerDialog(mrYes);
    signIn();
    ASSERT_EQ(calls(QStringLiteral("TConsole.AplicarActualizacionEmpresa")).size(), 1);
    ASSERT_FALSE(messages.texts().isEmpty());
    EXPECT_TRUE(messages.texts().first().startsWith(QStringLiteral("La base de datos de la empresa CLINICA SAN RAFAEL requiere ser "
                                                              "actualizada de  la versión 3.9.1 a la versión 4.0.")))
        << s(messages.texts().join(QLatin1Char('|')));
    EXPECT_TRUE(main->signedIn()) << s(messages.texts().join(QLatin1Char('|')));
}

// Each question of a version difference answers No to Enter: the update of the company's
// database or entering it anyway is never done by a key pressed through the question.
TEST_F(Shell, EveryVersionQuestionDefaultsToNo)
{
    struct Case {
        const char* company;
        int questions;
    };
    for (const Case& c : {Case{"4.1.0", 1}, Case{"3.9.1", 2}}) {
        SCOPED_TRACE(c.company);
        replyOnce(QStringLiteral("TConsole.getVersionEmpresa"),
                  StandInReply::object(
                      QStringLiteral(R"({"result":"%1","VersionSvr":"4.0"})").arg(QString::fromLatin1(c.company)).toUtf8()));
        start();
        messages.clear();
        messages.answerDialog(mrNo);
        messages.answerDialog(mrNo);
        signIn();
        QList<TMsgDlgBtn> defaults;
        for (const RecordingMessageService::Entry& e : messages.entries())
            if (e.kind == RecordingMessageService::Kind::Dialog)
                defaults << e.defaultButton;
        EXPECT_EQ(defaults, QList<TMsgDlgBtn>(c.questions, mbNo));
        EXPECT_FALSE(main->signedIn());
        EXPECT_TRUE(calls(QStringLiteral("TConsole.AplicarActualizacionEmpresa")).isEmpty());
        main->setAttribute(Qt::WA_DeleteOnClose, false);
        main.reset();
    }
}

TEST_F(Shell, TheSameVersionWrittenWithMoreFieldsAsksNothing)
{
    struct Case {
        const char* company;
        const char* server;
        const char* question;   // how the question starts; nullptr: none is asked
    };
    const Case cases[] = {
        {"4.0.0", "4.0", nullptr},
        {"4.0.28", "4.0.28.0", nullptr},
        {"4.1.0", "4.0.9", "La versión de la base de datos de la empresa CLINICA SAN RAFAEL corresponde a una versión más "
                           "reciente de Quorla."},
        {"4.0", "4.0.1", "La base de datos de la empresa CLINICA SAN RAFAEL requiere ser actualizada de  la versión 4.0 a "
                         "la versión 4.0.1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.company);
        replyOnce(QStringLiteral("TConsole.getVersionEmpresa"),
                  StandInReply::object(QStringLiteral(R"({"result":"%1","VersionSvr":"%2"})")
                                           .arg(QString::fromLatin1(c.company), QString::fromLatin1(c.server))
                                           .toUtf8()));
        start();
        messages.clear();
        // A question is answered No (and so is the second one of an older database).
        messages.answerDialog(mrNo);
        messages.answerDialog(mrNo);
        signIn();
        if (c.question) {
            ASSERT_FALSE(messages.texts().isEmpty());
            EXPECT_TRUE(messages.texts().first().startsWith(QString::fromUtf8(c.question)))
                << s(messages.texts().join(QLatin1Char('|')));
            EXPECT_FALSE(main->signedIn());
        } else {
            EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join(QLatin1Char('|')));
            EXPECT_TRUE(main->signedIn());
        }
        EXPECT_TRUE(calls(QStringLiteral("TConsole.AplicarActualizacionEmpresa")).isEmpty());
        main->setAttribute(Qt::WA_DeleteOnClose, false);
        main.reset();
    }
}

TEST_F(Shell, SignedInWindowScreenshot)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        GTEST_SKIP() << "needs a display";
    start();
    signIn();
    main->resize(1280, 800);
    const QString path = fd::saveScreenshot(main.get(), QStringLiteral("shell-signed-in"));
    EXPECT_TRUE(QFile::exists(path));
}

} // namespace

namespace {

TEST_F(Shell, StackedFormsGoBackAndLeaveTheTab)
{
    start();
    signIn();
    PageControl* pc = main->pages();
    TfrmBase* first = main->AbrirFormulario(QString(), QStringLiteral("TfrmInicio"), false, nullptr, {});
    first->setCaption(QStringLiteral("Primero"));
    ASSERT_EQ(pc->count(), 2);
    EXPECT_EQ(s(pc->tabText(1)), "Primero");
    EXPECT_FALSE(main->acAtras->isEnabled());
    TfrmBase* second = main->AbrirFormulario(QString(), QStringLiteral("TfrmInicio"), true, nullptr, {});
    second->setCaption(QStringLiteral("Segundo"));
    EXPECT_EQ(pc->count(), 2);
    EXPECT_EQ(s(pc->tabText(1)), "Segundo");
    EXPECT_TRUE(main->acAtras->isEnabled());

    ASSERT_TRUE(fd::trigger(main.get(), QStringLiteral("acAtras")));
    fd::processEvents();
    EXPECT_EQ(pc->count(), 2);
    EXPECT_EQ(s(pc->tabText(1)), "Primero"); // the form under it shows and names the tab
    EXPECT_EQ(main->activeForm(), first);

    first->Close();
    fd::processEvents();
    EXPECT_EQ(pc->count(), 1); // the only form of a tab closes the tab
}

TEST_F(Shell, EnterMovesFocusOnlyWhenTheIniSaysSI)
{
    struct Case {
        const char* value; // nullptr: no key
        bool installed;
    } cases[] = {{"SI", true}, {nullptr, true}, {"si", false}, {"NO", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(missing)");
        EnterAsTabFilter::uninstall();
        const QString ini = getProgramIniFile();
        QFile::remove(ini);
        server.writeIni(ini);
        if (c.value)
            setIniParam(QStringLiteral("CLIENT"), QStringLiteral("EnterAsTab"), QString::fromUtf8(c.value), ini);
        start();
        EXPECT_EQ(EnterAsTabFilter::installed(), c.installed);
        main->setAttribute(Qt::WA_DeleteOnClose, false);
        main.reset();
    }
    EnterAsTabFilter::uninstall();
}

TEST_F(Shell, ReturnInThePasswordBoxSignsInEvenWhenEnterMovesOn)
{
    const QString ini = getProgramIniFile();
    setIniParam(QStringLiteral("CLIENT"), QStringLiteral("EnterAsTab"), QStringLiteral("SI"), ini);
    start();
    ASSERT_TRUE(EnterAsTabFilter::installed());
    auto* user = find<TextEdit>(QStringLiteral("edUserId"));
    fd::focus(user);
    QTest::keyClicks(user, QStringLiteral("APEREZ"));
    // Return in the user box goes on to the password box...
    QTest::keyClick(user, Qt::Key_Return);
    auto* password = find<TextEdit>(QStringLiteral("edPassWd"));
    EXPECT_TRUE(password->hasFocus());
    EXPECT_FALSE(main->signedIn());
    // ...and in the password box it signs in, as "Ingresar" would.
    QTest::keyClicks(password, QStringLiteral("Secreto#1"));
    QTest::keyClick(password, Qt::Key_Return);
    fd::processEvents();
    EXPECT_TRUE(main->signedIn()) << s(messages.texts().join(QLatin1Char('|')));
    EXPECT_EQ(calls(QStringLiteral("TConsole.logIn4")).size(), 1);
    EnterAsTabFilter::uninstall();
}

TEST_F(Shell, MenuDisplayStatesCycle)
{
    start();
    signIn();
    struct State {
        bool tabs;
        bool groups;
    } expected[] = {{false, true}, {false, false}, {true, true}};
    for (const State& e : expected) {
        ASSERT_TRUE(fd::trigger(main.get(), QStringLiteral("acMinMenu")));
        EXPECT_EQ(main->pages()->tabsVisible(), e.tabs) << main->estadoMenu();
        EXPECT_EQ(main->ribbon()->tabGroupsVisible(), e.groups) << main->estadoMenu();
    }
    EXPECT_EQ(main->estadoMenu(), 0);
}

// The program's update task, installed as the program's main() installs it.
class ShellUpdate : public Shell {
protected:
    void SetUp() override
    {
        Shell::SetUp();
        TfrmMain::setUpdateTaskStarter(&ProgramUpdate::start);
    }
    void TearDown() override
    {
        Shell::TearDown();
        TfrmMain::setUpdateTaskStarter({});
    }
    void autoUpdate(const char* value)
    {
        setIniParam(QStringLiteral("SERVER"), QStringLiteral("AutoUpdate"), QString::fromLatin1(value), getProgramIniFile());
    }
    // Waits (running events) until the log holds that many lines.
    bool logReaches(int lines)
    {
        QElapsedTimer t;
        t.start();
        while (main->logActual().lines().size() < lines && t.elapsed() < 10000)
            fd::processEvents();
        return main->logActual().lines().size() >= lines;
    }
    void changeCompany()
    {
        fd::whenModal([&](QWidget* modal) {
            ASSERT_NE(modal, nullptr);
            modal->findChild<TextEdit*>(QStringLiteral("edPassWd"))->setText(QStringLiteral("Secreto#1"));
            fd::clickButton(modal, QStringLiteral("btAceptar"));
        });
        ASSERT_TRUE(fd::trigger(main.get(), QStringLiteral("acEmpresa")));
        fd::processEvents();
    }
};

TEST_F(ShellUpdate, EachSignInAndCompanyChangeChecksAndLogsBesideTheProgram)
{
    autoUpdate("SI");
    start();
    signIn();
    // The demo catalogue: files older than any build; this folder lacks the module.
    ASSERT_TRUE(logReaches(5)) << s(main->logActual().lines().join('\n'));
    main->endBackgroundTasks();   // the ini is written after the last line
    EXPECT_EQ(s(main->logActual().lines().first()), "Verificando Actualización...");
    ASSERT_EQ(calls(QStringLiteral("TConsole.getMenuApp2Update")).size(), 1);
    EXPECT_EQ(s(calls(QStringLiteral("TConsole.getMenuApp2Update")).first().sid), kSid);
    EXPECT_EQ(s(calls(QStringLiteral("TConsole.getLibreriasUpdate")).first().param(QStringLiteral("UpdateId"))), "0");

    changeCompany();
    ASSERT_TRUE(logReaches(9)) << s(main->logActual().lines().join('\n'));
    ASSERT_TRUE(server.waitFor([&] { return calls(QStringLiteral("TConsole.getLibreriasUpdate")).size() == 2; }));
    ASSERT_EQ(calls(QStringLiteral("TConsole.getMenuApp2Update")).size(), 2);
    // The library of the first check went into place, and is not asked for again.
    EXPECT_EQ(s(calls(QStringLiteral("TConsole.getLibreriasUpdate")).last().param(QStringLiteral("UpdateId"))), "1")
        << s(main->logActual().lines().join('\n'));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Documentos/LEEME.txt"))));

    // The whole log is beside the program, named after it.
    QFile upd(dir.filePath(ProgramFolder::programName() + QStringLiteral(".upd")));
    ASSERT_TRUE(upd.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(upd.readAll()), main->logActual().lines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('|'));
}

// A company change while the check of the session before is still waiting on the server:
// that check ends and the new session's check runs, on a connection of its own (the
// window's update connection is re-keyed meanwhile), instead of being skipped.
TEST_F(ShellUpdate, ACompanyChangeDuringACheckStartsTheNewSessionsCheck)
{
    autoUpdate("SI");
    QFile catalogue(QDir(fixtures()).filePath(QStringLiteral("TConsole.getMenuApp2Update.json")));
    ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
    StandInReply held = StandInReply::object(catalogue.readAll());
    held.gate = std::make_shared<StandInGate>();
    replyOnce(QStringLiteral("TConsole.getMenuApp2Update"), held);
    start();
    signIn();
    ASSERT_TRUE(server.waitFor([&] { return held.gate->waiting() == 1; }));

    replyOnce(QStringLiteral("TConsole.CambiarDeEmpresa4"),
              StandInReply::object(R"({"result":{"table":[["EmpresaId",3,0],["NombreEmpr",1,100],["UsuarioId",3,0],["NombreUsr",1,100],["SessionId",1,40]],)"
                                   R"("data":[[1,"CLINICA SAN RAFAEL",7,"ANA PEREZ","sid-empresa-2"]]},"params":{"table":[["PeriodoId",1,6],["FechaIni",11,0]],"data":[["202403",1709251200]]}})"));
    changeCompany();
    ASSERT_TRUE(server.waitFor([&] { return calls(QStringLiteral("TConsole.getMenuApp2Update")).size() == 2; }))
        << s(main->logActual().lines().join('\n'));
    EXPECT_EQ(s(calls(QStringLiteral("TConsole.getMenuApp2Update")).last().sid), "sid-empresa-2");
    held.gate->open();
    main->endBackgroundTasks();
}

TEST_F(ShellUpdate, OffUnlessTheIniSaysSoAndSaidOnce)
{
    start();
    signIn();
    changeCompany();
    fd::processEvents();
    EXPECT_EQ(main->logActual().lines(), QStringList{ClientUpdate::disabledLine()});
    EXPECT_TRUE(calls(QStringLiteral("TConsole.getMenuApp2Update")).isEmpty());
}

TEST_F(ShellUpdate, TheWindowStopsARunningCheckBeforeItGoes)
{
    autoUpdate("SI");
    StandInReply stalled = StandInReply::object("{}");
    stalled.fault = StandInReply::Fault::Stall;
    server.on(QStringLiteral("TConsole.getMenuApp2Update"), stalled);
    start();
    signIn();
    ASSERT_TRUE(server.waitFor([&] { return !calls(QStringLiteral("TConsole.getMenuApp2Update")).isEmpty(); }));
    QElapsedTimer t;
    t.start();
    main->close();
    main.reset();
    // Not the five minutes of the server's read time-out.
    EXPECT_LT(t.elapsed(), 10000);
}

} // namespace

TEST_F(Shell, TheWindowShowsBeforeAStalledServerAndTheSignInCallEndsAtItsDeadline)
{
    StandInReply stalled = StandInReply::value(QStringLiteral("x"));
    stalled.fault = StandInReply::Fault::Stall;
    replyOnce(QStringLiteral("TConsole.getPlanEmpresas4"), stalled);
    setIniParam(QStringLiteral("SERVER"), QStringLiteral("ReadTimeout"), QStringLiteral("2"), getProgramIniFile());

    // Paint events reaching the program's window, counted where they are delivered.
    struct PaintCounter : QObject {
        QWidget* window = nullptr;
        std::atomic<int> paints{0};
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == window)
                ++paints;
            return false;
        }
    } counter;
    main = std::make_unique<TfrmMain>();
    counter.window = main.get();
    qApp->installEventFilter(&counter);

    // A watcher notes when the first call reaches the server, and how much of the
    // window had been painted by then.
    std::atomic<int> paintsAtCall{-1};
    std::atomic<qint64> callSeenAt{0};
    QElapsedTimer clock;
    clock.start();
    std::thread watcher([&] {
        if (!server.waitFor([&] { return !calls(QStringLiteral("TConsole.getPlanEmpresas4")).isEmpty(); }, 10000))
            return;
        callSeenAt = clock.elapsed();
        paintsAtCall = counter.paints.load();
    });
    fd::whenModal([](QWidget* modal) {
        if (modal)
            modal->close();   // the server dialog the sign-in offers after the failure
    });
    fd::show(main.get());
    const qint64 endedAt = clock.elapsed();
    watcher.join();
    qApp->removeEventFilter(&counter);

    EXPECT_GT(paintsAtCall.load(), 0);              // on screen before the server was asked
    EXPECT_GE(endedAt - callSeenAt.load(), 1500);   // the call ran to its deadline...
    EXPECT_LT(endedAt - callSeenAt.load(), 4500);   // ...and not past it
    EXPECT_TRUE(messages.messages().contains(QString::fromUtf8("El servidor no respondió en 2 segundos.")))
        << s(messages.messages().join(QLatin1Char('|')));
}
