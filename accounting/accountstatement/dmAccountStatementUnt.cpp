#include "accounting/accountstatement/dmAccountStatementUnt.h"

#include "accounting/receivablescommon/ReceivableRowMath.h"
#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> table()
{
    using D = TdmAccountStatement;
    return {{.name = "tbTrabajo"},
            {.name = "tbInforme", .beforePost = D::tbInformeBeforePost},
            {.name = "tbEmpresa"},
            {.name = "tbInformeFld",
             .fields = {{"DocumentoNro", ftString, 30},
                        {"DiasVenc", ftInteger},
                        {"OrdenId", ftInteger},
                        {"NumeroDoc", ftString, 20},
                        {"NumeroDocAf", ftString, 20}}},
            // The parameter record, in the order the server reads it.
            {.name = "tbParams",
             .fields = {{"TerceroId", ftInteger},
                        {"TipoDocId", ftString, 4},
                        {"NumeroNit", ftString, 20},
                        {"NombreTerc", ftString, 120},
                        {"Alcance", ftString, 20},
                        {"TipoCtaId", ftInteger},
                        {"FechaIni", ftDateTime},
                        {"FechaFin", ftDateTime},
                        {"NitFiscal", ftString, 15},
                        {"CiudadId", ftInteger},
                        {"NombreCiudad", ftString, 100},
                        {"Estado", ftString, 2},
                        {"Prefijos", ftString, 200},
                        {"NomPrefijos", ftString, 200}}}};
}

QString text(const TClientDataSet& ARow, const char* AField)
{
    const TField* f = ARow.FindField(QLatin1String(AField));
    return f && !f->IsNull() ? f->AsString().trimmed() : QString();
}

} // namespace

TdmAccountStatement::TdmAccountStatement(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmAccountStatement"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbInformeFld = dataset(QStringLiteral("tbInformeFld"));
    tbParams = dataset(QStringLiteral("tbParams"));
}

void TdmAccountStatement::tbInformeBeforePost(TClientDataSet& ARow)
{
    // A row of no document (a balance brought forward) has no number and no days.
    const QString tipo = text(ARow, "TipoDocId");
    if (!tipo.isEmpty()) {
        if (TField* numero = ARow.FindField(QStringLiteral("NumeroDoc")))
            numero->SetAsString(tipo + QLatin1Char('-') + text(ARow, "Documento"));
        const TField* afectado = ARow.FindField(QStringLiteral("DocumentoAf"));
        if (TField* numeroAf = ARow.FindField(QStringLiteral("NumeroDocAf")); numeroAf && afectado && afectado->AsLargeInt() > 0)
            numeroAf->SetAsString(text(ARow, "TipoDocAf") + QLatin1Char('-') + afectado->AsString());
        const TField* hoy = ARow.FindField(QStringLiteral("FechaSys"));
        if (TField* dias = ARow.FindField(QStringLiteral("DiasVenc")); dias && hoy) {
            dias->SetAsInteger(0);
            const TField* vence = ARow.FindField(QStringLiteral("Vencimiento"));
            if (vence && !vence->IsNull() && !hoy->IsNull() && vence->AsDateTime() < hoy->AsDateTime())
                dias->SetAsInteger(ReceivableRowMath::wholeDays(vence->AsDateTime(), hoy->AsDateTime()).toInt());
        }
    }
    if (TField* alcance = ARow.FindField(QStringLiteral("Alcance")); alcance && alcance->AsString() == QLatin1String("CE"))
        alcance->SetAsString(QStringLiteral("PG"));
}
