#pragma once
// The data module of the audit log inquiry: the audit records of the last request, the
// company row the report heads with, the reply of the user check, the one-row parameter
// record every request sends as "Params", and the catalogue of the audited tables by
// module. Each form that asks the server makes its own, owned by the form.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name: the program the design right is asked on, and the one the
// other modules open the audit grid under.
inline const QString kAuditLogQueryLibrary = QStringLiteral("AUDITLOGQUERY.BPL");

class TdmAuditLogQuery : public ModuleData {
    Q_OBJECT
public:
    explicit TdmAuditLogQuery(QObject* AOwner = nullptr);

    // Empties the parameter record and leaves one new row in insert state, every field
    // null, for the caller to fill and post.
    void newParamsRow();

    TClientDataSet* tbInforme;   // the audit records ("result"), fields from the reply
    TClientDataSet* tbEmpresa;   // the company row ("Empresa")
    TClientDataSet* tbTrabajo;   // the user check's reply
    TClientDataSet* tbParams;    // UsuarioId, Objeto, Documento, FechaIni, FechaFin, CodigoUsr,
                                 // NombreUsr, ModuloId, NombreMod, Registros
    TClientDataSet* tbModulos;   // ModuloId, Tabla, Descripcion: the audited tables
};
