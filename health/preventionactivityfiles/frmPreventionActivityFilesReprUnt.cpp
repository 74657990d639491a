// "Generación de Archivos Decreto 4505" (with "Informe=202": "Archivo Plano Res. 202 de
// 2021"): the early-detection records of an insurer, an optional contract and a date
// range, built by the server as the flat file of the regulation's name (and its list of
// errors), saved under "Descargas/DECRETO4505/<insurer>" and shown in the file manager.
// The regime only enters the file's name.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/common/NationalFlatFile.h"
#include "health/common/ReportLookups.h"
#include "health/preventionactivityfiles/ActivityRules.h"
#include "health/preventionactivityfiles/dmPreventionActivityFilesUnt.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QAbstractButton>

namespace {

bool is202(const ReportLauncherForm& AForm)
{
    return AForm.FInforme.trimmed() == QLatin1String("202");
}

QString regimen(ReportLauncherForm& AForm)
{
    return AForm.editor(QStringLiteral("cbRegimen"))->editValue().toString();
}

NationalFlatFile::Kind kind(const char* AMethod)
{
    return {.method = QLatin1String(AMethod),
            .progress = QStringLiteral("Generando archivo...."),
            .folder =
                [](ReportLauncherForm& AForm) {
                    return QStringList{QStringLiteral("DECRETO4505"),
                                       AForm.editor(QStringLiteral("dbEntidadId"))->displayValue().toString().trimmed()};
                },
            .name =
                [](ReportLauncherForm& AForm, const QString& ANit) {
                    return ActivityRules::fileName4505(AForm.edFechaFin->Date().date(), ANit, regimen(AForm));
                },
            .errors = QStringLiteral("Errores")};
}

const NationalFlatFile::Kind k4505 = kind("GenerarRIPS4505");
const NationalFlatFile::Kind k202 = kind("GenerarRIPS4505R");

QList<ReportField> fields()
{
    ReportField insurer = ReportLookups::insurerId(QStringLiteral("dbEntidadId"), QStringLiteral("Entidad :"),
                                                   {.notFound = QStringLiteral("El código de Aseguradora especificado no fue encontrado"),
                                                    .inactive = QString()});
    insurer.field = QStringLiteral("EntidadId");
    insurer.requiredMessage = QStringLiteral("No se ha especificado la entidad");
    ReportField contract = ReportLookups::contract(QStringLiteral("dbContratoId"), QStringLiteral("dbEntidadId"));
    return {insurer, contract,
            {.objectName = QStringLiteral("cbRegimen"),
             .kind = ReportFieldKind::Choice,
             .label = QString::fromUtf8("Régimen(es) :"),
             .items = {{QStringLiteral("C"), QStringLiteral("CONTRIBUTIVO")},
                       {QStringLiteral("S"), QStringLiteral("SUBSIDIADO")},
                       {QStringLiteral("P"), QString::fromUtf8("EXCEPCION")},
                       {QStringLiteral("E"), QStringLiteral("ESPECIAL")},
                       {QStringLiteral("N"), QStringLiteral("NO ASEGURADO")}}},
            {.objectName = QStringLiteral("edRegistros"),
             .kind = ReportFieldKind::Number,
             .label = QStringLiteral("Registros :"),
             .field = QStringLiteral("Registros"),
             .initial = 0},
            {.objectName = QStringLiteral("cbMesAct"),
             .kind = ReportFieldKind::Check,
             .label = QStringLiteral("Solo registros del Mes"),
             .field = QStringLiteral("MesAct")}};
}

ModuleData* data(QObject* AOwner)
{
    return new TdmPreventionActivityFiles(AOwner);
}

// The Resolution 202 generator's captions.
void afterCreate(ReportLauncherForm& AForm)
{
    NationalFlatFile::addProgress(AForm);
    // No regime until the user chooses one.
    AForm.editor(QStringLiteral("cbRegimen"))->setEditValue(QVariant());
    if (!is202(AForm))
        return;
    const QString title = QStringLiteral("Archivo Plano Res. 202 de 2021");
    AForm.setCaption(title);
    AForm.tsInforme->setCaption(title);
    if (AForm.acDatos)
        AForm.acDatos->setText(QStringLiteral("&Generar 202"));
    AForm.btAceptar->setText(QStringLiteral("&Generar 202"));
}

// After the insurer: both dates and the regime, in that order.
void validate(ReportLauncherForm& AForm)
{
    if (AForm.edFechaIni->isNull())
        AForm.refuse(AForm.edFechaIni, QStringLiteral("No se ha especificado la fecha inicial"));
    if (AForm.edFechaFin->isNull())
        AForm.refuse(AForm.edFechaFin, QStringLiteral("No se ha especificado la fecha final"));
    if (regimen(AForm).isEmpty())
        AForm.refuse(AForm.control(QStringLiteral("cbRegimen")), QStringLiteral("No se ha especificado el regimen"));
}

const ReportSpec kRepr{
    .formClass = "TfrmPreventionActivityFilesRepr",
    .caption = QStringLiteral("Generación de Archivos Decreto 4505"),
    .title = QStringLiteral(" Generación archivos decreto 4505 "),
    .module = "PREVENTIONACTIVITYFILES",
    .dataModule = data,
    // The period after the insurer and its contract, before the regime.
    .dates = {.after = QStringLiteral("dbContratoId"),
              .fromLabel = QStringLiteral("Fecha Inicial :"),
              .toLabel = QStringLiteral("Fecha Final :"),
              .preset = DatePreset::PreviousMonth,
              .fromMissing = QString(),
              .toMissing = QString()},
    .fields = fields(),
    .query = NationalFlatFile::flatFileQuery(),
    .result = {.formClass = "TfrmPreventionActivityFilesRepr"},
    .mainButton = MainButton::Data,
    .dataCaption = QStringLiteral("&Generar 4505"),
    .focus = "dbEntidadId",
    .afterCreate = afterCreate,
    .validate = validate,
    .load = [](ReportLauncherForm& AForm) { NationalFlatFile::generate(AForm, is202(AForm) ? k202 : k4505); },
    .hasOutput = NationalFlatFile::noOutput,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kRepr);

} // namespace
