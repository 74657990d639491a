#pragma once
// The module's data module: every form of the module makes its own, owned by the form.
// Its datasets take their fields from the server's replies (the parameter row adds the
// four integer fields of tbParamsFld to whatever the server sends).
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/ServerImport.h"

class TClientDataSet;

class TdmBudgetItems : public ModuleData {
    Q_OBJECT
public:
    explicit TdmBudgetItems(QObject* AOwner = nullptr);

    TClientDataSet* tbRubros;     // the items a list shows
    TClientDataSet* tbRubro;      // the item being edited
    TClientDataSet* tbTrabajo;    // replies of checks and saves, refused rows of an import
    TClientDataSet* tbCargue;     // the items an import stored
    TClientDataSet* tbParams;     // the budget parameters of the year
    TClientDataSet* tbParamsFld;  // the fields every parameter row has
    TClientDataSet* tbRubroCPC;   // the CPC codes of the expense item being edited
};

// The server loads of the items (a file's bytes or the clipboard), with the summary's
// pieces and the refused-row file "Cargue_Rubros_<n>.txt".
namespace BudgetItemsLoads {
ImportSpec egresos();    // TPresupto.cargarRubrosEgresos
ImportSpec ingresos();   // TPresupto.cargarRubrosIngresos
} // namespace BudgetItemsLoads

// A code box looked up on the server by its text sent as AParam: no row refused with
// ANotFound, otherwise the record's fields take the reply's ({record field, reply field}).
CodeCheck codeLookup(const QString& AObjectName, const QString& AClass, const QString& AMethod, const QString& AParam,
                     const QString& ANotFound, const QList<StringPair>& AAssign);

// The data module factory the module's tables name.
ModuleData* makeBudgetItemsData(QObject* owner);
