#include "health/accidentclaimform/frmAccidentClaimFormFormUnt.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/documents/DocumentActions.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/accidentclaimform/ClaimWidgets.h"
#include "health/accidentclaimform/dmAccidentClaimFormUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kMonedaHub = QStringLiteral("#,##0;(#,##0)");

// The grid held (and the rows' controls) while the claim is read again.
struct Congelado {
    GridView* grid;
    explicit Congelado(GridView* g) : grid(g) { grid->BeginUpdate(); }
    ~Congelado() { grid->EndUpdate(); }
};

QString entero(const TClientDataSet* ADs, const char* AField)
{
    const TField* f = ADs->Active() ? ADs->FindField(QString::fromLatin1(AField)) : nullptr;
    return f && !f->IsNull() ? QString::number(f->AsLargeInt()) : QString();
}

} // namespace

TfrmAccidentClaimFormForm::TfrmAccidentClaimFormForm(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAccidentClaimFormForm"));
    setCaption(QStringLiteral("FURIPS - Facturas"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    tbFacturas = new ToolBar(this, QStringLiteral("tbFacturas"));
    v->addWidget(tbFacturas);

    // The claim's header.
    auto* cabeza = new QWidget(this);
    cabeza->setObjectName(QStringLiteral("pnEncabezado"));
    ClaimWidgets::Rejilla r(cabeza);
    const auto fila = [&](const char* caption, const char* name, int row, int col) {
        QLabel* l = ClaimWidgets::etiqueta(cabeza, name);
        r.label(caption, l, row, col);
        r.put(l, row, col + 1);
        return l;
    };
    lbFuripsId = fila("FURIPS # :", "lbFuripsId", 0, 0);
    lbHoraEvt = fila("Fecha Evento :", "lbHoraEvt", 0, 2);
    lbBeneficiario = fila("Accidentado :", "lbBeneficiario", 1, 0);
    lbEntidad = fila("Aseguradora :", "lbEntidad", 1, 2);
    lbDescripcion = fila("Descripción :", "lbDescripcion", 2, 0);
    lbEstado = fila("Estado :", "lbEstado", 2, 2);
    r.grid()->setColumnStretch(3, 1);
    v->addWidget(cabeza);

    pcFurips = new PageControl(this, QStringLiteral("pcFurips"));
    v->addWidget(pcFurips, 1);
    tsFacturas = pcFurips->addSheet(QStringLiteral("tsFacturas"), QStringLiteral(" Atención(es) y Factura(s)"));
    tsRadicado = pcFurips->addSheet(QStringLiteral("tsRadicado"), QStringLiteral("Radicado de Glosas"));

    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    tvDetalle = new GridView(tsFacturas, QStringLiteral("tvDetalle"));
    addSpecColumns(*tvDetalle,
                   {{.field = "RegistroId", .caption = "Item"},
                    {.field = "TipoDocId", .caption = "T.D."},
                    {.field = "Documento", .caption = "Factura"},
                    {.field = "ValorMed", .caption = "Gastos Médicos", .format = kMonedaHub},
                    {.field = "ValorTrn", .caption = "Gastos Transporte", .format = kMonedaHub},
                    {.field = "ValorTOT", .caption = "Total Gastos", .format = kMonedaHub},
                    {.field = "ValorAcept", .caption = "Total Aceptado", .format = kMonedaHub},
                    {.field = "Folios", .caption = "Folios"},
                    {.field = "RadSiras", .caption = "Radicado Siras"},
                    {.field = "FechaIng", .caption = "Fecha Registro", .format = "dd/mm/yyyy hh:nn"},
                    {.field = "NombreUsr", .caption = "Capturado Por"}},
                   QStringLiteral("tvDetalle"));
    // An amount not accepted yet reads 0.
    if (GridColumn* aceptado = tvDetalle->columnByName(QStringLiteral("tvDetalleValorAcept")))
        aceptado->OnGetDisplayText = [](const GridRecord&, QString& text) {
            if (text.isEmpty())
                text = QStringLiteral("0");
        };
    tvDetalle->NoDataText = QStringLiteral("<No se han agregado productos a la factura>");
    (new QVBoxLayout(tsFacturas))->addWidget(tvDetalle);

    auto* rv = new QVBoxLayout(tsRadicado);
    auto* factura = new QWidget(tsRadicado);
    ClaimWidgets::Rejilla f(factura);
    const auto dato = [&](const char* caption, const char* name, int col) {
        QLabel* l = ClaimWidgets::etiqueta(factura, name);
        f.label(caption, l, 0, col);
        f.put(l, 0, col + 1);
        return l;
    };
    lbTipoDocId = dato("Tipo Factura :", "lbTipoDocId", 0);
    lbDocumento = dato("Factura :", "lbDocumento", 2);
    lbValorTOT = dato("Valor  Factura :", "lbValorTOT", 4);
    f.grid()->setColumnStretch(6, 1);
    rv->addWidget(factura);
    tbRadicado = new ToolBar(tsRadicado, QStringLiteral("tbRadicado"));
    rv->addWidget(tbRadicado);
    dsRadicado = new TDataSource(QStringLiteral("dsRadicado"), this);
    tvRadicado = new GridView(tsRadicado, QStringLiteral("tvRadicado"));
    addSpecColumns(*tvRadicado,
                   {{.field = "RadicaId", .caption = "Radicado Id."},
                    {.field = "TipoRecl", .caption = "Tipo Glosa", .valueMap = {{"0", "Glosa Total"}, {"1", "Glosa Parcial"}}},
                    {.field = "FechaRad", .caption = "Fecha Radicado", .format = "dd/mm/yyyy"},
                    {.field = "Radicado", .caption = "Radicado"},
                    {.field = "RadicaAnt", .caption = "Radicado Ant."},
                    {.field = "ValorAcept", .caption = "Valor Aceptado", .format = kMonedaHub}},
                   QStringLiteral("tvRadicado"));
    rv->addWidget(tvRadicado, 1);
    buildActions();
    // A double click on either grid opens the referral when it may.
    for (GridView* g : {tvDetalle, tvRadicado})
        g->OnCellDblClick = [this](GridColumn*) {
            guarded([this] {
                Action* a = acManager->findChild<Action*>(QStringLiteral("acRemision"));
                acManager->updateNow();
                if (a && a->isEnabled())
                    a->trigger();
            });
        };
    tvDetalle->OnFocusedRecordChanged = [this] { acManager->updateNow(); };
    tvRadicado->OnFocusedRecordChanged = [this] { acManager->updateNow(); };
}

TfrmAccidentClaimFormForm::~TfrmAccidentClaimFormForm()
{
    if (dmLocal)
        dmLocal->tbDetalle->AfterScroll = nullptr;
    tvDetalle->setDataSource(nullptr);
    tvRadicado->setDataSource(nullptr);
}

void TfrmAccidentClaimFormForm::buildActions()
{
    ActionRules reglas;
    reglas.hasRow = [this] { return hayFactura(); };
    const auto radicado = [this] { return hayRadicado(); };
    DocumentActions::add(
        *acManager, this,
        {{.name = "acNuevo", .caption = "Agregar Factura(s)", .image = "new", .keys = {Qt::Key_Insert},
          .run = [this] { acNuevoExecute(); }},
         {.name = "acEliminar", .caption = "Eliminar", .image = "delete", .keys = {Qt::Key_Delete}, .needs = Needs::Row,
          .run = [this] { acEliminarExecute(); }},
         {.name = "acRemision", .caption = "Remisión / Diagnóstico", .image = "detail", .keys = {Qt::Key_Return, Qt::Key_Enter},
          .needs = Needs::Row, .run = [this] { acRemisionExecute(); }},
         {.name = "acImprimir", .caption = "Imprimir", .image = "print", .keys = {Qt::CTRL | Qt::Key_P}, .needs = Needs::Row,
          .run = [this] { acImprimirExecute(); }},
         {.name = "acFoliar", .caption = "Folios Factura", .image = "verify", .needs = Needs::Row,
          .run = [this] { acFoliarExecute(); }},
         {.name = "acAuxTransp", .caption = "Aux. Transporte", .image = "value", .needs = Needs::Row, .rightOf = "acEliminar",
          .run = [this] { acAuxTranspExecute(); }},
         {.name = "acRadicSIRAS", .caption = "Radicado SIRAS", .image = "note", .needs = Needs::Row,
          .run = [this] { acRadicSIRASExecute(); }},
         {.name = "acExcel", .caption = "Copiar a Excel", .image = "excel",
          .run = [this] { ExportToExcel(tvDetalle, QStringLiteral("FacturasFurips")); }},
         {.name = "acNuevoRd", .caption = "Nuevo", .image = "new", .needs = Needs::Row, .run = [this] { acRadicadoExecute(0); }},
         {.name = "acEditarRd", .caption = "Editar", .image = "edit", .tag = 1, .when = radicado,
          .run = [this] { acRadicadoExecute(1); }},
         {.name = "acEliminarRd", .caption = "Eliminar", .image = "delete", .tag = 2, .when = radicado,
          .run = [this] { acRadicadoExecute(2); }}},
        reglas);
    DocumentActions::addBar(*tbFacturas, *acManager,
                            {DocBar::button("acNuevo"), DocBar::separator(), DocBar::button("acEliminar"), DocBar::separator(),
                             DocBar::button("acRemision"), DocBar::separator(), DocBar::button("acImprimir"),
                             DocBar::separator(), DocBar::button("acFoliar"), DocBar::separator(),
                             DocBar::button("acAuxTransp"), DocBar::separator(), DocBar::button("acRadicSIRAS"),
                             DocBar::menu("mnHerramientas", "Herramientas", {"acExcel"}, "tools")},
                            this);
    DocumentActions::addBar(*tbRadicado, *acManager,
                            {DocBar::button("acNuevoRd"), DocBar::button("acEditarRd"), DocBar::button("acEliminarRd")}, this);
}

// ---------------------------------------------------------------- loading

void TfrmAccidentClaimFormForm::doCreateForm(StringList& AParams)
{
    setIniParams();
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir las facturas del FURIPS."));
    dmLocal = new TdmAccidentClaimForm(this);
    dmLocal->setConexion(*dm);
    // Without the right to modify, invoices are neither attached nor withdrawn.
    applyOptionGates(*acManager, *dm, kAccidentClaimFormLibrary,
                     {{QStringLiteral("MOD"), {QStringLiteral("acNuevo"), QStringLiteral("acEliminar")}}});
    // The claim is required: a missing or unreadable number fails the opening.
    FFuripsId = StrToInt(AParams.values(QStringLiteral("FuripsId")));
    CargarDatos();
}

void TfrmAccidentClaimFormForm::doUpdateForm(StringList&)
{
    CargarDatos();
}

void TfrmAccidentClaimFormForm::setIniParams()
{
    setGridParams(tvDetalle);
    setGridParams(tvRadicado);
    pcFurips->setActivePage(tsFacturas);
    TdmBase* dm = dmData();
    FormHelpers::setActionImages(dm, *acManager);
    if (dm && dm->ilImages) {
        tbFacturas->setImages(dm->ilImages);
        tbRadicado->setImages(dm->ilImages);
    }
    setFocusCtl(tvDetalle);
}

void TfrmAccidentClaimFormForm::CargarDatos()
{
    TClientDataSet* detalle = dmLocal->tbDetalle;
    TClientDataSet* radicado = dmLocal->tbRadicado;
    // The invoices in item order, the filings by invoice and the page following the
    // current invoice.
    const auto ordenar = [this, detalle, radicado] {
        if (detalle->Active())
            detalle->SetIndexFieldNames(QStringLiteral("RegistroId"));
        if (radicado->Active())
            radicado->SetIndexFieldNames(QStringLiteral("RegistroId;RadicaId"));
        detalle->AfterScroll = [this](TClientDataSet&) { tbDetalleAfterScroll(); };
    };
    {
        const Congelado held(tvDetalle);
        detalle->AfterScroll = nullptr;
        if (detalle->Active())
            detalle->SetIndexFieldNames(QString());
        if (radicado->Active()) {
            radicado->SetFiltered(false);
            radicado->SetIndexFieldNames(QString());
        }
        try {
            dmLocal->getRegistrosFurips(FFuripsId);
        } catch (...) {
            // A reload the server refuses leaves the claim's lists as they were.
            ordenar();
            tbDetalleAfterScroll();
            throw;
        }
        detalle->SetIndexFieldNames(QStringLiteral("RegistroId"));
        detalle->First();
        MostrarEncabezado();
        ordenar();
        dsDetalle->SetDataSet(detalle);
        tvDetalle->setDataSource(dsDetalle);
        dsRadicado->SetDataSet(radicado);
        tvRadicado->setDataSource(dsRadicado);
    }
    tbDetalleAfterScroll();
}

void TfrmAccidentClaimFormForm::MostrarEncabezado()
{
    using ClaimWidgets::campoTexto;
    const TClientDataSet* reg = dmLocal->tbRegistro;
    const QString numero = entero(reg, "FuripsId");
    lbFuripsId->setText(numero);
    const TField* hora = reg->Active() ? reg->FindField(QStringLiteral("HoraEvt")) : nullptr;
    lbHoraEvt->setText(hora && !hora->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), hora->AsDateTime()) : QString());
    lbBeneficiario->setText(campoTexto(reg, "NumeroNit") + QStringLiteral(" - ") + campoTexto(reg, "NombreBen"));
    lbEntidad->setText(campoTexto(reg, "CodigoFdo") + QStringLiteral(" - ") + campoTexto(reg, "NombreFdo"));
    lbDescripcion->setText(campoTexto(reg, "Descripcion"));
    lbEstado->clear();
    setCaption(QStringLiteral("FURIPS # ") + numero);
}

void TfrmAccidentClaimFormForm::tbDetalleAfterScroll()
{
    TClientDataSet* detalle = dmLocal->tbDetalle;
    TClientDataSet* radicado = dmLocal->tbRadicado;
    const bool hay = detalle->Active() && !detalle->IsEmpty();
    tsRadicado->setTabVisible(hay);
    if (hay) {
        lbTipoDocId->setText(ClaimWidgets::campoTexto(detalle, "TipoDocId"));
        lbDocumento->setText(entero(detalle, "Documento"));
        const TField* total = detalle->FindField(QStringLiteral("ValorTOT"));
        lbValorTOT->setText(total && !total->IsNull() ? FormatCurr(kMonedaHub, total->AsCurrency()) : QString());
    }
    // The filing page lists the current invoice's filings only.
    if (radicado->Active()) {
        radicado->SetFilter(QStringLiteral("RegistroId = %1").arg(hay ? registroId() : -1));
        radicado->SetFiltered(true);
    }
    acManager->updateNow();
}

bool TfrmAccidentClaimFormForm::hayFactura() const
{
    return dmLocal && dmLocal->tbDetalle->Active() && !dmLocal->tbDetalle->IsEmpty() && GridHaveRecords(tvDetalle);
}

bool TfrmAccidentClaimFormForm::hayRadicado() const
{
    return dmLocal && dmLocal->tbRadicado->Active() && !dmLocal->tbRadicado->IsEmpty() && GridHaveRecords(tvRadicado);
}

qint64 TfrmAccidentClaimFormForm::registroId() const
{
    const TField* f = dmLocal->tbDetalle->FindField(QStringLiteral("RegistroId"));
    return f && !f->IsNull() ? f->AsLargeInt() : 0;
}

StringList TfrmAccidentClaimFormForm::lineas() const
{
    StringList params;
    params.add(QStringLiteral("FuripsId=%1").arg(FFuripsId));
    params.add(QStringLiteral("RegistroId=%1").arg(registroId()));
    return params;
}

// ---------------------------------------------------------------- actions

void TfrmAccidentClaimFormForm::acNuevoExecute()
{
    StringList params = lineas();
    params.add(QStringLiteral("Operacion=0"));
    FormHelpers::showModalForm(*this, kAccidentClaimFormLibrary, QStringLiteral("TfrmAccidentClaimFormFact"), params,
                               [this](StringList& r) { NovedadEditFinish(r); });
}

void TfrmAccidentClaimFormForm::acEliminarExecute()
{
    if (MessageDlg(QStringLiteral("Retirar del FURIPS la Factura de venta Seleccionada?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    dmLocal->RetirarFacturaFurips(FFuripsId, registroId());
    // Only once the server has withdrawn it.
    dmLocal->tbDetalle->Delete();
    tbDetalleAfterScroll();
}

void TfrmAccidentClaimFormForm::acFoliarExecute()
{
    StringList params = lineas();
    params.add(QStringLiteral("Folios=%1").arg(entero(dmLocal->tbDetalle, "Folios").isEmpty() ? QStringLiteral("0")
                                                                                               : entero(dmLocal->tbDetalle, "Folios")));
    FormHelpers::showModalForm(*this, kAccidentClaimFormLibrary, QStringLiteral("TfrmAccidentClaimFormFols"), params,
                               [this](StringList& r) { NovedadEditFols(r); });
}

void TfrmAccidentClaimFormForm::acAuxTranspExecute()
{
    StringList params = lineas();
    FormHelpers::showModalForm(*this, kAccidentClaimFormLibrary, QStringLiteral("TfrmAccidentClaimFormAuxTrns"), params,
                               [this](StringList& r) { NovedadEditFols(r); });
}

void TfrmAccidentClaimFormForm::acRemisionExecute()
{
    StringList params = lineas();
    FormHelpers::showModalForm(*this, kAccidentClaimFormLibrary, QStringLiteral("TfrmAccidentClaimFormData"), params);
}

void TfrmAccidentClaimFormForm::acImprimirExecute()
{
    StringList params = lineas();
    params.add(QStringLiteral("IngresoId=%1").arg(entero(dmLocal->tbDetalle, "IngresoId").isEmpty()
                                                      ? QStringLiteral("0")
                                                      : entero(dmLocal->tbDetalle, "IngresoId")));
    FormHelpers::showModalForm(*this, kAccidentClaimFormLibrary, QStringLiteral("TfrmAccidentClaimFormImpr"), params);
}

void TfrmAccidentClaimFormForm::acRadicSIRASExecute()
{
    StringList params = lineas();
    params.add(QStringLiteral("Radicado=") + ClaimWidgets::campoTexto(dmLocal->tbDetalle, "Radicado"));
    FormHelpers::showModalForm(*this, kAccidentClaimFormLibrary, QStringLiteral("TfrmAccidentClaimFormRadS"), params,
                               [this](StringList& r) { NovedadEditFols(r); });
}

void TfrmAccidentClaimFormForm::acRadicadoExecute(int AOperacion)
{
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(AOperacion));
    const StringList claves = lineas();
    for (int i = 0; i < claves.count(); ++i)
        params.add(claves[i]);
    params.add(QStringLiteral("RadicaId=%1").arg(AOperacion == 0 ? QStringLiteral("0") : entero(dmLocal->tbRadicado, "RadicaId")));
    FormHelpers::showModalForm(*this, kAccidentClaimFormLibrary, QStringLiteral("TfrmAccidentClaimFormRadGls"), params,
                               [this](StringList& r) { NovedadEditRads(r); });
}

// ---------------------------------------------------------------- results

void TfrmAccidentClaimFormForm::NovedadEditFinish(StringList& AResults)
{
    TClientDataSet* facturas = getClientDataSet(AResults, QStringLiteral("Facturas"));
    if (!facturas || !facturas->Active())
        return;
    TClientDataSet* detalle = dmLocal->tbDetalle;
    for (facturas->First(); !facturas->Eof(); facturas->Next())
        UpdateRecordCDS(facturas, detalle, rcAdd);
    tbDetalleAfterScroll();
}

void TfrmAccidentClaimFormForm::NovedadEditFols(StringList& AResults)
{
    TClientDataSet* furips = getClientDataSet(AResults, QStringLiteral("Furips"));
    if (!furips || !furips->Active() || furips->IsEmpty())
        return;
    furips->First();
    UpdateRecordCDS(furips, dmLocal->tbDetalle, rcMod);
    tbDetalleAfterScroll();
}

void TfrmAccidentClaimFormForm::NovedadEditRads(StringList& AResults)
{
    const qint64 registro = registroId();
    TClientDataSet* fila = getClientDataSet(AResults, QStringLiteral("Furips"));
    if (!fila || !fila->Active())
        return;
    TClientDataSet* radicado = dmLocal->tbRadicado;
    const TRecOperation operacion = getRecOperation(AResults);
    {
        radicado->DisableControls();
        FormHelpers::ScopeExit enable([radicado] { radicado->EnableControls(); });
        radicado->SetIndexFieldNames(QStringLiteral("RegistroId;RadicaId"));
        fila->First();
        const QVariant radicaId = fila->FindField(QStringLiteral("RadicaId")) ? fila->FieldByName(QStringLiteral("RadicaId"))->Value()
                                                                              : QVariant();
        UpdateRecordCDS(fila, radicado, operacion, QStringLiteral("RadicaId"));
        radicado->SetIndexFieldNames(QStringLiteral("RegistroId"));
        radicado->SetFilter(QStringLiteral("RegistroId = %1").arg(registro));
        radicado->SetFiltered(true);
        // The filing added or changed stays current; after a delete, the invoice's first.
        if (operacion == rcDel || !radicaId.isValid() || !radicado->Locate(QStringLiteral("RadicaId"), radicaId))
            radicado->First();
    }
    if (TClientDataSet* factura = getClientDataSet(AResults, QStringLiteral("Registro")); factura && factura->Active() && !factura->IsEmpty()) {
        factura->First();
        UpdateRecordCDS(factura, dmLocal->tbDetalle, rcMod);
    }
    acManager->updateNow();
}

QUORLA_REGISTER_FORM(TfrmAccidentClaimFormForm);
