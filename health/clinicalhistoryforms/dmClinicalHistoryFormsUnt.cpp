#include "health/clinicalhistoryforms/dmClinicalHistoryFormsUnt.h"

#include "platform/data/ClientDataSet.h"

ClinicalModuleTexts TdmClinicalHistoryForms::moduleTexts()
{
    return {.longAge = AgeMath::AgeFormat::YearsMonthsDays,
            .shortAge = AgeMath::AgeFormat::ShortYMLower,
            .shortAgeCompletedMonths = false,
            .ageAt = ClinicalModuleTexts::AgeAt::EntryDate};
}

TdmClinicalHistoryForms::TdmClinicalHistoryForms(QObject* AOwner) : ClinicalDataModule(AOwner, moduleTexts())
{
    auto plain = [this](const char* name) { return addDataSet({.name = QString::fromLatin1(name)}); };
    auto tmpl = [this](const char* name, const QList<TFieldDef>& fields) {
        return addDataSet({.name = QString::fromLatin1(name), .fields = fields});
    };
    tbIngreso = addDataSet({.name = QStringLiteral("tbIngreso"),
                            .beforePost = [this](TClientDataSet& ds) { computeAdmissionRow(ds); }});
    tbTrabajo = plain("tbTrabajo");
    tbDatosForm = plain("tbDatosForm");
    tbAtencion = plain("tbAtencion");
    tbDetalle = plain("tbDetalle");
    tbPrograma = plain("tbPrograma");
    tbParams = plain("tbParams");
    tbParamsGrf = plain("tbParamsGrf");
    tbBenefi = plain("tbBenefi");
    tbBenefici = plain("tbBenefici");
    tbLaboratorioCtrl = plain("tbLaboratorioCtrl");
    tbControl = plain("tbControl");
    tbCampos = plain("tbCampos");
    tbBarrios = plain("tbBarrios");
    tbNivelEduc = addEducationLevels();

    tbIngresoFld = tmpl("tbIngresoFld", {{QStringLiteral("Edad"), ftString, 30},
                                         {QStringLiteral("EdadAA"), ftInteger},
                                         {QStringLiteral("EdadMin"), ftString, 20},
                                         {QStringLiteral("SexoCalc"), ftString, 20}});
    tbPlanFld = tmpl("tbPlanFld", {{QStringLiteral("NombreCalc"), ftMemo}});
    tbDetalleFld = tmpl("tbDetalleFld", {{QStringLiteral("Resultado"), ftMemo}, {QStringLiteral("Fechalab"), ftDateTime}});
}

TdmClinicalHistoryForms::~TdmClinicalHistoryForms() = default;
