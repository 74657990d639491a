// The asset import: a flat file sent as it is on disk, the counts told when rows were
// refused and their log written in Windows-1252 with CR LF, the loaded assets merged
// into the register, the clipboard's lines, and the template.
#include "assets/fixedassets/tests/FixedAssetsFixture.h"

#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "framework/clientruntime/ShellUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace fatest {
namespace {

const QStringList kErradoCols{"CodigoAct", "NombreAct", "msgError"};

class ImportTest : public FixedAssetsFixture {
protected:
    void cargue(const QList<QVariantList>& AStored, const QList<QVariantList>& ARefused)
    {
        StandInReply r = StandInReply::object(
            Reply().table("result", kListaCols, AStored).table("Errados", kErradoCols, ARefused));
        r.askUploads = QStringList{"Archivo"};
        server.on(QStringLiteral("TActivoFijo.CargarActivos"), r);
    }
    // The import opened from the register, as its "Importar Activos Fijos" does.
    CatalogImportForm* importar(CatalogListForm* list)
    {
        EXPECT_TRUE(run(list, QStringLiteral("acImportarAF")));
        const auto* r = request(QStringLiteral("TfrmFixedAssetsCarg"));
        return r ? qobject_cast<CatalogImportForm*>(r->form.data()) : nullptr;
    }
};

TEST_F(ImportTest, AFileIsSentWholeAndTheRefusedRowsGoToALogOnRequest)
{
    const QByteArray contenido("AF-010\tSILLA\r\nAF-011\tMESA \xD1\r\nAF-012\tLAMPARA\r\n");
    const QString path = folder.path() + QStringLiteral("/activos.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    const struct {
        QList<QVariantList> stored;
        QString question;
    } cases[] = {
        {{filaActivo(30, "AF-010"), filaActivo(31, "AF-011"), filaActivo(32, "AF-012")},
         "Se cargaron 3 activos correctamente y se intento cargar 2 activo(s) que presenta(n) error(es) al cargue. "
         "Desea ver el detalle de los activos que no fueron cargados?"},
        {{},
         "No se cargo ningún activo y se intento cargar 2 activo(s) que presenta(n) error(es) al cargue. Desea ver el "
         "detalle de los activos que no fueron cargados?"},
    };
    for (const auto& c : cases) {
        cargue(c.stored, {{"AF-013", "ARCHIVADOR", "El grupo no existe"}, {"AF-014", "SOFÁ", "Código repetido"}});
        CatalogListForm* list = openList();
        CatalogImportForm* form = importar(list);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Caption(), QStringLiteral("Importar Activos Fijos"));
        form->edOrigen->setText(path);
        messages.answerDialog(mrYes);
        form->acCargar->execute();
        const auto sent = calls(QStringLiteral("TActivoFijo.CargarActivos"));
        ASSERT_FALSE(sent.isEmpty());
        EXPECT_TRUE(sent.last().paramLines().isEmpty());
        ASSERT_EQ(sent.last().uploads.size(), 1);
        EXPECT_EQ(sent.last().uploads.first().first, QStringLiteral("Archivo"));
        EXPECT_EQ(sent.last().uploads.first().second, contenido);
        EXPECT_EQ(messages.entries().back().text, c.question);
        // The log of the first load is closed: the next one replaces it.
        const QString archivo = GetTempDirectory() + QStringLiteral("Cargue_Activos_1.txt");
        QFile escrito(archivo);
        ASSERT_TRUE(escrito.open(QIODevice::ReadOnly)) << s(archivo);
        EXPECT_EQ(escrito.readAll(), QByteArray("AF-013 - ARCHIVADOR  => El grupo no existe\r\n"
                                                "AF-014 - SOF\xC1  => C\xF3" "digo repetido\r\n"));
        EXPECT_EQ(desktop.opened.last(), archivo);
        // The register has the assets loaded.
        EXPECT_EQ(list->tbDatos()->RecordCount(), 4 + int(c.stored.size()));
        catalog->close(list);
    }
}

TEST_F(ImportTest, ThePasteSendsTheLinesEndedInCrLfAndTheTemplateIsDownloaded)
{
    cargue({filaActivo(30, "A")}, {});
    CatalogListForm* list = openList();
    CatalogImportForm* form = importar(list);
    ASSERT_NE(form, nullptr);
    clipboard.setText(QStringLiteral("A\tB\nC"));
    form->acCargar->update();
    form->acPegar->update();
    EXPECT_TRUE(form->acPegar->isEnabled());
    form->acPegar->execute();
    const auto sent = calls(QStringLiteral("TActivoFijo.CargarActivos"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().uploads.value(0).second, QByteArray("A\tB\r\nC\r\n"));
    // Nothing refused: no question, the clipboard emptied, the asset in the register.
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_FALSE(clipboard.hasText());
    EXPECT_EQ(value(list, 30, QStringLiteral("CodigoAct")), QStringLiteral("A"));

    // A server error keeps what was copied.
    server.on(QStringLiteral("TActivoFijo.CargarActivos"),
              Reply().value(QStringLiteral("exception"), QStringLiteral("Archivo sin columnas")));
    form = importar(list);
    ASSERT_NE(form, nullptr);
    clipboard.setText(QStringLiteral("X\tY"));
    EXPECT_THROW(form->acPegar->execute(), AppError);
    EXPECT_TRUE(clipboard.hasText());

    StandInReply plantilla = StandInReply::object(R"({"files":1,"result":"ok"})");
    plantilla.files[QStringLiteral("file")] = "PK";
    server.on(QStringLiteral("TConsole.getFormatoFile"), plantilla);
    EXPECT_EQ(form->lbPlanoClick(), GetTempDirectory() + QStringLiteral("Cargue_Activos_1.xlsx"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getFormatoFile")), QStringList{"FileName=FixedAssetsCarg.xlsx"});
    EXPECT_EQ(desktop.opened.last(), GetTempDirectory() + QStringLiteral("Cargue_Activos_1.xlsx"));
}

// The assets are stored when the register cannot take the answer (its rows come without
// their id): the import still closes with the error shown, instead of staying open on a
// load a second Aceptar would store twice.
TEST_F(ImportTest, ALoadTheRegisterCannotTakeClosesTheImportOnce)
{
    const QString path = folder.path() + QStringLiteral("/activos.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("AF-010\tSILLA\r\n");
    }
    StandInReply r = StandInReply::object(Reply()
                                              .table("result", {"CodigoAct:S20", "NombreAct"}, {{"AF-010", "SILLA"}})
                                              .table("Errados", kErradoCols, {}));
    r.askUploads = QStringList{"Archivo"};
    server.on(QStringLiteral("TActivoFijo.CargarActivos"), r);
    CatalogListForm* list = openList();
    const int rows = list->tbDatos()->RecordCount();
    QPointer<CatalogImportForm> form = importar(list);
    ASSERT_TRUE(form);
    form->edOrigen->setText(path);
    form->acCargar->execute();
    fd::processEvents();
    EXPECT_EQ(calls(QStringLiteral("TActivoFijo.CargarActivos")).size(), 1);
    EXPECT_TRUE(form.isNull());
    EXPECT_FALSE(messages.texts().isEmpty());
    EXPECT_EQ(list->tbDatos()->RecordCount(), rows);
}

} // namespace
} // namespace fatest
