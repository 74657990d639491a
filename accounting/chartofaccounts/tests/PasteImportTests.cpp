// The clipboard on the chart (a concept or group for the focused account, or a load of
// accounts) and the import form (template, flat file, clipboard, refused rows).
#include "accounting/chartofaccounts/tests/ChartFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include "testing/formdriver/TestFiles.h"

namespace coatest {
namespace {

const QStringList kErradosCols{"CuentaId:S20", "msgError:S200"};

// The load's reply: the accounts stored and the rows refused; the server asks for the file.
StandInReply cargue(const QList<QVariantList>& stored, const QList<QVariantList>& refused = {})
{
    StandInReply r = StandInReply::object(
        Reply().table("result", kCuentaCols, stored).table("Errados", kErradosCols, refused));
    r.askUploads = QStringList{QStringLiteral("Archivo")};
    return r;
}

class ChartPasteTest : public ChartFixture {};

TEST_F(ChartPasteTest, TheClipboardIsAConceptAGroupOrALoadByColumnAccountAndRights)
{
    const struct {
        const char* text;
        const char* field;
        const char* account;
        const char* rights;
        const char* method;   // the request sent ("" = none)
        QStringList params;
        QByteArray upload;
    } cases[] = {
        {"5001", "ConcDIANId", "110505.01", "RUN=S,MOD=S,CRG=S", "TContable.ActualizarGrupoDIAN",
         {"CuentaId=110505.01", "ConcDIANId=5001"}, {}},
        {"12", "CodigoGrp", "110505.01", "RUN=S,MOD=S,CRG=S", "TContable.ActualizarGrupoNIIF",
         {"CuentaId=110505.01", "CodigoGrp=12"}, {}},
        {"5001", "CodigoGrp", "1105", "RUN=S,MOD=S,CRG=S", "", {}, {}},
        // A spreadsheet cell copies with its line end: six characters, a load of accounts.
        {"5001\r\n", "ConcDIANId", "110505.01", "RUN=S,MOD=S,CRG=S", "TContable.cargarCuentas", {}, "5001\r\n"},
        {"110505.09;CAJA ÑANDÚ", "NombreCuenta", "110505.01", "RUN=S,MOD=S,CRG=S", "TContable.cargarCuentas", {},
         "110505.09;CAJA \xD1" "AND\xDA\r\n"},
        // Without "MOD" neither the concept nor the group changes: the text is a load.
        {"12", "CodigoGrp", "110505.01", "RUN=S,CRG=S", "TContable.cargarCuentas", {}, "12\r\n"},
    };
    const QStringList changes{"TContable.ActualizarGrupoDIAN", "TContable.ActualizarGrupoNIIF", "TContable.cargarCuentas"};
    // The rights are asked again once a minute has passed.
    ManualClock clock(naive::dateTime(2024, 3, 1, 8, 0));
    Clock::setInstance(&clock);
    struct Restore {
        ~Restore() { Clock::setInstance(nullptr); }
    } restore;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + std::string(" on ") + c.field);
        clock.advanceSecs(120);
        permisos(QLatin1String(c.rights));
        reply(QStringLiteral("TContable.ActualizarGrupoDIAN"),
              Reply().table("result", kCuentaCols, {cuenta("110505.01", "CAJA GENERAL CON CONCEPTO")}));
        reply(QStringLiteral("TContable.ActualizarGrupoNIIF"),
              Reply().table("result", kCuentaCols, {cuenta("110505.01", "CAJA GENERAL CON GRUPO")}));
        server.on(QStringLiteral("TContable.cargarCuentas"), cargue({}));
        QMap<QString, int> before;
        for (const QString& m : changes)
            before[m] = int(calls(m).size());
        CatalogListForm* list = openList();
        ASSERT_NE(list, nullptr);
        clipboard.setText(QString::fromUtf8(c.text));
        focus(list, QLatin1String(c.account), QLatin1String(c.field));
        ASSERT_TRUE(enabled(list, QStringLiteral("acPegar")));
        fd::trigger(list, QStringLiteral("acPegar"));
        EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
        for (const QString& m : changes)
            EXPECT_EQ(calls(m).size() - before[m], m == QLatin1String(c.method) ? 1 : 0) << s(m);
        if (*c.method == 0) {
            catalog->close(list);
            continue;
        }
        if (!c.params.isEmpty())
            EXPECT_EQ(lastParams(QLatin1String(c.method)), c.params);
        if (!c.upload.isEmpty()) {
            const auto load = calls(QLatin1String(c.method));
            ASSERT_EQ(load.last().uploads.size(), 1);
            EXPECT_EQ(load.last().uploads.first().first, QStringLiteral("Archivo"));
            EXPECT_EQ(load.last().uploads.first().second, c.upload);
            // Stored: the clipboard is emptied so the same rows are never pasted twice.
            EXPECT_FALSE(clipboard.hasText());
        } else {
            // The returned row replaces the account's; the clipboard keeps its text.
            EXPECT_TRUE(cell(list, "110505.01", "NombreCuenta").startsWith(QStringLiteral("CAJA GENERAL CON ")));
            EXPECT_EQ(codes(list).size(), 4);
            EXPECT_TRUE(clipboard.hasText());
        }
        catalog->close(list);
    }
}

// A concept or group pasted whose reply leaves out the account changes no row: the
// account changed before is neither copied over its row nor focused in place of this one.
TEST_F(ChartPasteTest, AConceptOrGroupAnsweredWithoutTheAccountChangesNoRow)
{
    const struct {
        const char* method;
        const char* field;
        const char* text;
    } cases[] = {
        {"TContable.ActualizarGrupoDIAN", "ConcDIANId", "5001"},
        {"TContable.ActualizarGrupoNIIF", "CodigoGrp", "12"},
    };
    permisos(QStringLiteral("RUN=S,MOD=S,CRG=S"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        reply(QLatin1String(c.method), Reply().table("result", kCuentaCols, {cuenta("110505.01", "CAJA GENERAL CAMBIADA")}));
        CatalogListForm* list = openList();
        ASSERT_NE(list, nullptr);
        clipboard.setText(QLatin1String(c.text));
        focus(list, QStringLiteral("110505.01"), QLatin1String(c.field));
        ASSERT_TRUE(fd::trigger(list, QStringLiteral("acPegar")));
        ASSERT_EQ(cell(list, "110505.01", "NombreCuenta"), QStringLiteral("CAJA GENERAL CAMBIADA"));

        reply(QLatin1String(c.method), QByteArray("{}"));
        clipboard.setText(QLatin1String(c.text));
        focus(list, QStringLiteral("111005.01"), QLatin1String(c.field));
        fd::trigger(list, QStringLiteral("acPegar"));
        ASSERT_EQ(lastParams(QLatin1String(c.method)).first(), QStringLiteral("CuentaId=111005.01"));
        EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("CuentaId"))->AsString(), QStringLiteral("111005.01"));
        EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("NombreCuenta"))->AsString(), QStringLiteral("BANCO DE BOGOTA"));
        EXPECT_EQ(codes(list).size(), 4);
        catalog->close(list);
    }
}

TEST_F(ChartPasteTest, PastedAccountsAreAppendedAndAFailedLoadKeepsTheClipboard)
{
    server.on(QStringLiteral("TContable.cargarCuentas"),
              cargue({cuenta("110505.03", "CAJA AUXILIAR"), cuenta("110505.01", "CAJA GENERAL")}));
    CatalogListForm* list = openList();
    clipboard.setText(QStringLiteral("110505.03;CAJA AUXILIAR\n110505.01;CAJA GENERAL\n"));
    focus(list, QStringLiteral("1105"));
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acPegar")));
    // Appended as they come: an account already listed is not merged.
    EXPECT_EQ(codes(list), (QStringList{"1105", "110505.01", "110505.01", "110505.02", "110505.03", "111005.01"}));
    EXPECT_EQ(calls(QStringLiteral("TContable.cargarCuentas")).first().uploads.first().second,
              QByteArray("110505.03;CAJA AUXILIAR\r\n110505.01;CAJA GENERAL\r\n"));
    EXPECT_FALSE(clipboard.hasText());

    StandInReply refused = StandInReply::exception(QStringLiteral("Estructura de archivo no válida"));
    server.on(QStringLiteral("TContable.cargarCuentas"), refused);
    clipboard.setText(QStringLiteral("X;Y"));
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acPegar")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: Estructura de archivo no válida"));
    EXPECT_EQ(clipboard.text(), QStringLiteral("X;Y"));
    EXPECT_EQ(codes(list).size(), 6);
}

class ChartImportTest : public ChartFixture {
protected:
    // The import form opened from the list, in the list's tab.
    TfrmBase* openImport(CatalogListForm* list)
    {
        if (!catalog->run(*list, QStringLiteral("acImportar")))
            return nullptr;
        const auto* r = request(QStringLiteral("TfrmChartOfAccountsCarg"));
        if (!r)
            return nullptr;
        EXPECT_EQ(r->kind, fd::TestShell::Request::Opened);
        EXPECT_TRUE(r->sameForm);
        return r->form;
    }
    QString flatFile(const QByteArray& bytes)
    {
        return formdriver::writeTestFile(folder.path(), QStringLiteral("plan.txt"), bytes);
    }
};

TEST_F(ChartImportTest, AFileOfRefusedRowsIsListedInTempOnRequest)
{
    CatalogListForm* list = openList();
    TfrmBase* carg = openImport(list);
    ASSERT_NE(carg, nullptr);
    EXPECT_EQ(carg->Caption(), QStringLiteral("Importar Cuentas"));
    server.on(QStringLiteral("TContable.cargarCuentas"),
              cargue({}, {{"110505.09", "La cuenta no existe"}, {"9999", "Código inválido: ñ"}}));
    messages.answerDialog(mrYes);
    fd::find<QLineEdit>(carg, QStringLiteral("edOrigen"))->setText(flatFile("110505.09;X\r\n9999;Y\r\n"));
    fd::clickButton(carg, QStringLiteral("btCargar"));

    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().first(),
              QStringLiteral("No se cargo ninguna Cuenta y se intento cargar 2 registro(s) que presenta(n) error(es) al "
                             "cargue. Desea ver el detalle de los registros que no fueron cargados?"));
    const QString log = GetTempDirectory() + QStringLiteral("Cargue_Cuentas_1.txt");
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << s(log);
    EXPECT_EQ(f.readAll(), QByteArray("110505.09  => La cuenta no existe\r\n9999  => C\xF3" "digo inv\xE1lido: \xF1\r\n"));
    EXPECT_EQ(desktop.opened, QStringList{log});
    // Nothing stored: nothing appended.
    EXPECT_EQ(codes(list).size(), 4);
}

TEST_F(ChartImportTest, TheFilesBytesAreLoadedAndTheStoredAccountsAppended)
{
    CatalogListForm* list = openList();
    TfrmBase* carg = openImport(list);
    ASSERT_NE(carg, nullptr);

    // The template, under a fresh name in Temp.
    StandInReply plantilla = StandInReply::object(R"({"files":1,"result":"ok"})");
    plantilla.files[QStringLiteral("file")] = "PK\x03\x04";
    server.on(QStringLiteral("TConsole.getFormatoFile"), plantilla);
    fd::click(fd::find<QWidget>(carg, QStringLiteral("lbPlano")));
    fd::processEvents();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getFormatoFile")), QStringList{"FileName=ChartOfAccountsCarg.xlsx"});
    EXPECT_EQ(desktop.opened, QStringList{GetTempDirectory() + QStringLiteral("PlanCuentas_1.xlsx")});

    const QByteArray bytes = "110505.03;CAJA \xD1" "AND\xDA;D\r\n110505.04;CAJA 4;D\r\n110505.05;CAJA 5;D\r\n9;X";
    server.on(QStringLiteral("TContable.cargarCuentas"),
              cargue({cuenta("110505.03", "CAJA ÑANDÚ"), cuenta("110505.04", "CAJA 4"), cuenta("110505.05", "CAJA 5")},
                     {{"9", "Código inválido"}}));
    messages.answerDialog(mrNo);
    fd::find<QLineEdit>(carg, QStringLiteral("edOrigen"))->setText(flatFile(bytes));
    fd::clickButton(carg, QStringLiteral("btCargar"));

    EXPECT_EQ(calls(QStringLiteral("TContable.cargarCuentas")).first().uploads.first().second, bytes);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith(QStringLiteral("Se cargaron 3 registros correctamente y se intento "
                                                                   "cargar 1 registro(s)")));
    EXPECT_FALSE(QFile::exists(GetTempDirectory() + QStringLiteral("Cargue_Cuentas_1.txt")));
    const auto* r = request(QStringLiteral("TfrmChartOfAccountsCarg"));
    EXPECT_TRUE(r->finished);
    EXPECT_EQ(r->resultObjects, QStringList{"Cuentas"});
    EXPECT_EQ(codes(list), (QStringList{"1105", "110505.01", "110505.02", "110505.03", "110505.04", "110505.05",
                                        "111005.01"}));
    EXPECT_EQ(cell(list, "110505.03", "NombreCuenta"), QStringLiteral("CAJA ÑANDÚ"));
}

TEST_F(ChartImportTest, ALoadRefusedWholeLeavesTheFormOpenWithThePath)
{
    CatalogListForm* list = openList();
    TfrmBase* carg = openImport(list);
    ASSERT_NE(carg, nullptr);
    server.on(QStringLiteral("TContable.cargarCuentas"), StandInReply::exception(QStringLiteral("Archivo vacío")));
    const QString path = flatFile("");
    fd::find<QLineEdit>(carg, QStringLiteral("edOrigen"))->setText(path);
    fd::clickButton(carg, QStringLiteral("btCargar"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: Archivo vacío"));
    ASSERT_FALSE(request(QStringLiteral("TfrmChartOfAccountsCarg"))->form.isNull());
    EXPECT_FALSE(request(QStringLiteral("TfrmChartOfAccountsCarg"))->finished);
    EXPECT_EQ(fd::find<QLineEdit>(carg, QStringLiteral("edOrigen"))->text(), path);
    EXPECT_EQ(codes(list).size(), 4);
}

} // namespace
} // namespace coatest
