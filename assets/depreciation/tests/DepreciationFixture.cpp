#include "assets/depreciation/tests/DepreciationFixture.h"

namespace deptest {

void DepreciationFixture::SetUp()
{
    ModuleFixture::SetUp();
    permisos(QStringLiteral("RUN=S,MOD=S"));
    // The voucher view and the document types' pick list belong to other modules. Once per run.
    static const bool installed = [] {
        for (const char* cls : {"TfrmAccountingVouchersDocm", "TfrmDocumentTypesView"})
            picklists::installDouble(QLatin1String(cls));
        return true;
    }();
    (void)installed;
    picklists::reset();
    reply(QStringLiteral("TActivoFijo.getDepreciaciones"),
          Reply().table("result", kPeriodoCols,
                        {periodo(202403, "CC1", 42, "AC"), periodo(202402, "CC1", 41, "CE", 1050.0, 60.0)}));
    liquidacion(202403, QStringLiteral("AC"), QStringLiteral("AC"));
}

void DepreciationFixture::TearDown()
{
    ModuleFixture::TearDown();
    picklists::reset();
}

void DepreciationFixture::liquidacion(int periodo, const QString& estadoFilas, const QString& estadoPeriodo,
                                      bool conFilas)
{
    QList<QVariantList> filas;
    if (conFilas)
        filas = {{"AF-001", "COMPUTADOR", 1000.0, 50.0, 900.0, 45.5, estadoFilas, periodo},
                 {"AF-002", "ESCRITORIO", 300.25, 10.125, 280.0, 9.0, estadoFilas, periodo}};
    reply(QStringLiteral("TActivoFijo.getLiquidasAct"),
          Reply()
              .table("result", kLiquidaCols, filas)
              .table("Periodo", {"PeriodoId:I", "TipoDocId:S4", "Documento:I", "Estado:S2"},
                     {{periodo, "CC1", 42, estadoPeriodo}}));
}

CatalogListForm* DepreciationFixture::openList()
{
    auto* list = dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmDepreciationView")));
    if (list)
        list->updateActions();
    return list;
}

void DepreciationFixture::focus(CatalogListForm* list, int periodo)
{
    TClientDataSet* ds = list->tbDatos();
    ASSERT_TRUE(ds->Locate(QStringLiteral("PeriodoId"), periodo)) << periodo;
    ASSERT_TRUE(list->tvDatos->focusRecNo(ds->RecNo()));
    list->updateActions();
}

bool DepreciationFixture::enabled(QObject* form, const QString& action)
{
    Action* a = ModuleFixture::action(form, action);
    return a && a->isEnabled();
}

} // namespace deptest
