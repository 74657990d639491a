#pragma once
// The path by which one analyzer result becomes a stored result: the sample's orders
// looked up for the analyzer's area, the result record of one order read, the variable
// given its value, and the record saved "En Revisión" with the server's time. Later
// results of the same order update the record the first one created.
#include <QDateTime>
#include <QString>

#include <functional>

class TdmDiagnosticResults;

class ResultPoster {
public:
    ResultPoster(TdmDiagnosticResults& dm, QString areaLab) : m_dm(dm), m_area(std::move(areaLab)) {}

    // getMuestraNovedadLab: the orders into tbMuestra, the patient into tbIngreso.
    // Returns the number of orders. The haematology links that only receive (DSX/2,
    // XN-20) name the sample before the area (`sampleFirst`); the others the area first.
    int lookupSample(qint64 muestraId, bool sampleFirst = false);
    // getMuestraNovedadRslLab for the current order row: tbIngreso, tbNovedad, tbDetalle
    // with the saved values, and the server's time.
    void loadOrder();
    // The detail row whose CodigoVar is the key gets the value; false when there is none.
    bool setValue(const QString& key, const QString& value);
    // guardarNovedadLab of the loaded order; with `writeBack` its result event goes into
    // the order row, so later results of the order update that event.
    void save(bool writeBack = true);
    // Asked before every call: once it says so, the poster calls the server no more (a
    // processing task whose form closed).
    void setCancelled(std::function<bool()> cancelled) { m_cancelled = std::move(cancelled); }

private:
    void checkCancelled() const;

    TdmDiagnosticResults& m_dm;
    std::function<bool()> m_cancelled;
    QString m_area;
    QDateTime m_fechaSys;
    int m_operacion = 0;
};
