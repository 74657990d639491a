// Contracts loaded in bulk: from a file through the import form (its bytes sent as they
// are) or pasted on the list; the counts told only when rows were refused, the refused
// rows listed on request, the stored rows added to the list without a reload; the
// template of the flat file downloaded under a fresh name.
#include "health/healthcontracts/tests/ContractsFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/CatalogImportForm.h"

#include <QFile>
#include <QGroupBox>

namespace contracts {
namespace {

const QStringList kErradosCols{"ContratoId:I", "ContratoNro:S20", "msgError"};

class ImportTest : public ContractsFixture {
protected:
    void cargue(const QList<QVariantList>& stored, const QList<QVariantList>& refused)
    {
        StandInReply r = StandInReply::object(
            Reply().table("result", kListaCols, stored).table("Errados", kErradosCols, refused));
        r.askUploads = QStringList{QStringLiteral("Archivo")};
        server.on(QStringLiteral("THospital.cargarListaContratos"), r);
    }
    // Opens the import form from the list with a file named in it.
    CatalogImportForm* importar(CatalogListForm* list, const QByteArray& bytes)
    {
        const QString path = folder.filePath("contratos.csv");
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        f.close();
        if (!run(list, "acImportar"))
            return nullptr;
        auto* form = dynamic_cast<CatalogImportForm*>(request("TfrmHealthContractsCarg")->form.data());
        if (form)
            form->edOrigen->setText(path);
        return form;
    }
    QString leer(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("<missing>");
    }
};

TEST_F(ImportTest, AFileIsSentAsItsBytesAndTheRefusedRowsAreListedOnYes)
{
    cargue({filaContrato(21, "C-21"), filaContrato(22, "C-22")}, {{23, "C-23", "Entidad no existe"}});
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    const QByteArray bytes("C-21;EPS001;\xC1REA\r\nC-22;EPS002\n");
    CatalogImportForm* form = importar(list, bytes);
    ASSERT_TRUE(form);
    EXPECT_EQ(request("TfrmHealthContractsCarg")->library, QStringLiteral("HEALTHCONTRACTS.BPL"));
    EXPECT_EQ(form->Caption(), QStringLiteral(" Importar Lista de Contratos  "));
    EXPECT_EQ(fd::find<QGroupBox>(form, "gbArchivo")->title(), QStringLiteral("Archivo plano con el listado de contratos :"));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(form, "acCargar"));

    const StandInRequest sent = calls("THospital.cargarListaContratos").last();
    EXPECT_TRUE(sent.paramLines().isEmpty());
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().first, QStringLiteral("Archivo"));
    EXPECT_EQ(sent.uploads.first().second, bytes);
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Se cargaron 2 contratos correctamente y se intento cargar 1 contrato(s) que presenta(n) "
                             "error(es) al cargue. Desea ver el detalle de los contratos que no fueron cargados?"));
    const QString errores = GetTempDirectory() + QStringLiteral("Cargue_Contratos_1.txt");
    EXPECT_EQ(desktop.opened, QStringList{errores});
    EXPECT_EQ(leer(errores), QStringLiteral("23 - C-23  => Entidad no existe\r\n"));
    // The stored contracts joined the list; it was not asked again.
    EXPECT_EQ(catalog->column(list->tbDatos(), "ContratoNro"), (QStringList{"C-2024-7", "C-2024-8", "C-21", "C-22"}));
    EXPECT_EQ(calls("THospital.getContratos").size(), 1);
    EXPECT_TRUE(request("TfrmHealthContractsCarg")->finished);
}

TEST_F(ImportTest, TheCountsAreToldOnlyWhenRowsWereRefused)
{
    struct Case {
        const char* what;
        QList<QVariantList> stored, refused;
        QString message;   // "" = none
        int rowsAfter;
    };
    const Case cases[] = {
        {"all refused",
         {},
         {{23, "C-23", "A"}, {24, "C-24", "B"}, {25, "C-25", "C"}},
         "No se cargo ningún Contrato y se intento cargar 3 contrato(s) que presenta(n) error(es) al cargue. Desea ver "
         "el detalle de los contratos que no fueron cargados?",
         2},
        {"none refused", {filaContrato(21, "C-21")}, {}, "", 3},
    };
    for (const Case& c : cases) {
        cargue(c.stored, c.refused);
        CatalogListForm* list = openList();
        ASSERT_TRUE(list);
        CatalogImportForm* form = importar(list, "C-21;EPS001\r\n");
        ASSERT_TRUE(form);
        const int before = shownCount();
        messages.answerDialog(mrNo);
        ASSERT_TRUE(run(form, "acCargar")) << c.what;
        EXPECT_EQ(shownSince(before).value(0), c.message) << c.what;
        EXPECT_EQ(list->tbDatos()->RecordCount(), c.rowsAfter) << c.what;
        list->Free();
    }
    // No: no file written.
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_FALSE(QFile::exists(GetTempDirectory() + QStringLiteral("Cargue_Contratos_1.txt")));
}

TEST_F(ImportTest, AFailedLoadKeepsTheFormOpenAndReturnsNothing)
{
    server.on(QStringLiteral("THospital.cargarListaContratos"), StandInReply::exception("Formato no reconocido"));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    CatalogImportForm* form = importar(list, "X");
    ASSERT_TRUE(form);
    run(form, "acCargar");
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: Formato no reconocido"));
    EXPECT_FALSE(request("TfrmHealthContractsCarg")->finished);
    EXPECT_EQ(list->tbDatos()->RecordCount(), 2);
}

TEST_F(ImportTest, TheTemplateIsDownloadedUnderAFreshNameAndOpened)
{
    StandInReply plantilla = StandInReply::object(R"({"files":1,"result":"ok"})");
    plantilla.files[QStringLiteral("file")] = "PK\x03\x04";
    server.on(QStringLiteral("TConsole.getFormatoFile"), plantilla);
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    CatalogImportForm* form = importar(list, "");
    ASSERT_TRUE(form);
    const QString written = form->lbPlanoClick();
    EXPECT_EQ(written, GetTempDirectory() + QStringLiteral("Contratos_1.xlsx"));
    EXPECT_EQ(lastParams("TConsole.getFormatoFile"), QStringList{"FileName=HealthContractsCarg.xlsx"});
    EXPECT_EQ(desktop.opened, QStringList{written});
    EXPECT_EQ(leer(written).toLatin1(), QByteArray("PK\x03\x04"));
}

TEST_F(ImportTest, PastedContractsTravelAsAnsiLinesAndTheClipboardEmptiesOnceStored)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    clipboard.setText(QStringLiteral("C-31\tEPS001\nC-32\tÑANDÚ\n"));
    server.on(QStringLiteral("THospital.cargarListaContratos"), StandInReply::exception("Sin conexión a la base"));
    ASSERT_TRUE(run(list, "acPegar"));
    EXPECT_EQ(clipboard.text(), QStringLiteral("C-31\tEPS001\nC-32\tÑANDÚ\n"));

    cargue({filaContrato(31, "C-31"), filaContrato(32, "C-32")}, {});
    ASSERT_TRUE(run(list, "acPegar"));
    const StandInRequest sent = calls("THospital.cargarListaContratos").last();
    EXPECT_EQ(sent.uploads.value(0).second, QByteArray("C-31\tEPS001\r\nC-32\t\xD1" "AND\xDA\r\n"));
    EXPECT_TRUE(clipboard.text().isEmpty());
    EXPECT_EQ(list->tbDatos()->RecordCount(), 4);
    EXPECT_FALSE(action(list, "acPegar")->isEnabled());
}

} // namespace
} // namespace contracts
