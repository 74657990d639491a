#pragma once
// The company's health parameters: one row of the company edited on four pages.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

class TfrmHealthSettingsConf : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmHealthSettingsConf(QObject* AOwner = nullptr);
    ~TfrmHealthSettingsConf() override;

protected:
    void afterBuild() override;
    void afterLoad() override;
    void beforeSave() override;
    void afterSave() override;
    void CrearRegistroNuevo() override;

private:
    void CargarParams();

    QSpinBox* edRestrinCitas = nullptr;
    QLineEdit* edCitaPreSMS = nullptr;
    QLineEdit* edToken = nullptr;
    QLineEdit* edUsuario = nullptr;
    QLineEdit* edPassword = nullptr;
    QCheckBox* chIndCitaSMS = nullptr;
    QCheckBox* chIndResponsable = nullptr;
    QCheckBox* chFechaFacturar = nullptr;
    QCheckBox* chpresplanmanejo = nullptr;
};
