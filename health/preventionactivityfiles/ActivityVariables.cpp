#include "health/preventionactivityfiles/ActivityVariables.h"

#include <QHash>

namespace ActivityVariables {

namespace {

// Label and entry of a field in Resolution 4505 and, where it reads otherwise, in 202
// (nullptr: as in 4505). An entry is a list of tokens joined by "|": a kind ("date",
// "number", "number:<format>", "number4", "text", "display", "rotext", "patient", "none"),
// "disabled", a code list ("educ", "tabaco"), a code family ("@yesno", "@dose:1-3"), an
// item ("3=No") or a recurring code (0, 21, 21r, 22, 999).
struct Row {
    const char* label;
    const char* entry;
    const char* label202 = nullptr;
    const char* entry202 = nullptr;
};

#define SUPPLY "@supply|21r|0"
#define DEV "0|@desarrollo|21"

const Row kRows[kCampos] = {
    {"Tipo de registro", "display"},
    {"Consecutivo", "display"},
    {"Código habilitación IPS", "display"},
    {"Tipo Identificación", "@doc", nullptr, "@doc|@doc202|disabled"},
    {"Identificación", "patient"},
    {"1. Apellido", "rotext"},
    {"2. Apellido", "rotext"},
    {"1. Nombre", "rotext"},
    {"2. Nombre", "rotext"},
    {"Fecha Nacimiento", "date", nullptr, "date|disabled"},
    {"Sexo", "M=Masculino|F=Femenino", nullptr, "M=Masculino|F=Femenino|disabled"},
    {"Pertenencia Étnica", "@etnia", nullptr, "@etnia|disabled"},
    {"Ocupación", "none"},
    {"Nivel Educativo", "educ", nullptr, "educ|disabled"},
    {"Gestación", "@yesno|0|21"},
    {"Sífilis Gestacional o Congénita",
     "3=No|1=Si es mujer con sífilis gestacional|2=Si es recién nacido con sífilis congénita|0|21"},
    {"HTA Inducida por la Gestación", "@yesno|0|21", "Resultado de la prueba minimental-State",
     "4=Sospecha de deterioro cognoscitivo|5=Normal|0|21"},
    {"Hipotiroidismo Congénito", "@yesno|0|21"},
    {"Sintomático Respiratorio", "@yesno|21"},
    {"Tuberculosis Multidrogoresistente", "@yesno|0|21", "Consumo de tabaco", "tabaco"},
    {"Lepra", "3=No|1=Paucibacilar|2=Multibacilar|21", "Lepra", "21"},
    {"Obesidad o Desnutrición", "3=No|1=Si es Obesidad|2=Si es Desnutrición Proteico Calórica|21",
     "Obesidad o Desnutrición Proteico Calórica"},
    {"Víctima de maltrato", "3=No|1=Si es Mujer víctima del maltrato|2=Si es Menor víctima del maltrato|0|21",
     "Resultado Tacto rectal", "0=No|4=Próstata anormal|5=Próstata normal|21"},
    {"Víctima de violencia sexual", "@yesno|21", "Ácido fólico preconcepcional", "@yesno|0|21"},
    {"Infecciones de transmisión sexual", "@yesno|21",
     "Resultado prueba de sangre oculta en materia fecal (tamizaje Ca de colon)",
     "0|4=Positivo|5=Negativo|6=No es posible determinar el resultado|21"},
    {"Enfermedad mental",
     "7=No|1=Si el diagnóstico es Ansiedad|2=Si el diagnóstico es Depresión|3=Si el diagnóstico es esquizofrenia|"
     "4=Si el diagnóstico es Déficit de atención por Hiperactividad|5=Si el diagnóstico es consumo Sustancias "
     "Psicoactivas|6=Si el diagnóstico es Trastorno del Ánimo Bipolar|21",
     "Enfermedad mental", "21"},
    {"Cáncer de cérvix", "@yesno|0|21", "Cáncer de cérvix", "0"},
    {"Cáncer de seno", "@yesno|21", "Agudeza visual lejana ojo izquierdo", "0|@visual|21"},
    {"Fluorosis dental", "@yesno|21", "Agudeza visual lejana ojo derecho", "0|@visual|21"},
    {"Fecha del Peso", "date"},
    {"Peso en kilogramos", "number4"},
    {"Fecha de la talla", "date"},
    {"Talla en centímetros", "number"},
    {"Fecha probable de Parto", "date"},
    {"Edad gestacional al nacer", "number", "Código país", "number:###"},
    {"BCG", "@dose:1-1|22|@noadm|0", "Clasificación del riesgo gestacional", "0|4=Alto riesgo|5=Bajo riesgo|21"},
    {"Hepatitis B menores de 1 año", "@dose:1-1|@noadm|22|0", "Resultado de colonoscopia tamizaje",
     "0|3=Hallazgos sugestivos de proceso preneoplasico|4=Hallazgos sugestivos de proceso neoplasico|"
     "5=Colonoscopia normal|6=Otros hallazgos|21"},
    {"Pentavalente", "@dose:1-3|22|@noadm|0", "Resultado de tamizaje auditivo neonatal", "0|4=No pasó|5=Pasó|21"},
    {"Polio", "@dose:1-5|22|@noadm|0", "Resultado de tamizaje visual neonatal", "0|4=Alterado|5=Normal|21"},
    {"DPT menores de 5 años", "@dose:4-5|22|@noadm|0", "DPT menores de 5 años", "0"},
    {"Rotavirus", "@dose:1-2|22|@noadm|0", "Resultado Tamizaje VALE", "0|4=Falla|5=Pasa|21"},
    {"Neumococo", "@dose:1-3|22|@noadm|0", "Neumococo", "0"},
    {"Influenza niños", "1=Una Dosis|2=Dos Dosis|3=Tres Dosis Anual|22|@noadm|0", "Resultado Hepatitis C",
     "0|4=Reactivo|5=No reactivo|21"},
    {"Fiebre amarilla niños de 1 año", "@dose:1-1|22|@noadm|0",
     "Resultado Escala Abreviada de Desarrollo área de motricidad gruesa", DEV},
    {"Hepatitis A", "@dose:1-1|22|@noadm|0", "Resultado Escala Abreviada de Desarrollo área de motricidad finoauditiva",
     DEV},
    {"Triple viral niños", "@dose:1-2|22|@noadm|0", "Resultado Escala Abreviada de Desarrollo área de persona social",
     DEV},
    {"Virus del papiloma humano (VPH)", "@dose:1-3|@noadm|0|22",
     "Resultado Escala Abreviada de Desarrollo área de motricidad audición lenguaje", DEV},
    {"TD/TT Mujeres edad fértil", "@dose:1-5|22|@noadm|0",
     "Tratamiento ablativo o de escisión posterior a la realización técnica de Inspección Visual",
     "0|6=Sí, se realizó tratamiento ablativo|7=Sí, se realizó tratamiento de escisión|8=Sí, se realizó tratamiento "
     "homologable a ablativo o de escisión|9=No se realizó ablación ni escisión, ni tratamiento homogable, se requiere "
     "de otro procedimiento.|10=No se realizo ablación ni escisión por otras razones|21r"},
    {"Control de placa bacteriana", "@noperfu|1=Si – 1ra vez en el año|2=Si – 2da vez en el año|22|0",
     "Resultado Tamización con oximetría pre y post ductal", "0|4=Alterado|21|5=Normal"},
    {"Fecha atención parto o cesárea", "date"},
    {"Fecha salida de la atención del parto o cesárea", "date"},
    {"Fecha de consejería en Lactancia materna", "date"},
    {"Control recién nacido", "date", "Fecha de consulta de valoracion integral", "date"},
    {"Planificación familiar Primera vez", "date", "Fecha de atención en salud para la asesoría en anticoncepción", "date"},
    {"Suministro de método anticonceptivo", "@contra|@supplyno|0|21=Riesgo No Evaluado"},
    {"Fecha suministro de método anticonceptivo", "date"},
    {"Control Prenatal de Primera vez", "date", "Primera consulta prenatal", "date"},
    {"Nro de Control Prenatal", "number", "Resultado de glicemia basal", "number:#,##0.0"},
    {"Último control Prenatal", "date", "Último control prenatal de seguimiento", "date"},
    {"Suministro de ácido fólico en el último control Prenatal", SUPPLY,
     "Suministro de Ácido Fólico en el Último Control Prenatal reportado"},
    {"Suministro de sulfato ferroso en el último control Prenatal", SUPPLY,
     "Suministro de sulfato ferroso en el último control Prenatal reportado"},
    {"Suministro de carbonato de calcio en el último control Prenatal", SUPPLY,
     "Suministro de carbonato de calcio en el último control Prenatal reportado"},
    {"Valoración de la Agudeza Visual", "date"},
    {"Consulta por Oftalmología", "date", "Fecha tamizaje VALE", "date"},
    {"Fecha Dx Desnutrición Proteico Calórica", "date", "Fecha del tacto rectal", "date"},
    {"Consulta Mujer o menor Víctima del Maltrato", "date", "Fecha Tamización con oximetría pre y post ductal", "date"},
    {"Consulta Víctimas de violencia Sexual", "date", "Fecha de realizacion colonoscopia tamizaje", "date"},
    {"Consulta Nutrición", "date", "Fecha de la prueba de sangre oculta en materia fecal (tamizaje Ca de colon)", "date"},
    {"Consulta de Psicología", "date"},
    {"Consulta de Crecimiento y Desarrollo Primera vez", "date", "Fecha de tamizaje auditivo neonatal", "date"},
    {"Suministro de Vitamina A en la última consulta del menor de 10 años", SUPPLY,
     "Suministro de fortificación casera en la primera Infancia (6 a 23 meses)"},
    {"Suministro de Sulfato ferroso en la última consulta del menor de 10 años", SUPPLY,
     "Suministro de Vitamina A en la primera Infancia (24 a 60 meses)"},
    {"Consulta de Joven Primera vez", "date", "Fecha de toma LDL", "date"},
    {"Consulta de Adulto Primera vez", "date", "Fecha de toma PSA", "date"},
    {"Preservativos entregados a pacientes con ITS", "number", nullptr, "0"},
    {"Asesoría Pre test Elisa para VIH", "date", "Fecha de tamizaje visual neonatal", "date"},
    {"Asesoría Pos test Elisa para VIH", "date", "Fecha de atencion en salud bucal por profesional en odontologia", "date"},
    {"Paciente con diagnóstico de: - Ansiedad - Depresión - Esquizofrenia - Déficit de atención - Consumo de SPA y "
     "Bipolaridad recibió atención en los últimos 6 meses por equipo interdisciplinario completo",
     "1=En proceso de atención|2=Si recibió la atención por equipo Interdisciplinario Completo|@atencion|22|0",
     "Suministro de hierro en la primera infancia (24 a 59 meses)", "@supply|21r"},
    {"Fecha Antígeno de Superficie Hepatitis B en Gestantes", "date",
     "Fecha Antígeno de Superficie Hepatitis B en Población general", "date"},
    {"Resultado Antígeno de Superficie Hepatitis B en Gestantes", "1=Negativo|2=Positivo|22|0",
     "Resultado Antígeno de Superficie Hepatitis B en Población general", "0|4=Reactivo|5=No reactivo|21"},
    {"Fecha Serología para Sífilis", "date", "Fecha de prueba de tamizaje para sífilis", "date"},
    {"Resultado Serología para Sífilis", "1=No Reactiva|2=Reactiva|22|0", "Resultado de prueba de tamizaje para Sífilis",
     "4=Positivo|5=Negativo|21|0"},
    {"Fecha de Toma de Elisa para VIH", "date", "Fecha de toma de prueba para VIH", "date"},
    {"Resultado Elisa para VIH", "1=Negativo|2=Positivo|22|0", "Resultado de la prueba para VIH",
     "4=Reactivo|5=No reactivo|21|0"},
    {"Fecha TSH Neonatal", "date"},
    {"Resultado de TSH Neonatal", "1=Normal|2=Anormal|22|0", nullptr, "0|21|4=Alterado|5=Normal"},
    {"Tamizaje Cáncer de Cuello Uterino",
     "1=Citología cervico uterina|2=ADN – VPH|3=Técnica de inspección Visual|@noperf|22|0", nullptr,
     "1=Citología cervico uterina|2=ADN – VPH|3=Técnica de inspección Visual|@noperf|21|0|"
     "4=ADN-VPH y Citología cérvico uterina"},
    {"Citología Cervico Uterina", "date", "Fecha de Tamizaje Cáncer de Cuello Uterino", "date"},
    {"Resultados Citología x Bethesda", "@bethesda|999|0", "Resultados tamizaje de cáncer de cuello uterino",
     "0|@bethesda|19=Positivo|20=Negativo|21"},
    {"Calidad Muestra Citología", "@calidad|999|0"},
    {"Código de habilitación IPS donde se toma la citología CervicoUterina", "text",
     "Código de habilitación IPS donde se toma Tamizaje de cáncerde cuello uterino", "text"},
    {"Fecha Colposcopia", "date"},
    {"Código de habilitación IPS donde se toma Colposcopia", "text", "Resultado de LDL", "text"},
    {"Fecha Biopsia Cervical", "date"},
    {"Resultado de Biopsia Cervical", "@biopsiac|999|0", nullptr, "@biopsiac|21"},
    {"Código de habilitación IPS donde se toma Biopsia Cervical", "text", "Resultado de HDL", "text"},
    {"Fecha Mamografía", "date"},
    {"Resultado Mamografía", "@mamo|0|21"},
    {"Código de habilitación IPS donde se toma la Mamografía", "text", "Resultado de trigliceridos", "text"},
    {"Fecha Toma Biopsia Seno", "date", "Fecha Toma Biopsia de mama", "date"},
    {"Fecha Resultado Biopsia Seno", "date"},
    {"Biopsia Seno por BACAF", "@biopsiam|0|21", "Resultado Biopsia de Mama"},
    {"Código Habilitación IPS donde se toma Biopsia Seno", "text", "COP por persona", "text"},
    {"Fecha toma de Hemoglobina", "date"},
    {"Hemoglobina", "number", nullptr, "number:###.##"},
    {"Fecha de la toma de Glicemia Basal", "date"},
    {"Fecha Creatinina", "date"},
    {"Creatinina", "number", nullptr, "number:#,##0.0"},
    {"Fecha Hemoglobina Glicosilada", "date", "Fecha Preservativos entregados a pacientes con ITS", "date"},
    {"Hemoglobina Glicosilada", "number", "Reporte PSA", "number:#,##0.0"},
    {"Fecha toma de Microalbuminuria", "date", "Fecha de toma de tamizaje de Hepatitis C", "date"},
    {"Fecha toma de HDL", "date"},
    {"Fecha toma de Baciloscopia", "date", "Fecha Toma de Baciloscopia de Diagnóstico", "date"},
    {"Baciloscopia de Diagnóstico", "4=No|1=Negativa|2=Positiva|3=En Proceso|22", nullptr,
     "4=No|1=Negativa|2=Positiva|3=En Proceso|21"},
    {"Tratamiento para Hipotiroidismo Congénito", "@treat|22|0", "Clasificación del riesgo cardiovascular",
     "4=Alto|5=Bajo|6=Moderado|21|0"},
    {"Tratamiento Sífilis Gestacional", "@treat|22|0", nullptr, "0"},
    {"Tratamiento Sífilis Congénita", "@treat|22|0", nullptr, "0"},
    {"Tratamiento para Lepra", "0|@treatel|22", "Clasificación de riesgo metabólico", "0|4=Alto|5=Bajo|6=Moderado|21"},
    {"Fecha terminación Tratamiento Leishmaniasis", "date", "Triglicéridos", "date"},
};

#undef SUPPLY
#undef DEV

using Items = QList<std::pair<QString, QString>>;

const char* const kDosis[] = {"Una Dosis", "Dos Dosis", "Tres Dosis", "Cuatro Dosis", "Cinco Dosis"};

Items withReasons(const char* AStem, const char* ATradicion, const char* AWho, bool AContact)
{
    const QString stem = QString::fromUtf8(AStem);
    Items out{{QStringLiteral("16"), stem + QString::fromUtf8(ATradicion)},
              {QStringLiteral("17"), stem + QString::fromUtf8("por una Condición de Salud")},
              {QStringLiteral("18"), stem + QStringLiteral("por Negación ") + QString::fromUtf8(AWho)}};
    if (AContact)
        out.append({QStringLiteral("19"), stem + QStringLiteral("por tener datos de contacto ") + QString::fromUtf8(AWho)
                                               + QStringLiteral(" no actualizados")});
    out.append({QStringLiteral("20"), stem + QStringLiteral("por otras razones")});
    return out;
}

Items treatment(const QString& AWhat)
{
    return {{QStringLiteral("1"), QStringLiteral("Si recibe ") + AWhat + QStringLiteral(" pero aún no ha terminado")},
            {QStringLiteral("2"), QStringLiteral("Si recibió ") + AWhat + QStringLiteral(" y ya lo terminó")},
            {QStringLiteral("16"), QStringLiteral("No recibió ") + AWhat + QStringLiteral(" por tener una tradición que se lo impide")},
            {QStringLiteral("17"), QStringLiteral("No recibió ") + AWhat + QStringLiteral(" por una condición de salud que se lo impide")},
            {QStringLiteral("18"), QStringLiteral("No recibió ") + AWhat + QStringLiteral(" por negación del usuario")},
            {QStringLiteral("19"), QStringLiteral("No recibió ") + AWhat
                                       + QStringLiteral(" por que los datos de contacto del usuario no se encuentran actualizados")},
            {QStringLiteral("20"), QStringLiteral("No recibió ") + AWhat + QStringLiteral(" por otras razones")}};
}

Items numbered(std::initializer_list<const char*> ATexts, int AFirst = 1)
{
    Items out;
    int code = AFirst;
    for (const char* t : ATexts)
        out.append({QString::number(code++), QString::fromUtf8(t)});
    return out;
}

Items coded(std::initializer_list<std::pair<const char*, const char*>> AItems)
{
    Items out;
    for (const auto& [code, text] : AItems)
        out.append({QString::fromLatin1(code), QString::fromUtf8(text)});
    return out;
}

Items family(const QString& AName)
{
    if (AName == QLatin1String("yesno"))
        return numbered({"Si", "No"});
    if (AName == QLatin1String("noadm"))
        return withReasons("No se administra ", "por una Tradición", "del usuario", true);
    if (AName == QLatin1String("supply") || AName == QLatin1String("supplyno")) {
        Items out = withReasons("No se suministra ", "por una Tradición", "de la usuaria", false);
        if (AName == QLatin1String("supply"))
            out.prepend({QStringLiteral("1"), QStringLiteral("Si se suministra")});
        return out;
    }
    if (AName == QLatin1String("noperf"))
        return withReasons("No se realiza ", "por una Tradición", "de la usuaria", true);
    if (AName == QLatin1String("noperfu"))
        return withReasons("No se realiza ", "por una Tradición", "del usuario", true);
    if (AName == QLatin1String("treat"))
        return treatment(QStringLiteral("tratamiento"));
    if (AName == QLatin1String("treatel"))
        return treatment(QStringLiteral("el tratamiento"));
    if (AName == QLatin1String("atencion"))
        return treatment(QString::fromUtf8("atención")).mid(2);
    if (AName.startsWith(QLatin1String("dose:"))) {
        const QStringList range = AName.mid(5).split(QLatin1Char('-'));
        Items out;
        for (int d = range.value(0).toInt(); d >= 1 && d <= range.value(1).toInt() && d <= 5; ++d)
            out.append({QString::number(d), QString::fromUtf8(kDosis[d - 1])});
        return out;
    }
    if (AName == QLatin1String("doc"))
        return coded({{"RC", "Registro Civil"}, {"TI", "Tarjeta de Identidad"}, {"CE", "Cedula de Extranjeria"},
                      {"CC", "Cedula de Ciudadania"}, {"PA", "Pasaporte"}, {"MS", "Menor Sin Identificación"},
                      {"AS", "Adulto Sin Identificación"}, {"CD", "Carnet Diplomático"}, {"NV", "Certificado Nacido Vivo"}});
    if (AName == QLatin1String("doc202"))
        return coded({{"PE", "Permiso Especial de Permanencia"}, {"PT", "Permiso por Protección Temporal"},
                      {"NU", "N.U.I.P."}, {"SC", "Salvoconducto"}});
    if (AName == QLatin1String("etnia"))
        return numbered({"Indigena", "ROM(gitano)", "Raizal(Archipielago de San Andres y Providencia)",
                         "Palenquero de San Basilio", "Negro(a),Mulato(a),Afrocolombiano(a) o Afro descendiente",
                         "Ninguno de los anteriores"});
    if (AName == QLatin1String("bethesda"))
        return numbered(
            {"ASC-US (células escamosas atípicas de significado indeterminado)",
             "ASC-H (células escamosas atípicas, de significado indeterminado sugestivo de LEI de alto grado)",
             "Lesión intraepitelial escamosa (LEI) de bajo grado- HPV (NIC I) (LEI BG)",
             "Lesión intraepitelial escamosa (LEI) de alto grado (NIC II-III CA INSITU) (LEI AG)",
             "Lesión intraepitelial escamosa de alto grado sospechosa de infiltración.",
             "Carcinoma de células escamosas (escamocelular)", "Células endocervicales atípicas sin ningún otro significado.",
             "Células endometriales atípicas sin ningún otro significado.",
             "Células glandulares atípicas sin ningún otro significado.",
             "Células endocervicales atípicas sospechosas de neoplasia.",
             "Células endometriales atípicas sospechosas de neoplasia.", "Células glandulares atípicas sospechosas de neoplasia.",
             "Adenocarcinoma endocervical in situ.", "Adenocarcinoma endocervical.", "Adenocarcinoma endometrial.",
             "Otras neoplasias", "Negativa para lesión intraepitelial o neoplasia.", "Inadecuada para lectura."});
    if (AName == QLatin1String("biopsiac"))
        return numbered({"Negativo para Neoplasia", "Infección por VPH", "NIC de Bajo Grado - NIC I",
                         "NIC de Alto Grado: NIC II - NIC III", "Neoplasia Microinfiltrante: Escamocelular o Adenocarcinoma",
                         "Neoplasia Infiltrante: Escamocelular o Adenocarcinoma"});
    if (AName == QLatin1String("mamo"))
        return numbered({"BIRADS 0: Necesidad de Nuevo Estudio Imagenológico o Mamograma previo para evaluación",
                         "BIRADS 1: Negativo", "BIRADS 2: Hallazgos Benignos", "BIRADS 3: Probablemente Benignos",
                         "BIRADS 4: Anormalidad Sospechosa", "BIRADS 5: Altamente Sospechoso de Malignidad",
                         "BIRADS 6: Malignidad por Biopsia conocida"});
    if (AName == QLatin1String("biopsiam"))
        return numbered({"Benigna", "Atípica (Indeterminada)", "Malignidad Sospechosa/Probable", "Maligna", "No Satisfactoria"});
    if (AName == QLatin1String("calidad"))
        return numbered({"Satisfactoria Zona de Transformación Presente", "Satisfactoria Zona de Transformación Ausente",
                         "Insatisfactoria", "Rechazada"});
    if (AName == QLatin1String("contra"))
        return numbered({"Dispositivo Intrauterino", "Dispositivo Intrauterino y Barrera", "Implante Subdérmico",
                         "Implante Subdérmico y Barrera", "Oral", "Oral y Barrera", "Inyectable Mensual",
                         "Inyectable Mensual y Barrera", "Inyectable Trimestral", "Inyectable Trimestral y Barrera",
                         "Emergencia", "Emergencia y Barrera", "Esterilización", "Esterilización y Barrera", "Barrera"});
    if (AName == QLatin1String("visual"))
        return numbered({"Menor o igual a 20/20 normal", "Entre 20/25 y 20/40", "Mayor o igual de 20/50 hasta 1200 anormal",
                         "Cuenta dedos", "Percepcion de bultos", "Proyecion y percepcion de luz", "No percibe luz"},
                        3);
    if (AName == QLatin1String("desarrollo"))
        return numbered({"Sospecha de problemas de desarrollo", "Riesgo de problemas de desarrollo",
                         "Desarrollo esperado para la edad"},
                        3);
    return {};
}

// The recurring codes and their texts.
bool recurring(const QString& AToken, std::pair<QString, QString>& AItem)
{
    static const QHash<QString, std::pair<QString, QString>> kCodes{
        {QStringLiteral("0"), {QStringLiteral("0"), QStringLiteral("No aplica")}},
        {QStringLiteral("21"), {QStringLiteral("21"), QStringLiteral("Riesgo no evaluado")}},
        {QStringLiteral("21r"), {QStringLiteral("21"), QStringLiteral("Registro no evaluado")}},
        {QStringLiteral("22"), {QStringLiteral("22"), QStringLiteral("Sin dato")}},
        {QStringLiteral("999"), {QStringLiteral("999"), QStringLiteral("Sin Dato")}},
    };
    const auto it = kCodes.constFind(AToken);
    if (it == kCodes.constEnd())
        return false;
    AItem = *it;
    return true;
}

} // namespace

Entry parseEntry(const QString& AText)
{
    Entry e;
    bool list = false;
    for (const QString& token : AText.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        std::pair<QString, QString> item;
        if (token == QLatin1String("date"))
            e.kind = EntryKind::Date;
        else if (token == QLatin1String("number") || token.startsWith(QLatin1String("number:"))) {
            e.kind = EntryKind::Number;
            e.format = token.mid(7);
        } else if (token == QLatin1String("number4")) {
            e.kind = EntryKind::Number;
            e.decimals = 4;
        } else if (token == QLatin1String("text"))
            e.kind = EntryKind::Text;
        else if (token == QLatin1String("display"))
            e.kind = EntryKind::Display;
        else if (token == QLatin1String("rotext"))
            e.kind = EntryKind::ReadOnlyText;
        else if (token == QLatin1String("patient"))
            e.kind = EntryKind::Patient;
        else if (token == QLatin1String("none"))
            e.kind = EntryKind::None;
        else if (token == QLatin1String("disabled"))
            e.disabled = true;
        else if (token == QLatin1String("educ") || token == QLatin1String("tabaco")) {
            e.source = token;
            list = true;
        } else if (token.startsWith(QLatin1Char('@'))) {
            e.items << family(token.mid(1));
            list = true;
        } else if (recurring(token, item)) {
            e.items << item;
            list = true;
        } else if (const qsizetype eq = token.indexOf(QLatin1Char('=')); eq > 0) {
            e.items.append({token.left(eq), token.mid(eq + 1)});
            list = true;
        }
    }
    if (list)
        e.kind = EntryKind::List;
    return e;
}

QString fieldName(int AField)
{
    switch (AField) {
    case kPeriodo:
        return QStringLiteral("PeriodoId");
    case kOcupacion:
        return QStringLiteral("CodigoOcup");
    case kEntidad:
        return QStringLiteral("CodigoFdo");
    case kIMC:
        return QStringLiteral("IMC");
    default:
        return QStringLiteral("Campo") + QString::number(AField);
    }
}

QString label(Resolution ARes, int AField)
{
    switch (AField) {
    case kPeriodo:
        return QStringLiteral("Periodo");
    case kOcupacion:
        return QString::fromUtf8("Ocupación");
    case kEntidad:
        return QStringLiteral("E.P.S Usuario");
    case kIMC:
        return QStringLiteral("IMC");
    default:
        break;
    }
    if (AField < 0 || AField >= kCampos)
        return QString();
    const Row& r = kRows[AField];
    return QString::fromUtf8(ARes == Resolution::R202 && r.label202 ? r.label202 : r.label);
}

Entry entry(Resolution ARes, int AField)
{
    switch (AField) {
    case kPeriodo:
    case kIMC:
        return {.kind = EntryKind::Number};
    case kOcupacion:
    case kEntidad:
        return {.kind = EntryKind::Text};
    default:
        break;
    }
    if (AField < 0 || AField >= kCampos)
        return {};
    const Row& r = kRows[AField];
    return parseEntry(QString::fromUtf8(ARes == Resolution::R202 && r.entry202 ? r.entry202 : r.entry));
}

namespace {

// A group's boxes from "29*,30,B,31*": a field number, P, O, E or B, "*" for the
// cut-date check, "^<label>" where this box names the field otherwise and "~<entry>"
// where it reads it otherwise.
QList<Box> boxes(const char* AList)
{
    QList<Box> out;
    for (QString token : QString::fromUtf8(AList).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        Box b{0};
        if (const qsizetype tilde = token.indexOf(QLatin1Char('~')); tilde > 0) {
            b.entryOverride = token.mid(tilde + 1);
            token = token.left(tilde);
        }
        if (const qsizetype caret = token.indexOf(QLatin1Char('^')); caret > 0) {
            b.labelOverride = token.mid(caret + 1);
            token = token.left(caret);
        }
        if (token.endsWith(QLatin1Char('*'))) {
            b.cutDate = true;
            token.chop(1);
        }
        token = token.trimmed();
        if (token == QLatin1String("P"))
            b.field = kPeriodo;
        else if (token == QLatin1String("O"))
            b.field = kOcupacion;
        else if (token == QLatin1String("E"))
            b.field = kEntidad;
        else if (token == QLatin1String("B"))
            b.field = kIMC;
        else
            b.field = token.toInt();
        out.append(b);
    }
    return out;
}

struct GroupRow {
    const char* page;
    const char* title;
    const char* boxes4505;   // nullptr: the group is not on this resolution's page
    const char* boxes202;
};

struct PageRow {
    const char* name;
    const char* caption;
    bool promotion;
};

const PageRow kPages[] = {
    {"tsIdentificacion", "Identificación", false},
    {"tsInteresPublico", "Interes Público", false},
    {"tsAdulto", " Adulto ", true},
    {"tsAgudezaVisual", " Agudeza Visual ", true},
    {"tsCancer", " CAC y Cáncer de Seno ", true},
    {"tsPrenatal", " Control Prenatal ", true},
    {"tsCyD", " C y D", true},
    {"tsJoven", " Joven ", true},
    {"tsOdontologia", " Odontología ", true},
    {"tsPAI", " P.A.I. ", true},
    {"tsPlanificacion", " Planificación ", true},
    {"tsRecienNacido", " Recien Nacido ", true},
    {"tsCronicos", "Pacientes Crónicos", false},
};

#define PERSONALES "4,3,P,5,6,9,7,8,10,O,13,11,E,1,0,2"

const GroupRow kGroups[] = {
    {"tsIdentificacion", "Datos Personales", PERSONALES, PERSONALES},
    {"tsIdentificacion", "Datos Generales",
     "29*,30,B,31*,32,24^Riesgo Infecciones de transmisión sexual,75*,82*,83,76*,80*,81",
     "29*,30,B,31*,32,82*,83~1=Negativo|2=Positivo|21|0,80*,81"},
    {"tsInteresPublico", "Identificación del Riesgo", "18,19,112,113", "18,19,112,113,78,79"},
    {"tsInteresPublico", "Obesidad o Desnutrición", "21,64,67,20,117,118,25,68,77", "21,20,117,25,68"},
    {"tsInteresPublico", "Victima del Maltrato / Violencia Sexual", "22,65,23,66,24,74", "67,24"},
    {"tsAdulto", "Evaluación", nullptr, "16,64,22"},
    {"tsAdulto", "Examenes de Laboratorio", "73*,105*,106*,107,108*,109,110*,111*",
     "73*,109,106*,107,110*,105*,42,57,72,111*,92,95,118,98,66,36"},
    {"tsAgudezaVisual", "Factor de Riesgo", "62*,63*", "62*,27,28"},
    {"tsCancer", "Información Mamografía / Biopsia", "27,96,97,98,101,100,99,102", "96,97,101,99,100"},
    {"tsCancer", "Datos de Citología", "26,87,86,89,88,90", "26,87,86,89,88,47,90"},
    {"tsCancer", "Colposcopia / Biopsia", "91,92,93,94,95", "91,93,94"},
    {"tsPrenatal", "Identificación del Riesgo", "14,15,16", "14,15,35"},
    {"tsPrenatal", "Seguimiento a la Sífilis", "80*,81,115", "80*,81,115"},
    {"tsPrenatal", "Datos del Parto", "33,49,50,51", "33,49,50,51"},
    {"tsPrenatal", "Información de Controles", "56,57,68,58", "56,68,58"},
    {"tsPrenatal", "Medicamentos / Examenes de Laboratorio", "60,59,61,75,82,83,76,79,78,104,103",
     "60,59,61,23,83,82,104,103"},
    {"tsCyD", "Datos de Control", "70,71,69", "70,71,63*,40,43,44,46,45,77"},
    {"tsJoven", "Consulta", "72", nullptr},
    {"tsJoven", "Datos Hemoglobina", "103,104", "103,104"},
    {"tsJoven", "Prueba VIH", "75,76,82,83", "82,83"},
    {"tsOdontologia", "", "28,48", "102,76"},
    {"tsPAI", "", "35,36,37,38,39,40,41,42,43,44,45,46,47", "39,41"},
    {"tsPlanificacion", "Datos del Método", "55,54,53", "53,55,54,108*,74"},
    {"tsRecienNacido", "Factor de Riesgo", "17", "17"},
    {"tsRecienNacido", "Datos de Consulta", "114,34,52", "114,34,52"},
    {"tsRecienNacido", "Examenes de Laboratorio", "84,85,81~1=Normal|2=Anormal|22|0,80,15,116",
     "84,85,81,80,15,116,37,38,48,65,69,75"},
    {"tsCronicos", "Examenes de Laboratorio", "105,106,107,108,109,110,111", "105,111,106,107~number:###.##"},
};

#undef PERSONALES

} // namespace

QList<Page> pages(Resolution ARes)
{
    QList<Page> out;
    for (const PageRow& p : kPages) {
        Page page{QString::fromLatin1(p.name), QString::fromUtf8(p.caption), p.promotion, {}};
        for (const GroupRow& g : kGroups) {
            const char* layout = ARes == Resolution::R202 ? g.boxes202 : g.boxes4505;
            if (layout && qstrcmp(g.page, p.name) == 0)
                page.groups.append({QString::fromUtf8(g.title), boxes(layout)});
        }
        out.append(page);
    }
    return out;
}

} // namespace ActivityVariables
