#pragma once
// The small health catalogues (beds, co-payments, annual parameters, regimes,
// objection types, flow-sheet groups and variables, vaccination plan): replies of
// the stand-in for their calls and the ways a user drives their lists and editors.
#include "health/healthsettings/tests/HealthSettingsFixture.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>

namespace hs {

inline const QStringList kCamaCols{"CamaId:I",  "CodigoCama:S10", "NombreCama", "CodigoHab:S10", "SedeId:I",
                                   "NombreSede", "UbicacionId:I",  "CodigoUbc:S10", "NombreUbc"};
inline const QStringList kCopagoCols{"PerAno:I", "Regimen:S2", "NivelVinc:S2", "Copago:F", "MaxCoPago:F", "CuotaMod:F"};
inline const QStringList kVacunaCols{"VacunaId:I",   "ProductoId:I", "CodigoProd:S20", "NombreProd",
                                     "NombreVacuna", "GrupoVacuna",  "EdadVacuna",     "Resolucion:S10",
                                     "DosisVacuna",  "OrdenId:I"};

class SmallCatalogs : public HealthSettingsFixture {
protected:
    // The one record of the latest save call of that method.
    QVariantMap savedRecord(const QString& classMethod) const
    {
        const QList<StandInRequest> all = calls(classMethod);
        if (all.isEmpty())
            return {};
        const QList<QVariantMap> rows = fd::tableRows(all.last().param(QStringLiteral("Registro")));
        return rows.isEmpty() ? QVariantMap() : rows.first();
    }
};

} // namespace hs
