// The dispensed-medicines report: the medicines delivered against prescriptions in a
// period, by insurer, contract, site and patient; printed, previewed, designed or shown
// in a grid in the order of delivery date, patient, product and prescription.
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/common/HealthChecks.h"
#include "health/common/RegulatoryParams.h"
#include "health/common/ReportLookups.h"
#include "health/healthfilereports/HealthFileColumns.h"
#include "health/healthfilereports/HealthFileLaunchers.h"
#include "health/healthfilereports/dmHealthFileReportsUnt.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>
#include <QPointer>

namespace {

using namespace HealthFileColumns;
using namespace HealthFileLaunchers;

// A contract of any insurer: this report does not compare them.
ReportField contract()
{
    ReportField f = ReportLookups::contract(QStringLiteral("edContratoId"), QString());
    f.labelName = QStringLiteral("lbContrato");
    f.check->labelObject = f.labelName;
    f.codeField = QStringLiteral("ContratoNro");
    return f;
}

ReportField site()
{
    return {.objectName = QStringLiteral("edSedeId"),
            .label = QStringLiteral("&Sede :"),
            .field = QStringLiteral("SedeId"),
            .lookup = QStringLiteral("BuscarSede"),
            .check = siteCheck(QStringLiteral("edSedeId"), QStringLiteral("El código de sede especificado no fue encontrado"),
                               QStringLiteral("lbSedeId")),
            .codeField = QStringLiteral("CodigoSede"),
            .nameField = QStringLiteral("NombreSede")};
}

// The patient by identification number; the document type is the one of the drop-down's
// row of that number (the form fills it in), and the label shows it before the name.
ReportField patient()
{
    CodeCheck check = patientCheck(QStringLiteral("edHistoriaId"), QString(), {});
    check.refusals = {{.kind = CodeRefusal::NoRow,
                       .message = QStringLiteral("El número de Identificación especificado no fue encontrado")}};
    check.labelField.clear();
    check.after = [](TClientDataSet& AReply, DataEditor& AEditor) {
        // The name label stands beside the box, on the same panel.
        QWidget* panel = AEditor.widget() ? AEditor.widget()->parentWidget() : nullptr;
        if (auto* name = panel ? panel->findChild<QLabel*>(QStringLiteral("lbNombreBen")) : nullptr)
            name->setText(FormHelpers::fieldText(&AReply, QStringLiteral("TipoDoc")) + QStringLiteral(" - ") +
                          FormHelpers::fieldText(&AReply, QStringLiteral("NombreBen")));
    };
    return {.objectName = QStringLiteral("edHistoriaId"),
            .label = QStringLiteral("&Paciente :"),
            .field = QStringLiteral("HistoriaId"),
            .lookup = QStringLiteral("BuscarBeneficiario"),
            .check = check,
            .labelName = QStringLiteral("lbNombreBen")};
}

const ReportSpec kDispensados{
    .formClass = "TfrmHealthFileReportsDspV",
    .caption = "Informe de Medicamentos Dispensados",
    .title = " Medicamentos Dispensados ",
    .module = kModule,
    .programCode = "HEALTHFILEREPORTSDSP",
    .dataModule = makeHealthFileReportsData,
    // An emptied date is refused with its text rather than sent as no date.
    .dates = {.fromLabel = QStringLiteral("Fecha Inicial :"),
              .toLabel = QStringLiteral("Fecha Final :"),
              .preset = DatePreset::CurrentMonth,
              .fromMissing = QStringLiteral("No se ha especificado la fecha inicial"),
              .toMissing = QStringLiteral("No se ha especificado la fecha final")},
    .fields = {ReportLookups::insurer(QStringLiteral("edEntidadId"), QStringLiteral("Entidad :")), contract(), site(),
               patient()},
    .query = {.method = "getInformeMedicamentosDisp",
              .fieldsTemplate = "tbInformefld",
              .index = "FechaEntrega;HistoriaId;ProductoId;FormulaNro"},
    .print = {.code = "HealthFileReportsDspV"},
    .result = {.formClass = "TfrmHealthFileReportsDspD",
               .library = "HEALTHFILEREPORTSDSP",
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                           {QStringLiteral("Params"), QStringLiteral("tbParams")}}},
    .focus = "edFechaIni",
};

class TfrmHealthFileReportsDspV : public ReportLauncherForm {
public:
    explicit TfrmHealthFileReportsDspV(QObject* AOwner = nullptr) : ReportLauncherForm(kDispensados, AOwner)
    {
        // The patient's document type: the second column of the drop-down's row of the
        // number typed; none when the list does not hold it.
        QPointer<TfrmHealthFileReportsDspV> self(this);
        QList<ReportField> fields = FSpec.fields.list();
        for (ReportField& f : fields) {
            if (f.objectName != QLatin1String("edHistoriaId") || !f.check)
                continue;
            QList<CodeCheckParam> params = f.check->params.list();
            params.first().compute = [self] {
                auto* box = self ? qobject_cast<LookupComboBox*>(self->control(QStringLiteral("edHistoriaId"))) : nullptr;
                const QVariant tipo = box ? box->listValueOfText(1) : QVariant();
                return tipo.isNull() ? QString() : tipo.toString();
            };
            f.check->params = params;
        }
        FSpec.fields = fields;
    }
};

QList<ReportColumn> dispensadosColumns()
{
    return named({col("Cod_Departamento", "Departamento"), col("Departamento", "Nombre Departamento"),
                  col("Cod_Municipio", "Municipio"), col("Municipio", "Nombre de Municipio"), col("NumeroNit", "NIT"),
                  col("NombreTerc", "Razón Social"), col("CodigoSede", "Sede"), col("NombreSede", "Nombre Sede"),
                  col("NumeroFactura", "Factura"), localDate("FechaDoc", "Fecha Factura"), col("TipoDoc", "Tipo Doc."),
                  col("DocumentoBen", "No. Identificación"), col("NombreBen", "Nombre Usuario"),
                  col("NombreReg", "Régimen"), col("Telefono", "Teléfono"), col("DireccionBen", "Dirección"),
                  col("RuralUrbano", "Rural/Urbana"), col("CiudadBen", "Municipio Usuario"),
                  col("NitOrdn", "NIT Prescripción"), col("NombreOrdn", "Nombre Entidad Prescripción"),
                  col("Referencia", "Código Negociado"), col("Diagnostico1", "Cód. CIE 10"),
                  col("NombreDiag", "Diagnóstico"), col("FormulaNro", "No Fórmula"),
                  col("TipoMedicamento", "Tipo Medicamento"), col("CodigoProd", "Medicamento"),
                  col("NombreProd", "Nombre Medicamento"), col("Principio", "Principio Activo"),
                  col("Concentracion", "Concentración"), col("NombreForma", "Forma Farmacéutica"),
                  amount("CantidadOrd", "Cant. Prescrita"), amount("Entregado", "Cant. Entregada"),
                  col("Prescripcion", "Prescripción"), localDate("FecPrescripcion", "Fec. Prescripción"),
                  col("IDSuministro", "ID Suministro"), col("IDFActuracion", "ID Facturación"), col("Periodos"),
                  col("Entrega", "Entrega Actual"), localDate("FechaEntrega", "Fecha Solicitud"), col("FechaIng", "Hora"),
                  hidden(col("SaldoPendiente", "Pendiente")), amount("Pendiente", "Cant. Pendiente"),
                  localDate("EntregaPend", "Fecha de Entrega"), col("Entrega", "Tipo Entrega"),
                  col("TipoEntrega2", "Entrega"), none("Oportunidad Entrega Pendiente"),
                  amount("PrecioVta", "Valor Unitario"), col("CodigoPyP", "Programa"),
                  choice("SexoMF", "Sexo", {{QStringLiteral("F"), QStringLiteral("Femenino")},
                                            {QStringLiteral("M"), QStringLiteral("Masculino")}}),
                  col("Edad", "Años"), col("Meses")});
}

const ReportGridSpec kDispensadosData{
    .formClass = "TfrmHealthFileReportsDspD",
    .caption = "Informe Medicamentos Dispensados",
    .columns = dispensadosColumns(),
    .excelName = "Medicamentos_Dispensados",
    .toolbarCaption = "Comunicaciones",
    .groupRowHeight = 25,
};
QUORLA_REGISTER_REPORT_GRID(kDispensadosData);

} // namespace

QUORLA_REGISTER_FORM(TfrmHealthFileReportsDspV);
