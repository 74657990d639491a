#pragma once
// What every test of the Depreciation module starts from: the module fixture over
// "DEPRECIATION.BPL", two periods (March 2024 open, February 2024 closed with its
// voucher), the liquidation of March, the periods a search offers and the doubles of
// the forms of other modules the periods open.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

namespace deptest {

namespace fd = formdriver;
using formdriver::Reply;

inline std::string s(const QString& q) { return q.toStdString(); }

inline const QStringList kPeriodoCols{"PeriodoId:I", "TipoDocId:S4", "Documento:I", "ValorAct:C",
                                      "DeprMes:C",   "ValorActNIF:C", "DeprMesNIF:C", "Estado:S2"};

inline QVariantList periodo(int id, const QString& tipo, int documento, const QString& estado,
                            double valor = 1000.0, double depr = 50.0)
{
    return {id, tipo, documento, valor, depr, valor * 2, depr * 2, estado};
}

inline QByteArray periodoReply(int id, const QString& tipo, int documento, const QString& estado)
{
    return Reply().table("result", kPeriodoCols, {periodo(id, tipo, documento, estado)});
}

inline const QStringList kLiquidaCols{"CodigoAct:S8", "NombreAct", "ValorAct:C", "DeprMes:C", "ValorActNIF:C",
                                      "DeprMesNif:C", "Estado:S2", "PeriodoId:I"};

class DepreciationFixture : public moduletest::ModuleFixture {
protected:
    DepreciationFixture() : ModuleFixture(QStringLiteral("DEPRECIATION.BPL")) {}

    void SetUp() override;
    void TearDown() override;

    CatalogListForm* openList();
    // Focuses the period's row.
    static void focus(CatalogListForm* list, int periodo);
    static bool enabled(QObject* form, const QString& action);
    // The liquidation of a period: its rows (none for an empty one) and its header.
    void liquidacion(int periodo, const QString& estadoFilas, const QString& estadoPeriodo, bool conFilas = true);
};

} // namespace deptest
