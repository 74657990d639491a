#pragma once
// The document prefixes ("Prefijos de Documentos"): every prefix with its commercial
// name, address and telephone; new, edit and delete through the prefix editor; the
// document types of a prefix (Enter or a double click) and its printers by product
// group, docked in the same tab. Opened with "RETURN=SI" it returns the PrefijoId.
#include "framework/formfoundation/catalog/CatalogListForm.h"

class QMenu;

class TfrmDocumentTypesPref : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmDocumentTypesPref(QObject* AOwner = nullptr);

    Action* acTiposDoc = nullptr;       // "Tipos de Documentos"
    Action* acImpresoras = nullptr;     // "Impresoras"
    Action* acConfiguracion = nullptr;  // the submenu "Configuración"
    QMenu* mnConfiguracion = nullptr;

protected:
    void createActions() override;
};
