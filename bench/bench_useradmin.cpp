// The permission editor on a large installation: 30 modules of 70 programs with 20
// options each (42,000 permission rows). The reply parsed into the rows, the model read
// and indexed and the first module's tree shown (should stay under 200 ms); a module
// switch, writing the shown tree back and showing another (under 100 ms); and the
// dataset Accept sends, the granted rows of every module (under 100 ms).
#include "admin/useradmin/PermissionTreeModel.h"
#include "framework/clientruntime/JSONTools.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Json.h"
#include "platform/widgets/CheckStateTree.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kModulos = 30;
constexpr int kProgramas = 70;
constexpr int kOpciones = 20;
constexpr int kGrupos = 5;   // groups of each module, the programs spread over them

struct Reply {
    QByteArray modulos, permisos;
};

Reply permisos()
{
    QByteArray out = "{\"result\":{\"table\":[[\"ModuloId\",3,0],[\"NombreMod\",1,60],[\"OrdenId\",3,0],"
                     "[\"ModuloGrp\",3,0],[\"OrdenGrp\",3,0],[\"NombreGrp\",1,60]],\"data\":[";
    for (int m = 1; m <= kModulos; ++m)
        for (int g = 1; g <= kGrupos; ++g) {
            out += (m == 1 && g == 1) ? "[" : ",[";
            out += QByteArray::number(m) + ",\"MODULO " + QByteArray::number(m) + "\"," + QByteArray::number(m) + "," +
                   QByteArray::number(m * 100 + g) + "," + QByteArray::number(g) + ",\"GRUPO " + QByteArray::number(g) +
                   "\"]";
        }
    Reply reply;
    reply.modulos = out + "]}}";
    out = "{\"result\":{\"table\":[[\"ModuloId\",3,0],[\"ModuloGrp\",3,0],[\"PadreId\",3,0],[\"OrdenId\",3,0],"
           "[\"ItemMenuId\",3,0],[\"ItemId\",3,0],[\"NombreItm\",1,80],[\"NombreItem\",1,80],[\"Autorizado\",1,1]],"
           "\"data\":[";
    bool first = true;
    for (int m = 1; m <= kModulos; ++m)
        for (int p = 1; p <= kProgramas; ++p) {
            const int item = m * 1000 + p;
            const QByteArray grupo = QByteArray::number(m * 100 + (p % kGrupos) + 1);
            for (int o = 1; o <= kOpciones; ++o) {
                out += first ? "[" : ",[";
                first = false;
                out += QByteArray::number(m) + "," + grupo + ",0," + QByteArray::number(p) + "," +
                       QByteArray::number(item) + "," + QByteArray::number(o) + ",\"PROGRAMA " +
                       QByteArray::number(item) + "\",\"OPCION " + QByteArray::number(o) + "\",\"" +
                       ((item + o) % 3 ? "S" : "N") + "\"]";
            }
        }
    reply.permisos = out + "]}}";
    return reply;
}

// What the editor's tree shows of the model.
void show(CheckStateTree& tree, const PermissionTreeModel& model)
{
    tree.setUpdatesEnabled(false);
    tree.clear();
    std::vector<QTreeWidgetItem*> items(model.nodes().size(), nullptr);
    for (size_t i = 0; i < model.nodes().size(); ++i) {
        const auto& n = model.nodes()[i];
        items[i] = tree.addNode(n.parent >= 0 ? items[size_t(n.parent)] : nullptr, n.text, n.state, int(i));
    }
    if (tree.topLevelItemCount() > 0)
        tree.topLevelItem(0)->setExpanded(true);
    tree.setUpdatesEnabled(true);
}

// A reply's "result" table into the dataset, as the connection reads it.
void parse(const QByteArray& json, TClientDataSet& target)
{
    JsonDocument doc;
    QString error;
    if (doc.parse(json, &error))
        TJSONTools::JSONToDataset(doc.root().member(QStringLiteral("result")), &target, nullptr, true);
}

struct Editor {
    TClientDataSet modulos{QStringLiteral("tbModulos")};
    TClientDataSet permisos{QStringLiteral("tbPermisos")};
    TClientDataSet trabajo{QStringLiteral("tbTrabajo")};
    PermissionTreeModel model;
    CheckStateTree tree{nullptr, QStringLiteral("tvPermisos")};

    void load(const Reply& reply)
    {
        parse(reply.modulos, modulos);
        parse(reply.permisos, permisos);
        model.setRows(PermissionTreeModel::readRows(permisos));
        model.setGroups(PermissionTreeModel::readGroups(modulos));
        model.showModule(1);
        show(tree, model);
    }
};

void BM_PermissionsLoadAndFirstTree(benchmark::State& state)
{
    const Reply reply = permisos();
    for (auto _ : state) {
        Editor e;
        e.load(reply);
        benchmark::DoNotOptimize(e.tree.topLevelItemCount());
        state.PauseTiming();
        if (e.model.rows().size() != size_t(kModulos * kProgramas * kOpciones))
            state.SkipWithError("rows lost");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PermissionsLoadAndFirstTree)->Unit(benchmark::kMillisecond);

void BM_PermissionsModuleSwitch(benchmark::State& state)
{
    Editor e;
    e.load(permisos());
    int modulo = 1;
    for (auto _ : state) {
        modulo = modulo % kModulos + 1;
        e.model.showModule(modulo);
        show(e.tree, e.model);
    }
}
BENCHMARK(BM_PermissionsModuleSwitch)->Unit(benchmark::kMillisecond);

void BM_PermissionsAcceptDataset(benchmark::State& state)
{
    Editor e;
    e.load(permisos());
    for (auto _ : state) {
        const std::vector<int> granted = e.model.grantedRows();
        CreateFromDataSet(&e.permisos, &e.trabajo);
        e.trabajo.DisableControls();
        for (int recNo : granted) {
            e.permisos.SetRecNo(recNo);
            AppendRecordCDS(&e.permisos, &e.trabajo);
        }
        e.trabajo.EnableControls();
        benchmark::DoNotOptimize(e.trabajo.RecordCount());
    }
}
BENCHMARK(BM_PermissionsAcceptDataset)->Unit(benchmark::kMillisecond);

} // namespace
