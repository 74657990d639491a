// The admission list as it loads: a getIngresos reply of 45 fields per admission parsed,
// loaded with the client fields appended and computed as each row arrives (ages, stay,
// reason, invoice...), indexed by admission time and bound to a grid of every column.
// The whole road for 5,000 admissions should stay well under a second. Invoicing every
// listed admission sends the whole list as "Registros": 3,000 rows with their client
// fields serialised, under 300 ms.
#include "framework/clientruntime/JSONTools.h"
#include "health/formengine/ClinicalDataModule.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Json.h"
#include "platform/widgets/GridView.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Column {
    const char* name;
    int type;   // wire type: 1 text, 3 integer, 11 date-time, 16 memo
    int size;
};

const Column kColumns[] = {
    {"IngresoId", 3, 0},     {"HistoriaId", 3, 0},   {"TipoDoc", 1, 5},       {"NumeroNit", 1, 20},
    {"NombreBen", 1, 120},   {"Estado", 1, 2},       {"TipoSerId", 1, 2},     {"TipoSerOt", 1, 2},
    {"TipoAtenId", 1, 1},    {"Triage", 1, 1},       {"ConsultaId", 3, 0},    {"RemisionEnt", 3, 0},
    {"CamaId", 3, 0},        {"CodigoCama", 1, 10},  {"HoraEnt", 11, 0},      {"HoraSal", 11, 0},
    {"FechaEnt", 11, 0},     {"FechaSal", 11, 0},    {"FechaNac", 11, 0},     {"SexoMF", 1, 1},
    {"Motivo", 16, 0},       {"MotivoTrge", 16, 0},  {"Observacion", 16, 0},  {"NombreMed", 1, 120},
    {"NombreEsp", 1, 80},    {"NombreUbc", 1, 80},   {"ContratoNro", 1, 20},  {"NombreFdo", 1, 120},
    {"NombreReg", 1, 40},    {"FechaAdm", 11, 0},    {"CodigoSede", 1, 10},   {"CitaId", 3, 0},
    {"TipoDocId", 1, 5},     {"Documento", 3, 0},    {"FechaCrea", 11, 0},    {"Novedades", 16, 0},
    {"AnexosId", 3, 0},      {"Rcaida", 1, 1},       {"CodigoPyP", 1, 10},    {"AutorizaNro", 1, 30},
    {"NombreUsr", 1, 80},    {"Telefono", 1, 40},    {"TelefonoCita", 1, 40}, {"FechaCta", 11, 0},
    {"Modalidad", 1, 2},
};
static_assert(std::size(kColumns) == 45);

// A reply holding `rows` admissions, newest first (the list sorts them back).
QByteArray reply(int rows)
{
    const qint64 start = naive::toUnixSeconds(naive::dateTime(2024, 3, 1));
    QByteArray out = "{\"result\":{\"table\":[";
    for (size_t c = 0; c < std::size(kColumns); ++c)
        out += (c ? "," : "") + QByteArray("[\"") + kColumns[c].name + "\"," + QByteArray::number(kColumns[c].type)
               + "," + QByteArray::number(kColumns[c].size) + "]";
    out += "],\"data\":[";
    for (int r = 0; r < rows; ++r) {
        const QByteArray id = QByteArray::number(100000 + r);
        const QByteArray ent = QByteArray::number(start - qint64(r) * 600);
        const QByteArray sal = r % 3 ? "null" : QByteArray::number(start - qint64(r) * 600 + 5400);
        const char* estado = r % 3 ? "\"AC\"" : "\"CE\"";
        out += r ? ",[" : "[";
        out += id + ",5" + id + ",\"CC\",\"10" + id + "\",\"PACIENTE DE PRUEBA " + id + "\"," + estado
               + ",\"U\",\"O\",\"C\",\"" + QByteArray::number(1 + r % 5) + "\"," + QByteArray::number(r % 2) + ","
               + QByteArray::number(r % 7) + ",12,\"C-12\"," + ent + "," + sal + "," + ent + "," + sal
               + ",-631152000,\"F\",\"DOLOR ABDOMINAL DE TRES DIAS DE EVOLUCION\",\"DOLOR\",\"SIN OBSERVACIONES\","
                 "\"CARLOS MEJIA\",\"MEDICINA GENERAL\",\"URGENCIAS\",\"C-2024-01\",\"SANITAS EPS\",\"CONTRIBUTIVO\","
               + ent + ",\"SR01\",301,\"FV\"," + id + "," + ent + ",\"\"," + QByteArray::number(r % 2)
               + ",\"N\",\"P01\",\"AUT-1\",\"ANA PEREZ\",\"3001234567\",\"\"," + ent + ",\"P\"]";
    }
    return out + "]}}";
}

void BM_AdmissionListLoad(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const QByteArray json = reply(rows);
    TClientDataSet fields(QStringLiteral("tbIngresoFld"));
    for (const TFieldDef& f : ClinicalDataModule::ingresoFldFields())
        fields.FieldDefs().Add(f.Name(), f.DataType(), f.Size());
    fields.CreateDataSet();
    for (auto _ : state) {
        QWidget form;
        auto* ds = new TClientDataSet(QStringLiteral("tbIngresos"), &form);
        ds->BeforePost = ClinicalDataModule::admissionRowBeforePost;
        ds->AfterOpen = ClinicalDataModule::admissionListAfterOpen;
        auto* src = new TDataSource(QStringLiteral("dsIngresos"), &form);
        auto* grid = new GridView(&form, QStringLiteral("tvIngreso"));
        grid->setDataSource(src);
        grid->BeginUpdate();
        for (const Column& c : kColumns)
            grid->addColumn(QStringLiteral("col") + QLatin1String(c.name), QLatin1String(c.name), QLatin1String(c.name), 80);
        grid->EndUpdate();
        grid->resize(1200, 700);

        JsonDocument doc;
        QString error;
        if (!doc.parse(json, &error))
            state.SkipWithError(error.toStdString().c_str());
        TJSONTools::JSONToDataset(doc.root().member(QStringLiteral("result")), ds, &fields, true);
        ds->SetIndexFieldNames(QStringLiteral("HoraEnt"));
        ds->First();
        src->SetDataSet(ds);
        grid->refresh();
        benchmark::DoNotOptimize(grid->recordCount());
        state.PauseTiming();
        if (grid->recordCount() != rows)
            state.SkipWithError("rows lost");
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_AdmissionListLoad)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

// "Facturar Ingresos": the list as it stands (client fields included) written as the
// request's "Registros" table.
void BM_InvoiceAllRegistros(benchmark::State& state)
{
    const int rows = int(state.range(0));
    TClientDataSet fields(QStringLiteral("tbIngresoFld"));
    for (const TFieldDef& f : ClinicalDataModule::ingresoFldFields())
        fields.FieldDefs().Add(f.Name(), f.DataType(), f.Size());
    fields.CreateDataSet();
    TClientDataSet list(QStringLiteral("tbIngresos"));
    list.BeforePost = ClinicalDataModule::admissionRowBeforePost;
    list.AfterOpen = ClinicalDataModule::admissionListAfterOpen;
    JsonDocument doc;
    QString error;
    if (!doc.parse(reply(rows), &error))
        state.SkipWithError(error.toStdString().c_str());
    TJSONTools::JSONToDataset(doc.root().member(QStringLiteral("result")), &list, &fields, true);
    list.SetIndexFieldNames(QStringLiteral("HoraEnt"));
    for (auto _ : state) {
        const QByteArray registros = TJSONTools::DatasetToJSON(list).toJson();
        benchmark::DoNotOptimize(registros.size());
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_InvoiceAllRegistros)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace
