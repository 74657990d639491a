#include "health/common/IndicatorSettlement.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"

#include <QList>

namespace IndicatorSettlement {

namespace {

const QString kServerClass = QStringLiteral("THospitalInf");

// The indicators' ids in OrdenId order (the listing keeps that order).
QList<qint64> indicatorsInOrder(TClientDataSet& AIndica)
{
    QList<qint64> ids;
    if (!AIndica.Active())
        return ids;
    if (!AIndica.FindField(QStringLiteral("IndicaId")))
        throw AppError(QStringLiteral("El servidor no envió el identificador de los indicadores (IndicaId)."));
    if (AIndica.FindField(QStringLiteral("OrdenId")))
        AIndica.SetIndexFieldNames(QStringLiteral("OrdenId"));
    TField* id = AIndica.FieldByName(QStringLiteral("IndicaId"));
    for (AIndica.First(); !AIndica.Eof(); AIndica.Next())
        ids << id->AsLargeInt();
    AIndica.First();
    return ids;
}

void setIndicator(TClientDataSet& AParams, qint64 AId)
{
    if (AParams.IsEmpty())
        AParams.Append();
    else {
        AParams.First();
        AParams.Edit();
    }
    AParams.FieldByName(QStringLiteral("IndicaId"))->SetAsLargeInt(AId);
    AParams.Post();
}

// The rows of the reply's table read into the scratch dataset, copied on to the
// gathered ones (given the reply's fields the first time). A reply without the table
// adds nothing.
void gather(TTCPClient& AConn, const QString& AName, TClientDataSet& ATrabajo, TClientDataSet& AGathered)
{
    ATrabajo.Close();
    AConn.getDataSet(&ATrabajo, nullptr, AName, false);
    if (!ATrabajo.Active())
        return;
    if (!AGathered.Active())
        CreateFromDataSet(&ATrabajo, &AGathered);
    for (ATrabajo.First(); !ATrabajo.Eof(); ATrabajo.Next())
        AppendRecordCDS(&ATrabajo, &AGathered);
}

} // namespace

int settle(TTCPClient& AConn, int APlanId, const QString& ASettleMethod, const Tables& ATables)
{
    struct Close {
        TTCPClient& conn;
        ~Close()
        {
            try {
                conn.CloseConexion(false);
            } catch (...) {
            }
        }
    } close{AConn};

    AConn.PrepareMethod(QStringLiteral("getIndicadadoresCalidad"), kServerClass);
    AConn.AddParam(QStringLiteral("PlanId"), int64_t(APlanId));
    // A reply without the list settles nothing (never the last run's indicators).
    ATables.indica.Close();
    ATables.indica.SetIndexFieldNames(QString());
    AConn.getDataSet(&ATables.indica);
    const QList<qint64> ids = indicatorsInOrder(ATables.indica);

    ATables.liquida.Close();
    ATables.valores.Close();
    for (const qint64 id : ids) {
        setIndicator(ATables.params, id);
        AConn.PrepareMethod(ASettleMethod, kServerClass);
        AConn.AddParam(QStringLiteral("Params"), &ATables.params);
        AConn.ExecuteUpdate();
        gather(AConn, QString(), ATables.trabajo, ATables.liquida);
        gather(AConn, QStringLiteral("Variables"), ATables.trabajo, ATables.valores);
    }
    return int(ids.size());
}

} // namespace IndicatorSettlement
