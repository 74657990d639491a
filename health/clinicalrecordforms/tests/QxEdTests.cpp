// The procedure line editor of a surgical report: a new line's number and defaults, the
// procedure's checks and its contract tariffs, the accept's checks and what it hands
// back, a line removed, changed or no longer active.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace crf {
namespace {

const QString kQxEd = QStringLiteral("TfrmClinicalRecordFormsQxEd");

const QStringList kProductoQxColumns = {"ProductoId:I", "CodigoProd:S20", "NombreProd", "Estado:S2", "TipoRegId:S2",
                                      "Concepto:S5"};

QByteArray productoQx(const QString& estado, const QString& tipo, int id = 501)
{
    return Reply().table("result", kProductoQxColumns, {{id, "QX100", "APENDICECTOMIA", estado, tipo, "03"}});
}

class LineaQx : public ClinicalRecordFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalRecordFormsFixture::SetUp();
        ingreso.FieldDefs().Add(QStringLiteral("IngresoId"), ftInteger);
        ingreso.FieldDefs().Add(QStringLiteral("ContratoId"), ftInteger);
        ingreso.FieldDefs().Add(QStringLiteral("ProgPyPId"), ftInteger);
        ingreso.FieldDefs().Add(QStringLiteral("TipoSerOt"), ftString, 2);
        ingreso.CreateDataSet();
        ingreso.AppendRecord({1520, 7, 0, "H"});
        for (const auto& [name, type, size] :
             {std::tuple{"ItemId", ftInteger, 0}, {"ProductoId", ftInteger, 0}, {"CodigoProd", ftString, 20},
              {"NombreProd", ftString, 120}, {"CodigoTar", ftString, 20}, {"Descripcion", ftString, 120},
              {"Cantidad", ftFloat, 0}, {"Estado", ftString, 2}, {"PrecioId", ftInteger, 0}, {"TipoRegId", ftString, 2},
              {"Concepto", ftString, 5}, {"TipoSerId", ftString, 2}})
            detalle.FieldDefs().Add(QString::fromLatin1(name), type, size);
        detalle.CreateDataSet();
        // In grid order 3, then 1.
        detalle.AppendRecord({3, 600, "QX300", "COLECISTECTOMIA", "T1", "TARIFA - (T1)", 1, "AC", 4, "C", "03", "H"});
        detalle.AppendRecord({1, 601, "QX301", "HERNIORRAFIA", "T2", "TARIFA - (T2)", 1, "AN", 4, "C", "03", "H"});
        reply("THospital.getContratoProy", Reply().table("result", {"ContratoId:I", "PrecioId:I"}, {{7, 44}}));
        reply("THospital.getTarifasArticulo",
              Reply().table("result", {"CodigoTar:S20", "Descripcion"},
                            {{"T1", "SOAT 2024"}, {"T2", "ISS 2001"}, {"T3", "PROPIA"}}));
    }

    // Opens the editor on the line of that number with the operation.
    TfrmBase* openLine(int operacion, int itemId = 0, int lastItemId = -1)
    {
        if (itemId)
            detalle.Locate(QStringLiteral("ItemId"), itemId);
        StringList lines{QStringLiteral("Operacion=") + QString::number(operacion)};
        if (lastItemId >= 0)
            lines.add(QStringLiteral("LastItemId=") + QString::number(lastItemId));
        lines.addObject(QStringLiteral("Ingreso"), &ingreso);
        lines.addObject(QStringLiteral("Detalle"), &detalle);
        TfrmBase* form = shell->createForm(library, kQxEd, &lines, [this](QObject*, StringList& r) {
            finished = true;
            results.clear();
            for (int i = 0; i < r.count(); ++i)
                results << r[i];
            if (auto* row = qobject_cast<TClientDataSet*>(r.objects(r.indexOf(QStringLiteral("Producto"))))) {
                returned.clear();
                for (int f = 0; f < row->FieldCount(); ++f)
                    returned.insert(row->Fields(f)->FieldName(), row->Fields(f)->Value());
            }
        }, nullptr);
        if (form)
            form->show();
        return form;
    }

    static QString value(QObject* f, const char* name)
    {
        return DataEditor::of(at(f, QString::fromLatin1(name)))->editValue().toString();
    }

    TClientDataSet ingreso;
    TClientDataSet detalle;
    bool finished = false;
    QStringList results;
    QVariantMap returned;
};

TEST_F(LineaQx, ANewLineNumbersItselfAfterTheLastAndStartsActiveWithTheContractsPriceList)
{
    TfrmBase* e = openLine(0, 0, 3);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(lastParams("THospital.getContratoProy"), (QStringList{"ContratoId=7", "ProgPyPId=0"}));
    TClientDataSet* rec = dataset(e, "tbDetalle");
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->RecordCount(), 1);
    EXPECT_EQ(text(rec, "ItemId"), QStringLiteral("4"));
    EXPECT_EQ(text(rec, "Cantidad"), QStringLiteral("1"));
    EXPECT_EQ(text(rec, "Estado"), QStringLiteral("AC"));
    EXPECT_EQ(text(rec, "PrecioId"), QStringLiteral("44"));
    EXPECT_TRUE(at(e, "dbCodigoProc")->isEnabled());
    EXPECT_TRUE(calls("THospital.getTarifasArticulo").isEmpty());
    e->Close(mrCancel);
    EXPECT_FALSE(finished);
    EXPECT_EQ(detalle.RecordCount(), 2);
}

TEST_F(LineaQx, TheFirstLineOfAReportIsNumberOne)
{
    TfrmBase* e = openLine(0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(text(dataset(e, "tbDetalle"), "ItemId"), QStringLiteral("1"));
}

TEST_F(LineaQx, TheProcedureMustBeAnActiveServiceAndTakesTheLastTariffOfTheContract)
{
    TfrmBase* e = openLine(0, 0, 3);
    ASSERT_NE(e, nullptr);
    const struct {
        QByteArray reply;
        const char* message;
    } refused[] = {
        {Reply().table("result", kProductoQxColumns, {}),
         "El código de Procedimiento especificado no fue encontrado o no esta disponible para este tipo de Ingreso"},
        {productoQx("SU", "C"), "El servicio / producto especificado se encuentra bloqueado"},
        {productoQx("AC", "M"), "El código especificado no corresponde a un Servicio"},
    };
    for (const auto& c : refused) {
        reply("THospital.getProductoXCodigo", c.reply);
        EXPECT_EQ(typeInto(e, "dbCodigoProc", QStringLiteral("QX100")), QString::fromUtf8(c.message));
        EXPECT_TRUE(calls("THospital.getTarifasArticulo").isEmpty());
    }
    reply("THospital.getProductoXCodigo", productoQx("AC", "C"));
    EXPECT_EQ(typeInto(e, "dbCodigoProc", QStringLiteral("QX100")), QString());
    EXPECT_EQ(lastParams("THospital.getProductoXCodigo"), QStringList{"CodigoProd=QX100"});
    EXPECT_EQ(lastParams("THospital.getTarifasArticulo"), (QStringList{"ProductoId=501", "ContratoId=7"}));
    TClientDataSet* rec = dataset(e, "tbDetalle");
    EXPECT_EQ(text(rec, "ProductoId"), QStringLiteral("501"));
    EXPECT_EQ(text(rec, "NombreProd"), QStringLiteral("APENDICECTOMIA"));
    EXPECT_EQ(text(rec, "TipoRegId"), QStringLiteral("C"));
    EXPECT_EQ(text(rec, "Concepto"), QStringLiteral("03"));
    EXPECT_EQ(text(rec, "CodigoTar"), QStringLiteral("T3"));
    EXPECT_EQ(items(e, "dbCodigoTar"),
              (QStringList{"SOAT 2024 - (T1)", "ISS 2001 - (T2)", "PROPIA - (T3)"}));
}

TEST_F(LineaQx, AcceptRefusesAServiceAlreadyOnTheReportAndANegativeQuantityAndHandsBackTheLine)
{
    TfrmBase* e = openLine(0, 0, 3);
    ASSERT_NE(e, nullptr);
    // The report already holds the product 600.
    reply("THospital.getProductoXCodigo", productoQx("AC", "C", 600));
    EXPECT_EQ(typeInto(e, "dbCodigoProc", QStringLiteral("QX300")), QString());
    EXPECT_EQ(accept(e), QStringLiteral("El servicio especificado YA se encuentra cargado al Ingreso"));
    reply("THospital.getProductoXCodigo", productoQx("AC", "C"));
    EXPECT_EQ(typeInto(e, "dbCodigoProc", QStringLiteral("QX100")), QString());
    EXPECT_EQ(typeInto(e, "dbCantidad", -1), QString());
    EXPECT_EQ(accept(e), QStringLiteral("La cantidad especificada no es una cantidad válida"));
    EXPECT_FALSE(finished);
    EXPECT_EQ(typeInto(e, "dbCantidad", 0), QString());
    EXPECT_EQ(accept(e), QString());
    ASSERT_TRUE(finished);
    EXPECT_EQ(results, (QStringList{"Producto", "Operacion=0"}));
    EXPECT_EQ(returned.value("ItemId").toInt(), 4);
    EXPECT_EQ(returned.value("Cantidad").toDouble(), 0.0);
    EXPECT_EQ(returned.value("CodigoTar").toString(), QStringLiteral("T3"));
    EXPECT_EQ(returned.value("Descripcion").toString(), QStringLiteral("PROPIA - (T3)"));
    EXPECT_EQ(returned.value("TipoSerId").toString(), QStringLiteral("H"));
    EXPECT_EQ(returned.value("PrecioId").toInt(), 44);
}

TEST_F(LineaQx, AcceptAsksForTheProcedureAndItsTariff)
{
    TfrmBase* e = openLine(0, 0, 3);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(accept(e), QStringLiteral("No se ha especificado el código de un procedimiento"));
    reply("THospital.getTarifasArticulo", Reply().table("result", {"CodigoTar:S20", "Descripcion"}, {}));
    reply("THospital.getProductoXCodigo", productoQx("AC", "C"));
    EXPECT_EQ(typeInto(e, "dbCodigoProc", QStringLiteral("QX100")), QString());
    EXPECT_TRUE(items(e, "dbCodigoTar").isEmpty());
    EXPECT_EQ(accept(e), QStringLiteral("No se ha especificado una Tarifa para el Procedimiento"));
    EXPECT_FALSE(finished);
}

TEST_F(LineaQx, AChangedLineKeepsItsProcedureAndIsNotCheckedAgainstTheOthers)
{
    TfrmBase* e = openLine(1, 3, 3);
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(at(e, "dbCodigoProc")->isEnabled());
    EXPECT_EQ(lastParams("THospital.getTarifasArticulo"), (QStringList{"ProductoId=600", "ContratoId=7"}));
    EXPECT_EQ(value(e, "dbCodigoTar"), QStringLiteral("T1"));
    EXPECT_EQ(choose(e, "dbCodigoTar", QStringLiteral("T2")), QString());
    EXPECT_EQ(typeInto(e, "dbCantidad", 2), QString());
    EXPECT_EQ(accept(e), QString());
    EXPECT_EQ(results, (QStringList{"Producto", "Operacion=1"}));
    EXPECT_EQ(returned.value("ProductoId").toInt(), 600);
    EXPECT_EQ(returned.value("Descripcion").toString(), QStringLiteral("ISS 2001 - (T2)"));
}

TEST_F(LineaQx, ARemovedLineIsOnlyConfirmedAndAnInactiveLineOpensReadOnly)
{
    TfrmBase* borrar = openLine(2, 3, 3);
    ASSERT_NE(borrar, nullptr);
    EXPECT_EQ(borrar->Caption(), QStringLiteral("Eliminar Procedimiento?"));
    for (const char* name : {"dbCodigoProc", "dbCodigoTar", "dbCantidad"})
        EXPECT_FALSE(at(borrar, name)->isEnabled()) << name;
    EXPECT_EQ(accept(borrar), QString());
    EXPECT_EQ(results, (QStringList{"Producto", "Operacion=2"}));

    finished = false;
    TfrmBase* anulada = openLine(1, 1, 3);
    ASSERT_NE(anulada, nullptr);
    EXPECT_FALSE(at<QPushButton>(anulada, "btAceptar")->isEnabled());
    EXPECT_FALSE(at(anulada, "dbCantidad")->isEnabled());
    EXPECT_EQ(accept(anulada), QString());
    EXPECT_FALSE(finished);
}

} // namespace
} // namespace crf
