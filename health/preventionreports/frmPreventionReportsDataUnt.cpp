// The data views of the chronic-disease patients (banded by what each column tells, every
// clinical date in three columns for its day, month and year) and of the month-by-month
// blood-pressure control, whose six month bands take their captions from the run's months.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"

namespace {

// The bands of the patients' view, in order.
const char* const kBands[] = {"Nombres", "Apellidos", "Genero", "Identificación", "Afiliación Salud", "Diagnóstico de HTA",
                              "Diagnostico de DM", "Tiene Diagnóstico ERC", "Atención Médica", "Tensión Arterial",
                              "Creatinina", "HemoGlicosilada", "Colesterol Total", "Colesterol HDL ", "Colesterol LDL",
                              "Albuminuria", "Relación Albuminuria/Creatinuria", "Trigliceridos", "Glicemia", "Tasa",
                              "Tratamiento Farmacológico ", "Próxima Cita", "Fecha de Muerte", "Diabetes", "Hipertensión",
                              "Obesidad", "Adulto Mayor"};
int band(const char* ACaption)
{
    for (int i = 0; i < int(std::size(kBands)); ++i)
        if (qstrcmp(kBands[i], ACaption) == 0)
            return i;
    return -1;
}

// A column under a band (-1: none); AFormat a display format.
struct Col {
    const char* field;
    const char* band;
    const char* format = nullptr;
};
// A clinical date: three columns, day, month and year of one field.
struct DateCol {
    const char* field;
    const char* band;
};

QList<ReportColumn> chronicColumns()
{
    QList<ReportColumn> out;
    int n = 0;
    const auto add = [&](const QString& AField, const QString& ACaption, const char* ABand, const QString& AFormat = QString()) {
        ReportColumn c{.field = AField, .caption = ACaption, .objectName = QStringLiteral("tvDatosC%1").arg(++n), .format = AFormat};
        c.band = ABand ? band(ABand) : -1;
        out << c;
    };
    const auto date = [&](const char* AField, const char* ABand) {
        add(QLatin1String(AField), QStringLiteral("Día"), ABand, QStringLiteral("dd"));
        add(QLatin1String(AField), QStringLiteral("Mes"), ABand, QStringLiteral("mm"));
        add(QLatin1String(AField), QStringLiteral("Año"), ABand, QStringLiteral("yyyy"));
    };
    add(QStringLiteral("OrdenId"), QStringLiteral("Orden"), nullptr);
    for (const char* f : {"Nombre1", "Nombre2"})
        add(QLatin1String(f), QLatin1String(f), "Nombres");
    for (const char* f : {"Apellido1", "Apellido2"})
        add(QLatin1String(f), QLatin1String(f), "Apellidos");
    add(QStringLiteral("SexoMF"), QStringLiteral("Sexo"), "Genero");
    date("FechaNac", "Genero");
    add(QStringLiteral("EdadAA"), QStringLiteral("Edad"), "Genero");
    for (const char* f : {"TipoDoc", "NumeroNit", "Direccion", "Telefono", "PertenenciaEtnica", "PoblacionEspecial"})
        add(QLatin1String(f), QLatin1String(f), "Identificación");
    for (const char* f : {"Regimen", "NombreFdo"})
        add(QLatin1String(f), QLatin1String(f), "Afiliación Salud");
    add(QStringLiteral("hta"), QStringLiteral("HTA"), "Diagnóstico de HTA");
    date("FechaDxHTA", "Diagnóstico de HTA");
    add(QStringLiteral("diabetism"), QStringLiteral("DM"), "Diagnostico de DM");
    date("fechadxdiabetism", "Diagnostico de DM");
    for (const char* f : {"DiagTipo1", "DiagTipo2", "DiagTipo3"})
        add(QLatin1String(f), QLatin1String(f), "Diagnostico de DM");
    add(QStringLiteral("cbERC_CODE"), QStringLiteral("ERC"), "Tiene Diagnóstico ERC");
    date("fechadxerc", "Tiene Diagnóstico ERC");
    date("FechaEnt", "Atención Médica");
    for (const char* f : {"TAPromedioS", "TAPromedioD"})
        add(QLatin1String(f), QLatin1String(f), "Tensión Arterial");
    for (const char* f : {"Peso", "Talla", "IMC", "perabdominal", "lesiontejidoblando", "EstadoNutricional"})
        add(QLatin1String(f), QLatin1String(f), "Atención Médica");
    const std::pair<const char*, const char*> results[] = {
        {"Creatinina", "Creatinina"},   {"HemoGlicosilada", "HemoGlicosilada"}, {"ColesterolT", "Colesterol Total"},
        {"HDL", "Colesterol HDL "},     {"LDL", "Colesterol LDL"},              {"Albuminuria", "Albuminuria"},
        {"AlbuCrea", "Relación Albuminuria/Creatinuria"}, {"Trigliceridos", "Trigliceridos"}, {"Glicemia", "Glicemia"}};
    for (const auto& [field, caption] : results) {
        add(QLatin1String(field), QStringLiteral("Resultado"), caption);
        date(qPrintable(QStringLiteral("Fecha") + QLatin1String(field)), caption);
    }
    for (const char* f : {"tfg", "indicadortfg_Code", "indicadorcardio", "IndicadorHTA"})
        add(QLatin1String(f), QLatin1String(f), "Tasa");
    add(QStringLiteral("remespecialista"), QStringLiteral("Remitido Especialista"), "Atención Médica");
    date("FechaRemEsp", "Atención Médica");
    for (const char* f : {"caaptopril", "enelapril", "losartan", "nifedipino", "amlodipino", "clonidina", "glibenclamida", "insulina",
                          "metformina", "metoprolol", "carvedilol", "otrosMedicamentos", "EduSalud"})
        add(QLatin1String(f), QLatin1String(f), "Tratamiento Farmacológico ");
    add(QStringLiteral("remotropyp"), QStringLiteral("Remitido PyP"), "Atención Médica");
    date("FechaRemPyP", "Atención Médica");
    date("proximacitacronico", "Próxima Cita");
    date("FechaDefuncion", "Fecha de Muerte");
    for (const char* f : {"NombreSede", "NombreCiudad"})
        add(QLatin1String(f), QLatin1String(f), nullptr);
    for (const char* f : {"electro", "rxtorax", "prot24h", "tsh", "glucometria"})
        add(QLatin1String(f), QLatin1String(f), "Diabetes");
    for (const char* f : {"POrina", "hematocrito", "hemoglobina", "potasio", "ecocardio"})
        add(QLatin1String(f), QLatin1String(f), "Hipertensión");
    for (const char* f : {"PerAbdominal", "RiesgoPerimAbdominal"})
        add(QLatin1String(f), QLatin1String(f), "Obesidad");
    return out;
}

SpecList<ReportBand> chronicBands()
{
    QList<ReportBand> out;
    for (const char* b : kBands)
        out << ReportBand{.caption = QString::fromUtf8(b)};
    return out;
}

const ReportGridSpec kCronicosData{
    .formClass = "TfrmPreventionReportsData",
    .caption = "Diabetes / Hipertensión",
    .columns = chronicColumns(),
    .bands = chronicBands(),
    .excelName = "Cronicos",
};
QUORLA_REGISTER_REPORT_GRID(kCronicosData);

// ---------------------------------------------------------------- control HTA

QList<ReportColumn> controlColumns()
{
    QList<ReportColumn> out{{.field = "TipoDoc", .caption = "Tipo Doc.", .band = 0},
                            {.field = "NumeroNit", .caption = "Documento", .band = 0},
                            {.field = "NombreBen", .caption = "Nombre", .band = 0}};
    for (int m = 1; m <= 6; ++m) {
        out << ReportColumn{.field = QStringLiteral("TA%1").arg(m), .caption = QStringLiteral("TA Alta / TA Baja"), .band = m};
        out << ReportColumn{.field = QStringLiteral("ControlHTA%1").arg(m), .caption = QStringLiteral("Controlado HTA"), .band = m};
    }
    out << ReportColumn{.field = "ControlHTA7", .caption = "Últ. Consulta (mm/yyyy)", .band = 7};
    return out;
}

const ReportGridSpec kControlData{
    .formClass = "TfrmPreventionReportsDCro",
    .caption = "Control HTA",
    .columns = controlColumns(),
    .bands = {{.caption = "Beneficiario"}, {.caption = "mes1"}, {.caption = "mes2"}, {.caption = "mes3"},
              {.caption = "mes4"},         {.caption = "mes5"}, {.caption = "mes6"}, {.caption = "Controlado"}},
    .excelName = "Cronicos",
    // The month bands are named after the run's months.
    .afterCreate =
        [](ReportResultGridForm& AView) {
            TClientDataSet* periods = AView.object(QStringLiteral("Periodos"));
            if (!periods || !periods->Active() || periods->IsEmpty())
                return;
            periods->First();
            for (int m = 1; m <= 6; ++m)
                AView.tvDatos->setBandCaption(m, periods->FieldByName(QStringLiteral("Per%1").arg(m))->AsString());
        },
};
QUORLA_REGISTER_REPORT_GRID(kControlData);

} // namespace
