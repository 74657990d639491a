// The data dictionary of a process version: the key variable, the database check and
// the variable editor whose inputs follow the data type.
#include "process/processdefinitions/tests/ProcessDefinitionsFixture.h"


namespace processdefinitions {
namespace {

const QStringList kVarCols{"ProcesoId:I", "VersionId:I", "VariableId:I", "NombreVar:S40", "Descripcion:M",
                           "TipoDato:I",  "Tamano:I",    "Decimales:I",  "TituloCol",     "AnchoCol:I",
                           "OrdenCol:I",  "FormatoCol",  "Visible:S1",   "Resumen:I",     "LlavePrm:S1",
                           "Requerido:S1"};

QVariantList variable(int id, const char* nombre, int tipo, const char* llave)
{
    return {5, 2, id, nombre, "", tipo, 10, 0, nombre, 80, id, "", "S", 0, llave, "N"};
}

class DictionaryTest : public ProcessDefinitionsFixture {
protected:
    void SetUp() override
    {
        ProcessDefinitionsFixture::SetUp();
        reply("TProceso.getDiccionarioProceso",
              Reply()
                  .table("result", kVarCols, {variable(1, "NUMERO", 3, "S"), variable(2, "VALOR", 5, "N")})
                  .table("Proceso", {"ProcesoId:I", "CodigoProc"}, {{5, "PRC01"}}));
        reply("TProceso.VariableLlavePrimaria", Reply().table("result", kVarCols, {variable(2, "VALOR", 5, "S")}));
        reply("TProceso.VerificarDBProceso", Reply().value("result", "ok"));
        reply("TProceso.getVariableProceso", Reply().table("result", kVarCols, {variable(2, "VALOR", 5, "N")}));
        reply("TProceso.ActualizarVariableProceso", Reply().table("result", kVarCols, {variable(3, "FECHA", 7, "N")}));
    }
    CatalogListForm* openDicc()
    {
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmProcessDefinitionsDicc"), {"ProcesoId=5", "VersionId=2"}));
    }
    // The picture the key column shows for the variable (-1: none).
    static int keyImage(CatalogListForm* f, int variable)
    {
        GridColumn* col = f->tvDatos->columnByField(QStringLiteral("LlavePrm"));
        f->tbDatos()->Locate(QStringLiteral("VariableId"), variable);
        return col->ImageItems.imageOf(f->tbDatos()->FieldByName("LlavePrm")->AsString());
    }
};

TEST_F(DictionaryTest, TheKeyVariableShowsTheKeyAndMarkingAnotherRefreshesItsRow)
{
    CatalogListForm* f = openDicc();
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral("Diccionario PRC01"));
    EXPECT_EQ(lastParams("TProceso.getDiccionarioProceso"), (QStringList{"ProcesoId=5", "VersionId=2"}));
    const int key = dm->getImageIndex(QStringLiteral("key"));
    EXPECT_EQ(f->tvDatos->columnByField("LlavePrm")->Kind, GridCellKind::ImageCombo);
    for (const char* name : {"tvDatosVariableId", "tvDatosAnchoCol"})
        EXPECT_EQ(f->tvDatos->columnByName(QLatin1String(name))->HeaderAlignment & Qt::AlignHorizontal_Mask, Qt::AlignRight)
            << name;
    EXPECT_EQ(keyImage(f, 1), key);
    EXPECT_EQ(keyImage(f, 2), -1);
    EXPECT_TRUE(action(f, "acNuevo")->shortcut().isEmpty());
    EXPECT_TRUE(action(f, "acEliminar")->shortcut().isEmpty());
    EXPECT_EQ(action(f, "acEditar")->shortcut(), QKeySequence(Qt::Key_Return));

    ASSERT_TRUE(selectRow(f, "VariableId", 2));
    ASSERT_TRUE(run(f, QStringLiteral("acLlavePrimaria")));
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(lastParams("TProceso.VariableLlavePrimaria"), (QStringList{"ProcesoId=5", "VersionId=2", "VariableId=2"}));
    EXPECT_EQ(f->tbDatos()->FieldByName("LlavePrm")->AsString(), QStringLiteral("S"));
    EXPECT_EQ(keyImage(f, 2), key);
    // Only the focused row is refreshed.
    ASSERT_TRUE(selectRow(f, "VariableId", 1));
    EXPECT_EQ(f->tbDatos()->FieldByName("LlavePrm")->AsString(), QStringLiteral("S"));
}

TEST_F(DictionaryTest, AKeyChangeWhoseReplyBringsNoRowLeavesTheRowAsItWas)
{
    CatalogListForm* f = openDicc();
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    ASSERT_TRUE(selectRow(f, "VariableId", 2));
    ASSERT_TRUE(run(f, QStringLiteral("acLlavePrimaria")));
    ASSERT_EQ(f->tbDatos()->FieldByName("LlavePrm")->AsString(), QStringLiteral("S"));

    // The next mark is answered without the variable's row: the earlier mark's row must
    // not be copied over the variable now focused.
    for (const Reply& r : {Reply().value("result", "OK"), Reply().table("result", kVarCols, {})}) {
        reply("TProceso.VariableLlavePrimaria", r);
        ASSERT_TRUE(selectRow(f, "VariableId", 1));
        ASSERT_TRUE(run(f, QStringLiteral("acLlavePrimaria")));
        EXPECT_EQ(lastParams("TProceso.VariableLlavePrimaria"), (QStringList{"ProcesoId=5", "VersionId=2", "VariableId=1"}));
        EXPECT_EQ(f->tbDatos()->FieldByName("VariableId")->AsInteger(), 1);
        EXPECT_EQ(f->tbDatos()->FieldByName("NombreVar")->AsString(), QStringLiteral("NUMERO"));
        EXPECT_EQ(f->tbDatos()->RecordCount(), 2);
        ASSERT_TRUE(selectRow(f, "VariableId", 2));
        EXPECT_EQ(f->tbDatos()->FieldByName("NombreVar")->AsString(), QStringLiteral("VALOR"));
    }
}

TEST_F(DictionaryTest, TheDatabaseCheckIsSentOnlyWhenConfirmed)
{
    reply("TProceso.getDiccionarioProceso",
          Reply().table("result", kVarCols, {}).table("Proceso", {"ProcesoId:I", "CodigoProc"}, {{5, "PRC01"}}));
    CatalogListForm* f = openDicc();
    ASSERT_TRUE(f);
    for (const char* name : {"acEditar", "acEliminar", "acLlavePrimaria"})
        EXPECT_FALSE(action(f, name)->isEnabled()) << name;
    EXPECT_TRUE(action(f, "acActualizarDB")->isEnabled());

    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(f, QStringLiteral("acActualizarDB")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Confirme verificar la definición del proceso en la base de Datos?"));
    EXPECT_TRUE(calls("TProceso.VerificarDBProceso").isEmpty());
    messages.answerDialog(mrYes);
    const int shown = shownCount();
    ASSERT_TRUE(run(f, QStringLiteral("acActualizarDB")));
    EXPECT_EQ(lastParams("TProceso.VerificarDBProceso"), (QStringList{"ProcesoId=5", "VersionId=2"}));
    EXPECT_EQ(shownCount(), shown + 1);   // the question only: no message after a success
}

TEST_F(DictionaryTest, ANewVariableStartsAtNAndTheTypeDecidesWhichInputsShow)
{
    CatalogListForm* f = openDicc();
    ASSERT_TRUE(f);
    fd::show(f);
    onModal("TfrmProcessDefinitionsDicE", [&](TfrmBase& e) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(e);
        EXPECT_EQ(ed.Caption(), QStringLiteral("Nueva Variable?"));
        EXPECT_EQ(lastParams("TProceso.getVariableProceso"), (QStringList{"ProcesoId=5", "VersionId=2", "VariableId=1"}));
        TClientDataSet* r = ed.tbRegistro();
        ASSERT_EQ(r->RecordCount(), 1);
        for (const char* field : {"LlavePrm", "Visible", "Requerido"})
            EXPECT_EQ(r->FieldByName(field)->AsString(), QStringLiteral("N")) << field;
        EXPECT_EQ(r->FieldByName("ProcesoId")->AsInteger(), 5);
        EXPECT_EQ(r->FieldByName("VersionId")->AsInteger(), 2);
        EXPECT_FALSE(find<CheckBox>(&ed, QStringLiteral("dbVisible"))->isChecked());

        auto* tipo = find<ImageComboBox>(&ed, QStringLiteral("dbTipoDato"));
        struct Case {
            const char* type;
            bool tamano, decimales;
        };
        for (const Case& c : {Case{"Texto", true, false}, Case{"Numérico", true, true}, Case{"Memo", false, false},
                              Case{"Fecha - Hora", false, false}}) {
            tipo->setCurrentIndex(tipo->findText(QString::fromUtf8(c.type)));
            fd::processEvents();
            EXPECT_EQ(find<QWidget>(&ed, QStringLiteral("dbTamano"))->isVisibleTo(&ed), c.tamano) << c.type;
            EXPECT_EQ(find<QWidget>(&ed, QStringLiteral("lbTamano"))->isVisibleTo(&ed), c.tamano) << c.type;
            EXPECT_EQ(find<QWidget>(&ed, QStringLiteral("dbDecimales"))->isVisibleTo(&ed), c.decimales) << c.type;
            EXPECT_EQ(find<QWidget>(&ed, QStringLiteral("lbDecimales"))->isVisibleTo(&ed), c.decimales) << c.type;
        }
        typeAndLeave(&ed, QStringLiteral("dbNombreVar"), QStringLiteral("fecha"));
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    EXPECT_EQ(lastParamNames("TProceso.ActualizarVariableProceso"), (QStringList{"Registro", "Operacion"}));
    const QVariantMap saved = savedRecord("TProceso.ActualizarVariableProceso");
    EXPECT_EQ(saved.value("NombreVar").toString(), QStringLiteral("FECHA"));
    EXPECT_EQ(saved.value("TipoDato").toInt(), 7);
    EXPECT_EQ(f->tbDatos()->RecordCount(), 3);
}

TEST_F(DictionaryTest, AVariableOpenedForDeletionCannotBeAccepted)
{
    CatalogListForm* f = openDicc();
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "VariableId", 2));
    onModal("TfrmProcessDefinitionsDicE", [&](TfrmBase& e) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(e);
        EXPECT_EQ(ed.Caption(), QStringLiteral("Eliminar Variable?"));
        EXPECT_EQ(ed.tbRegistro()->FieldByName("NombreVar")->AsString(), QStringLiteral("VALOR"));
        EXPECT_FALSE(find<QWidget>(&ed, QStringLiteral("dbNombreVar"))->isEnabled());
        EXPECT_FALSE(ed.btAceptar()->isEnabled());
        EXPECT_TRUE(ed.btCerrar()->isEnabled());
        fd::clickButton(&ed, QStringLiteral("btCerrar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acEliminar")));
    EXPECT_TRUE(calls("TProceso.ActualizarVariableProceso").isEmpty());
    EXPECT_EQ(f->tbDatos()->RecordCount(), 2);
}

} // namespace
} // namespace processdefinitions
