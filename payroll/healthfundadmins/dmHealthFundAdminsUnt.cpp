#include "payroll/healthfundadmins/dmHealthFundAdminsUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"

namespace {

const CatalogDefaults kDefaults{.library = "HEALTHFUNDADMINS.BPL", .serverClass = "TNomina", .module = "HEALTHFUNDADMINS"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

QList<DataSetSpec> tables()
{
    return {{.name = "tbFondo"},    {.name = "tbRegistro"}, {.name = "tbReps"},    {.name = "tbServicio"},
            {.name = "tbContable"}, {.name = "tbCobros"},   {.name = "tbTrabajo"},
            {.name = "tbTipoFdo", .fields = {TFieldDef("TipoFdoId", ftString, 3), TFieldDef("NombreTFdo", ftString, 50)}}};
}

} // namespace

const TipoFondo kTiposFondo[6] = {{"EPS", "Entidad Prestadora Salud", "Entidad Prestadora de Salud"},
                                  {"AFP", "Fondo de Pensiones", "Fondo de Pensiones"},
                                  {"CES", "Fondo de Cesantias", "Fondo de Cesantias"},
                                  {"CCF", "Caja Compensación Familiar", "Caja Compensación Familiar"},
                                  {"ARP", "Riesgos Profesionales", "Riesgos Profesionales"},
                                  {"FIS", "Entidades Parafiscales", "Entidades Parafiscales"}};

TdmHealthFundAdmins::TdmHealthFundAdmins(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmHealthFundAdmins"));
    tbFondo = dataset(QStringLiteral("tbFondo"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbReps = dataset(QStringLiteral("tbReps"));
    tbServicio = dataset(QStringLiteral("tbServicio"));
    tbContable = dataset(QStringLiteral("tbContable"));
    tbCobros = dataset(QStringLiteral("tbCobros"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbTipoFdo = dataset(QStringLiteral("tbTipoFdo"));
    for (const TipoFondo& t : kTiposFondo)
        tbTipoFdo->AppendRecord({QLatin1String(t.codigo), QString::fromUtf8(t.nombre)});
    tbTipoFdo->First();
}

QString TdmHealthFundAdmins::nombreTipo(const QString& ATipoFondo)
{
    for (const TipoFondo& t : kTiposFondo)
        if (ATipoFondo == QLatin1String(t.codigo))
            return QString::fromUtf8(t.nombre);
    return QString();
}

QString TdmHealthFundAdmins::modulo(const QString& AModulo)
{
    const QString m = AModulo.trimmed();
    return m.compare(QStringLiteral("SALUD"), Qt::CaseInsensitive) == 0 ? QStringLiteral("HSP") : m;
}

ModuleData* makeHealthFundAdminsData(QObject* owner)
{
    return new TdmHealthFundAdmins(owner);
}
