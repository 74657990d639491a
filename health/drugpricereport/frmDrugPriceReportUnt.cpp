// The SISMED medicine price file of Circular 06 of 2018, on two forms of one caption:
// TfrmDrugPriceReportView for a site, an insurer and a range of invoices, saved under
// "Descargas/SISMED" and the insurer's code, and TfrmDrugPriceReportComr for a period
// alone ("Origen" = "C"), saved under "Descargas/SISMED". Both ask
// THospitalInf.GenerarCircular06 and name the file from the end date and the company's
// tax id.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/common/NationalFlatFile.h"
#include "health/drugpricereport/dmDrugPriceReportUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"

namespace {

// "MED100MPRE" + the end date (yyyyMMdd) + "NI" + the tax id in 12 digits.
QString sismedName(ReportLauncherForm& AForm, const QString& ANit)
{
    return QStringLiteral("MED100MPRE") + AForm.edFechaFin->Date().date().toString(QStringLiteral("yyyyMMdd"))
        + QStringLiteral("NI") + NationalFlatFile::zeroFront(ANit, 12);
}

const NationalFlatFile::Kind kSismedView{
    .method = QStringLiteral("GenerarCircular06"),
    .progress = QStringLiteral("Generando Archivo...."),
    .folder =
        [](ReportLauncherForm& AForm) {
            return QStringList{QStringLiteral("SISMED"),
                AForm.editor(QStringLiteral("dbEntidadId"))->displayValue().toString().trimmed()};
        },
    .name = sismedName,
};

const NationalFlatFile::Kind kSismedPeriod{
    .method = QStringLiteral("GenerarCircular06"),
    .progress = QStringLiteral("Generando Archivo...."),
    .folder = [](ReportLauncherForm&) { return QStringList{QStringLiteral("SISMED")}; },
    .name = sismedName,
};

ModuleData* drugPriceData(QObject* AOwner) { return new TdmDrugPriceReport(AOwner); }

// Both forms bear the tab's text as caption. The button generates: the data view the
// family asks for is the form itself and is never opened (no run has output).
const QString kCaption = QString::fromUtf8("Generación de Archivo SISMED - Circular 06 de 2018");

const ReportSpec kView{
    .formClass = "TfrmDrugPriceReportView",
    .caption = kCaption,
    .title = QStringLiteral(" ") + kCaption + QStringLiteral(" "),
    .module = "DRUGPRICEREPORT",
    .dataModule = drugPriceData,
    .dates = NationalFlatFile::periodDates(QStringLiteral("dbSede")),
    .fields = QList<ReportField>{NationalFlatFile::siteField(), NationalFlatFile::insurerField()}
        + NationalFlatFile::invoiceFields(),
    .query = NationalFlatFile::flatFileQuery(),
    .result = {.formClass = "TfrmDrugPriceReportView"},
    .mainButton = MainButton::Data,
    .dataCaption = QStringLiteral("&Generar SISMED"),
    .focus = "dbEntidadId",
    .afterCreate = NationalFlatFile::addProgress,
    .validate = NationalFlatFile::oneYear,
    .fillParams = NationalFlatFile::putMonths,
    .load = [](ReportLauncherForm& AForm) { NationalFlatFile::generate(AForm, kSismedView); },
    .hasOutput = NationalFlatFile::noOutput,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kView);

const ReportSpec kPeriod{
    .formClass = "TfrmDrugPriceReportComr",
    .caption = kCaption,
    .title = QStringLiteral(" ") + kCaption + QStringLiteral(" "),
    .module = "DRUGPRICEREPORT",
    .dataModule = drugPriceData,
    .dates = NationalFlatFile::periodDates(),
    .constants = {{QStringLiteral("Origen"), QStringLiteral("C")}},
    .query = NationalFlatFile::flatFileQuery(),
    .result = {.formClass = "TfrmDrugPriceReportComr"},
    .mainButton = MainButton::Data,
    .dataCaption = QStringLiteral("&Generar SISMED"),
    .focus = "edFechaIni",
    .afterCreate = NationalFlatFile::addProgress,
    .validate = NationalFlatFile::oneYear,
    .fillParams = NationalFlatFile::putMonths,
    .load = [](ReportLauncherForm& AForm) { NationalFlatFile::generate(AForm, kSismedPeriod); },
    .hasOutput = NationalFlatFile::noOutput,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kPeriod);

} // namespace
