#pragma once
// The selected rows of a grid as a dataset of their own, built the moment an action on
// several documents needs it: the key columns named (with their types and sizes, in
// that order), one record per selected row. Each row can be checked first; a check
// that throws refuses the whole selection and leaves the dataset empty.
//
//   SelectionDataset docs(QStringLiteral("Documentos"),
//                         {{"TipoDocId", ftString, 4}, {"Documento", ftLargeint}});
//   docs.fill(*tvDatos, SelectionDataset::Order::Shown, [&](const GridRecord& r) { ... });
//   call->AddParam("Documentos", &docs);
#include "platform/data/ClientDataSet.h"

#include <QList>
#include <functional>

class GridRecord;
class GridView;

class SelectionDataset : public TClientDataSet {
    Q_OBJECT
public:
    // Rows in the order the grid shows them, or in the order the user selected them.
    enum class Order { Shown, Selected };

    SelectionDataset(const QString& name, const QList<TFieldDef>& fields, QObject* parent = nullptr);

    // Rebuilds the dataset from the grid's selected rows; returns how many rows it holds.
    // A field the grid's dataset lacks stays null.
    int fill(const GridView& grid, Order order = Order::Shown,
             const std::function<void(const GridRecord&)>& check = {});

private:
    QList<TFieldDef> m_fields;
};
