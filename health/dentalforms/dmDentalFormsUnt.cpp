#include "health/dentalforms/dmDentalFormsUnt.h"

#include "health/dentalforms/odontogram/Odontogram.h"
#include "platform/data/ClientDataSet.h"

ClinicalModuleTexts TdmDentalForms::moduleTexts()
{
    return {.longAge = AgeMath::AgeFormat::YearsMonthsDays,
            .shortAge = AgeMath::AgeFormat::ShortYMLower,
            .shortAgeCompletedMonths = false,
            .ageAt = ClinicalModuleTexts::AgeAt::EntryDate};
}

TdmDentalForms::TdmDentalForms(QObject* AOwner) : ClinicalDataModule(AOwner, moduleTexts())
{
    auto plain = [this](const char* name) { return addDataSet({.name = QString::fromLatin1(name)}); };
    tbIngreso = addDataSet({.name = QStringLiteral("tbIngreso"),
                            .beforePost = [this](TClientDataSet& ds) { computeAdmissionRow(ds); }});
    tbIngresoFld = addDataSet({.name = QStringLiteral("tbIngresoFld"),
                               .fields = {{QStringLiteral("Edad"), ftString, 30},
                                          {QStringLiteral("EdadMin"), ftString, 20},
                                          {QStringLiteral("SexoCalc"), ftString, 20},
                                          {QStringLiteral("EdadAA"), ftInteger}}});
    tbTrabajo = plain("tbTrabajo");
    tbDatosForm = plain("tbDatosForm");
    tbDiente = plain("tbDiente");
    tbTratamiento = plain("tbTratamiento");
    tbDetalleTrat = plain("tbDetalleTrat");
    tbEvolucion = plain("tbEvolucion");
    tbPrograma = plain("tbPrograma");
    tbAtencion = plain("tbAtencion");
    tbArticulo = plain("tbArticulo");
    tbRegistro = plain("tbRegistro");
}

TdmDentalForms::~TdmDentalForms() = default;

void TdmDentalForms::ActualizarOdontograma(TClientDataSet* ADiente, TClientDataSet* AEvolucion)
{
    if (ADiente && AEvolucion)
        Odontogram::applyProcedures(*ADiente, *AEvolucion);
}
