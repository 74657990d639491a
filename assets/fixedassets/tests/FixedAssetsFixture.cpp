#include "assets/fixedassets/tests/FixedAssetsFixture.h"

#include <QItemSelectionModel>

namespace fatest {

void FixedAssetsFixture::SetUp()
{
    clock = std::make_unique<ManualClock>(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    scopedClock = std::make_unique<ScopedClock>(*clock);
    ModuleFixture::SetUp();
    permisos(QStringLiteral("RUN=S,MOD=S"));
    // The company of the session (the labels' print module asks it).
    sessionUser(7);
    // The forms of other modules the asset forms open. Once per run.
    static const bool installed = [] {
        for (const char* cls : {"TfrmSupportRequestsArch", "TfrmAssetGroupsView",
                                "TfrmThirdPartyRegistryView", "TfrmGeneralSettingsCiud"})
            picklists::installDouble(QLatin1String(cls));
        return true;
    }();
    (void)installed;
    picklists::reset();
    ClipboardService::setInstance(&clipboard);
    DesktopService::setInstance(&desktop);
    report::ReportUi::setInstance(&ui);
    reply(QStringLiteral("TActivoFijo.getActivosFijos"), registro());
    reply(QStringLiteral("TInventar.getDatosEmpresa"),
          Reply().table("result", {"EmpresaId:I", "NombreEmp", "NumeroNit:S20"}, {{1, "CLINICA NORTE", "900100200"}}));
}

void FixedAssetsFixture::TearDown()
{
    ModuleFixture::TearDown();
    picklists::reset();
    ClipboardService::setInstance(nullptr);
    DesktopService::setInstance(nullptr);
    report::ReportUi::setInstance(nullptr);
    scopedClock.reset();
    clock.reset();
}

CatalogListForm* FixedAssetsFixture::openList()
{
    auto* list = dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmFixedAssetsView")));
    if (list)
        list->updateActions();
    return list;
}

bool FixedAssetsFixture::enabled(QObject* form, const QString& action)
{
    Action* a = ModuleFixture::action(form, action);
    return a && a->isEnabled();
}

int FixedAssetsFixture::rowOf(CatalogListForm* list, int activoId)
{
    TClientDataSet* ds = list->tbDatos();
    if (!ds->Locate(QStringLiteral("ActivoId"), activoId))
        return -1;
    return ds->displayRowForRecNo(ds->RecNo());
}

void FixedAssetsFixture::focus(CatalogListForm* list, int activoId)
{
    TClientDataSet* ds = list->tbDatos();
    ASSERT_TRUE(ds->Locate(QStringLiteral("ActivoId"), activoId)) << activoId;
    ASSERT_TRUE(list->tvDatos->focusRecNo(ds->RecNo()));
    list->updateActions();
}

void FixedAssetsFixture::select(CatalogListForm* list, const QList<int>& activoIds)
{
    GridView* grid = list->tvDatos;
    focus(list, activoIds.last());
    for (int id : activoIds) {
        const int row = rowOf(list, id);
        ASSERT_GE(row, 0) << id;
        grid->selectionModel()->select(grid->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    list->updateActions();
}

QString FixedAssetsFixture::value(CatalogListForm* list, int activoId, const QString& field)
{
    TClientDataSet* ds = list->tbDatos();
    if (!ds->Locate(QStringLiteral("ActivoId"), activoId))
        return QStringLiteral("<sin fila>");
    return ds->FieldByName(field)->AsString();
}

} // namespace fatest
