#pragma once
// Printing one treasury document (modal, "Imprimir Documento"): printed, previewed, mailed
// to its third party as a PDF, or its design opened. A payment paid by cheque can put the
// cheque page (the design of the bank's ledger account, else the default cheque) in front of
// the document, and a payment can carry its accounting entries. The two choices are
// remembered per user.
#include "framework/formfoundation/reports/PrintOutputDialog.h"

#include <QString>

class CheckBox;
class TdmPrint;
class TdmTreasuryDocuments;

class TfrmTreasuryDocumentsIDoc : public PrintOutputDialog {
    Q_OBJECT
public:
    explicit TfrmTreasuryDocumentsIDoc(QObject* AOwner = nullptr);
    ~TfrmTreasuryDocumentsIDoc() override;

    void doCreateForm(StringList& AParams) override;

    // The mail template and subject of a scope ("" for a scope without one).
    struct MailTexts {
        QString plantilla;
        QString asunto;
    };
    static MailTexts mailTexts(const QString& AAlcance);

    TdmTreasuryDocuments* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    Label* lbDocumento = nullptr;
    Label* lbTercero = nullptr;
    Label* lbDescripcion = nullptr;
    CheckBox* cbImpCheque = nullptr;
    CheckBox* cbCausacion = nullptr;

protected:
    void imprimir(int ATag) override;

private:
    void MostrarDatosFactura();
    // Loads the document's design for the action and binds its datasets; for print and
    // preview with the cheque chosen, the cheque page goes in front of the document.
    void CargarDatosInforme(int ATag);
    void EnviarReciboEMail();
    void recordarOpciones();

    QString FAlcance;
    QString FTipoDocId;
    qint64 FDocumento = 0;
    QString FCuentaCheque;
    bool FConCheque = false;   // the report prepared holds the cheque page in front
};
