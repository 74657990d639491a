#include "health/medicalagenda/AgendaPatientPanel.h"

#include "health/medicalagenda/AgendaRequestBox.h"
#include "platform/widgets/ImageList.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/AgeMath.h"
#include "health/common/HealthChecks.h"
#include "health/medicalagenda/dmMedicalAgendaUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

using FormHelpers::fieldInt;
using FormHelpers::fieldText;

namespace {


struct Col {
    const char* field;
    const char* caption;
    const char* format;
    int width;
};

void addColumns(GridView* grid, const QString& prefix, std::initializer_list<Col> cols)
{
    for (const Col& c : cols) {
        GridColumn* col = grid->addColumn(prefix + QString::fromLatin1(c.field), QString::fromLatin1(c.field),
                                          QString::fromUtf8(c.caption), c.width);
        col->DisplayFormat = QString::fromLatin1(c.format);
    }
}

QDateTime fechaDe(TClientDataSet* ds, const QString& name)
{
    TField* f = ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(name) : nullptr;
    return f && !f->IsNull() ? f->AsDateTime() : QDateTime();
}

bool positiva(const QDateTime& d)
{
    return d.isValid() && naive::toSerial(d) > 0;
}

// A programme's age bound in years as the catalogue holds it: it may have decimals (half a
// year for the newborns'), so it is compared as it stands, never rounded to whole years.
double edadLimite(TClientDataSet& APrograma, const char* AField)
{
    TField* f = APrograma.FindField(QLatin1String(AField));
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

// A value of the reply's current row copied to the record when both have the field.
void copiar(TClientDataSet* from, TClientDataSet* to, const char* name)
{
    TField* src = from->FindField(QLatin1String(name));
    TField* dst = to->FindField(QLatin1String(name));
    if (src && dst)
        copyFieldValue(src, dst);
}

} // namespace

AgendaPatientPanel::AgendaPatientPanel(TfrmBase& AForm, TDataSource* ARecord, QWidget* AHeader, PageControl* APages,
                                       AgendaPatientSpec ASpec, QWidget* AContract)
    : QObject(&AForm), FForm(AForm), FRecord(ARecord), FSpec(std::move(ASpec))
{
    setObjectName(QStringLiteral("AgendaPatientPanel"));
    buildHeader(AHeader, AContract);
    buildPages(APages);
}

AgendaPatientPanel::~AgendaPatientPanel() = default;

void AgendaPatientPanel::buildHeader(QWidget* p, QWidget* AContract)
{
    auto* g = new QGridLayout(p);
    const auto caption = [](const char* text, QWidget* parent, const char* name) {
        return new Label(QString::fromUtf8(text), parent, QString::fromLatin1(name));
    };
    dbBeneficiId = new LookupComboBox(p, QStringLiteral("dbBeneficiId"));
    dbBeneficiId->setDataBinding(FRecord, QStringLiteral("NumeroNit"));
    btNuevoBen = new QPushButton(QStringLiteral("..."), p);
    btNuevoBen->setObjectName(QStringLiteral("btNuevoBen"));
    btNuevoBen->setToolTip(QStringLiteral("Crear/Modificar Beneficiario"));
    dbNombreBen = new Label({}, p, QStringLiteral("dbNombreBen"));
    dbNombreBen->setDataBinding(FRecord, QStringLiteral("NombreBen"));
    g->addWidget(caption("Identificación :", p, "lbBeneficiId"), 0, 0);
    g->addWidget(dbBeneficiId, 0, 1);
    g->addWidget(btNuevoBen, 0, 2);
    g->addWidget(dbNombreBen, 0, 3, 1, 3);

    lbSexo = new Label({}, p, QStringLiteral("lbSexo"));
    lbSexo->setDataBinding(FRecord, QStringLiteral("SexoCalc"));
    lbEdad = new Label({}, p, QStringLiteral("lbEdad"));
    lbEdad->setDataBinding(FRecord, QStringLiteral("Edad"));
    lbDiscapacidad = new Label({}, p, QStringLiteral("lbDiscapacidad"));
    lbDiscapacidad->setDataBinding(FRecord, QStringLiteral("DiscapacidadCalc"));
    lbEnfoqueDif = new Label({}, p, QStringLiteral("lbEnfoqueDif"));
    lbEnfoqueDif->setDataBinding(FRecord, QStringLiteral("EnfoqueDif"));
    lbEnfoqueDif->setStyleSheet(QStringLiteral("color: red;"));
    g->addWidget(caption("Sexo :", p, "lbSexoCap"), 1, 0);
    g->addWidget(lbSexo, 1, 1);
    g->addWidget(caption("Edad :", p, "lbEdadCap"), 1, 2);
    g->addWidget(lbEdad, 1, 3);
    g->addWidget(caption("Discapacidad :", p, "lbDiscapacidadCap"), 2, 0);
    g->addWidget(lbDiscapacidad, 2, 1, 1, 2);
    g->addWidget(lbEnfoqueDif, 2, 3, 1, 3);

    // The contract, its authorization, the programme and the procedure: below the patient,
    // or in the dialog's own place for them.
    QWidget* c = AContract ? AContract : p;
    QGridLayout* gc = AContract ? new QGridLayout(AContract) : g;
    const int row = AContract ? 0 : 3;
    dbContratoId = new ImageComboBox(c, QStringLiteral("dbContratoId"));
    dbContratoId->setDataBinding(FRecord, QStringLiteral("ContratoId"));
    lbObjeto = new Label({}, c, QStringLiteral("lbObjeto"));
    lbObjeto->setWordWrap(true);
    gc->addWidget(caption("&Contrato :", c, "lbContratoId"), row, 0);
    gc->addWidget(dbContratoId, row, 1, 1, 2);
    gc->addWidget(lbObjeto, row + 1, 1, 1, 5);
    lbAutorizaNro = caption("&Autorización :", c, "lbAutorizaNro");
    dbAutorizaNro = new TextEdit(c, QStringLiteral("dbAutorizaNro"));
    dbAutorizaNro->setCharCase(TEditCharCase::ecUpperCase);
    dbAutorizaNro->setDataBinding(FRecord, QStringLiteral("AutorizaNro"));
    cbAutorizaPnd =
        new CheckBox(QStringLiteral("&Pendiente Autorización (Físico)"), c, QStringLiteral("cbAutorizaPnd"));
    cbAutorizaPnd->setDataBinding(FRecord, QStringLiteral("AutorizaPnd"));
    gc->addWidget(lbAutorizaNro, row + 2, 0);
    gc->addWidget(dbAutorizaNro, row + 2, 1, 1, 2);
    gc->addWidget(cbAutorizaPnd, row + 2, 3, 1, 3);

    dbProgramaPyP = new ImageComboBox(c, QStringLiteral("dbProgramaPyP"));
    dbProgramaPyP->setMaxVisibleItems(15);
    dbProgramaPyP->setDataBinding(FRecord, QStringLiteral("CodigoPyP"));
    gc->addWidget(caption("Programa :", c, "lbProgramaPyP"), row + 3, 0);
    gc->addWidget(dbProgramaPyP, row + 3, 1, 1, 5);
    dbProcedimiento = new LookupComboBox(c, QStringLiteral("dbProcedimiento"));
    dbProcedimiento->setDataBinding(FRecord, QStringLiteral("CodigoProd"));
    dbNombreProd = new Label({}, c, QStringLiteral("dbNombreProd"));
    dbNombreProd->setDataBinding(FRecord, QStringLiteral("NombreProd"));
    gc->addWidget(caption("Servicio :", c, "lbProcedimiento"), row + 4, 0);
    gc->addWidget(dbProcedimiento, row + 4, 1);
    gc->addWidget(dbNombreProd, row + 4, 2, 1, 4);
    g->setColumnStretch(3, 1);
    if (gc != g)
        gc->setColumnStretch(3, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{lbAutorizaNro, dbAutorizaNro, cbAutorizaPnd})
        w->hide();

    dbBeneficiId->OnValidate = [this](QVariant& value, QString& text, bool& error) {
        text = dbBeneficiIdPropertiesValidate(value.toString().trimmed().toUpper());
        error = !text.isEmpty();
        // A patient taken into the record whose contracts, appointments or rights then
        // failed to load stays pending too (the record's change reloaded the box).
        if (error)
            dbBeneficiId->setEditModified(true);
    };
    dbContratoId->OnChange = [this] { dbContratoIdPropertiesChange(); };
    dbProgramaPyP->OnValidate = [this](QVariant&, QString& text, bool& error) {
        text = dbProgramaPyPPropertiesValidate(dbProgramaPyP->editValue().toString());
        error = !text.isEmpty();
        // Clearing the programme's id reloads the box from the record: a programme
        // refused, or whose check failed, stays pending so that it is checked again.
        if (error)
            dbProgramaPyP->setEditModified(true);
    };
    dbProcedimiento->OnValidate = [this](QVariant& value, QString& text, bool& error) {
        text = dbProcedimientoPropertiesValidate(value.toString().trimmed());
        error = !text.isEmpty();
    };
    // A patient, programme or procedure refused when its box was left stays in the box:
    // the booking checks them again before it is saved.
    markCodeBox(*DataEditor::of(dbBeneficiId));
    markCodeBox(*DataEditor::of(dbProgramaPyP));
    markCodeBox(*DataEditor::of(dbProcedimiento));
    connect(btNuevoBen, &QPushButton::clicked, this, [this] {
        FForm.postDeferred([this] { btNuevoBenClick(); });
    });
}

void AgendaPatientPanel::buildPages(PageControl* pages)
{
    const auto page = [&](const char* name, const char* caption, GridView*& grid, TDataSource*& source,
                          TClientDataSet* data) {
        TabSheet* sheet = pages->addSheet(QString::fromLatin1(name), QString::fromUtf8(caption));
        auto* v = new QVBoxLayout(sheet);
        v->setContentsMargins(0, 0, 0, 0);
        const QString suffix = QString::fromLatin1(name).mid(2);
        source = new TDataSource(QStringLiteral("ds") + suffix, this);
        source->SetDataSet(data);
        grid = new GridView(sheet, QStringLiteral("tv") + suffix);
        grid->setDataSource(source);
        v->addWidget(grid);
        return sheet;
    };
    tbVigente = new TClientDataSet(QStringLiteral("tbVigente"), &FForm);
    tbHistoria = new TClientDataSet(QStringLiteral("tbHistoria"), &FForm);
    tsVigente = page("tsVigente", " Histórico de Citas ", tvVigente, dsVigente, tbVigente);
    addColumns(tvVigente, QStringLiteral("tvVigente"),
               {{"FechaCta", "Fecha", "dd/mm/yyyy", 80}, {"FechaIni", "Hora", "hh:nn", 50},
                {"Nombreprod", "Procedimiento", "", 200}, {"NombreUsr", "Profesional", "", 160},
                {"NombreEsp", "NombreEsp", "", 120}, {"CodigoSede", "Sede", "", 60},
                {"NombreSede", "Nombre Sede", "", 140}});
    tsPyp = page("tsPyp", " Procedimientos Sugeridos ", tvPyp, dsPyp, nullptr);
    tsHistoria = page("tsHistoria", " Procedimientos Realizados ", tvHistoria, dsHistoria, tbHistoria);
    for (GridView* g : {tvPyp, tvHistoria}) {
        const QString prefix = g->objectName();
        addColumns(g, prefix,
                   {{"CodigoProd", "CUPS", "", 70}, {"NombreProd", "Nombre Procedimiento", "", 220},
                    {"Descripcion", "Descripcion", "", 160}, {"CodigoPyP", "Programa", "", 70},
                    {"EdadIni", "Edad Ini", "#", 50}, {"EdadFin", "Edad Fin", "#", 50},
                    {"FechaIni", "Desde", "dd/mm/yyyy", 80}, {"FechaFin", "Hasta", "dd/mm/yyyy", 80}});
        // Activities already done show in the session's closed style.
        g->OnGetContentStyle = [this](const GridRecord& r, GridColumn*) -> CellStyle* {
            const QVariant doc = r.Values(QStringLiteral("FechaDoc"));
            TdmBase* dm = FForm.dmData();
            return dm && positiva(doc.toDateTime()) ? dm->getStyle(QStringLiteral("StateCE")) : nullptr;
        };
    }
    addColumns(tvHistoria, QStringLiteral("tvHistoria"), {{"FechaDoc", "Realizado", "dd/mm/yyyy", 80}});
    if (FSpec.programmeIdColumn)
        for (GridView* g : {tvPyp, tvHistoria})
            addColumns(g, g->objectName(), {{"ProgPyPId", "ProgPyPId", "", 70}});
    tvVigente->OnGetContentStyle = [this](const GridRecord& r, GridColumn* c) -> CellStyle* {
        TdmBase* dm = FForm.dmData();
        if (!dm || !c || c->FieldName() != QLatin1String("FechaIni")
            || r.Values(QStringLiteral("Estado")).toString() != QLatin1String("CE"))
            return nullptr;
        return dm->getStyle(QStringLiteral("AgendaCE"));
    };
    tvPyp->OnDblClick = [this] { tvPypDblClick(); };
}

void AgendaPatientPanel::setDataModule(TdmMedicalAgenda* ADataModule)
{
    FDm = ADataModule;
    dsPyp->SetDataSet(FDm->tbPyp);
    FFindHosp = new TFindHosp(&FForm, FDm->svrFind);
    FFindHosp->BuscarBeneficiario(dbBeneficiId);
}

TdmMedicalAgenda* AgendaPatientPanel::openDialog(TdmBase& ASession, const AgendaRequestBox& ARequest,
                                                std::initializer_list<GridView*> AGrids)
{
    for (GridView* g : {tvVigente, tvPyp, tvHistoria})
        FForm.setGridParams(g);
    for (GridView* g : AGrids)
        FForm.setGridParams(g);
    if (ASession.ilImages)
        for (ImageComboBox* c : {ARequest.dbServicio, ARequest.dbMotivo, ARequest.dbPrioridad, ARequest.dbCanal,
                                 ARequest.dbModalidad, dbContratoId})
            c->setImages(ASession.ilImages);
    auto* dm = new TdmMedicalAgenda(&FForm);
    dm->setConexion(ASession, true);
    setDataModule(dm);
    lbObjeto->clear();
    return dm;
}

void AgendaPatientPanel::activate()
{
    if (FFindHosp)
        FFindHosp->setActive(true);
    if (FFindHosp2)
        FFindHosp2->setActive(true);
}

TClientDataSet* AgendaPatientPanel::registro() const
{
    return FDm->tbRegistro;
}

void AgendaPatientPanel::editar() const
{
    if (registro()->State() == dsBrowse)
        registro()->Edit();
}

void AgendaPatientPanel::postear() const
{
    if (registro()->State() != dsBrowse)
        registro()->Post();
}

TFindHosp* AgendaPatientPanel::binderProcedimiento() const
{
    return FFindHosp2 ? FFindHosp2 : FFindHosp;
}

// ---------------------------------------------------------------- the patient

QString AgendaPatientPanel::dbBeneficiIdPropertiesValidate(const QString& AText)
{
    if (AText.isEmpty())
        return QString();
    try {
        // The document type of the drop-down's row of this very number: a row left from
        // another number (a stale list) gives none.
        const QVariant tipo = FFindHosp ? FFindHosp->highlightedValue(dbBeneficiId, 1) : QVariant();
        TClientDataSet* ben = FDm->tbTrabajo;
        ben->Close(); // an earlier reply is never taken for this one
        {
            TTCPClientCall call(*FDm->svrCont, QStringLiteral("getBeneficiXNit"), kAgendaServer);
            call->AddParam(QStringLiteral("TipoDoc"), tipo.isNull() ? QString() : tipo.toString());
            call->AddParam(QStringLiteral("NumeroNit"), AText);
            call->getDataSet(ben);
        }
        if (!ben->Active() || ben->IsEmpty())
            throw AppError(QStringLiteral("El número de Identificación especificado no fue encontrado."));
        if (fieldText(ben, QStringLiteral("BloqueoCta")) == QLatin1String("S"))
            throw AppError(QStringLiteral("El usuario especificado se encuentra bloqueado para Asignación de nuevas Citas"));
        const QString fallecido = deceasedPatientText(*ben, FSpec.deceasedComo);
        if (!fallecido.isEmpty())
            throw AppError(fallecido);
        TClientDataSet* reg = registro();
        editar();
        for (const char* f : {"HistoriaId", "TipoDoc", "NombreBen", "SexoMF", "FechaNac", "Cid9", "VictimaConf", "Telefono",
                              "Direccion"})
            copiar(ben, reg, f);
        if (TField* nit = reg->FindField(QStringLiteral("NumeroNit")))
            nit->SetAsString(AText);
        if (reg->FindField(QStringLiteral("DiscFisica")) && ben->FindField(QStringLiteral("DiscFisica")))
            for (const char* f : {"DiscFisica", "DiscSensor", "DiscIntelect", "DiscPsiquica"})
                copiar(ben, reg, f);
        postear();
        CargarHistoricoCitas();
        CargarContratosBen();
        DerechosPyP();
    } catch (const AppError& e) {
        return e.message();
    }
    return QString();
}

void AgendaPatientPanel::CargarContratosBen()
{
    FDm->tbContrato->Close(); // another patient's contracts are never offered
    dbContratoId->Items().Clear(); // not even when this patient's fail to load
    {
        TTCPClientCall call(*FDm->svrCont, QStringLiteral("getContratosBen"), kAgendaServer);
        call->AddParam(QStringLiteral("HistoriaId"), fieldInt(registro(), QStringLiteral("HistoriaId")));
        call->getDataSet(FDm->tbContrato);
    }
    llenarContratos();
    dbContratoIdPropertiesChange();
}

void AgendaPatientPanel::llenarContratos()
{
    TClientDataSet* contratos = FDm->tbContrato;
    ImageComboItems& items = dbContratoId->Items();
    items.Clear();
    if (contratos->Active()) {
        for (contratos->First(); !contratos->Eof(); contratos->Next())
            items.Add(fieldText(contratos, QStringLiteral("ContratoNro")), fieldText(contratos, QStringLiteral("ContratoId")));
        contratos->First();
    }
    // The record's contract shows again now that the items are there.
    TField* f = registro()->FindField(QStringLiteral("ContratoId"));
    dbContratoId->setEditValue(f && !f->IsNull() ? QVariant(f->AsString()) : QVariant());
}

void AgendaPatientPanel::dbContratoIdPropertiesChange()
{
    if (!FDm)
        return;
    TClientDataSet* contratos = FDm->tbContrato;
    if (contratos->Active()) {
        const QVariant chosen = dbContratoId->editValue();
        const QString id = chosen.isValid() ? chosen.toString() : fieldText(registro(), QStringLiteral("ContratoId"));
        if (!id.isEmpty() && contratos->Locate(QStringLiteral("ContratoId"), id.toInt())) {
            lbObjeto->setText(fieldText(contratos, QStringLiteral("Objeto")));
            const bool requiere = fieldText(contratos, QStringLiteral("RequiereAut")) == QLatin1String("S");
            for (QWidget* w : std::initializer_list<QWidget*>{lbAutorizaNro, dbAutorizaNro, cbAutorizaPnd})
                w->setVisible(requiere);
        }
    }
    CargarProgramasPyP();
}

// ---------------------------------------------------------------- programmes and procedures

int AgendaPatientPanel::edadPrograma() const
{
    const QDateTime nac = fechaDe(registro(), QStringLiteral("FechaNac"));
    const QDateTime ref = fechaDe(registro(), FSpec.referenceDate);
    if (!positiva(nac) || !ref.isValid())
        return 0;
    return AgeMath::yearsFromDayBefore(nac, ref);
}

bool AgendaPatientPanel::programaAplica(TClientDataSet& p, int edad) const
{
    const double desde = edadLimite(p, "EdadIni");
    const double hasta = edadLimite(p, "EdadFin");
    if (hasta > 0 && (edad < desde || edad > hasta))
        return false;
    const QString grupos = fieldText(&p, QStringLiteral("GrupoEdad")).trimmed();
    if (!grupos.isEmpty()) {
        bool enGrupo = false;
        for (const QString& g : grupos.split(QLatin1Char(',')))
            enGrupo = enGrupo || g.trimmed() == QString::number(edad);
        if (!enGrupo)
            return false;
    }
    const QString sexo = fieldText(&p, QStringLiteral("IndSexo"));
    if (sexo != QLatin1String("A") && sexo != fieldText(registro(), QStringLiteral("SexoMF")))
        return false;
    return fieldText(&p, QStringLiteral("Estado")) == QLatin1String("AC");
}

void AgendaPatientPanel::CargarProgramasPyP()
{
    ImageComboItems& items = dbProgramaPyP->Items();
    items.Clear();
    TClientDataSet* programas = FDm->tbTrabajo;
    programas->Close(); // an earlier reply is never taken for this one
    {
        TTCPClientCall call(*FDm->svrCont, QStringLiteral("getProgramasPyP"), kAgendaServer);
        call->AddParam(QStringLiteral("Alcance"), fieldText(FDm->tbContrato, QStringLiteral("Alcance")));
        call->getDataSet(programas);
    }
    items.Add(QStringLiteral("-- No aplica a un programa --"), QStringLiteral("0"));
    const int edad = edadPrograma();
    if (programas->Active()) {
        for (programas->First(); !programas->Eof(); programas->Next()) {
            if (!programaAplica(*programas, edad))
                continue;
            const QString codigo = fieldText(programas, QStringLiteral("CodigoPyP"));
            QString nombre = codigo + QStringLiteral(" - ") + fieldText(programas, QStringLiteral("NombrePyP"));
            if (fieldText(programas, QStringLiteral("IndEdad")) == QLatin1String("S"))
                nombre += QStringLiteral(" (") + fieldText(programas, QStringLiteral("EdadIni")) + QStringLiteral(" a ")
                          + fieldText(programas, QStringLiteral("EdadFin")) + QLatin1Char(')');
            items.Add(nombre, codigo);
        }
    }
    TField* f = registro()->FindField(QStringLiteral("CodigoPyP"));
    dbProgramaPyP->setEditValue(f && !f->IsNull() ? QVariant(f->AsString()) : QVariant());
}

QString AgendaPatientPanel::dbProgramaPyPPropertiesValidate(const QString& ACodigo)
{
    try {
        editar();
        registro()->FieldByName(QStringLiteral("ProgPyPId"))->SetAsInteger(0);
        postear();
        if (ACodigo.isEmpty() || ACodigo == QLatin1String("0"))
            return QString();
        TClientDataSet* programa = FDm->tbTrabajo;
        programa->Close(); // an earlier reply is never taken for this one
        {
            TTCPClientCall call(*FDm->svrCont, QStringLiteral("getProgPyPXCodigo"), kAgendaServer);
            call->AddParam(QStringLiteral("CodigoPyP"), ACodigo);
            call->getDataSet(programa);
        }
        if (!programa->Active() || programa->IsEmpty())
            throw AppError(QStringLiteral("El Programa de Promoción y Prevención especificado no es válido"));
        if (fieldText(programa, QStringLiteral("Estado")) != QLatin1String("AC"))
            throw AppError(QStringLiteral("El Programa de Promoción y Prevención especificado no se encuentra activo"));
        const int id = fieldInt(programa, QStringLiteral("ProgPyPId"));
        editar();
        registro()->FieldByName(QStringLiteral("ProgPyPId"))->SetAsInteger(id);
        postear();
        if (!FSpec.programmeRebindsProcedure)
            return QString();
        // One binder offers the programme's procedures: the box leaves the one that held
        // it, and the binder of an earlier programme goes.
        binderProcedimiento()->unbind(dbProcedimiento);
        delete FFindHosp2;
        FFindHosp2 = new TFindHosp(&FForm, FDm->svrFind);
        FFindHosp2->setObjectName(QStringLiteral("FFindHosp2"));
        FFindHosp2->BuscarProcedimiento(dbProcedimiento, id);
        FFindHosp2->setActive(true);
    } catch (const AppError& e) {
        return e.message();
    }
    return QString();
}

QString AgendaPatientPanel::dbProcedimientoPropertiesValidate(const QString& ACodigo)
{
    if (ACodigo.isEmpty())
        return QString();
    try {
        TClientDataSet* producto = FDm->tbTrabajo;
        producto->Close(); // an earlier reply is never taken for this one
        const int programa = fieldInt(registro(), QStringLiteral("ProgPyPId"));
        {
            TTCPClientCall call(*FDm->svrCont, programa > 0 ? FSpec.productProgrammeMethod : FSpec.productMethod,
                                kAgendaServer);
            if (programa > 0) {
                // The programme's activity of the drop-down row of this very code, else none.
                const QVariant registroId = binderProcedimiento()->highlightedValue(dbProcedimiento, QStringLiteral("RegistroId"));
                call->AddParam(QStringLiteral("ProgPyPId"), programa);
                call->AddParam(QStringLiteral("RegistroId"), registroId.isNull() ? 0 : registroId.toInt());
            }
            call->AddParam(QStringLiteral("CodigoProd"), ACodigo);
            call->getDataSet(producto);
        }
        if (!producto->Active() || producto->IsEmpty())
            throw AppError(FSpec.productNotFound);
        if (!FSpec.productBlocked.isEmpty() && fieldText(producto, QStringLiteral("Estado")) != QLatin1String("AC"))
            throw AppError(FSpec.productBlocked);
        TClientDataSet* reg = registro();
        editar();
        if (TField* ot = reg->FindField(FSpec.productIdField))
            ot->SetAsInteger(fieldInt(producto, QStringLiteral("ProductoId")));
        if (FSpec.productCopiesRegistroId && producto->FindField(QStringLiteral("RegistroId")))
            copiar(producto, reg, "RegistroId");
        copiar(producto, reg, "NombreProd");
        postear();
    } catch (const AppError& e) {
        return e.message();
    }
    return QString();
}

// ---------------------------------------------------------------- history and rights

void AgendaPatientPanel::CargarHistoricoCitas()
{
    tvVigente->BeginUpdate();
    FormHelpers::ScopeExit done([this] { tvVigente->EndUpdate(); });
    tbVigente->Close(); // nor another patient's appointments shown
    {
        TTCPClientCall call(*FDm->svrCont, QStringLiteral("getBeneCitasHist"), kAgendaServer);
        call->AddParam(QStringLiteral("HistoriaId"), fieldInt(registro(), QStringLiteral("HistoriaId")));
        call->AddParam(QStringLiteral("FechaCita"), fechaDe(registro(), FSpec.referenceDate));
        call->getDataSet(tbVigente);
    }
    if (tbVigente->Active() && tbVigente->FindField(QStringLiteral("FechaIni"))) {
        tbVigente->AddIndex(QStringLiteral("Fecha"), QStringLiteral("FechaIni"), ixDescending);
        tbVigente->SetIndexName(QStringLiteral("Fecha"));
        tbVigente->First();
    }
}

void AgendaPatientPanel::DerechosPyP()
{
    TClientDataSet* derechos = FDm->tbTrabajo;
    derechos->Close(); // an earlier reply is never taken for this one
    {
        TTCPClientCall call(*FDm->svrCont, QStringLiteral("getDerechosPyP"), kAgendaServer);
        call->AddParam(QStringLiteral("HistoriaId"), fieldInt(registro(), QStringLiteral("HistoriaId")));
        call->AddParam(QStringLiteral("Fecha"), fechaDe(registro(), FSpec.referenceDate));
        call->getDataSet(derechos);
    }
    TClientDataSet* pyp = FDm->tbPyp;
    tvPyp->BeginUpdate();
    tvHistoria->BeginUpdate();
    FormHelpers::ScopeExit done([this] {
        tvPyp->EndUpdate();
        tvHistoria->EndUpdate();
    });
    if (!derechos->Active()) {
        pyp->Close();
        tbHistoria->Close();
        return;
    }
    CreateFromDataSet(derechos, pyp);
    CreateFromDataSet(derechos, tbHistoria);
    for (derechos->First(); !derechos->Eof(); derechos->Next())
        AppendRecordCDS(derechos, positiva(fechaDe(derechos, QStringLiteral("FechaDoc"))) ? tbHistoria : pyp);
    for (TClientDataSet* ds : {pyp, tbHistoria}) {
        QStringList orden;
        for (const char* f : {"FechaIni", "FechaFin", "FechaDoc"})
            if (ds->FindField(QLatin1String(f)))
                orden << QLatin1String(f);
        ds->SetIndexFieldNames(orden.join(QLatin1Char(';')));
        ds->First();
    }
}

void AgendaPatientPanel::tvPypDblClick()
{
    TClientDataSet* pyp = FDm->tbPyp;
    if (!pyp->Active() || pyp->IsEmpty() || !tvPyp->isFocusedRowDataRow())
        return;
    editar();
    for (const char* f : {"ProgPyPId", "CodigoPyP", "NombrePyP"})
        copiar(pyp, registro(), f);
    postear();
}

// ---------------------------------------------------------------- the patient editor

void AgendaPatientPanel::btNuevoBenClick()
{
    const int historia = dbBeneficiId->text().isEmpty() ? 0 : fieldInt(registro(), QStringLiteral("HistoriaId"));
    StringList params;
    params.add(QStringLiteral("HistoriaId=") + QString::number(historia));
    params.add(QStringLiteral("Operacion=") + QString(historia > 0 ? QStringLiteral("1") : QStringLiteral("0")));
    QPointer<AgendaPatientPanel> self(this);
    FormHelpers::showModalForm(FForm, QStringLiteral("BENEFICIARIES.BPL"), QStringLiteral("TfrmBeneficiariesEdit"), params,
                               [self](StringList& r) {
                                   if (self)
                                       self->BeneficiEditFinish(r);
                               });
}

void AgendaPatientPanel::BeneficiEditFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    TClientDataSet* reg = registro();
    if (TClientDataSet* ben = TfrmBase::getClientDataSet(AResults, QStringLiteral("Beneficiario"));
        ben && ben->Active() && !ben->IsEmpty()) {
        editar();
        for (const char* f : {"HistoriaId", "NumeroNit", "NombreBen"})
            copiar(ben, reg, f);
        postear();
    }
    const QString error = dbBeneficiIdPropertiesValidate(fieldText(reg, QStringLiteral("NumeroNit")).trimmed().toUpper());
    if (!error.isEmpty()) {
        dbBeneficiId->setFocus();
        editar();
        reg->FieldByName(QStringLiteral("NumeroNit"))->Clear();
        postear();
        MessageService::instance().showMessage(error);
    }
}

// ---------------------------------------------------------------- channel

int AgendaPatientPanel::canalGuardado() const
{
    const QString value = ReadFromRegister(FSpec.channelName, FSpec.channelItem);
    if (value.isEmpty())
        return -1;
    bool ok = false;
    const int canal = value.trimmed().toInt(&ok);
    return ok ? canal : 0;
}

void AgendaPatientPanel::guardarCanal(int ACanal) const
{
    SaveToRegister(FSpec.channelName, FSpec.channelItem, QString::number(ACanal));
}
