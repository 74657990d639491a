// The import of third parties: the form opened from the list (template, flat file,
// clipboard, refused rows) and the stored rows appended to the list.
#include "accounting/thirdpartyregistry/tests/ThirdPartyFixture.h"

#include "framework/clientruntime/ShellUnt.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include "testing/formdriver/TestFiles.h"

namespace tprtest {
namespace {

const QStringList kErradosCols{"NumeroNit:S15", "NombreTerc", "msgError"};

// The load's reply: the third parties stored and the rows refused; the server asks for the file.
StandInReply cargue(const QList<QVariantList>& stored, const QList<QVariantList>& refused = {})
{
    StandInReply r =
        StandInReply::object(Reply().table("result", kTerceroCols, stored).table("Errados", kErradosCols, refused));
    r.askUploads = QStringList{QStringLiteral("Archivo")};
    return r;
}

class ImportTest : public ThirdPartyFixture {
protected:
    // The import form opened from the list, in the list's tab.
    TfrmBase* openImport(CatalogListForm* list)
    {
        if (!fd::trigger(list, QStringLiteral("acImportar")))
            return nullptr;
        const auto* r = request(QStringLiteral("TfrmThirdPartyRegistryCarg"));
        if (!r)
            return nullptr;
        EXPECT_EQ(r->kind, fd::TestShell::Request::Opened);
        EXPECT_TRUE(r->sameForm);
        EXPECT_TRUE(r->params.isEmpty());
        return r->form;
    }
    QString flatFile(const QByteArray& bytes)
    {
        return formdriver::writeTestFile(folder.path(), QStringLiteral("terceros.txt"), bytes);
    }
    const fd::TestShell::Request* carg() const { return request(QStringLiteral("TfrmThirdPartyRegistryCarg")); }
};

TEST_F(ImportTest, TheFileIsLoadedAsItIsAndTheRefusedRowsListedOnRequest)
{
    CatalogListForm* list = openList();
    TfrmBase* form = openImport(list);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), QStringLiteral("Importar Terceros"));

    QList<QVariantList> stored;
    for (int i = 0; i < 10; ++i)
        stored << tercero(100 + i, QString::number(7000 + i), QStringLiteral("NUEVO %1 SAS").arg(i));
    server.on(QStringLiteral("TContable.cargarTerceros"),
              cargue(stored, {{"555", "MAL SAS", "Ciudad no existe"}, {"666", "PEÑA LTDA", "Nit inválido"}}));
    messages.answerDialog(mrYes);
    const QByteArray bytes = "7000;NUEVO 0 SAS\r\n555;MAL SAS\r\n666;PE\xD1" "A LTDA";
    auto* origen = fd::find<QLineEdit>(form, QStringLiteral("edOrigen"));
    origen->setText(flatFile(bytes));
    fd::clickButton(form, QStringLiteral("btCargar"));

    EXPECT_EQ(calls(QStringLiteral("TContable.cargarTerceros")).first().uploads.first().second, bytes);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().first(),
              QStringLiteral("Se cargaron 10 terceros correctamente y se intento cargar 2 tercero(s) que presenta(n) "
                             "error(es) al cargue. Desea ver el detalle de los terceros que no fueron cargados?"));
    const QString log = GetTempDirectory() + QStringLiteral("Cargue_Terceros_1.txt");
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << s(log);
    EXPECT_EQ(f.readAll(), QByteArray("555 - MAL SAS  => Ciudad no existe\r\n666 - PE\xD1" "A LTDA  => Nit inv\xE1lido\r\n"));
    EXPECT_EQ(desktop.opened, QStringList{log});

    // The stored ones go back to the list as "Terceros" and the form closes.
    ASSERT_TRUE(carg()->finished);
    EXPECT_EQ(carg()->resultObjects, QStringList{"Terceros"});
    EXPECT_TRUE(carg()->form.isNull());
    const QStringList listed = codes(list);
    EXPECT_EQ(listed.size(), 13);
    EXPECT_TRUE(listed.contains(QStringLiteral("7000")) && listed.contains(QStringLiteral("7009")));
}

TEST_F(ImportTest, NothingStoredIsToldAndAppendsNothing)
{
    CatalogListForm* list = openList();
    TfrmBase* form = openImport(list);
    ASSERT_NE(form, nullptr);
    server.on(QStringLiteral("TContable.cargarTerceros"), cargue({}, {{"555", "MAL SAS", "Ciudad no existe"}}));
    messages.answerDialog(mrNo);
    fd::find<QLineEdit>(form, QStringLiteral("edOrigen"))->setText(flatFile("555;MAL SAS"));
    fd::clickButton(form, QStringLiteral("btCargar"));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith(
        QStringLiteral("No se cargo ningún tercero y se intento cargar 1 tercero(s) que presenta(n) ")));
    // No: no list written.
    EXPECT_FALSE(QFile::exists(GetTempDirectory() + QStringLiteral("Cargue_Terceros_1.txt")));
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_EQ(codes(list).size(), 3);
}

TEST_F(ImportTest, AFailedLoadLeavesTheFormOpenWithThePath)
{
    const struct {
        const char* name;
        bool exists;          // the path names a file written first
        const char* error;    // the server's refusal ("" = the server is not reached)
        const char* shown;
    } cases[] = {
        {"server error", true, "Estructura de archivo no válida", "Server Error: Estructura de archivo no válida"},
        {"missing file", false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CatalogListForm* list = openList();
        TfrmBase* form = openImport(list);
        ASSERT_NE(form, nullptr);
        const int sent = calls(QStringLiteral("TContable.cargarTerceros")).size();
        if (*c.error)
            server.on(QStringLiteral("TContable.cargarTerceros"), StandInReply::exception(QString::fromUtf8(c.error)));
        const QString path =
            c.exists ? flatFile("555;MAL SAS") : QDir(folder.path()).filePath(QStringLiteral("no_existe.txt"));
        fd::find<QLineEdit>(form, QStringLiteral("edOrigen"))->setText(path);
        const QStringList shown = shownBy(form, QStringLiteral("acCargar"));
        ASSERT_EQ(shown.size(), 1);
        if (*c.shown)
            EXPECT_EQ(shown.first(), QString::fromUtf8(c.shown));
        else
            EXPECT_TRUE(shown.first().contains(path)) << s(shown.first());
        EXPECT_EQ(calls(QStringLiteral("TContable.cargarTerceros")).size(), sent + (*c.error ? 1 : 0));
        ASSERT_FALSE(carg()->form.isNull());
        EXPECT_FALSE(carg()->finished);
        EXPECT_EQ(fd::find<QLineEdit>(form, QStringLiteral("edOrigen"))->text(), path);
        EXPECT_EQ(codes(list).size(), 3);
        form->Close(mrCancel);
        catalog->close(list);
    }
}

TEST_F(ImportTest, TheClipboardIsLoadedOnceAndItsActionsFollowIt)
{
    CatalogListForm* list = openList();
    TfrmBase* form = openImport(list);
    ASSERT_NE(form, nullptr);
    // Nothing to paste, nothing to load: both wait.
    EXPECT_FALSE(enabled(form, QStringLiteral("acPegar")));
    EXPECT_FALSE(enabled(form, QStringLiteral("acCargar")));
    clipboard.setText(QStringLiteral("444\tNUEVO TERCERO SAS\n"));
    fd::processEvents();
    EXPECT_TRUE(enabled(form, QStringLiteral("acPegar")));

    server.on(QStringLiteral("TContable.cargarTerceros"), cargue({tercero(40, "444", "NUEVO TERCERO SAS")}));
    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acPegar")));
    EXPECT_EQ(calls(QStringLiteral("TContable.cargarTerceros")).first().uploads.first().second,
              QByteArray("444\tNUEVO TERCERO SAS\r\n"));
    // Nothing refused: nothing asked.
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_FALSE(clipboard.hasText());
    ASSERT_TRUE(carg()->finished);
    EXPECT_TRUE(codes(list).contains(QStringLiteral("444")));

    // The list's own paste goes quiet once the clipboard is emptied by a load.
    clipboard.setText(QStringLiteral("445\tOTRO SAS\n"));
    fd::processEvents();
    focus(list, 15);
    EXPECT_TRUE(enabled(list, QStringLiteral("acPegar")));
    server.on(QStringLiteral("TContable.cargarTerceros"), cargue({tercero(41, "445", "OTRO SAS")}));
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acPegar")));
    fd::processEvents();
    list->updateActions();
    EXPECT_FALSE(enabled(list, QStringLiteral("acPegar")));
    EXPECT_TRUE(codes(list).contains(QStringLiteral("445")));
}

TEST_F(ImportTest, TheTemplateIsSavedUnderTheFirstFreeName)
{
    CatalogListForm* list = openList();
    TfrmBase* form = openImport(list);
    ASSERT_NE(form, nullptr);
    StandInReply plantilla = StandInReply::object(R"({"files":1,"result":"ok"})");
    plantilla.files[QStringLiteral("file")] = "PK\x03\x04";
    server.on(QStringLiteral("TConsole.getFormatoFile"), plantilla);
    // A leftover is replaced; one the spreadsheet program holds open is skipped.
    const struct {
        bool heldOpen;
        const char* expected;
    } cases[] = {{false, "PlanTerceros_1.xlsx"}, {false, "PlanTerceros_1.xlsx"}, {true, "PlanTerceros_2.xlsx"}};
    for (const auto& [heldOpen, expected] : cases) {
        SCOPED_TRACE(expected);
        desktop.opened.clear();
        if (heldOpen) {
            QFile lock(GetTempDirectory() + QStringLiteral(".~lock.PlanTerceros_1.xlsx#"));
            ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        }
        fd::click(fd::find<QWidget>(form, QStringLiteral("lbPlano")));
        fd::processEvents();
        EXPECT_EQ(lastParams(QStringLiteral("TConsole.getFormatoFile")), QStringList{"FileName=ThirdPartyRegistryCarg.xlsx"});
        const QString path = GetTempDirectory() + QString::fromLatin1(expected);
        EXPECT_EQ(desktop.opened, QStringList{path});
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("PK\x03\x04"));
    }
}

} // namespace
} // namespace tprtest
