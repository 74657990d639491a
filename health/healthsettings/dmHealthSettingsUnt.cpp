#include "health/healthsettings/dmHealthSettingsUnt.h"

#include "platform/data/ClientDataSet.h"

#include <QStringList>

#if __has_include("health/common/HealthChecks.h")
#include "health/common/HealthChecks.h"
#define HEALTHSETTINGS_SHARED_LEVELS 1
#endif

namespace {

#ifndef HEALTHSETTINGS_SHARED_LEVELS
// Until the shared health checks are in the tree.
void VerificarNivelesVinculacion(TClientDataSet& ANiveles)
{
    if (!ANiveles.Active())
        return;
    for (int n = 0; n <= 6; ++n) {
        const QString level = QString::number(n);
        if (ANiveles.Locate(QStringLiteral("NivelVinc"), level))
            continue;
        ANiveles.Append();
        ANiveles.FieldByName(QStringLiteral("NivelVinc"))->SetAsString(level);
        ANiveles.FieldByName(QStringLiteral("NombreNiv"))->SetAsString(level);
        ANiveles.Post();
    }
}
#endif

QList<DataSetSpec> tables()
{
    QList<DataSetSpec> out;
    for (const char* name : {"tbOpcion", "tbDatos", "tbRegistro", "tbTrabajo", "tbDetalle", "tbEmpresa", "tbUsuario",
                             "tbIngreso", "tbSede", "tbCuentas", "tbBodegas", "tbReps", "tbServicio", "tbPrecio",
                             "tbTarifa"})
        out.append(DataSetSpec{QString::fromLatin1(name), {}, {}, {}});
    return out;
}

} // namespace

TdmHealthSettings::TdmHealthSettings(QObject* AOwner) : ModuleData(AOwner, tables())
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
