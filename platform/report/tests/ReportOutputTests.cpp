// Drawing: pages as images and PDF, pictures, codes, the report component's
// prepare/clear/stream behaviour and the designer.
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/report/ReportCodes.h"
#include "platform/report/ReportDesigner.h"
#include "platform/report/ReportRenderer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"

#include <QBuffer>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtMath>

#include <gtest/gtest.h>

using namespace report;

namespace {

// Share of non-white pixels inside a rectangle of the image.
double inkIn(const QImage& img, const QRect& r) {
    int ink = 0, all = 0;
    for (int y = r.top(); y <= r.bottom() && y < img.height(); ++y)
        for (int x = r.left(); x <= r.right() && x < img.width(); ++x) {
            ++all;
            if (qGray(img.pixel(x, y)) < 200)
                ++ink;
        }
    return all ? double(ink) / all : 0;
}

QByteArray pngBytes(const QImage& img) {
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}

struct Fixture {
    ReportTable rows;
    ReportDataSlot slot{nullptr, QStringLiteral("Datos")};
    Report report;
    Fixture() {
        rows.addField(QStringLiteral("Codigo"), FieldKind::Text, 13);
        rows.addField(QStringLiteral("Foto"), FieldKind::Blob);
        QImage black(10, 10, QImage::Format_RGB32);
        black.fill(Qt::black);
        rows.appendRow({QStringLiteral("7701234567897"), pngBytes(black)});
        slot.setSource(&rows);
        report.addDataSet(&slot);
    }
};

}  // namespace

TEST(ReportDrawingTest, ObjectsLandWhereTheDesignPutsThem) {
    Fixture f;
    // 100 x 100 mm page without margins; at 25.4 dpi one pixel is one millimetre.
    f.report.setDesignTemplate(ReportTemplate::fromXml(R"(<report width="100" height="100" margins="0,0,0,0">
  <band type="MasterData" height="100" dataset="Datos">
    <picture x="0" y="0" w="20" h="20" field="Datos.Foto"/>
    <picture x="30" y="0" w="20" h="20" name="Grafico"/>
    <picture x="60" y="0" w="20" h="20" name="SinLlenar"/>
    <qrcode x="0" y="40" w="30" h="30">[Datos."Codigo"]</qrcode>
    <barcode x="40" y="40" w="50" h="30" type="ean13">[Datos."Codigo"]</barcode>
    <line x1="0" y1="90" x2="100" y2="90" width="1"/>
  </band>
</report>)"));
    QImage chart(4, 4, QImage::Format_RGB32);
    chart.fill(Qt::black);
    f.report.setPicture(QStringLiteral("Grafico"), chart);
    int total = 0;
    const QImage page = f.report.renderPage(1, 25.4 * 4, &total);  // 4 px per mm
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(total, 1);
    auto mm = [](double x, double y, double w, double h) { return QRect(int(x * 4), int(y * 4), int(w * 4), int(h * 4)); };
    EXPECT_GT(inkIn(page, mm(2, 2, 16, 16)), 0.9);    // blob picture
    EXPECT_GT(inkIn(page, mm(32, 2, 16, 16)), 0.9);   // picture filled by the form
    EXPECT_LT(inkIn(page, mm(60, 0, 20, 20)), 0.01);  // picture nobody filled
    EXPECT_GT(inkIn(page, mm(0, 40, 30, 30)), 0.2);   // QR modules
    EXPECT_GT(inkIn(page, mm(40, 40, 50, 30)), 0.2);  // bars
    EXPECT_GT(inkIn(page, mm(0, 89.5, 100, 1)), 0.5); // line
    EXPECT_LT(inkIn(page, mm(0, 72, 100, 16)), 0.01); // nothing else
    EXPECT_TRUE(f.report.renderPage(2, 25.4).isNull());
}

TEST(ReportDrawingTest, AStretchingMemoMovesTheNextRowDown) {
    ReportTable rows;
    rows.addField(QStringLiteral("Nota"), FieldKind::Text);
    rows.appendRow({QString(QStringLiteral("palabra ")).repeated(40)});
    rows.appendRow({QStringLiteral("X")});
    ReportDataSlot slot(nullptr, QStringLiteral("R"));
    slot.setSource(&rows);
    Report r;
    r.addDataSet(&slot);
    r.setDesignTemplate(ReportTemplate::fromXml(R"(<report width="100" height="100" margins="0,0,0,0" fontSize="10">
  <band type="MasterData" height="6" dataset="R">
    <memo x="0" y="0" w="60" h="6" stretch="1">[R.Nota]</memo>
    <line x1="70" y1="0" x2="70" y2="6" width="1"/>
  </band>
</report>)"));
    const QImage page = r.renderPage(1, 25.4 * 4);
    ASSERT_FALSE(page.isNull());
    auto mm = [](double x, double y, double w, double h) { return QRect(int(x * 4), int(y * 4), int(w * 4), int(h * 4)); };
    // Forty words at 10 points take several lines: the second row's marker starts well below 6 mm.
    EXPECT_LT(inkIn(page, mm(69.5, 7, 1, 10)), 0.05);
    EXPECT_GT(inkIn(page, mm(0, 6, 60, 10)), 0.02) << "the text goes on below the designed height";
    double secondRowTop = -1;
    for (int y = 7 * 4; y < 100 * 4 && secondRowTop < 0; ++y)
        if (qGray(page.pixel(70 * 4, y)) < 128)
            secondRowTop = y / 4.0;
    EXPECT_GT(secondRowTop, 12);
}

TEST(ReportDrawingTest, CodesThatCannotBeEncodedRaise) {
    QImage img(100, 100, QImage::Format_RGB32);
    QPainter p(&img);
    EXPECT_THROW(paintBarCode(p, QRectF(0, 0, 100, 50), QStringLiteral("ean13"), QStringLiteral("ABC")), AppError);
    EXPECT_THROW(paintBarCode(p, QRectF(0, 0, 100, 50), QStringLiteral("inventado"), QStringLiteral("1")), AppError);
    EXPECT_THROW(paintQrCode(p, QRectF(0, 0, 100, 100), QString(8000, QLatin1Char('x'))), AppError);
    EXPECT_NO_THROW(paintBarCode(p, QRectF(0, 0, 100, 50), QString(), QStringLiteral("A-123")));
}

TEST(ReportComponentTest, PrepareReportsErrorsInsteadOfThrowing) {
    Fixture f;
    f.report.setDesignTemplate(ReportTemplate::fromXml(
        R"(<report><band type="MasterData" height="5" dataset="Otro"><memo x="0" y="0" w="5" h="5">x</memo></band></report>)"));
    EXPECT_FALSE(f.report.prepare());
    ASSERT_EQ(f.report.errors().size(), 1);
    EXPECT_TRUE(f.report.errors()[0].contains(QStringLiteral("\"Otro\"")));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_THROW(f.report.exportPdf(out), AppError);
}

TEST(ReportComponentTest, StreamsRoundTripAndClearForgetsEverything) {
    Fixture f;
    f.report.setDesignTemplate(ReportTemplate::fromXml(
        R"(<report name="A"><band type="ReportTitle" height="5"><memo x="0" y="0" w="50" h="5">Hola</memo></band></report>)"));
    f.report.setTag(3);
    QBuffer buf;
    buf.open(QIODevice::ReadWrite);
    f.report.saveToStream(buf);
    f.report.clear();
    EXPECT_EQ(f.report.pagesCount(), 0);
    EXPECT_EQ(f.report.tag(), 0);
    EXPECT_TRUE(f.report.dataSets().isEmpty());
    buf.seek(0);
    f.report.loadFromStream(buf);
    EXPECT_EQ(f.report.pagesCount(), 1);
    EXPECT_EQ(f.report.designTemplate().name, QStringLiteral("A"));
    QBuffer junk;
    junk.setData("no es un informe");
    junk.open(QIODevice::ReadOnly);
    EXPECT_THROW(f.report.loadFromStream(junk), AppError);
    EXPECT_EQ(f.report.designTemplate().name, QStringLiteral("A")) << "a failed load keeps the design";
}

TEST(ReportComponentTest, ASlotWhoseDataSetWasDestroyedReadsAsUnbound) {
    ReportDataSlot slot(nullptr, QStringLiteral("D"));
    auto* ds = new TClientDataSet(QStringLiteral("tbDatos"));
    ds->FieldDefs().Add(QStringLiteral("N"), ftInteger);
    ds->CreateDataSet();
    slot.setDataSet(ds);
    ASSERT_NE(slot.source(), nullptr);
    EXPECT_EQ(slot.source()->fieldCount(), 1);
    delete ds;
    EXPECT_EQ(slot.dataSet(), nullptr);
    EXPECT_EQ(slot.source(), nullptr);
}

class DesignerTest : public ::testing::Test {
protected:
    void SetUp() override { MessageService::setInstance(&messages); }
    void TearDown() override { MessageService::setInstance(nullptr); }
    RecordingMessageService messages;
};

TEST_F(DesignerTest, ANeverDesignedReportListsTheDatasetNames) {
    Report r;
    ReportDataSlot a(nullptr, QStringLiteral("Empresa")), b(nullptr, QStringLiteral("Params")),
        c(nullptr, QStringLiteral("Informe")), d(nullptr, QStringLiteral("Detalle"));
    for (auto* s : {&a, &b, &c, &d})
        r.addDataSet(s);
    ReportDesigner dlg(r);
    QStringList names;
    for (int i = 0; i < dlg.dataTree()->topLevelItemCount(); ++i)
        names << dlg.dataTree()->topLevelItem(i)->text(0);
    EXPECT_EQ(names.mid(0, 4), QStringList({"Empresa", "Params", "Informe", "Detalle"}));
    EXPECT_TRUE(dlg.editor()->toPlainText().contains(QStringLiteral("ReportTitle")));
}

TEST_F(DesignerTest, EditingShowsThePreviewAndSavingGoesThroughTheSaveEvent) {
    Fixture f;
    int saves = 0;
    QByteArray saved;
    f.report.OnSaveReport = [&](Report& r, bool saveAs) {
        EXPECT_FALSE(saveAs);
        ++saves;
        QBuffer b(&saved);
        b.open(QIODevice::WriteOnly);
        r.saveToStream(b);
        return true;
    };
    ReportDesigner dlg(f.report);
    dlg.editor()->setPlainText(QStringLiteral(R"(<report width="100" height="100" margins="0,0,0,0">
  <band type="MasterData" height="50" dataset="Datos"><picture x="0" y="0" w="50" h="50" field="Datos.Foto"/></band>
</report>)"));
    ASSERT_TRUE(dlg.applyText()) << dlg.statusText().toStdString();
    dlg.refreshPreview();
    EXPECT_FALSE(dlg.previewImage().isNull());
    EXPECT_TRUE(dlg.isModified());
    EXPECT_TRUE(dlg.save(false));
    EXPECT_FALSE(dlg.isModified());
    EXPECT_TRUE(dlg.save(false));
    EXPECT_EQ(saves, 2) << "saving twice sends the design twice";
    EXPECT_TRUE(saved.contains("Datos.Foto"));
}

TEST_F(DesignerTest, AWrongDesignIsNotSavedAndTheReportKeepsTheLastGoodOne) {
    Fixture f;
    f.report.setDesignTemplate(ReportTemplate::fromXml(R"(<report name="Bueno"/>)"));
    bool saved = false;
    f.report.OnSaveReport = [&](Report&, bool) { return saved = true; };
    ReportDesigner dlg(f.report);
    dlg.editor()->setPlainText(QStringLiteral("<report><band type=\"Nada\"/></report>"));
    EXPECT_FALSE(dlg.applyText());
    EXPECT_TRUE(dlg.statusText().contains(QStringLiteral("Nada")));
    EXPECT_FALSE(dlg.save(false));
    EXPECT_FALSE(saved);
    EXPECT_EQ(f.report.designTemplate().name, QStringLiteral("Bueno"));
    ASSERT_FALSE(messages.entries().empty());
}

TEST_F(DesignerTest, AFailedSaveKeepsTheDesignerOpenWithItsChanges) {
    Fixture f;
    f.report.OnSaveReport = [&](Report&, bool) -> bool { throw ServerError(QStringLiteral("sin conexión")); };
    ReportDesigner dlg(f.report);
    dlg.insertBand(QStringLiteral("Summary"));
    EXPECT_FALSE(dlg.save(false));
    EXPECT_TRUE(dlg.isModified());
    ASSERT_FALSE(messages.entries().empty());
    EXPECT_EQ(messages.entries().back().text, QStringLiteral("Server Error: sin conexión"));
    EXPECT_TRUE(dlg.editor()->toPlainText().contains(QStringLiteral("type=\"Summary\"")));
    EXPECT_TRUE(dlg.applyText()) << "inserted bands are valid designs: " << dlg.statusText().toStdString();
}

TEST_F(DesignerTest, WithoutASaveEventTheDesignGoesToItsFile) {
    Fixture f;
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/X.qrep");
    f.report.setFileName(file);
    ReportDesigner dlg(f.report);
    EXPECT_TRUE(dlg.save(false));
    Report back;
    back.loadFromFile(file);
    EXPECT_EQ(back.pagesCount(), 1);
    messages.answerFile(QString());  // "save as" cancelled: nothing written
    EXPECT_FALSE(dlg.save(true));
}

TEST(ReportComponentTest, ATextReportPrintsOnPaperCutToItsText) {
    ReportTable items;
    items.addField(QStringLiteral("Item"), FieldKind::Text);
    for (int i = 1; i <= 30; ++i)
        items.appendRow({QStringLiteral("Producto %1").arg(i)});
    ReportDataSlot slot(nullptr, QStringLiteral("V"));
    slot.setSource(&items);
    Report r;
    r.addDataSet(&slot);
    r.setDesignTemplate(ReportTemplate::fromXml(R"(<report mode="text" width="32" printer="Caja">
  <band type="ReportTitle" height="1"><memo x="0" y="0" w="32" h="1" align="center">TIQUETE</memo></band>
  <band type="MasterData" height="1" dataset="V"><memo x="0" y="0" w="32" h="1">[V.Item]</memo></band>
</report>)"));
    EXPECT_EQ(r.printerName(), QStringLiteral("Caja"));
    QByteArray pdf;
    QBuffer buf(&pdf);
    buf.open(QIODevice::WriteOnly);
    r.exportPdf(buf);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    // One page, about 32 characters wide (well under A4) and 31 lines long.
    const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const auto m = box.match(QString::fromLatin1(pdf));
    ASSERT_TRUE(m.hasMatch());
    const double widthMm = m.captured(1).toDouble() / 72 * 25.4;
    const double heightMm = m.captured(2).toDouble() / 72 * 25.4;
    EXPECT_GT(widthMm, 50);
    EXPECT_LT(widthMm, 100);
    EXPECT_GT(heightMm, 31 * 3);
    EXPECT_LT(heightMm, 31 * 6);
    EXPECT_EQ(pdf.count("/MediaBox"), 1) << "one page for the whole receipt";
}

namespace {

QString textOf(Report& r) {
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    r.exportText(buf);
    return QString::fromUtf8(out);
}

// Page sizes of a PDF in millimetres (width x height, rounded), in page order.
QStringList pageSizesOf(Report& r) {
    QByteArray pdf;
    QBuffer buf(&pdf);
    buf.open(QIODevice::WriteOnly);
    r.exportPdf(buf);
    QStringList sizes;
    const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    for (auto it = box.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const auto m = it.next();
        sizes << QStringLiteral("%1x%2").arg(qRound(m.captured(1).toDouble() / 72 * 25.4)).arg(qRound(m.captured(2).toDouble() / 72 * 25.4));
    }
    return sizes;
}

const char* kSheet = R"(<report name="Hoja" width="100" height="60" margins="5,5,5,5">
  <band type="ReportTitle" height="10"><memo x="0" y="0" w="80" h="8">HOJA [Datos.Codigo]</memo></band>
</report>)";
const char* kList = R"(<report name="Lista" width="150" height="80" margins="5,5,5,5">
  <band type="MasterData" height="40" dataset="Datos"><memo x="0" y="0" w="80" h="8">FILA [Datos.Codigo]</memo></band>
</report>)";
const char* kTicket = R"(<report name="Tiquete" mode="text" width="20">
  <band type="ReportTitle" height="1"><memo x="0" y="0" w="20" h="1">TIQUETE [Datos.Codigo]</memo></band>
</report>)";

// A report over one dataset "Datos" of codes, starting with one row.
struct CodesReport {
    ReportTable rows;
    ReportDataSlot slot{nullptr, QStringLiteral("Datos")};
    Report r;
    explicit CodesReport(const QString& firstCode) {
        rows.addField(QStringLiteral("Codigo"), FieldKind::Text);
        rows.appendRow({firstCode});
        slot.setSource(&rows);
        r.addDataSet(&slot);
    }
};

}  // namespace

TEST(ReportDocumentTest, ReportsPreparedOntoEarlierPagesMakeOneDocument) {
    CodesReport f(QStringLiteral("A1"));
    ReportTable& rows = f.rows;
    Report& r = f.r;

    r.clearPreparedPages();
    r.setDesignTemplate(ReportTemplate::fromXml(kSheet));
    ASSERT_TRUE(r.prepare(false));
    // The data changes before the next report: the first one keeps what it showed.
    rows.clearRows();
    rows.appendRow({QStringLiteral("B1")});
    rows.appendRow({QStringLiteral("B2")});
    r.setDesignTemplate(ReportTemplate::fromXml(kList));
    ASSERT_TRUE(r.prepare(false));
    rows.clearRows();
    rows.appendRow({QStringLiteral("C1")});
    r.setDesignTemplate(ReportTemplate::fromXml(kTicket));
    ASSERT_TRUE(r.prepare(false));
    rows.clearRows();

    EXPECT_EQ(r.preparedPages(), 4);
    EXPECT_TRUE(r.isPrepared());
    const QString text = textOf(r);
    EXPECT_EQ(text.count(QLatin1Char('\f')), 3) << text.toStdString();
    const QStringList pages = text.split(QLatin1Char('\f'));
    ASSERT_EQ(pages.size(), 4);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("HOJA A1")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("FILA B1")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("FILA B2")));
    EXPECT_EQ(pages[3], QStringLiteral("TIQUETE C1\n"));

    // Each page keeps its own paper: two designs and a receipt cut to its text.
    const QStringList sizes = pageSizesOf(r);
    ASSERT_EQ(sizes.size(), 4) << sizes.join(' ').toStdString();
    EXPECT_EQ(sizes.mid(0, 3), (QStringList{"100x60", "150x80", "150x80"}));
    EXPECT_LT(sizes[3].section('x', 0, 0).toInt(), 60);

    // Printing goes through the same pages.
    RecordingReportUi ui;
    ReportUi::setInstance(&ui);
    r.setShowPrintDialog(false);
    EXPECT_TRUE(r.print());
    ReportUi::setInstance(nullptr);
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].pages, 4);

    // Emptied, the document starts again from the current design and data.
    r.clearPreparedPages();
    EXPECT_EQ(r.preparedPages(), 0);
    EXPECT_FALSE(r.isPrepared());
    rows.appendRow({QStringLiteral("D1")});
    EXPECT_EQ(textOf(r), QStringLiteral("TIQUETE D1\n"));
}

TEST(ReportDocumentTest, AReportPreparedWithClearingIsLaidOutBeforeTheNextFollowsAndFailuresKeepThePages) {
    CodesReport f(QStringLiteral("X"));
    Report& r = f.r;
    r.setDesignTemplate(ReportTemplate::fromXml(kTicket));
    ASSERT_TRUE(r.prepare());
    r.setDesignTemplate(ReportTemplate::fromXml(kSheet));
    ASSERT_TRUE(r.prepare(false));
    EXPECT_EQ(r.preparedPages(), 2);

    // A design that cannot be laid out adds nothing and says why.
    r.setDesignTemplate(ReportTemplate::fromXml(
        R"(<report><band type="MasterData" height="5" dataset="Otro"><memo x="0" y="0" w="5" h="5">x</memo></band></report>)"));
    EXPECT_FALSE(r.prepare(false));
    EXPECT_FALSE(r.errors().isEmpty());
    EXPECT_EQ(r.preparedPages(), 2);
    const QStringList pages = textOf(r).split(QLatin1Char('\f'));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0], QStringLiteral("TIQUETE X\n"));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("HOJA X")));

    // Clearing the report keeps the document; preparing with clearing replaces it.
    r.clear();
    EXPECT_EQ(r.preparedPages(), 2);
    r.setDesignTemplate(ReportTemplate::fromXml(kTicket));
    r.addDataSet(&f.slot);
    ASSERT_TRUE(r.prepare());
    EXPECT_EQ(r.preparedPages(), 1);
    EXPECT_EQ(textOf(r), QStringLiteral("TIQUETE X\n"));
}

TEST(ReportDocumentTest, ADesignSwitchesToTextModeAtRunTime) {
    CodesReport f(QStringLiteral("FV-100"));
    Report& r = f.r;
    // 10 columns and 6 lines to the inch: 25.4 mm is 10 columns, 4.23 mm a line.
    r.setDesignTemplate(ReportTemplate::fromXml(R"(<report name="Factura" width="101.6" height="110" margins="0,0,0,0">
  <band type="ReportTitle" height="8.5">
    <memo x="0" y="0" w="25.4" h="4.2">FACTURA</memo>
    <memo x="25.4" y="4.23" w="50.8" h="4.2" align="right">[Datos.Codigo]</memo>
  </band>
  <band type="Summary" height="4.3"><line x1="0" y1="0" x2="101.6" y2="0"/></band>
</report>)"));
    EXPECT_FALSE(r.textMode());
    r.setTextMode(true);
    EXPECT_TRUE(r.textMode());
    const ReportTemplate t = r.effectiveDesign();
    EXPECT_EQ(t.mode, ReportMode::Text);
    EXPECT_EQ(t.pageWidth, 40);
    EXPECT_EQ(t.pageHeight, 25);
    EXPECT_EQ(textOf(r), QStringLiteral("FACTURA\n") + QString(24, QLatin1Char(' ')) + QStringLiteral("FV-100\n") +
                            QString(40, QLatin1Char('-')) + QStringLiteral("\n"));
    // The printed page is a page of text lines, not the graphic design's paper.
    EXPECT_NE(pageSizesOf(r).value(0), QStringLiteral("102x110"));

    // Loading a design drops the switch; a text design can be printed graphically.
    r.setDesignTemplate(ReportTemplate::fromXml(kTicket));
    EXPECT_TRUE(r.textMode());
    r.setTextMode(false);
    EXPECT_FALSE(r.textMode());
    const ReportTemplate g = r.effectiveDesign();
    EXPECT_EQ(g.mode, ReportMode::Graphic);
    EXPECT_NEAR(g.pageWidth, 50.8, 1e-9);
    EXPECT_EQ(g.pageHeight, 297);
    EXPECT_EQ(pageSizesOf(r), QStringList{"51x297"});
    r.setDesignTemplate(ReportTemplate::fromXml(kSheet));
    EXPECT_FALSE(r.textMode());
}

TEST(ReportDocumentTest, RecordedPagesDrawBackWithWhatTheyShowed) {
    ReportTable rows;
    rows.addField(QStringLiteral("Codigo"), FieldKind::Text);
    rows.appendRow({QStringLiteral("B1")});
    rows.appendRow({QStringLiteral("B2")});
    RenderInput in;
    in.datasets = {{QStringLiteral("Datos"), &rows}};
    const PreparedReport recorded = ReportRenderer::record(ReportTemplate::fromXml(kList), std::move(in));
    rows.clearRows();
    ASSERT_EQ(recorded.pages.size(), 2u);
    const QImage page = preparedPageImage(recorded, 1, 50);
    EXPECT_EQ(page.size(), QSize(qCeil(150 / 25.4 * 50), qCeil(80 / 25.4 * 50)));
    // "FILA B2" sits in the top-left of the printable area; the rest is blank.
    const int mm = qRound(50 / 25.4);
    EXPECT_GT(inkIn(page, QRect(5 * mm, 5 * mm, 40 * mm, 8 * mm)), 0.01);
    EXPECT_EQ(inkIn(page, QRect(100 * mm, 40 * mm, 40 * mm, 30 * mm)), 0);
    QByteArray text;
    QBuffer buf(&text);
    buf.open(QIODevice::WriteOnly);
    preparedText(recorded, buf, 3);
    EXPECT_TRUE(text.startsWith("\f")) << "page 3 of a document starts a new page";
    EXPECT_TRUE(text.contains("FILA B1") && text.contains("FILA B2"));
}
