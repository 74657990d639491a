#include "health/carerouteforms/common/CervicalScreeningForm.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/lookupcore/FindContUnt.h"
#include "health/carerouteforms/dmCareRouteFormsUnt.h"
#include "health/common/HealthChecks.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/LookupComboBox.h"

#include <QPointer>

namespace CervicalScreening {

using K = LayoutKind;

const LayoutRow kPersonal[] = {
    {K::Group, "gbPersonal", " Información Personal "},
    {K::UpperText, "DireccionAcompanante", "Dirección :", nullptr, 1},
    {K::UpperText, "TelefonoAcompanante", "Teléfono :", nullptr, 1},
    {K::UpperText, "NombreAcompanante", "Acompañante :", nullptr, 1},
    {K::UpperText, "ParentescoAcompanante", "Parentesco :", nullptr, 1},
    {K::List, "PertenenciaEtnica", "Pertenencia Étnica * :",
     "Indigena=1|ROM(gitano)=2|Raizal(Archipielago de San Andres y Providencia)=3|Palenquero de San Basilio=4|"
     "Negro(a),Mulato(a),Afrocolombiano(a) o Afro descendiente=5|Ninguna de las Anteriores=6",
     3},
    {K::List, "NivelSocioeconomico", "Nivel Socioeconómico * :",
     "1. Bajo - Bajo=1|2. Bajo=2|3. Medio - Bajo=3|4. Medio=4|5. Medio - Alto=5|6. Alto=6", 3},
    {K::UpperText, "Procedencia", "Procedencia * :", nullptr, 3},
    {K::List, "NivelEducativo", "Nivel Educativo * :",
     "Ninguno=13|Preescolar=1|Básica Primaria=2|Básica Secundaria(Bachillerato Básico)=3|"
     "Media Académica o Clásica(Bachillerato Básico)=4|Media Técnica (Bachillerato Técnico)=5|Normalista=6|"
     "Técnico Profesional=7|Tecnológica=8|Profesional=9|Especializacion=10|Maestría=11|Doctorado=12",
     3},
    {K::Lookup, "Ocupacion", "Ocupación * :", nullptr, 3, 100},
    {K::Label, "NombreOcupacion", nullptr, nullptr, 3},
    {K::List, "EstadoCivil", "Estado Civil * :",
     "Soltero(a)=SO|Casado(a)=CA|Unión libre=UL|Separado(a)=SE|Viudo(a)=VI", 3},
};

std::span<const LayoutRow> personalRows()
{
    return kPersonal;
}

CareEventSpec spec(const Texts& ATexts, std::span<const SaveCheck> AChecks)
{
    const QString library = QStringLiteral("PATIENTADMISSION.BPL");
    return {
        .className = QString::fromLatin1(ATexts.className),
        .caption = QString::fromUtf8(ATexts.caption),
        .library = library,
        .editLibrary = QString::fromLatin1(ATexts.editLibrary),
        .defaultFormId = ATexts.defaultFormId,
        .openMethod = QStringLiteral("getParamsFormNovedad"),
        .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                        careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                        careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                        careServerTime(QStringLiteral("FechaSys"))},
        .loadMethod = QStringLiteral("getNovedadDataForm"),
        .saveMethod = QStringLiteral("guardarNovedadForm"),
        .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::NovedadIn),
                       careParam(CareParam::ItemId), careParam(CareParam::Operacion), careParam(CareParam::FormId),
                       careParam(CareParam::FechaIni), careParam(CareParam::DatosForm)},
        .printMethod = QStringLiteral("getDatosEmpresa"),
        .printParams = {},
        .printResults = {careTable(QStringLiteral("result"), QStringLiteral("tbEmpresa"))},
        .reportCode = QString::fromLatin1(ATexts.reportCode),
        .reportDataSets = {{QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                           {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                           {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                           {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")}},
        .lockNoun = QStringLiteral("La Citología"),
        .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
        // Result entry stays possible on a closed admission.
        .forceViewWhenClosed = false,
        .editRule = CareEditRule::OpenAdmission,
        .hideEditWhenLocked = false,
        .notificationReminder = false,
        .rights = QList<CareRight>{{.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}},
                                   {.option = QStringLiteral("MED"), .actions = {QStringLiteral("acEditar")}},
                                   {.option = QStringLiteral("LAB"), .actions = {QStringLiteral("acLaboratorio")}},
                                   {.option = QStringLiteral("ACT")}},
        .checks = AChecks,
        .historyBar = false,
        .attentionTime = false,
        .registroPage = false,
        .autosave = false,
        .viewSkin = false,
        .focusControl = QString::fromLatin1(ATexts.focusControl),
        .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acLaboratorio"), QStringLiteral("acImprimir")},
    };
}

} // namespace CervicalScreening

namespace CervicalScreening {

static QString historyField(TClientDataSet& ds, const char* name)
{
    TField* f = ds.Active() && !ds.IsEmpty() ? ds.FindField(QString::fromLatin1(name)) : nullptr;
    return f ? f->AsString().trimmed() : QString();
}

} // namespace CervicalScreening

CervicalScreeningForm::CervicalScreeningForm(const CareEventSpec& ASpec, QObject* AOwner) : CareEventForm(ASpec, AOwner)
{
    acEditar->setText(QStringLiteral("Modificar Atención"));
    acEditar->setTag(1);
    acLaboratorio->setText(QStringLiteral("Resultado Laboratorio"));
    acLaboratorio->setTag(4);
    acLaboratorio->setProperty("imageName", QStringLiteral("value"));
    for (Action* a : {acEditar, acLaboratorio})
        a->setExecuteHandler([this](Action& act) { acEditarExecute(act.Tag()); });
}

CervicalScreeningForm::~CervicalScreeningForm() = default;

ClinicalDataModule* CervicalScreeningForm::createDataModule()
{
    return new TdmCareRouteForms(this);
}

void CervicalScreeningForm::setIniParams()
{
    CareEventForm::setIniParams();
    FormControls::setValue(FormControls::control(this, QStringLiteral("NombreOcupacion")), QString());
}

void CervicalScreeningForm::readMemberParams(const StringList& AParams)
{
    FModHC = AParams.values(QStringLiteral("ModificarHC")).trimmed();
    if (!FFindCont) {
        FFindCont = new TFindCont(this, dmLocal->svrFind);
        FFindCont->BuscarOcupacion(findChild<LookupComboBox*>(QStringLiteral("Ocupacion")));
        bindOccupation();
    }
}

void CervicalScreeningForm::afterOpeningCall()
{
    if (FFindCont)
        FFindCont->setActive(true);
}

void CervicalScreeningForm::bindOccupation()
{
    QWidget* ocupacion = FormControls::control(this, QStringLiteral("Ocupacion"));
    DataEditor* editor = ocupacion ? DataEditor::of(ocupacion) : nullptr;
    if (!editor)
        return;
    const CodeCheck check = occupationCheck(QStringLiteral("Ocupacion"), QStringLiteral("NombreOcupacion"));
    editor->OnValidate = [this, check](QVariant& value, QString& error, bool& refused) {
        if (DataEditor::insideClosing(this) || !dmLocal)
            return;
        // The name shown goes with the code typed: an unknown or empty code shows none.
        FormControls::setValue(FormControls::control(this, QStringLiteral("NombreOcupacion")), QString());
        if (value.toString().trimmed().isEmpty())
            return;
        CodeCheckEnv env;
        env.conn = dmLocal->svrCont;
        env.dataset = [this](const QString& name) { return dmLocal ? dmLocal->dataset(name) : nullptr; };
        env.form = this;
        error = runCodeCheck(check, env, *DataEditor::of(FormControls::control(this, QStringLiteral("Ocupacion"))),
                             value.toString());
        refused = !error.isEmpty();
    };
    markCodeBox(*editor);
}

void CervicalScreeningForm::CrearRegistroNuevo()
{
    CareEventForm::CrearRegistroNuevo();
    auto* dm = static_cast<TdmCareRouteForms*>(dmLocal);
    TClientDataSet* historia = dm->tbBenefi;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProgramaPyPIngreso"), spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("Formulario"), spec().className);
        dm->tbPrograma->Close();
        call->getDataSet(dm->tbPrograma);
        dm->tbDatosForm->SetIndexFieldNames(QString());
        dm->tbDatosForm->Close();
        call->getDataSet(dm->tbDatosForm, nullptr, QStringLiteral("HistoriaData"), false, true);
        historia->Close();
        call->getDataSet(historia, nullptr, QStringLiteral("Historia"), false, true);
    }
    if (dm->tbDatosForm->Active() && dm->tbDatosForm->FindField(QStringLiteral("NombreVar"))) {
        dm->tbDatosForm->SetIndexFieldNames(QStringLiteral("NombreVar"));
        TFormUtil::cargarDataForm(this, dm->tbDatosForm);
    }
    if (historia->Active() && !historia->IsEmpty())
        ConfigurarBeneficiario(*historia);
}

void CervicalScreeningForm::ConfigurarBeneficiario(TClientDataSet& AHistoria)
{
    const struct {
        const char* control;
        const char* field;
    } campos[] = {{"Ocupacion", "CodigoOcup"},       {"NombreOcupacion", "NombreOcup"},
                  {"NivelEducativo", "NivEducacion"}, {"PertenenciaEtnica", "GrupoEtnia"},
                  {"NivelSocioeconomico", "Estrato"}, {"EstadoCivil", "EstadoCivil"}};
    for (const auto& c : campos)
        if (AHistoria.FindField(QString::fromLatin1(c.field)))
            FormControls::setValue(FormControls::control(this, QString::fromLatin1(c.control)), CervicalScreening::historyField(AHistoria, c.field));
    QWidget* procedencia = FormControls::control(this, QStringLiteral("Procedencia"));
    if (FormControls::valueText(procedencia).trimmed().isEmpty())
        FormControls::setValue(procedencia, CervicalScreening::historyField(AHistoria, "NombreCiudad"));
}

void CervicalScreeningForm::MostrarDatosForm()
{
    showPlainPatientHeader(QStringLiteral("EdadMin"));
}

void CervicalScreeningForm::acEditarExecute(int ATag)
{
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("NovedadId=") + QString::number(FNovedadId),
                      QStringLiteral("Operacion=") + QString::number(ATag), QStringLiteral("ModificarHC=S")};
    QPointer<CervicalScreeningForm> self(this);
    OpenNewForm(spec().editLibrary, spec().className, &params,
                [self](QObject* s, StringList& r) {
                    if (self)
                        self->AtencionEditFinish(s, r);
                },
                true);
}
