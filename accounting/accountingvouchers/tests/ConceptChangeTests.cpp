// The concept change of one voucher line: the line loaded, the concept checked as it is
// typed or cleared, the one update sent and its results, and a refused update.
#include "accounting/accountingvouchers/tests/VoucherFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"

#include <QLabel>
#include <QPushButton>

namespace avtest {
namespace {

const QStringList kConcCols{"ConceptoId:I", "CodigoConc:S20", "NombreConc:S120"};

class ConceptChange : public VoucherFixture {
protected:
    void SetUp() override
    {
        VoucherFixture::SetUp();
        QStringList cols = kLineCols;
        cols << "ConceptoId:I"
             << "NombreConc:S120";
        QVariantList row = line({{"RegistroId", 2}, {"CodigoConc", "ANT"}});
        row << 5 << "ANTICIPOS";
        lineCols = cols;
        reply(QStringLiteral("TContable.getRegistroDocm"), Reply().table(QStringLiteral("result"), cols, {row}));
        reply(QStringLiteral("TContable.getConceptoXCod"), Reply().table(QStringLiteral("result"), kConcCols, {}));
        server.on(QStringLiteral("TContable.getConceptoXCod"), {{QStringLiteral("CodigoConc"), QStringLiteral("NOM")}},
            Reply().table(QStringLiteral("result"), kConcCols, {{9, "NOM", "NOMINA"}}));
        QVariantList stored = line({{"RegistroId", 2}, {"CodigoConc", "NOM"}});
        stored << 9 << "NOMINA";
        reply(QStringLiteral("TContable.ActualizarConceptoDetalle"),
            Reply()
                .table(QStringLiteral("result"), cols, {stored})
                .table(QStringLiteral("Documento"), kHeaderCols, {header({{"Descripcion", "CON CONCEPTO"}})}));
    }
    QStringList change(std::function<void(TfrmBase&)> script)
    {
        return runModal(QStringLiteral("TfrmAccountingVouchersCCon"),
            {"TipoDocId=NC", "Documento=4294967301", "RegistroId=2"}, std::move(script));
    }
    QVariantMap sent() const
    {
        const QList<StandInRequest> all = calls(QStringLiteral("TContable.ActualizarConceptoDetalle"));
        return all.isEmpty() ? QVariantMap() : fd::tableRows(all.last().param(QStringLiteral("Registro"))).value(0);
    }
    static QWidget* combo(TfrmBase& f) { return fd::find<QWidget>(&f, QStringLiteral("dbConcepto")); }
    static QString name(TfrmBase& f) { return fd::find<QLabel>(&f, QStringLiteral("dbNombreConc"))->text(); }
    static void accept(TfrmBase& f) { fd::find<QPushButton>(&f, QStringLiteral("btAceptar"))->click(); }
    QStringList lineCols;
};

// A line whose read brings no row opens no concept change: an empty one would send a line
// that is not there.
TEST_F(ConceptChange, ALineReadWithoutItsRowOpensNoChange)
{
    for (const bool withTable : {false, true}) {
        SCOPED_TRACE(withTable ? "empty" : "missing");
        reply(QStringLiteral("TContable.getRegistroDocm"),
            withTable ? Reply().table(QStringLiteral("result"), lineCols, {}).json() : QByteArray("{}"));
        bool shown = false;
        onModal(QStringLiteral("TfrmAccountingVouchersCCon"), [&](TfrmBase& f) {
            shown = true;
            accept(f);
        });
        StringList params(QStringList{"TipoDocId=NC", "Documento=4294967301", "RegistroId=2"});
        // The opener's action shows what the opening raised.
        QString refused;
        try {
            if (TfrmBase* form = opener->CreateNewForm(QString::fromLatin1(kLibrary),
                    QStringLiteral("TfrmAccountingVouchersCCon"), &params, [](QObject*, StringList&) {}))
                form->showModal();
        } catch (const std::exception& e) {
            refused = QString::fromUtf8(e.what());
        }
        fd::processEvents();
        EXPECT_FALSE(shown);
        EXPECT_EQ(refused, QStringLiteral("El servidor no devolvió el registro contable."));
        EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarConceptoDetalle")).isEmpty());
    }
}

TEST_F(ConceptChange, ATypedConceptIsCheckedAndSentOnce)
{
    const QStringList got = change([&](TfrmBase& f) {
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getRegistroDocm")),
            (QStringList{"TipoDocId=NC", "Documento=4294967301", "RegistroId=2"}));
        EXPECT_EQ(DataEditor::of(combo(f))->editValue().toString(), "ANT");
        EXPECT_EQ(name(f), "ANTICIPOS");

        EXPECT_EQ(enter(combo(f), "XX"), "El concepto especificado no es un concepto válido");
        EXPECT_EQ(name(f), "ANTICIPOS");
        EXPECT_EQ(enter(combo(f), "NOM"), "");
        EXPECT_EQ(name(f), "NOMINA");
        accept(f);
    });
    ASSERT_EQ(calls(QStringLiteral("TContable.ActualizarConceptoDetalle")).size(), 1) << s(sentMethods().join(" "));
    EXPECT_EQ(
        lastParamNames(QStringLiteral("TContable.ActualizarConceptoDetalle")), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.ActualizarConceptoDetalle")).value(1), "Operacion=1");
    EXPECT_EQ(sent().value(QStringLiteral("CodigoConc")).toString(), "NOM");
    EXPECT_EQ(sent().value(QStringLiteral("ConceptoId")).toInt(), 9);
    EXPECT_EQ(got, (QStringList{"Registro", "Documento", "Operacion=1"}));
    EXPECT_EQ(returned.value(QStringLiteral("Registro")).value(QStringLiteral("NombreConc")).toString(), "NOMINA");
    EXPECT_EQ(
        returned.value(QStringLiteral("Documento")).value(QStringLiteral("Descripcion")).toString(), "CON CONCEPTO");
}

// An update answered without the line hands back none: never the concept the box checked
// into the same table, which the window would copy over the line.
TEST_F(ConceptChange, AnUpdateAnsweredWithoutTheLineHandsBackNone)
{
    reply(QStringLiteral("TContable.ActualizarConceptoDetalle"),
        Reply().table(QStringLiteral("Documento"), kHeaderCols, {header()}));
    change([&](TfrmBase& f) {
        EXPECT_EQ(enter(combo(f), "NOM"), "");
        accept(f);
    });
    ASSERT_EQ(calls(QStringLiteral("TContable.ActualizarConceptoDetalle")).size(), 1) << s(messages.texts().join('\n'));
    EXPECT_FALSE(returned.contains(QStringLiteral("Registro")));
}

TEST_F(ConceptChange, AClearedConceptIsSentWithoutAnId)
{
    change([&](TfrmBase& f) {
        EXPECT_EQ(enter(combo(f), ""), "");
        accept(f);
    });
    EXPECT_EQ(sent().value(QStringLiteral("ConceptoId")).toInt(), 0);
    EXPECT_EQ(sent().value(QStringLiteral("CodigoConc")).toString(), "");
    EXPECT_TRUE(calls(QStringLiteral("TContable.getConceptoXCod")).isEmpty());
}

TEST_F(ConceptChange, ARefusedUpdateKeepsTheDialogOpenAndCancelReturnsNothing)
{
    server.on(QStringLiteral("TContable.ActualizarConceptoDetalle"),
        StandInReply::exception(QStringLiteral("Periodo cerrado")));
    const QStringList got = change([&](TfrmBase& f) {
        EXPECT_EQ(enter(combo(f), "NOM"), "");
        accept(f);
        EXPECT_EQ(messages.lastText(), "Server Error: Periodo cerrado");
        EXPECT_NE(f.ModalResult(), mrOk);
        EXPECT_EQ(name(f), "NOMINA");
    });
    EXPECT_TRUE(got.isEmpty());
}

// A concept refused when typed is checked again on accepting: the line is never sent
// with the id of the concept it had.
TEST_F(ConceptChange, AConceptRefusedWhenTypedIsNotSent)
{
    const QStringList got = change([&](TfrmBase& f) {
        EXPECT_EQ(enter(combo(f), "XX"), "El concepto especificado no es un concepto válido");
        messages.clear();
        accept(f);
        EXPECT_EQ(messages.lastText(), "El concepto especificado no es un concepto válido");
        EXPECT_NE(f.ModalResult(), mrOk);
        if (f.ModalResult() != mrOk)
            f.Close(mrCancel);
    });
    EXPECT_TRUE(got.isEmpty());
    EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarConceptoDetalle")).isEmpty());
}

} // namespace
} // namespace avtest

namespace avtest {
namespace {

// Where budgets are kept the window offers the change on its focused line and takes back
// the line and the header the dialog returns.
TEST_F(ConceptChange, TheWindowsLineTakesTheChangedConcept)
{
    session({{"PresuptoOf", "S"}});
    replyVoucher({header()}, {line({{"RegistroId", 1}}), line({{"RegistroId", 2}, {"CodigoConc", "ANT"}})});
    TfrmBase* w = openVoucher();
    ASSERT_NE(w, nullptr) << s(openError);
    focusCell(fd::find<GridView>(w, QStringLiteral("tvDetalle")), 1);
    onModal(QStringLiteral("TfrmAccountingVouchersCCon"), [&](TfrmBase& f) {
        EXPECT_EQ(enter(combo(f), "NOM"), "");
        accept(f);
    });
    ASSERT_TRUE(run(w, QStringLiteral("acActConcepto")));
    fd::processEvents();
    EXPECT_EQ(params(QStringLiteral("TfrmAccountingVouchersCCon")),
              (QStringList{"TipoDocId=NC", "Documento=4294967301", "RegistroId=2"}));
    EXPECT_EQ(moduletest::rowsOf(*dataset(w, QStringLiteral("tbDetalle")), {"RegistroId", "CodigoConc"}),
              (QStringList{"1|", "2|NOM"}));
    EXPECT_EQ(fd::find<QLabel>(w, QStringLiteral("dbDescripcion"))->text(), "CON CONCEPTO");
}

// A concept the server stored is never sent twice: an opener that fails to take it has
// its error shown, and the dialog closes all the same.
TEST_F(ConceptChange, AChangeStoredClosesTheDialogWhenTheOpenerFailsToTakeIt)
{
    bool open = true;
    change([&](TfrmBase& f) {
        f.doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("Sin conexión")); };
        EXPECT_EQ(enter(combo(f), "NOM"), "");
        accept(f);
        open = f.isVisible();
        if (open)
            f.Close(mrCancel);
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarConceptoDetalle")).size(), 1);
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Server Error: Sin conexión"))) << s(messages.texts().join('\n'));
}

} // namespace
} // namespace avtest
