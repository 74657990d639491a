#include "health/clinicalrecordviewer/frmClinicalRecordViewerImprUnt.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/ProgressWindow.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/files/ServerFileSave.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/clinicalrecordviewer/ClinicalRecordViewerForms.h"
#include "health/formengine/PrintBuilders.h"
#include "health/clinicalrecordviewer/dmClinicalRecordViewerUnt.h"
#include "health/common/HealthChecks.h"
#include "health/common/RegulatoryParams.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/SafePath.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

TfrmBase* newTfrmClinicalRecordViewerImpr(QObject* AOwner)
{
    return new TfrmClinicalRecordViewerImpr(AOwner);
}

namespace {

struct Flag {
    const char* control;
    const char* field;
};
// The record kinds, each a check box and its flag in the parameters.
const Flag kFlags[] = {{"cbConsulta", "Consulta"},
                       {"cbNotasEnf", "NotasEnf"},
                       {"cbPlanManejo", "PlanManejo"},
                       {"cbEvolucion", "Evolucion"},
                       {"cbNotasHisCli", "NotasHisCli"}};

QString text(TClientDataSet* ds, const char* name)
{
    TField* f = ds && ds->Active() ? ds->FindField(QString::fromLatin1(name)) : nullptr;
    return f ? f->AsString() : QString();
}

int number(TClientDataSet* ds, const char* name)
{
    TField* f = ds && ds->Active() ? ds->FindField(QString::fromLatin1(name)) : nullptr;
    return f && !f->IsNull() ? int(f->AsLargeInt()) : 0;
}

QDateTime today()
{
    return naive::dateTime(Clock::instance().now().date(), QTime(0, 0));
}

QString shortDate(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A stored date, today when there is none or it cannot be read.
QDateTime storedDate(const char* control)
{
    const QString stored = ReadFromRegister(QString::fromLatin1(control), QStringLiteral("Text"));
    QDateTime d;
    if (stored.isEmpty() || !TryStrToDateFmt(stored, QStringLiteral("dd/mm/yyyy"), d))
        return today();
    return naive::dateTime(d.date(), QTime(0, 0));
}

} // namespace

TfrmClinicalRecordViewerImpr::TfrmClinicalRecordViewerImpr(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmClinicalRecordViewerImpr"));
    setCaption(QStringLiteral("Imprimir Historia Clínica"));
    resize(760, 620);
    pnForma = new QGroupBox(this);
    pnForma->setObjectName(QStringLiteral("pnForma"));
    pnForma->resize(640, 520);
    auto* v = new QVBoxLayout(pnForma);
    pgForma = new PageControl(pnForma);
    pgForma->setObjectName(QStringLiteral("pgForma"));
    tsForma = pgForma->addSheet(QStringLiteral("tsForma"), QStringLiteral(" Imprimir Historia Clínica "));
    tsRegistro = pgForma->addSheet(QStringLiteral("tsRegistro"), QStringLiteral(" Registro "));
    v->addWidget(pgForma, 1);

    auto* g = new QGridLayout(tsForma);
    int fila = 0;
    const auto combo = [&](const char* name, const char* caption, QLabel*& label, const char* labelName) {
        auto* c = new LookupComboBox(tsForma, QString::fromLatin1(name));
        c->Properties().CharCase = TEditCharCase::ecUpperCase;
        c->Properties().DropDownRows = 12;
        auto* l = new QLabel(QString::fromUtf8(caption), tsForma);
        l->setBuddy(c);
        g->addWidget(l, fila, 0);
        g->addWidget(c, fila, 1);
        label = new QLabel(tsForma);
        label->setObjectName(QString::fromLatin1(labelName));
        g->addWidget(label, fila++, 2, 1, 2);
        return c;
    };
    dbSedeId = combo("dbSedeId", "&Sede :", lbSedeId, "lbSedeId");
    edFechaIni = new DateEdit(tsForma, QStringLiteral("edFechaIni"));
    edFechaFin = new DateEdit(tsForma, QStringLiteral("edFechaFin"));
    for (auto [caption, edit, col] : {std::tuple{"Fecha &Inicial :", edFechaIni, 0}, std::tuple{"Fecha &Final :", edFechaFin, 2}}) {
        auto* l = new QLabel(QString::fromUtf8(caption), tsForma);
        l->setBuddy(edit);
        g->addWidget(l, fila, col);
        g->addWidget(edit, fila, col + 1);
    }
    ++fila;
    dbEntidadId = combo("dbEntidadId", "Entidad :", lbEntidadId, "lbEntidadId");
    edHistoriaId = combo("edHistoriaId", "Historia :", lbNombreBen, "lbNombreBen");
    edContratoId = combo("edContratoId", "Contrato :", lbNombreCon, "lbNombreCon");
    edProgramaId = combo("edProgramaId", "Programa :", lbNombrePro, "lbNombrePro");
    cbTipoSerId = new ImageComboBox(tsForma, QStringLiteral("cbTipoSerId"));
    auto* lServicio = new QLabel(QStringLiteral("Servicio :"), tsForma);
    lServicio->setBuddy(cbTipoSerId);
    g->addWidget(lServicio, fila, 0);
    g->addWidget(cbTipoSerId, fila++, 1, 1, 2);

    auto* flags = new QGridLayout;
    const auto check = [&](const char* name, const char* caption, int r, int c) {
        auto* b = new QCheckBox(QString::fromUtf8(caption), tsForma);
        b->setObjectName(QString::fromLatin1(name));
        flags->addWidget(b, r, c);
        return b;
    };
    cbConsulta = check("cbConsulta", "Consultas", 0, 0);
    cbEvolucion = check("cbEvolucion", "Evoluciones", 0, 1);
    cbPlanManejo = check("cbPlanManejo", "Planes de Manejo", 0, 2);
    cbNotasEnf = check("cbNotasEnf", "Notas de Enfermeria", 1, 0);
    cbNotasHisCli = check("cbNotasHisCli", "Notas de Historia Clínica", 1, 1);
    g->addLayout(flags, fila++, 0, 1, 4);

    cbFormulario = new CheckComboBox(tsForma, QStringLiteral("cbFormulario"));
    cbFormulario->setEmptyText(QStringLiteral("Todos las Consultas"));
    g->addWidget(cbFormulario, fila++, 0, 1, 4);
    cbFormato = new ImageComboBox(tsForma, QStringLiteral("cbFormato"));
    cbFormato->Items().Add(QStringLiteral("Archivo por Atención"), QStringLiteral("1"));
    cbFormato->Items().Add(QStringLiteral("Archivo por Paciente"), QStringLiteral("2"));
    auto* lFormato = new QLabel(QStringLiteral("Formato :"), tsForma);
    lFormato->setBuddy(cbFormato);
    g->addWidget(lFormato, fila, 0);
    g->addWidget(cbFormato, fila++, 1, 1, 2);
    pgProgreso = new QProgressBar(tsForma);
    pgProgreso->setObjectName(QStringLiteral("pgProgreso"));
    g->addWidget(pgProgreso, fila++, 0, 1, 4);
    pgHistoria = new QProgressBar(tsForma);
    pgHistoria->setObjectName(QStringLiteral("pgHistoria"));
    g->addWidget(pgHistoria, fila++, 0, 1, 4);
    g->setColumnStretch(2, 1);
    g->setRowStretch(fila, 1);

    auto* r = new QVBoxLayout(tsRegistro);
    mRegistro = new Memo(tsRegistro, QStringLiteral("mRegistro"));
    mRegistro->setReadOnly(true);
    mRegistro->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    r->addWidget(mRegistro);

    auto* actions = new ActionList(this);
    acImprimir = actions->addAction(QStringLiteral("acImprimir"), QStringLiteral("Generar"), this);
    acImprimir->setExecuteHandler([this](Action&) { acImprimirExecute(); });
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    btImprimir = new QPushButton(acImprimir->text(), pnForma);
    btImprimir->setObjectName(QStringLiteral("btImprimir"));
    btCerrar = new QPushButton(QStringLiteral("Cerrar"), pnForma);
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    botones->addWidget(btImprimir);
    botones->addWidget(btCerrar);
    v->addLayout(botones);
    connect(btImprimir, &QPushButton::clicked, this, guardedSlot([this](bool) { acImprimir->execute(); }));
    connect(btCerrar, &QPushButton::clicked, this, guardedSlot([this](bool) { btCerrarClick(); }));
}

TfrmClinicalRecordViewerImpr::~TfrmClinicalRecordViewerImpr() = default;

QString TfrmClinicalRecordViewerImpr::ValorCheckDef(const QString& AValue, const QString& ADefault)
{
    return AValue.isEmpty() ? ADefault : AValue;
}

void TfrmClinicalRecordViewerImpr::setIniParams()
{
    if (TdmBase* dm = dmData()) {
        cbTipoSerId->setImages(dm->ilImages);
        cbFormato->setImages(dm->ilImages);
    }
    for (QLabel* l : {lbSedeId, lbNombreBen, lbEntidadId, lbNombreCon, lbNombrePro})
        l->clear();
    cbFormato->setItemIndex(0);
    tsRegistro->setTabVisible(false);
    setFocusCtl(edFechaIni);
}

void TfrmClinicalRecordViewerImpr::doCreateForm(StringList& AParams)
{
    setIniParams();
    dmLocal = new TdmClinicalRecordViewer(this);
    FTrabajo = new ModuleData(this);
    FTrabajo->setObjectName(QStringLiteral("dmTrabajo"));
    PrintBuilders::addWorkDataSets(*FTrabajo);
    tbParamsInf = FTrabajo->addDataSet({.name = QStringLiteral("tbParamsInf"),
                                        .fields = {{QStringLiteral("IngresoId"), ftInteger},
                                                   {QStringLiteral("EntidadId"), ftInteger},
                                                   {QStringLiteral("HistoriaId"), ftInteger},
                                                   {QStringLiteral("FechaIni"), ftDateTime},
                                                   {QStringLiteral("FechaFin"), ftDateTime},
                                                   {QStringLiteral("Consulta"), ftString, 1},
                                                   {QStringLiteral("NotasEnf"), ftString, 1},
                                                   {QStringLiteral("PlanManejo"), ftString, 1},
                                                   {QStringLiteral("Evolucion"), ftString, 1},
                                                   {QStringLiteral("NotasHisCli"), ftString, 1},
                                                   {QStringLiteral("ContratoId"), ftInteger},
                                                   {QStringLiteral("ProgramaId"), ftInteger},
                                                   {QStringLiteral("TipoSerId"), ftString, 2},
                                                   {QStringLiteral("SedeId"), ftInteger}}});
    tbDocumentos = FTrabajo->addDataSet({.name = QStringLiteral("tbDocumentos")});
    for (const char* n : {"Notas", "dbOrdenes", "dbVacunas", "dbLaboratorios", "dbHijos"}) {
        auto* slot = new report::ReportDataSlot(this);
        slot->setObjectName(QString::fromLatin1(n));
        FSlots.append(slot);
    }
    TdmBase* dm = dmData();
    if (dm)
        dmLocal->setConexion(*dm, true);
    pgProgreso->hide();
    pgHistoria->hide();
    FFindHosp = new TFindHosp2(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarSede(dbSedeId);
    FFindHosp->BuscarEntidad(dbEntidadId);
    FFindHosp->BuscarBeneficiario(edHistoriaId);
    FFindHosp->BuscarContrato(edContratoId);
    FFindHosp->BuscarProgramaPyP(edProgramaId);
    bindChecks();

    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getTiposServicio"), QStringLiteral("THospital"));
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true, true);
    }
    cbTipoSerId->Items().Clear();
    TClientDataSet* tipos = dmLocal->tbTrabajo;
    if (tipos->Active())
        for (tipos->First(); !tipos->Eof(); tipos->Next())
            cbTipoSerId->Items().Add(text(tipos, "NombreTSer"), text(tipos, "TipoSerId"));
    cbTipoSerId->Items().Insert(0, QStringLiteral("Todos los Servicios"), QString());
    // The workstation's service type, when the session has parameters.
    const bool conParametros = dm && dm->tbSessionPrm && dm->tbSessionPrm->Active()
                               && dm->tbSessionPrm->FindField(QStringLiteral("PARAMID"));
    const QString tipoSesion = conParametros ? dm->SessionPrmStr(QStringLiteral("TIPOSERID")) : QString();
    const int sesion = tipoSesion.isEmpty() ? -1 : cbTipoSerId->Items().indexOfValue(tipoSesion);
    cbTipoSerId->setItemIndex(sesion >= 0 ? sesion : 0);

    bool ok = false;
    FIngresoParam = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt(&ok);
    if (!ok)
        FIngresoParam = 0;
    FIngresoId = FIngresoParam;

    auto end = qScopeGuard([this] {
        if (dmLocal->svrCont)
            dmLocal->svrCont->CloseConexion();
        FFindHosp->setActive(true);
    });
    tbParamsInf->Append();
    tbParamsInf->FieldByName(QStringLiteral("IngresoId"))->SetAsInteger(FIngresoId);
    for (const Flag& f : kFlags)
        tbParamsInf->FieldByName(QString::fromLatin1(f.field))
            ->SetAsString(ValorCheckDef(ReadFromRegister(QString::fromLatin1(f.control), QStringLiteral("Checked")),
                                        QStringLiteral("N")));
    tbParamsInf->FieldByName(QStringLiteral("FechaIni"))->SetAsDateTime(storedDate("edFechaIni"));
    tbParamsInf->FieldByName(QStringLiteral("FechaFin"))->SetAsDateTime(storedDate("edFechaFin"));
    tbParamsInf->Post();
    edFechaIni->setDate(tbParamsInf->FieldByName(QStringLiteral("FechaIni"))->AsDateTime());
    edFechaFin->setDate(tbParamsInf->FieldByName(QStringLiteral("FechaFin"))->AsDateTime());
    for (const Flag& f : kFlags)
        findChild<QCheckBox*>(QString::fromLatin1(f.control))
            ->setChecked(tbParamsInf->FieldByName(QString::fromLatin1(f.field))->AsString() == QLatin1String("S"));
    cargarListaFormularios();
    end.dismiss();
    if (dmLocal->svrCont)
        dmLocal->svrCont->CloseConexion();
    FFindHosp->setActive(true);
    ShowLikeForm(pnForma);
}

void TfrmClinicalRecordViewerImpr::bindChecks()
{
    const auto tipoDoc = [this] {
        const QVariant tipo = FFindHosp ? FFindHosp->highlightedValue(edHistoriaId, 1) : QVariant();
        return tipo.isNull() ? QString() : tipo.toString();
    };
    CodeCheck entidad = insurerCheck(QStringLiteral("dbEntidadId"), InsurerCheckTexts{.inactive = QString()});
    entidad.labelObject = QStringLiteral("lbEntidadId");
    entidad.labelField = QStringLiteral("NombreFdo");
    bindSearchCheck(*this, *dbSedeId, *dmLocal,
                    siteCheck(QStringLiteral("dbSedeId"), QStringLiteral("El código de sede especificado no fue encontrado"),
                              QStringLiteral("lbSedeId")));
    bindSearchCheck(*this, *dbEntidadId, *dmLocal, entidad);
    bindSearchCheck(*this, *edHistoriaId, *dmLocal,
                    patientCheck(QStringLiteral("edHistoriaId"), QStringLiteral("lbNombreBen"), tipoDoc));
    bindSearchCheck(*this, *edContratoId, *dmLocal,
                    contractObjectCheck(QStringLiteral("edContratoId"), QStringLiteral("lbNombreCon")));
    bindSearchCheck(*this, *edProgramaId, *dmLocal,
                    programmeCheck(QStringLiteral("edProgramaId"), QStringLiteral("lbNombrePro")));
    // The patient, contract and programme names go as soon as their box is checked again.
    for (auto [box, label] : {std::pair{edHistoriaId, lbNombreBen}, std::pair{edContratoId, lbNombreCon},
                              std::pair{edProgramaId, lbNombrePro}}) {
        const auto validate = box->OnValidate;
        QLabel* l = label;
        box->OnValidate = [l, validate](QVariant& AValue, QString& AErrorText, bool& AError) {
            l->clear();
            validate(AValue, AErrorText, AError);
        };
    }
}

void TfrmClinicalRecordViewerImpr::cargarListaFormularios()
{
    TClientDataSet* formas = dmLocal->tbDetalleTmp;
    auto end = qScopeGuard([&] {
        if (formas->Active())
            formas->SetIndexFieldNames(QString());
        if (dmLocal->svrCont)
            dmLocal->svrCont->CloseConexion();
    });
    if (formas->Active())
        formas->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFormsClinicaMasiva"), QStringLiteral("THospital"));
        call->getDataSet(formas, nullptr, QStringLiteral("result"), true, true);
    }
    if (!formas->Active())
        return;
    formas->SetIndexFieldNames(QStringLiteral("FormId"));
    QString anterior;
    bool primero = true;
    for (formas->First(); !formas->Eof(); formas->Next()) {
        const QString formId = text(formas, "FormId");
        if (!primero && formId == anterior)
            continue;
        primero = false;
        anterior = formId;
        const QString nombre = text(formas, "NombreFrm");
        cbFormulario->addItem(nombre, nombre);
        const int i = cbFormulario->ItemCount() - 1;
        cbFormulario->setItemTag(i, number(formas, "FormId"));
        cbFormulario->setItemEnabled(i, PrintBuilders::findBuilder(text(formas, "ClassForm").toUpper()) != nullptr);
    }
}

void TfrmClinicalRecordViewerImpr::showEvent(QShowEvent* e)
{
    TfrmBase::showEvent(e);
    edFechaIni->setFocus();
}

void TfrmClinicalRecordViewerImpr::btCerrarClick()
{
    Close();
}

void TfrmClinicalRecordViewerImpr::log(const QString& ALine)
{
    mRegistro->appendPlainText(ALine);
}

void TfrmClinicalRecordViewerImpr::controlsToParams()
{
    const auto dateOf = [](DateEdit* e) {
        const QDateTime d = e->Date();
        return d.isValid() ? naive::dateTime(d.date(), QTime(0, 0)) : QDateTime();
    };
    if (tbParamsInf->State() != dsEdit)
        tbParamsInf->Edit();
    tbParamsInf->FieldByName(QStringLiteral("FechaIni"))->SetValue(dateOf(edFechaIni));
    tbParamsInf->FieldByName(QStringLiteral("FechaFin"))->SetValue(dateOf(edFechaFin));
    for (const Flag& f : kFlags)
        tbParamsInf->FieldByName(QString::fromLatin1(f.field))
            ->SetAsString(findChild<QCheckBox*>(QString::fromLatin1(f.control))->isChecked() ? QStringLiteral("S")
                                                                                            : QStringLiteral("N"));
}

void TfrmClinicalRecordViewerImpr::acImprimirExecute()
{
    if (FRunning)
        return;
    FRunning = true;
    QBuffer stream;
    dmPrint = new TdmPrint(this);
    auto end = qScopeGuard([&] {
        if (dmLocal->svrCont)
            dmLocal->svrCont->CloseConexion();
        delete dmPrint;
        dmPrint = nullptr;
        if (!mRegistro->toPlainText().isEmpty())
            tsRegistro->setTabVisible(true);
        FRunning = false;
    });
    const BusyRun guard({.disable = btImprimir});
    VerificarOnExits();
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    dmPrint->setServerConn(dmLocal->svrCont, dmData() ? dmData()->getEmpresaId() : 0);

    controlsToParams();
    for (const Flag& f : kFlags)
        SaveToRegister(QString::fromLatin1(f.control), QStringLiteral("Checked"),
                       tbParamsInf->FieldByName(QString::fromLatin1(f.field))->AsString());
    tbParamsInf->FieldByName(QStringLiteral("SedeId"))->SetAsInteger(int(dbSedeId->Tag()));
    tbParamsInf->FieldByName(QStringLiteral("HistoriaId"))->SetAsInteger(int(edHistoriaId->Tag()));
    tbParamsInf->FieldByName(QStringLiteral("EntidadId"))->SetAsInteger(int(dbEntidadId->Tag()));
    tbParamsInf->FieldByName(QStringLiteral("ContratoId"))->SetAsInteger(int(edContratoId->Tag()));
    tbParamsInf->FieldByName(QStringLiteral("ProgramaId"))->SetAsInteger(int(edProgramaId->Tag()));
    if (cbTipoSerId->ItemIndex() >= 0)
        tbParamsInf->FieldByName(QStringLiteral("TipoSerId"))->SetAsString(cbTipoSerId->editValue().toString());
    // The listing is asked for the form's own attention, not the last one printed.
    tbParamsInf->FieldByName(QStringLiteral("IngresoId"))->SetAsInteger(FIngresoParam);
    tbParamsInf->Post();

    if (tbDocumentos->Active())
        tbDocumentos->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getHistoriaClinicaMasiva"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Params"), tbParamsInf);
        call->getDataSet(tbDocumentos, nullptr, QStringLiteral("result"), true, true);
    }
    if (tbDocumentos->Active())
        tbDocumentos->SetIndexFieldNames(QStringLiteral("TipoDoc;NumeroNit;IngresoId"));
    const int total = tbDocumentos->Active() ? tbDocumentos->RecordCount() : 0;
    if (total > 10
        && MessageService::instance().messageDlg(
               QStringLiteral("Confirme exportar historia clínica de %1 atenciones?").arg(total), mtConfirmation,
               mbYes | mbNo, mbNo) != mrYes)
        return;

    SaveToRegister(QStringLiteral("edFechaIni"), QStringLiteral("Text"),
                   shortDate(tbParamsInf->FieldByName(QStringLiteral("FechaIni"))->AsDateTime()));
    SaveToRegister(QStringLiteral("edFechaFin"), QStringLiteral("Text"),
                   shortDate(tbParamsInf->FieldByName(QStringLiteral("FechaFin"))->AsDateTime()));
    BusyRun progreso({.bar = pgProgreso, .maximum = total});
    tsRegistro->setTabVisible(false);
    mRegistro->clear();
    const int formato = cbFormato->editValue().toString().toInt();

    // The user's own folder (0700): only its owner reads the histories written there.
    const QString folder = ServerFileSave::downloadsFolder({QStringLiteral("Historia")});
    const QString folderPath = QFileInfo(folder).canonicalFilePath();

    report::Report& rpt = *dmPrint->frInforme;
    if (tbDocumentos->Active())
        tbDocumentos->First();
    while (tbDocumentos->Active() && !tbDocumentos->Eof()) {
        rpt.clear();
        rpt.clearPreparedPages();
        const QString tipoDoc = text(tbDocumentos, "TipoDoc");
        const QString numeroNit = text(tbDocumentos, "NumeroNit");
        const QString nitEmp = tbDocumentos->FindField(QStringLiteral("NumeroNitEmp"))
                                   ? text(tbDocumentos, "NumeroNitEmp") + QLatin1Char('_')
                                   : QString();
        QString atn;
        bool primera = true;
        while (!tbDocumentos->Eof()
               && (primera || (formato != 1 && text(tbDocumentos, "TipoDoc") == tipoDoc
                               && text(tbDocumentos, "NumeroNit") == numeroNit))) {
            primera = false;
            FIngresoId = number(tbDocumentos, "IngresoId");
            atn = QString::number(FIngresoId);
            if (tbDocumentos->FindField(QStringLiteral("Documento")) && number(tbDocumentos, "Documento") > 0)
                atn = text(tbDocumentos, "TipoDocId") + text(tbDocumentos, "Documento");
            const int recNo = tbDocumentos->RecNo();
            CargarDatosInforme();
            tbDocumentos->SetRecNo(recNo);
            progreso.step();
            tbDocumentos->Next();
        }
        // A history of a single page is a history too.
        if (rpt.preparedPages() > 0) {
            const QString nombre = SafePath::plainName(
                QStringLiteral("HVE_") + nitEmp + (formato == 1 ? atn : tipoDoc + numeroNit)) + QStringLiteral(".pdf");
            const QString path = QDir(folder).filePath(nombre);
            if (QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath() != folderPath)
                throw AppError(QStringLiteral("El nombre de archivo %1 no es válido").arg(nombre));
            stream.close();
            stream.setData(QByteArray());
            stream.open(QIODevice::ReadWrite);
            dmPrint->frPDFExport->setStream(&stream);
            rpt.exportTo(*dmPrint->frPDFExport);
            ServerFileSave::saveBytes(path, stream.data());
        }
    }
    ServerFileSave::openFolder(folder);
}

void TfrmClinicalRecordViewerImpr::CargarDatosInforme()
{
    BusyRun historia({.bar = pgHistoria});
    auto end = qScopeGuard([&] {
        if (dmLocal->svrCont)
            dmLocal->svrCont->CloseConexion();
    });
    PrintBuilders::Context ctx;
    ctx.conn = dmLocal->svrCont;
    ctx.dataset = [this](const QString& name) -> TClientDataSet* {
        if (TClientDataSet* ds = dmLocal->dataset(name))
            return ds;
        return FTrabajo->dataset(name);
    };
    ctx.print = dmPrint;
    ctx.extraSlots = FSlots;
    ctx.ingresoId = FIngresoId;
    ctx.fechaIni = tbParamsInf->FieldByName(QStringLiteral("FechaIni"))->AsDateTime();
    ctx.fechaFin = tbParamsInf->FieldByName(QStringLiteral("FechaFin"))->AsDateTime();
    PrintBuilders::runRecord(
        ctx, {.params = tbParamsInf,
              .empresa = dmLocal->tbEmpresa,
              .notas = FTrabajo->dataset(QStringLiteral("tbNotas")),
              .eventos = dmLocal->tbDetalleTmp,
              .selection = cbFormulario->checkedTags(),
              .started = [&historia](int AMaximum) { historia.setMaximum(AMaximum); },
              .step = [&historia] { historia.step(); },
              // An event that fails is kept in the log; the export goes on.
              .eventFailed =
                  [this](const QString& AClass, const QString& AError) {
                      log(QStringLiteral("Atención: ") + QString::number(FIngresoId) + QStringLiteral(" Formulario: ")
                          + AClass + QStringLiteral("  Error: ") + AError);
                  },
              // A plan that fails is told at once and kept in the log.
              .planFailed =
                  [this](const QString& AText) {
                      log(AText);
                      MessageService::instance().showMessage(AText);
                  }});
}
