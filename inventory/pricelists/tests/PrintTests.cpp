// The print of a price list: the company's VAT mark checking the box, the group range
// as the server takes it, group names looked up without refusing unknown codes, the
// datasets bound in the design's order with the items by group and name, the shipped
// design's output, and the designer behind its right.
#include "inventory/pricelists/tests/PriceListsFixture.h"

#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

namespace pl {
namespace {

const QStringList kImprCols{"GrupoId:I", "CodigoGrp:S10", "NombreGrp", "CodigoProd:S20", "NombreProd", "UnidadInv:S5",
                            "Precio:C"};

class PrintTest : public PriceListsFixture {
protected:
    void SetUp() override
    {
        PriceListsFixture::SetUp();
        sessionUser(7);
        report::ReportUi::setInstance(&ui);
        reply("TInventar.getDatosEmpresaInv", Reply().table("result", {"EmpresaId:I", "PreciosIVA:S1"}, {{1, "S"}}));
        reply("TInventar.getListaPreciosImpr",
              Reply()
                  .table("result", kImprCols,
                         {{2, "G02", "ASEO", "P09", "JABON", "UN", 3500},
                          {1, "G01", "MEDICAMENTOS", "P02", "IBUPROFENO", "UN", 900},
                          {1, "G01", "MEDICAMENTOS", "P01", "ACETAMINOFEN", "UN", 1235}})
                  .table("Lista", kHeaderCols, rowsOf(kHeaderCols, {cabecera(12, "L01", "GENERAL")}))
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "DROGUERIA CENTRAL"}}));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        PriceListsFixture::TearDown();
    }
    // The list's "Imprimir" for L01, with fn driving the dialog.
    void print(std::function<void(TfrmBase&)> fn)
    {
        CatalogListForm* list = openList();
        ASSERT_TRUE(list);
        focusRow(*list, "PrecioId", 12);
        onModal(QStringLiteral("TfrmPriceListsILis"), std::move(fn));
        ASSERT_TRUE(list->acManager->find(QStringLiteral("acImprimir"))->execute());
    }
    void design()
    {
        ASSERT_FALSE(shipDesign(QStringLiteral("PriceLists"), QStringLiteral("PRICELISTSLST")).isEmpty());
    }
    static void setGroup(TfrmBase& f, const char* combo, const QString& code)
    {
        fd::find<LookupComboBox>(&f, QLatin1String(combo))->setText(code);
    }
    QVariantMap sentParams() const
    {
        return fd::tableRows(calls("TInventar.getListaPreciosImpr").last().param("Params")).value(0);
    }

    report::RecordingReportUi ui;
};

TEST_F(PrintTest, TheGroupRangeAndTheVATChoiceGoAsTheServerTakesThem)
{
    design();
    struct Case {
        const char* ini;
        const char* fin;
        bool conIva;
        const char* grupoIni;
        const char* grupoFin;
    };
    const Case cases[] = {
        {"", "", true, "", "ZZZZZZ"},
        {"ABC", "", true, "ABC", "ABCZZZZZZ"},
        {"A", "ABCDE", false, "A", "ABCDEZZZZZ"},           // cut to the field's 10 characters
        {"A", "ABCDEFGHIJKL", false, "A", "ABCDEFGHIJ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fin);
        print([&](TfrmBase& f) {
            EXPECT_EQ(f.Caption(), QStringLiteral("Imprimir Lista de Precios"));
            EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbCodigoLst"))->text(), QStringLiteral("L01"));
            auto* iva = fd::find<CheckBox>(&f, QStringLiteral("cbPreciosIva"));
            EXPECT_TRUE(iva->isChecked());   // the company's prices include VAT
            iva->setChecked(c.conIva);
            setGroup(f, "edGrupoIni", QLatin1String(c.ini));
            setGroup(f, "edGrupoFin", QLatin1String(c.fin));
            run(&f, QStringLiteral("acPreliminar"));
        });
        const StandInRequest sent = calls("TInventar.getListaPreciosImpr").last();
        EXPECT_EQ(sent.paramNames(), (QStringList{"PrecioId", "Params"}));
        EXPECT_EQ(sent.param("PrecioId"), QStringLiteral("12"));
        const QVariantMap params = sentParams();
        EXPECT_EQ(params.value("GrupoIni").toString(), QLatin1String(c.grupoIni));
        EXPECT_EQ(params.value("GrupoFin").toString(), QLatin1String(c.grupoFin));
        EXPECT_EQ(params.value("PreciosIva").toString(), c.conIva ? QStringLiteral("S") : QStringLiteral("N"));
    }
    EXPECT_EQ(calls("TInventar.getDatosEmpresaInv").value(0).paramNames(), QStringList());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST_F(PrintTest, GroupNamesShowBesideTheirCodesAndAnUnknownCodeIsSentAsTyped)
{
    const QStringList cols{"GrupoId:I", "CodigoGrp:S10", "NombreGrp", "NivelGrupo:S1"};
    print([&](TfrmBase& f) {
        reply("TInventar.getGrupoProdXCod", Reply().table("result", cols, {{1, "G01", "MEDICAMENTOS", "T"}}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edGrupoIni"), QStringLiteral("G01")), QString());
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbNombreGrpIni"))->text(), QStringLiteral("MEDICAMENTOS"));
        reply("TInventar.getGrupoProdXCod", Reply().table("result", cols, {}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edGrupoIni"), QStringLiteral("NOEXISTE")), QString());
        EXPECT_TRUE(fd::find<QLabel>(&f, QStringLiteral("lbNombreGrpIni"))->text().isEmpty());
        // Only a server error refuses the code.
        server.on(QStringLiteral("TInventar.getGrupoProdXCod"), StandInReply::exception(QStringLiteral("Sin conexión")));
        auto* fin = fd::find<LookupComboBox>(&f, QStringLiteral("edGrupoFin"));
        fin->setText(QStringLiteral("G09"));
        fin->setEditModified(true);
        QString error;
        EXPECT_FALSE(fin->validateEdit(&error));
        EXPECT_FALSE(error.isEmpty());
    });
    EXPECT_EQ(calls("TInventar.getGrupoProdXCod").value(0).paramNames(), QStringList{"CodigoGrp"});
    EXPECT_EQ(calls("TInventar.getGrupoProdXCod").value(0).param("CodigoGrp"), QStringLiteral("G01"));
}

TEST_F(PrintTest, TheDesignGetsTheListItsItemsByGroupAndNameAndTheCompany)
{
    design();
    print([&](TfrmBase& f) {
        run(&f, QStringLiteral("acPreliminar"));
        auto* print = f.findChild<TdmPrint*>();
        ASSERT_TRUE(print);
        QStringList order;
        for (const auto& slot : print->frInforme->dataSets())
            order << slot->objectName() + "=" + slot->userName();
        EXPECT_EQ(order, (QStringList{"dbDatos1=Lista", "dbDatos2=Detalle", "dbEmpresa=Empresa"}));
        QStringList names;
        TClientDataSet* detalle = nullptr;
        for (TClientDataSet* ds : f.findChildren<TClientDataSet*>())
            if (ds->objectName() == QLatin1String("tbDetalle"))
                detalle = ds;
        ASSERT_TRUE(detalle);
        for (detalle->First(); !detalle->Eof(); detalle->Next())
            names << detalle->FieldByName("NombreProd")->AsString();
        EXPECT_EQ(names, (QStringList{"ACETAMINOFEN", "IBUPROFENO", "JABON"}));
        EXPECT_TRUE(f.isVisible());   // a preview keeps the dialog open
        // A print whose reply names no items prints none, never those of the print before.
        reply("TInventar.getListaPreciosImpr",
              Reply().table("Lista", kHeaderCols, rowsOf(kHeaderCols, {cabecera(12, "L01", "GENERAL")})));
        run(&f, QStringLiteral("acPreliminar"));
        EXPECT_TRUE(detalle->Active());
        EXPECT_EQ(detalle->RecordCount(), 0);
    });
    ASSERT_EQ(ui.entries.size(), 2u);
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("PRICELISTSLST"));

    QTemporaryDir out;
    const QString file = out.filePath("lista.pdf");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ui.entries[0].pdf);
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* s : {"DROGUERIA CENTRAL", "LISTA DE PRECIOS L01 - GENERAL", "G01 - MEDICAMENTOS", "ACETAMINOFEN",
                          "1,235.00", "G02 - ASEO"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << "\n" << text.toStdString();
}

TEST_F(PrintTest, TheDesignerNeedsItsRightAndAPrintClosesTheDialog)
{
    design();
    // The session keeps a program's rights for a minute: the second print asks anew.
    ManualClock clock(QDateTime(QDate(2026, 12, 19), QTime(9, 0)));
    ScopedClock scoped(clock);
    permisos(QStringLiteral("RUN=S,MOD=S,DSG=N"));
    bool open = true;
    print([&](TfrmBase& f) {
        EXPECT_FALSE(action(&f, QStringLiteral("acDiseno"))->isEnabled());
        run(&f, QStringLiteral("acImprimir"));
        open = f.isVisible();
    });
    EXPECT_FALSE(open);   // printed: closed
    EXPECT_EQ(ui.entries.size(), 1u);
    clock.advanceSecs(61);
    permisos(QStringLiteral("RUN=S,MOD=S,DSG=S"));
    print([&](TfrmBase& f) { EXPECT_TRUE(action(&f, QStringLiteral("acDiseno"))->isEnabled()); });
}

} // namespace
} // namespace pl
