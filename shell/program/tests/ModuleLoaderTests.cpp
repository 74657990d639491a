#include "shell/program/ModuleLoaderUnt.h"

#include "framework/formfoundation/FormHost.h"
#include "framework/formfoundation/FormRegistry.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ModuleLoader, LibraryNamesMapToModuleFiles)
{
    // The module files a program folder holds.
    const QStringList present{"Login.bpl", "HealthSettings.bpl", "Beneficiaries.bpl", "BeneficiaryImport.bpl",
                              "PatientAdmission.bpl", "InventorySettings.bpl", "ProductCatalog.bpl", "PriceLists.bpl",
                              "XYZPRG.BPL"};
    struct Case {
        const char* library;
        const char* file;
    };
    const Case cases[] = {
        {"HOME.BPL", "HOME.BPL"},                         // absent, 8 characters: as given
        {"ABCDEF.BPL", "ABCDEF.BPL"},                     // absent, 10 with extension: the same name
        {"ABCDEFG.BPL", "ABCDEF.BPL"},                    // absent, 11 with extension: first six
        {"AB12CD34EF", "AB12CD.BPL"},                     // absent, 10 without extension: first six
        {"XYZPRGABC", "XYZPRG.BPL"},                      // program code of a six-character module
        {"login.bpl", "Login.bpl"},                       // present: its own spelling
        {"LOGIN", "Login.bpl"},
        {"HEALTHSETTINGS.BPL", "HealthSettings.bpl"},     // long module names, library or program code
        {"HEALTHSETTINGSSDE", "HealthSettings.bpl"},
        {"PATIENTADMISSION.BPL", "PatientAdmission.bpl"},
        {"PATIENTADMISSIONSAL", "PatientAdmission.bpl"},
        {"BENEFICIARYIMPORTCRG", "BeneficiaryImport.bpl"}, // longest module name wins
        {"BENEFICIARIESVIEW", "Beneficiaries.bpl"},
        {"INVENTORYSETTINGS.BPL", "InventorySettings.bpl"},
        {"INVENTORYSETTINGSBOD", "InventorySettings.bpl"},   // the program of an option
        {"INVENTORYSETTINGS", "InventorySettings.bpl"},      // the tax rates without a type
        {"PRODUCTCATALOGHSP", "ProductCatalog.bpl"},         // the health variant's program
        {"PRICELISTSHSP", "PriceLists.bpl"},                 // the tariff manuals' program
        {"PriceLists.BPL", "PriceLists.bpl"},                // the item editor's spelling
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModuleLoader::moduleFileName(QString::fromUtf8(c.library), present), QString::fromUtf8(c.file))
            << c.library;
}

TEST(ModuleLoader, ClassNamesPointAtTheirModules)
{
    const QStringList present{"CareRouteForms.bpl", "Care.bpl", "PreventionForms.bpl", "PreventionPrograms.bpl",
                              "Home.bpl"};
    struct Case {
        const char* cls;
        const char* file;
    };
    const Case cases[] = {
        {"TfrmCareRouteFormsPInf", "CareRouteForms.bpl"},   // the longest module name wins
        {"TfrmCareView", "Care.bpl"},
        {"tfrmcarerouteformsadlt", "CareRouteForms.bpl"},   // without regard to case
        {"TfrmPreventionProgramsView", "PreventionPrograms.bpl"},
        {"TdmPreventionForms", "PreventionForms.bpl"},
        {"TfrmHome", "Home.bpl"},
        {"TfrmPrevention", ""},                              // a module's name cut short
        {"TfrmDentalFormsOdon", ""},                         // no such module present
        {"CareRouteForms", ""},                              // no form prefix
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModuleLoader::moduleFileOfClass(QString::fromUtf8(c.cls), present), QString::fromUtf8(c.file)) << c.cls;
}

class LoaderFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Modules")));
    }
    QString modules() const { return dir.filePath(QStringLiteral("Modules")); }
    void writeFile(const QString& name, const QByteArray& data)
    {
        QFile f(QDir(modules()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    // A module of the tests' own build that registers nothing. (A copy of one of the
    // program's libraries would load its code a second time beside the original.)
    static QString emptyModule()
    {
        return QDir(qEnvironmentVariable("QUORLA_TEST_BINARY_DIR")).filePath(QStringLiteral("tests/modules/ModuloVacio.bpl"));
    }
    QString messageOf(const QString& library, const QString& cls)
    {
        try {
            ModuleLoader::ensureClass(library, cls, dir.path(), [](const QString&) { return false; });
        } catch (const AppError& e) {
            return e.message();
        }
        return QStringLiteral("<no error>");
    }
    QTemporaryDir dir;
};

// Modules of the tests' own build (tests/modules), each registering form classes.
QString testModule(const QString& name)
{
    return QDir(qEnvironmentVariable("QUORLA_TEST_BINARY_DIR")).filePath(QStringLiteral("tests/modules/") + name);
}

TEST_F(LoaderFolder, AModulePlacedInTheFolderLoadsByItsNameAndAClashNamesBothModules)
{
    ASSERT_TRUE(QFile::copy(testModule("ModuloUno.bpl"), QDir(modules()).filePath("PatientAdmission.bpl")));
    writeFile("PatientAdmission.txt", "no es un módulo");
    EXPECT_EQ(ModuleLoader::moduleFiles(modules()), QStringList{"PatientAdmission.bpl"});
    const QString path = QDir(modules()).filePath("PatientAdmission.bpl");
    for (const char* library : {"PATIENTADMISSION.BPL", "PATIENTADMISSIONSAL", "patientadmission"})
        EXPECT_EQ(ModuleLoader::findModule(modules(), QString::fromLatin1(library)).value_or("<none>"), path) << library;

    RecordingMessageService messages;
    ScopedMessageService scoped(messages);
    const auto registered = [](const QString& c) { return FormRegistry::isRegistered(c); };
    ModuleLoader::ensureClass("PATIENTADMISSIONSAL", "TfrmPruebaModulo", dir.path(), registered);
    EXPECT_TRUE(FormRegistry::isRegistered("TfrmPruebaModulo"));
    EXPECT_TRUE(messages.texts().isEmpty());

    // A module not in the folder: the plain sentence (the file looked for goes to the log).
    EXPECT_EQ(messageOf("PATIENTDISCHARGESAL", "TfrmPruebaAlta"), FormUnavailable::plainMessage());

    // A second module registering the same class: the first keeps it and the user is told.
    ASSERT_TRUE(QFile::copy(testModule("ModuloDos.bpl"), QDir(modules()).filePath("Otro.bpl")));
    ModuleLoader::ensureClass("OTRO.BPL", "TfrmPruebaOtro", dir.path(), registered);
    EXPECT_TRUE(FormRegistry::isRegistered("TfrmPruebaOtro"));
    EXPECT_EQ(messages.texts().join('|').toStdString(),
              QStringList{"La clase TfrmPruebaModulo del módulo Otro.bpl ya la registró el módulo PatientAdmission.bpl; "
                          "se usa la del módulo PatientAdmission.bpl."}.join('|').toStdString());
}

TEST_F(LoaderFolder, RegisteredClassWinsOverMissingFile)
{
    EXPECT_NO_THROW(ModuleLoader::ensureClass(QStringLiteral("NOEXISTE.BPL"), QStringLiteral("TfrmInicio"), dir.path(),
                                              [](const QString& c) { return c == QLatin1String("TfrmInicio"); }));
}

TEST_F(LoaderFolder, ModuleFileFoundWhateverItsCase)
{
    ASSERT_TRUE(QFile::copy(emptyModule(), QDir(modules()).filePath(QStringLiteral("Login.bpl"))));
    int asked = 0;
    ModuleLoader::ensureClass(QStringLiteral("login.bpl"), QStringLiteral("TfrmLogIn"), dir.path(),
                              [&](const QString&) { return ++asked > 1; });
    EXPECT_EQ(asked, 2);
    QLibrary probe(QDir(modules()).filePath(QStringLiteral("Login.bpl")));
    EXPECT_TRUE(probe.isLoaded());
}

TEST_F(LoaderFolder, ThreeMessages)
{
    writeFile(QStringLiteral("Texto.bpl"), "esto no es un modulo");
    writeFile(QStringLiteral("Corto.bpl"), QByteArray("\x7f" "ELF\x02\x01\x01", 7));
    ASSERT_TRUE(QFile::copy(emptyModule(), QDir(modules()).filePath(QStringLiteral("Vacio.bpl"))));

    // A missing module and a module without the class read alike for the user.
    EXPECT_EQ(messageOf(QStringLiteral("FALTA.BPL"), QStringLiteral("TfrmFalta")), FormUnavailable::plainMessage());
    EXPECT_EQ(messageOf(QStringLiteral("texto.bpl"), QStringLiteral("TfrmTexto")),
              QStringLiteral("No es posible cargar el formulario TfrmTexto. El archivo texto.bpl no corresponde a una "
                             "libreria válida."));
    const QString raised = messageOf(QStringLiteral("Corto.bpl"), QStringLiteral("TfrmCorto"));
    EXPECT_TRUE(raised.startsWith(QStringLiteral("No es posible cargar el formulario TfrmCorto. "))) << raised.toStdString();
    EXPECT_GT(raised.size(), QStringLiteral("No es posible cargar el formulario TfrmCorto. ").size());
    EXPECT_EQ(messageOf(QStringLiteral("VACIO.BPL"), QStringLiteral("TfrmNinguno")), FormUnavailable::plainMessage());

    // The log says which of the two it was.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { logged << text; });
    messageOf(QStringLiteral("FALTA.BPL"), QStringLiteral("TfrmFalta"));
    messageOf(QStringLiteral("VACIO.BPL"), QStringLiteral("TfrmNinguno"));
    qInstallMessageHandler(previous);
    const QString log = logged.join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("No es posible cargar el formulario TfrmFalta. No se encontró la libreria "
                                            "asociada al formulario. (")
                             + modules() + QStringLiteral("/FALTA.BPL)")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("No es posible cargar el formulario solicitado. No se encontró la definición "
                                            "de clase del formulario TfrmNinguno.")))
        << log.toStdString();
}

TEST_F(LoaderFolder, NamesLeavingModulesLoadNothing)
{
    // A library beside Modules/ and one in /tmp: both exist, neither may load.
    QFile::copy(emptyModule(), dir.filePath(QStringLiteral("x.bpl")));
    const QString outside = QDir::temp().filePath(QStringLiteral("x.so"));
    const bool madeOutside = QFile::copy(emptyModule(), outside);
    // And one in a folder below Modules/: only bare names load.
    QDir(dir.path()).mkpath(QStringLiteral("Modules/Sub"));
    QFile::copy(emptyModule(), dir.filePath(QStringLiteral("Modules/Sub/x.bpl")));
    for (const QString& name : {QStringLiteral("..\\x.bpl"), QStringLiteral("../x.bpl"), QStringLiteral("/tmp/x.so"),
                                QStringLiteral("Sub\\x.bpl"), QStringLiteral("Sub/x.bpl")}) {
        EXPECT_EQ(messageOf(name, QStringLiteral("TfrmX")), FormUnavailable::plainMessage()) << name.toStdString();
    }
    EXPECT_FALSE(QLibrary(dir.filePath(QStringLiteral("x.bpl"))).isLoaded());
    EXPECT_FALSE(QLibrary(dir.filePath(QStringLiteral("Modules/Sub/x.bpl"))).isLoaded());
    if (madeOutside) {
        EXPECT_FALSE(QLibrary(outside).isLoaded());
        QFile::remove(outside);
    }
}

TEST(ModuleLoader, ResolveInsideMatchesComponentsWithoutCase)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Sub"));
    QFile f(dir.filePath(QStringLiteral("Sub/Mod.bpl")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(ModuleLoader::resolveInside(dir.path(), QStringLiteral("sub\\MOD.BPL")).value_or(QString()),
              dir.filePath(QStringLiteral("Sub/Mod.bpl")));
    EXPECT_FALSE(ModuleLoader::resolveInside(dir.path(), QStringLiteral("Sub/../../Mod.bpl")));
    EXPECT_FALSE(ModuleLoader::resolveInside(dir.path(), QStringLiteral("Sub")));
    EXPECT_FALSE(ModuleLoader::resolveInside(dir.path(), QStringLiteral("C:\\Sub\\Mod.bpl")));
}

} // namespace
