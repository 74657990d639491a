// The pregnancy product editor as a prenatal record opens it: on a copy of the caller's
// current product, new from an empty row of the caller's fields, modified under its
// caption, deleted read-only after a confirmation; "Aceptar" hands back the row and the
// operation the caller applies, Cancel and Esc nothing; no server call.
#include "health/preventionforms/tests/PreventionFormsFixture.h"

#include "platform/widgets/Editors.h"

#include <QPushButton>
#include <QTest>

namespace pvf {
namespace {

const QString kPrEdit = QStringLiteral("TfrmPreventionFormsPrEdit");

class PrEdit : public PreventionFormsFixture {
protected:
    void SetUp() override
    {
        PreventionFormsFixture::SetUp();
        auto make = [](const char* name, const QStringList& columns, const QList<QVariantMap>& rows) {
            auto ds = std::make_unique<TClientDataSet>(QString::fromLatin1(name));
            for (const QString& c : columns) {
                const QStringList parts = c.split(QLatin1Char(':'));
                const QString kind = parts.value(1);
                if (kind == QLatin1String("I"))
                    ds->FieldDefs().Add(parts[0], ftInteger);
                else if (kind == QLatin1String("F"))
                    ds->FieldDefs().Add(parts[0], ftFloat);
                else if (kind == QLatin1String("M"))
                    ds->FieldDefs().Add(parts[0], ftMemo);
                else
                    ds->FieldDefs().Add(parts[0], ftString, 20);
            }
            ds->CreateDataSet();
            for (const QVariantMap& r : rows) {
                ds->Append();
                for (auto it = r.begin(); it != r.end(); ++it)
                    ds->FieldByName(it.key())->SetValue(it.value());
                ds->Post();
            }
            return ds;
        };
        ingreso = make("tbIngreso", {"IngresoId:I", "NombreBen"}, {{{"IngresoId", 1520}, {"NombreBen", "LAURA ROJAS"}}});
        hijos = make("tbHijos",
                     {"ProductoId:I", "FCF:F", "Monitoreo:M", "Movimiento", "Presentacion", "Situacion", "Posicion", "Sexo", "Observacion:M"},
                     {{{"ProductoId", 1}, {"FCF", 140.0}, {"Sexo", "F"}, {"Presentacion", "C"}},
                      {{"ProductoId", 2}, {"FCF", 138.0}, {"Sexo", "M"}, {"Presentacion", "P"}},
                      {{"ProductoId", 3}, {"FCF", 150.0}, {"Sexo", "N"}, {"Presentacion", "T"}, {"Movimiento", "S"}}});
        hijos->SetRecNo(3);
    }

    // Opens the editor for the caller's current product with that operation; `drive`
    // runs once it is shown. The caller applies what it hands back.
    int edit(int operacion, std::function<void(TfrmBase&)> drive)
    {
        StringList params;
        params.addObject(QStringLiteral("Ingreso"), ingreso.get());
        params.addObject(QStringLiteral("Producto"), hijos.get());
        params.add(QStringLiteral("Operacion=") + QString::number(operacion));
        returned.clear();
        onModal(kPrEdit, std::move(drive));
        TfrmBase* form = shell->createForm(QString::fromLatin1(kLibrary), kPrEdit, &params,
                                           [this](QObject*, StringList& r) {
                                               for (int i = 0; i < r.count(); ++i)
                                                   returned << r[i];
                                               TfrmBase::UpdateRecordEdit(hijos.get(), r, QStringLiteral("Producto"), rcNone);
                                           },
                                           nullptr);
        return form ? form->showModal() : -1;
    }
    static DataEditor* editor(TfrmBase& f, const char* field)
    {
        return DataEditor::of(at<QWidget>(&f, QStringLiteral("db") + QString::fromLatin1(field)));
    }

    std::unique_ptr<TClientDataSet> ingreso;
    std::unique_ptr<TClientDataSet> hijos;
    QStringList returned;
};

TEST_F(PrEdit, ANewProductStartsEmptyWithTheCallersFieldsAndIsAppended)
{
    const int before = server.requestCount();
    const int result = edit(0, [](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Productos"));
        EXPECT_FALSE(editor(f, "FCF")->editValue().isValid());
        EXPECT_FALSE(editor(f, "Sexo")->editValue().isValid());
        EXPECT_TRUE(at<QWidget>(&f, "dbSexo")->isEnabled());
        EXPECT_EQ(typeInto(&f, "dbFCF", 146.0), QString());
        EXPECT_EQ(typeInto(&f, "dbSexo", "M"), QString());
        EXPECT_EQ(typeInto(&f, "dbSituacion", "LC"), QString());
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    EXPECT_EQ(result, int(mrOk));
    EXPECT_EQ(returned, (QStringList{"Producto", "Operacion=0"}));
    ASSERT_EQ(hijos->RecordCount(), 4);
    hijos->Last();
    EXPECT_EQ(hijos->FieldByName("FCF")->AsFloat(), 146.0);
    EXPECT_EQ(hijos->FieldByName("Sexo")->AsString(), QStringLiteral("M"));
    EXPECT_EQ(hijos->FieldByName("Situacion")->AsString(), QStringLiteral("LC"));
    EXPECT_TRUE(hijos->FieldByName("Presentacion")->AsString().isEmpty());
    EXPECT_EQ(server.requestCount(), before);
}

TEST_F(PrEdit, ModifyingChangesTheCallersCurrentProduct)
{
    edit(1, [](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Modificar Productos"));
        EXPECT_EQ(editor(f, "Presentacion")->editValue().toString(), QStringLiteral("T"));
        EXPECT_EQ(qobject_cast<ImageComboBox*>(at<QWidget>(&f, "dbPresentacion"))->currentText(), QStringLiteral("Transversa"));
        EXPECT_EQ(typeInto(&f, "dbPosicion", "OAI"), QString());
        EXPECT_EQ(typeInto(&f, "dbObservacion", "DORSO A LA IZQUIERDA"), QString());
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    EXPECT_EQ(returned, (QStringList{"Producto", "Operacion=1"}));
    ASSERT_EQ(hijos->RecordCount(), 3);
    EXPECT_EQ(hijos->RecNo(), 3);
    EXPECT_EQ(hijos->FieldByName("Posicion")->AsString(), QStringLiteral("OAI"));
    EXPECT_EQ(hijos->FieldByName("Observacion")->AsString(), QStringLiteral("DORSO A LA IZQUIERDA"));
    hijos->SetRecNo(1);
    EXPECT_TRUE(hijos->FieldByName("Posicion")->AsString().isEmpty());
}

TEST_F(PrEdit, DeletingShowsTheProductReadOnlyAndTheCallerRemovesIt)
{
    edit(2, [](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Eliminar Productos?"));
        for (const char* field : {"FCF", "Monitoreo", "Movimiento", "Presentacion", "Situacion", "Posicion", "Sexo", "Observacion"})
            EXPECT_FALSE(at<QWidget>(&f, QStringLiteral("db") + QString::fromLatin1(field))->isEnabled()) << field;
        EXPECT_EQ(editor(f, "Sexo")->editValue().toString(), QStringLiteral("N"));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    EXPECT_EQ(returned, (QStringList{"Producto", "Operacion=2"}));
    EXPECT_EQ(column(hijos.get(), "ProductoId"), QStringLiteral("1,2"));
}

TEST_F(PrEdit, CancelOrEscapeHandsNothingBack)
{
    const std::function<void(TfrmBase&)> ways[] = {
        [](TfrmBase& f) {
            typeInto(&f, "dbFCF", 100.0);
            fd::clickButton(&f, QStringLiteral("btCancelar"));
        },
        [](TfrmBase& f) {
            typeInto(&f, "dbSexo", "F");
            QTest::keyClick(&f, Qt::Key_Escape);
        },
    };
    for (const auto& way : ways) {
        EXPECT_EQ(edit(1, way), int(mrCancel));
        EXPECT_TRUE(returned.isEmpty());
        EXPECT_EQ(column(hijos.get(), "FCF"), QStringLiteral("140,138,150"));
        EXPECT_EQ(column(hijos.get(), "Sexo"), QStringLiteral("F,M,N"));
        hijos->SetRecNo(3);
    }
}

} // namespace
} // namespace pvf
