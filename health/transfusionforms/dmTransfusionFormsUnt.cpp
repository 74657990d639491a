#include "health/transfusionforms/dmTransfusionFormsUnt.h"

#include "health/common/TransfusionLines.h"
#include "platform/data/ClientDataSet.h"

ClinicalModuleTexts TdmTransfusionForms::moduleTexts()
{
    return {.longAge = AgeMath::AgeFormat::YearsMonthsDays,
            .shortAge = AgeMath::AgeFormat::ShortYMLower,
            .shortAgeCompletedMonths = true,
            .ageAt = ClinicalModuleTexts::AgeAt::EntryDate};
}

TdmTransfusionForms::TdmTransfusionForms(QObject* AOwner) : ClinicalDataModule(AOwner, moduleTexts())
{
    auto plain = [this](const char* name) { return addDataSet({.name = QString::fromLatin1(name)}); };
    tbIngreso = addDataSet({.name = QStringLiteral("tbIngreso"),
                            .beforePost = [this](TClientDataSet& ds) { computeAdmissionRow(ds); }});
    tbTrabajo = plain("tbTrabajo");
    tbDetalle = plain("tbDetalle");
    tbDatosForm = plain("tbDatosForm");
    tbIngresoFld = addDataSet({.name = QStringLiteral("tbIngresoFld"),
                               .fields = {{QStringLiteral("Edad"), ftString, 30},
                                          {QStringLiteral("EdadMin"), ftString, 20},
                                          {QStringLiteral("SexoCalc"), ftString, 20},
                                          {QStringLiteral("EdadAA"), ftInteger}}});
    tbRegistro = plain("tbRegistro");
    tbAtencion = plain("tbAtencion");
    tbSolicitud = plain("tbSolicitud");
    // LLave is the request and component ids run together, as the designs print it;
    // LlaveGrupo keeps them apart ("12-3") so that no two requests share a group.
    tbDatosInf = addDataSet({.name = QStringLiteral("tbDatosInf"),
                             .fields = {{QStringLiteral("NombreEstd"), ftString, 200},
                                        {QStringLiteral("NombreMin"), ftString, 200},
                                        {QStringLiteral("NombreVol"), ftString, 200},
                                        {QStringLiteral("LLave"), ftString, 20},
                                        {QStringLiteral("LlaveGrupo"), ftString, 24}}});
    tbReserva = plain("tbReserva");
    tbUnidades = plain("tbUnidades");
}

TdmTransfusionForms::~TdmTransfusionForms() = default;

void TdmTransfusionForms::tbDetalleBeforePost(TClientDataSet& DataSet)
{
    TransfusionLines::setStateName(DataSet, QStringLiteral("Estado"), QStringLiteral("CausaEst"),
                                   TransfusionLines::StateTexts::List);
}
