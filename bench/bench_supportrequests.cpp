// The help desk's board as the support staff meet it: 5,000 requests of 20 fields loaded
// into the module's data module (each row through its rule: the typed requester's and
// company's names), bound to the grid, and every row painted once with the board's rules
// (row style, overdue ticket, highlight). Should stay under 500 ms (Release).
#include "admin/supportrequests/SupportBoardRules.h"
#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "bench/support/ListLoad.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSolicitudes = 5000;

QByteArray column(const char* name, int type, int size)
{
    return QByteArray("[\"") + name + "\"," + QByteArray::number(type) + "," + QByteArray::number(size) + "]";
}

QByteArray board(int rows)
{
    const char* const texts[] = {"Asunto", "Proyecto", "CodigoUsr", "NombreUsr", "NombreUsrS", "NombreEje", "NombreEmpr",
                                 "NombreEmpS", "LicenciaNro", "NombreEstd"};
    QByteArray out = "{\"result\":{\"table\":[" + column("TicketId", 3, 0) + "," + column("TipoSolId", 3, 0) + ","
                     + column("Estado", 1, 2) + "," + column("Bitacora", 1, 1) + "," + column("Destacado", 3, 0) + ","
                     + column("FechaIng", 11, 0) + "," + column("FechaNov", 11, 0) + "," + column("Visado", 1, 1) + ","
                     + column("Prioridad", 3, 0) + "," + column("Avance", 16, 0);
    for (const char* name : texts)
        out += "," + column(name, 1, 60);
    out += "],\"data\":[";
    const char* const estados[] = {"CA", "CL", "AC", "NV", "DV", "SC", "CE", "AN"};
    for (int r = 0; r < rows; ++r) {
        out += r ? ",[" : "[";
        out += QByteArray::number(r + 1) + "," + QByteArray::number(1 + r % 8) + ",\"" + estados[r % 8] + "\",\""
               + (r % 5 ? "" : "S") + "\"," + QByteArray::number(r % 6 - 1) + ","
               + QByteArray::number(1709251200 + (r % 900) * 600) + "," + QByteArray::number(1709251200 + (r % 700) * 900)
               + ",\"" + (r % 3 ? "" : "S") + "\",7,\"Avance " + QByteArray::number(r) + "\"";
        for (int c = 0; c < 10; ++c)
            out += ",\"" + QByteArray(texts[c]).left(5) + (c == 4 && r % 2 ? QByteArray() : "-" + QByteArray::number(r * 31 + c)) + "\"";
        out += "]";
    }
    return out + "]}}";
}

void BM_SupportBoardLoad(benchmark::State& state)
{
    static const QByteArray json = board(kSolicitudes);
    const QDateTime now(QDate(2024, 3, 15), QTime(10, 0));
    for (auto _ : state) {
        TdmSupportRequests dm;
        TDataSource source;
        GridView grid(nullptr, QStringLiteral("tvDatos"));
        for (const char* field : {"TicketId", "Destacado", "FechaIng", "Asunto", "Proyecto", "TipoSolId", "Prioridad",
                                  "NombreUsr", "NombreEje", "Avance", "FechaNov", "NombreEmpr", "LicenciaNro", "Estado",
                                  "NombreEstd", "Visado"})
            grid.addColumn(QStringLiteral("tvDatos") + QLatin1String(field), QLatin1String(field), QLatin1String(field), 100);
        if (!loadListReply(json, dm.tbSolicitudes, dm.tbSolicitudFld, &source, &grid, QString()))
            state.SkipWithError("reply not parsed");
        int styled = 0;
        for (int row = 0; row < grid.recordCount(); ++row) {
            const GridRecord record(&grid, row);
            const QString estado = record.Values(QStringLiteral("Estado")).toString();
            styled += !SupportBoard::rowStyle(estado, record.Values(QStringLiteral("Bitacora")).toString()).isEmpty();
            styled += SupportBoard::ticketOverdue(estado, record.Values(QStringLiteral("TipoSolId")).toInt(),
                                                  record.Values(QStringLiteral("FechaNov")).toDateTime(),
                                                  record.Values(QStringLiteral("FechaIng")).toDateTime(), now);
        }
        benchmark::DoNotOptimize(styled);
        if (grid.recordCount() != kSolicitudes)
            state.SkipWithError("rows lost");
    }
    state.SetItemsProcessed(state.iterations() * kSolicitudes);
}
BENCHMARK(BM_SupportBoardLoad)->Unit(benchmark::kMillisecond);

} // namespace
