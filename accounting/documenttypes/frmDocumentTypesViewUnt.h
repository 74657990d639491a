#pragma once
// The document types of one prefix ("Tipos de Documento"): each type with its
// consecutive, scope and currency; new, edit and delete through the document type
// editor; the treasury templates of a receipt or payment type; the billing resolutions
// of a sales type or a purchase support document, and their check with the tax
// authority. Opened with "RETURN=SI" it is the pick list every module chooses a
// document type from ("result" = TipoDocId).
#include "framework/formfoundation/catalog/CatalogListForm.h"

class QMenu;

class TfrmDocumentTypesView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmDocumentTypesView(QObject* AOwner = nullptr);

    Action* acPlantillas = nullptr;     // "Plantillas"
    Action* acResoluciones = nullptr;   // the submenu "Resolución"
    Action* acResolucion = nullptr;     // "Resolución de Facturación"
    Action* acVerificar = nullptr;      // "Verificar Resoluciones F.E."
    QMenu* mnResolucion = nullptr;

    // Asks the tax authority's check of the focused type's resolutions; what the server
    // says reaches the user as its warning or error.
    void acVerificarExecute();

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;

private:
    bool alcance(std::initializer_list<const char*> ACodes) const;
    bool facturable() const;
};
