// The header editor of a payment definitive: the source registration (closed, its fields
// read whatever their spelling), the payable document as typed, the picked documents, and
// what "Documentos" the save sends.
#include "budget/paymentdefinitives/tests/PaymentFixture.h"

#include "platform/widgets/Editors.h"

#include <QAbstractButton>
#include <QLabel>

namespace paymentdefinitives {
namespace {

class PaymentHeaderTest : public PaymentFixture {
protected:
    void SetUp() override
    {
        PaymentFixture::SetUp();
        reply("TPresupto.getDefPago", Reply()
                                          .table("result", kDocCols, {doc(15, "AC")})
                                          .table("Documentos", {"TipoDocId:S4", "Documento:I"}, {}));
        reply("TPresupto.ActualizarDefPago", Reply().table("result", kDocCols, {doc(21, "AC")}));
    }
    TfrmBase* openEditor(int operacion, const char* tipo = "P", int id = 0)
    {
        return open("TfrmPaymentDefinitivesEdit", {QStringLiteral("Operacion=%1").arg(operacion), "Vigencia=2024",
                                                   QStringLiteral("TipoPagId=") + tipo, QStringLiteral("DefPagoId=%1").arg(id)});
    }
    static TClientDataSet* header(TfrmBase* f) { return find<TClientDataSet>(f, "tbDocumento"); }
    QList<QVariantMap> sentDocuments() const { return fd::tableRows(calls("TPresupto.ActualizarDefPago").last().param("Documentos")); }
};

TEST_F(PaymentHeaderTest, TheRegistrationMustBeClosedAndBringsItsFieldsWhateverTheirSpelling)
{
    TfrmBase* f = openEditor(0);
    ASSERT_TRUE(f);
    EXPECT_FALSE(find<QWidget>(f, "dbNitSolicita")->isEnabled());
    const QStringList reserva{"Vigencia:I", "ReservaId:I", "Estado:S2", "solicitaId:I", "NitSolicita", "Nombresolc",
                              "TerceroId:I", "NumeroNit", "NombreTerc", "Concepto", "Descripcion"};
    reply("TPresupto.getReserva", Reply().table("result", reserva, {{2024, 7, "AC", 3, "800100", "GERENCIA", 55, "900123",
                                                                     "PROVEEDOR SAS", "PAGO SUMINISTROS", "OBJETO"}}));
    EXPECT_EQ(typeAndLeave(f, "dbReservaId", "7"),
              QStringLiteral("El número de Registro Presupuestal especificado no esta disponible en este momento"));
    EXPECT_EQ(lastParams("TPresupto.getReserva"), (QStringList{"Vigencia=2024", "ReservaId=7"}));
    reply("TPresupto.getReserva", Reply().table("result", reserva, {}));
    EXPECT_EQ(typeAndLeave(f, "dbReservaId", "8"), QStringLiteral("El número de Registro Presupuestal especificado no es válido"));
    reply("TPresupto.getReserva", Reply().table("result", reserva, {{2024, 7, "CE", 3, "800100", "GERENCIA", 55, "900123",
                                                                     "PROVEEDOR SAS", "PAGO SUMINISTROS", "OBJETO"}}));
    EXPECT_EQ(typeAndLeave(f, "dbReservaId", "7"), QString());
    EXPECT_EQ(header(f)->FieldByName("SolicitaId")->AsInteger(), 3);
    EXPECT_EQ(header(f)->FieldByName("NombreSolc")->AsString(), QStringLiteral("GERENCIA"));
    EXPECT_EQ(header(f)->FieldByName("TerceroId")->AsInteger(), 55);
    EXPECT_EQ(header(f)->FieldByName("Concepto")->AsString(), QStringLiteral("PAGO SUMINISTROS"));
}

struct PayableCase {
    const char* typed;
    const char* tipo;
    const char* numero;
};

class PaymentPayableTyped : public PaymentHeaderTest, public ::testing::WithParamInterface<PayableCase> {};

TEST_P(PaymentPayableTyped, ThePayableIsSplitAtItsFirstDash)
{
    TfrmBase* f = openEditor(0);
    ASSERT_TRUE(f);
    reply("TContable.getDocumentoContable", Reply().table("result", {"TipoDocId:S4", "Documento:I"}, {{"FC", 1}}));
    EXPECT_EQ(typeAndLeave(f, "dbNumeroDoc", QString::fromLatin1(GetParam().typed)), QString());
    EXPECT_EQ(lastParams("TContable.getDocumentoContable"),
              (QStringList{QStringLiteral("TipoDocId=") + GetParam().tipo, QStringLiteral("Documento=") + GetParam().numero}));
}

INSTANTIATE_TEST_SUITE_P(Texts, PaymentPayableTyped,
                         ::testing::Values(PayableCase{"FC-1234", "FC", "1234"}, PayableCase{"FC", "", "0"},
                                           PayableCase{"-5", "", "5"}, PayableCase{"FC-12-3", "FC", "0"}));

TEST_F(PaymentHeaderTest, AnUnknownPayableIsRefusedAndATypedOneAloneTravelsAsTheOnlyDocument)
{
    TfrmBase* f = openEditor(0);
    ASSERT_TRUE(f);
    reply("TContable.getDocumentoContable", Reply().table("result", {"TipoDocId:S4", "Documento:I"}, {}));
    EXPECT_EQ(typeAndLeave(f, "dbNumeroDoc", "FC-99"), QStringLiteral("Tipo y número de documento especificado no válido"));
    reply("TContable.getDocumentoContable", Reply().table("result", {"TipoDocId:S4", "Documento:I"}, {{"FC", 1234}}));
    EXPECT_EQ(typeAndLeave(f, "dbNumeroDoc", "FC-1234"), QString());
    // What the registration brings, without asking it.
    header(f)->Edit();
    for (const auto& [field, value] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"ReservaId", 7}, {"NitSolicita", "800100"}, {"NumeroNit", "900123"}, {"TerceroId", 55}, {"Concepto", "PAGO"}})
        header(f)->FieldByName(QLatin1String(field))->SetValue(value);
    header(f)->Post();
    fd::clickButton(f, "btAceptar");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParamNames("TPresupto.ActualizarDefPago"), (QStringList{"Registro", "Documentos", "Operacion"}));
    const QList<QVariantMap> sent = sentDocuments();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value("TipoDocId").toString(), QStringLiteral("FC"));
    EXPECT_EQ(sent[0].value("Documento").toInt(), 1234);
}

TEST_F(PaymentHeaderTest, PickedDocumentsAreListedAndSentAsPicked)
{
    TfrmBase* f = openEditor(0);
    ASSERT_TRUE(f);
    header(f)->Edit();
    for (const auto& [field, value] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"ReservaId", 7}, {"NitSolicita", "800100"}, {"NumeroNit", "900123"}, {"TerceroId", 55}, {"Concepto", "PAGO"}})
        header(f)->FieldByName(QLatin1String(field))->SetValue(value);
    header(f)->Post();
    reply("TContable.getDocumentosCartXTercero",
          Reply().table("result", kCartCols,
                        {payable("FC", 1234, 20, "C", 1000), payable("FC", 1240, 10, "C", 500), payable("ND", 3, 25, "D", 200)}));
    onModal("TfrmPaymentDefinitivesCart", [&](TfrmBase& c) {
        EXPECT_EQ(lastParams("TContable.getDocumentosCartXTercero"),
                  (QStringList{"CuentasId=", "TipoCtaId=4", "TerceroId=55", "SucursalId=0"}));
        TClientDataSet* rows = find<TClientDataSet>(&c, "tbDocumentos");
        for (rows->First(); !rows->Eof(); rows->Next()) {
            rows->Edit();
            rows->FieldByName("Selected")->SetAsString("S");
            rows->Post();
        }
        fd::clickButton(&c, "btAceptar");
    });
    find<QAbstractButton>(f, "btNumeroDoc")->click();
    // By due date: FC-1240 (10 March) first; every picked one differs from the header's.
    EXPECT_EQ(find<QLineEdit>(f, "dbNumeroDoc")->text(), QStringLiteral("FC-1240"));
    EXPECT_EQ(find<QLabel>(f, "lbDocumentos")->text(), QStringLiteral("FC-1240, FC-1234, ND-3"));
    reply("TContable.getDocumentoContable", Reply().table("result", {"TipoDocId:S4", "Documento:I"}, {{"FC", 1240}}));
    fd::clickButton(f, "btAceptar");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams("TContable.getDocumentoContable"), (QStringList{"TipoDocId=FC", "Documento=1240"}));
    ASSERT_EQ(sentDocuments().size(), 3);
    EXPECT_EQ(savedRecord("TPresupto.ActualizarDefPago").value("Documento").toInt(), 1240);
    EXPECT_EQ(calls("TPresupto.ActualizarDefPago").last().param("Operacion"), QStringLiteral("0"));
}

TEST_F(PaymentHeaderTest, ANewAdjustmentSendsNoPayableDocument)
{
    TfrmBase* f = openEditor(0, "A");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Ajuste a Definitiva de Pago"));
    EXPECT_FALSE(find<QWidget>(f, "dbNumeroDoc")->isEnabled());
    EXPECT_FALSE(find<QWidget>(f, "btNumeroDoc")->isEnabled());
    EXPECT_FALSE(find<QWidget>(f, "dbNumeroNit")->isEnabled());
    fd::clickButton(f, "btAceptar");
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("No se ha especificado el número de Definitiva de Pago"));
    messages.clear();
    header(f)->Edit();
    for (const auto& [field, value] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"DefPagoOt", 9}, {"NitSolicita", "800100"}, {"NumeroNit", "900123"}, {"Concepto", "AJUSTE"}})
        header(f)->FieldByName(QLatin1String(field))->SetValue(value);
    header(f)->Post();
    fd::clickButton(f, "btAceptar");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(sentDocuments().isEmpty());
}

} // namespace
} // namespace paymentdefinitives
