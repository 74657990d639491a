#include "health/clinicalrecordforms/SurgicalLines.h"

#include "platform/data/ClientDataSet.h"

namespace surgicallines {

void ensureLineFields(TClientDataSet& ALines)
{
    if (ALines.Active() && ALines.FindField(QStringLiteral("ProductoId")))
        return;
    ALines.Close();
    ALines.FieldDefs().Clear();
    const struct {
        const char* name;
        TFieldType type;
        int size;
    } fields[] = {
        {"ItemId", ftInteger, 0},       {"ProductoId", ftInteger, 0},  {"CodigoProd", ftString, 20},
        {"NombreProd", ftString, 250},  {"CodigoTar", ftString, 20},   {"Descripcion", ftString, 250},
        {"Cantidad", ftFloat, 0},       {"Estado", ftString, 2},       {"PrecioId", ftInteger, 0},
        {"TipoRegId", ftString, 2},     {"Concepto", ftString, 5},     {"TipoSerId", ftString, 2},
    };
    for (const auto& f : fields)
        ALines.FieldDefs().Add(QString::fromLatin1(f.name), f.type, f.size);
    ALines.CreateDataSet();
}

} // namespace surgicallines
