// The template format, value formats, expressions and the band layout. Layout is
// checked through the text mode, where every band lands on known lines.
#include "platform/report/ReportExpression.h"
#include "platform/report/ReportFormat.h"
#include "platform/report/ReportRenderer.h"
#include "platform/report/ReportTemplate.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"

#include <QBuffer>

#include <gtest/gtest.h>

// Readable QString values in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

using namespace report;

namespace {

ReportTable salesTable() {
    ReportTable t;
    t.addField(QStringLiteral("Ciudad"), FieldKind::Text, 10);
    t.addField(QStringLiteral("Cliente"), FieldKind::Text, 10);
    t.addField(QStringLiteral("Valor"), FieldKind::Currency);
    t.addField(QStringLiteral("FacturaId"), FieldKind::Integer);
    t.appendRow({QStringLiteral("Cali"), QStringLiteral("Ana"), 100.5, 1});
    t.appendRow({QStringLiteral("Cali"), QStringLiteral("Luis"), 200.0, 2});
    t.appendRow({QStringLiteral("Pasto"), QStringLiteral("Eva"), 50.25, 3});
    return t;
}

QString renderText(const QByteArray& xml, std::vector<BoundDataSet> ds, UserFunction fn = {}) {
    const ReportTemplate t = ReportTemplate::fromXml(xml);
    RenderInput in;
    in.design = &t;
    in.datasets = std::move(ds);
    in.userFunction = std::move(fn);
    ReportRenderer r(std::move(in));
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    r.renderText(buf);
    return QString::fromUtf8(out);
}

class FixedFields : public ExpressionContext {
public:
    std::optional<QVariant> fieldValue(const QString& ds, const QString& f) const override {
        if (ds.compare(QLatin1String("Datos"), Qt::CaseInsensitive) != 0)
            return std::nullopt;
        if (f == QLatin1String("Valor"))
            return QVariant(1234.5);
        if (f == QLatin1String("Nombre"))
            return QVariant(QStringLiteral("Ana"));
        if (f == QLatin1String("Nulo"))
            return QVariant();
        if (f == QLatin1String("Campo con espacio"))
            return QVariant(7);
        return std::nullopt;
    }
    std::optional<QVariant> variable(const QString& n) const override {
        if (n.compare(QLatin1String("Page"), Qt::CaseInsensitive) == 0)
            return 3;
        return std::nullopt;
    }
    std::optional<QVariant> aggregate(const QString& fn, const QString& arg) const override {
        return QVariant(fn + QLatin1Char(':') + arg);
    }
    std::optional<QVariant> callFunction(const QString& name, const QVariantList& args) const override {
        if (name == QLatin1String("Doble"))
            return args.value(0).toLongLong() * 2;
        return std::nullopt;
    }
};

}  // namespace

TEST(ReportTemplateTest, WritesAndReadsBackEveryAttribute) {
    ReportTemplate t;
    t.name = QStringLiteral("Prueba");
    t.printerName = QStringLiteral("Cocina");
    t.landscape = true;
    t.marginLeft = 5;
    t.datasets = {QStringLiteral("Empresa"), QStringLiteral("Detalle")};
    ReportBand b;
    b.type = BandType::DetailData;
    b.dataset = QStringLiteral("Detalle");
    b.masterField = QStringLiteral("Id");
    b.detailField = QStringLiteral("FacturaId");
    b.height = 7.5;
    b.startNewPage = true;
    ReportObject m;
    m.text = QStringLiteral("Total: [Detalle.\"Valor\"] <ñ> & \"x\"");
    m.format = QStringLiteral("#,##0.00");
    m.rect = QRectF(1, 2, 30, 4);
    m.bold = true;
    m.align = HAlign::Right;
    m.frame = true;
    m.stretch = true;
    b.objects.push_back(m);
    ReportObject l;
    l.type = ObjectType::Line;
    l.rect = QRectF(QPointF(0, 1), QPointF(100, 1));
    l.lineWidth = 0.5;
    b.objects.push_back(l);
    ReportObject p;
    p.type = ObjectType::Picture;
    p.field = QStringLiteral("Detalle.Foto");
    p.rect = QRectF(0, 0, 10, 10);
    p.keepRatio = false;
    b.objects.push_back(p);
    ReportObject bc;
    bc.type = ObjectType::BarCode;
    bc.symbology = QStringLiteral("ean13");
    bc.text = QStringLiteral("[Detalle.Codigo]");
    b.objects.push_back(bc);
    t.bands.push_back(b);

    const ReportTemplate back = ReportTemplate::fromXml(t.toXml());
    EXPECT_EQ(back.name, t.name);
    EXPECT_EQ(back.printerName, t.printerName);
    EXPECT_TRUE(back.landscape);
    EXPECT_EQ(back.marginLeft, 5);
    EXPECT_EQ(back.datasets, t.datasets);
    ASSERT_EQ(back.bands.size(), 1u);
    const ReportBand& bb = back.bands[0];
    EXPECT_EQ(bb.type, BandType::DetailData);
    EXPECT_EQ(bb.masterField, QStringLiteral("Id"));
    EXPECT_EQ(bb.detailField, QStringLiteral("FacturaId"));
    EXPECT_EQ(bb.height, 7.5);
    EXPECT_TRUE(bb.startNewPage);
    ASSERT_EQ(bb.objects.size(), 4u);
    EXPECT_EQ(bb.objects[0].text, m.text);
    EXPECT_EQ(bb.objects[0].format, m.format);
    EXPECT_EQ(bb.objects[0].rect, m.rect);
    EXPECT_TRUE(bb.objects[0].bold);
    EXPECT_EQ(bb.objects[0].align, HAlign::Right);
    EXPECT_TRUE(bb.objects[0].frame);
    EXPECT_TRUE(bb.objects[0].stretch);
    EXPECT_EQ(bb.objects[1].type, ObjectType::Line);
    EXPECT_EQ(bb.objects[1].rect.right(), 100);
    EXPECT_EQ(bb.objects[1].lineWidth, 0.5);
    EXPECT_EQ(bb.objects[2].field, QStringLiteral("Detalle.Foto"));
    EXPECT_FALSE(bb.objects[2].keepRatio);
    EXPECT_EQ(bb.objects[3].symbology, QStringLiteral("ean13"));
    EXPECT_EQ(bb.objects[3].text, QStringLiteral("[Detalle.Codigo]"));
}

TEST(ReportTemplateTest, RefusesDocumentsThatAreNotDesigns) {
    const char* const bad[] = {
        "",                                                              // empty
        "<?xml version=\"1.0\"?><TfrxReport Version=\"6\"></TfrxReport>",  // another program's design
        "<report><band type=\"Nada\"/></report>",                         // unknown band
        "<report><band type=\"MasterData\" height=\"5\"/></report>",      // data band without dataset
        "<report><band type=\"GroupHeader\"/></report>",                  // group without condition
        "<report><band type=\"ReportTitle\" height=\"x\"/></report>",     // not a number
        "<report margins=\"100,10,120,10\"/>",                            // no room left
        "<report><band type=\"ReportTitle\"><memo>sin cerrar</report>",    // broken XML
    };
    for (const char* xml : bad)
        EXPECT_THROW(ReportTemplate::fromXml(QByteArray(xml)), AppError) << xml;
}

TEST(ReportFormatTest, FormatsValuesAsTheClientDoes) {
    const QDateTime dt(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC);
    struct Case {
        QVariant value;
        const char* format;
        FieldKind kind;
        const char* expected;
    } cases[] = {
        {1234567.891, "#,##0.00", FieldKind::Number, "1,234,567.89"},
        {-1234.5, "#,##0.00", FieldKind::Currency, "-1,234.50"},
        {0.125, "0.00", FieldKind::Number, "0.13"},          // half away from zero
        {-0.125, "0.00", FieldKind::Number, "-0.13"},
        {-0.001, "0.00", FieldKind::Number, "0.00"},         // no "-0.00"
        {7, "0000", FieldKind::Integer, "0007"},
        {1500, "$ #,##0", FieldKind::Currency, "$ 1,500"},
        {2.5, "#.##", FieldKind::Number, "2.5"},
        {-5, "#,##0;(#,##0)", FieldKind::Number, "(5)"},
        {0, "#,##0;(#,##0);Cero", FieldKind::Number, "Cero"},
        {1234.5, "", FieldKind::Number, "1234.5"},
        {QVariant(qlonglong(42)), "", FieldKind::Integer, "42"},
        {dt, "", FieldKind::DateTime, "05/03/2024 14:07"},
        {QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::UTC), "", FieldKind::DateTime, "05/03/2024"},
        {dt, "", FieldKind::Date, "05/03/2024"},
        {dt, "", FieldKind::Time, "14:07"},
        {dt, "dd \"de\" mmmm \"de\" yyyy", FieldKind::Date, "05 de marzo de 2024"},
        {dt, "dddd d/m/yy hh:mm:ss", FieldKind::DateTime, "martes 5/3/24 14:07:09"},
        {QDate(2024, 12, 1), "mmm yyyy", FieldKind::Date, "dic 2024"},
        {true, "", FieldKind::Boolean, "Sí"},
        {false, "Activo;Inactivo", FieldKind::Boolean, "Inactivo"},
        {QStringLiteral("15"), "0000", FieldKind::Text, "0015"},
        {QStringLiteral("ABC"), "0000", FieldKind::Text, "ABC"},
        {QVariant(), "#,##0.00", FieldKind::Number, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatValue(c.value, QLatin1String(c.format), c.kind), QString::fromUtf8(c.expected))
            << c.value.toString().toStdString() << " with " << c.format;
}

TEST(ReportExpressionTest, EvaluatesTheBuiltInLanguage) {
    FixedFields ctx;
    BuiltInEvaluator e;
    struct Case {
        const char* expr;
        QVariant expected;
    } cases[] = {
        {"Datos.\"Valor\"", 1234.5},
        {"Datos.Valor * 2", 2469.0},
        {"datos.\"Nombre\" + ' ' + 'Pérez'", QStringLiteral("Ana Pérez")},
        {"Datos.\"Campo con espacio\" + 1", qlonglong(8)},
        {"<Datos.\"Nombre\">", QStringLiteral("Ana")},
        {"1 + 2 * 3", qlonglong(7)},
        {"(1 + 2) * 3", qlonglong(9)},
        {"7 div 2", qlonglong(3)},
        {"7 mod 2", qlonglong(1)},
        {"7 / 2", 3.5},
        {"-Datos.Valor", -1234.5},
        {"Page", 3},
        {"Datos.Valor > 1000", true},
        {"Datos.Nombre = 'Ana' and not (Page <> 3)", true},
        {"IIF(Datos.Valor > 2000, 'alto', 'bajo')", QStringLiteral("bajo")},
        {"UpperCase(Datos.Nombre)", QStringLiteral("ANA")},
        {"Copy('abcdef', 2, 3)", QStringLiteral("bcd")},
        {"FormatFloat('#,##0.00', Datos.Valor)", QStringLiteral("1,234.50")},
        {"Round(2.345, 2)", 2.35},
        {"Datos.Nulo + 1", 1.0},
        {"'it''s'", QStringLiteral("it's")},
        {"Doble(21)", qlonglong(42)},
        {"SUM(Datos.\"Valor\") ", QStringLiteral("SUM:Datos.\"Valor\"")},
    };
    for (const auto& c : cases) {
        const QVariant v = e.evaluate(QString::fromUtf8(c.expr), ctx);
        EXPECT_EQ(v.toString(), c.expected.toString()) << c.expr;
    }
}

TEST(ReportExpressionTest, WrongExpressionsRaiseTheirReason) {
    FixedFields ctx;
    BuiltInEvaluator e;
    const struct {
        const char* expr;
        const char* reason;
    } cases[] = {
        {"Datos.\"NoExiste\"", "no existe el campo \"NoExiste\" en \"Datos\""},
        {"Otro.Campo", "no existe el campo \"Campo\" en \"Otro\""},
        {"Desconocida(1)", "función desconocida \"Desconocida\""},
        {"Variable", "nombre desconocido \"Variable\""},
        {"1 +", "expresión incompleta"},
        {"(1 + 2", "falta \")\""},
        {"1 / 0", "división por cero"},
        {"'abierta", "falta cerrar las comillas"},
        {"1 2", "sobra \"2\""},
    };
    for (const auto& c : cases) {
        try {
            e.evaluate(QLatin1String(c.expr), ctx);
            ADD_FAILURE() << "no error for " << c.expr;
        } catch (const AppError& err) {
            EXPECT_TRUE(err.message().contains(QString::fromUtf8(c.reason))) << err.message().toStdString();
        }
    }
}

TEST(ReportExpressionTest, FindsTextExpressionsAndAggregates) {
    EXPECT_EQ(textExpressions(QStringLiteral("A [x] b [Datos.\"a]b\"] [y")),
              QStringList({QStringLiteral("x"), QStringLiteral("Datos.\"a]b\"")}));
    EXPECT_EQ(textExpressions(QStringLiteral("[F(x, [a, b])] y")), QStringList({QStringLiteral("F(x, [a, b])")}));
    const auto aggs = findAggregates(QStringLiteral("SUM(D.\"V\" * (1 + 2)) + count(D) + 'SUM(x)' + D.Sum(1)"));
    ASSERT_EQ(aggs.size(), 2u);
    EXPECT_EQ(aggs[0], (AggregateCall{QStringLiteral("SUM"), QStringLiteral("D.\"V\" * (1 + 2)")}));
    EXPECT_EQ(aggs[1], (AggregateCall{QStringLiteral("COUNT"), QStringLiteral("D")}));

    FixedFields ctx;
    BuiltInEvaluator e;
    EXPECT_EQ(expandText(QStringLiteral("Valor: [Datos.\"Valor\"] / [Datos.Valor]"), QStringLiteral("#,##0.00"), e, ctx),
              QStringLiteral("Valor: 1,234.50 / 1,234.50"));
    EXPECT_EQ(expandText(QStringLiteral("Sin expresiones"), QString(), e, ctx), QStringLiteral("Sin expresiones"));
}

TEST(ReportLayoutTest, GroupsPrintHeadersFootersAndTotals) {
    ReportTable sales = salesTable();
    const QString out = renderText(R"(<report mode="text" width="30">
  <band type="ReportTitle" height="1"><memo x="0" y="0" w="30" h="1" align="center">VENTAS</memo></band>
  <band type="GroupHeader" height="1" condition="Ventas.Ciudad"><memo x="0" y="0" w="30" h="1">* [Ventas."Ciudad"]</memo></band>
  <band type="MasterData" height="1" dataset="Ventas">
    <memo x="0" y="0" w="3" h="1">[Line]</memo>
    <memo x="3" y="0" w="10" h="1">[Ventas."Cliente"]</memo>
    <memo x="13" y="0" w="10" h="1" align="right" format="#,##0.00">[Ventas."Valor"]</memo>
  </band>
  <band type="GroupFooter" height="1"><memo x="0" y="0" w="30" h="1">[Ventas."Ciudad"] [COUNT()] [SUM(Ventas."Valor")]</memo></band>
  <band type="Summary" height="1"><memo x="0" y="0" w="30" h="1" format="#,##0.00">Total [SUM(Ventas."Valor")]</memo></band>
</report>)",
                                   {{QStringLiteral("Ventas"), &sales}});
    EXPECT_EQ(out, QStringLiteral("            VENTAS\n"
                                  "* Cali\n"
                                  "1  Ana           100.50\n"
                                  "2  Luis          200.00\n"
                                  "Cali 2 300.5\n"
                                  "* Pasto\n"
                                  "3  Eva            50.25\n"
                                  "Pasto 1 50.25\n"
                                  "Total 350.75\n"));
}

TEST(ReportLayoutTest, DetailRowsFollowTheirMasterByKey) {
    ReportTable invoices;
    invoices.addField(QStringLiteral("Id"), FieldKind::Integer);
    invoices.addField(QStringLiteral("Numero"), FieldKind::Text);
    invoices.appendRow({1, QStringLiteral("F-1")});
    invoices.appendRow({2, QStringLiteral("F-2")});
    invoices.appendRow({3, QStringLiteral("F-3")});
    ReportTable lines;
    lines.addField(QStringLiteral("FacturaId"), FieldKind::Integer);
    lines.addField(QStringLiteral("Item"), FieldKind::Text);
    lines.appendRow({2, QStringLiteral("b1")});
    lines.appendRow({1, QStringLiteral("a1")});
    lines.appendRow({2, QStringLiteral("b2")});
    const QString out = renderText(R"(<report mode="text" width="20">
  <band type="MasterData" height="1" dataset="Factura"><memo x="0" y="0" w="10" h="1">[Factura.Numero]</memo></band>
  <band type="DetailData" height="1" dataset="Lineas" masterField="Id" detailField="FacturaId"><memo x="2" y="0" w="10" h="1">[Lineas.Item]</memo></band>
  <band type="Summary" height="1"><memo x="0" y="0" w="20" h="1">[COUNT(Lineas)] lineas</memo></band>
</report>)",
                                   {{QStringLiteral("Factura"), &invoices}, {QStringLiteral("Lineas"), &lines}});
    EXPECT_EQ(out, QStringLiteral("F-1\n  a1\nF-2\n  b1\n  b2\nF-3\n3 lineas\n"));
}

TEST(ReportLayoutTest, ADetailWithoutKeysFollowsTheRangeItsDatasetKeepsUnderItsMaster) {
    ReportTable invoices;
    invoices.addField(QStringLiteral("Id"), FieldKind::Integer);
    invoices.addField(QStringLiteral("Numero"), FieldKind::Text);
    invoices.appendRow({1, QStringLiteral("F-1")});
    invoices.appendRow({2, QStringLiteral("F-2")});
    ReportTable lines;
    lines.addField(QStringLiteral("FacturaId"), FieldKind::Integer);
    lines.addField(QStringLiteral("Otro"), FieldKind::Integer);
    lines.addField(QStringLiteral("Item"), FieldKind::Text);
    lines.appendRow({2, 1, QStringLiteral("b1")});
    lines.appendRow({1, 2, QStringLiteral("a1")});
    lines.appendRow({2, 1, QStringLiteral("b2")});
    const auto design = [](const char* keys) {
        return QByteArray(R"(<report mode="text" width="20">
  <band type="MasterData" height="1" dataset="Factura"><memo x="0" y="0" w="10" h="1">[Factura.Numero]</memo></band>
  <band type="DetailData" height="1" dataset="Lineas" )") + keys + R"(><memo x="2" y="0" w="10" h="1">[Lineas.Item]</memo></band>
</report>)";
    };
    const struct {
        const char* name;
        const char* keys;            // the band's own
        const char* rangeMaster;
        const char* rangeField;
        const char* rangeMasterField;
        const char* printed;
    } cases[] = {
        {"no keys, no range: every line", "", "", "", "", "F-1\n  b1\n  a1\n  b2\nF-2\n  b1\n  a1\n  b2\n"},
        {"the range of its master", "", "Factura", "FacturaId", "Id", "F-1\n  a1\nF-2\n  b1\n  b2\n"},
        {"a range of another master", "", "Cliente", "FacturaId", "Id", "F-1\n  b1\n  a1\n  b2\nF-2\n  b1\n  a1\n  b2\n"},
        {"the band's own keys first", R"(masterField="Id" detailField="Otro")", "Factura", "FacturaId", "Id",
         "F-1\n  b1\n  b2\nF-2\n  a1\n"},
    };
    for (const auto& c : cases) {
        BoundDataSet detail{.name = QStringLiteral("Lineas"),
                            .source = &lines,
                            .rangeMaster = QString::fromLatin1(c.rangeMaster),
                            .rangeMasterField = QString::fromLatin1(c.rangeMasterField),
                            .rangeField = QString::fromLatin1(c.rangeField)};
        EXPECT_EQ(renderText(design(c.keys), {{QStringLiteral("Factura"), &invoices}, detail}).toStdString(), c.printed)
            << c.name;
    }
    // A range naming a field the rows lack is refused, never printed whole.
    BoundDataSet wrong{.name = QStringLiteral("Lineas"), .source = &lines, .rangeMaster = QStringLiteral("Factura"),
                       .rangeField = QStringLiteral("ContratoId")};
    EXPECT_THROW(renderText(design(""), {{QStringLiteral("Factura"), &invoices}, wrong}), AppError);
}

// The same rows, walked only with first/next, as a source without seek would be.
class ForwardOnly : public ReportDataSource {
public:
    explicit ForwardOnly(ReportDataSource& inner) : m_inner(inner) {}
    int fieldCount() const override { return m_inner.fieldCount(); }
    QString fieldName(int i) const override { return m_inner.fieldName(i); }
    FieldKind fieldKind(int i) const override { return m_inner.fieldKind(i); }
    void first() override { m_inner.first(); }
    void next() override { m_inner.next(); }
    bool eof() const override { return m_inner.eof(); }
    QVariant value(int field) const override { return m_inner.value(field); }

private:
    ReportDataSource& m_inner;
};

TEST(ReportLayoutTest, DetailKeysMatchAlikeWithOrWithoutSeek) {
    // Keys of mixed types, nulls and texts that read alike but compare apart.
    ReportTable masters;
    masters.addField(QStringLiteral("Id"), FieldKind::Text);
    masters.addField(QStringLiteral("Nombre"), FieldKind::Text);
    const QVariantList masterKeys = {2, QStringLiteral("2"), QVariant(), QStringLiteral(""), 2.5, QStringLiteral("a"),
                                     QStringLiteral("A"), 7};
    for (int i = 0; i < masterKeys.size(); ++i)
        masters.appendRow({masterKeys[i], QStringLiteral("M%1").arg(i)});
    ReportTable lines;
    lines.addField(QStringLiteral("MaestroId"), FieldKind::Text);
    lines.addField(QStringLiteral("Item"), FieldKind::Text);
    const QVariantList lineKeys = {QStringLiteral("2"), 2, 2.0, QVariant(), QStringLiteral(""), QStringLiteral("2.5"),
                                   2.5, QStringLiteral("a"), QStringLiteral("A"), QStringLiteral(" 2"), QVariant(), 3};
    for (int i = 0; i < lineKeys.size(); ++i)
        lines.appendRow({lineKeys[i], QStringLiteral("L%1").arg(i)});
    const QByteArray design = R"(<report mode="text" width="20">
  <band type="MasterData" height="1" dataset="M"><memo x="0" y="0" w="10" h="1">[M.Nombre]</memo></band>
  <band type="DetailData" height="1" dataset="L" masterField="Id" detailField="MaestroId"><memo x="2" y="0" w="10" h="1">[L.Item]</memo></band>
  <band type="Summary" height="1"><memo x="0" y="0" w="20" h="1">[COUNT(L)] lineas</memo></band>
</report>)";
    const QString keyed = renderText(design, {{QStringLiteral("M"), &masters}, {QStringLiteral("L"), &lines}});
    ForwardOnly walked(lines);
    const QString scanned = renderText(design, {{QStringLiteral("M"), &masters}, {QStringLiteral("L"), &walked}});
    EXPECT_EQ(keyed, scanned);
    EXPECT_TRUE(keyed.startsWith(QStringLiteral("M0\n  L0\n  L1\n  L2\nM1\n  L0\n  L1\n  L2\nM2\n  L3\n  L10\n")))
        << keyed.toStdString();
}

TEST(ReportLayoutTest, PagesBreakWithHeadersFootersAndPageTotals) {
    ReportTable rows;
    rows.addField(QStringLiteral("N"), FieldKind::Integer);
    for (int i = 1; i <= 5; ++i)
        rows.appendRow({i});
    // 6 lines a page: header 1, footer 1, so 4 rows fit.
    const QString out = renderText(R"(<report mode="text" width="20" height="6">
  <band type="PageHeader" height="1"><memo x="0" y="0" w="20" h="1">Hoja [Page]/[TotalPages]</memo></band>
  <band type="MasterData" height="1" dataset="R"><memo x="0" y="0" w="5" h="1">[R.N]</memo></band>
  <band type="PageFooter" height="1"><memo x="0" y="0" w="20" h="1">--</memo></band>
</report>)",
                                   {{QStringLiteral("R"), &rows}});
    EXPECT_EQ(out, QStringLiteral("Hoja 1/2\n1\n2\n3\n4\n--\n\fHoja 2/2\n5\n\n\n\n--\n"));
}

TEST(ReportLayoutTest, ABandTallerThanAPagePrintsOnceInsteadOfLoopingForEver) {
    ReportTable rows;
    rows.addField(QStringLiteral("N"), FieldKind::Integer);
    rows.appendRow({1});
    rows.appendRow({2});
    const QString out = renderText(R"(<report mode="text" width="10" height="3">
  <band type="MasterData" height="5" dataset="R"><memo x="0" y="0" w="5" h="1">[R.N]</memo></band>
</report>)",
                                   {{QStringLiteral("R"), &rows}});
    EXPECT_EQ(out.count(QLatin1Char('\f')), 1);
    EXPECT_TRUE(out.startsWith(QStringLiteral("1\n")));
}

TEST(ReportLayoutTest, TextModeWrapsAlignsAndDrawsLines) {
    ReportTable rows;
    rows.addField(QStringLiteral("Nota"), FieldKind::Text);
    rows.appendRow({QStringLiteral("uno dos tres cuatro")});
    const QString out = renderText(R"(<report mode="text" width="12">
  <band type="MasterData" height="3" dataset="R">
    <memo x="0" y="0" w="8" h="2">[R.Nota]</memo>
    <memo x="8" y="0" w="4" h="1" align="right">$1</memo>
    <line x1="0" y1="2" x2="12" y2="2"/>
  </band>
</report>)",
                                   {{QStringLiteral("R"), &rows}});
    EXPECT_EQ(out, QStringLiteral("uno dos   $1\ntres\n------------\n"));
}

TEST(ReportLayoutTest, UserFunctionsAndMissingDatasetsAndFields) {
    ReportTable rows;
    rows.addField(QStringLiteral("N"), FieldKind::Integer);
    rows.appendRow({4});
    const QByteArray xml = R"(<report mode="text" width="20">
  <band type="MasterData" height="1" dataset="R"><memo x="0" y="0" w="20" h="1">[Cuadrado(R.N)]</memo></band>
</report>)";
    const QString out = renderText(xml, {{QStringLiteral("R"), &rows}},
                                   [](const QString& name, const QVariantList& args) -> std::optional<QVariant> {
                                       if (name == QLatin1String("Cuadrado"))
                                           return args[0].toLongLong() * args[0].toLongLong();
                                       return std::nullopt;
                                   });
    EXPECT_EQ(out, QStringLiteral("16\n"));
    EXPECT_THROW(renderText(xml, {{QStringLiteral("R"), &rows}}), AppError);  // nobody answers Cuadrado
    try {
        renderText(xml, {});
        ADD_FAILURE();
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("El informe usa el conjunto de datos \"R\", que no fue agregado al informe"));
    }
    EXPECT_THROW(renderText(R"(<report mode="text"><band type="MasterData" height="1" dataset="R"><memo x="0" y="0" w="5" h="1">[R.Otro]</memo></band></report>)",
                            {{QStringLiteral("R"), &rows}}),
                 AppError);
}

TEST(ReportLayoutTest, EmptyDataPrintsNoGroupsButKeepsTitleAndSummary) {
    ReportTable rows;
    rows.addField(QStringLiteral("N"), FieldKind::Integer);
    const QString out = renderText(R"(<report mode="text" width="20">
  <band type="ReportTitle" height="1"><memo x="0" y="0" w="20" h="1">T</memo></band>
  <band type="GroupHeader" height="1" condition="R.N"><memo x="0" y="0" w="20" h="1">G</memo></band>
  <band type="MasterData" height="1" dataset="R"><memo x="0" y="0" w="20" h="1">[R.N]</memo></band>
  <band type="GroupFooter" height="1"><memo x="0" y="0" w="20" h="1">F</memo></band>
  <band type="Summary" height="1"><memo x="0" y="0" w="20" h="1">S [SUM(R.N)] [COUNT()]</memo></band>
</report>)",
                                   {{QStringLiteral("R"), &rows}});
    EXPECT_EQ(out, QStringLiteral("T\nS 0 0\n"));
}

TEST(ReportLayoutTest, StretchingMemosGrowTheirRowAndPushTheRestDown) {
    ReportTable rows;
    rows.addField(QStringLiteral("Nota"), FieldKind::Text);
    rows.appendRow({QStringLiteral("corta")});
    rows.appendRow({QStringLiteral("una nota larga que ocupa tres lineas")});
    rows.appendRow({QStringLiteral("fin")});
    const QString out = renderText(R"(<report mode="text" width="20" height="4">
  <band type="MasterData" height="1" dataset="R">
    <memo x="0" y="0" w="14" h="1" stretch="1">[R.Nota]</memo>
    <memo x="15" y="0" w="5" h="1">[Line]</memo>
  </band>
</report>)",
                                   {{QStringLiteral("R"), &rows}});
    // The second row needs three lines; the third no longer fits on the page.
    EXPECT_EQ(out, QStringLiteral("corta          1\n"
                                  "una nota larga 2\n"
                                  "que ocupa tres\n"
                                  "lineas\n"
                                  "\ffin            3\n"));
}
