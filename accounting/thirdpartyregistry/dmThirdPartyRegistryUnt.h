#pragma once
// The module's data module: every form of the module creates its own, owned by the
// form. It holds the register as listed with its search criteria, one third party
// record with the lists its editor offers, the contacts, the attachments of a third
// party and the replies of single calls.
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/ServerImport.h"

class TClientDataSet;

// The module's library name, also the program its permissions are asked on.
inline const QString kThirdPartyRegistryLibrary = QStringLiteral("THIRDPARTYREGISTRY.BPL");

class TdmThirdPartyRegistry : public ModuleData {
    Q_OBJECT
public:
    explicit TdmThirdPartyRegistry(QObject* AOwner = nullptr);

    // The attachment icon of a listed row follows AnexosId, for rows loaded and rows
    // refreshed after an upload alike.
    static void tbTercerosBeforePost(TClientDataSet& DataSet);

    // The server load of third parties and what it tells the user: the counts when
    // some rows were refused and, on Yes, their list in Temp.
    static ImportSpec cargueTerceros();
    // The bytes of a file to the server's load; the stored rows end in tbCargue, the
    // refused ones in tbTrabajo.
    ImportResult CargarTerceros(const QByteArray& ssArchivo);
    // The clipboard's text as CR LF lines to the same load; the clipboard is emptied
    // once the server has them.
    ImportResult PegarTercerosClipBoard();

    TClientDataSet* tbTerceros;     // the register as listed
    TClientDataSet* tbTercerosfld;  // IndAnexo, added to the listed rows
    TClientDataSet* tbTercero;      // one third party record
    TClientDataSet* tbTrabajo;      // replies of single calls; the banks of the editor
    TClientDataSet* tbParams;       // the search criteria, one row
    TClientDataSet* tbTipoDoc;      // identification document types
    TClientDataSet* tbCargue;       // rows an import stored
    TClientDataSet* tbEmpresa;      // the company row
    TClientDataSet* tbArchivo;      // attachments of the focused third party
    TClientDataSet* tbArchivoFld;
    TClientDataSet* tbContacto;     // contacts of a third party
    TClientDataSet* tbRegistro;     // one contact record
    TClientDataSet* tbCiuu;         // economic activities
};

// The data module factory the module's tables name.
ModuleData* makeThirdPartyRegistryData(QObject* owner);
