// The objection editor: a new objection taking its filing, the checks of the invoice, the
// service, the type and the origin, the required boxes in their order, and the save,
// void and view modes with what each sends.
#include "health/claimobjections/tests/ObjectionsFixture.h"

#include "platform/rtl/Guarded.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

namespace objections {
namespace {

const QStringList kRadicadoCols{"RadicaId:I", "FechaRad:D", "Radicado:S20", "FechaEnt:D", "EntidadId:I",
                                "CodigoFdo:S10", "NombreFdo", "TerceroId:I"};
const QStringList kFacturaCols{"TerceroId:I", "EntidadId:I", "MovtoDeb:C", "MovtoCre:C"};
const QStringList kLineasCols{"CodigoProd:S20", "NombreProd"};

class EditorTest : public ObjectionsFixture {
protected:
    // The editor on objection 5 (or a new one on filing 9).
    TfrmBase* editor(int operacion, const Glosa& g = {})
    {
        reply("THospital.getGlosa", Reply()
                                        .table("result", kGlosaCols, operacion == 0 ? QList<QVariantList>{} : QList<QVariantList>{glosa(g)})
                                        .table("Detalle", kLineasCols, {{"890201", "CONSULTA MEDICINA GENERAL"}}));
        reply("THospital.getRadicaGlosa",
              Reply().table("result", kRadicadoCols,
                            {{9, naive::dateTime(2024, 3, 1), "RAD-9", naive::dateTime(2024, 2, 28), 3, "EPS001", "SALUD TOTAL EPS", 77}}));
        return open(QStringLiteral("TfrmClaimObjectionsEdit"),
                    {QStringLiteral("Operacion=%1").arg(operacion), QStringLiteral("GlosaId=%1").arg(operacion == 0 ? 0 : g.glosaId),
                     QStringLiteral("RadicaId=9")});
    }
};

TEST_F(EditorTest, ANewObjectionTakesItsFilingAndTheInvoiceMustBeTheFilingsThirdParty)
{
    TfrmBase* form = editor(0);
    ASSERT_TRUE(form);
    EXPECT_EQ(lastParams("THospital.getGlosa"), QStringList{"GlosaId=0"});
    EXPECT_EQ(lastParams("THospital.getRadicaGlosa"), QStringList{"RadicaId=9"});
    EXPECT_EQ(fd::find<Label>(form, "dbNombreFdo")->text(), QStringLiteral("SALUD TOTAL EPS"));
    EXPECT_TRUE(fd::find<QWidget>(form, "dbTipoDocId")->isEnabled());
    EXPECT_TRUE(fd::find<QLabel>(form, "lbSaldo")->text().isEmpty());

    reply("TContable.getTipoDocumento", Reply().table("result", {"TipoDocId:S4", "Alcance:S2"}, {{"FV", "FV"}}));
    EXPECT_EQ(typeAndLeave(form, "dbTipoDocId", "FV"), QString());
    struct Case {
        const char* what;
        QList<QVariantList> factura;
        const char* message;
    };
    const Case cases[] = {
        {"missing", {}, "La factura especificada no fue Encontrada"},
        {"other third party", {{78, 3, 2500.0, 1000.0}}, "La factura especificada corresponde a un tercero diferente al del radicado"},
        {"other insurer", {{77, 4, 2500.0, 1000.0}}, "La factura especificada corresponde a una Entidad diferente al del radicado"},
        {"the filing's", {{77, 3, 2500.0, 1000.0}}, ""},
    };
    for (const Case& c : cases) {
        reply("THospital.GetDocumentoCartHSP", Reply().table("result", kFacturaCols, c.factura).table("Detalle", kLineasCols, {}));
        EXPECT_EQ(teclear(form, "dbDocumento", "1001"), QString::fromUtf8(c.message)) << c.what;
    }
    EXPECT_EQ(lastParams("THospital.GetDocumentoCartHSP"), (QStringList{"TipoDocId=FV", "Documento=1001"}));
    EXPECT_EQ(fd::find<QLabel>(form, "lbSaldo")->text(), QStringLiteral("Saldo : 1,500.00"));

    // The rest typed, the new objection is saved with operation 0.
    box(form, "dbDocumento")->postEditValue();
    reply("THospital.getProductoXCodigoFactura",
          Reply().table("result", {"ProductoId:I", "CodigoProd:S20", "NombreProd"}, {{55, "890201", "CONSULTA"}})
              .table("Factura", {"ItemId:I"}, {{1}}));
    ASSERT_EQ(typeAndLeave(form, "dbCodigoProd", "890201"), QString());
    box(form, "dbCodigoProd")->postEditValue();
    reply("THospital.getTipoGlosaXCodigo", Reply().table("result", {"TipoGlsId:I", "NombreTGls"}, {{4, "TARIFAS"}}));
    ASSERT_EQ(typeAndLeave(form, "dbCodigoGls", "TA01"), QString());
    box(form, "dbCodigoGls")->postEditValue();
    escribir(form, "dbDescripcion", QStringLiteral("TARIFA DIFERENTE A LA PACTADA"));
    escribir(form, "dbValorGlosa", 45000.0);
    reply("THospital.ActualizarGlosa", Reply().table("result", {"GlosaId:I", "Estado:S2"}, {{31, "AC"}}));
    aceptar(form);
    ASSERT_EQ(calls("THospital.ActualizarGlosa").size(), 1) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParamNames("THospital.ActualizarGlosa"), (QStringList{"Registro", "Operacion"}));
    EXPECT_TRUE(lastParams("THospital.ActualizarGlosa").contains("Operacion=0"));
    const QVariantMap sent = savedRecord("THospital.ActualizarGlosa");
    EXPECT_EQ(sent.value("Estado").toString(), QStringLiteral("AC"));
    EXPECT_EQ(sent.value("CausaEst").toString(), QStringLiteral("."));
    EXPECT_EQ(sent.value("OrigenId").toString(), QStringLiteral("N"));
    EXPECT_EQ(sent.value("FechaGls"), sent.value("FechaRad"));
    EXPECT_EQ(sent.value("TerceroId").toInt(), 77);
    EXPECT_EQ(sent.value("ProductoId").toInt(), 55);
    EXPECT_EQ(sent.value("TipoGlsId").toInt(), 4);
    EXPECT_EQ(results("TfrmClaimObjectionsEdit"), (QStringList{"Glosa", "Operacion=0"}));
}

TEST_F(EditorTest, TheServiceMustBeOnTheInvoiceAndARatificationListsTheInvoicesObjections)
{
    TfrmBase* form = editor(1);
    ASSERT_TRUE(form);
    struct Case {
        const char* what;
        QList<QVariantList> producto, factura;
        const char* message;
    };
    const Case cases[] = {
        {"unknown", {}, {}, "El código de Medicamento/Procedimiento especificado no fue encontrado"},
        {"not on the invoice", {{56, "890301", "CONSULTA ESPECIALISTA"}}, {},
         "El servicio / medicamento especificado no se encuentra en la factura de la glosa"},
        {"on the invoice", {{56, "890301", "CONSULTA ESPECIALISTA"}}, {{1}}, ""},
    };
    for (const Case& c : cases) {
        reply("THospital.getProductoXCodigoFactura", Reply()
                                                         .table("result", {"ProductoId:I", "CodigoProd:S20", "NombreProd"}, c.producto)
                                                         .table("Factura", {"ItemId:I"}, c.factura));
        EXPECT_EQ(typeAndLeave(form, "dbCodigoProd", "890301"), QString::fromUtf8(c.message)) << c.what;
    }
    EXPECT_EQ(lastParams("THospital.getProductoXCodigoFactura"),
              (QStringList{"CodigoProd=890301", "TipoDocId=FV", "Documento=1001"}));
    EXPECT_EQ(calls("THospital.getProductoXCodigoFactura").last().param("Documento"), QStringLiteral("1001"));
    // A reply that says nothing of the invoice does not find the service on it: the
    // invoice rows of the check before do not stand for this one.
    reply("THospital.getProductoXCodigoFactura",
        Reply().table(
            "result", {"ProductoId:I", "CodigoProd:S20", "NombreProd"}, {{57, "890302", "CONSULTA CONTROL"}}));
    EXPECT_EQ(typeAndLeave(form, "dbCodigoProd", "890302"),
        QStringLiteral("El servicio / medicamento especificado no se encuentra en la factura de la glosa"));

    reply("THospital.getTipoGlosaXCodigo", Reply().table("result", {"TipoGlsId:I", "NombreTGls"}, {}));
    EXPECT_EQ(typeAndLeave(form, "dbCodigoGls", "XX"), QStringLiteral("El Tipo de Glosa especificado no es válido"));
    EXPECT_EQ(lastParams("THospital.getTipoGlosaXCodigo"), QStringList{"CodigoTGls=XX"});

    reply("THospital.GetGlosasActFactura", Reply().table("result", {"GlosaId:I", "FechaGls:D", "RadicaId:I"},
                                                         {{12, naive::dateTime(2024, 3, 1), 9}, {14, naive::dateTime(2024, 3, 8), 11}}));
    auto* origen = fd::find<ImageComboBox>(form, "dbOrigenId");
    origen->setEnabled(true);
    elegir(form, "dbOrigenId", 1);
    EXPECT_EQ(lastParams("THospital.GetGlosasActFactura"), (QStringList{"TipoDocId=FV", "Documento=1001"}));
    auto* ratificada = fd::find<ImageComboBox>(form, "dbGlosaOt");
    ASSERT_EQ(ratificada->Items().Count(), 2);
    EXPECT_EQ(ratificada->Items()[0].Description, QStringLiteral("Glosa 12 del 01/03/2024.  Radicado: 9"));
    EXPECT_EQ(ratificada->Items()[1].Value, QStringLiteral("14"));
    EXPECT_EQ(fd::find<QStackedWidget>(form, "pcOrigen")->currentWidget()->objectName(), QStringLiteral("tsRatificada"));
}

// Replies that leave out their table have no rows: the objections to ratify are not the
// rows of the check before, nor is the saved objection handed back one of those rows.
TEST_F(EditorTest, RepliesWithoutTheirTableBringNoRowsOfAnEarlierCall)
{
    TfrmBase* form = editor(1);
    ASSERT_TRUE(form);
    auto* origen = fd::find<ImageComboBox>(form, "dbOrigenId");
    origen->setEnabled(true);
    reply("THospital.getTipoGlosaXCodigo", Reply().table("result", {"TipoGlsId:I", "NombreTGls"}, {{4, "TARIFAS"}}));
    ASSERT_EQ(typeAndLeave(form, "dbCodigoGls", "TA01"), QString());
    reply("THospital.GetGlosasActFactura", Reply().value("Total", 0));
    elegir(form, "dbOrigenId", 1);
    EXPECT_EQ(fd::find<ImageComboBox>(form, "dbGlosaOt")->Items().Count(), 0);

    reply("THospital.GetGlosasActFactura",
        Reply().table("result", {"GlosaId:I", "FechaGls:D", "RadicaId:I"},
            {{12, naive::dateTime(2024, 3, 1), 9}, {14, naive::dateTime(2024, 3, 8), 11}}));
    elegir(form, "dbOrigenId", 0);
    ASSERT_EQ(fd::find<ImageComboBox>(form, "dbGlosaOt")->Items().Count(), 2);
    reply("THospital.ActualizarGlosa", Reply().value("Total", 1));
    aceptar(form);
    ASSERT_EQ(calls("THospital.ActualizarGlosa").size(), 1) << messages.texts().join('\n').toStdString();
    TClientDataSet* saved = TfrmBase::getClientDataSet(form->Results(), QStringLiteral("Glosa"));
    EXPECT_TRUE(!saved || !saved->Active() || saved->IsEmpty());
}

// An objection whose record the server leaves out is not opened: not as an empty form in
// the mode asked for, which a save would send over the stored one; nor a new one without
// the record's fields, which failed on a closed table.
TEST_F(EditorTest, AnObjectionTheReplyLeavesOutIsNotOpened)
{
    struct Case {
        int operacion;
        bool table;   // an empty record table, or none at all
    };
    for (const Case& c : {Case{1, false}, Case{1, true}, Case{2, false}, Case{2, true}, Case{0, false}}) {
        SCOPED_TRACE(testing::Message() << c.operacion << (c.table ? " empty" : " no table"));
        Reply r;
        if (c.table)
            r.table("result", kGlosaCols, {});
        reply("THospital.getGlosa", r.table("Detalle", kLineasCols, {}));
        QString error;
        TfrmBase* form = nullptr;
        try {
            form = open(QStringLiteral("TfrmClaimObjectionsEdit"),
                        {QStringLiteral("Operacion=%1").arg(c.operacion), "GlosaId=5", "RadicaId=9"});
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(error.toStdString(), c.operacion == 0 ? "El servidor no devolvió los datos para la nueva glosa."
                                                        : "El servidor no devolvió la glosa 5.");
        if (form)
            form->Free();
    }
}

// A value its box refused is not saved: Accept checks the box again and stops there.
TEST_F(EditorTest, AValueItsBoxRefusedIsNotSaved)
{
    struct Case {
        const char* box;
        const char* typed;
        const char* method;
        QByteArray reply;
        const char* message;
    };
    const Case cases[] = {
        {"dbCodigoProd", "890301", "THospital.getProductoXCodigoFactura",
            Reply()
                .table("result", {"ProductoId:I", "CodigoProd:S20", "NombreProd"},
                    {{56, "890301", "CONSULTA ESPECIALISTA"}})
                .table("Factura", {"ItemId:I"}, {}),
            "El servicio / medicamento especificado no se encuentra en la factura de la glosa"},
        {"dbCodigoGls", "XX", "THospital.getTipoGlosaXCodigo",
            Reply().table("result", {"TipoGlsId:I", "NombreTGls"}, {}), "El Tipo de Glosa especificado no es válido"},
    };
    for (const Case& c : cases) {
        QPointer<TfrmBase> form = editor(1);
        ASSERT_TRUE(form);
        reply(QString::fromLatin1(c.method), c.reply);
        ASSERT_EQ(typeAndLeave(form, c.box, c.typed), QString::fromUtf8(c.message)) << c.box;
        reply("THospital.ActualizarGlosa", Reply().table("result", {"GlosaId:I", "Estado:S2"}, {{5, "AC"}}));
        const auto saves = calls("THospital.ActualizarGlosa").size();
        messages.clear();
        aceptar(form);
        EXPECT_EQ(calls("THospital.ActualizarGlosa").size(), saves) << c.box;
        EXPECT_TRUE(messages.texts().contains(QString::fromUtf8(c.message)))
            << c.box << messages.texts().join('\n').toStdString();
        if (form)
            form->Free();
    }
}

TEST_F(EditorTest, AcceptAsksForEachBoxInOrderAndSendsNothingUntilAllAreFilled)
{
    struct Case {
        const char* box;
        const char* message;
        QVariant value = QVariant();   // what the box is left with
    };
    const Case cases[] = {
        {"dbRadicaId", "No se ha especificado un número de Radicado"},
        {"dbTipoDocId", "No se ha especificado un Tipo de Factura para la Glosa"},
        {"dbDocumento", "No se ha especificado un número de Factura para la Glosa"},
        {"dbCodigoGls", "No se ha especificado un tipo de Glosa"},
        {"dbDescripcion", "No se ha especificado una descripción para la Glosa"},
        {"dbValorGlosa", "No se ha especificado un Valor para la Glosa"},
        // Less than the smallest amount is no value: it would be stored as 0.
        {"dbValorGlosa", "No se ha especificado un Valor para la Glosa", 0.00004},
        {"dbValorGlosa", "El Valor de la Glosa no puede ser negativo", -45000.0},
    };
    for (const Case& c : cases) {
        TfrmBase* form = editor(1);
        ASSERT_TRUE(form);
        box(form, QString::fromLatin1(c.box))->setEditValue(c.value);
        aceptar(form);
        EXPECT_EQ(messages.lastText(), QString::fromUtf8(c.message)) << c.box;
        form->Free();
    }
    EXPECT_TRUE(calls("THospital.ActualizarGlosa").isEmpty());

    // A negative objection already stored can still be voided.
    QVariantList negativa = glosa({});
    negativa[kGlosaCols.indexOf("ValorGlosa:C")] = -45000.0;
    reply("THospital.getGlosa", Reply().table("result", kGlosaCols, {negativa}).table("Detalle", kLineasCols, {}));
    reply("THospital.AnularGlosa", Reply().table("result", {"GlosaId:I", "Estado:S2"}, {{5, "AN"}}));
    TfrmBase* form = open(QStringLiteral("TfrmClaimObjectionsEdit"), {"Operacion=2", "GlosaId=5", "RadicaId=9"});
    ASSERT_TRUE(form);
    aceptar(form);
    EXPECT_EQ(calls("THospital.AnularGlosa").size(), 1) << messages.texts().join('\n').toStdString();
}

TEST_F(EditorTest, EachOperationSavesThroughItsMethodAndClosedObjectionsOpenForViewing)
{
    struct Case {
        int operacion;
        const char* estado;
        const char* caption;
        const char* method;   // "" = Accept disabled
        const char* sent;
    };
    const Case cases[] = {
        {1, "AC", "Glosa", "THospital.ActualizarGlosa", "Operacion=1"},
        {2, "AC", "Eliminar Glosa?", "THospital.AnularGlosa", "Operacion=2"},
        {1, "CE", "Glosa", "", ""},
        {1, "SU", "Glosa", "", ""},
    };
    for (const Case& c : cases) {
        reply(QString::fromLatin1(c.method).isEmpty() ? QStringLiteral("THospital.ActualizarGlosa") : QString::fromLatin1(c.method),
              Reply().table("result", {"GlosaId:I", "Estado:S2"}, {{5, c.operacion == 2 ? "AN" : "AC"}}));
        TfrmBase* form = editor(c.operacion, {.estado = c.estado});
        ASSERT_TRUE(form);
        EXPECT_EQ(form->Caption(), QString::fromUtf8(c.caption)) << c.operacion << c.estado;
        auto* aceptarBt = fd::find<QPushButton>(form, "btAceptar");
        if (!*c.method) {
            EXPECT_FALSE(aceptarBt->isEnabled()) << c.estado;
            EXPECT_TRUE(box(form, "dbDescripcion")->editorReadOnly()) << c.estado;
            form->Free();
            continue;
        }
        const int before = int(calls(QString::fromLatin1(c.method)).size());
        aceptar(form);
        ASSERT_EQ(int(calls(QString::fromLatin1(c.method)).size()), before + 1) << messages.texts().join('\n').toStdString();
        EXPECT_TRUE(lastParams(QString::fromLatin1(c.method)).contains(QString::fromLatin1(c.sent)));
        EXPECT_EQ(results("TfrmClaimObjectionsEdit").value(1), QString::fromLatin1(c.sent));
    }
}

} // namespace
} // namespace objections
