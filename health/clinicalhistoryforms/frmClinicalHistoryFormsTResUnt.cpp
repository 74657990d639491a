#include "health/clinicalhistoryforms/frmClinicalHistoryFormsTResUnt.h"

#include "health/clinicalhistoryforms/ClinicalHistoryFormsForms.h"
#include "health/formengine/RecordLayout.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmBase* newTfrmClinicalHistoryFormsTRes(QObject* AOwner) { return new TfrmClinicalHistoryFormsTRes(AOwner); }

namespace {

using K = LayoutKind;

const CareEventSpec kTerapia = finCausaSpec({.className = "TfrmClinicalHistoryFormsTRes",
                                             .caption = "Terapia Respiratoria",
                                             .defaultFormId = 111,
                                             .reportCode = "PATIENTADMISSIONTRES",
                                             .lockNoun = "Terapia Respiratoria"});

// The assessment, between the companion's rows and the diagnoses.
const LayoutRow kPaginasTRes[] = {
    {K::Page, "tsValoracion", " Valoración "},
    {K::Memo, "Dolor", "Dolor :", nullptr, 2},
    {K::Memo, "Observacion", "Observación :", nullptr, 2},
    {K::Memo, "Palpitacion", "Palpitación :", nullptr, 2},
    {K::Memo, "PatronRespira", "Patron Respiratorio :", nullptr, 2},
    {K::Memo, "Auscultacion", "Auscultación :", nullptr, 2},
    {K::Memo, "TipoTorax", "Tipo de Tórax :", nullptr, 2},
    {K::Memo, "Tos", "Tos :", nullptr, 2},
    {K::Memo, "SignosRespira", "Signos de dificultad respiratoria :", nullptr, 2},
    {K::Memo, "Secresiones", "Secreciones :", nullptr, 2},
};

} // namespace

TfrmClinicalHistoryFormsTRes::TfrmClinicalHistoryFormsTRes(QObject* AOwner)
    : FinCausaConsultForm(kTerapia, kPaginasTRes, "Observaciones :", AOwner)
{
    // The separator of the assessment page, above its memos.
    if (QVBoxLayout* content = RecordLayout::pageContent(findChild<QWidget*>(QStringLiteral("tsValoracion")))) {
        auto* separador = new QLabel(QStringLiteral("Valoración"), content->parentWidget());
        separador->setObjectName(QStringLiteral("lbSeparador"));
        content->insertWidget(0, separador);
    }
}

TfrmClinicalHistoryFormsTRes::~TfrmClinicalHistoryFormsTRes() = default;

void TfrmClinicalHistoryFormsTRes::setIniParams()
{
    FinCausaConsultForm::setIniParams();
    if (auto* separador = findChild<QLabel*>(QStringLiteral("lbSeparador")))
        separador->setText(QString());
}
