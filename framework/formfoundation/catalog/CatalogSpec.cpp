#include "framework/formfoundation/catalog/CatalogSpec.h"

#include "platform/rtl/Exceptions.h"

#include "framework/formfoundation/catalog/CatalogSpecList.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

template class SpecList<StringPair>;
template class SpecList<CallParam>;

// ---------------------------------------------------------------- sources

QString ParamSource::kindName() const
{
    switch (kind) {
    case Context:
        return QStringLiteral("un valor de contexto");
    case DataSet:
        return QStringLiteral("un dataset");
    case Constant:
        return QStringLiteral("una constante");
    case Control:
        return QStringLiteral("un control");
    case RowField:
        return QStringLiteral("la fila enfocada");
    case Operation:
        return QStringLiteral("la operación");
    }
    return QString();
}

ParamSource ctx(const QString& AKey)
{
    return ParamSource{ParamSource::Context, AKey, QVariant()};
}

ParamSource dataset(const QString& AName)
{
    return ParamSource{ParamSource::DataSet, AName, QVariant()};
}

ParamSource constant(const QVariant& AValue)
{
    return ParamSource{ParamSource::Constant, QString(), AValue};
}

ParamSource constant(const char* AText)
{
    return constant(QVariant(QString::fromUtf8(AText)));
}

ParamSource constant(const QString& AText)
{
    return constant(QVariant(AText));
}

ParamSource control(const QString& AObjectName)
{
    return ParamSource{ParamSource::Control, AObjectName, QVariant()};
}

ParamSource rowField(const QString& AField, const QString& AIfNoRow)
{
    return ParamSource{ParamSource::RowField, AField, QVariant(AIfNoRow)};
}

ParamSource operation()
{
    return ParamSource{ParamSource::Operation, QString(), QVariant()};
}

CallParam::CallParam(ParamSource ASource) : from(std::move(ASource))
{
    // A constant or an operation has no name to lend: the table check reports it.
    if (from.kind != ParamSource::Constant && from.kind != ParamSource::Operation)
        name = from.source;
}

CallParam::CallParam(QString AName, ParamSource ASource) : name(std::move(AName)), from(std::move(ASource)) {}

CallParam::CallParam(const char* AName, ParamSource ASource) : CallParam(QString::fromUtf8(AName), std::move(ASource))
{
}

CallParam opLine(const QString& AName)
{
    return CallParam(AName, operation());
}

CallParam ctxLine(const QString& AName, const QString& AKey)
{
    return CallParam(AName, ctx(AKey));
}

CallParam rowLine(const QString& AName, const QString& AField, const QString& AIfNoRow)
{
    return CallParam(AName, rowField(AField, AIfNoRow));
}

CallParam constLine(const QString& AName, const QString& AValue)
{
    return CallParam(AName, constant(AValue));
}

// ---------------------------------------------------------------- checks

void checkParams(SpecProblems& AProblems, const CallParams& AParams, const QList<ParamSource::Kind>& AAllowed,
                 const QStringList& ADeclaredKeys, const QString& AWhere)
{
    for (const CallParam& p : AParams) {
        if (p.name.trimmed().isEmpty()) {
            AProblems << QStringLiteral("%1 tiene un parámetro sin nombre (%2).").arg(AWhere, p.from.kindName());
            continue;
        }
        if (!AAllowed.contains(p.from.kind)) {
            AProblems << QStringLiteral("el parámetro %1 de %2 toma su valor de %3, que allí no existe.")
                             .arg(p.name, AWhere, p.from.kindName());
            continue;
        }
        const QString source = p.sourceName();
        if (p.from.kind == ParamSource::Context && !ADeclaredKeys.contains(source, Qt::CaseInsensitive))
            AProblems << QStringLiteral("el parámetro %1 de %2 lee la clave %3, que la tabla no declara.")
                             .arg(p.name, AWhere, source);
    }
}

void checkUniqueName(SpecProblems& AProblems, QStringList& ASeen, const QString& AName, const QString& AWhat)
{
    if (AName.trimmed().isEmpty()) {
        AProblems << QStringLiteral("%1 sin nombre.").arg(AWhat);
        return;
    }
    if (ASeen.contains(AName, Qt::CaseInsensitive))
        AProblems << QStringLiteral("%1 %2 repetido.").arg(AWhat, AName);
    ASeen << AName;
}

namespace {

struct ProblemLog {
    QMutex mutex;
    QStringList lines;
};

ProblemLog& problemLog()
{
    static ProblemLog log;
    return log;
}

} // namespace

QStringList catalogSpecProblems()
{
    ProblemLog& log = problemLog();
    QMutexLocker lock(&log.mutex);
    return log.lines;
}

void reportSpecProblems(const QString& AFormClass, const SpecProblems& AProblems)
{
    if (AProblems.isEmpty())
        return;
    ProblemLog& log = problemLog();
    QMutexLocker lock(&log.mutex);
    for (const QString& p : AProblems) {
        const QString line = AFormClass + QStringLiteral(": ") + p;
        if (!log.lines.contains(line))
            log.lines << line;
    }
    qWarning().noquote() << specProblemsMessage(AFormClass, AProblems);
}

QString specProblemsMessage(const QString& AFormClass, const SpecProblems& AProblems)
{
    return QStringLiteral("La definición del formulario %1 no es válida: %2")
        .arg(AFormClass.isEmpty() ? QStringLiteral("(sin clase)") : AFormClass, AProblems.join(QLatin1Char(' ')));
}

void refuseUnsoundTable(const QString& AFormClass, const SpecProblems& AProblems)
{
    if (AProblems.isEmpty())
        return;
    reportSpecProblems(AFormClass, AProblems);
    throw AppError(specProblemsMessage(AFormClass, AProblems));
}
