#pragma once
// A small sales list shown in a grid, as the list forms set theirs up.
#include "platform/widgets/GridView.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"

#include <memory>

struct SalesGrid {
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    TClientDataSet* tbDatos = new TClientDataSet("tbDatos", form.get());
    TDataSource* dsDatos = new TDataSource("dsDatos", form.get());
    GridView* tvDatos = nullptr;

    SalesGrid()
    {
        form->setObjectName("TfrmX");
        tbDatos->FieldDefs().Add("Documento", ftInteger);
        tbDatos->FieldDefs().Add("Nombre", ftString, 60);
        tbDatos->FieldDefs().Add("Estado", ftString, 2);
        tbDatos->FieldDefs().Add("Fecha", ftDate);
        tbDatos->FieldDefs().Add("Valor", ftCurrency);
        tbDatos->CreateDataSet();
        const struct { int doc; const char* name; const char* st; int d; double v; } rows[] = {
            {1001, "Ana Pérez", "AC", 2, 150000.5},
            {1002, "Bernardo Ríos", "AN", 3, 80000},
            {1003, "Carmen Díaz", "AC", 5, 1200000},
            {1004, "Andrés Gil", "CE", 8, 45000.25},
            {1005, "Beatriz León", "AC", 9, 300000},
        };
        for (const auto& r : rows)
            tbDatos->AppendRecord({r.doc, QString::fromUtf8(r.name), r.st, naive::dateTime(2024, 3, r.d), r.v});
        tbDatos->First();
        dsDatos->SetDataSet(tbDatos);

        tvDatos = new GridView(form.get(), "tvDatos");
        tvDatos->setDataSource(dsDatos);
        tvDatos->addColumn("colDocumento", "Documento", "Documento", 90);
        tvDatos->addColumn("colNombre", "Nombre", "Nombre", 200);
        tvDatos->addColumn("colEstado", "Estado", "Estado", 70);
        GridColumn* fecha = tvDatos->addColumn("colFecha", "Fecha", "Fecha", 90);
        fecha->DisplayFormat = "dd/mm/yyyy";
        fecha->Kind = GridCellKind::Date;
        GridColumn* valor = tvDatos->addColumn("colValor", "Valor", "Valor", 120);
        valor->DisplayFormat = "#,##0.00";
        valor->Kind = GridCellKind::Currency;
        valor->FooterSummary = {SummaryKind::Sum, "#,##0.00"};
        form->resize(700, 320);
        tvDatos->setGeometry(0, 0, 700, 320);
    }

    GridColumn* col(const char* name) const { return tvDatos->columnByName(name); }
};
