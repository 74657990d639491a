// The capitated and multi-user invoice header: the open cash box a new one needs, the
// defaults, the checks of its codes, the required values in order, modify and annul.
#include "health/healthinvoices/tests/dialogs/DialogFixture.h"

#include "platform/system/SystemInfo.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>

namespace healthinv {

namespace {

class CaptDialog : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,FEC=S"));
        insurerHeaderReplies(server, "THospital.GetFacturaVentaHSPTIng", {captRow()});
        reply(QStringLiteral("THospital.ActualizarFacturaCapita"), Reply().table(QStringLiteral("result"), kCaptCols, {captRow()}).json());
        reply(QStringLiteral("THospital.AnularFacturaHSP"), Reply().table(QStringLiteral("result"), kCaptCols, {captRow("AN")}).json());
    }
    const QStringList kNew{"TipoFactura=C", "Operacion=0", "TipoDocId=", "Documento=0"};
};

TEST_F(CaptDialog, WithoutAnOpenCashBoxNoHeaderOpensForAnyKind)
{
    server.on(QStringLiteral("TContable.getMiCajaActiva"), Reply().table(QStringLiteral("result"), {"CajaId:I"}, {}).json());
    for (const char* kind : {"C", "M"}) {
        bool shown = false;
        createError.clear();
        const QStringList got = runModal(QStringLiteral("TfrmHealthInvoicesCapt"),
                                         {QStringLiteral("TipoFactura=") + QLatin1String(kind), "Operacion=0"},
                                         [&shown](TfrmBase&) { shown = true; });
        EXPECT_FALSE(shown) << kind;
        EXPECT_TRUE(got.isEmpty());
        EXPECT_EQ(createError,
                  QStringLiteral("No es posible Crear la Factura. No tiene una CAJA abierta para este puesto de trabajo (")
                      + SystemInfo::computerName() + QLatin1Char(')'));
        EXPECT_FALSE(anyAlive(QStringLiteral("TfrmHealthInvoicesCapt"))) << "nothing half open is left";
    }
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getMiCajaActiva")), QStringList{"PCName=" + SystemInfo::computerName()});
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarFacturaCapita")).isEmpty());
}

TEST_F(CaptDialog, ANewHeaderTakesTheSessionsDefaultsAndRefusesWhatDoesNotFit)
{
    workParam(QStringLiteral("SedeId"), 2);
    workParam(QStringLiteral("CodigoSede"), QStringLiteral("S02"));
    workParam(QStringLiteral("SUCURSALID"), 4);
    workParam(QStringLiteral("TIPOSERID"), QStringLiteral("A"));
    runModal(QStringLiteral("TfrmHealthInvoicesCapt"), kNew, [this](TfrmBase& f) {
        EXPECT_EQ(value(f, "FechaDoc"), naive::today().toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_EQ(value(f, "TipoFactura"), QStringLiteral("C"));
        EXPECT_EQ(value(f, "TipoAtenId"), QStringLiteral("C"));
        EXPECT_EQ(value(f, "Estado"), QStringLiteral("AC"));
        EXPECT_EQ(value(f, "PuestoPC"), SystemInfo::computerName());
        EXPECT_EQ(value(f, "SedeId"), QStringLiteral("2"));
        EXPECT_EQ(value(f, "SucursalId"), QStringLiteral("4"));
        EXPECT_EQ(value(f, "TipoSerId"), QStringLiteral("A"));
        EXPECT_EQ(table(&f, "tbFactura")->RecordCount(), 1);
        EXPECT_EQ(value(f, "TipoDocId"), QString()) << "the load's rows are not kept";
        expectNumberBesideType(f);

        struct Case {
            const char* control;
            const char* text;
            const char* error;
        };
        for (const Case& c : {Case{"dbTipoDocId", "NC", "El tipo de documento especificado no corresponde a Factura de venta"},
                              Case{"dbTipoDocId", "FX", "El tipo de Factura especificado no corresponde a Factura de venta"},
                              Case{"dbTipoDocId", "ZZ", "El tipo de documento especificado no es válido"},
                              Case{"dbTipoDocId", "", ""},
                              Case{"dbCodigoFdo", "PAR000", "No está permitido el uso de la Entidad PAR000 - PARTICULARES"},
                              Case{"dbCodigoFdo", "", ""}}) {
            const int before = calls(QStringLiteral("THospital.getEntidadXCodigo")).size();
            EXPECT_EQ(typeAndLeave(&f, QLatin1String(c.control), QLatin1String(c.text)), QString::fromUtf8(c.error)) << c.text;
            EXPECT_EQ(calls(QStringLiteral("THospital.getEntidadXCodigo")).size(), before) << "PAR000 is refused before any call";
        }
        // Manual numbering enables the number and makes it required.
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("FM")), QString());
        EXPECT_TRUE(w(f, "dbDocumento")->isEnabled());
        EXPECT_EQ(acceptRefused(f), QStringLiteral("No se ha especificado el Número de Factura"));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("FC")), QString());
        EXPECT_FALSE(w(f, "dbDocumento")->isEnabled());
        EXPECT_EQ(value(f, "CodigoBod"), QStringLiteral("B01")) << "the type's warehouse";
    });
}

TEST_F(CaptDialog, TheSaveAsksEachValueInOrderAndSendsTheHeader)
{
    const QStringList got = runModal(QStringLiteral("TfrmHealthInvoicesCapt"), kNew, [this](TfrmBase& f) {
        struct Step {
            const char* missing;
            const char* control;
            const char* text;
        };
        for (const Step& s : {Step{"No se ha especificado el tipo de Factura", "dbTipoDocId", "FC"},
                              Step{"No se ha especificado la sede en la cual se Factura", "dbCodigoSede", "S02"},
                              Step{"No se ha especificado la Entidad / Aseguradora", "dbCodigoFdo", "EPS01"},
                              Step{"No se ha seleccionado un contrato para el registro del paciente", "dbContratoNro", "C-2024-01"}}) {
            EXPECT_EQ(acceptRefused(f), QString::fromUtf8(s.missing));
            EXPECT_EQ(QApplication::focusWidget(), w(f, s.control)) << s.control;
            EXPECT_EQ(typeAndLeave(&f, QLatin1String(s.control), QLatin1String(s.text)), QString());
        }
        EXPECT_EQ(value(f, "EntidadId"), QStringLiteral("8"));
        EXPECT_EQ(value(f, "ContratoId"), QStringLiteral("5"));
        accept(f);
    });
    EXPECT_EQ(lastParamNames(QStringLiteral("THospital.ActualizarFacturaCapita")), (QStringList{"Registro", "Operacion"}));
    const QVariantMap saved = savedRecord(QStringLiteral("THospital.ActualizarFacturaCapita"));
    EXPECT_EQ(saved.value(QStringLiteral("TipoDocId")).toString(), QStringLiteral("FC"));
    EXPECT_EQ(saved.value(QStringLiteral("SedeId")).toInt(), 2);
    EXPECT_EQ(saved.value(QStringLiteral("TerceroId")).toInt(), 77);
    EXPECT_EQ(got, (QStringList{"Factura", "Operacion=0"}));
}

TEST_F(CaptDialog, ModifyKeepsTheTypeNumberAndWarehouseAndAMultiUserHeaderSaysSo)
{
    runModal(QStringLiteral("TfrmHealthInvoicesCapt"), {"TipoFactura=M", "Operacion=1", "TipoDocId=FC", "Documento=300"},
             [this](TfrmBase& f) {
                 EXPECT_TRUE(calls(QStringLiteral("TContable.getMiCajaActiva")).isEmpty());
                 EXPECT_EQ(lastParams(QStringLiteral("THospital.GetFacturaVentaHSPTIng")),
                           (QStringList{"TipoDocId=FC", "Documento=300"}));
                 for (const char* name : {"dbTipoDocId", "dbDocumento", "dbCodigoBod"})
                     EXPECT_FALSE(w(f, name)->isEnabled()) << name;
                 for (const char* name : {"dbCodigoSede", "dbCodigoFdo", "dbContratoNro", "dbFechaIni", "dbFechaFin"})
                     EXPECT_TRUE(w(f, name)->isEnabled()) << name;
                 EXPECT_EQ(f.Caption(), QStringLiteral("Factura Multiusuario "));
                 EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbFechaIni"))->text(), QStringLiteral("Facturas desde :"));
             });
    // A closed header is shown, not changed.
    reply(QStringLiteral("THospital.GetFacturaVentaHSPTIng"), Reply().table(QStringLiteral("result"), kCaptCols, {captRow("CE")}).json());
    runModal(QStringLiteral("TfrmHealthInvoicesCapt"), {"TipoFactura=C", "Operacion=1", "TipoDocId=FC", "Documento=300"},
             [](TfrmBase& f) {
                 EXPECT_FALSE(w(f, "btAceptar")->isEnabled());
                 EXPECT_FALSE(w(f, "pcCaptura")->isEnabled());
             });
}

TEST_F(CaptDialog, AnAnnulmentNeedsACauseOfAnyLength)
{
    const QStringList got = runModal(QStringLiteral("TfrmHealthInvoicesCapt"),
                                     {"TipoFactura=C", "Operacion=3", "TipoDocId=FC", "Documento=300"}, [this](TfrmBase& f) {
                                         EXPECT_EQ(f.Caption(), QStringLiteral("Anular Factura Capitada?"));
                                         EXPECT_TRUE(w(f, "pnAnular")->isVisible());
                                         EXPECT_EQ(acceptRefused(f), QStringLiteral("No se ha especificado la Causa de la Anulación"));
                                         fd::find<Memo>(&f, QStringLiteral("mmCausaAnul"))->setPlainText(QStringLiteral("X"));
                                         accept(f);
                                     });
    EXPECT_EQ(lastParams(QStringLiteral("THospital.AnularFacturaHSP")),
              (QStringList{"TipoDocId=FC", "Documento=300", "CausaAnul=X"}));
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarFacturaCapita")).isEmpty());
    EXPECT_EQ(got, (QStringList{"Factura", "Operacion=1"}));
}

// An annulment is sent once: a list failing with the annulled header leaves no dialog
// open for a second Aceptar that would annul the invoice again.
TEST_F(CaptDialog, AnAnnulmentMadeClosesItsDialogEvenWhenTheListFailsWithIt)
{
    const bool open = leftOpenWhenTheOpenerFails(QStringLiteral("TfrmHealthInvoicesCapt"),
                                                 {"TipoFactura=C", "Operacion=3", "TipoDocId=FC", "Documento=300"}, [](TfrmBase& f) {
                                                     fd::find<Memo>(&f, QStringLiteral("mmCausaAnul"))->setPlainText(QStringLiteral("X"));
                                                     accept(f);
                                                 });
    EXPECT_FALSE(open) << "the dialog of an annulment the server made stayed open";
    EXPECT_EQ(calls(QStringLiteral("THospital.AnularFacturaHSP")).size(), 1);
    EXPECT_EQ(messages.texts().filter(QStringLiteral("El llamador no pudo tomar el resultado.")).size(), 1)
        << messages.texts().join('\n').toStdString();
}

} // namespace
} // namespace healthinv
