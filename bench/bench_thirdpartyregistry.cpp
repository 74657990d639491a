// The third party register as the user meets it, through the real module and the wire
// against the stand-in on loopback:
//  - the list opened: getPlanTerceros of 50,000 third parties of 30 columns read, every
//    row passing the list's before-post (the attachment mark), indexed by name and bound
//    to the grid;
//  - the first paint of the list just opened.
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

// 30 columns: what the list reads and three the server adds.
QByteArray planTerceros(int rows)
{
    const char* const texts[] = {"NumeroNit", "TipoDoc",  "NitFiscal", "Chequeo",   "NombreTerc",  "NombreComr",
                                 "Direccion", "Telefono", "CiudadId",  "NombreCiudad", "EMail",     "Cliente",
                                 "Proveedor", "Vendedor", "NombreClas1", "NombreClas2", "NombreClas3", "NombreClas4",
                                 "TipoRegimen", "AutoRetFte", "GranContrib", "RetieneIVA", "Estado", "CiuuId",
                                 "Celular", "Fax"};
    QByteArray out = "{\"Empresa\":{\"table\":[" + column("CodClasif1", 1, 60) + "," + column("CodClasif3", 1, 60) + ","
                     + column("TerceroId", 3, 0) + "],\"data\":[[\"Tipo Cliente\",\"Zona\",1]]},\"result\":{\"table\":["
                     + column("TerceroId", 3, 0) + "," + column("Cupo", 7, 0) + "," + column("AnexosId", 25, 0);
    for (const char* t : texts)
        out += "," + column(t, 1, 60);
    out += "],\"data\":[";
    for (int r = 0; r < rows; ++r) {
        const int n = (r * 7919) % rows;
        out += r ? ",[" : "[";
        out += QByteArray::number(n + 1) + "," + QByteArray::number((n % 1000) * 1000) + ".5," + QByteArray::number(n % 7 ? 0 : n);
        for (const char* t : texts) {
            const QByteArray name(t);
            QByteArray v;
            if (name == "NombreTerc")
                v = "TERCERO " + QByteArray::number(n) + " SAS";
            else if (name == "Estado")
                v = n % 40 ? "AC" : "SU";
            else if (name.size() > 10 || name == "NumeroNit" || name == "NitFiscal")
                v = name.left(4).toUpper() + QByteArray::number(n);
            else
                v = n % 2 ? "S" : "N";
            out += ",\"" + v + "\"";
        }
        out += "]";
    }
    return out + "]}}";
}

ModuleBenchSession& session()
{
    static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"ThirdPartyRegistry.bpl"}, R"({"result":"RUN=S,MOD=S,CRG=S,BLQ=S"})");
    return s;
}

void BM_ThirdPartyListOpen(benchmark::State& state)
{
    const int rows = int(state.range(0));
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("TContable.getPlanTerceros"), planTerceros(rows));
    for (auto _ : state) {
        std::unique_ptr<TfrmBase> list = s.create(QStringLiteral("TfrmThirdPartyRegistryView"));
        auto* terceros = list->findChild<TClientDataSet*>(QStringLiteral("tbTerceros"));
        state.PauseTiming();
        if (!terceros || terceros->RecordCount() != rows || terceros->IndexFieldNames() != QLatin1String("NombreTerc"))
            state.SkipWithError("the register did not load");
        list.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_ThirdPartyListOpen)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ThirdPartyListFirstPaint(benchmark::State& state)
{
    const int rows = int(state.range(0));
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("TContable.getPlanTerceros"), planTerceros(rows));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TfrmBase> list = s.create(QStringLiteral("TfrmThirdPartyRegistryView"));
        auto* grid = list->findChild<GridView*>(QStringLiteral("tvDatos"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(grid->grab());
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ThirdPartyListFirstPaint)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
