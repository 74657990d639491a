#pragma once
// The receivable and payable documents ("Documentos CxC / CxP"): the rows a search
// found with their balances, terms and days to due date; the support file of a document
// downloaded and opened; its voucher viewed or printed; and the filing and collection
// data of one or several selected documents recorded at once.
#include "framework/formfoundation/documents/DocumentListForm.h"

class GridColumn;
class StringList;
class TdmReceivableDocuments;

class TfrmReceivableDocumentsView : public DocumentListForm {
    Q_OBJECT
public:
    explicit TfrmReceivableDocumentsView(QObject* AOwner = nullptr);

    // "Información Adicional": the selected documents, in the order they were selected,
    // to the editor; what it saved goes onto every one of them.
    void acDocumentarExecute();
    // The focused document's support file, into Temp and opened; an empty one does nothing.
    void DescargarSoporte();

protected:
    void afterCreate(StringList& AParams) override;
    void loadRows() override;
    void cellDblClick(GridColumn* AColumn) override;

private:
    DocumentListSpec table();
    TdmReceivableDocuments* dm() const;
    void DocumentoEditFinish(StringList& AResults);
};
