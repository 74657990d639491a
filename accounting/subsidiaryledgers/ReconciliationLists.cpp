#include "accounting/subsidiaryledgers/ReconciliationLists.h"

#include "framework/formfoundation/FormHelpers.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <utility>

namespace ReconciliationLists {

void fillAccounts(ImageComboBox& ABox, TClientDataSet& ARows)
{
    ABox.Items().Clear();
    ABox.Items().Add(QStringLiteral("-- Seleccione una Cuenta -- "), QString());
    if (!ARows.Active())
        return;
    TField* nombre = ARows.FindField(QStringLiteral("NombreCuenta"));
    TField* cuenta = ARows.FindField(QStringLiteral("CuentaId"));
    if (!nombre || !cuenta)
        return;
    FormHelpers::forEachRow(ARows, [&] { ABox.Items().Add(nombre->AsString(), cuenta->AsString()); });
}

void fillPeriods(ImageComboBox& ABox, TClientDataSet& ARows, bool ALatestFirst)
{
    ABox.Items().Clear();
    QList<std::pair<int, QString>> periods;
    TField* id = ARows.Active() ? ARows.FindField(QStringLiteral("PeriodoId")) : nullptr;
    TField* nombre = ARows.Active() ? ARows.FindField(QStringLiteral("NombrePer")) : nullptr;
    if (id && nombre)
        FormHelpers::forEachRow(ARows, [&] { periods.append({int(id->AsInteger()), nombre->AsString()}); });
    if (ALatestFirst)
        std::stable_sort(periods.begin(), periods.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (periods.isEmpty()) {
        ABox.Items().Add(QStringLiteral("No hay periodos disponibles"), 0);
        return;
    }
    for (const auto& [periodo, texto] : periods)
        ABox.Items().Add(texto, periodo);
}

} // namespace ReconciliationLists
