#include "health/packageinvoicing/dmPackageInvoicingUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"

namespace {

const CatalogDefaults kDefaults{.library = kPackageInvoicingLibrary, .serverClass = "THospital", .module = "PACKAGEINVOICING"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

const QString kClave = QStringLiteral("TipoDocId;Documento");

QList<DataSetSpec> tables()
{
    return {
        {.name = "tbTrabajo"},
        {.name = "tbParams",
         .fields = {TFieldDef("FechaIni", ftDateTime), TFieldDef("FechaFin", ftDateTime), TFieldDef("TipoDocId", ftString, 4),
                    TFieldDef("EntidadId", ftInteger), TFieldDef("ContratoId", ftInteger), TFieldDef("HistoriaId", ftInteger),
                    TFieldDef("Documento", ftInteger), TFieldDef("DocFinal", ftInteger), TFieldDef("Estado", ftString, 2),
                    TFieldDef("Alcance", ftString, 2), TFieldDef("CreadoPor", ftInteger), TFieldDef("AuditorId", ftInteger),
                    TFieldDef("Registros", ftInteger), TFieldDef("CausaEst", ftString, 20), TFieldDef("PeriodoId", ftInteger)}},
        {.name = "tbFacturas", .beforePost = &TdmPackageInvoicing::tbFacturasBeforePost},
        {.name = "tbRegistro", .fields = {TFieldDef("TipoDocId", ftString, 4), TFieldDef("Documento", ftInteger)}},
        {.name = "tbEmpresa"},
        {.name = "tbInforme"},
        {.name = "tbFacturasfld", .fields = {TFieldDef("Radicado", ftString, 30), TFieldDef("ValorASG", ftCurrency)}},
    };
}

Currency dinero(TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

} // namespace

TdmPackageInvoicing::TdmPackageInvoicing(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmPackageInvoicing"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbFacturas = dataset(QStringLiteral("tbFacturas"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbFacturasfld = dataset(QStringLiteral("tbFacturasfld"));
}

void TdmPackageInvoicing::tbFacturasBeforePost(TClientDataSet& DataSet)
{
    TField* tipoRd = DataSet.FindField(QStringLiteral("TipoDocRd"));
    if (!tipoRd)
        return;
    if (TField* radicado = DataSet.FindField(QStringLiteral("Radicado"))) {
        TField* documentoRd = DataSet.FindField(QStringLiteral("DocumentoRd"));
        if (documentoRd && documentoRd->AsLargeInt() > 0)
            radicado->SetAsString(DocKey{tipoRd->AsString(), documentoRd->AsLargeInt()}.text());
    }
    if (TField* asignado = DataSet.FindField(QStringLiteral("ValorASG"))) {
        const Currency valor = dinero(DataSet, "ValorEPS") - dinero(DataSet, "ValorMOD") + dinero(DataSet, "ValorOFR");
        asignado->SetAsCurrency(valor < Currency() ? Currency() : valor);
    }
}

CodeCheck TdmPackageInvoicing::pacienteCheck(const QString& AObjectName)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.method = QStringLiteral("getBeneficiXNit");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("NumeroNit")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El Número de Identificación especificado no es válido")}};
    c.tagField = QStringLiteral("HistoriaId");
    c.labelObject = QStringLiteral("lbNombreBen");
    c.labelField = QStringLiteral("NombreBen");
    return c;
}

CodeCheck TdmPackageInvoicing::tipoDocCheck(const QString& AObjectName)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.cls = QStringLiteral("TContable");
    c.method = QStringLiteral("getTipoDocumento");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("TipoDocId")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El Tipo de Documento especificado no es válido")}};
    c.labelObject = QStringLiteral("lbNombreTDoc");
    c.labelField = QStringLiteral("NombreTDoc");
    return c;
}

TTCPClient& TdmPackageInvoicing::conexion() const
{
    if (!svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return *svrCont;
}

void TdmPackageInvoicing::getFacturasPaquete()
{
    if (tbFacturas->Active())
        tbFacturas->SetIndexFieldNames(QString());
    TTCPClientCall call(conexion(), QStringLiteral("getFacturasPaquete"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("Params"), tbParams);
    call->getDataSet(tbFacturas, tbFacturasfld, QStringLiteral("result"), true);
}

int TdmPackageInvoicing::aplicarFacturas(TClientDataSet* AReply)
{
    if (!AReply || !AReply->Active() || AReply->IsEmpty() || !tbFacturas->Active())
        return 0;
    return mergeRowsByKey(AReply, tbFacturas, kClave);
}

TClientDataSet* TdmPackageInvoicing::asignarAuditor(TClientDataSet& AFacturas, int AAuditorId)
{
    TTCPClientCall call(conexion(), QStringLiteral("AsignarAuditorFacturas"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("Facturas"), &AFacturas);
    call->AddParam(QStringLiteral("AuditorId"), AAuditorId);
    // Only this run's rows go back to the list: a reply without them hands back none.
    takeReplyTable(call.client(), tbTrabajo, nullptr, QStringLiteral("result"), true);
    return tbTrabajo;
}

TClientDataSet* TdmPackageInvoicing::revisar(TClientDataSet& AFacturas, bool AAprobar, const QString& AObservacion)
{
    TTCPClientCall call(conexion(), AAprobar ? QStringLiteral("EmpaquetarFacturas") : QStringLiteral("DevolverFacturasAud"),
                        QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("Facturas"), &AFacturas);
    call->AddParam(QStringLiteral("Observacion"), AObservacion);
    // Only this run's rows go back to the list: a reply without them hands back none.
    takeReplyTable(call.client(), tbTrabajo, nullptr, QStringLiteral("result"), true);
    return tbTrabajo;
}

TClientDataSet* TdmPackageInvoicing::desempaquetar(TClientDataSet& AFacturas)
{
    TTCPClientCall call(conexion(), QStringLiteral("DesempaquetarFactura"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("Facturas"), &AFacturas);
    // Only this run's rows go back to the list: a reply without them hands back none.
    takeReplyTable(call.client(), tbTrabajo, nullptr, QStringLiteral("result"), true);
    return tbTrabajo;
}

QString TdmPackageInvoicing::aprobarFacturaFE(TClientDataSet& ADocumentos, const QDateTime& AFecha)
{
    QString error;
    {
        TTCPClientCall call(conexion(), QStringLiteral("AprobarFacturaFE"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Documentos"), &ADocumentos);
        if (AFecha.isValid())
            call->AddParam(QStringLiteral("FechaDoc"), AFecha);
        // Without this run's rows no earlier run's invoices take a new key in the list.
        takeReplyTable(call.client(), tbTrabajo, nullptr, QStringLiteral("result"), true);
        error = call->getValueStr(QStringLiteral("Error"), false);
    }
    if (tbTrabajo->Active() && !tbTrabajo->IsEmpty() && tbFacturas->Active())
        mergeRowsByKey(tbTrabajo, tbFacturas, kClave, QStringLiteral("TipoDocAn;DocumentoAn"));
    return error;
}

void TdmPackageInvoicing::getDatosEmpresa()
{
    TTCPClientCall call(conexion(), QStringLiteral("getDatosEmpresa"), QStringLiteral("THospital"));
    call->getDataSet(tbEmpresa, nullptr, QStringLiteral("result"), true);
}

ModuleData* makePackageInvoicingData(QObject* owner)
{
    return new TdmPackageInvoicing(owner);
}
