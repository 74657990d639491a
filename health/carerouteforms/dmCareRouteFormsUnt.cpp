#include "health/carerouteforms/dmCareRouteFormsUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/widgets/diagram/DiagramModel.h"



ClinicalModuleTexts TdmCareRouteForms::moduleTexts()
{
    return {.longAge = AgeMath::AgeFormat::YearsMonthsDays,
            .shortAge = AgeMath::AgeFormat::ShortYMLower,
            .shortAgeCompletedMonths = false,
            .ageAt = ClinicalModuleTexts::AgeAt::EntryDate,
            .yearsByDaySpan = true,
            .attachmentText = ClinicalModuleTexts::AttachmentText::NameWithSize};
}

TdmCareRouteForms::TdmCareRouteForms(QObject* AOwner) : ClinicalDataModule(AOwner, moduleTexts())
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
    tbArchivos = addDataSet({.name = QStringLiteral("tbArchivos"),
                             .beforePost = [this](TClientDataSet& ds) { computeAttachmentRow(ds); }});
    tbBenefi = plain("tbBenefi");
    tbParams = plain("tbParams");
    tbProducto = plain("tbProducto");
    tbControl = plain("tbControl");
    tbPlantilla = plain("tbPlantilla");
    tbPrograma = plain("tbPrograma");
    tbParamsGrf = plain("tbParamsGrf");
    tbEscala = plain("tbEscala");
    tbDetEscala = plain("tbDetEscala");
    tbPerinatal = plain("tbPerinatal");
    tbEstructural = plain("tbEstructural");
    tbValoracion = plain("tbValoracion");
    tbVestibular = plain("tbVestibular");
    tbCampos = plain("tbCampos");
    tbPuntajePD = plain("tbPuntajePD");
    tbBarrios = plain("tbBarrios");
    tbAtencion = plain("tbAtencion");

    tbIngresoFld = tmpl("tbIngresoFld", {{QStringLiteral("Edad"), ftString, 30},
                                         {QStringLiteral("EdadAA"), ftInteger},
                                         {QStringLiteral("EdadMin"), ftString, 20},
                                         {QStringLiteral("SexoCalc"), ftString, 20},
                                         {QStringLiteral("EdadDMin"), ftString, 20}});
    tbDetalleFld = tmpl("tbDetalleFld", {{QStringLiteral("Resultado"), ftString, 250},
                                         {QStringLiteral("FechaLab"), ftDateTime}});
    tbArchivosFld = addDataSet({.name = QStringLiteral("tbArchivosFld"),
                                .fields = {{QStringLiteral("Extension"), ftString, 20},
                                           {QStringLiteral("NombreCalc"), ftString, 250}},
                                .beforePost = [this](TClientDataSet& ds) { computeAttachmentRow(ds); }});
    tbPlanFld = tmpl("tbPlanFld", {{QStringLiteral("NombreCalc"), ftMemo}});

    // The levels read from the highest down, "Ninguno" last.
    tbNivelEduc = addEducationLevels(QStringLiteral("tbNivelEduc"), EducationLevels::NoneToHighestDown);
}

TdmCareRouteForms::~TdmCareRouteForms() = default;

QString TdmCareRouteForms::getNombreEdadDMin(const QDateTime& FechaEnt, const QDateTime& FechaNac)
{
    if (!FechaEnt.isValid() || !FechaNac.isValid())
        return QString();
    return AgeMath::ageText(FechaNac, FechaEnt, AgeMath::AgeFormat::ShortYMDLower);
}

void TdmCareRouteForms::AsignarTextoRelacion(diagram::Connector& Relacion, const std::vector<QPointF>& puntos)
{
    diagram::moveLabelToLongestSegment(Relacion, puntos);
}
