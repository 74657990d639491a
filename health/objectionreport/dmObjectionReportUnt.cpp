#include "health/objectionreport/dmObjectionReportUnt.h"

#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> tables()
{
    const auto text = [](const char* name, int size) { return TFieldDef(QLatin1String(name), ftString, size); };
    const auto whole = [](const char* name) { return TFieldDef(QLatin1String(name), ftInteger); };
    const auto date = [](const char* name) { return TFieldDef(QLatin1String(name), ftDateTime); };
    return {
        {QStringLiteral("tbParams"),
         {text("Informe", 3), whole("SedeId"), text("CodigoSede", 20), text("NombreSede", 150), whole("ContratoId"),
          text("ContratoNro", 120), date("FechaIni"), date("FechaFin"), whole("EntidadId"), text("CodigoFdo", 10),
          text("NombreFdo", 250), text("Estado", 2), whole("Formato"), whole("RadicaId"), text("Radicado", 20),
          text("Descripcion", 500), TFieldDef(QStringLiteral("Facturas"), ftMemo), text("TipoDocId", 6),
          text("CausaEstado", 20), whole("TerceroId")}},
        {QStringLiteral("tbInforme"), {}, &TdmObjectionReport::tbInformeBeforePost},
        {QStringLiteral("tbInformefld"), {text("Factura", 20)}},
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbTrabajo")},
    };
}

} // namespace

TdmObjectionReport::TdmObjectionReport(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmObjectionReport"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbInformefld = dataset(QStringLiteral("tbInformefld"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams->Append();
    tbParams->Post();
}

void TdmObjectionReport::tbInformeBeforePost(TClientDataSet& DataSet)
{
    TField* factura = DataSet.FindField(QStringLiteral("Factura"));
    const TField* tipo = DataSet.FindField(QStringLiteral("TipoDocId"));
    const TField* documento = DataSet.FindField(QStringLiteral("Documento"));
    if (!factura || !tipo || tipo->AsString().isEmpty())
        return;
    factura->SetAsString(tipo->AsString() + (documento ? documento->AsString() : QString()));
}

ModuleData* makeObjectionReportData(QObject* owner)
{
    return new TdmObjectionReport(owner);
}
