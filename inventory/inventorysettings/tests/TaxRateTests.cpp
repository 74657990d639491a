// Tax rates: the list of one tax type (its number, caption and right), the pick list of
// a type, and the editor's captions by type, its account checks and pick lists, the
// exempt / excluded choice of a VAT rate of 0 and the save.
#include "inventory/inventorysettings/tests/InventorySettingsFixture.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "testing/picklists/PickListDoubles.h"

#include <QLabel>

namespace inv {
namespace {

class TaxRates : public InventorySettingsFixture {
protected:
    void SetUp() override
    {
        InventorySettingsFixture::SetUp();
        reply("TInventar.getTarifasImpuesto",
              Reply().table("result", kTarifaCols,
                            {tarifa(4, 1, "IVA19", "IVA GENERAL", 19), tarifa(5, 1, "IVA0", "EXENTOS", 0, "S"),
                             tarifa(6, 1, "IVA5", "IVA REDUCIDO", 5)}));
        reply("TInventar.getTarifaImpuesto", Reply().table("result", kTarifaCols, {tarifa(4, 1, "IVA19", "IVA GENERAL", 19)}));
        reply("TContable.getCuentaContable", Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {}));
    }

    CatalogEditorForm* openEditor(int op, int tipo, int tarifaId = 4)
    {
        return catalog->openEditor(QStringLiteral("TfrmInventorySettingsTImE"),
                                   {QStringLiteral("Operacion=%1").arg(op), QStringLiteral("TipoImpto=%1").arg(tipo),
                                    QStringLiteral("TarifaId=%1").arg(tarifaId)});
    }
    static QString label(QWidget* form, const QString& name)
    {
        auto* l = form->findChild<QLabel*>(name);
        return l ? l->text() : QStringLiteral("<none>");
    }
};

TEST_F(TaxRates, EachTypeListsItsRatesUnderItsCaptionAndAsksItsOwnRight)
{
    struct Case {
        QStringList lines;
        const char* version;
        const char* tipo;        // sent as TipoImpto
        const char* caption;
        const char* program;
        const char* grants;
        bool allowed;
    };
    const Case cases[] = {
        {{}, "4.0", "0", "Tarifas Impuesto", "INVENTORYSETTINGS", "RUN=S,MOD=S", true},
        {{"OpcionId=IVA"}, "4.0", "1", "Tarifas de I.V.A.", "INVENTORYSETTINGSIVA", "RUN=S,MOD=N,IVA=S", false},
        {{"OpcionId=ICA"}, "4.0", "3", "Tarifas Retención I.C.A.", "INVENTORYSETTINGSICA", "RUN=S,MOD=S", true},
        {{"OpcionId=ICA"}, "3.0", "3", "Tarifas Retención I.C.A.", "INVENTORYSETTINGS.BPL", "RUN=S,MOD=N,ICA=S", true},
        {{"OpcionId=CRE"}, "4.0", "4", "Tarifas Impuesto", "INVENTORYSETTINGSCRE", "RUN=S,MOD=S", true},
        {{"OpcionId=CUI"}, "4.0", "8", "Tarifas Impuesto a Comestibles", "INVENTORYSETTINGSCUI", "RUN=S,MOD=S", true},
        {{"OpcionId=XYZ"}, "3.0", "0", "Tarifas Impuesto", "INVENTORYSETTINGS.BPL", "RUN=S,MOD=S,XYZ=N", false},
    };
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
    ScopedClock scoped(clock);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join(',').toStdString() + " " + c.version);
        clock.advanceSecs(61);
        dm->svrParams().setValue(QStringLiteral("VERSION"), QString::fromLatin1(c.version));
        permisos(QString::fromLatin1(c.grants));
        const int asked = programsAsked().size();
        CatalogListForm* list = catalog->openList(QStringLiteral("TfrmInventorySettingsTImp"), c.lines);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(lastParams("TInventar.getTarifasImpuesto"), QStringList{QStringLiteral("TipoImpto=") + c.tipo});
        EXPECT_EQ(programsAsked().mid(asked), QStringList{QString::fromLatin1(c.program)});
        for (const char* action : {"acNuevo", "acEditar", "acEliminar"})
            EXPECT_EQ(catalog->enabled(*list, action), c.allowed) << action;
        EXPECT_EQ(catalog->column(list->tbDatos(), "NombreTarf"), (QStringList{"EXENTOS", "IVA GENERAL", "IVA REDUCIDO"}));
        catalog->close(list);
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(TaxRates, TheEditorGetsTheTypeAndTheFocusedRate)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmInventorySettingsTImp"), {"OpcionId=IVA"});
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->tbDatos()->Locate("TarifaId", 6));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
    reply("TInventar.ActualizarTarifaImpuesto", Reply().table("result", kTarifaCols, {tarifa(6, 1, "IVA5", "IVA CINCO", 5)}));
    catalog->onEditor("TfrmInventorySettingsTImE", [&](CatalogEditorForm& ed) {
        catalog->type(ed, "dbNombreTarf", "IVA CINCO");
        list->tbDatos()->First();   // the list moved meanwhile
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acEditar"));
    EXPECT_EQ(params("TfrmInventorySettingsTImE"), (QStringList{"Operacion=1", "TipoImpto=1", "TarifaId=6"}));
    EXPECT_EQ(lastParams("TInventar.getTarifaImpuesto"), QStringList{"TarifaId=6"});
    ASSERT_TRUE(list->tbDatos()->Locate("TarifaId", 6));
    EXPECT_EQ(list->tbDatos()->FieldByName("NombreTarf")->AsString(), QStringLiteral("IVA CINCO"));
    ASSERT_TRUE(list->tbDatos()->Locate("TarifaId", 4));
    EXPECT_EQ(list->tbDatos()->FieldByName("NombreTarf")->AsString(), QStringLiteral("IVA GENERAL"));
}

TEST_F(TaxRates, AsAPickListOfATypeTabReturnsTheRatesCode)
{
    bool finished = false;
    QStringList results;
    QString caption;
    bool comprasShown = true;
    EXPECT_EQ(pick(QStringLiteral("TfrmInventorySettingsTImp"), {"OpcionId=CON"},
                   [&](CatalogListForm& list) {
                       caption = list.Caption();
                       comprasShown = shownCaptions(list).contains(QStringLiteral("Cuenta en Compras"));
                       ASSERT_TRUE(list.tbDatos()->Locate("CodigoTar", "IVA5"));
                       list.tvDatos->focusRecNo(list.tbDatos()->RecNo());
                       fd::focus(list.tvDatos);
                       fd::pressKey(list.tvDatos, Qt::Key_Tab);
                   },
                   finished, results),
              mrOk);
    EXPECT_EQ(lastParams("TInventar.getTarifasImpuesto"), QStringList{"TipoImpto=6"});
    EXPECT_EQ(caption, QStringLiteral("Tarifas Impuesto al Consumo"));
    EXPECT_FALSE(comprasShown);
    EXPECT_EQ(results, QStringList{"result=IVA5"});
}

TEST_F(TaxRates, RatesShowAsPercentagesExceptTheBeverageTaxsWholeNumbers)
{
    reply("TInventar.getTarifasImpuesto", Reply().table("result", kTarifaCols, {tarifa(9, 7, "B12", "BEBIDAS", 12)}));
    for (const auto& [opcion, shown] : {std::pair{"BUA", "12"}, std::pair{"IVA", "12.00 %"}}) {
        CatalogListForm* list = catalog->openList(QStringLiteral("TfrmInventorySettingsTImp"), {QStringLiteral("OpcionId=") + opcion});
        ASSERT_TRUE(list);
        EXPECT_EQ(list->tvDatos->cellText(0, list->tvDatos->columnByField("TasaImpto")), QString::fromLatin1(shown)) << opcion;
        catalog->close(list);
    }
}

TEST_F(TaxRates, TheEditorsCaptionsAndRowsFollowTheTaxType)
{
    struct Case {
        int tipo;
        const char* caption;
        const char* ventas;
        bool fifthRow;
        const char* fifth;
        const char* rate;
    };
    const Case cases[] = {
        {1, "Tarifa I.V.A.", "I.V.A. Ventas :", false, "", "&Tarifa (%) :"},
        {3, "Tarifa Ret.ICA", "Ret.ICA Ventas :", true, "Autoretención :", "&Tarifa (%) :"},
        {5, "Tarifa Ret.IVA", "Ret.IVA Ventas :", true, "IVA Simplificado :", "&Tarifa (%) :"},
        {7, "Tarifa Bebidas", "Bebidas Ventas :", false, "", "Tarifa :"},
        {0, "Tarifa ", " Ventas :", false, "", "&Tarifa (%) :"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipo);
        CatalogEditorForm* ed = openEditor(1, c.tipo);
        ASSERT_TRUE(ed);
        EXPECT_EQ(ed->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(ed->tsCaptura()->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(label(ed, "lbCuentaVta"), QString::fromUtf8(c.ventas));
        EXPECT_EQ(label(ed, "lbCuentaCom").endsWith(QStringLiteral(" Compras :")), true);
        EXPECT_EQ(label(ed, "lbCuentaCDev").endsWith(QString::fromUtf8(" Devolución :")), true);
        EXPECT_EQ(ed->control("dbCuentaCRet")->isVisibleTo(ed), c.fifthRow);
        EXPECT_EQ(ed->findChild<QLabel*>("lbCuentaCRet")->isVisibleTo(ed), c.fifthRow);
        if (c.fifthRow)
            EXPECT_EQ(label(ed, "lbCuentaCRet"), QString::fromUtf8(c.fifth));
        EXPECT_EQ(label(ed, "lbTasaImpto"), QString::fromUtf8(c.rate));
        catalog->close(ed);
    }
    // A deletion keeps its question in the title once the type's caption is set.
    CatalogEditorForm* del = openEditor(2, 3);
    ASSERT_TRUE(del);
    EXPECT_EQ(del->Caption(), QStringLiteral("Eliminar Tarifa Ret.ICA?"));
    EXPECT_FALSE(del->tsCaptura()->isEnabled());
    catalog->close(del);
}

TEST_F(TaxRates, AccountsMustBeAuxiliaryAndKnownAndShowTheirName)
{
    CatalogEditorForm* ed = openEditor(1, 1);
    ASSERT_TRUE(ed);
    EXPECT_EQ(typed(*ed, "dbCuentaCom", "2408"),
              QStringLiteral("Solo se permite especificar cuentas Auxiliares.La cuenta especificada no es una cuenta Auxiliar"));
    EXPECT_TRUE(calls("TContable.getCuentaContable").isEmpty());
    EXPECT_EQ(typed(*ed, "dbCuentaCom", "2408.01"), QString::fromUtf8("La cuenta especificada no es una cuenta válida"));
    EXPECT_EQ(lastParams("TContable.getCuentaContable"), QStringList{"CuentaId=2408.01"});
    reply("TContable.getCuentaContable",
          Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {{"2408.01", "IVA DESCONTABLE"}}));
    EXPECT_EQ(typed(*ed, "dbCuentaCom", "2408.01"), QString());
    EXPECT_EQ(ed->tbRegistro()->FieldByName("NombreCtaCom")->AsString(), QStringLiteral("IVA DESCONTABLE"));
    EXPECT_EQ(ed->tbRegistro()->FieldByName("NombreCtaVta")->AsString(), QStringLiteral("IVA VENTAS"));
    // A server error becomes the combo's refusal.
    server.on("TContable.getCuentaContable", StandInReply::exception(QStringLiteral("Sin conexión")));
    EXPECT_TRUE(typed(*ed, "dbCuentaVta", "2408.09").contains(QStringLiteral("Sin conexión")));
}

TEST_F(TaxRates, AnAccountTakenAwayIsSavedWithoutTheNameItHad)
{
    reply("TInventar.ActualizarTarifaImpuesto", Reply().table("result", kTarifaCols, {tarifa(4, 1, "IVA19", "IVA GENERAL", 19)}));
    CatalogEditorForm* ed = openEditor(1, 1);
    ASSERT_TRUE(ed);
    EXPECT_EQ(typed(*ed, "dbCuentaCom", ""), QString());
    EXPECT_TRUE(calls("TContable.getCuentaContable").isEmpty());
    EXPECT_EQ(catalog->accept(*ed), QString());
    const QVariantMap saved = savedRecord("TInventar.ActualizarTarifaImpuesto");
    EXPECT_EQ(saved.value("CuentaCom").toString(), QString());
    EXPECT_EQ(saved.value("NombreCtaCom").toString(), QString());
    EXPECT_EQ(saved.value("NombreCtaDev").toString(), QStringLiteral("IVA DEV"));
}

TEST_F(TaxRates, TheChartOfAccountsPicksAnAccountThatIsThenChecked)
{
    picklists::install();
    picklists::reset();
    picklists::script(QStringLiteral("TfrmChartOfAccountsView"), {QStringLiteral("result=2408.03")});
    reply("TContable.getCuentaContable",
          Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {{"2408.03", "IVA POR PAGAR"}}));
    CatalogEditorForm* ed = openEditor(1, 1);
    ASSERT_TRUE(ed);
    auto* combo = qobject_cast<LookupComboBox*>(ed->control("dbCuentaDev"));
    ASSERT_TRUE(combo);
    fd::focus(combo);
    fd::pressKey(combo, Qt::Key_B, Qt::ControlModifier);
    fd::processEvents();
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmChartOfAccountsView")), QList<QStringList>{{"RETURN=SI"}});
    fd::focus(ed->control("dbNombreTarf"));
    fd::processEvents();
    EXPECT_EQ(ed->tbRegistro()->FieldByName("CuentaDev")->AsString(), QStringLiteral("2408.03"));
    EXPECT_EQ(ed->tbRegistro()->FieldByName("NombreCtaDev")->AsString(), QStringLiteral("IVA POR PAGAR"));
    picklists::reset();
}

TEST_F(TaxRates, AVatRateOfZeroChoosesExemptOrExcludedAndANewRateSavesN)
{
    reply("TInventar.getTarifaImpuesto", Reply().table("result", kTarifaCols, {tarifa(4, 1, "IVA19", "IVA", 19, "")}));
    CatalogEditorForm* ed = openEditor(0, 1);
    ASSERT_TRUE(ed);
    QWidget* excluido = ed->control("dbExcluido");
    EXPECT_EQ(ed->tbRegistro()->FieldByName("TipoImpto")->AsInteger(), 1);
    EXPECT_TRUE(excluido->isVisibleTo(ed));
    EXPECT_EQ(catalog->items(*ed, "dbExcluido"), (QStringList{"N=Exento", "S=Excluido"}));
    catalog->type(*ed, "dbTasaImpto", 19.0);
    EXPECT_FALSE(excluido->isVisibleTo(ed));
    catalog->type(*ed, "dbTasaImpto", 0.0);
    EXPECT_TRUE(excluido->isVisibleTo(ed));

    catalog->type(*ed, "dbCodigoTar", "iva0");
    EXPECT_EQ(catalog->accept(*ed), QStringLiteral("No se ha especificado una cuenta contable. Este dato es requerido"));
    EXPECT_TRUE(calls("TInventar.ActualizarTarifaImpuesto").isEmpty());
    reply("TContable.getCuentaContable",
          Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {{"2408.01", "IVA GENERADO"}}));
    catalog->type(*ed, "dbCuentaVta", "2408.01");
    reply("TInventar.ActualizarTarifaImpuesto", Reply().table("result", kTarifaCols, {tarifa(11, 1, "IVA0", "", 0)}));
    EXPECT_EQ(catalog->accept(*ed), QString());
    const StandInRequest sent = calls("TInventar.ActualizarTarifaImpuesto").value(0);
    EXPECT_EQ(sent.paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(sent.param("Operacion"), QStringLiteral("0"));
    const QVariantMap rec = savedRecord("TInventar.ActualizarTarifaImpuesto");
    EXPECT_EQ(rec.value("Excluido").toString(), QStringLiteral("N"));
    EXPECT_EQ(rec.value("CodigoTar").toString(), QStringLiteral("IVA0"));
    EXPECT_EQ(rec.value("TipoImpto").toInt(), 1);
    EXPECT_EQ(results("TfrmInventorySettingsTImE"), (QStringList{"TipoImpto", "Operacion=0"}));

    // Other types never offer the choice.
    CatalogEditorForm* renta = openEditor(0, 2);
    ASSERT_TRUE(renta);
    EXPECT_FALSE(renta->control("dbExcluido")->isVisibleTo(renta));
}

TEST_F(TaxRates, DeletingSendsTheRateWithOperationTwoAndTheListDropsIt)
{
    reply("TInventar.ActualizarTarifaImpuesto", Reply().table("result", kTarifaCols, {tarifa(4, 1, "IVA19", "IVA GENERAL", 19)}));
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmInventorySettingsTImp"), {"OpcionId=IVA"});
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->tbDatos()->Locate("TarifaId", 4));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
    catalog->onEditor("TfrmInventorySettingsTImE", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QStringLiteral("Eliminar Tarifa I.V.A.?"));
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acEliminar"));
    EXPECT_EQ(calls("TInventar.ActualizarTarifaImpuesto").value(0).param("Operacion"), QStringLiteral("2"));
    EXPECT_EQ(catalog->column(list->tbDatos(), "CodigoTar"), (QStringList{"IVA0", "IVA5"}));
}

} // namespace
} // namespace inv
