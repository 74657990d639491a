#include "health/claimobjections/frmClaimObjectionsViewUnt.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/documents/SelectionDataset.h"
#include "health/claimobjections/dmClaimObjectionsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QPointer>

namespace {

const QString kMoney = QStringLiteral("#,##0.00;(#,##0.00);#");

const QString kAbrirEstado = QStringLiteral("Para utilizar la opción Abrir glosas, todas las glosas seleccionadas deben estar Cerradas");
const QString kCerrarEstado =
    QStringLiteral("Para utilizar la opción de Cerrar glosas, todas las glosas seleccionadas deben estar abiertas");
const QString kMasivoEstado =
    QStringLiteral("Para utilizar la opción de Cargue masivo de glosas,las glosas seleccionadas deben estar abiertas");

// The grid held while many rows change.
struct GridHeld {
    GridView* grid;
    explicit GridHeld(GridView* g) : grid(g) { grid->BeginUpdate(); }
    ~GridHeld() { grid->EndUpdate(); }
};

} // namespace

TfrmClaimObjectionsView::TfrmClaimObjectionsView(QObject* AOwner) : DocumentListForm(AOwner)
{
    build(table());
}

TfrmClaimObjectionsView::~TfrmClaimObjectionsView() = default;

TdmClaimObjections* TfrmClaimObjectionsView::dm() const { return data<TdmClaimObjections>(); }

DocumentListSpec TfrmClaimObjectionsView::table()
{
    const auto edit = [this](int op) { acNuevoExecute(op); };
    return {
        .objectName = "frmClaimObjectionsView",
        .caption = "Glosas",
        .program = kClaimObjectionsLibrary,
        .dataModule = [](QObject* o) -> ModuleData* { return new TdmClaimObjections(o); },
        .noSession = "No hay una sesión activa para abrir las glosas.",
        .rows = "tbDatos",
        .key = "GlosaId",
        .bar = "tbGlosas",
        .barTitle = "Glosas",
        .mergeBar = true,
        .actions =
            {DocRow::nuevo([edit] { edit(0); }),
             DocRow::editar([edit] { edit(1); }),
             {.name = "acAnular", .caption = "Anular", .image = "delete", .tag = 2, .keys = {Qt::Key_Delete},
              .needs = Needs::Row, .states = {"AC"}, .run = [edit] { edit(2); }},
             DocRow::detalle("Detalle", [this] {
                 openDocked("TfrmClaimObjectionsGlos", {QStringLiteral("GlosaId=%1").arg(number("GlosaId"))}, "Glosa");
             }),
             {.name = "acCerrarGls", .caption = "Cerrar Glosa", .image = "Book", .keys = {Qt::Key_F2}, .needs = Needs::Rows,
              .states = {"AC"}, .run = [this] { openWithSelection("TfrmClaimObjectionsCGls", "AC", kCerrarEstado, {}); }},
             {.name = "acAbrirGls", .caption = "Abrir Glosa", .image = "unBook", .keys = {Qt::Key_F3}, .needs = Needs::Rows,
              .states = {"CE"}, .run = [this] { acAbrirGlsExecute(); }},
             {.name = "acDetalleMsv", .caption = "Detalle Masivo", .image = "detail",
              .when = [this] { return tvDatos->selectedRecordCount() >= 2; },
              .run = [this] { openWithSelection("TfrmClaimObjectionsMsv", "AC", kMasivoEstado, {QStringLiteral("Operacion=0")}); }},
             {.name = "acCargue", .caption = "Importar Glosas", .run = [this] { acCargueExecute(); }},
             DocRow::adjuntar([this] { acAdjuntarExecute(); })},
        .toggles = {{.name = "acGlosaAC", .first = "acCerrarGls", .second = "acAbrirGls", .secondState = "CE"}},
        .items = {DocBar::button("acBuscar"), DocBar::separator(), DocBar::button("acNuevo"), DocBar::button("acEditar"),
                  DocBar::separator(), DocBar::button("acAnular"), DocBar::separator(), DocBar::button("acDetalle"),
                  DocBar::separator(), DocBar::button("acGlosaAC"), DocBar::separator(),
                  DocBar::menu("mnHerramientas", "Herramientas", {"acExcel", "-", "acDetalleMsv", "acCargue", "-", "acAdjuntar"},
                               "tools")},
        .gates = {{"MOD", {"acNuevo"}},
                  {"ANL", {"acAnular"}},
                  {"CRG", {"acCargue"}},
                  {"CON", {"acCerrarGls"}},
                  {"ABR", {"acAbrirGls"}},
                  {"MSV", {"acDetalleMsv"}}},
        .columns = {{.field = "RadicaId", .caption = "Radicado"},
                    {.field = "GlosaId", .caption = "Glosa"},
                    {.field = "NroAnexos"},
                    {.field = "FechaGls", .caption = "Fecha Glosa", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                    {.field = "TipoDocId", .caption = "T.D."},
                    {.field = "Documento", .caption = "Factura"},
                    {.field = "Descripcion", .caption = "Descripción"},
                    {.field = "ValorGlosa", .caption = "Valor Glosa", .format = kMoney, .footerSum = true},
                    {.field = "AceptadoGl", .caption = "Aceptado", .format = kMoney, .footerSum = true},
                    {.field = "SaldoGlosa", .caption = "Saldo Glosa", .format = kMoney, .footerSum = true},
                    {.field = "ValorAceptado", .caption = "Valor Aceptado", .format = kMoney, .hidden = true},
                    {.field = "CodigoFdo", .caption = "Entidad"},
                    {.field = "NombreFdo", .caption = "Nombre Entidad"},
                    {.field = "ContratoNro", .caption = "Contrato"},
                    {.field = "CodigoGls", .caption = "Codigo"},
                    {.field = "NombreTGls", .caption = "Tipo Glosa"},
                    {.field = "CodigoProd", .caption = "Servicio"},
                    {.field = "NombreProd", .caption = "Nombre servicio"},
                    {.field = "Estado", .caption = "Estado", .valueMap = {{"AC", "Abierta"}, {"CE", "Cerrada"}, {"AN", "Anulada"}}},
                    {.field = "NombreEstd", .caption = "Causa Estado"},
                    {.field = "ActaConc", .caption = "Acta Conciliación"},
                    {.field = "FechaActa", .caption = "Fecha Novedad", .format = "dd/mm/yyyy"},
                    {.field = "NroDocControl", .caption = "Reconocimiento"},
                    {.field = "NroDocCierre", .caption = "Doc. Cierre"},
                    {.field = "TipoCierre",
                     .caption = "Tipo Cierre",
                     .valueMap = {{"A", "Acta de Conciliacón"},
                                  {"L", "Levantamiento por respuesta a glosa"},
                                  {"E", "Extemporaneidad o Vencimientos de Términos"}}}},
        .multiSelect = true,
        .footer = true,
        .stateStyles = {{"CE", "StateCE"}, {"SU", "StateSU"}},
        .links = {DrillLinks::voucher("tvDatosNroDocControl", "TipoDocGls", "DocumentoGls"),
                  DrillLinks::voucher("tvDatosNroDocCierre", "TipoDocGlsC", "DocumentoGlsC")},
        .files = DocumentFiles::Cards,
        .mark = "NroAnexos",
        .search = "TfrmClaimObjectionsFind",
        .excel = "Glosas",
    };
}

// ---------------------------------------------------------------- loading

void TfrmClaimObjectionsView::loadRows()
{
    dm()->getGlosas();
}

void TfrmClaimObjectionsView::afterLoad()
{
    // The list starts on its first row.
    if (tvDatos->recordCount() > 0)
        tvDatos->focusRecNo(1);
}

void TfrmClaimObjectionsView::changed()
{
    tvDatos->refresh();
    DocumentListForm::changed();
}

void TfrmClaimObjectionsView::cellDblClick(GridColumn* AColumn)
{
    if (!links().linkOf(AColumn)) {
        DocumentListForm::cellDblClick(AColumn);
        return;
    }
    action(QStringLiteral("acDetalle"))->execute();
    links().open(*this, *list(), AColumn);
}

// ---------------------------------------------------------------- actions

void TfrmClaimObjectionsView::acNuevoExecute(int AOperacion)
{
    const bool hay = hasRow();
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(AOperacion));
    params.add(QStringLiteral("GlosaId=%1").arg(AOperacion == 0 || !hay ? 0 : number(QStringLiteral("GlosaId"))));
    // A new objection starts in the filing of the focused row.
    params.add(QStringLiteral("RadicaId=%1").arg(hay ? number(QStringLiteral("RadicaId")) : 0));
    openModal(QStringLiteral("TfrmClaimObjectionsEdit"), params, QStringLiteral("Glosa"));
}

void TfrmClaimObjectionsView::seleccion(const QString& AEstado, const QString& AMessage)
{
    // The dataset is rebuilt for every action: one integer GlosaId per selected row, in
    // the order the rows were selected.
    FSeleccion = selection(QStringLiteral("tbGlosas"), {TFieldDef(QStringLiteral("GlosaId"), ftInteger)}, true, AMessage, AEstado);
}

void TfrmClaimObjectionsView::openWithSelection(const QString& AClass, const QString& AEstado, const QString& AMessage,
                                                StringList ALines)
{
    seleccion(AEstado, AMessage);
    StringList params;
    params.addObject(QStringLiteral("Glosas"), FSeleccion.get());
    params.addStrings(ALines);
    FormHelpers::showModalForm(*this, kClaimObjectionsLibrary, AClass, params, [this](StringList& r) {
        if (r.count() == 0)
            return;
        dm()->aplicarGlosas(getClientDataSet(r, QStringLiteral("Glosas")));
        changed();
    });
}

void TfrmClaimObjectionsView::acAbrirGlsExecute()
{
    seleccion(QStringLiteral("CE"), kAbrirEstado);
    const QString pregunta = QStringLiteral("Se seleccionarón  ") + QString::number(FSeleccion->RecordCount()) +
                             QStringLiteral(" glosas") + QStringLiteral("Confirma que desea abrirlas?");
    if (MessageService::instance().messageDlg(pregunta, mtConfirmation, mbYesNo) != mrYes)
        return;
    {
        const GridHeld held(tvDatos);
        dm()->AbrirGlosas(*FSeleccion);
    }
    acManager->updateNow();
}

void TfrmClaimObjectionsView::acCargueExecute()
{
    QPointer<TfrmClaimObjectionsView> self(this);
    OpenNewForm(kClaimObjectionsLibrary, QStringLiteral("TfrmClaimObjectionsCarg"), nullptr,
                [self](QObject*, StringList& r) {
                    if (self)
                        self->GlosasCargueFinish(r);
                },
                true);
}

void TfrmClaimObjectionsView::GlosasCargueFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    TClientDataSet* rows = getClientDataSet(AResults, QStringLiteral("Glosas"));
    if (!rows || !rows->Active() || rows->IsEmpty())
        return;
    TClientDataSet* glosas = list();
    {
        const GridHeld held(tvDatos);
        if (!glosas->Active())
            CreateFromDataSet(rows, glosas);
        for (rows->First(); !rows->Eof(); rows->Next())
            UpdateRecordCDS(rows, glosas, rcAdd);
    }
    acManager->updateNow();
}

// ---------------------------------------------------------------- attachments

void TfrmClaimObjectionsView::loadFiles()
{
    dm()->getAdjuntosGlosa(number(QStringLiteral("GlosaId")));
}

void TfrmClaimObjectionsView::acAdjuntarExecute()
{
    const QString path = MessageService::instance().getOpenFileName(QStringLiteral("Adjuntar Archivo"), QString(),
                                                                    QStringLiteral("Todos los Archivos (*.*)|*.*"));
    if (path.isEmpty())
        return;
    dm()->GuardarAnexoGlosa(number(QStringLiteral("GlosaId")), path);
    TClientDataSet* glosas = list();
    if (TField* anexos = glosas->FindField(QStringLiteral("NroAnexos"))) {
        glosas->Edit();
        anexos->SetAsInteger(1);
        glosas->Post();
    }
    tvDatos->refresh();
    showFiles();
}

QUORLA_REGISTER_FORM(TfrmClaimObjectionsView);
