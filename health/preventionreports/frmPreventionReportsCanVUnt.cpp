// "Cáncer de Cérvix", or with "INFORME=PF" "Planificación Familiar": the women screened of
// a site and insurer between two dates, each row with the age at the attention and the
// sex's name. It only shows data.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/preventionreports/PreventionFields.h"
#include "health/preventionreports/dmPreventionReportsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/PageControl.h"

namespace {

bool familyPlanning(const ReportLauncherForm& AForm)
{
    return AForm.FInforme == QLatin1String("PF");
}

// The age at the attention and the sex as words.
void screeningRow(ReportLauncherForm&, TClientDataSet& ARow)
{
    TField* birth = ARow.FindField(QStringLiteral("FechaNac"));
    if (TField* age = ARow.FindField(QStringLiteral("EdadCal")))
        if (birth && !birth->IsNull() && birth->AsDateTime().date() > naive::epochOfSerials()) {
            TField* attention = ARow.FindField(QStringLiteral("FechaAtn"));
            age->SetAsString(attention && !attention->IsNull()
                                 ? TdmPreventionReports::getNombreEdad(birth->AsDateTime(), attention->AsDateTime())
                                 : QString());
        }
    if (TField* sex = ARow.FindField(QStringLiteral("SexoCalc"))) {
        TField* code = ARow.FindField(QStringLiteral("SexoMF"));
        const QString c = code ? code->AsString() : QString();
        sex->SetAsString(c == QLatin1String("M")   ? QStringLiteral("Masculino")
                         : c == QLatin1String("F") ? QStringLiteral("Femenino")
                                                   : QString());
    }
}

const ReportSpec kCancerCervix{
    .formClass = "TfrmPreventionReportsCanV",
    .caption = "Cáncer de Cérvix",
    .title = " Informe de Pacientes con Cáncer de Cérvix ",
    .module = "PREVENTIONREPORTS",
    .dataModule = PreventionFields::newData,
    .dates = {.after = QStringLiteral("edEntidadId"), .preset = DatePreset::Today, .send = DateSend::Day},
    .fields = {PreventionFields::site(), PreventionFields::insurer()},
    .query = {.method = "getInformeCancerCervix", .fieldsTemplate = "tbDiabFld", .index = "NombreBen"},
    .print = {.code = "", .forData = false},
    .result = {.formClass = "TfrmPreventionReportsCanD"},
    .mainButton = MainButton::Data,
    .dataCaption = "Ver Datos",
    .computeRow = screeningRow,
    .queryMethod = [](ReportLauncherForm& AForm) {
        return familyPlanning(AForm) ? QStringLiteral("getInformePlanificacionFamiliar") : QStringLiteral("getInformeCancerCervix");
    },
    .resultLines = [](ReportLauncherForm& AForm, StringList& ALines) { ALines.add(QStringLiteral("Informe=") + AForm.FInforme); },
};

class TfrmPreventionReportsCanV : public ReportLauncherForm {
public:
    explicit TfrmPreventionReportsCanV(QObject* AOwner = nullptr) : ReportLauncherForm(kCancerCervix, AOwner) {}

    void doCreateForm(StringList& AParams) override
    {
        if (AParams.values(QStringLiteral("INFORME")) == QLatin1String("PF")) {
            FSpec.caption = QStringLiteral("Planificación Familiar");
            FSpec.title = QStringLiteral(" Informe de Pacientes con Planificación Familiar ");
            setCaption(FSpec.caption);
            tsInforme->setCaption(FSpec.title);
        }
        ReportLauncherForm::doCreateForm(AParams);
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmPreventionReportsCanV);
