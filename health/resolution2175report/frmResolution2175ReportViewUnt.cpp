// "Resolución 2175": THospitalInf.Generar2175 builds the period's file, saved
// under "Descargas/RES2175" as "REC165ATGE" + the end date + "NI" + the company's tax id.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/common/NationalFlatFile.h"
#include "health/resolution2175report/dmResolution2175ReportUnt.h"
#include "platform/widgets/Editors.h"

#include <QAbstractSpinBox>

namespace {

const NationalFlatFile::Kind kResolution2175{
    .method = QStringLiteral("Generar2175"),
    .progress = QString::fromUtf8("Generando Resolución 2175 ...."),
    .deleted = {QStringLiteral("txt")},
    .folder = [](ReportLauncherForm&) { return QStringList{QStringLiteral("RES2175")}; },
    .name =
        [](ReportLauncherForm& AForm, const QString& ANit) {
            return QStringLiteral("REC165ATGE") + AForm.edFechaFin->Date().date().toString(QStringLiteral("yyyyMMdd"))
                + QStringLiteral("NI") + ANit;
        },
};

ModuleData* resolution2175Data(QObject* AOwner) { return new TdmResolution2175Report(AOwner); }

// The period is typed: the two date editors go without their date buttons.
void afterCreate(ReportLauncherForm& AForm)
{
    NationalFlatFile::addProgress(AForm);
    for (DateEdit* ed : {AForm.edFechaIni, AForm.edFechaFin}) {
        ed->setCalendarPopup(false);
        ed->setButtonSymbols(QAbstractSpinBox::NoButtons);
    }
}

// The button generates: the data view the family asks for is the form itself and is
// never opened (no run has output).
const ReportSpec kView{
    .formClass = "TfrmResolution2175ReportView",
    .caption = QString::fromUtf8("Resolución 2175"),
    .title = QString::fromUtf8(" Resolución 2175 "),
    .module = "RESOLUTION2175REPORT",
    .dataModule = resolution2175Data,
    .dates = {.preset = DatePreset::PreviousMonth},
    .query = NationalFlatFile::flatFileQuery(),
    .result = {.formClass = "TfrmResolution2175ReportView"},
    .mainButton = MainButton::Data,
    .dataCaption = QStringLiteral("&Generar"),
    .focus = "edFechaIni",
    .afterCreate = afterCreate,
    .load = [](ReportLauncherForm& AForm) { NationalFlatFile::generate(AForm, kResolution2175); },
    .hasOutput = NationalFlatFile::noOutput,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kView);

} // namespace
