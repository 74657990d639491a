#include "health/healthinvoices/frmHealthInvoicesProdUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/lookupcore/FindContUnt.h"
#include "health/common/HealthChecks.h"
#include "health/healthinvoices/CoPaymentSplit.h"
#include "health/healthinvoices/HealthInvoicesRights.h"
#include "health/healthinvoices/dmHealthInvoicesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using FormHelpers::fieldInt;
using FormHelpers::fieldLargeInt;
using FormHelpers::fieldMoney;
using FormHelpers::fieldText;
using serviceline::in;
using serviceline::put;
using serviceline::valueOf;

namespace {

// A row of the form: its caption and its editor (and what follows it), shown and hidden together.
QWidget* row(QWidget* parent, QFormLayout* form, const QString& caption, std::initializer_list<QWidget*> widgets,
             QLabel** captionOut = nullptr)
{
    auto* box = new QWidget(parent);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets) {
        w->setParent(box);
        h->addWidget(w);
    }
    auto* label = new QLabel(caption, parent);
    label->setBuddy(*widgets.begin());
    form->addRow(label, box);
    if (captionOut)
        *captionOut = label;
    // The caption goes with the row.
    QObject::connect(box, &QObject::destroyed, label, &QObject::deleteLater);
    box->setProperty("captionLabel", QVariant::fromValue<QObject*>(label));
    return box;
}

void showRow(QWidget* box, bool visible)
{
    box->setVisible(visible);
    if (auto* label = qobject_cast<QLabel*>(box->property("captionLabel").value<QObject*>()))
        label->setVisible(visible);
}

Label* boundName(TDataSource* source, const char* field, QWidget* parent)
{
    auto* l = new Label(QString(), parent, QStringLiteral("lb") + QLatin1String(field));
    l->setDataBinding(source, QString::fromLatin1(field));
    l->setMinimumWidth(220);
    return l;
}

} // namespace

TfrmHealthInvoicesProd::TfrmHealthInvoicesProd(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmHealthInvoicesProd"));
    setCaption(QStringLiteral("Servicio"));
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    buildControls();
}

TfrmHealthInvoicesProd::~TfrmHealthInvoicesProd()
{
    FLookups.release();
    dsRegistro->SetDataSet(nullptr);
}

void TfrmHealthInvoicesProd::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    pcCaptura = new PageControl(this, QStringLiteral("pcCaptura"));
    tsServicio = pcCaptura->addSheet(QStringLiteral("tsServicio"), QStringLiteral(" Servicio "));
    auto* form = new QFormLayout(tsServicio);

    dbFechaNov = new DateEdit(tsServicio, QStringLiteral("dbFechaNov"));
    rowFechaNov = row(tsServicio, form, QStringLiteral("Fecha Servicio :"), {dbFechaNov});
    dbProcedimId = new LookupComboBox(tsServicio, QStringLiteral("dbProcedimId"));
    row(tsServicio, form, QStringLiteral("Servicio :"), {dbProcedimId, boundName(dsRegistro, "NombreProd", tsServicio)});
    dbTipoSerId = new ImageComboBox(tsServicio, QStringLiteral("dbTipoSerId"));
    serviceline::addServiceTypes(*dbTipoSerId);
    row(tsServicio, form, QStringLiteral("Tipo Atención :"), {dbTipoSerId});
    dbProgPyPId = new LookupComboBox(tsServicio, QStringLiteral("dbProgPyPId"));
    rowProgPyP = row(tsServicio, form, QStringLiteral("Programa :"), {dbProgPyPId, boundName(dsRegistro, "NombrePyP", tsServicio)});
    dbRegistroPyP = new ImageComboBox(tsServicio, QStringLiteral("dbRegistroPyP"));
    rowRegistroPyP = row(tsServicio, form, QStringLiteral("Servicio Ruta :"), {dbRegistroPyP});
    dbTarifaId = new ImageComboBox(tsServicio, QStringLiteral("dbTarifaId"));
    rowTarifa = row(tsServicio, form, QStringLiteral("Tarifa Aplicada :"), {dbTarifaId});

    nbDetalle = new PageControl(tsServicio, QStringLiteral("nbDetalle"));
    nbDetalle->setTabsVisible(false);
    tsPgServicio = nbDetalle->addSheet(QStringLiteral("tsPgServicio"), QStringLiteral("Servicio"));
    tsPgActoQx = nbDetalle->addSheet(QStringLiteral("tsPgActoQx"), QStringLiteral("ActoQx"));
    form->addRow(nbDetalle);
    auto* page = new QFormLayout(tsPgServicio);
    dbLoteNro = new LookupComboBox(tsPgServicio, QStringLiteral("dbLoteNro"));
    lbSaldo = new QLabel(tsPgServicio);
    lbSaldo->setObjectName(QStringLiteral("lbSaldo"));
    lbProveedor = new QLabel(tsPgServicio);
    lbProveedor->setObjectName(QStringLiteral("lbProveedor"));
    row(tsPgServicio, page, QStringLiteral("Lote Nro :"), {dbLoteNro, lbSaldo, lbProveedor});
    dbCantidad = new CalcEdit(tsPgServicio, QStringLiteral("dbCantidad"));
    dbUnidadVta = new ComboBox(tsPgServicio, QStringLiteral("dbUnidadVta"));
    row(tsPgServicio, page, QStringLiteral("Cantidad :"), {dbCantidad, dbUnidadVta});
    dbValorUNT = new CalcEdit(tsPgServicio, QStringLiteral("dbValorUNT"));
    dbValorUNT->setDisplayFormat(QStringLiteral("#,##0.00"));
    row(tsPgServicio, page, QStringLiteral("Valor Unitario :"), {dbValorUNT});
    dbValorTOT = new CalcEdit(tsPgServicio, QStringLiteral("dbValorTOT"));
    dbValorTOT->setDisplayFormat(QStringLiteral("#,##0.00"));
    dbValorTOT->setReadOnly(true);
    row(tsPgServicio, page, QStringLiteral("Valor Total Item :"), {dbValorTOT});
    dbValorUSR = new CalcEdit(tsPgServicio, QStringLiteral("dbValorUSR"));
    dbValorUSR->setDisplayFormat(QStringLiteral("#,##0"));
    row(tsPgServicio, page, QStringLiteral("Valor a Pagar :"), {dbValorUSR}, &lbValorUSR);
    dbPrecioRef = new CalcEdit(tsPgServicio, QStringLiteral("dbPrecioRef"));
    row(tsPgServicio, page, QStringLiteral("Precio Re&f. :"), {dbPrecioRef}, &lbPrecioRef);
    dbCantidadOrd = new CalcEdit(tsPgServicio, QStringLiteral("dbCantidadOrd"));
    row(tsPgServicio, page, QStringLiteral("Prescripción :"), {dbCantidadOrd}, &lbCantidadOrd);
    cbtipoivaId = new ImageComboBox(tsPgServicio, QStringLiteral("cbtipoivaId"));
    row(tsPgServicio, page, QStringLiteral("I.V.A. (%) :"), {cbtipoivaId}, &lbTarifaIVA);
    auto* acto = new QFormLayout(tsPgActoQx);
    dbViaAcceso = new ImageComboBox(tsPgActoQx, QStringLiteral("dbViaAcceso"));
    row(tsPgActoQx, acto, QStringLiteral("Vía Acceso :"), {dbViaAcceso});
    dbTipoEspecial = new ImageComboBox(tsPgActoQx, QStringLiteral("dbTipoEspecial"));
    row(tsPgActoQx, acto, QStringLiteral("Especialista :"), {dbTipoEspecial});
    serviceline::addSurgicalChoices(*dbViaAcceso, *dbTipoEspecial);

    dbMedicoId = new LookupComboBox(tsServicio, QStringLiteral("dbMedicoId"));
    rowMedico = row(tsServicio, form, QStringLiteral("Profesional :"), {dbMedicoId, boundName(dsRegistro, "NombreUsr", tsServicio)});
    dbOrdenaId = new LookupComboBox(tsServicio, QStringLiteral("dbOrdenaId"));
    rowOrdena = row(tsServicio, form, QStringLiteral("Ordenado Por :"), {dbOrdenaId, boundName(dsRegistro, "NombreOrd", tsServicio)});
    dbProyectoId = new LookupComboBox(tsServicio, QStringLiteral("dbProyectoId"));
    row(tsServicio, form, QStringLiteral("Centro de Costo :"), {dbProyectoId, boundName(dsRegistro, "NombreProy", tsServicio)});
    dbAutorizaNro = new TextEdit(tsServicio, QStringLiteral("dbAutorizaNro"));
    rowAutoriza = row(tsServicio, form, QStringLiteral("Autorización :"), {dbAutorizaNro});
    layout->addWidget(pcCaptura, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    btAceptar->setObjectName(QStringLiteral("btAceptar"));
    btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btCancelar->setObjectName(QStringLiteral("btCancelar"));
    buttons->addWidget(btAceptar);
    buttons->addWidget(btCancelar);
    layout->addLayout(buttons);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    connect(btCancelar, &QPushButton::clicked, this, [this] { Close(mrCancel); });

    const std::pair<DataEditor*, const char*> bindings[] = {
        {dbFechaNov, "FechaNov"},      {dbProcedimId, "CodigoProd"},  {dbTipoSerId, "TipoSerId"},
        {dbProgPyPId, "CodigoPyP"},    {dbRegistroPyP, "RegistroPyP"}, {dbTarifaId, "CodigoTar"},
        {dbLoteNro, "LoteNro"},        {dbCantidad, "Cantidad"},      {dbUnidadVta, "UnidadVta"},
        {dbValorUNT, "PrecioVta"},     {dbValorTOT, "ValorTOT"},      {dbValorUSR, "ValorUSR"},
        {dbPrecioRef, "PrecioRef"},    {dbCantidadOrd, "CantidadOrd"}, {cbtipoivaId, "TarifaIvaId"},
        {dbViaAcceso, "ViaAcceso"},    {dbTipoEspecial, "TipoEspecial"}, {dbMedicoId, "CodigoUsr"},
        {dbOrdenaId, "CodigoOrd"},     {dbProyectoId, "CodigoProy"},  {dbAutorizaNro, "AutorizaNro"},
    };
    for (const auto& [editor, field] : bindings)
        editor->setDataBinding(dsRegistro, QString::fromLatin1(field));

    // Pricing and the split follow their editors.
    for (DataEditor* e : {static_cast<DataEditor*>(dbTarifaId), static_cast<DataEditor*>(dbTipoSerId),
                          static_cast<DataEditor*>(dbViaAcceso), static_cast<DataEditor*>(dbTipoEspecial)})
        e->OnChange = [this] { guarded([this] { dbTarifaIdPropertiesChange(); }); };
    for (DataEditor* e : {static_cast<DataEditor*>(dbCantidad), static_cast<DataEditor*>(dbValorUNT),
                          static_cast<DataEditor*>(dbCantidadOrd)})
        e->OnChange = [this] { guarded([this] { dbCantidadPropertiesChange(); }); };
    dbValorUNT->OnChange = [this] {
        guarded([this] {
            dbValorUNTPropertiesChange();
            dbCantidadPropertiesChange();
        });
    };
    cbtipoivaId->OnChange = [this] { guarded([this] { cbtipoivaIdPropertiesChange(); }); };
    dbProcedimId->OnValidate = [this](QVariant& value, QString& error, bool& failed) {
        error = dbProcedimIdPropertiesValidate(value.toString());
        failed = !error.isEmpty();
    };
    markCodeBox(*dbProcedimId);
}

// ---------------------------------------------------------------- opening

void TfrmHealthInvoicesProd::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir el Servicio."));
    dmLocal = new TdmHealthInvoices(this);
    FCargando = true;
    dmLocal->setConexion(*dm, true);
    FTipoFactura = AParams.values(QStringLiteral("TipoFactura"));
    for (ImageComboBox* c : {dbTipoSerId, dbRegistroPyP, dbTarifaId, cbtipoivaId, dbViaAcceso, dbTipoEspecial})
        c->setImages(dm->ilImages);
    bindLookups();
    FRegistros = getClientDataSet(AParams, QStringLiteral("Detalle"));
    VerificarPermisos();

    TTCPClient& cn = *dmLocal->svrCont;
    FormHelpers::ScopeExit done([this, &cn] {
        cn.CloseConexion();
        FLookups.setActive(true);
        FCargando = false;
    });
    const auto number = [&](const char* name) {
        bool ok = false;
        const qint64 v = AParams.values(QString::fromLatin1(name)).trimmed().toLongLong(&ok);
        return ok ? v : 0;
    };
    FOperacion = int(number("Operacion"));
    FTipoDocId = AParams.values(QStringLiteral("TipoDocId"));
    FDocumento = number("Documento");
    FItemId = int(number("ItemId"));
    FPadreId = int(number("PadreId"));
    {
        TTCPClientCall call(cn, QStringLiteral("getItemFacturaHsp"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        call->AddParam(QStringLiteral("ItemId"), int64_t(FItemId));
        call->getDataSet(dmLocal->tbRegistro, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbFactura, nullptr, QStringLiteral("Factura"), false);
        call->getDataSet(dmLocal->tbTarifasIva, nullptr, QStringLiteral("Tarifas"), false);
        if (FOperacion != rcAdd)
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("Servicios"), false);
    }
    if (!dmLocal->tbRegistro->Active() || !dmLocal->tbFactura->Active() || dmLocal->tbFactura->IsEmpty())
        throw AppError(QStringLiteral("No fue posible leer la línea de la Factura de Venta %1-%2.").arg(FTipoDocId).arg(FDocumento));
    cbtipoivaId->Items().Clear();
    TClientDataSet* iva = dmLocal->tbTarifasIva;
    if (iva->Active())
        for (iva->First(); !iva->Eof(); iva->Next())
            cbtipoivaId->Items().Add(FormatCurr(QStringLiteral("0.00"), fieldMoney(iva, QStringLiteral("TasaImpto"))) + QStringLiteral(" %"),
                                     fieldText(iva, QStringLiteral("TarifaIvaId")));
    dbRegistroPyP->Items().Clear();
    if (FOperacion != rcAdd && dmLocal->tbTrabajo->Active())
        for (TClientDataSet* s = dmLocal->tbTrabajo; !s->Eof(); s->Next())
            dbRegistroPyP->Items().Add(fieldText(s, QStringLiteral("Descripcion")), fieldText(s, QStringLiteral("RegistroId")));
    FEntidadId = fieldLargeInt(dmLocal->tbFactura, QStringLiteral("EntidadId"));
    FContratoId = fieldLargeInt(dmLocal->tbFactura, QStringLiteral("ContratoId"));
    if (FOperacion == rcAdd)
        CrearRegistroNuevo();
    else if (FOperacion == rcMod)
        ModificarRegistro();
    else
        EliminarRegistro();
    if (TFindCont2* cont = FLookups.cont())
        cont->BuscarLote(dbLoteNro, dbProcedimId, fieldInt(dmLocal->tbFactura, QStringLiteral("BodegaId")));
    MostrarDatosForma();
    dsRegistro->SetDataSet(dmLocal->tbRegistro);
    bindChecks();
    setFocusCtl(dbProcedimId);
}

void TfrmHealthInvoicesProd::bindLookups()
{
    FLookups.bind(dmLocal->svrFind, *dbProcedimId, *dbMedicoId, *dbOrdenaId, *dbProgPyPId, *dbProyectoId);
}

// The look-up checks of the professionals, programme, cost centre and lot, and the
// pick lists of the service code and the cost centre.
void TfrmHealthInvoicesProd::bindChecks()
{
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString& name) { return dmLocal->dataset(name); };
    env.record = dmLocal->tbRegistro;
    env.form = this;

    bindServiceProfessionals(*dbMedicoId, *dbOrdenaId, env);
    CodeCheck programa = serviceProgrammeCheck(QStringLiteral("dbProgPyPId"));
    programa.after = [this](TClientDataSet&, DataEditor&) {
        // The programme's route services came in the same reply.
        TClientDataSet* servicios = dmLocal->tbCargue;
        servicios->Close();
        dmLocal->svrCont->getDataSet(servicios, nullptr, QStringLiteral("Servicios"), false);
        dbRegistroPyP->Items().Clear();
        if (servicios->Active())
            for (servicios->First(); !servicios->Eof(); servicios->Next())
                dbRegistroPyP->Items().Add(fieldText(servicios, QStringLiteral("Descripcion")),
                                           fieldText(servicios, QStringLiteral("RegistroId")));
    };
    bindServiceProgramme(*dbProgPyPId, std::move(programa), env);
    bindCodeCheck(*dbProyectoId, recordCostCentreCheck(QStringLiteral("dbProyectoId")), env);
    CodeCheck lote{.objectName = QStringLiteral("dbLoteNro"),
                   .method = QStringLiteral("getProductoXLote"),
                   .params = {{.src = CodeCheckParam::RecordField, .name = QStringLiteral("ProductoId"), .field = QStringLiteral("ProductoId")},
                              {.src = CodeCheckParam::Const, .name = QStringLiteral("BodegaId"),
                               .value = fieldText(dmLocal->tbFactura, QStringLiteral("BodegaId"))},
                              {.src = CodeCheckParam::Text, .name = QStringLiteral("LoteNro")}},
                   .refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El Lote de Servicio especificado no fue encontrado")}}};
    lote.after = [this](TClientDataSet& reply, DataEditor&) {
        const Currency saldo = fieldMoney(&reply, QStringLiteral("Cantidad"));
        lbSaldo->setText(QStringLiteral("Saldo : ") + FormatCurr(QStringLiteral("#,##0.00"), saldo));
        lbSaldo->setVisible(saldo > Currency());
        lbProveedor->setText(fieldText(&reply, QStringLiteral("NombreTerc")));
        lbProveedor->setVisible(fieldLargeInt(&reply, QStringLiteral("ProduceId")) > 0);
    };
    bindCodeCheck(*dbLoteNro, lote, env);

    FPickLists = new PickListOpener(*this, {PickBinding{.objectName = QStringLiteral("dbProcedimId"),
                                                        .library = QStringLiteral("PRODUCTCATALOG.BPL"),
                                                        .cls = QStringLiteral("TfrmProductCatalogView"),
                                                        .extra = {QStringLiteral("MODULO=SALUD")}},
                                            PickBinding{.objectName = QStringLiteral("dbProyectoId"),
                                                        .library = QStringLiteral("COSTCENTRES.BPL"),
                                                        .cls = QStringLiteral("TfrmCostCentresView")}});
    FPickLists->beforeWrite = [this](const PickBinding&) { editar(); };
}

void TfrmHealthInvoicesProd::VerificarPermisos()
{
    TdmBase& dm = *dmData();
    const bool mod = healthinvoicing::healthRule(FTipoFactura, QStringLiteral("MOD")).granted(dm);
    btAceptar->setEnabled(mod);
    tsServicio->setEnabled(mod);
    FAutPrecio = healthinvoicing::healthRule(FTipoFactura, QStringLiteral("PRC")).granted(dm);
}

QString TfrmHealthInvoicesProd::headerText(const char* field) const
{
    return fieldText(dmLocal->tbFactura, QString::fromLatin1(field));
}

void TfrmHealthInvoicesProd::editar()
{
    serviceline::editRecord(dmLocal->tbRegistro);
}

qint64 TfrmHealthInvoicesProd::getPrecioIdProducto(const QString& ATipoRegId) const
{
    return serviceline::precioIdProducto(dmLocal->tbFactura, ATipoRegId);
}

void TfrmHealthInvoicesProd::CrearRegistroNuevo()
{
    TClientDataSet* r = dmLocal->tbRegistro;
    TClientDataSet* previo = dmLocal->tbTrabajo;
    TClientDataSet* h = dmLocal->tbFactura;
    FormHelpers::ScopeExit loaded([this, was = FCargando] { FCargando = was; });
    FCargando = true;
    const bool carry = serviceline::startNewLine(r, previo);
    put(r, "TipoDocId", FTipoDocId);
    put(r, "Documento", FDocumento);
    put(r, "PadreId", FPadreId);
    put(r, "Cantidad", 1);
    for (const char* f : {"PrecioVta", "PorcenCGO", "ValorCGO", "ValorEPS", "ValorUSR"})
        put(r, f, 0);
    put(r, "FechaNov", valueOf(h, "FechaDoc"));
    for (const char* f : {"TipoSerId", "ContratoId", "EntidadId", "PrecioId", "AutorizaNro"})
        put(r, f, valueOf(h, f));
    put(r, "ViaAcceso", QStringLiteral("1"));
    put(r, "TipoEspecial", QStringLiteral("1"));
    if (carry) {
        for (const char* f : {"FechaNov", "TipoSerId"})
            put(r, f, valueOf(previo, f));
        serviceline::carryProfessionals(r, previo);
    }
    r->Post();
    dbTarifaId->Items().Clear();
    dbProcedimId->setEnabled(true);
}

void TfrmHealthInvoicesProd::ModificarRegistro()
{
    TClientDataSet* r = dmLocal->tbRegistro;
    dbProcedimId->setEnabled(false);
    CargarListaTarifas(getPrecioIdProducto(fieldText(r, QStringLiteral("TipoRegId"))), fieldLargeInt(r, QStringLiteral("ProductoId")));
}

void TfrmHealthInvoicesProd::EliminarRegistro()
{
    TClientDataSet* r = dmLocal->tbRegistro;
    setCaption(QStringLiteral("Eliminar ") + Caption() + QStringLiteral("?"));
    dbProcedimId->setEnabled(false);
    FCargandoTarifas = true;
    dbTarifaId->Items().Clear();
    dbTarifaId->Items().Add(fieldText(r, QStringLiteral("CodigoTar")) + QStringLiteral(" - ") + fieldText(r, QStringLiteral("Descripcion")),
                            fieldText(r, QStringLiteral("CodigoTar")));
    FCargandoTarifas = false;
    tsServicio->setEnabled(false);
}

QString TfrmHealthInvoicesProd::CargarListaTarifas(qint64 APrecioId, qint64 AProductoId)
{
    return serviceline::loadTariffs(*dmLocal->svrCont, dmLocal->tbTarifas, *dbTarifaId, APrecioId, AProductoId,
                                    FCargandoTarifas);
}

void TfrmHealthInvoicesProd::MostrarDatosForma()
{
    TClientDataSet* r = dmLocal->tbRegistro;
    lbSaldo->hide();
    lbProveedor->hide();
    const bool iva = fieldMoney(r, QStringLiteral("TarifaIVA")) > Currency();
    lbTarifaIVA->setVisible(iva);
    cbtipoivaId->setVisible(iva);
    showRow(dbLoteNro->parentWidget(), fieldText(r, QStringLiteral("DetalleInv")) == QLatin1String("L"));
    nbDetalle->setActivePage(fieldText(r, QStringLiteral("TipoRegId")) == QLatin1String("Q") ? tsPgActoQx : tsPgServicio);

    const QString kind = headerText("TipoFactura");
    const bool capitated = in(kind, {"C", "D"});
    for (QWidget* w : {rowFechaNov, rowProgPyP, rowTarifa, rowMedico, rowOrdena, rowAutoriza, rowRegistroPyP})
        showRow(w, !capitated);
    dbValorUNT->setReadOnly(!(capitated || FAutPrecio));
    const bool dispatch = kind == QLatin1String("P");
    lbCantidadOrd->setVisible(dispatch);
    dbCantidadOrd->setVisible(dispatch);

    FAutCoPago = headerText("IndActPago") == QLatin1String("S")
                 && dmData()->getPermiso(healthInvoicesLibrary(), QStringLiteral("CPG"));
    dbValorUSR->setReadOnly(!FAutCoPago);
    dbValorUSR->setFocusPolicy(FAutCoPago ? Qt::StrongFocus : Qt::NoFocus);
    if (headerText("Estado") != QLatin1String("AC")) {
        tsServicio->setEnabled(false);
        btAceptar->setEnabled(false);
    }
    dbValorUNTPropertiesChange();
}

// ---------------------------------------------------------------- the service and its price

QString TfrmHealthInvoicesProd::dbProcedimIdPropertiesValidate(const QString& ACodigo)
{
    if (ACodigo.isEmpty() || !dmLocal || DataEditor::insideClosing(this))
        return QString();
    try {
        TClientDataSet* producto = dmLocal->tbProducto;
        TClientDataSet* formulas = dmLocal->tbCargue;
        TClientDataSet* r = dmLocal->tbRegistro;
        formulas->Close();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProductoXCodigoCCos"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("CodigoProd"), ACodigo);
            call->AddParam(QStringLiteral("FormulaNro"), int64_t(fieldLargeInt(dmLocal->tbFactura, QStringLiteral("FormulaNro"))));
            call->AddParam(QStringLiteral("HistoriaId"), int64_t(fieldLargeInt(dmLocal->tbFactura, QStringLiteral("HistoriaId"))));
            call->AddParam(QStringLiteral("BodegaId"), int64_t(fieldLargeInt(dmLocal->tbFactura, QStringLiteral("BodegaId"))));
            // This code's service alone: a reply without it refuses the code instead of
            // accepting the service of the code typed before.
            takeReplyTable(call.client(), producto, nullptr, QStringLiteral("result"), true);
            call->getDataSet(formulas, nullptr, QStringLiteral("Formulas"), false);
        }
        if (const QString refused = serviceline::serviceRefusal(producto); !refused.isEmpty())
            return refused;
        if (formulas->Active() && !formulas->IsEmpty())
            MessageService::instance().messageDlg(QStringLiteral("Producto Despachado en la ") + DocKey::ofRow(*formulas).text(),
                                                  mtInformation, mbOK, mbOK);
        // A lot belongs to its product: another product takes none of the one before it.
        const bool otroProducto = fieldLargeInt(r, QStringLiteral("ProductoId")) != fieldLargeInt(producto, QStringLiteral("ProductoId"));
        serviceline::takeService(r, producto, {"TarifaIVA", "TarifaIvaId"});
        if (otroProducto) {
            put(r, "LoteNro", QVariant());
            lbProveedor->hide();
        }
        put(r, "UnidadVta", producto->FindField(QStringLiteral("UnidadBar")) ? valueOf(producto, "UnidadBar")
                                                                             : valueOf(producto, "UnidadInv"));
        const bool iva = fieldMoney(producto, QStringLiteral("TarifaIVA")) > Currency();
        lbTarifaIVA->setVisible(iva);
        cbtipoivaId->setVisible(iva);
        showRow(dbLoteNro->parentWidget(), fieldText(producto, QStringLiteral("DetalleInv")) == QLatin1String("L"));
        const Currency saldo = fieldMoney(producto, QStringLiteral("SaldoBod"));
        lbSaldo->setText(QStringLiteral("Saldo : ") + FormatCurr(QStringLiteral("#,##0.00"), saldo));
        lbSaldo->setVisible(saldo > Currency());
        nbDetalle->setActivePage(fieldText(producto, QStringLiteral("TipoRegId")) == QLatin1String("Q") ? tsPgActoQx : tsPgServicio);

        const QString tarifa = CargarListaTarifas(getPrecioIdProducto(fieldText(producto, QStringLiteral("TipoRegId"))),
                                                  fieldLargeInt(producto, QStringLiteral("ProductoId")));
        dbUnidadVta->clear();
        for (const char* f : {"UnidadInv", "UnidadAlt1", "UnidadAlt2"}) {
            TField* u = dmLocal->tbTarifas->Active() ? dmLocal->tbTarifas->FindField(QString::fromLatin1(f)) : nullptr;
            if (u && !u->AsString().isEmpty())
                dbUnidadVta->addItem(u->AsString());
        }
        editar();
        put(r, "CodigoTar", tarifa);
        dbTarifaIdPropertiesChange();
        if (fieldInt(dmLocal->tbFactura, QStringLiteral("NivelComp")) < fieldInt(producto, QStringLiteral("NivelComp")))
            MessageService::instance().messageDlg(
                QStringLiteral("El contrato de salud no cubre servicios de nivel de atención del Servicio especificado"),
                mtWarning, mbOK, mbOK);
    } catch (const AppError& e) {
        return e.message();
    }
    return QString();
}

void TfrmHealthInvoicesProd::dbTarifaIdPropertiesChange()
{
    if (FCargando || FCargandoTarifas || !dmLocal)
        return;
    TClientDataSet* r = dmLocal->tbRegistro;
    TClientDataSet* h = dmLocal->tbFactura;
    // Capitated lines are not priced here.
    if (headerText("TipoFactura") == QLatin1String("C") || fieldLargeInt(r, QStringLiteral("ProductoId")) <= 0)
        return;
    QString tarifa = dbTarifaId->editValue().toString();
    if (tarifa.isEmpty())
        tarifa = fieldText(r, QStringLiteral("CodigoTar"));
    if (tarifa.isEmpty())
        return;
    QString tipoSer = dbTipoSerId->editValue().toString();
    if (tipoSer.isEmpty())
        tipoSer = headerText("TipoSerId");
    const QVariant nov = valueOf(r, "FechaNov");
    const QDateTime fecha = nov.isValid() && nov.toDateTime().isValid() ? QDateTime(nov.toDateTime().date(), QTime(0, 0))
                                                                        : valueOf(h, "FechaDoc").toDateTime();
    const serviceline::ServicePrice price =
        serviceline::priceService(*dmLocal->svrCont, {.HistoriaId = fieldLargeInt(h, QStringLiteral("HistoriaId")),
                                                      .ContratoId = fieldLargeInt(h, QStringLiteral("ContratoId")),
                                                      .TipoSerId = tipoSer,
                                                      .ProductoId = fieldLargeInt(r, QStringLiteral("ProductoId")),
                                                      .CodigoTar = tarifa,
                                                      .ProgPyPId = 0,
                                                      .FechaDoc = fecha});
    editar();
    put(r, "TipoSerId", tipoSer);
    put(r, "CodigoTar", tarifa);
    if (TField* f = r->FindField(QStringLiteral("PrecioVta")))
        f->SetAsCurrency(price.unit);
    if (TField* f = r->FindField(QStringLiteral("PorcenCGO")))
        f->SetAsCurrency(price.pct);
    put(r, "Descripcion", serviceline::tariffDescription(*dbTarifaId, tarifa));
    split(fieldMoney(r, QStringLiteral("Cantidad")), price.unit);
    dbValorUNTPropertiesChange();
}

void TfrmHealthInvoicesProd::cbtipoivaIdPropertiesChange()
{
    if (FCargando || !dmLocal)
        return;
    TClientDataSet* iva = dmLocal->tbTarifasIva;
    const QString id = cbtipoivaId->editValue().toString();
    if (!iva->Active() || !iva->Locate(QStringLiteral("TarifaIvaId"), id))
        return;
    TClientDataSet* r = dmLocal->tbRegistro;
    editar();
    put(r, "TarifaIVA", valueOf(iva, "TasaImpto"));
    put(r, "TarifaIvaId", valueOf(iva, "TarifaIvaId"));
    put(r, "CodigoTar", CargarListaTarifas(getPrecioIdProducto(fieldText(r, QStringLiteral("TipoRegId"))),
                                           fieldLargeInt(r, QStringLiteral("ProductoId"))));
    dbTarifaIdPropertiesChange();
}

void TfrmHealthInvoicesProd::dbValorUNTPropertiesChange()
{
    const bool zero = fieldMoney(dmLocal->tbRegistro, QStringLiteral("PrecioVta")) <= Currency() && dbValorUNT->Value() <= 0;
    lbPrecioRef->setVisible(zero);
    dbPrecioRef->setVisible(zero);
}

void TfrmHealthInvoicesProd::dbCantidadPropertiesChange()
{
    if (FCargando || !dmLocal)
        return;
    // The first key typed into a stored line reaches us before the editor opens the line
    // for editing: that key is the edit. A value set by code on a line at rest is not.
    if (dmLocal->tbRegistro->State() == dsBrowse && !dbCantidad->Modified() && !dbValorUNT->Modified()
        && !dbCantidadOrd->Modified())
        return;
    // The values being typed, not yet in the line.
    split(dbCantidad->currencyValue(), dbValorUNT->currencyValue());
}

// The line's charge split between the patient and the insurer.
void TfrmHealthInvoicesProd::split(Currency AQuantity, Currency AUnitValue)
{
    TClientDataSet* r = dmLocal->tbRegistro;
    const healthinvoicing::Split s =
        healthinvoicing::lineSplit(headerText("TipoAtenId"), headerText("TipoFactura"), AQuantity, AUnitValue,
                                   fieldMoney(r, QStringLiteral("PorcenCGO")), serviceline::recordShares(r));
    editar();
    serviceline::writeSplit(r, s, true);
}

// ---------------------------------------------------------------- saving

void TfrmHealthInvoicesProd::refuse(QWidget* AControl, const QString& AMessage)
{
    RaiseException(AControl, AMessage);
}

bool TfrmHealthInvoicesProd::ask(const QString& AQuestion)
{
    return MessageService::instance().messageDlg(AQuestion, mtConfirmation, mbYes | mbNo, mbNo) == mrYes;
}

void TfrmHealthInvoicesProd::btAceptarClick()
{
    VerificarOnExits();
    TClientDataSet* r = dmLocal->tbRegistro;
    const bool borrar = FOperacion == rcDel;
    if (!borrar) {
        recheckCodeBoxes(this);
        const auto visible = [this](QWidget* w) { return w->isVisibleTo(this); };
        const auto empty = [](DataEditor* e) { return e->isEmptyValue(); };
        if (visible(dbTipoSerId) && fieldText(r, QStringLiteral("TipoSerId")).isEmpty())
            refuse(dbTipoSerId, QStringLiteral("No se ha especificado el Tipo de Atención"));
        if (fieldText(r, QStringLiteral("CodigoProd")).isEmpty())
            refuse(dbProcedimId, QStringLiteral("No se ha especificado el código de un procedimiento"));
        if (visible(dbTarifaId) && fieldText(r, QStringLiteral("CodigoTar")).isEmpty())
            refuse(dbTarifaId, QStringLiteral("No se ha especificado una Tarifa para el Procedimiento"));
        if (visible(dbCantidadOrd) && fieldMoney(r, QStringLiteral("CantidadOrd")) == Currency())
            refuse(dbCantidadOrd, QStringLiteral("No se ha especificado la Prescripción"));
        if (visible(dbCantidadOrd) && fieldMoney(r, QStringLiteral("CantidadOrd")) < Currency())
            refuse(dbCantidadOrd, QStringLiteral("La cantidad especificada no es una cantidad válida"));
        if (visible(cbtipoivaId) && empty(cbtipoivaId) && fieldText(r, QStringLiteral("TarifaIvaId")).isEmpty())
            refuse(cbtipoivaId, QStringLiteral("No se ha especificado una Tarifa IVA para el Procedimiento"));
        const bool oneOnly = serviceline::isOnceOnlyConcept(fieldText(r, QStringLiteral("Concepto")));
        if (dbProcedimId->isEnabled() && (headerText("TipoSerId") == QLatin1String("E") || oneOnly)
            && serviceline::linesHoldService(FRegistros, fieldLargeInt(r, QStringLiteral("ProductoId")))
            && !ask(QStringLiteral("El servicio especificado YA se encuentra cargado en la Factura de Venta. Confirma que desea agregarlo?")))
            return;
        if (oneOnly && fieldMoney(r, QStringLiteral("Cantidad")).truncated() > 1
            && !ask(serviceline::CantidadMayorDeUno))
            return;
        if (visible(dbMedicoId) && fieldText(r, QStringLiteral("CodigoUsr")).isEmpty())
            refuse(dbMedicoId, QStringLiteral("No se ha especificado Identificación del médico / profesional"));
        if (fieldText(r, QStringLiteral("CodigoProy")).isEmpty())
            refuse(dbProyectoId, QStringLiteral("No se ha especificado el centro de Costo"));
        if (fieldMoney(r, QStringLiteral("Cantidad")) < Currency())
            refuse(dbCantidad, QStringLiteral("La cantidad especificada no es una cantidad válida"));
        // A price below zero would charge the insurer a negative amount whenever the
        // patient's share comes to nothing.
        if (fieldMoney(r, QStringLiteral("PrecioVta")) < Currency())
            refuse(dbValorUNT, QStringLiteral("El valor especificado no es un valor Válido"));
        if (fieldMoney(r, QStringLiteral("ValorUSR")) < Currency())
            refuse(dbValorUSR, QStringLiteral("El valor especificado no es un valor Válido"));
        if (fieldText(r, QStringLiteral("TarifaIvaId")).isEmpty())
            refuse(cbtipoivaId, QStringLiteral("No se ha especificado el Tipo de I.V.A"));
        if (const QString over = serviceline::shareOverLimit(r, FAutCoPago); !over.isEmpty())
            refuse(dbValorUSR, over);
        editar();
        put(r, "PrecioId", getPrecioIdProducto(fieldText(r, QStringLiteral("TipoRegId"))));
        if (FAutCoPago) {
            healthinvoicing::Split s;
            s.ValorTOT = fieldMoney(r, QStringLiteral("ValorTOT"));
            s.ValorUSR = fieldMoney(r, QStringLiteral("ValorUSR"));
            healthinvoicing::applyManualShare(s);
            r->FieldByName(QStringLiteral("ValorCGO"))->SetAsCurrency(s.ValorCGO);
            r->FieldByName(QStringLiteral("ValorEPS"))->SetAsCurrency(s.ValorEPS);
        }
        r->Post();
    } else if (r->State() != dsBrowse) {
        r->Cancel();
    }

    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarFacturaItemHsp"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Registro"), r);
        call->AddParam(QStringLiteral("Operacion"), FOperacion);
        // Lines are saved one after another from here: only this save's line, header and
        // recalculated lines go to the opener, none of the save before.
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
        takeReplyTable(call.client(), dmLocal->tbFacturaPl, nullptr, QStringLiteral("Factura"), false);
        takeReplyTable(call.client(), dmLocal->tbDetalle, nullptr, QStringLiteral("Registros"), false);
    }
    AddResultParam(QStringLiteral("Factura"), dmLocal->tbFacturaPl, true);
    AddResultParam(QStringLiteral("Registro"), dmLocal->tbTrabajo);
    AddResultParam(QStringLiteral("Registros"), dmLocal->tbDetalle);
    AddResultParam(QStringLiteral("Operacion"), FOperacion);
    // The line is saved: an opener failing with it is told, and the line is not left in
    // the editor for a second Aceptar that would save it again.
    if (FOperacion != rcAdd) {
        CloseSaved(mrOk);
        return;
    }
    // A new line goes to the opener now; the next one starts from it.
    if (doCloseForm) {
        TProcFrmBase callback = doCloseForm;
        guarded([&] { callback(this, Results()); });
    }
    CrearRegistroNuevo();
    dbProcedimId->setFocus();
}

QUORLA_REGISTER_FORM(TfrmHealthInvoicesProd);
