// The voucher list's search dialog: the criteria it hands back and in which order, its
// checks of the third party and the type, and the scope of the type look-up.
#include "accounting/accountingvouchers/tests/VoucherFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QElapsedTimer>
#include <QPushButton>

namespace avtest {
namespace {

class VoucherSearch : public VoucherFixture {
protected:
    void SetUp() override
    {
        VoucherFixture::SetUp();
        workParam(QStringLiteral("FechaFin"), naive::dateTime(2024, 3, 31));
        reply(QStringLiteral("TContable.getTerceroXNit"),
              Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc:S120"}, {{7, "ACME S.A."}}));
        server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("900")}},
                  Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc:S120"}, {}));
        reply(QStringLiteral("TContable.getTipoDocumento"),
              Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "NombreTDoc:S60", "Alcance:S2"}, {}));
        server.on(QStringLiteral("TContable.getTipoDocumento"), {{QStringLiteral("TipoDocId"), QStringLiteral("NC")}},
                  Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "NombreTDoc:S60", "Alcance:S2"},
                                {{"NC", "NOTA CONTABLE", "CG"}}));
    }
    static void accept(TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btAceptar")); }
};

TEST_F(VoucherSearch, TheCriteriaInOrder)
{
    const QStringList defaults{"ALCANCE=",    "FECHAINI=01/03/2024", "FECHAFIN=31/03/2024", "TIPODOCID=",
                               "DOCUMENTO=0", "DOCFINAL=0",          "TERCEROID=0",         "DESCRIPCION="};
    EXPECT_EQ(runModal(QStringLiteral("TfrmAccountingVouchersFind"), {}, [](TfrmBase& f) {
                  EXPECT_EQ(f.Caption(), "Buscar Documentos");
                  accept(f);
              }),
              defaults);
    const QStringList chosen = runModal(QStringLiteral("TfrmAccountingVouchersFind"), {}, [](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edTipoDocId"), QStringLiteral("NC")), "");
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbTipoDocId"))->text(), "NOTA CONTABLE");
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edTerceroId"), QStringLiteral("800")), "");
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbTerceroId"))->text(), "ACME S.A.");
        fd::find<LargeIntSpinEdit>(&f, QStringLiteral("edDocumento"))->setValue(10);
        fd::find<TextEdit>(&f, QStringLiteral("edDescripcion"))->setText(QStringLiteral("PAGO"));
        fd::find<SpinEdit>(&f, QStringLiteral("edRegistros"))->setValueByCode(50);
        fd::find<ImageComboBox>(&f, QStringLiteral("cbEstado"))->setItemIndex(3);
        for (const char* date : {"edFecIni", "edFecFin"})
            fd::find<DateEdit>(&f, QLatin1String(date))->clear();
        accept(f);
    });
    EXPECT_EQ(chosen, (QStringList{"ALCANCE=", "TIPODOCID=NC", "DOCUMENTO=10", "DOCFINAL=0", "TERCEROID=7",
                                   "DESCRIPCION=PAGO", "REGISTROS=50", "ESTADO=AN"}));
}

TEST_F(VoucherSearch, ThirdPartyAndTypeAreChecked)
{
    const QStringList got = runModal(QStringLiteral("TfrmAccountingVouchersFind"), {}, [](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edTipoDocId"), QStringLiteral("ZZ")),
                  "El Tipo de Documento especificado no es válido");
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edTipoDocId"), QString()), "");
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edTerceroId"), QStringLiteral("900")),
                  "El Número de Identificación especificado no es válido");
        // A valid third party, then cleared: none again.
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edTerceroId"), QStringLiteral("800")), "");
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edTerceroId"), QString()), "");
        accept(f);
    });
    EXPECT_TRUE(got.contains("TERCEROID=0")) << s(got.join(' '));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTerceroXNit")), QStringList{"NumeroNit=800"});
}

TEST_F(VoucherSearch, AScopeRestrictsTheTypeLookUp)
{
    reply(QStringLiteral("TContable.getTipoDocFind"), Reply().table(QStringLiteral("result"), {"TipoDocId:S4"}, {}));
    const QStringList got = runModal(QStringLiteral("TfrmAccountingVouchersFind"), {"ALCANCE=FC"}, [&](TfrmBase& f) {
        fd::typeText(fd::find<LookupComboBox>(&f, QStringLiteral("edTipoDocId")), QStringLiteral("F"));
        QElapsedTimer wait;
        wait.start();
        while (calls(QStringLiteral("TContable.getTipoDocFind")).isEmpty() && wait.elapsed() < 3000)
            fd::processEvents();
        EXPECT_TRUE(lastParams(QStringLiteral("TContable.getTipoDocFind")).contains("Alcance='FC'"))
            << s(lastParams(QStringLiteral("TContable.getTipoDocFind")).join(' '));
        f.Close(mrCancel);
    });
    EXPECT_TRUE(got.isEmpty());
}

} // namespace
} // namespace avtest
