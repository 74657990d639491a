#include "health/clinicalhistoryforms/frmClinicalHistoryFormsPrn2Unt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/clinicalhistoryforms/ClinicalHistoryFormsForms.h"
#include "health/clinicalhistoryforms/ClinicalHistoryPrenatalPages.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/PrenatalChecks.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/grids/LabResultsGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"

#include <QDateTime>

TfrmBase* newTfrmClinicalHistoryFormsPrn2(QObject* AOwner) { return new TfrmClinicalHistoryFormsPrn2(AOwner); }

namespace {
// The module's sources share one unit in a batch build: this file's names stay in `prn2`.
namespace prn2 {


// The checks before the save, in this record's order.
const SaveCheck kSemanas[] = {
    {SaveCheck::Positive, "SemanaGestacion", "No se ha especificado un valor para la semana de gestación"},
};
const SaveCheck kIve[] = {
    {SaveCheck::Required, "IVE",
     "No se ha especificado si se brinda asesoria sobre Derechos y Opciones de la interrupción Voluntaria del Embarazo(IVE)"},
};
// The family support described where the patient is not satisfied with it: each aspect
// with a box checked needs its description, and a description needs its box.
const SaveCheck kChecksSoporte[] = {
    {.kind = SaveCheck::Rule, .control = "SoporteFmDTiempo",
     .message = "No se ha especificado la definicion de Soporte familiar de tiempo", .when = "soporteNo",
     .rule = "sinDefinicionTiempo"},
    {.kind = SaveCheck::Rule, .control = "SoporteFmDDinero",
     .message = "No se ha especificado la definicion de Soporte familiar de Dinero", .when = "soporteNo",
     .rule = "sinDefinicionDinero"},
    {.kind = SaveCheck::Rule, .control = "SoporteFmDEspacio",
     .message = "No se ha especificado la definicion de Soporte familiar de Espacio", .when = "soporteNo",
     .rule = "sinDefinicionEspacio"},
    {.kind = SaveCheck::Rule, .control = "SoporteFmDTiempo",
     .message = "No se ha especificado la respuesta para una definicion en soporte familiar de tiempo", .when = "soporteNo",
     .rule = "sinRespuestaTiempo"},
    {.kind = SaveCheck::Rule, .control = "SoporteFmDDinero",
     .message = "No se ha especificado la respuesta para una definicion en soporte familiar de dinero", .when = "soporteNo",
     .rule = "sinRespuestaDinero"},
    {.kind = SaveCheck::Rule, .control = "SoporteFmDEspacio",
     .message = "No se ha especificado la respuesta para una definicion en soporte familiar de espacio", .when = "soporteNo",
     .rule = "sinRespuestaEspacio"},
};

const std::vector<SaveCheck> kChecks = joinChecks({
    PrenatalChecks::reasonAndFirstVisit(),
    PrenatalChecks::vitalSigns(),
    kSemanas,
    PrenatalChecks::dosesAndWeeks().first(6),   // the doses ...
    PrenatalChecks::breastfeedingCounselling("ConsejeriaLactancia"),
    PrenatalChecks::dosesAndWeeks().last(1),    // ... then the weeks against the last control
    patientAndFamilyChecks().first(3),
    kIve,
    patientAndFamilyChecks().last(3),
    PrenatalChecks::lastBirthAndPeriod(),
    PrenatalChecks::deliveryDate("FPP"),
    PrenatalChecks::sexualHealthAndCoding(),
    PrenatalChecks::countsProductsAndFields(),
    kChecksSoporte,
});

const CareEventSpec& spec()
{
    static const CareEventSpec s = [] {
        CareEventSpec r = TfrmClinicalHistoryFormsPre3::thirdSpec();
        r.className = QStringLiteral("TfrmClinicalHistoryFormsPrn2");
        r.defaultFormId = 117;
        r.loadMethod = QStringLiteral("getNovedadDataPyPrenatal");
        r.reportDataSets = careRecordReportData({{QStringLiteral("Fisico"), QStringLiteral("tbFisico")},
                                                 {QStringLiteral("Habitos"), QStringLiteral("tbHabito")},
                                                 {QStringLiteral("Zung"), QStringLiteral("tbZung")},
                                                 {QStringLiteral("Ordenes"), QStringLiteral("tbDetalle")},
                                                 {QStringLiteral("Hijos"), QStringLiteral("tbHijos")},
                                                 {QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio")}});
        r.checks = kChecks;
        // No previous encounters or laboratory history from here, and the record may be
        // edited whatever the event's state.
        r.historyBar = false;
        r.editRule = CareEditRule::Always;
        return r;
    }();
    return s;
}

// The family support's aspects: their three boxes and their description.
const struct {
    const char* stem;
    const char* memo;
    const char* definicion;
    const char* respuesta;
} kSoporte[] = {
    {"FamiliarTiempo1", "SoporteFmDTiempo", "sinDefinicionTiempo", "sinRespuestaTiempo"},
    {"FamiliarDinero1", "SoporteFmDDinero", "sinDefinicionDinero", "sinRespuestaDinero"},
    {"FamiliarEspacio1", "SoporteFmDEspacio", "sinDefinicionEspacio", "sinRespuestaEspacio"},
};

QDateTime dateOnly(const QDateTime& dt)
{
    return dt.isValid() ? QDateTime(dt.date(), QTime(0, 0)) : QDateTime();
}

// The rows of a result copied into a dataset that keeps its own fields.
void replaceRows(TClientDataSet& ASource, TClientDataSet& ATarget)
{
    ATarget.EmptyDataSet();
    if (ASource.Active())
        for (ASource.First(); !ASource.Eof(); ASource.Next())
            AppendRecordCDS(&ASource, &ATarget);
    ATarget.First();
}

} // namespace prn2
} // namespace

TfrmClinicalHistoryFormsPrn2::TfrmClinicalHistoryFormsPrn2(QObject* AOwner)
    : TfrmClinicalHistoryFormsPrn2(prn2::spec(), PrenatalPages::Generation::Second, AOwner)
{
}

TfrmClinicalHistoryFormsPrn2::TfrmClinicalHistoryFormsPrn2(const CareEventSpec& ASpec, PrenatalPages::Generation AGeneracion,
                                                           QObject* AOwner)
    : TfrmClinicalHistoryFormsPre3(ASpec, AGeneracion, AOwner)
{
    if (primera())
        return;
    for (const char* name : {"MaltratoP1", "MaltratoP2", "MaltratoP3", "MaltratoP4"})
        FormControls::onChange(ctl(name), this, [this] { MaltratoP1Click(); });
    FormControls::onChange(ctl("SoporteFmPe"), this, [this] { SoporteFmPeClick(); });
}

void TfrmClinicalHistoryFormsPrn2::MaltratoP1Click()
{
    bool maltrato = false;
    for (const char* name : {"MaltratoP1", "MaltratoP2", "MaltratoP3", "MaltratoP4"})
        maltrato = maltrato || value(name) == QLatin1String("SI");
    // The route typed stays while it is not asked.
    ctl("RutaEspeMaltrato")->setEnabled(maltrato);
}

void TfrmClinicalHistoryFormsPrn2::SoporteFmPeClick()
{
    // Unanswered the group stays open; the values stay whatever the answer.
    ctl("gbTenEmo")->setEnabled(value("SoporteFmPe") != QLatin1String("SI"));
}

// ---------------------------------------------------------------- a new record

void TfrmClinicalHistoryFormsPrn2::CrearRegistroNuevo()
{
    CareEventForm::CrearRegistroNuevo();
    TClientDataSet* ingreso = dataset(QStringLiteral("tbIngreso"));
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    loadVisitProgramme();
    ConfigurarDiagnostico(*dataset(QStringLiteral("tbPrograma")));
    ConfigurarBeneficiario(*trabajo);
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        auto hold = FRules->holdForLoad();
        TFormUtil::cargarDataForm(this, datos);
    }
    if (FTipoConsId == 1) {
        // What belongs to one pregnancy does not come over from an earlier one.
        FormControls::setValue(ctl("FechaPrimeraVezPreN"), prn2::dateOnly(FFechaIni));
        FormControls::setValue(ctl("ControlNro"), 1);
        for (const char* name : {"FPP", "FUP", "FUM", "EmbDeseado", "EmbPlaneado", "FumConfiable"})
            if (!primera() || qstrcmp(name, "FumConfiable") != 0)
                FormControls::setValue(ctl(name), QVariant());
        FormControls::setValue(ctl("SemanaGestacion"), 0);
    } else {
        TClientDataSet* hijos = dataset(QStringLiteral("tbHijos"));
        TClientDataSet* hijosCtl = dataset(QStringLiteral("tbHijosCtl"));
        TClientDataSet* controles = dataset(QStringLiteral("tbControl"));
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getControlesCpnXHist"), QStringLiteral("THospitalInf"));
            call->AddParam(QStringLiteral("HistoriaId"), FormHelpers::fieldInt(ingreso, QStringLiteral("HistoriaId")));
            call->AddParam(QStringLiteral("ProgPypId"), FormHelpers::fieldInt(ingreso, QStringLiteral("ProgPypId")));
            trabajo->Close();
            call->getDataSet(trabajo);
            // The products keep the form's fields: the rows are copied by field name.
            prn2::replaceRows(*trabajo, *hijos);
            hijosCtl->Close();
            call->getDataSet(hijosCtl, nullptr, QStringLiteral("ControlH"), false, true);
            controles->SetIndexFieldNames(QString());
            controles->Close();
            call->getDataSet(controles, nullptr, QStringLiteral("control"), false, true);
        }
        ActualizarProducto();
        int numero = 1;
        if (controles->Active() && !controles->IsEmpty() && controles->FindField(QStringLiteral("controlnro"))) {
            controles->SetIndexFieldNames(QStringLiteral("controlnro"));
            controles->Last();
            numero = controles->FieldByName(QStringLiteral("controlnro"))->AsInteger() + 1;
            TField* fpp = controles->FindField(QStringLiteral("fpp"));
            if (value("FPP").isEmpty() && fpp && !fpp->IsNull())
                FormControls::setValue(ctl("FPP"), prn2::dateOnly(fpp->AsDateTime()));
            controles->First();
        }
        FormControls::setValue(ctl("ControlNro"), numero);
    }
    FormControls::setValue(ctl("FechaControl"), prn2::dateOnly(FFechaIni));
    loadPreviousHabits(*dataset(QStringLiteral("tbHabito")));
    // The patient's latest results in the programme go onto its variables (the earliest
    // generation starts them empty).
    if (!primera()) {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getUltimosLab"), spec().serverClass);
        call->AddParam(QStringLiteral("HistoriaId"), FormHelpers::fieldInt(ingreso, QStringLiteral("HistoriaId")));
        call->AddParam(QStringLiteral("ProgPyPId"), FormHelpers::fieldInt(ingreso, QStringLiteral("ProgPypId")));
        trabajo->Close();
        call->getDataSet(trabajo);
    }
    if (!primera() && trabajo->Active() && !trabajo->IsEmpty() && trabajo->FindField(QStringLiteral("ProductoId"))
        && trabajo->FindField(QStringLiteral("VariableId")))
        FLab->mergeSaved(trabajo, LabResultsGrid::Unmatched::Append);
    // The weeks stay as the history left them; the measures' results and the
    // thromboembolism class follow what the record holds.
    FormControls::setValue(ctl("EdadmayorEmb"), FEdadAA > 35 ? QStringLiteral("SI") : QStringLiteral("NO"));
    PesoChange();
    IMCChange();
    PartosChange();
    CalculaRiesgoEVT();
}

// ---------------------------------------------------------------- a saved record

void TfrmClinicalHistoryFormsPrn2::CargarDatosForm()
{
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    TClientDataSet* controles = dataset(QStringLiteral("tbControl"));
    TClientDataSet* hijosCtl = dataset(QStringLiteral("tbHijosCtl"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getNovedadDataPyPrenatal"), spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        datos->SetIndexFieldNames(QString());
        datos->Close();
        call->getDataSet(datos);
        auto valores = [this, datos] {
            if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
                datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
                auto hold = FRules->holdForLoad();
                TFormUtil::cargarDataForm(this, datos);
            }
        };
        // The earliest generation shows the record's values before its laboratory
        // results and products load.
        if (primera())
            CargarDetalles(call.client(), valores);
        else {
            CargarDetalles(call.client());
            valores();
        }
    }
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getControlesCpnXIng"), QStringLiteral("THospitalInf"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        // The controls shown stay until the reply is in: a read that fails leaves them.
        call->ExecuteUpdate();
        controles->SetIndexFieldNames(QString());
        controles->Close();
        call->getDataSet(controles, nullptr, QString(), false);
        hijosCtl->Close();
        call->getDataSet(hijosCtl, nullptr, QStringLiteral("ControlH"), false, true);
    }
    if (controles->Active() && controles->FindField(QStringLiteral("controlnro")))
        controles->SetIndexFieldNames(QStringLiteral("controlnro"));
    ActualizarProducto();
    // The earliest generation's columns followed the weeks as they loaded.
    if (!primera())
        ParametrosBiopsicosocial();
    MostrarDatosForm();
    // The stored classes stay; the week's cut points are shown and the risk in its colour.
    CargarEscalaIMC();
    MostarRiesgoEVT();
}

void TfrmClinicalHistoryFormsPrn2::MostrarDatosForm()
{
    TfrmClinicalHistoryFormsPre3::MostrarDatosForm();
    if (primera())
        return;
    // The route and the family support follow the answers shown, as typed ones would.
    MaltratoP1Click();
    SoporteFmPeClick();
}

// ---------------------------------------------------------------- the checks before the save

void TfrmClinicalHistoryFormsPrn2::saveCheckConditions(SaveChecks& AChecks)
{
    TfrmClinicalHistoryFormsPre3::saveCheckConditions(AChecks);
    if (primera())
        return;
    AChecks.when("soporteNo", value("SoporteFmPe") == QLatin1String("NO"));
    for (const auto& a : prn2::kSoporte) {
        auto marcado = [this, stem = a.stem] {
            for (int b = 1; b <= 3; ++b)
                if (value((QByteArray(stem) + QByteArray::number(b)).constData()) == QLatin1String("SI"))
                    return true;
            return false;
        };
        auto descrito = [this, memo = a.memo] { return !value(memo).trimmed().isEmpty(); };
        AChecks.rule(a.definicion, [marcado, descrito] { return marcado() && !descrito(); })
            .rule(a.respuesta, [marcado, descrito] { return descrito() && !marcado(); });
    }
}

void TfrmClinicalHistoryFormsPrn2::ValidarDatosEntrada()
{
    TfrmClinicalHistoryFormsPre3::ValidarDatosEntrada();
    if (!primera())
        ValidarLaboratorio();
}

void TfrmClinicalHistoryFormsPrn2::ValidarLaboratorio()
{
    TClientDataSet* lab = dataset(QStringLiteral("tbLaboratorio"));
    if (!lab->Active() || !lab->FindField(QStringLiteral("Resultado")) || !lab->FindField(QStringLiteral("FechaLab")))
        return;
    const QDate admision = ingresoDate(QStringLiteral("FechaEnt")).date();
    for (lab->First(); !lab->Eof(); lab->Next()) {
        const bool resultado = !lab->FieldByName(QStringLiteral("Resultado"))->AsString().trimmed().isEmpty();
        TField* fecha = lab->FieldByName(QStringLiteral("FechaLab"));
        const QDate dia = fecha->IsNull() ? QDate() : fecha->AsDateTime().date();
        const QString examen = FormHelpers::fieldText(lab, QStringLiteral("NombreProd"));
        if (resultado && !dia.isValid())
            throw AppError(QStringLiteral("No se ha especificado la fecha del resultado para  ") + examen);
        if (resultado && admision.isValid() && dia > admision)
            throw AppError(QStringLiteral("La fecha del resultado para  ") + examen + QStringLiteral(" No puede ser mayor a la actual"));
        if (!resultado && dia.isValid())
            throw AppError(QStringLiteral("Ha indicado fecha pero no ha especificado el resultado para  ") + examen);
    }
    lab->First();
}
