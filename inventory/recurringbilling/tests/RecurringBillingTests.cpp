// "Facturación Periódica": the dates it starts from and the invoice types of scope "FV"; the
// codes checked as typed, the due date shown only for a credit payment form; what the run
// requires, in order; the parameter record sent; and the report of the run, a message
// when nothing was issued, otherwise the file "Facturas_<n>.txt" opened.
#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QFile>
#include <QLabel>

#include <memory>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QStringList kRunCols{"TipoDocId:S4", "Documento:I", "NumeroNit:S20", "NombreTerc", "ContratoId:I", "ContratoNro:S20",
                           "msgError:S250"};

class RecurringBilling : public moduletest::ModuleFixture {
protected:
    RecurringBilling() : ModuleFixture(QStringLiteral("RECURRINGBILLING.BPL")) {}

    void SetUp() override
    {
        clock = std::make_unique<ManualClock>(naive::dateTime(2024, 3, 15, 9, 0));
        scopedClock = std::make_unique<ScopedClock>(*clock);
        ModuleFixture::SetUp();
        DesktopService::setInstance(&desktop);
        reply("TContable.getTiposDocumento",
              Reply().table("result", {"TipoDocId:S4", "NombreTDoc"}, {{"FV", "FACTURA DE VENTA"}, {"FE", "FACTURA ELECTRONICA"}}));
        reply("TInventar.getPlantillaXCodigo", Reply().table("result", {"PlantillaId:I", "NombrePlan"}, {{4, "ARRIENDOS"}}));
        formaPago(3);
        reply("TInventar.getContratoXNro", Reply().table("result", {"ContratoId:I", "NombreTerc"}, {{17, "CLINICA DEL NORTE"}}));
        reply("TInventar.FacturarContratos", Reply().table("result", kRunCols, {}));
    }
    void TearDown() override
    {
        DesktopService::setInstance(nullptr);
        ModuleFixture::TearDown();
        scopedClock.reset();
        clock.reset();
    }
    void formaPago(int tipoCta)
    {
        reply("TInventar.getFormaPagoXCod",
              Reply().table("result", {"FormaPagId:I", "NombrePago", "TipoCtaId:I"}, {{9, tipoCta == 3 ? "CREDITO 30" : "CONTADO", tipoCta}}));
    }
    ProcessPanel* form()
    {
        auto* p = dynamic_cast<ProcessPanel*>(open(QStringLiteral("TfrmRecurringBillingView")));
        EXPECT_TRUE(p);
        return p;
    }
    // Everything the run requires, typed.
    void fill(ProcessPanel* p)
    {
        EXPECT_EQ(typeAndLeave(p, "edPlantillaId", "ARR"), QString());
        find<ImageComboBox>(p, "cbTipoDocId")->setItemIndex(1);
        EXPECT_EQ(typeAndLeave(p, "edFormaPagId", "30"), QString());
        find<Memo>(p, "edDescripcion")->setText(QStringLiteral("CANON DE ARRIENDO MARZO"));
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

    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
    RecordingDesktopService desktop;
};

TEST_F(RecurringBilling, ItStartsFromTodayAndAWeekLaterWithTheSalesInvoiceTypes)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Caption(), QStringLiteral("Facturación Periódica"));
    EXPECT_EQ(lastParams("TContable.getTiposDocumento"), QStringList{"Alcance=FV"});
    EXPECT_EQ(find<DateEdit>(p, "edFechaDoc")->Date(), naive::dateTime(2024, 3, 15));
    EXPECT_EQ(find<DateEdit>(p, "edVencimiento")->Date(), naive::dateTime(2024, 3, 22));
    auto* tipo = find<ImageComboBox>(p, "cbTipoDocId");
    ASSERT_EQ(tipo->count(), 2);
    EXPECT_EQ(tipo->itemText(1), QStringLiteral("FE"));
    tipo->setItemIndex(1);
    EXPECT_EQ(find<QLabel>(p, "lbTipoDocId")->text(), QStringLiteral("FACTURA ELECTRONICA"));
    EXPECT_EQ(find<LookupComboBox>(p, "edTipoDoc")->text(), QStringLiteral("FE"));
    EXPECT_EQ(p->FocusCtl(), find<QWidget>(p, "edPlantillaId"));
}

TEST_F(RecurringBilling, TheCodesAreCheckedAndTheDueDateFollowsThePaymentForm)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    struct Refusal {
        const char* box;
        const char* method;
        QStringList cols;
        const char* message;
    };
    for (const Refusal& r : {Refusal{"edPlantillaId", "TInventar.getPlantillaXCodigo", {"PlantillaId:I", "NombrePlan"},
                                     "El código de Plantilla de Facturación especificado no es válido"},
                             Refusal{"edFormaPagId", "TInventar.getFormaPagoXCod", {"FormaPagId:I", "NombrePago", "TipoCtaId:I"},
                                     "La forma de pago especificada no es una forma de pago válida"},
                             Refusal{"edContratoId", "TInventar.getContratoXNro", {"ContratoId:I", "NombreTerc"},
                                     "El número de contrato especificado no es válido"}}) {
        SCOPED_TRACE(r.box);
        reply(QString::fromLatin1(r.method), Reply().table("result", r.cols, {}));
        EXPECT_EQ(typeAndLeave(p, r.box, "X9"), QString::fromUtf8(r.message));
        EXPECT_EQ(find<LookupComboBox>(p, r.box)->Tag(), 0);
        // A refused code keeps the focus until it is put right or taken away.
        EXPECT_EQ(typeAndLeave(p, r.box, QString()), QString());
    }
    reply("TInventar.getContratoXNro", Reply().table("result", {"ContratoId:I", "NombreTerc"}, {{17, "CLINICA DEL NORTE"}}));
    EXPECT_EQ(typeAndLeave(p, "edContratoId", "C-17"), QString());
    EXPECT_EQ(lastParams("TInventar.getContratoXNro"), QStringList{"ContratoNro=C-17"});
    EXPECT_EQ(find<QLabel>(p, "lbContratoId")->text(), QStringLiteral("CLINICA DEL NORTE"));

    formaPago(1);
    EXPECT_EQ(typeAndLeave(p, "edFormaPagId", "01"), QString());
    EXPECT_EQ(find<QLabel>(p, "lbFormaPagId")->text(), QStringLiteral("CONTADO"));
    EXPECT_FALSE(find<DateEdit>(p, "edVencimiento")->isVisibleTo(p));
    formaPago(3);
    EXPECT_EQ(typeAndLeave(p, "edFormaPagId", "30"), QString());
    EXPECT_TRUE(find<DateEdit>(p, "edVencimiento")->isVisibleTo(p));
    EXPECT_TRUE(find<QLabel>(p, "lbVencimiento")->isVisibleTo(p));
}

TEST_F(RecurringBilling, TheRunRequiresItsValuesInOrderAndSendsTheParameterRecord)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    EXPECT_EQ(ran(p), QStringLiteral("No se ha especificado la plantilla de Facturación"));
    EXPECT_EQ(typeAndLeave(p, "edPlantillaId", "ARR"), QString());
    EXPECT_EQ(ran(p), QStringLiteral("No se ha especificado el tipo de Factura a Generar"));
    find<ImageComboBox>(p, "cbTipoDocId")->setItemIndex(0);
    find<DateEdit>(p, "edFechaDoc")->clear();
    EXPECT_EQ(ran(p), QStringLiteral("No se ha especificado la fecha de la Factura"));
    find<DateEdit>(p, "edFechaDoc")->setDate(naive::dateTime(2024, 3, 31));
    EXPECT_EQ(ran(p), QStringLiteral("No se ha especificado la forma de pago"));
    // A cash payment form hides the due date, which still goes.
    formaPago(1);
    EXPECT_EQ(typeAndLeave(p, "edFormaPagId", "01"), QString());
    EXPECT_EQ(ran(p), QStringLiteral("No se ha especificado la descripción para las facturas"));
    EXPECT_TRUE(calls("TInventar.FacturarContratos").isEmpty());
    find<Memo>(p, "edDescripcion")->setText(QStringLiteral("CANON DE ARRIENDO MARZO"));
    EXPECT_EQ(ran(p), QString());
    ASSERT_EQ(calls("TInventar.FacturarContratos").size(), 1);
    EXPECT_EQ(lastParamNames("TInventar.FacturarContratos"), QStringList{"Params"});
    const StandInRequest sent = calls("TInventar.FacturarContratos").last();
    EXPECT_EQ(moduletest::sentField(sent, "PlantillaId").toInt(), 4);
    EXPECT_EQ(moduletest::sentField(sent, "FormaPagId").toInt(), 9);
    EXPECT_EQ(moduletest::sentField(sent, "ContratoId").toInt(), 0);
    EXPECT_EQ(moduletest::sentField(sent, "TipoDocId").toString(), QStringLiteral("FV"));
    EXPECT_EQ(moduletest::sentField(sent, "FechaDoc").toLongLong(), naive::dateTime(2024, 3, 31).toSecsSinceEpoch());
    EXPECT_EQ(moduletest::sentField(sent, "Vencimiento").toLongLong(), naive::dateTime(2024, 3, 22).toSecsSinceEpoch());
    EXPECT_EQ(moduletest::sentField(sent, "Descripcion").toString(), QStringLiteral("CANON DE ARRIENDO MARZO"));
    // Nothing issued: the message, no file.
    EXPECT_EQ(p->lastMessage(), QStringLiteral("No se encontró facturas pendientes de generar para el periodo especificado"));
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(RecurringBilling, WhatWasIssuedGoesToAFileThatASecondRunReplaces)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    fill(p);
    reply("TInventar.FacturarContratos",
          Reply().table("result", kRunCols,
                        {{"FE", 501, "900100", "CLINICA DEL NORTE", 17, "C-17", ""},
                         {"FE", 502, "800200", "IPS SUR", 0, "", ""},
                         {"FE", 0, "700300", "LABORATORIO ANDINO", 21, "C-21", "El cliente no tiene forma de pago"}}));
    EXPECT_EQ(ran(p), QString());
    const QString file = GetTempDirectory() + QStringLiteral("Facturas_1.txt");
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("FE-501  CLIENTE: 900100 CLINICA DEL NORTE  CONTRATO: C-17\r\n"
                                          "FE-502  CLIENTE: 800200 IPS SUR\r\n"
                                          "FE-0  CLIENTE: 700300 LABORATORIO ANDINO  CONTRATO: C-21  ERROR: El cliente no tiene forma "
                                          "de pago\r\n"));
    saved.close();
    EXPECT_EQ(desktop.opened, QStringList{file});
    EXPECT_TRUE(p->lastMessage().isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty());

    reply("TInventar.FacturarContratos", Reply().table("result", kRunCols, {{"FE", 503, "900100", "CLINICA DEL NORTE", 0, "", ""}}));
    EXPECT_EQ(ran(p), QString());
    QFile again(file);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("FE-503  CLIENTE: 900100 CLINICA DEL NORTE\r\n"));
    EXPECT_FALSE(QFile::exists(GetTempDirectory() + QStringLiteral("Facturas_2.txt")));

    // Refused: nothing written, every box as it was.
    server.on("TInventar.FacturarContratos", StandInReply::exception(QStringLiteral("Plantilla inactiva")));
    EXPECT_EQ(ran(p), QStringLiteral("Server Error: Plantilla inactiva"));
    EXPECT_EQ(desktop.opened.size(), 2);
    EXPECT_EQ(find<LookupComboBox>(p, "edPlantillaId")->text(), QStringLiteral("ARR"));
    EXPECT_EQ(find<Memo>(p, "edDescripcion")->Text(), QStringLiteral("CANON DE ARRIENDO MARZO"));
}

} // namespace
