#pragma once
// One entry of the clinical-record archive ("Historia Clínica"): the patient, subject
// and description of a scanned document, where its paper lies, and its file. A new
// entry starts from the next scan waiting in the Cargue folder (its patient taken from
// the leading digits of the file name); once saved, the scan is uploaded under the
// entry and moved into Cargue/Cargado. Modify never uploads; delete presents the entry.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class QToolButton;

class TfrmBeneficiariesEdtA : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmBeneficiariesEdtA(QObject* AOwner = nullptr);

    // The file box's button: a file chosen by hand.
    void btArchivoClick();
    // The folder scanned for scans.
    QString FCarpeta() const { return m_carpeta; }
    QToolButton* btArchivo = nullptr;

protected:
    void afterBuild() override;
    void CrearRegistroNuevo() override;
    void ModificarRegistro() override;
    void EliminarRegistro() override;
    void afterSave() override;

private:
    void dbHistoriaIdValidate(QVariant& AValue, QString& AError, bool& AFailed);
    void setField(const QString& AField, const QVariant& AValue);
    void subirArchivo(const QString& APath);

    QString m_carpeta;
    // The patient number the file box's scan was taken for (empty: none, or chosen by the user).
    QString m_scanDe;
};
