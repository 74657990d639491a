#include "inventory/stockreport/dmStockReportUnt.h"

#include "platform/data/ClientDataSet.h"

namespace {

using R = Currency::Rounding;

TFieldDef str(const char* AName, int ASize)
{
    return {QLatin1String(AName), ftString, ASize};
}

TFieldDef typed(const char* AName, TFieldType AType)
{
    return {QLatin1String(AName), AType};
}

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbInforme"), {}, &TdmStockReport::tbInformeBeforePost},
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbTrabajo")},
        // Every report of the module sends the whole record; the fields a report does
        // not fill travel empty.
        {QStringLiteral("tbParams"),
         {typed("BodegaId", ftInteger),     str("GrupoIni", 20),      str("GrupoFin", 20),
          str("IndSaldo", 1),               str("Detalle", 20),       str("Bodega", 1),
          str("Grupo1", 30),                str("Condicion1", 50),    str("TituloGrp1", 250),
          str("Grupo2", 30),                str("Condicion2", 50),    str("TituloGrp2", 250),
          str("CodClaIni1", 20),            str("CodClaFin1", 20),    str("CodClaIni2", 20),
          str("CodClaFin2", 20),            str("CodClaIni3", 20),    str("CodClaFin3", 20),
          typed("FechaCorte", ftDateTime),  str("NombreBod", 120),    str("NombreGrpI", 120),
          str("NombreGrpF", 120),           str("ProdIni", 20),       str("ProdFin", 20),
          str("OrdGrup", 1),                typed("HistoriaId", ftInteger), typed("SedeId", ftInteger),
          typed("UbicacionId", ftInteger),  typed("FechaIni", ftDate), typed("FechaFin", ftDate),
          str("Consolidado", 2),
          typed("CarpetaId", ftInteger),    typed("UsuarioId", ftInteger), str("Bodegas", 250),
          typed("PrecioId", ftInteger),     str("LoteNro", 20),       str("IndFecVen", 1),
          str("FamiliaIni", 20),            str("FamiliaFin", 20),    str("NombreFmlI", 120),
          str("NombreFmlF", 120),           str("Estado", 2),         str("IndCompra", 1),
          str("IndBodega", 1),              str("NomBodegas", 500),   str("AgrupadoPor", 200),
          str("AgrupadoDos", 200),          str("ValorizarA", 200),   str("NomProdIni", 200),
          str("NomProdFin", 200),           str("TipoDocId", 4),      typed("Documento", ftInteger),
          typed("DocFinal", ftInteger),     str("Soporte", 20),       str("NomPeriodo", 120),
          str("MostrarInact", 1),           str("Resumido", 1)}},
        // The client columns added to every result.
        {QStringLiteral("tbInformeFld"),
         {typed("ValorTotal", ftCurrency), typed("Cantidad2", ftCurrency), typed("Cantidad3", ftCurrency),
          typed("vcantidad3", ftCurrency), typed("vcantidad2", ftCurrency), typed("vcantidad1", ftCurrency)}},
        {QStringLiteral("tbsalidas")},
        {QStringLiteral("tbentradas")},
        {QStringLiteral("tbPeriodo")},
        {QStringLiteral("tbEmpresaCl")},
    };
}

Currency amount(TClientDataSet& ARow, const char* AField)
{
    TField* f = ARow.FindField(QLatin1String(AField));
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

void putAmount(TClientDataSet& ARow, const char* AField, Currency AValue)
{
    if (TField* f = ARow.FindField(QLatin1String(AField)))
        f->SetAsCurrency(AValue);
}

// u = what is split by the factor F1: its whole part and what remains in inventory units.
void splitSecond(Currency AInUnits, Currency AFactor1, StockUnits& AOut)
{
    const Currency u = AInUnits.dividedBy(AFactor1, R::HalfEven);
    AOut.whole2 = Currency::fromInt(u.truncated());
    AOut.cantidad2 = u.roundTo(2, R::HalfEven);
    AOut.rest = (u - AOut.whole2).times(AFactor1, R::HalfEven);
}

} // namespace

StockUnits splitStockUnits(Currency AQuantity, Currency AFactor1, Currency AFactor2)
{
    StockUnits out;
    const Currency zero;
    if (AFactor2 > zero) {
        const Currency t = AQuantity.dividedBy(AFactor2, R::HalfEven);
        out.cantidad3 = t.roundTo(2, R::HalfEven);
        out.whole3 = Currency::fromInt(t.truncated());
        const Currency rest = (t - out.whole3).times(AFactor2, R::HalfEven);
        if (AFactor1 > zero)
            splitSecond(rest, AFactor1, out);
        else
            out.rest = rest;
    } else if (AFactor1 > zero) {
        splitSecond(AQuantity, AFactor1, out);
    } else {
        out.rest = AQuantity;
    }
    return out;
}

TdmStockReport::TdmStockReport(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmStockReport"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbInformeFld = dataset(QStringLiteral("tbInformeFld"));
    tbsalidas = dataset(QStringLiteral("tbsalidas"));
    tbentradas = dataset(QStringLiteral("tbentradas"));
    tbPeriodo = dataset(QStringLiteral("tbPeriodo"));
    tbEmpresaCl = dataset(QStringLiteral("tbEmpresaCl"));
    tbParams->Append();
    tbParams->Post();
}

void TdmStockReport::tbInformeBeforePost(TClientDataSet& ARow)
{
    if (ARow.FindField(QStringLiteral("ValorTotal")) && ARow.FindField(QStringLiteral("CostoProm")))
        putAmount(ARow, "ValorTotal", amount(ARow, "Cantidad").times(amount(ARow, "CostoProm"), R::HalfEven));

    if (TField* ubc = ARow.FindField(QStringLiteral("NombreUbc")); ubc && ubc->AsString().isEmpty()) {
        TField* codCar = ARow.FindField(QStringLiteral("CodigoCar"));
        TField* nomCar = ARow.FindField(QStringLiteral("NombreCar"));
        if (TField* codUbc = ARow.FindField(QStringLiteral("CodigoUbc")))
            codUbc->SetAsString(codCar ? codCar->AsString() : QString());
        ubc->SetAsString(nomCar ? nomCar->AsString() : QString());
    }

    if (!ARow.FindField(QStringLiteral("FactorAlt1")))
        return;
    const StockUnits units =
        splitStockUnits(amount(ARow, "Cantidad"), amount(ARow, "FactorAlt1"), amount(ARow, "FactorAlt2"));
    if (units.cantidad3)
        putAmount(ARow, "Cantidad3", *units.cantidad3);
    if (units.cantidad2)
        putAmount(ARow, "Cantidad2", *units.cantidad2);
    putAmount(ARow, "vcantidad3", units.whole3);
    putAmount(ARow, "vcantidad2", units.whole2);
    putAmount(ARow, "vcantidad1", units.rest);
}
