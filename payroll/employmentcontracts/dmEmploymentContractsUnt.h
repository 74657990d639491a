#pragma once
// The module's data module: every form of the module creates its own, owned by the
// form. It holds the contract list and its search criteria, the contract being edited
// with its cost-centre distribution, the company's contract settings, the fixed
// contract and salary types, the supporting files of a contract and what a bulk load
// stored or refused; it runs the load of contracts from bytes or from the clipboard.
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/ServerImport.h"

class TClientDataSet;

// The program the module's rights are asked on, and the library its forms open under.
inline const QString kEmploymentContractsLibrary = QStringLiteral("EMPLOYMENTCONTRACTS.BPL");

class TdmEmploymentContracts : public ModuleData {
    Q_OBJECT
public:
    explicit TdmEmploymentContracts(QObject* AOwner = nullptr);

    // IndAnexo := 1 when AnexosId > 0, else 0 (a row with AnexosId, as it is posted).
    static void IndAnexoBeforePost(TClientDataSet& DataSet);
    // Appends the public-sector contract types 6 to 9 (once).
    void AplicarTipoContratoOficial();

    // The load of contracts and what it tells the user: the counts when some rows were
    // refused and, on Yes, their list in Temp ("Cargue_Contratos_<n>.txt", lines
    // "<ContratoId> => <msgError>"), opened.
    static ImportSpec cargueContratos();
    // The bytes to the server's load; the stored rows end in tbCargue, the refused in tbTrabajo.
    ImportResult CargarContratos(const QByteArray& ssArchivo);
    // The clipboard's text as CR LF lines to the same load; the clipboard is emptied
    // once the server has stored them (a failed load keeps what the user copied).
    ImportResult PegarContratosClipBoard();

    TClientDataSet* tbContratos;     // the list
    TClientDataSet* tbContratosFld;  // IndAnexo, appended to the list as it is loaded
    TClientDataSet* tbParams;        // the list's search criteria (fixed fields, no row at first)
    TClientDataSet* tbTrabajo;       // single answers; the refused rows of a load
    TClientDataSet* tbContrato;      // the one contract of the editor
    TClientDataSet* tbEmpresa;       // the company's contract settings
    TClientDataSet* tbCenCos;        // the cost-centre distribution of one contract
    TClientDataSet* tbTipoCont;      // fixed contract types
    TClientDataSet* tbTipoSal;       // fixed salary types
    TClientDataSet* tbTipContratos;  // the company's own contract types
    TClientDataSet* tbCargue;        // the rows a load stored
    TClientDataSet* tbArchivo;       // the supporting files of a contract
};

// The data module factory the module's tables name.
ModuleData* makeEmploymentContractsData(QObject* owner);
