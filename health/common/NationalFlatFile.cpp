#include "health/common/NationalFlatFile.h"

#include "health/common/RegulatoryParams.h"
#include "health/common/ReportLookups.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/ProgressWindow.h"
#include "framework/formfoundation/files/ServerFileSave.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SafePath.h"
#include "platform/widgets/Editors.h"

#include <QBoxLayout>
#include <QLabel>

namespace NationalFlatFile {

QList<DataSetSpec> dataTable(const QList<TFieldDef>& AParams)
{
    return {{QStringLiteral("tbEmpresa")}, {QStringLiteral("tbTrabajo")}, {QStringLiteral("tbParams"), AParams}};
}

QList<TFieldDef> periodParams()
{
    return {{QStringLiteral("EntidadId"), ftInteger}, {QStringLiteral("ContratoId"), ftInteger},
        {QStringLiteral("ContratoII"), ftInteger}, {QStringLiteral("TipoRIPS"), ftString, 10},
        {QStringLiteral("FechaIni"), ftDateTime}, {QStringLiteral("FechaFin"), ftDateTime},
        {QStringLiteral("SedeId"), ftInteger}, {QStringLiteral("TipoCont"), ftString, 1},
        {QStringLiteral("TipoDocId"), ftString, 4}, {QStringLiteral("Documento"), ftInteger},
        {QStringLiteral("DocFinal"), ftInteger}, {QStringLiteral("Facturas"), ftMemo},
        {QStringLiteral("FvCapitada"), ftString, 20}, {QStringLiteral("ValorCap"), ftFloat},
        {QStringLiteral("PaqueteId"), ftInteger}, {QStringLiteral("Regimen"), ftString, 120},
        {QStringLiteral("TipoContrato"), ftString, 1}, {QStringLiteral("Version"), ftInteger},
        {QStringLiteral("OrdenadoPor"), ftInteger}};
}

ReportField siteField()
{
    return {.objectName = QStringLiteral("dbSede"),
        .label = QStringLiteral("Sede :"),
        .field = QStringLiteral("SedeId"),
        .lookup = QStringLiteral("BuscarSede"),
        .check = siteCheck(
            QStringLiteral("dbSede"), QString::fromUtf8("La Sede especificada no es válida"), QStringLiteral("lbSede")),
        .labelName = QStringLiteral("lbSede"),
        .sessionSite = true};
}

ReportField insurerField()
{
    return ReportLookups::insurerId(QStringLiteral("dbEntidadId"), QStringLiteral("Entidad :"),
        {.notFound = QStringLiteral("El código de Aseguradora especificado no fue encontrado"), .inactive = QString()});
}

QList<ReportField> invoiceFields()
{
    return {{.objectName = QStringLiteral("edTipoDocId"),
                .label = QStringLiteral("Tipo Factura :"),
                .lookup = QStringLiteral("BuscarTipoDoc"),
                .lookupParams = {{QStringLiteral("Alcance"), constant("'FV'")}},
                .check = documentTypeCheck(
                    QStringLiteral("edTipoDocId"), QString::fromUtf8("El Tipo de Documento especificado no es válido")),
                .codeField = QStringLiteral("TipoDocId"),
                .fixedTag = 1},
        {.objectName = QStringLiteral("edDocumento"),
            .kind = ReportFieldKind::Number,
            .label = QStringLiteral("Factura Nro :"),
            .field = QStringLiteral("Documento")},
        {.objectName = QStringLiteral("edDocFinal"),
            .kind = ReportFieldKind::Number,
            .label = QStringLiteral("Hasta el :"),
            .field = QStringLiteral("DocFinal")}};
}

ReportDates periodDates(const QString& AAfter)
{
    return {.after = AAfter,
        .fromLabel = QStringLiteral("Fecha Inicial :"),
        .toLabel = QStringLiteral("Fecha Final :"),
        .preset = DatePreset::PreviousMonth};
}

ReportQuery flatFileQuery()
{
    return {.target = QStringLiteral("tbTrabajo"), .fieldsTemplate = QString(), .company = QStringLiteral("tbEmpresa")};
}

void addProgress(ReportLauncherForm& AForm)
{
    auto* label = new QLabel(AForm.pnOpciones);
    label->setObjectName(QStringLiteral("lbProgreso"));
    label->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    if (auto* row = qobject_cast<QBoxLayout*>(AForm.pnOpciones->layout()))
        row->insertWidget(0, label);
}

void generate(ReportLauncherForm& AForm, const Kind& AKind)
{
    TClientDataSet* params = AForm.tbParams();
    const QString folder = ServerFileSave::downloadsFolder(AKind.folder(AForm));
    TClientDataSet* company = AForm.tbEmpresa();
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getDatosEmpresa"), QStringLiteral("THospital"));
        if (AKind.companyBySite)
            call->AddParam(QStringLiteral("SedeId"), params->FieldByName(QStringLiteral("SedeId"))->AsLargeInt());
        // This run's company or none: a file is never named by the company (another site's)
        // of the run before.
        takeReplyRows(call.client(), company);
    }
    TField* nitField
        = company->Active() && !company->IsEmpty() ? company->FindField(QStringLiteral("NumeroNit")) : nullptr;
    const QString nit = checkedNit(nitField ? nitField->AsString() : QString());

    BusyRun busy({.owner = &AForm,
        .disable = &AForm,
        .label = AForm.findChild<QLabel*>(QStringLiteral("lbProgreso")),
        .text = AKind.progress});
    const QString name = AKind.name(AForm, nit);
    if (SafePath::fileNameOnly(name + QStringLiteral(".txt")) != name + QStringLiteral(".txt"))
        throw AppError(QStringLiteral("Los datos de la empresa no forman un nombre de archivo válido: ") + name);
    const QString base = folder + QLatin1Char('/') + name;
    ServerFileSave::deleteOld(base, AKind.deleted);
    {
        ServerFileSave::StreamingFile file(base + QStringLiteral(".txt"));
        TTCPClientCall call(AForm.svrCont(), AKind.method, QStringLiteral("THospitalInf"));
        if (AKind.beforeParams)
            AKind.beforeParams(AForm, call.client());
        call->AddParam(QStringLiteral("Params"), params);
        call->getStream(file, QStringLiteral("Archivo"), true);
        // An empty body saves nothing, nor the errors found building it.
        if (file.commit() && !AKind.errors.isEmpty()) {
            ServerFileSave::StreamingFile errors(base + QStringLiteral(".err"));
            call->getStream(errors, AKind.errors);
            static_cast<void>(errors.commit());
        }
    }
    ServerFileSave::openFolder(folder);
}

void putMonths(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    AParams.FieldByName(QStringLiteral("MesIni"))->SetAsInteger(AForm.edFechaIni->Date().date().month());
    AParams.FieldByName(QStringLiteral("MesFin"))->SetAsInteger(AForm.edFechaFin->Date().date().month());
}

void oneYear(ReportLauncherForm& AForm)
{
    if (AForm.edFechaIni->Date().date().year() != AForm.edFechaFin->Date().date().year())
        AForm.refuse(AForm.edFechaFin, QString::fromUtf8("Se debe reportar un solo Año"));
}

QString zeroFront(const QString& AText, int AWidth)
{
    return AText.size() > AWidth ? AText.right(AWidth) : AText.rightJustified(AWidth, QLatin1Char('0'));
}

QString zeroBehind(const QString& AText, int AWidth)
{
    return AText.size() > AWidth ? AText.left(AWidth) : AText.leftJustified(AWidth, QLatin1Char('0'));
}

QString checkedNit(const QString& ANit)
{
    const QString nit = ANit.trimmed();
    if (nit.isEmpty())
        throw AppError(
            QStringLiteral("El servidor no envió el número de identificación de la empresa para nombrar el archivo"));
    if (SafePath::plainName(nit) != nit || SafePath::fileNameOnly(nit) != nit)
        throw AppError(
            QStringLiteral("El número de identificación de la empresa no forma un nombre de archivo válido: ") + nit);
    return nit;
}

} // namespace NationalFlatFile
