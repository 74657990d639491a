// The voucher line editor: continuous entry from the window, the account's checks,
// what the account shows and what the save sends, read-only and tax-base modes.
#include "accounting/accountingvouchers/tests/VoucherFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace avtest {
namespace {

class LineEditor : public VoucherFixture {
protected:
    void SetUp() override
    {
        VoucherFixture::SetUp();
        replyRegistro({});
        reply(QStringLiteral("TContable.getCuentaContableImpt"),
              Reply().table(QStringLiteral("result"), kCuentaCols, {cuenta()}));
        reply(QStringLiteral("TContable.getTerceroXNit"),
              Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc"}, {{7, "ACME S.A."}}));
        reply(QStringLiteral("TContable.getProyectoXCodigo"),
              Reply().table(QStringLiteral("result"), {"ProyectoId:I", "NombreProy"}, {{21, "ADMINISTRACION"}}));
    }
    // getRegistroDocm: the line, the header and the line's account.
    void replyRegistro(const QVariantMap& lineValues, const QVariantMap& headerValues = {},
                       const QVariantMap& cuentaValues = {}, const QList<QVariantList>& impuestos = {})
    {
        reply(QStringLiteral("TContable.getRegistroDocm"),
              Reply()
                  .table(QStringLiteral("result"), kLineCols, {line(lineValues)})
                  .table(QStringLiteral("Documento"), kHeaderCols, {header(headerValues)})
                  .table(QStringLiteral("Cuenta"), kCuentaCols, {cuenta(cuentaValues)})
                  .table(QStringLiteral("Impuesto"), kImpuestoCols, impuestos));
    }
    static inline const QStringList kImpuestoCols{"ConceptoId:I", "TasaImpto:C", "FechaIni:D", "FechaFin:D"};
    // A voucher dated 15/03/2024: the rate of 19 starts that day, the one of 16 ends
    // that day, the rate of 4 is of another concept.
    static QList<QVariantList> impuestos()
    {
        return {{3, 16.0, naive::dateTime(2016, 1, 1), naive::dateTime(2024, 3, 15)},
                {3, 19.0, naive::dateTime(2024, 3, 15), QVariant()},
                {7, 4.0, naive::dateTime(2020, 1, 1), QVariant()}};
    }
    static CalcEdit* calc(TfrmBase& f, const char* name) { return fd::find<CalcEdit>(&f, QLatin1String(name)); }
    static QStringList entries(QComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    void replySave(const QString& method, const QList<QVariantList>& lines, const QVariantMap& headerValues = {})
    {
        reply(QStringLiteral("TContable.") + method,
              Reply()
                  .table(QStringLiteral("result"), kLineCols, lines)
                  .table(QStringLiteral("Documento"), kHeaderCols, {header(headerValues)}));
    }
    QStringList edit(const QString& op, std::function<void(TfrmBase&)> script)
    {
        return runModal(QStringLiteral("TfrmAccountingVouchersMovt"),
                        {QStringLiteral("Operacion=") + op, "TipoDocId=NC", "Documento=4294967301", "RegistroId=1"},
                        std::move(script));
    }
    // The record the last save sent.
    QVariantMap sent(const QString& method = QStringLiteral("ActualizarRegistro"))
    {
        const QList<StandInRequest> all = calls(QStringLiteral("TContable.") + method);
        return all.isEmpty() ? QVariantMap() : fd::tableRows(all.last().param(QStringLiteral("Registro"))).value(0);
    }
    static QWidget* w(TfrmBase& f, const char* name) { return fd::find<QWidget>(&f, QLatin1String(name)); }
    static void accept(TfrmBase& f) { fd::find<QPushButton>(&f, QStringLiteral("btAceptar"))->click(); }
};

TEST_F(LineEditor, NewLinesOneAfterAnotherFromTheWindow)
{
    replyVoucher({header()}, {line({{"RegistroId", 1}}), line({{"RegistroId", 2}}), line({{"RegistroId", 3}})});
    TfrmBase* window = openVoucher();
    ASSERT_NE(window, nullptr) << s(openError);
    focusCell(fd::find<GridView>(window, QStringLiteral("tvDetalle")), 2);
    replyRegistro({{"RegistroId", 3}, {"Descripcion", "PAGO DE MARZO"}});
    server.on(QStringLiteral("TContable.getCuentaContableImpt"), {{QStringLiteral("CuentaId"), QStringLiteral("1110.05")}},
              Reply().table(QStringLiteral("result"), kCuentaCols, {cuenta({{"CuentaId", "1110.05"}, {"Estado", "SU"}})}));
    int saved = 0;
    onModal(QStringLiteral("TfrmAccountingVouchersMovt"), [&](TfrmBase& f) {
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getRegistroDocm")),
                  (QStringList{"TipoDocId=NC", "Documento=4294967301", "RegistroId=3"}));
        // Debits 100 and credits 70: the line that balances the voucher.
        EXPECT_EQ(fd::find<QComboBox>(&f, QStringLiteral("cbNaturaleza"))->currentText(), "Crédito");
        EXPECT_EQ(fd::find<CalcEdit>(&f, QStringLiteral("dbDebitoMon"))->Value(), 30.0);
        EXPECT_EQ(text(&f, QStringLiteral("tbRegistro"), QStringLiteral("Descripcion")), "PAGO DE MARZO");   // the template's
        EXPECT_EQ(text(&f, QStringLiteral("tbRegistro"), QStringLiteral("CuentaId")), "");

        EXPECT_EQ(enter(w(f, "dbCuentaId"), "1105"),
                  "Solo se permite movimientos contables con cuentas Auxiliares.La cuenta especificada no es una cuenta Auxiliar");
        EXPECT_TRUE(calls(QStringLiteral("TContable.getCuentaContableImpt")).isEmpty());
        EXPECT_EQ(enter(w(f, "dbCuentaId"), "1110.05"),
                  "La cuenta especificada no se encuentra disponible para realizar movimientos contables. Verifique que "
                  "la cuenta no se encuentre bloqueada para movimientos contables");
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(enter(w(f, "dbCuentaId"), "1105.05"), "");
            EXPECT_EQ(lastParams(QStringLiteral("TContable.getCuentaContableImpt")), QStringList{"CuentaId=1105.05"});
            EXPECT_EQ(text(&f, QStringLiteral("tbRegistro"), QStringLiteral("NombreCuenta")), "CAJA GENERAL");
            replySave(QStringLiteral("ActualizarRegistro"), {line({{"RegistroId", 10 + i}, {"CreditoMon", 30.0}, {"DebitoMon", 0.0}})},
                      {{"Debitos", 100.0}, {"Creditos", 100.0}, {"DebitoMon", 100.0}, {"CreditoMon", 100.0}});
            accept(f);
            ++saved;
            EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarRegistro")).size(), i);
            EXPECT_EQ(dataset(window, QStringLiteral("tbDetalle"))->RecordCount(), 3 + i) << "the window takes each line at once";
            EXPECT_TRUE(f.isVisible());
        }
        // The next line starts balanced, from the saved line.
        EXPECT_EQ(fd::find<CalcEdit>(&f, QStringLiteral("dbDebitoMon"))->Value(), 0.0);
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(fd::trigger(window, QStringLiteral("acNuevo")));
    fd::processEvents();
    EXPECT_EQ(saved, 3);
    EXPECT_EQ(params(QStringLiteral("TfrmAccountingVouchersMovt")),
              (QStringList{"Operacion=0", "TipoDocId=NC", "Documento=4294967301", "RegistroId=3"}));
    const QList<StandInRequest> saves = calls(QStringLiteral("TContable.ActualizarRegistro"));
    ASSERT_EQ(saves.size(), 3);
    for (const StandInRequest& r : saves) {
        EXPECT_EQ(r.paramNames(), (QStringList{"Registro", "Operacion"}));
        EXPECT_EQ(r.param(QStringLiteral("Operacion")), "0");
    }
    const QVariantMap first = fd::tableRows(saves.first().param(QStringLiteral("Registro"))).value(0);
    // The account's nature ("D") chose the side; the balancing amount stayed.
    EXPECT_EQ(first.value(QStringLiteral("DebitoMon")).toDouble(), 30.0);
    EXPECT_EQ(first.value(QStringLiteral("Debito")).toDouble(), 30.0);
    EXPECT_EQ(first.value(QStringLiteral("CreditoMon")).toDouble(), 0.0);
    EXPECT_EQ(first.value(QStringLiteral("CuentaId")).toString(), "1105.05");
    TClientDataSet* det = dataset(window, QStringLiteral("tbDetalle"));
    EXPECT_EQ(det->RecordCount(), 6);
    EXPECT_TRUE(det->Locate(QStringLiteral("RegistroId"), 13));
    EXPECT_EQ(window->Results().values(QStringLiteral("Operacion")), "1");
    // Cancel after the lines: nothing more was sent or applied.
    EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarRegistro")).size(), 3);
}

// A new line whose save reply leaves out the saved line adds nothing to the window: never
// the line it started from, held as its template.
TEST_F(LineEditor, ANewLineSavedWithoutTheServersRowAddsNoneToTheWindow)
{
    replyVoucher({header()}, {line({{"RegistroId", 1}}), line({{"RegistroId", 2}}), line({{"RegistroId", 3}})});
    TfrmBase* window = openVoucher();
    ASSERT_NE(window, nullptr) << s(openError);
    focusCell(fd::find<GridView>(window, QStringLiteral("tvDetalle")), 2);
    replyRegistro({{"RegistroId", 3}});
    bool shown = false;
    onModal(QStringLiteral("TfrmAccountingVouchersMovt"), [&](TfrmBase& f) {
        shown = true;
        EXPECT_EQ(enter(w(f, "dbCuentaId"), "1105.05"), "");
        reply(QStringLiteral("TContable.ActualizarRegistro"),
              Reply().table(QStringLiteral("Documento"), kHeaderCols, {header()}));
        accept(f);
        ASSERT_EQ(calls(QStringLiteral("TContable.ActualizarRegistro")).size(), 1) << s(messages.texts().join('\n'));
        EXPECT_EQ(dataset(window, QStringLiteral("tbDetalle"))->RecordCount(), 3);
        if (f.isVisible())
            fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(fd::trigger(window, QStringLiteral("acNuevo")));
    fd::processEvents();
    EXPECT_TRUE(shown);
    EXPECT_EQ(dataset(window, QStringLiteral("tbDetalle"))->RecordCount(), 3);
}

// A line saved without the voucher's header leaves the header's totals from before that
// line: the next line proposes no amount and the keypad star takes no difference from them,
// until a save brings the header again.
TEST_F(LineEditor, ALineSavedWithoutTheHeaderProposesNoBalanceFromTheTotalsBefore)
{
    replyVoucher({header()}, {line({{"RegistroId", 1}})});
    TfrmBase* window = openVoucher();
    ASSERT_NE(window, nullptr) << s(openError);
    replyRegistro({{"RegistroId", 1}});
    bool shown = false;
    onModal(QStringLiteral("TfrmAccountingVouchersMovt"), [&](TfrmBase& f) {
        shown = true;
        CalcEdit* amount = calc(f, "dbDebitoMon");
        auto* side = fd::find<QComboBox>(&f, QStringLiteral("cbNaturaleza"));
        // Debits 100 and credits 70.
        EXPECT_EQ(amount->Value(), 30.0);
        EXPECT_EQ(enter(w(f, "dbCuentaId"), "1105.05"), "");
        side->setCurrentIndex(1);
        reply(QStringLiteral("TContable.ActualizarRegistro"),
              Reply().table(QStringLiteral("result"), kLineCols, {line({{"RegistroId", 11}, {"CreditoMon", 30.0}})}));
        accept(f);
        ASSERT_EQ(calls(QStringLiteral("TContable.ActualizarRegistro")).size(), 1) << s(messages.texts().join('\n'));
        EXPECT_EQ(dataset(window, QStringLiteral("tbDetalle"))->RecordCount(), 2);
        ASSERT_TRUE(f.isVisible());
        EXPECT_EQ(amount->Value(), 0.0) << "not the 30 the line just saved balanced";
        fd::focus(amount);
        amount->selectAll();
        fd::typeText(amount, QStringLiteral("5"));
        fd::pressKey(amount, Qt::Key_Asterisk, Qt::KeypadModifier);
        EXPECT_EQ(amount->Value(), 5.0);

        // A save that brings the header again: its totals propose the next line's amount.
        EXPECT_EQ(enter(w(f, "dbCuentaId"), "1105.05"), "");
        replySave(QStringLiteral("ActualizarRegistro"), {line({{"RegistroId", 12}})},
                  {{"Debitos", 100.0}, {"Creditos", 90.0}, {"DebitoMon", 100.0}, {"CreditoMon", 90.0}});
        accept(f);
        ASSERT_EQ(calls(QStringLiteral("TContable.ActualizarRegistro")).size(), 2) << s(messages.texts().join('\n'));
        EXPECT_EQ(side->currentText(), "Crédito");
        EXPECT_EQ(amount->Value(), 10.0);
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(fd::trigger(window, QStringLiteral("acNuevo")));
    fd::processEvents();
    EXPECT_TRUE(shown);
}

TEST_F(LineEditor, WhatTheAccountShowsDecidesWhatTheSaveSends)
{
    const QString kBadCrossed = QStringLiteral("El Documento de Cruce especificado no es válido. Escríbalo como "
                                               "Tipo-Número o Tipo-Número-Cuota (por ejemplo FV-1520 o FV-1520-2)");
    struct Case {
        const char* name;
        QVariantMap line, cuenta;
        std::function<QString(TfrmBase&)> act;   // returns the message shown, "" when saved
        QString message;
        QVariantMap expected;   // field -> value sent (invalid = null)
    };
    const Case cases[] = {
        {"cost centre shown and empty", {{"CodigoProy", ""}}, {{"Proyecto", "S"}}, nullptr,
         "No se ha especificado un centro de costo (Proyecto) para el movimiento", {}},
        {"cost centre hidden", {{"ProyectoId", 12}, {"CodigoProy", "01.02"}}, {{"Proyecto", "N"}}, nullptr, "",
         {{"ProyectoId", QVariant()}}},
        {"cost centre typed", {}, {{"Proyecto", "S"}}, [](TfrmBase& f) { return enter(w(f, "dbProyectoId"), "01.02"); }, "",
         {{"ProyectoId", 21}, {"NombreProy", "ADMINISTRACION"}}},
        {"cost centre without a dot", {}, {{"Proyecto", "S"}}, [](TfrmBase& f) { return enter(w(f, "dbProyectoId"), "0102"); },
         "Solo se permite movimientos contables con proyectos Auxiliares. El proyecto especificado no permite movimientos "
         "contables", {}},
        {"alternate third party shown and empty", {}, {{"TerceroAlt", "S"}}, nullptr,
         "No se ha especificado un tercero Alterno para el Movimiento", {}},
        {"due date hidden", {{"Vencimiento", naive::dateTime(2024, 4, 1)}, {"AgenteId", 5}, {"TipoDocAf", "FV"}, {"DocumentoAf", 9}},
         {{"TipoCtaId", 1}}, nullptr, "",
         {{"Vencimiento", QVariant()}, {"AgenteId", 0}, {"TipoDocAf", ""}, {"DocumentoAf", 0}}},
        {"crossed document typed", {{"TipoCtaId", 3}}, {{"TipoCtaId", 3}},
         [](TfrmBase& f) { return enter(w(f, "dbNumeroDoc"), "FV-1234-2"); }, "",
         {{"TipoDocAf", "FV"}, {"DocumentoAf", 1234}, {"CuotaNro", 2}}},
        {"crossed document whose number is none, refused on leaving it", {{"TipoCtaId", 3}}, {{"TipoCtaId", 3}},
         [](TfrmBase& f) { return enter(w(f, "dbNumeroDoc"), "FV-12A"); }, kBadCrossed, {}},
        {"crossed document without a number, refused on leaving it", {{"TipoCtaId", 3}}, {{"TipoCtaId", 3}},
         [](TfrmBase& f) { return enter(w(f, "dbNumeroDoc"), "FV-"); }, kBadCrossed, {}},
        {"crossed document whose instalment is none, still typed at the accept", {{"TipoCtaId", 3}}, {{"TipoCtaId", 3}},
         [](TfrmBase& f) {
             enter(w(f, "dbNumeroDoc"), "FV-1234-X");
             return QString();
         },
         kBadCrossed, {}},
        {"crossed document of the other nature required", {{"TipoCtaId", 3}, {"DebitoMon", 0.0}, {"CreditoMon", 40.0}, {"Debito", 0.0}, {"Credito", 40.0}},
         {{"TipoCtaId", 3}, {"IndCartera", "S"}, {"Naturaleza", "D"}}, nullptr, "No se ha especificado el Documento de Cruce", {}},
        {"hidden VAT, base and company amount", {{"DebitoMon", 250.0}, {"Debito", 240.0}, {"IVAGasto", 7.0},
          {"ValorBaseMon", 500.0}, {"TasaImpto", 19.0}}, {{"TipoCtaId", 1}}, nullptr, "",
         {{"IVAGasto", 7}, {"ValorBaseMon", 0}, {"DebitoMon", 250}, {"Debito", 250}, {"TasaImpto", 19}}},
        {"salesperson taken away", {{"TipoCtaId", 3}, {"NitAgente", "800900"}, {"NombreAgen", "VENDEDOR"}, {"AgenteId", 5},
          {"Vencimiento", naive::dateTime(2024, 4, 1)}}, {{"TipoCtaId", 3}},
         [](TfrmBase& f) { return enter(w(f, "dbAgenteId"), ""); }, "",
         {{"NitAgente", ""}, {"NombreAgen", ""}, {"AgenteId", 0}}},
        {"term from the document date", {{"TipoCtaId", 3}}, {{"TipoCtaId", 3}},
         [](TfrmBase& f) {
             DataEditor::of(w(f, "dbPlazo"))->setEditValue(30);
             return QString();
         },
         "", {{"Vencimiento", naive::dateTime(2024, 3, 31)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replyRegistro(c.line, {}, c.cuenta);
        replySave(QStringLiteral("ActualizarRegistro"), {line()});
        const int before = calls(QStringLiteral("TContable.ActualizarRegistro")).size();
        QString shown;
        const QStringList results = edit(QStringLiteral("1"), [&](TfrmBase& f) {
            if (c.act) {
                const QString error = c.act(f);
                if (!error.isEmpty()) {
                    shown = error;
                    f.Close(mrCancel);
                    return;
                }
            }
            messages.clear();
            accept(f);
            shown = messages.lastText();
            if (!shown.isEmpty())
                f.Close(mrCancel);
        });
        EXPECT_EQ(shown, c.message);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarRegistro")).size(), before);
            EXPECT_TRUE(results.isEmpty());
            continue;
        }
        EXPECT_EQ(results, (QStringList{"Registro", "Documento", "Operacion=1"}));
        const QVariantMap record = sent();
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it) {
            const QVariant got = record.value(it.key());
            if (!it.value().isValid())
                EXPECT_TRUE(got.isNull()) << s(it.key()) << " = " << s(got.toString());
            else if (it.value().typeId() == QMetaType::QDateTime)
                EXPECT_EQ(QDateTime::fromSecsSinceEpoch(got.toLongLong(), Qt::UTC).date(), it.value().toDateTime().date()) << s(it.key());
            else
                EXPECT_EQ(got.toString(), it.value().toString()) << s(it.key());
        }
    }
}

TEST_F(LineEditor, ReadOnlyOnAClosedVoucherAndTheTaxBaseUpdate)
{
    replyRegistro({{"IVACosto", "S"}, {"IVAGasto", 19.0}, {"TasaImpto", 19.0}, {"ValorBaseMon", 100.0}},
                  {{"Estado", "CE"}}, {{"IVACosto", "S"}});
    edit(QStringLiteral("1"), [&](TfrmBase& f) {
        for (const char* name : {"dbCuentaId", "dbDescripcion", "dbTerceroId", "dbDebitoMon", "cbNaturaleza", "btAceptar"})
            EXPECT_FALSE(w(f, name)->isEnabled()) << name;
        EXPECT_EQ(fd::find<CalcEdit>(&f, QStringLiteral("dbIvaGasto"))->Value(), 19.0);
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });

    permisos(QStringLiteral("RUN=S"));
    clock.advanceSecs(120);
    replySave(QStringLiteral("ActualizarIVaRegistro"), {line({{"IVAGasto", 20.0}})});
    const QStringList results = edit(QStringLiteral("6"), [&](TfrmBase& f) {
        for (const char* name : {"dbIvaGasto", "edTasaImpto", "dbValorBase", "btAceptar"})
            EXPECT_TRUE(w(f, name)->isEnabled()) << name;
        for (const char* name : {"dbCuentaId", "dbDescripcion", "dbDebitoMon"})
            EXPECT_FALSE(w(f, name)->isEnabled()) << name;
        fd::find<CalcEdit>(&f, QStringLiteral("dbIvaGasto"))->setValue(20.0);
        accept(f);
    });
    ASSERT_EQ(calls(QStringLiteral("TContable.ActualizarIVaRegistro")).size(), 1);
    EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarIVaRegistro")).first().param(QStringLiteral("Operacion")), "6");
    EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarRegistro")).isEmpty());
    EXPECT_EQ(sent(QStringLiteral("ActualizarIVaRegistro")).value(QStringLiteral("IVAGasto")).toDouble(), 20.0);
    EXPECT_EQ(sent(QStringLiteral("ActualizarIVaRegistro")).value(QStringLiteral("TasaImpto")).toDouble(), 19.0);
    EXPECT_EQ(results, (QStringList{"Registro", "Documento", "Operacion=1"}));
}

TEST_F(LineEditor, TheBaseFollowsTheAmountAndTheRateItsList)
{
    replyRegistro({{"TipoCtaId", 5}, {"DebitoMon", 190.0}, {"Debito", 190.0}, {"TasaImpto", 16.0}, {"ValorBaseMon", 1000.0}},
                  {{"FechaDoc", naive::dateTime(2024, 3, 15)}}, {{"TipoCtaId", 5}, {"Conceptos", ";3;"}}, impuestos());
    replySave(QStringLiteral("ActualizarRegistro"), {line()});
    edit(QStringLiteral("1"), [&](TfrmBase& f) {
        auto* rates = fd::find<QComboBox>(&f, QStringLiteral("edTasaImpto"));
        // The stored 16 is no longer in force: kept as an extra entry, selected, and
        // loading the line recomputed nothing.
        EXPECT_EQ(entries(rates), (QStringList{"19.0000 %", "16.0000 %"}));
        EXPECT_EQ(rates->currentIndex(), 1);
        EXPECT_EQ(f.property("tasaImpto").toString(), "16");
        for (const char* runs : {"montoRuns", "baseRuns", "tasaRuns", "ivaGastoRuns"})
            EXPECT_EQ(f.property(runs).toInt(), 0) << runs;
        EXPECT_EQ(calc(f, "dbValorBase")->Value(), 1000.0);

        fd::typeText(calc(f, "dbDebitoMon"), QStringLiteral("0"));   // 1900
        EXPECT_EQ(f.property("montoRuns").toInt(), 1);
        EXPECT_EQ(f.property("baseRuns").toInt(), 0) << "the base's handler is detached while the amount's writes it";
        EXPECT_EQ(calc(f, "dbValorBase")->Value(), 11875.0);   // 1900 / 16 %

        rates->setCurrentIndex(0);
        EXPECT_EQ(f.property("tasaImpto").toString(), "19");
        EXPECT_EQ(calc(f, "dbValorBase")->Value(), 10000.0);
        EXPECT_EQ(calc(f, "dbDebitoMon")->Value(), 1900.0) << "the rate moves the base, never the amount";

        const int amountRuns = f.property("montoRuns").toInt();
        CalcEdit* base = calc(f, "dbValorBase");
        fd::focus(base);
        base->selectAll();
        fd::typeText(base, QStringLiteral("2000"));
        EXPECT_EQ(calc(f, "dbDebitoMon")->Value(), 380.0);
        EXPECT_EQ(f.property("montoRuns").toInt(), amountRuns) << "the amount's handler is detached while the base's writes it";
        accept(f);
    });
    const QVariantMap record = sent();
    EXPECT_EQ(record.value(QStringLiteral("DebitoMon")).toDouble(), 380.0);
    EXPECT_EQ(record.value(QStringLiteral("Debito")).toDouble(), 380.0);
    EXPECT_EQ(record.value(QStringLiteral("ValorBaseMon")).toDouble(), 2000.0);
    EXPECT_EQ(record.value(QStringLiteral("TasaImpto")).toDouble(), 19.0);
}

TEST_F(LineEditor, AStoredBaseShowsExactlyPastADoublesDigits)
{
    replyRegistro({{"TipoCtaId", 5}, {"DebitoMon", 190.0}, {"Debito", 190.0}, {"TasaImpto", 16.0},
                   {"ValorBaseMon", "98765432109876.5432"}},
                  {{"FechaDoc", naive::dateTime(2024, 3, 15)}}, {{"TipoCtaId", 5}, {"Conceptos", ";3;"}}, impuestos());
    edit(QStringLiteral("1"), [&](TfrmBase& f) {
        EXPECT_EQ(calc(f, "dbValorBase")->currencyValue().toString(), "98765432109876.5432");
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

TEST_F(LineEditor, ANewLineKeepsItsRateUntilTheUserChoosesAndRecomputesWhenPrepared)
{
    replyRegistro({{"TipoCtaId", 5}, {"TasaImpto", 16.0}}, {{"FechaDoc", naive::dateTime(2024, 3, 15)}},
                  {{"TipoCtaId", 5}, {"Conceptos", ";3;"}}, impuestos());
    replySave(QStringLiteral("ActualizarRegistro"), {line({{"TipoCtaId", 5}, {"TasaImpto", 19.0}})},
              {{"FechaDoc", naive::dateTime(2024, 3, 15)}});
    edit(QStringLiteral("0"), [&](TfrmBase& f) {
        auto* rates = fd::find<QComboBox>(&f, QStringLiteral("edTasaImpto"));
        // No account yet: the rates of every concept, and no extra entry for the line's 16.
        EXPECT_EQ(entries(rates), (QStringList{"19.0000 %", "4.0000 %"}));
        EXPECT_EQ(rates->currentIndex(), 0);
        EXPECT_EQ(f.property("tasaImpto").toString(), "16") << "during creation the rate stays the record's";
        EXPECT_EQ(f.property("montoRuns").toInt(), 0);
        EXPECT_EQ(enter(w(f, "dbCuentaId"), "2408.05"), "");
        accept(f);
        EXPECT_GT(f.property("montoRuns").toInt(), 0) << "preparing the next line recomputes as typing does";
        EXPECT_EQ(f.property("tasaImpto").toString(), "19");
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

TEST_F(LineEditor, ANextLineStartsWithoutThePreviousLinesExpenseVat)
{
    reply(QStringLiteral("TContable.getCuentaContableImpt"),
          Reply().table(QStringLiteral("result"), kCuentaCols,
                        {cuenta({{"CuentaId", "5105.05"}, {"NombreCuenta", "GASTOS"}, {"IVACosto", "S"}})}));
    replySave(QStringLiteral("ActualizarRegistro"), {line({{"RegistroId", 2}, {"IVACosto", "S"}, {"IVAGasto", 19.0}})});
    edit(QStringLiteral("0"), [&](TfrmBase& f) {
        EXPECT_EQ(enter(w(f, "dbCuentaId"), "5105.05"), "");
        CalcEdit* iva = calc(f, "dbIvaGasto");
        ASSERT_TRUE(iva->isVisibleTo(&f));
        fd::focus(iva);
        fd::typeText(iva, QStringLiteral("19"));
        accept(f);
        ASSERT_EQ(calls(QStringLiteral("TContable.ActualizarRegistro")).size(), 1);
        EXPECT_EQ(sent().value(QStringLiteral("IVAGasto")).toDouble(), 19.0);
        // The next line's VAT is its own: nothing until the user types it.
        EXPECT_EQ(enter(w(f, "dbCuentaId"), "5105.05"), "");
        ASSERT_TRUE(iva->isVisibleTo(&f));
        EXPECT_EQ(iva->Value(), 0.0);
        accept(f);
        ASSERT_EQ(calls(QStringLiteral("TContable.ActualizarRegistro")).size(), 2);
        EXPECT_EQ(sent().value(QStringLiteral("IVAGasto")).toDouble(), 0.0);
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

TEST_F(LineEditor, AForeignAmountGivesTheCompanyAmountInWholeUnits)
{
    replyRegistro({{"MonedaId", "USD"}, {"DebitoMon", 0.0}, {"Debito", 0.0}}, {{"TasaCambio", 3800.25}});
    replySave(QStringLiteral("ActualizarRegistro"), {line()});
    edit(QStringLiteral("1"), [&](TfrmBase& f) {
        EXPECT_TRUE(calc(f, "dbDebito")->isVisibleTo(&f));
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbMonto"))->text(), "&Monto (COP) :");
        fd::find<QComboBox>(&f, QStringLiteral("cbNaturaleza"))->setCurrentIndex(0);
        fd::typeText(calc(f, "dbDebitoMon"), QStringLiteral("10.5"));
        EXPECT_EQ(calc(f, "dbDebito")->Value(), 39903.0);   // 39,902.625
        accept(f);
    });
    EXPECT_EQ(sent().value(QStringLiteral("Debito")).toDouble(), 39903.0);
    EXPECT_EQ(sent().value(QStringLiteral("DebitoMon")).toDouble(), 10.5);
}

TEST_F(LineEditor, TheKeypadStarTakesTheVouchersDifference)
{
    replyRegistro({{"DebitoMon", 30.0}, {"Debito", 30.0}, {"DebitoNIF", 30.0}},
                  {{"DebitoMon", 100.0}, {"CreditoMon", 70.0}, {"DebitoNIF", 100.0}, {"CreditoNIF", 70.0},
                   {"InicioNIIF", naive::dateTime(2024, 1, 1)}},
                  {{"TipoMovNIF", 2}});
    edit(QStringLiteral("1"), [&](TfrmBase& f) {
        CalcEdit* amount = calc(f, "dbDebitoMon");
        auto* side = fd::find<QComboBox>(&f, QStringLiteral("cbNaturaleza"));
        auto* hint = fd::find<QLabel>(&f, QStringLiteral("lbHint"));
        fd::focus(amount);
        EXPECT_EQ(hint->text(), "[ * ] Recuperar el saldo del Documento");
        amount->selectAll();
        fd::pressKey(amount, Qt::Key_Asterisk);
        EXPECT_EQ(amount->Value(), 30.0) << "the main keyboard's star is the editor's";
        fd::pressKey(amount, Qt::Key_Asterisk, Qt::KeypadModifier);
        EXPECT_EQ(side->currentText(), "Débito");
        EXPECT_EQ(amount->Value(), 0.0) << "balanced without the line's own 30";

        CalcEdit* niif = calc(f, "dbDebitoNIF");
        fd::focus(niif);
        EXPECT_EQ(hint->text(), "[ * ] Recuperar el saldo del Documento");
        fd::pressKey(niif, Qt::Key_Asterisk, Qt::KeypadModifier);
        EXPECT_EQ(side->currentText(), "Crédito");
        EXPECT_EQ(niif->Value(), 30.0) << "the line's own NIIF amount is not taken out";
        fd::focus(w(f, "dbDescripcion"));
        EXPECT_EQ(hint->text(), "");
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

TEST_F(LineEditor, APickedDocumentGivesItsBalanceToAnEmptyAmount)
{
    replyRegistro({{"TipoCtaId", 3}, {"DebitoMon", 0.0}, {"Debito", 0.0}, {"CuentaId", "1305.05"}},
                  {{"DebitoMon", 0.0}, {"CreditoMon", 0.0}}, {{"TipoCtaId", 3}, {"CuentaId", "1305.05"}});
    reply(QStringLiteral("TContable.getDocumentosCartXTercero"),
          Reply().table(QStringLiteral("result"), kCartCols, {cartItem("FV", 1520, 2, 250, 250, "C")}));
    edit(QStringLiteral("1"), [&](TfrmBase& f) {
        const auto pick = [&] {
            onModal(QStringLiteral("TfrmAccountingVouchersCart"), [&](TfrmBase& cart) {
                EXPECT_TRUE(run(&cart, QStringLiteral("acSeleccionar")));
            });
            fd::clickButton(&f, QStringLiteral("btNumeroDoc"));
            fd::processEvents();
        };
        fd::find<QComboBox>(&f, QStringLiteral("cbNaturaleza"))->setCurrentIndex(1);
        pick();
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentosCartXTercero")),
                  (QStringList{"CuentasId=1305.05", "TipoCtaId=0", "TerceroId=7", "FormaPagId=0", "Movimiento=S"}));
        EXPECT_EQ(calc(f, "dbDebitoMon")->Value(), 250.0);
        EXPECT_EQ(fd::find<QComboBox>(&f, QStringLiteral("cbNaturaleza"))->currentText(), "Débito");
        EXPECT_EQ(DataEditor::of(w(f, "dbNumeroDoc"))->displayValue().toString(), "FV-1520-2");
        EXPECT_EQ(text(&f, QStringLiteral("tbRegistro"), QStringLiteral("CuotaNro")), "2");
        // An amount already typed stays.
        calc(f, "dbDebitoMon")->setValue(40);
        pick();
        EXPECT_EQ(calc(f, "dbDebitoMon")->Value(), 40.0);
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

TEST_F(LineEditor, DeletingAsksNothingMoreThanTheAcceptAndSendsTheLine)
{
    // Every control is disabled while deleting: a line lacking a value (one written by
    // another module) is deleted all the same.
    const struct {
        const char* name;
        QVariantMap line, cuenta;
    } cases[] = {{"a complete line", {{"RegistroId", 4}}, {}},
                 {"a line without concept or third party", {{"RegistroId", 4}, {"Descripcion", ""}, {"NumeroNit", ""}}, {}},
                 {"a line without its cost centre", {{"RegistroId", 4}, {"CodigoProy", ""}}, {{"Proyecto", "S"}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        replyRegistro(c.line, {}, c.cuenta);
        replySave(QStringLiteral("ActualizarRegistro"), {line({{"RegistroId", 4}})});
        const int before = calls(QStringLiteral("TContable.ActualizarRegistro")).size();
        messages.clear();
        const QStringList results = edit(QStringLiteral("2"), [&](TfrmBase& f) {
            EXPECT_EQ(f.Caption(), "Eliminar Registro Contable?");
            EXPECT_FALSE(w(f, "dbCuentaId")->isEnabled());
            accept(f);
            if (f.isVisible())
                f.Close(mrCancel);
        });
        EXPECT_EQ(messages.lastText(), "");
        ASSERT_EQ(calls(QStringLiteral("TContable.ActualizarRegistro")).size(), before + 1);
        EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarRegistro")).last().param(QStringLiteral("Operacion")), "2");
        EXPECT_EQ(sent().value(QStringLiteral("RegistroId")).toInt(), 4);
        EXPECT_EQ(results, (QStringList{"Registro", "Documento", "Operacion=2"}));
    }
}

TEST_F(LineEditor, ACodeRefusedWhenTypedIsNotSaved)
{
    server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("123")}},
        Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc"}, {}));
    reply(QStringLiteral("TInventar.getOrdenXTipoDoc"),
        Reply().table(QStringLiteral("result"), {"OrdenProId:I", "TipoDocId:S4", "Documento:L"}, {}));
    const struct {
        const char* box;
        const char* typed;
        const char* message;
        bool costoProd = false;   // an account whose lines take a production order
    } cases[] = {
        {"dbCuentaId", "1105",
            "Solo se permite movimientos contables con cuentas Auxiliares.La cuenta especificada no es una cuenta "
            "Auxiliar"},
        {"dbTerceroId", "123", "El Número de Identificación especificado no es válido"},
        {"dbProyectoId", "0102",
            "Solo se permite movimientos contables con proyectos Auxiliares. El proyecto especificado no permite "
            "movimientos "
            "contables"},
        {"dbNumeroDocOP", "OP-99", "La Orden de producción especificada no es una orden válida", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const QString costo = c.costoProd ? QStringLiteral("S") : QStringLiteral("N");
        replyRegistro({{"CodigoProy", "01.02"}, {"ProyectoId", 21}, {"CostoProd", costo}}, {},
            {{"Proyecto", "S"}, {"CostoProd", costo}});
        replySave(QStringLiteral("ActualizarRegistro"), {line()});
        const int before = calls(QStringLiteral("TContable.ActualizarRegistro")).size();
        const QStringList results = edit(QStringLiteral("1"), [&](TfrmBase& f) {
            EXPECT_EQ(enter(w(f, c.box), QLatin1String(c.typed)), QString::fromUtf8(c.message));
            messages.clear();
            accept(f);
            EXPECT_EQ(messages.lastText(), QString::fromUtf8(c.message));
            if (f.ModalResult() != mrOk)
                f.Close(mrCancel);
        });
        EXPECT_TRUE(results.isEmpty());
        EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarRegistro")).size(), before);
    }
}

// A line the server saved is never sent twice: an opener that fails to take it (its window
// read again) has its error shown; a line changed or deleted closes its editor all the same,
// and a new one moves on to the next line instead of holding the saved one to be sent again.
TEST_F(LineEditor, ALineSavedWhoseOpenerFailsToTakeItIsNotOfferedAgain)
{
    replyRegistro({{"RegistroId", 4}});
    replySave(QStringLiteral("ActualizarRegistro"), {line({{"RegistroId", 4}})});
    for (const char* op : {"0", "1", "2"}) {
        SCOPED_TRACE(op);
        const int before = calls(QStringLiteral("TContable.ActualizarRegistro")).size();
        messages.clear();
        bool open = true;
        QString cuenta;
        edit(QLatin1String(op), [&](TfrmBase& f) {
            f.doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("Sin conexión")); };
            if (QLatin1String(op) == QLatin1String("0")) {
                EXPECT_EQ(enter(w(f, "dbCuentaId"), "1105.05"), "");
            }
            accept(f);
            open = f.isVisible();
            cuenta = text(&f, QStringLiteral("tbRegistro"), QStringLiteral("CuentaId"));
            if (open)
                f.Close(mrCancel);
        });
        EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarRegistro")).size(), before + 1);
        EXPECT_TRUE(messages.texts().contains(QStringLiteral("Server Error: Sin conexión"))) << s(messages.texts().join('\n'));
        if (QLatin1String(op) == QLatin1String("0")) {
            EXPECT_TRUE(open);
            EXPECT_EQ(cuenta, "") << "the next line, not the saved one";
        } else {
            EXPECT_FALSE(open);
        }
    }
}

} // namespace
} // namespace avtest
