#include "admin/generalsettings/dmGeneralSettingsUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"

namespace {

// What the module's tables leave out: their forms open under the module's library,
// call the console's methods and ask their rights as "GENERALSETTINGS<option>".
const CatalogDefaults kGeneralSettingsDefaults{
    .library = "GENERALSETTINGS.BPL",
    .serverClass = "TConsole",
    .module = "GENERALSETTINGS",
};

QList<DataSetSpec> tables()
{
    QList<DataSetSpec> out;
    for (const char* name : {"tbOpcion", "tbDatos", "tbRegistro", "tbTrabajo", "tbCampos"})
        out.append(DataSetSpec{QString::fromLatin1(name), {}, {}, {}});
    out.append(DataSetSpec{QStringLiteral("tbDocsFld"), {{QStringLiteral("IndAnexo"), ftInteger}}, {}, {}});
    return out;
}

} // namespace

QUORLA_CATALOG_DEFAULTS(kGeneralSettingsDefaults);

TdmGeneralSettings::TdmGeneralSettings(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmGeneralSettings"));
    tbOpcion = dataset(QStringLiteral("tbOpcion"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbCampos = dataset(QStringLiteral("tbCampos"));
    tbDocsFld = dataset(QStringLiteral("tbDocsFld"));
}

ModuleData* makeGeneralSettingsData(QObject* owner)
{
    return new TdmGeneralSettings(owner);
}
