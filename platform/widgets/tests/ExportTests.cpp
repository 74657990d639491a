#include "GridFixture.h"

#include "testing/formdriver/FormDriver.h"

#include "platform/rtl/Exceptions.h"
#include "platform/widgets/XlsxWriter.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <quazip/quazipfile.h>

namespace {
QString zipEntry(const QString& zip, const QString& name)
{
    QuaZipFile f(zip, name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// The cells of a sheet as "A1" -> the <c> element's text.
std::map<QString, QString> cells(const QString& sheetXml)
{
    std::map<QString, QString> out;
    static const QRegularExpression rx(QStringLiteral("<c r=\"([A-Z]+[0-9]+)\"([^>]*?)(/>|>(.*?)</c>)"));
    auto it = rx.globalMatch(sheetXml);
    while (it.hasNext()) {
        const auto m = it.next();
        out[m.captured(1)] = m.captured(2) + "|" + m.captured(4);
    }
    return out;
}

QString value(const QString& cell)
{
    static const QRegularExpression rx(QStringLiteral("<v>(.*?)</v>"));
    return rx.match(cell).captured(1);
}
} // namespace

TEST(GridExport, WritesCaptionsTypedCellsGroupsAndFooter)
{
    QTemporaryDir dir;
    SalesGrid g;
    g.col("colEstado")->setVisible(false);
    g.col("colDocumento")->setIndex(4);  // Nombre, Fecha, Valor, (Estado hidden), Documento
    const QString file = dir.filePath("Ventas2024_1.xlsx");
    g.tvDatos->exportToXlsx(file);

    const QString shared = zipEntry(file, "xl/sharedStrings.xml");
    const QString sheet = zipEntry(file, "xl/worksheets/sheet1.xml");
    const QString styles = zipEntry(file, "xl/styles.xml");
    ASSERT_FALSE(sheet.isEmpty());
    for (const char* caption : {"Nombre", "Fecha", "Valor", "Documento"})
        EXPECT_TRUE(shared.contains(QString(">%1<").arg(caption))) << caption;
    EXPECT_FALSE(shared.contains(">Estado<"));
    EXPECT_TRUE(shared.contains(QString::fromUtf8("Ana Pérez")));

    const auto c = cells(sheet);
    // Header row, then the first record: Ana Pérez, 02/03/2024, 150000.5, 1001.
    EXPECT_TRUE(c.at("A1").contains("t=\"s\""));
    EXPECT_TRUE(c.at("A2").contains("t=\"s\""));
    EXPECT_FALSE(c.at("B2").contains("t=\"s\""));  // a date is a number with a date format
    EXPECT_EQ(value(c.at("B2")), "45353");          // 2024-03-02 as a spreadsheet day
    EXPECT_EQ(value(c.at("C2")), "150000.5");
    EXPECT_FALSE(c.at("C2").contains("t=\"s\""));
    EXPECT_EQ(value(c.at("D2")), "1001");
    EXPECT_TRUE(styles.contains("dd/mm/yyyy"));
    EXPECT_TRUE(styles.contains("#,##0.00"));
    // The footer sum as a value on the row after the last record.
    EXPECT_EQ(value(c.at("C7")), "1775000.75");
}

TEST(GridExport, GroupRowsAreLabelRows)
{
    QTemporaryDir dir;
    SalesGrid g;
    g.col("colEstado")->setGroupIndex(0);
    const QString file = dir.filePath("agrupado.xlsx");
    g.tvDatos->exportToXlsx(file);
    const QString shared = zipEntry(file, "xl/sharedStrings.xml");
    const auto c = cells(zipEntry(file, "xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(shared.contains("Estado : AC"));
    EXPECT_TRUE(c.at("A2").contains("t=\"s\""));
    EXPECT_EQ(c.count("B2"), 0u);  // nothing else on a group row
    EXPECT_EQ(value(c.at("A3")), "1001");
}

TEST(GridExport, TextCellsAreWrittenAsShownAndEmptyOnesLeftOut)
{
    QTemporaryDir dir;
    SalesGrid g;
    // The second sale has no state; the name column shows its own text.
    g.tbDatos->First();
    g.tbDatos->Next();
    g.tbDatos->Edit();
    g.tbDatos->FieldByName("Estado")->Clear();
    g.tbDatos->Post();
    g.col("colNombre")->OnGetDisplayText = [](const GridRecord&, QString& text) { text = text.toUpper(); };
    const QString file = dir.filePath("textos.xlsx");
    g.tvDatos->exportToXlsx(file);
    const QString shared = zipEntry(file, "xl/sharedStrings.xml");
    const auto c = cells(zipEntry(file, "xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(shared.contains(QString::fromUtf8(">ANA PÉREZ<")));
    EXPECT_FALSE(shared.contains(QString::fromUtf8(">Ana Pérez<")));
    EXPECT_TRUE(c.at("C2").contains("t=\"s\""));
    EXPECT_EQ(c.count("C3"), 0u);   // no state: no cell
    EXPECT_EQ(value(c.at("A3")), "1002");
}

TEST(GridExport, WideRowsKeepEveryCellReference)
{
    QTemporaryDir dir;
    XlsxWriter x;
    const struct {
        int col;
        const char* ref;
    } refs[] = {{0, "A"}, {25, "Z"}, {26, "AA"}, {701, "ZZ"}, {702, "AAA"}, {16383, "XFD"}};
    for (int row : {0, 1048575})
        for (const auto& r : refs)
            x.writeNumber(row, r.col, -123456789.125e-3, 7);
    // A row of many cells, longer than any room made for one at a time.
    for (int col = 0; col < 3000; ++col)
        x.writeNumber(5, col, col);
    const QString file = dir.filePath("ancho.xlsx");
    x.save(file);
    const auto c = cells(zipEntry(file, "xl/worksheets/sheet1.xml"));
    for (const char* row : {"1", "1048576"})
        for (const auto& r : refs) {
            const QString ref = QString::fromLatin1(r.ref) + row;
            ASSERT_EQ(c.count(ref), 1u) << ref.toStdString();
            EXPECT_TRUE(c.at(ref).contains("s=\"7\"")) << ref.toStdString();
            EXPECT_EQ(value(c.at(ref)), "-123456.789125") << ref.toStdString();
        }
    EXPECT_EQ(value(c.at("DKJ6")), "2999");
}

TEST(GridExport, UnwritableFileIsAnError)
{
    SalesGrid g;
    EXPECT_THROW(g.tvDatos->exportToXlsx("/nonexistent-folder/x/y.xlsx"), FileError);
}

TEST(GridExport, CellsWrittenOutOfOrderLandInPlaceAndNumbersKeepTheirValue)
{
    QTemporaryDir dir;
    XlsxWriter x;
    x.writeString(2, 3, QStringLiteral("tarde"));
    x.writeNumber(2, 0, 1000000);
    x.writeString(0, 1, QStringLiteral("primera"));
    x.writeNumber(2, 1, 0.1);
    x.writeNumber(2, 1, -2.5);   // the same cell again: the last value stays
    x.writeNumber(2, 2, 1e20);
    x.writeNumber(0, 0, 45353.25);
    const QString file = dir.filePath("orden.xlsx");
    x.save(file);
    const QString sheet = zipEntry(file, "xl/worksheets/sheet1.xml");
    // Rows and cells in sheet order, whatever the order written.
    EXPECT_LT(sheet.indexOf("r=\"A1\""), sheet.indexOf("r=\"B1\""));
    EXPECT_LT(sheet.indexOf("r=\"B1\""), sheet.indexOf("r=\"A3\""));
    const auto c = cells(sheet);
    ASSERT_EQ(c.size(), 6u);
    const struct {
        const char* ref;
        const char* v;
    } numbers[] = {{"A1", "45353.25"}, {"A3", "1000000"}, {"B3", "-2.5"}, {"C3", "1e+20"}};
    for (const auto& n : numbers)
        EXPECT_EQ(value(c.at(n.ref)), n.v) << n.ref;
    EXPECT_EQ(sheet.count("r=\"B3\""), 1);
    const QString shared = zipEntry(file, "xl/sharedStrings.xml");
    EXPECT_TRUE(shared.contains(">primera<") && shared.contains(">tarde<"));
}
