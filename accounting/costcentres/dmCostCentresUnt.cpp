#include "accounting/costcentres/dmCostCentresUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"

namespace {

const CatalogDefaults kDefaults{.library = "COSTCENTRES.BPL", .serverClass = "TContable", .module = "COSTCENTRES"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

QList<DataSetSpec> tables()
{
    return {{.name = "tbProyectos", .beforePost = &TdmCostCentres::tbProyectosBeforePost},
            {.name = "tbProyectoFld", .fields = {TFieldDef("TipoGastoStr", ftString, 30)}},
            {.name = "tbProyecto"},
            {.name = "tbTrabajo"}};
}

} // namespace

TdmCostCentres::TdmCostCentres(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmCostCentres"));
    tbProyectos = dataset(QStringLiteral("tbProyectos"));
    tbProyectoFld = dataset(QStringLiteral("tbProyectoFld"));
    tbProyecto = dataset(QStringLiteral("tbProyecto"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
}

QString TdmCostCentres::tipoGastoStr(const QString& ATipoGasto)
{
    if (ATipoGasto == QLatin1String("A"))
        return QStringLiteral("Administración");
    if (ATipoGasto == QLatin1String("V"))
        return QStringLiteral("Ventas");
    if (ATipoGasto == QLatin1String("P"))
        return QStringLiteral("Producción");
    return QString();
}

void TdmCostCentres::tbProyectosBeforePost(TClientDataSet& DataSet)
{
    TField* texto = DataSet.FindField(QStringLiteral("TipoGastoStr"));
    const TField* codigo = DataSet.FindField(QStringLiteral("CodigoProy"));
    const TField* tipo = DataSet.FindField(QStringLiteral("TipoGasto"));
    if (!texto || !codigo || !codigo->AsString().contains(QLatin1Char('.')))
        return;
    texto->SetAsString(tipo ? tipoGastoStr(tipo->AsString()) : QString());
}

ModuleData* makeCostCentresData(QObject* owner)
{
    return new TdmCostCentres(owner);
}
