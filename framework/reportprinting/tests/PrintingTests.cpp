// Loading designs by code, the fallback code and the automatic layout, the slots,
// PDF output read back with pdftotext, and the tag-driven print actions.
#include "framework/reportprinting/PrintActions.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ProgramFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Readable QString values in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

using report::RecordingReportUi;

namespace {

const char kInvoiceDesign[] = R"(<report name="Factura">
  <band type="PageHeader" height="12">
    <memo x="0" y="0" w="120" h="6" size="12" bold="1">[Empresa."RazonSocial"]</memo>
    <memo x="0" y="6" w="120" h="5">NIT [Empresa."Nit"]</memo>
  </band>
  <band type="MasterData" height="5" dataset="Detalle">
    <memo x="0" y="0" w="60" h="5">[Detalle."Producto"]</memo>
    <memo x="60" y="0" w="30" h="5" align="right" format="#,##0.00">[Detalle."Valor"]</memo>
  </band>
  <band type="Summary" height="6">
    <memo x="0" y="0" w="90" h="5" align="right" format="#,##0.00">TOTAL [SUM(Detalle."Valor")]</memo>
  </band>
</report>
)";

class PrintingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ProgramFolder::setPath(dir.path());
        report::ReportUi::setInstance(&ui);

        empresa.FieldDefs().Add(QStringLiteral("RazonSocial"), ftString, 60);
        empresa.FieldDefs().Add(QStringLiteral("Nit"), ftString, 20);
        empresa.CreateDataSet();
        empresa.AppendRecord({QStringLiteral("Clinica Los Andes SAS"), QStringLiteral("900123456-7")});

        detalle.FieldDefs().Add(QStringLiteral("Producto"), ftString, 40);
        detalle.FieldDefs().Add(QStringLiteral("Valor"), ftCurrency);
        detalle.CreateDataSet();
        detalle.AppendRecord({QStringLiteral("Consulta general"), 45000.0});
        detalle.AppendRecord({QStringLiteral("Hemograma completo"), 28500.5});
        detalle.AppendRecord({QStringLiteral("Rayos X de torax"), 61000.0});
    }
    void TearDown() override {
        report::ReportUi::setInstance(nullptr);
        ProgramFolder::setPath(QString());
    }

    void writeDesign(const QString& fileName, const QByteArray& content) {
        QDir(dir.path()).mkpath(QStringLiteral("Reportes"));
        QFile f(dir.path() + QStringLiteral("/Reportes/") + fileName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    // As the forms do: company to dbEmpresa, rows to dbDatos1 as "Detalle", clear, add both.
    void bind(TdmPrint& dm) {
        dm.dbEmpresa->setDataSet(&empresa);
        dm.dbDatos1->setDataSet(&detalle);
        dm.dbDatos1->setUserName(QStringLiteral("Detalle"));
        dm.frInforme->clearDataSets();
        dm.frInforme->addDataSet(dm.dbDatos1);
        dm.frInforme->addDataSet(dm.dbEmpresa);
    }

    // The printing convention: the code, then the default code with "=" and the tag.
    void load(TdmPrint& dm, const QString& code, const QString& defaultCode) {
        dm.CargarInforme(code);
        if (dm.frInforme->pagesCount() == 0)
            dm.CargarInforme(defaultCode + QLatin1Char('=') + QString::number(dm.frInforme->tag()));
    }

    QString pdfText(const QByteArray& pdf) {
        const QString file = dir.path() + QStringLiteral("/out.pdf");
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pdf);
        f.close();
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QByteArray exportPdf(TdmPrint& dm) {
        QByteArray pdf;
        QBuffer buf(&pdf);
        buf.open(QIODevice::WriteOnly);
        dm.frPDFExport->setStream(&buf);
        EXPECT_TRUE(dm.frInforme->prepare()) << dm.frInforme->errors().join(QLatin1Char('\n')).toStdString();
        dm.frInforme->exportTo(*dm.frPDFExport);
        return pdf;
    }

    QTemporaryDir dir;
    RecordingReportUi ui;
    TClientDataSet empresa{QStringLiteral("tbEmpresa")};
    TClientDataSet detalle{QStringLiteral("tbDetalle")};
};

}  // namespace

TEST_F(PrintingTest, SlotsComeInTheirFixedOrderWithTheirNames) {
    TdmPrint dm;
    QStringList names;
    for (QObject* c : dm.components())
        names << c->objectName();
    EXPECT_EQ(names, QStringList({"frInforme", "dbDatos1", "dbDatos2", "dbDatos3", "dbEmpresa", "dbDatos4", "dbDatos5",
                                  "dbDatos6", "dbDatos7", "frPDFExport", "dbDatos8", "dbDatos9"}));
    EXPECT_EQ(dm.dataSlots().size(), 10);
    EXPECT_EQ(dm.dbEmpresa->userName(), QStringLiteral("Empresa"));
    QObject owner;
    auto* owned = new TdmPrint(&owner);
    EXPECT_EQ(owner.findChild<report::Report*>(QStringLiteral("frInforme")), owned->frInforme);
}

TEST_F(PrintingTest, AFoundDesignPrintsItsPagesAndItsData) {
    writeDesign(QStringLiteral("HEALTHINVOICESF12.qrep"), kInvoiceDesign);
    TdmPrint dm;
    dm.CargarInforme(QStringLiteral("HEALTHINVOICESF12"));
    EXPECT_GT(dm.frInforme->pagesCount(), 0);
    bind(dm);
    const QByteArray pdf = exportPdf(dm);
    EXPECT_GT(dm.frInforme->preparedPages(), 0);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    const QString text = pdfText(pdf);
    for (const char* s : {"Clinica Los Andes SAS", "NIT 900123456-7", "Consulta general", "45,000.00", "Hemograma completo",
                          "28,500.50", "Rayos X de torax", "TOTAL 134,500.50"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s << "\n" << text.toStdString();
}

TEST_F(PrintingTest, DesignsAreFoundWhateverTheCaseOfTheFileName) {
    writeDesign(QStringLiteral("accountingvouchers3.QREP"), kInvoiceDesign);
    TdmPrint dm;
    dm.CargarInforme(QStringLiteral("AccountingVouchers3"));
    EXPECT_EQ(dm.frInforme->pagesCount(), 1);
}

TEST_F(PrintingTest, AMissGivesTheFallbackCodeWhichLoadsTheDefaultDesign) {
    writeDesign(QStringLiteral("TREASURYDOCUMENTS=0.qrep"), kInvoiceDesign);
    TdmPrint dm;
    dm.CargarInforme(QStringLiteral("TREASURYDOCUMENTS7"));
    EXPECT_EQ(dm.frInforme->pagesCount(), 0);
    EXPECT_EQ(dm.frInforme->tag(), 0);
    load(dm, QStringLiteral("TREASURYDOCUMENTS7"), QStringLiteral("TREASURYDOCUMENTS"));
    EXPECT_EQ(dm.frInforme->pagesCount(), 1);
    EXPECT_EQ(dm.frInforme->designTemplate().name, QStringLiteral("Factura"));
}

TEST_F(PrintingTest, ASecondMissPrintsTheAutomaticLayoutUnderTheCompanyHeader) {
    TdmPrint dm;
    load(dm, QStringLiteral("PRICELISTSLST"), QStringLiteral("PRICELISTS"));
    EXPECT_EQ(dm.frInforme->pagesCount(), 0);
    bind(dm);
    const QByteArray pdf = exportPdf(dm);
    EXPECT_EQ(dm.frInforme->preparedPages(), 1);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    const QString text = pdfText(pdf);
    for (const char* s : {"Clinica Los Andes SAS", "900123456-7", "Detalle", "Producto", "Valor", "Consulta general", "45,000.00",
                          "Hemograma completo", "Rayos X de torax", "Registros: 3", "134,500.50", "Página 1 de 1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << "\n" << text.toStdString();
}

TEST_F(PrintingTest, AnEmptyReportWithNothingBoundStillPrintsAPage) {
    TdmPrint dm;
    dm.CargarInforme(QStringLiteral("NADA"));
    dm.CargarInforme(QStringLiteral("NADA=0"));
    dm.frInforme->clearDataSets();
    const QString text = pdfText(exportPdf(dm));
    EXPECT_TRUE(text.contains(QStringLiteral("No hay datos para imprimir."))) << text.toStdString();
}

TEST_F(PrintingTest, ManyRowsFlowOverPagesOfTheAutomaticLayout) {
    for (int i = 0; i < 150; ++i)
        detalle.AppendRecord({QStringLiteral("Item %1").arg(i), double(i)});
    TdmPrint dm;
    load(dm, QStringLiteral("X"), QStringLiteral("X"));
    bind(dm);
    const QString text = pdfText(exportPdf(dm));
    EXPECT_GT(dm.frInforme->preparedPages(), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Item 149")));
    EXPECT_TRUE(text.contains(QStringLiteral("Página 2 de %1").arg(dm.frInforme->preparedPages())));
}

TEST_F(PrintingTest, CodesThatLeaveTheDesignsFolderAreMisses) {
    // A design planted beside the folder must not be reachable from a code.
    QFile outside(dir.path() + QStringLiteral("/Fuera.qrep"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write(kInvoiceDesign);
    outside.close();
    TdmPrint dm;
    for (const QString& code : {QStringLiteral("../Fuera"), QStringLiteral("..\\Fuera"), dir.path() + QStringLiteral("/Fuera")}) {
        dm.CargarInforme(code);
        EXPECT_EQ(dm.frInforme->pagesCount(), 0) << code.toStdString();
    }
}

TEST_F(PrintingTest, ADamagedOrForeignDesignFallsBackToTheAutomaticLayout) {
    writeDesign(QStringLiteral("ROTO.qrep"), "<?xml version=\"1.0\"?><TfrxReport Version=\"6.9\"><TfrxReportPage/></TfrxReport>");
    TdmPrint dm;
    dm.CargarInforme(QStringLiteral("ROTO"));
    EXPECT_EQ(dm.frInforme->pagesCount(), 0);
    bind(dm);
    EXPECT_TRUE(pdfText(exportPdf(dm)).contains(QStringLiteral("Consulta general")));
}

TEST_F(PrintingTest, TheServerIsAskedWhenTheFolderHasNoDesign) {
    QStringList asked;
    TdmPrint::setDesignFetcher([&](TTCPClient*, int empresaId, const QString& code) {
        asked << QStringLiteral("%1:%2").arg(empresaId).arg(code);
        return code == QLatin1String("SERVIDOR") ? QByteArray(kInvoiceDesign) : QByteArray();
    });
    auto reset = qScopeGuard([] { TdmPrint::setDesignFetcher({}); });
    TdmPrint dm;
    dm.CargarInforme(QStringLiteral("SERVIDOR"));
    EXPECT_EQ(dm.frInforme->pagesCount(), 0) << "no connection: the server is not asked";
    dm.setServerConn(reinterpret_cast<TTCPClient*>(0x1), 4);
    dm.CargarInforme(QStringLiteral("SERVIDOR"));
    EXPECT_EQ(dm.frInforme->pagesCount(), 1);
    dm.CargarInforme(QStringLiteral("OTRO"));
    EXPECT_EQ(dm.frInforme->pagesCount(), 0);
    EXPECT_EQ(asked, QStringList({"4:SERVIDOR", "4:OTRO"}));
}

TEST_F(PrintingTest, PrintActionsByTag) {
    writeDesign(QStringLiteral("R.qrep"), kInvoiceDesign);
    TdmPrint dm;
    dm.CargarInforme(QStringLiteral("R"));
    bind(dm);
    bool formShowed = false;
    PrintActionOptions opts;

    EXPECT_TRUE(RunPrintAction(dm, poPrint, opts));
    opts.printAtOnce = true;
    EXPECT_TRUE(RunPrintAction(dm, poPrint, opts));
    EXPECT_TRUE(RunPrintAction(dm, poPreview, opts));
    EXPECT_THROW(RunPrintAction(dm, poDesign, opts), AppError);  // no permission given
    opts.canDesign = [] { return false; };
    EXPECT_THROW(RunPrintAction(dm, poDesign, opts), AppError);
    opts.canDesign = [] { return true; };
    EXPECT_TRUE(RunPrintAction(dm, poDesign, opts));
    EXPECT_TRUE(RunPrintAction(dm, poShowData, opts));
    opts.showData = [&] { formShowed = true; };
    EXPECT_TRUE(RunPrintAction(dm, poShowData, opts));
    EXPECT_TRUE(formShowed);
    EXPECT_THROW(RunPrintAction(dm, 7, opts), AppError);

    using K = RecordingReportUi::Kind;
    ASSERT_EQ(ui.entries.size(), 5u);
    EXPECT_EQ(ui.entries[0].kind, K::Print);
    EXPECT_TRUE(ui.entries[0].showDialog);
    EXPECT_TRUE(ui.entries[0].pdf.startsWith("%PDF"));
    EXPECT_EQ(ui.entries[1].kind, K::Print);
    EXPECT_FALSE(ui.entries[1].showDialog);
    EXPECT_EQ(ui.entries[2].kind, K::Preview);
    EXPECT_EQ(ui.entries[2].pages, 1);
    EXPECT_EQ(ui.entries[3].kind, K::Design);
    EXPECT_EQ(ui.entries[3].kind, K::Design);
    EXPECT_EQ(ui.entries[4].kind, K::ShowData);
    EXPECT_EQ(ui.entries[4].pages, 4);  // rows of the bound datasets: 1 company + 3 lines

    ui.cancelPrintDialog = true;
    opts.printAtOnce = false;
    EXPECT_FALSE(RunPrintAction(dm, poPrint, opts));
}

// A kitchen ticket: loaded by its code, printed at once on the kitchen's printer, and in
// text mode when its design is one of the dot-matrix ("S") variant.
TEST_F(PrintingTest, ATicketPrintsWithoutTheDialogOnItsNamedPrinterAsText) {
    writeDesign(QStringLiteral("SALESINVOICESNOTAS.qrep"), kInvoiceDesign);
    TdmPrint dm;
    dm.CargarInforme(QStringLiteral("SALESINVOICESCDFVS"));
    ASSERT_EQ(dm.frInforme->pagesCount(), 0);
    dm.CargarInforme(QStringLiteral("SALESINVOICESNOTAS"));
    ASSERT_EQ(dm.frInforme->pagesCount(), 1);
    bind(dm);
    dm.frInforme->setTextMode(true);
    dm.frInforme->setShowPrintDialog(false);
    dm.frInforme->setPrinterName(QStringLiteral("COCINA"));
    ASSERT_TRUE(dm.frInforme->prepare());
    EXPECT_TRUE(dm.frInforme->print());
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].kind, RecordingReportUi::Kind::Print);
    EXPECT_EQ(ui.entries[0].printerName, QStringLiteral("COCINA"));
    EXPECT_FALSE(ui.entries[0].showDialog);
    EXPECT_EQ(dm.frInforme->effectiveDesign().mode, report::ReportMode::Text);
    QByteArray text;
    QBuffer buf(&text);
    buf.open(QIODevice::WriteOnly);
    dm.frInforme->exportText(buf);
    EXPECT_TRUE(text.contains("Rayos X de torax")) << text.toStdString();
}

TEST_F(PrintingTest, AReportThatCannotBeBuiltRaisesTheEngineErrors) {
    writeDesign(QStringLiteral("MAL.qrep"), R"(<report><band type="MasterData" height="5" dataset="Detalle">
        <memo x="0" y="0" w="50" h="5">[Detalle."NoExiste"]</memo></band></report>)");
    TdmPrint dm;
    dm.CargarInforme(QStringLiteral("MAL"));
    bind(dm);
    try {
        RunPrintAction(dm, poPrint);
        ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("NoExiste"))) << e.message().toStdString();
    }
    EXPECT_TRUE(ui.entries.empty());
}

TEST_F(PrintingTest, FormFunctionsChainToTheSharedOnes) {
    writeDesign(QStringLiteral("F.qrep"), R"(<report mode="text" width="40">
  <band type="ReportTitle" height="1"><memo x="0" y="0" w="40" h="1">[StrZero(7, 4)] [NombreMes(3)] [Edad(Empresa."Fundada")] [Saludo('Ana')]</memo></band>
</report>)");
    ManualClock clock(QDateTime(QDate(2024, 3, 5), QTime(9, 0), Qt::UTC));
    ScopedClock useClock(clock);
    empresa.Close();
    empresa.FieldDefs().Add(QStringLiteral("Fundada"), ftDate);
    empresa.CreateDataSet();
    empresa.AppendRecord({QStringLiteral("X"), QStringLiteral("1"), QDateTime(QDate(2000, 3, 6), QTime(0, 0), Qt::UTC)});
    TdmPrint dm;
    dm.CargarInforme(QStringLiteral("F"));
    bind(dm);
    // The form answers its own names after the shared handler.
    dm.frInforme->addFunction(QStringLiteral("function Saludo(Nombre: String): String"), QStringLiteral("Formulario"));
    auto previous = dm.frInforme->OnUserFunction;
    dm.frInforme->OnUserFunction = [previous](const QString& name, const QVariantList& args) -> QVariant {
        if (name == QLatin1String("SALUDO"))
            return QStringLiteral("Hola ") + args.value(0).toString();
        return previous(name, args);
    };
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    dm.frInforme->exportText(buf);
    EXPECT_EQ(QString::fromUtf8(out), QStringLiteral("0007 Marzo 23 Hola Ana\n"));
}

TEST_F(PrintingTest, ReadingForTheReportLeavesTheFormsCursorAlone) {
    TdmPrint dm;
    load(dm, QStringLiteral("X"), QStringLiteral("X"));
    bind(dm);
    detalle.SetRecNo(2);
    int scrolls = 0;
    detalle.AfterScroll = [&](TClientDataSet&) { ++scrolls; };
    exportPdf(dm);
    EXPECT_EQ(detalle.RecNo(), 2);
    EXPECT_EQ(scrolls, 0);
}

TEST_F(PrintingTest, DesigningAMissingReportSavesItUnderItsCode) {
    TdmPrint dm;
    dm.CargarInforme(QStringLiteral("NUEVO"));
    bind(dm);
    ui.onDesign = [](report::Report& r) {
        r.setDesignTemplate(report::ReportTemplate::fromXml(kInvoiceDesign));
        r.saveToFile(r.fileName());
    };
    PrintActionOptions opts;
    opts.canDesign = [] { return true; };
    RunPrintAction(dm, poDesign, opts);
    TdmPrint again;
    again.CargarInforme(QStringLiteral("NUEVO"));
    EXPECT_EQ(again.frInforme->pagesCount(), 1);
}

TEST_F(PrintingTest, ExpressionsBeyondTheReportsOwnGoToTheScriptEngine) {
    writeDesign(QStringLiteral("S.qrep"), R"(<report mode="text" width="60">
  <band type="MasterData" height="1" dataset="Detalle">
    <memo x="0" y="0" w="60" h="1">[Pos('o', Detalle."Producto")] [Trunc(Detalle.Valor / 1000)] [StringReplace(&lt;Detalle."Producto"&gt;, ' ', '_', [rfReplaceAll])] [Line]</memo>
  </band>
  <band type="Summary" height="1"><memo x="0" y="0" w="60" h="1">[IntToStr(Trunc(SUM(Detalle."Valor"))) + ' en ' + IntToStr(Page) + ' hoja']</memo></band>
</report>)");
    TdmPrint dm;
    dm.CargarInforme(QStringLiteral("S"));
    bind(dm);
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    dm.frInforme->exportText(buf);
    EXPECT_EQ(QString::fromUtf8(out), QStringLiteral("2 45 Consulta_general 1\n"
                                                     "4 28 Hemograma_completo 2\n"
                                                     "4 61 Rayos_X_de_torax 3\n"
                                                     "134500 en 1 hoja\n"));
    // A name neither knows keeps the report's own message.
    writeDesign(QStringLiteral("T.qrep"), R"(<report mode="text"><band type="ReportTitle" height="1"><memo x="0" y="0" w="9" h="1">[NoExiste(1)]</memo></band></report>)");
    dm.CargarInforme(QStringLiteral("T"));
    EXPECT_FALSE(dm.frInforme->prepare());
    EXPECT_TRUE(dm.frInforme->errors().join(QString()).contains(QStringLiteral("función desconocida \"NoExiste\"")));
}

TEST_F(PrintingTest, APrintTableBindsItsDatasetsByNameInOrderAndRunsTheTagsOutput) {
    writeDesign(QStringLiteral("HEALTHINVOICES=0.qrep"), kInvoiceDesign);
    const PrintBinding factura{.code = "HEALTHINVOICESF12",
                               .defaultCode = "HEALTHINVOICES",
                               .datasets = {{.userName = "Detalle", .dataset = "tbDetalle"},
                                            {.userName = "Empresa", .dataset = "tbEmpresa"}}};
    const auto datasetOf = [this](const QString& name) -> TClientDataSet* {
        return name == QLatin1String("tbDetalle") ? &detalle : name == QLatin1String("tbEmpresa") ? &empresa : nullptr;
    };
    TdmPrint dm;
    EXPECT_TRUE(runPrintBinding(dm, factura, datasetOf, poPreview));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].kind, RecordingReportUi::Kind::Preview);
    EXPECT_EQ(dm.frInforme->designTemplate().name, QStringLiteral("Factura"));   // the default design
    EXPECT_EQ(dm.dbDatos1->userName(), QStringLiteral("Detalle"));
    EXPECT_EQ(dm.dbDatos1->dataSet(), &detalle);
    EXPECT_EQ(dm.dbEmpresa->dataSet(), &empresa);
    const QString text = pdfText(exportPdf(dm));
    EXPECT_TRUE(text.contains(QStringLiteral("TOTAL 134,500.50"))) << text.toStdString();

    // A dataset that follows a master takes its range into its slot; the next binding of
    // the same slots takes its own, or none.
    PrintBinding ranged = factura;
    ranged.datasets[0].rangeMaster = QStringLiteral("Factura");
    ranged.datasets[0].rangeField = QStringLiteral("FacturaId");
    bindPrintBinding(dm, ranged, datasetOf);
    EXPECT_EQ(dm.dbDatos1->rangeMaster(), QStringLiteral("Factura"));
    EXPECT_EQ(dm.dbDatos1->rangeField(), QStringLiteral("FacturaId"));
    bindPrintBinding(dm, factura, datasetOf);
    EXPECT_TRUE(dm.dbDatos1->rangeMaster().isEmpty());
    EXPECT_TRUE(dm.dbDatos1->rangeField().isEmpty());

    // A dataset the form lacks is refused by name before anything is loaded or shown.
    const PrintBinding roto{.code = "HEALTHINVOICESF12", .datasets = {{.userName = "Detalle", .dataset = "tbDetalles"}}};
    TdmPrint other;
    try {
        runPrintBinding(other, roto, datasetOf, poPreview);
        ADD_FAILURE() << "a missing dataset printed";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("tbDetalles"))) << e.message().toStdString();
    }
    EXPECT_EQ(ui.entries.size(), 1u);
}

// A design that reads a dataset from a slot of its own (a closing report's summary in
// the seventh) keeps it there, the others fill the free slots in order, and a
// dot-matrix table prints its design as text.
TEST_F(PrintingTest, APrintTableMayNameASlotAndPrintAsText) {
    writeDesign(QStringLiteral("CIERREM.qrep"), kInvoiceDesign);
    const PrintBinding cierre{.code = "CIERREM",
                              .datasets = {{.userName = "Detalle", .dataset = "tbDetalle"},
                                           {.userName = "Empresa", .dataset = "tbEmpresa"},
                                           {.userName = "Resumen", .dataset = "tbDetalle", .slot = "dbDatos7"},
                                           {.userName = "Otro", .dataset = "tbEmpresa"}},
                              .textMode = true};
    const auto datasetOf = [this](const QString& name) -> TClientDataSet* {
        return name == QLatin1String("tbDetalle") ? &detalle : name == QLatin1String("tbEmpresa") ? &empresa : nullptr;
    };
    TdmPrint dm;
    EXPECT_TRUE(runPrintBinding(dm, cierre, datasetOf, poPreview));
    EXPECT_EQ(dm.dbDatos7->userName(), QStringLiteral("Resumen"));
    EXPECT_EQ(dm.dbDatos2->userName(), QStringLiteral("Otro"));
    QStringList order;
    for (const auto& slot : dm.frInforme->dataSets())
        order << slot->objectName();
    EXPECT_EQ(order, (QStringList{"dbDatos1", "dbEmpresa", "dbDatos7", "dbDatos2"}));
    EXPECT_EQ(dm.frInforme->effectiveDesign().mode, report::ReportMode::Text);

    // An unknown slot, or one named twice, prints nothing.
    for (const char* slot : {"dbDatos10", "dbDatos1"}) {
        const PrintBinding malo{.code = "CIERREM",
                                .datasets = {{.userName = "Detalle", .dataset = "tbDetalle", .slot = "dbDatos1"},
                                             {.userName = "Resumen", .dataset = "tbDetalle", .slot = slot}}};
        TdmPrint other;
        EXPECT_THROW(runPrintBinding(other, malo, datasetOf, poPreview), AppError) << slot;
    }
    EXPECT_EQ(ui.entries.size(), 1u);
}
