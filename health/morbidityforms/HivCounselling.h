#pragma once
// What the HIV counselling before and after the test share: the first three pages
// (basic data with the patient's occupation, education and ethnicity; the habits and
// personal history; the cycle, gestations and sexual health) and the diagnosis page, a
// new record's presets (getIngresoAsesVIH, then the habits of the patient's earlier
// counselling by Codigo), the controls a patient's sex opens, and the checks the two run
// before their own (the required basic data, the date of last delivery at least a month
// before the consultation, the purpose, cause and diagnosis).
#include "health/formengine/CareEventForm.h"

#include <QString>

#include <span>
#include <vector>

class GridView;
class TDataSource;
class TFindCont;
struct LayoutRow;

class HivCounsellingForm : public CareEventForm {
    Q_OBJECT
public:
    // ALayout: the shared pages (sharedRows), the form's own and the diagnosis page.
    HivCounsellingForm(const CareEventSpec& ASpec, std::span<const LayoutRow> ALayout, QObject* AOwner);
    ~HivCounsellingForm() override;

    // The shared pages 1 to 3 ("1.Datos Básicos" ... "3. Otros Antecedentes").
    static std::span<const LayoutRow> sharedRows();
    // The diagnosis page, under its caption ("5. Diagnóstico " or "6. Diagnóstico ").
    static std::vector<LayoutRow> diagnosisRows(const char* ACaption);
    // The checks both run first, in order (the member's follow as a Rule row "propias").
    static std::span<const SaveCheck> sharedChecks();

    void CrearRegistroNuevo() override;
    void MostrarDatosForm() override;

    GridView* tvHabitos = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void readMemberParams(const StringList& AParams) override;
    void afterOpeningCall() override;
    void saveCheckConditions(SaveChecks& AChecks) override;
    void beforeSave() override;
    // The member's checks after the shared ones; raises on the first failure.
    virtual void memberChecks() {}
    QWidget* ctl(const char* AName) const;
    QString value(const char* AName) const;

private:
    QString OcupacionPropertiesValidate(const QString& ACodigo);
    TFindCont* FFindCont = nullptr;
    TDataSource* dsHabito = nullptr;
};
