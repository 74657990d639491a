// The data views of the screening and dental reports: the women screened for cervical
// cancer or in family planning (each variant with its own columns), the CEO-D index table
// by age and sex, the COP variables per patient with their totals, and the dental
// procedures with a column per field of the reply, captioned as the server names them.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

namespace {

ReportColumn scr(const char* AField, const char* ACaption, const QString& AFormat = QString(), bool AHidden = false)
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .format = AFormat, .hidden = AHidden};
}

ReportColumn obstetric(const char* AField, const char* ACaption)
{
    return scr(AField, ACaption, QStringLiteral("#"), true);
}

// Shown for family planning only, and those hidden for it.
const char* const kPlanningOnly[] = {"tvDatosSexoCalc", "tvDatosGestaciones", "tvDatosPnormales", "tvDatosPvivos",
                                     "tvDatoscesareas", "tvDatosAbortos",     "tvDatosPmuertos",  "tvDatosFechaAtn"};
const char* const kScreeningOnly[] = {"tvDatosFechaDemanda", "tvDatosFechaCta",    "tvDatosFechaCitolog", "tvDatosCodMuestra",
                                      "tvDatosCalidad4505",  "tvDatosCalidadMuest", "tvDatosPlan_fami",   "tvDatosMeto_plani",
                                      "tvDatosPlanUsado",    "tvDatosFechaSuministro", "tvDatosTiempoUso", "tvDatosEsquemaCito"};

const ReportGridSpec kCancerData{
    .formClass = "TfrmPreventionReportsCanD",
    .caption = "Cáncer de Cérvix",
    .columns = {{.field = "NombreBen", .caption = "Nombre", .footer = ReportSummary::Count, .summaryFormat = "0"},
                scr("TipoDoc", "TD"),
                scr("NumeroNit", "Identificación"),
                scr("SexoCalc", "Sexo", QString(), true),
                scr("FechaNac", "Fecha Nac.", QStringLiteral("dd/mm/yyyy")),
                scr("EdadCal", "Edad en Atención"),
                scr("Direccion", "Lugar de Residencia"),
                scr("Telefono", "Número Contacto"),
                scr("Plan_fami", "Planifica"),
                scr("Meto_plani", "Método"),
                scr("PlanUsado", "Método Actual"),
                scr("FechaSuministro", "Fecha Suministro"),
                scr("TiempoUso", "Tiempo de Uso"),
                scr("FechaDemanda", "F. Demanda Ind."),
                scr("FechaCta", "Fecha Agenda Cta."),
                scr("FechaAtn", "Fecha Prestación", QString(), true),
                scr("FechaCitolog", "Fecha Toma"),
                scr("EsquemaCito", "Esquema"),
                scr("FechaResult", "Fecha Resultado"),
                scr("Resultado", "Resultado"),
                scr("CodMuestra", "Cód. Muestra"),
                scr("Calidad4505", "Calidad Muestra"),
                scr("CalidadMuest", "Resultado Muestra"),
                obstetric("Gestaciones", "Gestaciones"),
                obstetric("Pnormales", "P Normales"),
                obstetric("Pvivos", "P. Vivos"),
                obstetric("cesareas", "Cesáreas"),
                obstetric("Abortos", "Abortos"),
                obstetric("Pmuertos", "P. Muertos"),
                scr("CodigoProd", "Servicio"),
                scr("NombreProd", "Descripción del Servicio"),
                scr("CodigoIPS", "Código IPS"),
                scr("NombreSede", "Nombre IPS")},
    .excelName = "CancerCervix",
};

class TfrmPreventionReportsCanD : public ReportResultGridForm {
public:
    explicit TfrmPreventionReportsCanD(QObject* AOwner = nullptr) : ReportResultGridForm(kCancerData, AOwner) {}

    void doCreateForm(StringList& AParams) override
    {
        const bool planning = AParams.values(QStringLiteral("Informe")) == QLatin1String("PF");
        if (planning)
            FSpec.excelName = QStringLiteral("PlanificacionFamiliar");
        ReportResultGridForm::doCreateForm(AParams);
        if (!planning)
            return;
        setCaption(QStringLiteral("Planificación Familiar"));
        for (const char* name : kPlanningOnly)
            column(QLatin1String(name))->setVisible(true);
        for (const char* name : kScreeningOnly)
            column(QLatin1String(name))->setVisible(false);
        GridColumn* method = column(QStringLiteral("tvDatosResultado"));
        method->setCaption(QStringLiteral("Método de Planificación"));
        method->setFieldName(QStringLiteral("MetodoPlanif"));
        GridColumn* supplied = column(QStringLiteral("tvDatosFechaResult"));
        supplied->setCaption(QStringLiteral("Fecha Suministro"));
        supplied->setFieldName(QStringLiteral("FechaSuminis"));
    }
};

// ---------------------------------------------------------------- CEO-D

enum CeoBand { kBandEdad, kBandUsuario, kBandAfiliacion, kBandPoblacion, kBandDiscapacidad, kBandCeo, kBandRemitido,
               kBandDiagnostico, kBandResultado };

ReportColumn banded(const char* AField, const char* ACaption, int ABand)
{
    ReportColumn c = scr(AField, ACaption);
    c.band = ABand;
    return c;
}

const ReportGridSpec kCeoData{
    .formClass = "TfrmPreventionReportsCeoD",
    .caption = "Índice CEO-D",
    .columns = {banded("edad", "Edad", kBandEdad),
                banded("SexoMF", "Sexo", kBandEdad),
                banded("contributivo", "Contributivo", kBandUsuario),
                banded("subsidiado", "Subsidiado", kBandUsuario),
                banded("vinculado", "Vinculado", kBandUsuario),
                banded("particular", "Particular", kBandUsuario),
                banded("desplazados", "Desplazados", kBandUsuario),
                banded("regotros", "Otros", kBandUsuario),
                banded("Beneficiario", "Beneficiario 1", kBandAfiliacion),
                banded("Adicional", "Adicional 2", kBandAfiliacion),
                banded("afilotros", "Otro", kBandAfiliacion),
                banded("indigena", "Indigena", kBandPoblacion),
                banded("rom_gitano", "Rom-gitano", kBandPoblacion),
                banded("raizal", "Raizal", kBandPoblacion),
                banded("palenquero", "Palenquero", kBandPoblacion),
                banded("afrocolombiano", "Afrocolombiano", kBandPoblacion),
                banded("ninguna", "Otro", kBandPoblacion),
                banded("discapacitado", "Discapacidad", kBandDiscapacidad),
                banded("sanos", "Sanos", kBandCeo),
                banded("cariados", "Cariados", kBandCeo),
                banded("obturados", "Obturados", kBandCeo),
                banded("exodoncia", "Perdidos por caries", kBandCeo),
                banded("exfoliados", "Exfoliados", kBandCeo),
                banded("medGeneral", "Medicina general", kBandRemitido),
                banded("progPyP", "P y P", kBandRemitido),
                banded("diagCaries", "Caries", kBandDiagnostico),
                banded("diagCariRampa", "Caries rampante", kBandDiagnostico),
                banded("diagGingivit", "Gingivitis", kBandDiagnostico),
                banded("diagPulpitis", "Pulpitis", kBandDiagnostico),
                banded("diagFluororsis", "Fluorosis", kBandDiagnostico),
                // No column of the reply: it stays blank.
                banded("diagSano", "Sano", kBandDiagnostico),
                banded("total", "No. Evaluados", kBandResultado),
                banded("eindiceCOD", "INDICE CEO-D", kBandResultado)},
    .bands = {{.caption = ""},
              {.caption = "TIPO DE USUARIO"},
              {.caption = "TIPO DE AFILIACIÓN"},
              {.caption = "GRUPO POBLACIONAL"},
              {.caption = ""},
              {.caption = "CEO"},
              {.caption = "REMITIDO DE"},
              {.caption = "DIAGNÓSTICO"},
              {.caption = "RESULTADO"}},
    .excelName = "Informe de Odontología",
    // A horizontal scroll bar only.
    .afterCreate = [](ReportResultGridForm& AView) { AView.tvDatos->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); },
};
QUORLA_REGISTER_REPORT_GRID(kCeoData);

// ---------------------------------------------------------------- COP

ReportColumn teeth(const char* AField, const char* ACaption)
{
    ReportColumn c = scr(AField, ACaption);
    c.footer = ReportSummary::Sum;
    c.summaryFormat = QStringLiteral(",0.00;-,0.00");
    return c;
}

const ReportGridSpec kCopData{
    .formClass = "TfrmPreventionReportsCopD",
    .caption = "Informe COP",
    .columns = {{.field = "ItemId", .caption = "Item", .footer = ReportSummary::Count, .summaryFormat = "0"},
                scr("TipoDoc", "Tipo Doc"),
                scr("NumeroNit", "Número Documento"),
                scr("Apellido1", "Primer Apellido"),
                scr("Apellido2", "Segundo Apellido"),
                scr("Nombre1", "Primer Nombre"),
                scr("Nombre2", "Segundo Nombre"),
                scr("FechaNac", "Fecha Nacimiento"),
                scr("SexoMF", "Sexo"),
                scr("GrupoEtnia", "Grupo Etnia "),
                scr("Gestante", "Gestante"),
                scr("FechaAtn", "Fecha Atención", QStringLiteral("dd/mm/yyyy")),
                teeth("DientesSanos", "Total Sanos"),
                teeth("DientesCariados", "Con Caries Cavitacional"),
                teeth("DientesCariadosNC", "Caries No Cavitacional "),
                teeth("DientesObturados", "Total Obturados"),
                teeth("DientesPerdidos", "Total Perdidos"),
                teeth("Total", "Total de dientes"),
                teeth("CoopsConsolidado", "Consolidado COPS"),
                scr("Edad", "Edad")},
    .excelName = "Informe Cops",
    // The captions wrap to fit, in a header 12 pixels higher than the standard one.
    .afterCreate =
        [](ReportResultGridForm& AView) {
            GridView* grid = AView.tvDatos;
            grid->setHeaderWordWrap(true);
            grid->setHeaderHeight((grid->HeaderHeight() > 0 ? grid->HeaderHeight() : 25) + 12);
        },
};
QUORLA_REGISTER_REPORT_GRID(kCopData);

// ---------------------------------------------------------------- procedures

// One column per field of the rows, captioned by the "Columnas" row (else the field's
// name), 200 pixels wide; the first 350 wide with its caption centred.
void captionFromColumnsRow(ReportResultGridForm& AView)
{
    TClientDataSet* captions = AView.object(QStringLiteral("Columnas"));
    const bool hasRow = captions && captions->Active() && !captions->IsEmpty();
    if (hasRow)
        captions->First();
    GridView* grid = AView.tvDatos;
    for (int i = 0; i < grid->ColumnCount(); ++i) {
        GridColumn* c = grid->Columns(i);
        TField* caption = hasRow ? captions->FindField(c->FieldName()) : nullptr;
        c->setCaption(caption ? caption->AsString() : c->FieldName());
        c->setWidth(i == 0 ? 350 : 200);
        if (i == 0)
            c->HeaderAlignment = Qt::AlignCenter;
    }
    grid->setHeaderHeight(50);
}

const ReportGridSpec kProcedimientosData{
    .formClass = "TfrmPreventionReportsOdnD",
    .caption = "Imforme Procedimientos Odontológicos",
    .excelName = "Informe de Odontología",
    .afterCreate = captionFromColumnsRow,
};
QUORLA_REGISTER_REPORT_GRID(kProcedimientosData);

} // namespace

QUORLA_REGISTER_FORM(TfrmPreventionReportsCanD);
