// The voucher window: opening as the other modules do, the data module's row rules,
// the books and totals, the actions by state and right, closing and reopening, crossed
// documents, the movements panel and the attachment.
#include "accounting/accountingvouchers/tests/VoucherFixture.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/ShellUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/PageControl.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace avtest {
namespace {

class VoucherWindow : public VoucherFixture {
protected:
    GridView* lines(TfrmBase* w) { return fd::find<GridView>(w, QStringLiteral("tvDetalle")); }
    bool shown(TfrmBase* w, const char* column)
    {
        return lines(w)->columnByName(QLatin1String(column))->Visible();
    }
    QString label(TfrmBase* w, const char* name) { return fd::find<QLabel>(w, QLatin1String(name))->text(); }
};

TEST_F(VoucherWindow, OpensAsOtherModulesOpenItOrLeavesNoWindow)
{
    replyVoucher({header()}, {line()});
    TfrmBase* w = openVoucher();
    ASSERT_NE(w, nullptr) << s(openError);
    QStringList asked;
    for (const StandInRequest& r : server.requests())
        asked << r.classMethod() + QLatin1Char(' ') + r.paramLines().join(QLatin1Char(','));
    EXPECT_EQ(asked.value(0), "TConsole.getPermisosPrg CodigoProg=AccountingVouchers.BPL");
    EXPECT_EQ(asked.value(1), "TContable.getDetalleDocm TipoDocId=NC,Documento=4294967301");
    EXPECT_EQ(w->Caption(), "Documento: NC-4294967301");
    EXPECT_TRUE(request(QStringLiteral("TfrmAccountingVouchersDocm"))->sameForm);
    EXPECT_EQ(label(w, "lbTercero"), "900123456 - ACME S.A.");
    EXPECT_EQ(label(w, "lbEstado"), "ABIERTO");

    const int pages = shell->pages()->count();
    server.on(QStringLiteral("TContable.getDetalleDocm"), StandInReply::exception(QStringLiteral("No existe")));
    EXPECT_EQ(openVoucher(QStringLiteral("NC"), 9), nullptr);
    EXPECT_EQ(openError, "Server Error: No existe");
    EXPECT_EQ(shell->pages()->count(), pages);
    EXPECT_TRUE(request(QStringLiteral("TfrmAccountingVouchersDocm"))->form.isNull());

    permisos(QStringLiteral("RUN=N"));
    clock.advanceSecs(120);   // the cached rights expire
    EXPECT_EQ(openVoucher(), nullptr);
    EXPECT_EQ(openError, TfrmBase::refusedRunMessage());
}

TEST_F(VoucherWindow, LineAndHeaderRulesFillTheDerivedColumns)
{
    const struct {
        QVariantMap values;
        const char* numeroDocAf;
        const char* nombreCta;
    } cases[] = {
        {{{"TipoDocAf", "FV"}, {"DocumentoAf", 1520}, {"CuotaNro", 2}}, "FV-1520-2", "CAJA GENERAL"},
        {{{"TipoDocAf", "FV"}, {"DocumentoAf", 1520}, {"CuotaNro", 0}}, "FV-1520", "CAJA GENERAL"},
        {{{"TipoDocAf", "FV"}, {"DocumentoAf", 0}, {"CuotaNro", 3}}, "", "CAJA GENERAL"},
        // Both books, equal names: once; different: both.
        {{{"DebitoNIF", 100.0}}, "", "CAJA GENERAL"},
        {{{"DebitoNIF", 100.0}, {"NombreNIF", "EFECTIVO"}}, "", "CAJA GENERAL / EFECTIVO"},
        // An empty NIIF name takes the mapped account's, and that is what is compared.
        {{{"DebitoNIF", 100.0}, {"NombreNIF", ""}}, "", "CAJA GENERAL / CAJA NIIF"},
        // Second books only.
        {{{"Debito", 0.0}, {"DebitoMon", 0.0}, {"DebitoNIF", 5.0}, {"NombreNIF", "EFECTIVO"}}, "", "EFECTIVO"},
        // No amount at all: the main account's name.
        {{{"Debito", 0.0}, {"DebitoMon", 0.0}, {"NombreNIF", "EFECTIVO"}}, "", "CAJA GENERAL"},
    };
    QList<QVariantList> rows;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        QVariantMap v = cases[i].values;
        v.insert(QStringLiteral("RegistroId"), i + 1);
        rows << line(v);
    }
    replyVoucher({header({{"Debitos", 100.0}, {"Creditos", 1600.0}})}, rows);
    TfrmBase* w = openVoucher();
    ASSERT_NE(w, nullptr) << s(openError);
    TClientDataSet* det = dataset(w, QStringLiteral("tbDetalle"));
    det->First();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numeroDocAf);
        EXPECT_EQ(det->FieldByName(QStringLiteral("NumeroDocAf"))->AsString(), QLatin1String(c.numeroDocAf));
        EXPECT_EQ(det->FieldByName(QStringLiteral("NombreCta"))->AsString(), QLatin1String(c.nombreCta));
        det->Next();
    }
    // A second-books line shows no main account, and the other way round.
    GridView* grid = lines(w);
    EXPECT_EQ(grid->cellText(6, grid->columnByName(QStringLiteral("tvDetalleCuentaId"))), "");
    EXPECT_EQ(grid->cellText(6, grid->columnByName(QStringLiteral("tvDetalleCuentaNIF"))), "1105.05");
    EXPECT_EQ(grid->cellText(0, grid->columnByName(QStringLiteral("tvDetalleCuentaId"))), "1105.05");
    EXPECT_EQ(grid->cellText(0, grid->columnByName(QStringLiteral("tvDetalleCuentaNIF"))), "");
    EXPECT_EQ(grid->cellText(0, grid->columnByName(QStringLiteral("tvDetalleCreditoMon"))), "");
    EXPECT_EQ(grid->cellText(0, grid->columnByName(QStringLiteral("tvDetalleDebitoMon"))), "100.00");
    // An edit that clears the crossed document clears its text.
    det->First();
    EXPECT_EQ(det->FieldByName(QStringLiteral("NombreNIF"))->AsString(), "CAJA GENERAL");
    det->Edit();
    det->FieldByName(QStringLiteral("DocumentoAf"))->SetAsLargeInt(-4);
    det->Post();
    EXPECT_EQ(det->FieldByName(QStringLiteral("NumeroDocAf"))->AsString(), "");

    TClientDataSet* doc = dataset(w, QStringLiteral("tbDocumento"));
    EXPECT_EQ(doc->FieldByName(QStringLiteral("Saldo"))->AsCurrency(), Currency::fromInt(-1500));
    EXPECT_EQ(doc->FieldByName(QStringLiteral("Saldo"))->DisplayText(), "(1,500.00)");
    EXPECT_EQ(doc->FieldByName(QStringLiteral("SaldoMon"))->AsCurrency(), Currency::fromInt(30));
    EXPECT_EQ(doc->FieldByName(QStringLiteral("FechaDoc"))->DisplayText(), "01/03/2024");
}

TEST_F(VoucherWindow, BooksAndTotals)
{
    const struct {
        const char* stored;
        bool niif;
        const char* moneda;
        const char* sistema;
        bool main, company, second;
        const char* item;
    } cases[] = {
        {"", true, "COP", "", true, false, true, "PCGA/NIIF"},
        {"", false, "COP", "", true, false, false, "PCGA"},
        {"", false, "USD", "", true, true, false, "PCGA"},
        {"5", false, "COP", "", true, false, true, "PCGA/NIIF"},
        {"x", false, "COP", "", true, false, false, "PCGA"},
        {"1", false, "USD", "", false, false, true, "NIIF"},
        {"", true, "COP", "N", true, false, true, "NIIF/FISCAL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " " + c.moneda + " " + c.sistema);
        SaveToRegister(QStringLiteral("cbContabilidad"), QStringLiteral("ItemIndex"), QLatin1String(c.stored));
        session({{"Sistema", QLatin1String(c.sistema)}});
        replyVoucher({header({{"MonedaId", QLatin1String(c.moneda)},
                              {"InicioNIIF", c.niif ? QVariant(naive::dateTime(2016, 1, 1)) : QVariant()}})},
                     {line()});
        TfrmBase* w = openVoucher();
        ASSERT_NE(w, nullptr) << s(openError);
        auto* books = fd::find<QComboBox>(w, QStringLiteral("cbSistema"));
        EXPECT_EQ(books->currentText(), QLatin1String(c.item));
        EXPECT_EQ(shown(w, "tvDetalleCuentaId"), c.main);
        EXPECT_EQ(shown(w, "tvDetalleDebitoMon"), c.main);
        EXPECT_EQ(shown(w, "tvDetalleDebito"), c.company);
        EXPECT_EQ(shown(w, "tvDetalleCredito"), c.company);
        EXPECT_EQ(shown(w, "tvDetalleCuentaNIF"), c.second);
        EXPECT_EQ(shown(w, "tvDetalleCreditoNIF"), c.second);
        EXPECT_EQ(fd::find<QWidget>(w, QStringLiteral("pnMoneda"))->isVisibleTo(w), QLatin1String(c.moneda) != "COP");
        if (QLatin1String(c.sistema) == "N") {
            EXPECT_EQ(books->itemText(0), "NIIF");
            EXPECT_EQ(books->itemText(1), "FISCAL");
            EXPECT_EQ(lines(w)->columnByName(QStringLiteral("tvDetalleDebitoNIF"))->Caption(), "Débito FISCAL");
            EXPECT_EQ(lines(w)->columnByName(QStringLiteral("tvDetalleCreditoNIF"))->Caption(), "Crédito FISCAL");
            EXPECT_EQ(lines(w)->columnByName(QStringLiteral("tvDetalleCuentaNIF"))->Caption(), "Cuenta NIIF");
        }
        // A change is remembered for every later window.
        books->setCurrentIndex(0);
        EXPECT_EQ(ReadFromRegister(QStringLiteral("cbContabilidad"), QStringLiteral("ItemIndex")), "0");
        w->Close();
        fd::processEvents();
    }

    const struct {
        double debitos, creditos, debitoMon, creditoMon;
        bool balanced;
        const char* saldo;
        const char* saldoMon;
    } totals[] = {
        {120, 100, 50, 50, true, "20.00", ""},
        {0, 1500, 0, 1500, false, "(1,500.00)", "(1,500.00)"},
        {100, 100, 100, 100, true, "", ""},
    };
    for (const auto& t : totals) {
        SCOPED_TRACE(t.saldo);
        replyVoucher({header({{"Debitos", t.debitos}, {"Creditos", t.creditos}, {"DebitoMon", t.debitoMon},
                              {"CreditoMon", t.creditoMon}, {"MonedaId", "USD"}})},
                     {line()});
        TfrmBase* w = openVoucher();
        ASSERT_NE(w, nullptr) << s(openError);
        EXPECT_EQ(fd::find<QLabel>(w, QStringLiteral("lbDiferencia"))->isVisibleTo(w), !t.balanced);
        EXPECT_EQ(label(w, "lbSaldo"), QLatin1String(t.saldo));
        EXPECT_EQ(label(w, "lbSaldoMon"), QLatin1String(t.saldoMon));
        const QString colour = t.balanced ? QStringLiteral("#008000") : QStringLiteral("#800000");
        for (const char* name : {"dbDebitos", "lbSaldo", "dbCreditoMon", "dbMonedaId2"})
            EXPECT_TRUE(fd::find<QLabel>(w, QLatin1String(name))->styleSheet().contains(colour)) << name;
        w->Close();
        fd::processEvents();
    }
}

TEST_F(VoucherWindow, ActionsFollowTheStateTheOriginAndTheRights)
{
    struct Case {
        const char* estado;
        int origen;
        const char* rights;
        const char* toggle;
        const char* key;
        bool toggleEnabled, nuevo, eliminar, pegar, importar, imprimir, editar, base;
    };
    const Case cases[] = {
        {"CE", 0, "RUN=S,MOD=S,CON=S,DES=S,CRG=S", "Abrir Documento", "F3", true, false, false, false, false, true, true, true},
        {"AC", 0, "RUN=S,MOD=S,CON=S,DES=S,CRG=S", "Cerrar Documento", "F2", true, true, true, true, true, false, true, false},
        {"AN", 0, "RUN=S,MOD=S,CON=S,DES=S,CRG=S", "Cerrar Documento", "F2", false, false, false, false, false, false, true, false},
        {"AC", 5, "RUN=S,MOD=S,CON=S,DES=S,CRG=S", "Cerrar Documento", "F2", false, true, true, true, true, false, true, false},
        {"CE", 5, "RUN=S,MOD=S,CON=S,DES=S,CRG=S", "Abrir Documento", "F3", false, false, false, false, false, true, true, true},
        {"AC", 5, "RUN=S,CON=S,DES=S,FLL=S", "Cerrar Documento", "F2", true, false, false, false, false, false, true, false},
        {"CE", 6, "RUN=S,CON=S,DES=S,FLL=S", "Abrir Documento", "F3", true, false, false, false, false, true, true, true},
        {"CE", 3, "RUN=S,CON=S", "Abrir Documento", "F3", false, false, false, false, false, true, true, true},
    };
    clipboard.setText(QStringLiteral("1105.05\t100"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.estado) + " " + std::to_string(c.origen) + " " + c.rights);
        permisos(QLatin1String(c.rights));
        clock.advanceSecs(120);
        replyVoucher({header({{"Estado", QLatin1String(c.estado)}, {"OrigenId", c.origen}})},
                     {line({{"IVACosto", "S"}})});
        TfrmBase* w = openVoucher();
        ASSERT_NE(w, nullptr) << s(openError);
        Action* toggle = action(w, QStringLiteral("acContabilizar"));
        EXPECT_EQ(toggle->text(), QLatin1String(c.toggle));
        EXPECT_EQ(toggle->shortcut().toString(), QLatin1String(c.key));
        EXPECT_EQ(toggle->isEnabled(), c.toggleEnabled);
        EXPECT_EQ(action(w, QStringLiteral("acNuevo"))->isEnabled(), c.nuevo);
        EXPECT_EQ(action(w, QStringLiteral("acEliminar"))->isEnabled(), c.eliminar);
        EXPECT_EQ(action(w, QStringLiteral("acPegar"))->isEnabled(), c.pegar);
        EXPECT_EQ(action(w, QStringLiteral("acImportar"))->isEnabled(), c.importar);
        EXPECT_EQ(action(w, QStringLiteral("acImprimir"))->isEnabled(), c.imprimir);
        EXPECT_EQ(action(w, QStringLiteral("acEditar"))->isEnabled(), c.editar);
        EXPECT_EQ(action(w, QStringLiteral("acBaseImpuesto"))->isEnabled(), c.base);
        EXPECT_TRUE(action(w, QStringLiteral("acEditarDoc"))->isEnabled());
        EXPECT_TRUE(action(w, QStringLiteral("acExcel"))->isEnabled());
        w->Close();
        fd::processEvents();
    }
    // A header with no row: nothing shows and nothing bound to a state can run.
    replyVoucher({}, {});
    TfrmBase* w = openVoucher();
    ASSERT_NE(w, nullptr) << s(openError);
    EXPECT_EQ(label(w, "lbEstado"), "");
    EXPECT_EQ(label(w, "lbTercero"), "");
    for (const char* name : {"acContabilizar", "acNuevo", "acEliminar", "acImprimir", "acPegar", "acEditar"})
        EXPECT_FALSE(action(w, QLatin1String(name))->isEnabled()) << name;
}

TEST_F(VoucherWindow, ClosingHandsTheHeaderBackAndAFailureKeepsTheWindow)
{
    replyVoucher({header()}, {line()});
    TfrmBase* w = openVoucher();
    ASSERT_NE(w, nullptr) << s(openError);
    QPointer<TfrmBase> window(w);

    server.on(QStringLiteral("TContable.AsentarDocumento"), StandInReply::exception(QStringLiteral("X")));
    ASSERT_TRUE(fd::trigger(w, QStringLiteral("acContabilizar")));
    EXPECT_EQ(messages.lastText(), "Server Error: X");
    EXPECT_FALSE(window.isNull());
    EXPECT_EQ(openerFinishes(), 0);

    reply(QStringLiteral("TContable.AsentarDocumento"),
          Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Documento", kNumero}, {"Estado", "CE"}})}));
    ASSERT_TRUE(fd::trigger(w, QStringLiteral("acContabilizar")));
    fd::processEvents();
    EXPECT_EQ(lastParams(QStringLiteral("TContable.AsentarDocumento")),
              (QStringList{"TipoDocId=NC", "Documento=4294967301"}));
    EXPECT_TRUE(window.isNull());
    ASSERT_EQ(openerFinishes(), 1);
    EXPECT_EQ(openerResults(), (QStringList{"Documento", "Operacion=1"}));
    EXPECT_EQ(openerObjects(), (QStringList{"Documento"}));
}

// A voucher the server closed closes its window even when the list then fails to take it:
// the error is shown, and the window is not left open on a voucher already closed.
TEST_F(VoucherWindow, AVoucherClosedClosesTheWindowWhenTheListFailsToTakeIt)
{
    replyVoucher({header()}, {line()});
    TfrmBase* w = openVoucher();
    ASSERT_NE(w, nullptr) << s(openError);
    QPointer<TfrmBase> window(w);
    w->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("Sin conexión")); };
    reply(QStringLiteral("TContable.AsentarDocumento"),
          Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Documento", kNumero}, {"Estado", "CE"}})}));
    fd::trigger(w, QStringLiteral("acContabilizar"));
    fd::processEvents();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(calls(QStringLiteral("TContable.AsentarDocumento")).size(), 1);
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Server Error: Sin conexión"))) << s(messages.texts().join('\n'));
}

TEST_F(VoucherWindow, ReopeningKeepsTheWindowWithTheServersHeader)
{
    replyVoucher({header({{"Estado", "CE"}})}, {line()});
    TfrmBase* w = openVoucher();
    ASSERT_NE(w, nullptr) << s(openError);
    reply(QStringLiteral("TContable.DesAsentarDocumento"),
          Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Documento", kNumero}, {"Estado", "AC"}})}));
    ASSERT_TRUE(fd::trigger(w, QStringLiteral("acContabilizar")));
    EXPECT_EQ(label(w, "lbEstado"), "ABIERTO");
    EXPECT_EQ(action(w, QStringLiteral("acContabilizar"))->text(), "Cerrar Documento");
    EXPECT_EQ(w->Results()[1], "Operacion=1");
    EXPECT_EQ(openerFinishes(), 0);
}

// The window turned to another voucher shows what that voucher's reply brings: lines it
// leaves out are none, and a voucher it does not find shows no header, never the voucher
// shown before.
TEST_F(VoucherWindow, TurnedToAnotherVoucherItShowsNoneOfTheVoucherBefore)
{
    replyVoucher({header()}, {line(), line()});
    TfrmBase* w = openVoucher();
    ASSERT_NE(w, nullptr) << s(openError);
    ASSERT_EQ(lines(w)->recordCount(), 2);

    reply(QStringLiteral("TContable.getDetalleDocm"),
          Reply().table(QStringLiteral("result"), kHeaderCols,
                        {header({{"Documento", 9}, {"NumeroNit", "800111222"}, {"NombreTerc", "BETA LTDA"}})}));
    StringList other{QStringLiteral("TipoDocId=NC"), QStringLiteral("Documento=9")};
    w->doUpdateForm(other);
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getDetalleDocm")), (QStringList{"TipoDocId=NC", "Documento=9"}));
    EXPECT_EQ(label(w, "lbTercero"), "800111222 - BETA LTDA");
    EXPECT_EQ(lines(w)->recordCount(), 0);
    EXPECT_FALSE(action(w, QStringLiteral("acEditar"))->isEnabled());

    reply(QStringLiteral("TContable.getDetalleDocm"), "{}");
    StringList missing{QStringLiteral("TipoDocId=NC"), QStringLiteral("Documento=10")};
    w->doUpdateForm(missing);
    EXPECT_EQ(label(w, "lbTercero"), "");
    EXPECT_EQ(label(w, "lbEstado"), "");
    EXPECT_FALSE(action(w, QStringLiteral("acNuevo"))->isEnabled()) << "no open voucher to add lines to";
}

// A turn to another voucher that the server refuses keeps the window on the voucher it
// shows: its header and lines stay, and its actions go on acting on that voucher, never
// on the one that could not be read.
TEST_F(VoucherWindow, ATurnTheServerRefusesKeepsTheVoucherShown)
{
    replyVoucher({header()}, {line({{"RegistroId", 1}}), line({{"RegistroId", 2}})});
    TfrmBase* w = openVoucher();
    ASSERT_NE(w, nullptr) << s(openError);
    ASSERT_EQ(lines(w)->recordCount(), 2);

    server.on(QStringLiteral("TContable.getDetalleDocm"), StandInReply::exception(QStringLiteral("No existe")));
    StringList other{QStringLiteral("TipoDocId=NC"), QStringLiteral("Documento=9")};
    EXPECT_THROW(w->doUpdateForm(other), AppError);
    EXPECT_EQ(w->Caption(), "Documento: NC-4294967301");
    EXPECT_EQ(label(w, "lbTercero"), "900123456 - ACME S.A.");
    EXPECT_EQ(lines(w)->recordCount(), 2);
    EXPECT_TRUE(action(w, QStringLiteral("acEditar"))->isEnabled());

    reply(QStringLiteral("TContable.AsentarDocumento"),
          Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Documento", kNumero}, {"Estado", "CE"}})}));
    ASSERT_TRUE(fd::trigger(w, QStringLiteral("acContabilizar")));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.AsentarDocumento")),
              (QStringList{"TipoDocId=NC", "Documento=4294967301"}));
}

TEST_F(VoucherWindow, CrossedDocumentsAndMovements)
{
    replyVoucher({header({{"Estado", "CE"}})},
                 {line({{"RegistroId", 1}, {"TipoDocAf", "FV"}, {"DocumentoAf", 1200}}),
                  line({{"RegistroId", 2}, {"TipoCtaId", 4}, {"CuentaId", "2205.01"}, {"TerceroId", 9}, {"CuotaNro", 2}}),
                  line({{"RegistroId", 3}})});
    TfrmBase* w = openVoucher();
    ASSERT_NE(w, nullptr) << s(openError);
    GridView* grid = lines(w);
    GridColumn* cruce = grid->columnByName(QStringLiteral("tvDetalleTipoDocAf"));
    GridColumn* cuenta = grid->columnByName(QStringLiteral("tvDetalleCuentaId"));

    // Link cells: the crossed document always, the account of an open-item line of a closed voucher.
    EXPECT_EQ(grid->OnGetCellCursor(GridRecord(grid, 0), cruce), Qt::PointingHandCursor);
    EXPECT_EQ(grid->OnGetCellCursor(GridRecord(grid, 1), cruce), Qt::ArrowCursor);
    EXPECT_EQ(grid->OnGetCellCursor(GridRecord(grid, 1), cuenta), Qt::PointingHandCursor);
    EXPECT_EQ(grid->OnGetCellCursor(GridRecord(grid, 0), cuenta), Qt::ArrowCursor);
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 1), cuenta), dm->getStyle(QStringLiteral("LinkStyle")));
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 0), cuenta), nullptr);

    replyVoucher({header({{"TipoDocId", "FV"}, {"Documento", 1200}})}, {line()});
    dblClickCell(grid, 0, QStringLiteral("tvDetalleTipoDocAf"));
    const auto* crossed = request(QStringLiteral("TfrmAccountingVouchersDocm"));
    EXPECT_EQ(crossed->params, (QStringList{"TipoDocId=FV", "Documento=1200"}));
    EXPECT_TRUE(crossed->sameForm);
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getDetalleDocm")), (QStringList{"TipoDocId=FV", "Documento=1200"}));
    const int opened = shell->requests().size();
    dblClickCell(grid, 2, QStringLiteral("tvDetalleTipoDocAf"));
    EXPECT_EQ(shell->requests().size(), opened);   // no crossed document: nothing

    reply(QStringLiteral("TContable.getMovimientoDocumento"),
          Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L", "FechaDoc:D", "Descripcion", "Debito:C", "Credito:C"},
                        {{"CE", 8, naive::dateTime(2024, 3, 9), "PAGO", 0.0, 50.0},
                         {"FC", 7, naive::dateTime(2024, 2, 1), "FACTURA", 80.0, 0.0}}));
    auto* panel = fd::find<PageControl>(w, QStringLiteral("pcMovito"));
    dblClickCell(grid, 1, QStringLiteral("tvDetalleCuentaId"));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getMovimientoDocumento")),
              (QStringList{"CuentaId=2205.01", "TerceroId=9", "TipoDocId=NC", "Documento=4294967301", "CuotaNro=2"}));
    EXPECT_TRUE(panel->isVisibleTo(w));
    EXPECT_EQ(text(w, QStringLiteral("tbMovito"), QStringLiteral("TipoDocId")), "FC");   // by date

    // One second after the first move, however often the user moves meanwhile.
    focusCell(grid, 2);
    clock.advanceMs(600);
    focusCell(grid, 0);
    clock.advanceMs(399);
    EXPECT_TRUE(panel->isVisibleTo(w));
    clock.advanceMs(1);
    EXPECT_FALSE(panel->isVisibleTo(w));
    focusCell(grid, 1);
    clock.advanceMs(5000);
    EXPECT_EQ(calls(QStringLiteral("TContable.getMovimientoDocumento")).size(), 1);

    // A failed request still shows the panel (with what it had).
    server.on(QStringLiteral("TContable.getMovimientoDocumento"), StandInReply::exception(QStringLiteral("sin datos")));
    dblClickCell(grid, 1, QStringLiteral("tvDetalleCuentaId"));
    EXPECT_TRUE(panel->isVisibleTo(w));
    EXPECT_EQ(messages.lastText(), "Server Error: sin datos");

    // A reply without the movements shows none of the ones shown before.
    ASSERT_GT(dataset(w, QStringLiteral("tbMovito"))->RecordCount(), 0);
    server.on(QStringLiteral("TContable.getMovimientoDocumento"), QByteArray("{}"));
    dblClickCell(grid, 1, QStringLiteral("tvDetalleCuentaId"));
    EXPECT_EQ(calls(QStringLiteral("TContable.getMovimientoDocumento")).size(), 3);
    EXPECT_EQ(dataset(w, QStringLiteral("tbMovito"))->RecordCount(), 0);
}

TEST_F(VoucherWindow, EditorsResultsGoBackToTheRowTheyWereOpenedFor)
{
    replyVoucher({header()}, {line({{"RegistroId", 1}}), line({{"RegistroId", 2}}), line({{"RegistroId", 3}})});
    TfrmBase* w = openVoucher();
    ASSERT_NE(w, nullptr) << s(openError);
    TClientDataSet* det = dataset(w, QStringLiteral("tbDetalle"));
    focusCell(lines(w), 1);
    reply(QStringLiteral("TContable.getRegistroDocm"),
          Reply()
              .table(QStringLiteral("result"), kLineCols, {line({{"RegistroId", 2}})})
              .table(QStringLiteral("Documento"), kHeaderCols, {header()})
              .table(QStringLiteral("Cuenta"), kCuentaCols, {cuenta()}));
    reply(QStringLiteral("TContable.ActualizarRegistro"),
          Reply()
              .table(QStringLiteral("result"), kLineCols, {line({{"RegistroId", 2}, {"Descripcion", "CAMBIADA"}})})
              .table(QStringLiteral("Documento"), kHeaderCols, {header({{"Creditos", 100.0}, {"CreditoMon", 100.0}})}));
    onModal(QStringLiteral("TfrmAccountingVouchersMovt"), [&](TfrmBase& f) {
        det->SetRecNo(3);   // the window's row moves while the editor is open
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(w, QStringLiteral("acEditar")));
    fd::processEvents();
    EXPECT_EQ(params(QStringLiteral("TfrmAccountingVouchersMovt")).value(0), "Operacion=1");
    EXPECT_EQ(params(QStringLiteral("TfrmAccountingVouchersMovt")).value(3), "RegistroId=2");
    QStringList descriptions;
    for (det->First(); !det->Eof(); det->Next())
        descriptions << det->FieldByName(QStringLiteral("Descripcion"))->AsString();
    EXPECT_EQ(descriptions, (QStringList{"PAGO", "CAMBIADA", "PAGO"}));
    EXPECT_TRUE(label(w, "lbSaldo").isEmpty());   // the header the editor returned: balanced
    EXPECT_EQ(w->Results()[0], "Documento");
    EXPECT_EQ(w->Results()[1], "Operacion=1");

    // The header editor's row replaces the header.
    reply(QStringLiteral("TContable.getDocumentoParams"),
          Reply()
              .table(QStringLiteral("result"), kHeaderCols, {header()})
              .table(QStringLiteral("Empresa"), {"MonedaId:S3"}, {{"COP"}})
              .table(QStringLiteral("Sucursal"), {"SucursalId:I", "NombreSuc"}, {{1, "NORTE"}})
              .table(QStringLiteral("Monedas"), {"MonedaId:S3", "NombreMon"}, {{"COP", "PESOS"}}));
    reply(QStringLiteral("TContable.ActualizarDocumento"),
          Reply().table(QStringLiteral("result"), kHeaderCols, {header({{"Descripcion", "OTRO CONCEPTO"}, {"NumeroNit", "800"}})}));
    onModal(QStringLiteral("TfrmAccountingVouchersEdit"), [&](TfrmBase& f) {
        EXPECT_EQ(enter(fd::find<QWidget>(&f, QStringLiteral("dbDescripcion")), "OTRO CONCEPTO"), "");
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(w, QStringLiteral("acEditarDoc")));
    fd::processEvents();
    EXPECT_EQ(params(QStringLiteral("TfrmAccountingVouchersEdit")),
              (QStringList{"Operacion=1", "TipoDocId=NC", "Documento=4294967301"}));
    EXPECT_EQ(fd::find<QLabel>(w, QStringLiteral("dbDescripcion"))->text(), "OTRO CONCEPTO");
    EXPECT_EQ(label(w, "lbTercero"), "800 - ACME S.A.");
}

TEST_F(VoucherWindow, PastedLinesJoinTheVoucher)
{
    replyVoucher({header()}, {line({{"RegistroId", 1}})});
    TfrmBase* w = openVoucher();
    ASSERT_NE(w, nullptr) << s(openError);
    clipboard.setText(QStringLiteral("2205.01\tPAGO\t30\n"));
    StandInReply load = StandInReply::object(
        Reply()
            .table(QStringLiteral("result"), kLineCols, {line({{"RegistroId", 2}, {"CreditoMon", 30.0}, {"DebitoMon", 0.0}})})
            .table(QStringLiteral("Documento"), kHeaderCols, {header({{"Creditos", 100.0}, {"CreditoMon", 100.0}})})
            .table(QStringLiteral("Errados"), {"CuentaId:S20", "msgError"}, {}));
    load.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TContable.cargarRegistrosContables"), load);
    ASSERT_TRUE(action(w, QStringLiteral("acPegar"))->isEnabled());
    ASSERT_TRUE(fd::trigger(w, QStringLiteral("acPegar")));
    const StandInRequest sent = calls(QStringLiteral("TContable.cargarRegistrosContables")).value(0);
    EXPECT_EQ(sent.paramLines(), (QStringList{"TipoDocId=NC", "Documento=4294967301"}));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().second, QByteArray("2205.01\tPAGO\t30\r\n"));
    EXPECT_EQ(dataset(w, QStringLiteral("tbDetalle"))->RecordCount(), 2);
    EXPECT_TRUE(label(w, "lbSaldo").isEmpty());   // the header the load returned: balanced
    EXPECT_EQ(w->Results()[0], "Documento");
    EXPECT_EQ(w->Results()[1], "Operacion=1");
    EXPECT_TRUE(clipboard.text().isEmpty());
}

TEST_F(VoucherWindow, TheAttachmentGoesIntoTempUnderItsPlainName)
{
    replyVoucher({header({{"AnexosId", 31}})}, {line()});
    TfrmBase* w = openVoucher();
    ASSERT_NE(w, nullptr) << s(openError);
    auto* mark = fd::find<QWidget>(w, QStringLiteral("imAnexo"));
    EXPECT_TRUE(mark->isVisibleTo(w));
    StandInReply r = StandInReply::object(R"({"Nombre":"..\\x\\evil.sh","files":1})");
    r.files[QStringLiteral("Archivo")] = "#!/bin/sh\n";
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), r);
    fd::click(mark);
    fd::processEvents();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivoAdjunto")), (QStringList{"ArchivoId=31", "ItemId=1"}));
    const QString written = GetTempDirectory() + QStringLiteral("evil.sh");
    QFile f(written);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << s(messages.texts().join('\n'));
    EXPECT_EQ(f.readAll(), QByteArray("#!/bin/sh\n"));
    EXPECT_EQ(desktop.opened, QStringList());
    EXPECT_EQ(desktop.revealed, QStringList{written});
}

} // namespace
} // namespace avtest
