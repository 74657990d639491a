#include "health/patientsafetyforms/dmPatientSafetyFormsUnt.h"

#include "platform/data/ClientDataSet.h"

ClinicalModuleTexts TdmPatientSafetyForms::moduleTexts()
{
    return {.longAge = AgeMath::AgeFormat::YearsMonthsDays,
            .shortAge = AgeMath::AgeFormat::ShortYMLower,
            .shortAgeCompletedMonths = false,
            .ageAt = ClinicalModuleTexts::AgeAt::EntryDate,
            .attachmentText = ClinicalModuleTexts::AttachmentText::NameWithSize};
}

TdmPatientSafetyForms::TdmPatientSafetyForms(QObject* AOwner) : ClinicalDataModule(AOwner, moduleTexts())
{
    auto plain = [this](const char* name) { return addDataSet({.name = QString::fromLatin1(name)}); };
    auto tmpl = [this](const char* name, const QList<TFieldDef>& fields) {
        return addDataSet({.name = QString::fromLatin1(name), .fields = fields});
    };
    auto attachments = [this](const char* name, const QList<TFieldDef>& fields) {
        return addDataSet({.name = QString::fromLatin1(name),
                           .fields = fields,
                           .beforePost = [this](TClientDataSet& ds) { computeAttachmentRow(ds); }});
    };
    tbIngreso = addDataSet({.name = QStringLiteral("tbIngreso"),
                            .beforePost = [this](TClientDataSet& ds) { computeAdmissionRow(ds); }});
    tbTrabajo = plain("tbTrabajo");
    tbDetalle = plain("tbDetalle");
    tbDatosForm = plain("tbDatosForm");
    tbDetalleFld = tmpl("tbDetalleFld", {{QStringLiteral("Resultado"), ftMemo}});
    tbArchivos = attachments("tbArchivos", {});
    tbArchivosFld = attachments("tbArchivosFld", {{QStringLiteral("Extension"), ftString, 20},
                                                  {QStringLiteral("NombreCalc"), ftString, 250}});
    tbIngresoFld = tmpl("tbIngresoFld", {{QStringLiteral("Edad"), ftString, 30},
                                         {QStringLiteral("EdadAA"), ftInteger},
                                         {QStringLiteral("EdadMin"), ftString, 20},
                                         {QStringLiteral("SexoCalc"), ftString, 20}});
    tbAtencion = plain("tbAtencion");
    // The flow sheet's rows: each hour's running total and the summary row's group.
    QList<TFieldDef> sheet;
    for (int h = 0; h < 24; ++h)
        sheet.append({QStringLiteral("Acum%1").arg(h), ftCurrency});
    sheet.append({QStringLiteral("TipoVarId"), ftInteger});
    tmpl("tbDetalleFldSbn", sheet);
    tbPlanFld = tmpl("tbPlanFld", {{QStringLiteral("NombreCalc"), ftMemo}});
    tbNivelEduc = addEducationLevels();
    // The readings share the attachment handler, but a reading is no attachment: only a
    // row that names a file gets the attachment's texts.
    tbSignoVital = addDataSet({.name = QStringLiteral("tbSignoVital"), .beforePost = [this](TClientDataSet& ds) {
                                   if (ds.FindField(QStringLiteral("NombreArc")))
                                       computeAttachmentRow(ds);
                               }});
    tbLaboratorio = plain("tbLaboratorio");
}

TdmPatientSafetyForms::~TdmPatientSafetyForms() = default;

std::optional<int> TdmPatientSafetyForms::calendarYears(TClientDataSet* AIngreso)
{
    if (!AIngreso || !AIngreso->Active() || AIngreso->IsEmpty())
        return std::nullopt;
    TField* ent = AIngreso->FindField(QStringLiteral("FechaEnt"));
    TField* nac = AIngreso->FindField(QStringLiteral("FechaNac"));
    if (!ent || !nac || ent->IsNull() || nac->IsNull())
        return std::nullopt;
    return ent->AsDateTime().date().year() - nac->AsDateTime().date().year();
}
