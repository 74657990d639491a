#pragma once
// The data module of the voucher audit: the company's document types, the fixed table
// of scopes that names the tree's top nodes, the one-row parameter record of a run, the
// audited documents with the account's name and the company header.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name, also the program its design right is asked on.
inline const QString kVoucherAuditLibrary = QStringLiteral("VOUCHERAUDIT.BPL");

class TdmVoucherAudit : public ModuleData {
    Q_OBJECT
public:
    explicit TdmVoucherAudit(QObject* AOwner = nullptr);

    // The name of a scope in tbAlcance; the code itself for a scope it does not hold.
    QString scopeName(const QString& AAlcance);

    TClientDataSet* tbTipoDocs;     // Alcance, TipoDocId, NombreTDoc
    TClientDataSet* tbAlcance;      // Grupo, Alcance, Nombre, OrdenId: the scopes known
    TClientDataSet* tbParams;       // TipoDocumento, FechaIni, FechaFin, MostrarNov
    TClientDataSet* tbInforme;      // the documents with their remarks
    TClientDataSet* tbInformeFld;   // the client field of the rows: NombreCta
    TClientDataSet* tbEmpresa;      // the company header ("Empresa")
};
