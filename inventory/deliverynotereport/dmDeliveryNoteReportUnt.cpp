#include "inventory/deliverynotereport/dmDeliveryNoteReportUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"

namespace {

TFieldDef dnText(const char* AName, int ASize)
{
    return {QLatin1String(AName), ftString, ASize};
}

TFieldDef dnTyped(const char* AName, TFieldType AType)
{
    return {QLatin1String(AName), AType};
}

// The one record both reports send whole, every field included (the ones a report does
// not fill travel empty).
QList<TFieldDef> paramsFields()
{
    return {dnTyped("FechaIni", ftDateTime), dnTyped("FechaFin", ftDateTime), dnText("Bodegas", 100),
            dnTyped("TerceroId", ftInteger), dnTyped("AgenteId", ftInteger),  dnTyped("CreadorId", ftInteger),
            dnText("Grupo1", 30),             dnText("Condicion1", 50),        dnText("TituloGrp1", 250),
            dnText("Grupo2", 30),             dnText("Condicion2", 50),        dnText("TituloGrp2", 250),
            dnText("Grupo3", 30),             dnText("Condicion3", 50),        dnText("TituloGrp3", 250),
            dnText("Bodega", 1),              dnText("Detalle", 1),            dnText("GrupoIni", 30),
            dnText("GrupoFin", 30),           dnTyped("BodegaId", ftInteger),  dnText("NombreBod", 120),
            dnText("CodClaIni1", 20),         dnText("CodClaFin1", 20),        dnText("CodClaIni2", 20),
            dnText("CodClaFin2", 20),         dnText("CodClaIni3", 20),        dnText("CodClaFin3", 20),
            dnText("NombreGrpI", 120),        dnText("NombreGrpF", 120),       dnText("IndSaldo", 1),
            dnText("CodigoProdIni", 20),      dnText("CodigoProdFin", 20),     dnText("Resumen", 1),
            dnTyped("PeriodoId", ftInteger),  dnText("DetalleBod", 1),         dnText("Estado", 1)};
}

Currency dnAmount(TClientDataSet& ARow, const QString& AField)
{
    TField* f = ARow.FindField(AField);
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

} // namespace

namespace DeliveryNoteReport {

QString sortOrder(bool AProductReport, bool ASummary, bool AIncoming)
{
    QString order;
    const auto add = [&order](const char* AField) {
        const QString part = QLatin1String(AField) + QLatin1Char(';');
        if (!order.contains(part))
            order += part;
    };
    if (AProductReport)
        add("CodigoProd");
    if (!ASummary) {
        add("FechaMov");
        add("TrasladoId");
    } else if (!AProductReport) {
        add("NumeroNit");
    }
    // Incoming notes are known by their type and number.
    if (AIncoming)
        order.replace(QStringLiteral("TrasladoId;"), QStringLiteral("TipoDocId;Documento;"));
    return order;
}

void applyBalance(TClientDataSet& ARow)
{
    TField* saldo = ARow.FindField(QStringLiteral("Saldo"));
    if (!saldo || !ARow.FindField(QStringLiteral("Cantidad")))
        return;
    saldo->SetAsCurrency(dnAmount(ARow, QStringLiteral("Cantidad")) -
                         (dnAmount(ARow, QStringLiteral("Devuelto")) + dnAmount(ARow, QStringLiteral("Facturado"))));
}

} // namespace DeliveryNoteReport

TdmDeliveryNoteReport::TdmDeliveryNoteReport(QObject* AOwner)
    : ModuleData(AOwner, {{QStringLiteral("tbTrabajo")},
                          {QStringLiteral("tbInforme")},
                          {QStringLiteral("tbEmpresa")},
                          {QStringLiteral("tbPeriodo")},
                          {QStringLiteral("tbRemisionesFld"), {dnTyped("Saldo", ftCurrency)}},
                          {QStringLiteral("tbParams"), paramsFields()}})
{
    setObjectName(QStringLiteral("dmDeliveryNoteReport"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbPeriodo = dataset(QStringLiteral("tbPeriodo"));
    tbRemisionesFld = dataset(QStringLiteral("tbRemisionesFld"));
    tbParams = dataset(QStringLiteral("tbParams"));
}
