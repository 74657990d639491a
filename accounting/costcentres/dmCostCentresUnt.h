#pragma once
// The module's data module: every form of the module creates its own, owned by the
// form. It holds the cost centres as listed (each detail row named by its expense
// type), one cost-centre record and the replies of single calls.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

// The module's library name, also the program its permissions are asked on.
inline const QString kCostCentresLibrary = QStringLiteral("COSTCENTRES.BPL");

class TdmCostCentres : public ModuleData {
    Q_OBJECT
public:
    explicit TdmCostCentres(QObject* AOwner = nullptr);

    // The text of an expense type ("A" → "Administración"); empty for any other code.
    static QString tipoGastoStr(const QString& ATipoGasto);
    // Before a listed row is posted: a detail cost centre (its code holds ".") names its
    // expense type; other rows keep the text they carry.
    static void tbProyectosBeforePost(TClientDataSet& DataSet);

    TClientDataSet* tbProyectos;     // the cost centres, as listed
    TClientDataSet* tbProyectoFld;   // the client field added to the list: TipoGastoStr
    TClientDataSet* tbProyecto;      // one cost-centre record
    TClientDataSet* tbTrabajo;       // replies of saves
};

// The data module factory the module's tables name.
ModuleData* makeCostCentresData(QObject* owner);
