// A sample list form rendered offscreen, for a person to look at:
// <build>/test-output/screenshots/lista-ventas.png
#include "GridFixture.h"

#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Skins.h"
#include "testing/formdriver/FormDriver.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(Screenshot, SalesListWithGroupsFooterAndFilterRow)
{
    Skins::ChangeSkin("Office2010Blue");
    SalesGrid g;
    // More rows, so that the list looks like a working day.
    const char* names[] = {"Clínica San Rafael", "Droguería La Salud", "Laboratorio Andino", "Óptica Central",
                           "Hospital del Norte", "Farmacia Alameda", "Centro Médico Sur"};
    const char* states[] = {"AC", "AC", "AN", "CE", "AC", "CE", "AC"};
    for (int i = 0; i < 14; ++i)
        g.tbDatos->AppendRecord({1006 + i, QString::fromUtf8(names[i % 7]), states[i % 7],
                                 naive::dateTime(2024, 3, 10 + i), 125000.0 * (i + 1) + 0.5 * i});
    g.tbDatos->First();

    QWidget& form = *g.form;
    form.setWindowTitle("Facturas de venta");
    auto* lay = new QVBoxLayout(&form);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    auto* bar = new QToolBar(&form);
    ActionList actions(&form);
    for (const char* caption : {"Nuevo", "Editar", "Anular", "Imprimir", "Copiar a Excel", "Refrescar"})
        bar->addAction(actions.addAction(QString("ac") + caption, caption, &form));
    lay->addWidget(bar);
    auto* filtros = new QWidget(&form);
    auto* fl = new QHBoxLayout(filtros);
    fl->addWidget(new QLabel("Fecha inicial :"));
    auto* fi = new DateEdit(filtros, "edFechaIni");
    fi->setDate(naive::dateTime(2024, 3, 1));
    fl->addWidget(fi);
    fl->addWidget(new QLabel("Fecha final :"));
    auto* ff = new DateEdit(filtros, "edFechaFin");
    ff->setDate(naive::dateTime(2024, 3, 31));
    fl->addWidget(ff);
    fl->addStretch(1);
    lay->addWidget(filtros);
    lay->addWidget(g.tvDatos);

    CellStyle anulado(QColor(255, 255, 192), Qt::black, "StateAN");
    CellStyle cerrado(Qt::white, QColor(0, 0, 128), "StateCE");
    g.tvDatos->OnGetContentStyle = [&](const GridRecord& r, GridColumn*) -> CellStyle* {
        const QString st = r.Values("Estado").toString();
        return st == "AN" ? &anulado : st == "CE" ? &cerrado : nullptr;
    };
    GridColumn* estado = g.col("colEstado");
    estado->Kind = GridCellKind::ImageCombo;
    estado->ImageItems.Add("Activa", "AC");
    estado->ImageItems.Add("Anulada", "AN");
    estado->ImageItems.Add("Cerrada", "CE");
    estado->setGroupIndex(0);
    g.col("colValor")->GroupSummary = {SummaryKind::Sum, "#,##0.00"};
    g.col("colDocumento")->FooterSummary = {SummaryKind::Count, "0 facturas"};
    g.tvDatos->setFooterVisible(true);
    g.tvDatos->refresh();
    form.resize(900, 560);
    formdriver::show(&form);
    g.tvDatos->setFocus();
    g.tvDatos->setCurrentIndex(g.tvDatos->model()->index(0, 1, g.tvDatos->model()->index(0, 0)));
    QTest::keyClicks(g.tvDatos, "c");  // opens the filter row: names starting with C
    formdriver::processEvents();

    EXPECT_TRUE(g.tvDatos->isFilterRowVisible());
    EXPECT_GT(g.tvDatos->recordCount(), 0);
    const QString path = formdriver::saveScreenshot(&form, "lista-ventas");
    EXPECT_TRUE(QFileInfo(path).size() > 0);
    Skins::ChangeSkin("");
}
