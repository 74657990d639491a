#pragma once
// "Importar Datos": the master data of the session's company (products and services,
// insured users, tariff manuals, health contracts) imported from another company of the
// installation, one server call per kind checked, always in the same order.
#include "framework/formfoundation/frmBaseUnt.h"

class Label;
class LookupComboBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TdmCompanyMigration;
class TFindCont3;

class TfrmCompanyMigrationView : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmCompanyMigrationView(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;

    // The import run: every kind checked, in the tables' order, then the closing message;
    // whatever happens, the panel is enabled again and the progress label emptied.
    void btAceptarClick();
    // One kind: its table imported from the source company into the session's.
    void ImportarDatos(const QString& ATabla);

    TdmCompanyMigration* dmLocal = nullptr;
    QGroupBox* pnForma = nullptr;
    LookupComboBox* edEmpresa = nullptr;
    Label* lbEmpresa = nullptr;
    QLabel* lbProgreso = nullptr;
    QCheckBox* chkProductos = nullptr;
    QCheckBox* chkUsuarios = nullptr;
    QCheckBox* chkManuales = nullptr;
    QCheckBox* chkContratos = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;

private:
    TFindCont3* FFindCont = nullptr;
};
