#include "health/claimobjections/frmClaimObjectionsGlosUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/claimobjections/dmClaimObjectionsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using FormHelpers::fieldText;

namespace {

// The credit note's invoice form, on the novelty's document.
const DrillLink kNotaCredito{.column = "tvDatosNotaCredito",
                             .library = "HEALTHINVOICES.BPL",
                             .formClass = "TfrmHealthInvoicesFact",
                             .lines = {{"TipoDocId", "TipoDocId"}, {"Documento", "Documento"}}};

// When each action of the bar may run: the right it needs (its handler is removed
// without it), the objection open, one novelty focused.
struct Regla {
    const char* accion;
    const char* derecho;   // "" = none asked
    bool abierta;
    bool fila;
};
constexpr Regla kReglas[] = {
    {"acNuevo", "MOD", true, false},
    {"acCredito", "NCR", true, false},
    {"acModificar", "", false, true},
    {"acEliminar", "ANL", true, true},
};

} // namespace

TfrmClaimObjectionsGlos::TfrmClaimObjectionsGlos(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmClaimObjectionsGlos"));
    setCaption(QStringLiteral("Novedades Glosa"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    tbNovedades = new ToolBar(this, QStringLiteral("tbNovedades"));
    tbNovedades->setWindowTitle(QStringLiteral("Novedades"));
    v->addWidget(tbNovedades);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("pnGlosa"));
    auto* grid = new QGridLayout(header);
    const auto campo = [&](int row, int col, const char* text, const char* name) {
        auto* valor = new Label(QString(), header, QLatin1String(name));
        grid->addWidget(new QLabel(QString::fromUtf8(text), header), row, col);
        grid->addWidget(valor, row, col + 1);
        return valor;
    };
    dbGlosaId = campo(0, 0, "Glosa :", "dbGlosaId");
    dbNombreTGls = campo(0, 2, "Tipo Glosa :", "dbNombreTGls");
    grid->addWidget(new QLabel(QStringLiteral("Descripción :"), header), 1, 0, Qt::AlignTop);
    lbDescripcion = new QLabel(header);
    lbDescripcion->setObjectName(QStringLiteral("lbDescripcion"));
    lbDescripcion->setWordWrap(true);
    grid->addWidget(lbDescripcion, 1, 1, 1, 3);
    dbFechaGls = campo(2, 0, "Fecha Glosa :", "dbFechaGls");
    dbNroFactura = campo(2, 2, "Factura :", "dbNroFactura");
    dbValorGlosa = campo(3, 0, "Valor Glosa :", "dbValorGlosa");
    grid->setColumnStretch(3, 1);
    v->addWidget(header);

    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    v->addWidget(tvDatos, 1);
    addSpecColumns(*tvDatos, {{.field = "ItemId", .caption = "Item"},
                              {.field = "FechaNov", .caption = "Fecha Novedad"},
                              {.field = "Descripcion", .caption = "Descripción de la Novedad"},
                              {.field = "ValorNov", .caption = "Valor Aceptado", .format = "#,##0.00;(#,##0.00);#"},
                              {.field = "Responsable", .caption = "Responsable"},
                              {.field = "NombreEstd", .caption = "Estado"},
                              {.field = "ActaConcil", .caption = "Acta Concilia"},
                              {.field = "NotaCredito", .caption = "Nota Crédito"},
                              {.field = "NombreUsr", .caption = "Respuesta Por"},
                              {.field = "NroDocControl", .caption = "Reconocimiento"}});
    FLinks = DrillLinks({kNotaCredito, DrillLinks::voucher(QStringLiteral("tvDatosNroDocControl"), QStringLiteral("TipoDocGls"),
                                                           QStringLiteral("DocumentoGls"))});
    tvDatos->OnGetContentStyle = [this](const GridRecord&, GridColumn* c) { return FLinks.style(c, dmData()); };
    tvDatos->OnGetCellCursor = [this](const GridRecord& r, GridColumn* c) { return FLinks.cursor(r, c); };
    tvDatos->OnCellDblClick = [this](GridColumn* c) {
        if (dmLocal)
            FLinks.open(*this, *dmLocal->tbDetalle, c);
    };

    const auto accion = [this](const char* name, const char* caption, const char* image, int tag) {
        return FormHelpers::addAction(*acManager, this, QLatin1String(name), QString::fromUtf8(caption), QLatin1String(image), tag);
    };
    acNuevo = accion("acNuevo", "Nuevo Avance", "new", 0);
    acNuevo->setShortcut(QKeySequence(Qt::Key_Insert));
    acNuevo->setExecuteHandler([this](Action& a) { acNuevoExecute(TRecOperation(a.Tag())); });
    acCredito = accion("acCredito", "Nota Crédito", "value", 0);
    acCredito->setExecuteHandler([this](Action& a) { acNuevoExecute(TRecOperation(a.Tag()), true); });
    acModificar = accion("acModificar", "Modificar", "edit", 1);
    // Enter on either key: the main one and the keypad's.
    acModificar->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acModificar->setExecuteHandler([this](Action& a) { acNuevoExecute(TRecOperation(a.Tag())); });
    acEliminar = accion("acEliminar", "Eliminar", "delete", 2);
    acEliminar->setShortcut(QKeySequence(Qt::Key_Delete));
    acEliminar->setExecuteHandler([this](Action& a) { acNuevoExecute(TRecOperation(a.Tag())); });
    for (const Regla& r : kReglas) {
        acManager->find(QLatin1String(r.accion))->setUpdateHandler([this, r](Action& act) {
            act.setEnabled(act.hasExecuteHandler() && (!r.abierta || abierta())
                           && (!r.fila || GridHaveRecords(tvDatos)));
        });
    }
    tbNovedades->addAction(acNuevo);
    tbNovedades->addAction(acCredito);
    tbNovedades->addAction(acModificar);
    tbNovedades->addSeparator();
    tbNovedades->addAction(acEliminar);
    dsGlosa = new TDataSource(QStringLiteral("dsGlosa"), this);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    setFocusCtl(tvDatos);
    resize(900, 520);
}

TfrmClaimObjectionsGlos::~TfrmClaimObjectionsGlos() = default;

bool TfrmClaimObjectionsGlos::abierta() const
{
    return dmLocal && fieldText(dmLocal->tbGlosa, QStringLiteral("Estado")) == QLatin1String("AC");
}

void TfrmClaimObjectionsGlos::doCreateForm(StringList& AParams)
{
    setGridParams(tvDatos);
    FormHelpers::setActionImages(dmData(), *acManager);
    dmLocal = new TdmClaimObjections(this);
    AddMenu(tbNovedades);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm);
    VerificarPermisos();
    doUpdateForm(AParams);
}

void TfrmClaimObjectionsGlos::VerificarPermisos()
{
    TdmBase* dm = dmData();
    for (const Regla& r : kReglas) {
        if (!*r.derecho)
            continue;
        if (!dm || !dm->getPermiso(kClaimObjectionsLibrary, QLatin1String(r.derecho)))
            acManager->find(QLatin1String(r.accion))->setExecuteHandler(nullptr);
    }
}

void TfrmClaimObjectionsGlos::doUpdateForm(StringList& AParams)
{
    FGlosaId = AParams.values(QStringLiteral("GlosaId")).trimmed().toLongLong();
    if (!dmLocal || !dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    tvDatos->BeginUpdate();
    const FormHelpers::ScopeExit held([this] { tvDatos->EndUpdate(); });
    try {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getNovedadesGlosa"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("GlosaId"), int64_t(FGlosaId));
        // What the reply leaves out shows as nothing, never as the objection before.
        takeReplyTable(call.client(), dmLocal->tbDetalle, dmLocal->tbDetalleFld, QStringLiteral("result"), true);
        takeReplyTable(call.client(), dmLocal->tbGlosa, dmLocal->tbGlosaFld, QStringLiteral("Glosa"), false);
    } catch (...) {
        // Nor when the call fails: nothing is added or changed under this objection from
        // the rows of the one before.
        dmLocal->tbDetalle->Close();
        dmLocal->tbGlosa->Close();
        lbDescripcion->setText(QString());
        acManager->updateNow();
        throw;
    }
    dsGlosa->SetDataSet(dmLocal->tbGlosa);
    dsDetalle->SetDataSet(dmLocal->tbDetalle);
    tvDatos->setDataSource(dsDetalle);
    const std::pair<DataEditor*, const char*> campos[] = {{dbGlosaId, "GlosaId"},   {dbNombreTGls, "NombreTGls"},
                                                          {dbFechaGls, "FechaGls"}, {dbNroFactura, "NroFactura"},
                                                          {dbValorGlosa, "ValorGlosa"}};
    for (const auto& [editor, field] : campos)
        editor->setDataBinding(dsGlosa, QString::fromLatin1(field));
    lbDescripcion->setText(fieldText(dmLocal->tbGlosa, QStringLiteral("Descripcion")));
    acManager->updateNow();
}

void TfrmClaimObjectionsGlos::acNuevoExecute(TRecOperation AOperacion, bool ANotaCredito)
{
    TClientDataSet* detalle = dmLocal->tbDetalle;
    StringList params;
    params.add(QStringLiteral("GlosaId=%1").arg(FGlosaId));
    params.add(QStringLiteral("ItemId=%1").arg(GridHaveRecords(tvDatos) ? FormHelpers::fieldLargeInt(detalle, QStringLiteral("ItemId")) : 0));
    params.add(QStringLiteral("Operacion=%1").arg(int(AOperacion)));
    if (ANotaCredito)
        params.add(QStringLiteral("NotaCredito=S"));
    FNovedadDevuelta = false;
    const int result = FormHelpers::showModalForm(*this, kClaimObjectionsLibrary, QStringLiteral("TfrmClaimObjectionsItem"), params,
                                                  [this](StringList& r) { NovedadEditFinish(r); });
    // Without the saved note handed back, the focused row is another novelty: no document
    // of it is opened as the new note's.
    if (!ANotaCredito || result != mrOk || !FNovedadDevuelta)
        return;
    // The row appended last is the new credit note.
    DrillLinks::open(*this, kNotaCredito, [detalle](const QString& field) {
        const TField* f = detalle->FindField(field);
        return f ? f->Value() : QVariant();
    });
}

void TfrmClaimObjectionsGlos::NovedadEditFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    const TClientDataSet* novedad = getClientDataSet(AResults, QStringLiteral("Novedad"));
    FNovedadDevuelta = novedad && novedad->Active() && !novedad->IsEmpty();
    UpdateRecordEdit(dmLocal->tbGlosa, AResults, QStringLiteral("Glosa"), rcMod);
    UpdateRecordEdit(dmLocal->tbDetalle, AResults, QStringLiteral("Novedad"), rcNone);
    lbDescripcion->setText(fieldText(dmLocal->tbGlosa, QStringLiteral("Descripcion")));
    Results().clear();
    AddResultParam(QStringLiteral("Glosa"), dmLocal->tbGlosa);
    AddResultParam(QStringLiteral("Operacion"), 1);
    acManager->updateNow();
}

QUORLA_REGISTER_FORM(TfrmClaimObjectionsGlos);
