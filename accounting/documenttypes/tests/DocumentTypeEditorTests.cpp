// The document type editor: a new type's defaults and checks, the sub-pages and fields
// each scope shows, the name taken from the scope, the look-ups and pick lists, the
// printers of the workstation and the rights.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "accounting/documenttypes/tests/EditorFixture.h"

#include <QLineEdit>
#include <QPointer>

#include <string>

namespace dtedit {
namespace {

namespace fd = formdriver;
using formdriver::Reply;

std::string s(const QString& q) { return q.toStdString(); }

const QStringList kTipoDocCols{"TipoDocId:S4", "Alcance:S2", "NombreTDoc:S60", "IndSoporte:S1", "CtlSoporte:S1", "Consecutivo:I",
                               "Numeracion:S1", "MonedaId:S5", "CodigoBod:S10", "BodegaId:I", "NombreBod", "TipoFactId:I",
                               "IndMatrix:S1", "OrdenImpId:I", "IndCartera:S1", "IndMovVta:S1", "SoftFENom:S40",
                               "Contingencia:S1", "CuentaAjPeso:S20", "NombreCuenta", "NivelProy:I", "NivelRetId:I",
                               "IndFecha:S1", "IndDefPago:S1", "IndRecaudo:S1", "CodigoSuc:S10", "SucursalId:I", "NombreSuc",
                               "NumeroNit:S15", "TerceroId:I", "NombreTerc", "NitAgente:S15", "AgenteId:I", "NombreAgen",
                               "CodigoPago:S10", "FormaPagId:I", "NombrePago", "TasaPropina:F", "CuentaPro:S20",
                               "NombreCuentaPro", "Impresora:S120", "MaxLineas:I", "Alterno:S10", "PrefijoId:I",
                               "Naturaleza:S1", "DecimalSub:I", "DecimalTot:I"};

QByteArray tipoReply(const QVariantMap& row = {})
{
    QList<QVariantList> rows;
    if (!row.isEmpty())
        rows << fd::rowOf(kTipoDocCols, row);
    return Reply()
        .table("result", kTipoDocCols, rows)
        .table("Monedas", {"MonedaId:S5", "NombreMon:S40"}, {{"COP", "PESO COLOMBIANO"}, {"USD", "DOLAR AMERICANO"}})
        .table("SoftwareFE", {"SoftFENom:S40"}, {{"PROVEEDOR A"}, {"FACTURADOR DIAN"}});
}

class TypeEditorTest : public dttest::EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        reply(QStringLiteral("TContable.getTipoDocumentoMon"), tipoReply());
    }
    CatalogEditorForm* editor(int op, const QString& tipo = QStringLiteral("RC1"))
    {
        return catalog->openEditor(QStringLiteral("TfrmDocumentTypesEdit"),
                                   {QStringLiteral("Operacion=%1").arg(op), QStringLiteral("TipoDocId=") + tipo,
                                    QStringLiteral("PrefijoId=5")});
    }
    static QString campo(CatalogEditorForm* f, const char* field)
    {
        return f->tbRegistro()->FieldByName(QLatin1String(field))->AsString();
    }
    static bool shown(CatalogEditorForm* f, const char* name)
    {
        QWidget* w = f->control(QLatin1String(name));
        return w && !w->isHidden();
    }
    static bool tab(CatalogEditorForm* f, const char* sheet) { return f->sheet(QLatin1String(sheet))->TabVisible(); }
};

TEST_F(TypeEditorTest, ANewTypeHasNoScopeUntilChosenAndItsCodeIsChecked)
{
    reply(QStringLiteral("TContable.ActualizarTipoDoc"),
          Reply().table("result", {"TipoDocId:S4", "NombreTDoc:S60", "Alcance:S2"}, {{"FV9", "FACTURA DE VENTA", "FV"}}));
    CatalogEditorForm* f = editor(0);
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTipoDocumentoMon")), QStringList{"TipoDocId=RC1"});
    // The defaults of a new type; the first currency; no scope shown.
    EXPECT_EQ(campo(f, "TipoDocId"), QString());
    EXPECT_EQ(campo(f, "PrefijoId"), QStringLiteral("5"));
    EXPECT_EQ(campo(f, "Numeracion"), QStringLiteral("M"));
    EXPECT_EQ(campo(f, "IndRecaudo"), QStringLiteral("S"));
    EXPECT_EQ(campo(f, "NivelRetId"), QStringLiteral("2"));
    EXPECT_EQ(campo(f, "MonedaId"), QStringLiteral("COP"));
    EXPECT_EQ(catalog->items(*f, QStringLiteral("dbMonedaId")).value(0), QStringLiteral("=-- Cualquier Moneda --"));
    EXPECT_EQ(catalog->items(*f, QStringLiteral("dbSoftFENom")).value(0), QStringLiteral("=-- Ninguno --"));
    EXPECT_EQ(dynamic_cast<ImageComboBox*>(f->control(QStringLiteral("dbAlcance")))->currentIndex(), -1);
    for (const char* sheet : {"tsFacturacion", "tsOtros", "tsPuntoVenta", "tsPresupuesto"})
        EXPECT_FALSE(tab(f, sheet)) << sheet;
    EXPECT_TRUE(tab(f, "tsConfiguracion"));

    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Tipo de Documento"));
    catalog->type(*f, QStringLiteral("dbTipoDocId"), QStringLiteral("FV-1"));
    catalog->type(*f, QStringLiteral("dbNombreTDoc"), QStringLiteral("FACTURA"));
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el alcance del Tipo de Documento"));
    catalog->choose(*f, QStringLiteral("dbAlcance"), QStringLiteral("FV"));
    // The characters in the order they are looked for, whatever their place in the code.
    const struct {
        const char* code;
        const char* refused;   // "" = accepted
    } codes[] = {{"FV-1", "-"}, {"F_.1", "."}, {"F*/", "*"}, {"A/B", "/"}, {"F_1", "_"}, {"FV9", ""}};
    for (const auto& c : codes) {
        catalog->type(*f, QStringLiteral("dbTipoDocId"), QLatin1String(c.code));
        const QString expected = *c.refused ? QStringLiteral("Carácter %1 No válido").arg(QLatin1String(c.refused)) : QString();
        EXPECT_EQ(catalog->accept(*f), expected) << c.code;
    }
    ASSERT_EQ(calls(QStringLiteral("TContable.ActualizarTipoDoc")).size(), 1);
    EXPECT_EQ(lastParamNames(QStringLiteral("TContable.ActualizarTipoDoc")), (QStringList{"Registro", "Operacion"}));
    const QVariantMap saved = savedRecord(QStringLiteral("TContable.ActualizarTipoDoc"));
    EXPECT_EQ(saved.value("TipoDocId").toString(), QStringLiteral("FV9"));
    EXPECT_EQ(saved.value("Alcance").toString(), QStringLiteral("FV"));
    const auto* done = request(QStringLiteral("TfrmDocumentTypesEdit"));
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(done->results.contains(QStringLiteral("Operacion=0")));
}

TEST_F(TypeEditorTest, ASalesTipIsAShareFromNoneToTheWholeSale)
{
    reply(QStringLiteral("TContable.ActualizarTipoDoc"),
          Reply().table("result", {"TipoDocId:S4", "NombreTDoc:S60", "Alcance:S2"}, {{"FV1", "FACTURA DE VENTA", "FV"}}));
    const QVariantMap venta{{"TipoDocId", "FV1"}, {"Alcance", "FV"}, {"NombreTDoc", "FACTURA DE VENTA"}, {"TasaPropina", 10}};
    const QString refused = QStringLiteral("La tasa de propina especificada no es un valor válido");
    const struct {
        const char* tasa;
        QString message;   // "" saves
    } cases[] = {{"-5", refused}, {"100.5", refused}, {"100", QString()}, {"0", QString()}, {"8", QString()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tasa);
        reply(QStringLiteral("TContable.getTipoDocumentoMon"), tipoReply(venta));
        const int sent = int(calls(QStringLiteral("TContable.ActualizarTipoDoc")).size());
        QPointer<CatalogEditorForm> f = editor(1, QStringLiteral("FV1"));
        ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
        catalog->type(*f, QStringLiteral("dbTasaPropina"), QLatin1String(c.tasa));
        EXPECT_EQ(catalog->accept(*f), c.message);
        EXPECT_EQ(int(calls(QStringLiteral("TContable.ActualizarTipoDoc")).size()), sent + (c.message.isEmpty() ? 1 : 0));
        if (f)
            f->Close(mrCancel);
    }
    // Only a sale takes a tip: another scope's record is not held to it.
    QVariantMap recibo = venta;
    recibo["Alcance"] = "RC";
    recibo["TasaPropina"] = -5;
    reply(QStringLiteral("TContable.getTipoDocumentoMon"), tipoReply(recibo));
    CatalogEditorForm* f = editor(1, QStringLiteral("FV1"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(catalog->accept(*f), QString());
}

TEST_F(TypeEditorTest, EachScopeShowsItsPagesAndFields)
{
    sessionRow(QStringLiteral("PresuptoOf"), QStringLiteral("S"));
    const struct {
        const char* alcance;
        const char* tipoFactura;   // chosen after the scope ("" = none)
        const char* billingCaption;   // "" = the billing page is hidden
        bool otros, presupuesto, puntoVenta;
        QStringList shownFields, hiddenFields;
    } cases[] = {
        {"RC", "", "Recibo de Caja", false, true, false, {"dbIndMatrix"}, {"dbCodigoBod", "dbTipoFactId", "dbSoftFENom", "dbIndMovVta"}},
        {"NI", "", "", true, false, false, {"dbNivelProy"}, {"dbCuentaAjPeso", "dbNivelRetId"}},
        {"FV", "", "Factura de Venta", true, true, true,
         {"dbCodigoBod", "dbTipoFactId", "dbSoftFENom", "dbIndMovVta", "dbMaxLineas", "dbCuentaPro", "dbAlterno", "dbCuentaAjPeso"}, {}},
        {"FC", "4", "Factura de Compra", true, true, false, {"dbSoftFENom", "dbTipoFactId"}, {"dbIndMovVta", "dbMaxLineas"}},
        {"FC", "1", "Factura de Compra", true, true, false, {"dbTipoFactId"}, {"dbSoftFENom", "dbContingencia"}},
        {"CC", "", "", false, true, false, {}, {"dbTipoFactId"}},
    };
    CatalogEditorForm* f = editor(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.alcance) + "/" + c.tipoFactura);
        catalog->choose(*f, QStringLiteral("dbAlcance"), QLatin1String(c.alcance));
        if (*c.tipoFactura)
            catalog->choose(*f, QStringLiteral("dbTipoFactId"), QLatin1String(c.tipoFactura));
        EXPECT_EQ(tab(f, "tsFacturacion"), *c.billingCaption != 0);
        if (*c.billingCaption) {
            EXPECT_EQ(f->sheet(QStringLiteral("tsFacturacion"))->Caption(), QString::fromUtf8(c.billingCaption));
        }
        EXPECT_EQ(tab(f, "tsOtros"), c.otros);
        EXPECT_EQ(tab(f, "tsPresupuesto"), c.presupuesto);
        EXPECT_EQ(tab(f, "tsPuntoVenta"), c.puntoVenta);
        for (const QString& field : c.shownFields)
            EXPECT_TRUE(shown(f, field.toLatin1().constData())) << s(field);
        for (const QString& field : c.hiddenFields)
            EXPECT_FALSE(shown(f, field.toLatin1().constData())) << s(field);
    }
    // The invoice types of a sale, in their order.
    catalog->choose(*f, QStringLiteral("dbAlcance"), QStringLiteral("FV"));
    EXPECT_EQ(catalog->items(*f, QStringLiteral("dbTipoFactId")),
              (QStringList{"2=Factura de Venta(POS)", "4=Orden de Servicio", "3=Factura Exportación", "1=Factura Nacional"}));
    // Contingency only with a software chosen.
    EXPECT_FALSE(shown(f, "dbContingencia"));
    catalog->choose(*f, QStringLiteral("dbSoftFENom"), QStringLiteral("PROVEEDOR A"));
    EXPECT_TRUE(shown(f, "dbContingencia"));
    catalog->choose(*f, QStringLiteral("dbSoftFENom"), QString());
    EXPECT_FALSE(shown(f, "dbContingencia"));
}

TEST_F(TypeEditorTest, AnEmptyNameTakesTheScopeCaptionWhenEntered)
{
    CatalogEditorForm* f = editor(0);
    f->show();
    catalog->choose(*f, QStringLiteral("dbAlcance"), QStringLiteral("FV"));
    fd::focus(f->control(QStringLiteral("dbNombreTDoc")));
    fd::processEvents();
    EXPECT_EQ(campo(f, "NombreTDoc"), QStringLiteral("FACTURA DE VENTA"));
    // A name typed is kept.
    catalog->type(*f, QStringLiteral("dbNombreTDoc"), QStringLiteral("VENTAS POS"));
    fd::focus(f->control(QStringLiteral("dbTipoDocId")));
    fd::focus(f->control(QStringLiteral("dbNombreTDoc")));
    fd::processEvents();
    EXPECT_EQ(campo(f, "NombreTDoc"), QStringLiteral("VENTAS POS"));
}

TEST_F(TypeEditorTest, TheLookUpsCheckTheirCodesAndClearTheirIds)
{
    const QVariantMap fv{{"TipoDocId", "FV1"}, {"Alcance", "FV"}, {"NombreTDoc", "FACTURA"}, {"BodegaId", 1},
                         {"CodigoBod", "01"},  {"AgenteId", 7},   {"NitAgente", "900"},     {"TipoFactId", 1}};
    reply(QStringLiteral("TContable.getTipoDocumentoMon"), tipoReply(fv));
    reply(QStringLiteral("TInventar.getBodegaXCod"), Reply().table("result", {"BodegaId:I", "NombreBod"}, {}));
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{44, "ANA PEREZ"}}));
    reply(QStringLiteral("TContable.getCuentaContable"), Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {{"281505.01", "PROPINAS"}}));
    CatalogEditorForm* f = editor(1, QStringLiteral("FV1"));
    EXPECT_FALSE(f->control(QStringLiteral("dbTipoDocId"))->isEnabled());

    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoBod"), QStringLiteral("99")),
              QStringLiteral("El código de bodega especificado no es una bodega válida"));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getBodegaXCod")), QStringList{"CodigoBod=99"});
    EXPECT_EQ(campo(f, "BodegaId"), QString());
    reply(QStringLiteral("TInventar.getBodegaXCod"), Reply().table("result", {"BodegaId:I", "NombreBod"}, {{2, "BODEGA NORTE"}}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoBod"), QStringLiteral("02")), QString());
    EXPECT_EQ(campo(f, "BodegaId"), QStringLiteral("2"));
    EXPECT_EQ(campo(f, "NombreBod"), QStringLiteral("BODEGA NORTE"));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCuentaAjPeso"), QStringLiteral("1105")),
              QStringLiteral("Solo se permite movimientos contables con cuentas Auxiliares.La cuenta especificada no es una cuenta Auxiliar"));
    EXPECT_TRUE(calls(QStringLiteral("TContable.getCuentaContable")).isEmpty());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCuentaAjPeso"), QString()), QString());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCuentaPro"), QStringLiteral("281505.01")), QString());
    EXPECT_EQ(campo(f, "NombreCuentaPro"), QStringLiteral("PROPINAS"));
    // The seller is a third party: its id and name under the seller's fields.
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbNitAgente"), QStringLiteral("52")), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTerceroXNit")), QStringList{"NumeroNit=52"});
    EXPECT_EQ(campo(f, "AgenteId"), QStringLiteral("44"));
    EXPECT_EQ(campo(f, "NombreAgen"), QStringLiteral("ANA PEREZ"));
    EXPECT_EQ(campo(f, "TerceroId"), QString());
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbNitAgente"), QStringLiteral("1")),
              QStringLiteral("El código de usuario especificado no es un usuario válido"));
    EXPECT_EQ(campo(f, "AgenteId"), QString());
}

// A branch taken away, or replaced by one that does not exist, takes its id with it:
// the type is not saved under the branch it had.
TEST_F(TypeEditorTest, AnEmptiedBranchIsSavedWithoutItsId)
{
    const QVariantMap fv{{"TipoDocId", "FV1"}, {"Alcance", "FV"}, {"NombreTDoc", "FACTURA"}, {"TipoFactId", 1},
                         {"CodigoSuc", "01"},  {"SucursalId", 3}, {"NombreSuc", "PRINCIPAL"}};
    reply(QStringLiteral("TContable.getTipoDocumentoMon"), tipoReply(fv));
    reply(QStringLiteral("TContable.getSucursalXCod"), Reply().table("result", {"SucursalId:I", "NombreSuc"}, {{4, "NORTE"}}));
    CatalogEditorForm* f = editor(1, QStringLiteral("FV1"));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoSuc"), QStringLiteral("02")), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getSucursalXCod")), QStringList{"CodigoSuc=02"});
    EXPECT_EQ(campo(f, "SucursalId"), QStringLiteral("4"));
    EXPECT_EQ(campo(f, "NombreSuc"), QStringLiteral("NORTE"));

    reply(QStringLiteral("TContable.getSucursalXCod"), Reply().table("result", {"SucursalId:I", "NombreSuc"}, {}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoSuc"), QStringLiteral("77")),
              QStringLiteral("El código de sucursal especificado no fue encontrado"));
    EXPECT_EQ(campo(f, "SucursalId"), QString());

    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoSuc"), QString()), QString());
    EXPECT_EQ(campo(f, "SucursalId"), QString());
    EXPECT_EQ(campo(f, "NombreSuc"), QString());
}

TEST_F(TypeEditorTest, PickListsOpenFromTheirBoxesOnly)
{
    picklists::script(QStringLiteral("TfrmThirdPartyRegistryView"), {"result=900123"});
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{8, "VENDEDOR UNO"}}));
    reply(QStringLiteral("TContable.getTipoDocumentoMon"),
          tipoReply({{"TipoDocId", "FV1"}, {"Alcance", "FV"}, {"NombreTDoc", "FACTURA"}, {"TipoFactId", 1}}));
    CatalogEditorForm* f = editor(1, QStringLiteral("FV1"));
    f->show();
    f->pcCaptura()->setCurrentWidget(f->tsCaptura());
    f->sheet(QStringLiteral("tsPuntoVenta"))->pageControl()->setCurrentWidget(f->sheet(QStringLiteral("tsPuntoVenta")));
    fd::focus(f->control(QStringLiteral("dbNitAgente")));
    fd::pressKey(nullptr, Qt::Key_B, Qt::ControlModifier);
    fd::processEvents();
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmThirdPartyRegistryView")).value(0), (QStringList{"RETURN=SI", "TIPOTER=V"}));
    EXPECT_EQ(campo(f, "NitAgente"), QStringLiteral("900123"));
    // The tip account has no list: a leading space is only kept out of the box.
    auto* propina = qobject_cast<QLineEdit*>(f->control(QStringLiteral("dbCuentaPro")));
    ASSERT_NE(propina, nullptr);
    fd::focus(propina);
    fd::pressKey(propina, Qt::Key_Space);
    fd::processEvents();
    EXPECT_EQ(propina->text(), QString());
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmThirdPartyRegistryView")).size(), 1);
    EXPECT_TRUE(picklists::openings(QStringLiteral("TfrmChartOfAccountsView")).isEmpty());
}

TEST_F(TypeEditorTest, APrinterNotInstalledHereIsKeptAndADeleteOnlyShows)
{
    reply(QStringLiteral("TContable.getTipoDocumentoMon"),
          tipoReply({{"TipoDocId", "FV1"}, {"Alcance", "FV"}, {"NombreTDoc", "FACTURA"}, {"Impresora", "Bodega Laser"}}));
    CatalogEditorForm* f = editor(1, QStringLiteral("FV1"));
    EXPECT_EQ(catalog->items(*f, QStringLiteral("dbImpresora")),
              (QStringList{"Caja 1=Caja 1", "Cocina=Cocina", "Bodega Laser=Bodega Laser"}));
    EXPECT_EQ(dynamic_cast<ImageComboBox*>(f->control(QStringLiteral("dbImpresora")))->currentText(), QStringLiteral("Bodega Laser"));
    catalog->close(f);

    f = editor(2, QStringLiteral("FV1"));
    EXPECT_EQ(f->Caption(), QStringLiteral("Eliminar Tipo Documento?"));
    EXPECT_FALSE(f->tsCaptura()->isEnabled());
    EXPECT_TRUE(f->btAceptar()->isEnabled());
}

TEST_F(TypeEditorTest, WithoutModTheTypeIsOnlyShown)
{
    permisos(QStringLiteral("RUN=S"));
    CatalogEditorForm* f = editor(1, QStringLiteral("FV1"));
    EXPECT_FALSE(f->tsCaptura()->isEnabled());
    EXPECT_FALSE(f->btAceptar()->isEnabled());
}

} // namespace
} // namespace dtedit
