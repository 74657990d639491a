#include "payroll/employmentcontracts/tests/EmploymentFixture.h"

namespace emptest {

void EmploymentFixture::SetUp()
{
    clock = std::make_unique<ManualClock>(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    scopedClock = std::make_unique<ScopedClock>(*clock);
    ModuleFixture::SetUp();
    permisos(QStringLiteral("RUN=S,MOD=S,EST=S"));
    // The forms of other modules. Once per run.
    static const bool installed = [] {
        picklists::install();
        for (const char* cls : {"TfrmOrgStructureView", "TfrmSupportRequestsArch"})
            picklists::installDouble(QLatin1String(cls));
        return true;
    }();
    (void)installed;
    picklists::reset();
    ClipboardService::setInstance(&clipboard);
    DesktopService::setInstance(&desktop);
    session(QString());
    reply(QStringLiteral("TNomina.getContratos"), lista());
}

void EmploymentFixture::TearDown()
{
    ModuleFixture::TearDown();
    picklists::reset();
    ClipboardService::setInstance(nullptr);
    DesktopService::setInstance(nullptr);
    scopedClock.reset();
    clock.reset();
}

void EmploymentFixture::session(const QString& presuptoOf)
{
    TClientDataSet* s = dm->tbSession;
    s->Close();
    s->FieldDefs().Clear();
    s->FieldDefs().Add(QStringLiteral("EmpresaId"), ftInteger);
    s->FieldDefs().Add(QStringLiteral("PresuptoOf"), ftString, 1);
    s->CreateDataSet();
    s->AppendRecord({1, presuptoOf});
}

CatalogListForm* EmploymentFixture::openList()
{
    return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmEmploymentContractsView")));
}

bool EmploymentFixture::enabled(QObject* form, const QString& action)
{
    Action* a = ModuleFixture::action(form, action);
    return a && a->isEnabled();
}

void EmploymentFixture::focus(CatalogListForm* list, int contratoId)
{
    TClientDataSet* ds = list->tbDatos();
    ASSERT_TRUE(ds->Locate(QStringLiteral("ContratoId"), contratoId)) << contratoId;
    ASSERT_TRUE(list->tvDatos->focusRecNo(ds->RecNo()));
    list->updateActions();
}

CatalogEditorForm* EmploymentFixture::openEditor(int operacion, int contratoId)
{
    return dynamic_cast<CatalogEditorForm*>(
        open(QStringLiteral("TfrmEmploymentContractsCont"),
             {QStringLiteral("Operacion=%1").arg(operacion), QStringLiteral("ContratoId=%1").arg(contratoId)}));
}

} // namespace emptest
