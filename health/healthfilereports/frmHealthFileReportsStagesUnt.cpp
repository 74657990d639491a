// The result grids of the care-route reports by life stage (early childhood, childhood,
// adolescence, youth, adulthood, old age) and of the nutrition surveillance of pregnant
// women, minors and adults: read-only views of the launcher's own rows, a spreadsheet
// copy, and a double click on a row opening the patient's admission.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/healthfilereports/HealthFileColumns.h"

namespace {

using namespace HealthFileColumns;
using Columns = QList<ReportColumn>;

// One member of the family: a double click on any cell opens the row's admission, and
// the admission column is drawn as a link where it is shown (the surveillance grids
// keep it hidden). The grids of the care routes and of the minors and adults show an
// empty footer under a toolbar of their own; the pregnant women's (AOwnBar false) none.
ReportGridSpec stageGrid(const char* AClass, const char* ACaption, const char* AExcel, const Columns& AColumns,
                         bool AOwnBar = true)
{
    return {.formClass = QLatin1String(AClass),
            .caption = QString::fromUtf8(ACaption),
            .columns = named(AColumns),
            .excelName = QLatin1String(AExcel),
            .toolbarCaption = AOwnBar ? QStringLiteral("Comunicaciones") : QStringLiteral("Informe"),
            .showFooter = AOwnBar,
            .links = {{.column = QStringLiteral("IngresoId"),
                       .library = QStringLiteral("PATIENTADMISSION.BPL"),
                       .formClass = QStringLiteral("TfrmPatientAdmissionIngr"),
                       .lines = {{QStringLiteral("IngresoId"), QStringLiteral("IngresoId")}}}},
            .afterCreate = opensOnAnyCell};
}

// The patient at the start of the later life stages (no phone in adolescence).
Columns patientBlock(bool APhone)
{
    Columns c{col("IngresoId", "Ingreso"),
              date("FechaAtn", "Fecha de Consulta"),
              col("NombTipoDoc", "Tipo Identificación"),
              col("NumeroNit", "Nro Doc. Paciente"),
              col("Nombre1", "Primer Nombre Paciente"),
              col("Nombre2", "Segundo Nombre Paciente"),
              col("Apellido1", "Primer Apellido Paciente"),
              col("Apellido2", "Segundo Apellido Paciente"),
              date("FechaNac", "Fecha de Nac."),
              col("edad", "Edad")};
    if (APhone)
        c << col("Telefono");
    c << col("gruposanguineo", "Grupo Sanguineo") << col("Direccion", "Dirección Residencia")
      << col("ContratoNro", "Contrato");
    return c;
}

// The professional at the end, captioned as each grid words it.
Columns professional(const char* AId, const char* AName, const char* ASpecialty)
{
    return {col("MedicoNit", AId), col("NombreUsr", AName), col("NombreEsp", ASpecialty)};
}

Columns professionalOfRoute()
{
    return professional("Profesional", "Nombre Profesional", "Especialidad");
}

// ---------------------------------------------------------------- early childhood

Columns earlyChildhood()
{
    Columns c{col("IngresoId", "Ingreso"),
              date("FechaAtn", "Fecha de Consulta"),
              col("NombTipoDoc", "Tipo Identificación"),
              col("NumeroNit", "Nro Doc. Paciente"),
              col("Nombre1", "Primer Nombre"),
              col("Nombre2", "Segundo Nombre Paciente"),
              col("Apellido1", "Primer Apellido Paciente"),
              col("Apellido2", "Segundo Apellido Paciente"),
              col("telefono", "Telefono"),
              date("FechaNac", "Fecha de Nac."),
              col("edad", "Edad"),
              col("Direccion", "Dirección"),
              col("CiudadBen", "Municipio Residencia"),
              col("Departamento"),
              choice("Ubicacion", "Zona", {{QStringLiteral("R"), QStringLiteral("Rural")}, {QStringLiteral("U"), QStringLiteral("Urbano")}}),
              choice("GrupoEtnia", "Pertenencia Étnica", ethnicGroups()),
              col("NombreEtnia", "Pueblo Indigena"),
              col("Direccion", "Asentamiento/ Comunidad"),
              col("ContratoNro", "Contrato"),
              col("NombreFdo", "Nombre EPS"),
              col("NombreRegimen", "Regimen")};
    StringPairs nationality;
    for (const char* code : {"CC", "TI", "RC", "CE", "SC", "PT", "PE", "PA", "NU", "NIT", "CN"}) {
        const QString v = QLatin1String(code);
        const bool colombian = v == QLatin1String("CC") || v == QLatin1String("TI") || v == QLatin1String("RC") ||
                               v == QLatin1String("CN");
        nationality.append({v, colombian ? QStringLiteral("Colombiano") : QStringLiteral("Extranjero")});
    }
    c << choice("TipoDoc", "Nacionalidad", nationality) << col("NombreProd", "Procedimiento/ Consulta")
      << choice("RangoEdad", "Rango Edad",
                {{QStringLiteral("0"), QStringLiteral("No aplica")},
                 {QStringLiteral("1"), QStringLiteral("Registro de Control")},
                 {QStringLiteral("2"), QStringLiteral("Registro Recien nacido")},
                 {QStringLiteral("3"), QStringLiteral("0 - 5 años")},
                 {QStringLiteral("4"), QStringLiteral("6 - 11 años")},
                 {QStringLiteral("5"), QStringLiteral("12 - 17 años")},
                 {QStringLiteral("6"), QStringLiteral("Registro mujeres gestantes")}});
    c << col("ContratoNro", "EPS Atención") << col("gruposanguineo", "Grupo Sanguineo")
      << date("fechatshneon", "Fecha TSHNeonatal") << date("FechaAtn", "Fecha Tamizaje Vale")
      << col("totalvalora", "Resultado Tamizaje Vale") << col("pesonacer", "Peso Al Nacer")
      << col("tallanacer", "Talla Al Nacer") << col("edadgestacional", "Edad Gestacional Al Nacer")
      << col("hemoglobina", "Resultado Hemoglobina") << date("fechathemo", "Fecha Hemoglobina") << col("talla", "Talla")
      << col("peso", "Peso") << col("imc", "IMC") << col("perimetrocefalico", "PerimetroCefalico")
      << col("perbrazo", "Perimetro Braquial") << col("permuneca", "Perimetro Muñeca")
      << col("diagnosticoppal", "Diagnostico Consulta") << date("FechaAtn", "Fecha Agudeza Visual")
      << col("visualeod", "Agudeza Visual OD") << col("visualeoi", "Agudeza Visual OI")
      << date("FechaAtn", "Fecha Apgar Familiar") << col("resultadoapgadf", "Resultado Apgar Familiar")
      << col("totalapgardf", "Puntaje apgar familiar")
      << choice("TipoAlimenta", "Consulta Lactancia materna",
                {{QStringLiteral("LM"), QStringLiteral("Lactancia Materna")}, {QStringLiteral("LF"), QStringLiteral("Leche de Fómula")}})
      << date("ConsejeriaLactancia", "Fecha") << col("997104", "Fluor Barniz") << date("fecha997104", "Fecha")
      << col("997001", "Placa Bacteriana") << date("fecha997001", "Fecha") << col("997107", "Aplicación Sellantes")
      << date("fecha997107", "Fecha") << date("ffortificacion", "Micronutrientes") << date("fvitaminaa", "Fecha vitamina A")
      << col("sumvitaminaa", "Suministro de Vitamina A") << date("fhierro", "Fecha Hierro")
      << col("sumsulfatoferroso", "Suministro De Hierro") << date("fotro", "Fecha otro suministro")
      << date("fcalcio", "Fecha Calcio") << date("fzinc", "Fecha Zinc")
      << date("desparacitacionf", "Fecha Ant. Desparacitacion") << col("adesparacitacion", "Desparacitacion")
      << date("FechaAtn", "Fecha Alteracion EAD") << col("niveldmg", "Resultado EAD Motricidad Gruesa")
      << col("niveldmf", "EAD Motricidad Fino Adaptativa") << col("niveldal", "EAD Auidicion y Lenguaje")
      << col("niveldps", "EAD Consulta Personal-Social")
      << choice("ConsuEducatORD", "Educación ",
                {{QStringLiteral("I"), QStringLiteral("Educación individual en salud")},
                 {QStringLiteral("G"), QStringLiteral("Educación grupal en salud")},
                 {QStringLiteral("F"), QStringLiteral("Educación en salud dirigida a la familia")}});
    return c + professionalOfRoute();
}

// ---------------------------------------------------------------- childhood

Columns childhood()
{
    return patientBlock(true) +
           Columns{col("pesonacer", "Peso al Nacer"),
                   col("tallanacer", "Talla al Nacer"),
                   col("edadgestacional", "Edad Gestacional"),
                   col("fechatshneon", "Fecha TSHNeonatal"),
                   col("tshneonatal", "Resultado TSHNeonatal"),
                   col("talla", "Talla (cm)"),
                   col("peso", "Peso (Kg) "),
                   col("imc", "Resultado IMC"),
                   col("cintura", "Cintura (cm)"),
                   col("muneca", "Muñeca (cm)"),
                   col("oximetría", "Oximetria"),
                   col("presionarts", "Presion Arterial Sistole"),
                   col("presionartd", "Presion Arterial Diastole"),
                   col("visualeod", "Agudeza Visual OD"),
                   col("visualeoi", "Agudeza Visual OI"),
                   date("FechaAtn", "Fecha Tamizaje Vale"),
                   col("totalvalora", "Resultado Tamizaje VALE"),
                   date("FechaAtn", "Fecha Apgar Familiar"),
                   col("totalapgardf", "Puntaje Apgar Familiar"),
                   col("resultadoapgadf", "Resultado Apgar Familiar"),
                   col("adesparacitacion", "Suministro Desparacitacion"),
                   date("desparacitacionf", "Fecha Desparacitacion"),
                   col("hemoglobina", "Hemoglobina"),
                   date("fechathemo", "Fecha Hemoglobina")} +
           professional("Profesional", "Nombre Profesional", "Nombre Especialidad");
}

// ---------------------------------------------------------------- adolescence

Columns adolescence()
{
    return patientBlock(false) +
           Columns{col("consalcohol", "Consumo de alcohol"),
                   col("constabaco", "Consumo de Tabaco"),
                   col("sustpsicoactivas", "Consumo de SPA"),
                   col("hemoglobina", "Toma hemoglobina"),
                   date("fechahemoglobina", "Fecha"),
                   col("thematocrito", "Toma de Hematocrito"),
                   date("fechathematocrito", "Fecha"),
                   col("sifilis", "Resultado  tamizaje para Sífilis"),
                   date("fechasifilis", "Fecha "),
                   date("fechavih", "Fecha de  prueba  VIH"),
                   col("embarazo", "Resultado prueba de embarazo"),
                   date("fechaembarazo", "Fecha prueba embarazo"),
                   col("vacunavph", "Vacunación VPH "),
                   col("vacunatd", "Toxoide tetánico diftérico del adulto "),
                   col("talla", "Talla cm"),
                   col("peso", "Peso kg"),
                   col("imce", "IMC/Edad"),
                   yesNo("clasimc5", "Obesidad "),
                   yesNo("clasimc4", "Sobrepeso"),
                   yesNo("clasimc3", "IMC Adecuado para la edad "),
                   yesNo("clasimc2", "Riesgo de Delgadez"),
                   yesNo("clasimc1", "Delgadez"),
                   col("Muneca", "Perimetro muñeca"),
                   col("visualeod", "Agudeza visual  OD"),
                   col("visualeoi", "Agudeza visual  OI"),
                   col("oximetría", "Oximetria %"),
                   col("PresionArtS", "Presión Arterial Sístole"),
                   col("PresionArtD", "Presión Arterial  Diástole "),
                   col("totalvalora", "Resultado Tamizaje VALE"),
                   date("FechaAtn", "Fecha"),
                   col("totalapgardf", "Apgar familiar"),
                   date("FechaAtn", "Fecha"),
                   date("FechaAtn", "Fecha de aplicación Ecomapa"),
                   date("FechaAtn", "Fecha de aplicación Familiograma"),
                   col("escalatanneref", "Test de Tanner"),
                   date("FechaAtn", "Fecha")} +
           professional("Profecional", "Nombre del Profecional", "Especialidad");
}

// ---------------------------------------------------------------- youth and old age

// The body mass classes, consumption and vital signs youth and old age share, after
// their three consumption columns.
Columns adultMeasures(const char* AAlcohol, const char* ATobacco, const char* ASpa)
{
    return {yesNo(AAlcohol, "Consumo de alcohol"),
            yesNo(ATobacco, "Consumo de Tabaco"),
            yesNo(ASpa, "Consumo de SPA"),
            col("estadonutricional", "Alimentación saludable"),
            col("Peso", "Peso(kg)"),
            col("Talla", "Talla (cm)"),
            col("imc", "Resultado IMC"),
            yesNo("clasimc1", "Delgadez"),
            yesNo("clasimc2", "Normal"),
            yesNo("clasimc3", "Sobrepeso"),
            yesNo("clasimc4", "Obesidad Grado I"),
            yesNo("clasimc5", "Obesidad Grado II"),
            yesNo("clasimc6", "Obesidad Grado III"),
            col("oximetría", "Oximetría%"),
            col("presionarts", "Presión Arterial Sístole"),
            col("presionartd", "Presión Arterial  Diástole "),
            col("hemoglobina", "Toma Hemoglobina"),
            col("thematocrito", "Toma Hematocrito"),
            col("circintedit", "circunferencia abdominal (cm)"),
            col("riskpuntostotal", "Finnish Diabetes Risc Score (Findrisc)"),
            col("riesgoperimabdominal", "Riesgo metabólico")};
}

// The laboratory results youth and old age share, from creatinine to syphilis and the
// pregnancy test.
Columns laboratory()
{
    return {col("rcreatinina", "Resultado Creatinina"),
            date("Fecharcreatinina", "Fecha"),
            col("rtrigliceridos", "Resultado triglicéridos"),
            date("fechartrigliceridos", "Fecha"),
            col("rcolesterolt", "Resultado Colesterol total"),
            date("fecharcolesterolt", "Fecha"),
            col("rcolesterolhdl", "Colesterol HDL"),
            date("fecharcolesterolhdl", "Fecha"),
            col("rcolesterolldl", "Colesterol LDL"),
            date("fecharcolesterolldl", "Fecha"),
            col("vih", "Resultado VIH"),
            date("fechavih", "Fecha"),
            col("rhepatitisb", "Resultado Hepatitis B"),
            date("Fecharhepatitisb", "Fecha"),
            col("rhepatitisc", "Resultado Hepatitis C"),
            date("Fecharhepatitisc", "Fecha"),
            col("sifilis", "Resultado Tamizaje para sífilis")};
}

Columns youth()
{
    return patientBlock(true) + adultMeasures("Anttoxalcoholjap", "anttoxtabacojap", "anttoxspajap") +
           Columns{col("ruroanalisis", "Resultado Uroanalisis"),
                   date("Fecharuroanalisis", "Fecha"),
                   col("Glicemia"),
                   col("glicemia", "Resultado Glicemia"),
                   col("fechaglicemia", "Fecha")} +
           laboratory() +
           Columns{date("fechasifilis", "Fecha"),
                   col("embarazo", "Resultado Prueba de embarazo"),
                   date("fechaembarazo", "Fecha"),
                   col("ttdd1", "Toxoide tetánico diftérico del adulto  – 1  Dosis"),
                   col("ttdd2", "Toxoide tetánico diftérico del adulto  – 2  Dosis"),
                   col("ttdd3", "Toxoide tetánico diftérico del adulto  – 3  Dosis"),
                   col("ttdd4", "Toxoide tetánico diftérico del adulto  – 4  Dosis"),
                   col("ttdd5", "Toxoide tetánico diftérico del adulto  – 5  Dosis"),
                   col("totalapgardf", " Apgar familiar"),
                   date("FechaAtn", "Fecha"),
                   col("visualeod", "Agudeza Visual más reciente OD"),
                   col("visualeoi", " Agudeza Visual más reciente OI")} +
           professionalOfRoute();
}

Columns oldAge()
{
    return patientBlock(true) + adultMeasures("anttoxalcohol", "anttoxtabaco", "anttoxspa") +
           Columns{col("prcvresultadooms", "Riesgo Cardiovascular"),
                   col("ruroanalisis", "Resultado Uroanalisis"),
                   date("fecharuroanalisis", "Fecha"),
                   col("glicemia", "Resultado Glicemia"),
                   date("fechaglicemia", "Fecha")} +
           laboratory() +
           Columns{col("fechasifilis", "Fecha"),
                   col("embarazo", "Resultado Prueba de embarazo"),
                   date("fechaembarazo", "Fecha"),
                   col("fechaultcitologia", "Fecha tamizaje  cancer de cuello uterino"),
                   col("sangremateriafecal", "Resultado sangre oculta en materia fecal"),
                   col("fechasangremateriafecal", "Fecha prueba sangre oculta en materia fecal"),
                   col("resultadotactorectal", "Resultado tacto rectal"),
                   date("fechatactorectal", "Fecha"),
                   col("psa", "Resultado PSA"),
                   date("fechapsa", "Fecha"),
                   col("resultadobiopsiamama", "Resultado examen clínico de la mama"),
                   date("fecharesultadobiopsiamama", "Fecha"),
                   col("resultadomamografia", "Resultado mamografía anterior"),
                   date("fechatmuestramamografia", "Fecha"),
                   choice("resultriesgoepoc", "Resultado tamizaje de EPOC",
                          {{QStringLiteral("N"), QStringLiteral("Negativo")}, {QStringLiteral("P"), QStringLiteral("Positivo")}}),
                   date("FechaAtn", "Fecha"),
                   col("resultadobarthel", "Resultado de índice Barthel"),
                   date("FechaAtn", "Fecha"),
                   col("resultadolawton", "Resultado de escala de Lawton- Brody"),
                   date("FechaAtn", "Fecha"),
                   col("resultadolindafried", "Resultado de test Linda Fried"),
                   date("FechaAtn", "Fecha"),
                   col("puntosminimentalstate", "Resultado de Minimental State"),
                   date("FechaAtn", "Fecha"),
                   col("proxcontrolplan", "Fecha de Consulta de planificación familiar"),
                   col("ttdd1", "Toxoide tetánico diftérico del adulto   1  Dosis"),
                   col("ttdd2", "Toxoide tetánico diftérico del adulto 2  Dosis"),
                   col("ttdd3", "Toxoide tetánico diftérico del adulto 3  Dosis"),
                   col("ttdd4", "Toxoide tetánico diftérico del adulto 4  Dosis"),
                   col("ttdd5", "Toxoide tetánico diftérico del adulto 5  Dosis"),
                   col("fechainfluenza1", "Influenza Estacional Fecha anterior"),
                   col("fechainfluenza2", "Influenza Estacional Fecha más reciente"),
                   col("totalapgardf", "Puntaje Apgar familiar"),
                   date("FechaAtn", "Fecha"),
                   col("visualeod", "Resultado de la Agudeza Visual más reciente OD"),
                   col("visualeoi", "Resultado de la Agudeza Visual más reciente OI"),
                   date("FechaAtn", "Fecha")} +
           professionalOfRoute();
}

// ---------------------------------------------------------------- adulthood

Columns adulthood()
{
    return patientBlock(true) +
           Columns{col("peso", "Peso (Kg) "),
                   col("talla", "Talla (cm)"),
                   col("imc", "Resultado IMC"),
                   yesNo("clasimc1", "Delgadez"),
                   yesNo("clasimc2", "IMC Adecuado para la edad"),
                   yesNo("clasimc3", "Sobrepeso"),
                   yesNo("clasimc4", "Obesidad Grado I"),
                   yesNo("clasimc5", "Obesidad Grado II"),
                   yesNo("clasimc6", "Obesidad Grado III"),
                   col("oximetría", "Oximetria"),
                   col("presionarts", "T/A S Sentado"),
                   col("presionartd", "T/A D Sentado"),
                   col("presionartsp", "T/A S de Pie"),
                   col("presionartdp", "T/A D de Pie"),
                   col("presionartsc", "T/A S Decubito"),
                   col("presionartdc", "T/A D Decubito"),
                   yesNo("toxalcohol", "Consumo Alcohol"),
                   yesNo("toxtabaco", "Consumo Tabaco"),
                   yesNo("toxspa", "Consumo SPA"),
                   col("hemoglobina", "Hemoglobina"),
                   col("thematocrito", "Hematocrito"),
                   col("circintedit", "Circunferencia Abdominal (cm)"),
                   col("riskpuntostotal", "Diabetes Risc Score"),
                   col("riskinterpretacion", "Risk Interpretacion"),
                   col("prcvresultadooms", "Riesgo Cardiovascular"),
                   col("ruroanalisis", "Uroanálisis"),
                   date("fecharuroanalisis", "Fecha Uroanálisis"),
                   col("glicemia", "Glicemia"),
                   date("fechaglicemia", "Fecha Glicemia"),
                   col("rcreatinina", "Creatinina"),
                   date("fcreatinina", "Fecha Creatinina"),
                   col("rtrigliceridos", "Triglicéridos"),
                   date("fechartrigliceridos", "Fecha Triglicéridos"),
                   col("rcolesterolt", "Colesterol"),
                   date("fecharcolesterolt", "Fecha Colesterol"),
                   col("rcolesterolhdl", "Colesterol HDL"),
                   date("fecharcolesterolhdl", "Fecha Colesterol HDL"),
                   col("rcolesterolldl", "Colesterol LDL"),
                   date("fecharcolesterolldl", "Fecha Colesterol LDL"),
                   col("vih", "VIH"),
                   date("fechavih", "Fecha VIH"),
                   col("rhepatitisb", "Hepatitis B"),
                   date("fecharhepatitisb", "Fecha Hepatitis B"),
                   col("rhepatitisc", "Hepatitis C"),
                   date("fecharhepatitisc", "Fecha Hepatitis C"),
                   col("sifilis", "Sifilis"),
                   date("fechasifilis", "Fecha Sifilis"),
                   col("embarazo", "Embarazo"),
                   date("fechaembarazo", "Fecha Embarazo"),
                   date("fechacitologia", "Fecha tamizaje para cander de cuello uterino"),
                   date("fechasangremateriafecal", "Fecha prueba sangre oculta en materia fecal"),
                   col("sangremateriafecal", "Resultado sangre oculta en materia fecal"),
                   col("resultadotactorectal", "Resultado Tacto Rectal"),
                   date("fechatactorectal", "Fecha Tacto Rectal"),
                   col("psa", "Resultado PSA"),
                   date("fechapsa", "Fecha PSA"),
                   col("resultadobiopsiamama", "Resultado examen clínico de mama"),
                   date("fecharesultadobiopsiamama", "Fecha examen clínico de mama"),
                   col("resultadomamografia", "Resultado Mamografia"),
                   date("fechatmuestramamografia", "Fecha Resultado de Mamografia"),
                   date("primeravezplanifica", "Fecha de asesoria  en planificación familiar"),
                   date("fechaconpf", "Fecha de Consulta de planificación familiar"),
                   col("totalapgardf", "Puntaje Apgar familiar"),
                   date("FechaAtn", "Fecha Apgar"),
                   col("visualeod", "Agudeza Visual OD"),
                   col("visualeoi", "Agudeza Visual OI")} +
           professional("Profecional", "Nombre del Profecional", "Especialidad");
}

// ---------------------------------------------------------------- nutrition surveillance

// The reporting unit and the patient, as both surveillance grids start (the admission,
// programme and age travel hidden).
Columns surveillanceHead(const char* AIngreso, const ReportColumn& AFechaAtn, const char* ADepartamento,
                         const char* ADireccion, const char* ABarrio, const char* AUbicacion)
{
    return {hidden(col("ProgPyPId")),
            hidden(col("IngresoId", AIngreso)),
            hidden(col("edad", AIngreso ? "Edad" : nullptr)),
            col("NombreCiudad", "Municipio Notifica"),
            col("NombreTerc", "UPGD / Entidad Asociada"),
            col("Naturaleza", "Característica UPGD"),
            AFechaAtn,
            col("NombTipoDoc", "Tipo Identificación"),
            col("NumeroNit", "Nro Identificación"),
            col("Nombre1", "Primer Nombre Paciente"),
            col("Nombre2", "Segundo Nombre Paciente"),
            col("Apellido1", "Primer Apellido Paciente"),
            col("Apellido2", "Segundo Apellido Paciente"),
            col("Departamento", ADepartamento),
            col("CiudadBen", "Municipio Residencia"),
            col("Direccion", ADireccion),
            col("Barrio", ABarrio),
            col("Ubicacion", AUbicacion),
            col("Telefono", "Teléfono Fijo"),
            col("FechaNac", "Fecha de Nac."),
            col("sexoMF", "Sexo")};
}

Columns minors()
{
    return surveillanceHead("Ingreso", localDate("FechaAtn", "Fecha de Consulta"), "Dpto Residencia",
                            "Dirección de Residencia", "Localidad / Barrio", "Zona U/R") +
           Columns{col("ControlRN", "Control RN"),
                   col("TipoConsulta", "Tipo Consulta"),
                   col("Peso", "Peso (Kg)"),
                   col("talla", "Talla (cm)"),
                   col("perimetrocefalico", "Perímetro Cefálico"),
                   col("perbrazo", "Perímetro Brazo"),
                   col("LactanciaMaterna", "Lactancia Materna"),
                   col("DiasLactancia", "Tiempo Lactancia (Días)"),
                   col("TipoPoblacion", "Tipo de Población"),
                   col("ProgramaNutricional", "Programa Nutricional Dptal"),
                   col("ProgramaSan", "Programa San"),
                   col("Micronutr", "Micronutrientes"),
                   col("NombreRegimen", "Régimen de Afiliación"),
                   col("NombreFdo", "EPS"),
                   col("ContratoNro", "Contrato"),
                   col("DesarrolloMotor", "Desarrollo Motor"),
                   col("Era", "ERA"),
                   col("Eda", "EDA"),
                   col("Desparasitacion", "Desparasitación"),
                   col("ActividadFisica", "Actividad Física"),
                   col("RemisionInterconsulta", "Remisión Interconsulta"),
                   col("Educacion", "Educación"),
                   col("Funcionario"),
                   col("CodigoCIE", "Código CIE-10")};
}

Columns adults()
{
    return surveillanceHead(nullptr, shortDate("FechaAtn", "Fecha de Consulta"), "Departamento Residencia",
                            "Dirección Residencia", "Localidad/Barrio", "Zona R/U") +
           Columns{col("MujerLactante", "Mujer Lactante"),
                   col("Peso", "Peso (Kg)"),
                   col("talla", "Talla (cm)"),
                   col("cintura", "Circunf. Cintura (cm)"),
                   col("muneca", "Circunferencia Muñeca  (cm)"),
                   col("TipoPoblacion", "Tipo de Población"),
                   col("ProgramaNutricional", "Programa Nutricional Dptal"),
                   col("ProgramaSan", "Programa SAN"),
                   col("NombreRegimen", "Régimen de Afiliación"),
                   col("NombreFdo", "EPS"),
                   col("ContratoNro", "Contrato"),
                   col("RemisionInterconsulta", "Remisión Interconsulta"),
                   col("Micronutr", "Micronutrientes"),
                   col("educacionnutricional", "Educación Nutricional"),
                   col("actividadfisica", "Actividad Física"),
                   col("Funcionario"),
                   col("CodigoCie", "Código CIE-10")};
}

// The pregnant women's surveillance, with the two ids and the age hidden.
Columns pregnantWomen()
{
    return {hidden(col("ProgPyPId")),
            hidden(col("IngresoId")),
            hidden(col("edad", "Edad")),
            col("NombreCiudad", "Municipio Notifica"),
            col("NombreTerc", "UPGD / Entidad Asociada"),
            col("Naturaleza", "Característica UPGD"),
            shortDate("FechaAtn", "Fecha de Consulta"),
            col("NombTipoDoc", "Tipo Identificación"),
            col("NumeroNit", "Nro Doc. Paciente"),
            col("Nombre1", "Primer Nombre Paciente"),
            col("Nombre2", "Segundo Nombre Paciente"),
            col("Apellido1", "Primer Apellido Paciente"),
            col("Apellido2", "Segundo Apellido Paciente"),
            col("Departamento", "Dep. Residencia"),
            col("CiudadBen", "Municipio Residencia"),
            col("Direccion", "Dirección Residencia"),
            col("Barrio", "Localidad/Barrio"),
            col("Ubicacion", "Zona R/U"),
            col("Telefono", "Teléfono Fijo"),
            col("FechaNac", "Fecha de Nac."),
            col("TipoConsulta", "Tipo Consulta"),
            col("PesoPregestacional", "Peso Pregestacional"),
            col("Peso", "Peso Actual"),
            col("talla", "Talla (cm)"),
            col("EdadGestacional", "Semanas de Gestación"),
            col("TipoPoblacion", "Tipo de Población"),
            col("ProgramaNutricional", "Programa Nutricional Dptal"),
            col("programasan", "Programa SAN"),
            col("NombreRegimen", "Régimen de Afiliación"),
            col("NombreFdo", "EPS"),
            col("ContratoNro", "Contrato"),
            col("RemisionInterconsulta", "Remisión Interconsulta"),
            col("Micronutr", "Micronutrientes"),
            col("educacionnutricional", "Educación Nutricional"),
            col("ActividadFisica", "Actividad Física"),
            col("RiesgoBPN", "Riesgo BPN"),
            col("Funcionario"),
            col("CodigoCie", "Código CIE-10")};
}

const ReportGridSpec kGestantesVigilancia =
    stageGrid("TfrmHealthFileReportsDataS", "Informe", "Facturas", pregnantWomen(), false);
QUORLA_REGISTER_REPORT_GRID(kGestantesVigilancia);
const ReportGridSpec kPrimeraInfancia =
    stageGrid("TfrmHealthFileReportsDpin", "Informe Primera Infancia", "Inf_PrimeraInfancia", earlyChildhood());
QUORLA_REGISTER_REPORT_GRID(kPrimeraInfancia);
const ReportGridSpec kInfancia = stageGrid("TfrmHealthFileReportsDinf", "Informe de Infancia", "Inf_Infancia", childhood());
QUORLA_REGISTER_REPORT_GRID(kInfancia);
const ReportGridSpec kAdolescencia =
    stageGrid("TfrmHealthFileReportsDAdol", "Informe de Adolescente ", "Inf_Adolecencia", adolescence());
QUORLA_REGISTER_REPORT_GRID(kAdolescencia);
const ReportGridSpec kJuventud = stageGrid("TfrmHealthFileReportsDjuv", "Informe de Juventud", "Inf_Infancia", youth());
QUORLA_REGISTER_REPORT_GRID(kJuventud);
const ReportGridSpec kVejez = stageGrid("TfrmHealthFileReportsDvej", "Informe de Vejez", "Inf_Infancia", oldAge());
QUORLA_REGISTER_REPORT_GRID(kVejez);
const ReportGridSpec kAdultez = stageGrid("TfrmHealthFileReportsDAdul", "Informe de Adultez", "Inf_Adultez", adulthood());
QUORLA_REGISTER_REPORT_GRID(kAdultez);
const ReportGridSpec kMenores = stageGrid("TfrmHealthFileReportsDMen", "Informe", "Ingresos_Menores", minors());
QUORLA_REGISTER_REPORT_GRID(kMenores);
const ReportGridSpec kAdultos = stageGrid("TfrmHealthFileReportsDAdu", "Informe", "Ingreso_Adultos", adults());
QUORLA_REGISTER_REPORT_GRID(kAdultos);

} // namespace
