// The two dialogs of the application form: the account of the unapplied balance
// (accounts offered, what each shows, the answers, the cost-centre and seller checks)
// and the application to one open item (rows built for the template, rates valid on
// the document's date, roundings and cuts, the row handed back).
#include "accounting/payablesreceivables/tests/PayablesFixture.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/formdriver/TestShell.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace prtest {
namespace {

// ---------------------------------------------------------------- the balance form

class PayablesSald : public PayablesFixture {
protected:
    // Shows the balance form for a header; fn runs once it is up. Returns the results
    // handed back (empty when cancelled).
    QStringList runSald(const QVariantMap& head, const std::function<void(TfrmBase&)>& fn, int* modal = nullptr)
    {
        fillTable(headerTable, kHeaderCols, {header(head)});
        StringList params;
        params.addObject(QStringLiteral("Documento"), &headerTable);
        QStringList results;
        onModal(QStringLiteral("TfrmPayablesReceivablesSald"), fn);
        TfrmBase* form = shell->createForm(library, QStringLiteral("TfrmPayablesReceivablesSald"), &params,
                                           [&results](QObject*, StringList& r) {
                                               for (int i = 0; i < r.count(); ++i)
                                                   results << r[i];
                                           },
                                           nullptr);
        const int result = form ? form->showModal() : -1;
        if (modal)
            *modal = result;
        return results;
    }
    static bool shown(TfrmBase& f, const char* name)
    {
        return fd::find<QWidget>(&f, QLatin1String(name))->isVisibleTo(&f);
    }
    static void ok(TfrmBase& f) { fd::find<QPushButton>(&f, QStringLiteral("btAceptar"))->click(); }
};

TEST_F(PayablesSald, OffersTheBalanceAccountsAndAnswersInOrder)
{
    replyTemplate(standardTemplate());
    const QStringList results = runSald({{"FechaDoc", naive::dateTime(2024, 3, 15)}, {"SaldoDoc", 500.0}}, [&](TfrmBase& f) {
        auto* cuentas = fd::find<ImageComboBox>(&f, QStringLiteral("dbCuentaId"));
        ASSERT_EQ(cuentas->count(), 1);
        EXPECT_EQ(cuentas->itemText(0), "CUENTA PUENTE - (2805)");
        EXPECT_EQ(fd::find<ComboBox>(&f, QStringLiteral("cbNaturaleza"))->currentText(), "Crédito");
        ok(f);
    });
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getPlantillaCartera")), (QStringList{"TipoDocId=RC", "PlantillaId=3"}));
    EXPECT_EQ(results, (QStringList{"CuentaId=2805", "ProyectoId=0", "Vencimiento=15/03/2024", "AgenteId=0"}));
}

// A template the reply leaves out offers no balance account: the form does not open.
TEST_F(PayablesSald, ATemplateLeftOutOpensNoForm)
{
    reply(QStringLiteral("TContable.getPlantillaCartera"), "{}");
    bool shownForm = false;
    QString refused;
    try {
        runSald({}, [&](TfrmBase& f) {
            shownForm = true;
            f.Close(mrCancel);
        });
    } catch (const std::exception& e) {
        refused = QString::fromUtf8(e.what());
    }
    EXPECT_FALSE(shownForm);
    EXPECT_EQ(refused, QStringLiteral("El servidor no devolvió la plantilla de cartera del documento."));
}

TEST_F(PayablesSald, TheAccountDecidesWhatIsAsked)
{
    struct Case {
        const char* name;
        const char* alcance;
        int tipo;
        const char* proyecto;
        bool vence;
        bool vendedor;
        bool costo;
    };
    const Case cases[] = {
        {"payable account in a receipt", "RC", 4, "N", true, false, false},
        {"receivable account in a payment", "CE", 3, "N", true, true, false},
        {"receivable account in a receipt", "RC", 3, "N", false, false, false},
        {"account with cost centres", "RC", 1, "S", false, false, true},
    };
    for (const Case& c : cases) {
        replyTemplate({cuenta({{"TipoRegId", "S"}, {"CuentaId", "2805"}, {"NombreCuenta", "CUENTA PUENTE"},
                               {"TipoCtaId", c.tipo}, {"Proyecto", c.proyecto}})});
        runSald({{"Alcance", c.alcance}, {"TipoDocId", c.alcance}}, [&](TfrmBase& f) {
            EXPECT_EQ(shown(f, "dbVencimiento"), c.vence) << c.name;
            EXPECT_EQ(shown(f, "lbVencimiento"), c.vence) << c.name;
            EXPECT_EQ(shown(f, "dbAgenteId"), c.vendedor) << c.name;
            EXPECT_EQ(shown(f, "lbAgente"), c.vendedor) << c.name;
            EXPECT_EQ(shown(f, "dbProyectoId"), c.costo) << c.name;
            EXPECT_EQ(shown(f, "lbProyecto"), c.costo) << c.name;
        });
    }
}

TEST_F(PayablesSald, CostCentresAndSellersAreCheckedAndGoBackOnlyWhileShown)
{
    replyTemplate({cuenta({{"TipoRegId", "S"}, {"CuentaId", "1305"}, {"TipoCtaId", 3}, {"Proyecto", "S"}})});
    reply(QStringLiteral("TContable.getProyectoXCodigo"),
          Reply().table(QStringLiteral("result"), {"ProyectoId:I", "CodigoProy:S20", "NombreProy:S120"}, {}));
    reply(QStringLiteral("TContable.getTerceroXNit"),
          Reply().table(QStringLiteral("result"), {"TerceroId:I", "NumeroNit:S20", "NombreTerc:S120"},
                        {{31, "79111222", "PEDRO GOMEZ"}}));
    const QStringList results = runSald({{"Alcance", "CE"}, {"TipoDocId", "CE"}}, [&](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbProyectoId"), QStringLiteral("13")),
                  "Solo se permite movimientos contables con proyectos Auxiliares.El proyecto especificado no permite "
                  "movimientos contables");
        EXPECT_TRUE(calls(QStringLiteral("TContable.getProyectoXCodigo")).isEmpty());
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbProyectoId"), QStringLiteral("13.01")),
                  "El Código de Proyecto especificado no es válido");
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getProyectoXCodigo")), (QStringList{"CodigoProy=13.01"}));
        reply(QStringLiteral("TContable.getProyectoXCodigo"),
              Reply().table(QStringLiteral("result"), {"ProyectoId:I", "CodigoProy:S20", "NombreProy:S120"},
                            {{12, "13.01", "URGENCIAS"}}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbProyectoId"), QStringLiteral("13.01")), "");
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbNombreProy"))->text(), "URGENCIAS");
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbAgenteId"), QStringLiteral("79111222")), "");
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbNombreAgen"))->text(), "PEDRO GOMEZ");
        // A seller the server answers nothing for is not the one found before.
        server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("1")}},
                  StandInReply::object(Reply()));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbAgenteId"), QStringLiteral("1")),
                  "El Número de Identificación especificado no es válido");
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbAgenteId"), QStringLiteral("79111222")), "");
        ok(f);
    });
    EXPECT_EQ(results, (QStringList{"CuentaId=1305", "ProyectoId=12", "Vencimiento=01/03/2024", "AgenteId=31"}));

    // A cost centre refused when typed is not answered under the one found before.
    const QStringList again = runSald({{"Alcance", "CE"}, {"TipoDocId", "CE"}}, [&](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbProyectoId"), QStringLiteral("13.01")), "");
        reply(QStringLiteral("TContable.getProyectoXCodigo"),
              Reply().table(QStringLiteral("result"), {"ProyectoId:I", "CodigoProy:S20", "NombreProy:S120"}, {}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbProyectoId"), QStringLiteral("13.99")),
                  "El Código de Proyecto especificado no es válido");
        messages.clear();
        ok(f);
        EXPECT_EQ(messages.lastText(), "El Código de Proyecto especificado no es válido");
        EXPECT_TRUE(f.isVisible());
        f.Close(mrCancel);
    });
    EXPECT_EQ(again, QStringList());
}

TEST_F(PayablesSald, WhatIsNoLongerAskedIsNotAnswered)
{
    replyTemplate({cuenta({{"TipoRegId", "S"}, {"CuentaId", "1305"}, {"TipoCtaId", 3}, {"Proyecto", "S"}}),
                   cuenta({{"TipoRegId", "S"}, {"CuentaId", "2805"}, {"TipoCtaId", 1}, {"Proyecto", "N"}})});
    reply(QStringLiteral("TContable.getProyectoXCodigo"),
          Reply().table(QStringLiteral("result"), {"ProyectoId:I", "CodigoProy:S20", "NombreProy:S120"},
                        {{12, "13.01", "URGENCIAS"}}));
    reply(QStringLiteral("TContable.getTerceroXNit"),
          Reply().table(QStringLiteral("result"), {"TerceroId:I", "NumeroNit:S20", "NombreTerc:S120"},
                        {{31, "79111222", "PEDRO GOMEZ"}}));
    const QStringList results = runSald({{"Alcance", "CE"}, {"TipoDocId", "CE"}}, [&](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbProyectoId"), QStringLiteral("13.01")), "");
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbAgenteId"), QStringLiteral("79111222")), "");
        fd::find<ImageComboBox>(&f, QStringLiteral("dbCuentaId"))->setCurrentIndex(1);
        EXPECT_FALSE(shown(f, "dbProyectoId"));
        EXPECT_FALSE(shown(f, "dbAgenteId"));
        ok(f);
    });
    EXPECT_EQ(results, (QStringList{"CuentaId=2805", "ProyectoId=0", "Vencimiento=01/03/2024", "AgenteId=0"}));
}

TEST_F(PayablesSald, WithoutAnAccountNothingIsAnswered)
{
    replyTemplate({cuenta({{"TipoRegId", "C"}})});
    int modal = 0;
    const QStringList results = runSald({}, [&](TfrmBase& f) {
        ok(f);
        EXPECT_EQ(messages.lastText(), "No se ha especificado la cuenta para el saldo del documento");
    }, &modal);
    EXPECT_TRUE(results.isEmpty());
    EXPECT_EQ(modal, int(mrCancel));
}

// ---------------------------------------------------------------- the application dialog

class PayablesAplc : public PayablesFixture {
protected:
    void SetUp() override
    {
        PayablesFixture::SetUp();
        QList<QVariantList> rows = standardTemplate();
        rows << cuenta({{"TipoRegId", "A"}, {"CuentaId", "5305"}, {"Titulo", "Descuento"}, {"TipoCtaId", 1}});
        replyTemplate(rows);
        replyOpenItems(QStringLiteral("1305,1310"), {item()});
        replyOpenItems(QStringLiteral("2205"), {});
        replyRates({{naive::dateTime(2023, 1, 1), naive::dateTime(2023, 12, 31), 15.0},
                    {naive::dateTime(2024, 1, 1), QVariant(), 19.0},
                    {naive::dateTime(2024, 6, 1), naive::dateTime(2024, 12, 31), 10.0}});
    }
    void replyRates(const QList<QVariantList>& rates)
    {
        reply(QStringLiteral("TContable.getCuentaContableImpt"),
              Reply()
                  .table(QStringLiteral("result"), {"CuentaId:S20", "NombreCuenta:S120", "TipoCtaId:I"},
                         {{"1355", "RETENCION EN LA FUENTE", 5}})
                  .table(QStringLiteral("Impuesto"), {"FechaIni:D", "FechaFin:D", "TasaImpto:C"}, rates));
    }
    // Opens the application form, ticks the item and opens its dialog with Enter.
    TfrmBase* openDialog(const std::function<void(TfrmBase&, TClientDataSet&)>& fn)
    {
        TfrmBase* f = openDocm();
        if (!f)
            return nullptr;
        auto* grid = fd::find<GridView>(f, QStringLiteral("tvCXC"));
        grid->toggleCheck(0, grid->columnByName(QStringLiteral("tvCXCSelected")));
        focusCell(grid, 0);
        onModal(QStringLiteral("TfrmPayablesReceivablesAplc"), [fn](TfrmBase& d) {
            fn(d, *d.findChild<TClientDataSet*>(QStringLiteral("tbDocumentos")));
        });
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(grid, &enter);
        fd::processEvents();
        return f;
    }
    static void set(TClientDataSet& ds, const char* field, double value)
    {
        if (ds.State() != dsEdit)
            ds.Edit();
        ds.FieldByName(QLatin1String(field))->SetAsCurrency(Currency::fromDouble(value));
    }
    static double get(TClientDataSet& ds, const char* field) { return ds.FieldByName(QLatin1String(field))->AsCurrency().toDouble(); }
};

TEST_F(PayablesAplc, EnterOpensTheItemsRowsWithTheRatesValidOnTheDocumentDate)
{
    bool ran = false;
    TfrmBase* f = openDialog([&](TfrmBase& d, TClientDataSet&) {
        ran = true;
        auto* tasa = fd::find<ImageComboBox>(&d, QStringLiteral("cbT1355"));
        ASSERT_EQ(tasa->count(), 1);
        EXPECT_EQ(tasa->itemText(0), "19.0000 %");
        EXPECT_EQ(d.height(), 68 + fd::find<QWidget>(&d, QStringLiteral("dbV1355"))->y() + 160);
        EXPECT_NE(d.findChild<QWidget*>(QStringLiteral("dbV5305")), nullptr);
        EXPECT_EQ(d.findChild<QWidget*>(QStringLiteral("cbT5305")), nullptr);
    });
    ASSERT_NE(f, nullptr) << s(openError);
    ASSERT_TRUE(ran) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getCuentaContableImpt")), (QStringList{"CuentaId=1355"}));
    const auto* r = request(QStringLiteral("TfrmPayablesReceivablesAplc"));
    ASSERT_NE(r, nullptr);
    for (const char* line : {"Documentos", "Columnas", "Documento", "Cuentas"})
        EXPECT_TRUE(r->params.contains(QLatin1String(line))) << line;
}

TEST_F(PayablesAplc, ATaxAccountWhoseRatesDoNotComeOffersNoneOfTheAccountBefore)
{
    QList<QVariantList> rows = standardTemplate();
    rows << cuenta({{"TipoRegId", "A"}, {"CuentaId", "2368"}, {"Titulo", "ReteICA"}, {"TipoCtaId", 5}});
    replyTemplate(rows);
    const struct {
        const char* name;
        QByteArray reply;
    } cases[] = {{"nothing at all", Reply()},
                 {"the account without its rates",
                  Reply().table(QStringLiteral("result"), {"CuentaId:S20", "NombreCuenta:S120", "TipoCtaId:I"},
                                {{"2368", "RETENCION ICA", 5}})}};
    for (const auto& c : cases) {
        server.on(QStringLiteral("TContable.getCuentaContableImpt"), {{QStringLiteral("CuentaId"), QStringLiteral("2368")}},
                  StandInReply::object(c.reply));
        bool ran = false;
        TfrmBase* f = openDialog([&](TfrmBase& d, TClientDataSet& ds) {
            ran = true;
            EXPECT_EQ(fd::find<ImageComboBox>(&d, QStringLiteral("cbT1355"))->count(), 1) << c.name;
            EXPECT_EQ(fd::find<ImageComboBox>(&d, QStringLiteral("cbT2368"))->count(), 0) << c.name;
            EXPECT_EQ(get(ds, "T2368"), 0.0) << c.name;
        });
        ASSERT_NE(f, nullptr) << s(openError);
        EXPECT_TRUE(ran) << c.name << ": " << s(messages.texts().join('\n'));
        f->Free();
    }
}

TEST_F(PayablesAplc, AmountsBasesAndRatesFollowEachOtherToCents)
{
    struct Case {
        const char* name;
        double rate;
        const char* set;   // "B" or "V"
        double value;
        double v;
        double b;
    };
    const Case cases[] = {
        {"base at 10", 10, "B", 1000.25, 100.02, 1000.20},
        {"base at 19, tie up", 19, "B", 1000.50, 190.10, 1000.53},
        {"base recomputed from the rounded value", 19, "B", 333.33, 63.33, 333.32},
        {"value at 19", 19, "V", 19.00, 19.00, 100.00},
    };
    for (const Case& c : cases) {
        bool ran = false;
        TfrmBase* f = openDialog([&](TfrmBase&, TClientDataSet& ds) {
            ran = true;
            set(ds, "T1355", c.rate);
            set(ds, c.set[0] == 'B' ? "B1355" : "V1355", c.value);
            EXPECT_DOUBLE_EQ(get(ds, "V1355"), c.v) << c.name;
            EXPECT_DOUBLE_EQ(get(ds, "B1355"), c.b) << c.name;
        });
        ASSERT_TRUE(f && ran) << c.name;
        f->Free();
    }
    // A new rate keeps the amount and moves the base.
    TfrmBase* f = openDialog([&](TfrmBase&, TClientDataSet& ds) {
        set(ds, "V1355", 19.0);
        set(ds, "T1355", 10.0);
        EXPECT_DOUBLE_EQ(get(ds, "V1355"), 19.0);
        EXPECT_DOUBLE_EQ(get(ds, "B1355"), 190.0);
    });
    ASSERT_NE(f, nullptr);
}

TEST_F(PayablesAplc, EnterLooksAtItsOwnGridsList)
{
    replyOpenItems(QStringLiteral("2205"), {item({{"TipoDocId", "FC"}, {"Documento", 40}, {"CuentaId", "2205"}})});
    TfrmBase* f = openDocm();
    ASSERT_NE(f, nullptr) << s(openError);
    fd::find<PageControl>(f, QStringLiteral("pcDocumentos"))->setActivePage(fd::find<TabSheet>(f, QStringLiteral("tsCxP")));
    auto* cxp = fd::find<GridView>(f, QStringLiteral("tvCxP"));
    focusCell(cxp, 0);
    int opened = 0;
    const auto pressEnter = [&] {
        onModal(QStringLiteral("TfrmPayablesReceivablesAplc"), [&opened](TfrmBase&) { ++opened; });
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(cxp, &enter);
        fd::processEvents();
    };
    // The receivables being edited do not stop Enter on the payables...
    dataset(f, QStringLiteral("tbDocsCxC"))->Edit();
    pressEnter();
    EXPECT_EQ(opened, 1);
    dataset(f, QStringLiteral("tbDocsCxC"))->Cancel();
    // ...while the payables' own edit lets the key pass to the grid.
    dataset(f, QStringLiteral("tbDocsCxP"))->Edit();
    pressEnter();
    EXPECT_EQ(opened, 1);
    dataset(f, QStringLiteral("tbDocsCxP"))->Cancel();
}

TEST_F(PayablesAplc, EachSidesItemShowsTheValueItWasIssuedFor)
{
    // A receivable was issued as its debits, a payable as its credits.
    replyOpenItems(QStringLiteral("1305,1310"), {item({{"MovtoDeb", 1000.0}, {"MovtoCre", 250.0}})});
    replyOpenItems(QStringLiteral("2205"),
                   {item({{"TipoDocId", "FC"}, {"Documento", 40}, {"CuentaId", "2205"}, {"MovtoDeb", 300.0}, {"MovtoCre", 800.0}})});
    struct Case {
        const char* sheet;
        const char* grid;
        const char* shown;
    };
    const Case cases[] = {{"tsCxC", "tvCXC", "1,000.00"}, {"tsCxP", "tvCxP", "800.00"}};
    for (const Case& c : cases) {
        TfrmBase* f = openDocm();
        ASSERT_NE(f, nullptr) << s(openError);
        fd::find<PageControl>(f, QStringLiteral("pcDocumentos"))->setActivePage(fd::find<TabSheet>(f, QLatin1String(c.sheet)));
        auto* grid = fd::find<GridView>(f, QLatin1String(c.grid));
        focusCell(grid, 0);
        QString shown;
        onModal(QStringLiteral("TfrmPayablesReceivablesAplc"),
                [&shown](TfrmBase& d) { shown = fd::find<QLabel>(&d, QStringLiteral("dbMovtoDeb"))->text(); });
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(grid, &enter);
        fd::processEvents();
        EXPECT_EQ(shown, QLatin1String(c.shown)) << c.sheet;
        f->Free();
    }
}

TEST_F(PayablesAplc, AmountsBeyondTheBalanceAreCut)
{
    TfrmBase* f = openDialog([&](TfrmBase& d, TClientDataSet& ds) {
        set(ds, "V5305", 100.0);
        set(ds, "ValorApl", 1200.0);
        EXPECT_DOUBLE_EQ(get(ds, "ValorApl"), 900.0);
        EXPECT_DOUBLE_EQ(get(ds, "TotalApl"), 1000.0);
        set(ds, "V5305", 0.0);
        set(ds, "ValorApl", 900.0);
        set(ds, "V1355", 300.0);
        EXPECT_DOUBLE_EQ(get(ds, "ValorApl"), 700.0);
        set(ds, "V1355", 1200.0);
        EXPECT_DOUBLE_EQ(get(ds, "V1355"), 1000.0);
        EXPECT_DOUBLE_EQ(get(ds, "ValorApl"), 0.0);
        EXPECT_EQ(fd::find<QLabel>(&d, QStringLiteral("lbSaldo"))->text(), "0.00");
    });
    ASSERT_NE(f, nullptr);
}

TEST_F(PayablesAplc, AceptarCopiesTheRowBackAndCancelarChangesNothing)
{
    TfrmBase* f = openDialog([&](TfrmBase& d, TClientDataSet& ds) {
        set(ds, "V1355", 100.0);
        fd::find<QPushButton>(&d, QStringLiteral("btAceptar"))->click();
    });
    ASSERT_NE(f, nullptr);
    TClientDataSet* docs = dataset(f, QStringLiteral("tbDocsCxC"));
    EXPECT_EQ(docs->FieldByName(QStringLiteral("Selected"))->AsString(), "S");
    EXPECT_DOUBLE_EQ(docs->FieldByName(QStringLiteral("V1355"))->AsCurrency().toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(docs->FieldByName(QStringLiteral("ValorApl"))->AsCurrency().toDouble(), 900.0);
    EXPECT_DOUBLE_EQ(docs->FieldByName(QStringLiteral("TotalApl"))->AsCurrency().toDouble(), 1000.0);
    EXPECT_EQ(dataset(f, QStringLiteral("tbDocumento"))->FieldByName(QStringLiteral("MontoDoc"))->AsCurrency(),
              Currency::fromInt(900));

    // Cancelled: the row stays as it was.
    onModal(QStringLiteral("TfrmPayablesReceivablesAplc"), [](TfrmBase& d) {
        auto& ds = *d.findChild<TClientDataSet*>(QStringLiteral("tbDocumentos"));
        set(ds, "V1355", 300.0);
    });
    auto* grid = fd::find<GridView>(f, QStringLiteral("tvCXC"));
    dblClickCell(grid, 0, QStringLiteral("tvCXCDocumento"));
    fd::processEvents();
    EXPECT_DOUBLE_EQ(docs->FieldByName(QStringLiteral("V1355"))->AsCurrency().toDouble(), 100.0);
}

} // namespace
} // namespace prtest
