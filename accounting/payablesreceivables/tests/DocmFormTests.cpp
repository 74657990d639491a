// The application form against the stand-in: opening (template, open items per side,
// columns of the additional accounts), ticking and the totals, finalizing (the voucher
// sent, the balance form, refusals, a server error and the next attempt).
#include "accounting/payablesreceivables/tests/PayablesFixture.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/formdriver/ReplyTables.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace prtest {
namespace {

QVariantList payable(const QVariantMap& v = {})
{
    QVariantMap values{{"TipoDocId", "FC"}, {"Documento", 40},     {"CuentaId", "2205"},
                       {"SaldoDoc", 300.0}, {"MovtoDeb", 0.0},     {"MovtoCre", 300.0},
                       {"Descripcion", "FACTURA DE COMPRA"}, {"TerceroAlt", 0}};
    values.insert(v);
    return item(values);
}

class PayablesDocm : public PayablesFixture {
protected:
    void replyStandard(const QList<QVariantList>& cxc = {item()}, const QList<QVariantList>& cxp = {payable()})
    {
        replyTemplate(standardTemplate());
        replyOpenItems(QStringLiteral("1305,1310"), cxc);
        replyOpenItems(QStringLiteral("2205"), cxp);
        replyEmptyStructure();
        replyCreated();
    }

    static GridView* grid(TfrmBase* f, const char* name) { return fd::find<GridView>(f, QLatin1String(name)); }
    static void tick(TfrmBase* f, const char* gridName, int row)
    {
        GridView* g = grid(f, gridName);
        ASSERT_TRUE(g->toggleCheck(row, g->columnByName(QLatin1String(gridName) + QStringLiteral("Selected"))));
    }
    static Currency headerMoney(TfrmBase* f, const char* field)
    {
        return dataset(f, QStringLiteral("tbDocumento"))->FieldByName(QLatin1String(field))->AsCurrency();
    }
    static QString label(TfrmBase* f, const char* name) { return fd::find<QLabel>(f, QLatin1String(name))->text(); }
    // Sets values of the open item on that row of a list, as the application dialog returns them.
    static void apply(TfrmBase* f, const char* ds, int recNo, const QVariantMap& values)
    {
        TClientDataSet* d = dataset(f, QLatin1String(ds));
        d->SetRecNo(recNo);
        d->Edit();
        for (auto it = values.begin(); it != values.end(); ++it)
            d->FieldByName(it.key())->SetValue(it.value());
        d->Post();
    }
};

TEST_F(PayablesDocm, OpeningLoadsTheTemplateAndEachSidesOpenItems)
{
    replyStandard();
    TfrmBase* f = openDocm();
    ASSERT_NE(f, nullptr) << s(openError) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getPlantillaCartera")), (QStringList{"TipoDocId=RC", "PlantillaId=3"}));
    const QList<StandInRequest> items = calls(QStringLiteral("TContable.getDocumentosCartXTercero"));
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].paramLines(), (QStringList{"CuentasId=1305,1310", "TerceroId=77"}));
    EXPECT_EQ(items[1].paramLines(), (QStringList{"CuentasId=2205", "TerceroId=77"}));
    EXPECT_EQ(f->Caption(), "Documento: RC");
    EXPECT_EQ(label(f, "lbTituloTercero"), "Recibido de :");
    EXPECT_EQ(label(f, "lbTercero"), "900123456 - ACME S.A.");
    EXPECT_EQ(label(f, "lbBanco"), "BANCO DE BOGOTA - (11100501)");

    GridView* cxc = grid(f, "tvCXC");
    GridColumn* retencion = cxc->columnByName(QStringLiteral("tvCXCV1355"));
    ASSERT_NE(retencion, nullptr);
    EXPECT_EQ(retencion->Caption(), "Retención");
    EXPECT_EQ(retencion->Index(), cxc->columnByName(QStringLiteral("tvCXCValorApl"))->Index() + 1);
    EXPECT_EQ(cxc->columnByName(QStringLiteral("tvCXCTotalApl"))->Index(), retencion->Index() + 1);
    TClientDataSet* docs = dataset(f, QStringLiteral("tbDocsCxC"));
    for (const char* field : {"V1355", "T1355", "B1355", "Selected", "ValorApl", "TotalApl"})
        EXPECT_NE(docs->FindField(QLatin1String(field)), nullptr) << field;
    EXPECT_EQ(cxc->columnByField(QStringLiteral("T1355")), nullptr);
    EXPECT_EQ(cxc->columnByField(QStringLiteral("B1355")), nullptr);
    EXPECT_TRUE(fd::find<TabSheet>(f, QStringLiteral("tsCxP"))->TabVisible());
}

// A template or a side's open items the reply leaves out open no window: it says so,
// instead of failing on a closed table or letting the balance take the side unseen.
TEST_F(PayablesDocm, ATemplateOrOpenItemsLeftOutOpenNoWindow)
{
    struct Case {
        const char* name;
        const char* method;
        QString cuentas; // the open items' accounts answered without rows' table; empty for the template
        const char* message;
    };
    const Case cases[] = {
        {"template", "TContable.getPlantillaCartera", QString(),
         "El servidor no devolvió la plantilla de cartera del documento."},
        {"receivables", "TContable.getDocumentosCartXTercero", QStringLiteral("1305,1310"),
         "El servidor no devolvió los documentos pendientes del tercero."},
        {"payables", "TContable.getDocumentosCartXTercero", QStringLiteral("2205"),
         "El servidor no devolvió los documentos pendientes del tercero."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replyStandard();
        if (c.cuentas.isEmpty())
            reply(QLatin1String(c.method), "{}");
        else
            server.on(QLatin1String(c.method), {{QStringLiteral("CuentasId"), c.cuentas}}, StandInReply::object(Reply()));
        EXPECT_EQ(openDocm(), nullptr);
        EXPECT_EQ(openError, QString::fromUtf8(c.message));
        EXPECT_TRUE(calls(QStringLiteral("TContable.CrearDocumentoContable")).isEmpty());
    }
}

TEST_F(PayablesDocm, ASideWithoutAccountsIsNeitherAskedNorShown)
{
    QList<QVariantList> rows = standardTemplate();
    rows.removeAt(2);   // no C/C row
    replyStandard();
    replyTemplate(rows);
    TfrmBase* f = openDocm();
    ASSERT_NE(f, nullptr) << s(openError);
    ASSERT_EQ(calls(QStringLiteral("TContable.getDocumentosCartXTercero")).size(), 1);
    EXPECT_FALSE(fd::find<TabSheet>(f, QStringLiteral("tsCxP"))->TabVisible());
    EXPECT_FALSE(dataset(f, QStringLiteral("tbDocsCxP"))->Active());
}

TEST_F(PayablesDocm, TicksSetTheAmountTheBalanceAndWhetherItCanBeFinalized)
{
    struct Case {
        const char* name;
        double monto;
        double payable;
        bool tickPayable;
        double amount;
        double balance;
        bool enabled;
    };
    const Case cases[] = {
        {"receivable ticked", 0, 300, false, 1000, 0, true},
        {"payable ticked too", 0, 300, true, 700, 0, true},
        {"payables exceed", 0, 1200, true, 0, -200, false},
        {"less given than applied", 500, 300, false, 500, -500, false},
    };
    for (const Case& c : cases) {
        replyStandard({item()}, {payable({{"SaldoDoc", c.payable}})});
        TfrmBase* f = openDocm({{"MontoDoc", c.monto}});
        ASSERT_NE(f, nullptr) << c.name << s(openError);
        tick(f, "tvCXC", 0);
        if (c.tickPayable)
            tick(f, "tvCxP", 0);
        EXPECT_EQ(headerMoney(f, "MontoDoc"), Currency::fromDouble(c.amount)) << c.name;
        EXPECT_EQ(headerMoney(f, "SaldoDoc"), Currency::fromDouble(c.balance)) << c.name;
        fd::find<ActionList>(f, QStringLiteral("acManager"))->updateNow();
        EXPECT_EQ(action(f, QStringLiteral("acAceptar"))->isEnabled(), c.enabled) << c.name;
        const QColor colour = fd::find<QLabel>(f, QStringLiteral("lbSaldo"))->palette().color(QPalette::WindowText);
        EXPECT_EQ(colour == QColor(Qt::red), c.balance < 0) << c.name;
        f->Free();
    }
}

TEST_F(PayablesDocm, AnApplicationWithUnequalSidesIsRefusedAndNothingIsSent)
{
    replyStandard({item()}, {payable({{"SaldoDoc", 900.0}})});
    TfrmBase* f = openDocm({{"TipoDocId", "AP"}, {"Alcance", "AP"}}, QStringLiteral("AP"));
    ASSERT_NE(f, nullptr) << s(openError);
    tick(f, "tvCXC", 0);
    tick(f, "tvCxP", 0);
    EXPECT_EQ(headerMoney(f, "MontoDoc"), Currency());
    EXPECT_EQ(headerMoney(f, "SaldoDoc"), Currency::fromInt(100));
    EXPECT_EQ(label(f, "lbTituloSaldo"), "Diferencia :");
    EXPECT_TRUE(run(f, QStringLiteral("acAceptar")));
    EXPECT_EQ(messages.lastText(), "No es posible Finalizar el documento. Las cuentas por cobrar y cuentas por pagar "
                                   "seleccionadas deben ser iguales");
    EXPECT_TRUE(calls(QStringLiteral("TContable.getDetalleDocm")).isEmpty());
    EXPECT_TRUE(calls(QStringLiteral("TContable.CrearDocumentoContable")).isEmpty());
}

TEST_F(PayablesDocm, UntickingClearsTheAmountsButKeepsRatesAndBasesAndFiltersChangeNoTotal)
{
    replyStandard({item(), item({{"Documento", 16}, {"SaldoDoc", 250.0}})});
    TfrmBase* f = openDocm();
    ASSERT_NE(f, nullptr) << s(openError);
    apply(f, "tbDocsCxC", 1,
          {{"Selected", "S"}, {"ValorApl", 900.0}, {"V1355", 100.0}, {"TotalApl", 1000.0}, {"T1355", 19.0}, {"B1355", 526.32}});
    tick(f, "tvCXC", 1);
    EXPECT_EQ(headerMoney(f, "MontoDoc"), Currency::fromInt(1150));
    // A filter hiding a ticked row changes nothing: every ticked row counts.
    TClientDataSet* docs = dataset(f, QStringLiteral("tbDocsCxC"));
    GridView* g = grid(f, "tvCXC");
    g->setFilterText(g->columnByName(QStringLiteral("tvCXCDocumento")), QStringLiteral("16"));
    fd::processEvents();
    ASSERT_EQ(g->recordCount(), 1);
    tick(f, "tvCXC", 1);
    EXPECT_EQ(headerMoney(f, "MontoDoc"), Currency::fromInt(900));
    tick(f, "tvCXC", 1);
    EXPECT_EQ(headerMoney(f, "MontoDoc"), Currency::fromInt(1150));
    g->clearFilter();
    fd::processEvents();

    docs->SetRecNo(1);
    ASSERT_EQ(docs->FieldByName(QStringLiteral("Documento"))->AsInteger(), 15);
    tick(f, "tvCXC", 0);
    docs->SetRecNo(1);
    EXPECT_EQ(docs->FieldByName(QStringLiteral("Selected"))->AsString(), "N");
    EXPECT_EQ(headerMoney(f, "MontoDoc"), Currency::fromInt(250));
    for (const char* zero : {"ValorApl", "V1355", "TotalApl"})
        EXPECT_EQ(docs->FieldByName(QLatin1String(zero))->AsCurrency(), Currency()) << zero;
    EXPECT_EQ(docs->FieldByName(QStringLiteral("T1355"))->AsCurrency(), Currency::fromInt(19));
    EXPECT_EQ(docs->FieldByName(QStringLiteral("B1355"))->AsCurrency(), Currency::fromDouble(526.32));
}

TEST_F(PayablesDocm, FinalizingSendsTheVoucherAndHandsTheCreatedRowBack)
{
    replyStandard();
    TfrmBase* f = openDocm();
    ASSERT_NE(f, nullptr) << s(openError);
    apply(f, "tbDocsCxC", 1,
          {{"Selected", "S"}, {"ValorApl", 900.0}, {"V1355", 100.0}, {"TotalApl", 1000.0}, {"T1355", 19.0}, {"B1355", 526.32}});
    EXPECT_EQ(headerMoney(f, "MontoDoc"), Currency::fromInt(900));
    // A server error leaves everything as it was; the next attempt starts again.
    server.on(QStringLiteral("TContable.CrearDocumentoContable"), StandInReply::exception(QStringLiteral("X")));
    EXPECT_TRUE(run(f, QStringLiteral("acAceptar")));
    EXPECT_EQ(messages.lastText(), "Server Error: X");
    EXPECT_EQ(dataset(f, QStringLiteral("tbDocsCxC"))->FieldByName(QStringLiteral("Selected"))->AsString(), "S");
    EXPECT_EQ(openerFinishes, 0);

    replyCreated(1501);
    EXPECT_TRUE(run(f, QStringLiteral("acAceptar")));
    fd::processEvents();
    EXPECT_EQ(calls(QStringLiteral("TContable.getDetalleDocm")).size(), 2);
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getDetalleDocm")), (QStringList{"TipoDocId=RC", "Documento=0"}));
    const QList<QVariantMap> lines = sentLines();
    ASSERT_EQ(lines.size(), 3) << "only the new attempt's lines";
    EXPECT_EQ(lines[0].value("DebitoMon").toDouble(), 900.0);
    EXPECT_EQ(lines[1].value("CreditoMon").toDouble(), 1000.0);
    EXPECT_EQ(lines[1].value("TipoDocAf").toString(), "FV");
    EXPECT_EQ(lines[2].value("DebitoMon").toDouble(), 100.0);
    EXPECT_EQ(lines[2].value("ValorBaseMon").toDouble(), 526.32);
    EXPECT_EQ(openerFinishes, 1);
    EXPECT_EQ(openerResults, (QStringList{"Documento", "Operacion=0"}));
    EXPECT_EQ(createdDocumento, 1501);
}

TEST_F(PayablesDocm, BadAmountsOfAnItemAreRefusedWithNothingSent)
{
    struct Case {
        QVariantMap values;
        const char* message;
    };
    const Case cases[] = {
        {{{"Selected", "S"}, {"ValorApl", 900.0}, {"V1355", -5.0}, {"TotalApl", 895.0}},
         "El valor especificado para Retención en el documento FV-15 no es un valor válido"},
        {{{"Selected", "S"}, {"ValorApl", 0.0}, {"TotalApl", -1.0}}, "El valor para el documento FV-15 no es válido"},
    };
    for (const Case& c : cases) {
        replyStandard();
        TfrmBase* f = openDocm();
        ASSERT_NE(f, nullptr) << s(openError);
        apply(f, "tbDocsCxC", 1, c.values);
        EXPECT_TRUE(run(f, QStringLiteral("acAceptar")));
        EXPECT_EQ(messages.lastText(), QString::fromUtf8(c.message));
        EXPECT_TRUE(calls(QStringLiteral("TContable.CrearDocumentoContable")).isEmpty());
        f->Free();
    }
}

TEST_F(PayablesDocm, AnUnappliedBalanceGoesWhereTheBalanceFormSaysOrNowhereWhenCancelled)
{
    replyStandard();
    TfrmBase* f = openDocm({{"MontoDoc", 1500.0}, {"FechaDoc", naive::dateTime(2024, 3, 15)}});
    ASSERT_NE(f, nullptr) << s(openError);
    apply(f, "tbDocsCxC", 1, {{"Selected", "S"}, {"ValorApl", 1000.0}, {"TotalApl", 1000.0}});
    EXPECT_EQ(headerMoney(f, "SaldoDoc"), Currency::fromInt(500));

    onModal(QStringLiteral("TfrmPayablesReceivablesSald"), [](TfrmBase&) {});   // left open: cancelled
    EXPECT_TRUE(run(f, QStringLiteral("acAceptar")));
    EXPECT_TRUE(calls(QStringLiteral("TContable.CrearDocumentoContable")).isEmpty());
    EXPECT_EQ(openerFinishes, 0);

    onModal(QStringLiteral("TfrmPayablesReceivablesSald"),
            [](TfrmBase& d) { fd::find<QPushButton>(&d, QStringLiteral("btAceptar"))->click(); });
    EXPECT_TRUE(run(f, QStringLiteral("acAceptar")));
    const QList<QVariantMap> lines = sentLines();
    ASSERT_EQ(lines.size(), 3) << s(messages.texts().join('\n'));
    EXPECT_EQ(lines[2].value("CuentaId").toString(), "2805");
    EXPECT_EQ(lines[2].value("CreditoMon").toDouble(), 500.0);
    EXPECT_FALSE(lines[2].value("Vencimiento").isNull());
}

// A voucher the server created is never created twice: a list that fails to take it has
// its error shown, and the window closes all the same instead of offering Finalizar again.
TEST_F(PayablesDocm, AVoucherCreatedClosesTheWindowWhenTheListFailsToTakeIt)
{
    replyStandard();
    QPointer<TfrmBase> f = openDocm();
    ASSERT_NE(f, nullptr) << s(openError);
    apply(f, "tbDocsCxC", 1,
          {{"Selected", "S"}, {"ValorApl", 900.0}, {"V1355", 100.0}, {"TotalApl", 1000.0}, {"T1355", 19.0}, {"B1355", 526.32}});
    f->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("Sin conexión")); };
    replyCreated(1501);
    run(f, QStringLiteral("acAceptar"));
    fd::processEvents();
    EXPECT_TRUE(f.isNull()) << "the window stays open on the voucher created";
    if (f)
        run(f, QStringLiteral("acAceptar"));
    EXPECT_EQ(calls(QStringLiteral("TContable.CrearDocumentoContable")).size(), 1);
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Server Error: Sin conexión"))) << s(messages.texts().join('\n'));
}

} // namespace
} // namespace prtest
