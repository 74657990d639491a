// The voucher line editor: continuous entry from the window, the account's checks,
// what the account shows and what the save sends, read-only and tax-base modes.
#include "accounting/accountingvouchers/tests/VoucherFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QComboBox>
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
                       const QVariantMap& cuentaValues = {})
    {
        reply(QStringLiteral("TContable.getRegistroDocm"),
              Reply()
                  .table(QStringLiteral("result"), kLineCols, {line(lineValues)})
                  .table(QStringLiteral("Documento"), kHeaderCols, {header(headerValues)})
                  .table(QStringLiteral("Cuenta"), kCuentaCols, {cuenta(cuentaValues)}));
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

TEST_F(LineEditor, WhatTheAccountShowsDecidesWhatTheSaveSends)
{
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
        {"crossed document of the other nature required", {{"TipoCtaId", 3}, {"DebitoMon", 0.0}, {"CreditoMon", 40.0}, {"Debito", 0.0}, {"Credito", 40.0}},
         {{"TipoCtaId", 3}, {"IndCartera", "S"}, {"Naturaleza", "D"}}, nullptr, "No se ha especificado el Documento de Cruce", {}},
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

TEST_F(LineEditor, DeletingAsksNothingMoreThanTheAcceptAndSendsTheLine)
{
    replyRegistro({{"RegistroId", 4}});
    replySave(QStringLiteral("ActualizarRegistro"), {line({{"RegistroId", 4}})});
    const QStringList results = edit(QStringLiteral("2"), [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), "Eliminar Registro Contable?");
        EXPECT_FALSE(w(f, "dbCuentaId")->isEnabled());
        accept(f);
    });
    EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarRegistro")).first().param(QStringLiteral("Operacion")), "2");
    EXPECT_EQ(results, (QStringList{"Registro", "Documento", "Operacion=2"}));
}

} // namespace
} // namespace avtest
