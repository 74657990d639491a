#include "health/healthcontracts/frmHealthContractsLstaUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/healthcontracts/ContractGridPage.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "health/healthcontracts/ContractPriceRule.h"
#include "health/healthcontracts/dmHealthContractsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>

#include <tuple>

namespace {

const QString kPrecio = QStringLiteral("#,0.00;-#,0.00;#");

const CatalogListSpec kLsta{
    .formClass = "TfrmHealthContractsLsta",
    .caption = "Manual Tarifario",
    .library = kHealthContractsLibrary,
    .serverClass = "TInventar",
    .contextKeys = {"ContratoId"},
    .list = {.method = "getDetallePrecio", .params = {{"Params", dataset("tbParamsDet")}}, .target = "tbDetalle"},
    .columns = {{.objectName = "tvDatosItemId", .field = "ItemId", .caption = "Item", .format = "#", .width = 50,
                 .sortable = false, .sizable = false},
                {.objectName = "tvDatosCodigoProd", .field = "CodigoProd", .caption = "Producto"},
                {.objectName = "tvDatosNombreProd", .field = "NombreProd", .caption = "Descripción del Producto / Servicio"},
                {.objectName = "tvDatosCodigoTar", .field = "CodigoTar", .caption = "Tarifa"},
                {.objectName = "tvDatosPrecioVta", .field = "Precio", .caption = "Precio de Venta", .format = kPrecio},
                {.objectName = "tvDatosPrecioIVA", .field = "PrecioIVA", .caption = "Precio con IVA", .format = kPrecio},
                {.objectName = "tvDatosUnidad", .field = "UnidadInv", .caption = "Unidad"},
                {.objectName = "tvDatosFactorSM", .field = "FactorSM", .caption = "Precio en SMLV",
                 .format = "#,##0.000000;(#,##0.000000);#"},
                {.objectName = "tvDatosPrecioVta1", .field = "Precio1", .caption = "Precio Contrato", .format = kPrecio},
                {.objectName = "tvDatosDescripcion", .field = "Descripcion", .caption = "Descripción Precio"}},
    .dblClick = CatalogListSpec::Dbl::None,
    .addMenu = true,
    .excelName = "Detalle_Precios",
    .dataModule = makeHealthContractsData,
    .header = {{.caption = "Contrato :"}, {.caption = "Manual Tarifario :"}, {.caption = "Vigencia :"},
               {.caption = "Porcentaje :"}},
};

QString texto(TClientDataSet* ds, const char* field)
{
    return FormHelpers::fieldText(ds, QString::fromLatin1(field));
}

Currency moneda(TClientDataSet* ds, const char* field)
{
    TField* f = ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(QString::fromLatin1(field)) : nullptr;
    return f ? f->AsCurrency() : Currency();
}

} // namespace

TfrmHealthContractsLsta::TfrmHealthContractsLsta(QObject* AOwner)
    : CatalogListForm(kLsta, AOwner), FFormFind(QStringLiteral("PRICELISTS.BPL"), QStringLiteral("TfrmPriceListsFndI"),
                                                QStringLiteral("tbParamsDet"))
{
    // Empty boxes in the price lists' search mean the whole manual again.
    FFormFind.emptyReloads = true;
}

void TfrmHealthContractsLsta::createActions()
{
    lbContrato = headerValue(0);
    lbLista = headerValue(1);
    dbVigencia = headerValue(2);
    dbPorcenta = headerValue(3);
    lbContrato->setObjectName(QStringLiteral("lbContrato"));
    lbLista->setObjectName(QStringLiteral("lbLista"));
    dbVigencia->setObjectName(QStringLiteral("dbVigencia"));
    dbPorcenta->setObjectName(QStringLiteral("dbPorcenta"));
    dbPorcenta->setText(QStringLiteral("100"));

    // The rows sit on their page.
    HealthContracts::putGridOnPage(this, tvDatos, QStringLiteral(" Productos / Servicios en la Lista "));

    // Editing a manual is the price lists' own: these stay without a handler.
    QAction* first = tbMenu->actions().value(0);
    for (const auto& [name, caption, image] : {std::tuple{"acNuevo", "Nuevo", "new"}, std::tuple{"acEditar", "Editar", "edit"},
                                               std::tuple{"acEliminar", "Eliminar", "delete"}}) {
        Action* a = FormHelpers::addAction(*acManager, this, QString::fromLatin1(name), QString::fromUtf8(caption),
                                           QString::fromLatin1(image));
        a->setUpdateHandler([](Action& act) { act.setEnabled(act.hasExecuteHandler()); });
        tbMenu->insertAction(first, a);
    }
    acBuscar = FormHelpers::addAction(*acManager, this, QStringLiteral("acBuscar"), QStringLiteral("Buscar"),
                                      QStringLiteral("find"));
    acBuscar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    acBuscar->setExecuteHandler([this](Action&) { acBuscarExecute(); });
    acBuscar->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });
    tbMenu->insertAction(first, acBuscar);
}

void TfrmHealthContractsLsta::acBuscarExecute()
{
    FFormFind.run(*this, dataset(QStringLiteral("tbParamsDet")), [this] {
        StringList none;
        doUpdateForm(none);
    });
}

void TfrmHealthContractsLsta::doUpdateForm(StringList&)
{
    if (!dmLocal || !dmLocal->svrCont)
        return;
    auto* dm = static_cast<TdmHealthContracts*>(dmLocal);
    TClientDataSet* detalle = dm->tbDetalle;
    dsDatos->SetDataSet(nullptr);
    struct Done {
        TfrmHealthContractsLsta* form;
        TClientDataSet* detalle;
        ~Done()
        {
            // The rule belongs to this load only, also when a call fails.
            detalle->BeforePost = nullptr;
            form->dsDatos->SetDataSet(detalle);
            form->tvDatos->setDataSource(form->dsDatos);
        }
    } done{this, detalle};

    {
        TTCPClientCall call(*dm->svrCont, QStringLiteral("getContrato"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("ContratoId"), ctx(QStringLiteral("ContratoId")));
        call->getDataSet(dm->tbContrato);
    }
    // Without its contract the list would show as the contract's prices without its percentages.
    if (!dm->tbContrato->Active() || dm->tbContrato->IsEmpty())
        throw AppError(QStringLiteral("El servidor no devolvió el contrato %1.").arg(ctx(QStringLiteral("ContratoId"))));
    FPrecioId = FormHelpers::fieldInt(dm->tbContrato, QStringLiteral("PrecioId"));
    const ContractTerms terms{moneda(dm->tbContrato, "Porcentaje"), moneda(dm->tbContrato, "PorcenMed"),
                              moneda(dm->tbContrato, "PorcenMat")};
    bool sinSalario = false;
    {
        TTCPClientCall call(*dm->svrCont, QStringLiteral("getDetallePrecio"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("PrecioId"), FPrecioId);
        call->AddParam(QStringLiteral("Params"), dm->tbParamsDet);
        call->getDataSet(dm->tbPrecio, nullptr, QStringLiteral("Lista"), true);
        // The wage as the amount the reply writes (x 10000, halves to even), not a binary fraction.
        FSalarioMin = call->getValueCurr(QStringLiteral("SalarioMin"), false).raw();
        const Currency descuento = moneda(dm->tbPrecio, "Descuento");
        const int64_t salario = FSalarioMin;
        detalle->BeforePost = [terms, descuento, salario, &sinSalario](TClientDataSet& row) {
            TField* factor = row.FindField(QStringLiteral("FactorSM"));
            if (salario <= 0 && factor && factor->AsFloat() > 0)
                sinSalario = true;
            applyContractPrice(row, descuento, terms, salario);
        };
        detalle->SetIndexFieldNames(QString());
        // This search's rows alone: a reply without them lists none of the search before.
        takeReplyRows(call.client(), detalle, nullptr, QStringLiteral("result"), false);
    }
    detalle->BeforePost = nullptr;

    mostrarEncabezado();
    if (detalle->Active()) {
        if (detalle->FindField(QStringLiteral("ItemId")))
            detalle->SetIndexFieldNames(QStringLiteral("ItemId"));
        detalle->First();
    }
    updateActions();
    // Prices in minimum wages cannot be worked out without the wage: say so once.
    if (sinSalario)
        MessageService::instance().showMessage(
            QStringLiteral("No se ha recibido el Salario Mínimo: los precios en SMLV se muestran en cero."));
}

void TfrmHealthContractsLsta::mostrarEncabezado()
{
    auto* dm = static_cast<TdmHealthContracts*>(dmLocal);
    lbContrato->setText(texto(dm->tbContrato, "ContratoNro"));
    dbPorcenta->setText(texto(dm->tbContrato, "Porcentaje"));
    dbVigencia->setText(texto(dm->tbPrecio, "Vigencia"));
    const QString codigo = texto(dm->tbPrecio, "CodigoLst");
    QString lista = codigo + QStringLiteral(" - ") + texto(dm->tbPrecio, "NombreLst");
    if (FormHelpers::fieldInt(dm->tbPrecio, QStringLiteral("PadreId")) > 0)
        lista += QStringLiteral("   (") + texto(dm->tbPrecio, "CodigoPdr") + QStringLiteral(" - ") +
                 FormatCurr(QStringLiteral("0.00 %"), moneda(dm->tbPrecio, "Descuento")) + QLatin1Char(')');
    lbLista->setText(lista);
    setCaption(QStringLiteral("Precios ") + codigo);
    const bool conIva = texto(dm->tbPrecio, "PreciosIVA") == QLatin1String("S");
    tvDatos->columnByName(QStringLiteral("tvDatosPrecioVta"))->setVisible(!conIva);
    tvDatos->columnByName(QStringLiteral("tvDatosPrecioIVA"))->setVisible(conIva);
    for (const char* name : {"tvDatosCodigoTar", "tvDatosFactorSM", "tvDatosDescripcion"})
        tvDatos->columnByName(QString::fromLatin1(name))->setVisible(true);
}

QUORLA_REGISTER_FORM(TfrmHealthContractsLsta);
