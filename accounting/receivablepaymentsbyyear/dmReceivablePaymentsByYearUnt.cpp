#include "accounting/receivablepaymentsbyyear/dmReceivablePaymentsByYearUnt.h"

#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> table()
{
    using D = TdmReceivablePaymentsByYear;
    // The parameter record, in the order the server reads it.
    return {{.name = "tbParams",
             .fields = {{"TerceroId", ftInteger},
                        {"NumeroNit", ftString, 15},
                        {"NombreTerc", ftString, 80},
                        {"AgenteId", ftInteger},
                        {"NitAgente", ftString, 15},
                        {"NombreAgen", ftString, 80},
                        {"Cartera", ftInteger},
                        {"TipoDocId", ftString, 250},
                        {"NombreTipoDc", ftString, 60},
                        {"FechaIni", ftDateTime},
                        {"FechaFin", ftDateTime},
                        {"ResTercero", ftString, 20},
                        {"CuentaId", ftString, 16},
                        {"Detalle", ftInteger},
                        {"Vencimiento", ftDateTime},
                        {"Estado", ftString, 2}}},
            {.name = "tbInforme", .beforePost = D::tbInformeBeforePost},
            {.name = "tbDatosFld", .fields = {{"PerAno", ftInteger}, {"PerMes", ftInteger}}},
            {.name = "tbEmpresa"},
            {.name = "tbTrabajo"}};
}

} // namespace

TdmReceivablePaymentsByYear::TdmReceivablePaymentsByYear(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmReceivablePaymentsByYear"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbDatosFld = dataset(QStringLiteral("tbDatosFld"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
}

void TdmReceivablePaymentsByYear::tbInformeBeforePost(TClientDataSet& ARow)
{
    const TField* periodo = ARow.FindField(QStringLiteral("PeriodoId"));
    TField* ano = ARow.FindField(QStringLiteral("PerAno"));
    TField* mes = ARow.FindField(QStringLiteral("PerMes"));
    if (!ano || !mes)
        return;
    // A row without a period has no year nor month.
    if (!periodo || periodo->IsNull()) {
        ano->Clear();
        mes->Clear();
        return;
    }
    const qint64 yyyymm = periodo->AsLargeInt();
    ano->SetAsInteger(int(yyyymm / 100));
    mes->SetAsInteger(int(yyyymm % 100));
}
