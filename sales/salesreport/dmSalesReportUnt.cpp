#include "sales/salesreport/dmSalesReportUnt.h"

#include "platform/data/ClientDataSet.h"

namespace {

TFieldDef str(const char* AName, int ASize)
{
    return {QLatin1String(AName), ftString, ASize};
}

TFieldDef typed(const char* AName, TFieldType AType)
{
    return {QLatin1String(AName), AType};
}

QList<TFieldDef> strings(std::initializer_list<const char*> ANames, int ASize)
{
    QList<TFieldDef> out;
    for (const char* n : ANames)
        out << str(n, ASize);
    return out;
}

QList<TFieldDef> currencies(std::initializer_list<const char*> ANames)
{
    QList<TFieldDef> out;
    for (const char* n : ANames)
        out << typed(n, ftCurrency);
    return out;
}

// The filter record every sales report sends whole; a report leaves empty what it does
// not filter by.
QList<TFieldDef> params()
{
    QList<TFieldDef> f{typed("FechaIni", ftDateTime), typed("FechaFin", ftDateTime), str("Bodegas", 250),
                       str("TiposDoc", 400),          typed("TerceroId", ftInteger), typed("AgenteId", ftInteger),
                       typed("CreadorId", ftInteger)};
    for (int n = 1; n <= 3; ++n) {
        const QString s = QString::number(n);
        f << TFieldDef{QStringLiteral("Grupo") + s, ftString, 30} << TFieldDef{QStringLiteral("Condicion") + s, ftString, 50}
          << TFieldDef{QStringLiteral("TituloGrp") + s, ftString, 250};
    }
    f << str("Bodega", 1) << str("Detalle", 1) << str("GrupoIni", 30) << str("GrupoFin", 30)
      << typed("BodegaId", ftInteger) << str("CodigoBod", 4) << str("NombreBod", 120);
    f << strings({"CodClaIni1", "CodClaFin1", "CodClaIni2", "CodClaFin2", "CodClaIni3", "CodClaFin3"}, 20);
    f << strings({"NomClaIni1", "NomClaFin1", "NomClaIni2", "NomClaFin2", "NomClaIni3", "NomClaFin3", "NombreGrpI",
                  "NombreGrpF"},
                 120);
    f << str("IndSaldo", 1) << str("CodigoProdIni", 20) << str("CodigoProdFin", 20) << str("NombreProdIni", 340)
      << str("NombreProdFin", 340);
    f << strings({"CodClaTerIni1", "CodClaTerIni2", "CodClaTerIni3", "CodClaTerIni4", "CodClaTerFin1", "CodClaTerFin2",
                  "CodClaTerFin3", "CodClaTerFin4"},
                 20);
    f << str("Prefijos", 250) << typed("CiudadId", ftInteger);
    f << strings({"NomBodegas", "NomPrefijos", "NomTiposDoc"}, 500);
    f << strings({"NomTercero", "NomAgente", "NomCreador", "NomCiudad", "Informe", "AgrupadoPor1", "AgrupadoPor2"}, 200);
    f << str("Formato", 1) << str("Resumido", 1) << typed("ProyectoId", ftInteger) << str("NombreProy", 120)
      << str("CodigoProy", 12) << typed("TransporteId", ftInteger) << str("nomTransporte", 200)
      << typed("FormaPagId", ftInteger);
    return f;
}

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbInforme"), {}, {}, &TdmSalesReport::tbInformeAfterOpen},
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbTrabajo")},
        {QStringLiteral("tbVtaCliFld"),
         currencies({"Participa", "PartAcum", "ValorComision", "ValorComGrupo", "ValorComProd", "PorcDescuento"})},
        {QStringLiteral("tbPagos")},
        {QStringLiteral("tbParams"), params()},
        {QStringLiteral("tbTiposIva")},
        {QStringLiteral("tbEmpresaIn")},
        {QStringLiteral("tbInformePrf"), currencies({"TotalFac", "PrecioUnd", "ItemsXDoc", "TotalFacDoc", "PorcDcto"})},
    };
}

} // namespace

TdmSalesReport::TdmSalesReport(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmSalesReport"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbVtaCliFld = dataset(QStringLiteral("tbVtaCliFld"));
    tbPagos = dataset(QStringLiteral("tbPagos"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbTiposIva = dataset(QStringLiteral("tbTiposIva"));
    tbEmpresaIn = dataset(QStringLiteral("tbEmpresaIn"));
    tbInformePrf = dataset(QStringLiteral("tbInformePrf"));
    tbParams->Append();
    tbParams->Post();
}

void TdmSalesReport::applyRowRules(TClientDataSet& ARow, SalesReport::Kind AKind, bool ACanSeeCost)
{
    using namespace SalesReport;
    const auto& names = fieldNames();
    std::array<TField*, FieldCount> fields{};
    Row row;
    for (int i = 0; i < FieldCount; ++i) {
        fields[i] = ARow.FindField(names[i]);
        if (fields[i]) {
            row.has.set(i);
            if (!fields[i]->IsNull())
                row.value[i] = fields[i]->AsCurrency();
        }
    }
    if (TField* f = ARow.FindField(QStringLiteral("Estado")))
        row.estado = f->AsString();
    if (TField* f = ARow.FindField(QStringLiteral("Alcance")))
        row.alcance = f->AsString();
    SalesReport::applyRowRules(row, AKind, ACanSeeCost);
    for (int i = 0; i < FieldCount; ++i)
        if (row.assigned[i])
            fields[i]->SetAsCurrency(row.value[i]);
}

namespace {

Currency amount(TClientDataSet& ARow, const QString& AField)
{
    TField* f = ARow.FindField(AField);
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

} // namespace

void TdmSalesReport::generarParticipacionVenta(TClientDataSet& AData, bool ACommission)
{
    if (!AData.Active())
        return;
    AData.AddIndex(QStringLiteral("Participa"), QStringLiteral("TotalFac"), ixDescending);
    AData.SetIndexName(QStringLiteral("Participa"));
    const QString total = QStringLiteral("TotalFac");
    QList<Currency> values;
    for (AData.First(); !AData.Eof(); AData.Next())
        values << amount(AData, total);
    const QList<SalesReport::Share> shares = SalesReport::shares(values);
    TField* comision = AData.FindField(QStringLiteral("ValorComision"));
    int i = 0;
    for (AData.First(); !AData.Eof() && i < shares.size(); AData.Next(), ++i) {
        AData.Edit();
        AData.FieldByName(QStringLiteral("Participa"))->SetAsCurrency(shares.at(i).share);
        AData.FieldByName(QStringLiteral("PartAcum"))->SetAsCurrency(shares.at(i).cumulative);
        if (comision)
            comision->SetAsCurrency(ACommission ? SalesReport::commission(amount(AData, QStringLiteral("SubTotal")),
                                                                          amount(AData, QStringLiteral("comision")))
                                                : Currency());
        AData.Post();
    }
    AData.First();
}

void TdmSalesReport::computePrefixRow(TClientDataSet& ARow)
{
    const SalesReport::PrefixRow row =
        SalesReport::prefixRow(amount(ARow, QStringLiteral("SubTotal")), amount(ARow, QStringLiteral("Descuento")),
                               amount(ARow, QStringLiteral("Cantidad")), amount(ARow, QStringLiteral("Documentos")));
    const auto put = [&ARow](const char* AField, const std::optional<Currency>& AValue) {
        TField* f = ARow.FindField(QLatin1String(AField));
        if (!f)
            return;
        if (AValue)
            f->SetAsCurrency(*AValue);
        else
            f->Clear();
    };
    put("SubTotal", row.subTotal);
    put("TotalFac", row.totalFac);
    put("PrecioUnd", row.precioUnd);
    put("ItemsXDoc", row.itemsXDoc);
    put("TotalFacDoc", row.totalFacDoc);
    put("PorcDcto", row.porcDcto);
}

void TdmSalesReport::tbInformeAfterOpen(TClientDataSet& AData)
{
    if (TField* f = AData.FindField(QStringLiteral("NuevoSal")))
        f->SetDisplayFormat(QStringLiteral("#,##0.00"));
}
