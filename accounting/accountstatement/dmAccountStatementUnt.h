#pragma once
// The data module of the movement and the account statement, one per parameter form:
// the parameter record of each run (tbParams), the rows with the columns the client
// fills (tbInforme, the fields of tbInformeFld added on each load), the company row
// (tbEmpresa) and the user's numbering prefixes (tbTrabajo).
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

class TdmAccountStatement : public ModuleData {
    Q_OBJECT
public:
    explicit TdmAccountStatement(QObject* AOwner = nullptr);

    // Every row as it loads: the printable numbers of its document and of the document
    // it applies to, its days overdue at the server's date, and payment vouchers ("CE")
    // under the scope of payments ("PG").
    static void tbInformeBeforePost(TClientDataSet& ARow);

    TClientDataSet* tbTrabajo;
    TClientDataSet* tbInforme;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbInformeFld;
    TClientDataSet* tbParams;
};
