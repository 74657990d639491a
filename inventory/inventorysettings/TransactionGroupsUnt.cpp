#include "inventory/inventorysettings/TransactionGroupsUnt.h"

namespace TransactionGroups {

const QList<TransactionGroup>& tbGrupoMov()
{
    static const QList<TransactionGroup> groups{
        {4, "E", "Remisión de Entrada"},
        {5, "E", "Entrada por Compras"},
        {10, "E", "Entrada por Consignación"},
        {20, "E", "Devolución en Ventas"},
        {25, "E", "Nota de Fabricación"},
        {30, "E", "Ajuste de Entrada"},
        {31, "A", "Traslado entre Bodegas"},
        {32, "$", "Ajuste al Costo"},
        {33, "S", "Salida por Ventas"},
        {34, "S", "Devolución en Remisión de Entrada"},
        {35, "S", "Devolución en Compras"},
        {36, "S", "Consumo en Producción"},
        {38, "S", "Devolución Consignado"},
        {40, "S", "Ajuste de Salida"},
    };
    return groups;
}

QList<TransactionGroup> forKind(const QString& ATipoMovito)
{
    QList<TransactionGroup> out;
    for (const TransactionGroup& g : tbGrupoMov()) {
        const QString kind = QString::fromLatin1(g.TipoMovito);
        if (kind == ATipoMovito || (ATipoMovito != QLatin1String("$") && kind == QLatin1String("A")))
            out << g;
    }
    return out;
}

bool isAdjustment(int AGrupoId)
{
    return AGrupoId == 30 || AGrupoId == 40;
}

StringPairs names()
{
    QList<StringPair> out;
    for (const TransactionGroup& g : tbGrupoMov())
        out << StringPair{QString::number(g.GrupoId), QString::fromUtf8(g.NombreGr)};
    return StringPairs(out);
}

} // namespace TransactionGroups
