#include "health/patientadmission/frmPatientAdmissionSaldUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace PatientAdmissionRights;

TfrmBase* newTfrmPatientAdmissionSald(QObject* AOwner) { return new TfrmPatientAdmissionSald(AOwner); }

namespace {

const QString kPendientes = QStringLiteral("Salida no permitida, el ingreso contiene medicamentos pendientes por suministrar.");

// The save's checks, in order.
const SaveCheck kSalidaChecks[] = {
    {SaveCheck::Required, "DiagnosticoSal", "No se ha especificado el diagnóstico de Salida"},
    {SaveCheck::Required, "TipoDiagnosticoSal", "No se ha especificado el tipo de Diagnóstico"},
    {SaveCheck::Required, "FinalidadConsulta", "No se ha especificado la finalidad de la consulta"},
    {SaveCheck::Required, "CausaExtConsulta", "No se ha especificado la causa externa de la consulta"},
    {.kind = SaveCheck::Required, .control = "DestinoSalida", .message = "No se ha especificado el destino del Paciente", .onlyEnabled = true},
    {.kind = SaveCheck::Required, .control = "CondicionSalida", .message = "No se ha especificado la condición de Salida", .onlyEnabled = true},
};

const CareEventSpec kSalidaSpec{
    .className = QStringLiteral("TfrmPatientAdmissionSald"),
    .caption = QStringLiteral("Orden de Salida"),
    .library = kPrograma,
    .defaultFormId = 3,
    .openMethod = QStringLiteral("getParamsFormSalida"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"),
                              QStringLiteral("CausaNombre"), QStringLiteral("CausaCod")),
                    careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"),
                              QStringLiteral("ValorCar"), QStringLiteral("Codigo")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataForm"),
    .saveMethod = QStringLiteral("guardarNovedadSalida"),
    .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::Operacion),
                   careParam(CareParam::FormId), careParam(CareParam::DatosForm),
                   careMember(QStringLiteral("SalidaParcial"))},
    .printMethod = QStringLiteral("getNovedadImpr"),
    .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONSALD"),
    .reportDataSets = {{QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                       {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                       {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                       {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")}},
    .lockNoun = QStringLiteral("la Orden de Salida"),
    .forceViewWhenClosed = false,
    .editRule = CareEditRule::AuthorWithinDay,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .rights = {{.option = Opcion::MED, .actions = {QStringLiteral("acEditar")}},
               {.option = Opcion::AMD, .actions = {QStringLiteral("acConfirmar")}},
               {.option = Opcion::DSG, .actions = {QStringLiteral("acDiseno")}},
               {.option = Opcion::PRN, .actions = {QStringLiteral("acImprimir"), QStringLiteral("acPreliminar")}},
               {.option = Opcion::AHS, .actions = {QStringLiteral("acAbrir")}},
               {.option = Opcion::ACT},
               {.option = Opcion::SLD},
               {.option = Opcion::CSL}},
    .checks = kSalidaChecks,
    .diagnoses = {{QStringLiteral("DiagnosticoSal"), QStringLiteral("NomDiagnosticoSal")},
                  {QStringLiteral("DiagnosticoSal1"), QStringLiteral("NomDiagnosticoSal1")},
                  {QStringLiteral("DiagnosticoSal2"), QStringLiteral("NomDiagnosticoSal2")},
                  {QStringLiteral("DiagnosticoSal3"), QStringLiteral("NomDiagnosticoSal3")},
                  {QStringLiteral("CausaMuerte"), QStringLiteral("NomCausaMuerte")}},
    .prefill = {CarePrefill::MemberDefaults},
    .historyBar = false,
    .attentionTime = false,
    .registroPage = false,
    .patientHeader = false,
    .focusControl = QStringLiteral("FinalidadConsulta"),
    .toolbar = {QStringLiteral("acConfirmar"), QStringLiteral("acEditar"), QStringLiteral("|acCancelar"),
                QStringLiteral("acAbrir"), QStringLiteral("|acImprimir")},
};

// A date box plus an hours:minutes box as one date-time; the zero date-time when the
// date is empty.
QDateTime joined(DateEdit* date, TimeEdit* time)
{
    const QDate day = date->isNull() ? naive::epochOfSerials() : date->Date().date();
    return naive::dateTime(day, time->Time().isValid() ? time->Time() : QTime(0, 0));
}

QDateTime rowTime(TClientDataSet* ds, const char* field)
{
    if (!ds || !ds->Active() || ds->IsEmpty())
        return {};
    TField* f = ds->FindField(QString::fromLatin1(field));
    return f && !f->IsNull() ? f->AsDateTime() : QDateTime();
}

} // namespace

TfrmPatientAdmissionSald::TfrmPatientAdmissionSald(QObject* AOwner) : CareEventForm(kSalidaSpec, AOwner)
{
    acEditar->setText(QStringLiteral("Modificar Orden"));
    acImprimir->setText(QStringLiteral("Imprimir Orden"));
    acConfirmar = addAction(QStringLiteral("acConfirmar"), QStringLiteral("Confirmar Salida"), QStringLiteral("verify"));
    acCancelar = addAction(QStringLiteral("acCancelar"), QStringLiteral("Cancelar Salida"), QStringLiteral("delete"));
    acAbrir = addAction(QStringLiteral("acAbrir"), QStringLiteral("ReAbrir Historia"), QStringLiteral("unlock"));
    acConfirmar->setExecuteHandler([this](Action&) { acConfirmarExecute(); });
    acConfirmar->setUpdateHandler([this](Action& a) { a.setEnabled(acConfirmarEnabled()); });
    acCancelar->setExecuteHandler([this](Action&) { acCancelarExecute(); });
    acCancelar->setUpdateHandler([this](Action& a) { a.setEnabled(acCancelarEnabled()); });
    acAbrir->setExecuteHandler([this](Action&) { acAbrirExecute(); });
    acAbrir->setUpdateHandler([this](Action& a) { a.setEnabled(acAbrirEnabled()); });
    buildPage();
}

TfrmPatientAdmissionSald::~TfrmPatientAdmissionSald() = default;

ClinicalDataModule* TfrmPatientAdmissionSald::createDataModule()
{
    return new TdmPatientAdmission(this);
}

void TfrmPatientAdmissionSald::buildPage()
{
    tsSalida = addPage(QStringLiteral("tsSalida"), QStringLiteral(" Orden de Salida "));
    auto* page = new QVBoxLayout(tsSalida);
    auto* g = new QGridLayout;
    page->addLayout(g);
    QWidget* p = tsSalida;
    auto caption = [](QWidget* parent, const QString& text, const char* name) {
        return new Label(text, parent, QString::fromLatin1(name));
    };
    auto diagnosis = [](QWidget* parent, const char* name) {
        auto* combo = new LookupComboBox(parent, QString::fromLatin1(name));
        combo->Properties().CharCase = TEditCharCase::ecUpperCase;
        combo->setTag(2);
        return combo;
    };
    auto nameLabel = [](QWidget* parent, const char* name) {
        auto* label = new Label(QString(), parent, QString::fromLatin1(name));
        label->setTag(2);
        label->setWordWrap(true);
        return label;
    };
    DiagnosticoSal = diagnosis(p, "DiagnosticoSal");
    NomDiagnosticoSal = nameLabel(p, "NomDiagnosticoSal");
    DiagnosticoSal1 = diagnosis(p, "DiagnosticoSal1");
    DiagnosticoSal2 = diagnosis(p, "DiagnosticoSal2");
    DiagnosticoSal3 = diagnosis(p, "DiagnosticoSal3");
    NomDiagnosticoSal1 = nameLabel(p, "NomDiagnosticoSal1");
    NomDiagnosticoSal2 = nameLabel(p, "NomDiagnosticoSal2");
    NomDiagnosticoSal3 = nameLabel(p, "NomDiagnosticoSal3");
    TipoDiagnosticoSal = new ImageComboBox(p, QStringLiteral("TipoDiagnosticoSal"));
    TipoDiagnosticoSal->Items().Add(QStringLiteral("Impresión Diagnóstica"), QStringLiteral("1"));
    TipoDiagnosticoSal->Items().Add(QStringLiteral("Confirmado Nuevo"), QStringLiteral("2"));
    TipoDiagnosticoSal->Items().Add(QStringLiteral("Confirmado Repetido"), QStringLiteral("3"));
    FinalidadConsulta = new ImageComboBox(p, QStringLiteral("FinalidadConsulta"));
    CausaExtConsulta = new ImageComboBox(p, QStringLiteral("CausaExtConsulta"));
    FechaSalida = new DateEdit(p, QStringLiteral("FechaSalida"));
    FechaSalidaHora = new TimeEdit(p, QStringLiteral("FechaSalidaHora"));
    for (DataEditor* e : std::initializer_list<DataEditor*>{TipoDiagnosticoSal, FinalidadConsulta, CausaExtConsulta})
        e->setTag(2);
    FechaSalida->setTag(1);
    FechaSalidaHora->setTag(1);

    int row = 0;
    auto line = [&](const QString& text, const char* name, QWidget* editor, QWidget* extra = nullptr) {
        g->addWidget(caption(p, text, name), row, 0);
        g->addWidget(editor, row, 1);
        if (extra)
            g->addWidget(extra, row, 2);
        ++row;
    };
    line(QStringLiteral("Diagnóstico Principal * :"), "lbDiagnosticoSal", DiagnosticoSal, NomDiagnosticoSal);
    line(QStringLiteral("Diagnóstico Relacionado 1 :"), "lbDiagnosticoSal1", DiagnosticoSal1, NomDiagnosticoSal1);
    line(QStringLiteral("Diagnóstico Relacionado 2 :"), "lbDiagnosticoSal2", DiagnosticoSal2, NomDiagnosticoSal2);
    line(QStringLiteral("Diagnóstico Relacionado 3 :"), "lbDiagnosticoSal3", DiagnosticoSal3, NomDiagnosticoSal3);
    line(QStringLiteral("Tipo Diagnóstico Principal * :"), "lbTipoDiagnosticoSal", TipoDiagnosticoSal);
    line(QStringLiteral("Finalidad de la Consulta * :"), "lbFinalidadConsulta", FinalidadConsulta);
    line(QStringLiteral("Causa Externa Consulta * :"), "lbCausaExtConsulta", CausaExtConsulta);
    auto* fecha = new QWidget(p);
    auto* fechaRow = new QHBoxLayout(fecha);
    fechaRow->setContentsMargins(0, 0, 0, 0);
    fechaRow->addWidget(FechaSalida);
    fechaRow->addWidget(FechaSalidaHora);
    fechaRow->addStretch(1);
    line(QStringLiteral("Fecha de Salida :"), "lbFechaSalida", fecha);
    g->setColumnStretch(2, 1);

    // Where the patient goes and in what condition.
    gbCondicion = new QGroupBox(QStringLiteral("Condición de Salida"), p);
    gbCondicion->setObjectName(QStringLiteral("gbCondicion"));
    auto* c = new QGridLayout(gbCondicion);
    DestinoSalida = new ImageComboBox(gbCondicion, QStringLiteral("DestinoSalida"));
    DestinoSalida->Items().Add(QStringLiteral("Alta de la Atención"), QStringLiteral("1"));
    DestinoSalida->Items().Add(QStringLiteral("Remitido a otro Nivel"), QStringLiteral("2"));
    CondicionSalida = new ImageComboBox(gbCondicion, QStringLiteral("CondicionSalida"));
    CondicionSalida->Items().Add(QStringLiteral("Vivo (a)"), QStringLiteral("1"));
    CondicionSalida->Items().Add(QStringLiteral("Paciente Fallecido"), QStringLiteral("2"));
    DestinoSalida->setTag(2);
    CondicionSalida->setTag(2);
    c->addWidget(caption(gbCondicion, QStringLiteral("Destino del Paciente * :"), "lbDestinoSalida"), 0, 0);
    c->addWidget(DestinoSalida, 0, 1);
    c->addWidget(caption(gbCondicion, QStringLiteral("Condición Salida * :"), "lbCondicionSalida"), 1, 0);
    c->addWidget(CondicionSalida, 1, 1);
    nbCondicion = new QStackedWidget(gbCondicion);
    nbCondicion->setObjectName(QStringLiteral("nbCondicion"));
    auto* vacio = new QWidget(nbCondicion);
    vacio->setObjectName(QStringLiteral("tsVacio"));
    auto* vivo = new QWidget(nbCondicion);
    vivo->setObjectName(QStringLiteral("tsVivo"));
    auto* vivoRow = new QHBoxLayout(vivo);
    SalidaDiscapacitado = new CheckBox(QStringLiteral("Discapacitado"), vivo, QStringLiteral("SalidaDiscapacitado"));
    SalidaFugado = new CheckBox(QStringLiteral("Fugado"), vivo, QStringLiteral("SalidaFugado"));
    for (CheckBox* box : {SalidaDiscapacitado, SalidaFugado}) {
        box->ValueChecked = QStringLiteral("SI");
        box->ValueUnchecked = QStringLiteral("NO");
        box->setChecked(false);
        box->setTag(2);
        vivoRow->addWidget(box);
    }
    vivoRow->addStretch(1);
    auto* fallecido = new QWidget(nbCondicion);
    fallecido->setObjectName(QStringLiteral("tsFallecido"));
    auto* f = new QGridLayout(fallecido);
    CausaMuerte = diagnosis(fallecido, "CausaMuerte");
    NomCausaMuerte = nameLabel(fallecido, "NomCausaMuerte");
    CertificadoDef = new TextEdit(fallecido, QStringLiteral("CertificadoDef"));
    CertificadoDef->setCharCase(TEditCharCase::ecUpperCase);
    CertificadoDef->setTag(2);
    FechaDefuncion = new DateEdit(fallecido, QStringLiteral("FechaDefuncion"));
    FechaDefuncionHora = new TimeEdit(fallecido, QStringLiteral("FechaDefuncionHora"));
    FechaDefuncion->setTag(2);
    FechaDefuncionHora->setTag(2);
    f->addWidget(caption(fallecido, QStringLiteral("Causa de la Muerte :"), "lbCausaMuerte"), 0, 0);
    f->addWidget(CausaMuerte, 0, 1);
    f->addWidget(NomCausaMuerte, 0, 2);
    f->addWidget(caption(fallecido, QStringLiteral("Certificado Defunción :"), "lbCertificadoDef"), 1, 0);
    f->addWidget(CertificadoDef, 1, 1);
    f->addWidget(caption(fallecido, QStringLiteral("Fecha de Defunción :"), "lbFechaDefuncion"), 2, 0);
    f->addWidget(FechaDefuncion, 2, 1);
    f->addWidget(FechaDefuncionHora, 2, 2);
    f->setColumnStretch(2, 1);
    nbCondicion->addWidget(vacio);
    nbCondicion->addWidget(vivo);
    nbCondicion->addWidget(fallecido);
    c->addWidget(nbCondicion, 2, 0, 1, 2);
    page->addWidget(gbCondicion);
    CondicionSalida->OnChange = [this] { CondicionSalidaPropertiesChange(); };

    // The pending-confirmation panel.
    pnParcial = new QWidget(p);
    pnParcial->setObjectName(QStringLiteral("pnParcial"));
    auto* parcial = new QHBoxLayout(pnParcial);
    parcial->addWidget(caption(pnParcial, QStringLiteral("Salida Pendiente de Confirmación por Enfermeria :"),
                               "lbSalidaParcial"));
    SalidaParcial = new TCheckGroup(QString(), pnParcial, QStringLiteral("SalidaParcial"));
    SalidaParcial->setItems({QStringLiteral("SI"), QStringLiteral("NO")});
    SalidaParcial->setColumns(2);
    SalidaParcial->setTag(1);
    parcial->addWidget(SalidaParcial);
    parcial->addStretch(1);
    page->addStretch(1);
    page->addWidget(pnParcial);
}

void TfrmPatientAdmissionSald::setIniParams()
{
    CareEventForm::setIniParams();
    nbCondicion->setCurrentIndex(0);
}

void TfrmPatientAdmissionSald::memberRights()
{
    FCancelarSal = right(Opcion::SLD);
    FCancelarOtr = right(Opcion::CSL);
    // Either right keeps the cancellation; its enabling rule tells which.
    if (!FCancelarSal && !FCancelarOtr)
        acCancelar->setExecuteHandler({});
}

// ---------------------------------------------------------------- modes

void TfrmPatientAdmissionSald::memberDefaults()
{
    const QDateTime sys = fechaSys();
    FechaSalida->setEditValue(sys.isValid() ? QVariant(naive::dateTime(sys.date())) : QVariant());
    FechaSalidaHora->setEditValue(sys.isValid() ? QVariant(naive::timeOnly(sys.time())) : QVariant());
    prefillStep(CarePrefill::AdmissionData);

    // The diagnoses the consultation and the stay orders recorded for the admission.
    if (DiagnosticoSal->text().isEmpty()) {
        const struct {
            DataEditor* editor;
            const char* variable;
        } recorded[] = {
            {DiagnosticoSal, "diagnosticoppal"},     {NomDiagnosticoSal, "nomdiagnosticoppal"},
            {DiagnosticoSal1, "diagnosticorel1"},    {NomDiagnosticoSal1, "nomdiagnosticorel1"},
            {DiagnosticoSal2, "diagnosticorel2"},    {NomDiagnosticoSal2, "nomdiagnosticorel2"},
            {DiagnosticoSal3, "diagnosticorel3"},    {NomDiagnosticoSal3, "nomdiagnosticorel3"},
        };
        for (const auto& r : recorded) {
            const QString value = TFormUtil::getVarValueStr(tbDatosIngreso, QString::fromLatin1(r.variable));
            r.editor->setEditValue(value.isEmpty() ? QVariant() : QVariant(value));
        }
        TFormUtil::setComboValue(TipoDiagnosticoSal,
                                 TFormUtil::getVarValueCod(tbDatosIngreso, QStringLiteral("tipodiagnostico")));
    }
    // Else the defaults of the admission's care programme.
    if (DiagnosticoSal->text().isEmpty() && FormHelpers::fieldInt(dataset(QStringLiteral("tbIngreso")),
                                                                  QStringLiteral("ProgPyPId")) > 0) {
        TClientDataSet* tb = dataset(QStringLiteral("tbTrabajo"));
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getParamsDxProgramaPyP"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            tb->Close();
            call->getDataSet(tb);
        }
        if (tb->Active() && !tb->IsEmpty()) {
            auto text = [tb](const char* field) { return FormHelpers::fieldText(tb, QString::fromLatin1(field)); };
            TFormUtil::setComboValue(FinalidadConsulta, text("Finalidad"));
            TFormUtil::setComboValue(CausaExtConsulta, text("CausaExt"));
            DiagnosticoSal->setEditValue(text("Diagnostico"));
            NomDiagnosticoSal->setText(text("NombreDiag"));
            TFormUtil::setComboValue(TipoDiagnosticoSal, text("TipoDiagId"));
        }
    }
    const QString tipoSer = ingresoText(QStringLiteral("TipoSerId"));
    pnParcial->setVisible(tipoSer != QLatin1String("E"));
    SalidaParcial->setValue(tipoSer == QLatin1String("U") ? QStringLiteral("SI") : QStringLiteral("NO"));
    DestinoSalida->setItemIndex(0);
}

void TfrmPatientAdmissionSald::ModificarRegistro()
{
    CareEventForm::ModificarRegistro();
    pnParcial->show();
}

void TfrmPatientAdmissionSald::ConsultarRegistro()
{
    CareEventForm::ConsultarRegistro();
    pnParcial->hide();
}

void TfrmPatientAdmissionSald::MostrarDatosForm()
{
    CareEventForm::MostrarDatosForm();
    // An outpatient's exit keeps the server time unless the user may set it.
    const bool fixedTime = ingresoText(QStringLiteral("TipoSerId")) == QLatin1String("E") && !FHistorico;
    FechaSalida->setEnabled(!fixedTime);
    FechaSalidaHora->setEnabled(!fixedTime);
}

void TfrmPatientAdmissionSald::CondicionSalidaPropertiesChange()
{
    const int page = CondicionSalida->editValue().toInt();
    nbCondicion->setCurrentIndex(page == 1 || page == 2 ? page : 0);
}

// ---------------------------------------------------------------- checks and saving

void TfrmPatientAdmissionSald::ValidarDatosEntrada()
{
    const QDateTime salida = joined(FechaSalida, FechaSalidaHora);
    const QDateTime defuncion = joined(FechaDefuncion, FechaDefuncionHora);
    CareEventForm::ValidarDatosEntrada();

    const QDateTime sys = fechaSys();
    const QDateTime entrada = rowTime(dataset(QStringLiteral("tbIngreso")), "HoraEnt");
    if (ingresoText(QStringLiteral("TipoSerId")) != QLatin1String("E") && entrada.isValid()
        && salida.date() < entrada.date())
        RaiseException(FechaSalida, QStringLiteral("La Fecha de salida no puede ser inferior a la fecha del ingreso"));
    if (sys.isValid() && salida > sys.addSecs(12 * 3600))
        RaiseException(FechaSalida, QStringLiteral("La Fecha de Salida no puede ser superior a la fecha Actual"));

    if (CondicionSalida->editValue().toString() == QLatin1String("2")) {
        VerificarRequerido(FechaDefuncion, QStringLiteral("No se ha especificado la fecha de Defunción"));
        if (entrada.isValid() && defuncion < entrada.addDays(-1))
            RaiseException(FechaDefuncion, QStringLiteral("La fecha de defunción esta fuera del rango permitido"));
        if (sys.isValid() && defuncion > sys.addSecs(12 * 3600))
            RaiseException(FechaDefuncion, QStringLiteral("La fecha de defunción no puede ser superior a la fecha actual"));
        VerificarRequerido(CausaMuerte, QStringLiteral("No se ha especificado la Causa de la Muerte"));
    }
    if (SalidaParcial->Value().isEmpty())
        RaiseException(SalidaParcial, QStringLiteral("No se ha especificado si la Salida del paciente permanece "
                                                     "pendiente de confirmación por Enfermeria"));
    if (!pnParcial->isHidden() && SalidaParcial->Value() == QLatin1String("NO"))
        VerificarInventario();
}

void TfrmPatientAdmissionSald::VerificarInventario()
{
    TClientDataSet* tb = dataset(QStringLiteral("tbTrabajo"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getInventarioIngreso"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        tb->Close();
        call->getDataSet(tb);
    }
    if (!tb->Active() || !tb->FindField(QStringLiteral("Cantidad")))
        return;
    for (tb->First(); !tb->Eof(); tb->Next())
        if (tb->FieldByName(QStringLiteral("Cantidad"))->AsInteger() > 0)
            throw AppError(kPendientes);
}

QVariant TfrmPatientAdmissionSald::memberValue(const QString& AName) const
{
    if (AName == QLatin1String("SalidaParcial"))
        return SalidaParcial->Value();
    return CareEventForm::memberValue(AName);
}

// ---------------------------------------------------------------- the order's steps

QDateTime TfrmPatientAdmissionSald::eventTime() const
{
    return rowTime(dmLocal ? dmLocal->tbNovedad : nullptr, "FechaAtn");
}

bool TfrmPatientAdmissionSald::acConfirmarEnabled() const
{
    return acConfirmar->hasExecuteHandler() && ingresoText(QStringLiteral("Estado")) == QLatin1String("SU");
}

bool TfrmPatientAdmissionSald::acAbrirEnabled() const
{
    const QDateTime atencion = eventTime();
    const QDateTime sys = fechaSys();
    return acAbrir->hasExecuteHandler() && ingresoText(QStringLiteral("Estado")) == QLatin1String("CE")
           && atencion.isValid() && sys.isValid() && atencion > sys.addDays(-45);
}

bool TfrmPatientAdmissionSald::acCancelarEnabled() const
{
    if (!acCancelar->hasExecuteHandler())
        return false;
    return PatientAdmissionRights::canReverseExit(
        FCancelarOtr, FCancelarSal, eventTime(), fechaSys(),
        FormHelpers::fieldInt(dmLocal->tbNovedad, QStringLiteral("PersonalId")), FUsuarioId);
}

void TfrmPatientAdmissionSald::reloadIngreso(const QString& AMethod)
{
    TTCPClientCall call(*dmLocal->svrCont, AMethod, QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
    call->getDataSet(dataset(QStringLiteral("tbIngreso")), dataset(QStringLiteral("tbIngresoFld")));
}

void TfrmPatientAdmissionSald::acConfirmarExecute()
{
    VerificarInventario();
    reloadIngreso(QStringLiteral("ConfirmarSalida"));
    acManager->updateNow();
    // The user is told the exit went through (the form itself barely changes).
    ShowMessage(QStringLiteral("Se confirmó la salida del paciente ") + ingresoText(QStringLiteral("NombreBen"))
                + QStringLiteral(" (historia clínica Nro ") + QString::number(FIngresoId) + QStringLiteral(")."));
}

void TfrmPatientAdmissionSald::acAbrirExecute()
{
    const QString question = QStringLiteral("Confirmar REABRIR la orden Historía Clínica Nro ") + QString::number(FIngresoId)
                             + QStringLiteral(" del Paciente ") + ingresoText(QStringLiteral("NombreBen"))
                             + QStringLiteral("?");
    if (MessageDlg(question, mtConfirmation, mbYesNo) != mrYes)
        return;
    reloadIngreso(QStringLiteral("ReAbrirSalida"));
    acManager->updateNow();
}

void TfrmPatientAdmissionSald::acCancelarExecute()
{
    if (MessageDlg(QStringLiteral("Confirmar CANCELAR la orden de Salida generada para el Paciente?"), mtConfirmation,
                   mbYesNo)
        != mrYes)
        return;
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ReversarSalida"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->AddParam(QStringLiteral("Estado"), ingresoText(QStringLiteral("Estado")));
        trabajo->Close();
        call->getDataSet(trabajo);
    }
    AddResultParam(QStringLiteral("Operacion"), int(rcDel), true);
    AddResultParam(QStringLiteral("Novedad"), static_cast<QObject*>(trabajo));
    Close(mrOk);
}
