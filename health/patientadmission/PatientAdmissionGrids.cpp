#include "health/patientadmission/PatientAdmissionGrids.h"

#include "platform/widgets/GridView.h"

void addGridColumns(GridView* AGrid, std::initializer_list<GridColumnSpec> AColumns)
{
    for (const GridColumnSpec& c : AColumns) {
        GridColumn* col = AGrid->addColumn(QString::fromLatin1(c.name), QString::fromLatin1(c.field),
                                           QString::fromUtf8(c.caption), c.width);
        col->DisplayFormat = QString::fromLatin1(c.format);
        if (*c.format)
            col->Alignment = Qt::AlignHCenter;
    }
}
