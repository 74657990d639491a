#include "payroll/common/PayrollVocabulary.h"

#include <algorithm>
#include <array>
#include <initializer_list>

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

QList<int> conceptFrequencies(int frecuenciaTipo)
{
    QList<int> out;
    for (int code = frecuenciaTipo; code <= 9; ++code)
        out << code;
    return out;
}

QStringList gracePeriodNames(int frecuenciaTipo)
{
    QStringList out;
    for (int n = 0; n <= 12; ++n)
        out << perGraciaNombre(n, frecuenciaTipo);
    return out;
}

ConceptShape conceptShape(int naturaleza)
{
    const auto in = [naturaleza](std::initializer_list<int> codes) { return std::find(codes.begin(), codes.end(), naturaleza) != codes.end(); };
    ConceptShape s;
    s.cartera = in({2, 7});
    s.amounts = in({1, 2, 7, 9});
    s.periods = in({1, 6, 8, 9});
    s.thirdParty = naturaleza == 7;
    s.entity = in({8, 9});
    s.bases = in({1, 2});
    s.accounts = naturePosition(naturaleza) >= 0;
    if (in({1, 2})) {
        s.payable = false;
        s.employer = false;
        s.employeeCaption = QStringLiteral(" Cuenta x Tipo de Gasto : ");
    } else if (in({6, 7})) {
        s.employee = false;
        s.employerCaption = QStringLiteral(" Aporte de la Empresa : ");
    } else if (in({8, 9})) {
        s.employee = false;
        s.employerCaption = QStringLiteral(" Provisión / Aporte : ");
    }
    return s;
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

QList<CodeName> contractTypes()
{
    return {{1, QStringLiteral("Contrato a Termino Fijo")},
            {2, QStringLiteral("Contrato a Termino Indefinido")},
            {3, QStringLiteral("Aprendiz SENA - Etapa Lectiva")},
            {4, QStringLiteral("Aprendiz SENA - Etapa Productiva")},
            {5, QStringLiteral("Por obra o Labor Contratada")},
            {11, QStringLiteral("Practicante Universitario")}};
}

QList<CodeName> officialContractTypes()
{
    return {{6, QStringLiteral("Libre Nombramiento y Remoción")},
            {7, QStringLiteral("Carrera Administrativa")},
            {8, QStringLiteral("Nombramiento Provisional")},
            {9, QStringLiteral("Nombramiento Periodo Fijo")}};
}

QList<CodeName> salaryTypes()
{
    return {{1, QStringLiteral("Salario Básico")}, {2, QStringLiteral("Salario Integral")}};
}

} // namespace Payroll
