#pragma once
// The clinical-record archive ("Historia Clínica"): the scanned documents of each
// patient's paper record and where the paper lies (shelf, tray, box and bundle). New,
// edit and delete through the archive editor, the search dialog's criteria, the stored
// file of an entry opened from its attachment column and a file attached to an entry.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"

class TfrmBeneficiariesArch : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmBeneficiariesArch(QObject* AOwner = nullptr);

    Action* acBuscar = nullptr;
    Action* acAdjuntar = nullptr;

    // The actions' work (public so scripts and tests run them).
    void acBuscarExecute();
    void acAdjuntarExecute();
    // A double click: the attachment column opens the stored file, any other the editor.
    void tvDatosCellDblClick(GridColumn* AColumn);
    // The focused entry's stored file saved in Temp and opened; "" when it has none.
    QString abrirAdjunto();

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;

private:
    void reload();

    SearchDialogBinding FBusqueda;
};
