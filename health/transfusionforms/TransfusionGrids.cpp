#include "health/transfusionforms/TransfusionGrids.h"

#include "platform/widgets/GridView.h"

namespace transfusion {

void addReservedUnitColumns(GridView* AGrid, bool AWithSample)
{
    AGrid->addColumn(QStringLiteral("SolicitaId"), QStringLiteral("SolicitaId"), QStringLiteral("Id. Solicita"));
    if (AWithSample) {
        AGrid->addColumn(QStringLiteral("MuestraNro"), QStringLiteral("MuestraNro"), QStringLiteral("Muestra Nro."));
        AGrid->addColumn(QStringLiteral("FechaVigen"), QStringLiteral("FechaVigen"), QStringLiteral("Vigencia"));
    }
    GridColumn* fecha = AGrid->addColumn(QStringLiteral("FechaResult"), QStringLiteral("FechaResult"), QStringLiteral("Fecha"));
    fecha->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    fecha->Alignment = Qt::AlignHCenter;
    AGrid->addColumn(QStringLiteral("Codigo"), QStringLiteral("Codigo"), QStringLiteral("Unidad #"));
    GridColumn* sello = AGrid->addColumn(QStringLiteral("Sello"), QStringLiteral("Sello"), QStringLiteral("Sello Calidad"));
    sello->Alignment = Qt::AlignHCenter;
    AGrid->addColumn(QStringLiteral("GrupoABO"), QStringLiteral("GrupoABO"), QStringLiteral("Grupo ABO\\RH"));
    AGrid->addColumn(QStringLiteral("FechaExpira"), QStringLiteral("FechaExpira"), QStringLiteral("Fecha Expiracion"));
    GridColumn* prueba = AGrid->addColumn(QStringLiteral("PruebaCruz"), QStringLiteral("PruebaCruz"), QStringLiteral("Prueba Cruzada"));
    prueba->Kind = GridCellKind::ImageCombo;
    prueba->ImageItems.Add(QStringLiteral("Compatible"), QStringLiteral("PC"));
    prueba->ImageItems.Add(QStringLiteral("No Compatible"), QStringLiteral("PN"));
    prueba->setVisible(false);
    AGrid->addColumn(QStringLiteral("Habilita"), QStringLiteral("Habilita"), QStringLiteral("Habilitado"))->setVisible(false);
    AGrid->addColumn(QStringLiteral("NombreParm"), QStringLiteral("NombreParm"), QStringLiteral("Componente"));
}

} // namespace transfusion
