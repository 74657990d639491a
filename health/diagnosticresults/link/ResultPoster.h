#pragma once
// The path by which one analyzer result becomes a stored result: the sample's orders
// looked up for the analyzer's area, the result record of one order read, the variable
// given its value, and the record saved "En Revisión" with the server's time. Later
// results of the same order update the record the first one created.
#include <QDateTime>
#include <QString>

class TdmDiagnosticResults;

class ResultPoster {
public:
    ResultPoster(TdmDiagnosticResults& dm, QString areaLab) : m_dm(dm), m_area(std::move(areaLab)) {}

    // getMuestraNovedadLab: the orders into tbMuestra, the patient into tbIngreso.
    // Returns the number of orders.
    int lookupSample(qint64 muestraId);
    // getMuestraNovedadRslLab for the current order row: tbIngreso, tbNovedad, tbDetalle
    // with the saved values, and the server's time.
    void loadOrder();
    // The detail row whose CodigoVar is the key gets the value; false when there is none.
    bool setValue(const QString& key, const QString& value);
    // guardarNovedadLab of the loaded order; its result event goes into the order row.
    void save();

private:
    TdmDiagnosticResults& m_dm;
    QString m_area;
    QDateTime m_fechaSys;
    int m_operacion = 0;
};
