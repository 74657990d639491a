#pragma once
// The electronic-invoice steps of a document list, written once as a table of actions:
// sign and present, sign, present, verify (the selected documents in one call, the
// reply's rows put over theirs or appended, the reply's "Error" shown), notify the tacit
// acceptance of the focused document, download the selected documents' files (saved in
// Temp under a name of the first and last key and shown in the file manager) and open
// the tax authority's public page of the focused document's CUFE. A list gives the
// server class, its captions and the fields its rows keep the state in:
//
//   EInvoiceSpec steps{.cls = "TInventar", .scope = [this] { return FAlcance; },
//                      .host = [] { return EInvoiceSteps::lookupHost(); }};
//   table.actions << EInvoiceSteps::rows(*this, steps);   // acFirmarPresentar ... acVerDIAN
#include "framework/formfoundation/catalog/CatalogSpec.h"
#include "framework/formfoundation/documents/DocumentActions.h"

#include <QString>
#include <functional>

class DocumentListForm;
class SelectionDataset;

struct EInvoiceSpec {
    [[no_unique_address]] NamedOnly named{};
    QString cls = QStringLiteral("TInventar");
    std::function<QString()> scope{};          // the list's scope, in the download's name
    std::function<QString()> host{};           // the public lookup's host (a setting; "" = none)
    QString signAndPresent = QStringLiteral("Firmar y Presentar la Factura");
    QString sign = QStringLiteral("Firmar la Factura");
    QString present = QStringLiteral("Presentar la Factura");
    QString verify = QStringLiteral("Verificar Estado de la Factura");
    QString notify = QStringLiteral("Notificar Aceptación Tácita");
    QString download = QStringLiteral("Descargar Facturas (Adjuntos)");
    QString lookup = QStringLiteral("Ver Factura Electrónica DIAN");
    QString tacitEvent = QStringLiteral("034");
    ~EInvoiceSpec();
};

class EInvoiceSteps {
public:
    // The actions acFirmarPresentar (Ctrl+D), acFirmar, acPresentar (Ctrl+Alt+F2),
    // acVerificar, acNotificar, acDescargar and acVerDIAN, with their rules on the
    // focused row's Response, ResponseTxt, CUFE and Estado.
    static SpecList<ActionRow> rows(DocumentListForm& AList, const EInvoiceSpec& ASpec);

    // "docs_<scope>_<type>_<number of the first key>_<type>_<number of the last key>".
    static QString downloadName(const QString& AScope, SelectionDataset& ADocs);
    // "https://<host>/document/searchqr?documentkey=<CUFE percent-encoded>"; "" when the
    // host is empty or is not a plain host name.
    static QString lookupAddress(const QString& AHost, const QString& ACufe);
    // The host of the public lookup, from the program's ini (section "DIAN", key
    // "HostConsulta"); "" when not set.
    static QString lookupHost();
    static const QString& noHostMessage();

private:
    static void selectionStep(DocumentListForm& AList, const QString& ACls, const QString& AMethod);
    static void notify(DocumentListForm& AList, const EInvoiceSpec& ASpec);
    static void download(DocumentListForm& AList, const EInvoiceSpec& ASpec);
    static void openLookup(DocumentListForm& AList, const EInvoiceSpec& ASpec);
};
