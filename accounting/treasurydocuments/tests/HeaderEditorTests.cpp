// The header editor of receivable and payable documents: the request it opens with, the
// type's numbering and cost centre, the term and the due date, the concept of the scope,
// the cost centre's code, the required values and the save.
#include "accounting/treasurydocuments/tests/TreasuryFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>
#include <QPushButton>
#include <QThread>

namespace tdtest {
namespace {

const QStringList kCarteraCols{"TipoDocId:S4",    "Documento:L",      "Alcance:S2",    "FechaDoc:D",     "Vencimiento:D",
                               "SucursalId:I",    "TerceroId:I",      "NumeroNit:S20", "NombreTerc:S120", "ConceptoId:I",
                               "CodigoConc:S20",  "NombreConc:S120",  "ProyectoId:I",  "CodigoProy:S20", "NombreProy:S120",
                               "NivelProy:I",     "MonedaId:S3",      "TasaCambio:C",  "Descripcion:S250", "Soporte:S30",
                               "CausaAnul:S250",  "Estado:S2",        "IndSoporte:S1"};

QVariantList cartera(const QVariantMap& v = {})
{
    return row(kCarteraCols,
               {{"TipoDocId", "CC"}, {"Documento", 300}, {"Alcance", "CC"}, {"FechaDoc", naive::dateTime(2024, 3, 1)},
                {"Vencimiento", naive::dateTime(2024, 3, 31)}, {"SucursalId", 3}, {"TerceroId", 7},
                {"NumeroNit", "900123456"}, {"NombreTerc", "ACME S.A."}, {"ConceptoId", 4}, {"CodigoConc", "CXC"},
                {"NombreConc", "CARTERA"}, {"ProyectoId", 0}, {"CodigoProy", ""}, {"NombreProy", ""}, {"NivelProy", 0},
                {"MonedaId", "COP"}, {"TasaCambio", 1.0}, {"Descripcion", "FACTURA"}, {"Soporte", ""}, {"CausaAnul", ""},
                {"Estado", "AC"}, {"IndSoporte", "N"}},
               v);
}

const QStringList kCarteraTipoCols{"TipoDocId:S4", "NombreTDoc:S60", "Numeracion:S1", "Consecutivo:L",
                            "Alcance:S2",   "MonedaId:S3",    "IndSoporte:S1", "NivelProy:I"};
const QStringList kConceptoCols{"ConceptoId:I", "NombreConc:S120", "Alcance:S2", "TipoConc:S1"};

class HeaderEditor : public TreasuryFixture {
protected:
    void SetUp() override
    {
        TreasuryFixture::SetUp();
        replyPagoParams({}, kCarteraCols);
        reply(QStringLiteral("TContable.getTipoDocumento"),
              Reply().table(QStringLiteral("result"), kCarteraTipoCols, {{"CC", "CUENTA DE COBRO", "M", 299, "CC", "", "N", 2}}));
        reply(QStringLiteral("TContable.getTerceroXNit"),
              Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc"}, {{7, "ACME S.A."}}));
        reply(QStringLiteral("TContable.getConceptoXCod"),
              Reply().table(QStringLiteral("result"), kConceptoCols, {{4, "CARTERA", "CC", "T"}}));
        server.on(QStringLiteral("TContable.getConceptoXCod"), {{QStringLiteral("CodigoConc"), QStringLiteral("CXP")}},
                  Reply().table(QStringLiteral("result"), kConceptoCols, {{5, "PROVEEDORES", "CP", "T"}}));
        server.on(QStringLiteral("TContable.getConceptoXCod"), {{QStringLiteral("CodigoConc"), QStringLiteral("VAR")}},
                  Reply().table(QStringLiteral("result"), kConceptoCols, {{6, "VARIOS", "CC", "V"}}));
        reply(QStringLiteral("TContable.getProyectoXCodigo"),
              Reply().table(QStringLiteral("result"), {"ProyectoId:I", "NombreProy"}, {{11, "ADMINISTRACION"}}));
        reply(QStringLiteral("TContable.ActualizarDocumentoTes"),
              Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"TipoDocId", "CC"}, {"Documento", 300}})}));
    }
    static QWidget* w(TfrmBase& f, const char* name) { return fd::find<QWidget>(&f, QLatin1String(name)); }
    static QString value(TfrmBase& f, const char* field)
    {
        return text(&f, QStringLiteral("tbDocumento"), QLatin1String(field));
    }
    static QString enter(TfrmBase& f, const char* control, const QString& text)
    {
        return typeAndLeave(&f, QLatin1String(control), text);
    }
    // The request the type-ahead sent for that method, once its worker has sent it.
    StandInRequest findRequest(int from, const QString& method)
    {
        for (int i = 0; i < 200; ++i) {
            for (const QString& m : sentMethods(from))
                if (m.endsWith(QLatin1Char('.') + method))
                    return calls(m).last();
            QThread::msleep(10);
            fd::processEvents();
        }
        ADD_FAILURE() << "no " << s(method) << " in " << s(sentMethods(from).join(','));
        return {};
    }
};

TEST_F(HeaderEditor, ANewReceivableDueDateTermConceptAndCostCentre)
{
    const QStringList results = runDialog(
        QStringLiteral("TfrmTreasuryDocumentsEdit"), {"Operacion=0", "Alcance=CC", "TipoDocId=", "Documento=0"}, [&](TfrmBase& f) {
            EXPECT_EQ(lastParamNames(QStringLiteral("TContable.getDocumentoTesParams")), (QStringList{"TipoDocId", "Documento"}));
            EXPECT_EQ(f.Caption(), "Documento por Cobrar");
            EXPECT_FALSE(w(f, "pnAnular")->isVisibleTo(&f));
            EXPECT_FALSE(w(f, "dbVencimiento")->isEnabled());
            EXPECT_FALSE(w(f, "dbDocumento")->isEnabled()) << "no number before a type that is numbered by hand";
            // The type: its next number, and the cost centre it asks for.
            EXPECT_EQ(enter(f, "dbTipoDocId", "CC"), "");
            EXPECT_EQ(value(f, "Documento"), "300");
            EXPECT_TRUE(w(f, "dbDocumento")->isEnabled());
            EXPECT_TRUE(w(f, "dbProyectoId")->isVisibleTo(&f));
            // The term sets the due date from the date, and follows the date.
            fd::find<SpinEdit>(&f, QStringLiteral("dbPlazo"))->setValueByCode(30);
            EXPECT_EQ(value(f, "Vencimiento"), "31/03/2024");
            auto* fecha = fd::find<DateEdit>(&f, QStringLiteral("dbFechaDoc"));
            fecha->setDate(naive::dateTime(2024, 3, 5));
            fecha->setEditModified(true);
            fecha->postEditValue();
            EXPECT_EQ(value(f, "Vencimiento"), "04/04/2024");
            // The concept search names both kinds of the scope; the check takes only its "T".
            const int from = sentMethods().size();
            fd::focus(w(f, "dbConcepto"));
            fd::typeText(w(f, "dbConcepto"), QStringLiteral("C"));
            EXPECT_EQ(findRequest(from, QStringLiteral("getConceptosTesFind")).param(QStringLiteral("Alcance")), "CC-'T','V'");
            const QString refused = QStringLiteral(
                "El concepto especificado no es permito para crear el documento. Verifique que el concepto sea un "
                "concepto de Cartera / Cuentas por Pagar");
            EXPECT_EQ(enter(f, "dbConcepto", "CXP"), refused);
            EXPECT_EQ(enter(f, "dbConcepto", "VAR"), refused);
            EXPECT_EQ(enter(f, "dbConcepto", "CXC"), "");
            EXPECT_EQ(value(f, "ConceptoId"), "4");
            // The cost centre: an auxiliary code only, looked up.
            EXPECT_EQ(enter(f, "dbProyectoId", "0101"),
                      "Solo se permite movimientos contables con proyectos Auxiliares. El proyecto especificado no permite "
                      "movimientos contables");
            EXPECT_TRUE(calls(QStringLiteral("TContable.getProyectoXCodigo")).isEmpty());
            EXPECT_EQ(enter(f, "dbProyectoId", "01.01"), "");
            EXPECT_EQ(lastParams(QStringLiteral("TContable.getProyectoXCodigo")), QStringList{"CodigoProy=01.01"});
            EXPECT_EQ(value(f, "ProyectoId"), "11");
            EXPECT_EQ(enter(f, "dbTerceroId", "900123456"), "");
            fd::find<Memo>(&f, QStringLiteral("dbDescripcion"))->setPlainText(QStringLiteral("FACTURA"));
            // A negative term is refused; 0 saves with the due date on the date.
            auto* ok = fd::find<QPushButton>(&f, QStringLiteral("btAceptar"));
            fd::find<SpinEdit>(&f, QStringLiteral("dbPlazo"))->setValueByCode(-1);
            ok->click();
            EXPECT_EQ(messages.lastText(), "No se ha especificado el plazo para el documento");
            EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarDocumentoTes")).isEmpty());
            fd::find<SpinEdit>(&f, QStringLiteral("dbPlazo"))->setValueByCode(0);
            ok->click();
        });
    EXPECT_EQ(results, (QStringList{"Documento", "Operacion=0"}));
    const QVariantMap sent = savedRecord(QStringLiteral("TContable.ActualizarDocumentoTes"));
    EXPECT_EQ(sent.value(QStringLiteral("Vencimiento")), sent.value(QStringLiteral("FechaDoc")))
        << s(sent.value(QStringLiteral("Vencimiento")).toString()) << " " << s(sent.value(QStringLiteral("FechaDoc")).toString());
    EXPECT_EQ(sent.value(QStringLiteral("Alcance")).toString(), "CC");
    EXPECT_EQ(sent.value(QStringLiteral("CodigoProy")).toString(), "01.01");
    EXPECT_EQ(lastParams(QStringLiteral("TContable.ActualizarDocumentoTes")).value(1), "Operacion=0");
}

TEST_F(HeaderEditor, RequiredValuesInOrderAndTheCostCentreOnlyWhenAsked)
{
    replyPagoParams({cartera({{"CodigoConc", ""}, {"NivelProy", 2}})}, kCarteraCols);
    runDialog(QStringLiteral("TfrmTreasuryDocumentsEdit"), {"Operacion=1", "Alcance=CP", "TipoDocId=CC", "Documento=300"},
              [&](TfrmBase& f) {
                  EXPECT_EQ(f.Caption(), "Documento por Pagar");
                  EXPECT_FALSE(w(f, "dbTipoDocId")->isEnabled());
                  EXPECT_EQ(fd::find<SpinEdit>(&f, QStringLiteral("dbPlazo"))->Value(), 30) << "the stored due date's term";
                  auto* ok = fd::find<QPushButton>(&f, QStringLiteral("btAceptar"));
                  ok->click();
                  EXPECT_EQ(messages.lastText(), "No se ha especificado un concepto para el Documento");
                  EXPECT_EQ(enter(f, "dbConcepto", "CXP"), "");
                  ok->click();
                  EXPECT_EQ(messages.lastText(), "No se ha especificado el Centro de Costo");
                  EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarDocumentoTes")).isEmpty());
                  f.Close(mrCancel);
              });
    // A due date not after the date gives no term; without a cost-centre level the box is hidden.
    replyPagoParams({cartera({{"Vencimiento", naive::dateTime(2024, 2, 20)}})}, kCarteraCols);
    runDialog(QStringLiteral("TfrmTreasuryDocumentsEdit"), {"Operacion=1", "Alcance=CC", "TipoDocId=CC", "Documento=300"},
              [&](TfrmBase& f) {
                  EXPECT_EQ(fd::find<SpinEdit>(&f, QStringLiteral("dbPlazo"))->Value(), 0);
                  EXPECT_FALSE(w(f, "dbProyectoId")->isVisibleTo(&f));
                  EXPECT_EQ(value(f, "Vencimiento"), "20/02/2024") << "loading changes nothing";
                  fd::clickButton(&f, QStringLiteral("btAceptar"));
              });
    EXPECT_EQ(lastParams(QStringLiteral("TContable.ActualizarDocumentoTes")).value(1), "Operacion=1");
}

TEST_F(HeaderEditor, ATypeWithoutCostCentreDropsTheOneTypedForTheTypeBefore)
{
    server.on(QStringLiteral("TContable.getTipoDocumento"), {{QStringLiteral("TipoDocId"), QStringLiteral("CX")}},
        Reply().table(QStringLiteral("result"), kCarteraTipoCols, {{"CX", "CARTERA VARIA", "A", 0, "CC", "", "N", 1}}));
    runDialog(QStringLiteral("TfrmTreasuryDocumentsEdit"), {"Operacion=0", "Alcance=CC", "TipoDocId=", "Documento=0"},
        [&](TfrmBase& f) {
            EXPECT_EQ(enter(f, "dbTipoDocId", "CC"), "");
            EXPECT_EQ(enter(f, "dbProyectoId", "01.01"), "");
            EXPECT_EQ(value(f, "ProyectoId"), "11");
            // The user turns to a type that takes no cost centre: the box goes, and so does its value.
            EXPECT_EQ(enter(f, "dbTipoDocId", "CX"), "");
            EXPECT_FALSE(w(f, "dbProyectoId")->isVisibleTo(&f));
            EXPECT_EQ(enter(f, "dbTerceroId", "900123456"), "");
            EXPECT_EQ(enter(f, "dbConcepto", "CXC"), "");
            fd::find<Memo>(&f, QStringLiteral("dbDescripcion"))->setPlainText(QStringLiteral("FACTURA"));
            fd::clickButton(&f, QStringLiteral("btAceptar"));
        });
    const QVariantMap sent = savedRecord(QStringLiteral("TContable.ActualizarDocumentoTes"));
    EXPECT_EQ(sent.value(QStringLiteral("TipoDocId")).toString(), "CX");
    EXPECT_TRUE(sent.value(QStringLiteral("ProyectoId")).isNull())
        << s(sent.value(QStringLiteral("ProyectoId")).toString());
    EXPECT_EQ(sent.value(QStringLiteral("CodigoProy")).toString(), "");
    EXPECT_EQ(sent.value(QStringLiteral("NombreProy")).toString(), "");
}

} // namespace
} // namespace tdtest
