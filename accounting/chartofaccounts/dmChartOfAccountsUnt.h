#pragma once
// The module's data module: every form of the module creates its own, owned by the
// form. It holds the chart as listed, the account types, one account record, and the
// accounts a load stored or refused; it runs the load of accounts from a file's bytes
// or from the clipboard.
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/ServerImport.h"

class TClientDataSet;

// The module's library name, also the program its permissions are asked on.
inline const QString kChartOfAccountsLibrary = QStringLiteral("CHARTOFACCOUNTS.BPL");

class TdmChartOfAccounts : public ModuleData {
    Q_OBJECT
public:
    explicit TdmChartOfAccounts(QObject* AOwner = nullptr);

    // The server load of accounts and what it tells the user: the counts when some
    // rows were refused and, on Yes, their list "<CuentaId>  => <msgError>" in Temp.
    static ImportSpec cargueCuentas();

    // Sends the bytes to the server's load; the stored accounts end in tbCargue, the
    // refused ones in tbTrabajo.
    ImportResult CargarCuentas(const QByteArray& ssArchivo);
    // The clipboard's text as CR LF lines to the same load; the clipboard is emptied
    // once the server has stored them (a failed load keeps what the user copied).
    ImportResult PegarCuentasClipBoard();

    TClientDataSet* tbCuentas;     // the chart as listed
    TClientDataSet* tbTipoCta;     // account types: TipoCtaId, NombreTipCta
    TClientDataSet* tbCuentaFld;
    TClientDataSet* tbCuenta;      // one account record
    TClientDataSet* tbImpto;       // tax types
    TClientDataSet* tbTrabajo;     // replies of single calls; the refused rows of a load
    TClientDataSet* tbDetalle;     // checkbooks of an account; the sample payment of the cheque design
    TClientDataSet* tbRegistro;    // the single record of the small editors
    TClientDataSet* tbCargue;      // the accounts a load stored
    TClientDataSet* tbEmpresa;     // the company row of the cheque design
    TClientDataSet* tbDatos;       // lists of the DIAN concepts and NIIF groups
};

// The data module factory the module's tables name.
ModuleData* makeChartOfAccountsData(QObject* owner);
