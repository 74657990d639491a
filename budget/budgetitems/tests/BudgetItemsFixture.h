#pragma once
// What every test of the BudgetItems module starts from: the module fixture over
// "BUDGETITEMS.BPL", a session on the budget year 2024, every right of the module, and
// a two-level expense tree (21 totals 2101 and 2102).
#include "budget/common/tests/BudgetSession.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

namespace budgetitems {

namespace fd = formdriver;
using formdriver::Reply;

inline const QStringList kRubroCols{"Vigencia:I",   "RubroId:S30",  "NombreRubro",   "Descripcion:M", "NivelRubro:S1",
                                    "TipoRubro:S1", "RubroPadre:S30", "NombrePadre", "VigenciaAnt:S1", "ConceptoCGR",
                                    "OrigenCGR",    "VigenciaC:S1", "FondoC:S1",     "OrdenId:I"};
inline QVariantList rubro(const char* id, const char* name, const char* nivel, const char* padre, int orden,
                          const char* tipo = "1")
{
    return {2024, id, name, "", nivel, tipo, padre, "", "N", "", "", "1", "C", orden};
}
inline const QStringList kCpcCols{"CPCId:I", "CodigoCPC:S20", "NombreCPC", "Unidad:S10"};
inline const QStringList kErrCols{"RubroId:S30", "msgError"};

class BudgetItemsFixture : public moduletest::ModuleFixture {
protected:
    BudgetItemsFixture() : ModuleFixture(QStringLiteral("BUDGETITEMS.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        budgettest::budgetSession(*dm, "N");
        permisos(QStringLiteral("RUN=S,MOD=S,CRG=S"));
        // Served out of order: the list orders them by OrdenId.
        reply("TPresupto.getRubrosEgresos",
              Reply().table("result", kRubroCols,
                            {rubro("2101", "SUELDOS", "D", "21", 2), rubro("21", "GASTOS DE PERSONAL", "G", "", 1),
                             rubro("2102", "HONORARIOS", "D", "21", 3)}));
        item("2101", "D", "21");
        DesktopService::setInstance(&desktop);
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        DesktopService::setInstance(nullptr);
    }

    // The reply of getRubroEgreso: one item (none with an empty code) and its CPC rows.
    void item(const char* id, const char* nivel, const char* padre, const QList<QVariantList>& cpc = {})
    {
        QList<QVariantList> rows;
        if (*id)
            rows.append(rubro(id, "ITEM", nivel, padre, 1));
        reply("TPresupto.getRubroEgreso", Reply().table("result", kRubroCols, rows).table("RubroCPC", kCpcCols, cpc));
    }

    RecordingDesktopService desktop;
};

} // namespace budgetitems
