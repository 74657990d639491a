#include "health/formengine/scales/Anthropometry.h"

#include "platform/data/ClientDataSet.h"

namespace Anthropometry {

namespace {

using I = GrowthIndicator;

const GrowthTable& tableOf(I AIndicator)
{
    return *GrowthClassifier::table(GrowthRecord::Consultation, AIndicator);
}

bool hasCurves(TClientDataSet* ACurves)
{
    return ACurves && ACurves->Active() && !ACurves->IsEmpty();
}

// One indicator against the curve row of its position; unmarked without it.
Mark classifyOne(TClientDataSet* ACurves, I AIndicator, const QString& ACurve, double APosition, double AValue)
{
    Mark m{&tableOf(AIndicator), -1};
    if (!hasCurves(ACurves))
        return m;
    if (const auto cuts = GrowthClassifier::cutsAt(*ACurves, ACurve, APosition))
        m.band = GrowthClassifier::classify(*m.table, *cuts, AValue);
    return m;
}

} // namespace

QString Mark::text() const
{
    if (!table || band < 0 || size_t(band) >= table->bands.size())
        return QString();
    return QString::fromUtf8(table->bands[size_t(band)].text);
}

Curves curves(int months, bool pregnant)
{
    const bool young = months < 24;
    const bool preschool = months < 60;
    return {.pesoTalla = young ? QStringLiteral("C02") : QStringLiteral("C25"),
            .imc = pregnant  ? QStringLiteral("G01")
                   : young   ? QStringLiteral("I02")
                   : preschool ? QStringLiteral("I25")
                               : QStringLiteral("I18"),
            .tallaEdad = young ? QStringLiteral("T02") : preschool ? QStringLiteral("T25") : QStringLiteral("T18"),
            .pesoEdad = young ? QStringLiteral("P02") : QStringLiteral("P25"),
            .perimetro = QStringLiteral("F05")};
}

BmiGroup bmiGroup(int years, bool pregnant)
{
    if (pregnant)
        return BmiGroup::Pregnant;
    if (years < 5)
        return BmiGroup::UnderFive;
    return years < 18 ? BmiGroup::FiveTo17 : BmiGroup::Adult;
}

Marks classifyMeasures(TClientDataSet* ACurves, const Patient& APatient, double APeso, double ATalla, double AImc)
{
    const Curves c = curves(APatient.months, APatient.pregnant);
    Marks out;
    out.push_back(classifyOne(ACurves, I::WeightForHeight, c.pesoTalla, ATalla, APeso));

    // The index: every group cleared; nothing is ticked without curve data.
    Mark menor5{&tableOf(I::BmiForAge)};
    Mark hasta17{&tableOf(I::BmiForAgeFrom5)};
    Mark adulto{&tableOf(I::BmiAdult)};
    Mark gestante{&tableOf(I::BmiForGestation)};
    if (hasCurves(ACurves)) {
        const BmiGroup group = bmiGroup(APatient.years, APatient.pregnant);
        if (group == BmiGroup::Adult)
            adulto.band = GrowthClassifier::classify(*adulto.table, kAdultCuts, AImc);
        const double position = APatient.pregnant ? APatient.weeks : double(APatient.months);
        if (const auto cuts = GrowthClassifier::cutsAt(*ACurves, c.imc, position)) {
            Mark* target = group == BmiGroup::Pregnant    ? &gestante
                           : group == BmiGroup::UnderFive ? &menor5
                           : group == BmiGroup::FiveTo17  ? &hasta17
                                                          : nullptr;
            if (target)
                target->band = GrowthClassifier::classify(*target->table, *cuts, AImc);
        }
    }
    out.insert(out.end(), {menor5, hasta17, adulto, gestante});

    out.push_back(classifyOne(ACurves, I::HeightForAge, c.tallaEdad, APatient.months, ATalla));
    out.push_back(classifyOne(ACurves, I::WeightForAge, c.pesoEdad, APatient.months, APeso));
    return out;
}

Marks classifyHead(TClientDataSet* ACurves, const Patient& APatient, double APerimetro)
{
    return {classifyOne(ACurves, I::HeadForAge, curves(APatient.months, false).perimetro, APatient.months, APerimetro)};
}

void show(QWidget* AForm, const Marks& AMarks)
{
    for (const Mark& m : AMarks)
        if (m.table)
            GrowthClassifier::showBand(AForm, *m.table, m.band);
}

} // namespace Anthropometry
