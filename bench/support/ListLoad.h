#pragma once
// What a catalogue list does with its reply, for the benchmarks that time it: the
// fields from the reply (and those of a template dataset), the rows, the index, the
// grid bound again.
#include "framework/clientruntime/JSONTools.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Json.h"
#include "platform/widgets/GridView.h"

#include <benchmark/benchmark.h>

inline bool loadListReply(const QByteArray& json, TClientDataSet* rows, TClientDataSet* fieldsTemplate,
                          TDataSource* source, GridView* grid, const QString& index)
{
    JsonDocument doc;
    QString error;
    if (!doc.parse(json, &error))
        return false;
    source->SetDataSet(nullptr);
    rows->SetIndexFieldNames(QString());
    TJSONTools::JSONToDataset(doc.root().member(QStringLiteral("result")), rows, fieldsTemplate, true);
    rows->SetIndexFieldNames(index);
    rows->First();
    source->SetDataSet(rows);
    grid->setDataSource(source);
    grid->refresh();
    return true;
}

// Times a list made anew and loaded with the reply, `rows` rows expected each time. A
// List has load(json) and its grid tvDatos.
template <class List>
void timeListLoad(benchmark::State& state, const QByteArray& json, int rows)
{
    for (auto _ : state) {
        List list;
        if (!list.load(json))
            state.SkipWithError("reply not parsed");
        benchmark::DoNotOptimize(list.tvDatos->recordCount());
        state.PauseTiming();
        if (list.tvDatos->recordCount() != rows)
            state.SkipWithError("rows lost");
        state.ResumeTiming();
    }
}
