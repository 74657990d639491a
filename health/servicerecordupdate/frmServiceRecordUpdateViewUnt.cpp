#include "health/servicerecordupdate/frmServiceRecordUpdateViewUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/HealthChecks.h"
#include "health/common/RegulatoryParams.h"
#include "health/servicerecordupdate/dmServiceRecordUpdateUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kMsgSede = QStringLiteral("La Sede especificada no es válida");
const QString kMsgAseguradora = QStringLiteral("El código de Aseguradora especificado no fue encontrado");
const QString kMsgContrato = QStringLiteral("El contrato especificado no fue encontrado");
const QString kMsgProfesional = QStringLiteral("El número de Identificación especificado no fue encontrado.");
const QString kMsgTipoDoc = QStringLiteral("El Tipo de Documento especificado no es válido");

struct RipsFile {
    const char* description;
    const char* value;
    const char* listClass;
};
const RipsFile kRipsFiles[] = {
    {"Todos los Archivos", "TD", ""},
    {"Archivo de Consultas", "AC", "TfrmServiceRecordUpdateCons"},
    {"Archivo de Procedimientos", "AP", "TfrmServiceRecordUpdateProc"},
    {"Urgencias con Observación", "AU", "TfrmServiceRecordUpdateUrge"},
    {"Archivo de Hospitalizaciones", "AH", "TfrmServiceRecordUpdateHosp"},
    {"Archivo de Recién Nacidos", "AN", "TfrmServiceRecordUpdateRNac"},
};

} // namespace

TfrmServiceRecordUpdateView::TfrmServiceRecordUpdateView(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmServiceRecordUpdateView"));
    setCaption(QStringLiteral("Actualización RIPS"));
    resize(640, 460);
    pnForma = new QGroupBox(this);
    pnForma->setObjectName(QStringLiteral("pnForma"));
    pnForma->resize(560, 400);
    auto* v = new QVBoxLayout(pnForma);
    auto* pcInforme = new PageControl(pnForma, QStringLiteral("pcInforme"));
    TabSheet* tsInforme = pcInforme->addSheet(QStringLiteral("tsInforme"), QStringLiteral(" Actualización RIPS "));
    v->addWidget(pcInforme, 1);
    auto* g = new QGridLayout(tsInforme);
    RegulatoryParams::PanelRows rows(tsInforme, g);
    dbSede = rows.codeCombo("dbSede");
    lbSede = rows.nameLabel("lbSede");
    rows.add(QStringLiteral("Sede :"), dbSede, lbSede);
    dbEntidadId = rows.codeCombo("dbEntidadId");
    lbEntidadId = rows.nameLabel("lbEntidadId");
    rows.add(QStringLiteral("Entidad :"), dbEntidadId, lbEntidadId);
    dbContratoId = rows.codeCombo("dbContratoId");
    rows.add(QStringLiteral("Contrato :"), dbContratoId);
    edFechaIni = new DateEdit(tsInforme, QStringLiteral("edFechaIni"));
    edFechaFin = new DateEdit(tsInforme, QStringLiteral("edFechaFin"));
    rows.addPair(QStringLiteral("Fecha Inicial :"), edFechaIni, QStringLiteral("Fecha Final :"), edFechaFin);
    dbValorCap = new CalcEdit(tsInforme, QStringLiteral("dbValorCap"));
    rows.add(QStringLiteral("Valor Capitado :"), dbValorCap);
    edTipoDocId = rows.codeCombo("edTipoDocId");
    lbTipoDocId = rows.nameLabel("lbTipoDocId");
    rows.add(QStringLiteral("Tipo Factura :"), edTipoDocId, lbTipoDocId);
    edDocumento = rows.wholeNumber("edDocumento");
    edDocFinal = rows.wholeNumber("edDocFinal");
    rows.addPair(QStringLiteral("Factura Nro :"), edDocumento, QStringLiteral("Hasta el :"), edDocFinal);
    cbRegimen = new CheckComboBox(tsInforme, QStringLiteral("cbRegimen"));
    cbRegimen->setEmptyText(QStringLiteral("Todos los Regimenes"));
    cbRegimen->setItemHeight(21);
    rows.add(QStringLiteral("Régimen(es) :"), cbRegimen, 3);
    cbArchivoRIPS = new ImageComboBox(tsInforme, QStringLiteral("cbArchivoRIPS"));
    for (const RipsFile& f : kRipsFiles)
        cbArchivoRIPS->Items().Add(QString::fromUtf8(f.description), QString::fromLatin1(f.value));
    cbArchivoRIPS->setEditValue(QStringLiteral("AC"));
    rows.add(QStringLiteral("Archivo RIPS :"), cbArchivoRIPS, 2);
    edMedicoId = rows.codeCombo("edMedicoId");
    lbUsuarioId = rows.nameLabel("lbUsuarioId");
    rows.add(QStringLiteral("Profesional :"), edMedicoId, lbUsuarioId);
    g->setColumnStretch(3, 1);
    g->setRowStretch(rows.row(), 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    const auto button = [&](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, pnForma);
        b->setObjectName(QString::fromLatin1(name));
        bottom->addWidget(b);
        return b;
    };
    btAceptar = button(QStringLiteral("&Actualizar RIPS"), "btAceptar");
    btActualiza = button(QStringLiteral("&Actualizar desde Historia Clínica"), "btActualiza");
    btCerrar = button(QStringLiteral("Cerrar"), "btCerrar");
    v->addLayout(bottom);

    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    connect(btActualiza, &QPushButton::clicked, this, guardedSlot([this](bool) { btActualizaClick(); }));
    connect(btCerrar, &QPushButton::clicked, this, guardedSlot([this](bool) { Close(); }));
    setIniParams();
    ShowLikeForm(pnForma);
    setFocusCtl(dbEntidadId);
}

TfrmServiceRecordUpdateView::~TfrmServiceRecordUpdateView() = default;

QString TfrmServiceRecordUpdateView::listClassOf(const QString& ATipoRIPS)
{
    for (const RipsFile& f : kRipsFiles)
        if (ATipoRIPS == QLatin1String(f.value))
            return QString::fromLatin1(f.listClass);
    return {};
}

void TfrmServiceRecordUpdateView::setIniParams()
{
    for (QLabel* l : {lbSede, lbEntidadId, lbTipoDocId, lbUsuarioId})
        l->clear();
    RegulatoryParams::presetPreviousMonth(*edFechaIni, *edFechaFin, naive::today().date());
}

void TfrmServiceRecordUpdateView::doCreateForm(StringList&)
{
    dmLocal = new TdmServiceRecordUpdate(this);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir \"Actualización RIPS\"."));
    dmLocal->setConexion(*dm, true);
    btActualiza->setEnabled(dm->getPermiso(kServiceRecordUpdateLibrary, QStringLiteral("ACT")));
    cbArchivoRIPS->setImages(dm->ilImages);
    FFindHosp = new TFindHosp2(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarSede(dbSede);
    FFindHosp->BuscarEntidad(dbEntidadId);
    FFindHosp->BuscarContratoRIPS(dbContratoId, edFechaIni, edFechaFin);
    FFindHosp->BuscarPersonal(edMedicoId);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->setProperty("deleteBeforeControls", true);
    FFindCont->BuscarTipoDoc(edTipoDocId, QStringLiteral("'FV'"));
    bindChecks();

    RegulatoryParams::presetSessionSite(*dm, *dbSede, lbSede);
    {
        const FormHelpers::ScopeExit finish([this] {
            dmLocal->svrCont->CloseConexion();
            FFindHosp->setActive(true);
            FFindCont->setActive(true);
        });
        RegulatoryParams::loadRegimes(*dmLocal->svrCont, *dmLocal->tbTrabajo, *cbRegimen);
        if (!dmLocal->tbParams->Active())
            dmLocal->tbParams->CreateDataSet();
    }
    setFocusCtl(dbEntidadId);
}

// Each combo's check: its id (and, for the professional, the name) cleared first, so an
// emptied combo no longer filters; a code not found is the combo's own error.
void TfrmServiceRecordUpdateView::bindChecks()
{
    struct Bound {
        LookupComboBox* combo;
        QLabel* clearedName;   // emptied with the id (only the professional's)
        std::function<CodeCheck()> check;
    };
    const auto insurer = [] {
        InsurerCheckTexts texts;
        texts.notFound = kMsgAseguradora;
        texts.inactive.clear();
        CodeCheck c = insurerCheck(QStringLiteral("dbEntidadId"), texts);
        c.labelObject = QStringLiteral("lbEntidadId");
        c.labelField = QStringLiteral("NombreFdo");
        return c;
    };
    const auto professional = [] {
        CodeCheck c = professionalCheck(QStringLiteral("edMedicoId"), kMsgProfesional);
        c.tagField = QStringLiteral("UsuarioId");
        c.labelObject = QStringLiteral("lbUsuarioId");
        c.labelField = QStringLiteral("NombreUsr");
        return c;
    };
    const Bound bound[] = {
        {dbSede, nullptr, [] { return siteCheck(QStringLiteral("dbSede"), kMsgSede, QStringLiteral("lbSede")); }},
        {dbEntidadId, nullptr, insurer},
        {dbContratoId, nullptr,
         [] {
             // No modality to compare with: "M" never gives the notice.
             return periodContractCheck(QStringLiteral("dbContratoId"), kMsgContrato, QStringLiteral("dbEntidadId"),
                                        QStringLiteral("lbEntidadId"), [] { return QStringLiteral("M"); }, QString());
         }},
        {edMedicoId, lbUsuarioId, professional},
    };
    for (const Bound& b : bound) {
        b.combo->OnValidate = [this, b](QVariant& v, QString& t, bool& e) {
            b.combo->setTag(0);
            if (b.clearedName)
                b.clearedName->clear();
            if (v.toString().isEmpty())
                return;
            t = runCheck(b.check(), b.combo, v.toString());
            e = !t.isEmpty();
        };
        markCodeBox(*b.combo);
    }
    edTipoDocId->OnValidate = [this](QVariant& v, QString& t, bool& e) {
        if (v.toString().isEmpty())
            return;
        CodeCheck c = documentTypeCheck(QStringLiteral("edTipoDocId"), kMsgTipoDoc);
        c.labelObject = QStringLiteral("lbTipoDocId");
        c.labelField = QStringLiteral("NombreTDoc");
        t = runCheck(c, edTipoDocId, v.toString());
        e = !t.isEmpty();
    };
    markCodeBox(*edTipoDocId);
}

QString TfrmServiceRecordUpdateView::runCheck(const CodeCheck& ACheck, LookupComboBox* ACombo, const QString& AText)
{
    CodeCheckEnv env;
    env.conn = dmLocal ? dmLocal->svrCont : nullptr;
    env.dataset = [this](const QString&) { return dmLocal->tbTrabajo; };
    env.form = this;
    const FormHelpers::ScopeExit close([this] {
        if (dmLocal && dmLocal->svrCont)
            dmLocal->svrCont->CloseConexion();
    });
    return runCodeCheck(ACheck, env, *ACombo, AText);
}

void TfrmServiceRecordUpdateView::ValidarDatosEntrada()
{
    VerificarRequerido(edFechaIni, QStringLiteral("No se ha especificado la Fecha Inicial"));
    VerificarRequerido(edFechaFin, QStringLiteral("No se ha especificado la Fecha Final"));
}

void TfrmServiceRecordUpdateView::CargarParamsConsulta()
{
    TClientDataSet* p = dmLocal->tbParams;
    if (!p->Active())
        p->CreateDataSet();
    const QString regimenes = RegulatoryParams::checkedRegimes(*cbRegimen, *p, QStringLiteral("Regimen"));
    p->EmptyDataSet();
    p->Append();
    const auto set = [p](const char* field) { return p->FieldByName(QString::fromLatin1(field)); };
    set("SedeId")->SetAsLargeInt(dbSede->Tag());
    set("EntidadId")->SetAsLargeInt(dbEntidadId->Tag());
    set("ContratoId")->SetAsLargeInt(dbContratoId->Tag());
    set("FechaIni")->SetAsDateTime(edFechaIni->Date());
    set("FechaFin")->SetAsDateTime(edFechaFin->Date());
    set("TipoDocId")->SetAsString(edTipoDocId->text().trimmed());
    set("Documento")->SetAsLargeInt(edDocumento->text().trimmed().toLongLong());
    set("DocFinal")->SetAsLargeInt(edDocFinal->text().trimmed().toLongLong());
    // The capitated amount to four decimals (the field travels as a number).
    set("ValorCap")->SetAsFloat(dbValorCap->currencyValue().toDouble());
    set("TipoRIPS")->SetAsString(cbArchivoRIPS->editValue().toString());
    set("MedicoId")->SetAsLargeInt(edMedicoId->Tag());
    set("Actualiza")->SetAsString(QStringLiteral("N"));
    set("Regimen")->SetAsString(regimenes);
    p->Post();
}

void TfrmServiceRecordUpdateView::btAceptarClick()
{
    VerificarOnExits();
    // A code its box refused stays in the box when the user goes on: it is checked again,
    // and refused, before the selection is listed without it.
    recheckCodeBoxes(this);
    ValidarDatosEntrada();
    CargarParamsConsulta();
    const QString listClass = listClassOf(cbArchivoRIPS->editValue().toString());
    if (cbArchivoRIPS->ItemIndex() <= 0 || listClass.isEmpty())
        RaiseException(cbArchivoRIPS, QStringLiteral("Seleccione el Archivo RIPS que desea Actualizar"));
    StringList params;
    params.addObject(QStringLiteral("Params"), dmLocal->tbParams);
    const FormHelpers::ScopeExit close([this] { dmLocal->svrCont->CloseConexion(); });
    OpenNewForm(kServiceRecordUpdateLibrary, listClass, &params, nullptr, true);
}

void TfrmServiceRecordUpdateView::btActualizaClick()
{
    VerificarOnExits();
    // As for the list: nothing is rebuilt for a selection that lost a refused code.
    recheckCodeBoxes(this);
    ValidarDatosEntrada();
    const QString question = QStringLiteral("Confirma Actualizar los registros de RIPS para ") + cbArchivoRIPS->currentText()
                             + QStringLiteral(" desde la Historia Clínica?");
    if (MessageDlg(question, mtWarning, mbYesNo, mbNo) != mrYes)
        return;
    CargarParamsConsulta();
    const FormHelpers::ScopeExit close([this] { dmLocal->svrCont->CloseConexion(); });
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarRIPS"), QStringLiteral("THospitalInf"));
        call->AddParam(QStringLiteral("Params"), dmLocal->tbParams);
        call->ExecuteUpdate();
    }
    ShowMessage(QStringLiteral("Se finalizó el proceso de actualizar RIPS desde la historia clínica"));
}

QUORLA_REGISTER_FORM(TfrmServiceRecordUpdateView);
