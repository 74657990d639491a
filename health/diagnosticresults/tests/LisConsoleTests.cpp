// The LIS console: an analyzer's port opened with its settings, the chunks that arrive
// listed newest first, texts and control characters sent by hand.
#include "health/diagnosticresults/tests/DiagnosticFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "platform/devices/tests/doubles/FakeSerialLink.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Formats.h"
#include "platform/widgets/Editors.h"

#include <QFile>
#include <QPushButton>
#include <QToolButton>

#include <memory>

namespace diagnostic {
namespace {

class ConsoleTest : public DiagnosticFixture {
protected:
    void SetUp() override
    {
        DiagnosticFixture::SetUp();
        setSerialLinkMaker([this](QObject*) {
            ++made;
            auto fake = std::make_unique<FakeSerialLink>();
            port = fake.get();
            return std::unique_ptr<SerialLink>(std::move(fake));
        });
    }
    void TearDown() override
    {
        DiagnosticFixture::TearDown();
        setSerialLinkMaker({});
    }
    TfrmBase* openConsole()
    {
        reply("THospital.getEquiposLab",
              Reply().table("result", {"EquipoId:I", "CodigoLab:S10", "NombreLab", "Params:M"},
                            {{1, "C311", "cobas c 311", "Port=COM3\r\nBaudRate=9600"},
                             {2, "U411", "U411", "Port=COM4\r\nBaudRate=Custom\r\nCustomBaudRate=4800\r\nParity=Even"}}));
        TfrmBase* form = open(QStringLiteral("TfrmDiagnosticResultsLabt"));
        return form;
    }
    static void choose(TfrmBase* form, int item) { fd::find<ImageComboBox>(form, "cbEquipo")->setItemIndex(item); }
    static QList<QStringList> rows(TfrmBase* form)
    {
        TClientDataSet* t = fd::find<GridView>(form, "tvRegistros")->DataSet();
        QList<QStringList> out;
        for (int i = 0; i < t->displayRowCount(); ++i)
            out << QStringList{t->cellValue(i, 0).toString(),
                               FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), t->cellValue(i, 1).toDateTime()),
                               t->cellValue(i, 2).toString(), t->cellValue(i, 3).toString()};
        return out;
    }

    ManualClock clock{naive::dateTime(2024, 5, 10, 9, 0)};
    ScopedClock scoped{clock};
    FakeSerialLink* port = nullptr;
    int made = 0;
};

TEST_F(ConsoleTest, AnAnalyzerIsChosenItsPortOpenedAndTheTrafficListedNewestFirst)
{
    TfrmBase* form = openConsole();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("LIS - Laboratorio"));
    EXPECT_EQ(lastParams("THospital.getEquiposLab"), QStringList());
    EXPECT_FALSE(action(form, "acIniciar")->isEnabled());
    EXPECT_FALSE(action(form, "acConfigurar")->isEnabled());
    choose(form, 0);
    EXPECT_TRUE(action(form, "acIniciar")->isEnabled());
    EXPECT_FALSE(action(form, "acEnviar")->isEnabled());
    ASSERT_TRUE(run(form, "acIniciar"));
    ASSERT_TRUE(port && port->isOpen());
    EXPECT_EQ(port->settings().Port, QStringLiteral("COM3"));
    EXPECT_FALSE(fd::find<QToolButton>(form, "btIniciar")->isVisibleTo(form));
    EXPECT_TRUE(fd::find<QToolButton>(form, "btDetener")->isVisibleTo(form));
    EXPECT_FALSE(action(form, "acConfigurar")->isEnabled());

    port->receive(QByteArray("\x05", 1));
    clock.advanceMs(61000);
    port->receive("H|\\^&");
    EXPECT_EQ(rows(form), (QList<QStringList>{{"cobas c 311", "10/05/2024 09:01", "<--", "H|\\^&"},
                                               {"cobas c 311", "10/05/2024 09:00", "<--", QStringLiteral("\x05")}}));
    // The list is kept in the user's temporary folder, readable by the user alone.
    QFile saved(GetTempDirectory() + QStringLiteral("lectura.txt"));
    ASSERT_TRUE(saved.exists());
    EXPECT_EQ(saved.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());

    // Another analyzer: the same port, closed, on its settings until it is started.
    choose(form, 1);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(port->isOpen());
    EXPECT_TRUE(fd::find<QToolButton>(form, "btIniciar")->isVisibleTo(form));
    ASSERT_TRUE(run(form, "acIniciar"));
    EXPECT_EQ(port->settings().Port, QStringLiteral("COM4"));
    EXPECT_EQ(port->settings().bitsPerSecond(), 4800);
    EXPECT_EQ(port->settings().Parity, QStringLiteral("Even"));
    ASSERT_TRUE(run(form, "acDetener"));
    EXPECT_FALSE(port->isOpen());
}

TEST_F(ConsoleTest, ARefreshKeepsTheChosenAnalyzerAndItsOpenPort)
{
    TfrmBase* form = openConsole();
    ASSERT_TRUE(form);
    choose(form, 1);
    ASSERT_TRUE(run(form, "acIniciar"));
    ASSERT_TRUE(port && port->isOpen());
    // The shell's refresh reads the catalogue again.
    StringList none;
    form->doUpdateForm(none);
    EXPECT_EQ(calls("THospital.getEquiposLab").size(), 2);
    EXPECT_EQ(fd::find<ImageComboBox>(form, "cbEquipo")->currentText(), QStringLiteral("U411"));
    EXPECT_TRUE(port->isOpen());
    port->receive("R|1");
    ASSERT_FALSE(rows(form).isEmpty());
    EXPECT_EQ(rows(form).first()[0], QStringLiteral("U411"));
    ASSERT_TRUE(run(form, "acDetener"));
    EXPECT_TRUE(action(form, "acIniciar")->isEnabled());
    EXPECT_TRUE(action(form, "acConfigurar")->isEnabled());
}

TEST_F(ConsoleTest, AfterARefreshTheSettingsEditorEditsTheChosenAnalyzersRow)
{
    TfrmBase* form = openConsole();
    ASSERT_TRUE(form);
    choose(form, 0);
    StringList none;
    form->doUpdateForm(none);
    ASSERT_EQ(fd::find<ImageComboBox>(form, "cbEquipo")->currentText(), QStringLiteral("cobas c 311"));
    reply("THospital.actualizarParamsEquiposLab",
        Reply().table("result", {"EquipoId:I", "CodigoLab:S10", "NombreLab", "Params:M"},
            {{1, "C311", "cobas c 311", "Port=COM3\r\nBaudRate=19200"}}));
    onModal(QStringLiteral("TfrmDiagnosticResultsPort"), [](TfrmBase& editor) {
        fd::find<QComboBox>(&editor, "cbVelocidad")->setCurrentText(QStringLiteral("19200"));
        fd::click(fd::find<QPushButton>(&editor, "btAceptar"));
    });
    ASSERT_TRUE(run(form, "acConfigurar"));
    ASSERT_EQ(calls("THospital.actualizarParamsEquiposLab").size(), 1);
    const QVariantMap saved = savedRecord("THospital.actualizarParamsEquiposLab");
    EXPECT_EQ(saved.value("EquipoId").toInt(), 1);
    EXPECT_TRUE(saved.value("Params").toString().startsWith("Port=COM3\r\nBaudRate=19200"))
        << saved.value("Params").toString().toStdString();
}

TEST_F(ConsoleTest, ATextOrAControlCharacterIsSentByHandAndABadNumberSendsNothing)
{
    struct Case {
        const char* entrada;
        QByteArray sent;     // empty: nothing
        const char* error;   // "" when none
    };
    const Case cases[] = {
        {"#6", QByteArray(1, 6), ""},
        {"#5", QByteArray(1, 5), ""},
        {"#0", QByteArray(1, 0), ""},
        {"#255", QByteArray(1, char(255)), ""},
        {"Q|1|^^123", "Q|1|^^123", ""},
        {"#x", {}, "'x' no es un valor entero válido"},
        {"#300", {}, "'300' no es un valor entero válido"},
        {"#-1", {}, "'-1' no es un valor entero válido"},
        {"#", {}, "'' no es un valor entero válido"},
    };
    TfrmBase* form = openConsole();
    ASSERT_TRUE(form);
    choose(form, 0);
    ASSERT_TRUE(run(form, "acIniciar"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entrada);
        port->clearWrites();
        const int antes = rows(form).size();
        messages.answerInput(QString::fromLatin1(c.entrada));
        run(form, "acEnviar");
        EXPECT_EQ(port->written(), c.sent);
        if (*c.error) {
            EXPECT_EQ(messages.lastText(), QString::fromUtf8(c.error));
            EXPECT_EQ(rows(form).size(), antes);
        } else {
            ASSERT_EQ(rows(form).size(), antes + 1);
            EXPECT_EQ(rows(form).first()[2], QStringLiteral("-->"));
            EXPECT_EQ(rows(form).first()[3], QString::fromLatin1(c.sent));
        }
    }
    // An empty answer does nothing.
    port->clearWrites();
    messages.answerInput(QString());
    run(form, "acEnviar");
    EXPECT_TRUE(port->written().isEmpty());
}

TEST_F(ConsoleTest, TheSettingsEditorSavesTheAnalyzersSettingsAndTheConsoleKeepsThem)
{
    TfrmBase* form = openConsole();
    ASSERT_TRUE(form);
    choose(form, 1);
    reply("THospital.actualizarParamsEquiposLab",
          Reply().table("result", {"EquipoId:I", "CodigoLab:S10", "NombreLab", "Params:M"},
                        {{2, "U411", "U411", "Port=COM9\r\nBaudRate=19200"}}));
    onModal(QStringLiteral("TfrmDiagnosticResultsPort"), [](TfrmBase& editor) {
        fd::find<QComboBox>(&editor, "cbVelocidad")->setCurrentText(QStringLiteral("19200"));
        fd::click(fd::find<QPushButton>(&editor, "btAceptar"));
    });
    ASSERT_TRUE(run(form, "acConfigurar"));
    ASSERT_EQ(calls("THospital.actualizarParamsEquiposLab").size(), 1);
    EXPECT_TRUE(savedRecord("THospital.actualizarParamsEquiposLab").value("Params").toString().contains("BaudRate=19200"));
    ASSERT_TRUE(run(form, "acIniciar"));
    EXPECT_EQ(port->settings().bitsPerSecond(), 19200);
}

} // namespace
} // namespace diagnostic
