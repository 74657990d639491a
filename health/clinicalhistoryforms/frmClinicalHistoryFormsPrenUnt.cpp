#include "health/clinicalhistoryforms/frmClinicalHistoryFormsPrenUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/clinicalhistoryforms/ClinicalHistoryFormsForms.h"
#include "health/clinicalhistoryforms/ClinicalHistoryPrenatalFirstChecks.h"
#include "health/clinicalhistoryforms/ClinicalHistoryPrenatalPages.h"
#include "health/formengine/AssessedSections.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/SaveChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"

#include <QFormLayout>
#include <QLabel>

namespace {
// The module's sources share one unit in a batch build: this file's names stay in `pren`.
namespace pren {

const CareEventSpec& spec()
{
    static const CareEventSpec s = [] {
        CareEventSpec r = TfrmClinicalHistoryFormsPre3::thirdSpec();
        r.className = QStringLiteral("TfrmClinicalHistoryFormsPren");
        r.defaultFormId = 107;
        r.loadMethod = QStringLiteral("getNovedadDataPyPrenatal");
        // The form type comes from the opening lines only, and no required fields come back.
        r.openParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)};
        QList<CareResult> resultados;
        for (const CareResult& c : r.openResults)
            if (c.result != QLatin1String("CamposForm"))
                resultados << c;
        r.openResults = resultados;
        r.printMethod = QStringLiteral("getDatosEmpresa");
        r.printParams = {};
        r.printResults = {careTable(QStringLiteral("result"), QStringLiteral("tbEmpresa"))};
        r.reportCode = QStringLiteral("PATIENTADMISSIONPRENI");
        r.reportDataSets = careRecordReportData({{QStringLiteral("Fisico"), QStringLiteral("tbFisico")},
                                                 {QStringLiteral("Habitos"), QStringLiteral("tbHabito")},
                                                 {QStringLiteral("Zung"), QStringLiteral("tbZung")},
                                                 {QStringLiteral("Hijos"), QStringLiteral("tbHijos")},
                                                 {QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio")}});
        r.checks = {PrenatalFirstChecks::checks().begin(), PrenatalFirstChecks::checks().end()};
        r.historyBar = false;
        r.editRule = CareEditRule::Always;
        return r;
    }();
    return s;
}

// The history sections and their marks: the first three are the ones a first
// consultation asks to be declared assessed.
const struct {
    const char* group;
    const char* mark;
} kSecciones[] = {
    {"Familiares", "ValoradoAntFam"},      {"AntPersonales", "ValoradoAntPer"}, {"Antmalfor", "ValoradoRiesgoMalf"},
    {"AntGineco", "ValGinecologico"},      {"SignosAlarma", "ValSignosAlarma"}, {"Antmalfor", "Label17"},
    {"AntDiscapacidad", "Label55"},
};

} // namespace pren
} // namespace

TfrmBase* newTfrmClinicalHistoryFormsPren(QObject* AOwner) { return new TfrmClinicalHistoryFormsPren(AOwner); }

TfrmClinicalHistoryFormsPren::TfrmClinicalHistoryFormsPren(QObject* AOwner)
    : TfrmClinicalHistoryFormsPrn2(pren::spec(), PrenatalPages::Generation::First, AOwner)
{
    for (const auto& s : pren::kSecciones) {
        QLabel* label = AssessedSections::addMark(ctl(s.group), QString::fromLatin1(s.mark));
        if (qstrcmp(s.mark, "ValGinecologico") == 0)
            FormHelpers::onLeftClick(label, [this] { ValGinecologicoClick(); });
        else if (qstrcmp(s.mark, "ValSignosAlarma") == 0)
            FormHelpers::onLeftClick(label, [this] { ValSignosAlarmaClick(); });
        else
            FormHelpers::onLeftClick(label, [this, label] { ValoradoAntFamClick(label); });
    }
    // The chart link beside the curves' analysis.
    QWidget* analisis = ctl("AnalisisCurvas");
    auto* link = new QLabel(QStringLiteral("(Ver Gráficas)"), analisis->parentWidget());
    link->setObjectName(QStringLiteral("LbVerGraficas"));
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    if (auto* form = qobject_cast<QFormLayout*>(analisis->parentWidget()->layout()))
        form->addRow(QString(), link);
    FormHelpers::onLeftClick(link, [this] { LbVerGraficasClick(); });
    FormControls::onChange(ctl("MuertePerin"), this, [this] { MuertePerinClick(); });
    if (DataEditor* semanas = DataEditor::of(ctl("SemanaGestacion")))
        semanas->OnValidate = [this](QVariant&, QString& error, bool& refused) {
            if (DataEditor::insideClosing(this))
                return;
            error = SemanaGestacionExit();
            refused = !error.isEmpty();
        };
}

TfrmClinicalHistoryFormsPren::~TfrmClinicalHistoryFormsPren()
{
    LiberarGraficas();
}

QLabel* TfrmClinicalHistoryFormsPren::mark(const char* AName) const
{
    return findChild<QLabel*>(QString::fromLatin1(AName));
}

QList<QLabel*> TfrmClinicalHistoryFormsPren::marks() const
{
    QList<QLabel*> out;
    for (const auto& s : pren::kSecciones)
        out << mark(s.mark);
    return out;
}

void TfrmClinicalHistoryFormsPren::CrearRegistroNuevo()
{
    TfrmClinicalHistoryFormsPrn2::CrearRegistroNuevo();
    // A first consultation types its weeks: none to start with.
    if (FTipoConsId == 1)
        FormControls::setValue(ctl("SemanaGestacion"), QVariant());
}

void TfrmClinicalHistoryFormsPren::CargarDatosForm()
{
    TfrmClinicalHistoryFormsPrn2::CargarDatosForm();
    // A saved record's sections stay assessed as they were saved, and go again with it
    // when it is modified.
    if (TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm")); datos->Active())
        AssessedSections::loadMarks(*datos, marks());
}

void TfrmClinicalHistoryFormsPren::beforeSave()
{
    TfrmClinicalHistoryFormsPrn2::beforeSave();
    AssessedSections::storeMarks(*dataset(QStringLiteral("tbDatosForm")), marks());
}

void TfrmClinicalHistoryFormsPren::DoClose(TCloseAction& Action)
{
    TfrmClinicalHistoryFormsPrn2::DoClose(Action);
    if (Action != caNone)
        LiberarGraficas();
}

void TfrmClinicalHistoryFormsPren::MostrarDatosForm()
{
    TfrmClinicalHistoryFormsPrn2::MostrarDatosForm();
    MuertePerinClick();
    const bool primeraVezNueva = FOperation == rcAdd && FTipoConsId == 1;
    for (const char* name : {"ValoradoAntFam", "ValoradoAntPer", "ValoradoRiesgoMalf", "ValGinecologico"})
        mark(name)->setVisible(primeraVezNueva);
    mark("ValSignosAlarma")->setVisible(FOperation == rcAdd);
    ctl("LbVerGraficas")->setVisible(FOperation != rcCon);
}

void TfrmClinicalHistoryFormsPren::ValoradoAntFamClick(QLabel* AMark)
{
    AssessedSections::setMarked(AMark);
}

void TfrmClinicalHistoryFormsPren::ValGinecologicoClick()
{
    PrenatalFirstChecks::markAnsweringNo(ctl("AntGineco"), mark("ValGinecologico"));
}

void TfrmClinicalHistoryFormsPren::ValSignosAlarmaClick()
{
    PrenatalFirstChecks::markAnsweringNo(ctl("SignosAlarma"), mark("ValSignosAlarma"));
}

bool TfrmClinicalHistoryFormsPren::VerificarCampos(const QWidget* ASection)
{
    if (!ASection)
        return false;
    if (AssessedSections::filled(ASection))
        return true;
    for (const RadioGroup* grupo : ASection->findChildren<RadioGroup*>())
        if (!FormControls::valueText(const_cast<RadioGroup*>(grupo)).isEmpty())
            return true;
    return false;
}

void TfrmClinicalHistoryFormsPren::MuertePerinClick()
{
    QWidget* causa = ctl("CausaMuertePerin");
    const bool muerte = value("MuertePerin") == QLatin1String("SI");
    if (!muerte)
        FormControls::setValue(causa, QString());
    causa->setEnabled(muerte);
}

QString TfrmClinicalHistoryFormsPren::SemanaGestacionExit()
{
    return PrenatalFirstChecks::weekRangeError(value("SemanaGestacion"));
}

void TfrmClinicalHistoryFormsPren::LiberarGraficas()
{
    if (Form)
        Form->Free();
}

void TfrmClinicalHistoryFormsPren::LbVerGraficasClick()
{
    LiberarGraficas();
    const QString fecha = dateValue("FechaControl").toString(QStringLiteral("dd/MM/yyyy"));
    StringList params{QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId")),
                      QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("NovedadId=") + QString::number(FNovedadId),
                      QStringLiteral("PesoTalla=") + value("PesoTalla"),
                      QStringLiteral("Semanas=") + value("SemanaGestacion"),
                      QStringLiteral("Peso=") + value("Peso"),
                      QStringLiteral("Talla=") + value("Talla"),
                      QStringLiteral("PresionS=") + value("PresionArtS"),
                      QStringLiteral("PresionD=") + value("PresionArtD"),
                      QStringLiteral("AlturaU=") + value("AlturaUterina"),
                      QStringLiteral("FechaCons=") + fecha,
                      QStringLiteral("Operacion=") + QString::number(FOperation)};
    Form = CreateNewForm(QStringLiteral("CLINICALHISTORYFORMS.BPL"), QStringLiteral("TfrmClinicalHistoryFormsPrenGrfs"),
                         &params, {}, parent());
    if (Form)
        Form->show();
}

void TfrmClinicalHistoryFormsPren::saveCheckConditions(SaveChecks& AChecks)
{
    TfrmClinicalHistoryFormsPrn2::saveCheckConditions(AChecks);
    // A section with data is marked as a click would; then a shown, enabled mark asks.
    const struct {
        const char* rule;
        const char* group;
        const char* mark;
    } revisiones[] = {{"valoradoAntFam", "Familiares", "ValoradoAntFam"},
                      {"valoradoAntPer", "AntPersonales", "ValoradoAntPer"},
                      {"valoradoMalformacion", "Antmalfor", "ValoradoRiesgoMalf"}};
    for (const auto& r : revisiones)
        AChecks.rule(r.rule, [this, r] {
            QLabel* label = mark(r.mark);
            if (VerificarCampos(ctl(r.group)))
                AssessedSections::setMarked(label);
            return !label->isHidden() && label->isEnabled() && !AssessedSections::marked(label);
        });
    AChecks.rule("discapacidad", [this] {
        for (const char* name : {"DisCognitiva", "DisSensorial", "DisFisica", "DisNinguna"})
            if (value(name) == QLatin1String("SI"))
                return false;
        return true;
    });
}
