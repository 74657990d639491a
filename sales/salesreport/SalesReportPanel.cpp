#include "sales/salesreport/SalesReportPanel.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "inventory/common/InventoryChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/SmallEditors.h"
#include "sales/salesreport/dmSalesReportUnt.h"

namespace SalesReportPanel {

using namespace InventoryReport;

ModuleData* dataModule(QObject* AOwner)
{
    return new TdmSalesReport(AOwner);
}

QList<ReportField> salesFilters(const Filters& AFilters)
{
    const auto names = [&AFilters](const char* AField) { return AFilters.names ? AField : nullptr; };
    QList<ReportField> f;
    f << checkList("edPrefijos", "&Prefjo :", "Prefijos", "Todos los Prefijos", ListValue::Tags, CodeListShape::Plain,
                   names("NomPrefijos"));
    f << checkList("cbTipoDoc", "&Tipo Factura :", "TiposDoc", "Todos los Tipos de Factura", ListValue::Values,
                   CodeListShape::Quoted, names("NomTiposDoc"));
    f << checkList("edBodega", "&Bodega(s) :", "Bodegas", "Todas las Bodegas", ListValue::Tags, CodeListShape::Plain,
                   names("NomBodegas"));
    const auto party = [&](ReportField AField, const char* ALabel, const char* ANames) {
        AField.labelName = QLatin1String(ALabel);
        if (const char* n = names(ANames))
            AField.nameField = QLatin1String(n);
        return AField;
    };
    f << party(thirdParty("edTerceroId", "&Cliente :", "BuscarTercero", "", "TerceroId"), "lbTerceroId", "NomTercero");
    f << party(thirdParty("edAgenteId", "&Vendedor :", "BuscarTercero", "V", "AgenteId"), "lbVendedoId", "NomAgente");
    if (!AFilters.billerAndCity)
        return f;
    CodeCheck user{.objectName = QStringLiteral("edCreadoPor"), .cls = QStringLiteral("TConsole"),
                   .method = QStringLiteral("getUsuarioXCod")};
    user.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoUsr")}};
    user.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El código de usuario especificado no es válido")}};
    f << idLookup({.name = "edCreadoPor", .label = "Facturador :", .binding = "BuscarUsuario", .check = user,
                   .tagField = "UsuarioId", .labelField = "NombreUsr", .field = "CreadorId",
                   .nameField = names("NomCreador"), .labelName = "lbFacturadorId"});
    f << idLookup({.name = "edCiudadId", .label = "&Ciudad :", .binding = "BuscarCiudad",
                   .check = cityCheck(QStringLiteral("edCiudadId"),
                                      QStringLiteral("La Ciudad especificada no es una ciudad válida")),
                   .tagField = "CiudadId", .labelField = "NombreCiudad", .field = "CiudadId",
                   .nameField = names("NomCiudad"), .labelName = "lbCiudadId"});
    return f;
}

namespace {

CodeRange groups()
{
    return {.from = QStringLiteral("edGrupoIni"), .to = QStringLiteral("edGrupoFin"),
            .fromLabel = QStringLiteral("Grupo I&nicial :"), .toLabel = QStringLiteral("Grupo &Final :"),
            .fromField = QStringLiteral("GrupoIni"), .toField = QStringLiteral("GrupoFin")};
}

CodeCheck groupName(const QString& AName)
{
    return productGroupNameCheck(AName);
}

} // namespace

QList<ReportField> groupAndClassRanges()
{
    CodeRange range = groups();
    range.fromNameField = QStringLiteral("NombreGrpI");
    range.toNameField = QStringLiteral("NombreGrpF");
    QList<ReportField> f = groupRange(range, groupName);
    for (int n = 1; n <= 3; ++n) {
        QList<ReportField> classes = productClassRange(n);
        classes[0].nameField = QStringLiteral("NomClaIni%1").arg(n);
        classes[1].nameField = QStringLiteral("NomClaFin%1").arg(n);
        f << classes;
    }
    return f;
}

QList<ReportField> otherFilters(const CheckOf& AClassCheck)
{
    QList<ReportField> f = groupRange(groups(), groupName);
    f << productRange({.from = QStringLiteral("edProdIni"), .to = QStringLiteral("edProdFin"),
                       .fromLabel = QStringLiteral("Producto Inicial :"), .toLabel = QStringLiteral("Producto Final :"),
                       .fromField = QStringLiteral("CodigoProdIni"), .toField = QStringLiteral("CodigoProdFin")});
    for (int n = 1; n <= 4; ++n)
        f << thirdPartyClassRange(n, AClassCheck);
    return f;
}

QStringList otherFilterEditors()
{
    return QStringList{QStringLiteral("edGrupoIni"), QStringLiteral("edGrupoFin"), QStringLiteral("edProdIni"),
                       QStringLiteral("edProdFin")} +
           thirdPartyClassEditors();
}

void loadLists(ReportLauncherForm& AForm, bool AOnlySales)
{
    // Each list is read from its own table of the reply: one the reply lacks stays empty,
    // never filled from the rows the work table held before.
    TClientDataSet* rows = AForm.tbTrabajo();
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getBodegasTipoDocs"), QStringLiteral("TInventar"));
        rows->Close();
        call->getDataSet(rows, nullptr, QStringLiteral("Bodegas"));
    }
    fillWarehouses(AForm, *rows);
    TTCPClientCall call(AForm.svrCont(), QStringLiteral("getPrefijosTiposDocXUsu"), QStringLiteral("TContable"));
    rows->Close();
    call->getDataSet(rows);
    AForm.fillItems(QStringLiteral("edPrefijos"), *rows,
                    {.descFields = {QStringLiteral("CodigoPre"), QStringLiteral("NombrePre")},
                     .valueField = QStringLiteral("CodigoPre"), .tagField = QStringLiteral("PrefijoId")});
    rows->Close();
    call->getDataSet(rows, nullptr, QStringLiteral("TiposDoc"), false);
    if (!AOnlySales) {
        fillDocumentTypes(AForm, *rows);
        return;
    }
    auto* list = qobject_cast<CheckComboBox*>(AForm.control(QStringLiteral("cbTipoDoc")));
    list->clear();
    if (!rows->Active())
        return;
    TField* alcance = rows->FindField(QStringLiteral("Alcance"));
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const QString scope = alcance ? alcance->AsString() : QString();
        if (scope != QLatin1String("FV") && scope != QLatin1String("DV") && scope != QLatin1String("ND"))
            continue;
        const QString id = rows->FieldByName(QStringLiteral("TipoDocId"))->AsString();
        list->addItem(id + QStringLiteral(" - ") + rows->FieldByName(QStringLiteral("NombreTDoc"))->AsString(), id);
    }
}

} // namespace SalesReportPanel
