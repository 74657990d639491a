#include "health/formengine/scales/GrowthClassifier.h"

#include "health/formengine/FormControls.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"

#include <QWidget>

namespace {

using B = GrowthBand;
using I = GrowthIndicator;
using R = GrowthRecord;

// ---------------------------------------------------------------- bands

const GrowthBand kPesoTalla[] = {
    {B::Below, 1, "PTRg1", "ClasPTRg1", "< -3", "Desnutrición Aguda Severa*"},
    {B::Below, 2, "PTRg2", "ClasPTRg2", "< -2 a ≥ -3", "Desnutrición Aguda Moderada*"},
    {B::Below, 3, "PTRg3", "ClasPTRg3", "≥ -2 a < -1", "Riesgo de desnutrición Aguda"},
    {B::Below, 5, "PTRg45", "ClasPTRg45", "≥ -1 a ≤ +1", "Peso adecuado para la talla"},
    {B::Below, 6, "PTRg6", "ClasPTRg6", "> +1 a ≤ +2", "Riesgo de Sobrepeso"},
    {B::Below, 7, "PTRg7", "ClasPTRg7", "> +2 a ≤ +3", "Sobrepeso"},
    {B::Otherwise, 0, "PTRg8", "ClasPTRg8", "> +3", "Obesidad"},
};

const GrowthBand kTallaEdad[] = {
    {B::Below, 2, "TERg1", "ClasTERg1", "< -2", "Talla Baja para la edad o Retraso en Talla"},
    {B::Below, 3, "TERg2", "ClasTERg2", "≥ -2 a < -1", "Riesgo de Talla Baja"},
    {B::Otherwise, 0, "TERg3", "ClasTERg3", "≥ -1", "Talla Adecuada para la Edad"},
};

const GrowthBand kPesoEdad[] = {
    {B::Below, 2, "PERg1", "ClasPERg1", "< -2", "Desnutrición Global"},
    {B::Below, 3, "PERg2", "ClasPERg2", "≥ -2 a < -1", "Riesgo de Desnutrición Global"},
    {B::Below, 5, "PERg3", "ClasPERg3", "≥ -1 a ≤ +1", "Peso Adecuado para la Edad"},
    {B::Otherwise, 0, "PERg4", "ClasPERg4", "> +1", "No Aplica (Verificar con IMC\\E)"},
};

// Under five years the body-mass index only tells excess (thinness is read from P/T).
const GrowthBand kImcMenor5[] = {
    {B::Below, 5, "IMCRg4", "ClasIMCRg4", "≤ +1", "No Aplica (Verificar con P/T)"},
    {B::Below, 6, "IMCRg5", "ClasIMCRg5", "> +1 a ≤ +2", "Riesgo de Sobrepeso"},
    {B::Below, 7, "IMCRg6", "ClasIMCRg6", "> +2 a ≤ +3", "Sobrepeso"},
    {B::Otherwise, 0, "IMCRg7", "ClasIMCRg7", "> +3", "Obesidad"},
};

const GrowthBand kImcInfancia[] = {
    {B::Below, 2, "IMCRg4", "ClasIMCRg4", "< -2", "Delgadez"},
    {B::Below, 3, "IMCRg5", "ClasIMCRg5", "≥-2 a < -1", "Riesgo de Delgadez"},
    {B::Below, 5, "IMCRg6", "ClasIMCRg6", "≥ -1 a ≤ +1", "IMC Adecuado para la Edad"},
    {B::Below, 6, "IMCRg7", "ClasIMCRg7", "> +1 a ≤ +2 ", "Sobrepeso"},
    {B::Otherwise, 0, "IMCRg8", "ClasIMCRg8", "> +2", "Obesidad"},
};

const GrowthBand kImcAdolescencia[] = {
    {B::Below, 2, "IMC1", "ClasIMC1", "< -2", "Delgadez"},
    {B::Below, 3, "IMC2", "ClasIMC2", "≥ -2  a < -1", "Riesgo de Delgadez"},
    {B::Below, 5, "IMC3", "ClasIMC3", "≥ -1 a ≤ +1", "IMC Adecuado para la edad "},
    {B::Below, 6, "IMC4", "ClasIMC4", "> 1 a ≤ +2", "Sobrepeso"},
    {B::Otherwise, 0, "IMC5", "ClasIMC5", "> +2", "Obesidad "},
};

const GrowthBand kImc5a17[] = {
    {B::Below, 2, "IMCRg1a17", "ClasIMCRg1a17", "< -2", "Delgadez"},
    {B::Below, 3, "IMCRg2a17", "ClasIMCRg2a17", "≥ -2 a < -1", "Riesgo de Delgadez"},
    {B::Below, 5, "IMCRg3a17", "ClasIMCRg3a17", "> -1 a ≤ +1", "IMC Adecuado para la Edad"},
    {B::Below, 6, "IMCRg4a17", "ClasIMCRg4a17", "> +1 a ≤ +2", "Sobrepeso"},
    {B::Otherwise, 0, "IMCRg5a17", "ClasIMCRg5a17", "> +2", "Obesidad"},
};

// A pregnant patient's index against the gestational-week curve: classes without bands.
const GrowthBand kImcGestacion[] = {
    {B::Below, 1, nullptr, "ClasIMCGest4", nullptr, "Bajo Peso"},
    {B::Below, 2, nullptr, "ClasIMCGest5", nullptr, "IMC Adecuado"},
    {B::Below, 3, nullptr, "ClasIMCGest6", nullptr, "Sobrepeso"},
    {B::Otherwise, 0, nullptr, "ClasIMCGest7", nullptr, "Obesidad"},
};

const GrowthBand kCefalicoPrimeraInfancia[] = {
    {B::Below, 2, "PCERg1", "ClasPCERg1", "< -2", "Factor de Riesgo para el Neurodesarrollo"},
    {B::Below, 6, "PCERg2", "ClasPCERg2", "≥ -2 a ≤ 2", "Normal"},
    {B::Otherwise, 0, "PCERg3", "ClasPCERg3", "≥ +2", "Factor de Riesgo para el Neurodesarrollo"},
};

// The under-five consultation's head circumference speaks as height for age.
const GrowthBand kCefalicoMenor5[] = {
    {B::Below, 2, "PCERg1", "ClasPCERg1", "< -2", "Talla Baja para la edad o Retraso en Talla"},
    {B::Below, 3, "PCERg2", "ClasPCERg2", "≥ -2 a < -1", "Riesgo de Talla Baja"},
    {B::Otherwise, 0, "PCERg3", "ClasPCERg3", "≥ -1", "Talla Adecuada para la Edad"},
};

// Typed standard deviations: the codes of the prevention visit's choice groups.
const GrowthBand kZPesoTalla[] = {
    {B::Below, 1, "1", nullptr, "<-3", "Desnutrición aguda severa"},
    {B::Below, 2, "2", nullptr, "≥-3 a <-2", "DNT aguda peso bajo/talla"},
    {B::Below, 3, "3", nullptr, "≥-2 a <1", "Riesgo DNT con bajo P/T"},
    {B::AtMost, 5, "4", nullptr, "≥-1 a ≤1", "Peso adecuado para talla"},
    {B::AtMost, 6, "5", nullptr, ">1 a ≤2", "Sobre peso"},
    {B::Otherwise, 0, "6", nullptr, ">2", "Obesidad"},
};

const GrowthBand kZImcEdad[] = {
    {B::Below, 2, "1", nullptr, "<-2", "Delgadez"},
    {B::Below, 3, "2", nullptr, "≥-2 <-1", "Riesgo de Delgadez"},
    {B::AtMost, 5, "3", nullptr, "≥-1 ≤1", "Adecuado para la Edad"},
    {B::AtMost, 6, "4", nullptr, ">1 a ≤2", "Sobrepeso"},
    {B::Otherwise, 0, "5", nullptr, ">2", "Obesidad"},
};

// A z of -1 is an adequate height.
const GrowthBand kZTallaEdad[] = {
    {B::Below, 2, "1", nullptr, "<2", "Desnutrición Crónico"},
    {B::Below, 3, "2", nullptr, "≥-2 <-1", "Riesgo DNT con bajo P/T"},
    {B::Otherwise, 0, "3", nullptr, ">-1", "Talla adecuada /edad"},
};

// The morbidity forms' visit: no class holds a height of exactly -1.
const GrowthBand kZTallaEdadSinLimite[] = {
    {B::Below, 2, "1", nullptr, "<-2", "Desnutrición Crónico"},
    {B::Below, 3, "2", nullptr, "≥-2 <-1", "Riesgo DNT con bajo P/T"},
    {B::AtMost, 3, nullptr, nullptr, "-1", nullptr},
    {B::Otherwise, 0, "3", nullptr, ">-1", "Talla adecuada /edad"},
};

// No class names a weight above +1 for its age: such a z leaves the choice as it was.
const GrowthBand kZPesoEdad[] = {
    {B::Below, 1, "1", nullptr, "<3", "Desnutrición global severa"},
    {B::Below, 2, "2", nullptr, "<2 a ≥-3", "Desnutrición global"},
    {B::Below, 3, "3", nullptr, "<1 a ≥-2", "Riesgo de Desnutrición"},
    {B::Below, 5, "4", nullptr, "<1 a ≥-1", "Peso adecuado para edad"},
};

// An adult's index against fixed bands (cuts 18.5, 25, 30, 34.9, 40: kAdultCuts). The
// second grade of obesity starts at 34.9.
const GrowthBand kImcAdultos[] = {
    {B::Below, 1, "IMCRg1Mayor18", "ClasIMCRg1Mayor18", "< +18,5", "Delgadez"},
    {B::Below, 2, "IMCRg2Mayor18", "ClasIMCRg2Mayor18", "≥ 18,5 < +25", "Normal"},
    {B::Below, 3, "IMCRg3Mayor18", "ClasIMCRg3Mayor18", "≥ 25 < +30", "Sobrepeso"},
    {B::Below, 4, "IMCRg4Mayor18", "ClasIMCRg4Mayor18", "+30 a +34,9", "Obesidad Grado I"},
    {B::Below, 5, "IMCRg5Mayor18", "ClasIMCRg5Mayor18", "+35 a +39,9", "Obesidad Grado II"},
    {B::Otherwise, 0, "IMCRg6Mayor18", "ClasIMCRg6Mayor18", "≥ +40", "Obesidad Grado III"},
};

// ---------------------------------------------------------------- records

const GrowthTable kPrimeraInfancia[] = {
    {R::EarlyChildhood, I::WeightForHeight, kPesoTalla},
    {R::EarlyChildhood, I::HeightForAge, kTallaEdad},
    {R::EarlyChildhood, I::BmiForAge, kImcMenor5},
    {R::EarlyChildhood, I::WeightForAge, kPesoEdad},
    {R::EarlyChildhood, I::HeadForAge, kCefalicoPrimeraInfancia},
};

const GrowthTable kMenor5[] = {
    {R::UnderFive, I::WeightForHeight, kPesoTalla},
    {R::UnderFive, I::HeightForAge, kTallaEdad},
    {R::UnderFive, I::BmiForAge, kImcMenor5},
    {R::UnderFive, I::WeightForAge, kPesoEdad},
    {R::UnderFive, I::HeadForAge, kCefalicoMenor5},
};

const GrowthTable kInfancia[] = {
    {R::Childhood, I::WeightForHeight, kPesoTalla},
    {R::Childhood, I::HeightForAge, kTallaEdad},
    {R::Childhood, I::BmiForAge, kImcInfancia},
    {R::Childhood, I::WeightForAge, kPesoEdad},
};

const GrowthTable kAdolescencia[] = {
    {R::Adolescent, I::BmiForAge, kImcAdolescencia},
    {R::Adolescent, I::HeightForAge, kTallaEdad},
};

// By age: the under-five index, the 5-to-17 index, or the pregnancy curve.
const GrowthTable kNutricion[] = {
    {R::Nutrition, I::WeightForHeight, kPesoTalla},
    {R::Nutrition, I::HeightForAge, kTallaEdad},
    {R::Nutrition, I::BmiForAge, kImcMenor5},
    {R::Nutrition, I::BmiForAgeFrom5, kImc5a17},
    {R::Nutrition, I::BmiForGestation, kImcGestacion},
    {R::Nutrition, I::WeightForAge, kPesoEdad},
};

// The medical consultation: every indicator; its head circumference speaks as the
// early-childhood records'.
const GrowthTable kConsulta[] = {
    {R::Consultation, I::WeightForHeight, kPesoTalla},
    {R::Consultation, I::BmiForAge, kImcMenor5},
    {R::Consultation, I::BmiForAgeFrom5, kImc5a17},
    {R::Consultation, I::BmiAdult, kImcAdultos},
    {R::Consultation, I::BmiForGestation, kImcGestacion},
    {R::Consultation, I::HeightForAge, kTallaEdad},
    {R::Consultation, I::WeightForAge, kPesoEdad},
    {R::Consultation, I::HeadForAge, kCefalicoPrimeraInfancia},
};

// The preconception record: under five the index tells excess only, from 5 to 17 the
// 5-to-17 bands (the top one takes every index from the +2 line up), from 18 the adult
// bands against kPreconceptionAdultCuts.
const GrowthTable kPreconcepcion[] = {
    {R::Preconception, I::WeightForHeight, kPesoTalla},
    {R::Preconception, I::BmiForAge, kImcMenor5},
    {R::Preconception, I::BmiForAgeFrom5, kImc5a17},
    {R::Preconception, I::BmiAdult, kImcAdultos},
    {R::Preconception, I::HeightForAge, kTallaEdad},
};

const GrowthTable kPrevencion[] = {
    {R::PreventionTyped, I::WeightForHeight, kZPesoTalla},
    {R::PreventionTyped, I::BmiForAge, kZImcEdad},
    {R::PreventionTyped, I::HeightForAge, kZTallaEdad},
    {R::PreventionTyped, I::WeightForAge, kZPesoEdad},
};

const GrowthTable kMorbilidad[] = {
    {R::UnderFiveTyped, I::WeightForHeight, kZPesoTalla},
    {R::UnderFiveTyped, I::BmiForAge, kZImcEdad},
    {R::UnderFiveTyped, I::HeightForAge, kZTallaEdadSinLimite},
    {R::UnderFiveTyped, I::WeightForAge, kZPesoEdad},
};

} // namespace

namespace GrowthClassifier {

std::span<const GrowthTable> tables(GrowthRecord record)
{
    switch (record) {
    case R::EarlyChildhood: return kPrimeraInfancia;
    case R::UnderFive: return kMenor5;
    case R::Childhood: return kInfancia;
    case R::Adolescent: return kAdolescencia;
    case R::Nutrition: return kNutricion;
    case R::PreventionTyped: return kPrevencion;
    case R::UnderFiveTyped: return kMorbilidad;
    case R::Consultation: return kConsulta;
    case R::Preconception: return kPreconcepcion;
    }
    return {};
}

const GrowthTable* table(GrowthRecord record, GrowthIndicator indicator)
{
    for (const GrowthTable& t : tables(record))
        if (t.indicator == indicator)
            return &t;
    return nullptr;
}

int classify(const GrowthTable& table, const Cuts& cuts, double value)
{
    // In ten-thousandths: 34.9 typed and 34.9 worked out are the same cut.
    if (!Currency::fits(value))
        return -1;
    const int64_t v = Currency::fromDouble(value).raw();
    for (size_t i = 0; i < table.bands.size(); ++i) {
        const GrowthBand& b = table.bands[i];
        if (b.test == B::Otherwise)
            return int(i);
        const double cutValue = b.cut >= 1 && b.cut <= 7 ? cuts[size_t(b.cut - 1)] : 0;
        if (!Currency::fits(cutValue))
            return -1;
        const int64_t cut = Currency::fromDouble(cutValue).raw();
        if ((b.test == B::Below && v < cut) || (b.test == B::AtMost && v <= cut))
            return int(i);
    }
    return -1;
}

const GrowthBand* band(GrowthRecord record, GrowthIndicator indicator, double z)
{
    const GrowthTable* t = table(record, indicator);
    if (!t)
        return nullptr;
    const int i = classify(*t, kStandardDeviations, z);
    // A band without a code is a value no class takes.
    return i < 0 || !t->bands[size_t(i)].flag ? nullptr : &t->bands[size_t(i)];
}

void showBand(QWidget* form, const GrowthTable& table, int index)
{
    for (size_t i = 0; i < table.bands.size(); ++i) {
        const GrowthBand& b = table.bands[i];
        const QString state = int(i) == index ? QStringLiteral("S") : QStringLiteral("N");
        for (const char* flag : {b.flag, b.classFlag})
            if (flag)
                FormControls::setValue(FormControls::control(form, QString::fromLatin1(flag)), state);
    }
}

Cuts cutsOf(TClientDataSet& rows)
{
    Cuts cuts{};
    for (int k = 1; k <= 7; ++k)
        if (TField* f = rows.FindField(QStringLiteral("Valorprm%1").arg(k)))
            cuts[size_t(k - 1)] = f->AsFloat();
    return cuts;
}

std::optional<Cuts> cutsAt(TClientDataSet& rows, const QString& curve, double position)
{
    TField* grafica = rows.Active() ? rows.FindField(QStringLiteral("GraficaId")) : nullptr;
    TField* param = rows.Active() ? rows.FindField(QStringLiteral("ParamId")) : nullptr;
    if (!grafica || !param)
        return std::nullopt;
    // The position matches exactly: 65.3 cm finds no row when the table has 65.0 and 65.5.
    for (rows.First(); !rows.Eof(); rows.Next())
        if (grafica->AsString().trimmed() == curve && !param->IsNull() && param->AsFloat() == position)
            return cutsOf(rows);
    return std::nullopt;
}

QString curveCode(GrowthIndicator indicator, double months)
{
    const bool young = months < 24;
    switch (indicator) {
    case I::WeightForHeight: return young ? QStringLiteral("C02") : QStringLiteral("C25");
    case I::HeightForAge: return young ? QStringLiteral("T02") : QStringLiteral("T25");
    case I::WeightForAge: return young ? QStringLiteral("P02") : QStringLiteral("P25");
    case I::BmiForAge: return young ? QStringLiteral("I02") : months < 60 ? QStringLiteral("I25") : QStringLiteral("I18");
    case I::HeadForAge: return QStringLiteral("F05");
    case I::BmiForAgeFrom5: return QStringLiteral("I18");
    case I::BmiForGestation: return QStringLiteral("G01");
    case I::BmiAdult: return QString();
    }
    return QString();
}

} // namespace GrowthClassifier
