#pragma once
// The module's data module: every form of the module creates its own, owned by the
// form. It holds the document types of a prefix as listed (each row named by its
// scope), the fixed scope table, and the records of the module's editors.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

// The module's library name, also the program its permissions are asked on.
inline const QString kDocumentTypesLibrary = QStringLiteral("DOCUMENTTYPES.BPL");

class TdmDocumentTypes : public ModuleData {
    Q_OBJECT
public:
    explicit TdmDocumentTypes(QObject* AOwner = nullptr);

    // The caption of a scope code ("RC" → "Recibo de Caja"); empty for a code the
    // scope table lacks ("AP", "CT"). The code is compared exactly.
    static QString nombreAlcance(const QString& AAlcance);
    // Before a listed row is posted: its NombreAlc from its Alcance.
    static void tbTiposDocBeforePost(TClientDataSet& DataSet);

    TClientDataSet* tbTiposDoc;      // the document types of the prefix, as listed
    TClientDataSet* tbTiposDocFld;   // the client field added to the list: NombreAlc
    TClientDataSet* tbAlcance;       // the scopes (Grupo, Alcance, Nombre, OrdenId), in the editor's order
    TClientDataSet* tbTipoDoc;       // one document type record
    TClientDataSet* tbTrabajo;       // replies of look-ups and saves
    TClientDataSet* tbSoftware;      // the electronic-invoicing software list
    TClientDataSet* tbDetalle;       // resolutions, templates and printers of a type
    TClientDataSet* tbRegistro;      // the record of the small editors
    TClientDataSet* tbPrefijos;      // the prefix list
    TClientDataSet* tbPrefijo;       // one prefix record
};

class CatalogEditorForm;

// Fills the printer list of an editor (the combo named) with the workstation's printers;
// a stored printer this computer lacks is still offered, so saving keeps it.
void llenarImpresoras(CatalogEditorForm& AForm, const QString& AControl);

// The data module factory the module's tables name.
ModuleData* makeDocumentTypesData(QObject* owner);
