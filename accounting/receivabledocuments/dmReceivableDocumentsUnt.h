#pragma once
// The ReceivableDocuments module's data module, one per form: the list's filter (no
// record until a search fills it), the documents with the columns the client works
// out, the filing and collection record the editor shows with the server's states,
// the selection it saves for, and the scratch results.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name: its own forms are created under it.
inline const QString kReceivableDocumentsBpl = QStringLiteral("RECEIVABLEDOCUMENTS.BPL");

class TdmReceivableDocuments : public ModuleData {
    Q_OBJECT
public:
    explicit TdmReceivableDocuments(QObject* AOwner = nullptr);

    // Every posted document row: its balance in its currency, its term and its days to
    // due date, counted from this moment (negative once it is overdue).
    static void tbDocumentosBeforePost(TClientDataSet& ARow);

    TClientDataSet* tbParams = nullptr;
    TClientDataSet* tbDocumentos = nullptr;
    TClientDataSet* tbDocumentoFld = nullptr;
    TClientDataSet* tbDocumento = nullptr;
    TClientDataSet* tbEstados = nullptr;
    TClientDataSet* tbSeleccion = nullptr;
    TClientDataSet* tbTrabajo = nullptr;
};
