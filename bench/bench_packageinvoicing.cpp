// The auditors' desk with a long list, through the real module and the wire against the
// stand-in on loopback: 30,000 invoices listed, 5,000 of them chosen one by one and
// taken out of their package: every chosen row checked in the order chosen, the chosen
// list sent, and the 5,000 rows the server returns applied onto their own rows by key.
#include "bench/support/ModuleBenchSession.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QItemSelectionModel>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QByteArray column(const char* name, int type, int size)
{
    return QByteArray("[\"") + name + "\"," + QByteArray::number(type) + "," + QByteArray::number(size) + "]";
}

// `rows` invoices FV-1..; of the user's own packaged ones in a package open for the
// service records when `causa` is "PAQ".
QByteArray facturas(int rows, const char* causa)
{
    QByteArray out = "{\"result\":{\"table\":[" + column("TipoDocId", 1, 4) + "," + column("Documento", 3, 0) + ","
                     + column("FechaDoc", 11, 0) + "," + column("AuditorId", 3, 0) + "," + column("NombreAud", 1, 60) + ","
                     + column("CausaEst", 1, 20) + "," + column("PaqueteInt", 3, 0) + "," + column("ItemPaqId", 3, 0) + ","
                     + column("EstadoRips", 1, 2) + "," + column("NombreBen", 1, 60) + "," + column("ValorEPS", 7, 0) + ","
                     + column("ValorMOD", 7, 0) + "," + column("ValorOFR", 7, 0) + "," + column("TipoDocRd", 1, 4) + ","
                     + column("DocumentoRd", 3, 0) + "],\"data\":[";
    for (int r = 0; r < rows; ++r) {
        const QByteArray n = QByteArray::number(r + 1);
        out += r ? ",[" : "[";
        out += "\"FV\"," + n + ",1709510400,5,\"ANA MARIA LOPEZ\",\"" + causa + "\"," + QByteArray::number(1 + r / 500) + ","
               + QByteArray::number(1 + r % 500) + ",\"AC\",\"PACIENTE " + n + "\"," + QByteArray::number(100000 + r % 997)
               + ".5,3500,0,\"RD\"," + QByteArray::number(r % 4 ? r : 0) + "]";
    }
    return out + "]}}";
}

ModuleBenchSession& session()
{
    static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"PackageInvoicing.bpl"},
                                R"({"result":"RUN=S,ADT=S,REV=S,FEC=S,DPQ=S,DSG=S"})");
    return s;
}

void BM_PackageInvoicingUnpack(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const int chosen = int(state.range(1));
    ModuleBenchSession& s = session();
    s.dm->svrParams().setValue(QStringLiteral("UsuarioId"), QStringLiteral("5"));
    s.server.on(QStringLiteral("THospital.getFacturasPaquete"), facturas(rows, "PAQ"));
    s.server.on(QStringLiteral("THospital.DesempaquetarFactura"), facturas(chosen, "ADT"));
    StringList none;
    std::unique_ptr<TfrmBase> desk = s.create(QStringLiteral("TfrmPackageInvoicingView"), none);
    auto* grid = desk->findChild<GridView*>(QStringLiteral("tvDatos"));
    auto* actions = desk->findChild<ActionList*>(QStringLiteral("acManager"));
    auto* desempaquetar = desk->findChild<Action*>(QStringLiteral("acDesempaquetar"));
    if (!grid || !desempaquetar) {
        state.SkipWithError("the desk did not open");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        desk->doUpdateForm(none);
        // Chosen one by one, so the order chosen is kept row by row.
        grid->selectionModel()->clearSelection();
        for (int r = 0; r < chosen; ++r)
            grid->selectionModel()->select(grid->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        grid->selectionModel()->setCurrentIndex(grid->model()->index(0, 0), QItemSelectionModel::NoUpdate);
        actions->updateNow();
        s.messages.answerDialog(mrYes);
        state.ResumeTiming();
        desempaquetar->execute();
        state.PauseTiming();
        TClientDataSet* ds = grid->DataSet();
        ds->First();
        if (ds->FieldByName(QStringLiteral("CausaEst"))->AsString() != QLatin1String("ADT"))
            state.SkipWithError("the invoices were not taken out");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * chosen);
    state.SetComplexityN(rows);
}
// A tenth of the list and of the chosen beside the full one: the time must grow as they do.
BENCHMARK(BM_PackageInvoicingUnpack)->Args({3000, 500})->Args({30000, 5000})->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
