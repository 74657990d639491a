#include "health/specialtyrecordforms/dmSpecialtyRecordFormsUnt.h"

#include "platform/data/ClientDataSet.h"

ClinicalModuleTexts TdmSpecialtyRecordForms::moduleTexts()
{
    return {.longAge = AgeMath::AgeFormat::YearsMonthsDays,
            .shortAge = AgeMath::AgeFormat::ShortYMUpper,
            .shortAgeCompletedMonths = false,
            .ageAt = ClinicalModuleTexts::AgeAt::AdmissionState,
            .stayInTenThousandthsOfDay = true};
}

TdmSpecialtyRecordForms::TdmSpecialtyRecordForms(QObject* AOwner) : ClinicalDataModule(AOwner, moduleTexts())
{
    auto plain = [this](const char* name) { return addDataSet({.name = QString::fromLatin1(name)}); };
    auto tmpl = [this](const char* name, const QList<TFieldDef>& fields) {
        return addDataSet({.name = QString::fromLatin1(name), .fields = fields});
    };
    tbTrabajo = plain("tbTrabajo");
    tbIngreso = addDataSet({.name = QStringLiteral("tbIngreso"),
                            .beforePost = [this](TClientDataSet& ds) { computeAdmissionRow(ds); }});
    tbIngresoFld = tmpl("tbIngresoFld", {{QStringLiteral("Edad"), ftString, 30},
                                         {QStringLiteral("EdadAA"), ftInteger},
                                         {QStringLiteral("EdadMin"), ftString, 20},
                                         {QStringLiteral("SexoCalc"), ftString, 20},
                                         {QStringLiteral("Tiempo"), ftString, 20},
                                         {QStringLiteral("MotivoCalc"), ftMemo},
                                         {QStringLiteral("Factura"), ftString, 20}});
    tbAtencion = plain("tbAtencion");
    tbDetalle = plain("tbDetalle");
    tbRegistro = plain("tbRegistro");
    tbDatosForm = plain("tbDatosForm");
    tbVariable = plain("tbVariable");
    tbPlanFld = tmpl("tbPlanFld", {{QStringLiteral("NombreCalc"), ftMemo}});
    tbSignoVital = plain("tbSignoVital");
    tbCampos = plain("tbCampos");
    tbBarrios = plain("tbBarrios");
    tbPrograma = plain("tbPrograma");
}

TdmSpecialtyRecordForms::~TdmSpecialtyRecordForms() = default;
