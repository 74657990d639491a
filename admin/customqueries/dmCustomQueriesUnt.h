#pragma once
// The module's data module (every form makes its own) and the criteria analysis of
// the query builder: how a typed criterion becomes a condition fragment, how the
// criteria grid becomes the condition, aggregate and grouping texts the server runs
// the query with, and the criteria file the user saves and opens again.
#include "framework/formfoundation/catalog/ModuleData.h"
#include "platform/rtl/StringList.h"

#include <QObject>
#include <QString>
#include <QStringList>

class TClientDataSet;

// The module's library name, also the program its forms' rights are asked on.
inline constexpr const char* kCustomQueriesLibrary = "CUSTOMQUERIES.BPL";

// The operator a criterion starts with.
enum TCommandFlt {
    cfNone,
    cfEqual,
    cfLess,
    cfLessEqual,
    cfGreater,
    cfGreaterEqual,
    cfNotEqual,
    cfInSQL,
    cfLike,
    cfBetween,
    cfIs,
};

// The labels of the criteria rows, and how many rows the grid has.
inline constexpr const char* kFiltros = "Filtros :";
inline constexpr const char* kTotales = "Totales :";
inline constexpr const char* kAgrupar = "Agrupar por :";
inline constexpr int kFilasFiltro = 17;

// The result-column map handed to the result form as the object "Campos": for each
// aggregate or grouping column of the result, its name and the field its format is
// taken from ("SUM_VALOR=VALOR").
class CustomQueryColumns : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    StringList lines;
};

// What a run sends: the texts the server builds the statement from.
struct CustomQueryCriteria {
    QString filtro; // the condition text
    QString resumen; // the aggregate list
    QString grupos; // the grouping list
    QStringList campos; // the result-column map lines
};

// The aggregate functions a "Totales :" cell offers: {value, caption}, the empty one first.
const QList<std::pair<QString, QString>>& funcionesResumenItems();
QStringList funcionesResumen();

class TdmCustomQueries : public ModuleData {
    Q_OBJECT
public:
    explicit TdmCustomQueries(QObject* AOwner = nullptr);

    TClientDataSet* tbConsulta; // the area's queries
    TClientDataSet* tbCampos; // the chosen query's dictionary
    TClientDataSet* tbFormato; // display formats of the query's fields
    TClientDataSet* tbFiltro; // the criteria grid
    TClientDataSet* tbParams; // the request of a run (one row)

    static TCommandFlt getCommandFlt(const QString& AText);
    // The condition fragment of a criterion of that kind.
    static QString AnalizarFiltro(const QString& AText, TCommandFlt AKind);
    // The text trimmed, without the leading operator (any case), without quotes when asked.
    static QString RemoverComando(const QString& AText, const QString& AOperator, bool ARemoveQuotes);
    static QString RemoverQuoted(const QString& AText);

    // Rebuilds tbFiltro: TipoLinea and one text column per field, with the 17 rows.
    void crearFiltro(const QStringList& AFields);
    // The criteria of tbFiltro (its fields after TipoLinea) with the free condition.
    CustomQueryCriteria criterios(const QString& ACondicion) const;
    // The fields of tbFiltro after TipoLinea, in order.
    QStringList camposFiltro() const;

    // Writes the criteria of tbFiltro to an ini file: [CONSULTA] Vista and Nombre, then
    // [FILAn] with TipoLinea and each non-empty cell. The file is written whole or not
    // at all (an existing one is kept when the writing fails).
    void guardarCriterios(const QString& AFileName, int AConsultaId, const QString& ANombre) const;
    // The query id of a criteria file; raises a Spanish error when the file cannot be read
    // or is not a criteria file.
    static int leerConsultaId(const QString& AFileName);
    // The cells of a criteria file, by row (0 to 16): field -> value, each checked as the
    // row's cells are (a criterion rewritten as typed, a listed function, "S" or "N").
    // Raises a Spanish error when a value does not fit its row.
    static QList<QList<std::pair<QString, QString>>> leerCriterios(const QString& AFileName);
    // Writes cells read by leerCriterios into tbFiltro (keys naming none of its fields,
    // without regard to case, are left out).
    void aplicarCriterios(const QList<QList<std::pair<QString, QString>>>& ACeldas);
};

ModuleData* makeCustomQueriesData(QObject* owner);
