// The module as the shell sees it: loaded by its library name, every form class
// registered and able to open, whatever program code a requester passes.
#include "health/healthsettings/tests/HealthSettingsFixture.h"

#include <QSet>

namespace hs {
namespace {

class ModuleLoad : public HealthSettingsFixture {
protected:
    // The module's form classes (all named after it), loading the module first.
    QStringList moduleClasses()
    {
        ModuleLoader::ensureClass(QString::fromLatin1(kLibrary), QStringLiteral("TfrmHealthSettingsView"),
                                  ProgramFolder::path(), [](const QString& c) { return FormRegistry::isRegistered(c); });
        QStringList out;
        for (const QString& c : FormRegistry::classNames())
            if (c.startsWith(QLatin1String("TfrmHealthSettings"), Qt::CaseInsensitive))
                out << c;
        out.sort();
        return out;
    }
};

TEST_F(ModuleLoad, LoadsByItsLibraryNameAndRegistersItsForms)
{
    const QStringList classes = moduleClasses();
    for (const char* c : {"TfrmHealthSettingsView", "TfrmHealthSettingsFrmV", "TfrmHealthSettingsFrmE",
                          "TfrmHealthSettingsCmpV", "TfrmHealthSettingsCmpE"})
        EXPECT_TRUE(classes.contains(QString::fromLatin1(c))) << c;
    // The data module is not a form.
    EXPECT_FALSE(FormRegistry::isRegistered(QStringLiteral("TdmHealthSettings")));
}

// Every registered class of the module opens against a server that answers each
// call with an empty reply: nothing crashes, and a form that cannot open says why.
TEST_F(ModuleLoad, EveryFormOpensAgainstEmptyReplies)
{
    const QStringList classes = moduleClasses();
    ASSERT_FALSE(classes.isEmpty());
    QSet<QString> scripted;
    for (const QString& cls : classes) {
        SCOPED_TRACE(s(cls));
        bool opened = false;
        QString lastError;
        // Each call the server has no reply for gets an empty one, and the form is tried again.
        for (int attempt = 0; attempt < 25 && !opened; ++attempt) {
            const int before = server.requestCount();
            try {
                TfrmBase* form = open(cls, {"SedeId=4", "FormId=1", "Operacion=1"});
                opened = form != nullptr;
                if (form) {
                    form->Close(mrCancel);
                    fd::processEvents();
                }
            } catch (const AppError& e) {
                lastError = e.message();
                const QList<StandInRequest> all = server.requests();
                if (all.size() == before)
                    break;
                const QString method = all.last().classMethod();
                if (scripted.contains(method))
                    break;
                scripted.insert(method);
                reply(method, "{}");
            }
        }
        EXPECT_TRUE(opened) << s(lastError);
    }
    messages.clear();
}

TEST_F(ModuleLoad, ARegisteredClassWinsWhateverLibraryNameIsPassed)
{
    moduleClasses();
    reply(QStringLiteral("TConsole.getOpcionesProgXCod"), Reply().table(QStringLiteral("result"), {"ItemId:I"}, {}));
    // Program codes and other spellings of the module's name: the class decides.
    for (const char* library : {"HEALTHSETTINGSSDE", "HEALTHSETTINGS", "healthsettings.bpl", "NOEXISTE.BPL", ""}) {
        SCOPED_TRACE(library);
        TfrmBase* form = nullptr;
        EXPECT_NO_THROW(form = open(QStringLiteral("TfrmHealthSettingsView"), {}, QString::fromLatin1(library)));
        ASSERT_NE(form, nullptr);
        form->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(ModuleLoad, OpenNewFormStillChecksRunOnTheLibraryNamePassed)
{
    reply(QStringLiteral("TConsole.getOpcionesProgXCod"), Reply().table(QStringLiteral("result"), {"ItemId:I"}, {}));
    TfrmBase* view = open(QStringLiteral("TfrmHealthSettingsView"));
    // The stand-in grants nothing on any program now.
    permisos(QStringLiteral("RUN=N,MOD=S"));
    StringList lines{QStringLiteral("FormId=1")};
    try {
        view->OpenNewForm(QStringLiteral("HEALTHSETTINGSFRM"), QStringLiteral("TfrmHealthSettingsView"), &lines, {});
        FAIL() << "sin el permiso RUN el formulario no debe abrirse";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), TfrmBase::refusedRunMessage());
    }
    EXPECT_EQ(programsAsked().last(), QStringLiteral("HEALTHSETTINGSFRM"));
}

} // namespace
} // namespace hs
