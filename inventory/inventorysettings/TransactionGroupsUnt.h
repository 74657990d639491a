#pragma once
// The groups of inventory transactions (the kind of document a transaction serves:
// purchase, sale, return, transfer, production, adjustment), fixed on the client and
// shown by name in the transactions' list and editor. A transaction's kind (entry "E",
// exit "S", cost adjustment "$") decides the groups it may take; the transfer between
// warehouses ("A") belongs to entries and exits alike.
#include "framework/formfoundation/catalog/CatalogSpec.h"

#include <QList>
#include <QString>

struct TransactionGroup {
    int GrupoId;
    const char* TipoMovito;   // "E", "S", "$" or "A" (entries and exits)
    const char* NombreGr;
};

namespace TransactionGroups {
// The group table: the fourteen groups, in table order (the ids are not consecutive).
const QList<TransactionGroup>& tbGrupoMov();
// The groups a kind offers, in table order: its own and, unless it is "$", those of "A".
QList<TransactionGroup> forKind(const QString& ATipoMovito);
// Whether the group is an adjustment (30 entry, 40 exit): only these are costed.
bool isAdjustment(int AGrupoId);
// Every group as {id as text, name}: the names the list shows.
StringPairs names();
} // namespace TransactionGroups
