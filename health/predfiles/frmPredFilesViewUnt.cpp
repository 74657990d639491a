// "Plano PRED - MediMas": THospitalInf.GenerarPlanoPRED builds the file of a site,
// period, insurer, contracts, invoices and regimes, saved under "Descargas/PRED", the
// insurer's code and the first contract's number, as the company's tax id in 10
// characters, "-" and the sending number in 5 digits.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/common/NationalFlatFile.h"
#include "health/common/RegulatoryParams.h"
#include "health/predfiles/dmPredFilesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/SmallEditors.h"

namespace {

QString boxText(ReportLauncherForm& AForm, const char* AName)
{
    return AForm.editor(QLatin1String(AName))->displayValue().toString().trimmed();
}

qint64 sendingNumber(ReportLauncherForm& AForm)
{
    return qRound64(AForm.editor(QStringLiteral("edEnvio"))->editValue().toDouble());
}

const NationalFlatFile::Kind kPred{
    .method = QStringLiteral("GenerarPlanoPRED"),
    .progress = QStringLiteral("Generando PRED...."),
    .companyBySite = true,
    .folder =
        [](ReportLauncherForm& AForm) {
            return QStringList{QStringLiteral("PRED"), boxText(AForm, "dbEntidadId"), boxText(AForm, "dbContratoId")};
        },
    .name =
        [](ReportLauncherForm& AForm, const QString& ANit) {
            return NationalFlatFile::zeroBehind(ANit, 10) + QLatin1Char('-')
                + NationalFlatFile::zeroFront(QString::number(sendingNumber(AForm)), 5);
        },
};

// The modality chosen on the contract's form ("E" or "C").
QString chosenModality(DataEditor& AContract)
{
    for (QObject* o = AContract.widget(); o; o = o->parent())
        if (auto* form = qobject_cast<ReportLauncherForm*>(o)) {
            for (const ReportField& f : form->spec().fields)
                if (f.objectName == QLatin1String("edTipoContrato"))
                    return form->fieldValue(f).toString();
        }
    return QString();
}

ReportField contractBox(const char* AName, const QString& ALabel)
{
    return {.objectName = QLatin1String(AName),
        .label = ALabel,
        .field = QLatin1String(AName).mid(2),
        .lookup = QStringLiteral("BuscarContrato"),
        .check
        = periodContractCheckOf(QLatin1String(AName), QStringLiteral("El contrato especificado no fue encontrado"),
            QStringLiteral("dbEntidadId"), QStringLiteral("lbEntidadId"), chosenModality,
            QStringLiteral("La modalidad del contrato es diferente a la Seleccionada")),
        .labelName = QLatin1String("lb") + QLatin1String(AName).mid(2)};
}

// Site, insurer (required), modality, the two contracts, the invoices, the regimes and
// the sending number, in panel order.
QList<ReportField> predFields()
{
    ReportField insurer = NationalFlatFile::insurerField();
    insurer.requiredMessage = QStringLiteral("No se ha especificado la Entidad");
    QList<ReportField> fields{NationalFlatFile::siteField(), insurer,
        {.objectName = QStringLiteral("edTipoContrato"),
            .kind = ReportFieldKind::Choice,
            .label = QStringLiteral(" Modalidad Contrato :"),
            .field = QStringLiteral("TipoContrato"),
            .items
            = {{QStringLiteral("E"), QStringLiteral("Por Evento")}, {QStringLiteral("C"), QStringLiteral("Capitado")}},
            .initial = QStringLiteral("E")},
        contractBox("dbContratoId", QStringLiteral("Contrato (s) :")), contractBox("dbContratoII", QString())};
    fields << NationalFlatFile::invoiceFields();
    fields << ReportField{.objectName = QStringLiteral("cbRegimen"),
        .kind = ReportFieldKind::CheckList,
        .label = QString::fromUtf8("Régimen(es) :"),
        .field = QStringLiteral("Regimen"),
        .source = {.dataset = QStringLiteral("tbTrabajo"),
            .descFields = {QStringLiteral("NombreReg")},
            .valueField = QStringLiteral("Regimen")},
        .shape = CodeListShape::Quoted,
        .emptyText = QStringLiteral("Todos los Regimenes")}
           << ReportField{.objectName = QStringLiteral("edEnvio"),
                  .kind = ReportFieldKind::Amount,
                  .label = QStringLiteral("Numero de Envio :"),
                  .displayFormat = QStringLiteral("0")};
    return fields;
}

ModuleData* predData(QObject* AOwner) { return new TdmPredFiles(AOwner); }

// The regimes of the list, before it is filled from tbTrabajo, in rows 21 pixels high.
void afterCreate(ReportLauncherForm& AForm)
{
    NationalFlatFile::addProgress(AForm);
    if (auto* regimes = qobject_cast<CheckComboBox*>(AForm.control(QStringLiteral("cbRegimen"))))
        regimes->setItemHeight(21);
    TTCPClientCall call(AForm.svrCont(), QStringLiteral("getRegimenes"), QStringLiteral("THospital"));
    call->getDataSet(AForm.tbTrabajo());
}

// A missing sending number leaves the focus on its editor once the run is over (the
// family's run puts it back on the first editor first).
void validate(ReportLauncherForm& AForm)
{
    if (sendingNumber(AForm) > 0)
        return;
    QWidget* envio = AForm.control(QStringLiteral("edEnvio"));
    AForm.postDeferred([&AForm, envio] { AForm.setFocusCtl(envio); });
    AForm.refuse(envio, QString::fromUtf8("No se ha especificado el número de envio"));
}

// The button generates: the data view the family asks for is the form itself and is
// never opened (no run has output).
const ReportSpec kView{
    .formClass = "TfrmPredFilesView",
    .caption = QStringLiteral("Plano PRED - MediMas"),
    .title = QStringLiteral(" Plano PRED - MediMas "),
    .module = "PREDFILES",
    .dataModule = predData,
    .dates = NationalFlatFile::periodDates(QStringLiteral("dbSede")),
    .fields = predFields(),
    .query = NationalFlatFile::flatFileQuery(),
    .result = {.formClass = "TfrmPredFilesView"},
    .mainButton = MainButton::Data,
    .dataCaption = QStringLiteral("&Generar"),
    .focus = "dbEntidadId",
    .afterCreate = afterCreate,
    .validate = validate,
    .load = [](ReportLauncherForm& AForm) { NationalFlatFile::generate(AForm, kPred); },
    .hasOutput = NationalFlatFile::noOutput,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kView);

} // namespace
