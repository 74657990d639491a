#include "accounting/documenttypes/frmDocumentTypesViewUnt.h"

#include "accounting/documenttypes/dmDocumentTypesUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>

namespace {

const CatalogListSpec kView{
    .formClass = "TfrmDocumentTypesView",
    .caption = "Tipos de Documento",
    .library = kDocumentTypesLibrary,
    .editorClass = "TfrmDocumentTypesEdit",
    .serverClass = "TContable",
    .contextKeys = {"PrefijoId"},
    .contextStrings = {"CodigoPre"},
    .list = {.method = "getTiposDocumento", .params = {ctx("PrefijoId")}, .target = "tbTiposDoc", .index = "NombreTDoc",
             .fieldsTemplate = "tbTiposDocFld"},
    .columns = {{.field = "TipoDocId", .caption = "Tipo", .width = 60},
                {.field = "NombreTDoc", .caption = "Nombre del Tipo de Documento", .width = 320},
                {.field = "Consecutivo", .caption = "Consecutivo", .width = 80, .align = Qt::AlignRight | Qt::AlignVCenter},
                {.field = "NombreAlc", .caption = "Alcance", .width = 220},
                {.field = "NombreMon", .caption = "Moneda", .width = 180}},
    .editorParams = {opLine(), rowLine("TipoDocId", "TipoDocId", ""), ctxLine("PrefijoId")},
    .keyFields = {"TipoDocId"},
    .resultName = "TipoDocumento",
    // Without "MOD" "Nuevo" shows disabled; "Eliminar" keeps following its row and opens nothing.
    .gates = {{.rule = fixedRule(kDocumentTypesLibrary, "MOD"), .withheld = Act::New},
              {.rule = fixedRule(kDocumentTypesLibrary, "MOD"), .withheld = Act::Delete, .keepsEnabling = true}},
    .addMenu = true,
    .barTitle = "Tipos de Documento",
    .excelName = "TiposDocumento",
    .pick = {.supported = true, .resultField = "TipoDocId"},
    .details = {{.name = "acPlantillas",
                 .caption = "Plantillas",
                 .formClass = "TfrmDocumentTypesCart",
                 .params = {rowLine("TipoDocId")},
                 .sameForm = true,
                 .withFinish = false,
                 .shortcut = QKeySequence(),
                 .hint = "Plantillas de Tesorería"},
                {.name = "acResolucion",
                 .caption = "Resolución de Facturación",
                 .formClass = "TfrmDocumentTypesResl",
                 .params = {rowLine("TipoDocId")},
                 .sameForm = true,
                 .withFinish = false,
                 .shortcut = QKeySequence(),
                 .button = false}},
    .afterLoad =
        [](CatalogListForm& f) {
            if (const QString codigo = f.ctxStr(QStringLiteral("CodigoPre")); !codigo.isEmpty())
                f.setCaption(QStringLiteral("Tipos Documento Prefijo ") + codigo);
        },
    .dataModule = makeDocumentTypesData,
    .hints = {"Nuevo Tipo de Documento", "Modificar Tipo de Documento", "Eliminar Tipo de Documento"},
};

} // namespace

TfrmDocumentTypesView::TfrmDocumentTypesView(QObject* AOwner) : CatalogListForm(kView, AOwner) {}

bool TfrmDocumentTypesView::alcance(std::initializer_list<const char*> ACodes) const
{
    if (!GridHaveRecords(tvDatos))
        return false;
    const QString code = rowValue(QStringLiteral("Alcance"));
    for (const char* c : ACodes)
        if (code == QLatin1String(c))
            return true;
    return false;
}

bool TfrmDocumentTypesView::facturable() const
{
    // Sales invoices, and the purchase support document (a purchase type of invoice type 4).
    return alcance({"FV"}) || (alcance({"FC"}) && rowValue(QStringLiteral("TipoFactId")) == QLatin1String("4"));
}

void TfrmDocumentTypesView::createActions()
{
    acPlantillas = detailAction(QStringLiteral("acPlantillas"));
    acResolucion = detailAction(QStringLiteral("acResolucion"));
    // Treasury types only; the button is not even shown for the others.
    acPlantillas->setUpdateHandler([this](Action& a) {
        const bool on = handlerOrKeptRule(a) && alcance({"RC", "CE", "AP"});
        a.setEnabled(on);
        a.setVisible(on);
    });
    acResolucion->setUpdateHandler([this](Action& a) { a.setEnabled(handlerOrKeptRule(a) && facturable()); });

    acVerificar = FormHelpers::addAction(*acManager, this, QStringLiteral("acVerificar"),
                                         QStringLiteral("Verificar Resoluciones F.E."), QStringLiteral("detail"));
    acVerificar->setExecuteHandler([this](Action&) { acVerificarExecute(); });
    acVerificar->setUpdateHandler([this](Action& a) { a.setEnabled(facturable()); });
    mnResolucion = new QMenu(QStringLiteral("Resolución"), this);
    mnResolucion->setObjectName(QStringLiteral("mnResolucion"));
    mnResolucion->addAction(acResolucion);
    mnResolucion->addAction(acVerificar);
    acResoluciones = FormHelpers::addAction(*acManager, this, QStringLiteral("acResoluciones"), QStringLiteral("Resolución"),
                                            QStringLiteral("detail"));
    acResoluciones->setHint(QStringLiteral("Resoluciones de Facturación"));
    acResoluciones->setMenu(mnResolucion);
    acResoluciones->setUpdateHandler([this](Action& a) { a.setEnabled(facturable()); });

    // The submenu follows "Plantillas", in its group.
    addBarButton(acResoluciones, QStringLiteral("btResoluciones"), false);
}

void TfrmDocumentTypesView::afterCreate(StringList& AParams)
{
    // The prefix listed: the one given, else prefix 1.
    bool ok = false;
    const int prefijo = AParams.values(QStringLiteral("PrefijoId")).trimmed().toInt(&ok);
    setCtx(QStringLiteral("PrefijoId"), QString::number(ok ? prefijo : 1));
    // The check with the tax authority exists for companies with electronic invoicing (module 13).
    acVerificar->setVisible(FormHelpers::companyHasModule(dmData(), QStringLiteral("13")));
}

void TfrmDocumentTypesView::acVerificarExecute()
{
    if (!facturable() || !dmLocal || !dmLocal->svrCont)
        return;
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("VerificarResolucionDIAN"), QStringLiteral("TInventar"));
    call->AddParam(QStringLiteral("TipoDocId"), rowValue(QStringLiteral("TipoDocId")));
    call->ExecuteUpdate();
}

QUORLA_REGISTER_FORM(TfrmDocumentTypesView);
