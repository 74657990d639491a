#include "health/appointmentreport/AppointmentFields.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/appointmentreport/AppointmentRows.h"
#include "health/appointmentreport/dmAppointmentReportUnt.h"
#include "health/common/HealthChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"

#include <QLabel>

namespace AppointmentFields {

namespace {

const QString kNotFoundId = QStringLiteral("El número de Identificación especificado no fue encontrado.");

CodeCheck codeCheck(const char* AObject, const char* AClass, const char* AMethod, const char* AParam,
                    const char* ATag, const char* ALabelField, const QString& AMessage)
{
    CodeCheck c;
    c.objectName = QLatin1String(AObject);
    c.cls = QLatin1String(AClass);
    c.method = QLatin1String(AMethod);
    c.params = {{.src = CodeCheckParam::Text, .name = QLatin1String(AParam)}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = AMessage}};
    c.tagField = QLatin1String(ATag);
    c.labelObject = QStringLiteral("lb") + QString::fromLatin1(AObject).mid(2);
    c.labelField = QLatin1String(ALabelField);
    return c;
}

} // namespace

ModuleData* newData(QObject* AOwner)
{
    return new TdmAppointmentReport(AOwner);
}

ReportDates dates()
{
    return {.after = QStringLiteral("dbSedeId"),
            .fromLabel = QStringLiteral("Fe&cha Inicial :"),
            .toLabel = QStringLiteral("Fecha Fi&nal :"),
            .preset = DatePreset::Today,
            .fromMissing = QString(),
            .toMissing = QString()};
}

ReportField professional()
{
    return {.objectName = QStringLiteral("edUsuarioId"),
            .label = QStringLiteral("&Profesional :"),
            .field = QStringLiteral("UsuarioId"),
            .lookup = QStringLiteral("BuscarPersonal"),
            .check = codeCheck("edUsuarioId", "THospital", "getPersonalXCodigo", "CodigoUsr", "UsuarioId", "NombreUsr", kNotFoundId),
            .codeField = QStringLiteral("CodigoUsr"),
            .nameField = QStringLiteral("NombreUsr")};
}

ReportField patient()
{
    return {.objectName = QStringLiteral("edPaciente"),
            .label = QStringLiteral("&Paciente:"),
            .field = QStringLiteral("HistoriaId"),
            .lookup = QStringLiteral("BuscarBeneficiario")};
}

ReportField specialty()
{
    return {.objectName = QStringLiteral("edEspecialidad"),
            .label = QStringLiteral("Espe&cialidad :"),
            .field = QStringLiteral("EspecialId"),
            .lookup = QStringLiteral("BuscarEspecialidad"),
            .check = codeCheck("edEspecialidad", "TConsole", "getEspecialidadXCod", "CodigoEsp", "EspecialId", "NombreEsp",
                               QStringLiteral("La Especialidad especificada no fue encontrada.")),
            .codeField = QStringLiteral("CodEsp"),
            .nameField = QStringLiteral("NombreEsp")};
}

void bindPatient(ReportLauncherForm& AForm)
{
    ReportLookups::bindPatient(AForm, QStringLiteral("edPaciente"), kNotFoundId);
}

ReportColumn col(const char* AField, const char* ACaption, const QString& AFormat)
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .format = AFormat};
}

ReportColumn mapped(const char* AField, const char* ACaption, StringPairs AMap)
{
    ReportColumn c = col(AField, ACaption);
    c.valueMap = std::move(AMap);
    return c;
}

StringPairs canales()
{
    return {{"1", "PERSONAL"}, {"2", "TELEFONICO"}, {"3", "WEB"}, {"4", "WhatsApp"}, {"99", "OTRO"}};
}

StringPairs modalidades()
{
    return {{"P", "Presencial"}, {"T", "TeleConsulta"}, {"D", "Domiciliario"}};
}

StringPairs sexos()
{
    return {{"M", "Masculino"}, {"F", "Femenino"}};
}

StringPairs estados()
{
    StringPairs out;
    for (const AppointmentRows::State& s : AppointmentRows::kStates)
        out.append({QLatin1String(s.code), QString::fromUtf8(s.name)});
    return out;
}

void markRows(ReportResultGridForm& AView, const QString& AKeyField, const QStringList& AMerged)
{
    QPointer<ReportResultGridForm> view(&AView);
    AView.tvDatos->OnGetContentStyle = [view, AKeyField](const GridRecord& ARecord, GridColumn*) -> CellStyle* {
        TdmBase* dm = view ? view->dmData() : nullptr;
        return dm && ARecord.Values(AKeyField).toLongLong() > 0 ? dm->getStyle(QStringLiteral("StateSU")) : nullptr;
    };
    for (const QString& name : AMerged)
        if (GridColumn* c = AView.column(name))
            c->MergeCells = true;
}

} // namespace AppointmentFields
