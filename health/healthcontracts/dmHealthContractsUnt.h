#pragma once
// The module's data module: every form of the module creates its own, owned by the
// form. It holds the contract list and its search criteria, the record being edited,
// a contract's header, accounts and tariff manual, the goals, the monthly billed values
// and what a bulk load stored or refused; it runs the loads of contracts and goals from
// a file's bytes or from the clipboard.
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/ServerImport.h"

class TClientDataSet;

// The program the module's rights are asked on (also the menu's library name).
inline const QString kHealthContractsProgram = QStringLiteral("HEALTHCONTRACTS.BPL");
// The library name the module's forms open one another under.
inline const QString kHealthContractsLibrary = QStringLiteral("HealthContracts.BPL");

class TdmHealthContracts : public ModuleData {
    Q_OBJECT
public:
    explicit TdmHealthContracts(QObject* AOwner = nullptr);

    // IndAnexo := 1 when AnexosId > 0, else 0 (a list row, as it is loaded or replaced).
    static void tbDatosBeforePost(TClientDataSet& DataSet);
    // Year := the first four characters of Periodoid, Mes := the fifth and sixth.
    static void tbValxMesBeforePost(TClientDataSet& DataSet);

    // The server loads and what they tell the user: the counts when some rows were
    // refused and, on Yes, their list in Temp ("Cargue_Contratos_<n>.txt" with lines
    // "<ContratoId> - <ContratoNro>  => <msgError>", "Cargue_Metas_<n>.txt" with
    // "<CodigoProg> - <CodigoProd>  => <msgError>"), opened.
    static ImportSpec cargueContratos();
    static ImportSpec cargueMetas();

    // Sends the bytes to the server's load; the stored rows end in tbCargue, the refused
    // ones in tbTrabajo.
    ImportResult CargarDocumentos(const QByteArray& ssArchivo);
    ImportResult CargarMetas(const QByteArray& ssArchivo, int AContratoId);
    // The clipboard's text as CR LF lines to the same loads; the clipboard is emptied
    // once the server has stored them (a failed load keeps what the user copied).
    ImportResult PegarDocumentosClipBoard();
    ImportResult PegarMetasClipBoard(int AContratoId);
    // Appends every row of ARows to AList (the rows a load stored joining the list
    // shown, without a reload); AList takes ARows' fields when it was never loaded.
    // Returns whether a row was added.
    static bool InsertarRegistros(TClientDataSet* ARows, TClientDataSet* AList);

    TClientDataSet* tbDatos;        // the contract list
    TClientDataSet* tbDatosFld;     // IndAnexo, appended to the list as it is loaded
    TClientDataSet* tbParams;       // the list's search criteria (fixed fields, no row at first)
    TClientDataSet* tbRegistro;     // the one record being edited (a contract, a goal)
    TClientDataSet* tbTrabajo;      // single answers; the refused rows of a load
    TClientDataSet* tbContrato;     // one contract's header
    TClientDataSet* tbDetalle;      // tariff manual rows; goal rows
    TClientDataSet* tbPrecio;       // the price list header of a tariff manual
    TClientDataSet* tbParamsDet;    // the tariff manual's search criteria
    TClientDataSet* tbPrograma;     // a programme answer
    TClientDataSet* tbContable;     // a contract's accounting record
    TClientDataSet* tbCargue;       // the rows a load stored
    TClientDataSet* tbValxMes;      // monthly billed values
    TClientDataSet* tbValxMesFld;   // Year and Mes, appended to them as they are loaded
};

// The data module factory the module's tables name.
ModuleData* makeHealthContractsData(QObject* owner);
