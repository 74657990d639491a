// The banks catalogue, the reading instance of the payroll list/editor pair: the list's
// load, the editor's lines and record, the required values, the save's result applied to
// the list without a reload, the delete, the cancel, and the list without the right.
#include "payroll/payrollsettings/tests/PayrollSettingsFixture.h"

#include "platform/widgets/PageControl.h"

namespace pstest {
namespace {

class Banks : public PayrollSettingsFixture {
protected:
    CatalogListForm* list()
    {
        CatalogListForm* l = openList(QStringLiteral("TfrmPayrollSettingsBanc"));
        EXPECT_TRUE(l);
        return l;
    }
};

TEST_F(Banks, ANewBankIsBuiltOnTheRecordLayoutCheckedSavedAndAppendedWithoutReload)
{
    CatalogListForm* l = list();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Caption(), QStringLiteral("Bancos"));
    EXPECT_EQ(calls("TNomina.getBancos").size(), 1);
    EXPECT_EQ(lastParams("TNomina.getBancos"), QStringList());
    EXPECT_FALSE(l->tvDatos->columnByField(QStringLiteral("BancoId"))->Visible());
    focusRow(l, 1);   // DAVIVIENDA, 9

    reply("TNomina.ActualizarBanco", Reply().table("result", kBancoCols, {{21, "013", "BBVA"}}));
    bool shown = false;
    catalog->onEditor("TfrmPayrollSettingsBanE", [&](CatalogEditorForm& ed) {
        shown = true;
        EXPECT_EQ(ed.Caption(), QStringLiteral("Banco"));
        EXPECT_EQ(lastParams("TNomina.getBanco"), QStringList{"BancoId=9"});
        // The reply's row is not the new record: only its layout is kept.
        ASSERT_EQ(ed.tbRegistro()->RecordCount(), 1);
        EXPECT_EQ(ed.tbRegistro()->FieldByName("BancoId")->AsInteger(), 0);
        EXPECT_EQ(ed.tbRegistro()->FieldByName("CodigoBco")->AsString(), QString());

        EXPECT_EQ(catalog->accept(ed), QStringLiteral("No se ha especificado el Codigo para el banco"));
        catalog->type(ed, "dbCodigoBco", "013");
        EXPECT_EQ(catalog->accept(ed), QStringLiteral("No se ha especificado el Nombre para el banco"));
        EXPECT_TRUE(calls("TNomina.ActualizarBanco").isEmpty());
        catalog->type(ed, "dbNombreBco", "BBVA");
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*l, "acNuevo"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(params("TfrmPayrollSettingsBanE"), (QStringList{"Operacion=0", "BancoId=9"}));

    EXPECT_EQ(lastParamNames("TNomina.ActualizarBanco"), (QStringList{"Registro", "Operacion"}));
    EXPECT_TRUE(lastParams("TNomina.ActualizarBanco").contains("Operacion=0"));
    const QVariantMap saved = savedRecord("TNomina.ActualizarBanco");
    EXPECT_EQ(saved.value("BancoId").toInt(), 0);
    EXPECT_EQ(saved.value("CodigoBco").toString(), QStringLiteral("013"));
    EXPECT_EQ(saved.value("NombreBco").toString(), QStringLiteral("BBVA"));
    // The row the server stored, with its key, joins the list; nothing is reloaded.
    EXPECT_EQ(catalog->column(l->tbDatos(), "BancoId"), (QStringList{"5", "9", "21"}));
    EXPECT_EQ(calls("TNomina.getBancos").size(), 1);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(Banks, DeleteShowsTheRecordReadOnlyAndRemovesTheRowCancelChangesNothing)
{
    CatalogListForm* l = list();
    ASSERT_TRUE(l);
    focusRow(l, 0);

    // Cancel: no save, the list as it was.
    catalog->onEditor("TfrmPayrollSettingsBanE", [&](CatalogEditorForm& ed) { catalog->close(&ed); });
    ASSERT_TRUE(catalog->run(*l, "acEditar"));
    EXPECT_EQ(params("TfrmPayrollSettingsBanE"), (QStringList{"Operacion=1", "BancoId=5"}));
    EXPECT_TRUE(calls("TNomina.ActualizarBanco").isEmpty());
    EXPECT_EQ(l->tbDatos()->RecordCount(), 2);

    reply("TNomina.ActualizarBanco", Reply().table("result", kBancoCols, {{5, "007", "BANCOLOMBIA"}}));
    catalog->onEditor("TfrmPayrollSettingsBanE", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QStringLiteral("Eliminar Banco?"));
        EXPECT_FALSE(ed.tsCaptura()->isEnabled());
        EXPECT_TRUE(ed.btAceptar()->isEnabled());
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*l, "acEliminar"));
    EXPECT_EQ(params("TfrmPayrollSettingsBanE"), (QStringList{"Operacion=2", "BancoId=5"}));
    EXPECT_TRUE(lastParams("TNomina.ActualizarBanco").contains("Operacion=2"));
    EXPECT_EQ(catalog->column(l->tbDatos(), "BancoId"), QStringList{"9"});
    EXPECT_EQ(calls("TNomina.getBancos").size(), 1);
}

TEST_F(Banks, WithoutTheRightEditStillOpensTheRecordButNothingCanBeSaved)
{
    permisos("RUN=S,MOD=N");
    CatalogListForm* l = list();
    ASSERT_TRUE(l);
    focusRow(l, 0);
    EXPECT_FALSE(catalog->enabled(*l, "acNuevo"));
    EXPECT_FALSE(catalog->enabled(*l, "acEliminar"));
    bool shown = false;
    catalog->onEditor("TfrmPayrollSettingsBanE", [&](CatalogEditorForm& ed) {
        shown = true;
        EXPECT_EQ(ed.Caption(), QStringLiteral("Banco"));
        EXPECT_FALSE(ed.btAceptar()->isEnabled());
        EXPECT_FALSE(ed.tsCaptura()->isEnabled());
    });
    ASSERT_TRUE(catalog->run(*l, "acEditar"));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(calls("TNomina.ActualizarBanco").isEmpty());
}

TEST_F(Banks, EditAndDeleteNeedExactlyOneRowAndANewBankOnAnEmptyListGetsKeyZero)
{
    CatalogListForm* l = list();
    ASSERT_TRUE(l);
    focusRow(l, 0);
    EXPECT_TRUE(catalog->enabled(*l, "acEditar"));
    l->tvDatos->setMultiSelect(true);
    l->tvDatos->selectAllRecords();
    l->updateActions();
    EXPECT_FALSE(catalog->enabled(*l, "acEditar"));
    EXPECT_FALSE(catalog->enabled(*l, "acEliminar"));
    catalog->close(l);

    reply("TNomina.getBancos", Reply().table("result", kBancoCols, {}));
    reply("TNomina.getBanco", Reply().table("result", kBancoCols, {}));
    l = list();
    ASSERT_TRUE(l);
    EXPECT_FALSE(catalog->enabled(*l, "acEditar"));
    EXPECT_FALSE(catalog->enabled(*l, "acEliminar"));
    // A double click on an empty list opens nothing.
    l->tvDatos->OnDblClick();
    EXPECT_EQ(request("TfrmPayrollSettingsBanE"), nullptr);
    catalog->onEditor("TfrmPayrollSettingsBanE", [&](CatalogEditorForm& ed) {
        ASSERT_EQ(ed.tbRegistro()->RecordCount(), 1);
        EXPECT_EQ(ed.tbRegistro()->FieldByName("BancoId")->AsInteger(), 0);
    });
    ASSERT_TRUE(catalog->run(*l, "acNuevo"));
    EXPECT_EQ(params("TfrmPayrollSettingsBanE"), (QStringList{"Operacion=0", "BancoId=0"}));
    EXPECT_EQ(lastParams("TNomina.getBanco"), QStringList{"BancoId=0"});
}

} // namespace
} // namespace pstest
