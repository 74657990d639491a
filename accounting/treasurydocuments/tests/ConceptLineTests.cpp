// The concept line editor: what a new line starts from, the concepts of the document's
// kind and their nature, the amounts of a tax line, the crossed document, the save and
// the delete.
#include "accounting/treasurydocuments/tests/TreasuryFixture.h"

#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace tdtest {
namespace {

const QStringList kMovtConceptoCols{"ConceptoId:I", "NombreConc:S120", "Alcance:S2", "TipoConc:S1",
                                    "CuentaId:S20", "TipoCtaId:I",     "CostoProd:S1"};

class ConceptLine : public TreasuryFixture {
protected:
    void SetUp() override
    {
        TreasuryFixture::SetUp();
        reply(QStringLiteral("TContable.getConceptoXCod"),
              Reply().table(QStringLiteral("result"), kMovtConceptoCols, {{4, "ABONO", "CC", "T", "1305.05", 3, "N"}}));
        server.on(QStringLiteral("TContable.getConceptoXCod"), {{QStringLiteral("CodigoConc"), QStringLiteral("PROV")}},
                  Reply().table(QStringLiteral("result"), kMovtConceptoCols, {{5, "PROVEEDOR", "CP", "T", "2205.01", 4, "N"}}));
        server.on(QStringLiteral("TContable.getConceptoXCod"), {{QStringLiteral("CodigoConc"), QStringLiteral("DTO")}},
                  Reply().table(QStringLiteral("result"), kMovtConceptoCols, {{6, "DESCUENTO", "CC", "D", "5305.05", 1, "N"}}));
        server.on(QStringLiteral("TContable.getConceptoXCod"), {{QStringLiteral("CodigoConc"), QStringLiteral("RTF")}},
                  Reply().table(QStringLiteral("result"), kMovtConceptoCols, {{8, "RETENCION", "CC", "T", "1355.15", 5, "N"}}));
        reply(QStringLiteral("TContable.getCuentaContableImpt"),
              Reply().table(QStringLiteral("result"), kCuentaCols, {{1, "AC", "GASTOS", "N", "N", "N", ""}}));
        server.on(QStringLiteral("TContable.getCuentaContableImpt"), {{QStringLiteral("CuentaId"), QStringLiteral("1355.15")}},
                  Reply()
                      .table(QStringLiteral("result"), kCuentaCols, {{5, "AC", "RETENCION", "N", "N", "N", ""}})
                      .table(QStringLiteral("Impuesto"), kImpuestoCols,
                             {{5, naive::dateTime(2024, 1, 1), QVariant(), 3.0},
                              {3, naive::dateTime(2023, 1, 1), naive::dateTime(2024, 1, 1), 16.0},
                              {4, naive::dateTime(2024, 1, 15), QVariant(), 1.0},
                              {3, naive::dateTime(2024, 2, 1), QVariant(), 19.0}}));
        reply(QStringLiteral("TContable.ActualizarRegistroTes"),
              Reply()
                  .table(QStringLiteral("result"), kMovtCols, {movtLine({{"RegistroId", 2}})})
                  .table(QStringLiteral("Documento"), kMovtHeaderCols, {row(kMovtHeaderCols, {}, {})}));
    }
    QStringList openLine(int operacion, int registroId, std::function<void(TfrmBase&)> script)
    {
        return runDialog(QStringLiteral("TfrmTreasuryDocumentsMovt"),
                         {QStringLiteral("Operacion=%1").arg(operacion), "TipoDocId=RC", "Alcance=RC", "Documento=15",
                          QStringLiteral("RegistroId=%1").arg(registroId)},
                         std::move(script));
    }
    static QWidget* w(TfrmBase& f, const char* name) { return fd::find<QWidget>(&f, QLatin1String(name)); }
    static QString value(TfrmBase& f, const char* field)
    {
        return text(&f, QStringLiteral("tbRegistro"), QLatin1String(field));
    }
    static QString enter(TfrmBase& f, const char* control, const QString& text)
    {
        return typeAndLeave(&f, QLatin1String(control), text);
    }
    // Types the amount into a calculator box as the user does.
    static void type(TfrmBase& f, const char* control, const QString& text)
    {
        auto* ed = fd::find<CalcEdit>(&f, QLatin1String(control));
        retype(ed, text);
    }
    static double amount(TfrmBase& f, const char* control) { return fd::find<CalcEdit>(&f, QLatin1String(control))->Value(); }
};

TEST_F(ConceptLine, ANewLineStartsFromTheHeaderOrFromTheCurrentLine)
{
    replyMovt({});
    openLine(0, 0, [&](TfrmBase& f) {
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getRegistroDocmTes")),
                  (QStringList{"TipoDocId=RC", "Documento=15", "RegistroId=0"}));
        EXPECT_EQ(f.Caption(), "Concepto");
        EXPECT_EQ(value(f, "NumeroNit"), "900123456");
        EXPECT_EQ(value(f, "Descripcion"), "ABONO FACTURAS");
        f.Close(mrCancel);
    });
    replyMovt({movtLine({{"ValorDesMon", 50.0}})});
    openLine(0, 1, [&](TfrmBase& f) {
        EXPECT_EQ(value(f, "NumeroNit"), "800111222");
        EXPECT_EQ(value(f, "Descripcion"), "ABONO LINEA");
        for (const char* cleared : {"CuentaId", "CodigoConc", "TipoDocAf", "OrdenProId"})
            EXPECT_EQ(value(f, cleared), "") << cleared;
        for (const char* zero : {"DocumentoAf", "ValorCon", "ValorConMon"})
            EXPECT_EQ(value(f, zero), "0") << zero;
        // The template's discount stays, and shows as one.
        EXPECT_EQ(amount(f, "dbDebitoMon"), 50.0);
        EXPECT_EQ(fd::find<QComboBox>(&f, QStringLiteral("cbNaturaleza"))->currentText(), "Descuento");
        f.Close(mrCancel);
    });
}

TEST_F(ConceptLine, AReceiptTakesReceivablesConceptsAndADiscountIsSavedAsOne)
{
    replyMovt({});
    const QStringList results = openLine(0, 0, [&](TfrmBase& f) {
        EXPECT_EQ(enter(f, "dbConcepto", "PROV"),
                  "El concepto especificado no es permito. Verifique que el concepto sea un concepto que corresponda con el "
                  "tipo de Documento");
        EXPECT_EQ(enter(f, "dbConcepto", "DTO"), "");
        EXPECT_EQ(value(f, "CuentaId"), "5305.05");
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getCuentaContableImpt")), QStringList{"CuentaId=5305.05"});
        EXPECT_EQ(fd::find<QComboBox>(&f, QStringLiteral("cbNaturaleza"))->currentText(), "Descuento");
        auto* ok = fd::find<QPushButton>(&f, QStringLiteral("btAceptar"));
        ok->click();
        EXPECT_EQ(messages.lastText(), "No se ha especificado un valor válido para el monto del Concepto");
        EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarRegistroTes")).isEmpty());
        type(f, "dbDebitoMon", QStringLiteral("250"));
        ok->click();
    });
    EXPECT_EQ(lastParamNames(QStringLiteral("TContable.ActualizarRegistroTes")), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.ActualizarRegistroTes")).value(1), "Operacion=0");
    const QVariantMap sent = savedRecord(QStringLiteral("TContable.ActualizarRegistroTes"));
    EXPECT_EQ(sent.value(QStringLiteral("ValorDesMon")).toDouble(), 250.0);
    EXPECT_EQ(sent.value(QStringLiteral("ValorConMon")).toDouble(), 0.0);
    EXPECT_EQ(sent.value(QStringLiteral("ConceptoId")).toInt(), 6);
    EXPECT_EQ(results, (QStringList{"Registro", "Documento", "Operacion=0"}));
}

TEST_F(ConceptLine, AGroupCostCentreIsRefusedBeforeAnyRequest)
{
    replyMovt({});
    // The concept's account asks for a cost centre.
    reply(QStringLiteral("TContable.getCuentaContableImpt"),
          Reply().table(QStringLiteral("result"), kCuentaCols, {{1, "AC", "GASTOS", "S", "N", "N", ""}}));
    openLine(0, 0, [&](TfrmBase& f) {
        EXPECT_EQ(enter(f, "dbConcepto", "ABO"), "");
        ASSERT_TRUE(w(f, "dbProyectoId")->isVisibleTo(&f));
        EXPECT_EQ(enter(f, "dbProyectoId", "0101"),
                  "Solo se permite movimientos contables con proyectos Auxiliares. El proyecto especificado no permite "
                  "movimientos contables");
        EXPECT_TRUE(calls(QStringLiteral("TContable.getProyectoXCodigo")).isEmpty());
        f.Close(mrCancel);
    });
}

TEST_F(ConceptLine, TheAmountsOfATaxLine)
{
    replyMovt({});
    openLine(0, 0, [&](TfrmBase& f) {
        EXPECT_EQ(enter(f, "dbConcepto", "RTF"), "");
        EXPECT_TRUE(w(f, "dbValorBase")->isVisibleTo(&f));
        auto* rates = fd::find<QComboBox>(&f, QStringLiteral("edTasaImpto"));
        QStringList items;
        for (int i = 0; i < rates->count(); ++i)
            items << rates->itemText(i);
        EXPECT_EQ(items, (QStringList{"19.0000 %", "1.0000 %", "3.0000 %"}));
        EXPECT_EQ(rates->currentText(), "19.0000 %");
        // A new tax line starts from the document's value as its base.
        EXPECT_EQ(amount(f, "dbValorBase"), 1000.0);
        EXPECT_EQ(amount(f, "dbDebitoMon"), 190.0);
        type(f, "dbValorBase", QStringLiteral("1000.50"));
        EXPECT_EQ(amount(f, "dbDebitoMon"), 190.0);
        type(f, "dbDebitoMon", QStringLiteral("190"));
        EXPECT_EQ(amount(f, "dbValorBase"), 1000.0);
        type(f, "dbDebitoMon", QStringLiteral("0"));
        EXPECT_EQ(amount(f, "dbValorBase"), 1000.0) << "an amount of 0 leaves the base";
        // Choosing a rate with a base recomputes the amount from the base; halves go to the even unit.
        type(f, "dbValorBase", QStringLiteral("1250"));
        rates->setCurrentIndex(1);
        EXPECT_EQ(amount(f, "dbDebitoMon"), 12.0);
        rates->setCurrentIndex(2);
        EXPECT_EQ(amount(f, "dbDebitoMon"), 38.0);
        f.Close(mrCancel);
    });
}

// A rate chosen whose amount runs past what money can hold is told, like a figure typed:
// nothing escapes the list's signal.
TEST_F(ConceptLine, ARateWhoseAmountOverflowsIsToldNotThrown)
{
    replyMovt({}, {{"MonedaId", "USD"}, {"TasaCambio", 3800.25}});
    openLine(0, 0, [&](TfrmBase& f) {
        EXPECT_EQ(enter(f, "dbConcepto", "RTF"), "");
        auto* rates = fd::find<QComboBox>(&f, QStringLiteral("edTasaImpto"));
        type(f, "dbValorBase", QStringLiteral("200000000000000"));
        messages.clear();
        EXPECT_NO_THROW(rates->setCurrentIndex(1));
        EXPECT_FALSE(messages.lastText().isEmpty());
        f.Close(mrCancel);
    });
}

TEST_F(ConceptLine, ChangingATaxLineKeepsItsStoredBase)
{
    // A withholding line of 38 on a base of 1,250 at 3 %: the base is the line's own, and
    // saving a changed description sends it back as it was.
    Reply opening;
    opening.table(QStringLiteral("result"), kMovtCols,
                  {movtLine({{"CodigoConc", "RTF"}, {"CuentaId", "1355.15"}, {"TipoCtaId", 5}, {"TipoDocAf", ""},
                             {"DocumentoAf", 0}, {"ValorConMon", 38.0}, {"ValorCon", 38.0}, {"ValorBaseMon", 1250.0},
                             {"TasaImpto", 3.0}, {"OrdenProId", QVariant()}})});
    opening.table(QStringLiteral("Documento"), kMovtHeaderCols,
                  {row(kMovtHeaderCols,
                       {{"TipoDocId", "RC"}, {"Documento", 15}, {"Alcance", "RC"}, {"MonedaId", "COP"},
                        {"MonedaEmp", "COP"}, {"TasaCambio", 1.0}, {"FechaDoc", naive::dateTime(2024, 3, 15)},
                        {"ValorDocMon", 1000.0}, {"Naturaleza", ""}, {"Estado", "AC"}, {"TerceroId", 7}},
                       {})});
    opening.table(QStringLiteral("Cuenta"), kCuentaCols, {{5, "AC", "RETENCION", "N", "N", "N", ""}});
    opening.table(QStringLiteral("Impuesto"), kImpuestoCols,
                  {{5, naive::dateTime(2024, 1, 1), QVariant(), 3.0}, {3, naive::dateTime(2024, 2, 1), QVariant(), 19.0}});
    reply(QStringLiteral("TContable.getRegistroDocmTes"), opening);
    openLine(1, 1, [&](TfrmBase& f) {
        EXPECT_EQ(fd::find<QComboBox>(&f, QStringLiteral("edTasaImpto"))->currentText(), "3.0000 %");
        EXPECT_EQ(amount(f, "dbValorBase"), 1250.0);
        EXPECT_EQ(amount(f, "dbDebitoMon"), 38.0);
        enter(f, "dbDescripcion", QStringLiteral("RETENCION CORREGIDA"));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    const QVariantMap sent = savedRecord(QStringLiteral("TContable.ActualizarRegistroTes"));
    EXPECT_EQ(sent.value(QStringLiteral("ValorBaseMon")).toDouble(), 1250.0);
    EXPECT_EQ(sent.value(QStringLiteral("ValorConMon")).toDouble(), 38.0);
    EXPECT_EQ(sent.value(QStringLiteral("TasaImpto")).toDouble(), 3.0);
}

TEST_F(ConceptLine, TheCompanyCurrencyAmountIsSavedWithTheLine)
{
    // What the company-currency box shows is what the line keeps, shown or not.
    const struct {
        const char* moneda;
        double tasa;
        const char* monto;
        double valorCon;
    } cases[] = {{"COP", 1.0, "250", 250.0}, {"USD", 3800.25, "10.5", 39903.0}};
    for (const auto& c : cases) {
        replyMovt({}, {{"MonedaId", c.moneda}, {"TasaCambio", c.tasa}});
        openLine(0, 0, [&](TfrmBase& f) {
            EXPECT_EQ(enter(f, "dbConcepto", "ABO"), "");
            type(f, "dbDebitoMon", QLatin1String(c.monto));
            EXPECT_EQ(amount(f, "dbDebito"), c.valorCon) << c.moneda;
            fd::clickButton(&f, QStringLiteral("btAceptar"));
        });
        const QVariantMap sent = savedRecord(QStringLiteral("TContable.ActualizarRegistroTes"));
        EXPECT_EQ(sent.value(QStringLiteral("ValorCon")).toDouble(), c.valorCon) << c.moneda;
        EXPECT_EQ(sent.value(QStringLiteral("ValorConMon")).toString(), QLatin1String(c.monto)) << c.moneda;
    }
}

TEST_F(ConceptLine, TheCrossedDocumentAndTheDelete)
{
    // Shown for a receivables account of a receipt; cleared, the line settles nothing.
    replyMovt({movtLine()}, {}, QVariantList{3, "AC", "CLIENTES", "N", "N", "N", ""});
    openLine(1, 1, [&](TfrmBase& f) {
        EXPECT_TRUE(w(f, "dbNumeroDoc")->isVisibleTo(&f));
        EXPECT_EQ(fd::find<TextEdit>(&f, QStringLiteral("dbNumeroDoc"))->Text(), "FV-1200");
        EXPECT_EQ(enter(f, "dbNumeroDoc", "FV-1300"), "");
        EXPECT_EQ(value(f, "DocumentoAf"), "1300");
        EXPECT_EQ(enter(f, "dbNumeroDoc", ""), "");
        EXPECT_EQ(value(f, "TipoDocAf"), "");
        EXPECT_EQ(value(f, "DocumentoAf"), "0");
        f.Close(mrCancel);
    });
    // A credit document hides it.
    replyMovt({movtLine()}, {{"Naturaleza", "C"}}, QVariantList{3, "AC", "CLIENTES", "N", "N", "N", ""});
    openLine(1, 1, [&](TfrmBase& f) {
        EXPECT_FALSE(w(f, "dbNumeroDoc")->isVisibleTo(&f));
        f.Close(mrCancel);
    });
    // Deleting: nothing can be typed, so a line lacking a value (an amount of 0, no
    // description) is deleted all the same.
    const QVariantMap deleted[] = {{}, {{"ValorConMon", 0.0}, {"ValorCon", 0.0}, {"Descripcion", ""}}};
    for (const QVariantMap& stored : deleted) {
        replyMovt({movtLine(stored)});
        messages.clear();
        const int before = calls(QStringLiteral("TContable.ActualizarRegistroTes")).size();
        const QStringList results = openLine(2, 1, [&](TfrmBase& f) {
            EXPECT_EQ(f.Caption(), "Eliminar Concepto?");
            EXPECT_FALSE(w(f, "dbConcepto")->isEnabled());
            fd::clickButton(&f, QStringLiteral("btAceptar"));
            if (f.isVisible())
                f.Close(mrCancel);
        });
        EXPECT_EQ(messages.lastText(), "");
        ASSERT_EQ(calls(QStringLiteral("TContable.ActualizarRegistroTes")).size(), before + 1);
        EXPECT_EQ(lastParams(QStringLiteral("TContable.ActualizarRegistroTes")).value(1), "Operacion=2");
        EXPECT_EQ(results.value(0), "Registro");
    }
}

// A crossed document whose number is none is refused with the reason, stays typed, and
// the line goes nowhere while it is there: never as document 0 of the type.
TEST_F(ConceptLine, ACrossedDocumentWithoutAWholeNumberIsRefused)
{
    const QString refused = QStringLiteral("El Documento de Cruce especificado no es válido. Escríbalo como "
                                           "Tipo-Número (por ejemplo FV-1520)");
    for (const char* typed : {"FV-12A", "FV-", "FV-1520-2", "FV-0"}) {
        SCOPED_TRACE(typed);
        replyMovt({movtLine()}, {}, QVariantList{3, "AC", "CLIENTES", "N", "N", "N", ""});
        messages.clear();
        const int before = int(calls(QStringLiteral("TContable.ActualizarRegistroTes")).size());
        openLine(1, 1, [&](TfrmBase& f) {
            EXPECT_EQ(enter(f, "dbNumeroDoc", QLatin1String(typed)), refused);
            EXPECT_EQ(value(f, "DocumentoAf"), "0");
            fd::clickButton(&f, QStringLiteral("btAceptar"));
            EXPECT_EQ(messages.lastText(), refused);
            EXPECT_EQ(fd::find<TextEdit>(&f, QStringLiteral("dbNumeroDoc"))->Text(), QLatin1String(typed));
            EXPECT_TRUE(f.isVisible());
            f.Close(mrCancel);
        });
        EXPECT_EQ(int(calls(QStringLiteral("TContable.ActualizarRegistroTes")).size()), before);
    }
}

// Accepting straight from a box still being typed in (Enter, Alt+A) takes what it shows:
// the crossed document typed, and a production order checked before the line goes out.
TEST_F(ConceptLine, AcceptTakesTheDocumentAndTheOrderStillBeingTyped)
{
    const auto typeInto = [](TfrmBase& f, const char* control, const QString& text) {
        auto* ed = fd::find<TextEdit>(&f, QLatin1String(control));
        retype(ed, text);
    };
    replyMovt({movtLine()}, {}, QVariantList{3, "AC", "CLIENTES", "N", "N", "N", ""});
    openLine(1, 1, [&](TfrmBase& f) {
        typeInto(f, "dbNumeroDoc", QStringLiteral("FV-1300"));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    QVariantMap sent = savedRecord(QStringLiteral("TContable.ActualizarRegistroTes"));
    EXPECT_EQ(sent.value(QStringLiteral("TipoDocAf")).toString(), "FV");
    EXPECT_EQ(sent.value(QStringLiteral("DocumentoAf")).toLongLong(), 1300);

    // An order that does not exist is refused on accept, typed or left; nothing is sent.
    reply(QStringLiteral("TInventar.getOrdenXTipoDoc"),
        Reply().table(QStringLiteral("result"), {"OrdenProId:I", "TipoDocId:S4", "Documento:L"}, {}));
    replyMovt({movtLine({{"CostoProd", "S"}})});
    const int before = int(calls(QStringLiteral("TContable.ActualizarRegistroTes")).size());
    openLine(1, 1, [&](TfrmBase& f) {
        ASSERT_TRUE(w(f, "dbNumeroDocOP")->isVisibleTo(&f));
        typeInto(f, "dbNumeroDocOP", QStringLiteral("OP-99"));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), "La Orden de producción especificada no es una orden válida");
        messages.clear();
        EXPECT_EQ(enter(f, "dbNumeroDocOP", "OP-98"), "La Orden de producción especificada no es una orden válida");
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), "La Orden de producción especificada no es una orden válida");
        f.Close(mrCancel);
    });
    EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarRegistroTes")).size(), before);
}

// An account or an order check answered without its row takes none of the check before:
// an account the reply names no row for is refused rather than taken as the one checked
// before, a tax account whose reply names no rates offers none of the other account's, and
// an order the reply names no row for is refused.
TEST_F(ConceptLine, ACheckAnsweredWithoutItsRowTakesNoneOfTheCheckBefore)
{
    server.on(QStringLiteral("TContable.getConceptoXCod"), {{QStringLiteral("CodigoConc"), QStringLiteral("RIC")}},
              Reply().table(QStringLiteral("result"), kMovtConceptoCols, {{9, "RETE ICA", "CC", "T", "1355.18", 5, "N"}}));
    server.on(QStringLiteral("TContable.getCuentaContableImpt"), {{QStringLiteral("CuentaId"), QStringLiteral("1355.18")}},
              Reply().table(QStringLiteral("result"), kCuentaCols, {{5, "AC", "RETE ICA", "N", "N", "N", ""}}));
    server.on(QStringLiteral("TContable.getConceptoXCod"), {{QStringLiteral("CodigoConc"), QStringLiteral("XYZ")}},
              Reply().table(QStringLiteral("result"), kMovtConceptoCols, {{10, "OTRO", "CC", "T", "9999", 1, "N"}}));
    server.on(QStringLiteral("TContable.getCuentaContableImpt"), {{QStringLiteral("CuentaId"), QStringLiteral("9999")}}, "{}");
    replyMovt({});
    openLine(0, 0, [&](TfrmBase& f) {
        auto* rates = fd::find<QComboBox>(&f, QStringLiteral("edTasaImpto"));
        EXPECT_EQ(enter(f, "dbConcepto", "RTF"), "");
        EXPECT_EQ(rates->count(), 3);
        EXPECT_EQ(enter(f, "dbConcepto", "RIC"), "");
        for (int i = 0; i < rates->count(); ++i)
            EXPECT_NE(rates->itemText(i), "19.0000 %") << i;
        EXPECT_EQ(enter(f, "dbConcepto", "XYZ"), AccountingTexts::CuentaNoValida);
        f.Close(mrCancel);
    });

    const QStringList orderCols{"OrdenProId:I", "TipoDocId:S4", "Documento:L"};
    replyMovt({movtLine({{"CostoProd", "S"}})});
    openLine(1, 1, [&](TfrmBase& f) {
        ASSERT_TRUE(w(f, "dbNumeroDocOP")->isVisibleTo(&f));
        reply(QStringLiteral("TInventar.getOrdenXTipoDoc"),
              Reply().table(QStringLiteral("result"), orderCols, {{7, "OP", 3}}));
        EXPECT_EQ(enter(f, "dbNumeroDocOP", "OP-3"), "");
        reply(QStringLiteral("TInventar.getOrdenXTipoDoc"), "{}");
        EXPECT_EQ(enter(f, "dbNumeroDocOP", "OP-98"), "La Orden de producción especificada no es una orden válida");
        f.Close(mrCancel);
    });
}

TEST_F(ConceptLine, WithoutTheRightToChangeTheLineAndTheHeaderAreOnlyShown)
{
    permisos(QStringLiteral("RUN=S"));
    replyMovt({movtLine()});
    openLine(1, 1, [&](TfrmBase& f) {
        EXPECT_FALSE(w(f, "dbConcepto")->isEnabled());
        EXPECT_FALSE(w(f, "dbDebitoMon")->isEnabled());
        EXPECT_FALSE(w(f, "btAceptar")->isEnabled());
        f.Close(mrCancel);
    });
    replyPagoParams({pagoHeader({{"TipoDocId", "CC"}, {"Alcance", "CC"}})});
    runDialog(QStringLiteral("TfrmTreasuryDocumentsEdit"), {"Operacion=1", "Alcance=CC", "TipoDocId=CC", "Documento=15"},
              [&](TfrmBase& f) {
                  EXPECT_FALSE(w(f, "dbTerceroId")->isEnabled());
                  EXPECT_FALSE(w(f, "btAceptar")->isEnabled());
                  f.Close(mrCancel);
              });
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("TreasuryDocumentsCC")) ||
                programsAsked().contains(QStringLiteral("TreasuryDocuments.BPL")));
}

} // namespace
} // namespace tdtest
