#pragma once
// The programme editor ("Programa de salud", or "Ruta Integral (RIAS)" for a care route):
// code, scope, name, sex and ages, and the consultation defaults the clinical forms
// preset, with finality and external cause in both codings kept in step.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class TfrmPreventionProgramsEdit : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmPreventionProgramsEdit(QObject* AOwner = nullptr);

    QString AAlcance() const { return keyStr(QStringLiteral("Alcance")); }
    bool careRoute() const;

    // The description of a Resolution 2175 register type ("" for 0 and unknown types).
    static QString descripcionTipoReg2175(int ATipo);

protected:
    void afterBuild() override;
    void afterLoad() override;
    void onNewRecord(TClientDataSet& ARecord) override;
    void EliminarRegistro() override;

private:
    // The validation handler of a coded selector: presets its counterpart in the other
    // coding when that one is empty.
    void codingValidate(int APair);
    void dbTipoReg2175PropertiesChange();
    void showTipoReg2175(const QString& AValue);
};
