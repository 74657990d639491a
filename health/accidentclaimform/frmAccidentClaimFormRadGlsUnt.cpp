#include "health/accidentclaimform/frmAccidentClaimFormRadGlsUnt.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocumentActions.h"
#include "health/accidentclaimform/ClaimWidgets.h"
#include "health/accidentclaimform/dmAccidentClaimFormUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr ClaimTables::Choice kTiposGlosa[] = {{"Glosa Total", "0"}, {"Glosa Parcial", "1"}};

} // namespace

TfrmAccidentClaimFormRadGls::TfrmAccidentClaimFormRadGls(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAccidentClaimFormRadGls"));
    setCaption(QStringLiteral("Radicado de glosas"));
    auto* v = new QVBoxLayout(this);
    auto* cabeza = new QWidget(this);
    v->addWidget(cabeza);
    ClaimWidgets::Rejilla r(cabeza);
    dbFechaRad = new DateEdit(cabeza, QStringLiteral("dbFechaRad"));
    r.label("Fecha Radicación :", dbFechaRad, 0, 0);
    r.put(dbFechaRad, 0, 1);
    dbRadicado = ClaimWidgets::texto(cabeza, QStringLiteral("dbRadicado"), true);
    r.label("Número de Radicado :", dbRadicado, 1, 0);
    r.put(dbRadicado, 1, 1);
    dbRadicaAnt = ClaimWidgets::texto(cabeza, QStringLiteral("dbRadicaAnt"), true);
    r.label("Número de Radicado Anterior :", dbRadicaAnt, 2, 0);
    r.put(dbRadicaAnt, 2, 1);
    dbTipoRecl = new ImageComboBox(cabeza, QStringLiteral("dbTipoRecl"));
    ClaimWidgets::llenar(dbTipoRecl, kTiposGlosa);
    r.label("Tipo de glosa :", dbTipoRecl, 3, 0);
    r.put(dbTipoRecl, 3, 1);
    r.grid()->setColumnStretch(2, 1);

    pcDetalle = new PageControl(this, QStringLiteral("pcDetalle"));
    v->addWidget(pcDetalle, 1);
    tsDetalle = pcDetalle->addSheet(QStringLiteral("tsDetalle"), QStringLiteral("Detalles Aceptados"));
    auto* dv = new QVBoxLayout(tsDetalle);
    tbDetalle = new ToolBar(tsDetalle, QStringLiteral("tbDetalle"));
    dv->addWidget(tbDetalle);
    tvRadicado = new GridView(tsDetalle, QStringLiteral("tvRadicado"));
    addSpecColumns(*tvRadicado,
                   {{.field = "ItemId", .caption = "Item"},
                    {.field = "CodigoProd", .caption = "Cups"},
                    {.field = "Descripcion", .caption = "Descripción"},
                    {.field = "Cantidad", .caption = "Cant."},
                    {.field = "ValorAcept", .caption = "Val. Aceptado", .format = "#,##0;(#,##0)", .footerSum = true}},
                   QStringLiteral("tvRadicado"));
    dv->addWidget(tvRadicado, 1);

    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    DocumentActions::add(*acManager, this,
                         {{.name = "acAgregar", .caption = "Agregar Item", .image = "new", .keys = {Qt::Key_Insert},
                           .when = [this] { return FOperacion != rcDel && dbTipoRecl->ItemIndex() >= 0; },
                           .run = [this] { acAgregarExecute(); }}});
    DocumentActions::addBar(*tbDetalle, *acManager, {DocBar::button("acAgregar")}, this);
    dbTipoRecl->OnChange = [this] { acManager->updateNow(); };

    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"));
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    dsGlosa = new TDataSource(QStringLiteral("dsGlosa"), this);
    dsRadicado = new TDataSource(QStringLiteral("dsRadicado"), this);
    resize(640, 460);
}

TfrmAccidentClaimFormRadGls::~TfrmAccidentClaimFormRadGls()
{
    tvRadicado->setDataSource(nullptr);
}

void TfrmAccidentClaimFormRadGls::doCreateForm(StringList& AParams)
{
    setGridParams(tvRadicado);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para el radicado de glosas."));
    dmLocal = new TdmAccidentClaimForm(this);
    dmLocal->setConexion(*dm);
    FOperacion = getRecOperation(AParams);
    FFuripsId = ClaimWidgets::numeroParam(AParams, "FuripsId");
    FRegistroId = ClaimWidgets::numeroParam(AParams, "RegistroId");
    FRadicaId = ClaimWidgets::numeroParam(AParams, "RadicaId");
    FFechaSys = dmLocal->getRadicadoFuripsInt(FFuripsId, FRegistroId, FRadicaId);
    TClientDataSet* glosa = dmLocal->tbGlosa;
    switch (FOperacion) {
    case rcAdd:
        glosa->EmptyDataSet();
        if (dmLocal->tbRadicado->Active())
            dmLocal->tbRadicado->EmptyDataSet();
        glosa->Append();
        ClaimWidgets::asignar(glosa, QStringLiteral("FuripsId"), FFuripsId);
        ClaimWidgets::asignar(glosa, QStringLiteral("RegistroId"), FRegistroId);
        ClaimWidgets::asignar(glosa, QStringLiteral("RespGlosa"), QStringLiteral("S"));
        if (FFechaSys.isValid())
            ClaimWidgets::asignar(glosa, QStringLiteral("FechaRad"), naive::dateTime(FFechaSys.date()));
        glosa->Post();
        break;
    case rcDel:
        setCaption(QStringLiteral("Eliminar ") + Caption() + QStringLiteral("?"));
        for (QWidget* w : {static_cast<QWidget*>(dbFechaRad), static_cast<QWidget*>(dbRadicado),
                           static_cast<QWidget*>(dbRadicaAnt), static_cast<QWidget*>(dbTipoRecl)})
            w->setEnabled(false);
        break;
    default:
        break;
    }
    setFocusCtl(dbFechaRad);
    dsGlosa->SetDataSet(glosa);
    const std::pair<QWidget*, const char*> campos[] = {
        {dbFechaRad, "FechaRad"}, {dbRadicado, "Radicado"}, {dbRadicaAnt, "RadicaAnt"}, {dbTipoRecl, "TipoRecl"}};
    for (const auto& [editor, field] : campos)
        DataEditor::of(editor)->setDataBinding(dsGlosa, QLatin1String(field));
    dsRadicado->SetDataSet(dmLocal->tbRadicado);
    tvRadicado->setDataSource(dsRadicado);
    acManager->updateNow();
}

void TfrmAccidentClaimFormRadGls::acAgregarExecute()
{
    TClientDataSet* glosa = dmLocal->tbGlosa;
    if (glosa->State() != dsBrowse)
        glosa->Post();
    TClientDataSet* radicado = dmLocal->tbRadicado;
    StringList params;
    params.add(QStringLiteral("FuripsId=%1").arg(FFuripsId));
    params.add(QStringLiteral("RegistroId=%1").arg(FRegistroId));
    params.add(QStringLiteral("Operacion=%1").arg(!radicado->Active() || radicado->IsEmpty() ? 0 : 1));
    params.add(QStringLiteral("TipoGlosa=") + dbTipoRecl->editValue().toString());
    params.addObject(QStringLiteral("Radicado"), radicado);
    params.addObject(QStringLiteral("Procedim"), dmLocal->tbProcedimDet);
    FormHelpers::showModalForm(*this, kAccidentClaimFormLibrary, QStringLiteral("TfrmAccidentClaimFormRdPrd"), params,
                               [this](StringList& r) { EditFinishProducto(r); });
}

void TfrmAccidentClaimFormRadGls::EditFinishProducto(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    // The picker's answer replaces the whole selection.
    const std::pair<const char*, TClientDataSet*> partes[] = {{"Productos", dmLocal->tbRadicado},
                                                              {"Detalles", dmLocal->tbProcedimDet}};
    for (const auto& [nombre, destino] : partes) {
        TClientDataSet* origen = getClientDataSet(AResults, QLatin1String(nombre));
        if (!destino->Active()) {
            if (!origen || !origen->Active())
                continue;
            CopyClientDataSet(origen, destino, true);
        }
        destino->DisableControls();
        FormHelpers::ScopeExit enable([destino] { destino->EnableControls(); });
        destino->EmptyDataSet();
        if (origen && origen->Active())
            for (origen->First(); !origen->Eof(); origen->Next())
                UpdateRecordCDS(origen, destino, rcAdd);
        destino->First();
    }
}

void TfrmAccidentClaimFormRadGls::btAceptarClick()
{
    VerificarOnExits();
    TClientDataSet* glosa = dmLocal->tbGlosa;
    if (glosa->State() != dsBrowse)
        glosa->Post();
    VerificarRequerido(dbRadicaAnt, QStringLiteral("No se ha especificado el radicado anterior"));
    VerificarRequerido(dbTipoRecl, QStringLiteral("No se ha especificado el tipo de respuesta a glosa"));
    TClientDataSet* radicado = dmLocal->tbRadicado;
    if (dbTipoRecl->editValue().toString() == QLatin1String("1") && (!radicado->Active() || radicado->IsEmpty()))
        throw AppError(QStringLiteral("Para el tipo de Glosa Parcial debe seleccionar por lo menos un Item de la factura"));
    dmLocal->ActualizarRadicadoFurips(int(FOperacion));
    Results().clear();
    AddResultParam(QStringLiteral("Furips"), dmLocal->tbTrabajo);
    AddResultParam(QStringLiteral("Registro"), dmLocal->tbTrabajoI);
    AddResultParam(QStringLiteral("Operacion"), int(FOperacion));
    // The filing is stored: an opener that fails to take it says so, and the editor
    // never stays open to store it a second time.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmAccidentClaimFormRadGls);
