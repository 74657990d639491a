#pragma once
// The module's data module: every form of the module creates its own, owned by the
// form. The company's periods and projects, the balance rows, the header texts and the
// movements of an account.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

// The module's library name, also the program its drill-downs are checked on.
inline const QString kTrialBalanceLibrary = QStringLiteral("TRIALBALANCE.BPL");

class TdmTrialBalance : public ModuleData {
    Q_OBJECT
public:
    explicit TdmTrialBalance(QObject* AOwner = nullptr);

    // Before a movement is posted: IndAnexo 1 when it has attachments (AnexosId > 0), else 0.
    static void tbAuxiliarBeforePost(TClientDataSet& DataSet);

    TClientDataSet* tbPeriodo;     // the accounting periods, in the server's order: PeriodoId, NombrePer
    TClientDataSet* tbProyectos;   // the projects: ProyectoId, CodigoProy, NombreProy
    TClientDataSet* tbBalance;     // one row per account (or per branch, project or third party)
    TClientDataSet* tbTrabajo;     // one row of header texts
    TClientDataSet* tbAuxiliar;    // the movements of an account
    TClientDataSet* tbDocsFld;     // the client fields of the movements: IndAnexo, IndMovito
};

ModuleData* makeTrialBalanceData(QObject* owner);
