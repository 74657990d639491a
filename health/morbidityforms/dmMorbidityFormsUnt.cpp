#include "health/morbidityforms/dmMorbidityFormsUnt.h"

#include "platform/data/ClientDataSet.h"

ClinicalModuleTexts TdmMorbidityForms::moduleTexts()
{
    return {.shortAge = AgeMath::AgeFormat::ShortYMLower,
            .shortAgeCompletedMonths = false,
            .ageAt = ClinicalModuleTexts::AgeAt::EntryDate,
            .attachmentText = ClinicalModuleTexts::AttachmentText::NameWithSize};
}

TdmMorbidityForms::TdmMorbidityForms(QObject* AOwner) : ClinicalDataModule(AOwner, moduleTexts())
{
    auto plain = [this](const char* name) { return addDataSet({.name = QString::fromLatin1(name)}); };
    auto tmpl = [this](const char* name, const QList<TFieldDef>& fields) {
        return addDataSet({.name = QString::fromLatin1(name), .fields = fields});
    };
    const auto attachment = [this](TClientDataSet& ds) { computeAttachmentRow(ds); };
    tbIngreso = addDataSet({.name = QStringLiteral("tbIngreso"),
                            .beforePost = [this](TClientDataSet& ds) { computeAdmissionRow(ds); }});
    tbTrabajo = plain("tbTrabajo");
    tbDetalle = plain("tbDetalle");
    tbDatosForm = plain("tbDatosForm");
    tbArchivos = addDataSet({.name = QStringLiteral("tbArchivos"), .beforePost = attachment});
    tbRegistro = plain("tbRegistro");
    tbAtencion = plain("tbAtencion");
    tbNivelEduc = addEducationLevels();
    tbParmsgrf = plain("tbParmsgrf");
    tbParmsgrfI = plain("tbParmsgrfI");
    tbDilatacion = plain("tbDilatacion");
    tbPlantilla = plain("tbPlantilla");
    tbParams = plain("tbParams");
    tbCampos = plain("tbCampos");

    tbIngresoFld = tmpl("tbIngresoFld", {{QStringLiteral("Edad"), ftString, 30},
                                         {QStringLiteral("EdadAA"), ftInteger},
                                         {QStringLiteral("EdadMin"), ftString, 20},
                                         {QStringLiteral("SexoCalc"), ftString, 20}});
    tbDetalleFld = tmpl("tbDetalleFld", {{QStringLiteral("Resultado"), ftString, 250},
                                         {QStringLiteral("Fechalab"), ftDateTime}});
    tbArchivosFld = addDataSet({.name = QStringLiteral("tbArchivosFld"),
                                .fields = {{QStringLiteral("Extension"), ftString, 20},
                                           {QStringLiteral("NombreCalc"), ftString, 250}},
                                .beforePost = attachment});
    tbPlanFld = tmpl("tbPlanFld", {{QStringLiteral("NombreCalc"), ftMemo}});
}

TdmMorbidityForms::~TdmMorbidityForms() = default;
