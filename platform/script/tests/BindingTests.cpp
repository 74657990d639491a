// Scripts over Qt controls and client datasets, and the text helpers of the
// scripts exchanged with the server.
#include "ScriptTestSupport.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

#include <gtest/gtest.h>

using namespace script;

namespace {

struct FormFixture : PrintingEngine {
    QWidget form;
    QPushButton* btGo = new QPushButton(QStringLiteral("Ir"), &form);
    QLineEdit* edNombre = new QLineEdit(&form);
    QLabel* lbTitulo = new QLabel(QStringLiteral("Título"), &form);
    QCheckBox* chActivo = new QCheckBox(QStringLiteral("Activo"), &form);
    QDateEdit* edFecha = new QDateEdit(&form);
    QSpinBox* edCantidad = new QSpinBox(&form);

    FormFixture()
    {
        form.setObjectName(QStringLiteral("frmForma"));
        form.setWindowTitle(QStringLiteral("Formulario"));
        const std::pair<QWidget*, const char*> named[] = {{btGo, "btGo"}, {edNombre, "edNombre"}, {lbTitulo, "lbTitulo"},
                                                          {chActivo, "chActivo"}, {edFecha, "edFecha"}, {edCantidad, "edCantidad"}};
        for (const auto& n : named) {
            n.first->setObjectName(QString::fromLatin1(n.second));
            engine->addObject(QString::fromLatin1(n.second), n.first);
        }
        engine->addObject(QStringLiteral("frmForma"), &form);
        edCantidad->setRange(0, 1000);
    }
};

} // namespace

TEST(ScriptControls, BindingTableReadsAndWritesTheUsualProperties)
{
    FormFixture f;
    f.edNombre->setText(QStringLiteral("Ana"));
    f.edFecha->setDate(QDate(2024, 3, 15));
    const QString out = f.run(QStringLiteral(
        "begin\n"
        "  Print(edNombre.Text); edNombre.Text := edNombre.Text + ' Ruiz';\n"
        "  Print(lbTitulo.Caption); lbTitulo.Caption := 'Nuevo';\n"
        "  Print(btGo.Caption); btGo.Enabled := False; btGo.Visible := False;\n"
        "  chActivo.Checked := True; Print(chActivo.Checked);\n"
        "  Print(DateToStr(edFecha.Date)); edFecha.Date := EncodeDate(2025, 1, 31);\n"
        "  edCantidad.Value := 12; Print(edCantidad.Value + 1);\n"
        "  btGo.Tag := 7; Print(btGo.Tag); Print(edNombre.Tag);\n"
        "  btGo.Left := 10; btGo.Top := 20; btGo.Width := 120; btGo.Height := 25;\n"
        "  Print(btGo.Left + btGo.Top + btGo.Width + btGo.Height);\n"
        "  Print(btGo.Name); Print(frmForma.Caption); frmForma.Caption := 'Otro';\n"
        "  edNombre.Hint := 'Escriba el nombre';\n"
        "end."));
    EXPECT_EQ(out, QStringLiteral("Ana|Título|Ir|True|15/03/2024|13|7|0|175|btGo|Formulario"));
    EXPECT_EQ(f.edNombre->text(), QStringLiteral("Ana Ruiz"));
    EXPECT_EQ(f.lbTitulo->text(), QStringLiteral("Nuevo"));
    EXPECT_FALSE(f.btGo->isEnabled());
    EXPECT_TRUE(f.btGo->isHidden());
    EXPECT_TRUE(f.chActivo->isChecked());
    EXPECT_EQ(f.edFecha->date(), QDate(2025, 1, 31));
    EXPECT_EQ(f.edCantidad->value(), 12);
    EXPECT_EQ(f.btGo->geometry(), QRect(10, 20, 120, 25));
    EXPECT_EQ(f.form.windowTitle(), QStringLiteral("Otro"));
    EXPECT_EQ(f.edNombre->toolTip(), QStringLiteral("Escriba el nombre"));
}

TEST(ScriptControls, MetaObjectPropertiesChildrenClassesAndMethods)
{
    FormFixture f;
    const QString out = f.run(QStringLiteral(
        "begin\n"
        "  edNombre.MaxLength := 5; Print(edNombre.maxlength);\n"
        "  Print(frmForma.edNombre.MaxLength);\n"        // a child found by name
        "  Print(btGo is TButton); Print(btGo is TWinControl); Print(lbTitulo is TLabel);\n"
        "  Print(edNombre is TEdit); Print(chActivo is TCheckBox); Print(btGo is TEdit);\n"
        "  Print(btGo.ClassName); Print(btGo.Owner.Name);\n"
        "  edNombre.Text := 'abc'; edNombre.Clear; Print('[' + edNombre.Text + ']');\n"
        "  with btGo do begin Caption := 'Con with'; Tag := 3 end; Print(btGo.Caption + IntToStr(btGo.Tag));\n"
        "end."));
    EXPECT_EQ(out, QStringLiteral("5|5|True|True|True|True|True|False|TButton|frmForma|[]|Con with3"));
}

TEST(ScriptControls, ParentMovesAControlIntoAnotherContainer)
{
    FormFixture f;
    auto* pnOtro = new QWidget(&f.form);
    pnOtro->setObjectName(QStringLiteral("pnOtro"));
    f.engine->addObject(QStringLiteral("pnOtro"), pnOtro);
    f.chActivo->hide();
    EXPECT_EQ(f.run(QStringLiteral("begin edNombre.Parent := pnOtro; chActivo.Parent := pnOtro; Print(edNombre.Parent.Name) end.")),
              QStringLiteral("pnOtro"));
    EXPECT_EQ(f.edNombre->parentWidget(), pnOtro);
    EXPECT_FALSE(f.edNombre->isHidden());
    EXPECT_TRUE(f.chActivo->isHidden());   // a control the script hid stays hidden

    struct Case {
        const char* program;
        const char* message;
    };
    const Case cases[] = {
        {"begin frmForma.Parent := pnOtro end.", "no puede ser padre"},
        {"begin pnOtro.Parent := pnOtro end.", "no puede ser padre"},
        {"var L: TStringList; begin L := TStringList.Create; btGo.Parent := L end.", "debe ser un control"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(f.run(QString::fromUtf8(c.program)).contains(QString::fromUtf8(c.message))) << c.program;
    EXPECT_EQ(f.btGo->parentWidget(), &f.form);
    EXPECT_EQ(pnOtro->parentWidget(), &f.form);
}

TEST(ScriptControls, ErrorsOnControls)
{
    FormFixture f;
    struct Case {
        const char* program;
        const char* message;
    };
    const Case cases[] = {
        {"begin Print(btGo.NoSuchThing) end.", "'NoSuchThing' no es un miembro de 'TButton'"},
        {"begin btGo.NoSuchThing := 1 end.", "No se puede asignar 'NoSuchThing'"},
        {"begin edCantidad.Value := 'mucho' end.", "No se puede convertir 'mucho'"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(f.run(QString::fromUtf8(c.program)).contains(QString::fromUtf8(c.message)))
            << c.program << " -> " << f.run(QString::fromUtf8(c.program)).toStdString();

    // A control destroyed after being registered is reported, not touched.
    delete f.chActivo;
    f.chActivo = nullptr;
    EXPECT_TRUE(f.run(QStringLiteral("begin chActivo.Checked := True end.")).contains(QStringLiteral("ya no existe")));
}

namespace {

std::unique_ptr<TClientDataSet> makeDataSet()
{
    auto ds = std::make_unique<TClientDataSet>(QStringLiteral("tbDatos"));
    ds->FieldDefs().Add(QStringLiteral("Codigo"), ftInteger);
    ds->FieldDefs().Add(QStringLiteral("Nombre"), ftString, 40);
    ds->FieldDefs().Add(QStringLiteral("Valor"), ftCurrency);
    ds->FieldDefs().Add(QStringLiteral("Fecha"), ftDateTime);
    ds->CreateDataSet();
    const std::tuple<int, const char*, double> rows[] = {{1, "uno", 10.5}, {2, "dos", 20.25}, {3, "tres", 0}};
    for (const auto& [code, name, value] : rows) {
        ds->Append();
        ds->FieldByName(QStringLiteral("Codigo"))->SetAsInteger(code);
        ds->FieldByName(QStringLiteral("Nombre"))->SetAsString(QString::fromUtf8(name));
        if (value != 0)
            ds->FieldByName(QStringLiteral("Valor"))->SetAsCurrency(Currency::fromDouble(value));
        ds->Post();
    }
    return ds;
}

} // namespace

TEST(ScriptDataSets, BrowseReadAndEditRecords)
{
    auto ds = makeDataSet();
    PrintingEngine p;
    p.engine->addObject(QStringLiteral("tbDatos"), ds.get());
    const QString out = p.run(QStringLiteral(
        "var Total: Currency; s: String;\n"
        "begin\n"
        "  Print(tbDatos.RecordCount);\n"
        "  tbDatos.First;\n"
        "  while not tbDatos.Eof do begin\n"
        "    s := s + tbDatos.FieldByName('nombre').AsString + ',';\n"
        "    if not tbDatos.FieldByName('Valor').IsNull then Total := Total + tbDatos.FieldByName('Valor').Value;\n"
        "    tbDatos.Next;\n"
        "  end;\n"
        "  Print(s); Print(Total);\n"
        "  Print(VarToStr(tbDatos.Fields[2].Value) = '');\n"       // the last row's empty currency
        "  tbDatos.Append;\n"
        "  tbDatos.FieldByName('Codigo').AsInteger := 4;\n"
        "  tbDatos.FieldByName('Nombre').AsString := 'cuatro';\n"
        "  tbDatos.FieldByName('Fecha').AsDateTime := EncodeDate(2024, 2, 29);\n"
        "  tbDatos['Valor'] := 1.25;\n"
        "  tbDatos.Post;\n"
        "  Print(tbDatos.RecordCount);\n"
        "  if tbDatos.Locate('Codigo', 2, []) then begin tbDatos.Edit; tbDatos.Fields[1].AsString := 'DOS'; tbDatos.Post end;\n"
        "  Print(tbDatos.FieldByName('Nombre').AsString + ' ' + IntToStr(tbDatos.RecNo));\n"
        "  with tbDatos do begin Last; Print(FieldByName('Codigo').AsInteger * 10); Print(FieldCount) end;\n"
        "end."));
    EXPECT_EQ(out, QStringLiteral("3|uno,dos,tres,|30.75|True|4|DOS 2|40|4"));
    ds->Locate(QStringLiteral("Codigo"), 4);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("Valor"))->AsCurrency(), Currency::fromDouble(1.25));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("Fecha"))->AsDateTime(), naive::dateTime(2024, 2, 29));
}

TEST(ScriptDataSets, ErrorsReachTheScriptWithTheirText)
{
    auto ds = makeDataSet();
    PrintingEngine p;
    p.engine->addObject(QStringLiteral("tbDatos"), ds.get());
    EXPECT_TRUE(p.run(QStringLiteral("begin Print(tbDatos.FieldByName('NoExiste').AsString) end.")).contains(QStringLiteral("NoExiste")));
    EXPECT_TRUE(p.run(QStringLiteral("begin Print(tbDatos.Fields[9].AsString) end.")).contains(QStringLiteral("fuera de rango")));
    // A field kept across a rebuild of the dataset is reported, not dereferenced.
    p.engine->setText(QStringLiteral("var F: TField; procedure Keep; begin F := tbDatos.FieldByName('Nombre') end;"
                                     " procedure Use; begin Print(F.AsString) end; begin end."));
    ASSERT_TRUE(p.engine->compile());
    p.engine->callFunction(QStringLiteral("Keep"));
    ds->Close();
    ds->FieldDefs().Clear();
    ds->FieldDefs().Add(QStringLiteral("Otro"), ftInteger);
    ds->CreateDataSet();
    try {
        p.engine->callFunction(QStringLiteral("Use"));
        FAIL();
    } catch (const ScriptError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("El campo 'Nombre' ya no existe"))) << e.text().toStdString();
    }
}
