#pragma once
// The treasury template editor ("Plantilla para Tesorería"): the template's name and
// whether it only records payments on account, and on three pages the accounts it
// works with: receivable or payable accounts whose documents it settles ("C"),
// additional accounts ("A") and accounts whose balance it shows ("S"). Each page adds
// an account once; the delete key removes the focused one. Rows of any other type are
// shown on no page and go back to the server as they were read.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

#include <array>

class GridView;

class TfrmDocumentTypesCarE : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmDocumentTypesCarE(QObject* AOwner = nullptr);

    // The account rows of a page ("C", "A" or "S"); nullptr for another type.
    TClientDataSet* cuentas(const QString& ATipoRegId) const;
    // "Agregar Cuenta" of a page (public so scripts and tests run it).
    void agregarCuenta(const QString& ATipoRegId);

protected:
    void afterBuild() override;
    void afterLoad() override;
    void beforeSave() override;

private:
    struct Pagina {
        TClientDataSet* rows = nullptr;
        GridView* grid = nullptr;
    };
    std::array<Pagina, 3> FPaginas{};
    TClientDataSet* FOtras = nullptr;   // rows of a type no page shows, kept as read
};
