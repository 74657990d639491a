// The item imports: a file's bytes uploaded unchanged for the year, the summary question
// with its counts, the refused-row file, every stored item appended to the list, the
// clipboard's upload, and the template's free name in Temp.
#include "budget/budgetitems/tests/BudgetItemsFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "framework/formfoundation/catalog/CatalogLoadActions.h"
#include "platform/rtl/MessageService.h"
#include "platform/system/ClipboardService.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace budgetitems {
namespace {

class Imports : public BudgetItemsFixture {
protected:
    // The load's reply: `stored` items, the refused codes each with the reason "CODIGO DUPLICADO".
    void loadReply(const char* method, int stored, const QStringList& refused)
    {
        QList<QVariantList> rows, errados;
        for (int i = 0; i < stored; ++i)
            rows.append(rubro(i == 0 ? "2101" : QByteArray("30").append(QByteArray::number(i)).constData(), "NUEVO", "D",
                              "21", 10 + i));
        for (const QString& code : refused)
            errados.append({code, "CODIGO DUPLICADO"});
        StandInReply r = StandInReply::object(
            Reply().table("result", kRubroCols, rows).table("Errados", kErrCols, errados).json());
        r.askUploads = QStringList{QStringLiteral("Archivo")};
        server.on(QLatin1String(method), r);
    }
    QString question(int stored, int refused, const char* none = nullptr) const
    {
        return (none ? QString::fromUtf8(none) : QStringLiteral("Se cargaron %1 rubros correctamente y ").arg(stored)) +
               QStringLiteral("se intento cargar %1 rubro(s) que presenta(n) error(es) al cargue. Desea ver el detalle "
                              "de los rubros que no fueron cargados?")
                   .arg(refused);
    }
};

TEST_F(Imports, AFileIsUploadedAsItIsAndTheRefusedRowsGoToAFileOnRequest)
{
    loadReply("TPresupto.cargarRubrosEgresos", 5, {"2101", "2199"});
    auto* form = qobject_cast<CatalogImportForm*>(open(QStringLiteral("TfrmBudgetItemsCarg"), {"Vigencia=2024"}));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Importar Rubros"));
    const QString path = folder.filePath(QStringLiteral("rubros.csv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray bytes("2101;\x81;\xC3\x91\r\n", 11);
    f.write(bytes);
    f.close();
    form->edOrigen->setText(path);
    messages.answerDialog(mrYes);
    form->acCargar->execute();

    const StandInRequest sent = calls("TPresupto.cargarRubrosEgresos").last();
    EXPECT_EQ(sent.paramNames(), QStringList{"Vigencia"});
    EXPECT_EQ(sent.param(QStringLiteral("Vigencia")), QStringLiteral("2024"));
    EXPECT_EQ(sent.uploads.value(0).first, QStringLiteral("Archivo"));
    EXPECT_EQ(sent.uploads.value(0).second, bytes);
    ASSERT_FALSE(messages.entries().empty());
    EXPECT_EQ(messages.entries().back().text, question(5, 2));
    const QString log = GetTempDirectory() + QStringLiteral("Cargue_Rubros_1.txt");
    EXPECT_EQ(desktop.opened, QStringList{log});
    QFile written(log);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("2101  => CODIGO DUPLICADO\r\n2199  => CODIGO DUPLICADO\r\n"));
    EXPECT_EQ(results("TfrmBudgetItemsCarg").value(0), QStringLiteral("Rubros"));
}

TEST_F(Imports, NoneLoadedNamesTheKindAndNoneRefusedAsksNothing)
{
    loadReply("TPresupto.cargarRubrosIngresos", 0, {"11", "12"});
    auto* form = qobject_cast<CatalogImportForm*>(open(QStringLiteral("TfrmBudgetItemsCrgI"), {"Vigencia=2024"}));
    ASSERT_TRUE(form);
    const QString path = folder.filePath(QStringLiteral("ingresos.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("11\r\n");
    f.close();
    form->edOrigen->setText(path);
    messages.answerDialog(mrNo);
    form->acCargar->execute();
    ASSERT_FALSE(messages.entries().empty());
    EXPECT_EQ(messages.entries().back().text, question(0, 2, "No se cargo ningún rubro de Ingreso y "));
    EXPECT_TRUE(desktop.opened.isEmpty());

    // Nothing refused: no question, even when nothing was loaded.
    loadReply("TPresupto.cargarRubrosIngresos", 0, {});
    const size_t shown = messages.entries().size();
    auto* again = qobject_cast<CatalogImportForm*>(open(QStringLiteral("TfrmBudgetItemsCrgI"), {"Vigencia=2024"}));
    ASSERT_TRUE(again);
    again->edOrigen->setText(path);
    again->acCargar->execute();
    EXPECT_EQ(messages.entries().size(), shown);
}

TEST_F(Imports, PastedItemsAreAllAppendedAndTheClipboardEmptiedOnceAnswered)
{
    MemoryClipboardService clipboard;
    ClipboardService::setInstance(&clipboard);
    loadReply("TPresupto.cargarRubrosEgresos", 5, {"2101", "2199"});
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmBudgetItemsView"));
    ASSERT_TRUE(list);
    clipboard.setText(QStringLiteral("3001\tAÑO\n3002\tB"));
    messages.answerDialog(mrNo);
    ASSERT_TRUE(catalog->run(*list, "acPegar"));
    const StandInRequest sent = calls("TPresupto.cargarRubrosEgresos").last();
    EXPECT_EQ(sent.uploads.value(0).second, QByteArray("3001\tA\xD1O\r\n3002\tB\r\n"));
    EXPECT_FALSE(clipboard.hasText());
    // The code 2101 the list already shows is appended again, as stored.
    EXPECT_EQ(list->tbDatos()->RecordCount(), 8);
    EXPECT_EQ(catalog->column(list->tbDatos(), "RubroId").count(QStringLiteral("2101")), 2);
    catalog->close(list);
    ClipboardService::setInstance(nullptr);
}

TEST_F(Imports, TheTemplateTakesAFreeNameBesideAnOpenCopy)
{
    StandInReply plantilla = StandInReply::object(R"({"files":1,"result":"ok"})");
    plantilla.files[QStringLiteral("file")] = "PK";
    server.on(QStringLiteral("TConsole.getFormatoFile"), plantilla);
    QDir().mkpath(GetTempDirectory());
    // The first copy is still open in the spreadsheet (its lock file beside it).
    for (const char* name : {"Cargue_Rubros_1.xlsx", ".~lock.Cargue_Rubros_1.xlsx#"}) {
        QFile file(GetTempDirectory() + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
    }
    auto* form = qobject_cast<CatalogImportForm*>(open(QStringLiteral("TfrmBudgetItemsCarg"), {"Vigencia=2024"}));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->lbPlanoClick(), GetTempDirectory() + QStringLiteral("Cargue_Rubros_2.xlsx"));
    EXPECT_EQ(lastParams("TConsole.getFormatoFile"), QStringList{"FileName=BudgetItemsCarg.xlsx"});
    EXPECT_EQ(desktop.opened, QStringList{GetTempDirectory() + QStringLiteral("Cargue_Rubros_2.xlsx")});
}

} // namespace
} // namespace budgetitems
