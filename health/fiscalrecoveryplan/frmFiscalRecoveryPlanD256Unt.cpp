// "Resolución 0256": the data view of the records, with the columns of their type (6:
// triage and care times; 4: the procedure's request, schedule and cause) and the
// spreadsheet named after the type, the coded columns of type 4 holding their codes.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/fiscalrecoveryplan/Res0256Codes.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

namespace {

const QString kDate = QStringLiteral("yyyy-mm-dd");
const QString kTime = QStringLiteral("hh:nn");

ReportColumn col(const char* AName, const char* AField, const char* ACaption, const QString& AFormat = QString())
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .objectName = QLatin1String(AName),
            .format = AFormat};
}

ReportColumn coded(const char* AName, const char* AField, const char* ACaption, StringPairs AMap)
{
    ReportColumn c = col(AName, AField, ACaption);
    c.valueMap = std::move(AMap);
    c.exportCodes = true;
    return c;
}

// The columns of one type only.
const char* const kTipo6[] = {"tvDatosFechaTriage", "tvDatosHoraTriage", "tvDatosFechaAtn", "tvDatosHoraAtn"};
const char* const kTipo4[] = {"tvDatosRealizada",  "tvDatosCiudadId", "tvDatosCodigoProd", "tvDatosFechaIng",
                              "tvDatosFechaFin",   "tvDatosCausa",    "tvDatosReprogramada"};

const ReportGridSpec kResolucion0256Data{
    .formClass = "TfrmFiscalRecoveryPlanD256",
    .caption = "Resolución 0256 (Tipo 6)",
    .columns = {col("tvDatosTipoRegId", "TipoRegId", "Tipo"),
                col("tvDatosTipoDoc", "TipoDoc", "T.D."),
                col("tvDatosNumeroNit", "NumeroNit", "Historia"),
                col("tvDatosfechaNac", "fechaNac", "Fec. Nacim.", kDate),
                col("tvDatosSexoMF", "SexoMF", "Sexo"),
                col("tvDatosApellido1", "Apellido1", "Apellido 1"),
                col("tvDatosApellido2", "Apellido2", "Apellido 2"),
                col("tvDatosNombre1", "Nombre1", "Nombre 1"),
                col("tvDatosNombre2", "Nombre2", "Nombre 2"),
                col("tvDatosCodigoFdo", "CodigoFdo", "EAPB"),
                col("tvDatosFechaTriage", "FechaTriage", "Fecha Triage", kDate),
                col("tvDatosHoraTriage", "FechaTriage", "Hora Triage", kTime),
                col("tvDatosFechaAtn", "FechaAtn", "Fecha Atención", kDate),
                col("tvDatosHoraAtn", "FechaAtn", "Hora Aten.", kTime),
                coded("tvDatosRealizada", "Realizada", "Realizada", Res0256::yesNo()),
                col("tvDatosCiudadId", "CiudadId", "Ciudad"),
                col("tvDatosCodigoProd", "CodigoProd", "Codigo Procedimiento"),
                col("tvDatosFechaIng", "FechaIng", "Fecha de Solicitud", kDate),
                col("tvDatosFechaFin", "FechaFin", "Fecha Programacion", kDate),
                coded("tvDatosCausa", "Causa", "Causa", Res0256::causes()),
                coded("tvDatosReprogramada", "Reprogramada", "Reprogramada", Res0256::yesNo())},
    .excelName = "Resolucion0256_Tipo (6)",
    .groupRowHeight = 25,
};

class TfrmFiscalRecoveryPlanD256 : public ReportResultGridForm {
public:
    explicit TfrmFiscalRecoveryPlanD256(QObject* AOwner = nullptr) : ReportResultGridForm(kResolucion0256Data, AOwner) {}

    void doCreateForm(StringList& AParams) override
    {
        const QString type = Res0256::recordType(AParams.values(QStringLiteral("OrigenId")));
        FSpec.excelName = QStringLiteral("Resolucion0256_Tipo (") + type + QLatin1Char(')');
        ReportResultGridForm::doCreateForm(AParams);
        const bool four = type == QLatin1String("4");
        setCaption(four ? QStringLiteral("Resolución 0256 (Tipo 4)") : QStringLiteral("Resolución 0256 (Tipo 6)"));
        for (const char* name : kTipo6)
            if (GridColumn* c = column(QLatin1String(name)))
                c->setVisible(!four);
        for (const char* name : kTipo4)
            if (GridColumn* c = column(QLatin1String(name)))
                c->setVisible(four);
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmFiscalRecoveryPlanD256);
