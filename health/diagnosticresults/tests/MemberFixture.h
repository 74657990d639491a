#pragma once
// The analyzer members over the fake line: sample and order replies, the values a save
// sent by variable code, and waiting for a processing task.
#include "health/diagnosticresults/tests/LinkFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QThreadPool>

#include <functional>
#include <thread>

namespace diagnostic {

inline const QStringList kMiembroOrdenCols{"IngresoId:I", "NovedadId:I", "ItemId:I", "NovedadDet:I", "ProductoId:I",
                                           "CodigoLab:S20"};
inline const QStringList kMiembroPacienteCols{"IngresoId:I", "NumeroNit:S20", "Apellido1", "Apellido2",
                                              "Nombre1",     "Nombre2",       "FechaNac:D", "SexoMF:S1"};

// The orders of a sample and its patient; no order rows: an unknown sample.
inline QByteArray ordenes(const QList<QVariantList>& rows)
{
    return Reply()
        .table("result", kMiembroOrdenCols, rows)
        .table("Ingreso", kMiembroPacienteCols,
               {{1520, "52123", "RODRIGUEZ", "DE LA TORRE", "ANA", "", naive::dateTime(1980, 5, 11), "F"}})
        .json();
}

// An order's result record with these variable codes, none saved yet.
inline QByteArray registro(const QStringList& codigos)
{
    QList<QVariantList> detalle;
    int id = 1;
    for (const QString& c : codigos)
        detalle << QVariantList{id++, c, QStringLiteral("VARIABLE ") + c, ""};
    Reply r;
    r.table("Ingreso", kMiembroPacienteCols, {{1520, "52123", "RODRIGUEZ", "", "ANA", "", naive::dateTime(1980, 5, 11), "F"}});
    r.table("Novedad", {"NovedadId:I", "Estado:S2"}, {});
    r.table("Detalle", {"VariableId:I", "CodigoVar:S40", "NombreVar", "Resultado:M"}, detalle);
    r.table("Resultado", {"VariableId:I", "Resultado:M"}, {});
    r.table("FechaSys", {"FechaSys:D"}, {{naive::dateTime(2024, 5, 10, 8, 59)}});
    return r.json();
}

// The Detalle a save sent: Resultado by CodigoVar, only the ones with a value.
inline QMap<QString, QString> valores(const StandInRequest& save)
{
    QMap<QString, QString> out;
    const QJsonObject t = QJsonDocument::fromJson(save.param(QStringLiteral("Detalle")).toUtf8()).object();
    const QJsonArray cols = t.value(QStringLiteral("table")).toArray();
    int codigo = -1, resultado = -1;
    for (int i = 0; i < cols.size(); ++i) {
        const QString name = cols[i].toArray().at(0).toString();
        if (name == QLatin1String("CodigoVar"))
            codigo = i;
        if (name == QLatin1String("Resultado"))
            resultado = i;
    }
    for (const QJsonValue& row : t.value(QStringLiteral("data")).toArray()) {
        const QString v = row.toArray().at(resultado).toString();
        if (!v.isEmpty())
            out.insert(row.toArray().at(codigo).toString(), v);
    }
    return out;
}

inline QString threadText(std::thread::id id)
{
    return QString::number(std::hash<std::thread::id>{}(id));
}

class MemberFixture : public LinkFixture {
protected:
    void TearDown() override
    {
        settle();
        LinkFixture::TearDown();
    }
    // The processing tasks done and what they handed to the main thread delivered.
    static void settle()
    {
        QThreadPool::globalInstance()->waitForDone(5000);
        for (int i = 0; i < 5; ++i)
            fd::processEvents();
    }
    // The processing tick, then the task (if any) to its end.
    void process(int ms)
    {
        clock.advanceMs(ms);
        settle();
    }
};

} // namespace diagnostic
