#include "health/patientadmission/frmPatientAdmissionImpVUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/ProgressWindow.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PerRecipientMailer.h"
#include "framework/formfoundation/reports/ReportPdfFiles.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/common/InvoiceHeader.h"
#include "health/formengine/PrintBuilders.h"
#include "health/formengine/RecordPrintOptions.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/PrivateFile.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "sales/common/ElectronicInvoiceQr.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

TfrmBase* newTfrmPatientAdmissionImpV(QObject* AOwner) { return new TfrmPatientAdmissionImpV(AOwner); }

namespace {

// The forms whose records this print renders.
const char* const kImpVPrinted[] = {
    "TFRMPATIENTADMISSIONCONS",    "TFRMPATIENTSAFETYFORMSSOAP",  "TFRMPATIENTADMISSIONEVOL",
    "TFRMSPECIALTYRECORDFORMSEVOL", "TFRMMORBIDITYFORMSCRON",     "TFRMCLINICALRECORDFORMSPSIC",
    "TFRMCLINICALRECORDFORMSOCUP", "TFRMCLINICALRECORDFORMSPROC", "TFRMPATIENTADMISSIONICNS",
    "TFRMPATIENTSAFETYFORMSCARD",  "TFRMPATIENTSAFETYFORMSNEUR",  "TFRMMORBIDITYFORMSNEUR",
    "TFRMSPECIALTYRECORDFORMSTSOC", "TFRMSPECIALTYRECORDFORMSVPSI",
};

QString impvText(TClientDataSet* ds, const char* name)
{
    TField* f = ds && ds->Active() ? ds->FindField(QString::fromLatin1(name)) : nullptr;
    return f ? f->AsString() : QString();
}

qint64 impvNumber(TClientDataSet* ds, const char* name)
{
    TField* f = ds && ds->Active() ? ds->FindField(QString::fromLatin1(name)) : nullptr;
    return f && !f->IsNull() ? f->AsLargeInt() : 0;
}

} // namespace

TfrmPatientAdmissionImpV::TfrmPatientAdmissionImpV(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionImpV"));
    setFormClassName(QStringLiteral("TfrmPatientAdmissionImpV"));
    setCaption(QStringLiteral("Imprimir Historia"));
    resize(620, 420);
    pnForma = new QGroupBox(this);
    pnForma->setObjectName(QStringLiteral("pnForma"));
    pnForma->resize(520, 330);
    auto* v = new QVBoxLayout(pnForma);
    pgForma = new PageControl(pnForma);
    pgForma->setObjectName(QStringLiteral("pgForma"));
    tsForma = pgForma->addSheet(QStringLiteral("tsForma"), QStringLiteral(" Imprimir Historia Clínica "));
    v->addWidget(pgForma, 1);

    auto* g = new QGridLayout(tsForma);
    int fila = 0;
    RecordPrintOptions::addPeriod(tsForma, *g, fila++, *this);
    fila = RecordPrintOptions::addKinds(tsForma, *g, fila, *this);
    pgProgreso = new QProgressBar(tsForma);
    pgProgreso->setObjectName(QStringLiteral("pgProgreso"));
    g->addWidget(pgProgreso, fila++, 0, 1, 4);
    g->setColumnStretch(3, 1);
    g->setRowStretch(fila, 1);

    // Every item runs the same handler with its tag.
    acManager = new ActionList(this);
    const auto item = [this](const char* name, const char* caption, int tag) {
        Action* a = acManager->addAction(QString::fromLatin1(name), QString::fromUtf8(caption), this);
        a->setTag(tag);
        a->setExecuteHandler([this](Action& AAction) { acImprimirExecute(AAction.Tag()); });
        return a;
    };
    acImprimir = item("acImprimir", "Imprimir", 0);
    acImprimirDoc = item("acImprimirDoc", "Imprimir Informe", 0);
    acPreliminar = item("acPreliminar", "Presentación Preliminar", 1);
    acEnviar = item("acEnviar", "Enviar por Correo", 2);
    mnImprimir = new QMenu(this);
    mnImprimir->setObjectName(QStringLiteral("mnImprimir"));
    for (Action* a : {acImprimirDoc, acEnviar, acPreliminar})
        mnImprimir->addAction(a);

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    btAceptar = new QToolButton(pnForma);
    btAceptar->setObjectName(QStringLiteral("btAceptar"));
    btAceptar->setText(acImprimir->text());
    btAceptar->setMenu(mnImprimir);
    btAceptar->setPopupMode(QToolButton::MenuButtonPopup);
    btCerrar = new QPushButton(QStringLiteral("Cerrar"), pnForma);
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    botones->addWidget(btAceptar);
    botones->addWidget(btCerrar);
    v->addLayout(botones);
    connect(btAceptar, &QToolButton::clicked, this, guardedSlot([this](bool) { acImprimir->execute(); }));
    connect(btCerrar, &QPushButton::clicked, this, guardedSlot([this](bool) { Close(); }));
}

TfrmPatientAdmissionImpV::~TfrmPatientAdmissionImpV() = default;

bool TfrmPatientAdmissionImpV::printsClass(const QString& AUpperClass)
{
    for (const char* c : kImpVPrinted)
        if (AUpperClass == QLatin1String(c))
            return PrintBuilders::findBuilder(AUpperClass) != nullptr;
    return false;
}

QString TfrmPatientAdmissionImpV::invoicesFolder()
{
    return ProgramFolder::subFolder(QStringLiteral("Exportar")) + QStringLiteral("Facturas");
}

void TfrmPatientAdmissionImpV::doCreateForm(StringList& AParams)
{
    pgProgreso->hide();
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay una sesión activa para imprimir la historia clínica."));
    dmLocal = new TdmPatientAdmission(this);
    dmLocal->setConexion(*session);
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    FTrabajo = new ModuleData(this);
    FTrabajo->setObjectName(QStringLiteral("dmTrabajo"));
    PrintBuilders::addWorkDataSets(*FTrabajo);
    tbParamsInf = FTrabajo->addDataSet({.name = QStringLiteral("tbParamsInf"),
                                        .fields = QList<TFieldDef>{{QStringLiteral("IngresoId"), ftInteger}}
                                                  + RecordPrintOptions::periodAndKindFields()});
    tbDocumentos = FTrabajo->addDataSet({.name = QStringLiteral("tbDocumentos")});
    tbFactura = FTrabajo->addDataSet(
        {.name = QStringLiteral("tbFactura"),
         .beforePost = [this](TClientDataSet& ADataSet) { InvoiceHeader::fillComputed(ADataSet, FFechaDoc); },
         .afterOpen = InvoiceHeader::tbFacturaAfterOpen});
    tbBeneficiaFld = FTrabajo->addDataSet({.name = QStringLiteral("tbBeneficiaFld"), .fields = InvoiceHeader::extraFields()});
    tbFacturasM = FTrabajo->addDataSet({.name = QStringLiteral("tbFacturasM")});
    tbDetalleQx = FTrabajo->addDataSet({.name = QStringLiteral("tbDetalleQx")});
    FFechaDoc = naive::fromSerial(0);
    // The report datasets of the form's own: the consultations' empty notes and the
    // chronic-disease consultation's orders.
    for (const char* n : {"Notas", "dbOrdenes"}) {
        auto* slot = new report::ReportDataSlot(this);
        slot->setObjectName(QString::fromLatin1(n));
        FSlots.append(slot);
    }

    bool ok = false;
    FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt(&ok);
    if (!ok)
        FIngresoId = 0;
    const auto end = qScopeGuard([this] { dmLocal->svrCont->CloseConexion(); });

    tbParamsInf->Append();
    tbParamsInf->FieldByName(QStringLiteral("IngresoId"))->SetAsInteger(FIngresoId);
    RecordPrintOptions::readStored(*tbParamsInf);
    // Opened with invoices: one file per invoice, the record of each after it.
    if (TClientDataSet* documentos = getClientDataSet(AParams, QStringLiteral("Documentos"));
        documentos && documentos->Active()) {
        documentos->First();
        CopyClientDataSet(documentos, tbDocumentos, true);
        acImprimir->setText(QStringLiteral("Generar"));
        btAceptar->setText(acImprimir->text());
        btAceptar->setMenu(nullptr);
        btAceptar->setPopupMode(QToolButton::DelayedPopup);
        tbParamsInf->FieldByName(QStringLiteral("FechaIni"))->Clear();
        tbParamsInf->FieldByName(QStringLiteral("FechaFin"))->Clear();
    }
    tbParamsInf->Post();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getHistoriaClinica"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Params"), tbParamsInf);
        call->getDataSet(dmLocal->tbDetalleTmp, nullptr, QStringLiteral("result"), true, true);
    }
    cargarListaFormularios();

    RecordPrintOptions::showInControls(*tbParamsInf, *this);
    ShowLikeForm(pnForma);
}

void TfrmPatientAdmissionImpV::cargarListaFormularios()
{
    TClientDataSet* eventos = dmLocal->tbDetalleTmp;
    cbFormulario->clear();
    if (!eventos->Active())
        return;
    const auto unorder = qScopeGuard([eventos] { eventos->SetIndexFieldNames(QString()); });
    eventos->SetIndexFieldNames(QStringLiteral("FormId"));
    qint64 anterior = 0;
    bool primero = true;
    for (eventos->First(); !eventos->Eof(); eventos->Next()) {
        const qint64 formId = impvNumber(eventos, "FormId");
        if (!primero && formId == anterior)
            continue;
        primero = false;
        anterior = formId;
        QString nombre = impvText(eventos, "NombreCorto").trimmed();
        if (nombre.isEmpty())
            nombre = impvText(eventos, "NombreProd").trimmed();
        if (nombre.isEmpty())
            nombre = impvText(eventos, "NombreFrm");
        cbFormulario->addItem(nombre, QString::number(formId));
        const int i = cbFormulario->ItemCount() - 1;
        cbFormulario->setItemTag(i, formId);
        cbFormulario->setItemShortText(i, nombre);
        cbFormulario->setItemEnabled(i, printsClass(impvText(eventos, "ClassForm").toUpper()));
    }
}

void TfrmPatientAdmissionImpV::showEvent(QShowEvent* e)
{
    TfrmBase::showEvent(e);
    edFechaIni->setFocus();
}

void TfrmPatientAdmissionImpV::acImprimirExecute(int ATag)
{
    if (FRunning)
        return;
    FRunning = true;
    const auto running = qScopeGuard([this] { FRunning = false; });
    VerificarOnExits();
    RecordPrintOptions::controlsToParams(*this, *tbParamsInf);
    tbParamsInf->Post();
    RecordPrintOptions::saveKinds(*tbParamsInf);
    if (tbDocumentos->Active()) {
        DescargarDocumentosInt();
        return;
    }
    ImprimirHistoriaClinicaInt(ATag);
}

void TfrmPatientAdmissionImpV::newPrint()
{
    delete dmPrint;
    dmPrint = new TdmPrint(this);
    dmPrint->setServerConn(dmLocal->svrCont, dmData() ? dmData()->getEmpresaId() : 0);
}

void TfrmPatientAdmissionImpV::ImprimirHistoriaClinicaInt(int ATag)
{
    newPrint();
    const auto end = qScopeGuard([this] {
        dmLocal->svrCont->CloseConexion();
        delete dmPrint;
        dmPrint = nullptr;
    });
    RecordPrintOptions::saveDates(*tbParamsInf);
    report::Report& rpt = *dmPrint->frInforme;
    rpt.clear();
    rpt.clearPreparedPages();
    CargarDatosInforme(true);
    // A record of which nothing could be laid out is neither printed blank nor mailed.
    if (rpt.preparedPages() == 0) {
        MessageService::instance().showMessage(
            QStringLiteral("No hay información de la historia clínica del ingreso para imprimir."));
        return;
    }
    if (ATag == 1)
        rpt.showPreview();
    else if (ATag == 2)
        EnviarXCorreo();
    else
        rpt.print();
}

void TfrmPatientAdmissionImpV::CargarDatosInforme(bool AProgress)
{
    BusyRun progreso({.bar = AProgress ? pgProgreso : nullptr});
    const auto end = qScopeGuard([this] { dmLocal->svrCont->CloseConexion(); });
    PrintBuilders::Context ctx =
        RecordPrintOptions::context(dmLocal->svrCont, *dmLocal, *FTrabajo, dmPrint, FSlots, FIngresoId, *tbParamsInf);
    const auto show = [](const QString& AText) { MessageService::instance().showMessage(AText); };
    PrintBuilders::runRecord(
        ctx, {.params = tbParamsInf,
              .empresa = dmLocal->tbEmpresa,
              .notas = FTrabajo->dataset(QStringLiteral("tbNotas")),
              .eventos = dmLocal->tbDetalleTmp,
              .selection = cbFormulario->checkedTags(),
              .builderOf = [](const QString& AClass) -> const PrintBuilders::BuilderSpec* {
                  return printsClass(AClass) ? PrintBuilders::findBuilder(AClass) : nullptr;
              },
              .started = [&progreso, AProgress](int AMaximum) {
                  if (AProgress)
                      progreso.setMaximum(AMaximum);
              },
              .step = [&progreso, AProgress] {
                  if (AProgress)
                      progreso.step();
              },
              .eventFailed =
                  [show](const QString& AClass, const QString& AError) {
                      show(QStringLiteral("No es posible generar el informe para ") + AClass.toLower()
                           + QStringLiteral(". ") + AError);
                  },
              .planFailed = show});
}

void TfrmPatientAdmissionImpV::EnviarXCorreo()
{
    TClientDataSet* ingreso = dmLocal->tbIngreso;
    if (!ingreso->Active() || ingreso->IsEmpty())
        throw AppError(QStringLiteral("No se encontró el ingreso de la historia clínica para enviarla por correo."));
    PerRecipientMailer(*dmLocal->svrCont)
        .sendPrepared(*dmPrint->frInforme, {.idParam = QStringLiteral("HistoriaId"),
                                            .id = int(impvNumber(ingreso, "HistoriaId")),
                                            .plantilla = QStringLiteral("HIS_CLINICA"),
                                            .asunto = QStringLiteral("Historia Clinica"),
                                            .documento = ingreso,
                                            .procesoId = 7});
}

void TfrmPatientAdmissionImpV::DescargarDocumentosInt()
{
    newPrint();
    BusyRun progreso({.bar = pgProgreso, .maximum = tbDocumentos->RecordCount()});
    const auto end = qScopeGuard([this] {
        dmLocal->svrCont->CloseConexion();
        delete dmPrint;
        dmPrint = nullptr;
    });
    // Exportar/Facturas is the user's alone: the invoices carry patients' data.
    const QString folder = PrivateFile::makeFolder(invoicesFolder());
    const QString host = ElectronicInvoiceQr::lookupHost();
    report::Report& rpt = *dmPrint->frInforme;
    const InvoiceHeader::PrintTables tables{.factura = tbFactura,
                                            .beneficiaFld = tbBeneficiaFld,
                                            .empresa = dmLocal->tbEmpresa,
                                            .detalle = dmLocal->tbDetalle,
                                            .facturasM = tbFacturasM,
                                            .detalleQx = tbDetalleQx,
                                            .liquida = dmLocal->tbTrabajo};
    // The documents as given: the record of each never touches the list.
    struct Documento {
        QString tipo;
        qint64 numero;
        int ingreso;
    };
    QList<Documento> documentos;
    for (tbDocumentos->First(); !tbDocumentos->Eof(); tbDocumentos->Next())
        documentos.append({impvText(tbDocumentos, "TipoDocId"), impvNumber(tbDocumentos, "Documento"),
                           int(impvNumber(tbDocumentos, "IngresoId"))});
    tbDocumentos->First();
    for (const Documento& d : documentos) {
        rpt.clear();
        rpt.clearPreparedPages();
        dmPrint->CargarInforme(QStringLiteral("HEALTHINVOICESF") + d.tipo);
        InvoiceHeader::loadPrint(*dmLocal->svrCont, tables, d.tipo, d.numero);
        ElectronicInvoiceQr::write(*tbFactura, *dmLocal->tbEmpresa, host);
        if (tbDetalleQx->Active() && tbDetalleQx->FindField(QStringLiteral("ItemId"))
            && tbDetalleQx->FindField(QStringLiteral("DetalleId")))
            tbDetalleQx->SetIndexFieldNames(QStringLiteral("ItemId;DetalleId"));
        struct Bound {
            report::ReportDataSlot* slot;
            const char* name;
            TClientDataSet* data;
        };
        const Bound bound[] = {
            {dmPrint->dbDatos1, "Documento", tbFactura},         {dmPrint->dbDatos2, "Detalle", dmLocal->tbDetalle},
            {dmPrint->dbEmpresa, "Empresa", dmLocal->tbEmpresa}, {dmPrint->dbDatos3, "Liquida", dmLocal->tbTrabajo},
            {dmPrint->dbDatos4, "DetalleQx", tbDetalleQx},       {dmPrint->dbDatos5, "Ordenes", tbFacturasM},
        };
        rpt.clearDataSets();
        for (const Bound& b : bound) {
            b.slot->setUserName(QString::fromLatin1(b.name));
            b.slot->setDataSet(b.data);
            rpt.addDataSet(b.slot);
        }
        // Laid out now: the record that follows binds the same slots to its own data.
        if (!rpt.prepare(false))
            throw AppError(rpt.errors().join(QLatin1Char('\n')));
        if (tbDetalleQx->Active())
            tbDetalleQx->SetIndexFieldNames(QString());
        FIngresoId = d.ingreso;
        if (FIngresoId > 0)
            CargarDatosInforme(false);
        ReportPdfFiles::writePrepared(rpt, folder, d.tipo + QString::number(d.numero) + QStringLiteral(".pdf"));
        progreso.step();
    }
    DesktopService::instance().openFolder(folder);
}
