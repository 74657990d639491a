// The concept lines of a settlement: the detail's header, lines, log and totals; its
// actions by the settlement's state and the right; the line editor's fields by the
// concept's nature, its amount checks (also on a removal), the third party that can be
// cleared, and the line and totals the server answers applied in the detail and handed
// to the list.
#include "payroll/contractsettlement/tests/SettlementFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QPushButton>

namespace cstest {
namespace {

const QStringList kLineaCols{"ItemId:I",     "ConceptoId:I", "CodigoConc:S10", "NombreConc",   "Unidad:S20",
                             "Naturaleza:I", "IndCartera:S1", "IndCantidad:S1", "IndValor:S1", "IndSaldo:S1",
                             "Cantidad:F",   "Devengado:C",  "Descuento:C",    "ValorEmpr:C",  "ValorBase:C",
                             "EntidadId:I",  "NumeroNit:S20", "NombreTerc",    "Descripcion",  "Estado:S2",
                             "LiquidaLog"};

QVariantList linea(int item, int naturaleza, int devengado, int descuento, int aporte = 0)
{
    return {item, 100 + item, QString::number(100 + item), QStringLiteral("CONCEPTO %1").arg(item), "Dias",
            naturaleza, "N", "N", "S", "N", 30.0, devengado, descuento, aporte, 1800000, 0, "", "", "", "AC",
            QStringLiteral("BASE 1800000 X 30 DIAS (%1)").arg(item)};
}

class DetailTest : public SettlementFixture {
protected:
    void detalle(const QString& estado, int devengados = 2500000)
    {
        reply(QStringLiteral("TNomina.getDetalleLiquidacionCont"),
              Reply()
                  .table("result", kLineaCols, {linea(2, 6, 0, 300000), linea(1, 1, 2500000, 0)})
                  .table("Liquidacion", kLiquidaCols, {liquidacion(40, estado, 9, QString(), 0, devengados)}));
    }
    CatalogListForm* openDetail()
    {
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmContractSettlementLiqd"), {"LiquidaId=40"}));
    }
    CatalogEditorForm* openLine(int operacion, int item, const QList<QVariantList>& rows, const QString& estado = "AC")
    {
        reply(QStringLiteral("TNomina.getItemLiquidacionCont"),
              Reply().table("result", kLineaCols, rows).table("Liquidacion", kLiquidaCols, {liquidacion(40, estado, 9)}));
        return dynamic_cast<CatalogEditorForm*>(
            open(QStringLiteral("TfrmContractSettlementItem"), {QStringLiteral("LiquidaId=40"),
                                                                 QStringLiteral("ItemId=%1").arg(item),
                                                                 QStringLiteral("Operacion=%1").arg(operacion)}));
    }
    static bool on(CatalogEditorForm* f, const char* name) { return f->control(QLatin1String(name))->isEnabled(); }
};

TEST_F(DetailTest, TheDetailShowsTheHeaderTheLinesInOrderTheLogAndTheTotals)
{
    detalle(QStringLiteral("AC"));
    CatalogListForm* f = openDetail();
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getDetalleLiquidacionCont")), QStringList{"LiquidaId=40"});
    EXPECT_EQ(f->tbMenu->windowTitle(), QStringLiteral("Concepto Liquidación"));
    EXPECT_EQ(f->headerValue(0)->text(), QStringLiteral("1040 - EMPLEADO 40"));
    EXPECT_EQ(f->headerValue(1)->text(), QStringLiteral("R01 - RENUNCIA VOLUNTARIA"));
    EXPECT_EQ(moduletest::rowsOf(*f->tbDatos(), {"ItemId"}), (QStringList{"1", "2"}));
    // The cursor never stands on the line's number: put there, it goes to the concept.
    {
        GridView* grid = f->tvDatos;
        GridColumn* item = grid->columnByName(QStringLiteral("tvDatosItemId"));
        ASSERT_TRUE(item);
        grid->setCurrentIndex(grid->model()->index(0, item->Index()));
        EXPECT_EQ(grid->currentIndex().column(), grid->columnByName(QStringLiteral("tvDatosNombreConc"))->Index());
    }
    f->tbDatos()->First();
    fd::processEvents();
    EXPECT_EQ(fd::find<Memo>(f, QStringLiteral("edLiquidaLog"))->Text(), QStringLiteral("BASE 1800000 X 30 DIAS (1)"));
    EXPECT_EQ(fd::find<QLabel>(f, QStringLiteral("lbDevengados"))->text(), QStringLiteral("2,500,000"));
    EXPECT_EQ(fd::find<QLabel>(f, QStringLiteral("lbNetoPagar"))->text(), QStringLiteral("2,200,000"));
}

TEST_F(DetailTest, LinesChangeOnlyWhileTheSettlementIsOpenAndWithTheRight)
{
    struct Caso {
        const char* estado;
        const char* permisos;
        bool nuevo, editar, eliminar;
    };
    for (const Caso& c : {Caso{"AC", "RUN=S,MOD=S", true, true, true}, Caso{"CE", "RUN=S,MOD=S", false, true, false},
                          Caso{"AC", "RUN=S", false, true, false}}) {
        clock->advanceSecs(121);
        permisos(QLatin1String(c.permisos));
        detalle(QLatin1String(c.estado));
        CatalogListForm* f = openDetail();
        ASSERT_TRUE(f);
        focus(f, QStringLiteral("ItemId"), 1);
        const std::string at = std::string(c.estado) + " " + c.permisos;
        EXPECT_EQ(enabled(f, QStringLiteral("acNuevo")), c.nuevo) << at;
        EXPECT_EQ(enabled(f, QStringLiteral("acEditar")), c.editar) << at;
        EXPECT_EQ(enabled(f, QStringLiteral("acEliminar")), c.eliminar) << at;
        f->Close();
    }
    // A line of a closed settlement opens with nothing to change.
    CatalogEditorForm* line = openLine(1, 1, {linea(1, 1, 2500000, 0)}, QStringLiteral("CE"));
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->btAceptar()->isEnabled());
    EXPECT_FALSE(line->tsCaptura()->isEnabled());
}

TEST_F(DetailTest, TheNatureOfTheConceptChoosesTheAmountsAndEachIsChecked)
{
    struct Caso {
        int naturaleza;
        int devengado, descuento, aporte;
        const char* refused;   // "" = saved
    };
    const Caso casos[] = {
        {1, 0, 0, 0, "No se ha especificado el valor a pagar por el concepto especificado"},
        {2, 0, 5000, 0, "No se ha especificado el valor a pagar por el concepto especificado"},
        {1, 100000, 0, 0, ""},
        {1, 0, 0, 40000, ""},
        {3, 100000, 0, 0, "No se ha especificado el valor a descontar por el concepto especificado"},
        {6, 0, 30000, 0, ""},
        {8, 0, 0, 12000, ""},
    };
    for (const Caso& c : casos) {
        CatalogEditorForm* f = openLine(1, 1, {linea(1, c.naturaleza, c.devengado, c.descuento, c.aporte)});
        ASSERT_TRUE(f);
        const bool devengado = c.naturaleza == 1 || c.naturaleza == 2;
        const std::string at = std::to_string(c.naturaleza) + " " + std::to_string(c.devengado);
        EXPECT_EQ(on(f, "dbDevengado"), devengado) << at;
        EXPECT_EQ(on(f, "dbDescuento"), !devengado) << at;
        EXPECT_EQ(on(f, "dbValorEmpr"), !devengado) << at;
        EXPECT_EQ(on(f, "lbDescuento"), !devengado) << at;
        EXPECT_FALSE(on(f, "dbConceptoId")) << at;
        reply(QStringLiteral("TNomina.ActualizarItemLiquida"),
              Reply()
                  .table("result", kLineaCols, {linea(1, c.naturaleza, c.devengado, c.descuento, c.aporte)})
                  .table("Liquidacion", kLiquidaCols, {liquidacion(40, "AC", 9)}));
        const int saved = calls(QStringLiteral("TNomina.ActualizarItemLiquida")).size();
        const QStringList shown = shownWhile([&] { fd::clickButton(f, QStringLiteral("btAceptar")); });
        if (*c.refused) {
            EXPECT_EQ(shown, QStringList{QString::fromUtf8(c.refused)}) << at;
            EXPECT_EQ(calls(QStringLiteral("TNomina.ActualizarItemLiquida")).size(), saved) << at;
            f->Close();
        } else {
            EXPECT_TRUE(shown.isEmpty()) << at << shown.join('|').toStdString();
            EXPECT_EQ(calls(QStringLiteral("TNomina.ActualizarItemLiquida")).size(), saved + 1) << at;
        }
    }
    // A new line starts empty, open and at zero; the concept it takes sets the amounts.
    CatalogEditorForm* f = openLine(0, 0, {});
    ASSERT_TRUE(f);
    TClientDataSet* rec = f->tbRegistro();
    EXPECT_EQ(field(rec, "Estado"), QStringLiteral("AC"));
    EXPECT_EQ(rec->FieldByName(QStringLiteral("Devengado"))->AsCurrency(), Currency());
    reply(QStringLiteral("TNomina.getConceptoXCod"),
          Reply().table("result", {"ConceptoId:I", "NombreConc", "Unidad:S20", "IndCartera:S1", "IndCantidad:S1",
                                   "IndValor:S1", "IndSaldo:S1", "Naturaleza:I"},
                        {{9, "APORTE PENSION", "Pesos", "N", "N", "S", "N", 8}}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbConceptoId"), QStringLiteral("310")), QString());
    EXPECT_EQ(rec->FieldByName(QStringLiteral("ConceptoId"))->AsInteger(), 9);
    EXPECT_FALSE(on(f, "dbDevengado"));
    EXPECT_TRUE(on(f, "dbValorEmpr"));
    reply(QStringLiteral("TNomina.getConceptoXCod"), Reply().table("result", {"ConceptoId:I"}, {}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbConceptoId"), QStringLiteral("999")),
              QStringLiteral("El número de Concepto especificado no es válido"));
}

TEST_F(DetailTest, AThirdPartyClearedLeavesTheLineWithoutOne)
{
    QVariantList row = linea(2, 6, 0, 300000);
    row[15] = 5;
    row[16] = "900100";
    CatalogEditorForm* f = openLine(1, 2, {row});
    ASSERT_TRUE(f);
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbTerceroId"), QStringLiteral("123")),
              QStringLiteral("El número de Identificación especificado no es válido"));
    reply(QStringLiteral("TContable.getTerceroXNit"),
          Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{8, "FONDO PORVENIR"}}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbTerceroId"), QStringLiteral("800200")), QString());
    EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("EntidadId"))->AsInteger(), 8);
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbTerceroId"), QString()), QString());
    EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("EntidadId"))->AsInteger(), 0);
    reply(QStringLiteral("TNomina.ActualizarItemLiquida"),
          Reply().table("result", kLineaCols, {linea(2, 6, 0, 300000)}).table("Liquidacion", kLiquidaCols,
                                                                               {liquidacion(40, "AC", 9)}));
    fd::clickButton(f, QStringLiteral("btAceptar"));
    EXPECT_EQ(savedRecord(QStringLiteral("TNomina.ActualizarItemLiquida")).value(QStringLiteral("EntidadId")).toInt(), 0);
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.ActualizarItemLiquida")).mid(1),
              (QStringList{"Operacion=1", "LiquidaId=40"}));
}

TEST_F(DetailTest, ARemovedLineLeavesTheDetailWithTheNewTotalsForTheList)
{
    detalle(QStringLiteral("AC"));
    CatalogListForm* f = openDetail();
    ASSERT_TRUE(f);
    focus(f, QStringLiteral("ItemId"), 2);
    reply(QStringLiteral("TNomina.getItemLiquidacionCont"),
          Reply().table("result", kLineaCols, {linea(2, 6, 0, 300000)}).table("Liquidacion", kLiquidaCols,
                                                                               {liquidacion(40, "AC", 9)}));
    reply(QStringLiteral("TNomina.ActualizarItemLiquida"),
          Reply()
              .table("result", kLineaCols, {linea(2, 6, 0, 300000)})
              .table("Liquidacion", kLiquidaCols, {liquidacion(40, "AC", 9, QString(), 0, 2800000)}));
    QString caption;
    bool page = true;
    onModal(QStringLiteral("TfrmContractSettlementItem"), [&](TfrmBase& line) {
        caption = line.Caption();
        page = dynamic_cast<CatalogEditorForm&>(line).tsCaptura()->isEnabled();
        fd::clickButton(&line, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acEliminar")));
    EXPECT_EQ(params(QStringLiteral("TfrmContractSettlementItem")), (QStringList{"LiquidaId=40", "ItemId=2", "Operacion=2"}));
    EXPECT_EQ(caption, QStringLiteral("Retirar Concepto de Liquidación?"));
    EXPECT_FALSE(page);
    EXPECT_TRUE(lastParams(QStringLiteral("TNomina.ActualizarItemLiquida")).contains(QStringLiteral("Operacion=2")));
    EXPECT_EQ(moduletest::rowsOf(*f->tbDatos(), {"ItemId"}), QStringList{"1"});
    EXPECT_EQ(fd::find<QLabel>(f, QStringLiteral("lbDevengados"))->text(), QStringLiteral("2,800,000"));
    // What the list takes when the detail closes.
    StringList& results = f->Results();
    EXPECT_EQ(results.values(QStringLiteral("Operacion")), QStringLiteral("1"));
    TClientDataSet* header = TfrmBase::getClientDataSet(results, QStringLiteral("Liquidacion"));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->FieldByName(QStringLiteral("Devengados"))->AsCurrency(), Currency::fromInt(2800000));
}

} // namespace
} // namespace cstest
