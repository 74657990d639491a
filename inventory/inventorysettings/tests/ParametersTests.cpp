// The company's inventory and invoicing parameters: the packed mail, production and
// store texts as loaded and as written back, the dates sent beside the record, the
// pages shown, and the checks of the packed look-ups.
#include "inventory/inventorysettings/tests/InventorySettingsFixture.h"

#include "platform/rtl/Formats.h"
#include "platform/rtl/StringListHolder.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/formdriver/FormDriver.h"

namespace inv {
namespace {

const QStringList kParmCols{"CodClasif1", "CodClasif2", "CodClasif3", "CodClasif4", "CodClasif5", "PreciosIVA:S1",
                            "IVACosto:S1", "ImpConCosto:S1", "IndPrecioVta:S1", "CtlKardex:S1", "IndPrecioDec:S1",
                            "IndBarras:S1", "Decimales:F", "SoftFEXML", "CtlCostoVta:S1", "CorreoId:I", "CorreoCt:I",
                            "MailParams:M", "ProdParams:M", "Shopify:M", "SoftFEPass", "CertPass"};

QVariantList parm(const char* mail, const char* prod, const char* shop)
{
    return {"LINEA", "", "", "", "", "S", "S", "N", "S", "N", "N", "N", 0.01, "FEPROPIO", "S", 1, 2,
            mail, prod, shop, "clave-fe", "clave-cert"};
}

class Parameters : public InventorySettingsFixture {
protected:
    void company(const QList<QVariantList>& rows, const Reply& more = Reply())
    {
        Reply r = more;
        r.table("result", kParmCols, rows)
            .table("SoftwareFE", {"SoftFENom"}, {{"FEPROPIO"}})
            .table("Correos", {"CorreoId:I", "Codigo"}, {{1, "FACTURAS"}, {2, "PEDIDOS"}})
            .table("Precios", {"PrecioId:I", "NombreLst"}, {{1, "GENERAL"}});
        reply("TInventar.getParamsEmpresaFE", r);
        reply("TInventar.ActualizarParamsEmpresa", Reply().table("result", kParmCols, rows));
        reply("TInventar.getBodega", Reply().table("result", {"BodegaId:I", "CodigoBod:S10"}, {}));
    }

    CatalogEditorForm* openParm() { return catalog->openEditor(QStringLiteral("TfrmInventorySettingsParm")); }

    // "&Aceptar" pressed: the message shown, "" when it saved.
    QString press(CatalogEditorForm& form)
    {
        const qsizetype before = messages.texts().size();
        fd::clickButton(&form, QStringLiteral("btAceptar"));
        const QStringList all = messages.texts();
        return all.size() > before ? all.back() : QString();
    }

    static QStringList lines(const QVariantMap& saved, const char* field)
    {
        return saved.value(QLatin1String(field)).toString().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    static bool tabShown(CatalogEditorForm& form, const char* sheet) { return form.sheet(QLatin1String(sheet))->TabVisible(); }
};

TEST_F(Parameters, ACompanyWithoutParametersStartsWithDefaultsAndWritesOnlyWhatItHas)
{
    company({});
    CatalogEditorForm* form = openParm();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Parámetros Inventarios / Facturación"));
    EXPECT_TRUE(tabShown(*form, "tsProduccion"));
    EXPECT_TRUE(tabShown(*form, "tsTienda"));
    EXPECT_EQ(press(*form), QString());
    const QVariantMap saved = savedRecord("TInventar.ActualizarParamsEmpresa");
    for (const char* f : {"PreciosIVA", "IVACosto", "IndPrecioVta", "CtlKardex", "CtlCostoVta", "IndPrecioDec"})
        EXPECT_EQ(saved.value(QLatin1String(f)).toString(), QStringLiteral("N")) << f;
    EXPECT_TRUE(saved.value("ImpConCosto").toString().isEmpty());
    EXPECT_EQ(lines(saved, "MailParams"), (QStringList{"Host=smtp.gmail.com", "Port=465", "SSL=SSL"}));
    EXPECT_TRUE(lines(saved, "ProdParams").isEmpty());
    // The warehouse is written even when none is chosen; no price list, no line.
    EXPECT_EQ(lines(saved, "Shopify"), (QStringList{"BodegaId=0", "ActProductos=N", "ActExistencias=N", "ActPrecios=N",
                                                    "ActPedidos=N"}));
    EXPECT_EQ(calls("TInventar.ActualizarParamsEmpresa").value(0).paramNames(), QStringList{"Registro"});
}

// Shown modally by an opener whose finish fails, the stored parameters close the dialog
// all the same: the error is shown and no second Aceptar is left to store them again.
TEST_F(Parameters, ParametersStoredCloseTheDialogWhenTheOpenerFailsToTakeThem)
{
    company({parm("", "", "")});
    bool open = true;
    onModal(QStringLiteral("TfrmInventorySettingsParm"), [&](TfrmBase& f) {
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        open = f.isVisible();
        if (open)
            fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    StringList params;
    TfrmBase* form = shell->createForm(QString::fromLatin1(kLibrary), QStringLiteral("TfrmInventorySettingsParm"), &params,
                                       [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); },
                                       nullptr);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->showModal(), int(mrOk));
    EXPECT_FALSE(open) << "the parameters stored left their dialog open";
    EXPECT_EQ(messages.texts().value(messages.texts().size() - 1), QStringLiteral("Server Error: sin conexión"));
    EXPECT_EQ(calls("TInventar.ActualizarParamsEmpresa").size(), 1);
}

TEST_F(Parameters, StoredTextsComeBackNormalisedAndTheDatesGiveGoBeside)
{
    const char* mail = "FromName=Clinica\r\nUserName=fe@clinica.co\r\nPassword=secreta\r\nHost=mail.clinica.co\r\nSSL=TRUE\r\nOtra=1\r\n";
    const char* prod = "TipoDocIdCxp=CP\r\nCuentaAvance=2335.05\r\nCuentaCruce=7105.01\r\n";
    const char* shop = "URLTienda=TIENDA.CO\r\nToken=TK\r\nPassword=PW\r\nTipoDocFV=FV\r\nBodegaId=9\r\nPrecioId=77\r\n"
                       "TiendaVirtual=2\r\nActProductos=S\r\nActPrecios=X\r\nShopify=1\r\n";
    company({parm(mail, prod, shop)}, Reply()
                                          .value("FecActProductos", 45352.0)            // 1 March 2024, midnight
                                          .value("FecActExistencias", 45352.5)          // the same day at noon
                                          .value("FecActPrecios", 0));
    reply("TContable.getCuentaContable", Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {{"2335.05", "AVANCES"}}));
    StringListHolder modules;
    modules.list.add(QStringLiteral("13=AC"));
    dm->svrParams().addObject(QStringLiteral("Modulos"), &modules);
    CatalogEditorForm* form = openParm();
    dm->svrParams().removeAt(dm->svrParams().indexOf(QStringLiteral("Modulos")));
    ASSERT_TRUE(form);
    // Without module 12 the production page is hidden; a store text naming its platform hides the store page.
    EXPECT_FALSE(tabShown(*form, "tsProduccion"));
    EXPECT_FALSE(tabShown(*form, "tsTienda"));
    EXPECT_EQ(fd::find<QLabel>(form, "dbNombreCuentaAvance")->text(), QStringLiteral("AVANCES"));
    // A warehouse the server does not know leaves the combo empty and keeps the stored id.
    EXPECT_TRUE(qobject_cast<LookupComboBox*>(form->control("dbCodigoBod"))->Text().isEmpty());
    EXPECT_EQ(press(*form), QString());

    const QVariantMap saved = savedRecord("TInventar.ActualizarParamsEmpresa");
    EXPECT_EQ(lines(saved, "MailParams"), (QStringList{"FromName=Clinica", "UserName=fe@clinica.co", "Password=secreta",
                                                       "Host=mail.clinica.co", "SSL=SSL"}));
    EXPECT_EQ(lines(saved, "ProdParams"), (QStringList{"TipoDocIdCxp=CP", "CuentaAvance=2335.05", "CuentaCruce=7105.01"}));
    EXPECT_EQ(lines(saved, "Shopify"),
              (QStringList{"URLTienda=TIENDA.CO", "Token=TK", "Password=PW", "TipoDocFV=FV", "BodegaId=9", "PrecioId=77",
                           "TiendaVirtual=2", "ActProductos=S", "ActExistencias=N", "ActPrecios=N", "ActPedidos=N"}));
    // Fields the dialog does not show go back as they came.
    EXPECT_EQ(saved.value("CertPass").toString(), QStringLiteral("clave-cert"));
    const StandInRequest sent = calls("TInventar.ActualizarParamsEmpresa").value(0);
    EXPECT_EQ(sent.paramNames(), (QStringList{"Registro", "FecActProductos", "FecActExistencias"}));
    EXPECT_EQ(sent.param("FecActProductos"), QStringLiteral("01/03/2024"));
    EXPECT_EQ(sent.param("FecActExistencias"), DateTimeToStr(QDateTime(QDate(2024, 3, 1), QTime(12, 0))));
}

// Each account and the store's warehouse show what their own reply names: an account
// without a row keeps its caption, never the name of the account read before it, and the
// warehouse is never read off that account's row.
TEST_F(Parameters, LookupsWhoseReplyNamesNoRowShowNothingOfTheOneBefore)
{
    const char* prod = "TipoDocIdCxp=CP\r\nCuentaAvance=2335.05\r\nCuentaCruce=7105.01\r\n";
    const char* shop = "URLTienda=TIENDA.CO\r\nBodegaId=9\r\n";
    company({parm("", prod, shop)});
    reply("TContable.getCuentaContable", Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {{"2335.05", "AVANCES"}}));
    server.queue(QStringLiteral("TContable.getCuentaContable"), StandInReply::object(Reply().value("result", QVariant())));
    reply("TInventar.getBodega", Reply().value("result", QVariant()));
    CatalogEditorForm* form = openParm();
    ASSERT_TRUE(form);
    EXPECT_EQ(calls("TContable.getCuentaContable").size(), 2);
    EXPECT_EQ(calls("TInventar.getBodega").size(), 1);
    EXPECT_EQ(fd::find<QLabel>(form, "dbNombreCuentaAvance")->text(), QStringLiteral("AVANCES"));
    EXPECT_EQ(fd::find<QLabel>(form, "dbNombreCuentaCruce")->text(), QStringLiteral("Nombre Cuenta Cruce"));
    EXPECT_TRUE(qobject_cast<LookupComboBox*>(form->control("dbCodigoBod"))->Text().isEmpty());
    EXPECT_EQ(press(*form), QString());
    EXPECT_TRUE(lines(savedRecord("TInventar.ActualizarParamsEmpresa"), "Shopify").contains("BodegaId=9"));
}

TEST_F(Parameters, PackedLookupsRefuseUnknownCodesAndTheWarehouseKeepsItsId)
{
    company({parm("", "", "BodegaId=4\r\n")});
    CatalogEditorForm* form = openParm();
    ASSERT_TRUE(form);
    reply("TContable.getCuentaContable", Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {}));
    reply("TContable.getTipoDocumento", Reply().table("result", {"TipoDocId:S4", "NombreTDoc"}, {}));
    reply("TInventar.getBodegaXCod", Reply().table("result", {"BodegaId:I", "CodigoBod:S10", "NombreBod"}, {}));
    struct Case {
        const char* control;
        const char* text;
        const char* refusal;
    };
    const Case cases[] = {
        {"dbCuentaAvance", "2335", "Solo se permite especificar cuentas Auxiliares.La cuenta especificada no es una cuenta Auxiliar"},
        {"dbCuentaCruce", "7105.99", "La cuenta especificada no es una cuenta válida"},
        {"dbTipoDocIdCxp", "ZZ", "El tipo de documento especificado no es válido"},
        {"dbTipoDocFV", "ZZ", "El tipo de documento especificado no es válido"},
        {"dbCodigoBod", "B99", "La Bodega especificada no es válida"},
    };
    for (const Case& c : cases) {
        const qsizetype before = calls("TContable.getCuentaContable").size();
        EXPECT_EQ(typed(*form, QLatin1String(c.control), QLatin1String(c.text)), QString::fromUtf8(c.refusal)) << c.control;
        if (QLatin1String(c.text) == QLatin1String("2335"))
            EXPECT_EQ(calls("TContable.getCuentaContable").size(), before);
    }
    // The refused codes put right (taken away) before the save.
    for (const Case& c : cases)
        EXPECT_EQ(typed(*form, QLatin1String(c.control), QString()), QString()) << c.control;
    reply("TInventar.getBodegaXCod", Reply().table("result", {"BodegaId:I", "CodigoBod:S10", "NombreBod"}, {{7, "B07", "ENSAMBLE"}}));
    EXPECT_EQ(typed(*form, "dbCodigoBod", "B07"), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "dbNombreBod")->text(), QStringLiteral("ENSAMBLE"));
    EXPECT_EQ(press(*form), QString());
    EXPECT_TRUE(lines(savedRecord("TInventar.ActualizarParamsEmpresa"), "Shopify").contains("BodegaId=7"));
    catalog->type(*form, "dbCodigoBod", "");
    EXPECT_EQ(press(*form), QString());
    EXPECT_TRUE(lines(savedRecord("TInventar.ActualizarParamsEmpresa"), "Shopify").contains("BodegaId=0"));

    // A document type or an account taken away takes its name along.
    reply("TContable.getCuentaContable", Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {{"2335.05", "AVANCES"}}));
    reply("TContable.getTipoDocumento", Reply().table("result", {"TipoDocId:S4", "NombreTDoc"}, {{"FV", "FACTURA"}}));
    EXPECT_EQ(typed(*form, "dbCuentaAvance", "2335.05"), QString());
    EXPECT_EQ(typed(*form, "dbTipoDocFV", "FV"), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "dbNombreCuentaAvance")->text(), QStringLiteral("AVANCES"));
    EXPECT_EQ(fd::find<QLabel>(form, "dbNombreTDocFV")->text(), QStringLiteral("FACTURA"));
    EXPECT_EQ(typed(*form, "dbCuentaAvance", ""), QString());
    EXPECT_EQ(typed(*form, "dbTipoDocFV", ""), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "dbNombreCuentaAvance")->text(), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "dbNombreTDocFV")->text(), QString());
}

// A code refused on its page and left there is checked again at the save: refused again,
// nothing is stored with it.
TEST_F(Parameters, APackedCodeRefusedAndLeftOnItsPageStopsTheSave)
{
    company({parm("", "TipoDocIdCxp=CP\r\n", "BodegaId=4\r\n")});
    struct Case {
        const char* control;
        const char* sheet;
        const char* text;
        const char* refusal;
    };
    const Case cases[] = {
        {"dbCuentaAvance", "tsProduccion", "2335", "Solo se permite especificar cuentas Auxiliares.La cuenta especificada no es una cuenta Auxiliar"},
        {"dbCuentaCruce", "tsProduccion", "7105.99", "La cuenta especificada no es una cuenta válida"},
        {"dbTipoDocIdCxp", "tsProduccion", "ZZ", "El tipo de documento especificado no es válido"},
        {"dbTipoDocFV", "tsTienda", "ZZ", "El tipo de documento especificado no es válido"},
        {"dbCodigoBod", "tsTienda", "B99", "La Bodega especificada no es válida"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        CatalogEditorForm* form = openParm();
        ASSERT_TRUE(form);
        reply("TContable.getCuentaContable", Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {}));
        reply("TContable.getTipoDocumento", Reply().table("result", {"TipoDocId:S4", "NombreTDoc"}, {}));
        reply("TInventar.getBodegaXCod", Reply().table("result", {"BodegaId:I", "CodigoBod:S10", "NombreBod"}, {}));
        form->pcCaptura()->setActivePage(form->sheet(QLatin1String(c.sheet)));
        EXPECT_EQ(typed(*form, QLatin1String(c.control), QLatin1String(c.text)), QString::fromUtf8(c.refusal));
        form->pcCaptura()->setActivePage(form->tsCaptura());
        EXPECT_EQ(press(*form), QString::fromUtf8(c.refusal));
        EXPECT_TRUE(calls("TInventar.ActualizarParamsEmpresa").isEmpty());
        EXPECT_EQ(form->pcCaptura()->ActivePage(), form->sheet(QLatin1String(c.sheet)));
        form->Close(mrCancel);
    }
}

} // namespace
} // namespace inv
