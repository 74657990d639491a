// The chronic-disease consultation of MorbidityForms, opened through the wire against the
// stand-in on loopback: a saved record opened for modification (the form and its ten
// pages built from the layout table, the opening call, and the record's 400 name/value
// rows loaded into the controls with the calculators and answer rules held), and the
// save's one pass writing the name/value rows of every data control.
#include "bench/support/ModuleBenchSession.h"
#include "health/formengine/FormUtilUnt.h"
#include "platform/data/ClientDataSet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace {

QJsonArray column(const char* name, int type, int size)
{
    return QJsonArray{QString::fromLatin1(name), type, size};
}

// A reply table: its columns first, then its rows, as the server writes them.
QByteArray table(const QJsonArray& columns, const QJsonArray& rows)
{
    return "{\"table\":" + QJsonDocument(columns).toJson(QJsonDocument::Compact) + ",\"data\":"
           + QJsonDocument(rows).toJson(QJsonDocument::Compact) + "}";
}

// A table's one row (a braced array inside braces would be taken for the rows themselves).
QJsonArray oneRow(const QJsonArray& row)
{
    QJsonArray rows;
    rows.append(row);
    return rows;
}

// Reply members in order, each a table.
QByteArray members(std::initializer_list<std::pair<const char*, QByteArray>> list)
{
    QByteArray out = "{";
    for (const auto& [name, json] : list) {
        if (out.size() > 1)
            out += ',';
        out += '"' + QByteArray(name) + "\":" + json;
    }
    return out + '}';
}

QByteArray cronParams()
{
    QJsonArray zonas;
    for (int i = 1; i <= 12; ++i)
        zonas.append(QJsonArray{QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("ZONA %1").arg(i), "SI", ""});
    const QJsonArray checkColumns{column("Codigo", 1, 8), column("Nombre", 1, 120), column("Indicador", 1, 2), column("Resultado", 16, 0)};
    QJsonArray lab;
    for (int i = 0; i < 20; ++i)
        lab.append(QJsonArray{100 + i, 1, QStringLiteral("9038%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("EXAMEN %1").arg(i), "",
                              "N", 0, 100});
    return members(
        {{"Ingreso", table({column("IngresoId", 3, 0), column("HistoriaId", 3, 0), column("NombreBen", 1, 120), column("SexoMF", 1, 1),
                            column("FechaNac", 11, 0), column("FechaEnt", 11, 0), column("Estado", 1, 2)},
                           oneRow(QJsonArray{1540, 40, "MARIA LOPEZ DIAZ", "F", -183427200, 1709280000, "AC"}))},
         {"Novedad", table({column("NovedadId", 3, 0), column("ResponsId", 3, 0), column("FechaAtn", 11, 0), column("Estado", 1, 2)},
                           oneRow(QJsonArray{77, 0, 1709280000, "AC"}))},
         {"Empresa", table({column("EmpresaId", 3, 0), column("TiempoEvl", 7, 0)}, oneRow(QJsonArray{1, 0}))},
         {"Zonas", table(checkColumns, zonas)},
         {"Habitos", table(checkColumns, zonas)},
         {"EduSalud", table(checkColumns, zonas)},
         {"Laboratorio", table({column("ProductoId", 3, 0), column("VariableId", 3, 0), column("CodigoProd", 1, 20),
                                column("NombreProd", 1, 80), column("Resultado", 1, 250), column("TipoDato", 1, 1),
                                column("LimiteInf", 6, 0), column("LimiteSup", 6, 0)},
                               lab)},
         {"FechaSys", table(oneRow(column("FechaSys", 11, 0)), oneRow(QJsonArray{1709283600}))}});
}

// The record's name/value rows: every data control of the form with a value of its kind
// (what a new record's save writes), padded to 400 with variables of older versions of
// the form that no control takes.
QByteArray savedRecord(TClientDataSet& written)
{
    QJsonArray rows;
    for (written.First(); !written.Eof(); written.Next()) {
        const QString name = written.FieldByName(QStringLiteral("NombreVar"))->AsString();
        QString value = written.FieldByName(QStringLiteral("ValorStr"))->AsString();
        if (value.isEmpty())
            value = QStringLiteral("VALOR DE ") + name.toUpper();
        rows.append(QJsonArray{name, value, written.FieldByName(QStringLiteral("ValorNum"))->AsFloat()});
    }
    for (int i = int(rows.size()); i < 400; ++i)
        rows.append(QJsonArray{QStringLiteral("anterior%1").arg(i), QStringLiteral("TEXTO ANTERIOR %1").arg(i), 0.0});
    return members({{"result", table({column("NombreVar", 1, 60), column("ValorStr", 16, 0), column("ValorNum", 6, 0)}, rows)}});
}

ModuleBenchSession& session()
{
    static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"MorbidityForms.bpl"}, R"({"result":"RUN=S,MED=S,DSG=S,ACT=S"})");
    static bool ready = [] {
        s.server.on(QStringLiteral("THospital.getParamsFormDiabetes"), cronParams());
        s.server.on(QStringLiteral("THospital.getProgramaPyPIngreso"), QByteArray("{}"));
        s.server.on(QStringLiteral("THospital.getHistoriaAntDiabetes"), QByteArray(R"({"AtencionAnt":0})"));
        // The rows a new record would save, as the record to load.
        StringList lines{QStringLiteral("IngresoId=1540"), QStringLiteral("Operacion=0")};
        std::unique_ptr<TfrmBase> form = s.create(QStringLiteral("TfrmMorbidityFormsCron"), lines);
        TClientDataSet written(QStringLiteral("tbWritten"));
        TFormUtil::generarDataForm(form.get(), &written);
        s.server.on(QStringLiteral("THospital.getNovedadDataDiabetes"), savedRecord(written));
        return true;
    }();
    (void)ready;
    return s;
}

void BM_CronOpenSavedRecord(benchmark::State& state)
{
    ModuleBenchSession& s = session();
    for (auto _ : state) {
        StringList lines{QStringLiteral("IngresoId=1540"), QStringLiteral("NovedadId=77"), QStringLiteral("Operacion=1")};
        std::unique_ptr<TfrmBase> form = s.create(QStringLiteral("TfrmMorbidityFormsCron"), lines);
        benchmark::DoNotOptimize(form.get());
    }
    state.counters["rows"] = 400;
}
BENCHMARK(BM_CronOpenSavedRecord)->Unit(benchmark::kMillisecond);

void BM_CronWriteRecordRows(benchmark::State& state)
{
    ModuleBenchSession& s = session();
    StringList lines{QStringLiteral("IngresoId=1540"), QStringLiteral("NovedadId=77"), QStringLiteral("Operacion=1")};
    std::unique_ptr<TfrmBase> form = s.create(QStringLiteral("TfrmMorbidityFormsCron"), lines);
    TClientDataSet rows(QStringLiteral("tbDatosForm"));
    for (auto _ : state)
        TFormUtil::generarDataForm(form.get(), &rows);
    state.counters["controls"] = double(rows.RecordCount());
}
BENCHMARK(BM_CronWriteRecordRows)->Unit(benchmark::kMicrosecond);

} // namespace
