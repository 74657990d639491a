#include "health/dentalforms/DentalLines.h"

#include "platform/data/ClientDataSet.h"

void dentalLineFields(TClientDataSet& ALine, bool AProcedure)
{
    if (ALine.Active())
        return;
    ALine.FieldDefs().Clear();
    ALine.FieldDefs().Add(QStringLiteral("ItemId"), ftInteger);
    ALine.FieldDefs().Add(QStringLiteral("DatoTecn1"), ftInteger);
    ALine.FieldDefs().Add(QStringLiteral("DatoTecn2"), ftInteger);
    ALine.FieldDefs().Add(QStringLiteral("CodigoProd"), ftString, 20);
    ALine.FieldDefs().Add(QStringLiteral("ProductoId"), ftInteger);
    ALine.FieldDefs().Add(QStringLiteral("NombreProd"), ftString, 200);
    ALine.FieldDefs().Add(QStringLiteral("Descripcion"), ftString, 250);
    if (!AProcedure)
        return;
    ALine.FieldDefs().Add(QStringLiteral("DatoTecn3"), ftInteger);
    ALine.FieldDefs().Add(QStringLiteral("Cantidad"), ftInteger);
    ALine.FieldDefs().Add(QStringLiteral("Finalizado"), ftString, 1);
    ALine.FieldDefs().Add(QStringLiteral("TipoRegId"), ftString, 1);
    ALine.FieldDefs().Add(QStringLiteral("Concepto"), ftString, 20);
    ALine.FieldDefs().Add(QStringLiteral("RegistroId"), ftInteger);
    ALine.FieldDefs().Add(QStringLiteral("Diagnostico"), ftString, 10);
    ALine.FieldDefs().Add(QStringLiteral("NombreDiag"), ftString, 200);
}
