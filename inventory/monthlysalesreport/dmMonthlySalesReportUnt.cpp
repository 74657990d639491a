#include "inventory/monthlysalesreport/dmMonthlySalesReportUnt.h"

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

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbInforme"), {}, &TdmMonthlySalesReport::tbInformeBeforePost},
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbTrabajo")},
        {QStringLiteral("tbParams"),
         {typed("BodegaId", ftInteger), str("GrupoIni", 20),      str("GrupoFin", 20),        str("IndSaldo", 1),
          str("Detalle", 20),           str("Bodega", 1),         str("Grupo1", 30),          str("Condicion1", 50),
          str("TituloGrp1", 250),       str("CodClaIni1", 20),    str("CodClaFin1", 20),      str("CodClaIni2", 20),
          str("CodClaFin2", 20),        str("CodClaIni3", 20),    str("CodClaFin3", 20),      typed("FechaCorte", ftDateTime),
          str("NombreBod", 120),        str("NombreGrpI", 120),   str("NombreGrpF", 120),     str("OrdGrup", 1)}},
        {QStringLiteral("tbInformeFld"), {typed("ValorTotal", ftCurrency), typed("ventastotal", ftCurrency)}},
        {QStringLiteral("tbsalidas")},
        {QStringLiteral("tbentradas")},
    };
}

Currency amount(const TClientDataSet& ARow, const QString& AField)
{
    TField* f = ARow.FindField(AField);
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

} // namespace

TdmMonthlySalesReport::TdmMonthlySalesReport(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmMonthlySalesReport"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbInformeFld = dataset(QStringLiteral("tbInformeFld"));
    tbsalidas = dataset(QStringLiteral("tbsalidas"));
    tbentradas = dataset(QStringLiteral("tbentradas"));
    tbParams->Append();
    tbParams->Post();
}

void TdmMonthlySalesReport::tbInformeBeforePost(TClientDataSet& ARow)
{
    if (TField* valor = ARow.FindField(QStringLiteral("valorTotal")))
        valor->SetAsCurrency(amount(ARow, QStringLiteral("Cantidad"))
                                 .times(amount(ARow, QStringLiteral("CostoProm")), Currency::Rounding::HalfEven));
    if (TField* total = ARow.FindField(QStringLiteral("ventastotal"))) {
        Currency sum;
        for (int n = 0; n <= 5; ++n)
            sum = sum + amount(ARow, QStringLiteral("ventas") + QString::number(n));
        total->SetAsCurrency(sum);
    }
}
