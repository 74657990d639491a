// The account statement of a long hospital stay, through the real module and the wire
// against the stand-in on loopback: 20,000 account rows of which 3,000 are procedures of
// 300 surgical acts, loaded with their computed fields (programme, invoice, benefit-plan
// mark), the procedures moved to their own dataset in one pass, and bound to the grids.
#include "bench/support/ModuleBenchSession.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QByteArray column(const char* name, int type, int size)
{
    return QByteArray("[\"") + name + "\"," + QByteArray::number(type) + "," + QByteArray::number(size) + "]";
}

// `rows` account rows; every `every`-th top-level row is an act followed by its procedures.
QByteArray estadoCuenta(int rows, int acts, int perAct)
{
    QByteArray out = "{\"result\":{\"table\":[" + column("RegistroId", 3, 0) + "," + column("PadreId", 3, 0) + ","
                     + column("TipoRegId", 1, 1) + "," + column("Estado", 1, 2) + "," + column("FechaNov", 11, 0) + ","
                     + column("CodigoProd", 1, 20) + "," + column("NombreProd", 1, 100) + "," + column("CodigoFdo", 1, 20)
                     + "," + column("ContratoNro", 1, 20) + "," + column("CodigoTar", 1, 20) + ","
                     + column("Cantidad", 6, 0) + "," + column("ValorUNT", 7, 0) + "," + column("ValorTOT", 7, 0) + ","
                     + column("ValorUSR", 7, 0) + "," + column("NovedadDet", 3, 0) + "," + column("TipoDocId", 1, 4) + ","
                     + column("Documento", 25, 0) + "," + column("EstadoFac", 1, 2) + "," + column("Regimen", 1, 1) + ","
                     + column("RegimenCont", 1, 1) + "," + column("RegimenSubs", 1, 1) + "," + column("CodigoPyP", 1, 20)
                     + "," + column("Etapa", 1, 20) + "],\"data\":[";
    const int spacing = (rows - acts * perAct) / acts;
    int id = 0;
    int parent = 0;
    int left = 0;
    for (int r = 0; r < rows; ++r) {
        ++id;
        int padre = 0;
        QByteArray tipo = "C";
        if (left > 0) {
            padre = parent;
            --left;
        } else if (id % spacing == 1 && acts > 0) {
            tipo = "Q";
            parent = id;
            left = perAct;
            --acts;
        }
        out += r ? ",[" : "[";
        out += QByteArray::number(id) + "," + QByteArray::number(padre) + ",\"" + tipo + "\",\"AC\",1709251200,\"P"
               + QByteArray::number(id % 900) + "\",\"SERVICIO " + QByteArray::number(id) + "\",\"EPS01\",\"C-21\",\"ISS01\",1,"
               + QByteArray::number(1000 + id % 97) + "," + QByteArray::number(1000 + id % 97) + ",0,"
               + QByteArray::number(id % 7) + "," + (id % 5 ? "\"\",0,\"\"" : "\"FV\",12,\"AC\"") + ",\""
               + QByteArray::number(1 + id % 3) + "\",\"" + (id % 4 ? "S" : "N") + "\",\"S\",\"P01\",\"E" +
               QByteArray::number(id % 3) + "\"]";
    }
    out += "]},\"Ingreso\":{\"table\":[" + column("IngresoId", 3, 0) + "," + column("Estado", 1, 2) + ","
           + column("ValorTOT", 7, 0) + "],\"data\":[[55,\"AC\",1000000]]},\"Despachos\":{\"table\":["
           + column("CodigoProd", 1, 20) + "," + column("Cantidad", 6, 0) + "],\"data\":[]}}";
    return out;
}

ModuleBenchSession& session()
{
    static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"PatientStatement.bpl"},
                                R"({"result":"RUN=S,MOD=S,ETM=S,DVL=S,CNS=S"})");
    return s;
}

void BM_PatientStatementOpen(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const int acts = int(state.range(1));
    const int perAct = 10;
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("THospital.getEstadoCuentaIng"), estadoCuenta(rows, acts, perAct));
    for (auto _ : state) {
        StringList lines{QStringLiteral("IngresoId=55")};
        std::unique_ptr<TfrmBase> form = s.create(QStringLiteral("TfrmPatientStatementCnta"), lines);
        state.PauseTiming();
        auto* rowsDs = form->findChild<TClientDataSet*>(QStringLiteral("tbDetalle"));
        auto* procs = form->findChild<TClientDataSet*>(QStringLiteral("tbDetalleQx"));
        if (!rowsDs || rowsDs->RecordCount() != rows - acts * perAct || !procs)
            state.SkipWithError("the statement did not load");
        form.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_PatientStatementOpen)->Args({2000, 30})->Args({20000, 300})->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
