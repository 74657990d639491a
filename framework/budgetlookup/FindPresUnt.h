#pragma once
// The budget lookup: type-ahead combos over the expense or income items of one budget
// year, and over the CPC product classification codes. The combo's value is the code
// of the chosen row (RubroId, CodigoCPC); the binder checks nothing itself, the combo's
// own validation runs when the code is posted. One binder may serve several combos
// (a first and a last item).
#include "framework/lookupcore/LookupTables.h"

class TFindPres : public LookupBinder {
    Q_OBJECT
public:
    TFindPres(QObject* AOwner, TTCPClient* ASvrConn);

    void BuscarRubroEgreso(LookupComboBox* ACampo, int AVigencia);
    void BuscarRubroIngreso(LookupComboBox* ACampo, int AVigencia);
    void BuscarCPC(LookupComboBox* ACampo);

    // Binds by binding name ("BuscarRubroEgreso"); the year rides on a "Vigencia" line.
    void bindByName(LookupComboBox* ACampo, const QString& binding, std::unique_ptr<StringList> params = nullptr);
};

namespace lookup {
// The family's tables: its searches by find type and its bindings.
const QList<QuerySpec>& budgetQueries();
const QList<BindingSpec>& budgetBindings();
} // namespace lookup
