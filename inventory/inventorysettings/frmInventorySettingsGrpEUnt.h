#pragma once
// The product group editor: code (two characters, then further ".xx" levels), name,
// inventory class and stock detail, description, profit and commission percentages and
// the optional second sales quantity.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class TfrmInventorySettingsGrpE : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmInventorySettingsGrpE(QObject* AOwner = nullptr);

    // "De&talle por :" shows for articles ("A") only.
    void dbClaseProdPropertiesChange(const QString& AClase);
    // "Nombre Cantidad :" is open while the second quantity is used.
    void dbIndCantAltPropertiesChange(const QString& AIndCant2);

protected:
    void afterBuild() override;
    void afterLoad() override;
    // A complete code, then a commission from 0 to 100.
    void extraChecks() override;
};

// Whether a group code is complete: two word characters, then any number of "." and two more.
bool codigoGrupoValido(const QString& ACodigo);
