#include "health/preventionforms/dmPreventionFormsUnt.h"

#include "platform/data/ClientDataSet.h"

ClinicalModuleTexts TdmPreventionForms::moduleTexts()
{
    return {.longAge = AgeMath::AgeFormat::YearsMonthsDays,
            .shortAge = AgeMath::AgeFormat::ShortYMLower,
            .shortAgeCompletedMonths = false,
            .ageAt = ClinicalModuleTexts::AgeAt::EntryDate,
            .yearsByDaySpan = true,
            .attachmentText = ClinicalModuleTexts::AttachmentText::NameWithSize};
}

TdmPreventionForms::TdmPreventionForms(QObject* AOwner) : ClinicalDataModule(AOwner, moduleTexts())
{
    auto plain = [this](const char* name) { return addDataSet({.name = QString::fromLatin1(name)}); };
    auto tmpl = [this](const char* name, const QList<TFieldDef>& fields) {
        return addDataSet({.name = QString::fromLatin1(name), .fields = fields});
    };
    tbIngreso = addDataSet({.name = QStringLiteral("tbIngreso"),
                            .beforePost = [this](TClientDataSet& ds) { computeAdmissionRow(ds); }});
    tbTrabajo = plain("tbTrabajo");
    tbDetalle = plain("tbDetalle");
    tbDatosForm = plain("tbDatosForm");
    tbDetalleFld = tmpl("tbDetalleFld", {{QStringLiteral("Resultado"), ftString, 250}});
    tbArchivos = addDataSet({.name = QStringLiteral("tbArchivos"),
                             .beforePost = [this](TClientDataSet& ds) { computeAttachmentRow(ds); }});
    tbArchivosFld = tmpl("tbArchivosFld",
                         {{QStringLiteral("Extension"), ftString, 20}, {QStringLiteral("NombreCalc"), ftString, 250}});
    tbIngresoFld = tmpl("tbIngresoFld", {{QStringLiteral("Edad"), ftString, 30},
                                         {QStringLiteral("EdadAA"), ftInteger},
                                         {QStringLiteral("EdadMin"), ftString, 20},
                                         {QStringLiteral("SexoCalc"), ftString, 20}});
    tbNivelEduc = addEducationLevels();
    tbBenefi = plain("tbBenefi");
    tbParams = plain("tbParams");
    tbProducto = plain("tbProducto");
    tbControl = plain("tbControl");
    tbPlantilla = plain("tbPlantilla");
    tbPrograma = plain("tbPrograma");
    tbPlanFld = tmpl("tbPlanFld", {{QStringLiteral("NombreCalc"), ftMemo}});
    tbCampos = plain("tbCampos");
}

TdmPreventionForms::~TdmPreventionForms() = default;

