// The header editor: a new list's load and defaults, the parent lists with
// "INDEPENDIENTE" first, the discount shown and required with a parent, a new validity
// date offering that date's lists and making the list independent, the insurer and
// provider checks, the required values in order, the save and its results, and a list
// id that is no number.
#include "inventory/pricelists/tests/PriceListsFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>

namespace pl {
namespace {

class EditorTest : public PriceListsFixture {
protected:
    static void set(CatalogEditorForm* f, const QVariantMap& values)
    {
        TClientDataSet* rec = f->tbRegistro();
        if (rec->State() == dsBrowse)
            rec->Edit();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            rec->FieldByName(it.key())->SetValue(it.value());
        rec->Post();
    }
    // Writes a code into a combo as typed and leaves it: the message its check refused with.
    static QString enter(CatalogEditorForm* f, const QString& control, const QString& code)
    {
        auto* combo = dynamic_cast<LookupComboBox*>(f->control(control));
        combo->setText(code);
        combo->setEditModified(true);
        QString error;
        return combo->validateEdit(&error) ? QString() : error;
    }
    static bool visible(CatalogEditorForm* f, const QString& name)
    {
        QWidget* w = f->control(name);
        return w && !w->isHidden();
    }
    static bool labelVisible(CatalogEditorForm* f, const QString& name)
    {
        auto* l = f->findChild<QLabel*>(name);
        return l && !l->isHidden();
    }
};

TEST_F(EditorTest, ANewListLoadsWithTheFocusedIdAndStartsIndependentFromItsDefaults)
{
    CatalogEditorForm* f = openEditor({"Operacion=0", "PrecioId=13", "DESTINO=INV", "TIPOLISTA=V"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Lista de Precios"));
    const StandInRequest load = calls("TInventar.getListaPrecioMon").value(0);
    EXPECT_EQ(load.paramNames(), QStringList{"PrecioId"});
    EXPECT_EQ(load.param("PrecioId"), QStringLiteral("13"));
    TClientDataSet* rec = f->tbRegistro();
    ASSERT_EQ(rec->RecordCount(), 1);
    EXPECT_EQ(rec->FieldByName("Vigencia")->AsDateTime(), naive::today());
    EXPECT_EQ(rec->FieldByName("Redondeo")->AsCurrency(), Currency::fromInt(1));
    EXPECT_EQ(rec->FieldByName("TarifaISS")->AsString(), QStringLiteral("N"));
    EXPECT_EQ(rec->FieldByName("MonedaId")->AsString(), QStringLiteral("COP"));
    EXPECT_EQ(rec->FieldByName("TipoLista")->AsString(), QStringLiteral("V"));
    EXPECT_EQ(rec->FieldByName("PadreId")->AsInteger(), 0);
    EXPECT_TRUE(rec->FieldByName("CodigoLst")->AsString().isEmpty());
    EXPECT_EQ(catalog->items(*f, "dbPadreId"), (QStringList{"0=INDEPENDIENTE", "12=GENERAL", "14=MAYORISTAS"}));
    EXPECT_EQ(catalog->items(*f, "dbMonedaId"), (QStringList{"COP=PESOS", "USD=DOLARES"}));
    EXPECT_EQ(dynamic_cast<ImageComboBox*>(f->control("dbPadreId"))->currentText(), QStringLiteral("INDEPENDIENTE"));
    // Independent: no discount; inventory lists: no tariff basis; not a contract list: no insurer.
    for (const char* hidden : {"dbDescuento", "dbTipoDescId", "dbBaseFactor", "dbTarifaISS", "dbCodigoFdo", "dbCodigoIps"})
        EXPECT_FALSE(visible(f, QLatin1String(hidden))) << hidden;
    EXPECT_FALSE(labelVisible(f, QStringLiteral("lbDescuento")));

    // Choosing a parent shows the discount and how it applies, which is then required.
    auto* padre = dynamic_cast<ImageComboBox*>(f->control("dbPadreId"));
    padre->setItemIndex(1);
    EXPECT_TRUE(visible(f, "dbDescuento"));
    EXPECT_TRUE(visible(f, "dbTipoDescId"));
    EXPECT_TRUE(labelVisible(f, QStringLiteral("lbDescuento")));
    set(f, {{"CodigoLst", "L20"}, {"NombreLst", "NUEVA"}, {"PadreId", 12}});
    EXPECT_EQ(catalog->accept(*f),
              QStringLiteral("Favor indicar como aplica en la factura, el descuento de la lista de precios"));
    EXPECT_TRUE(calls("TInventar.ActualizarListaPrecio").isEmpty());
}

TEST_F(EditorTest, ANewValidityDateOffersThatDatesListsAndMakesTheListIndependent)
{
    reply("TInventar.getListaPrecioMon", cabeceraMon({cabecera(13, "L02", "HIJA", 12, 10)}));
    CatalogEditorForm* f = openEditor({"Operacion=1", "PrecioId=13"});
    ASSERT_TRUE(f);
    EXPECT_TRUE(visible(f, "dbDescuento"));
    EXPECT_EQ(dynamic_cast<ImageComboBox*>(f->control("dbPadreId"))->currentText(), QStringLiteral("GENERAL"));

    reply("TInventar.getPreciosVigencia", Reply().table("result", {"PrecioId:I", "NombreLst"}, {{15, "VIGENTE 2027"}}));
    auto* vigencia = dynamic_cast<DateEdit*>(f->control("dbVigencia"));
    vigencia->setDate(naive::dateTime(2027, 2, 1));
    vigencia->setEditModified(true);
    vigencia->postEditValue();
    const StandInRequest sent = calls("TInventar.getPreciosVigencia").value(0);
    EXPECT_EQ(sent.paramNames(), (QStringList{"PrecioId", "Vigencia"}));
    EXPECT_EQ(sent.param("PrecioId"), QStringLiteral("13"));
    EXPECT_EQ(sent.param("Vigencia"), QString::number(QDateTime(QDate(2027, 2, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch()));
    EXPECT_EQ(f->tbRegistro()->FieldByName("PadreId")->AsInteger(), 0);
    EXPECT_EQ(catalog->items(*f, "dbPadreId"), (QStringList{"0=INDEPENDIENTE", "15=VIGENTE 2027"}));
    EXPECT_FALSE(visible(f, "dbDescuento"));
    EXPECT_FALSE(visible(f, "dbTipoDescId"));

    // A date whose reply names no lists offers none: never those of the date before.
    reply("TInventar.getPreciosVigencia", Reply().value("result", QVariant()));
    vigencia->setDate(naive::dateTime(2028, 3, 1));
    vigencia->setEditModified(true);
    vigencia->postEditValue();
    EXPECT_EQ(calls("TInventar.getPreciosVigencia").size(), 2);
    EXPECT_EQ(catalog->items(*f, "dbPadreId"), QStringList{"0=INDEPENDIENTE"});
}

TEST_F(EditorTest, AValidityDateWhoseListsCannotBeReadIsAskedAgainBeforeTheSave)
{
    reply("TInventar.getListaPrecioMon", cabeceraMon({cabecera(13, "L02", "HIJA", 12, 10)}));
    CatalogEditorForm* f = openEditor({"Operacion=1", "PrecioId=13"});
    ASSERT_TRUE(f);
    server.on("TInventar.getPreciosVigencia", StandInReply::exception(QStringLiteral("Sin conexión")));
    auto* vigencia = dynamic_cast<DateEdit*>(f->control("dbVigencia"));
    vigencia->setDate(naive::dateTime(2027, 2, 1));
    vigencia->setEditModified(true);
    EXPECT_THROW(vigencia->postEditValue(), AppError);
    // Still the parent of the lists of the date before: the save does not go with it.
    reply("TInventar.ActualizarListaPrecio", Reply().table("result", kListaCols, {}));
    EXPECT_TRUE(catalog->accept(*f).contains(QStringLiteral("Sin conexión")));
    EXPECT_TRUE(calls("TInventar.ActualizarListaPrecio").isEmpty());
    // Once that date's lists come, the list is independent again and is saved so.
    reply("TInventar.getPreciosVigencia", Reply().table("result", {"PrecioId:I", "NombreLst"}, {{15, "VIGENTE 2027"}}));
    EXPECT_EQ(catalog->accept(*f), QString());
    const QVariantMap saved = savedRecord("TInventar.ActualizarListaPrecio");
    EXPECT_EQ(saved.value("PadreId").toInt(), 0);
    EXPECT_EQ(saved.value("Vigencia").toLongLong(), QDateTime(QDate(2027, 2, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
}

TEST_F(EditorTest, ADependentListsDiscountAboveTheWholePriceIsRefused)
{
    struct Case {
        const char* descuento;
        bool refused;
    };
    // Above 100 % the parent's prices would come out negative; the whole price off, or a
    // surcharge over the parent, is a discount the list may take.
    const Case cases[] = {{"100.01", true}, {"150", true}, {"100", false}, {"-5", false}};
    reply("TInventar.getListaPrecioMon", cabeceraMon({cabecera(13, "L02", "HIJA", 12, 10)}));
    reply("TInventar.ActualizarListaPrecio", listas({fila(13, "L02", "HIJA", "AC", 12, 10)}));
    for (const Case& c : cases) {
        const qsizetype saves = calls("TInventar.ActualizarListaPrecio").size();
        CatalogEditorForm* f = openEditor({"Operacion=1", "PrecioId=13"});
        ASSERT_TRUE(f);
        TClientDataSet* rec = f->tbRegistro();
        rec->Edit();
        rec->FieldByName("Descuento")->SetAsCurrency(Currency::fromText(c.descuento));
        rec->Post();
        const QString shown = catalog->accept(*f);
        if (c.refused) {
            EXPECT_EQ(shown, QString::fromUtf8("El descuento de la lista de precios no puede ser mayor al 100 %"))
                << c.descuento;
            EXPECT_EQ(f->focusWidget(), f->control("dbDescuento")) << c.descuento;
            EXPECT_EQ(calls("TInventar.ActualizarListaPrecio").size(), saves) << c.descuento;
            f->Close(mrCancel);
        } else {
            EXPECT_EQ(shown, QString()) << c.descuento;
            EXPECT_EQ(Currency::fromText(savedRecord("TInventar.ActualizarListaPrecio").value("Descuento").toString().toStdString()),
                      Currency::fromText(c.descuento))
                << c.descuento;
        }
    }
}

TEST_F(EditorTest, InsurerAndProviderCodesAreRefusedUnlessActiveAndOfTheirKind)
{
    const QStringList entidad{"FondoId:I", "CodigoFdo:S12", "NombreFdo", "Estado:S2", "TipoFondo:S3"};
    struct Case {
        const char* control;
        QList<QVariantList> rows;
        QString refusal;
    };
    const Case cases[] = {
        {"dbCodigoFdo", {}, QString::fromUtf8("El código de E.P.S. especificado no fue encontrado")},
        {"dbCodigoFdo", {{3, "EPS9", "INACTIVA", "SU", "EPS"}}, QStringLiteral("La entidad especificada no se encuentra Activa")},
        {"dbCodigoFdo", {{3, "EPS9", "CLINICA", "AC", "IPS"}}, QStringLiteral("La entidad especificada no corresponde a una EPS")},
        {"dbCodigoIps", {}, QString::fromUtf8("El código de I.P.S. especificado no fue encontrado")},
        {"dbCodigoIps", {{4, "IPS9", "INACTIVA", "AN", "IPS"}}, QStringLiteral("La entidad especificada no se encuentra Activa")},
        {"dbCodigoIps", {{4, "IPS9", "ASEGURADORA", "AC", "EPS"}}, QStringLiteral("La entidad especificada no corresponde a una IPS")},
    };
    CatalogEditorForm* f = openEditor({"Operacion=1", "PrecioId=12", "DESTINO=INV", "TIPOLISTA=C"});
    ASSERT_TRUE(f);
    EXPECT_TRUE(visible(f, "dbCodigoFdo"));
    EXPECT_TRUE(visible(f, "dbCodigoIps"));
    for (const Case& c : cases) {
        reply("THospital.getEntidadXCodigo", Reply().table("result", entidad, c.rows));
        EXPECT_EQ(enter(f, QLatin1String(c.control), QStringLiteral("X9")), c.refusal) << c.control;
        EXPECT_EQ(lastParams("THospital.getEntidadXCodigo"), QStringList{"CodigoFdo=X9"});
    }
    // Accepted: the id and the name follow the entity.
    reply("THospital.getEntidadXCodigo", Reply().table("result", entidad, {{3, "EPS001", "SALUD TOTAL", "AC", "EPS"}}));
    EXPECT_EQ(enter(f, QStringLiteral("dbCodigoFdo"), QStringLiteral("EPS001")), QString());
    reply("THospital.getEntidadXCodigo", Reply().table("result", entidad, {{4, "IPS002", "CLINICA NORTE", "AC", "IPS"}}));
    EXPECT_EQ(enter(f, QStringLiteral("dbCodigoIps"), QStringLiteral("IPS002")), QString());
    TClientDataSet* rec = f->tbRegistro();
    EXPECT_EQ(rec->FieldByName("EntidadId")->AsInteger(), 3);
    EXPECT_EQ(rec->FieldByName("NombreFdo")->AsString(), QStringLiteral("SALUD TOTAL"));
    EXPECT_EQ(rec->FieldByName("EntidadOt")->AsInteger(), 4);
    EXPECT_EQ(rec->FieldByName("NombreIps")->AsString(), QStringLiteral("CLINICA NORTE"));
}

TEST_F(EditorTest, TheRequiredValuesStopTheSaveInOrderAndTheSaveHandsBackTheStoredList)
{
    CatalogEditorForm* f = openEditor({"Operacion=0", "PrecioId=12", "DESTINO=INV", "TIPOLISTA=C"});
    ASSERT_TRUE(f);
    set(f, {{"Vigencia", QVariant()}});
    struct Step {
        QVariantMap fill;   // written before the try
        const char* message;
        const char* focused;
    };
    const Step steps[] = {
        {{}, "No se ha especificado un Código para la Lista de Precios", "dbCodigoLst"},
        {{{"CodigoLst", "L20"}}, "No se ha especificado la Vigencia para la Lista de Precios", "dbVigencia"},
        {{{"Vigencia", naive::dateTime(2026, 3, 1)}}, "No se ha especificado un nombre la Lista de Precios", "dbNombreLst"},
        {{{"NombreLst", "CONTRATO"}}, "No se ha especificado el código de la E.P.S.", "dbCodigoFdo"},
        {{{"CodigoFdo", "EPS001"}}, "No se ha especificado el código de la I.P.S.", "dbCodigoIps"},
    };
    for (const Step& s : steps) {
        if (!s.fill.isEmpty())
            set(f, s.fill);
        EXPECT_EQ(catalog->accept(*f), QString::fromUtf8(s.message));
        EXPECT_EQ(f->focusWidget(), f->control(QLatin1String(s.focused))) << s.focused;
    }
    EXPECT_TRUE(calls("TInventar.ActualizarListaPrecio").isEmpty());

    set(f, {{"CodigoIps", "IPS002"}});
    reply("TInventar.ActualizarListaPrecio", listas({fila(20, "L20", "CONTRATO")}));
    EXPECT_EQ(catalog->accept(*f), QString());
    const StandInRequest save = calls("TInventar.ActualizarListaPrecio").value(0);
    EXPECT_EQ(save.paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(save.param("Operacion"), QStringLiteral("0"));
    const QVariantMap sent = savedRecord("TInventar.ActualizarListaPrecio");
    EXPECT_EQ(sent.value("CodigoLst"), QStringLiteral("L20"));
    EXPECT_EQ(sent.value("TipoLista"), QStringLiteral("C"));
    EXPECT_EQ(sent.value("PadreId").toInt(), 0);
    ASSERT_EQ(f->Results().count(), 2);
    EXPECT_EQ(f->Results()[0], QStringLiteral("Precio"));
    EXPECT_EQ(f->Results().names(1), QStringLiteral("Operacion"));
    EXPECT_EQ(f->Results().values(QStringLiteral("Operacion")), QStringLiteral("0"));
}

TEST_F(EditorTest, TariffManualsShowTheirBasisAndAListIdThatIsNoNumberOpensNothing)
{
    CatalogEditorForm* f = openEditor({"Operacion=1", "PrecioId=12", "Destino=SALUD"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Manual Tarifario"));
    EXPECT_TRUE(visible(f, "dbBaseFactor"));
    EXPECT_TRUE(visible(f, "dbTarifaISS"));
    EXPECT_EQ(catalog->items(*f, "dbBaseFactor"), (QStringList{"M=Salario Mínimo", "U=U.V.T."}));
    f->Close(mrCancel);

    const int before = int(calls("TInventar.getListaPrecioMon").size());
    EXPECT_ANY_THROW(openEditor({"Operacion=0", "PrecioId=L01"}));
    EXPECT_ANY_THROW(openEditor({"Operacion=0"}));
    EXPECT_EQ(int(calls("TInventar.getListaPrecioMon").size()), before);
}

TEST_F(EditorTest, ThePairsOfThePageShareTheirRows)
{
    CatalogEditorForm* f = openEditor({"Operacion=1", "PrecioId=12", "TIPOLISTA=C"});
    ASSERT_TRUE(f);
    auto* grid = static_cast<QGridLayout*>(f->tsCaptura()->layout());
    const auto row = [&](const char* name) {
        int r = -1, c = 0, rs = 0, cs = 0;
        if (QWidget* w = f->findChild<QWidget*>(QLatin1String(name)))
            grid->getItemPosition(grid->indexOf(w), &r, &c, &rs, &cs);
        return r;
    };
    const std::pair<const char*, const char*> pairs[] = {{"dbCodigoLst", "dbVigencia"},
                                                         {"dbPadreId", "dbDescuento"},
                                                         {"dbMonedaId", "dbRedondeo"},
                                                         {"dbCodigoFdo", "dbNombreFdo"},
                                                         {"dbCodigoIps", "dbNombreIps"}};
    for (const auto& [first, second] : pairs) {
        EXPECT_GE(row(first), 0) << first;
        EXPECT_EQ(row(first), row(second)) << first << " / " << second;
    }
    EXPECT_NE(row("dbCodigoLst"), row("dbNombreLst"));
    EXPECT_NE(row("dbPadreId"), row("dbTipoDescId"));
}

} // namespace
} // namespace pl
