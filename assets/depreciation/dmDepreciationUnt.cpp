#include "assets/depreciation/dmDepreciationUnt.h"

#include "assets/common/PeriodNames.h"
#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"

namespace {

const CatalogDefaults kDefaults{.library = "DEPRECIATION.BPL", .serverClass = "TActivoFijo", .module = "DEPRECIATION"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

QList<DataSetSpec> tables()
{
    const auto calc = &TdmDepreciation::CamposCalculados;
    return {{.name = "tbDatos", .beforePost = calc},
            {.name = "tbTrabajo"},
            {.name = "tbPeriodo", .beforePost = calc},
            {.name = "tbLiquida", .beforePost = calc},
            {.name = "tbParams",
             .fields = {TFieldDef("CodigoAct", ftString, 8), TFieldDef("Depreciable", ftString, 1),
                        TFieldDef("Periodo", ftInteger), TFieldDef("PeriodoFin", ftInteger),
                        TFieldDef("Estado", ftString, 4), TFieldDef("TipoDocId", ftString, 4),
                        TFieldDef("Documento", ftInteger), TFieldDef("DocFinal", ftInteger)}},
            {.name = "tbDatosInf",
             .fields = {TFieldDef("NombrePerd", ftString, 20), TFieldDef("NumeroDoc", ftString, 20),
                        TFieldDef("ValorActIni", ftCurrency), TFieldDef("ValorActIniNif", ftCurrency)}},
            {.name = "tbLiquidaInf", .fields = {TFieldDef("ValorActIni", ftCurrency), TFieldDef("ValorActIniNif", ftCurrency)}},
            {.name = "tbPeriodoFld", .fields = {TFieldDef("NombrePer", ftString, 20)}}};
}

Currency money(TClientDataSet& ADataSet, const char* AField)
{
    const TField* f = ADataSet.FindField(QLatin1String(AField));
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

} // namespace

TdmDepreciation::TdmDepreciation(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmDepreciation"));
    const auto ds = [this](const char* name) { return dataset(QLatin1String(name)); };
    tbDatos = ds("tbDatos");
    tbTrabajo = ds("tbTrabajo");
    tbPeriodo = ds("tbPeriodo");
    tbLiquida = ds("tbLiquida");
    tbParams = ds("tbParams");
    tbDatosInf = ds("tbDatosInf");
    tbLiquidaInf = ds("tbLiquidaInf");
    tbPeriodoFld = ds("tbPeriodoFld");
}

void TdmDepreciation::CamposCalculados(TClientDataSet& DataSet)
{
    const TField* periodo = DataSet.FindField(QStringLiteral("PeriodoId"));
    for (const char* nombre : {"NombrePerd", "NombrePer"})
        if (TField* f = DataSet.FindField(QLatin1String(nombre)); f && periodo)
            f->SetAsString(AssetPeriods::periodName(periodo->AsString()));
    if (TField* f = DataSet.FindField(QStringLiteral("ValorActIni")))
        f->SetAsCurrency(money(DataSet, "ValorAct") + money(DataSet, "DeprMes"));
    if (TField* f = DataSet.FindField(QStringLiteral("ValorActIniNif")))
        f->SetAsCurrency(money(DataSet, "ValorActNIF") + money(DataSet, "DeprMesNIF"));
}

ColumnSpec Depreciation::montoColumn(const char* AField, const char* ACaption, int AWidth)
{
    return {.field = AField, .caption = QString::fromUtf8(ACaption), .format = QStringLiteral(",0.00;-,0.00"), .width = AWidth};
}

ModuleData* makeDepreciationData(QObject* owner)
{
    return new TdmDepreciation(owner);
}
