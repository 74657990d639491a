#include "accounting/thirdpartyregistry/tests/ThirdPartyFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"

namespace tprtest {

void ThirdPartyFixture::SetUp()
{
    clock = std::make_unique<ManualClock>(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    scopedClock = std::make_unique<ScopedClock>(*clock);
    ModuleFixture::SetUp();
    permisos(QStringLiteral("RUN=S,MOD=S,CRG=S,BLQ=S,CNF=S"));
    // The forms of other modules the register opens; never the register itself. Once per
    // run: registered again, each would count as a second module claiming the class.
    static const bool installed = [] {
        for (const char* cls : {"TfrmInventorySettingsBode", "TfrmInventorySettingsClas", "TfrmInventorySettingsTImp",
                                "TfrmGeneralSettingsCiud", "TfrmGeneralSettingsAcEc", "TfrmSupportRequestsArch",
                                "TfrmTrialBalanceView"})
            picklists::installDouble(QLatin1String(cls));
        return true;
    }();
    (void)installed;
    picklists::reset();
    ClipboardService::setInstance(&clipboard);
    DesktopService::setInstance(&desktop);
    session(QString());
    reply(QStringLiteral("TContable.getPlanTerceros"), planReply(terceros()));
}

void ThirdPartyFixture::TearDown()
{
    ModuleFixture::TearDown();
    picklists::reset();
    ClipboardService::setInstance(nullptr);
    DesktopService::setInstance(nullptr);
    scopedClock.reset();
    clock.reset();
}

void ThirdPartyFixture::session(const QString& indNumNit, const QString& presuptoOf)
{
    TClientDataSet* s = dm->tbSession;
    s->Close();
    s->FieldDefs().Clear();
    s->FieldDefs().Add(QStringLiteral("EmpresaId"), ftInteger);
    if (!indNumNit.isEmpty())
        s->FieldDefs().Add(QStringLiteral("IndNumNit"), ftString, 1);
    if (!presuptoOf.isEmpty())
        s->FieldDefs().Add(QStringLiteral("PresuptoOf"), ftString, 1);
    s->CreateDataSet();
    QVariantList row{1};
    if (!indNumNit.isEmpty())
        row << indNumNit;
    if (!presuptoOf.isEmpty())
        row << presuptoOf;
    s->AppendRecord(row);
}

CatalogListForm* ThirdPartyFixture::openList(const QStringList& lines)
{
    StringList params(lines);
    auto* list = dynamic_cast<CatalogListForm*>(
        shell->openForm(library, QStringLiteral("TfrmThirdPartyRegistryView"), false, &params, {}));
    if (list)
        list->updateActions();
    return list;
}

bool ThirdPartyFixture::enabled(QObject* form, const QString& action)
{
    Action* a = ModuleFixture::action(form, action);
    return a && a->isEnabled();
}

void ThirdPartyFixture::focus(CatalogListForm* list, int terceroId)
{
    TClientDataSet* ds = list->tbDatos();
    ASSERT_TRUE(ds->Locate(QStringLiteral("TerceroId"), terceroId)) << terceroId;
    ASSERT_TRUE(list->tvDatos->focusRecNo(ds->RecNo()));
    list->updateActions();
}

QStringList ThirdPartyFixture::codes(CatalogListForm* list)
{
    QStringList out;
    TClientDataSet* ds = list->tbDatos();
    const int keep = ds->RecNo();
    for (ds->First(); !ds->Eof(); ds->Next())
        out << ds->FieldByName(QStringLiteral("NumeroNit"))->AsString();
    if (keep > 0)
        ds->SetRecNo(keep);
    return out;
}

} // namespace tprtest
