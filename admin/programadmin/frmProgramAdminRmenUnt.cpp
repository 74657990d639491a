// "Gestión Solicitudes": the period, person responsible and profile of the help desk's
// management figures. Every action loads the period's requests once (their state names
// and the minutes to assignment and days to closing worked out as they load), then
// prints the summary (PROGRAMADMINIGST) or opens the board over this form.
#include "admin/programadmin/RequestIndicators.h"
#include "admin/programadmin/dmProgramAdminUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"

#include <QToolButton>
#include <cmath>

namespace {

ReportField lookupField(const char* AName, const char* ALabel, const char* ALookup, const char* AMethod,
                        const char* ACodeParam, const char* AMessage, const char* AIdField, const char* ANameField,
                        const char* ALabelName)
{
    CodeCheck c;
    c.objectName = QString::fromLatin1(AName);
    c.cls = QStringLiteral("TConsole");
    c.method = QString::fromLatin1(AMethod);
    c.params = {{.src = CodeCheckParam::Text, .name = QString::fromLatin1(ACodeParam)}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = QString::fromUtf8(AMessage)}};
    c.tagField = QString::fromLatin1(AIdField);
    c.labelField = QString::fromLatin1(ANameField);
    return {.objectName = QString::fromLatin1(AName),
            .kind = ReportFieldKind::Lookup,
            .label = QString::fromUtf8(ALabel),
            .lookup = QString::fromLatin1(ALookup),
            .check = c,
            .labelName = QString::fromLatin1(ALabelName)};
}

QString estadoName(const QString& AEstado)
{
    static const QHash<QString, QString> names{{QStringLiteral("AC"), QStringLiteral("En Atención")},
                                               {QStringLiteral("CE"), QStringLiteral("Cerrada")},
                                               {QStringLiteral("SC"), QStringLiteral("En Cierre")},
                                               {QStringLiteral("CA"), QStringLiteral("Nueva")},
                                               {QStringLiteral("DV"), QStringLiteral("Devuelta")}};
    return names.value(AEstado);
}

// A date-time field's value; invalid when empty.
QDateTime moment(TClientDataSet& ARow, const char* AField)
{
    TField* f = ARow.FindField(QString::fromLatin1(AField));
    return f && !f->IsNull() ? f->AsDateTime() : QDateTime();
}

// The state's name, the whole minutes to assignment and the days to closing.
void computeRequest(ReportLauncherForm&, TClientDataSet& ARow)
{
    ARow.FieldByName(QStringLiteral("NombreEst"))->SetAsString(estadoName(ARow.FieldByName(QStringLiteral("Estado"))->AsString()));
    const QDateTime ingreso = moment(ARow, "FechaIng");
    if (!ingreso.isValid())
        return;
    if (const QDateTime asignada = moment(ARow, "FechaAsg"); asignada.isValid())
        ARow.FieldByName(QStringLiteral("TiempoAsg"))->SetAsInteger(int(std::llround(double(ingreso.secsTo(asignada)) / 60.0)));
    if (const QDateTime cierre = moment(ARow, "FechaCie"); cierre.isValid())
        ARow.FieldByName(QStringLiteral("TiempoCie"))
            ->SetAsCurrency(Currency::fromInt(ingreso.secsTo(cierre)) / Currency::fromInt(24 * 60 * 60));
}

// The ids chosen: an emptied box sends 0.
void fillChosen(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    for (const auto& [box, field] : {std::pair{"edCodigoUsr", "EjecutaId"}, std::pair{"edCodigoPrf", "PerfilId"}}) {
        DataEditor* e = AForm.editor(QString::fromLatin1(box));
        const bool empty = !e || e->editValue().toString().trimmed().isEmpty();
        AParams.FieldByName(QString::fromLatin1(field))->SetAsLargeInt(empty ? 0 : e->Tag());
    }
}

extern const ReportSpec kGestion;

class TfrmProgramAdminRmen : public ReportLauncherForm {
public:
    explicit TfrmProgramAdminRmen(QObject* AOwner = nullptr) : ReportLauncherForm(kGestion, AOwner) {}

    void doCreateForm(StringList& AParams) override
    {
        ReportLauncherForm::doCreateForm(AParams);
        // A menu row of the management option opens the board under its own program.
        FSpec.result.library = line(QStringLiteral("Opcion")).compare(QLatin1String("GST"), Qt::CaseInsensitive) == 0
                                   ? QStringLiteral("PROGRAMADMINGST")
                                   : QString::fromLatin1(kProgramAdminLibrary);
    }

protected:
    void afterCreate() override
    {
        ReportLauncherForm::afterCreate();
        const requestindicators::Period period = requestindicators::periodFor(naive::today().date());
        edFechaIni->setDate(QDateTime(period.from, QTime(0, 0)));
        edFechaFin->setDate(QDateTime(period.to, QTime(0, 0)));
        // The button shows the data; its menu holds the printing.
        if (auto* bt = qobject_cast<QToolButton*>(btAceptar)) {
            bt->removeAction(acImprime);
            bt->setDefaultAction(acDatos);
            bt->setMenu(pImprimir);
        }
    }

    void resultLines(StringList& ALines) override
    {
        ReportLauncherForm::resultLines(ALines);
        ALines.add(QStringLiteral("LicenciaId=") + line(QStringLiteral("LicenciaId")));
    }
};

const ReportSpec kGestion{
    .formClass = "TfrmProgramAdminRmen",
    .caption = "Gestión Solicitudes",
    .title = " Gestión Solicitudes ",
    .module = "PROGRAMADMIN",
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmProgramAdmin(AOwner); },
    .dates = {.after = QStringLiteral("edCodigoPrf"),
              .fromLabel = QStringLiteral("Fecha Inicial :"),
              .toLabel = QStringLiteral("Fecha Final :"),
              .preset = DatePreset::None},
    .fields = {lookupField("edCodigoUsr", "Responsable :", "BuscarUsuario", "getUsuarioGenXCod", "CodigoUsr",
                           "El código de usuario especificado no es un usuario válido", "UsuarioId", "NombreUsr",
                           "lbNombreUsr"),
               lookupField("edCodigoPrf", "Perfil :", "BuscarPerfil", "getPerfilXCod", "CodigoPrf",
                           "El código del perfil especificado no es un perfil válido", "PerfilId", "NombrePrf",
                           "lbNombrePrf")},
    .paramsRow = ParamsRow::Edited,
    .query = {.method = "getResumenXResponsable",
              .serverClass = "TConsole",
              .target = "tbInforme",
              .fieldsTemplate = "tbDocsFld",
              .sides = {{"TipoSol", "tbTipoSol"}, {"Bitacora", "tbAvances"}, {"Planeacion", "tbSolicitudes"}}},
    .print = {.code = "PROGRAMADMINIGST", .forData = false},
    .result = {.formClass = "TfrmProgramAdminRGst",
               .objects = {{"Informe", "tbInforme"}, {"Params", "tbParams"}, {"Bitacora", "tbAvances"},
                           {"Planeacion", "tbSolicitudes"}}},
    .dataCaption = "Vista de Datos",
    .focus = "edCodigoUsr",
    .runFocus = "edCodigoPrf",
    .fillParams = fillChosen,
    .computeRow = computeRequest,
};

} // namespace

QUORLA_REGISTER_FORM(TfrmProgramAdminRmen);
