// The traceability view of a voucher: the header and its totals, the running balance
// of the traced lines, the blank accounts, the choice of books and the columns it
// shows, and a refused load.
#include "accounting/accountingvouchers/tests/VoucherFixture.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "platform/rtl/Exceptions.h"

#include <QComboBox>
#include <QLabel>

namespace avtest {
namespace {

// The trace lines: the voucher's line columns with each line's own date.
QStringList traceCols()
{
    QStringList cols = kLineCols;
    cols << "FechaDoc:D";
    return cols;
}

QVariantList trace(const QVariantMap& v)
{
    QVariantList r = line(v);
    r << v.value(QStringLiteral("FechaDoc"), naive::dateTime(2024, 3, 5));
    return r;
}

class Trace : public VoucherFixture {
protected:
    void replyTrace(const QVariantList& head, const QList<QVariantList>& lines)
    {
        reply(QStringLiteral("TContable.getDetalleDocmTraza"),
            Reply()
                .table(QStringLiteral("result"), kHeaderCols, {head})
                .table(QStringLiteral("Registros"), traceCols(), lines));
    }
    TfrmBase* openTrace()
    {
        return open(QStringLiteral("TfrmAccountingVouchersTraz"), {"TipoDocId=NC", "Documento=4294967301"});
    }
    static GridView* grid(TfrmBase* f) { return fd::find<GridView>(f, QStringLiteral("tvDetalle")); }
    static QString cell(TfrmBase* f, int row, const char* field)
    {
        return grid(f)->cellText(row, grid(f)->columnByName(QStringLiteral("tvDetalle") + QLatin1String(field)));
    }
    static bool shown(TfrmBase* f, const char* field)
    {
        return grid(f)->columnByName(QStringLiteral("tvDetalle") + QLatin1String(field))->Visible();
    }
    static QLabel* label(TfrmBase* f, const char* name) { return fd::find<QLabel>(f, QLatin1String(name)); }
};

TEST_F(Trace, ShowsTheHeaderAndARunningBalanceOfTheTracedLines)
{
    replyTrace(header({{"Estado", "AN"}, {"Debitos", 100.0}, {"Creditos", 1600.0}, {"DebitoMon", 100.0},
                   {"CreditoMon", 1600.0}}),
        {trace({{"Debito", 100.0}, {"Credito", 0.0}, {"DebitoNIF", 0.0}, {"CreditoNIF", 0.0}}),
            trace({{"TipoDocId", "CE"}, {"Documento", 77}, {"Debito", 0.0}, {"Credito", 40.0}, {"DebitoMon", 0.0},
                {"CreditoMon", 40.0}, {"DebitoNIF", 0.0}, {"CreditoNIF", 40.0}}),
            trace({{"Debito", 0.0}, {"Credito", 0.0}, {"DebitoNIF", 0.0}, {"CreditoNIF", 60.0}}),
            trace({{"Debito", 0.0}, {"Credito", 60.0}, {"DebitoNIF", 0.0}, {"CreditoNIF", 0.0}})});
    TfrmBase* f = openTrace();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getDetalleDocmTraza")),
        (QStringList{"TipoDocId=NC", "Documento=4294967301"}));
    EXPECT_EQ(f->Caption(), "Documento: NC-4294967301");
    EXPECT_EQ(label(f, "lbEstado")->text(), "ANULADO");
    EXPECT_EQ(label(f, "lbTercero")->text(), "900123456 - ACME S.A.");
    EXPECT_EQ(label(f, "lbSaldo")->text(), "(1,500.00)");
    EXPECT_TRUE(label(f, "lbDiferencia")->isVisibleTo(f));
    EXPECT_TRUE(label(f, "lbSaldo")->styleSheet().contains(QColor(128, 0, 0).name()));
    EXPECT_FALSE(fd::find<QWidget>(f, QStringLiteral("pnMoneda"))->isVisibleTo(f));
    EXPECT_FALSE(fd::find<QWidget>(f, QStringLiteral("imAnexo"))->isVisibleTo(f));

    QStringList saldos;
    for (int row = 0; row < 4; ++row)
        saldos << cell(f, row, "SaldoDoc");
    EXPECT_EQ(saldos, (QStringList{"100.00", "60.00", "60.00", ""}));
    EXPECT_EQ(cell(f, 1, "TipoDocId"), "CE");
    EXPECT_EQ(cell(f, 1, "Documento"), "77");
    EXPECT_EQ(cell(f, 0, "Documento"), "4294967301");
    EXPECT_EQ(cell(f, 0, "FechaDoc"), "05/03/2024");
    // Each books' account only where the line has amounts in those books.
    EXPECT_EQ(cell(f, 2, "CuentaId"), "");
    EXPECT_EQ(cell(f, 2, "CuentaNIF"), "1105.05");
    EXPECT_EQ(cell(f, 3, "CuentaId"), "1105.05");
    EXPECT_EQ(cell(f, 3, "CuentaNIF"), "");
    EXPECT_EQ(cell(f, 0, "NombreCta"), text(f, QStringLiteral("tbDetalle"), QStringLiteral("NombreCta")));
    EXPECT_FALSE(cell(f, 0, "NombreCta").isEmpty());
}

TEST_F(Trace, ABalancedVoucherShowsNoDifference)
{
    replyTrace(header({{"Estado", "CE"}, {"Creditos", 100.0}, {"CreditoMon", 100.0}}), {});
    TfrmBase* f = openTrace();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(label(f, "lbEstado")->text(), "CERRADO");
    EXPECT_FALSE(label(f, "lbDiferencia")->isVisibleTo(f));
    EXPECT_EQ(label(f, "lbSaldo")->text(), "");
    EXPECT_TRUE(label(f, "lbSaldo")->styleSheet().contains(QColor(0, 128, 0).name()));
    EXPECT_EQ(grid(f)->recordCount(), 0);
}

TEST_F(Trace, TheBooksChosenDecideTheColumnsAndAreRemembered)
{
    const struct {
        const char* saved;
        QVariant inicioNiif;
        const char* moneda;
        int index;
        bool cuenta, saldo, company, niif;
    } cases[] = {
        {"", QVariant(), "COP", 0, true, true, false, false},
        {"", naive::dateTime(2016, 1, 1), "COP", 2, true, true, false, true},
        {"7", QVariant(), "COP", 2, true, true, false, true},
        {"1", QVariant(), "USD", 1, false, false, false, true},
        {"0", QVariant(), "USD", 0, true, true, true, false},
        {"2", QVariant(), "USD", 2, true, true, true, true},
    };
    for (const auto& c : cases) {
        SaveToRegister(QStringLiteral("cbContabilidad"), QStringLiteral("ItemIndex"), QLatin1String(c.saved));
        replyTrace(header({{"InicioNIIF", c.inicioNiif}, {"MonedaId", c.moneda}}), {trace({})});
        TfrmBase* f = openTrace();
        ASSERT_NE(f, nullptr);
        const std::string at = std::string("saved ") + c.saved + " " + c.moneda;
        EXPECT_EQ(fd::find<QComboBox>(f, QStringLiteral("cbContabilidad"))->currentIndex(), c.index) << at;
        EXPECT_EQ(shown(f, "CuentaId"), c.cuenta) << at;
        EXPECT_EQ(shown(f, "DebitoMon"), c.cuenta) << at;
        EXPECT_EQ(shown(f, "SaldoDoc"), c.saldo) << at;
        EXPECT_EQ(shown(f, "Debito"), c.company) << at;
        EXPECT_EQ(shown(f, "CuentaNIF"), c.niif) << at;
        EXPECT_EQ(shown(f, "CreditoNIF"), c.niif) << at;
        EXPECT_FALSE(shown(f, "TipoCtaId")) << at;
        EXPECT_EQ(fd::find<QWidget>(f, QStringLiteral("pnMoneda"))->isVisibleTo(f), QLatin1String(c.moneda) == "USD")
            << at;
        f->close();
        delete f;
    }
    // A change is remembered for the next view.
    replyTrace(header(), {trace({})});
    TfrmBase* f = openTrace();
    ASSERT_NE(f, nullptr);
    fd::find<QComboBox>(f, QStringLiteral("cbContabilidad"))->setCurrentIndex(1);
    EXPECT_FALSE(shown(f, "CuentaId"));
    EXPECT_EQ(ReadFromRegister(QStringLiteral("cbContabilidad"), QStringLiteral("ItemIndex")), "1");
}

// A voucher whose read brings no header opens no trace: an empty one traces nothing and
// names no voucher.
TEST_F(Trace, AVoucherReadWithoutItsHeaderOpensNoTrace)
{
    for (const bool withTable : {false, true}) {
        SCOPED_TRACE(withTable ? "empty" : "missing");
        Reply r;
        if (withTable)
            r.table(QStringLiteral("result"), kHeaderCols, {});
        r.table(QStringLiteral("Registros"), traceCols(), {trace({})});
        reply(QStringLiteral("TContable.getDetalleDocmTraza"), r);
        TfrmBase* f = nullptr;
        QString refused;
        try {
            f = openTrace();
        } catch (const std::exception& e) {
            refused = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(f, nullptr);
        EXPECT_EQ(refused, QStringLiteral("El servidor no devolvió el documento contable."));
        if (f)
            f->close();
    }
}

TEST_F(Trace, ARefusedLoadFailsTheOpening)
{
    server.on(QStringLiteral("TContable.getDetalleDocmTraza"), StandInReply::exception(QStringLiteral("No existe")));
    try {
        openTrace();
        ADD_FAILURE() << "the view opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), "Server Error: No existe");
    }
}

} // namespace
} // namespace avtest
