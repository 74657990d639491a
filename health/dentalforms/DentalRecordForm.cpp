#include "health/dentalforms/DentalRecordForm.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/dentalforms/dmDentalFormsUnt.h"
#include "health/dentalforms/odontogram/Odontogram.h"
#include "health/dentalforms/odontogram/OdontogramModel.h"
#include "health/dentalforms/odontogram/OdontogramPanel.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QCheckBox>
#include <QLabel>

namespace {

using FormControls::valueText;

const char* const kSiNo = "SI|NO";

const LayoutRow kAnamnesis[] = {
    {LayoutKind::Page, "tsBasicos", " Anamnesis "},
    {LayoutKind::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {LayoutKind::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 2},
    {LayoutKind::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
    {LayoutKind::Text, "Acompanante", "Acompañante :", nullptr, 1},
    {LayoutKind::Group, "cbAntecedentes", " Antecedentes médicos y odontológicos generales "},
    {LayoutKind::Check, "TratamientoMed", "1. Tratamiento médico actual", nullptr, 11},
    {LayoutKind::Check, "TomaMedicamentos", "2. Toma de medicamentos", nullptr, 11},
    {LayoutKind::Check, "Alergias", "3. Alergías", nullptr, 11},
    {LayoutKind::Check, "Cardiopatias", "4. Cardiopatias", nullptr, 11},
    {LayoutKind::Check, "AlteracionPreArt", "5. Alteración presión arterial", nullptr, 11},
    {LayoutKind::Check, "Embarazo", "6. Embarazo", nullptr, 11},
    {LayoutKind::Check, "Diabetes", "7. Diabetes", nullptr, 11},
    {LayoutKind::Check, "Hepatitis", "8. Hepatitis", nullptr, 11},
    {LayoutKind::Check, "Irradiaciones", "9. Irradiaciones", nullptr, 11},
    {LayoutKind::Check, "Discrasias", "10. Discrasias sanguíneas", nullptr, 11},
    {LayoutKind::Check, "FiebreReumatica", "11. Fiebre reumática", nullptr, 11},
    {LayoutKind::Check, "EnfermedadesRenales", "12. Enfermedades renales", nullptr, 11},
    {LayoutKind::Check, "Inmunosupresion", "13. Inmunosupresión", nullptr, 11},
    {LayoutKind::Check, "TrastornosEmo", "14. Trastorno emocionales", nullptr, 11},
    {LayoutKind::Check, "PatologiaRespira", "15. Patología respiratoria", nullptr, 11},
    {LayoutKind::Check, "TrastornosGastricos", "16. Trastornos gástricos", nullptr, 11},
    {LayoutKind::Check, "Epilepsia", "17. Epilepsia", nullptr, 11},
    {LayoutKind::Check, "Cirugias", "18. Cirugías (incluso orales)", nullptr, 11},
    {LayoutKind::Check, "EnfermedadesOrales", "19. Enfermedades orales", nullptr, 11},
    {LayoutKind::Check, "OtrasAlteraciones", "20. Otras alteraciones", nullptr, 11},
    {LayoutKind::Group, "gbAntecedentesMemo", nullptr},
    {LayoutKind::Memo, "AntecedentesFamiliares", "Antecedentes familiares", nullptr, 11},
    {LayoutKind::Memo, "ObservacionesAntece", "Observaciones (Según número)", nullptr, 11},

};

const LayoutRow kAntecedentes[] = {
    {LayoutKind::Memo, "AntGinecologico", "Ginecológicos :", nullptr, 3},
    {LayoutKind::Memo, "AntQuirurgicos", "Quirúrgicos :", nullptr, 3},
    {LayoutKind::Memo, "AntTransfuncionales", "Transfusionales :", nullptr, 3},
    {LayoutKind::Memo, "AntTraumaticos", "Traumáticos :", nullptr, 3},
    {LayoutKind::Memo, "AntAlergicos", "Alérgicos :", nullptr, 3},
    {LayoutKind::Memo, "AntHospitalizacion", "Hospitalizaciones :", nullptr, 3},
    {LayoutKind::Memo, "AntPatologicos", "Patológicos :", nullptr, 3},
    {LayoutKind::Memo, "AntToxicologicos", "Toxicológicos :", nullptr, 3},
    {LayoutKind::Memo, "AntFamiliares", "Familiares :", nullptr, 3},
    {LayoutKind::Memo, "antFarmacologicos", "Farmacológicos :", nullptr, 4},
    {LayoutKind::Group, "gbCancer", "Antecedentes Cancer :"},
};

// After the shared cancer history.
const LayoutRow kGestacionesExamen[] = {
    {LayoutKind::Group, "gbGestaciones", " Gestaciones "},
    {LayoutKind::Number, "Gestaciones", "Gestaciones :", nullptr, 3, 80, "0", 0, true},
    {LayoutKind::Number, "PartosVivos", "Vivos :", nullptr, 3, 80, "0", 0, true},
    {LayoutKind::Number, "PartosNormal", "Partos Normales :", nullptr, 3, 80, "0"},
    {LayoutKind::Number, "Cesarias", "Cesáreas :", nullptr, 3, 80, "0"},
    {LayoutKind::Number, "Abortos", "Abortos :", nullptr, 3, 80, "0"},
    {LayoutKind::Number, "Ectopicos", "Ectópico :", nullptr, 3, 80, "0"},
    {LayoutKind::Number, "PartosMuertos", "Muertos :", nullptr, 3, 80, "0"},
    {LayoutKind::Number, "Mortinatos", "Mortinatos :", nullptr, 3, 80, "0"},
    {LayoutKind::Number, "Macrosomicos", "Macrosómicos :", nullptr, 3, 80, "0"},

    {LayoutKind::Page, "tsExamen", " Examen Estomatológico "},
    {LayoutKind::Group, "gbTejidoBlando", " Alteraciones Tejidos Blandos "},
    {LayoutKind::Check, "Paladar", "8. Paladar", nullptr, 11},
    {LayoutKind::Check, "Orofaringe", "9. Orofaringe", nullptr, 11},
    {LayoutKind::Check, "Lengua", "10. Lengua", nullptr, 11},
    {LayoutKind::Check, "PisoBoca", "11. Piso de boca", nullptr, 11},
    {LayoutKind::Check, "Rebordes", "12. Rebordes", nullptr, 11},
    {LayoutKind::Check, "GSalivares", "13. G. Salivares", nullptr, 11},
    {LayoutKind::Check, "OtrosBlandoInt", "14. Otros hallazgos", nullptr, 11},
    {LayoutKind::Check, "NingunoBlandoInt", "Ninguno Hallazgo", nullptr, 11},
    {LayoutKind::Group, "pnBlandoExt", nullptr},
    {LayoutKind::Check, "LabioSupeior", "1. Labio superior", nullptr, 11},
    {LayoutKind::Check, "LabioInferior", "2. Labio inferior", nullptr, 11},
    {LayoutKind::Check, "Comisuras", "3. Comisuras", nullptr, 11},
    {LayoutKind::Check, "MucosaOral", "4. Mucosa oral", nullptr, 11},
    {LayoutKind::Check, "SurcosYugales", "5. Surcos yugales", nullptr, 11},
    {LayoutKind::Check, "Frenillos", "6. Frenillos", nullptr, 11},
    {LayoutKind::Check, "OtrosBlandosExt", "7. Otros hallazgos", nullptr, 11},
    {LayoutKind::Check, "NingunoBlandoExt", "Ninguno Hallazgo", nullptr, 11},
    {LayoutKind::Group, "gbOclusion", " ATM. - Oclusión "},
    {LayoutKind::Check, "DolorMuscular", "15. Dolor muscular", nullptr, 11},
    {LayoutKind::Check, "DolorArticular", "16. Dolor articular", nullptr, 11},
    {LayoutKind::Check, "RuidoArticular", "17. Ruido articular", nullptr, 11},
    {LayoutKind::Check, "AlterMov", "18. Alter. mov.", nullptr, 11},
    {LayoutKind::Check, "Maloclusiones", "19. Maloclusiones", nullptr, 11},
    {LayoutKind::Check, "CrecimDesarrollo", "20. Crecim. desarrollo", nullptr, 11},
    {LayoutKind::Check, "OtrosOclusion", "21. Otros hallazgos", nullptr, 11},
    {LayoutKind::Check, "NingunoOclusion", "Ninguno Hallazgo", nullptr, 11},
    {LayoutKind::Group, "gbDentales", " Tejidos Dentales  "},
    {LayoutKind::Check, "CambioForma", "22. Cambio forma", nullptr, 11},
    {LayoutKind::Check, "CambioTamano", "23. Cambio tamaño", nullptr, 11},
    {LayoutKind::Check, "CambioNumero", "24. Cambio número", nullptr, 11},
    {LayoutKind::Check, "CambioColor", "25. Cambio color", nullptr, 11},
    {LayoutKind::Check, "CambioPosicion", "26. Cambio posición", nullptr, 11},
    {LayoutKind::Check, "Impactados", "27. Impactados", nullptr, 11},
    {LayoutKind::Check, "OtrosDentales", "28. Otros hallazgos", nullptr, 11},
    {LayoutKind::Check, "NingunoDentales", "Ninguno Hallazgo", nullptr, 11},
    {LayoutKind::Group, "gbPeriodontal", " Examen Periodontal "},
    {LayoutKind::Check, "Sangrado", "29. Sangrado", nullptr, 11},
    {LayoutKind::Check, "Movilidad", "30. Movilidad", nullptr, 11},
    {LayoutKind::Check, "Racesiones", "31. Recesiones", nullptr, 11},
    {LayoutKind::Check, "BolsaPeriodontal", "32. Bolsa periodontal", nullptr, 11},
    {LayoutKind::Check, "Calculos", "33. Cálculos", nullptr, 11},
    {LayoutKind::Check, "Abceso", "34. Absceso", nullptr, 11},
    {LayoutKind::Check, "Inflamacion", "35. Inflamación", nullptr, 11},
    {LayoutKind::Check, "OtrosPeriodontal", "36. Otros hallazgos", nullptr, 11},
    {LayoutKind::Check, "NingunoPeriodontal", "Ninguno Hallazgo", nullptr, 11},
    {LayoutKind::Group, "gbExamen", " Examen "},
    {LayoutKind::Check, "Vitalidad", "37. Alt. vitalidad", nullptr, 11},
    {LayoutKind::Check, "DolorPercusion", "38. Dolor Percusión", nullptr, 11},
    {LayoutKind::Check, "MovilidadDental", "39. Movilidad dental", nullptr, 11},
    {LayoutKind::Check, "Sensibilidad", "40. Sensibilidad", nullptr, 11},
    {LayoutKind::Check, "Fistula", "41. Fístula", nullptr, 11},
    {LayoutKind::Check, "Dientetralado", "42. Diente rotado", nullptr, 11},
    {LayoutKind::Check, "OtrosExamen", "43. Otros hallazgos", nullptr, 11},
    {LayoutKind::Check, "NingunoExamen", "Ninguno Hallazgo", nullptr, 11},
    {LayoutKind::Group, "gbHabitos", " Hábitos Orales "},
    {LayoutKind::Check, "RespiradorOral", "44. Respirador oral", nullptr, 11},
    {LayoutKind::Check, "SuccionDigital", "45. Succión digital", nullptr, 11},
    {LayoutKind::Check, "LenguaProctatil", "46. Lengua Protráctil", nullptr, 11},
    {LayoutKind::Check, "Queistofagia", "47. Queilofagia", nullptr, 11},
    {LayoutKind::Check, "Fumador", "48. Fumador", nullptr, 11},
    {LayoutKind::Check, "Onicofagia", "49. Onicofagia", nullptr, 11},
    {LayoutKind::Check, "OtrosHabitos", "50. Otros hallazgos", nullptr, 11},
    {LayoutKind::Check, "NingunoHabito", "Ninguno Hallazgo", nullptr, 11},
    {LayoutKind::Group, "gbExamenMemo", nullptr},
    {LayoutKind::Memo, "Otroshallazgos", "Otros hallazgos", nullptr, 11},
    {LayoutKind::Memo, "ObservacionesExamenEst", "Observaciones (Según número)", nullptr, 11},
    {LayoutKind::List, "FluorosisDental", "Presenta Fluorosis dental :", "No=2|Si=1|Riesgo no Evaluado=21", 1},
};

const LayoutRow kAcciones[] = {
    {LayoutKind::Group, "gbAcciones", "Acciones Preventivas"},
    {LayoutKind::Choice, "CharlaHigiene", "¿Ha recibido charlas de higiene oral?", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Text, "FrhigieneOral", "Frecuencia :", nullptr, 1},
    {LayoutKind::Choice, "sepilladoDiario", "¿Practica el cepillado diario?", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Text, "FrSepilladoDiario", "Frecuencia :", nullptr, 1},
    {LayoutKind::Choice, "SedaDental", "¿Usa seda dental?", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Text, "FrSdaDental", "Frecuencia :", nullptr, 1},
    {LayoutKind::Choice, "EnjuagueBucal", "¿Usa enjuague bucal?", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Text, "FrEnjuagueBucal", "Frecuencia :", nullptr, 1},
    {LayoutKind::Choice, "Sellantes", "¿Le han aplicado sellantes?", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Text, "FrSellantes", "Frecuencia :", nullptr, 1},
    {LayoutKind::Choice, "Fluor", "¿Le han aplicado fluor?", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Text, "FrFluor", "Frecuencia :", nullptr, 1},
    {LayoutKind::Memo, "ObservacionPrevencion", "Observaciones :", nullptr, 1},
};

const LayoutRow kIndiceOleary[] = {
    {LayoutKind::Group, "gbIndiceOleary", "Indice O'leary"},
    {LayoutKind::Number, "IndicePlaca", "% Placa", nullptr, 1, 80, "0", 0, true},
    {LayoutKind::Number, "DientesPresentes", "Presentes :", nullptr, 1, 60, "0", 0, true},
    {LayoutKind::Number, "DientesTenidos", "Teñidos :", nullptr, 1, 60, "0", 0, true},
};

const LayoutRow kDiagnostico[] = {
    {LayoutKind::Page, "tsDiagnostico", "Diagnóstico"},
    {LayoutKind::Lookup, "DiagnosticoPpal", "Diagnóstico Principal * :", nullptr, 2, 100},
    {LayoutKind::Label, "NomDiagnosticoPpal", nullptr, nullptr, 2},
    {LayoutKind::Lookup, "DiagnosticoRel1", "Diagnóstico Relacionado 1 :", nullptr, 2, 100},
    {LayoutKind::Label, "NomDiagnosticoRel1", nullptr, nullptr, 2},
    {LayoutKind::Lookup, "DiagnosticoRel2", "Diagnóstico Relacionado 2 :", nullptr, 2, 100},
    {LayoutKind::Label, "NomDiagnosticoRel2", nullptr, nullptr, 2},
    {LayoutKind::Lookup, "DiagnosticoRel3", "Diagnóstico Relacionado 3 :", nullptr, 2, 100},
    {LayoutKind::Label, "NomDiagnosticoRel3", nullptr, nullptr, 2},
    {LayoutKind::List, "TipoDiagnostico", "Tipo Diagnóstico Principal * :",
     "Impresión Diagnóstica=1|Confirmado Nuevo=2|Confirmado Repetido=3", 2},
    {LayoutKind::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
};

} // namespace

namespace DentalRows {
std::span<const LayoutRow> anamnesis() { return kAnamnesis; }
std::span<const LayoutRow> personalHistory() { return kAntecedentes; }
std::span<const LayoutRow> pregnanciesAndExam() { return kGestacionesExamen; }
std::span<const LayoutRow> preventiveActions() { return kAcciones; }
std::span<const LayoutRow> olearyIndex() { return kIndiceOleary; }
std::span<const LayoutRow> diagnosis() { return kDiagnostico; }
} // namespace DentalRows

CareEventSpec dentalRecordSpec(const DentalSpecParts& AParts)
{
    QList<CareResult> abrir{careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                            careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad"))};
    abrir << AParts.chartResults;
    abrir << careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))
          << careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"),
                       QStringLiteral("CausaCod"))
          << careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"),
                       QStringLiteral("Codigo"))
          << careServerTime(QStringLiteral("FechaSys"));
    QList<CareParam> guardar = careRecordSaveParams().list();
    guardar << AParts.chartParams;
    return CareEventSpec{
        .className = AParts.className,
        .caption = QStringLiteral("Consulta Odontología"),
        .library = QStringLiteral("PATIENTADMISSION.BPL"),
        .defaultFormId = AParts.defaultFormId,
        .openMethod = AParts.openMethod,
        .openResults = abrir,
        .loadMethod = QStringLiteral("getNovedadDataForm"),
        .saveMethod = AParts.saveMethod,
        .saveParams = guardar,
        .printMethod = QStringLiteral("getNovedadImpr"),
        .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
        .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))},
        .reportCode = AParts.reportCode,
        .reportDataSets = {{QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                           {QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                           {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                           {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")},
                           {QStringLiteral("Tratamiento"), AParts.reportLines}},
        .lockNoun = QStringLiteral("La Consulta de Odontología"),
        .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
        .hideEditWhenLocked = false,
        .notificationReminder = false,
        .clearDiagnosisLabel = false,
        .rights = careClinicalRights(),
        .diagnoses = careDiagnoses(),
        .historyBar = false,
        .attentionTime = false,
        .registroPage = false,
        .viewSkin = false,
        .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
    };
}

DentalRecordForm::DentalRecordForm(const CareEventSpec& ASpec, QObject* AOwner) : CareEventForm(ASpec, AOwner) {}

DentalRecordForm::~DentalRecordForm() = default;

TdmDentalForms* DentalRecordForm::dm() const
{
    return static_cast<TdmDentalForms*>(dmLocal);
}

ClinicalDataModule* DentalRecordForm::createDataModule()
{
    return new TdmDentalForms(this);
}

void DentalRecordForm::CrearRegistroNuevo()
{
    CareEventForm::CrearRegistroNuevo();
    TClientDataSet* programa = dm()->tbPrograma;
    TClientDataSet* datos = dm()->tbDatosForm;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProgramaPyPIngreso"), spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("Formulario"), spec().className);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadIn);
        call->AddParam(QStringLiteral("ItemId"), FItemId);
        programa->Close();
        call->getDataSet(programa);
        datos->SetIndexFieldNames(QString());
        datos->Close();
        call->getDataSet(datos, nullptr, QStringLiteral("HistoriaData"), false, true);
    }
    auto text = [programa](const char* f) { return FormHelpers::fieldText(programa, QString::fromLatin1(f)); };
    // The programme's diagnosis and codes.
    FormControls::setValue(FormControls::control(this, QStringLiteral("FinalidadConsulta")), text("Finalidad"));
    FormControls::setValue(FormControls::control(this, QStringLiteral("CausaExtConsulta")), text("CausaExt"));
    FormControls::setValue(FormControls::control(this, QStringLiteral("DiagnosticoPpal")), text("Diagnostico"));
    if (auto* nombre = findChild<Label*>(QStringLiteral("NomDiagnosticoPpal")))
        nombre->setText(text("NombreDiag"));
    FormControls::setValue(FormControls::control(this, QStringLiteral("TipoDiagnostico")), text("TipoDiagId"));
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        TFormUtil::cargarDataForm(this, datos);
    }
    if (text("CausaExt").isEmpty())
        FormControls::setValue(FormControls::control(this, QStringLiteral("CausaExtConsulta")), QStringLiteral("15"));
    if (text("Finalidad").isEmpty())
        FormControls::setValue(FormControls::control(this, QStringLiteral("FinalidadConsulta")), QStringLiteral("10"));
}

bool DentalRecordForm::locateDiente(int ADiente)
{
    TClientDataSet* rows = dm()->tbDiente;
    return rows->Active() && rows->Locate(QStringLiteral("DienteId"), ADiente);
}

void DentalRecordForm::ensureDiente(int ADiente)
{
    if (locateDiente(ADiente))
        return;
    TClientDataSet* rows = dm()->tbDiente;
    rows->Append();
    Odontogram::setValue(*rows, "DienteId", ADiente);
    rows->Post();
}

void DentalRecordForm::OlearyClick(int ADiente, const QPoint& APunto)
{
    ensureDiente(ADiente);
    TClientDataSet* rows = dm()->tbDiente;
    OdontogramModel::applyPlaque(*rows, Odontogram::hitTest(APunto, true));
    gpOleary->draw(*rows);
    GenerarCOPSOleary();
}

void DentalRecordForm::showOleary(const Odontogram::Oleary& AIndex)
{
    FormControls::setValue(FormControls::control(this, QStringLiteral("DientesTenidos")), AIndex.tenidos);
    FormControls::setValue(FormControls::control(this, QStringLiteral("DientesPresentes")), AIndex.presentes);
    FormControls::setValue(FormControls::control(this, QStringLiteral("IndicePlaca")), AIndex.indice);
}

void DentalRecordForm::bindHistoria()
{
    acHistoria->setText(QStringLiteral("Histórico de Consultas"));
    acHistoria->setExecuteHandler([this](Action&) {
        StringList params{QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId")),
                          QStringLiteral("ProgPyPId=") + ingresoText(QStringLiteral("ProgPyPId"))};
        OpenNewForm(QStringLiteral("CLINICALRECORDVIEWER.BPL"), QStringLiteral("TfrmClinicalRecordViewerHPyP"), &params, {},
                    true);
    });
}

void DentalRecordForm::ValidarChecks(const char* AContainer, const char* AOtro, QWidget* ANinguno, const char* APage,
                                        const char* AMemo, const char* AOtroMemo, const QString& ANada,
                                        const QString& AMensaje)
{
    if (auto* page = findChild<TabSheet*>(dentalStr(APage)))
        pcAtencion->setActivePage(page);
    bool marcado = false;
    if (QWidget* container = AContainer ? findChild<QWidget*>(dentalStr(AContainer)) : nullptr)
        for (QCheckBox* c : container->findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly))
            if (c != ANinguno && c->isChecked())
                marcado = true;
    auto blank = [this](const char* memo) { return valueText(FormControls::control(this, dentalStr(memo))).trimmed().isEmpty(); };
    if (AMemo && marcado && blank(AMemo))
        RaiseException(FormControls::control(this, dentalStr(AMemo)), AMensaje);
    if (AOtro && valueText(FormControls::control(this, dentalStr(AOtro))) == QLatin1String("SI") && blank(AOtroMemo))
        RaiseException(FormControls::control(this, dentalStr(AOtroMemo)), AMensaje);
    if (auto* ninguno = qobject_cast<QCheckBox*>(ANinguno)) {
        if (!marcado && !ninguno->isChecked())
            RaiseException(ninguno, ANada);
    } else if (auto* marca = qobject_cast<QLabel*>(ANinguno)) {
        if (!marcado && !marca->isHidden() && marca->property("tag").toInt() == 0)
            RaiseException(marca->parentWidget(), ANada);
    }
}

void DentalRecordForm::ValidarEstomatologico(QLabel* AAntecedentes, QLabel* APreventiva)
{
    ValidarChecks("cbAntecedentes", "OtrasAlteraciones", AAntecedentes, "tsBasicos", "ObservacionesAntece",
                  "ObservacionesAntece", QStringLiteral("Favor indicar que se hizo la validación de los antecedentes"),
                  QStringLiteral("Debe especificar una observación de acuerdo al antecedente médico indicado"));
    const struct {
        const char* container;
        const char* otro;
        const char* ninguno;
        const char* nada;
        const char* mensaje;
    } examen[] = {
        {"pnBlandoExt", "OtrosBlandosExt", "NingunoBlandoExt", "Favor indicar que se hizo la validación de Tejidos blandos",
         "Debe especificar una observación de acuerdo al hallazgo en tejidos blandos"},
        {"gbOclusion", "OtrosOclusion", "NingunoOclusion", "Favor indicar que se hizo la validación de ATM. Oclusión",
         "Debe especificar una observación de acuerdo al hallazgo de ATM. Oclusión"},
        {"gbDentales", "OtrosDentales", "NingunoDentales", "Favor indicar que se hizo la validación en Tejidos Dentales",
         "Debe especificar una observación de acuerdo al hallazgo en Tejidos Dentales"},
        {"gbPeriodontal", "OtrosPeriodontal", "NingunoPeriodontal",
         "Favor indicar que se hizo la validación del Examén Peridontal",
         "Debe especificar una observación de acuerdo al hallazgo en Examén Peridontal"},
        {"gbExamen", "OtrosExamen", "NingunoExamen", "Favor indicar que se hizo la validación del Examén",
         "Debe especificar una observación de acuerdo al hallazgo en el Examén"},
        {"gbHabitos", "OtrosHabitos", "NingunoHabito", "Favor indicar que se hizo la validación de los hábitos Orales",
         "Debe especificar una observación de acuerdo al hallazgo en hábitos Orales"},
    };
    for (const auto& e : examen)
        ValidarChecks(e.container, e.otro, findChild<QWidget*>(dentalStr(e.ninguno)), "tsExamen", "ObservacionesExamenEst",
                      "Otroshallazgos", dentalStr(e.nada), dentalStr(e.mensaje));
    // The preventive questions are not direct children of their scroll box: only the mark validates it.
    if (APreventiva)
        ValidarChecks("sbPreventiva", nullptr, APreventiva, "tsPreventiva", nullptr, nullptr,
                  QStringLiteral("Favor indicar que se hizo la validación de la historia clinica Preventiva"), QString());
}

void DentalRecordForm::ValidarDiagnostico()
{
    const struct {
        const char* control;
        const char* message;
    } requeridos[] = {
        {"MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
        {"DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
        {"TipoDiagnostico", "No se ha especificado el Tipo de Diagnóstico"},
    };
    for (const auto& r : requeridos)
        VerificarRequerido(FormControls::control(this, dentalStr(r.control)), dentalStr(r.message));
}

void DentalRecordForm::beforeReportOutput(report::Report& AReport)
{
    // Both charts as they show, each from its own page; the page the user was on comes back.
    QWidget* activa = pcAtencion->ActivePage();
    struct Restore {
        PageControl* pages;
        QWidget* page;
        ~Restore() { pages->setActivePage(page); }
    } restore{pcAtencion, activa};
    pcAtencion->setActivePage(findChild<TabSheet*>(QStringLiteral("tsOdontograma")));
    AReport.setPicture(QStringLiteral("Odontograma"), gpOdontograma->capture());
    pcAtencion->setActivePage(findChild<TabSheet*>(QStringLiteral("tsPreventiva")));
    AReport.setPicture(QStringLiteral("Oleary"), gpOleary->capture());
}
