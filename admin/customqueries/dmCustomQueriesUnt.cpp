#include "admin/customqueries/dmCustomQueriesUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/system/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>

namespace {

const CatalogDefaults kCustomQueriesDefaults{
    .library = kCustomQueriesLibrary,
    .serverClass = "TConsole",
    .module = "CUSTOMQUERIES",
};

QList<DataSetSpec> tables()
{
    QList<DataSetSpec> out;
    for (const char* name : {"tbConsulta", "tbCampos", "tbFormato", "tbFiltro"})
        out.append(DataSetSpec{QString::fromLatin1(name), {}, {}, {}});
    out.append(DataSetSpec{QStringLiteral("tbParams"),
        {{QStringLiteral("ConsultaId"), ftInteger}, {QStringLiteral("Filtro"), ftMemo},
            {QStringLiteral("Grupos"), ftMemo}, {QStringLiteral("Resumen"), ftMemo},
            {QStringLiteral("Registros"), ftInteger}},
        {}, {}});
    return out;
}

// The label and initial cell value of each criteria row, in order.
struct Fila {
    const char* label;
    const char* value;
};
const Fila kFilas[kFilasFiltro] = {
    {kFiltros, ""},
    {kFiltros, ""},
    {kFiltros, ""},
    {kFiltros, ""},
    {kFiltros, ""},
    {kFiltros, ""},
    {kFiltros, ""},
    {"", ""},
    {kTotales, ""},
    {kTotales, ""},
    {kTotales, ""},
    {kTotales, ""},
    {"", ""},
    {kAgrupar, "N"},
    {kAgrupar, "N"},
    {kAgrupar, "N"},
    {kAgrupar, "N"},
};

constexpr int kAnchoCelda = 255;
// A criteria file is a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxArchivo = 1024 * 1024;

const QString kArchivoInvalido = QStringLiteral("El archivo seleccionado no es un archivo de consulta válido");

QString quoted(const QString& AText)
{
    QString t = AText;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// The items of a list as the delimited-text reading takes them: commas and blanks
// separate, a double-quoted item keeps its blanks.
QStringList itemsOf(const QString& AText)
{
    QStringList out;
    QString item;
    bool inQuotes = false;
    bool had = false;
    const auto flush = [&] {
        if (had)
            out << item;
        item.clear();
        had = false;
    };
    for (const QChar c : AText) {
        if (c == QLatin1Char('"')) {
            inQuotes = !inQuotes;
            had = true;
        } else if (!inQuotes && (c == QLatin1Char(',') || c.isSpace())) {
            flush();
        } else {
            item += c;
            had = true;
        }
    }
    flush();
    return out;
}

void checkReadable(const QString& AFileName)
{
    const QFileInfo info(AFileName);
    if (!info.isFile() || !info.isReadable() || info.size() > kMaxArchivo)
        throw AppError(kArchivoInvalido);
}

} // namespace

QUORLA_CATALOG_DEFAULTS(kCustomQueriesDefaults);

const QList<std::pair<QString, QString>>& funcionesResumenItems()
{
    static const QList<std::pair<QString, QString>> items{{QString(), QString()},
        {QStringLiteral("COUNT"), QStringLiteral("Cuenta")}, {QStringLiteral("SUM"), QStringLiteral("Sumatoria")},
        {QStringLiteral("AVG"), QStringLiteral("Promedio")}, {QStringLiteral("MIN"), QStringLiteral("Menor Valor")},
        {QStringLiteral("MAX"), QStringLiteral("Mayor Valor")}};
    return items;
}

QStringList funcionesResumen()
{
    QStringList out;
    for (const auto& [valor, texto] : funcionesResumenItems())
        if (!valor.isEmpty())
            out << valor;
    return out;
}

TdmCustomQueries::TdmCustomQueries(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmCustomQueries"));
    tbConsulta = dataset(QStringLiteral("tbConsulta"));
    tbCampos = dataset(QStringLiteral("tbCampos"));
    tbFormato = dataset(QStringLiteral("tbFormato"));
    tbFiltro = dataset(QStringLiteral("tbFiltro"));
    tbParams = dataset(QStringLiteral("tbParams"));
}

TCommandFlt TdmCustomQueries::getCommandFlt(const QString& AText)
{
    const QString t = AText.toUpper();
    TCommandFlt kind = cfNone;
    if (t.startsWith(QLatin1Char('=')))
        kind = cfEqual;
    if (t.startsWith(QLatin1Char('<')))
        kind = cfLess;
    if (t.startsWith(QLatin1String("<=")))
        kind = cfLessEqual;
    if (t.startsWith(QLatin1Char('>')))
        kind = cfGreater;
    if (t.startsWith(QLatin1String(">=")))
        kind = cfGreaterEqual;
    if (t.startsWith(QLatin1String("<>")))
        kind = cfNotEqual;
    if (t.startsWith(QLatin1String("IN ")) || t.startsWith(QLatin1String("IN(")))
        kind = cfInSQL;
    if (t.startsWith(QLatin1String("LIKE ")))
        kind = cfLike;
    if (kind == cfNone && t.contains(QLatin1Char('%')))
        kind = cfLike;
    if (t.startsWith(QLatin1String("BETWEEN ")))
        kind = cfBetween;
    if (t.startsWith(QLatin1String("IS ")))
        kind = cfIs;
    return kind;
}

QString TdmCustomQueries::RemoverQuoted(const QString& AText)
{
    QString t = AText;
    t.remove(QLatin1Char('\''));
    return t;
}

QString TdmCustomQueries::RemoverComando(const QString& AText, const QString& AOperator, bool ARemoveQuotes)
{
    QString t = AText.trimmed();
    if (!AOperator.isEmpty() && t.startsWith(AOperator, Qt::CaseInsensitive))
        t = t.mid(AOperator.size()).trimmed();
    if (ARemoveQuotes)
        t = RemoverQuoted(t).trimmed();
    return t;
}

QString TdmCustomQueries::AnalizarFiltro(const QString& AText, TCommandFlt AKind)
{
    static const char* const kOperador[] = {"", "=", "<", "<=", ">", ">=", "<>"};
    switch (AKind) {
    case cfNone: return QStringLiteral("=") + quoted(RemoverComando(AText, QString(), true));
    case cfEqual:
    case cfLess:
    case cfLessEqual:
    case cfGreater:
    case cfGreaterEqual:
    case cfNotEqual: {
        const QString op = QString::fromLatin1(kOperador[AKind]);
        return op + quoted(RemoverComando(AText, op, true));
    }
    case cfInSQL: {
        const QString rest = RemoverComando(AText, QStringLiteral("IN"), true);
        QStringList items;
        for (const QString& item : itemsOf(rest.mid(1, rest.size() - 2)))
            items << quoted(RemoverQuoted(item));
        return QStringLiteral("IN (") + items.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    case cfLike: return QStringLiteral("LIKE ") + quoted(RemoverComando(AText, QStringLiteral("LIKE"), true));
    case cfBetween:
    case cfIs: break;
    }
    return AText;
}

void TdmCustomQueries::crearFiltro(const QStringList& AFields)
{
    tbFiltro->Close();
    tbFiltro->FieldDefs().Clear();
    tbFiltro->FieldDefs().Add(QStringLiteral("TipoLinea"), ftString, 30);
    for (const QString& f : AFields)
        tbFiltro->FieldDefs().Add(f, ftString, kAnchoCelda);
    tbFiltro->CreateDataSet();
    for (const Fila& fila : kFilas) {
        tbFiltro->Append();
        tbFiltro->FieldByName(QStringLiteral("TipoLinea"))->SetAsString(QString::fromUtf8(fila.label));
        for (const QString& f : AFields)
            tbFiltro->FieldByName(f)->SetAsString(QString::fromLatin1(fila.value));
        tbFiltro->Post();
    }
    tbFiltro->First();
}

QStringList TdmCustomQueries::camposFiltro() const
{
    QStringList out;
    if (!tbFiltro->Active())
        return out;
    for (int i = 1; i < tbFiltro->FieldCount(); ++i)
        out << tbFiltro->Fields(i)->FieldName();
    return out;
}

CustomQueryCriteria TdmCustomQueries::criterios(const QString& ACondicion) const
{
    CustomQueryCriteria c;
    const QStringList campos = camposFiltro();
    const QString label = QStringLiteral("TipoLinea");
    for (const QString& f : campos) {
        QString condicion;
        for (tbFiltro->First(); !tbFiltro->Eof(); tbFiltro->Next()) {
            const QString tipo = tbFiltro->FieldByName(label)->AsString();
            const QString valor = tbFiltro->FieldByName(f)->AsString();
            if (valor.isEmpty())
                continue;
            if (tipo == QLatin1String(kFiltros)) {
                condicion += QStringLiteral(" OR ") + f + QLatin1Char(' ') + valor;
            } else if (tipo == QLatin1String(kTotales)) {
                c.resumen += QLatin1Char(',') + valor + QLatin1Char('(') + f + QStringLiteral(") ") + valor
                    + QLatin1Char('_') + f;
                c.campos << (valor + QLatin1Char('_') + f + QLatin1Char('=') + f).toUpper();
            }
        }
        if (!condicion.isEmpty())
            c.filtro += QStringLiteral(" AND (") + condicion.mid(3) + QStringLiteral(") ");
    }
    if (!ACondicion.trimmed().isEmpty())
        c.filtro += QStringLiteral(" AND ") + ACondicion;
    QStringList agrupados;
    for (tbFiltro->First(); !tbFiltro->Eof(); tbFiltro->Next()) {
        if (tbFiltro->FieldByName(label)->AsString() != QLatin1String(kAgrupar))
            continue;
        for (const QString& f : campos) {
            if (tbFiltro->FieldByName(f)->AsString() != QLatin1String("S") || agrupados.contains(f))
                continue;
            agrupados << f;
            c.grupos += QLatin1Char(',') + f;
            c.campos << (f + QLatin1Char('=') + f).toUpper();
        }
    }
    c.filtro = c.filtro.mid(4);
    c.resumen = c.resumen.mid(1);
    c.grupos = c.resumen.isEmpty() ? QString() : c.grupos.mid(1);
    return c;
}

void TdmCustomQueries::guardarCriterios(const QString& AFileName, int AConsultaId, const QString& ANombre) const
{
    const QFileInfo destino(AFileName);
    QTemporaryFile temporal(destino.absoluteDir().filePath(QStringLiteral("consulta_XXXXXX.tmp")));
    if (!temporal.open())
        throw FileError(QStringLiteral("No se pudo escribir el archivo %1").arg(AFileName));
    temporal.close();
    {
        IniFile ini(temporal.fileName());
        ini.writeInteger(QStringLiteral("CONSULTA"), QStringLiteral("Vista"), AConsultaId);
        ini.writeString(QStringLiteral("CONSULTA"), QStringLiteral("Nombre"), ANombre);
        const QStringList campos = camposFiltro();
        const int actual = tbFiltro->RecNo();
        int n = 0;
        for (tbFiltro->First(); !tbFiltro->Eof(); tbFiltro->Next()) {
            const QString seccion = QStringLiteral("FILA") + QString::number(++n);
            ini.writeString(
                seccion, QStringLiteral("TipoLinea"), tbFiltro->FieldByName(QStringLiteral("TipoLinea"))->AsString());
            for (const QString& f : campos) {
                const QString valor = tbFiltro->FieldByName(f)->AsString();
                if (!valor.isEmpty())
                    ini.writeString(seccion, f, valor);
            }
        }
        if (actual > 0)
            tbFiltro->SetRecNo(actual);
    }
    // The new file takes the place of the old one only once it is written whole.
    if (QFile::exists(AFileName) && !QFile::remove(AFileName))
        throw FileError(QStringLiteral("No se pudo reemplazar el archivo %1").arg(AFileName));
    if (!temporal.rename(AFileName))
        throw FileError(QStringLiteral("No se pudo escribir el archivo %1").arg(AFileName));
    temporal.setAutoRemove(false);
}

int TdmCustomQueries::leerConsultaId(const QString& AFileName)
{
    checkReadable(AFileName);
    const IniFile ini(AFileName);
    bool ok = false;
    const int id = ini.readString(QStringLiteral("CONSULTA"), QStringLiteral("Vista"), QString()).toInt(&ok);
    if (!ok)
        throw AppError(kArchivoInvalido);
    return id;
}

QList<QList<std::pair<QString, QString>>> TdmCustomQueries::leerCriterios(const QString& AFileName)
{
    checkReadable(AFileName);
    const IniFile ini(AFileName);
    QList<QList<std::pair<QString, QString>>> out;
    for (int n = 1; n <= kFilasFiltro; ++n) {
        QList<std::pair<QString, QString>> fila;
        const QString tipo = QString::fromUtf8(kFilas[n - 1].label);
        const StringList valores = ini.readSectionValues(QStringLiteral("FILA") + QString::number(n));
        for (int i = 0; i < valores.count(); ++i) {
            const QString campo = valores.names(i).trimmed();
            if (tipo.isEmpty() || campo.isEmpty()
                || campo.compare(QLatin1String("TipoLinea"), Qt::CaseInsensitive) == 0)
                continue;
            QString valor = valores.valueFromIndex(i).trimmed();
            // A cell takes from a file only what it takes from the user: a criterion
            // rewritten as typed, a function of the list, a check mark.
            if (tipo == QLatin1String(kFiltros) && !valor.isEmpty())
                valor = AnalizarFiltro(valor, getCommandFlt(valor));
            else if (tipo == QLatin1String(kTotales) && !valor.isEmpty() && !funcionesResumen().contains(valor))
                throw AppError(
                    QStringLiteral("El archivo seleccionado tiene una función de totales no válida para %1: %2")
                        .arg(campo, valor));
            else if (tipo == QLatin1String(kAgrupar) && valor != QLatin1String("S") && valor != QLatin1String("N"))
                throw AppError(QStringLiteral("El archivo seleccionado tiene una marca de agrupación no válida para %1")
                                   .arg(campo));
            if (valor.size() > kAnchoCelda)
                throw AppError(
                    QStringLiteral("El archivo seleccionado tiene un criterio demasiado largo para %1").arg(campo));
            fila.append({campo, valor});
        }
        out.append(fila);
    }
    return out;
}

void TdmCustomQueries::aplicarCriterios(const QList<QList<std::pair<QString, QString>>>& ACeldas)
{
    const QStringList campos = camposFiltro();
    const int actual = tbFiltro->RecNo();
    int n = 0;
    for (tbFiltro->First(); !tbFiltro->Eof() && n < ACeldas.size(); tbFiltro->Next(), ++n) {
        bool editando = false;
        for (const auto& [clave, valor] : ACeldas[n]) {
            const auto campo = std::find_if(campos.begin(), campos.end(),
                [&](const QString& f) { return f.compare(clave, Qt::CaseInsensitive) == 0; });
            if (campo == campos.end())
                continue;
            if (!editando)
                tbFiltro->Edit();
            editando = true;
            tbFiltro->FieldByName(*campo)->SetAsString(valor);
        }
        if (editando)
            tbFiltro->Post();
    }
    if (actual > 0)
        tbFiltro->SetRecNo(actual);
}

ModuleData* makeCustomQueriesData(QObject* owner) { return new TdmCustomQueries(owner); }
