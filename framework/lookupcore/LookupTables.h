#pragma once
// Table-driven bindings: each binding names its find type and list layout, each find
// type its server call with the parameters in the order they are sent.
#include "framework/lookupcore/LookupBinder.h"

#include <QList>
#include <QString>

namespace lookup {

// Where one parameter's value comes from.
struct ParamSpec {
    enum Kind {
        Search,        // the search text
        LineInt,       // integer value of a Name=Value line (missing or bad: fallback)
        LineText,      // text of a Name=Value line (missing: empty)
        TagOf,         // Tag of the control riding on a line (0 when none)
        TextOf,        // text of the control riding on a line (empty when none)
        DateOf,        // date of the date edit riding on a line (date zero when none)
        LineIntOrTag,  // integer value of the line when not empty, else the control's Tag
    };
    Kind kind = Search;
    QString name;
    QString line;
    qint64 fallback = 0;
};

struct QuerySpec {
    int findType = 0;
    QString cls;
    QString method;
    QList<ParamSpec> params;
    // Fewer characters than this: no call.
    int minLength = 0;
};

struct BindingSpec {
    QString name;      // "BuscarCuenta"
    QString owner;     // class holding it: "TFindCont" ... "TFindCont5", "TFindHosp", ...
    int findType = 0;
    ListLayout layout;
};

// How a line that should hold an integer but does not is treated.
enum class BadInteger { UseFallback, Fail };

// Builds the query of a table entry from a request.
Query buildQuery(const QuerySpec& spec, const Request& request, BadInteger bad);

// The tables of the general, health and process families (in the order of their
// classes), and the binding of a name.
const QList<QuerySpec>& generalQueries();
const QList<BindingSpec>& generalBindings();
const QList<QuerySpec>& healthQueries();
const QList<BindingSpec>& healthBindings();
const BindingSpec& bindingNamed(const QList<BindingSpec>& table, const QString& name);
// The names of a table's bindings (a family's registration).
QStringList bindingNames(const QList<BindingSpec>& table);
const QuerySpec* queryOf(const QList<QuerySpec>& table, int findType);

// Display formats of the lists with non-text fields.
void formatLoteList(TClientDataSet& ds);     // quantity and expiry
void formatTarifaList(TClientDataSet& ds);   // tax rate
void formatCantidadList(TClientDataSet& ds); // quantity

} // namespace lookup
