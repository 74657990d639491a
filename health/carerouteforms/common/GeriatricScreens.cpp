#include "health/carerouteforms/common/GeriatricScreens.h"

#include "health/formengine/scales/GeriatricScales.h"
#include "health/formengine/scales/MinimentalControls.h"
#include "platform/widgets/Editors.h"

#include <QLabel>

namespace {
// The module's sources share one unit in a batch build: this file's names stay in `geri`.
namespace geri {

using K = LayoutKind;
using FormControls::tableText;

const char* const kSiNo = "Si=SI|No=NO";
const char* const kUnoCero = "Si=1|No=0";
const char* const kEducacion =
    "Ninguno=13|Preescolar=1|Básica Primaria=2|Básica Secundaria(Bachillerato Básico)=3|"
    "Media Académica o Clásica(Bachillerato Básico)=4|Media Técnica (Bachillerato Técnico)=5|Normalista=6|"
    "Técnico Profesional=7|Tecnológica=8|Profesional=9|Especializacion=10|Maestría=11|Doctorado=12";

const LayoutRow kBarthel[] = {
    {K::Page, "tsIndiceBarthel", "8. Índice de Barthel"},
    {K::Group, "gbBarthelTitulo", nullptr},
    {K::Label, "lblBarthelTitulo", nullptr, nullptr, 0, 0,
     "Índice de Barthel (Mide la capacidad de una persona para realizar diez actividades de la vida diaria) "},
    {K::Group, "gbBarthel", nullptr},
    {K::Choice, "BrthComer", "1. COMER", "Independiente=10|Necesita ayuda=5|Dependiente=0", 3, 0, nullptr, 3},
    {K::Choice, "BrthBanarse", "2. BAÑARSE", "Independiente=5|Dependiente=0", 3, 0, nullptr, 3},
    {K::Choice, "BrthVestirse", "3. VESTIRSE", "Independiente=10|Necesita ayuda=5|Dependiente=0", 3, 0, nullptr, 3},
    {K::Choice, "BrthAseoPersonal", "4. ASEO PERSONAL", "Independiente=5|Dependiente=0", 3, 0, nullptr, 3},
    {K::Choice, "BrthDeposicion", "5. DEPOSICIÓN", "Continente=10|Accidente ocasional=5|Incontinente=0", 3, 0, nullptr, 3},
    {K::Choice, "BrthMiccion", "6. MICCIÓN", "Continente=10|Accidente ocasional=5|Incontinente=0", 3, 0, nullptr, 3},
    {K::Choice, "BrthUsoRetrete", "7. USO DEL RETRETE", "Independiente=10|Necesita ayuda=5|Dependiente=0", 3, 0, nullptr, 3},
    {K::Choice, "BrthTransladarse", "8. TRANSLADARSE  SILLA/CAMA",
     "Independiente=15|Mínima ayuda= 10|Gran ayuda=5|Dependiente=0", 3, 0, nullptr, 4},
    {K::Choice, "BrthDesplazamiento", "9. DESPLAZAMIENTO", "Independiente=15|Necesita ayuda= 10|Gran ayuda=5|Dependiente=0",
     3, 0, nullptr, 4},
    {K::Choice, "BrthSubirEscaleras", "10. SUBIR  ESCALERAS", "Independiente=10|Necesita ayuda=5|Dependiente=0", 3, 0,
     nullptr, 3},
    {K::Group, "gbBarthelResultado", nullptr},
    {K::Number, "BarthelPuntosTotal", "Puntaje Total :", nullptr, 3, 80, nullptr, 0, true},
    {K::List, "ResultadoBarthel", "Resultado :",
     "Dependencia total =1|Dependencia severa=2|Dependencia moderada=3|Dependencia escasa=4|Independencia =5", 3, 0,
     nullptr, 0, true},
};

const LayoutRow kLindaFried[] = {
    {K::Page, "tsLindaFried", "9. Test Linda Fried"},
    {K::Group, "gbLFPeso", "1. PÉRDIDA INVOLUNTARIA DE PESO"},
    {K::Choice, "LFriedPeso1", "¿En el último año, usted ha perdido más de 5 kg de peso, sin intensión?", kSiNo, 3, 0,
     nullptr, 2},
    {K::Memo, "MLFriedPeso1", nullptr, nullptr, 3, 0, nullptr, 0, true},
    {K::Choice, "LFriedPeso2", "En los últimos 3 meses ha perdido peso sin intención ", kSiNo, 3, 0, nullptr, 2},
    {K::Memo, "MLFriedPeso2", nullptr, nullptr, 3, 0, nullptr, 0, true},
    {K::Choice, "LFriedPeso3", "Índice de masa corporal (peso/talla) es igual o inferior a 21 Kg/m2", kSiNo, 3, 0, nullptr,
     2},
    {K::Number, "LFriedIMC", "IMC :", nullptr, 3, 80, nullptr, 0, true},
    {K::Memo, "MLFriedPeso3", nullptr, nullptr, 3, 0, nullptr, 0, true},
    {K::Group, "gbLFActividad", "2. BAJA ACTIVIDAD FÍSICA "},
    {K::Choice, "LFriedActivFisica1", "¿Hace usted ejercicio frecuente de manera vigorosa?", kSiNo, 3, 0, nullptr, 2},
    {K::Memo, "MLFriedActivFisica1", nullptr, nullptr, 3, 0, nullptr, 0, true},
    {K::Choice, "LFriedActivFisica2", "¿Camina largas distancias de manera frecuente?", kSiNo, 3, 0, nullptr, 2},
    {K::Memo, "MLFriedActivFisica2", nullptr, nullptr, 3, 0, nullptr, 0, true},
    {K::Choice, "LFriedActivFisica3", "¿Camina cortas distancias de manera frecuente?", kSiNo, 3, 0, nullptr, 2},
    {K::Memo, "MLFriedActivFisica3", nullptr, nullptr, 3, 0, nullptr, 0, true},
    {K::Group, "gbLFCansancio", "3. AUTORREPORTE DE CANSANCIO FÍSICO (FÁTIGA O AGOTAMIENTO)"},
    {K::Choice, "LFriedCansancFisico1", "¿Siente usted que vive cansado/a todo el tiempo?", kSiNo, 3, 0, nullptr, 2},
    {K::Memo, "MLFriedCansancFisico1", nullptr, nullptr, 3, 0, nullptr, 0, true},
    {K::Group, "gbLFAgarre", "4. LA DISMINUCIÓN DE LA FUERZA DE AGARARRE"},
    {K::Choice, "LFriedFuAgarre1",
     "(Usar dinamómetro) Fuerza de agarre obtenida en la medición se encuentra en un rango de 0 a 15", kSiNo, 3, 0, nullptr,
     2},
    {K::Memo, "MLFriedFuAgarre1", nullptr, nullptr, 3, 0, nullptr, 0, true},
    {K::Choice, "LFriedFuAgarre2",
     "(La persona debe caminar a ritmo habitual cuatro metros) La velocidad obtenida es menor o igual a 0.8m/seg", kSiNo, 3,
     0, nullptr, 2},
    {K::Number, "LFriedFuAgarreVel", "Vel. (m/seg) :", nullptr, 3, 80, nullptr, 0, false,
     "El trayecto debe medirse centímetros (cinta métrica) y el tiempo en segundos \n(cronometro). En este ítem se "
     "realizan dos mediciones dejando un intervalo de un minuto entre \nellas y se consigna la medida más alta."},
    {K::Choice, "LFriedFuAgarre1a", "Si la persona no completa la prueba, marque la razón de la falla:",
     "Intentó, pero no fue capaz=1|No podía caminar sin ayuda=2|No lo intentó=3|"
     "No lo intentó, la persona se siente insegura=4|La persona no entiende las instrucciones=5|Se negó=6   |"
     "Otra.     Cual:=7",
     3, 0, nullptr, 2},
    {K::Memo, "LFriedFuAgarreOtro", nullptr, nullptr, 3, 0, nullptr, 0, true},
    {K::Group, "gbLFResultado", nullptr},
    {K::Number, "PuntosLindaFried", "Puntos :", nullptr, 3, 80, nullptr, 0, true},
    {K::List, "ResultadoLindaFried", "Resultado :", "RUBUSTO=1|PREFRÁGIL=2|FRÁGIL=3", 3, 0, nullptr, 0, true},
};

const LayoutRow kLawton[] = {
    {K::Page, "LawtonBrody", "10. Escala de Lawton-Brody"},
    {K::Group, "gbLawtonTitulo", nullptr},
    {K::Label, "lblLawtonTitulo", nullptr, nullptr, 0, 0,
     "Escala de Lawton Brody (Mide autonomía física de las personas en las actividades instrumentales de la vida diaria)"},
    {K::Group, "gbLawton", nullptr},
    {K::Choice, "UsoTelefono", "1. CAPACIDAD PARA USAR EL TELÉFONO",
     "Utilizar el teléfono por iniciativa propia=A1|Es capaz de marcar bien algunos números familiares=B1|"
     "Es capaz de contestar el teléfono, pero no marcar=C1|No utiliza el teléfono=D0",
     3, 0, nullptr, 1},
    {K::Choice, "HaceCompras", "2. HACER COMPRAS",
     "Realiza todas las compras independientemente=A1|Realiza independientemente pequeñas compras=B0|"
     "Necesita ir acompañado para realizar cualquier comprar=C0|Totalmente incapaz de comprar =D0",
     3, 0, nullptr, 1},
    {K::Choice, "PreparaComida", "3. PREPARACIÓN DE LA COMIDA",
     "Organiza, prepara y sirve las comidas adecuadas con independencia=A1|"
     "Prepara adecuadamente las comidas si se le proporcionan los ingredientes=B0|"
     "Prepara, calienta y sirve las comidas, pero no siguen una dieta adecuada=C0|"
     "Necesita que le preparen y sirvan las comidas=D0|=",
     3, 0, nullptr, 1},
    {K::Choice, "CuidaCasa", "4. CUIDADO DE LA CASA",
     "Mantiene la casa solo con ayuda ocasional (para trabajos pesados)=A1|"
     "Realiza trabajos ligeros como, lavar los platos o hacer las camas=B1|"
     "Realiza tareas ligeras, pero no puede mantener un adecuado nivel de limpieza=C1|"
     "Necesita ayuda en todas las labores de la casa =D1|No participa en ninguna labor de la casa=E0",
     3, 0, nullptr, 1},
    {K::Choice, "LavaRopa", "5. LAVADO DE LA ROPA",
     "Lava por si solo toda su ropa=A1|Lava por si solo pequeñas prendas=B1|"
     "Todo el lavado de ropa debe ser realizado por otro=C0",
     3, 0, nullptr, 1},
    {K::Choice, "UsaTransporte", "6. USO DE MEDIOS DE TRANSPORTE",
     "Viaja solo, en transporte público o conduce su propio coche=A1|"
     "Es capaz de tomar un taxi, pero no usa otro medio de transporte=B1|"
     "Viaja en trasporte público cuando va acompañado por otra persona=C1|"
     "Utiliza el taxi o el automóvil solo con ayuda de otros=D0|No viaja en absoluto=E0",
     3, 0, nullptr, 1},
    {K::Choice, "ResponsableMedic", "7. RESPONSABILIDAD RESPECTO A SU MEDICACIÓN",
     "Es capaz de tomar su medicación a la hora y dosis correcta=A1|"
     "Toma su medicación si la dosis es preparada previamente=B0|No es capaz de administrarse su medicación=C0",
     3, 0, nullptr, 1},
    {K::Choice, "AsuntosEconomicos", "8. MANEJO DE SUS ASUNTOS ECONÓMICOS",
     "Se encarga de sus asuntos económicos por si solo=A1|"
     "Realiza comprar de cada día, pero necesita ayuda en las grandes comprar y en los bancos=B1|"
     "Incapaz de manejar dinero=C0",
     3, 0, nullptr, 1},
    {K::Group, "gbLawtonResultado", nullptr},
    {K::Number, "PuntosLawton", "Puntaje :", nullptr, 3, 80},
    {K::List, "ResultadoLawton", "Resultado :",
     "Dependencia total =1|Dependencia severa=2|Dependencia moderada=3|Dependencia Ligera=4|Independiente =5", 3, 0,
     nullptr, 0, true},
};

const LayoutRow kMmse[] = {
    {K::Page, "PMinimentalState", "Test Minimental State"},
    {K::Group, "gbMinimDatos", nullptr},
    {K::Number, "MinimEdad", "Edad :", nullptr, 3, 80, nullptr, 0, true},
    {K::List, "MinimNivelEducativo", "Nivel Educativo :", kEducacion, 3, 0, nullptr, 0, true},
    {K::Check, "MinimAlterVisual", "¿ Denota alteración visual evidente?", nullptr, 3},
    {K::Group, "gbOrTemporal", "1. ORIENTACIÓN TEMPORAL"},
    {K::Choice, "MinimAnoEstamos", "¿En qué año estamos?", kUnoCero, 3, 0, nullptr, 2},
    {K::Choice, "MinimMesEstamos", "¿En qué mes?", kUnoCero, 3, 0, nullptr, 2},
    {K::Choice, "MinimDiaEstamos", "¿En qué día?", kUnoCero, 3, 0, nullptr, 2},
    {K::Choice, "MinimFechaEstamos", "¿En qué fecha? (día de la semana)", kUnoCero, 3, 0, nullptr, 2},
    {K::Choice, "MinimHoraEstamos", "¿En qué hora?", kUnoCero, 3, 0, nullptr, 2},
    {K::Number, "PtosOrTemporal", "Puntos :", nullptr, 3, 80, nullptr, 0, true},
    {K::Group, "gbOrEspacial", "2. ORIENTACIÓN ESPACIAL"},
    {K::Choice, "MinimPaisEstamos", "¿En qué País?", kUnoCero, 3, 0, nullptr, 2},
    {K::Choice, "MinimCiudadEstamos", "¿En qué Ciudad?", kUnoCero, 3, 0, nullptr, 2},
    {K::Choice, "MinimDeptoEstamos", "¿En qué Departamento?", kUnoCero, 3, 0, nullptr, 2},
    {K::Choice, "MinimSitioEstamos", "¿En qué Sitio o lugar?", kUnoCero, 3, 0, nullptr, 2},
    {K::Choice, "MinimPisoEstamos", "¿En qué Piso/barrio/vereda?", kUnoCero, 3, 0, nullptr, 2},
    {K::Number, "PtosOrEspacial", "Puntos :", nullptr, 3, 80, nullptr, 0, true},
    {K::Group, "gbMemoria", "3. MEMORIA"},
    {K::Label, "lblMemoriaPalabras", nullptr, nullptr, 0, 0, "CASA, MESA, ÁRBOL"},
    {K::Number, "MemoriaPuntaje", "Puntuación (Max 3) :", nullptr, 3, 80},
    {K::Number, "MemoriaNumEnsayos", "Número de ensayos requeridos :", nullptr, 3, 80},
    {K::Group, "gbAtencionCalculo", "4. ATENCIÓN Y CÁLCULO"},
    {K::Number, "PuntosAtencion", "Puntuación (Max 5) :", nullptr, 3, 80},
    {K::Group, "gbEvocacion", "5. EVOCACIÓN"},
    {K::Number, "PuntosEvocacion", "Puntuación (Max 3) :", nullptr, 3, 80},
    {K::Group, "gbDenominacion", "6. LENGUAJE -DENOMINACIÓN"},
    {K::Number, "puntosDenominacion", "Puntuación (Max 2) :", nullptr, 3, 80},
    {K::Group, "gbRepeticion", "7. LENGUAJE -REPETICIÓN"},
    {K::Label, "lblRepeticionFrase", nullptr, nullptr, 0, 0, "\"En el trigal había cinco perros\""},
    {K::Choice, "LengRepeticion", nullptr, kUnoCero, 3, 0, nullptr, 2},
    {K::Group, "gbOrdenes", "8. LENGUAJE -ÓRDENES"},
    {K::Number, "puntosOrdenes", "Puntuación (Max 3) :", nullptr, 3, 80},
    {K::Group, "gbLectura", "9. LENGUAJE -LECTURA"},
    {K::Label, "lblLecturaFrase", nullptr, nullptr, 0, 0, "“cierre sus ojos”"},
    {K::Choice, "LengLectura", nullptr, kUnoCero, 3, 0, nullptr, 2},
    {K::Group, "gbEscritura", "10. LENGUAJE -ESCRITURA"},
    {K::Choice, "LengEscritura", nullptr, kUnoCero, 3, 0, nullptr, 2},
    {K::Group, "gbCopia", "11. LENGUAJE -COPIA"},
    {K::Choice, "LengCopia", nullptr, kUnoCero, 3, 0, nullptr, 2},
    {K::Group, "gbMinimResultado", nullptr},
    {K::Number, "MinimPuntajeTotal", "Puntaje total :", nullptr, 3, 80, nullptr, 0, true},
    {K::Label, "LblResultadoTest"},
};

const LayoutRow kMmseSummary[] = {
    {K::Group, "GMinimentalState", "Test Minimental State"},
    {K::Number, "PuntosMinimentalState", "Puntaje :", nullptr, 3, 80, nullptr, 0, true},
    {K::Label, "LblPuntosMinimentalState"},
};

const LayoutRow kCopd[] = {
    {K::Group, "gbFactoresEPOC", "Factores de riesgo para EPOC"},
    {K::Choice, "FactoresRiesgoEPOC", "Factores de riesgo para EPOC :", kSiNo, 3, 0, nullptr, 2, true},
    {K::Choice, "TosMayoriaDias", "¿Tose muchas veces la mayoría de los días?", kSiNo, 3, 0, nullptr, 2, true},
    {K::Choice, "FlemaMayoriaDias", "¿Tiene flemas o mocos la mayoría de los días?", kSiNo, 3, 0, nullptr, 2, true},
    {K::Choice, "FaltaAire", "¿Se queda sin aire más fácilmente que otras personas de su edad?", kSiNo, 3, 0, nullptr, 2,
     true},
    {K::Choice, "MayorCuarenta", "¿Es mayor de 40 años?", kSiNo, 3, 0, nullptr, 2, true},
    {K::Choice, "FumaActualmte", "¿Es Ex Fumador?", kSiNo, 3, 0, nullptr, 2, true},
    {K::Label, "lblEPOCNota", nullptr, nullptr, 0, 0,
     "Si contestó, SI a tres o más de las anteriores preguntas, la persona es sospechosa para EPOC y debe ser derivado "
     "para manejo y realizarse una prueba simple de respición, llamada espirometria."},
    {K::Choice, "ResultRiesgoEPOC", "Resultado Test factores de riesgo para EPOC :", "Negativo=N|Positivo=P", 3, 0, nullptr,
     2, true},
};

} // namespace geri
} // namespace

namespace GeriatricLayout {
std::span<const LayoutRow> barthelPage() { return geri::kBarthel; }
std::span<const LayoutRow> lindaFriedPage() { return geri::kLindaFried; }
std::span<const LayoutRow> lawtonPage() { return geri::kLawton; }
std::span<const LayoutRow> mmsePage() { return geri::kMmse; }
std::span<const LayoutRow> mmseSummary() { return geri::kMmseSummary; }
std::span<const LayoutRow> copdGroup() { return geri::kCopd; }
} // namespace GeriatricLayout

// ---------------------------------------------------------------- binding

GeriatricScreens::GeriatricScreens(QWidget* form, Options options) : QObject(form), m_form(form), m_options(options) {}

QWidget* GeriatricScreens::ctl(const char* name) const { return FormControls::control(m_form, QString::fromUtf8(name)); }
QString GeriatricScreens::value(const char* name) const { return FormControls::valueText(ctl(name)); }

double GeriatricScreens::number(const char* name) const
{
    double v = 0;
    return FormControls::numberValue(ctl(name), v) ? v : 0;
}

void GeriatricScreens::setEnabledWithLabel(const char* name, bool enabled)
{
    QWidget* w = ctl(name);
    w->setEnabled(enabled);
    if (QLabel* label = FormControls::labelOf(w))
        label->setEnabled(enabled);
}

void GeriatricScreens::onChange(const char* name, void (GeriatricScreens::*run)())
{
    FormControls::onChange(ctl(name), this, [this, run] {
        if (m_holds == 0)
            (this->*run)();
    });
}

LoadHold GeriatricScreens::holdForLoad()
{
    return LoadHold(this, m_holds, [this] { applyStates(); });
}

void GeriatricScreens::applyStates()
{
    if (!m_options.oldAge)
        return;
    const bool tabaco = value("AntToxTabaco") == QLatin1String("SI");
    for (const char* name : {"NumCigarriilloDiarios", "AnosCosumeCigarri", "FactoresRiesgoEPOC"})
        setEnabledWithLabel(name, tabaco);
    if (QLabel* label = FormControls::labelOf(ctl("NumPaqueteAnoCigarri")))
        label->setEnabled(tabaco);
    const bool open = CopdRisk::questionsOpen(value("FactoresRiesgoEPOC"));
    for (const char* q : GeriatricLayout::kCopdQuestions)
        setEnabledWithLabel(q, open);
}

void GeriatricScreens::bind()
{
    for (const char* item : GeriatricLayout::kBarthelItems)
        onChange(item, &GeriatricScreens::PuntajeBarthel);
    for (const char* item : GeriatricLayout::kLawtonItems)
        onChange(item, &GeriatricScreens::CalculaLawtonBrody);
    if (!m_options.oldAge)
        return;

    for (const QString& name : MinimentalControls::triggers())
        onChange(name.toUtf8().constData(), &GeriatricScreens::CalculaMinimental);
    MinimentalControls::guardTypedItems(m_form);
    // The schooling of the patient's data, by its position in the same list.
    QWidget* nivel = ctl("NivelEducativo");
    FormControls::onChange(nivel, this, [this, nivel] {
        auto* from = qobject_cast<ImageComboBox*>(nivel);
        auto* to = qobject_cast<ImageComboBox*>(ctl("MinimNivelEducativo"));
        if (from && to)
            to->setItemIndex(from->ItemIndex());
    });

    for (const char* q : GeriatricLayout::kFriedQuestions)
        onChange(q, &GeriatricScreens::CalculaLindaFried);

    onChange("FactoresRiesgoEPOC", &GeriatricScreens::CalculaRiesgoEPOC);
    for (const char* q : GeriatricLayout::kCopdQuestions)
        onChange(q, &GeriatricScreens::CalculaRiesgoEPOC);
    onChange("AntToxTabaco", &GeriatricScreens::AntToxTabacoClick);
    applyStates();
}

void GeriatricScreens::CalculaMinimental()
{
    for (const char* label : {"LblResultadoTest", "LblPuntosMinimentalState"})
        FormControls::setValue(ctl(label), QVariant());
    const Mmse::Result r = Mmse::score(MinimentalControls::read(m_form));
    MinimentalControls::write(m_form, r);
    // The summary of the page that holds the instruments' results.
    FormControls::setValue(ctl("PuntosMinimentalState"), double(r.total));
    FormControls::setValue(ctl("LblPuntosMinimentalState"), r.text);
}

void GeriatricScreens::CalculaLindaFried()
{
    auto* klass = qobject_cast<ImageComboBox*>(ctl("ResultadoLindaFried"));
    klass->setItemIndex(-1);
    std::array<QString, LindaFried::kQuestions> answers;
    for (size_t i = 0; i < answers.size(); ++i)
        answers[i] = value(GeriatricLayout::kFriedQuestions[i]);
    const ScaleResult r = LindaFried::score(answers);
    if (!r.valid)
        return;
    FormControls::setValue(ctl("PuntosLindaFried"), r.score);
    klass->setItemIndex(r.klass);
}

void GeriatricScreens::CalculaLawtonBrody()
{
    std::array<QString, LawtonBrody::kItems> codes;
    for (size_t i = 0; i < codes.size(); ++i)
        codes[i] = value(GeriatricLayout::kLawtonItems[i]);
    const ScaleResult r = LawtonBrody::score(codes, m_sexo == QLatin1String("M"));
    FormControls::setValue(ctl("PuntosLawton"), r.score);
    qobject_cast<ImageComboBox*>(ctl("ResultadoLawton"))->setItemIndex(r.klass);
    if (m_options.summaries && r.klass >= 0)
        FormControls::setValue(ctl("DatoGrid2"), scaleSummary(int(r.score), r.label));
}

void GeriatricScreens::PuntajeBarthel()
{
    std::array<QString, Barthel::kItems> codes;
    for (size_t i = 0; i < codes.size(); ++i)
        codes[i] = value(GeriatricLayout::kBarthelItems[i]);
    const ScaleResult r = Barthel::score(codes);
    FormControls::setValue(ctl("BarthelPuntosTotal"), r.score);
    qobject_cast<ImageComboBox*>(ctl("ResultadoBarthel"))->setItemIndex(r.klass);
    if (m_options.summaries && r.klass >= 0)
        FormControls::setValue(ctl("DatoGrid1"), scaleSummary(int(r.score), r.label));
}

void GeriatricScreens::CalculaRiesgoEPOC()
{
    const bool open = CopdRisk::questionsOpen(value("FactoresRiesgoEPOC"));
    std::array<QString, CopdRisk::kQuestions> answers;
    for (size_t i = 0; i < answers.size(); ++i) {
        const char* q = GeriatricLayout::kCopdQuestions[i];
        // Closing the questions keeps their answers.
        setEnabledWithLabel(q, open);
        answers[i] = value(q);
    }
    FormControls::setValue(ctl("ResultRiesgoEPOC"), CopdRisk::result(answers));
}

void GeriatricScreens::AntToxTabacoClick()
{
    const bool tabaco = value("AntToxTabaco") == QLatin1String("SI");
    for (const char* name : {"NumCigarriilloDiarios", "AnosCosumeCigarri", "FactoresRiesgoEPOC"})
        setEnabledWithLabel(name, tabaco);
    if (QLabel* label = FormControls::labelOf(ctl("NumPaqueteAnoCigarri")))
        label->setEnabled(tabaco);
    if (tabaco)
        return;
    const bool wasAnswered = !value("FactoresRiesgoEPOC").isEmpty();
    FormControls::setValue(ctl("FactoresRiesgoEPOC"), QVariant());
    // An unanswered gate changes nothing by itself: the result is worked out here.
    if (!wasAnswered)
        CalculaRiesgoEPOC();
}
