#pragma once
// The settling of a plan of indicators, which the quality indicators and the fiscal
// recovery plan run alike: the server lists the plan's indicators
// (THospitalInf.getIndicadadoresCalidad with "PlanId"), then the client asks it to settle
// each one, in OrdenId order, sending the parameter record ("Params") with that
// indicator's IndicaId. The rows of every reply ("result") and their variables
// ("Variables") are gathered: each reply is read into a scratch dataset and its rows
// copied on, the first reply holding each table giving it its fields. Every call goes on the one connection, closed
// once after the last call (a failure on one indicator stops the run there, with the
// rows gathered so far, and the server's error goes on to the caller).
#include <QString>

class TClientDataSet;
class TTCPClient;

namespace IndicatorSettlement {

struct Tables {
    TClientDataSet& params;    // one record; its IndicaId is set for each indicator
    TClientDataSet& indica;    // the plan's indicators, as listed (IndicaId, OrdenId)
    TClientDataSet& liquida;   // the settled rows of all indicators
    TClientDataSet& valores;   // their variables
    TClientDataSet& trabajo;   // each reply while it is copied
};

// Closes liquida and valores, lists the plan's indicators and settles them with
// ASettleMethod ("LiquidarIndicador", "LiquidarIndicaFiscal"). The number of
// indicators settled: 0 for a plan without indicators, whose liquida stays closed.
int settle(TTCPClient& AConn, int APlanId, const QString& ASettleMethod, const Tables& ATables);

} // namespace IndicatorSettlement
