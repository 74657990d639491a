#include "inventory/stockinquiry/dmStockInquiryUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"

namespace {

// What the module's tables leave out: its forms open under the module's library, call the
// inventory server class and ask their rights on the module.
const CatalogDefaults kDefaults{.library = "STOCKINQUIRY.BPL", .serverClass = "TInventar", .module = "STOCKINQUIRY"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

QList<DataSetSpec> tables()
{
    return {{.name = "tbDatos"},
            {.name = "tbParams",
             .fields = {{"BodegaId", ftInteger},
                        {"Bodegas", ftString, 50},
                        {"ProductoId", ftInteger},
                        {"FamiliaId", ftInteger},
                        {"NombreProd", ftString, 50},
                        {"IndSaldo", ftString, 1},
                        {"Registros", ftInteger},
                        {"PeriodoIni", ftInteger},
                        {"PeriodoFin", ftInteger},
                        {"GrupoIni", ftString, 20},
                        {"GrupoFin", ftString, 20},
                        {"FechaIni", ftDateTime},
                        {"FechaFin", ftDateTime}}},
            {.name = "tbBodega"},
            {.name = "tbFamilia"},
            {.name = "tbTrabajo"},
            {.name = "tbDatosFld",
             .fields = {{"CodigoBod", ftString, 10},
                        {"NombreBod", ftString, 120},
                        {"CodigoFam", ftString, 10},
                        {"NombreFam", ftString, 120},
                        {"Disponible", ftCurrency},
                        {"SaldoPed", ftCurrency}}},
            {.name = "tbDetalle"},
            {.name = "tbMovtoFld",
             .fields = {{"EntradaCalc", ftCurrency},
                        {"SalidaCalc", ftCurrency},
                        {"CostoUnd", ftCurrency},
                        {"ValorUnd", ftCurrency},
                        {"CostoNalUnd", ftCurrency},
                        {"Entrada", ftCurrency},
                        {"Salida", ftCurrency},
                        {"NumeroDoc", ftString, 30}}},
            {.name = "tbPeriodo"},
            {.name = "tbInforme", .beforePost = &TdmStockInquiry::tbInformeBeforePost}};
}

Currency amount(TClientDataSet& ARow, const char* AField)
{
    TField* f = ARow.FindField(QLatin1String(AField));
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

void put(TClientDataSet& ARow, const char* AField, Currency AValue)
{
    if (TField* f = ARow.FindField(QLatin1String(AField)))
        f->SetAsCurrency(AValue);
}

void putText(TClientDataSet& ARow, const char* AField, const QString& AValue)
{
    if (TField* f = ARow.FindField(QLatin1String(AField)))
        f->SetAsString(AValue);
}

// The row of that id in a side table, found by key unless it is the current one.
bool locate(TClientDataSet* ATable, const char* AKey, int AId)
{
    if (!ATable || !ATable->Active() || ATable->IsEmpty())
        return false;
    TField* key = ATable->FindField(QLatin1String(AKey));
    if (!key)
        return false;
    if (!ATable->Eof() && key->AsInteger() == AId)
        return true;
    return ATable->Locate(QLatin1String(AKey), AId);
}

QString text(TClientDataSet* ATable, const char* AField)
{
    TField* f = ATable->FindField(QLatin1String(AField));
    return f ? f->AsString() : QString();
}

} // namespace

TdmStockInquiry::TdmStockInquiry(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmStockInquiry"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbBodega = dataset(QStringLiteral("tbBodega"));
    tbFamilia = dataset(QStringLiteral("tbFamilia"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbDatosFld = dataset(QStringLiteral("tbDatosFld"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbMovtoFld = dataset(QStringLiteral("tbMovtoFld"));
    tbPeriodo = dataset(QStringLiteral("tbPeriodo"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbDatos->BeforePost = [this](TClientDataSet& ARow) { tbDatosBeforePost(ARow); };
}

void TdmStockInquiry::tbDatosBeforePost(TClientDataSet& ARow)
{
    if (!ARow.FindField(QStringLiteral("Disponible")))
        return;
    const Currency comprometido = amount(ARow, "BodegaAPed");
    put(ARow, "Disponible", amount(ARow, "Cantidad") - comprometido);
    put(ARow, "SaldoPed", amount(ARow, "Pedidos") - comprometido);
    if (TField* familia = ARow.FindField(QStringLiteral("FamiliaId"))) {
        if (locate(tbFamilia, "FamiliaId", familia->AsInteger())) {
            putText(ARow, "CodigoFam", text(tbFamilia, "CodigoFam"));
            putText(ARow, "NombreFam", text(tbFamilia, "NombreFam"));
        }
    }
    if (TField* bodega = ARow.FindField(QStringLiteral("BodegaId"))) {
        const bool found = locate(tbBodega, "BodegaId", bodega->AsInteger());
        putText(ARow, "CodigoBod", found ? text(tbBodega, "CodigoBod") : QString());
        putText(ARow, "NombreBod", found ? text(tbBodega, "NombreBod") : QString());
    }
}

void TdmStockInquiry::tbInformeBeforePost(TClientDataSet& ARow)
{
    const Currency cantidad = amount(ARow, "CantidadInv");
    TField* tipo = ARow.FindField(QStringLiteral("TipoMovito"));
    put(ARow, tipo && tipo->AsString() == QLatin1String("S") ? "Salida" : "Entrada", cantidad);
    if (cantidad > Currency())
        put(ARow, "CostoUnd", amount(ARow, "CostoMov").dividedBy(cantidad, Currency::Rounding::HalfEven));
    TField* traslado = ARow.FindField(QStringLiteral("TrasladoId"));
    if (traslado && !traslado->IsNull() && traslado->AsInteger() != 0) {
        putText(ARow, "NumeroDoc", QStringLiteral("TR -") + traslado->AsString());
    } else {
        TField* tipoDoc = ARow.FindField(QStringLiteral("TipoDocId"));
        TField* documento = ARow.FindField(QStringLiteral("Documento"));
        putText(ARow, "NumeroDoc", (tipoDoc ? tipoDoc->AsString() : QString()) + QLatin1Char('-')
                                       + (documento ? documento->AsString() : QString()));
    }
}

ModuleData* makeStockInquiryData(QObject* owner)
{
    return new TdmStockInquiry(owner);
}
