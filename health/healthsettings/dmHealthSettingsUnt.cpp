#include "health/healthsettings/dmHealthSettingsUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "health/common/HealthChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"

#include <QStringList>

TdmHealthSettings::TdmHealthSettings(QObject* AOwner)
    : ModuleData(AOwner, {"tbOpcion", "tbDatos", "tbRegistro", "tbTrabajo", "tbDetalle", "tbEmpresa", "tbUsuario",
                          "tbIngreso", "tbSede", "tbCuentas", "tbBodegas", "tbReps", "tbServicio", "tbPrecio",
                          "tbTarifa"})
{
    setObjectName(QStringLiteral("dmHealthSettings"));
    tbOpcion = dataset(QStringLiteral("tbOpcion"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbUsuario = dataset(QStringLiteral("tbUsuario"));
    tbIngreso = dataset(QStringLiteral("tbIngreso"));
    tbSede = dataset(QStringLiteral("tbSede"));
    tbCuentas = dataset(QStringLiteral("tbCuentas"));
    tbBodegas = dataset(QStringLiteral("tbBodegas"));
    tbReps = dataset(QStringLiteral("tbReps"));
    tbServicio = dataset(QStringLiteral("tbServicio"));
    tbPrecio = dataset(QStringLiteral("tbPrecio"));
    tbTarifa = dataset(QStringLiteral("tbTarifa"));
}

void TdmHealthSettings::VerificarNivelesVinculacion(TClientDataSet* ANiveles)
{
    if (ANiveles)
        ::VerificarNivelesVinculacion(*ANiveles);
}

ModuleData* makeHealthSettingsData(QObject* owner)
{
    return new TdmHealthSettings(owner);
}

void requireWholeNumber(CatalogEditorForm& AForm, const QString& AControl, const QString& AMessage)
{
    VerificarEntero(qobject_cast<CalcEdit*>(AForm.control(AControl)), AMessage, std::nullopt);
}
