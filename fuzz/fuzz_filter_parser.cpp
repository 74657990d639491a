// The dataset's filter expressions over hostile text: parsed against fields of every
// common type, then applied and the visible rows walked. Anything but a filtered
// dataset or an AppError (a refused text) is a fault, and so is a refused text that
// changes the filter in force.
#include "fuzz/FuzzSupport.h"
#include "platform/data/ClientDataSet.h"

#include <QDateTime>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TClientDataSet* ds = [] {
        auto* d = new TClientDataSet;
        d->FieldDefs().Add(QStringLiteral("Nombre"), ftString, 20);
        d->FieldDefs().Add(QStringLiteral("Rango"), ftInteger);
        d->FieldDefs().Add(QStringLiteral("Grande"), ftLargeint);
        d->FieldDefs().Add(QStringLiteral("Activo"), ftBoolean);
        d->FieldDefs().Add(QStringLiteral("Tasa"), ftFloat);
        d->FieldDefs().Add(QStringLiteral("Valor"), ftCurrency);
        d->FieldDefs().Add(QStringLiteral("Fecha"), ftDate);
        d->FieldDefs().Add(QStringLiteral("FechaAdm"), ftDateTime);
        d->FieldDefs().Add(QStringLiteral("Obs"), ftMemo);
        d->CreateDataSet();
        const QDateTime t(QDate(2024, 3, 1), QTime(9, 0));
        d->AppendRecord({QStringLiteral("ANA"), 3, qint64(1) << 40, true, 0.5, 10.5, t.date(), t, QStringLiteral("x")});
        d->AppendRecord({QStringLiteral("O'NEIL"), -2, qint64(-7), false, -1e300, 0.0, QDate(1, 1, 1), QDateTime(), QVariant()});
        d->AppendRecord({QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
        return d;
    }();

    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    ds->SetFiltered(false);
    ds->SetFilter(QStringLiteral("Rango = 3"));
    try {
        ds->SetFilter(text);
    } catch (const AppError&) {
        if (ds->Filter() != QStringLiteral("Rango = 3")) {
            std::fprintf(stderr, "filter: a refused text replaced the filter in force\n");
            std::abort();
        }
        return 0;
    }
    try {
        ds->SetFiltered(true);
        int rows = 0;
        for (ds->First(); !ds->Eof(); ds->Next())
            ++rows;
        if (rows != ds->RecordCount()) {
            std::fprintf(stderr, "filter: %d rows walked, %d counted\n", rows, ds->RecordCount());
            std::abort();
        }
    } catch (const AppError&) {
    }
    return 0;
}
