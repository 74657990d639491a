#include "health/claimobjections/frmClaimObjectionsEditUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/claimobjections/dmClaimObjectionsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// What each operation does to the editor.
struct Modo {
    TRecOperation operacion;
    const char* metodo;   // the save method
    bool anular;          // "Eliminar <caption>?" and the page disabled
    bool consultar;       // Accept disabled and the page read-only
};
constexpr Modo kModos[] = {
    {rcAdd, "ActualizarGlosa", false, false},
    {rcMod, "ActualizarGlosa", false, false},
    {rcDel, "AnularGlosa", true, false},
    {rcCon, "ActualizarGlosa", false, true},
};

const Modo& modo(TRecOperation AOperacion)
{
    for (const Modo& m : kModos)
        if (m.operacion == AOperacion)
            return m;
    return kModos[1];
}

void editar(TClientDataSet* ds)
{
    if (ds->State() == dsBrowse)
        ds->Edit();
}

void asignar(TClientDataSet* ds, const char* AField, const QVariant& AValue)
{
    if (TField* f = ds->FindField(QString::fromLatin1(AField))) {
        editar(ds);
        f->SetValue(AValue);
    }
}

// "Glosa 12 del 01/03/2024.  Radicado: 9" of the row's fields with these names.
QString glosaRatificada(const TClientDataSet& ARow, const char* AGlosa, const char* AFecha, const char* ARadica)
{
    const TField* glosa = ARow.FindField(QString::fromLatin1(AGlosa));
    const TField* fecha = ARow.FindField(QString::fromLatin1(AFecha));
    const TField* radica = ARow.FindField(QString::fromLatin1(ARadica));
    return QStringLiteral("Glosa ") + (glosa ? glosa->AsString() : QString()) + QStringLiteral(" del ")
           + (fecha && !fecha->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), fecha->AsDateTime()) : QString())
           + QStringLiteral(".  Radicado: ") + (radica ? radica->AsString() : QString());
}

QString texto(const TClientDataSet& ds, const char* AField)
{
    const TField* f = ds.FindField(QString::fromLatin1(AField));
    return f && !f->IsNull() ? f->AsString() : QString();
}

} // namespace

TfrmClaimObjectionsEdit::TfrmClaimObjectionsEdit(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmClaimObjectionsEdit"));
    setCaption(QStringLiteral("Glosa"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcGlosa"));
    v->addWidget(pages, 1);
    tsGlosa = pages->addSheet(QStringLiteral("tsGlosa"), QStringLiteral("Datos de la Glosa"));
    auto* grid = new QGridLayout(tsGlosa);
    int fila = 0;
    const auto etiqueta = [&](const char* text, QWidget* buddy, int col = 0) {
        auto* l = new QLabel(QString::fromUtf8(text), tsGlosa);
        l->setBuddy(buddy);
        grid->addWidget(l, fila, col);
    };
    const auto mostrado = [this](const char* name) { return new Label(QString(), tsGlosa, QLatin1String(name)); };

    dbRadicaId = new LargeIntSpinEdit(tsGlosa, QStringLiteral("dbRadicaId"));
    etiqueta("Radicado Nro :", dbRadicaId);
    grid->addWidget(dbRadicaId, fila++, 1);
    dbCodigoFdo = mostrado("dbCodigoFdo");
    etiqueta("Entidad :", dbCodigoFdo);
    grid->addWidget(dbCodigoFdo, fila, 1);
    dbNombreFdo = mostrado("dbNombreFdo");
    etiqueta("Nombre :", dbNombreFdo, 2);
    grid->addWidget(dbNombreFdo, fila++, 3);
    dbFechaRad = mostrado("dbFechaRad");
    etiqueta("Fecha Radicado Interno :", dbFechaRad);
    grid->addWidget(dbFechaRad, fila++, 1);
    dbRadicado = mostrado("dbRadicado");
    etiqueta("Radicado Entidad :", dbRadicado);
    grid->addWidget(dbRadicado, fila, 1);
    dbFechaEnt = mostrado("dbFechaEnt");
    etiqueta("Fecha Entidad :", dbFechaEnt, 2);
    grid->addWidget(dbFechaEnt, fila++, 3);
    dbFechaGls = new DateEdit(tsGlosa, QStringLiteral("dbFechaGls"));
    dbFechaGls->setEnabled(false);
    etiqueta("Fecha Glosa :", dbFechaGls);
    grid->addWidget(dbFechaGls, fila++, 1);
    dbTipoDocId = new LookupComboBox(tsGlosa, QStringLiteral("dbTipoDocId"));
    dbTipoDocId->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbTipoDocId->Properties().DropDownRows = 12;
    etiqueta("Factura :", dbTipoDocId);
    grid->addWidget(dbTipoDocId, fila, 1);
    dbDocumento = new LargeIntSpinEdit(tsGlosa, QStringLiteral("dbDocumento"));
    grid->addWidget(dbDocumento, fila, 2);
    lbSaldo = new QLabel(tsGlosa);
    lbSaldo->setObjectName(QStringLiteral("lbSaldo"));
    grid->addWidget(lbSaldo, fila++, 3);
    dbCodigoProd = new LookupComboBox(tsGlosa, QStringLiteral("dbCodigoProd"));
    dbCodigoProd->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbCodigoProd->Properties().DropDownRows = 12;
    dbCodigoProd->Properties().KeyFieldNames = QStringLiteral("CodigoProd");
    dbCodigoProd->Properties().addListColumn(QStringLiteral("CodigoProd"), QStringLiteral("Servicio"), 90);
    dbCodigoProd->Properties().addListColumn(QStringLiteral("NombreProd"), QStringLiteral("Nombre Producto / Servicio"), 300);
    etiqueta("Servicio :", dbCodigoProd);
    grid->addWidget(dbCodigoProd, fila, 1);
    dbNombreProd = mostrado("dbNombreProd");
    grid->addWidget(dbNombreProd, fila++, 2, 1, 2);
    dbCodigoGls = new LookupComboBox(tsGlosa, QStringLiteral("dbCodigoGls"));
    dbCodigoGls->Properties().CharCase = TEditCharCase::ecUpperCase;
    etiqueta("Tipo Glosa :", dbCodigoGls);
    grid->addWidget(dbCodigoGls, fila, 1);
    dbNombreTGls = mostrado("dbNombreTGls");
    grid->addWidget(dbNombreTGls, fila++, 2, 1, 2);
    dbOrigenId = new ImageComboBox(tsGlosa, QStringLiteral("dbOrigenId"));
    dbOrigenId->Items().Add(QStringLiteral("Nueva"), QStringLiteral("N"));
    dbOrigenId->Items().Add(QStringLiteral("Ratificación"), QStringLiteral("R"));
    etiqueta("Origen Glosa :", dbOrigenId);
    grid->addWidget(dbOrigenId, fila++, 1);
    pcOrigen = new QStackedWidget(tsGlosa);
    pcOrigen->setObjectName(QStringLiteral("pcOrigen"));
    auto* tsNueva = new QWidget(pcOrigen);
    tsNueva->setObjectName(QStringLiteral("tsNueva"));
    pcOrigen->addWidget(tsNueva);
    auto* tsRatificada = new QWidget(pcOrigen);
    tsRatificada->setObjectName(QStringLiteral("tsRatificada"));
    auto* ratificada = new QGridLayout(tsRatificada);
    ratificada->setContentsMargins(0, 0, 0, 0);
    dbGlosaOt = new ImageComboBox(tsRatificada, QStringLiteral("dbGlosaOt"));
    auto* lbGlosaOt = new QLabel(QStringLiteral("Glosa Ratificada :"), tsRatificada);
    lbGlosaOt->setBuddy(dbGlosaOt);
    ratificada->addWidget(lbGlosaOt, 0, 0);
    ratificada->addWidget(dbGlosaOt, 0, 1);
    pcOrigen->addWidget(tsRatificada);
    grid->addWidget(pcOrigen, fila++, 0, 1, 4);
    dbDescripcion = new Memo(tsGlosa, QStringLiteral("dbDescripcion"));
    etiqueta("Por Concepto de :", dbDescripcion);
    grid->addWidget(dbDescripcion, fila++, 1, 1, 3);
    dbValorGlosa = new CalcEdit(tsGlosa, QStringLiteral("dbValorGlosa"));
    dbValorGlosa->setDisplayFormat(QStringLiteral("#,##0.00"));
    etiqueta("Valor Glosa :", dbValorGlosa);
    grid->addWidget(dbValorGlosa, fila++, 1);
    grid->setColumnStretch(3, 1);

    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    dsGlosa = new TDataSource(QStringLiteral("dsGlosa"), this);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    resize(640, 520);
}

TfrmClaimObjectionsEdit::~TfrmClaimObjectionsEdit() = default;

void TfrmClaimObjectionsEdit::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmClaimObjections(this);
    lbSaldo->clear();
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm, true);
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->setProperty("deleteBeforeControls", true);
    FFindHosp = new TFindHosp2(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindCont->BuscarTipoDoc(dbTipoDocId, QStringLiteral("'FV'"));
    FFindHosp->BuscarTipoGlosa(dbCodigoGls);

    FOperacion = getRecOperation(AParams);
    const qint64 glosaId = AParams.values(QStringLiteral("GlosaId")).trimmed().toLongLong();
    const qint64 radicaId = AParams.values(QStringLiteral("RadicaId")).trimmed().toLongLong();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getGlosa"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("GlosaId"), int64_t(glosaId));
        call->getDataSet(dmLocal->tbGlosa, dmLocal->tbGlosaFld, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("Detalle"), false);
    }
    // An objection the server leaves out is not opened as an empty one a save would send over it.
    if (FOperacion == rcAdd && !dmLocal->tbGlosa->Active())
        throw AppError(QStringLiteral("El servidor no devolvió los datos para la nueva glosa."));
    if (FOperacion != rcAdd && (!dmLocal->tbGlosa->Active() || dmLocal->tbGlosa->IsEmpty()))
        throw AppError(QStringLiteral("El servidor no devolvió la glosa %1.").arg(glosaId));
    // An objection closed or ratified is only looked at.
    const QString estado = texto(*dmLocal->tbGlosa, "Estado");
    if (estado == QLatin1String("CE") || estado == QLatin1String("SU"))
        FOperacion = rcCon;
    const Modo& m = modo(FOperacion);
    FMetodo = QString::fromLatin1(m.metodo);
    const bool nueva = FOperacion == rcAdd;
    for (QWidget* w : {static_cast<QWidget*>(dbTipoDocId), static_cast<QWidget*>(dbDocumento),
                       static_cast<QWidget*>(dbOrigenId), static_cast<QWidget*>(dbGlosaOt)})
        w->setEnabled(nueva);
    if (nueva)
        CrearRegistroNuevo(radicaId);
    if (m.anular) {
        setCaption(QStringLiteral("Eliminar ") + Caption() + QStringLiteral("?"));
        tsGlosa->setEnabled(false);
    }
    if (m.consultar) {
        btAceptar->setEnabled(false);
        setControlReadOnly(tsGlosa, true);
    }
    CargarDatosForma();
    dsGlosa->SetDataSet(dmLocal->tbGlosa);
    dsDetalle->SetDataSet(dmLocal->tbDetalle);
    const std::pair<DataEditor*, const char*> campos[] = {
        {dbRadicaId, "RadicaId"},     {dbCodigoFdo, "CodigoFdo"},   {dbNombreFdo, "NombreFdo"},
        {dbFechaRad, "FechaRad"},     {dbRadicado, "Radicado"},     {dbFechaEnt, "FechaEnt"},
        {dbFechaGls, "FechaGls"},     {dbTipoDocId, "TipoDocId"},   {dbDocumento, "Documento"},
        {dbCodigoProd, "CodigoProd"}, {dbNombreProd, "NombreProd"}, {dbCodigoGls, "CodigoGls"},
        {dbNombreTGls, "NombreTGls"}, {dbOrigenId, "OrigenId"},     {dbGlosaOt, "GlosaOt"},
        {dbDescripcion, "Descripcion"}, {dbValorGlosa, "ValorGlosa"}};
    for (const auto& [editor, field] : campos)
        editor->setDataBinding(dsGlosa, QString::fromLatin1(field));
    dbCodigoProd->Properties().ListSource = dsDetalle;
    bindChecks();
    dbOrigenId->OnChange = [this] { dbOrigenIdPropertiesChange(); };
    dbOrigenIdPropertiesChange();
    FFindCont->setActive(true);
    FFindHosp->setActive(true);
    // The first box to fill: the filing while there is none, else the invoice.
    QWidget* primero = dbRadicaId->Value() == 0 ? static_cast<QWidget*>(dbRadicaId) : static_cast<QWidget*>(dbTipoDocId);
    if (primero->isEnabled() && tsGlosa->isEnabled())
        setFocusCtl(primero);
}

void TfrmClaimObjectionsEdit::CrearRegistroNuevo(qint64 ARadicaId)
{
    TClientDataSet* glosa = dmLocal->tbGlosa;
    glosa->EmptyDataSet();
    glosa->Append();
    asignar(glosa, "Estado", QStringLiteral("AC"));
    asignar(glosa, "CausaEst", QStringLiteral("."));
    asignar(glosa, "OrigenId", QStringLiteral("N"));
    asignar(glosa, "RadicaId", ARadicaId);
    asignar(glosa, "SaldoGlosa", 0);
    if (ARadicaId > 0) {
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getRadicaGlosa"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("RadicaId"), int64_t(ARadicaId));
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
        }
        if (!dmLocal->tbTrabajo->IsEmpty())
            copiarRadicado(*dmLocal->tbTrabajo);
    }
    glosa->Post();
}

void TfrmClaimObjectionsEdit::copiarRadicado(TClientDataSet& ARadicado)
{
    TClientDataSet* glosa = dmLocal->tbGlosa;
    editar(glosa);
    ARadicado.First();
    UpdateRecordCDS(&ARadicado, glosa, rcMod);
    const TField* fechaRad = ARadicado.FindField(QStringLiteral("FechaRad"));
    asignar(glosa, "FechaGls", fechaRad ? fechaRad->Value() : QVariant());
}

void TfrmClaimObjectionsEdit::CargarDatosForma()
{
    TClientDataSet* glosa = dmLocal->tbGlosa;
    if (const TField* tipo = glosa->FindField(QStringLiteral("TipoGlsId")))
        dbCodigoGls->setTag(tipo->IsNull() ? 0 : tipo->AsLargeInt());
    if (texto(*glosa, "OrigenId") == QLatin1String("R")) {
        dbGlosaOt->Items().Clear();
        dbGlosaOt->Items().Add(glosaRatificada(*glosa, "GlosaIdOt", "FechaGlsOt", "RadicaIdOt"), texto(*glosa, "GlosaOt"));
    }
}

void TfrmClaimObjectionsEdit::facturaNueva()
{
    asignar(dmLocal->tbGlosa, "OrigenId", QStringLiteral("N"));
    asignar(dmLocal->tbGlosa, "GlosaOt", QVariant());
    dbGlosaOt->Items().Clear();
}

void TfrmClaimObjectionsEdit::bindChecks()
{
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString& name) { return dmLocal->dataset(name); };
    env.record = dmLocal->tbGlosa;
    env.form = this;
    const auto tipoFactura = [this] { return dbTipoDocId->Text(); };

    CodeCheck radicado{.objectName = "dbRadicaId",
                       .method = "getRadicaGlosa",
                       .params = {{.src = CodeCheckParam::Text, .name = "RadicaId"}},
                       .refusals = {{.kind = CodeRefusal::TextIn, .values = {"0"}, .message = {}},
                                    {.kind = CodeRefusal::NoRow, .message = "El número de radicado especificado no fue encontrado"}}};
    radicado.after = [this](TClientDataSet& reply, DataEditor&) { copiarRadicado(reply); };
    bindCodeCheck(*dbRadicaId, radicado, env);

    CodeCheck tipo{.objectName = "dbTipoDocId",
                   .cls = "TContable",
                   .method = "getTipoDocumento",
                   .params = {{.src = CodeCheckParam::Text, .name = "TipoDocId"}},
                   .refusals = {{.kind = CodeRefusal::NoRow, .message = "El Tipo de Documento especificado no es válido"}}};
    tipo.after = [this](TClientDataSet&, DataEditor&) { facturaNueva(); };
    bindCodeCheck(*dbTipoDocId, tipo, env);

    CodeCheck factura{.objectName = "dbDocumento",
                      .method = "GetDocumentoCartHSP",
                      .params = {{.src = CodeCheckParam::Computed, .name = "TipoDocId", .compute = tipoFactura},
                                 {.src = CodeCheckParam::Text, .name = "Documento"}},
                      .sides = {{"Detalle", "tbDetalle"}},
                      .refusals = {{.kind = CodeRefusal::TextIn, .values = {"0"}, .message = {}},
                                   {.kind = CodeRefusal::NoRow, .message = "La factura especificada no fue Encontrada"}}};
    factura.refuseIf = [this](TClientDataSet& reply) -> QString {
        TClientDataSet& glosa = *dmLocal->tbGlosa;
        if (texto(reply, "TerceroId") != texto(glosa, "TerceroId"))
            return QStringLiteral("La factura especificada corresponde a un tercero diferente al del radicado");
        const TField* entidad = reply.FindField(QStringLiteral("EntidadId"));
        if (entidad && !entidad->IsNull() && entidad->AsLargeInt() > 0 && texto(reply, "EntidadId") != texto(glosa, "EntidadId"))
            return QStringLiteral("La factura especificada corresponde a una Entidad diferente al del radicado");
        return QString();
    };
    factura.after = [this](TClientDataSet& reply, DataEditor&) {
        lbSaldo->setText(QStringLiteral("Saldo : ")
                         + FormatCurr(QStringLiteral("#,##0.00"),
                                      FormHelpers::fieldMoney(&reply, QStringLiteral("MovtoDeb"))
                                          - FormHelpers::fieldMoney(&reply, QStringLiteral("MovtoCre"))));
        facturaNueva();
    };
    bindCodeCheck(*dbDocumento, factura, env);

    // The product's fields stay as copied when the invoice does not hold it.
    CodeCheck servicio{.objectName = "dbCodigoProd",
                       .method = "getProductoXCodigoFactura",
                       .params = {{.src = CodeCheckParam::Text, .name = "CodigoProd"},
                                  {.src = CodeCheckParam::Computed, .name = "TipoDocId", .compute = tipoFactura},
                                  {.src = CodeCheckParam::RecordField, .name = "Documento", .field = "Documento"}},
                       .sides = {{"Factura", "tbFactura"}},
                       .preClear = {"ProductoId"},
                       .clearWhenEmpty = true,
                       .refusals = {{.kind = CodeRefusal::NoRow,
                                     .message = "El código de Medicamento/Procedimiento especificado no fue encontrado"}},
                       .assign = {{"NombreProd", "NombreProd"}, {"ProductoId", "ProductoId"}, {"CodigoProd", "CodigoProd"}}};
    servicio.after = [this](TClientDataSet&, DataEditor&) {
        if (!dmLocal->tbFactura->Active() || dmLocal->tbFactura->IsEmpty())
            throw AppError(QStringLiteral("El servicio / medicamento especificado no se encuentra en la factura de la glosa"));
    };
    bindCodeCheck(*dbCodigoProd, servicio, env);

    bindCodeCheck(*dbCodigoGls,
                  CodeCheck{.objectName = "dbCodigoGls",
                            .method = "getTipoGlosaXCodigo",
                            .params = {{.src = CodeCheckParam::Text, .name = "CodigoTGls"}},
                            .refusals = {{.kind = CodeRefusal::NoRow, .message = "El Tipo de Glosa especificado no es válido"}},
                            .assign = {{"TipoGlsId", "TipoGlsId"}, {"NombreTGls", "NombreTGls"}},
                            .tagField = "TipoGlsId"},
                  env);

    // A server error here is shown as any error, not as a refused origin.
    dbOrigenId->OnValidate = [this](QVariant&, QString&, bool&) { dbOrigenIdPropertiesValidate(); };
}

void TfrmClaimObjectionsEdit::dbOrigenIdPropertiesChange()
{
    pcOrigen->setCurrentIndex(dbOrigenId->ItemIndex() == 1 ? 1 : 0);
}

void TfrmClaimObjectionsEdit::dbOrigenIdPropertiesValidate()
{
    TClientDataSet* glosas = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GetGlosasActFactura"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("TipoDocId"), dbTipoDocId->Text());
        call->AddParam(QStringLiteral("Documento"), int64_t(dbDocumento->Value()));
        takeReplyTable(call.client(), glosas, nullptr, QStringLiteral("result"), true);
    }
    dbGlosaOt->Items().Clear();
    if (!glosas->Active())
        return;
    for (glosas->First(); !glosas->Eof(); glosas->Next())
        dbGlosaOt->Items().Add(glosaRatificada(*glosas, "GlosaId", "FechaGls", "RadicaId"), texto(*glosas, "GlosaId"));
}

void TfrmClaimObjectionsEdit::ValidarDatosCaptura()
{
    VerificarRequerido(dbRadicaId, QStringLiteral("No se ha especificado un número de Radicado"));
    VerificarRequerido(dbTipoDocId, QStringLiteral("No se ha especificado un Tipo de Factura para la Glosa"));
    VerificarRequerido(dbDocumento, QStringLiteral("No se ha especificado un número de Factura para la Glosa"));
    VerificarRequerido(dbCodigoGls, QStringLiteral("No se ha especificado un tipo de Glosa"));
    VerificarRequerido(dbDescripcion, QStringLiteral("No se ha especificado una descripción para la Glosa"));
    VerificarRequerido(dbValorGlosa, QStringLiteral("No se ha especificado un Valor para la Glosa"));
    // The value as it is stored: a fraction below the smallest unit is no value.
    if (dbValorGlosa->currencyValue() == Currency())
        RaiseException(dbValorGlosa, QStringLiteral("No se ha especificado un Valor para la Glosa"));
    // An objection takes away part of an invoice: a negative value objects to nothing.
    // A stored one can still be voided.
    if (FOperacion != rcDel && dbValorGlosa->currencyValue() < Currency())
        RaiseException(dbValorGlosa, QStringLiteral("El Valor de la Glosa no puede ser negativo"));
}

void TfrmClaimObjectionsEdit::btAceptarClick()
{
    VerificarOnExits();
    // A code its box refused (a service not on the invoice, an unknown type) is not
    // saved: the box is checked again, and refused, first.
    if (FOperacion != rcDel)
        recheckCodeBoxes(this);
    ValidarDatosCaptura();
    TClientDataSet* glosa = dmLocal->tbGlosa;
    if (glosa->State() != dsBrowse)
        glosa->Post();
    {
        TTCPClientCall call(*dmLocal->svrCont, FMetodo, QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Registro"), glosa);
        call->AddParam(QStringLiteral("Operacion"), int(FOperacion));
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    Results().clear();
    AddResultParam(QStringLiteral("Glosa"), dmLocal->tbTrabajo);
    AddResultParam(QStringLiteral("Operacion"), int(FOperacion));
    // The objection is stored: an opener that fails to take it says so, and the editor
    // never stays open to store it a second time.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmClaimObjectionsEdit);
