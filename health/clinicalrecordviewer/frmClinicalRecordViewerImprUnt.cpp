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
#include "health/formengine/RecordPrintOptions.h"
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
    RecordPrintOptions::addPeriod(tsForma, *g, fila++, *this);
    dbEntidadId = combo("dbEntidadId", "Entidad :", lbEntidadId, "lbEntidadId");
    edHistoriaId = combo("edHistoriaId", "Historia :", lbNombreBen, "lbNombreBen");
    edContratoId = combo("edContratoId", "Contrato :", lbNombreCon, "lbNombreCon");
    edProgramaId = combo("edProgramaId", "Programa :", lbNombrePro, "lbNombrePro");
    cbTipoSerId = new ImageComboBox(tsForma, QStringLiteral("cbTipoSerId"));
    auto* lServicio = new QLabel(QStringLiteral("Servicio :"), tsForma);
    lServicio->setBuddy(cbTipoSerId);
    g->addWidget(lServicio, fila, 0);
    g->addWidget(cbTipoSerId, fila++, 1, 1, 2);

    fila = RecordPrintOptions::addKinds(tsForma, *g, fila, *this);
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
                                        .fields = QList<TFieldDef>{{QStringLiteral("IngresoId"), ftInteger},
                                                                   {QStringLiteral("EntidadId"), ftInteger},
                                                                   {QStringLiteral("HistoriaId"), ftInteger}}
                                                  + RecordPrintOptions::periodAndKindFields()
                                                  + QList<TFieldDef>{{QStringLiteral("ContratoId"), ftInteger},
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
    RecordPrintOptions::readStored(*tbParamsInf);
    tbParamsInf->Post();
    RecordPrintOptions::showInControls(*tbParamsInf, *this);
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
    RecordPrintOptions::controlsToParams(*this, *tbParamsInf);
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
    RecordPrintOptions::saveKinds(*tbParamsInf);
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

    // Only the attentions of this listing are exported: a reply without rows leaves none
    // of the run before.
    if (tbDocumentos->Active()) {
        tbDocumentos->SetIndexFieldNames(QString());
        tbDocumentos->Close();
    }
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

    RecordPrintOptions::saveDates(*tbParamsInf);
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
    // The records printed are this attention's only: a reply without rows must not leave
    // those of the attention before, another patient's perhaps, to be printed again.
    dmLocal->tbDetalleTmp->Close();
    PrintBuilders::Context ctx =
        RecordPrintOptions::context(dmLocal->svrCont, *dmLocal, *FTrabajo, dmPrint, FSlots, FIngresoId, *tbParamsInf);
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
