#include "assets/assetdisposals/tests/DisposalsFixture.h"

namespace distest {

void DisposalsFixture::SetUp()
{
    clock = std::make_unique<ManualClock>(QDateTime(QDate(2025, 3, 15), QTime(10, 30)));
    scopedClock = std::make_unique<ScopedClock>(*clock);
    ModuleFixture::SetUp();
    permisos(QStringLiteral("RUN=S,MOD=S"));
    static const bool installed = picklists::installDouble(QStringLiteral("TfrmDocumentTypesView"));
    (void)installed;
    picklists::reset();
    reply(QStringLiteral("TActivoFijo.getSalidasActivos"),
          Reply().table("result", kSalidaCols, {salida(8, 15, "AC"), salida(7, 14, "CE"), salida(9, 16, "AN")}));
    reply(QStringLiteral("TActivoFijo.getSalidaActivos"), salidaReply(8, 15, "AC"));
    lineas(QStringLiteral("AC"));
}

void DisposalsFixture::TearDown()
{
    ModuleFixture::TearDown();
    picklists::reset();
    scopedClock.reset();
    clock.reset();
}

void DisposalsFixture::lineas(const QString& estado, bool conLineas)
{
    QList<QVariantList> filas;
    if (conLineas)
        filas = {{8, 11, "AF-001", "COMPUTADOR", "DAÑADO"}, {8, 14, "AF-005", "IMPRESORA", "OBSOLETA"}};
    reply(QStringLiteral("TActivoFijo.getActivosSalida"),
          Reply().table("result", kLineaCols, filas).table("Salida", kSalidaCols, {salida(8, 15, estado)}));
}

CatalogListForm* DisposalsFixture::openList()
{
    auto* list = dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmAssetDisposalsView")));
    if (list)
        list->updateActions();
    return list;
}

int DisposalsFixture::rowOf(CatalogListForm* list, const QString& key, int id)
{
    TClientDataSet* ds = list->tbDatos();
    if (!ds->Locate(key, id))
        return -1;
    return ds->displayRowForRecNo(ds->RecNo());
}

void DisposalsFixture::focus(CatalogListForm* list, const QString& key, int id)
{
    TClientDataSet* ds = list->tbDatos();
    ASSERT_TRUE(ds->Locate(key, id)) << id;
    ASSERT_TRUE(list->tvDatos->focusRecNo(ds->RecNo()));
    list->updateActions();
}

bool DisposalsFixture::enabled(QObject* form, const QString& action)
{
    Action* a = ModuleFixture::action(form, action);
    return a && a->isEnabled();
}

} // namespace distest
