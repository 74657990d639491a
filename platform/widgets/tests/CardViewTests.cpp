#include "platform/widgets/CardView.h"
#include "testing/formdriver/FormDriver.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"

#include <gtest/gtest.h>

TEST(CardView, CardsShowTheirFieldsAndFollowTheCursor)
{
    QWidget form;
    TClientDataSet ds;
    ds.FieldDefs().Add("NombreMod", ftString, 40);
    ds.FieldDefs().Add("Programa", ftString, 40);
    ds.FieldDefs().Add("Estado", ftString, 2);
    ds.CreateDataSet();
    ds.AppendRecord({"Facturación", "FACTURAS.BPL", "AC"});
    ds.AppendRecord({"Inventario", "PRODUCTOS.BPL", "SU"});
    ds.First();
    TDataSource src;
    src.SetDataSet(&ds);
    auto* tvDatos = new CardView(&form, "tvDatos");
    tvDatos->setDataSource(&src);
    tvDatos->addCardField("NombreMod");
    tvDatos->addCardField("Programa", "Programa");
    tvDatos->addCardField("Estado", "Estado");
    CellStyle suspended(QColor(232, 245, 253), Qt::black, "StateSU");
    tvDatos->OnGetCardStyle = [&](int row) { return row == 1 ? &suspended : nullptr; };
    form.resize(500, 200);
    tvDatos->resize(500, 200);

    EXPECT_EQ(tvDatos->cardLines(1), (QStringList{"Inventario", "Programa: PRODUCTOS.BPL", "Estado: SU"}));
    EXPECT_EQ(tvDatos->currentIndex().row(), 0);
    ds.Next();
    EXPECT_EQ(tvDatos->currentIndex().row(), 1);
    tvDatos->setCurrentIndex(tvDatos->model()->index(0, 0));
    EXPECT_EQ(ds.RecNo(), 1);
    formdriver::saveScreenshot(&form, "tarjetas");
}
