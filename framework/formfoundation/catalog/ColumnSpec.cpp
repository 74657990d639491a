#include "framework/formfoundation/catalog/ColumnSpec.h"

#include "framework/formfoundation/catalog/CatalogSpecList.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"

template class SpecList<ColumnSpec>;

ColumnNames::~ColumnNames() = default;
ColumnSpec::~ColumnSpec() = default;

void addSpecColumns(GridView& AGrid, const SpecList<ColumnSpec>& AColumns, const QString& APrefix)
{
    for (const ColumnSpec& c : AColumns) {
        const QString name = c.objectName.isEmpty() ? APrefix + c.field : c.objectName;
        GridColumn* col = AGrid.addColumn(name, c.field, c.caption, c.width);
        col->DisplayFormat = c.format;
        col->Alignment = c.align;
        if (!c.valueMap.isEmpty() || !c.names.dataset.isEmpty()) {
            col->Kind = GridCellKind::ImageCombo;
            for (const auto& [stored, shown] : c.valueMap)
                col->ImageItems.Add(shown, stored);
        }
        if (c.groupIndex >= 0)
            col->setGroupIndex(c.groupIndex);
        if (c.hidden)
            col->setVisible(false);
        col->Options.Sorting = c.sortable;
        col->Options.Filtering = c.filtering;
        col->Options.HorzSizing = c.sizable;
        if (c.footerSum)
            col->FooterSummary = GridSummary{SummaryKind::Sum, c.format};
    }
}

void setColumnImages(GridView& AGrid, const SpecList<ColumnSpec>& AColumns, TdmBase* ADm)
{
    if (!ADm)
        return;
    for (const ColumnSpec& c : AColumns) {
        if (c.imageMap.isEmpty() && c.valueImages.isEmpty())
            continue;
        GridColumn* col = AGrid.columnByField(c.field);
        if (!col)
            continue;
        if (c.imageMap.isEmpty()) {
            // A mapped column keeps its texts and takes the pictures of the values named.
            col->Images = ADm->ilImages;
            col->ImageItems.Clear();
            for (const auto& [stored, shown] : c.valueMap) {
                int image = -1;
                for (const auto& [value, index] : c.valueImages)
                    if (value == stored)
                        image = index;
                col->ImageItems.Add(shown, stored, image);
            }
            continue;
        }
        col->Kind = GridCellKind::ImageCombo;
        col->Images = ADm->ilImages;
        col->ImageItems.Clear();
        for (const auto& [stored, image] : c.imageMap)
            col->ImageItems.Add(QString(), stored, ADm->getImageIndex(image));
    }
}

SpecList<ColumnSpec> attachmentFileColumns()
{
    return {{.objectName = "tvArchivosMarca", .width = 16},
            {.field = "NombreArc", .caption = "Nombre del Archivo"},
            {.field = "Descripcion", .caption = "Descripción"},
            {.field = "ClasificaId", .caption = "Clasificación"},
            {.field = "NombreUsr", .caption = "Cargado por"},
            {.field = "FechaIng", .caption = "Fecha Cargue", .format = "dd/mm/yyyy hh:nn"},
            {.field = "Tamano", .caption = "Tamaño", .format = "#,##0"}};
}

SpecList<ColumnSpec> attachmentFileColumnsWideLead(const QString& ALeadName)
{
    QList<ColumnSpec> columns = attachmentFileColumns().list();
    ColumnSpec& lead = columns.first();
    lead.objectName = ALeadName;
    lead.width = 40;
    lead.sizable = false;
    for (ColumnSpec& c : columns)
        if (c.field == QLatin1String("FechaIng"))
            c.align = Qt::AlignCenter;
    return columns;
}
