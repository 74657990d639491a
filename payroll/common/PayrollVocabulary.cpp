#include "payroll/common/PayrollVocabulary.h"

#include <array>

namespace Payroll {

namespace {

struct Nature {
    int code;
    const char* name;
};

const std::array<Nature, 6> kNatures{{{1, "Devengado Fijo"},
                                      {2, "Devengado Ocasional"},
                                      {6, "Descuento Fijo"},
                                      {7, "Descuento Ocasional"},
                                      {8, "Parafiscal"},
                                      {9, "Provisión"}}};

struct Frequency {
    int code;
    const char* name;
    const char* unit;
    const char* units;
};

const std::array<Frequency, 7> kFrequencies{{{3, "Quincenal", "Quincena", "Quincenas"},
                                             {4, "Mensual", "Mes", "Meses"},
                                             {5, "Cada 2 Meses", nullptr, nullptr},
                                             {6, "Cada 3 Meses", nullptr, nullptr},
                                             {7, "Cada 4 Meses", nullptr, nullptr},
                                             {8, "Cada 6 Meses", nullptr, nullptr},
                                             {9, "Cada Año", nullptr, nullptr}}};

const QString kNoDefinido = QStringLiteral("No Definido");

const Frequency* frequency(int code)
{
    for (const Frequency& f : kFrequencies)
        if (f.code == code)
            return &f;
    return nullptr;
}

} // namespace

int natureCount()
{
    return int(kNatures.size());
}

QString natureCode(int position)
{
    return position >= 0 && position < natureCount() ? QString::number(kNatures[size_t(position)].code) : QString();
}

QString natureName(int position)
{
    return position >= 0 && position < natureCount() ? QString::fromUtf8(kNatures[size_t(position)].name) : QString();
}

int naturePosition(int code)
{
    for (int i = 0; i < natureCount(); ++i)
        if (kNatures[size_t(i)].code == code)
            return i;
    return -1;
}

QString getNombreFrecuencia(int frecuencia)
{
    const Frequency* f = frequency(frecuencia);
    return f ? QString::fromUtf8(f->name) : kNoDefinido;
}

QString getNombreFrecuenciaII(int frecuencia, bool plural)
{
    const Frequency* f = frequency(frecuencia);
    if (!f || !f->unit)
        return kNoDefinido;
    return QString::fromUtf8(plural ? f->units : f->unit);
}

QString nombreTipoNomina(const QString& nombre, int frecuencia)
{
    return nombre + QStringLiteral(" - (") + getNombreFrecuencia(frecuencia) + QLatin1Char(')');
}

QString cuentaVisibleField(int naturaleza)
{
    switch (naturaleza) {
    case 1:
    case 2:
        return QStringLiteral("CuentaIdA");
    case 6:
    case 7:
        return QStringLiteral("CuentaCXP");
    case 8:
        return QStringLiteral("CuentaIdEA");
    default:
        return QString();
    }
}

QString perGraciaNombre(int perGracia, int frecuenciaTipo)
{
    if (perGracia <= 0)
        return QStringLiteral("Este(a) ") + getNombreFrecuenciaII(frecuenciaTipo, false);
    return QStringLiteral("Dentro de %1 ").arg(perGracia) + getNombreFrecuenciaII(frecuenciaTipo, perGracia >= 2);
}

QString nombreFrecuenciaNovedad(int frecuencia)
{
    if (frecuencia == 3 || frecuencia == 4)
        return QStringLiteral("Cada ") + getNombreFrecuenciaII(frecuencia, false);
    // The longer ones are named the same as the frequencies themselves.
    return frecuencia >= 5 && frecuencia <= 9 ? getNombreFrecuencia(frecuencia) : kNoDefinido;
}

QString perGraciaNovedad(int perGracia, int frecuenciaTN)
{
    if (perGracia <= 0)
        return QStringLiteral("Este(a) ") + getNombreFrecuenciaII(frecuenciaTN, false);
    if (perGracia == 1)
        return QStringLiteral("Próximo(a) ") + getNombreFrecuenciaII(frecuenciaTN, false);
    return QStringLiteral("Dentro de %1 ").arg(perGracia) + getNombreFrecuenciaII(frecuenciaTN, true);
}

QString CalcularDigitoChequeo(const QString& nit)
{
    static constexpr std::array<int, 15> kWeights{71, 67, 59, 53, 47, 43, 41, 37, 29, 23, 19, 17, 13, 7, 3};
    const QString text = nit.size() >= 15 ? nit.right(15) : QString(15 - nit.size(), QLatin1Char('0')) + nit;
    int sum = 0;
    for (int i = 0; i < 15; ++i)
        sum += (text.at(i).unicode() - u'0') * kWeights[size_t(i)];
    // A character below "0" weighs negatively: the remainder is kept in 0..10.
    const int r = ((sum % 11) + 11) % 11;
    return QString::number(r <= 1 ? r : 11 - r);
}

} // namespace Payroll
