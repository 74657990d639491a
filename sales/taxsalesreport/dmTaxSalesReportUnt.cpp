#include "sales/taxsalesreport/dmTaxSalesReportUnt.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "platform/data/ClientDataSet.h"

namespace {

TFieldDef taxText(const char* AName, int ASize)
{
    return {QLatin1String(AName), ftString, ASize};
}

TFieldDef taxTyped(const char* AName, TFieldType AType)
{
    return {QLatin1String(AName), AType};
}

// Appends every row of ASource to ATarget (fields of the same names), with the rate and
// amount of the sales-tax columns taken from the source's own.
void appendTaxes(TClientDataSet& ATarget, TClientDataSet& ASource, const QString& ARate, const QString& AAmount)
{
    if (!ASource.Active() || !ATarget.Active())
        return;
    for (ASource.First(); !ASource.Eof(); ASource.Next()) {
        ATarget.Append();
        for (int i = 0; i < ASource.FieldCount(); ++i) {
            TField* from = ASource.Fields(i);
            if (TField* to = ATarget.FindField(from->FieldName()))
                setFieldValue(from, to);
        }
        TField* rate = ASource.FindField(ARate);
        TField* amount = ASource.FindField(AAmount);
        if (TField* to = ATarget.FindField(QStringLiteral("TarifaIva")); to && rate)
            setFieldValue(rate, to);
        if (TField* to = ATarget.FindField(QStringLiteral("TotalIva")); to && amount)
            setFieldValue(amount, to);
        ATarget.Post();
    }
}

const QString kMatrixControl = QStringLiteral("cbIndMatrix");
const QString kMatrixProperty = QStringLiteral("Checked");

} // namespace

TdmTaxSalesReport::TdmTaxSalesReport(QObject* AOwner)
    : ModuleData(AOwner,
                 {{QStringLiteral("tbTrabajo")},
                  {QStringLiteral("tbInforme")},
                  {QStringLiteral("tbEmpresa")},
                  {QStringLiteral("tbPagos")},
                  {QStringLiteral("tbParams"),
                   {taxTyped("FechaIni", ftDateTime), taxTyped("PrefijoId", ftInteger), taxText("Prefijos", 120),
                    taxText("CuentaId", 20), taxTyped("FechaFin", ftDateTime), taxTyped("UsuarioId", ftInteger),
                    taxText("CodigoUsr", 60), taxText("NombreUsr", 120)}},
                  {QStringLiteral("tbResumen"),
                   {taxText("PuestoPC", 30), taxText("TipoDocId", 4), taxTyped("DocumentoIni", ftInteger),
                    taxTyped("DocumentoFin", ftInteger)}},
                  {QStringLiteral("tbAnuladas")},
                  {QStringLiteral("tbDetalle")},
                  {QStringLiteral("tbCuentas")},
                  {QStringLiteral("tbPrefijos")},
                  {QStringLiteral("tbInformeFld"), {taxText("NombreCuenta", 120), taxText("TipoImpto", 2)}},
                  {QStringLiteral("tbImpConsumo")},
                  {QStringLiteral("tbRetencion")},
                  {QStringLiteral("tbImpuestos")}})
{
    setObjectName(QStringLiteral("dmTaxSalesReport"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbPagos = dataset(QStringLiteral("tbPagos"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbResumen = dataset(QStringLiteral("tbResumen"));
    tbAnuladas = dataset(QStringLiteral("tbAnuladas"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbCuentas = dataset(QStringLiteral("tbCuentas"));
    tbPrefijos = dataset(QStringLiteral("tbPrefijos"));
    tbInformeFld = dataset(QStringLiteral("tbInformeFld"));
    tbImpConsumo = dataset(QStringLiteral("tbImpConsumo"));
    tbRetencion = dataset(QStringLiteral("tbRetencion"));
    tbImpuestos = dataset(QStringLiteral("tbImpuestos"));
}

namespace TaxSalesReport {

void appendTaxRows(TClientDataSet& AInforme, TClientDataSet& AConsumo, TClientDataSet& AImpuestos)
{
    appendTaxes(AInforme, AConsumo, QStringLiteral("TarifaCon"), QStringLiteral("TotalCon"));
    appendTaxes(AInforme, AImpuestos, QStringLiteral("TarifaIva"), QStringLiteral("SubTotal"));
}

bool matrixRemembered()
{
    return ReadFromRegister(kMatrixControl, kMatrixProperty) == QLatin1String("S");
}

void rememberMatrix(bool AChecked)
{
    SaveToRegister(kMatrixControl, kMatrixProperty, AChecked ? QStringLiteral("S") : QStringLiteral("N"));
}

} // namespace TaxSalesReport
