// The tax types and their rates: the master-detail screen, the two editors, the rights.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QLabel>
#include <QPushButton>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

inline std::string s(const QString& q) { return q.toStdString(); }

QDateTime dia(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

const QStringList kTipoCols{"ImpuestoId:S10", "NombreTImp", "Descripcion", "Estado:S2"};
const QStringList kTarifaCols{"TarifaId:I", "ImpuestoId:S10", "NombreCon:S40", "FechaIni:D", "FechaFin:D",
                              "TasaImpto:F", "MontoUVT:C", "MontoMin:C"};

QByteArray tipos(const QList<QVariantList>& rows)
{
    return Reply().table("result", kTipoCols, rows);
}

QList<QVariantList> dosTipos()
{
    return {{"RETFTE", "RETENCION EN LA FUENTE", "", "AC"}, {"IVA", "IMPUESTO AL VALOR AGREGADO", "", "AC"}};
}

QByteArray tarifasIva()
{
    return Reply().table("result", kTarifaCols,
                         {{2, "IVA", "GENERAL", dia(2017, 1, 1), QVariant(), 19.0, 0, 0},
                          {1, "IVA", "GENERAL", dia(2013, 1, 1), dia(2016, 12, 31), 16.0, 0, 0},
                          {3, "IVA", "REDUCIDA", dia(2017, 1, 1), QVariant(), 5.0, 0, 0}});
}

class TaxTypesTest : public moduletest::ModuleFixture {
protected:
    TaxTypesTest() : ModuleFixture(QStringLiteral("TAXTYPES.BPL")) {}
    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S"));
        reply(QStringLiteral("TContable.getTiposImpuesto"), tipos(dosTipos()));
        reply(QStringLiteral("TContable.getTarifasImpto"), tarifasIva());
    }
    CatalogListForm* view() { return catalog->openList(QStringLiteral("TfrmTaxTypesView")); }
    static GridView* tarifas(CatalogListForm* v) { return find<GridView>(v, QStringLiteral("tvTarifa")); }
    static TClientDataSet* tbTarifa(CatalogListForm* v) { return find<TClientDataSet>(v, QStringLiteral("tbTarifa")); }
    bool enabled(CatalogListForm* v, const QString& name) { return catalog->enabled(*v, name); }
};

TEST_F(TaxTypesTest, TheRatesFollowTheFocusedTaxType)
{
    CatalogListForm* v = view();
    ASSERT_NE(v, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(v->Caption(), QStringLiteral("Tarifas Impuestos"));
    // One load of the first type's rates, sorted by concept and start.
    const auto loads = calls(QStringLiteral("TContable.getTarifasImpto"));
    ASSERT_EQ(loads.size(), 1);
    EXPECT_EQ(loads.last().paramLines(), QStringList{"ImpuestoId=IVA"});
    EXPECT_EQ(v->tbDatos()->FieldByName(QStringLiteral("ImpuestoId"))->AsString(), QStringLiteral("IVA"));
    EXPECT_EQ(catalog->column(tbTarifa(v), QStringLiteral("TarifaId")), (QStringList{"1", "2", "3"}));
    GridView* tv = tarifas(v);
    focusCell(tv, 1);
    EXPECT_EQ(tv->cellText(tv->focusedSourceRow(), tv->columnByField(QStringLiteral("TasaImpto"))), QStringLiteral("19.00 %"));
    // Another type focused: its rates.
    reply(QStringLiteral("TContable.getTarifasImpto"), Reply().table("result", kTarifaCols, {}));
    focusCell(v->tvDatos, 1);
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTarifasImpto")), QStringList{"ImpuestoId=RETFTE"});
    EXPECT_EQ(tbTarifa(v)->RecordCount(), 0);
    EXPECT_TRUE(enabled(v, QStringLiteral("acNuevoTarf")));
    EXPECT_FALSE(enabled(v, QStringLiteral("acEditarTarf")));
}

// Rates that could not be read for the type focused now are none: the rates of the
// type before do not stand under it, to be edited or deleted as its own.
TEST_F(TaxTypesTest, RatesThatCouldNotBeReadShowNoneOfTheTypeBefore)
{
    CatalogListForm* v = view();
    ASSERT_NE(v, nullptr) << s(messages.texts().join('\n'));
    ASSERT_EQ(tbTarifa(v)->RecordCount(), 3);
    server.on(QStringLiteral("TContable.getTarifasImpto"), StandInReply::exception(QStringLiteral("Sin conexión")));
    focusCell(v->tvDatos, 1);
    fd::processEvents();
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTarifasImpto")), QStringList{"ImpuestoId=RETFTE"});
    EXPECT_EQ(tbTarifa(v)->RecordCount(), 0);
    EXPECT_FALSE(enabled(v, QStringLiteral("acEditarTarf")));
    EXPECT_FALSE(enabled(v, QStringLiteral("acEliminarTarf")));
}

TEST_F(TaxTypesTest, WithNoTaxTypeNoRateIsAdded)
{
    reply(QStringLiteral("TContable.getTiposImpuesto"), tipos({}));
    CatalogListForm* v = view();
    EXPECT_TRUE(enabled(v, QStringLiteral("acNuevo")));
    for (const char* a : {"acEditar", "acEliminar", "acNuevoTarf", "acEditarTarf", "acEliminarTarf"})
        EXPECT_FALSE(enabled(v, QLatin1String(a))) << a;
    EXPECT_TRUE(calls(QStringLiteral("TContable.getTarifasImpto")).isEmpty());
}

TEST_F(TaxTypesTest, ATaxTypeIsEditedDeletedAndItsRatesReloaded)
{
    reply(QStringLiteral("TContable.getTipoImpuesto"), tipos({dosTipos().last()}));
    reply(QStringLiteral("TContable.ActualizarImpuesto"), tipos({{"IVA", "IVA GENERAL", "", "AC"}}));
    CatalogListForm* v = view();
    catalog->onEditor(QStringLiteral("TfrmTaxTypesEdit"), [&](CatalogEditorForm& ed) {
        EXPECT_FALSE(ed.control(QStringLiteral("dbImpuestoId"))->isEnabled());
        catalog->type(ed, QStringLiteral("dbNombreTImp"), QStringLiteral("IVA GENERAL"));
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*v, QStringLiteral("acEditar")));
    EXPECT_EQ(params(QStringLiteral("TfrmTaxTypesEdit")), (QStringList{"Operacion=1", "ImpuestoId=IVA"}));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTipoImpuesto")), QStringList{"ImpuestoId=IVA"});
    EXPECT_EQ(v->tbDatos()->FieldByName(QStringLiteral("NombreTImp"))->AsString(), QStringLiteral("IVA GENERAL"));
    EXPECT_EQ(calls(QStringLiteral("TContable.getTarifasImpto")).size(), 2);

    catalog->onEditor(QStringLiteral("TfrmTaxTypesEdit"), [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QStringLiteral("Eliminar Impuesto?"));
        EXPECT_FALSE(ed.tsCaptura()->isEnabled());
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*v, QStringLiteral("acEliminar")));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.ActualizarImpuesto")).last(), QStringLiteral("Operacion=2"));
    EXPECT_EQ(catalog->column(v->tbDatos(), QStringLiteral("ImpuestoId")), QStringList{"RETFTE"});
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTarifasImpto")), QStringList{"ImpuestoId=RETFTE"});
}

TEST_F(TaxTypesTest, ANewTaxTypeNeedsItsCodeAndName)
{
    reply(QStringLiteral("TContable.getTipoImpuesto"), tipos({}));
    reply(QStringLiteral("TContable.ActualizarImpuesto"), tipos({{"ICA", "INDUSTRIA Y COMERCIO", "", "AC"}}));
    CatalogListForm* v = view();
    QStringList refused;
    catalog->onEditor(QStringLiteral("TfrmTaxTypesEdit"), [&](CatalogEditorForm& ed) {
        refused << catalog->accept(ed);
        catalog->type(ed, QStringLiteral("dbImpuestoId"), QStringLiteral("ica"));
        refused << catalog->accept(ed);
        catalog->type(ed, QStringLiteral("dbNombreTImp"), QStringLiteral("INDUSTRIA Y COMERCIO"));
        refused << catalog->accept(ed);
    });
    ASSERT_TRUE(catalog->run(*v, QStringLiteral("acNuevo")));
    EXPECT_EQ(refused, (QStringList{"No se ha especificado el Código para el Impuesto",
                                    "No se ha especificado el Nombre para el Impuesto", ""}));
    EXPECT_EQ(savedRecord(QStringLiteral("TContable.ActualizarImpuesto")).value("ImpuestoId").toString(), QStringLiteral("ICA"));
    EXPECT_EQ(catalog->column(v->tbDatos(), QStringLiteral("ImpuestoId")).size(), 3);
}

// A type the server saved is saved even when its rates cannot be read afterwards: the
// editor closes and the list holds it once, so a second Accept cannot add it twice.
TEST_F(TaxTypesTest, ATypeSavedWhoseRatesCannotBeReadIsSavedOnce)
{
    reply(QStringLiteral("TContable.getTipoImpuesto"), tipos({}));
    reply(QStringLiteral("TContable.ActualizarImpuesto"), tipos({{"ICA", "INDUSTRIA Y COMERCIO", "", "AC"}}));
    CatalogListForm* v = view();
    ASSERT_NE(v, nullptr) << s(messages.texts().join('\n'));
    server.on(QStringLiteral("TContable.getTarifasImpto"), StandInReply::exception(QStringLiteral("Sin conexion")));
    QString refused;
    bool open = false;
    catalog->onEditor(QStringLiteral("TfrmTaxTypesEdit"), [&](CatalogEditorForm& ed) {
        catalog->type(ed, QStringLiteral("dbImpuestoId"), QStringLiteral("ica"));
        catalog->type(ed, QStringLiteral("dbNombreTImp"), QStringLiteral("INDUSTRIA Y COMERCIO"));
        refused = catalog->accept(ed);
        open = ed.isVisible();
        if (open)
            ed.Close(mrCancel);
    });
    catalog->run(*v, QStringLiteral("acNuevo"));
    EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarImpuesto")).size(), 1);
    EXPECT_FALSE(open) << s(refused);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Server Error: Sin conexion")});
    EXPECT_EQ(catalog->column(v->tbDatos(), QStringLiteral("ImpuestoId")).size(), 3);
    EXPECT_EQ(tbTarifa(v)->RecordCount(), 0);
}

TEST_F(TaxTypesTest, ARateIsCheckedAndItsMinimumsExcludeEachOther)
{
    reply(QStringLiteral("TContable.getTarifaImpto"),
          Reply().table("result", kTarifaCols, {}).table("Conceptos", {"NombreCon:S40"}, {{"GENERAL"}, {"REDUCIDA"}}));
    reply(QStringLiteral("TContable.ActualizarTarifaImpto"),
          Reply().table("result", kTarifaCols, {{9, "IVA", "EXCLUIDA", dia(2026, 1, 1), QVariant(), 1.0, 0, 1000}}));
    CatalogListForm* v = view();
    // A new rate names the rate focused, as every rate action does.
    const QString focusedRate = QStringLiteral("TarifaId=") + tbTarifa(v)->FieldByName(QStringLiteral("TarifaId"))->AsString();
    QStringList refused;
    bool checked = false;
    catalog->onEditor(QStringLiteral("TfrmTaxTypesTarf"), [&](CatalogEditorForm& ed) {
        checked = true;
        EXPECT_EQ(ed.Caption(), QStringLiteral("Tarifa de Impuesto"));
        EXPECT_EQ(ed.tbRegistro()->FieldByName(QStringLiteral("ImpuestoId"))->AsString(), QStringLiteral("IVA"));
        auto* concepto = find<ComboBox>(&ed, QStringLiteral("dbNombreCon"));
        ASSERT_NE(concepto, nullptr);
        EXPECT_EQ(concepto->count(), 2);
        EXPECT_EQ(concepto->itemText(1), QStringLiteral("REDUCIDA"));
        refused << catalog->accept(ed);
        // A concept of its own may be typed.
        catalog->type(ed, QStringLiteral("dbNombreCon"), QStringLiteral("EXCLUIDA"));
        refused << catalog->accept(ed);
        catalog->type(ed, QStringLiteral("dbTasaImpto"), 0);
        refused << catalog->accept(ed);
        catalog->type(ed, QStringLiteral("dbTasaImpto"), 1);
        catalog->type(ed, QStringLiteral("dbMontoUVT"), -2);
        refused << catalog->accept(ed);
        catalog->type(ed, QStringLiteral("dbMontoUVT"), 0);
        // One minimum at a time.
        QWidget* uvt = ed.control(QStringLiteral("dbMontoUVT"));
        QWidget* monto = ed.control(QStringLiteral("dbMontoMin"));
        catalog->type(ed, QStringLiteral("dbMontoMin"), 1000);
        EXPECT_FALSE(uvt->isEnabled());
        EXPECT_FALSE(find<QLabel>(&ed, QStringLiteral("lbMontoUVT"))->isEnabled());
        catalog->type(ed, QStringLiteral("dbMontoMin"), 0);
        EXPECT_TRUE(uvt->isEnabled());
        catalog->type(ed, QStringLiteral("dbMontoUVT"), 10);
        EXPECT_FALSE(monto->isEnabled());
        catalog->type(ed, QStringLiteral("dbMontoUVT"), 0);
        EXPECT_TRUE(monto->isEnabled());
        catalog->type(ed, QStringLiteral("dbMontoMin"), 1000);
        refused << catalog->accept(ed);
    });
    ASSERT_TRUE(catalog->run(*v, QStringLiteral("acNuevoTarf")));
    ASSERT_TRUE(checked);
    EXPECT_EQ(params(QStringLiteral("TfrmTaxTypesTarf")), (QStringList{"Operacion=0", "ImpuestoId=IVA", focusedRate}));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTarifaImpto")), (QStringList{"ImpuestoId=IVA", focusedRate}));
    EXPECT_EQ(refused, (QStringList{"No se ha especificado un Concepto para la Tarifa",
                                    "No se ha especificado un valor para la Tarifa",
                                    "No se ha especificado un valor para la Tarifa",
                                    "El valor especificado para el monto en UVT no es un valor válido", ""}));
    const QVariantMap saved = savedRecord(QStringLiteral("TContable.ActualizarTarifaImpto"));
    EXPECT_EQ(saved.value("NombreCon").toString(), QStringLiteral("EXCLUIDA"));
    EXPECT_EQ(saved.value("ImpuestoId").toString(), QStringLiteral("IVA"));
    EXPECT_EQ(catalog->column(tbTarifa(v), QStringLiteral("TarifaId")).size(), 4);
}

// Every rate action names the rate focused, a new one too; with no rate it names 0.
TEST_F(TaxTypesTest, EachRateActionNamesTheFocusedRate)
{
    reply(QStringLiteral("TContable.getTarifaImpto"),
          Reply().table("result", kTarifaCols, {{3, "IVA", "REDUCIDA", dia(2017, 1, 1), QVariant(), 5.0, 0, 0}})
              .table("Conceptos", {"NombreCon:S40"}, {{"GENERAL"}, {"REDUCIDA"}}));
    CatalogListForm* v = view();
    const auto cancelled = [this] {
        catalog->onEditor(QStringLiteral("TfrmTaxTypesTarf"), [](CatalogEditorForm& ed) { ed.Close(mrCancel); });
    };
    const struct {
        const char* action;
        const char* operacion;
    } cases[] = {{"acNuevoTarf", "Operacion=0"}, {"acEditarTarf", "Operacion=1"}, {"acEliminarTarf", "Operacion=2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        focusCell(tarifas(v), 2);
        const QString focused = tbTarifa(v)->FieldByName(QStringLiteral("TarifaId"))->AsString();
        ASSERT_NE(focused, QStringLiteral("0"));
        cancelled();
        ASSERT_TRUE(catalog->run(*v, QLatin1String(c.action)));
        EXPECT_EQ(params(QStringLiteral("TfrmTaxTypesTarf")),
                  (QStringList{QLatin1String(c.operacion), "ImpuestoId=IVA", QStringLiteral("TarifaId=") + focused}));
    }
    // A type without rates: a new rate names none.
    reply(QStringLiteral("TContable.getTarifasImpto"), Reply().table("result", kTarifaCols, {}));
    focusCell(v->tvDatos, 1);
    ASSERT_EQ(tbTarifa(v)->RecordCount(), 0);
    cancelled();
    ASSERT_TRUE(catalog->run(*v, QStringLiteral("acNuevoTarf")));
    EXPECT_EQ(params(QStringLiteral("TfrmTaxTypesTarf")), (QStringList{"Operacion=0", "ImpuestoId=RETFTE", "TarifaId=0"}));
}

TEST_F(TaxTypesTest, AnEditedRateReplacesItsRow)
{
    reply(QStringLiteral("TContable.getTarifaImpto"),
          Reply().table("result", kTarifaCols, {{3, "IVA", "REDUCIDA", dia(2017, 1, 1), QVariant(), 5.0, 0, 0}})
              .table("Conceptos", {"NombreCon:S40"}, {{"GENERAL"}, {"REDUCIDA"}}));
    reply(QStringLiteral("TContable.ActualizarTarifaImpto"),
          Reply().table("result", kTarifaCols, {{3, "IVA", "REDUCIDA", dia(2017, 1, 1), QVariant(), 8.0, 0, 0}}));
    CatalogListForm* v = view();
    focusCell(tarifas(v), 2);
    catalog->onEditor(QStringLiteral("TfrmTaxTypesTarf"), [&](CatalogEditorForm& ed) {
        catalog->type(ed, QStringLiteral("dbTasaImpto"), 8);
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    fd::trigger(v, QStringLiteral("acEditarTarf"));
    EXPECT_EQ(params(QStringLiteral("TfrmTaxTypesTarf")), (QStringList{"Operacion=1", "ImpuestoId=IVA", "TarifaId=3"}));
    ASSERT_TRUE(tbTarifa(v)->Locate(QStringLiteral("TarifaId"), 3));
    EXPECT_EQ(tbTarifa(v)->FieldByName(QStringLiteral("TasaImpto"))->AsFloat(), 8.0);
    EXPECT_EQ(tbTarifa(v)->RecordCount(), 3);
}

TEST_F(TaxTypesTest, AFailedLoadRaisesTheTypesErrorAndStillAsksTheRates)
{
    CatalogListForm* v = view();
    ASSERT_NE(v, nullptr);
    server.on(QStringLiteral("TContable.getTiposImpuesto"), StandInReply::exception(QStringLiteral("Tabla de impuestos bloqueada")));
    server.on(QStringLiteral("TContable.getTarifasImpto"), StandInReply::exception(QStringLiteral("Tarifas bloqueadas")));
    StringList none;
    QString error;
    try {
        v->doUpdateForm(none);
    } catch (const AppError& e) {
        error = e.message();
    }
    EXPECT_TRUE(error.contains(QStringLiteral("Tabla de impuestos bloqueada"))) << s(error);
    // The rates were asked again (their own error gives way to the types') and both grids are bound.
    EXPECT_EQ(calls(QStringLiteral("TContable.getTarifasImpto")).size(), 2);
    EXPECT_NE(find<GridView>(v, QStringLiteral("tvTarifa"))->DataSource(), nullptr);
    EXPECT_NE(v->tvDatos->DataSource(), nullptr);
}

TEST_F(TaxTypesTest, WithoutTheRightToModifyTypesAndRatesAreOnlyShown)
{
    permisos(QStringLiteral("RUN=S"));
    reply(QStringLiteral("TContable.getTarifaImpto"),
          Reply().table("result", kTarifaCols, {{3, "IVA", "REDUCIDA", dia(2017, 1, 1), QVariant(), 5.0, 0, 0}}));
    CatalogListForm* v = view();
    focusCell(tarifas(v), 0);
    EXPECT_TRUE(enabled(v, QStringLiteral("acNuevo")));
    for (const char* a : {"acEditar", "acEliminar", "acNuevoTarf", "acEditarTarf", "acEliminarTarf"})
        EXPECT_FALSE(enabled(v, QLatin1String(a))) << a;
    // "Nuevo" of the types opens nothing.
    ASSERT_TRUE(catalog->run(*v, QStringLiteral("acNuevo")));
    EXPECT_EQ(request(QStringLiteral("TfrmTaxTypesEdit")), nullptr);
    // The rate editor alone only shows.
    auto* ed = catalog->openEditor(QStringLiteral("TfrmTaxTypesTarf"), {"Operacion=1", "ImpuestoId=IVA", "TarifaId=3"});
    ASSERT_NE(ed, nullptr);
    EXPECT_FALSE(ed->btAceptar()->isEnabled());
    EXPECT_FALSE(ed->tsCaptura()->isEnabled());
}

} // namespace
