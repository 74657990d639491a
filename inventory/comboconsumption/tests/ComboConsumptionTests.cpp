// "Consumo Facturación ": the invoice types of scopes FV, DV and ND unchecked, the note's
// type and the warehouse checked as typed (the number typed only for a type numbered by
// hand), what the run requires in order, the six parameters sent, the note reported, and
// the range moving on only after a run that went through.
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QLabel>

#include <memory>

#include <gtest/gtest.h>

namespace {

using formdriver::Reply;

class ComboConsumption : public moduletest::ModuleFixture {
protected:
    ComboConsumption() : ModuleFixture(QStringLiteral("COMBOCONSUMPTION.BPL")) {}

    void SetUp() override
    {
        clock = std::make_unique<ManualClock>(naive::dateTime(2024, 1, 31, 9, 0));
        scopedClock = std::make_unique<ScopedClock>(*clock);
        ModuleFixture::SetUp();
        reply("TContable.getPrefijosTiposDocXUsu",
              Reply().table("TiposDoc", {"TipoDocId:S4", "NombreTDoc", "Alcance:S2"},
                            {{"FV", "FACTURA DE VENTA", "FV"}, {"RC", "RECIBO DE CAJA", "RC"}, {"DV", "DEVOLUCION", "DV"},
                             {"ND", "NOTA DEBITO", "ND"}}));
        tipo("A");
        reply("TInventar.getBodegaXCod", Reply().table("result", {"BodegaId:I", "NombreBod"}, {{2, "FARMACIA"}}));
        reply("TInventar.GenerarNICombosFact",
              Reply().table("result", {"MovitoId:I", "TipoDocId:S4", "Documento:I"}, {{880, "NI", 45}}));
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        scopedClock.reset();
        clock.reset();
    }
    void tipo(const char* numeracion)
    {
        reply("TContable.getTipoDocumento",
              Reply().table("result", {"TipoDocId:S4", "NombreTDoc", "Numeracion:S1", "Alcance:S2"},
                            {{"NI", "NOTA DE INVENTARIO", numeracion, "NI"}}));
    }
    ProcessPanel* form()
    {
        auto* p = dynamic_cast<ProcessPanel*>(open(QStringLiteral("TfrmComboConsumptionView")));
        EXPECT_TRUE(p);
        return p;
    }
    QString ran(ProcessPanel* p)
    {
        messages.clear();
        try {
            p->run(0);
        } catch (const AppError& e) {
            return e.message();
        }
        return QString();
    }
    static DateEdit* date(ProcessPanel* p, const char* name) { return find<DateEdit>(p, QString::fromLatin1(name)); }

    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
};

TEST_F(ComboConsumption, ItStartsTodayWithTheInvoiceTypesUnchecked)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Caption(), QStringLiteral("Consumo Facturación "));
    EXPECT_EQ(date(p, "edFechaIni")->Date(), naive::dateTime(2024, 1, 31));
    EXPECT_EQ(date(p, "edFechaDoc")->Date(), naive::dateTime(2024, 1, 31));
    auto* tipos = find<CheckListBox>(p, "clTiposDoc");
    ASSERT_EQ(tipos->count(), 3);
    EXPECT_EQ(tipos->item(0)->text(), QStringLiteral("FV - FACTURA DE VENTA"));
    EXPECT_EQ(tipos->item(1)->text(), QStringLiteral("DV - DEVOLUCION"));
    EXPECT_EQ(tipos->checkedCodes(), QStringList());
    EXPECT_EQ(tipos->summaryText(), QStringLiteral("Todos los Tipos de Factura"));
    EXPECT_FALSE(find<CalcEdit>(p, "edDocumento")->isEnabled());
    EXPECT_EQ(p->FocusCtl(), find<QWidget>(p, "edTipoDocId"));
}

TEST_F(ComboConsumption, TheTypeAndTheWarehouseAreCheckedAndAManualTypeAsksItsNumber)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    reply("TContable.getTipoDocumento", Reply().table("result", {"TipoDocId:S4", "NombreTDoc", "Numeracion:S1"}, {}));
    EXPECT_EQ(typeAndLeave(p, "edTipoDocId", "XX"), QStringLiteral("El Tipo de Documento especificado no es válido"));
    EXPECT_TRUE(find<QLabel>(p, "lbTipoDocId")->text().isEmpty());
    tipo("M");
    EXPECT_EQ(typeAndLeave(p, "edTipoDocId", "NI"), QString());
    EXPECT_EQ(lastParams("TContable.getTipoDocumento"), QStringList{"TipoDocId=NI"});
    EXPECT_EQ(find<QLabel>(p, "lbTipoDocId")->text(), QStringLiteral("NOTA DE INVENTARIO"));
    EXPECT_TRUE(find<CalcEdit>(p, "edDocumento")->isEnabled());
    tipo("A");
    EXPECT_EQ(typeAndLeave(p, "edTipoDocId", "NI"), QString());
    EXPECT_FALSE(find<CalcEdit>(p, "edDocumento")->isEnabled());

    reply("TInventar.getBodegaXCod", Reply().table("result", {"BodegaId:I", "NombreBod"}, {}));
    EXPECT_EQ(typeAndLeave(p, "edBodegaId", "B9"), QStringLiteral("El código de bodega especificado no es una bodega válida"));
    EXPECT_EQ(find<LookupComboBox>(p, "edBodegaId")->Tag(), 0);
    reply("TInventar.getBodegaXCod", Reply().table("result", {"BodegaId:I", "NombreBod"}, {{2, "FARMACIA"}}));
    EXPECT_EQ(typeAndLeave(p, "edBodegaId", "B02"), QString());
    EXPECT_EQ(find<LookupComboBox>(p, "edBodegaId")->Tag(), 2);
    EXPECT_EQ(find<QLabel>(p, "lbBodegaId")->text(), QStringLiteral("FARMACIA"));
}

TEST_F(ComboConsumption, TheRunRequiresItsValuesInOrderAndSendsTheSixParameters)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    date(p, "edFechaIni")->clear();
    EXPECT_EQ(ran(p), QStringLiteral("No se ha especificado la Fecha Inicial de Facturación"));
    date(p, "edFechaIni")->setDate(naive::dateTime(2024, 1, 1));
    date(p, "edFechaDoc")->clear();
    EXPECT_EQ(ran(p), QStringLiteral("No se ha especificado la Fecha para generar la Nota de Inventario"));
    date(p, "edFechaDoc")->setDate(naive::dateTime(2024, 1, 31));
    EXPECT_EQ(ran(p), QStringLiteral("No se ha especificado el Tipo de Documento para la Nota de Inventario"));
    tipo("M");
    EXPECT_EQ(typeAndLeave(p, "edTipoDocId", "NI"), QString());
    EXPECT_EQ(ran(p), QStringLiteral("No se ha especificado el número de Documento para la Nota de Inventario"));
    EXPECT_TRUE(calls("TInventar.GenerarNICombosFact").isEmpty());
    find<CalcEdit>(p, "edDocumento")->setValue(45);
    auto* tipos = find<CheckListBox>(p, "clTiposDoc");
    tipos->setChecked(2, true);
    tipos->setChecked(0, true);
    EXPECT_EQ(typeAndLeave(p, "edBodegaId", "B02"), QString());
    EXPECT_EQ(ran(p), QString());
    EXPECT_EQ(lastParams("TInventar.GenerarNICombosFact"),
              (QStringList{QStringLiteral("FechaIni=%1").arg(naive::dateTime(2024, 1, 1).toSecsSinceEpoch()),
                           QStringLiteral("FechaDoc=%1").arg(naive::dateTime(2024, 1, 31).toSecsSinceEpoch()), "TipoDocId=NI",
                           "Documento=45", "TiposDoc='FV','ND'", "BodegaId=2"}));
    EXPECT_EQ(p->lastMessage(), QStringLiteral("Se creó la Nota de Inventario NI - 45"));
    // The range moves on: 31 January leaves both dates at 1 February.
    EXPECT_EQ(date(p, "edFechaIni")->Date(), naive::dateTime(2024, 2, 1));
    EXPECT_EQ(date(p, "edFechaDoc")->Date(), naive::dateTime(2024, 2, 1));
}

// A type code holding a quote reaches the server doubled inside its quotes, never
// closing the list early.
TEST_F(ComboConsumption, ACheckedTypeWithAQuoteIsSentDoubled)
{
    reply("TContable.getPrefijosTiposDocXUsu",
          Reply().table("TiposDoc", {"TipoDocId:S4", "NombreTDoc", "Alcance:S2"},
                        {{"F'V", "FACTURA O'HARA", "FV"}, {"ND", "NOTA DEBITO", "ND"}}));
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    EXPECT_EQ(typeAndLeave(p, "edTipoDocId", "NI"), QString());
    auto* tipos = find<CheckListBox>(p, "clTiposDoc");
    ASSERT_EQ(tipos->count(), 2);
    tipos->setChecked(0, true);
    tipos->setChecked(1, true);
    EXPECT_EQ(ran(p), QString());
    EXPECT_TRUE(lastParams("TInventar.GenerarNICombosFact").contains(QStringLiteral("TiposDoc='F''V','ND'")));
}

TEST_F(ComboConsumption, NothingToConsumeSaysNothingYetMovesOnAndARefusalStays)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    EXPECT_EQ(typeAndLeave(p, "edTipoDocId", "NI"), QString());
    reply("TInventar.GenerarNICombosFact", Reply().table("result", {"MovitoId:I", "TipoDocId:S4", "Documento:I"}, {{0, "", 0}}));
    EXPECT_EQ(ran(p), QString());
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(p->lastMessage().isEmpty());
    // No type checked, no warehouse: empty and 0; an automatic number still goes as its text.
    EXPECT_EQ(lastParams("TInventar.GenerarNICombosFact").mid(2),
              (QStringList{"TipoDocId=NI", "Documento=0", "TiposDoc=", "BodegaId=0"}));
    EXPECT_EQ(date(p, "edFechaIni")->Date(), naive::dateTime(2024, 2, 1));

    server.on("TInventar.GenerarNICombosFact", StandInReply::exception(QStringLiteral("Bodega sin existencias")));
    EXPECT_EQ(ran(p), QStringLiteral("Server Error: Bodega sin existencias"));
    EXPECT_EQ(date(p, "edFechaIni")->Date(), naive::dateTime(2024, 2, 1));
    EXPECT_EQ(date(p, "edFechaDoc")->Date(), naive::dateTime(2024, 2, 1));
}

} // namespace
