#include "payroll/vacationsummary/VacationBalance.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/MonthMath.h"

#include <QVariant>

namespace VacationBalance {

namespace {

// The field's date, invalid when the field is missing, null or not after the serial
// epoch (a date "not set").
QDateTime dateOf(TClientDataSet& ADataSet, const QString& AField)
{
    TField* f = ADataSet.FindField(AField);
    if (!f || f->IsNull())
        return QDateTime();
    const QDateTime d = f->AsDateTime();
    return d.isValid() && d > naive::dateTime(naive::epochOfSerials()) ? d : QDateTime();
}

int intOf(TClientDataSet& ADataSet, const QString& AField)
{
    TField* f = ADataSet.FindField(AField);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

QString textOf(TClientDataSet& ADataSet, const QString& AField)
{
    TField* f = ADataSet.FindField(AField);
    return f ? f->AsString() : QString();
}

// One contract's run through its periods.
class ContractRun {
public:
    ContractRun(TClientDataSet& AContratos, TClientDataSet& ANovedad) : FContrato(AContratos), FNovedad(ANovedad)
    {
        FContratoId = intOf(AContratos, QStringLiteral("ContratoId"));
        FNumeroNit = textOf(AContratos, QStringLiteral("NumeroNit"));
        FNombreTerc = textOf(AContratos, QStringLiteral("NombreTerc"));
        FOrigin = dateOf(AContratos, QStringLiteral("FechaVacacion"));
        if (!FOrigin.isValid())
            FOrigin = dateOf(AContratos, QStringLiteral("FechaIngreso"));
        FEnd = FOrigin;
        TField* risk = AContratos.FindField(QStringLiteral("IndAltRiesgo"));
        FMonths = risk && risk->AsString() == QLatin1String("S") ? 6 : 12;
    }

    bool hasStart() const { return FEnd.isValid(); }

    // Consumes the event at the current row of AEventos.
    void consume(TClientDataSet& AEventos)
    {
        int v = intOf(AEventos, QStringLiteral("DiasVac"));
        int g = intOf(AEventos, QStringLiteral("DiasPago"));
        while (v + g > 0) {
            if (FPeriodBalance == 0) {
                ++FPeriod;
                FPeriodBalance = kDaysPerPeriod;
                FTotal += kDaysPerPeriod;
                nextPeriod();
            }
            int a, b;
            if (v + g < FPeriodBalance) {
                a = v;
                b = g;
            } else if (v < FPeriodBalance) {
                a = v;
                b = FPeriodBalance - v;
            } else {
                a = FPeriodBalance;
                b = 0;
            }
            v -= a;
            g -= b;
            FPeriodBalance -= a + b;
            FTotal -= a + b;
            appendLine(&AEventos, a, b);
        }
    }

    // The periods completed before ANow after the events.
    void completePeriods(const QDateTime& ANow)
    {
        FPeriodBalance = kDaysPerPeriod;
        nextPeriod();
        while (ANow > FEnd) {
            ++FPeriod;
            FTotal += kDaysPerPeriod;
            appendLine(nullptr, 0, 0);
            nextPeriod();
        }
        if (FPeriod > 0 && FLinesAppended > 0) {
            FNovedad.Edit();
            FNovedad.FieldByName(QStringLiteral("Ultimo"))->SetAsString(QStringLiteral("S"));
            FNovedad.Post();
        }
    }

private:
    // Each period ends a whole number of periods after the date counted from, not one
    // period after the end before it: counted from 31 August, six-month periods end on the
    // last day of February and then on 31 August again, not on the 28th.
    void nextPeriod()
    {
        FStart = FEnd;
        ++FEnds;
        FEnd = MonthMath::incMonth(FOrigin, FMonths * FEnds);
    }

    void appendLine(TClientDataSet* AEvento, int ADiasVac, int ADiasPago)
    {
        FNovedad.Append();
        FNovedad.FieldByName(QStringLiteral("ContratoId"))->SetAsInteger(FContratoId);
        FNovedad.FieldByName(QStringLiteral("NumeroNit"))->SetAsString(FNumeroNit);
        FNovedad.FieldByName(QStringLiteral("NombreTerc"))->SetAsString(FNombreTerc);
        FNovedad.FieldByName(QStringLiteral("PeriodoId"))->SetAsInteger(FPeriod);
        FNovedad.FieldByName(QStringLiteral("FechaTraIni"))->SetAsDateTime(FStart);
        FNovedad.FieldByName(QStringLiteral("FechaTraFin"))->SetAsDateTime(FEnd.addDays(-1));
        if (AEvento) {
            FNovedad.FieldByName(QStringLiteral("NovedadId"))->SetAsInteger(intOf(*AEvento, QStringLiteral("NovedadId")));
            FNovedad.FieldByName(QStringLiteral("DiasVac"))->SetAsInteger(ADiasVac);
            FNovedad.FieldByName(QStringLiteral("DiasPago"))->SetAsInteger(ADiasPago);
            const QDateTime ini = dateOf(*AEvento, QStringLiteral("FechaIni"));
            const QDateTime fin = dateOf(*AEvento, QStringLiteral("FechaFin"));
            if (ini.isValid())
                FNovedad.FieldByName(QStringLiteral("FechaIni"))->SetAsDateTime(ini);
            if (fin.isValid())
                FNovedad.FieldByName(QStringLiteral("FechaFin"))->SetAsDateTime(fin);
        }
        FNovedad.FieldByName(QStringLiteral("SaldoPer"))->SetAsInteger(FPeriodBalance);
        FNovedad.FieldByName(QStringLiteral("SaldoTot"))->SetAsInteger(FTotal);
        FNovedad.Post();
        ++FLinesAppended;
    }

    TClientDataSet& FContrato;
    TClientDataSet& FNovedad;
    int FContratoId = 0;
    QString FNumeroNit;
    QString FNombreTerc;
    QDateTime FOrigin; // the date the periods count from
    QDateTime FStart;
    QDateTime FEnd;    // the end of the current period (the start of the next)
    int FEnds = 0;     // the periods FEnd is after FOrigin
    int FMonths = 12;
    int FPeriod = 0;
    int FPeriodBalance = 0;
    int FTotal = 0;
    int FLinesAppended = 0;
};

} // namespace

void createResult(TClientDataSet& ANovedad)
{
    ANovedad.Close();
    TFieldDefs& defs = ANovedad.FieldDefs();
    defs.Clear();
    defs.Add(QStringLiteral("ContratoId"), ftInteger);
    defs.Add(QStringLiteral("NumeroNit"), ftString, 15);
    defs.Add(QStringLiteral("NombreTerc"), ftString, 100);
    defs.Add(QStringLiteral("PeriodoId"), ftInteger);
    defs.Add(QStringLiteral("FechaTraIni"), ftDateTime);
    defs.Add(QStringLiteral("FechaTraFin"), ftDateTime);
    defs.Add(QStringLiteral("NovedadId"), ftInteger);
    defs.Add(QStringLiteral("FechaIni"), ftDateTime);
    defs.Add(QStringLiteral("FechaFin"), ftDateTime);
    defs.Add(QStringLiteral("DiasVac"), ftInteger);
    defs.Add(QStringLiteral("DiasPago"), ftInteger);
    defs.Add(QStringLiteral("SaldoPer"), ftInteger);
    defs.Add(QStringLiteral("SaldoTot"), ftInteger);
    defs.Add(QStringLiteral("Ultimo"), ftString, 1);
    ANovedad.CreateDataSet();
}

void GenerarInformeVac(TClientDataSet& AContratos, TClientDataSet& AEventos, TClientDataSet& ANovedad,
                       const QDateTime& ANow)
{
    AContratos.SetIndexFieldNames(QStringLiteral("ContratoId"));
    AEventos.SetIndexFieldNames(QStringLiteral("ContratoId;FechaIni"));
    createResult(ANovedad);
    if (!AContratos.Active())
        return;
    const bool events = AEventos.Active() && AEventos.FindField(QStringLiteral("ContratoId"));
    for (AContratos.First(); !AContratos.Eof(); AContratos.Next()) {
        ContractRun run(AContratos, ANovedad);
        // Without a date to count from every period since the serial epoch would be
        // listed as earned.
        if (!run.hasStart())
            continue;
        const int id = intOf(AContratos, QStringLiteral("ContratoId"));
        if (events && AEventos.Locate(QStringLiteral("ContratoId"), QVariant(id))) {
            for (; !AEventos.Eof() && intOf(AEventos, QStringLiteral("ContratoId")) == id; AEventos.Next())
                run.consume(AEventos);
        }
        run.completePeriods(ANow);
    }
    ANovedad.First();
}

} // namespace VacationBalance
