// The administrator's catalogue of programs and module menu as their forms build them:
// a getProgramas reply of 3,000 programs parsed, loaded with the list's added fields and
// the attachment mark worked out row by row, indexed by code and bound to the grid of
// its columns (should stay under 300 ms); and the module menu's tree of 60 modules and
// 400 groups built from its reply's rows (under 100 ms).
#include "admin/programadmin/MenuTree.h"
#include "admin/programadmin/ProgramRows.h"
#include "bench/support/ListLoad.h"
#include "platform/widgets/TreeList.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kProgramas = 3000;

QByteArray programas(int rows)
{
    QByteArray out =
        "{\"result\":{\"table\":[[\"ProgramaId\",3,0],[\"CodigoProg\",1,40],[\"NombreProg\",1,80],[\"FormClass\",1,60],"
        "[\"Descripcion\",16,0],[\"TipoPrgId\",3,0],[\"Producto\",3,0],[\"Publico\",1,1],[\"VersionId\",1,20],"
        "[\"VersionMod\",1,20],[\"Tamano\",3,0],[\"FechaMod\",11,0],[\"Estado\",1,2],[\"TicketId\",3,0],"
        "[\"EjecutaId\",3,0],[\"NombreUsr\",1,60],[\"FechaCom\",11,0],[\"AnexosId\",3,0]],\"data\":[";
    for (int r = 0; r < rows; ++r) {
        const QByteArray id = QByteArray::number(r + 1);
        const QByteArray code = "MODULO" + QByteArray::number((r * 7919) % (rows * 3)) + ".BPL";
        out += r ? ",[" : "[";
        out += id + ",\"" + code + "\",\"PROGRAMA " + id + "\",\"TfrmModulo" + id + "View\",\"Descripcion del programa " +
               id + "\"," + (r % 10 ? "2" : "99") + ",4,\"N\",\"4.1." + id + "\",\"4.1.0\"," +
               QByteArray::number(r * 1024) + ",1709251200,\"" + (r % 7 ? "AC" : "SP") + "\"," +
               QByteArray::number(r % 7 ? 0 : r) + "," + QByteArray::number(r % 5) + ",\"ANA PEREZ\",null," +
               QByteArray::number(r % 3 ? 0 : r) + "]";
    }
    return out + "]}}";
}

struct ProgramList {
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    TClientDataSet* tbPrograma = new TClientDataSet(QStringLiteral("tbPrograma"), form.get());
    TClientDataSet* tbDocsFld = new TClientDataSet(QStringLiteral("tbDocsFld"), form.get());
    TDataSource* dsDatos = new TDataSource(QStringLiteral("dsDatos"), form.get());
    GridView* tvDatos = new GridView(form.get(), QStringLiteral("tvDatos"));

    ProgramList()
    {
        tbPrograma->BeforePost = [](TClientDataSet& ds) { markAttached(ds); };
        tbDocsFld->FieldDefs().Add(QStringLiteral("IndAnexo"), ftInteger);
        tbDocsFld->FieldDefs().Add(QStringLiteral("IndMovito"), ftString, 1);
        tbDocsFld->FieldDefs().Add(QStringLiteral("IndAvance"), ftString, 10);
        tbDocsFld->FieldDefs().Add(QStringLiteral("NombreEst"), ftString, 50);
        tbDocsFld->FieldDefs().Add(QStringLiteral("TiempoAsg"), ftInteger);
        tbDocsFld->FieldDefs().Add(QStringLiteral("TiempoCie"), ftCurrency);
        tbDocsFld->CreateDataSet();
        tvDatos->BeginUpdate();
        for (const char* f : {"IndAnexo", "ProgramaId", "CodigoProg", "NombreProg", "Producto", "FormClass", "VersionId",
                              "VersionMod", "Tamano", "FechaMod", "TicketId", "NombreUsr", "Descripcion"})
            tvDatos->addColumn(QStringLiteral("tvDatos") + QLatin1String(f), QLatin1String(f), QLatin1String(f), 100);
        tvDatos->EndUpdate();
        tvDatos->resize(1200, 700);
    }

    bool load(const QByteArray& json)
    {
        return loadListReply(json, tbPrograma, tbDocsFld, dsDatos, tvDatos, QStringLiteral("CodigoProg"));
    }
};

void BM_ProgramListLoad(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const QByteArray json = programas(rows);
    timeListLoad<ProgramList>(state, json, rows);
}
BENCHMARK(BM_ProgramListLoad)->Arg(kProgramas)->Unit(benchmark::kMillisecond);

void BM_ModuleMenuTree(benchmark::State& state)
{
    const int modules = int(state.range(0));
    const int groups = int(state.range(1));
    TClientDataSet modulos(QStringLiteral("tbModulo"));
    modulos.FieldDefs().Add(QStringLiteral("ModuloId"), ftInteger);
    modulos.FieldDefs().Add(QStringLiteral("NombreMod"), ftString, 60);
    modulos.FieldDefs().Add(QStringLiteral("OrdenId"), ftInteger);
    modulos.CreateDataSet();
    for (int m = 0; m < modules; ++m)
        modulos.AppendRecord({m + 1, QStringLiteral("MODULO %1").arg(m + 1), (m * 37) % modules});
    TClientDataSet grupos(QStringLiteral("tbCarpeta"));
    grupos.FieldDefs().Add(QStringLiteral("ModuloId"), ftInteger);
    grupos.FieldDefs().Add(QStringLiteral("ModuloGrp"), ftInteger);
    grupos.FieldDefs().Add(QStringLiteral("NombreGrp"), ftString, 60);
    grupos.FieldDefs().Add(QStringLiteral("OrdenId"), ftInteger);
    grupos.CreateDataSet();
    for (int g = 0; g < groups; ++g)
        grupos.AppendRecord({(g * 13) % modules + 1, g + 1, QStringLiteral("GRUPO %1").arg(g + 1), g % 9});
    TreeList tree(nullptr, QStringLiteral("tvArbol"));
    for (auto _ : state) {
        modulos.SetIndexFieldNames(QString());
        grupos.SetIndexFieldNames(QString());
        TreeListNode* root = MenuTree::build(tree, modulos, grupos);
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        if (int(tree.allNodes().size()) != 1 + modules + groups)
            state.SkipWithError("nodes lost");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ModuleMenuTree)->Args({60, 400})->Unit(benchmark::kMillisecond);

} // namespace
