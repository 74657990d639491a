#include "payroll/payrollrun/ConceptColumns.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/GridView.h"

#include <vector>

namespace ConceptColumns {

QString fieldName(qint64 AConceptoId)
{
    return QStringLiteral("Concepto_") + QString::number(AConceptoId);
}

int rebuild(GridView& AGrid, TClientDataSet& AConceptos, const QString& AEarningsTotal, const QString& ADeductionsTotal)
{
    AGrid.removeColumnsByTag(kTag);
    GridColumn* earnings = AGrid.columnByName(AEarningsTotal);
    GridColumn* deductions = AGrid.columnByName(ADeductionsTotal);
    if (!earnings || !deductions)
        throw AppError(QStringLiteral("La grilla no tiene las columnas de totales ") + AEarningsTotal + QStringLiteral(" y ") +
                       ADeductionsTotal);
    if (!AConceptos.Active())
        return 0;
    AConceptos.SetIndexFieldNames(QStringLiteral("Naturaleza;Prioridad"));
    TField* id = AConceptos.FindField(QStringLiteral("ConceptoId"));
    TField* titulo = AConceptos.FindField(QStringLiteral("Titulo"));
    TField* naturaleza = AConceptos.FindField(QStringLiteral("Naturaleza"));
    if (!id || !naturaleza)
        throw AppError(QStringLiteral("La lista de conceptos no trae ConceptoId y Naturaleza"));
    // All the columns come to the view in one step, then each is put in its place.
    struct Made {
        GridColumn* column;
        bool earning;
    };
    std::vector<Made> made;
    made.reserve(size_t(AConceptos.RecordCount()));
    AGrid.BeginUpdate();
    for (AConceptos.First(); !AConceptos.Eof(); AConceptos.Next()) {
        const QString field = fieldName(id->AsLargeInt());
        GridColumn* c = AGrid.addColumn(QStringLiteral("tvDatos") + field, field, titulo ? titulo->AsString() : field, 120);
        c->Tag = kTag;
        c->Kind = GridCellKind::Currency;
        c->DisplayFormat = kFormat;
        c->Alignment = Qt::AlignRight | Qt::AlignVCenter;
        c->HeaderAlignment = Qt::AlignRight | Qt::AlignVCenter;
        c->FooterSummary = {SummaryKind::Sum, kFormat};
        made.push_back({c, naturaleza->AsInteger() < 5});
    }
    AGrid.EndUpdate();
    AConceptos.First();
    // Each lands just before its total, after the concepts of its nature placed before it.
    for (const Made& m : made)
        m.column->setIndex((m.earning ? earnings : deductions)->Index(), false);
    return int(made.size());
}

} // namespace ConceptColumns
