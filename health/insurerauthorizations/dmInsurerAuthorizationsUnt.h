#pragma once
// The InsurerAuthorizations module's data module: every form creates its own, owned by
// the form. The datasets take their fields from each reply, except the search criteria
// (tbParams), whose fields are fixed. Also the program keys the module's rights are
// asked of, by server generation and request type.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TdmBase;

// The library the module's forms are opened under.
inline const QString kInsurerAuthorizationsLibrary = QStringLiteral("INSURERAUTHORIZATIONS.BPL");

namespace AuthorizationKeys {
// The program code of a request type: "INSURERAUTHORIZATIONS.BPL" below server "4.0"
// and for any type but 1 and 2; from "4.0" "...AIU" (emergency notices, 1) and "...APR"
// (procedures, 2). Generations compare as dotted numbers.
QString programKey(const TdmBase& ADm, int ATipoAutId);
// Whether the user holds "MOD" on that program.
bool canModify(TdmBase& ADm, int ATipoAutId);
} // namespace AuthorizationKeys

class TdmInsurerAuthorizations : public ModuleData {
    Q_OBJECT
public:
    explicit TdmInsurerAuthorizations(QObject* AOwner = nullptr);
    ~TdmInsurerAuthorizations() override;

    TClientDataSet* tbDatos;     // the list's rows
    TClientDataSet* tbRegistro;  // the procedure line being edited
    TClientDataSet* tbTrabajo;   // look-up replies, pick lists, a saved record
    TClientDataSet* tbParams;    // the search criteria, at most one row
    TClientDataSet* tbAutoriza;  // the authorization record (one row)
    TClientDataSet* tbEmpresa;   // the company's header for reports
    TClientDataSet* tbDetalle;   // procedure lines, or the annotations of the log
    TClientDataSet* tbIngreso;   // admission data (triage)
    TClientDataSet* tbConsulta;  // the admission's first consultation
    TClientDataSet* tbInforme;   // the plain data of one authorization
};
