#pragma once
// The module's data module: every form of the module creates its own, owned by the
// form. It holds the documents as listed (or one document's asset lines), one record
// (the document of the editor and of the detail's header, or the line of the line
// editor), a reply used once and the search criteria, created with one empty row so
// the first list query sends every criterion empty.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

// The module's library name, also the program its permissions are asked on.
inline const QString kAssetDisposalsLibrary = QStringLiteral("AssetDisposals.BPL");

namespace AssetDisposals {
// A document's states the actions follow: open ("ABIERTA") and closed ("CERRADA").
inline const QString kAbierta = QStringLiteral("AC");
inline const QString kCerrada = QStringLiteral("CE");
} // namespace AssetDisposals

class TdmAssetDisposals : public ModuleData {
    Q_OBJECT
public:
    explicit TdmAssetDisposals(QObject* AOwner = nullptr);

    // Closes ("CerrarSalidaActivo") or reopens ("AbrirSalidaActivo") the document in the
    // current row of ADocumento, with its SalidaId, TipoDocId and Documento; the document
    // as the server left it lands in tbTrabajo. Nothing is sent without a document.
    // Returns whether the reply holds it.
    bool CambiarEstado(TClientDataSet& ADocumento, bool ACerrar);

    TClientDataSet* tbDatos;      // the documents, or one document's asset lines
    TClientDataSet* tbRegistro;   // the document, or one line
    TClientDataSet* tbTrabajo;    // a reply used once
    TClientDataSet* tbParams;     // the list's search criteria (one row)
};

// The data module factory the module's tables name.
ModuleData* makeAssetDisposalsData(QObject* owner);
