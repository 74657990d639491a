// The regulatory files of the health file, built by the server for a period and saved
// under the program's "Descargas": the care given to pregnant women (Prmm, in
// PARMM\<insurer>), the FT025 file with its list of errors (RepF, in FT025) and the file
// of Resolution 1604 of 2013 (RepM, in 1604\<insurer>); and the loader of the nutrition
// surveillance (VSie), whose rows of pregnant women, minors or adults open in their grid.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/common/NationalFlatFile.h"
#include "health/common/ReportLookups.h"
#include "health/healthfilereports/dmHealthFileReportsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"

#include <QGridLayout>
#include <QLabel>

namespace {

const QString kFechaInicial = QStringLiteral("No se ha especificado la fecha inicial");
const QString kFechaFinal = QStringLiteral("No se ha especificado la fecha final");

// The insurer's code as typed.
QString insurerCode(ReportLauncherForm& AForm)
{
    return AForm.editor(QStringLiteral("dbEntidadId"))->displayValue().toString().trimmed();
}

QString companyText(ReportLauncherForm& AForm, const char* AField)
{
    TClientDataSet* company = AForm.tbEmpresa();
    TField* f = company->Active() && !company->IsEmpty() ? company->FindField(QLatin1String(AField)) : nullptr;
    return f ? f->AsString().trimmed() : QString();
}

QString ymd(const QDateTime& ADate)
{
    return ADate.date().toString(QStringLiteral("yyyyMMdd"));
}

// "NI" for a company identified by its tax id.
QString companyIdType(ReportLauncherForm& AForm)
{
    return companyText(AForm, "TipoDoc") == QLatin1String("N") ? QStringLiteral("NI") : QString();
}

// The contract's object on a row of its own under the contract box: the rows after it
// move down one.
void objectUnderContract(ReportLauncherForm& AForm)
{
    QLabel* object = AForm.nameLabel(QStringLiteral("edContratoId"));
    auto* grid = object && object->parentWidget() ? qobject_cast<QGridLayout*>(object->parentWidget()->layout()) : nullptr;
    const int at = grid ? grid->indexOf(object) : -1;
    if (at < 0)
        return;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
    struct Placed {
        QLayoutItem* item;
        int row, column, rowSpan, columnSpan;
    };
    QList<Placed> below;
    for (int i = grid->count() - 1; i >= 0; --i) {
        int r = 0, c = 0, rs = 0, cs = 0;
        grid->getItemPosition(i, &r, &c, &rs, &cs);
        if (r > row)
            below.prepend({grid->takeAt(i), r, c, rs, cs});
    }
    int stretched = -1;
    for (int r = row + 1; r < grid->rowCount(); ++r)
        if (grid->rowStretch(r) > 0) {
            stretched = r;
            grid->setRowStretch(r, 0);
        }
    for (const Placed& p : below)
        grid->addItem(p.item, p.row + 1, p.column, p.rowSpan, p.columnSpan);
    grid->removeWidget(object);
    grid->addWidget(object, row + 1, 1, 1, 3);
    if (stretched >= 0)
        grid->setRowStretch(stretched + 1, 1);
}

ReportField insurer()
{
    ReportField f = NationalFlatFile::insurerField();
    f.label = QStringLiteral("Entidad :");
    return f;
}

// The files that go by insurer refuse a missing insurer first, then each date.
void insurerAndDates(ReportLauncherForm& AForm)
{
    if (insurerCode(AForm).isEmpty())
        AForm.refuse(AForm.control(QStringLiteral("dbEntidadId")), QStringLiteral("No se ha especificado la entidad"));
    if (AForm.edFechaIni->isNull())
        AForm.refuse(AForm.edFechaIni, kFechaInicial);
    if (AForm.edFechaFin->isNull())
        AForm.refuse(AForm.edFechaFin, kFechaFinal);
}

ReportDates filePeriod(bool AChecked)
{
    ReportDates d = NationalFlatFile::periodDates();
    d.fromMissing = AChecked ? kFechaInicial : QString();
    d.toMissing = AChecked ? kFechaFinal : QString();
    return d;
}

// A dialog whose one button generates AKind: nothing is printed or shown.
ReportSpec fileDialog(const char* AClass, const char* ACaption, const char* AButton, QList<ReportField> AFields,
                      const NationalFlatFile::Kind& AKind, bool AByInsurer)
{
    return {.formClass = QLatin1String(AClass),
            .caption = QString::fromUtf8(ACaption),
            .title = QLatin1Char(' ') + QString::fromUtf8(ACaption) + QLatin1Char(' '),
            .module = kHealthFileReportsModule,
            .library = kHealthFileReportsLibrary,
            .dataModule = makeHealthFileReportsData,
            .dates = filePeriod(!AByInsurer),
            .fields = SpecList<ReportField>(std::move(AFields)),
            .query = NationalFlatFile::flatFileQuery(),
            .result = {.formClass = QLatin1String(AClass)},
            .mainButton = MainButton::Data,
            .dataCaption = QLatin1String(AButton),
            .afterCreate = objectUnderContract,
            .validate = AByInsurer ? insurerAndDates : std::function<void(ReportLauncherForm&)>(),
            .load = [&AKind](ReportLauncherForm& AForm) { NationalFlatFile::generate(AForm, AKind); },
            .hasOutput = NationalFlatFile::noOutput};
}

// ---------------------------------------------------------------- care to pregnant women

const NationalFlatFile::Kind kPlanoGestantes{
    .method = QStringLiteral("GenerarPlanoPARMM"),
    .progress = QString(),
    .deleted = {QStringLiteral("txt")},
    .folder = [](ReportLauncherForm& AForm) { return QStringList{QStringLiteral("PARMM"), insurerCode(AForm)}; },
    .name =
        [](ReportLauncherForm& AForm, const QString& ANit) {
            return QStringLiteral("SGD126GEST") + ymd(AForm.edFechaFin->Date()) + companyIdType(AForm) +
                   NationalFlatFile::zeroFront(ANit, 12) + insurerCode(AForm);
        },
    .beforeParams =
        [](ReportLauncherForm& AForm, TTCPClient& ACall) {
            ACall.AddParam(QStringLiteral("TipoId"), companyIdType(AForm));
            ACall.AddParam(QStringLiteral("NumeroNit"), companyText(AForm, "NumeroNit"));
            ACall.AddParam(QStringLiteral("CodigoFdo"), insurerCode(AForm));
        },
};
const ReportSpec kPlanoGestantesDialog = fileDialog("TfrmHealthFileReportsPrmm", "Archivo Plano de Atenciones a Gestantes",
                                               "&Generar", {insurer(), NationalFlatFile::siteField()}, kPlanoGestantes, true);
QUORLA_REGISTER_REPORT_LAUNCHER(kPlanoGestantesDialog);

// ---------------------------------------------------------------- FT025

const NationalFlatFile::Kind kFt025{
    .method = QStringLiteral("GenerarPlanoFT025"),
    .progress = QString(),
    .folder = [](ReportLauncherForm&) { return QStringList{QStringLiteral("FT025")}; },
    // The month of the end and the year of the start.
    .name =
        [](ReportLauncherForm& AForm, const QString& ANit) {
            return ANit + companyText(AForm, "Chequeo") + AForm.edFechaFin->Date().date().toString(QStringLiteral("MM")) +
                   AForm.edFechaIni->Date().date().toString(QStringLiteral("yyyy")) + QStringLiteral("FT025");
        },
    .errors = QStringLiteral("Errores"),
};
const ReportSpec kFt025Dialog =
    fileDialog("TfrmHealthFileReportsRepF", "Generación de Archivos FT025", "&Generar FT025", {}, kFt025, false);
QUORLA_REGISTER_REPORT_LAUNCHER(kFt025Dialog);

// ---------------------------------------------------------------- Resolution 1604 of 2013

const NationalFlatFile::Kind k1604{
    .method = QStringLiteral("GenerarPlano1604"),
    .progress = QString(),
    .deleted = {QStringLiteral("txt")},
    .folder = [](ReportLauncherForm& AForm) { return QStringList{QStringLiteral("1604"), insurerCode(AForm)}; },
    .name =
        [](ReportLauncherForm& AForm, const QString&) {
            return QStringLiteral("1604") + insurerCode(AForm) + ymd(AForm.edFechaFin->Date());
        },
    // The provider's habilitation code travels in the record.
    .beforeParams =
        [](ReportLauncherForm& AForm, TTCPClient&) {
            TClientDataSet* params = AForm.tbParams();
            params->Edit();
            params->FieldByName(QStringLiteral("CodigoHab"))->SetAsString(companyText(AForm, "CodigoHab"));
            params->Post();
        },
};
const ReportSpec k1604Dialog =
    fileDialog("TfrmHealthFileReportsRepM", "Generación de Archivo Resolución 1604 de 2013", "&Generar 1604",
               {insurer(), ReportLookups::contract(QStringLiteral("edContratoId"), QStringLiteral("dbEntidadId"))}, k1604,
               true);
QUORLA_REGISTER_REPORT_LAUNCHER(k1604Dialog);

// ---------------------------------------------------------------- nutrition surveillance

QString surveillanceView(ReportLauncherForm& AForm)
{
    const QString kind = AForm.editor(QStringLiteral("cbInforme"))->editValue().toString();
    if (kind == QLatin1String("M"))
        return QStringLiteral("TfrmHealthFileReportsDMen");
    if (kind == QLatin1String("A"))
        return QStringLiteral("TfrmHealthFileReportsDAdu");
    return QStringLiteral("TfrmHealthFileReportsDataS");
}

const ReportSpec kSiepvan{
    .formClass = QStringLiteral("TfrmHealthFileReportsVSie"),
    .caption = QStringLiteral("Generación de Archivo Siepvan"),
    .title = QStringLiteral(" Generación de Archivo Siepvan "),
    .module = kHealthFileReportsModule,
    .library = kHealthFileReportsLibrary,
    .dataModule = makeHealthFileReportsData,
    .dates = filePeriod(true),
    .fields = {insurer(),
               NationalFlatFile::siteField(),
               ReportLookups::contract(QStringLiteral("edContratoId"), QStringLiteral("dbEntidadId")),
               {.objectName = QStringLiteral("cbInforme"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("Informe :"),
                .field = QStringLiteral("Informe"),
                .items = {{QStringLiteral("G"), QStringLiteral("GESTANTES")},
                          {QStringLiteral("M"), QStringLiteral("MENORES DE EDAD")},
                          {QStringLiteral("A"), QStringLiteral("ADULTOS")}},
                .initial = QStringLiteral("G")}},
    .query = {.method = QStringLiteral("getInformeSiepvan"), .fieldsTemplate = QString(), .company = QString()},
    // Every output shows the rows: no design is ever loaded.
    .print = {.forData = false},
    .result = {.formClass = QStringLiteral("TfrmHealthFileReportsDataS"),
               .library = QStringLiteral("HEALTHFILEREPORTS.BPL"),
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                           {QStringLiteral("Params"), QStringLiteral("tbParams")}}},
    .printCaption = QStringLiteral("&Generar"),
    .runFocus = QStringLiteral("dbSede"),
    .afterCreate = objectUnderContract,
    .printCode = [](ReportLauncherForm&) { return QString(); },
    .resultClass = surveillanceView,
};

// The button and every entry of its menu load the rows and show them; the design entry
// only with the design right, as the family grants it.
class TfrmHealthFileReportsVSie : public ReportLauncherForm {
public:
    explicit TfrmHealthFileReportsVSie(QObject* AOwner = nullptr) : ReportLauncherForm(kSiepvan, AOwner)
    {
        for (Action* a : {acImprime, acImprimir, acPreliminar, acDiseno})
            a->setExecuteHandler([this](Action&) { btAceptarClick(3); });
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmHealthFileReportsVSie);
