// Applying a receipt or a payment to open items: what is offered, the amount spread by due
// date, ticks and typed amounts, another concept's account, and the accept.
#include "accounting/treasurydocuments/tests/TreasuryFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>

namespace tdtest {
namespace {

class OpenItemsApplication : public TreasuryFixture {
protected:
    void SetUp() override
    {
        TreasuryFixture::SetUp();
        reply(QStringLiteral("TContable.getConceptosTesTipo"),
              Reply().table(QStringLiteral("result"), {"NombreConc:S120", "CuentaId:S20"},
                            {{"ANTICIPOS", "1330.05"}, {"OTROS DEUDORES", "1380.95"}}));
        replyItems({item("FV", 1, 30, 500.0), item("FV", 2, 1, 600.0), item("FV", 3, 15, 300.0)});
    }
    void replyItems(const QList<QVariantList>& rows)
    {
        reply(QStringLiteral("TContable.getDocumentosCartXTercero"), Reply().table(QStringLiteral("result"), kOpenItemCols, rows));
    }
    QStringList openCart(const QStringList& extra, std::function<void(TfrmBase&)> script)
    {
        QStringList lines{"Operacion=0", "TipoDocId=RC", "Documento=15", "RegistroId=0", "SucursalId=1", "Alcance=RC",
                          "TerceroId=7"};
        // A line given replaces the base line of that name.
        for (const QString& e : extra) {
            const QString name = e.section(QLatin1Char('='), 0, 0) + QLatin1Char('=');
            lines.removeIf([&](const QString& l) { return l.startsWith(name); });
            lines << e;
        }
        return runDialog(QStringLiteral("TfrmTreasuryDocumentsCart"), lines, std::move(script));
    }
    static GridView* grid(TfrmBase& f) { return fd::find<GridView>(&f, QStringLiteral("tvDocumentos")); }
    static TClientDataSet* items(TfrmBase& f) { return dataset(&f, QStringLiteral("tbDocumentos")); }
    static QStringList col(TfrmBase& f, const char* field) { return column(items(f), QLatin1String(field)); }
    static GridColumn* gridColumn(TfrmBase& f, const char* name)
    {
        return grid(f)->columnByName(QStringLiteral("tvDocumentos") + QLatin1String(name));
    }
};

TEST_F(OpenItemsApplication, OpeningSpreadsTheAmountByDueDate)
{
    openCart({"TipoCtaId=3", "SaldoDoc=1000"}, [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), "Documentos con Saldo");
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getConceptosTesTipo")), (QStringList{"Alcance=CC", "TipoConc=T"}));
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentosCartXTercero")),
                  (QStringList{"CuentasId=", "TipoCtaId=3", "TerceroId=7", "SucursalId=1"}));
        auto* combo = fd::find<ImageComboBox>(&f, QStringLiteral("cbCuenta"));
        ASSERT_EQ(combo->count(), 3);
        EXPECT_EQ(combo->currentText(), "-- Seleccione otro Concepto --");
        EXPECT_EQ(combo->editValue().toString(), "0");
        EXPECT_EQ(combo->Items()[2].Value, "1380.95");

        // Due 1, 15 and 30 March: 600 and 300 whole, 100 of the last; the list in due order.
        EXPECT_EQ(col(f, "Documento"), (QStringList{"2", "3", "1"}));
        EXPECT_EQ(col(f, "ValorAplMon"), (QStringList{"600", "300", "100"}));
        EXPECT_EQ(col(f, "Selected"), (QStringList{"S", "S", "S"}));
        EXPECT_EQ(grid(f)->footerText(gridColumn(f, "ValorAplMon")), "1,000.00");
        EXPECT_TRUE(gridColumn(f, "ValorCuota")->Visible());
        EXPECT_FALSE(gridColumn(f, "NombreTerc")->Visible());
        // The columns fill the grid's width.
        fd::processEvents();
        ASSERT_GT(grid(f)->viewport()->width(), 0);
        EXPECT_EQ(shownColumnsWidth(grid(f)), grid(f)->viewport()->width());
        f.Close(mrCancel);
    });
    EXPECT_TRUE(calls(QStringLiteral("TContable.AgregarDocumentosPago")).isEmpty());
}

TEST_F(OpenItemsApplication, WhatIsOfferedAndWhatStartsTicked)
{
    struct Case {
        const char* name;
        QStringList extra;
        QList<QVariantList> rows;
        QStringList documentos;
        QStringList selected;
        QStringList inicial;
    };
    const Case cases[] = {
        {"nothing to apply", {"TipoCtaId=3", "SaldoDoc=0"}, {item("FV", 1, 1, 600.0), item("FV", 2, 2, 300.0)},
         {"1", "2"}, {"N", "N"}, {"600", "600"}},
        {"no amount given", {"TipoCtaId=3"}, {item("FV", 1, 1, 600.0)}, {"1"}, {"N"}, {"600"}},
        {"a payment definitive missing drops the item",
         {"TipoCtaId=3", "SaldoDoc=50"},
         {item("FV", 1, 1, 600.0, {{"IndDefPago", "S"}, {"DefPagoId", 0}}),
          item("FV", 2, 2, 300.0, {{"IndDefPago", "S"}, {"DefPagoId", 44}})},
         {"2"}, {"S"}, {"600"}},
        {"a credit on receivables counts against", {"TipoCtaId=3", "SaldoDoc=0"},
         {item("NC", 1, 1, 80.0, {{"Naturaleza", "C"}, {"MovtoCreMon", 80.0}})}, {"1"}, {"N"}, {"-80"}},
        {"a debit on payables counts against", {"TipoCtaId=4", "SaldoDoc=0"},
         {item("FC", 1, 1, 70.0, {{"MovtoDebMon", 70.0}})}, {"1"}, {"N"}, {"-70"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replyItems(c.rows);
        openCart(c.extra, [&](TfrmBase& f) {
            EXPECT_EQ(col(f, "Documento"), c.documentos);
            EXPECT_EQ(col(f, "Selected"), c.selected);
            EXPECT_EQ(col(f, "ValorDocIni"), c.inicial);
            f.Close(mrCancel);
        });
    }
    // Payables show the third party's name instead of the instalment.
    openCart({"TipoCtaId=4"}, [&](TfrmBase& f) {
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getConceptosTesTipo")).value(0), "Alcance=CP");
        EXPECT_FALSE(gridColumn(f, "ValorCuota")->Visible());
        EXPECT_TRUE(gridColumn(f, "NombreTerc")->Visible());
        f.Close(mrCancel);
    });
}

TEST_F(OpenItemsApplication, TicksAndTypedAmounts)
{
    replyItems({item("FV", 1, 1, 400.0, {{"ValorCuota", 150.0}}), item("FV", 2, 2, 400.0)});
    openCart({"TipoCtaId=3", "SaldoDoc=0"}, [&](TfrmBase& f) {
        GridView* g = grid(f);
        GridColumn* tick = gridColumn(f, "Selected");
        GridColumn* valor = gridColumn(f, "ValorAplMon");
        struct Step {
            const char* name;
            int row;
            QVariant typed;   // invalid: a tick toggled
            QStringList selected;
            QStringList valores;
        };
        const Step steps[] = {
            {"the instalment value", 0, {}, {"S", "N"}, {"150", "0"}},
            {"the balance without an instalment", 1, {}, {"S", "S"}, {"150", "400"}},
            {"unticked", 0, {}, {"N", "S"}, {"0", "400"}},
            {"a negative amount unticks", 1, -5.0, {"N", "N"}, {"0", "0"}},
            {"an amount ticks", 0, 20.0, {"S", "N"}, {"20", "0"}},
        };
        for (const Step& st : steps) {
            SCOPED_TRACE(st.name);
            const bool ok = st.typed.isValid() ? g->postCellValue(st.row, valor, st.typed) : g->toggleCheck(st.row, tick);
            ASSERT_TRUE(ok);
            EXPECT_EQ(col(f, "Selected"), st.selected);
            EXPECT_EQ(col(f, "ValorAplMon"), st.valores);
        }
        EXPECT_EQ(g->footerText(valor), "20.00");
        f.Close(mrCancel);
    });
}

TEST_F(OpenItemsApplication, AnotherConceptListsItsAccountForEveryThirdParty)
{
    openCart({"TipoCtaId=4", "SaldoDoc=250"}, [&](TfrmBase& f) {
        auto* combo = fd::find<ImageComboBox>(&f, QStringLiteral("cbCuenta"));
        replyItems({item("FC", 8, 5, 100.0, {{"NombreTerc", "OTRO"}}), item("FC", 9, 3, 200.0)});
        combo->setItemIndex(1);
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentosCartXTercero")),
                  (QStringList{"CuentasId=1330.05", "TipoCtaId=4", "TerceroId=0", "SucursalId=1"}));
        EXPECT_EQ(col(f, "Documento"), (QStringList{"9", "8"}));
        EXPECT_EQ(col(f, "ValorAplMon"), (QStringList{"200", "50"}));
        EXPECT_EQ(col(f, "NombreTerc"), (QStringList{"ACME S.A.", "OTRO"}));

        combo->setItemIndex(0);
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentosCartXTercero")),
                  (QStringList{"CuentasId=", "TipoCtaId=4", "TerceroId=7", "SucursalId=1"}));
        EXPECT_EQ(calls(QStringLiteral("TContable.getDocumentosCartXTercero")).size(), 3);
        f.Close(mrCancel);
    });
}

TEST_F(OpenItemsApplication, AcceptSendsTheTickedItemsAndReturnsTheLines)
{
    const auto accept = [](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btAceptar")); };
    // Refused: the dialog stays with its ticks.
    server.on(QStringLiteral("TContable.AgregarDocumentosPago"), StandInReply::exception(QStringLiteral("Saldo insuficiente")));
    openCart({"TipoCtaId=3", "SaldoDoc=700", "Documento=9000000000"}, [&](TfrmBase& f) {
        accept(f);
        EXPECT_EQ(messages.lastText(), "Server Error: Saldo insuficiente");
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(col(f, "Selected"), (QStringList{"S", "S", "N"}));
        EXPECT_EQ(col(f, "ValorAplMon"), (QStringList{"600", "100", "0"}));
        f.Close(mrCancel);
    });
    const StandInRequest sent = calls(QStringLiteral("TContable.AgregarDocumentosPago")).last();
    EXPECT_EQ(lastParamNames(QStringLiteral("TContable.AgregarDocumentosPago")),
              (QStringList{"TipoDocId", "Documento", "Documentos"}));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.AgregarDocumentosPago")).mid(0, 2),
              (QStringList{"TipoDocId=RC", "Documento=9000000000"}));
    // Only the ticked items, with what the user applied and the number whole.
    const QString docs = sent.param(QStringLiteral("Documentos"));
    const QList<QVariantMap> rows = fd::tableRows(docs);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value("Documento").toLongLong(), 2);
    EXPECT_EQ(rows[1].value("ValorAplMon").toDouble(), 100.0);
    EXPECT_EQ(rows[1].value("Selected").toString(), "S");
    EXPECT_EQ(rows[1].value("ValorDocIni").toDouble(), 600.0);
    const QJsonArray cols = QJsonDocument::fromJson(docs.toUtf8()).object().value(QStringLiteral("table")).toArray();
    for (const QJsonValue& c : cols)
        if (c.toArray().at(0).toString() == QLatin1String("Documento"))
            EXPECT_EQ(c.toArray().at(1).toInt(), 25) << "Documento travels as a 64-bit integer";

    reply(QStringLiteral("TContable.AgregarDocumentosPago"),
          Reply()
              .table(QStringLiteral("result"), kLineCols, {line({{"RegistroId", 5}, {"TipoDocAf", "FV"}, {"DocumentoAf", 2}})})
              .table(QStringLiteral("Documento"), kHeaderCols, {header({{"TotalDocMon", 1100.0}})}));
    const QStringList got = openCart({"TipoCtaId=3", "SaldoDoc=700"}, accept);
    EXPECT_EQ(got, (QStringList{"Registros", "Documento"}));
    EXPECT_EQ(returned.value("Registros").value("DocumentoAf").toLongLong(), 2);
    EXPECT_EQ(returned.value("Documento").value("TotalDocMon").toDouble(), 1100.0);
    EXPECT_EQ(calls(QStringLiteral("TContable.AgregarDocumentosPago")).size(), 2) << "one request per accept";
}

// Replies that leave out their rows take none of the rows before: another concept's account
// whose items the reply leaves out offers none of the third party's, and an accept answered
// without the lines hands back none (never the ticked items it sent).
TEST_F(OpenItemsApplication, RepliesWithoutTheirRowsTakeNoneOfTheRowsBefore)
{
    openCart({"TipoCtaId=4", "SaldoDoc=250"}, [&](TfrmBase& f) {
        ASSERT_EQ(items(f)->RecordCount(), 3);
        reply(QStringLiteral("TContable.getDocumentosCartXTercero"), Reply().value(QStringLiteral("Total"), 0));
        fd::find<ImageComboBox>(&f, QStringLiteral("cbCuenta"))->setItemIndex(1);
        EXPECT_EQ(calls(QStringLiteral("TContable.getDocumentosCartXTercero")).size(), 2);
        EXPECT_TRUE(!items(f)->Active() || items(f)->IsEmpty());
        f.Close(mrCancel);
    });

    replyItems({item("FV", 1, 30, 500.0), item("FV", 2, 1, 600.0), item("FV", 3, 15, 300.0)});
    reply(QStringLiteral("TContable.AgregarDocumentosPago"),
          Reply().table(QStringLiteral("Documento"), kHeaderCols, {header({{"TotalDocMon", 1100.0}})}));
    openCart({"TipoCtaId=3", "SaldoDoc=700"}, [](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btAceptar")); });
    ASSERT_EQ(calls(QStringLiteral("TContable.AgregarDocumentosPago")).size(), 1) << s(messages.texts().join('\n'));
    EXPECT_FALSE(returned.contains(QStringLiteral("Registros")));
}

// Items the server added to the receipt are never added twice: a window that fails to take
// them has its error shown, and the dialog closes all the same.
TEST_F(OpenItemsApplication, ItemsAddedCloseTheDialogWhenTheWindowFailsToTakeThem)
{
    reply(QStringLiteral("TContable.AgregarDocumentosPago"),
          Reply()
              .table(QStringLiteral("result"), kLineCols, {line({{"RegistroId", 5}, {"TipoDocAf", "FV"}, {"DocumentoAf", 2}})})
              .table(QStringLiteral("Documento"), kHeaderCols, {header({{"TotalDocMon", 1100.0}})}));
    bool open = true;
    openCart({"TipoCtaId=3", "SaldoDoc=700"}, [&](TfrmBase& f) {
        open = acceptWhileTheWindowFails(f);
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(calls(QStringLiteral("TContable.AgregarDocumentosPago")).size(), 1);
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Server Error: Sin conexión"))) << messages.texts().join('\n').toStdString();
}

} // namespace
} // namespace tdtest
