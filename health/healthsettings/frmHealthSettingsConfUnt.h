#pragma once
// The company's health parameters: one row of the company edited on four pages.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

#include <QList>
#include <QString>
#include <utility>

class QCheckBox;
class QLineEdit;
class QSpinBox;

// The Params text with each (name, value) set in turn: an existing line has its value
// replaced in place, a new name is appended, an empty value removes the line; other
// lines stay in their order. Every line ends with CR LF.
QString ActualizarParams(const QString& AParams, const QList<std::pair<QString, QString>>& AValues);
// The value of a name=value line of the Params text ("" when missing).
QString ValorParam(const QString& AParams, const QString& AName);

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
