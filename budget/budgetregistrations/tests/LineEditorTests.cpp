// The line editors: a registration line is checked against the source certificate's line
// of the item and branch and shows what is left of it; an adjustment line against the
// adjusted registration's, and may be negative.
#include "budget/budgetregistrations/tests/RegistrationFixture.h"

#include "platform/rtl/Currency.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>

namespace budgetregistrations {
namespace {

class RegistrationLineTest : public RegistrationFixture {
protected:
    void document(const QVariantList& header)
    {
        reply("TPresupto.getDetalleReserva",
              Reply().table("result", kLineCols, {line(1, 900)}).table("Documento", kDocCols, {header}).table("DefsPago", {"DefPagoId:I"}, {}));
        reply("TPresupto.getRegistroReserva",
              Reply().table("result", kLineCols, {line(1, 900)}).table("Documento", kDocCols, {header}));
    }
    TfrmBase* openDocument(int id = 20)
    {
        return open("TfrmBudgetRegistrationsDocm", {"Vigencia=2024", QStringLiteral("ReservaId=%1").arg(id)});
    }
    static QString shown(TfrmBase& f, const char* label) { return find<QLabel>(&f, QLatin1String(label))->text(); }
};

TEST_F(RegistrationLineTest, ARegistrationLineTakesAnItemOfTheSourceCertificateAndItsAmounts)
{
    document(doc(20, 1, "AC"));
    const QStringList dspCols{"CPCId:I", "ValorDSP:C", "ValorREG:C", "ValorAJS:C", "SaldoDSP:C"};
    reply("TPresupto.getRubroEgresoDispon", Reply().table("result", kRubroCols, {}).table("Disponibilidad", dspCols, {}));
    server.on("TPresupto.getRubroEgresoDispon", {{"RubroId", "2102"}},
              Reply().table("result", kRubroCols, {{"2102", "HONORARIOS", "D"}}).table("Disponibilidad", dspCols, {}));
    server.on("TPresupto.getRubroEgresoDispon", {{"RubroId", "21"}},
              Reply().table("result", kRubroCols, {{"21", "GASTOS", "T"}}).table("Disponibilidad", dspCols, {}));
    server.on("TPresupto.getRubroEgresoDispon", {{"RubroId", "2101"}},
              Reply()
                  .table("result", kRubroCols, {{"2101", "SUELDOS", "D"}})
                  .table("Disponibilidad", dspCols, {{8, 5000, 1200, -300, 3500}}));
    reply("TPresupto.ActualizarRegistroReserva",
          Reply().table("result", kLineCols, {line(2, 700)}).table("Documento", kDocCols, {doc(20, 1, "AC", 1600)}));
    TfrmBase* docm = openDocument();
    ASSERT_TRUE(docm);
    bool shownEditor = false;
    onModal("TfrmBudgetRegistrationsMovt", [&](TfrmBase& f) {
        shownEditor = true;
        EXPECT_EQ(f.Caption(), QStringLiteral("Registro"));
        EXPECT_EQ(find<TabSheet>(&f, "pnPagina")->Caption(), QStringLiteral(" Registro "));
        EXPECT_EQ(lastParams("TPresupto.getRegistroReserva"),
                  (QStringList{"Vigencia=2024", "ReservaId=20", "RegistroId=1", "TipoRsvId=R"}));
        TClientDataSet* reg = find<TClientDataSet>(&f, "tbRegistro");
        EXPECT_EQ(reg->FieldByName("ReservaId")->AsInteger(), 20);
        EXPECT_EQ(reg->FieldByName("CodigoSuc")->AsString(), QStringLiteral("001"));
        struct Case {
            const char* item;
            const char* message;
        };
        const Case cases[] = {
            {"9999", "El Rubro especificado no es un Rubro válido"},
            {"21", "El Rubro especificado no permite el registro de Disponibilidades al Presupuesto. Verifique que el rubro "
                   "este configurado como rubro de Detalle"},
            {"2102", "El Rubro especificado no fue encontrado en la Disponibilidad Presupuestal"},
            {"2101", ""},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.item);
            EXPECT_EQ(typeAndLeave(&f, "dbRubroId", QLatin1String(c.item)), QString::fromUtf8(c.message));
        }
        // The header's certificate, not the registration's number.
        EXPECT_EQ(lastParams("TPresupto.getRubroEgresoDispon"),
                  (QStringList{"Vigencia=2024", "DisponId=5", "SucursalId=1", "RubroId=2101"}));
        EXPECT_EQ(reg->FieldByName("CPCId")->AsInteger(), 8);
        EXPECT_EQ(reg->FieldByName("ValorREGDsp")->AsCurrency(), Currency::fromInt(1200));
        EXPECT_EQ(reg->FieldByName("ValorAJSDsp")->AsCurrency(), Currency::fromInt(-300));
        EXPECT_EQ(shown(f, "dbValorDSP"), QStringLiteral("5,000.00"));
        EXPECT_EQ(shown(f, "dbSaldoDSP"), QStringLiteral("3,500.00"));
        // The value must be above 0; more than is left is the server's to refuse.
        for (const char* bad : {"0", "-10"}) {
            typeAndLeave(&f, "dbValorReg", QLatin1String(bad));
            messages.clear();
            fd::clickButton(&f, "btAceptar");
            EXPECT_EQ(messages.texts().value(0), QStringLiteral("No se ha especificado un valor válido para el rubro")) << bad;
        }
        typeAndLeave(&f, "dbValorReg", "700");
        fd::clickButton(&f, "btAceptar");
    });
    ASSERT_TRUE(run(docm, "acNuevo"));
    EXPECT_TRUE(shownEditor);
    EXPECT_EQ(savedRecord("TPresupto.ActualizarRegistroReserva").value("ValorREG").toDouble(), 700);
    EXPECT_EQ(find<TClientDataSet>(docm, "tbDetalle")->RecordCount(), 2);
}

TEST_F(RegistrationLineTest, AnAdjustmentLineIsCheckedAgainstTheAdjustedRegistrationAndMayBeNegative)
{
    document(doc(30, 2, "AC", -50, 0, 0, 21));
    const int adjustment = 30;
    const QStringList rsvCols{"ValorREG:C", "ValorPAGReg:C", "ValorAJS:C", "SaldoREG:C"};
    reply("TPresupto.getRubroEgresoReserva", Reply().table("result", kRubroCols, {}).table("Reserva", rsvCols, {}));
    server.on("TPresupto.getRubroEgresoReserva", {{"RubroId", "21"}},
              Reply().table("result", kRubroCols, {{"21", "GASTOS", "T"}}).table("Reserva", rsvCols, {}));
    server.on("TPresupto.getRubroEgresoReserva", {{"RubroId", "2102"}},
              Reply().table("result", kRubroCols, {{"2102", "HONORARIOS", "D"}}).table("Reserva", rsvCols, {}));
    server.on("TPresupto.getRubroEgresoReserva", {{"RubroId", "2101"}},
              Reply().table("result", kRubroCols, {{"2101", "SUELDOS", "D"}}).table("Reserva", rsvCols, {{1000, 300, -100, 600}}));
    reply("TContable.getSucursalXCod", Reply().table("result", {"SucursalId:I", "NombreSuc"}, {}));
    server.on("TContable.getSucursalXCod", {{"CodigoSuc", "001"}},
              Reply().table("result", {"SucursalId:I", "NombreSuc"}, {{1, "PRINCIPAL"}}));
    reply("TPresupto.ActualizarRegistroReserva",
          Reply().table("result", kLineCols, {line(2, -50)}).table("Documento", kDocCols, {doc(30, 2, "AC", -100, 0, 0, 21)}));
    TfrmBase* docm = openDocument(adjustment);
    ASSERT_TRUE(docm);
    EXPECT_EQ(docm->Caption(), QStringLiteral("Ajuste Registro Presupuestale"));
    bool shownEditor = false;
    onModal("TfrmBudgetRegistrationsAjst", [&](TfrmBase& f) {
        shownEditor = true;
        EXPECT_EQ(find<TabSheet>(&f, "pnPagina")->Caption(), QStringLiteral(" Ajuste a Registro "));
        EXPECT_EQ(lastParams("TPresupto.getRegistroReserva"),
                  (QStringList{"Vigencia=2024", "ReservaId=30", "RegistroId=1", "TipoRsvId=A"}));
        // A new adjustment line has no branch of its own: the user gives it.
        TClientDataSet* reg = find<TClientDataSet>(&f, "tbRegistro");
        EXPECT_TRUE(reg->FieldByName("CodigoSuc")->AsString().isEmpty());
        EXPECT_EQ(typeAndLeave(&f, "dbCodigoSuc", "001"), QString());
        EXPECT_EQ(typeAndLeave(&f, "dbRubroId", "21"),
                  QStringLiteral("El Rubro especificado no permite el registro de Movimientos. Verifique que el rubro este "
                                 "configurado como rubro de Detalle"));
        EXPECT_EQ(typeAndLeave(&f, "dbRubroId", "2102"),
                  QStringLiteral("El Rubro especificado no fue encontrado en el Registro presupuestal"));
        EXPECT_EQ(typeAndLeave(&f, "dbRubroId", "2101"), QString());
        EXPECT_EQ(lastParams("TPresupto.getRubroEgresoReserva"),
                  (QStringList{"Vigencia=2024", "ReservaId=21", "SucursalId=1", "RubroId=2101"}));
        // A branch refused keeps the item; a branch found takes it away.
        EXPECT_EQ(typeAndLeave(&f, "dbCodigoSuc", "XX"), QStringLiteral("El código de sucursal especificado no fue encontrado"));
        EXPECT_EQ(reg->FieldByName("RubroId")->AsString(), QStringLiteral("2101"));
        EXPECT_EQ(typeAndLeave(&f, "dbCodigoSuc", "001"), QString());
        EXPECT_TRUE(reg->FieldByName("RubroId")->AsString().isEmpty());
        EXPECT_EQ(typeAndLeave(&f, "dbRubroId", "2101"), QString());
        EXPECT_EQ(reg->FieldByName("ValorPAGOt")->AsCurrency(), Currency::fromInt(300));
        EXPECT_EQ(shown(f, "dbSaldoREGOt"), QStringLiteral("600.00"));
        typeAndLeave(&f, "dbValorReg", "0");
        messages.clear();
        fd::clickButton(&f, "btAceptar");
        EXPECT_EQ(messages.texts().value(0), QStringLiteral("No se ha especificado un valor válido para el rubro"));
        typeAndLeave(&f, "dbValorReg", "-50");
        fd::clickButton(&f, "btAceptar");
    });
    ASSERT_TRUE(run(docm, "acNuevo"));
    EXPECT_TRUE(shownEditor);
    EXPECT_EQ(savedRecord("TPresupto.ActualizarRegistroReserva").value("ValorREG").toDouble(), -50);
}

} // namespace
} // namespace budgetregistrations
