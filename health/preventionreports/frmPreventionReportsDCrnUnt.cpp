// "Diabetes / Hipertensión": the kidney-disease high-cost file as it is laid out, one
// column per item of the file in its order, dates as yyyy-mm-dd; the items that always hold
// one value come with the rows (written by their recoding), those the client does not fill
// stay blank.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/preventionreports/HighCost.h"
#include "platform/widgets/GridView.h"

namespace {

// {caption, field}; a field "" is an item the client leaves blank.
const std::pair<const char*, const char*> kFile[] = {
    {"Primer Nombre", "Nombre1"}, {"Segundo Nombre", "Nombre2"}, {"Primer Apellido", "Apellido1"},
    {"Segundo Apellido", "Apellido2"}, {"Tipo Doc", "TipoDoc"}, {"Documento Identificación", "NumeroNit"},
    {"Fecha de Nacimiento", "FechaNac"}, {"Sexo (F/M)", "SexoMF"}, {"Régimen de afiliación al SGSS", "Regimen"},
    {"Código EPS o entidad territorial", "CodigoFdo"}, {"Código pertenencia étnica", "PertenenciaEtnica_CODE"},
    {"Grupo Poblacional", "PoblacionEspecial_CODE"}, {"Municipio  de residencia", "CiudadId"},
    {"Número telefónico del paciente", "Telefono"}, {"Fecha de afiliación a la EPS", "FechaAfl"},
    {"Código IPS donde se hace seguimiento", "CodigoIPS"}, {"Fecha ingreso al programa nefroprotección", "FechaIngresoHTA"},
    {"Diagnóstico Confirmado HTA", "hta"}, {"Fecha de Diagnostico HTA", "FechaDxHTA"}, {"Costo HTA", "CostoHTA"},
    {"Diagnóstico Confirmado DM", "diabetism"}, {"Fecha de Diagnóstico DM", "FechaDxDiabetisM"}, {"Costo DM", "CostoDM"},
    {"Etiología de la ERC", "EtiologiaERC"}, {"Peso (kg)", "Peso"}, {"Talla (cms)", "Talla"},
    {"Tensión Arterial Sistólica (mm de Hg)", "tapromedios"}, {"Tensión Arterial Diastólica (mm de Hg)", "tapromedioD"},
    {"Resultado Creatinina (mg/dl)", "Creatinina"}, {"Fecha de última Creatinina ", "FechaCreatinina"},
    {"Hemoglobina Glicosilada", "HemoGlicosilada"}, {"Fecha última Hemoglobina Glicosilada", "FechaHemoGlicosilada"},
    {"Resultado Albuminuria", "Albuminuria"}, {"Fecha última Albuminuria", "FechaAlbuminuria"},
    {"Resultado Creatinuria", "Creatinuria"}, {"Fecha Creatinuria", "FechaCreatinuria"}, {"COLESTEROL TOTAL", "ColesterolT"},
    {"Fecha último Colesterol total", "FechaColesterolT"}, {"Resultado HDL", "HDL"}, {"Fecha de el último HDL", "FechaHDL"},
    {"Resultado LDL", "LDL"}, {"Fecha de el último LDL", "FechaLDL"}, {"Resultado PTH", "ResultadoPTH"},
    {"Fecha de el último PTH", "FechaPTH"}, {"Tasa Filtración Glomerular T.F.G.", "tfg"}, {"Recibe  Inhibidor IECA", "cbIECA_Code"},
    {"Usuario Recibe ARA II", "cbARA2_Code"}, {"Tiene Diagnóstico E.R.C.", "cbERC_CODE"}, {"Estadio de ERC", "IndicadorTFG_CODE"},
    {"Fecha Diagnóstico E.R.C.", "FechaDxERC"}, {"Esta en Programa E.R.C", "ProgramaERC"}, {"T.F.G. al Inicio de T.R.R.", ""},
    {"Modo de Inicio de la T.R.R.", ""}, {"Fecha de Inicio de la T.R.R.", ""}, {"Fecha de Ingreso a Unidad Renal", "FechaIngUnidadRenal"},
    {"Hemo diálisis (HD)", "HemoDialisis"}, {"Dosis de diálisis (Kt/V)", "DosisHD"}, {"Costo total de la Hemo diálisis HD", "CostoHD"},
    {"Diálisis peritoneal (DP)", "DialisisPeritoneal"}, {"Dosis de diálisis (Kt/V) dpd", "DosisDP"},
    {"Número de Horas de dialisis ", "HorasDialisis"}, {"Peritonitis", "Peritonitis"}, {"Costo DP durante el período", "CostoDP"},
    {"Vacuna Hepatitis B", "VacunaHepatitisB"}, {"Fecha Dx Infección por Hepatitis B", "FechaDxHepatitisB"},
    {"Fecha Dx Infección por Hepatitis C", "FechaDxHepatitisC"}, {"Terapia no Dialítica para ERC estadio 5 ", "TerapiaNoDialitica"},
    {"Costo de la terapia ERC estadio 5", "CostoTerapiaERC5"}, {"Hemo globina", "Hemoglobina98"}, {"Albumina sérica", "AlbuminaSerica"},
    {"Fosforo (P)", "Fosforo"}, {"Valoración Clínica inicial por nefrología", "ValoracionNefrologia"},
    {"Reportó Cáncer cáncer activo en los últimos 12 meses?", ""}, {"Reportó Infección crónica en los últimos 3 meses", ""},
    {"Contraindicacción para transplante renal?", ""}, {"Contraindicacción para transplante renal?", ""},
    {"Contraindicacción Post transplante", ""}, {"Enfermedad cardiaca, cerebrovascular o vascular periférica", ""},
    {"Reportó  infección por el VIH", ""}, {"Reportó  infección por el VHC", ""},
    {"Contraindicación por Enfermedad Inmunologica Activa", ""}, {"Contraindicación por Enfermedad Pulmonar crónica", ""},
    {"Contraindicación por Otras Enfermedades crónicas", ""}, {"Fecha Ingreso a Lista de espera para Trasplante", ""},
    {"IPS donde esta en Lista Espera", ""}, {"ha recibido transplante renal y es funcional?", ""},
    {"Codigo EPS que realizó el Trasplante", ""}, {"IPS O Grupo que realizó el trasplante", ""}, {"Tipo Donante", ""},
    {"Costo del trasplante", ""}, {"Presenta alguna complicación?", ""}, {"Fecha Dx. Infección Citomegalovirus", ""},
    {"Fecha Dx. infección por hongos", "FechaDxHongos"}, {"Fecha Dx. Infección Tuberculosis", "FechaDxTuberculosis"},
    {"Fecha Dx. Complicación  Vascular", "FechaDxVascular"}, {"Fecha Dx. Complicación  urológica", "FechaDxUrologica"},
    {"Fecha Dx Comp. Herida Quirúrjica", "FechaDxHerida"}, {"Fecha primer diagnóstico de cáncer", "FechaDxCancer"},
    {"Médicamentos Inmunosupresores Formulados", ""}, {"Ha recibido Metilprednisolona desde último reporte", ""},
    {"Ha recibido Azatioprina desde último reporte", ""}, {"Ha recibido Ciclosporina desde último reporte", ""},
    {"Ha recibido Micofenolato desde último reporte", ""}, {"Ha recibido Tracolimu desde último reporte", "Tracolimu"},
    {"Ha recibido Prednisona desde último reporte", ""}, {"Ha recibido Medicamento 1 NO POS", ""},
    {"Ha recibido Medicamento 2 NO POS", ""}, {"Ha recibido Medicamento 3 NO POS", ""}, {"Ha recibido Medicamento 4 NO POS", ""},
    {"Rechazos agudos a 1 año del trasplante", ""}, {"Fecha primer rechazo del injerto", ""},
    {"Fecha de retorno a diálisis", "FechaRetornoDialisis"}, {"Número de trasplantes renales recibidos", ""},
    {"Costo de la terapia postrasplante", ""}, {"Tiempo de prestación de servicios", ""}, {"Costo Total", ""},
    {"Código de la EPS de origen", ""}, {"Novedad respecto al reporte anterior", ""}, {"Causa de la Muerte", ""},
    {"Fecha de Muerte", "FechaMuerte"}};

bool isDateField(const QString& AField)
{
    return AField.startsWith(QLatin1String("Fecha"));
}

SpecList<ReportColumn> fileColumns()
{
    QList<ReportColumn> out;
    int blank = 0;
    for (const auto& [caption, field] : kFile) {
        ReportColumn c;
        c.caption = QString::fromUtf8(caption);
        c.field = *field ? QLatin1String(field) : QStringLiteral("SinDato%1").arg(++blank);
        c.objectName = QStringLiteral("tvDatosItem%1").arg(out.size() + 1);
        if (isDateField(c.field))
            c.format = QStringLiteral("yyyy-mm-dd");
        // The fourth medicine outside the list is not shown.
        c.hidden = c.caption == QLatin1String("Ha recibido Medicamento 4 NO POS");
        out << c;
    }
    return out;
}

const ReportGridSpec kAltoCostoData{
    .formClass = "TfrmPreventionReportsDCrn",
    .caption = "Diabetes / Hipertensión",
    .columns = fileColumns(),
    .excelName = "Cronicos",
    .toolbarCaption = "Crónicos",
    .afterCreate = [](ReportResultGridForm& AView) { AView.tvDatos->setHeaderHeight(50); },
};
QUORLA_REGISTER_REPORT_GRID(kAltoCostoData);

} // namespace
