// The editor classes for scripts: their ancestry, the controls scripts create,
// and the label's alignment.
#include "ScriptEventsFixture.h"

#include "platform/script/ScriptUnit.h"

#include <QLabel>

TEST_F(ScriptEventsTest, EditorClassesAndTheirAncestry)
{
    struct Case {
        const char* cls;
        const char* ancestors;   // each of these must hold for "is"
    };
    const Case cases[] = {
        {"TcxLabel", "TcxCustomLabel TcxCustomEdit TcxCustomEditContainer TcxContainer TcxControl TCustomControl TWinControl"},
        {"TcxDateEdit", "TcxCustomDateEdit TcxCustomPopupEdit TcxCustomDropDownEdit TcxCustomMaskEdit TcxCustomTextEdit TcxCustomEdit TcxControl"},
        {"TcxTextEdit", "TcxCustomTextEdit TcxCustomEdit"},
        {"TcxCalcEdit", "TcxCustomCalcEdit"},
        {"TcxMemo", "TcxCustomMemo"},
        {"TcxCheckBox", "TcxCustomCheckBox"},
        {"TcxButton", "TcxCustomButton"},
        {"TcxLookupComboBox", "TcxCustomLookupComboBox"},
        {"TcxTabSheet", "TCustomControl TWinControl"},
    };
    for (const Case& c : cases) {
        const script::ScriptClass* cls = script::ScriptUnit::global().findClass(QString::fromLatin1(c.cls));
        ASSERT_NE(cls, nullptr) << c.cls;
        for (const QString& a : QString::fromLatin1(c.ancestors).split(QLatin1Char(' ')))
            EXPECT_TRUE(cls->inheritsFrom(a)) << c.cls << " from " << a.toStdString();
    }
    EXPECT_FALSE(script::ScriptUnit::global().findClass(QStringLiteral("TcxLabel"))->inheritsFrom(QStringLiteral("TcxCustomTextEdit")));

    // Our editors on the form are these classes for the scripts.
    script->setText(QStringLiteral(
        "begin\n"
        "  Marca(lbTitulo is TcxLabel); Marca(edFecha is TcxDateEdit); Marca(cbCuenta is TcxLookupComboBox);\n"
        "  Marca(edFecha is TcxCustomEdit); Marca(lbTitulo is TcxDateEdit); Marca(btGo is TcxButton);\n"
        "end."));
    ASSERT_TRUE(script->compile()) << script->errorMessage().toStdString();
    script->execute();
    EXPECT_EQ(marks->join(QLatin1Char(',')), QStringLiteral("True,True,True,True,False,False"));
}

TEST_F(ScriptEventsTest, ScriptsCreateLabelsAndDateEditsOnTheForm)
{
    script->setText(QStringLiteral(
        "var L, Suelta: TcxLabel; D: TcxDateEdit;\n"
        "begin\n"
        "  L := TcxLabel.Create(pnDatos);\n"
        "  L.Name := 'lbNuevo'; L.Caption := 'Total'; L.Left := 20; L.Top := 150; L.Width := 120; L.Height := TEXT_HEIGHT;\n"
        "  Marca(L.Alignment = taLeftJustify);\n"
        "  L.Alignment := taRightJustify; Marca(L.Alignment = taRightJustify);\n"
        "  L.Alignment := taCenter; Marca(L.Alignment);\n"
        "  L.Alignment := taRightJustify;\n"
        "  D := TcxDateEdit.Create(frmForma);\n"
        "  D.Name := 'edNueva'; D.Date := EncodeDate(2024, 2, 29);\n"
        "  Marca(D is TcxCustomDateEdit); Marca(DateToStr(D.Date));\n"
        "  Suelta := TcxLabel.Create(nil); Suelta.Name := 'lbSuelta'; Suelta.Parent := pnDatos; Suelta.Caption := 'Puesta';\n"
        "end."));
    ASSERT_TRUE(script->compile()) << script->errorMessage().toStdString();
    script->execute();
    EXPECT_EQ(marks->join(QLatin1Char(',')), QStringLiteral("True,True,2,True,29/02/2024"));

    auto* label = pnDatos->findChild<Label*>(QStringLiteral("lbNuevo"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Total"));
    EXPECT_EQ(label->geometry(), QRect(20, 150, 120, 25));
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_FALSE(label->autoFillBackground());
    auto* date = form->findChild<DateEdit*>(QStringLiteral("edNueva"));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->parentWidget(), form.get());
    auto* loose = pnDatos->findChild<Label*>(QStringLiteral("lbSuelta"));
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->text(), QStringLiteral("Puesta"));
    formdriver::show(form.get());
    EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(loose->isVisible());

    // Bad values are refused with the label unchanged.
    script->setText(QStringLiteral("begin TcxLabel(pnDatos.lbNuevo).Alignment := 7 end."));
    ASSERT_TRUE(script->compile());
    EXPECT_THROW(script->execute(), AppError);
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    script->setText(QStringLiteral("begin TcxLabel(btGo).Alignment := taCenter end."));
    ASSERT_TRUE(script->compile());
    EXPECT_THROW(script->execute(), AppError);
}
