// The liquidation detail of a period (its rows with the values before the month, the
// header, close and reopening, the row of the list refreshed when it closes) and the
// search of periods (the periods offered newest first, the type's scope, the criteria
// handed to the list).
#include "assets/depreciation/tests/DepreciationFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace deptest {
namespace {

class DetailTest : public DepreciationFixture {
protected:
    CatalogListForm* detalle()
    {
        auto* f = dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmDepreciationData"), {"PeriodoLiq=202403"}));
        if (f)
            f->updateActions();
        return f;
    }
    static QString etiqueta(QObject* f, const char* name) { return find<QLabel>(f, QLatin1String(name))->text(); }
};

TEST_F(DetailTest, TheDetailShowsEachAssetWithItsValueBeforeTheMonthAndThePeriodsHeader)
{
    CatalogListForm* f = detalle();
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(f->Caption(), QStringLiteral("Liquidaciones de Activos Fijos"));
    EXPECT_EQ(lastParamNames(QStringLiteral("TActivoFijo.getLiquidasAct")), (QStringList{"PeriodoLiq", "Params"}));
    const auto sent = calls(QStringLiteral("TActivoFijo.getLiquidasAct"));
    EXPECT_EQ(sent.last().param(QStringLiteral("PeriodoLiq")), QStringLiteral("202403"));
    EXPECT_TRUE(sent.last().param(QStringLiteral("Params")).endsWith(QStringLiteral(R"("data":[]})")));

    TClientDataSet* filas = f->tbDatos();
    const struct {
        const char* codigo;
        qint64 anterior;
        qint64 anteriorNif;
    } casos[] = {{"AF-001", 10500000, 9455000}, {"AF-002", 3103750, 2890000}};
    for (const auto& c : casos) {
        ASSERT_TRUE(filas->Locate(QStringLiteral("CodigoAct"), QLatin1String(c.codigo)));
        EXPECT_EQ(filas->FieldByName(QStringLiteral("ValorActIni"))->AsCurrency().raw(), c.anterior) << c.codigo;
        EXPECT_EQ(filas->FieldByName(QStringLiteral("ValorActIniNif"))->AsCurrency().raw(), c.anteriorNif) << c.codigo;
    }
    EXPECT_EQ(etiqueta(f, "lbPeriodo"), QStringLiteral("2024 03"));
    EXPECT_EQ(etiqueta(f, "lbDocumento"), QStringLiteral("CC1 42"));
    EXPECT_EQ(etiqueta(f, "lbEstado"), QStringLiteral("ABIERTO"));
    EXPECT_EQ(f->Results().values(QStringLiteral("Operacion")), QStringLiteral("1"));
    EXPECT_GE(f->Results().indexOf(QStringLiteral("Periodo")), 0);

    ASSERT_TRUE(run(f, QStringLiteral("acExcel")));
    EXPECT_TRUE(QFileInfo::exists(folder.path() + QStringLiteral("/Temp/Liquidaciones_AF_1.xlsx")))
        << s(QDir(folder.path() + QStringLiteral("/Temp")).entryList().join(','));
}

TEST_F(DetailTest, CloseAndOpenAskNothingAndReloadThePeriod)
{
    CatalogListForm* f = detalle();
    ASSERT_NE(f, nullptr);
    Action* toggle = action(f, QStringLiteral("acContabilizar"));
    EXPECT_EQ(toggle->text(), QStringLiteral("Cerrar Documento"));
    EXPECT_EQ(toggle->shortcut(), QKeySequence(Qt::Key_F2));

    reply(QStringLiteral("TActivoFijo.CerrarPeriodoLiq"), periodoReply(202403, "CC1", 42, "CE"));
    liquidacion(202403, QStringLiteral("CE"), QStringLiteral("CE"));
    ASSERT_TRUE(run(f, QStringLiteral("acContabilizar")));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.CerrarPeriodoLiq")), QStringList{"PeriodoId=202403"});
    EXPECT_EQ(calls(QStringLiteral("TActivoFijo.getLiquidasAct")).size(), 2);
    EXPECT_EQ(etiqueta(f, "lbEstado"), QStringLiteral("CERRADO"));
    toggle = action(f, QStringLiteral("acContabilizar"));
    EXPECT_EQ(toggle->text(), QStringLiteral("Abrir Documento"));
    EXPECT_EQ(toggle->shortcut(), QKeySequence(Qt::Key_F3));

    reply(QStringLiteral("TActivoFijo.AbrirPeriodoLiq"), periodoReply(202403, "CC1", 42, "AC"));
    liquidacion(202403, QStringLiteral("AC"), QStringLiteral("AC"));
    ASSERT_TRUE(run(f, QStringLiteral("acContabilizar")));
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.AbrirPeriodoLiq")), QStringList{"PeriodoId=202403"});
    EXPECT_EQ(etiqueta(f, "lbEstado"), QStringLiteral("ABIERTO"));
}

// The server has closed or reopened the period by the time the detail is read again: a
// read that fails says so, and the header, the toggle and the list's row show the period
// as the server now keeps it, so the same step is not offered (and run) a second time.
TEST_F(DetailTest, AFailedReloadAfterCloseOrOpenStillShowsThePeriodAsTheServerLeftIt)
{
    const struct {
        const char* method;
        const char* antes;
        const char* despues;
        const char* etiqueta;
        const char* boton;
        const char* dicho;
    } casos[] = {{"TActivoFijo.CerrarPeriodoLiq", "AC", "CE", "CERRADO", "Abrir Documento", "quedó cerrado"},
                 {"TActivoFijo.AbrirPeriodoLiq", "CE", "AC", "ABIERTO", "Cerrar Documento", "quedó abierto"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.method);
        liquidacion(202403, QLatin1String(c.antes), QLatin1String(c.antes));
        CatalogListForm* f = detalle();
        ASSERT_NE(f, nullptr);
        reply(QLatin1String(c.method), periodoReply(202403, "CC1", 42, QLatin1String(c.despues)));
        server.on(QStringLiteral("TActivoFijo.getLiquidasAct"), StandInReply::exception(QStringLiteral("Sin conexión")));
        const qsizetype antes = messages.texts().size();
        ASSERT_TRUE(run(f, QStringLiteral("acContabilizar")));
        const QString dicho = messages.texts().mid(antes).join('\n');
        EXPECT_TRUE(dicho.contains(QString::fromUtf8(c.dicho))) << s(dicho);
        EXPECT_TRUE(dicho.contains(QStringLiteral("Sin conexión"))) << s(dicho);
        EXPECT_EQ(etiqueta(f, "lbEstado"), QLatin1String(c.etiqueta));
        EXPECT_EQ(action(f, QStringLiteral("acContabilizar"))->text(), QLatin1String(c.boton));
        auto* periodo = qobject_cast<TClientDataSet*>(
            f->Results().objects(f->Results().indexOf(QStringLiteral("Periodo"))));
        ASSERT_NE(periodo, nullptr);
        EXPECT_EQ(periodo->FieldByName(QStringLiteral("Estado"))->AsString(), QLatin1String(c.despues));
        f->Close();
        fd::processEvents();
    }
}

TEST_F(DetailTest, AClosedPeriodWithoutRowsShowsItsOwnStateAndCannotBeToggled)
{
    liquidacion(202403, QString(), QStringLiteral("CE"), false);
    CatalogListForm* f = detalle();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(etiqueta(f, "lbEstado"), QStringLiteral("CERRADO"));
    EXPECT_FALSE(enabled(f, QStringLiteral("acContabilizar")));
    EXPECT_EQ(action(f, QStringLiteral("acContabilizar"))->text(), QStringLiteral("Abrir Documento"));
}

TEST_F(DetailTest, ClosingTheDetailRefreshesTheListsRowFromThePeriod)
{
    auto* list = openList();
    ASSERT_NE(list, nullptr);
    focus(list, 202403);
    liquidacion(202403, QStringLiteral("CE"), QStringLiteral("CE"));
    ASSERT_TRUE(run(list, QStringLiteral("acDetalle")));
    const auto* pedido = request(QStringLiteral("TfrmDepreciationData"));
    ASSERT_NE(pedido, nullptr);
    ASSERT_TRUE(pedido->form);
    pedido->form->Close();
    fd::processEvents();
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("PeriodoId"), 202403));
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("CE"));
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("NombrePerd"))->AsString(), QStringLiteral("MARZO DE 2024"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 2);
}

class SearchTest : public DepreciationFixture {
protected:
    void SetUp() override
    {
        DepreciationFixture::SetUp();
        reply(QStringLiteral("TActivoFijo.getPeriodosLiq"),
              Reply().table("result", {"PeriodoId:I"}, {{202401}, {202403}, {202402}}));
        reply(QStringLiteral("TContable.getTipoDocumento"), tipo("CC"));
    }
    static QByteArray tipo(const char* alcance)
    {
        return Reply().table("result", {"TipoDocId:S4", "NombreTDoc", "Alcance:S2"},
                             {{"CC1", "COMPROBANTE DEPRECIACION", alcance}});
    }
    // Runs fn in the search form opened by Buscar; the criteria the list keeps afterwards.
    QVariantMap buscar(CatalogListForm* list, std::function<void(TfrmBase&)> fn)
    {
        onModal(QStringLiteral("TfrmDepreciationFind"), std::move(fn));
        EXPECT_TRUE(run(list, QStringLiteral("acBuscar")));
        QVariantMap out;
        TClientDataSet* params = list->dataset(QStringLiteral("tbParams"));
        if (!params->Active() || params->IsEmpty())
            return out;
        for (int i = 0; i < params->FieldCount(); ++i)
            if (!params->Fields(i)->IsNull())
                out.insert(params->Fields(i)->FieldName(), params->Fields(i)->AsString());
        return out;
    }
};

TEST_F(SearchTest, ThePeriodsAreOfferedNewestFirstAndDefaultCriteriaSendOnlyThePeriods)
{
    CatalogListForm* list = openList();
    QStringList periodos;
    const QVariantMap criterios = buscar(list, [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Depreciaciones de Activos Fijos"));
        auto* ini = find<ImageComboBox>(&f, QStringLiteral("cbPeriodoIni"));
        for (int i = 0; i < ini->Items().Count(); ++i)
            periodos << ini->Items()[i].Description;
        EXPECT_EQ(ini->ItemIndex(), 0);
        EXPECT_EQ(find<ImageComboBox>(&f, QStringLiteral("cbPeriodoFin"))->ItemIndex(), 0);
        EXPECT_EQ(find<ImageComboBox>(&f, QStringLiteral("cbEstado"))->ItemIndex(), 0);
        fd::clickButton(&f, QStringLiteral("btBuscar"));
    });
    EXPECT_EQ(periodos, (QStringList{"MARZO DE 2024", "FEBRERO DE 2024", "ENERO DE 2024"}));
    EXPECT_EQ(criterios, (QVariantMap{{"Periodo", "202403"}, {"PeriodoFin", "202403"}}));
    EXPECT_EQ(calls(QStringLiteral("TActivoFijo.getDepreciaciones")).size(), 2);
}

TEST_F(SearchTest, ATypeOutsideTheAssetScopesIsRefusedAndEveryCriterionReachesTheList)
{
    CatalogListForm* list = openList();
    const QVariantMap criterios = buscar(list, [&](TfrmBase& f) {
        reply(QStringLiteral("TContable.getTipoDocumento"), tipo("VT"));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edTipoDocId"), QStringLiteral("FV")),
                  QStringLiteral("El Tipo de Documento especificado no es un tipo de documento válido para esta consulta"));
        reply(QStringLiteral("TContable.getTipoDocumento"), Reply().table("result", {"TipoDocId:S4"}, {}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edTipoDocId"), QStringLiteral("ZZ")),
                  QStringLiteral("El Tipo de Documento especificado no es válido"));
        reply(QStringLiteral("TContable.getTipoDocumento"), tipo("AC"));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edTipoDocId"), QStringLiteral("CC1")), QString());
        EXPECT_EQ(find<QLabel>(&f, QStringLiteral("lbTipoDocId"))->text(), QStringLiteral("COMPROBANTE DEPRECIACION"));
        find<LargeIntSpinEdit>(&f, QStringLiteral("edDocumento"))->setValue(5);
        find<LargeIntSpinEdit>(&f, QStringLiteral("edDocFinal"))->setValue(9);
        find<ImageComboBox>(&f, QStringLiteral("cbPeriodoIni"))->setItemIndex(2);
        find<ImageComboBox>(&f, QStringLiteral("cbEstado"))->setItemIndex(2);
        fd::clickButton(&f, QStringLiteral("btBuscar"));
    });
    EXPECT_EQ(criterios, (QVariantMap{{"TipoDocId", "CC1"},
                                      {"Documento", "5"},
                                      {"DocFinal", "9"},
                                      {"Periodo", "202401"},
                                      {"PeriodoFin", "202403"},
                                      {"Estado", "CE"}}));

    // The next search starts over from a new form.
    buscar(list, [&](TfrmBase& f) {
        EXPECT_TRUE(find<LookupComboBox>(&f, QStringLiteral("edTipoDocId"))->Text().isEmpty());
        EXPECT_EQ(find<ImageComboBox>(&f, QStringLiteral("cbEstado"))->ItemIndex(), 0);
        f.Close(mrCancel);
    });
}

TEST_F(SearchTest, WithoutLiquidatedPeriodsNoPeriodIsSent)
{
    reply(QStringLiteral("TActivoFijo.getPeriodosLiq"), Reply().table("result", {"PeriodoId:I"}, {}));
    CatalogListForm* list = openList();
    const QVariantMap criterios = buscar(list, [&](TfrmBase& f) {
        find<LargeIntSpinEdit>(&f, QStringLiteral("edDocumento"))->setValue(3);
        fd::clickButton(&f, QStringLiteral("btBuscar"));
    });
    EXPECT_EQ(criterios, (QVariantMap{{"Documento", "3"}}));
}

} // namespace
} // namespace deptest
