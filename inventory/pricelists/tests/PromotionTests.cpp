// Promotions: the day set as the server keeps it, the list's load, rights by server
// generation, block and unblock by key, the editor's new record with every day, the days
// sent, the discount's range, the required values in order, detail groups only, the copy
// saved as a new promotion, and the search's state and dates.
#include "inventory/pricelists/PromoDays.h"
#include "inventory/pricelists/tests/PriceListsFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/Clock.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QPushButton>
#include <QToolBar>

namespace pl {
namespace {

const QStringList kPromoCols{"PromoId:I",      "CodigoPro:S10",  "NombrePro",    "Descripcion:M", "TipoPrmId:I",
                             "Descuento:C",    "FechaIni:D",     "FechaFin:D",   "HoraIni:D",     "HoraFin:D",
                             "GrupoIdIni:I",   "CodigoGrpIni:S10", "NombreGrupIni", "GrupoIdFin:I", "CodigoGrpFin:S10",
                             "NombreGrupFin",  "CantidadMax:F",  "PrecioMax:C",  "DiaAplica:I",   "Estado:S2"};

QVariantList promo(int id, const char* code, const char* estado = "AC", int dias = 254)
{
    return {id,  code, QStringLiteral("PROMO %1").arg(id), "", 1, 10, naive::dateTime(2026, 12, 1),
            naive::dateTime(2026, 12, 31), naive::timeOnly(QTime(8, 0)), naive::timeOnly(QTime(20, 0)), 3, "G01",
            "ASEO", 4, "G09", "BEBIDAS", 5, 20000, dias, estado};
}

QByteArray promos(const QList<QVariantList>& rows)
{
    return Reply()
        .table("result", kPromoCols, rows)
        .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "DROGUERIA CENTRAL"}});
}

class PromotionTest : public PriceListsFixture {
protected:
    void SetUp() override
    {
        PriceListsFixture::SetUp();
        reply("TInventar.getDescuentosPromocion", promos({promo(7, "NAV", "SU"), promo(5, "FIN")}));
        reply("TInventar.getDescuentoPromocion", Reply().table("result", kPromoCols, {promo(5, "FIN")}));
    }
    CatalogListForm* openPromos() { return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmPriceListsProm"))); }
    CatalogEditorForm* openPromo(const QStringList& lines)
    {
        return dynamic_cast<CatalogEditorForm*>(open(QStringLiteral("TfrmPriceListsProE"), lines));
    }
    static CheckBox* dia(CatalogEditorForm* f, int n)
    {
        return fd::find<CheckBox>(f, QStringLiteral("dbDia%1").arg(n));
    }
    static QList<bool> checked(CatalogEditorForm* f)
    {
        QList<bool> out;
        for (int n = 1; n <= 7; ++n)
            out << dia(f, n)->isChecked();
        return out;
    }
};

TEST(PromoDaysTable, EachDayIsItsBitFromSundayToSaturday)
{
    using PromoDays::Days;
    struct Case {
        int mask;
        Days days;   // Sunday ... Saturday
        int saved;
    };
    const Case cases[] = {
        {254, {true, true, true, true, true, true, true}, 254},
        {126, {true, true, true, true, true, true, false}, 126},    // Saturday (128) off
        {255, {true, true, true, true, true, true, true}, 254},     // the bit 1 names no day
        {2, {true, false, false, false, false, false, false}, 2},   // Sunday
        {128 + 4, {false, true, false, false, false, false, true}, 132},
        {0, {}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PromoDays::daysOf(c.mask), c.days) << c.mask;
        EXPECT_EQ(PromoDays::maskOf(PromoDays::daysOf(c.mask)), c.saved) << c.mask;
    }
}

TEST_F(PromotionTest, TheListLoadsWithTheEmptyFilterAndBlocksAndUnblocksByKey)
{
    CatalogListForm* f = openPromos();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Promociones"));
    EXPECT_EQ(f->findChild<QToolBar*>(QStringLiteral("tbMenu"))->windowTitle(), QString::fromUtf8("Menú Principal"));
    const StandInRequest load = calls("TInventar.getDescuentosPromocion").value(0);
    EXPECT_EQ(load.paramNames(), QStringList{"Params"});
    EXPECT_TRUE(fd::tableRows(load.param("Params")).isEmpty());
    EXPECT_EQ(column(*f, "PromoId"), (QStringList{"5", "7"}));
    EXPECT_EQ(f->dataset(QStringLiteral("tbEmpresa"))->RecordCount(), 1);

    // The blocked promotion is drawn as such, and its button unblocks.
    focusRow(*f, "PromoId", 7);
    GridColumn* nombre = f->tvDatos->columnByField(QStringLiteral("NombrePro"));
    EXPECT_EQ(f->tvDatos->OnGetContentStyle(GridRecord(f->tvDatos, f->tbDatos()->RecNo() - 1), nombre),
              dm->getStyle(QStringLiteral("StateSU")));
    EXPECT_EQ(action(f, QStringLiteral("acBloquear"))->text(), QStringLiteral("DesBloquear"));

    focusRow(*f, "PromoId", 5);
    EXPECT_EQ(action(f, QStringLiteral("acBloquear"))->text(), QStringLiteral("Bloquear"));
    reply("TInventar.CambiarEstadoPromo", Reply().table("result", kPromoCols, {promo(5, "FIN", "SU")}));
    ASSERT_TRUE(run(f, QStringLiteral("acBloquear")));
    const StandInRequest sent = calls("TInventar.CambiarEstadoPromo").value(0);
    EXPECT_EQ(sent.paramNames(), (QStringList{"PromoId", "Estado"}));
    EXPECT_EQ(sent.param("PromoId"), QStringLiteral("5"));
    EXPECT_EQ(sent.param("Estado"), QStringLiteral("SU"));
    ASSERT_TRUE(f->tbDatos()->Locate(QStringLiteral("PromoId"), 5));
    EXPECT_EQ(f->tbDatos()->FieldByName("Estado")->AsString(), QStringLiteral("SU"));
    EXPECT_EQ(action(f, QStringLiteral("acBloquear"))->text(), QStringLiteral("DesBloquear"));

    reply("TInventar.CambiarEstadoPromo", Reply().table("result", kPromoCols, {promo(5, "FIN", "AC")}));
    ASSERT_TRUE(run(f, QStringLiteral("acBloquear")));
    EXPECT_EQ(calls("TInventar.CambiarEstadoPromo").value(1).param("Estado"), QStringLiteral("AC"));
    ASSERT_TRUE(f->tbDatos()->Locate(QStringLiteral("PromoId"), 5));
    EXPECT_EQ(f->tbDatos()->FieldByName("Estado")->AsString(), QStringLiteral("AC"));

    // A refusal changes no row.
    server.on(QStringLiteral("TInventar.CambiarEstadoPromo"), StandInReply::exception(QStringLiteral("Promoción en uso")));
    EXPECT_THROW(action(f, QStringLiteral("acBloquear"))->execute(), AppError);
    ASSERT_TRUE(f->tbDatos()->Locate(QStringLiteral("PromoId"), 5));
    EXPECT_EQ(f->tbDatos()->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
}

TEST_F(PromotionTest, TheRightsFollowTheServerGenerationAsDottedNumbers)
{
    struct Case {
        const char* version;
        const char* program;
        const char* option;
    };
    const Case cases[] = {{"3.0", "PRICELISTS.BPL", "GRP"}, {"4.0", "PRICELISTSPRM", "MOD"}, {"10.0", "PRICELISTSPRM", "MOD"}};
    // The session keeps a program's rights for a minute: each case asks anew.
    ManualClock clock(QDateTime(QDate(2026, 12, 19), QTime(9, 0)));
    ScopedClock scoped(clock);
    for (const Case& c : cases) {
        clock.advanceSecs(61);
        dm->svrParams().setValue(QStringLiteral("VERSION"), QLatin1String(c.version));
        permisos(QStringLiteral("RUN=S,%1=N").arg(QLatin1String(c.option)));
        const int asked = int(programsAsked().size());
        CatalogListForm* f = openPromos();
        ASSERT_TRUE(f);
        EXPECT_TRUE(programsAsked().mid(asked).contains(QLatin1String(c.program))) << c.version;
        for (const char* a : {"acNuevo", "acEditar", "acEliminar", "acBloquear", "acCopiar"})
            EXPECT_FALSE(enabled(*f, a)) << c.version << " " << a;
        EXPECT_TRUE(enabled(*f, "acBuscar"));
        f->Close(mrCancel);
    }
    clock.advanceSecs(61);
    permisos(QStringLiteral("RUN=S,GRP=S,MOD=S"));
    CatalogListForm* f = openPromos();
    for (const char* a : {"acNuevo", "acEditar", "acEliminar", "acBloquear", "acCopiar"})
        EXPECT_TRUE(enabled(*f, a)) << a;
}

TEST_F(PromotionTest, ANewPromotionAppliesEveryDayAndSendsTheDaysChecked)
{
    reply("TInventar.getDescuentoPromocion", Reply().table("result", kPromoCols, {}));
    CatalogEditorForm* f = openPromo({"Operacion=0", "PromoId="});
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("TInventar.getDescuentoPromocion"), QStringList{"PromoId="});
    EXPECT_EQ(f->tbRegistro()->FieldByName("DiaAplica")->AsInteger(), 254);
    EXPECT_EQ(f->tbRegistro()->FieldByName("Descuento")->AsCurrency(), Currency());
    EXPECT_EQ(checked(f), QList<bool>(7, true));

    // The required values, in order; then the discount's range.
    struct Step {
        const char* field;
        QVariant value;
        QString message;
    };
    const Step steps[] = {
        {"CodigoPro", {}, QString::fromUtf8("No se ha especificado el Código para la Promoción")},
        {"CodigoPro", "DIC", "No se ha especificado el Nombre para la Promoción"},
        {"NombrePro", "DICIEMBRE", "No se ha especificado la Fecha Inicial para la Promoción"},
        {"FechaIni", naive::dateTime(2026, 12, 1), "No se ha especificado la Fecha Final para la Promoción"},
        {"FechaFin", naive::dateTime(2026, 12, 31), QString()},
        {"Descuento", 100.01, QString::fromUtf8("El valor especificado para el descuento sobre venta no es un valor válido")},
        {"Descuento", -0.01, QString::fromUtf8("El valor especificado para el descuento sobre venta no es un valor válido")},
    };
    TClientDataSet* rec = f->tbRegistro();
    for (const Step& s : steps) {
        rec->Edit();
        if (s.value.isValid())
            rec->FieldByName(QLatin1String(s.field))->SetValue(s.value);
        rec->Post();
        if (s.message.isEmpty())
            continue;
        EXPECT_EQ(catalog->accept(*f), s.message) << s.field;
    }
    EXPECT_TRUE(calls("TInventar.ActualizarDescuentoProm").isEmpty());

    // 100 is a discount; Saturday unchecked leaves 126.
    rec->Edit();
    rec->FieldByName("Descuento")->SetAsCurrency(Currency::fromInt(100));
    rec->Post();
    dia(f, 7)->click();
    EXPECT_EQ(rec->FieldByName("Dia7")->AsString(), QStringLiteral("N"));
    reply("TInventar.ActualizarDescuentoProm", Reply().table("result", kPromoCols, {promo(9, "DIC")}));
    EXPECT_EQ(catalog->accept(*f), QString());
    const QVariantMap sent = savedRecord("TInventar.ActualizarDescuentoProm");
    EXPECT_EQ(sent.value("DiaAplica").toInt(), 126);
    EXPECT_EQ(sent.value("Dia7").toString(), QStringLiteral("N"));
    EXPECT_EQ(calls("TInventar.ActualizarDescuentoProm").value(0).param("Operacion"), QStringLiteral("0"));
}

TEST_F(PromotionTest, AStoredDayValueWithItsSpareBitShowsTheSameDaysAndSavesWithout)
{
    reply("TInventar.getDescuentoPromocion", Reply().table("result", kPromoCols, {promo(5, "FIN", "AC", 255)}));
    CatalogEditorForm* f = openPromo({"Operacion=1", "PromoId=5"});
    ASSERT_TRUE(f);
    EXPECT_EQ(checked(f), QList<bool>(7, true));
    EXPECT_EQ(f->editor("dbHoraIni")->displayValue().toString(), QStringLiteral("08:00"));
    EXPECT_EQ(f->editor("dbHoraFin")->displayValue().toString(), QStringLiteral("20:00"));
    reply("TInventar.ActualizarDescuentoProm", Reply().table("result", kPromoCols, {promo(5, "FIN")}));
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(savedRecord("TInventar.ActualizarDescuentoProm").value("DiaAplica").toInt(), 254);

    // No day at all is the server's to refuse.
    reply("TInventar.getDescuentoPromocion", Reply().table("result", kPromoCols, {promo(5, "FIN", "AC", 0)}));
    CatalogEditorForm* g = openPromo({"Operacion=1", "PromoId=5"});
    EXPECT_EQ(checked(g), QList<bool>(7, false));
    EXPECT_EQ(catalog->accept(*g), QString());
    EXPECT_EQ(savedRecord("TInventar.ActualizarDescuentoProm").value("DiaAplica").toInt(), 0);
}

TEST_F(PromotionTest, OnlyDetailGroupsBoundTheRangeAndAnEmptiedGroupTakesItsIdAlong)
{
    CatalogEditorForm* f = openPromo({"Operacion=1", "PromoId=5"});
    ASSERT_TRUE(f);
    const QStringList cols{"GrupoId:I", "CodigoGrp:S10", "NombreGrp", "NivelGrupo:S1"};
    reply("TInventar.getGrupoProdXCod", Reply().table("result", cols, {}));
    EXPECT_EQ(typeAndLeave(f, "dbCodigoGrpIni", "X9"), QString::fromUtf8("El grupo de productos especificado no es un grupo válido"));
    reply("TInventar.getGrupoProdXCod", Reply().table("result", cols, {{11, "G1", "MEDICAMENTOS", "T"}}));
    EXPECT_EQ(typeAndLeave(f, "dbCodigoGrpIni", "G1"),
              QStringLiteral("El grupo seleccionado no permite asociar productos. Confirme que el grupo de productos sea un "
                             "grupo de detalle"));
    EXPECT_EQ(f->tbRegistro()->FieldByName("GrupoIdIni")->AsInteger(), 3);   // kept
    reply("TInventar.getGrupoProdXCod", Reply().table("result", cols, {{12, "G11", "ANALGESICOS", "D"}}));
    EXPECT_EQ(typeAndLeave(f, "dbCodigoGrpFin", "G11"), QString());
    EXPECT_EQ(f->tbRegistro()->FieldByName("GrupoIdFin")->AsInteger(), 12);
    EXPECT_EQ(f->tbRegistro()->FieldByName("NombreGrupFin")->AsString(), QStringLiteral("ANALGESICOS"));
    EXPECT_EQ(lastParams("TInventar.getGrupoProdXCod"), QStringList{"CodigoGrp=G11"});

    const int checks = int(calls("TInventar.getGrupoProdXCod").size());
    EXPECT_EQ(typeAndLeave(f, "dbCodigoGrpFin", ""), QString());
    EXPECT_EQ(int(calls("TInventar.getGrupoProdXCod").size()), checks);
    EXPECT_EQ(f->tbRegistro()->FieldByName("GrupoIdFin")->AsInteger(), 0);
    EXPECT_TRUE(f->tbRegistro()->FieldByName("NombreGrupFin")->AsString().isEmpty());
}

TEST_F(PromotionTest, ACopyAsksItsCodeAgainAndIsAppendedAsANewPromotion)
{
    CatalogListForm* list = openPromos();
    ASSERT_TRUE(list);
    focusRow(*list, "PromoId", 5);
    QString caption, codigo;
    onModal(QStringLiteral("TfrmPriceListsProE"), [&](TfrmBase& form) {
        auto& f = dynamic_cast<CatalogEditorForm&>(form);
        caption = f.Caption();
        codigo = f.tbRegistro()->FieldByName("CodigoPro")->AsString();
        EXPECT_EQ(catalog->accept(f), QString::fromUtf8("No se ha especificado el Código para la Promoción"));
        if (f.tbRegistro()->State() == dsBrowse)
            f.tbRegistro()->Edit();
        f.tbRegistro()->FieldByName("CodigoPro")->SetAsString(QStringLiteral("FIN2"));
        f.tbRegistro()->Post();
        EXPECT_EQ(catalog->accept(f), QString());
    });
    reply("TInventar.ActualizarDescuentoProm", Reply().table("result", kPromoCols, {promo(8, "FIN2")}));
    ASSERT_TRUE(run(list, QStringLiteral("acCopiar")));
    EXPECT_EQ(request("TfrmPriceListsProE")->params, (QStringList{"Operacion=7", "PromoId=5"}));
    EXPECT_EQ(lastParams("TInventar.getDescuentoPromocion"), QStringList{"PromoId=5"});
    EXPECT_EQ(caption, QString::fromUtf8("Copiar  Promoción  como..."));
    EXPECT_TRUE(codigo.isEmpty());
    EXPECT_EQ(calls("TInventar.ActualizarDescuentoProm").last().param("Operacion"), QStringLiteral("0"));
    const QVariantMap sent = savedRecord("TInventar.ActualizarDescuentoProm");
    EXPECT_EQ(sent.value("NombrePro").toString(), QStringLiteral("PROMO 5"));
    EXPECT_EQ(column(*list, "PromoId"), (QStringList{"5", "7", "8"}));
}

TEST_F(PromotionTest, ADeletionShowsThePromotionDisabledAndTakesItsRowOff)
{
    CatalogListForm* list = openPromos();
    ASSERT_TRUE(list);
    focusRow(*list, "PromoId", 5);
    onModal(QStringLiteral("TfrmPriceListsProE"), [&](TfrmBase& form) {
        auto& f = dynamic_cast<CatalogEditorForm&>(form);
        EXPECT_EQ(f.Caption(), QString::fromUtf8("Eliminar  Promoción ?"));
        EXPECT_FALSE(f.control("dbNombrePro")->isEnabled());
        EXPECT_FALSE(fd::find<CheckBox>(&f, QStringLiteral("dbDia1"))->isEnabled());
        EXPECT_EQ(catalog->accept(f), QString());
    });
    reply("TInventar.ActualizarDescuentoProm", Reply().table("result", kPromoCols, {promo(5, "FIN")}));
    ASSERT_TRUE(run(list, QStringLiteral("acEliminar")));
    EXPECT_EQ(calls("TInventar.ActualizarDescuentoProm").last().param("Operacion"), QStringLiteral("2"));
    EXPECT_EQ(column(*list, "PromoId"), QStringList{"7"});
}

TEST_F(PromotionTest, TheSearchStartsYesterdayForActivePromotionsAndAllSendsNoState)
{
    ManualClock clock(QDateTime(QDate(2026, 12, 19), QTime(9, 0)));
    ScopedClock scoped(clock);
    CatalogListForm* list = openPromos();
    ASSERT_TRUE(list);
    QDateTime inicial;
    QString estado;
    onShown(QStringLiteral("frmPriceListsFinP"), [&](TfrmBase& find) {
        EXPECT_EQ(find.Caption(), QStringLiteral("Buscar Promociones"));
        inicial = fd::find<DateEdit>(&find, QStringLiteral("edFechaIni"))->Date();
        auto* state = fd::find<ImageComboBox>(&find, QStringLiteral("cbEstado"));
        estado = state->currentText();
        state->setItemIndex(0);
        fd::find<TextEdit>(&find, QStringLiteral("edCodigoLst"))->setText(QStringLiteral("NAV"));
        fd::click(fd::find<QPushButton>(&find, QStringLiteral("btAceptar")));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(inicial, naive::dateTime(2026, 12, 18));
    EXPECT_EQ(estado, QStringLiteral("Listas de Promociones Vigentes"));
    EXPECT_EQ(request("TfrmPriceListsFinP")->results, (QStringList{"FECHAINI=18/12/2026", "CODIGOLST=NAV"}));
    const QVariantMap sent = fd::tableRows(calls("TInventar.getDescuentosPromocion").last().param("Params")).value(0);
    EXPECT_EQ(sent.value("CodigoLst").toString(), QStringLiteral("NAV"));
    EXPECT_TRUE(sent.value("Estado").toString().isEmpty());
}

} // namespace
} // namespace pl
