// The card terminal: the request message with its check value, the refusal of a field
// without a definition or a value that would shift the terminal's fields, the answer's
// reading, the VAT in an amount and the masked log; and the dialog against the stand-in
// client: an approved charge hands back its results, a refused one can be tried again,
// no answer is said so, and the dialog stays open while the program runs until its
// wait runs out.
#include "sales/salesinvoices/tests/devices/DevicesFixture.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/Editors.h"
#include "sales/salesinvoices/CardTerminal.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace salesdev {
namespace {

const QStringList kInput{"40", "41", "42", "53", "80", "81", "82", "83", "84"};

CardTerminal::Payment payment()
{
    return {.tipoDocId = "FV", .documento = 1234, .valor = Currency::fromText("85000.5"), .iva = Currency::fromInt(13571),
            .computer = "CAJAPRINCIPAL2", .user = "VENDEDORPRINCIPAL"};
}

TEST(CardRequest, MessageCheckValueAndArgument)
{
    const QString message = CardTerminal::buildMessage(QStringLiteral("01"), kInput, payment());
    EXPECT_EQ(message, QStringLiteral("01,85001,13571,1234,CAJAPRIN,FV,0,0,VENDEDORPRIN,0,"));
    EXPECT_EQ(CardTerminal::checkValue(message), QStringLiteral("24"));
    EXPECT_EQ(CardTerminal::requestArgument(QStringLiteral(" CAJA 1 "), message),
              QStringLiteral("CAJA 1_01,85001,13571,1234,CAJAPRIN,FV,0,0,VENDEDORPRIN,0,24"));
    for (const auto& [text, check] : QList<std::pair<QString, QString>>{{"01,5,", "34"}, {"01,", "2D"}, {"", "00"}})
        EXPECT_EQ(CardTerminal::checkValue(text), check) << s(text);

    struct Refusal {
        QStringList codes;
        CardTerminal::Payment p;
        QString message;
    };
    CardTerminal::Payment comma = payment();
    comma.user = QStringLiteral("PEREZ,ANA");
    CardTerminal::Payment control = payment();
    control.tipoDocId = QStringLiteral("F\nV");
    const QList<Refusal> refusals{
        {{"40", "99"}, payment(), "No se encontró definición para el campo 99 requerido para la operación con el datáfono"},
        {{"83"}, comma, "El valor del campo 83 no es válido para el datáfono"},
        {{"80"}, control, "El valor del campo 80 no es válido para el datáfono"}};
    for (const Refusal& r : refusals) {
        try {
            CardTerminal::buildMessage(QStringLiteral("01"), r.codes, r.p);
            ADD_FAILURE() << s(r.message);
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), r.message);
        }
    }
}

TEST(CardAnswer, ReadingNamingVatAndTheMaskedLog)
{
    EXPECT_EQ(CardTerminal::lastResponse({"a", "Response:02", "b", "Response: 00,1,2 ", "fin"}), QStringLiteral("00,1,2"));
    EXPECT_FALSE(CardTerminal::lastResponse({"sin respuesta"}).has_value());
    EXPECT_EQ(CardTerminal::splitValues(QStringLiteral("00,\"A,B\",x y,,\"di\"\"jo\"")),
              (QStringList{"00", "A,B", "x y", "", "di\"jo"}));
    for (const auto& [code, text] : QList<std::pair<QString, QString>>{{"02", "Transacción Rechazada"},
                                                                       {"03", "Transacción sin respuesta del Datafono"},
                                                                       {"05", "Error en la conexión con el Datafono"},
                                                                       {"07", "No fue posible realizar la transacción"}})
        EXPECT_EQ(CardTerminal::refusalText(code), text) << s(code);

    const QStringList output{"48", "1", "40", "41", "47", "43", "44", "45", "46", "49", "50", "79", "54", "99"};
    const QStringList values = CardTerminal::splitValues(
        QStringLiteral("00, 123456 ,85001,13571,1530,000321,112233445566,TERM01,20240301,VISA,CREDITO,VISA CREDITO,4111111111114242,x"));
    const auto results = CardTerminal::approvedResults(values, output);
    ASSERT_EQ(results.size(), 4);
    EXPECT_EQ(results[0], (std::pair<QString, QString>{"Soporte", "123456"}));
    EXPECT_EQ(results[1], (std::pair<QString, QString>{"ValorPago", "85001"}));
    EXPECT_EQ(results[2], (std::pair<QString, QString>{"Descripcion", "VISA CREDITO RECIBO: 000321"}));
    EXPECT_TRUE(results[3].second.startsWith(QStringLiteral("Respuesta=00,Autorizacion=123456,TotalCmp=85001,")))
        << s(results[3].second);
    EXPECT_TRUE(results[3].second.contains(QStringLiteral(",\"Etiqueta=VISA CREDITO\",NroTarjeta=4111111111114242")));
    // A short approval still gives its results, the missing positions empty.
    const auto shortOne = CardTerminal::approvedResults({"00", "99"}, output);
    EXPECT_EQ(shortOne[0].second, QStringLiteral("99"));
    EXPECT_EQ(shortOne[2].second, QStringLiteral(" RECIBO: "));

    const QString logged = CardTerminal::maskedForLog(
        QStringLiteral("00,123456,85001,13571,1530,000321,112233445566,TERM01,20240301,VISA,CREDITO,VISA CREDITO,4111111111114242"),
        output);
    EXPECT_FALSE(logged.contains(QLatin1String("4111111111114242")));
    EXPECT_TRUE(logged.contains(QLatin1String("************4242")));
    EXPECT_TRUE(logged.contains(QLatin1String("112233445566")));   // the 12-digit reference stays

    const Currency rate = Currency::fromText("0.19");
    EXPECT_EQ(CardTerminal::vatOf(Currency::fromInt(119000), rate), Currency::fromInt(19000));
    EXPECT_EQ(CardTerminal::vatOf(Currency::fromInt(59500), rate), Currency::fromInt(9500));
    EXPECT_EQ(CardTerminal::vatOf(Currency::fromText("12.5"), Currency::fromInt(1)), Currency::fromInt(6));   // 6.25
    EXPECT_EQ(CardTerminal::vatOf(Currency::fromInt(3), Currency::fromInt(1)), Currency::fromInt(2));         // 1.5
}

class CardDialog : public DevicesFixture {
protected:
    TfrmBase* openDialog(const QString& valor = QStringLiteral("85000.5"), const QString& iva = QStringLiteral("13571"))
    {
        return open(QStringLiteral("TfrmSalesInvoicesCBco"), {"TipoDocId=FV", "Documento=1234", "ValorPago=" + valor,
                                                               "ValorIVA=" + iva, "TarifaIVA=0.19"});
    }
    static QPushButton* button(TfrmBase* f, const char* name) { return fd::find<QPushButton>(f, QString::fromLatin1(name)); }
    static QString progreso(TfrmBase* f) { return fd::find<QLabel>(f, QStringLiteral("mProgreso"))->text(); }
    static QStringList salida(TfrmBase* f)
    {
        return fd::find<QPlainTextEdit>(f, QStringLiteral("mSalida"))->toPlainText().split(QLatin1Char('\n'));
    }
    // Charges and waits until the program ended (the stand-in is quick).
    bool charge(TfrmBase* f, const std::function<bool()>& done)
    {
        button(f, "btAceptar")->click();
        return QTest::qWaitFor(done, 10000);
    }
    QString logText() const
    {
        QFile f(ProgramFolder::path() + QStringLiteral("Logs/Datafono_") +
                Clock::instance().now().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

TEST_F(CardDialog, AnApprovedChargeHandsBackItsResultsAndLogsTheCardMasked)
{
    TfrmBase* f = openDialog();
    ASSERT_TRUE(f);
    EXPECT_EQ(fd::find<ImageComboBox>(f, QStringLiteral("dbDatafono"))->currentText(), QStringLiteral("CAJA PRINCIPAL"));
    EXPECT_EQ(fd::find<ImageComboBox>(f, QStringLiteral("dbDatafono"))->count(), 2);
    EXPECT_TRUE(button(f, "btAceptar")->isEnabled());
    QPointer<TfrmBase> alive(f);
    ASSERT_TRUE(charge(f, [&] { return !request(QStringLiteral("TfrmSalesInvoicesCBco"))->results.isEmpty() || !alive; }))
        << s(messages.texts().join('\n'));
    EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesCBco")),
              (QStringList{"Soporte=123456", "ValorPago=85001", "Descripcion=VISA CREDITO RECIBO: 000321",
                           "Resultado=Respuesta=00,Autorizacion=123456,TotalCmp=85001,TotalIva=13571,Hora=1530,Recibo=000321,"
                           "RRN=112233445566,Terminal=TERM01,Fecha=20240301,Franquicia=VISA,TipoCuenta=CREDITO,"
                           "\"Etiqueta=VISA CREDITO\",NroTarjeta=4111111111114242"}));
    const QString log = logText();
    EXPECT_TRUE(log.contains(QLatin1String("************4242"))) << s(log);
    EXPECT_FALSE(log.contains(QLatin1String("4111111111114242")));
    QFile logFile(ProgramFolder::path() + QStringLiteral("Logs/Datafono_") +
                  Clock::instance().now().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log"));
    EXPECT_EQ(logFile.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

// An approved charge closes the dialog with its results even when the payment fails to
// take them: the error is shown, the dialog is not left open to charge the card again.
TEST_F(CardDialog, AnApprovedChargeClosesTheDialogWhenThePaymentFailsToTakeIt)
{
    TfrmBase* f = openDialog();
    ASSERT_TRUE(f);
    f->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); };
    messages.clear();
    QPointer<TfrmBase> alive(f);
    ASSERT_TRUE(charge(f, [&] { return !alive || !f->isVisible() || !messages.texts().isEmpty(); }))
        << s(messages.texts().join('\n'));
    EXPECT_EQ(messages.texts().filter(QStringLiteral("sin conexión")).size(), 1) << s(messages.texts().join('\n'));
    EXPECT_TRUE(!alive || !f->isVisible()) << "the dialog of a charged card stayed open";
    if (alive && f->isVisible())
        f->Close(mrCancel);
}

TEST_F(CardDialog, AnApprovedChargeIsHandedBackEvenWhenItsLogCannotBeWritten)
{
    // "Logs" is taken by a file: the log's folder cannot be made.
    QDir(ProgramFolder::path() + QStringLiteral("Logs")).removeRecursively();
    QFile blocker(ProgramFolder::path() + QStringLiteral("Logs"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TfrmBase* f = openDialog();
    ASSERT_TRUE(f);
    QPointer<TfrmBase> alive(f);
    ASSERT_TRUE(charge(f, [&] {
        return !request(QStringLiteral("TfrmSalesInvoicesCBco"))->results.isEmpty() || !alive;
    })) << s(messages.texts().join('\n'));
    EXPECT_TRUE(results(QStringLiteral("TfrmSalesInvoicesCBco")).contains(QStringLiteral("Soporte=123456")));
    QFile::remove(ProgramFolder::path() + QStringLiteral("Logs"));
}

TEST_F(CardDialog, TheRequestGoesAsOneArgumentAndARefusalCanBeTriedAgain)
{
    struct Case {
        QString code;
        QString shown;
    };
    for (const Case& c : QList<Case>{{"02", "Transacción Rechazada"},
                                     {"03", "Transacción sin respuesta del Datafono"},
                                     {"05", "Error en la conexión con el Datafono"},
                                     {"07", "No fue posible realizar la transacción"}}) {
        respuesta({QStringLiteral("procesando"), QStringLiteral("Response:") + c.code + QStringLiteral(",X"), QStringLiteral("adios")});
        TfrmBase* f = openDialog();
        ASSERT_TRUE(f);
        ASSERT_TRUE(charge(f, [&] { return !button(f, "btAceptar")->isHidden(); })) << s(c.code);
        EXPECT_EQ(progreso(f), c.shown) << s(c.code);
        EXPECT_TRUE(button(f, "btCancelar")->isEnabled());
        EXPECT_TRUE(results(QStringLiteral("TfrmSalesInvoicesCBco")).isEmpty());
        EXPECT_EQ(s(salida(f).first()), "Solicitud: CAJA PRINCIPAL_01,85001,13571,1234,CAJAPRIN,FV,0,0,VENDEDORPRIN,0,24");
        f->Close();
    }
}

TEST_F(CardDialog, WithoutAnAnswerTheCashierIsToldToCheckTheTerminal)
{
    respuesta({QStringLiteral("sin conexion")});
    TfrmBase* f = openDialog();
    ASSERT_TRUE(f);
    ASSERT_TRUE(charge(f, [&] { return button(f, "btCancelar")->isEnabled(); }));
    EXPECT_TRUE(progreso(f).startsWith(QStringLiteral("No se recibió respuesta del datáfono.")));
    EXPECT_TRUE(button(f, "btAceptar")->isHidden());
    EXPECT_TRUE(results(QStringLiteral("TfrmSalesInvoicesCBco")).isEmpty());
}

TEST_F(CardDialog, WhileTheProgramRunsTheDialogStaysUntilTheWaitRunsOut)
{
    respuesta({QStringLiteral("ESPERAR 20"), QStringLiteral("Response:00,1")});
    TfrmBase* f = openDialog();
    ASSERT_TRUE(f);
    button(f, "btAceptar")->click();
    EXPECT_FALSE(button(f, "btCancelar")->isEnabled());
    EXPECT_EQ(progreso(f), QStringLiteral("Oprimir tecla Verde"));
    EXPECT_FALSE(f->Close());
    // The wait (two seconds here) runs out: the cashier may cancel, and closing ends the program.
    ASSERT_TRUE(QTest::qWaitFor([&] { return button(f, "btCancelar")->isEnabled(); }, 8000));
    EXPECT_TRUE(progreso(f).startsWith(QStringLiteral("No se recibió respuesta del datáfono.")));
    EXPECT_TRUE(f->Close());
    EXPECT_TRUE(logText().contains(QLatin1String("terminado al cerrar"))) << s(logText());
    EXPECT_TRUE(results(QStringLiteral("TfrmSalesInvoicesCBco")).isEmpty());
}

TEST_F(CardDialog, AFieldWithoutDefinitionIsSaidAndTheDialogIsIdleAgain)
{
    inputFields(QStringLiteral("40,99"));
    TfrmBase* f = openDialog();
    ASSERT_TRUE(f);
    button(f, "btAceptar")->click();
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("No se encontró definición para el campo 99 requerido para la operación con el datáfono"));
    EXPECT_FALSE(button(f, "btAceptar")->isHidden());
    EXPECT_TRUE(button(f, "btCancelar")->isEnabled());
    EXPECT_TRUE(fd::find<QPlainTextEdit>(f, QStringLiteral("mSalida"))->toPlainText().isEmpty());
}

TEST_F(CardDialog, TheVatFollowsTheAmountAndAZeroAmountCannotBeCharged)
{
    TfrmBase* f = openDialog(QStringLiteral("59500"), QStringLiteral("9500"));
    ASSERT_TRUE(f);
    auto* valor = fd::find<CalcEdit>(f, QStringLiteral("dbValorPago"));
    auto* iva = fd::find<CalcEdit>(f, QStringLiteral("dbValorIva"));
    EXPECT_EQ(iva->Value(), 9500.0);
    valor->setValue(119000);
    EXPECT_EQ(iva->Value(), 19000.0);
    valor->setValue(0);
    EXPECT_FALSE(button(f, "btAceptar")->isEnabled());
    // With no VAT received the VAT stays as typed.
    TfrmBase* g = openDialog(QStringLiteral("1000"), QStringLiteral("0"));
    fd::find<CalcEdit>(g, QStringLiteral("dbValorIva"))->setValue(77);
    fd::find<CalcEdit>(g, QStringLiteral("dbValorPago"))->setValue(2000);
    EXPECT_EQ(fd::find<CalcEdit>(g, QStringLiteral("dbValorIva"))->Value(), 77.0);
}

} // namespace
} // namespace salesdev
