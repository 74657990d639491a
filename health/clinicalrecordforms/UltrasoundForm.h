#pragma once
// The ultrasound reports of the module, members of the care-event template on the
// generic record calls (getParamsFormNovedad, getNovedadDataForm, guardarNovedadForm):
// the pelvic report, the obstetric report of one to four products (fetuses) and the
// report holding both, each with the page of diagnoses. Every measurement, gestational
// age and date is typed by the professional: nothing is computed.
//
// The obstetric part shows the page of product n only while the products answered
// ("Producto" Único/Múltiple and "ProductoNro" 2 to 4) reach n; pages hidden keep their
// values, which are saved with the record. In the report of the obstetric study alone
// each product has its own placenta and amniotic fluid, and the link "Copiar datos de
// Placenta Producto anterior" of products 2 to 4 copies them from the product before.
#include "health/formengine/CareEventForm.h"

class PageControl;

enum class UltrasoundParts { Pelvic, Obstetric, Both };

struct UltrasoundTexts {
    const char* className;
    const char* caption;
    int defaultFormId;
    const char* reportCode; // the first (or only) report
    const char* lockNoun; // nullptr: modify checks neither owner nor edit time
    UltrasoundParts parts;
};

// The table of a report of that kind; with a lock noun, the rights "DSG", "AYD" and
// "ACT" and another professional's record refused, else no right asked.
CareEventSpec ultrasoundSpec(const UltrasoundTexts& ATexts);

class UltrasoundForm : public CareEventForm {
    Q_OBJECT
public:
    UltrasoundForm(const CareEventSpec& ASpec, const UltrasoundTexts& ATexts, QObject* AOwner);
    ~UltrasoundForm() override;

    void setIniParams() override;
    void ModificarRegistro() override;
    void CargarDatosForm() override;

    // The count's box follows the kind of pregnancy; a single one clears the count.
    void ProductoPropertiesChange();
    // The pages of products 2 to 4 follow the count.
    void ProductoNroPropertiesChange();
    // The placenta and amniotic fluid of product AProducto - 1 into product AProducto
    // (2 to 4); nothing in view mode.
    void copiarPlacenta(int AProducto);

    PageControl* pcProductos = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void afterOpeningCall() override;

private:
    void buildObstetric();
    const UltrasoundTexts& FTexts;
};
