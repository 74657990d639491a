#include "payroll/incomecertificate/dmIncomeCertificateUnt.h"

#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbParams"),
         {{QStringLiteral("Anio"), ftInteger},
          {QStringLiteral("PerAno"), ftInteger},
          {QStringLiteral("TerceroId"), ftInteger},
          {QStringLiteral("ContratoId"), ftInteger}}},
        {QStringLiteral("tbInforme")},
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbTrabajo")},
    };
}

} // namespace

TdmIncomeCertificate::TdmIncomeCertificate(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmIncomeCertificate"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
}
