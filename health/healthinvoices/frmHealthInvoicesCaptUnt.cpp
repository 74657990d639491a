// "Factura Capitada": the header of an invoice addressed to an insurer under a contract
// for a period of services, capitated ("TipoFactura=C") or grouping the invoices of many
// patients ("TipoFactura=M"); created on a workstation with an open cash box, changed or
// annulled. The saved header goes back as "Factura" with "Operacion".
#include "health/healthinvoices/HealthHeaders.h"
#include "health/healthinvoices/dmHealthInvoicesUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>

using namespace healthheaders;

namespace {

const CatalogEditorSpec kCapt{
    .formClass = "TfrmHealthInvoicesCapt",
    .caption = "Factura Capitada",
    .page = " Factura de Venta ",
    .dataModule = [](QObject* o) -> ModuleData* { return new TdmHealthInvoices(o); },
    .keys = {{"TipoFactura", EditorKey::Str}, {"TipoDocId", EditorKey::Str}, {"Documento", EditorKey::Str},
             {"AlcanceBusqueda", EditorKey::Str}},
    .load = {.method = "GetFacturaVentaHSPTIng", .params = {ctx("TipoDocId"), ctx("Documento")}, .target = "tbFactura",
             .cls = "THospital"},
    .fields = {{.field = "FechaDoc", .label = "Fecha Factura :", .kind = EditorKind::Date},
               lookupField("TipoDocId", "Factura :", "BuscarTipoDoc", "NombreTDoc", {{"Alcance", ctx("AlcanceBusqueda")}}),
               // On the type's row, between the type and its name (placed there once built).
               {.field = "Documento", .kind = EditorKind::Spin, .maxValue = 2147483647},
               lookupField("CodigoSede", "Sede Atención :", "BuscarSede", "NombreSede"),
               lookupField("CodigoFdo", "Aseguradora :", "BuscarFondo", "NombreFdo", {{"TipoFondo", constant("")}}),
               lookupField("ContratoNro", "Contrato :", "BuscarContrato", ""),
               {.field = "FechaIni", .label = "Servicios desde :", .kind = EditorKind::Date},
               {.field = "FechaFin", .label = "Hasta :", .kind = EditorKind::Date},
               {.field = "Descripcion", .label = "Observación :", .kind = EditorKind::Memo},
               lookupField("CodigoBod", "Bodega :", "BuscarBodega", "NombreBod")},
    .lockedOnModify = {"dbTipoDocId", "dbDocumento", "dbCodigoBod"},
    .checks = {siteCheck(), insurerCheck(), contractCheck(), warehouseCheck()},
    .saveMethod = "ActualizarFacturaCapita",
    .saveClass = "THospital",
    .resultName = "Factura",
};

} // namespace

class TfrmHealthInvoicesCapt : public CatalogEditorForm {
public:
    explicit TfrmHealthInvoicesCapt(QObject* AOwner = nullptr) : CatalogEditorForm(kCapt, AOwner) {}

    void doCreateForm(StringList& AParams) override
    {
        FTipoFactura = AParams.values(QStringLiteral("TipoFactura")).trimmed().toUpper();
        prepareParams(AParams, QStringLiteral("FV"));
        CatalogEditorForm::doCreateForm(AParams);
    }

protected:
    void afterBuild() override
    {
        mmCausaAnul = addAnnulPanel(*this);
        numberBesideType(*this);
        CodeCheck tipo = documentTypeCheck(
            QStringLiteral("dbTipoDocId"),
            {.notFound = QStringLiteral("El tipo de documento especificado no es válido"),
             .scopes = {QStringLiteral("FV")},
             .wrongScope = QStringLiteral("El tipo de documento especificado no corresponde a Factura de venta")});
        tipo.refuseIf = [](TClientDataSet& reply) {
            return text(reply, QStringLiteral("TipoFactId")).toInt() != 1
                       ? QStringLiteral("El tipo de Factura especificado no corresponde a Factura de venta")
                       : QString();
        };
        tipo.assign = {{QStringLiteral("NombreTDoc"), QStringLiteral("NombreTDoc")}};
        tipo.after = [this](TClientDataSet& reply, DataEditor&) { takeDocumentType(*this, reply, QStringLiteral("dbCodigoFdo")); };
        bindCodeCheck(*editor(QStringLiteral("dbTipoDocId")), tipo, codeCheckEnv());
    }

    void CrearRegistroNuevo() override
    {
        requireOpenCashBox(*this);
        CatalogEditorForm::CrearRegistroNuevo();
    }

    void onNewRecord(TClientDataSet& rec) override
    {
        writeSessionDefaults(*this, rec);
        put(rec, QStringLiteral("TipoFactura"), FTipoFactura);
    }

    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        applyRights(*this, FTipoFactura == QLatin1String("M") ? QStringLiteral("FM") : QStringLiteral("FC"));
        control(QStringLiteral("dbDocumento"))->setEnabled(false);
        if (FTipoFactura == QLatin1String("M")) {
            setCaption(QStringLiteral("Factura Multiusuario "));
            tsCaptura()->setCaption(QStringLiteral("Factura Multiusuario "));
            if (auto* l = findChild<QLabel*>(QStringLiteral("lbFechaIni")))
                l->setText(QStringLiteral("Facturas desde :"));
        } else {
            setCaption(QStringLiteral("Factura Capitada"));
        }
        finishOperation(*this, *mmCausaAnul, QStringLiteral("No se ha especificado la Causa de la Anulación"));
    }

    void extraChecks() override { checkRequired(*this); }

private:
    QString FTipoFactura;
    Memo* mmCausaAnul = nullptr;
};

QUORLA_REGISTER_FORM(TfrmHealthInvoicesCapt);
