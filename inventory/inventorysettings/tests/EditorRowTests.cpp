// Editors whose second field stands on the row of the first: the warehouse's kind beside
// its code, the order and request types' dispatch beside theirs, the production unit's
// specialties box beside its code, the tax rate and its exempt choice beside the rate's
// code, the group's stock detail beside its kind of inventory, and the family's name
// beside its code.
#include "inventory/inventorysettings/tests/InventorySettingsFixture.h"

#include <QGridLayout>
#include <QLabel>

namespace inv {
namespace {

class EditorRows : public InventorySettingsFixture {
protected:
    void SetUp() override
    {
        InventorySettingsFixture::SetUp();
        reply("TInventar.getBodega", Reply().table("result", kBodegaCols, {bodega(7, "B07", "CONSIGNACION", "LUIS")}));
        reply("TPedido.getTipoPedido",
              Reply().table("result", {"TipoPedId:I", "CodigoTPed:S10", "NombreTPed", "Descripcion:M", "TipoDespId:S1"},
                            {{2, "MOS", "MOSTRADOR", "", "F"}}));
        reply("TInventar.getBodegas", Reply().table("result", kBodegaCols, {bodega(7, "B07", "CONSIGNACION", "LUIS")}));
        reply("TInventar.getFormasPagoTipo", Reply().table("result", {"FormaPagId:I", "NombrePago"}, {{1, "CONTADO"}}));
        reply("TInventar.getTipoSolicitud",
              Reply().table("result", {"TipoSolId:I", "CodigoTSol:S10", "NombreTSol", "Descripcion:M", "TipoMovId:S1"},
                            {{3, "CON", "CONSUMO PISO", "", "C"}}));
        reply("TInventar.getUnidadProdId",
              Reply().table("result", {"GrupoId:I", "CodigoGrp:S10", "NombreGrp", "IndEspecial:S1", "IndFactura:I"},
                            {{9, "LAB", "LABORATORIO", "N", 2}}));
        reply("TInventar.getTarifaImpuesto", Reply().table("result", kTarifaCols, {tarifa(4, 1, "G", "GENERAL", 19)}));
        reply("TInventar.getFamilia", Reply().table("result", kFamiliaCols, {familia(2, "INS", "INSUMOS")}));
        reply("TInventar.getGrupoProducto", Reply().table("result", kGrupoCols, {grupo("01", "MEDICAMENTOS", "A", "L")}));
    }
};

TEST_F(EditorRows, EachSecondFieldStandsOnTheRowOfTheFirstWithItsCaption)
{
    const struct {
        const char* editor;
        QStringList lines;
        const char* first;
        QStringList beside;
        const char* caption;   // the caption the row shows for the fields beside ("" for a check box's own)
    } cases[] = {
        {"TfrmInventorySettingsBodM", {"Operacion=1", "BodegaId=7"}, "dbCodigoBod", {"dbIndConsigna"}, "Ti&po :"},
        {"TfrmInventorySettingsTipE", {"TipoPedId=2", "Operacion=1"}, "dbCodigoTPed", {"dbTipoDespId"}, "&Tipo Despacho :"},
        {"TfrmInventorySettingsTSlE", {"Operacion=1", "TipoSolId=3"}, "dbCodigoTSol", {"dbTipoMovId"}, "&Genera :"},
        {"TfrmInventorySettingsUprM", {"Operacion=1", "GrupoId=9"}, "dbCodigoGrp", {"dbIndEspecial"}, ""},
        {"TfrmInventorySettingsTImE", {"Operacion=1", "TipoImpto=1", "TarifaId=4"}, "dbCodigoTar",
         {"dbTasaImpto", "dbExcluido"}, "&Tarifa (%) :"},
        {"TfrmInventorySettingsGrpE", {"Operacion=1", "GrupoId=01"}, "dbClaseProd", {"dbDetalleInv"}, "De&talle por :"},
        {"TfrmInventorySettingsFamE", {"Operacion=1", "FamiliaId=2"}, "dbCodigoFam", {"dbNombreFam"}, "Nombre :"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor);
        CatalogEditorForm* ed = catalog->openEditor(QString::fromLatin1(c.editor), c.lines);
        ASSERT_TRUE(ed);
        auto* grid = qobject_cast<QGridLayout*>(ed->tsCaptura()->layout());
        ASSERT_TRUE(grid);
        const auto rowOf = [&](QWidget* w) {
            int r = -1, col = 0, rs = 0, cs = 0;
            if (w && grid->indexOf(w) >= 0)
                grid->getItemPosition(grid->indexOf(w), &r, &col, &rs, &cs);
            return r;
        };
        const int row = rowOf(ed->control(QLatin1String(c.first)));
        EXPECT_GE(row, 0);
        for (const QString& name : c.beside)
            EXPECT_EQ(rowOf(ed->control(name)), row) << name.toStdString();
        if (*c.caption) {
            QStringList captions;
            for (QLabel* l : ed->tsCaptura()->findChildren<QLabel*>())
                if (rowOf(l) == row)
                    captions << l->text();
            EXPECT_TRUE(captions.contains(QString::fromUtf8(c.caption))) << captions.join(QLatin1Char('|')).toStdString();
        }
        catalog->close(ed);
    }
}

} // namespace
} // namespace inv
