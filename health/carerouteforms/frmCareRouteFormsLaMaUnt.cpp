#include "health/carerouteforms/frmCareRouteFormsLaMaUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "health/carerouteforms/CareRouteFormsForms.h"
#include "health/carerouteforms/dmCareRouteFormsUnt.h"
#include "health/common/AgeMath.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/PrenatalChecks.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/scales/Anthropometry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"

#include <QLabel>

#include <algorithm>

TfrmBase* newTfrmCareRouteFormsLaMa(QObject* AOwner) { return new TfrmCareRouteFormsLaMa(AOwner); }

// The module builds as one unit: the record's tables stay in `lama`.
namespace lama {

using K = LayoutKind;
using MaternalRecord::Datasets;

const CareRouteTexts kTextos{.className = "TfrmCareRouteFormsLaMa",
                             .caption = "Lactancia Materna",
                             .defaultFormId = 163,
                             .openMethod = "getParamsFormPyPrenatal",
                             .loadMethod = "getNovedadDataPyPrenatal",
                             .saveMethod = "guardarNovedadPyPrenatal",
                             .reportCode = "CAREROUTEFORMSLMAT",
                             .editLibrary = "PREVENTIONFORMS.BPL",
                             .lockNoun = "Control Prenatal",
                             .focusControl = "MotivoConsulta",
                             .autosave = false};

const CareRouteMember kMiembro{.ecoMapaTab = "7. EcoMapa",
                               .fieldRules = false,
                               .carryOver = true,
                               .programmeOfItem = false,
                               .labChecked = false};

const Datasets kImpresos[] = {{"Ingreso", "tbIngreso"}, {"Novedad", "tbNovedad"}, {"Atencion", "tbAtencion"},
                              {"Empresa", "tbEmpresa"}};

const SaveCheck kMotivo[] = {
    {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
};
// The prenatal vital signs but the weight for height; the patient without her family; the
// coding without the sexual health.
std::vector<SaveCheck> signos()
{
    std::vector<SaveCheck> out;
    for (const SaveCheck& c : PrenatalChecks::vitalSigns())
        if (qstrcmp(c.control, "PesoTalla") != 0)
            out.push_back(c);
    return out;
}
const std::vector<SaveCheck> kSignos = signos();
const std::vector<SaveCheck> kChecks = joinChecks(
    {kMotivo, kSignos, patientAndFamilyChecks().first(3), PrenatalChecks::sexualHealthAndCoding().subspan(4)});

#define LAMA_MEMO(name, caption) {K::Memo, name, caption, nullptr, 1}
#define LAMA_UP(name, caption) {K::UpperText, name, caption, nullptr, 1}
#define LAMA_SINO(name, caption) {K::Choice, name, caption, "Si=SI|No=NO", 3, 0, nullptr, 2}
#define LAMA_COPIA(name, caption) {K::Text, name, caption, nullptr, 6, 80, nullptr, 0, true}
#define LAMA_FLAG(name, caption) {K::Flag, name, caption, nullptr, 1, 0, nullptr, 0, true}
#define LAMA_EDAD(edad, sexo) {K::Label, edad, "Edad :"}, {K::Label, sexo, "Sexo :"}

const LayoutRow kPropias[] = {
    {K::Page, "tsAnamnesis", "2. Anamnesis"},
    {K::Date, "consejerialactancia", "Fecha de  consejería en lactancia materna:", nullptr, 1},
    {K::Choice, "TipoAlimenta", "Alimentación con :", "Lactancia Materna=LM|Leche de Fómula=LF", 1, 0, nullptr, 2},
    {K::Group, "gbLactancia", "Alimentación con Lactancia Materna"},
    LAMA_MEMO("NecesPract", "Necesidades Sobre la Práctica de la Lactancia Materna :"),
    LAMA_MEMO("PrepPrenatal", "Preparación Prenatal Para la Lactancia Materna :"),
    LAMA_MEMO("MomentoInicio", "Momento de Inicio de la Lactancia Materna :"),
    LAMA_MEMO("IngestaFormula", "Ingesta de Leche de Fórmula Antes del Egreso Hospitalario :"),
    LAMA_MEMO("FecuenciaAlim", "Frecuencia de la Alimentación :"),
    LAMA_MEMO("PosturaMadreNino", "Postura de la Madre y del Niño :"),
    LAMA_MEMO("AgarreSuccion", "Agarre y Succión :"),
    LAMA_MEMO("ReconoceHamb", "Reconocimiento de Hambre y Saciedad del Bebé :"),
    LAMA_MEMO("Orina", "Frecuencia y Características de Orina :"),
    LAMA_MEMO("Deposicion", "Frecuencia y Características de Deposición :"),
    LAMA_MEMO("AlimDifLecheM", "Administración de Otros Alimentos Diferentes a la Leche Materna :"),
    LAMA_MEMO("ExtraccionLeche", "Extracción, Conservación y Transporte de la Leche :"),
    LAMA_MEMO("AlimentaMadre", "Alimentación de la Madre :"),
    LAMA_MEMO("CuidadoSeno", "Cuidado de los Senos :"),
    LAMA_MEMO("InconvenientesLact", "Inconvenientes con Lactancia :"),
    LAMA_MEMO("PlanLactan", "Planes para Continuar con la Lactancia en Caso de Retorno a los Estudios o Trabajo :"),
    LAMA_MEMO("Inquietudes", "Inquietudes :"),
    LAMA_MEMO("Expectativas", "Expectativas de la Madre y la Familia Frente a la Lactancia Materna :"),
    LAMA_MEMO("OfreceIform", "Se Ofrece Información Sobre la Existencia de Bancos de Leche Humana, Extracción, Donación y "
                             "Continuación de la Lactancia Materna"),
    LAMA_MEMO("ObservacionLactm", "Observaciones :"),
    {K::Group, "gbFormula", "Alimentación con Leche de Fórmula"},
    LAMA_MEMO("TipoLechForm", "Tipo Leche :"),
    LAMA_MEMO("FrecAlimLechForm", "Frecuencia Alimentación :"),
    LAMA_MEMO("CantLechForm", "Cantidad :"),
    LAMA_MEMO("ModoPrepLechForm", "Modo de Preparación :"),
    LAMA_MEMO("AdminLechForm", "Administración de la Leche de Fórmula :"),
    LAMA_MEMO("ObservacionLechform", "Observaciones :"),
    {K::Group, "gbComplementaria", "Alimentación Complementaria"},
    LAMA_MEMO("OfreceAlimNoLech", "Ofrecimiento de alimentos o bebidas diferentes a la leche :"),
    {K::Choice, "RiesgEnfAlim", "¿Se identifica factores de riesgo para enfermedades transmitidas por alimentos?",
     "Si=S|No=N", 1, 0, nullptr, 2},
    {K::Group, "gbLiquidos", "¿Durante el día de ayer o anoche ha recibido alguno de los siguientes líquidos?  :"},
    {K::Check, "RecibioAgua", "Agua", nullptr, 3},
    {K::Check, "RecibioJugo", "Jugo", nullptr, 3},
    {K::Check, "RecibioTe", "Té", nullptr, 3},
    {K::Check, "RecibioAromatica", "Agua aromática", nullptr, 3},
    LAMA_SINO("RecibioLecheF", "¿Durante el día de ayer o anche recibió leche de fórmula? :"),
    LAMA_SINO("RecibioOtrLeche",
              "¿Durante el día de ayer o anoche recibió leche (vaca, cabra…) líquida, en polvo, fresca o en bolsa? :"),
    LAMA_SINO("RecibioOtrosAl",
              "¿Durante el día de ayer o anoche recibió algún alimento como sopa espesa, puré, papilla o seco?  :"),

    {K::Page, "tsExamen", "3. Examen Físico"},
    {K::Group, "gbSignos", " Signos Vitales "},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80},
    {K::Number, "Talla", "Talla (cms) * :", nullptr, 6, 80},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 6, 80, nullptr, 0, true},
    {K::Number, "Temperatura", "Temperatura (c°) * :", nullptr, 6, 80},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 6, 80},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 6, 80},
    {K::Number, "PresionArtS", "Presión Arterial Sístole :", nullptr, 6, 80},
    {K::Number, "PresionArtD", "Presión Arterial Diástole :", nullptr, 6, 80},
    {K::Number, "PerimetroCefalico", "Perímetro Cefálico :", nullptr, 6, 80},
    {K::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 1},
    {K::Group, "gbMamas", "Valoración de las Mamas"},
    LAMA_UP("AspectoM", "Aspecto :"),
    LAMA_UP("ColorM", "Color :"),
    LAMA_UP("DolorM", "Presencia de Dolor :"),
    LAMA_UP("CongestionM", "Congestión :"),
    LAMA_UP("InfeccionM", "Signos que Sugieran Infección :"),
    LAMA_MEMO("ValoracionGinecologica", "Valoración Ginecológica :"),

    {K::Page, "tsVigilancia", " 4. Vigilancia Nutricional "},
    {K::Group, "gbPesoTalla", "Peso para la Talla(P/T)"},
    LAMA_COPIA("PesoPT", "Peso :"),
    LAMA_COPIA("TallaPT", "Talla :"),
    LAMA_EDAD("lbEdad", "lbSexo"),
    LAMA_FLAG("PTRg8", "> +3"), LAMA_FLAG("ClasPTRg8", "Obesidad"),
    LAMA_FLAG("PTRg7", "> +2 a ≤ +3"), LAMA_FLAG("ClasPTRg7", "Sobrepeso"),
    LAMA_FLAG("PTRg6", "> +1 a ≤ +2"), LAMA_FLAG("ClasPTRg6", "Riesgo de Sobrepeso"),
    LAMA_FLAG("PTRg45", "≥ -1 a ≤ +1"), LAMA_FLAG("ClasPTRg45", "Peso adecuado para la talla"),
    LAMA_FLAG("PTRg3", "≥ -2 a < -1"), LAMA_FLAG("ClasPTRg3", "Riesgo de desnutrición Aguda"),
    LAMA_FLAG("PTRg2", "< -2 a ≥ -3"), LAMA_FLAG("ClasPTRg2", "Desnutrición Aguda Moderada*"),
    LAMA_FLAG("PTRg1", "< -3"), LAMA_FLAG("ClasPTRg1", "Desnutrición Aguda Severa*"),
    {K::Group, "gbIMCEdad", "IMC para la Edad(IMC/E)"},
    LAMA_COPIA("IMCE", "IMC :"),
    LAMA_EDAD("lbEdadIMCE", "lbSexoIMCE"),
    {K::Group, "pnIMCMenor5", nullptr},
    LAMA_FLAG("IMCRg7", "> +3"), LAMA_FLAG("ClasIMCRg7", "Obesidad"),
    LAMA_FLAG("IMCRg6", "> +2 a ≤ +3"), LAMA_FLAG("ClasIMCRg6", "Sobrepeso"),
    LAMA_FLAG("IMCRg5", "> +1 a ≤ +2"), LAMA_FLAG("ClasIMCRg5", "Riesgo de Sobrepeso"),
    LAMA_FLAG("IMCRg4", "≤ +1"), LAMA_FLAG("ClasIMCRg4", "No Aplica (Verificar con P/T)"),
    {K::Group, "pnIMC5a17", nullptr},
    LAMA_FLAG("IMCRg5a17", "> +2"), LAMA_FLAG("ClasIMCRg5a17", "Obesidad"),
    LAMA_FLAG("IMCRg4a17", "> +1 a ≤ +2"), LAMA_FLAG("ClasIMCRg4a17", "Sobrepeso"),
    LAMA_FLAG("IMCRg3a17", "> -1 a ≤ +1"), LAMA_FLAG("ClasIMCRg3a17", "IMC Adecuado para la Edad"),
    LAMA_FLAG("IMCRg2a17", "≥ -2 a < -1"), LAMA_FLAG("ClasIMCRg2a17", "Riesgo de Delgadez"),
    LAMA_FLAG("IMCRg1a17", "< -2"), LAMA_FLAG("ClasIMCRg1a17", "Delgadez"),
    {K::Group, "pnIMCMayor18", nullptr},
    LAMA_FLAG("IMCRg6Mayor18", "≥ +40"), LAMA_FLAG("ClasIMCRg6Mayor18", "Obesidad Grado III"),
    LAMA_FLAG("IMCRg5Mayor18", "+35 a +39,9"), LAMA_FLAG("ClasIMCRg5Mayor18", "Obesidad Grado II"),
    LAMA_FLAG("IMCRg4Mayor18", "+30 a +34,9"), LAMA_FLAG("ClasIMCRg4Mayor18", "Obesidad Grado I"),
    LAMA_FLAG("IMCRg3Mayor18", "≥ 25 < +30"), LAMA_FLAG("ClasIMCRg3Mayor18", "Sobrepeso"),
    LAMA_FLAG("IMCRg2Mayor18", "≥ 18,5 < +25"), LAMA_FLAG("ClasIMCRg2Mayor18", "Normal"),
    LAMA_FLAG("IMCRg1Mayor18", "< +18,5"), LAMA_FLAG("ClasIMCRg1Mayor18", "Delgadez"),
    {K::Group, "gbTallaEdad", "Talla para la Edad(T/E)"},
    LAMA_COPIA("TallaTE", "Talla :"),
    LAMA_EDAD("lbEdadTE", "lbSexoTE"),
    LAMA_FLAG("TERg3", "≥ -1"), LAMA_FLAG("ClasTERg3", "Talla Adecuada para la Edad"),
    LAMA_FLAG("TERg2", "≥ -2 a < -1"), LAMA_FLAG("ClasTERg2", "Riesgo de Talla Baja"),
    LAMA_FLAG("TERg1", "< -2"), LAMA_FLAG("ClasTERg1", "Talla Baja para la edad o Retraso en Talla"),
    {K::Group, "gbPerimetroEdad", "Perimetro cefálico para la Edad(PC/E)  menores de 5 años"},
    LAMA_COPIA("PerimetroCef", "Perímetro Cefálico :"),
    LAMA_EDAD("lbEdadPCE", "lbSexoPCE"),
    LAMA_FLAG("PCERg3", "≥ +2"), LAMA_FLAG("ClasPCERg3", "Factor de Riesgo para el Neurodesarrollo"),
    LAMA_FLAG("PCERg2", "≥ -2 a ≤ 2"), LAMA_FLAG("ClasPCERg2", "Normal"),
    LAMA_FLAG("PCERg1", "< -2"), LAMA_FLAG("ClasPCERg1", "Factor de Riesgo para el Neurodesarrollo"),
    {K::Group, "gbPesoEdad", "Peso para la Edad P/E menores de 5 años"},
    LAMA_COPIA("PesoPE", "Peso :"),
    LAMA_EDAD("lbEdadPE", "lbSexoPE"),
    LAMA_FLAG("PERg4", "> +1"), LAMA_FLAG("ClasPERg4", "No Aplica (Verificar con IMC\\E)"),
    LAMA_FLAG("PERg3", "≥ -1 a ≤ +1"), LAMA_FLAG("ClasPERg3", "Peso Adecuado para la Edad"),
    LAMA_FLAG("PERg2", "≥ -2 a < -1"), LAMA_FLAG("ClasPERg2", "Riesgo de Desnutrición Global"),
    LAMA_FLAG("PERg1", "< -2"), LAMA_FLAG("ClasPERg1", "Desnutrición Global"),

    {K::Page, "tsInformacion", "5. Información Salud"},
    {K::Memo, "Importancia", nullptr, nullptr, 1},
    {K::Memo, "Extraccion", nullptr, nullptr, 1},
    {K::Memo, "Cuidado", nullptr, nullptr, 1},
    {K::Memo, "Estrategias", nullptr, nullptr, 1},
    {K::Memo, "Problemas", nullptr, nullptr, 1},
    {K::Memo, "Momento", nullptr, nullptr, 1},

    {K::Page, "tsPlan", "6. Plan de Acción de Consulta"},
    {K::Group, "gbPlanIntegral", "Plan integral de cuidado primario"},
    LAMA_UP("ImpLactanciaM", "Implementación Efectiva de la Práctica de Lactancia Materna :"),
    LAMA_UP("ConsMedicaRes", "Consulta Médica Resolutiva :"),
    LAMA_UP("ValoracionInteg", "Consulta para la Valoración Integral en Salud de la Niña o Niño :"),
    LAMA_UP("EducacionPInf", "Educación en Salud Grupal para la Primera Infancia :"),
    LAMA_UP("Vacunacion", "Vacunación :"),
    LAMA_UP("RIASGrupos", "RIAS en Salud de Grupos de Riesgo o Servicios Resolutivos :"),
    LAMA_UP("IntervencionPIC", "Intervenciones del PIC :"),
    LAMA_UP("ServSociales", "Servicios Sociales :"),
    LAMA_MEMO("Intervenciones", " Intervenciones a Realizar :"),
    {K::Group, "gbConsultasEducativas", "Consultas educativas"},
    {K::Check, "ConsuEducaInd", "Educación individual en Salud", nullptr, 3},
    {K::Check, "ConsuEducaGrup", "Educación grupal en salud", nullptr, 3},
    {K::Check, "ConsuEducaFami", "Educación en salud dirigida a la familia", nullptr, 3},

};

const LayoutRow kEcomapa[] = {
    // The ecomap's text, kept as it is with the record.
    {K::Label, "ecomapa", nullptr, nullptr, 3},
};

#undef LAMA_EDAD
#undef LAMA_FLAG
#undef LAMA_COPIA
#undef LAMA_SINO
#undef LAMA_UP
#undef LAMA_MEMO

const std::vector<LayoutRow> kPaginas =
    joinRows({MaternalRecord::basicDataPage(), kPropias, MaternalRecord::diagnosisPage(), kEcomapa});
const LayoutChange kCambios[] = {
    {LayoutOp::Change, "tsDiagnostico", {.kind = K::Page, .name = nullptr, .caption = "8. Diagnóstico "}},
};

const MaternalRecord::PlanMemo kInformacion[] = {
    {1, "Importancia", "Importancia y beneficios de la lactancia materna para la madre y el bebé sobre otras formas de alimentación"},
    {2, "Extraccion", "Extracción, conservación, transporte de la lactancia materna"},
    {3, "Cuidado", "Cuidado de las mamas"},
    {4, "Estrategias", "Estrategias que pueden apoyar la lactancia materna como el Banco de Leche Humana"},
    {5, "Problemas", "Los problemas que se pueden presentar relacionados con la lactancia materna y cómo manejarlos"},
    {6, "Momento", "Momento adecuado de inicio de la alimentación complementaria y forma de hacerlo"},
};

const char* const kPanelesIMC[] = {"pnIMCMenor5", "pnIMC5a17", "pnIMCMayor18"};

const CareEventSpec kSpec = MaternalRecord::prenatalSpec(kTextos, kChecks, false, {}, kImpresos);

} // namespace lama

TfrmCareRouteFormsLaMa::TfrmCareRouteFormsLaMa(QObject* AOwner) : MaternalRecordForm(lama::kSpec, lama::kMiembro, AOwner)
{
    buildPages(RecordLayout(lama::kPaginas, lama::kCambios));
    ctl("ecomapa")->hide();
    buildPlanMemos("tsInformacion", lama::kInformacion);
    for (const char* name : {"Peso", "Talla", "TallaTE"})
        FormControls::onChange(ctl(name), this, [this] {
            if (calculando())
                PesoPropertiesEditValueChanged();
        });
    FormControls::onChange(ctl("PerimetroCefalico"), this, [this] {
        if (calculando())
            PerimetroCefalicoPropertiesEditValueChanged();
    });
    bindHistory(MaternalRecord::companionRules(), false);
}

void TfrmCareRouteFormsLaMa::afterOpeningCall()
{
    MaternalRecordForm::afterOpeningCall();
    FEdadAA = ingresoText(QStringLiteral("EdadAA")).toInt();
    FSexoMF = ingresoText(QStringLiteral("SexoMF"));
    FEdadMM = 0;
    const QDateTime nac = ingresoDate(QStringLiteral("FechaNac"));
    const QDateTime ent = ingresoDate(QStringLiteral("FechaEnt"));
    // Whole months of 30.4375 days, as every clinical form counts the curves' age.
    if (nac.isValid() && ent.isValid())
        FEdadMM = std::max(0, AgeMath::monthsBetween(nac, ent));
    OcultarPanelesIMC();
}

void TfrmCareRouteFormsLaMa::CrearRegistroNuevo()
{
    MaternalRecordForm::CrearRegistroNuevo();
    FormControls::setValue(ctl("consejerialactancia"), fechaSys());
}

void TfrmCareRouteFormsLaMa::MostrarDatosForm()
{
    MaternalRecordForm::MostrarDatosForm();
    const QString meses = QString::number(FEdadMM) + QStringLiteral(" Meses");
    const QString sexo = ingresoText(QStringLiteral("SexoCalc"));
    for (const char* name : {"lbEdad", "lbEdadTE", "lbEdadIMCE", "lbEdadPCE", "lbEdadPE"})
        FormControls::setValue(ctl(name), meses);
    for (const char* name : {"lbSexo", "lbSexoTE", "lbSexoIMCE", "lbSexoPCE", "lbSexoPE"})
        FormControls::setValue(ctl(name), sexo);
}

void TfrmCareRouteFormsLaMa::OcultarPanelesIMC()
{
    const char* shown = FEdadAA < 5 ? "pnIMCMenor5" : FEdadAA <= 17 ? "pnIMC5a17" : "pnIMCMayor18";
    for (const char* name : lama::kPanelesIMC)
        ctl(name)->setVisible(qstrcmp(name, shown) == 0);
}

bool TfrmCareRouteFormsLaMa::cargarCurvas()
{
    TClientDataSet* curvas = dmCareRoute()->tbParamsGrf;
    if (!FCurvas && !FSexoMF.isEmpty()) {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getParamsGrafCyDxSexoMF"), spec().serverClass);
        call->AddParam(QStringLiteral("Sexo"), FSexoMF);
        curvas->Close();
        call->getDataSet(curvas);
        // Loaded once, when the server answered: a failed load is asked again on the next measure.
        FCurvas = true;
    }
    return curvas->Active() && !curvas->IsEmpty();
}

namespace lama {

// The marks this record shows: it has no pregnancy classes.
void mostrar(QWidget* form, Anthropometry::Marks marks)
{
    std::erase_if(marks, [](const Anthropometry::Mark& m) {
        return m.table && m.table->indicator == GrowthIndicator::BmiForGestation;
    });
    Anthropometry::show(form, marks);
}

} // namespace lama

void TfrmCareRouteFormsLaMa::PesoPropertiesEditValueChanged()
{
    // The copies written below run this again: once is enough.
    if (FCalculando)
        return;
    FCalculando = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{FCalculando};
    CalcularIMC();
    const double peso = numero("Peso");
    const double talla = numero("Talla");
    for (const auto& [copia, fuente] : {std::pair{"PesoPT", "Peso"}, std::pair{"TallaPT", "Talla"}, std::pair{"TallaTE", "Talla"},
                                        std::pair{"PesoPE", "Peso"}, std::pair{"IMCE", "IMC"}})
        FormControls::setValue(ctl(copia), FormControls::valueText(ctl(fuente)));
    const bool curvas = peso > 0 && talla > 0 && cargarCurvas();
    const Anthropometry::Patient p{.months = FEdadMM, .years = FEdadAA};
    lama::mostrar(this, Anthropometry::classifyMeasures(curvas ? dmCareRoute()->tbParamsGrf : nullptr, p, peso, talla,
                                                        numero("IMC")));
}

void TfrmCareRouteFormsLaMa::PerimetroCefalicoPropertiesEditValueChanged()
{
    const double perimetro = numero("PerimetroCefalico");
    FormControls::setValue(ctl("PerimetroCef"), FormControls::valueText(ctl("PerimetroCefalico")));
    const bool curvas = perimetro > 0 && cargarCurvas();
    const Anthropometry::Patient p{.months = FEdadMM, .years = FEdadAA};
    lama::mostrar(this, Anthropometry::classifyHead(curvas ? dmCareRoute()->tbParamsGrf : nullptr, p, perimetro));
}
