// The accounting interface of one transaction: the list keyed on the transaction it was
// opened for (its header, order and rights), and the editor of a (family, cost centre)
// row: its load, the checks of the three combos, the required values and the save.
#include "inventory/inventorysettings/tests/InventorySettingsFixture.h"

#include "testing/picklists/PickListDoubles.h"

#include <QLabel>

namespace inv {
namespace {

const QStringList kCtaCols{"MotivoId:I",     "FamiliaId:I",  "CodigoFam:S10", "NombreFam",   "ProyectoId:I",
                           "CodigoProy:S20", "NombreProy",   "CuentaId:S20",  "NombreCuenta"};
const QStringList kMotivoHead{"MotivoId:I", "CodigoMot:S10", "NombreMot"};

QVariantList cta(int familia, const char* codFam, const char* fam, int proy, const char* codProy, const char* nomProy,
                 const char* cuenta)
{
    return {7, familia, codFam, fam, proy, codProy, nomProy, cuenta, "CUENTA " + QByteArray(cuenta)};
}

class AccountingInterface : public InventorySettingsFixture {
protected:
    void SetUp() override
    {
        InventorySettingsFixture::SetUp();
        reply("TInventar.getMotivosMovContable",
              Reply()
                  .table("result", kCtaCols,
                         {cta(3, "MED", "MEDICAMENTOS", 12, "10.02", "URGENCIAS", "6135.05"),
                          cta(2, "ASE", "ASEO", 12, "10.02", "URGENCIAS", "6135.10"),
                          cta(3, "MED", "MEDICAMENTOS", 11, "10.01", "CIRUGIA", "6135.15")})
                  .table("Motivo", kMotivoHead, {{7, "M01", "COMPRAS"}}));
        reply("TInventar.getMotivosMovContabledet", Reply().table("result", kCtaCols, {}));
    }

    CatalogListForm* openList(int AMotivo = 7)
    {
        return catalog->openList(QStringLiteral("TfrmInventorySettingsTranCtac"),
                                 {QStringLiteral("MotivoId=%1").arg(AMotivo)});
    }
};

TEST_F(AccountingInterface, TheListShowsItsTransactionAboveItsRowsByFamilyThenCostCentre)
{
    dm->svrParams().setValue(QStringLiteral("VERSION"), QStringLiteral("4.0"));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(lastParams("TInventar.getMotivosMovContable"), QStringList{"MotivoId=7"});
    EXPECT_EQ(calls("TInventar.getMotivosMovContable").size(), 1);
    EXPECT_EQ(list->headerValue(0)->text(), QStringLiteral("M01 - COMPRAS"));
    // The caption before the transaction is bold.
    QLabel* motivo = nullptr;
    for (QLabel* l : list->pnHeader->findChildren<QLabel*>())
        if (l->text() == QLatin1String("Motivo :"))
            motivo = l;
    ASSERT_TRUE(motivo);
    EXPECT_TRUE(motivo->font().bold());
    EXPECT_EQ(catalog->column(list->tbDatos(), "CuentaId"), (QStringList{"6135.10", "6135.15", "6135.05"}));
    EXPECT_EQ(programsAsked().value(0), QStringLiteral("INVENTORYSETTINGSTRA"));
    EXPECT_FALSE(list->acAceptar->isVisible());

    // A reload asks for the same transaction, whatever its lines.
    StringList other;
    other.add(QStringLiteral("MotivoId=9"));
    list->doUpdateForm(other);
    EXPECT_EQ(lastParams("TInventar.getMotivosMovContable"), QStringList{"MotivoId=7"});

    // A transaction without rows: an empty grid under its header.
    reply("TInventar.getMotivosMovContable",
          Reply().table("result", kCtaCols, {}).table("Motivo", kMotivoHead, {{8, "M02", "VENTAS"}}));
    CatalogListForm* empty = openList(8);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->tbDatos()->RecordCount(), 0);
    EXPECT_EQ(empty->headerValue(0)->text(), QStringLiteral("M02 - VENTAS"));
    EXPECT_FALSE(catalog->enabled(*empty, "acEditar"));
}

TEST_F(AccountingInterface, ANewRowChecksFamilyCostCentreAndAccountAndIsMergedOnceSaved)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->tbDatos()->Locate("CuentaId", "6135.15"));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
    reply("TInventar.ActualizarCtaMotivoMov",
          Reply().table("result", kCtaCols, {cta(5, "LAB", "LABORATORIO", 11, "10.01", "CIRUGIA", "6135.20")}));
    QStringList refusals;
    catalog->onEditor("TfrmInventorySettingsTraECtac", [&](CatalogEditorForm& ed) {
        TClientDataSet* rec = ed.tbRegistro();
        EXPECT_EQ(ed.Caption(), QStringLiteral("Interface Contable"));
        EXPECT_EQ(rec->FieldByName("MotivoId")->AsInteger(), 7);
        refusals << catalog->accept(ed);

        // An unknown family leaves the row without one.
        rec->Edit();
        rec->FieldByName("FamiliaId")->SetAsInteger(3);
        reply("TInventar.getFamiliaXCodigo", Reply().table("result", {"FamiliaId:I", "CodigoFam:S10", "NombreFam"}, {}));
        refusals << typed(ed, "dbFamilia", "XX");
        EXPECT_EQ(rec->FieldByName("FamiliaId")->AsInteger(), 0);
        reply("TInventar.getFamiliaXCodigo",
              Reply().table("result", {"FamiliaId:I", "CodigoFam:S10", "NombreFam"}, {{5, "LAB", "LABORATORIO"}}));
        refusals << typed(ed, "dbFamilia", "LAB");
        EXPECT_EQ(rec->FieldByName("FamiliaId")->AsInteger(), 5);
        EXPECT_EQ(rec->FieldByName("NombreFam")->AsString(), QStringLiteral("LABORATORIO"));
        refusals << catalog->accept(ed);

        // A cost centre without a full stop is refused before the server is asked.
        const int asked = calls("TContable.getProyectoXCodigo").size();
        refusals << typed(ed, "dbProyectoId", "10");
        EXPECT_EQ(calls("TContable.getProyectoXCodigo").size(), asked);
        reply("TContable.getProyectoXCodigo",
              Reply().table("result", {"ProyectoId:I", "CodigoProy:S20", "NombreProy"}, {{11, "10.01", "CIRUGIA"}}));
        refusals << typed(ed, "dbProyectoId", "10.01");
        EXPECT_EQ(rec->FieldByName("ProyectoId")->AsInteger(), 11);
        refusals << catalog->accept(ed);

        reply("TContable.getCuentaContable",
              Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {{"6135.20", "COSTO LABORATORIO"}}));
        refusals << typed(ed, "dbCuentaIng", "6135.20");
        EXPECT_EQ(rec->FieldByName("NombreCuenta")->AsString(), QStringLiteral("COSTO LABORATORIO"));
        refusals << catalog->accept(ed);
    });
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    const auto* req = request(QStringLiteral("TfrmInventorySettingsTraECtac"));
    ASSERT_TRUE(req);
    EXPECT_EQ(req->library, QStringLiteral("INVENTORYSETTINGSTRA"));
    EXPECT_EQ(req->params, (QStringList{"Operacion=0", "MotivoId=7", "FamiliaId=3", "ProyectoId=11"}));
    EXPECT_EQ(lastParams("TInventar.getMotivosMovContabledet"),
              (QStringList{"MotivoId=7", "FamiliaId=3", "ProyectoId=11"}));
    EXPECT_EQ(refusals,
              (QStringList{QStringLiteral("No se ha especificado la Familia de productos"),
                           QString::fromUtf8("El código de Familia especificado no corresponde a una Familia válida"),
                           QString(), QStringLiteral("No se ha especificado el Centro de Costo"),
                           QStringLiteral("Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado "
                                          "no permite movimientos"),
                           QString(), QStringLiteral("No se ha especificado la Cuenta contable"), QString(), QString()}));
    const QVariantMap saved = savedRecord("TInventar.ActualizarCtaMotivoMov");
    EXPECT_EQ(saved.value("MotivoId").toInt(), 7);
    EXPECT_EQ(saved.value("FamiliaId").toInt(), 5);
    EXPECT_EQ(saved.value("ProyectoId").toInt(), 11);
    EXPECT_EQ(saved.value("CuentaId").toString(), QStringLiteral("6135.20"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 4);
    EXPECT_EQ(results("TfrmInventorySettingsTraECtac").value(1), QStringLiteral("Operacion=0"));
}

TEST_F(AccountingInterface, EditingARowChangesItsAccountOnlyAndARefusedSaveChangesNoRow)
{
    reply("TInventar.getMotivosMovContabledet",
          Reply().table("result", kCtaCols, {cta(2, "ASE", "ASEO", 12, "10.02", "URGENCIAS", "6135.10")}));
    server.on("TInventar.ActualizarCtaMotivoMov", StandInReply::exception(QString::fromUtf8("Violación de llave primaria")));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->tbDatos()->Locate("CuentaId", "6135.10"));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
    QString refusal;
    catalog->onEditor("TfrmInventorySettingsTraECtac", [&](CatalogEditorForm& ed) {
        EXPECT_FALSE(ed.control("dbFamilia")->isEnabled());
        EXPECT_FALSE(ed.control("dbProyectoId")->isEnabled());
        EXPECT_TRUE(ed.control("dbCuentaIng")->isEnabled());
        reply("TContable.getCuentaContable",
              Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {{"6135.99", "OTRA"}}));
        catalog->type(ed, "dbCuentaIng", "6135.99");
        refusal = catalog->accept(ed);
        EXPECT_TRUE(ed.isVisible());
    });
    ASSERT_TRUE(catalog->run(*list, "acEditar"));
    EXPECT_TRUE(refusal.endsWith(QString::fromUtf8("Violación de llave primaria"))) << refusal.toStdString();
    EXPECT_EQ(catalog->column(list->tbDatos(), "CuentaId"), (QStringList{"6135.10", "6135.15", "6135.05"}));
}

// Each combo opens its own pick list ("RETURN=SI"), the families under their program.
TEST_F(AccountingInterface, EachComboOpensItsOwnPickList)
{
    picklists::install();
    picklists::reset();
    reply("TInventar.getFamilias", Reply().table("result", kFamiliaCols, {familia(1, "MED", "MEDICAMENTOS")}));
    CatalogEditorForm* ed =
        catalog->openEditor(QStringLiteral("TfrmInventorySettingsTraECtac"), {"Operacion=0", "MotivoId=7"});
    ASSERT_TRUE(ed);
    struct Case {
        const char* combo;
        const char* library;
        const char* cls;
    };
    for (const Case& c : {Case{"dbFamilia", "INVENTORYSETTINGSFAM", "TfrmInventorySettingsFaml"},
                          Case{"dbProyectoId", "COSTCENTRES.BPL", "TfrmCostCentresView"},
                          Case{"dbCuentaIng", "CHARTOFACCOUNTS.BPL", "TfrmChartOfAccountsView"}}) {
        SCOPED_TRACE(c.combo);
        if (QLatin1String(c.cls) == QLatin1String("TfrmInventorySettingsFaml"))
            onModal(QStringLiteral("TfrmInventorySettingsFaml"), [](TfrmBase&) {});
        QWidget* combo = ed->control(QLatin1String(c.combo));
        fd::focus(combo);
        fd::pressKey(combo, Qt::Key_B, Qt::ControlModifier);
        fd::processEvents();
        const auto* req = request(QLatin1String(c.cls));
        ASSERT_TRUE(req);
        EXPECT_EQ(req->library, QLatin1String(c.library));
        EXPECT_EQ(req->params, QStringList{"RETURN=SI"});
    }
    picklists::reset();
}

} // namespace
} // namespace inv
