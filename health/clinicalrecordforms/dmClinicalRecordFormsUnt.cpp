#include "health/clinicalrecordforms/dmClinicalRecordFormsUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "platform/data/ClientDataSet.h"

ClinicalModuleTexts TdmClinicalRecordForms::moduleTexts()
{
    return {.longAge = AgeMath::AgeFormat::YearsMonthsDays,
            .shortAge = AgeMath::AgeFormat::ShortYMLower,
            .shortAgeCompletedMonths = false,
            .ageAt = ClinicalModuleTexts::AgeAt::CareDate,
            .attachmentText = ClinicalModuleTexts::AttachmentText::NameWithSize};
}

TdmClinicalRecordForms::TdmClinicalRecordForms(QObject* AOwner) : ClinicalDataModule(AOwner, moduleTexts())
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
    tbRegistro = plain("tbRegistro");
    tbVariable = plain("tbVariable");
    tbContrato = plain("tbContrato");
    tbProducto = plain("tbProducto");
    tbRemision = plain("tbRemision");
    tbAtencion = plain("tbAtencion");
    tbDetalleTmp = plain("tbDetalleTmp");
    tbServicios = plain("tbServicios");
    tbAnestesia = plain("tbAnestesia");
    tbProfesional = plain("tbProfesional");
    tbGasto = plain("tbGasto");
    tbParamsGrf = plain("tbParamsGrf");
    tbCampos = plain("tbCampos");
    tbInforme = plain("tbInforme");

    tbIngresoFld = tmpl("tbIngresoFld", {{QStringLiteral("Edad"), ftString, 30},
                                         {QStringLiteral("EdadMin"), ftString, 20},
                                         {QStringLiteral("SexoCalc"), ftString, 20},
                                         {QStringLiteral("EdadAA"), ftInteger}});
    tbDetalleFld = tmpl("tbDetalleFld", {{QStringLiteral("Resultado"), ftMemo},
                                         {QStringLiteral("EditarPlan"), ftString, 1},
                                         {QStringLiteral("ResultadoCar"), ftString, 250},
                                         {QStringLiteral("ResultadoAnt"), ftString, 250},
                                         {QStringLiteral("FechaAnt"), ftDateTime},
                                         {QStringLiteral("NombreUsr"), ftString, 100},
                                         {QStringLiteral("FechaMod"), ftDateTime}});
    tbArchivosFld = tmpl("tbArchivosFld",
                         {{QStringLiteral("Extension"), ftString, 20}, {QStringLiteral("NombreCalc"), ftString, 250}});
    tbPlanFld = tmpl("tbPlanFld", {{QStringLiteral("NombreCalc"), ftMemo}});

    tbNivelEduc = addEducationLevels();
}

TdmClinicalRecordForms::~TdmClinicalRecordForms() = default;

QString TdmClinicalRecordForms::attachMethod(bool AToEvent)
{
    return AToEvent ? QStringLiteral("AdjuntarArchivoNovedad") : QStringLiteral("AdjuntarArchivo");
}

void TdmClinicalRecordForms::addAttachTarget(TTCPClient& ACall, bool AToEvent, int AIngresoId, int ANovedadId,
                                             int AArchivoId)
{
    if (AToEvent) {
        ACall.AddParam(QStringLiteral("IngresoId"), AIngresoId);
        ACall.AddParam(QStringLiteral("NovedadId"), ANovedadId);
    } else {
        ACall.AddParam(QStringLiteral("ArchivoId"), AArchivoId);
    }
}

QList<TFieldDef> TdmClinicalRecordForms::newbornFields()
{
    return {
        {QStringLiteral("ProductoId"), ftInteger},     {QStringLiteral("TipoDoc"), ftString, 5},
        {QStringLiteral("NumeroNit"), ftString, 20},   {QStringLiteral("Nombre1"), ftString, 30},
        {QStringLiteral("Nombre2"), ftString, 30},     {QStringLiteral("Apellido1"), ftString, 30},
        {QStringLiteral("Apellido2"), ftString, 30},   {QStringLiteral("NombreBen"), ftString, 120},
        {QStringLiteral("Sexo"), ftString, 1},         {QStringLiteral("FechaNac"), ftDateTime},
        {QStringLiteral("HoraNac"), ftDateTime},       {QStringLiteral("Peso"), ftFloat},
        {QStringLiteral("Talla"), ftFloat},            {QStringLiteral("EdadGest"), ftInteger},
        {QStringLiteral("NroHijo"), ftInteger},        {QStringLiteral("Diagnostico"), ftString, 10},
        {QStringLiteral("NombreDiag"), ftString, 250}, {QStringLiteral("CausaMuerte"), ftString, 10},
        {QStringLiteral("NomCausaMuerte"), ftString, 250}, {QStringLiteral("FechaMuerte"), ftDateTime},
    };
}
