#include "accounting/chartofaccounts/tests/ChartFixture.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"

namespace coatest {

void ChartFixture::SetUp()
{
    ModuleFixture::SetUp();
    permisos(QStringLiteral("RUN=S,MOD=S,CRG=S,CHQ=S"));
    picklists::reset();
    ClipboardService::setInstance(&clipboard);
    DesktopService::setInstance(&desktop);
    session(QString());
    reply(QStringLiteral("TContable.getPlanCuentas"), planReply(planCuentas()));
    reply(QStringLiteral("TContable.getCuentaContableTipoImpt"), registroReply(cajaGeneral()));
    reply(QStringLiteral("TContable.getChequerasCuenta"),
          Reply().table("result", {"ChequeraId:I", "CuentaId:S20", "NombreCheq:S20", "Estado:S2"}, {})
              .table("Cuenta", {"CuentaId:S20", "NombreCuenta"}, {{"111005.01", "BANCO DE BOGOTA"}}));
    opener = new TfrmBase();
    opener->setObjectName(QStringLiteral("frmOpener"));
    shell->adopt(opener);
}

void ChartFixture::TearDown()
{
    delete opener;
    opener = nullptr;
    ModuleFixture::TearDown();
    picklists::reset();
    ClipboardService::setInstance(nullptr);
    DesktopService::setInstance(nullptr);
}

void ChartFixture::session(const QString& sistema)
{
    TClientDataSet* s = dm->tbSession;
    s->Close();
    s->FieldDefs().Clear();
    s->FieldDefs().Add(QStringLiteral("EmpresaId"), ftInteger);
    s->FieldDefs().Add(QStringLiteral("Sistema"), ftString, 1);
    s->CreateDataSet();
    s->AppendRecord({1, sistema});
}

CatalogListForm* ChartFixture::openList(const QStringList& lines)
{
    // As the menu opens it: docked, a list of its own (never the pick list kept for the session).
    StringList params(lines);
    auto* list = dynamic_cast<CatalogListForm*>(
        shell->openForm(library, QStringLiteral("TfrmChartOfAccountsView"), false, &params, {}));
    if (list)
        list->updateActions();
    return list;
}

bool ChartFixture::enabled(CatalogListForm* list, const QString& action)
{
    Action* a = list->acManager->find(action);
    if (!a)
        return false;
    a->update();
    return a->isEnabled();
}

void ChartFixture::focus(CatalogListForm* list, const QString& cuentaId, const QString& field)
{
    TClientDataSet* ds = list->tbDatos();
    ASSERT_TRUE(ds->Locate(QStringLiteral("CuentaId"), cuentaId)) << s(cuentaId);
    GridView* tv = list->tvDatos;
    ASSERT_TRUE(tv->focusRecNo(ds->RecNo()));
    if (!field.isEmpty()) {
        GridColumn* c = tv->columnByField(field);
        ASSERT_NE(c, nullptr);
        tv->setCurrentIndex(tv->indexOf(tv->focusedSourceRow(), c));
    }
    list->updateActions();
}

QString ChartFixture::cell(CatalogListForm* list, const QString& cuentaId, const QString& field)
{
    TClientDataSet* ds = list->tbDatos();
    if (!ds->Locate(QStringLiteral("CuentaId"), cuentaId))
        return QStringLiteral("<no row>");
    GridView* tv = list->tvDatos;
    tv->focusRecNo(ds->RecNo());
    return tv->cellText(tv->focusedSourceRow(), tv->columnByField(field));
}

QStringList ChartFixture::codes(CatalogListForm* list)
{
    QStringList out;
    TClientDataSet* ds = list->tbDatos();
    const int keep = ds->RecNo();
    for (ds->First(); !ds->Eof(); ds->Next())
        out << ds->FieldByName(QStringLiteral("CuentaId"))->AsString();
    if (keep > 0)
        ds->SetRecNo(keep);
    return out;
}

} // namespace coatest
