#include "health/patientstatement/frmPatientStatementProdUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/common/HealthChecks.h"
#include "health/patientstatement/StatementRows.h"
#include "health/patientstatement/dmPatientStatementUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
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
using serviceline::put;
using serviceline::valueOf;
using serviceline::withName;

TfrmPatientStatementProd::TfrmPatientStatementProd(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientStatementProd"));
    setCaption(QStringLiteral("Servicio"));
    dsProducto = new TDataSource(QStringLiteral("dsProducto"), this);
    buildControls();
}

TfrmPatientStatementProd::~TfrmPatientStatementProd()
{
    FLookups.release();
    dsProducto->SetDataSet(nullptr);
}

void TfrmPatientStatementProd::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    pcCaptura = new PageControl(this, QStringLiteral("pcCaptura"));
    tsServicio = pcCaptura->addSheet(QStringLiteral("tsServicio"), QStringLiteral(" Servicio "));
    auto* form = new QFormLayout(tsServicio);
    QWidget* s = tsServicio;

    dbProcedimId = new LookupComboBox(s, QStringLiteral("dbProcedimId"));
    form->addRow(QStringLiteral("Servicio :"), withName(s, dbProcedimId, dsProducto, "NombreProd"));
    dbMedicoId = new LookupComboBox(s, QStringLiteral("dbMedicoId"));
    form->addRow(QStringLiteral("Profesional :"), withName(s, dbMedicoId, dsProducto, "NombreUsr"));
    dbFechaNov = new DateEdit(s, QStringLiteral("dbFechaNov"));
    form->addRow(QStringLiteral("Fecha Servicio :"), dbFechaNov);
    dbTipoSerId = new ImageComboBox(s, QStringLiteral("dbTipoSerId"));
    serviceline::addServiceTypes(*dbTipoSerId);
    form->addRow(QStringLiteral("Tipo Atención :"), dbTipoSerId);
    dbProyectoId = new LookupComboBox(s, QStringLiteral("dbProyectoId"));
    form->addRow(QStringLiteral("Centro de Costo :"), withName(s, dbProyectoId, dsProducto, "NombreProy"));
    dbTarifaId = new ImageComboBox(s, QStringLiteral("dbTarifaId"));
    form->addRow(QStringLiteral("Tarifa Aplicada :"), dbTarifaId);
    dbProgPyPId = new LookupComboBox(s, QStringLiteral("dbProgPyPId"));
    form->addRow(QStringLiteral("Programa PyP :"), withName(s, dbProgPyPId, dsProducto, "NombrePyP"));
    dbEntidadId = new LookupComboBox(s, QStringLiteral("dbEntidadId"));
    dbEntidadId->setEnabled(false);
    form->addRow(QStringLiteral("Aseguradora :"), withName(s, dbEntidadId, dsProducto, "NombreFdo"));
    auto* contrato = new QWidget(s);
    auto* ch = new QHBoxLayout(contrato);
    ch->setContentsMargins(0, 0, 0, 0);
    dbContratoId = new ImageComboBox(contrato, QStringLiteral("dbContratoId"));
    dbContratoId->setEnabled(false);
    lbObjeto = new QLabel(contrato);
    lbObjeto->setObjectName(QStringLiteral("lbObjeto"));
    ch->addWidget(dbContratoId);
    ch->addWidget(lbObjeto, 1);
    form->addRow(QStringLiteral("Contrato :"), contrato);
    dbOrdenaId = new LookupComboBox(s, QStringLiteral("dbOrdenaId"));
    form->addRow(QStringLiteral("Ordenado Por :"), withName(s, dbOrdenaId, dsProducto, "NombreOrd"));
    dbAutorizaNro = new TextEdit(s, QStringLiteral("dbAutorizaNro"));
    form->addRow(QStringLiteral("Autorización :"), dbAutorizaNro);
    dbRegistroPyP = new ImageComboBox(s, QStringLiteral("dbRegistroPyP"));
    form->addRow(QStringLiteral("Servicio Ruta :"), dbRegistroPyP);

    nbDetalle = new PageControl(s, QStringLiteral("nbDetalle"));
    nbDetalle->setTabsVisible(false);
    tsPgServicio = nbDetalle->addSheet(QStringLiteral("tsPgServicio"), QStringLiteral("Servicio"));
    tsPgActoQx = nbDetalle->addSheet(QStringLiteral("tsPgActoQx"), QStringLiteral("ActoQx"));
    form->addRow(nbDetalle);
    FPage = new QFormLayout(tsPgServicio);
    dbCantidad = new CalcEdit(tsPgServicio, QStringLiteral("dbCantidad"));
    dbCantidad->setDisplayFormat(QStringLiteral("#,##0.00"));
    FPage->addRow(QStringLiteral("Cantidad :"), dbCantidad);
    dbValorUNT = new CalcEdit(tsPgServicio, QStringLiteral("dbValorUNT"));
    dbValorUNT->setDisplayFormat(QStringLiteral("#,##0"));
    dbValorUNT->setReadOnly(true);
    FPage->addRow(QStringLiteral("Valor Unitario :"), dbValorUNT);
    dbValorTOT = new CalcEdit(tsPgServicio, QStringLiteral("dbValorTOT"));
    dbValorTOT->setDisplayFormat(QStringLiteral("#,##0"));
    dbValorTOT->setReadOnly(true);
    FPage->addRow(QStringLiteral("Valor Total :"), dbValorTOT);
    dbValorUSR = new CalcEdit(tsPgServicio, QStringLiteral("dbValorUSR"));
    dbValorUSR->setDisplayFormat(QStringLiteral("#,##0"));
    FPage->addRow(QStringLiteral("Valor a Pagar :"), dbValorUSR);
    dbLoteNro = new ImageComboBox(tsPgServicio, QStringLiteral("dbLoteNro"));
    FPage->addRow(QStringLiteral("Lote Nro :"), dbLoteNro);
    auto* acto = new QFormLayout(tsPgActoQx);
    dbViaAcceso = new ImageComboBox(tsPgActoQx, QStringLiteral("dbViaAcceso"));
    acto->addRow(QStringLiteral("Vía Acceso :"), dbViaAcceso);
    dbTipoEspecial = new ImageComboBox(tsPgActoQx, QStringLiteral("dbTipoEspecial"));
    acto->addRow(QStringLiteral("Especialista :"), dbTipoEspecial);
    serviceline::addSurgicalChoices(*dbViaAcceso, *dbTipoEspecial);
    layout->addWidget(pcCaptura, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    btAceptar->setObjectName(QStringLiteral("btAceptar"));
    btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btCancelar->setObjectName(QStringLiteral("btCancelar"));
    buttons->addWidget(btAceptar);
    buttons->addWidget(btCancelar);
    layout->addLayout(buttons);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    connect(btCancelar, &QPushButton::clicked, this, [this] { Close(mrCancel); });

    const std::pair<DataEditor*, const char*> bindings[] = {
        {dbProcedimId, "CodigoProd"}, {dbMedicoId, "CodigoUsr"},      {dbFechaNov, "FechaNov"},
        {dbTipoSerId, "TipoSerId"},   {dbProyectoId, "CodigoProy"},   {dbTarifaId, "CodigoTar"},
        {dbProgPyPId, "CodigoPyP"},   {dbEntidadId, "CodigoFdo"},     {dbContratoId, "ContratoId"},
        {dbOrdenaId, "CodigoOrd"},    {dbAutorizaNro, "AutorizaNro"}, {dbRegistroPyP, "RegistroPyP"},
        {dbCantidad, "Cantidad"},     {dbValorUNT, "ValorUNT"},       {dbValorTOT, "ValorTOT"},
        {dbValorUSR, "ValorUSR"},     {dbLoteNro, "LoteNro"},         {dbViaAcceso, "ViaAcceso"},
        {dbTipoEspecial, "TipoEspecial"},
    };
    for (const auto& [editor, field] : bindings)
        editor->setDataBinding(dsProducto, QString::fromLatin1(field));

    // The price follows the tariff, the service type and the surgical options.
    for (ImageComboBox* c : {dbTarifaId, dbTipoSerId, dbViaAcceso, dbTipoEspecial})
        c->OnChange = [this] { guarded([this] { dbTarifaIdPropertiesChange(); }); };
    for (CalcEdit* c : {dbCantidad, dbValorUNT})
        c->OnChange = [this] { guarded([this] { dbCantidadPropertiesChange(); }); };
    dbContratoId->OnChange = [this] { guarded([this] { dbContratoIdPropertiesChange(); }); };
    dbProcedimId->OnValidate = [this](QVariant& value, QString& error, bool& failed) {
        error = dbProcedimIdPropertiesValidate(value.toString());
        failed = !error.isEmpty();
    };
    markCodeBox(*dbProcedimId);
}

// ---------------------------------------------------------------- opening

void TfrmPatientStatementProd::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir el Servicio."));
    dmLocal = new TdmPatientStatement(this);
    dmLocal->setConexion(*dm, true);
    FLoading = true;
    lbObjeto->clear();
    for (ImageComboBox* c : {dbTipoSerId, dbTarifaId, dbContratoId, dbRegistroPyP, dbLoteNro, dbViaAcceso, dbTipoEspecial})
        c->setImages(dm->ilImages);
    bindLookups();
    FRegistros = getClientDataSet(AParams, QStringLiteral("Detalle"));
    const bool mod = dm->getPermiso(QStringLiteral("HEALTHINVOICES.BPL"), QStringLiteral("MOD"));
    btAceptar->setEnabled(mod);
    tsServicio->setEnabled(mod);
    const bool cpg = dm->getPermiso(QStringLiteral("HEALTHINVOICES.BPL"), QStringLiteral("CPG"));

    TTCPClient& cn = *dmLocal->svrCont;
    FormHelpers::ScopeExit done([this, &cn] {
        cn.CloseConexion();
        FLookups.setActive(true);
        FLoading = false;
    });
    const auto number = [&](const char* name) { return StrToIntDef(AParams.values(QLatin1String(name)).trimmed(), 0); };
    FOperacion = number("Operacion");
    FIngresoId = number("IngresoId");
    FRegistroId = number("RegistroId");
    FPadreId = number("PadreId");
    TClientDataSet* r = dmLocal->tbRegistro;
    TClientDataSet* h = dmLocal->tbIngreso;
    {
        TTCPClientCall call(cn, QStringLiteral("getItemEstadoCuenta"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("RegistroId"), FRegistroId);
        call->getDataSet(r, nullptr, QStringLiteral("result"), true);
        call->getDataSet(h, nullptr, QStringLiteral("Ingreso"), false);
    }
    if (!r->Active() || !h->Active() || h->IsEmpty())
        throw AppError(QStringLiteral("No fue posible leer el item %1 del Estado de Cuenta del ingreso %2.").arg(FRegistroId).arg(FIngresoId));
    FContratoId = fieldLargeInt(h, QStringLiteral("ContratoId"));
    FProgPyPId = fieldLargeInt(h, QStringLiteral("ProgPyPId"));
    FTipoAtenId = ingresoText("TipoAtenId");
    FAlcanceCon = registroText("Alcance");
    FAlcanceProg.clear();
    FAutCoPago = ingresoText("IndActPago") == QLatin1String("S") && cpg;

    switch (FOperacion) {
    case rcAdd:
        CrearRegistroNuevo();
        break;
    case rcMod:
        ModificarRegistro();
        break;
    case rcDel:
        EliminarRegistro();
        break;
    default:
        ModificarContrato();
        break;
    }
    if (FOperacion != rcAdd && fieldLargeInt(r, QStringLiteral("ProgPyPId")) > 0)
        FAlcanceProg = registroText("AlcanceProg") == QLatin1String("M") ? QStringLiteral("M") : QStringLiteral("P");
    if (FOperacion != 4) {
        dbContratoId->Items().Clear();
        dbContratoId->Items().Add(registroText("ContratoNro"), fieldLargeInt(r, QStringLiteral("ContratoId")));
    }
    MostrarDatosForma();
    dsProducto->SetDataSet(r);
    bindChecks();
    setFocusCtl(dbProcedimId);
}

void TfrmPatientStatementProd::bindLookups()
{
    FLookups.bind(dmLocal->svrFind, *dbProcedimId, *dbMedicoId, *dbOrdenaId, *dbProgPyPId, *dbProyectoId, dbEntidadId);
}

// The checks of the professionals, insurer, programme and cost centre on leaving them.
void TfrmPatientStatementProd::bindChecks()
{
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString& name) { return dmLocal->dataset(name); };
    env.record = dmLocal->tbRegistro;
    env.form = this;

    bindServiceProfessionals(*dbMedicoId, *dbOrdenaId, env);
    // The private patients' insurer is never typed: it is refused before any call.
    CodeCheck entidad = insurerCheck(QStringLiteral("dbEntidadId"), {.refuseParticular = true});
    entidad.assign = {{QStringLiteral("EntidadId"), QStringLiteral("FondoId")}};
    bindCodeCheck(*dbEntidadId, std::move(entidad), env);
    CodeCheck programa = serviceProgrammeCheck(QStringLiteral("dbProgPyPId"));
    programa.after = [this](TClientDataSet& reply, DataEditor&) {
        FProgPyPId = fieldLargeInt(&reply, QStringLiteral("ProgPyPId"));
        FAlcanceProg = fieldText(&reply, QStringLiteral("Alcance")) == QLatin1String("M") ? QStringLiteral("M") : QStringLiteral("P");
        editar();
        put(dmLocal->tbRegistro, "AlcanceProg", FAlcanceProg);
        // The programme's route services came in the same reply.
        TClientDataSet* servicios = dmLocal->tbTrabajo;
        // None in the reply is none: not the programme's own row read just before.
        takeReplyTable(*dmLocal->svrCont, servicios, nullptr, QStringLiteral("Servicios"), false);
        dbRegistroPyP->Items().Clear();
        if (servicios->Active())
            for (servicios->First(); !servicios->Eof(); servicios->Next())
                dbRegistroPyP->Items().Add(fieldText(servicios, QStringLiteral("Descripcion")),
                                           fieldLargeInt(servicios, QStringLiteral("RegistroId")));
    };
    // The item forgets the programme's name and scope too, and its care-route service,
    // which is one of that programme's.
    const auto olvidar = [this] {
        put(dmLocal->tbRegistro, "NombrePyP", QString());
        put(dmLocal->tbRegistro, "RegistroPyP", QVariant());
        dbRegistroPyP->Items().Clear();
        FAlcanceProg.clear();
    };
    bindServiceProgramme(*dbProgPyPId, std::move(programa), env, olvidar);
    // An erased programme is no check to make, but it leaves the item: otherwise the item
    // would keep it unseen, and a programme refused for the contract could not be taken off.
    dbProgPyPId->OnValidate = [this, check = dbProgPyPId->OnValidate, olvidar](QVariant& AValue, QString& AError,
                                                                            bool& AFailed) {
        if (!AValue.toString().trimmed().isEmpty()) {
            check(AValue, AError, AFailed);
            return;
        }
        if (FLoading || !dmLocal || DataEditor::insideClosing(this))
            return;
        const TField* ruta = dmLocal->tbRegistro->FindField(QStringLiteral("RegistroPyP"));
        if (fieldLargeInt(dmLocal->tbRegistro, QStringLiteral("ProgPyPId")) <= 0 && (!ruta || ruta->IsNull()))
            return;
        editar();
        put(dmLocal->tbRegistro, "ProgPyPId", 0);
        olvidar();
    };
    bindCodeCheck(*dbProyectoId, recordCostCentreCheck(QStringLiteral("dbProyectoId")), env);
}

QString TfrmPatientStatementProd::ingresoText(const char* field) const
{
    return fieldText(dmLocal->tbIngreso, QString::fromLatin1(field));
}

QString TfrmPatientStatementProd::registroText(const char* field) const
{
    return fieldText(dmLocal->tbRegistro, QString::fromLatin1(field));
}

void TfrmPatientStatementProd::editar()
{
    serviceline::editRecord(dmLocal->tbRegistro);
}

qint64 TfrmPatientStatementProd::getPrecioIdProducto(const QString& ATipoRegId) const
{
    return serviceline::precioIdProducto(dmLocal->tbIngreso, ATipoRegId);
}

void TfrmPatientStatementProd::CrearRegistroNuevo()
{
    TClientDataSet* r = dmLocal->tbRegistro;
    TClientDataSet* previo = dmLocal->tbTrabajo;
    TClientDataSet* h = dmLocal->tbIngreso;
    const bool carry = serviceline::startNewLine(r, previo);
    put(r, "IngresoId", FIngresoId);
    put(r, "PadreId", FPadreId);
    put(r, "Cantidad", 1);
    for (const char* f : {"ValorUNT", "ValorCGO", "ValorEPS", "ValorUSR"})
        put(r, f, 0);
    put(r, "FechaNov", valueOf(h, "FechaEnt"));
    put(r, "TipoSerId", patientstatement::serviceTypeOfAdmission(ingresoText("TipoSerOt")));
    for (const char* f : {"EntidadId", "CodigoFdo", "NombreFdo", "ContratoId", "ContratoNro", "PrecioId", "AutorizaNro"})
        put(r, f, valueOf(h, f));
    if (fieldLargeInt(h, QStringLiteral("ProgPyPId")) > 0) {
        for (const char* f : {"ProgPyPId", "CodigoPyP", "NombrePyP"})
            put(r, f, valueOf(h, f));
        FAlcanceProg = ingresoText("AlcanceProg") == QLatin1String("M") ? QStringLiteral("M") : QStringLiteral("P");
    }
    if (carry)
        serviceline::carryProfessionals(r, previo);
    put(r, "ViaAcceso", QStringLiteral("1"));
    put(r, "TipoEspecial", QStringLiteral("1"));
    put(r, "Estado", QStringLiteral("AC"));
    r->Post();
    dbTarifaId->Items().Clear();
    dbProcedimId->setEnabled(true);
}

void TfrmPatientStatementProd::ModificarRegistro()
{
    dbProcedimId->setEnabled(false);
    CargarListaTarifas(fieldLargeInt(dmLocal->tbRegistro, QStringLiteral("PrecioId")),
                       fieldLargeInt(dmLocal->tbRegistro, QStringLiteral("ProductoId")));
}

void TfrmPatientStatementProd::EliminarRegistro()
{
    setCaption(QStringLiteral("Eliminar ") + Caption() + QStringLiteral("?"));
    dbProcedimId->setEnabled(false);
    FFillingTarifas = true;
    dbTarifaId->Items().Clear();
    dbTarifaId->Items().Add(registroText("Descripcion"), registroText("CodigoTar"));
    FFillingTarifas = false;
    tsServicio->setEnabled(false);
}

void TfrmPatientStatementProd::ModificarContrato()
{
    for (QWidget* w : std::initializer_list<QWidget*>{dbFechaNov, dbProcedimId, dbTipoSerId, dbTarifaId, dbCantidad, dbMedicoId,
                                                      dbProyectoId})
        w->setEnabled(false);
    dbContratoId->setEnabled(true);
    dbEntidadId->setEnabled(FTipoAtenId == QLatin1String("E"));
    CargarListaTarifas(getPrecioIdProducto(registroText("TipoRegId")), fieldLargeInt(dmLocal->tbRegistro, QStringLiteral("ProductoId")));
    contratos();
}

// The contracts offered by the admission's kind of attention.
void TfrmPatientStatementProd::contratos()
{
    TClientDataSet* list = dmLocal->tbContrato;
    TClientDataSet* h = dmLocal->tbIngreso;
    list->Close();
    const auto porNumero = [this, list](const char* numero) {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getContratoXNumero"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("ContratoNro"), QString::fromLatin1(numero));
        call->getDataSet(list, nullptr, QStringLiteral("result"), true);
    };
    if (FTipoAtenId == QLatin1String("C")) {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getContratosBen"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("HistoriaId"), int64_t(fieldLargeInt(h, QStringLiteral("HistoriaId"))));
        call->getDataSet(list, nullptr, QStringLiteral("result"), true);
    } else if (FTipoAtenId == QLatin1String("E")) {
        porNumero("CON000");
        if (!list->Active() || list->IsEmpty())
            throw AppError(QStringLiteral("No se encontró definición del contrato para atención por Evento (CON000)"));
        list->Edit();
        for (const char* f : {"EntidadId", "CodigoFdo", "NombreFdo"})
            put(list, f, valueOf(h, f));
        list->Post();
    } else if (FTipoAtenId == QLatin1String("P")) {
        porNumero("PAR000");
    }
    dbContratoId->Items().Clear();
    if (list->Active())
        for (list->First(); !list->Eof(); list->Next())
            dbContratoId->Items().Add(fieldText(list, QStringLiteral("ContratoNro")), fieldLargeInt(list, QStringLiteral("ContratoId")));
}

QString TfrmPatientStatementProd::CargarListaTarifas(qint64 APrecioId, qint64 AProductoId)
{
    return serviceline::loadTariffs(*dmLocal->svrCont, dmLocal->tbTarifas, *dbTarifaId, APrecioId, AProductoId,
                                    FFillingTarifas);
}

void TfrmPatientStatementProd::showLote(bool AVisible)
{
    dbLoteNro->setVisible(AVisible);
    if (QWidget* label = FPage->labelForField(dbLoteNro))
        label->setVisible(AVisible);
}

void TfrmPatientStatementProd::MostrarDatosForma()
{
    TClientDataSet* r = dmLocal->tbRegistro;
    FPadreId = fieldInt(r, QStringLiteral("PadreId"));
    dbProcedimId->setTag(fieldLargeInt(r, QStringLiteral("ProductoId")));
    nbDetalle->setActivePage(registroText("TipoRegId") == QLatin1String("Q") ? tsPgActoQx : tsPgServicio);
    showLote(registroText("DetalleInv") == QLatin1String("L"));
    MostrarLotes();
    dbValorUSR->setReadOnly(!FAutCoPago);
    dbValorUSR->setFocusPolicy(FAutCoPago ? Qt::StrongFocus : Qt::NoFocus);
    if (registroText("Estado") != QLatin1String("AC")) {
        tsServicio->setEnabled(false);
        btAceptar->setEnabled(false);
    }
}

void TfrmPatientStatementProd::MostrarLotes()
{
    TClientDataSet* lotes = dmLocal->tbTrabajo;
    TClientDataSet* r = dmLocal->tbRegistro;
    if (!dbLoteNro->isVisibleTo(this)) {
        // A product not kept by batch is charged without one, not with the batch of the
        // product chosen before it.
        dbLoteNro->Items().Clear();
        const TField* lote = r->Active() && !r->IsEmpty() ? r->FindField(QStringLiteral("LoteNro")) : nullptr;
        if (!FLoading && lote && !lote->IsNull()) {
            editar();
            put(r, "LoteNro", QVariant());
        }
        return;
    }
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getLotesBalanceIng"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("ProductoId"), int64_t(fieldLargeInt(r, QStringLiteral("ProductoId"))));
        // No batch list in the reply is no batch, not the batch of the row read before.
        takeReplyTable(call.client(), lotes, nullptr, QStringLiteral("result"), true);
    }
    dbLoteNro->Items().Clear();
    if (lotes->Active())
        for (lotes->First(); !lotes->Eof(); lotes->Next()) {
            TField* vence = lotes->FindField(QStringLiteral("Vencimiento"));
            const QString fecha = vence && !vence->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), vence->AsDateTime()) : QString();
            dbLoteNro->Items().Add(fieldText(lotes, QStringLiteral("LoteNro")) + QStringLiteral(" Vence: ") + fecha,
                                   fieldText(lotes, QStringLiteral("LoteNro")));
        }
    if (FLoading)
        return;
    editar();
    if (lotes->Active() && !lotes->IsEmpty()) {
        lotes->First();
        put(r, "LoteNro", valueOf(lotes, "LoteNro"));
    } else {
        put(r, "LoteNro", QVariant());
    }
}

// ---------------------------------------------------------------- the service and its price

QString TfrmPatientStatementProd::dbProcedimIdPropertiesValidate(const QString& ACodigo)
{
    if (ACodigo.isEmpty() || !dmLocal || DataEditor::insideClosing(this))
        return QString();
    try {
        TClientDataSet* producto = dmLocal->tbProducto;
        TClientDataSet* r = dmLocal->tbRegistro;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProductoXCodigoCCos"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("CodigoProd"), ACodigo);
            // This code's service alone: a reply without it refuses the code instead of
            // taking the service of the code typed before.
            takeReplyTable(call.client(), producto, nullptr, QStringLiteral("result"), true);
        }
        if (const QString refused = serviceline::serviceRefusal(producto); !refused.isEmpty())
            return refused;
        serviceline::takeService(r, producto);
        dbProcedimId->setTag(fieldLargeInt(producto, QStringLiteral("ProductoId")));
        if (fieldInt(dmLocal->tbIngreso, QStringLiteral("NivelComp")) < fieldInt(producto, QStringLiteral("NivelComp")))
            MessageService::instance().messageDlg(
                QStringLiteral("El contrato de salud no cubre servicios de nivel de atención del Servicio especificado"),
                mtInformation, mbOK, mbOK);
        showLote(fieldText(producto, QStringLiteral("DetalleInv")) == QLatin1String("L"));
        MostrarLotes();
        nbDetalle->setActivePage(fieldText(producto, QStringLiteral("TipoRegId")) == QLatin1String("Q") ? tsPgActoQx : tsPgServicio);
        const QString tarifa = CargarListaTarifas(getPrecioIdProducto(fieldText(producto, QStringLiteral("TipoRegId"))),
                                                  fieldLargeInt(producto, QStringLiteral("ProductoId")));
        editar();
        put(r, "CodigoTar", tarifa);
        dbTarifaIdPropertiesChange();
    } catch (const AppError& e) {
        return e.message();
    }
    return QString();
}

void TfrmPatientStatementProd::dbTarifaIdPropertiesChange()
{
    if (FLoading || FFillingTarifas || !dmLocal)
        return;
    TClientDataSet* r = dmLocal->tbRegistro;
    TClientDataSet* h = dmLocal->tbIngreso;
    QString tarifa = dbTarifaId->editValue().toString();
    if (tarifa.isEmpty())
        tarifa = registroText("CodigoTar");
    if (tarifa.isEmpty() || fieldLargeInt(r, QStringLiteral("ProductoId")) <= 0)
        return;
    QString tipoSer = dbTipoSerId->editValue().toString();
    if (tipoSer.isEmpty())
        tipoSer = ingresoText("TipoSerId");
    const QVariant nov = valueOf(r, "FechaNov");
    const QDateTime fecha = nov.isValid() && nov.toDateTime().isValid() && naive::toSerial(nov.toDateTime()) > 0
                                ? nov.toDateTime()
                                : valueOf(h, "FechaEnt").toDateTime();
    const serviceline::ServicePrice price =
        serviceline::priceService(*dmLocal->svrCont, {.HistoriaId = fieldLargeInt(h, QStringLiteral("HistoriaId")),
                                                      .ContratoId = FContratoId,
                                                      .TipoSerId = tipoSer,
                                                      .ProductoId = fieldLargeInt(r, QStringLiteral("ProductoId")),
                                                      .CodigoTar = tarifa,
                                                      .ProgPyPId = FProgPyPId,
                                                      .FechaDoc = fecha});
    editar();
    put(r, "CodigoTar", tarifa);
    if (TField* f = r->FindField(QStringLiteral("ValorUNT")))
        f->SetAsCurrency(price.unit);
    if (TField* f = r->FindField(QStringLiteral("PorcenCGO")))
        f->SetAsCurrency(price.pct);
    put(r, "Descripcion", serviceline::tariffDescription(*dbTarifaId, tarifa));
    dbCantidadPropertiesChange();
}

void TfrmPatientStatementProd::dbCantidadPropertiesChange()
{
    if (FLoading || !dmLocal)
        return;
    TClientDataSet* r = dmLocal->tbRegistro;
    // The key the user types first reaches us before the editor opens the item for
    // editing: that key is the edit. A value set by code on an item at rest is not.
    if (r->State() == dsBrowse) {
        if (!dbCantidad->Modified() && !dbValorUNT->Modified())
            return;
        editar();
    }
    // The quantity being typed, not yet in the item; the item keeps its percentage.
    const Currency cantidad = dbCantidad->currencyValue();
    const patientstatement::ItemSplit s =
        patientstatement::splitItem(FTipoAtenId, cantidad, fieldMoney(r, QStringLiteral("ValorUNT")),
                                    fieldMoney(r, QStringLiteral("PorcenCGO")), serviceline::recordShares(r));
    serviceline::writeSplit(r, s, false);
}

void TfrmPatientStatementProd::dbContratoIdPropertiesChange()
{
    if (FLoading || !dmLocal)
        return;
    TClientDataSet* list = dmLocal->tbContrato;
    const QVariant id = dbContratoId->editValue();
    if (!list->Active() || !id.isValid())
        return;
    if (!list->Locate(QStringLiteral("ContratoId"), id.toLongLong())) {
        lbObjeto->clear();
        return;
    }
    lbObjeto->setText(fieldText(list, QStringLiteral("Objeto")));
    editar();
    for (const char* f : {"EntidadId", "CodigoFdo", "NombreFdo"})
        put(dmLocal->tbRegistro, f, valueOf(list, f));
    FAlcanceCon = fieldText(list, QStringLiteral("Alcance"));
}

// ---------------------------------------------------------------- saving

bool TfrmPatientStatementProd::ask(const QString& AQuestion)
{
    return MessageService::instance().messageDlg(AQuestion, mtConfirmation, mbYes | mbNo, mbNo) == mrYes;
}

void TfrmPatientStatementProd::btAceptarClick()
{
    TClientDataSet* r = dmLocal->tbRegistro;
    if (FOperacion != rcDel) {
        VerificarOnExits();
        recheckCodeBoxes(this);
        if (registroText("TipoSerId").isEmpty())
            RaiseException(dbTipoSerId, QStringLiteral("No se ha especificado el Tipo de Atención"));
        if (registroText("CodigoProd").isEmpty())
            RaiseException(dbProcedimId, QStringLiteral("No se ha especificado el código de un procedimiento"));
        const bool oneOnly = serviceline::isOnceOnlyConcept(registroText("Concepto"));
        if (dbProcedimId->isEnabled() && (ingresoText("TipoSerOt") == QLatin1String("E") || oneOnly)
            && serviceline::linesHoldService(FRegistros, fieldLargeInt(r, QStringLiteral("ProductoId")))
            && !ask(QStringLiteral("El servicio especificado YA se encuentra cargado en el estado de cuenta. Confirma que desea agregarlo?")))
            return;
        if (oneOnly && fieldMoney(r, QStringLiteral("Cantidad")).truncated() > 1
            && !ask(serviceline::CantidadMayorDeUno))
            return;
        if (registroText("CodigoUsr").isEmpty())
            RaiseException(dbMedicoId, QStringLiteral("No se ha especificado Identificación del médico / profesional"));
        if (registroText("CodigoOrd").isEmpty())
            RaiseException(dbOrdenaId, QStringLiteral("No se ha especificado el profesional que Ordena el servicio / Procedimiento"));
        if (registroText("CodigoProy").isEmpty())
            RaiseException(dbProyectoId, QStringLiteral("No se ha especificado el centro de Costo"));
        if (registroText("CodigoFdo").isEmpty())
            RaiseException(dbEntidadId, QStringLiteral("No se ha especificado la Aseguradora"));
        if (fieldLargeInt(r, QStringLiteral("ContratoId")) <= 0)
            RaiseException(dbContratoId, QStringLiteral("No se ha especificado el Contrato"));
        if (registroText("CodigoTar").isEmpty())
            RaiseException(dbTarifaId, QStringLiteral("No se ha especificado la Tarifa para el servicio"));
        const bool programa = fieldLargeInt(r, QStringLiteral("ProgPyPId")) > 0;
        if (FAlcanceCon == QLatin1String("P")) {
            if (!programa)
                RaiseException(dbProgPyPId, QStringLiteral("No se ha especificado un Programa de PyP"));
            if (FAlcanceProg == QLatin1String("M"))
                RaiseException(dbProgPyPId, QStringLiteral("El Programa especificado es de Alcance Morbilidad"));
        } else if (FAlcanceCon == QLatin1String("M") && programa && FAlcanceProg == QLatin1String("P")) {
            RaiseException(dbProgPyPId, QStringLiteral("El Programa especificado no es de Alcance Morbilidad"));
        }
        if (nbDetalle->ActivePage() == tsPgServicio) {
            if (fieldMoney(r, QStringLiteral("Cantidad")) < Currency())
                RaiseException(dbCantidad, QStringLiteral("La cantidad especificada no es una cantidad válida"));
            const Currency usr = fieldMoney(r, QStringLiteral("ValorUSR"));
            if (usr < Currency())
                RaiseException(dbValorUSR, QStringLiteral("El valor especificado no es un valor Válido"));
            if (const QString over = serviceline::shareOverLimit(r, FAutCoPago); !over.isEmpty())
                RaiseException(dbValorUSR, over);
            editar();
            put(r, "PrecioId", getPrecioIdProducto(registroText("TipoRegId")));
            // The amount typed by hand is the co-payment; the insurer's part stays as it was.
            if (FAutCoPago)
                r->FieldByName(QStringLiteral("ValorCGO"))->SetAsCurrency(usr);
            r->Post();
        } else if (r->State() != dsBrowse) {
            r->Post();
        }
    } else if (r->State() != dsBrowse) {
        r->Cancel();
    }

    const int operacion = FOperacion == 4 ? int(rcMod) : FOperacion;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarItemEstadoCta"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Registro"), r);
        call->AddParam(QStringLiteral("Operacion"), operacion);
        // The saved item and the changed rows are only what this reply holds: the scratch
        // table still has the opener's row, a batch list or a lookup's answer.
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbIngreso, nullptr, QStringLiteral("Ingreso"), false);
        takeReplyTable(call.client(), dmLocal->tbDetalle, dmLocal->tbDetalleFld, QStringLiteral("Registros"), false);
    }
    AddResultParam(QStringLiteral("Ingreso"), dmLocal->tbIngreso, true);
    AddResultParam(QStringLiteral("Registro"), dmLocal->tbTrabajo);
    AddResultParam(QStringLiteral("Registros"), dmLocal->tbDetalle);
    AddResultParam(QStringLiteral("Operacion"), FOperacion);
    // The item is saved: the editor closes even when the opener then fails with its
    // result, so a second Aceptar never charges or deletes the item again.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPatientStatementProd);
