// The kitchen monitor: the document type it watches, a pass printing every pending
// invoice by printer off the main thread, the next pass 3 seconds after the end of the
// last, a server error shown and retried, stopping during a pass, closing refused while
// a pass runs, and the form freed during a pass waiting for it.
#include "sales/salesinvoices/tests/PrintFixture.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/ClockTimer.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QThread>

#include <thread>

namespace sales {
namespace {

const QStringList kComandaCols{"TipoDocId:S4", "Documento:L", "OrdenImpId:I", "IndMatrix:S1"};
const QStringList kLineaCols{"ItemId:I", "CodigoProd:S20", "NombreProd", "Impresora:S60"};

// Runs the event loop until the condition holds (real time, at most 10 s).
bool waitFor(const std::function<bool()>& ok)
{
    QElapsedTimer t;
    t.start();
    while (!ok()) {
        if (t.elapsed() > 10000)
            return false;
        fd::processEvents();
        QThread::msleep(2);
    }
    return true;
}

class KitchenMonitor : public PrintFixture {
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        permisos(QStringLiteral("RUN=S"));
        designed << QStringLiteral("SALESINVOICESCDFV");
        pendientes({{"FV", 7}, {"FV", 8}});
        comanda(7, {{1, "P1", "SOPA", "COCINA"}, {2, "P2", "CERVEZA", "BAR"}});
        comanda(8, {{1, "P3", "AGUA", "BAR"}});
        reply(QStringLiteral("TInventar.ActualizarComandaImpr"), Reply().table(QStringLiteral("result"), {"Marcadas:I"}, {{1}}));
    }

    void pendientes(const QList<QVariantList>& rows, std::shared_ptr<StandInGate> gate = {})
    {
        StandInReply r = StandInReply::object(
            Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L"}, rows).json());
        r.gate = std::move(gate);
        server.on(QStringLiteral("TInventar.getFacturasComanda"), r);
    }
    void comanda(qlonglong documento, const QList<QVariantList>& lines, std::shared_ptr<StandInGate> gate = {})
    {
        StandInReply r = StandInReply::object(Reply()
                                                  .table(QStringLiteral("result"), kComandaCols, {{"FV", documento, 1, "N"}})
                                                  .table(QStringLiteral("Detalle"), kLineaCols, lines)
                                                  .table(QStringLiteral("Empresa"), {"NombreTerc"}, {{"RESTAURANTE"}})
                                                  .json());
        r.gate = std::move(gate);
        server.on(QStringLiteral("TInventar.getFacturaComanda"), {{QStringLiteral("Documento"), QString::number(documento)}}, r);
    }

    TfrmBase* start()
    {
        TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesICom"));
        fd::find<LookupComboBox>(form, QStringLiteral("edTipoDocId"))->setText(QStringLiteral("FV"));
        fd::click(button(form, "btIniciar"));
        return form;
    }
    static QPushButton* button(QObject* form, const char* name) { return fd::find<QPushButton>(form, QString::fromLatin1(name)); }
    static QString progreso(QObject* form) { return fd::find<QLabel>(form, QStringLiteral("lbProgreso"))->text(); }
    static ClockTimer* timer(QObject* form) { return fd::find<ClockTimer>(form, QStringLiteral("tImprimir")); }

    ManualClock clock{QDateTime(QDate(2024, 3, 1), QTime(12, 0))};
    ScopedClock scopedClock{clock};
};

TEST_F(KitchenMonitor, OnlyInvoiceTypesAreWatched)
{
    struct Case {
        QList<QVariantList> rows;
        const char* error;
    };
    const Case cases[] = {
        {{}, "El tipo de documento especificado no es válido"},
        {{{"DV", "DEVOLUCIONES", "DV"}}, "El tipo de documento especificado no corresponde a Imprimir Comandas"},
        {{{"FV", "FACTURAS", "FV"}}, ""},
    };
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesICom"));
    for (const Case& c : cases) {
        reply(QStringLiteral("TContable.getTipoDocumento"),
              Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "NombreTDoc", "Alcance:S2"}, c.rows));
        EXPECT_EQ(typeAndLeave(form, QStringLiteral("edTipoDocId"), QStringLiteral("FV")), QString::fromUtf8(c.error));
    }
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTipoDocumento")), QStringList{"TipoDocId=FV"});
}

TEST_F(KitchenMonitor, ATypeRefusedWhenTypedIsNotWatched)
{
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesICom"));
    reply(QStringLiteral("TContable.getTipoDocumento"),
          Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "NombreTDoc", "Alcance:S2"}, {{"DV", "DEVOLUCIONES", "DV"}}));
    const QString refused = QStringLiteral("El tipo de documento especificado no corresponde a Imprimir Comandas");
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edTipoDocId"), QStringLiteral("DV")), refused);
    // The button clicked takes the focus; the click goes on before the box has it back.
    QPushButton* iniciar = button(form, "btIniciar");
    iniciar->setFocus(Qt::MouseFocusReason);
    messages.clear();
    iniciar->click();
    EXPECT_EQ(messages.texts(), QStringList{refused});
    EXPECT_EQ(iniciar->text(), QStringLiteral("INICIAR"));
    EXPECT_FALSE(timer(form)->isActive());
}

TEST_F(KitchenMonitor, APassPrintsEveryPendingTicketByPrinterAndTheNextStartsThreeSecondsAfterIt)
{
    auto gate = std::make_shared<StandInGate>();
    comanda(7, {{1, "P1", "SOPA", "COCINA"}, {2, "P2", "CERVEZA", "BAR"}}, gate);
    TfrmBase* form = start();
    EXPECT_EQ(button(form, "btIniciar")->text(), QStringLiteral("DETENER"));
    EXPECT_EQ(progreso(form), QStringLiteral("Verificando..."));
    EXPECT_FALSE(fd::find<LookupComboBox>(form, QStringLiteral("edTipoDocId"))->isEnabled());
    EXPECT_FALSE(button(form, "btCerrar")->isEnabled());
    EXPECT_TRUE(calls(QStringLiteral("TInventar.getFacturasComanda")).isEmpty());

    clock.advanceMs(3000);
    ASSERT_TRUE(waitFor([&] { return gate->waiting() == 1; }));
    ASSERT_TRUE(waitFor([&] { return progreso(form) == QLatin1String("Imprimiendo FV - 7"); }));
    // No second pass meanwhile, and no closing.
    clock.advanceMs(10000);
    EXPECT_EQ(calls(QStringLiteral("TInventar.getFacturasComanda")).size(), 1);
    EXPECT_FALSE(form->Close());

    gate->open();
    ASSERT_TRUE(waitFor([&] { return timer(form)->isActive(); }));
    EXPECT_EQ(progreso(form), QStringLiteral("Verificando..."));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFacturasComanda")), QStringList{"TipoDocId=FV"});
    const QList<StandInRequest> marks = calls(QStringLiteral("TInventar.ActualizarComandaImpr"));
    ASSERT_EQ(marks.size(), 2);
    EXPECT_EQ(marks[0].paramLines(), (QStringList{"TipoDocId=FV", "Documento=7"}));
    EXPECT_EQ(marks[1].paramLines(), (QStringList{"TipoDocId=FV", "Documento=8"}));
    ASSERT_EQ(ui.jobs.size(), 3u);
    EXPECT_EQ(ui.jobs[0].printer, QStringLiteral("BAR"));
    EXPECT_EQ(ui.jobs[0].lines, QStringList{"CERVEZA"});
    EXPECT_EQ(ui.jobs[1].printer, QStringLiteral("COCINA"));
    EXPECT_EQ(ui.jobs[1].lines, QStringList{"SOPA"});
    EXPECT_EQ(ui.jobs[2].lines, QStringList{"AGUA"});

    pendientes({});
    clock.advanceMs(2999);
    fd::processEvents();
    EXPECT_EQ(calls(QStringLiteral("TInventar.getFacturasComanda")).size(), 1);
    clock.advanceMs(1);
    ASSERT_TRUE(waitFor([&] { return calls(QStringLiteral("TInventar.getFacturasComanda")).size() == 2; }));
    ASSERT_TRUE(waitFor([&] { return timer(form)->isActive(); }));
}

TEST_F(KitchenMonitor, AnInvoiceAnsweredWithoutLinesNeverPrintsTheLinesOfTheOneBefore)
{
    // The lines of FV-8 were sent meanwhile from another station: its reply brings none.
    server.on(QStringLiteral("TInventar.getFacturaComanda"), {{QStringLiteral("Documento"), QStringLiteral("8")}},
        StandInReply::object(Reply().table(QStringLiteral("result"), kComandaCols, {{"FV", 8, 1, "N"}}).json()));
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesICom"));
    auto* defecto = fd::find<ImageComboBox>(form, QStringLiteral("cbImpresora"));
    defecto->Items().Add(QStringLiteral("PASE"), QStringLiteral("PASE"));
    defecto->setItemIndex(defecto->Items().Count() - 1);
    fd::find<LookupComboBox>(form, QStringLiteral("edTipoDocId"))->setText(QStringLiteral("FV"));
    fd::click(button(form, "btIniciar"));
    clock.advanceMs(3000);
    ASSERT_TRUE(waitFor([&] { return calls(QStringLiteral("TInventar.ActualizarComandaImpr")).size() == 2; }))
        << s(progreso(form));
    ASSERT_TRUE(waitFor([&] { return timer(form)->isActive(); }));
    // FV-7 by its two printers; FV-8 whole on the default printer, without FV-7's dishes.
    ASSERT_EQ(ui.jobs.size(), 3u);
    EXPECT_EQ(ui.jobs[0].lines, QStringList{"CERVEZA"});
    EXPECT_EQ(ui.jobs[1].lines, QStringList{"SOPA"});
    EXPECT_EQ(ui.jobs[2].printer, QStringLiteral("PASE"));
    EXPECT_TRUE(ui.jobs[2].lines.isEmpty()) << s(ui.jobs[2].lines.join(','));
}

TEST_F(KitchenMonitor, AnInvoiceAnsweredWithoutItsHeaderNeverPrintsUnderTheHeaderOfTheOneBefore)
{
    // FV-8 comes back with its dishes but without its header.
    server.on(QStringLiteral("TInventar.getFacturaComanda"), {{QStringLiteral("Documento"), QStringLiteral("8")}},
        StandInReply::object(Reply()
                                 .table(QStringLiteral("Detalle"), kLineaCols, {{1, "P3", "AGUA", "BAR"}})
                                 .table(QStringLiteral("Empresa"), {"NombreTerc"}, {{"RESTAURANTE"}})
                                 .json()));
    TfrmBase* form = start();
    clock.advanceMs(3000);
    ASSERT_TRUE(waitFor([&] { return calls(QStringLiteral("TInventar.ActualizarComandaImpr")).size() == 2; }))
        << s(progreso(form));
    ASSERT_TRUE(waitFor([&] { return timer(form)->isActive(); }));
    ASSERT_EQ(ui.jobs.size(), 3u);
    EXPECT_EQ(ui.jobs[0].documento, QStringLiteral("7"));
    EXPECT_EQ(ui.jobs[2].lines, QStringList{"AGUA"});
    EXPECT_EQ(ui.jobs[2].documento, QString()) << "FV-8's dishes under FV-7's header";
}

TEST_F(KitchenMonitor, AServerErrorIsShownAndThePassesGoOn)
{
    server.on(QStringLiteral("TInventar.getFacturaComanda"), {{QStringLiteral("Documento"), QStringLiteral("8")}},
              StandInReply::exception(QStringLiteral("La factura FV-8 está bloqueada")));
    TfrmBase* form = start();
    clock.advanceMs(3000);
    ASSERT_TRUE(waitFor([&] { return timer(form)->isActive(); }));
    EXPECT_TRUE(progreso(form).contains(QStringLiteral("La factura FV-8 está bloqueada"))) << s(progreso(form));
    // The first invoice was marked; the second stays pending for the next pass.
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarComandaImpr")).size(), 1);
    clock.advanceMs(3000);
    ASSERT_TRUE(waitFor([&] { return calls(QStringLiteral("TInventar.getFacturasComanda")).size() == 2; }));
}

TEST_F(KitchenMonitor, StoppingDuringAPassLetsItFinishWithoutAnotherAndThenTheFormCloses)
{
    auto gate = std::make_shared<StandInGate>();
    pendientes({{"FV", 7}}, gate);
    TfrmBase* form = start();
    QPointer<TfrmBase> alive(form);
    clock.advanceMs(3000);
    ASSERT_TRUE(waitFor([&] { return gate->waiting() == 1; }));
    fd::click(button(form, "btIniciar"));
    EXPECT_EQ(button(form, "btIniciar")->text(), QStringLiteral("INICIAR"));
    EXPECT_EQ(progreso(form), QString());
    EXPECT_TRUE(button(form, "btCerrar")->isEnabled());
    EXPECT_FALSE(form->Close());
    gate->open();
    ASSERT_TRUE(waitFor([&] {
        EXPECT_FALSE(alive && timer(alive)->isActive());
        return !alive || alive->Close();
    }));
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarComandaImpr")).size(), 1);
    EXPECT_EQ(calls(QStringLiteral("TInventar.getFacturasComanda")).size(), 1);
}

TEST_F(KitchenMonitor, FreeingTheFormDuringAPassWaitsForItAndNothingReachesItAfterwards)
{
    auto gate = std::make_shared<StandInGate>();
    comanda(7, {{1, "P1", "SOPA", "COCINA"}}, gate);
    TfrmBase* form = start();
    clock.advanceMs(3000);
    ASSERT_TRUE(waitFor([&] { return gate->waiting() == 1; }));
    std::thread opener([gate] {
        QThread::msleep(100);
        gate->open();
    });
    delete form;
    opener.join();
    fd::processEvents();
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarComandaImpr")).size(), 2);
}

} // namespace
} // namespace sales
