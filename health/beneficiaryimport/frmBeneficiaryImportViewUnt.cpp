#include "health/beneficiaryimport/frmBeneficiaryImportViewUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/beneficiaryimport/UserFileChunks.h"
#include "health/beneficiaryimport/UserLoadLog.h"
#include "health/beneficiaryimport/dmBeneficiaryImportUnt.h"
#include "health/common/HealthChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char* const kTipos[] = {"Usuarios de Salud (EPS)", "Usuarios regimen Contributivo", "Usuarios regimen Subsidiado",
                              "Usuarios Sisben (DNP)", "Usuarios PPNA"};
const QString kFiltro = QStringLiteral(
    "Archivos de Texto (*.txt)|*.txt|Separado por Comas (*.csv)|*.csv|Todos los Archivos (*.*)|*.*");
constexpr int kProgresoMax = 1000;   // the bar counts per mille of the file

// The text of the combo's field, trimmed: what the log's folder and the checks read.
QString texto(const LookupComboBox* c)
{
    return c->text().trimmed();
}

} // namespace

TfrmBeneficiaryImportView::TfrmBeneficiaryImportView(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmBeneficiaryImportView"));
    setCaption(QStringLiteral("Cargue de Usuarios"));
    resize(620, 400);
    pnForma = new QGroupBox(this);
    pnForma->setObjectName(QStringLiteral("pnForma"));
    pnForma->resize(540, 320);
    auto* v = new QVBoxLayout(pnForma);

    auto* top = new QGridLayout;
    v->addLayout(top);
    cbTipoCargue = new ImageComboBox(pnForma, QStringLiteral("cbTipoCargue"));
    int tipo = 0;
    for (const char* caption : kTipos)
        cbTipoCargue->Items().Add(QString::fromUtf8(caption), QString::number(++tipo));
    cbTipoCargue->setEditValue(QStringLiteral("1"));
    auto* lbTipo = new QLabel(QStringLiteral("Corresponde a :"), pnForma);
    lbTipo->setBuddy(cbTipoCargue);
    top->addWidget(lbTipo, 0, 0);
    top->addWidget(cbTipoCargue, 0, 1);
    top->setColumnStretch(1, 1);

    pnAseguradora = new QGroupBox(pnForma);
    pnAseguradora->setObjectName(QStringLiteral("pnAseguradora"));
    auto* g = new QGridLayout(pnAseguradora);
    const auto label = [&](const QString& text, QWidget* buddy, int row) {
        auto* l = new QLabel(text, pnAseguradora);
        l->setBuddy(buddy);
        g->addWidget(l, row, 0);
    };
    const auto combo = [&](const QString& name) {
        auto* c = new LookupComboBox(pnAseguradora, name);
        c->Properties().CharCase = TEditCharCase::ecUpperCase;
        return c;
    };
    dbEntidadId = combo(QStringLiteral("dbEntidadId"));
    label(QStringLiteral("&Entidad :"), dbEntidadId, 0);
    g->addWidget(dbEntidadId, 0, 1);
    lbNombreFdo = new QLabel(pnAseguradora);
    lbNombreFdo->setObjectName(QStringLiteral("lbNombreFdo"));
    g->addWidget(lbNombreFdo, 0, 2);
    dbContratoId = combo(QStringLiteral("dbContratoId"));
    label(QStringLiteral("&Contrato :"), dbContratoId, 1);
    g->addWidget(dbContratoId, 1, 1);
    cbRegimen = new ImageComboBox(pnAseguradora, QStringLiteral("cbRegimen"));
    label(QStringLiteral("Regimen :"), cbRegimen, 2);
    g->addWidget(cbRegimen, 2, 1);
    dbContratoOt = combo(QStringLiteral("dbContratoOt"));
    label(QStringLiteral("&Reemplaza a :"), dbContratoOt, 3);
    g->addWidget(dbContratoOt, 3, 1);
    cbActAseguradora = new CheckBox(QStringLiteral("Actualizar Aseguradora en los datos del Usuario"), pnAseguradora,
                                    QStringLiteral("cbActAseguradora"));
    g->addWidget(cbActAseguradora, 4, 1, 1, 2);
    g->setColumnStretch(2, 1);
    v->addWidget(pnAseguradora);

    auto* file = new QHBoxLayout;
    auto* lbArchivo = new QLabel(QStringLiteral("&Archivo :"), pnForma);
    edArchivo = new QLineEdit(pnForma);
    edArchivo->setObjectName(QStringLiteral("edArchivo"));
    lbArchivo->setBuddy(edArchivo);
    btArchivo = new QToolButton(pnForma);
    btArchivo->setObjectName(QStringLiteral("btArchivo"));
    btArchivo->setText(QStringLiteral("..."));
    file->addWidget(lbArchivo);
    file->addWidget(edArchivo, 1);
    file->addWidget(btArchivo);
    v->addLayout(file);

    pbCargue = new QProgressBar(pnForma);
    pbCargue->setObjectName(QStringLiteral("pbCargue"));
    pbCargue->setRange(0, kProgresoMax);
    pbCargue->setValue(0);
    pbCargue->setVisible(false);
    v->addWidget(pbCargue);
    v->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btCargar = new QPushButton(QStringLiteral("Cargar &Usuarios"), pnForma);
    btCargar->setObjectName(QStringLiteral("btCargar"));
    btCancelar = new QPushButton(QStringLiteral("Cancelar"), pnForma);
    btCancelar->setObjectName(QStringLiteral("btCancelar"));
    buttons->addWidget(btCargar);
    buttons->addWidget(btCancelar);
    v->addLayout(buttons);

    connect(btCargar, &QPushButton::clicked, this, guardedSlot([this](bool) { btCargarClick(); }));
    connect(btCancelar, &QPushButton::clicked, this, guardedSlot([this](bool) { Close(mrCancel); }));
    connect(btArchivo, &QToolButton::clicked, this, guardedSlot([this](bool) { btArchivoClick(); }));
    cbTipoCargue->OnChange = [this] { cbTipoCargueChange(); };
    setFocusCtl(cbTipoCargue);
    ShowLikeForm(pnForma);
}

TfrmBeneficiaryImportView::~TfrmBeneficiaryImportView() = default;

void TfrmBeneficiaryImportView::doCreateForm(StringList&)
{
    dmLocal = new TdmBeneficiaryImport(this);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir \"Cargue de Usuarios\"."));
    dmLocal->setConexion(*dm, true);
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarEntidad(dbEntidadId);
    FFindHosp->BuscarContrato(dbContratoId);
    FFindHosp->BuscarContrato(dbContratoOt);
    dbEntidadId->OnValidate = [this](QVariant& v, QString& t, bool& e) { dbEntidadIdValidate(v, t, e); };
    dbContratoId->OnValidate = [this](QVariant& v, QString& t, bool& e) { dbContratoIdValidate(v, t, e); };
    dbContratoOt->OnValidate = [this](QVariant& v, QString& t, bool& e) { dbContratoOtValidate(v, t, e); };
    for (LookupComboBox* c : {dbEntidadId, dbContratoId, dbContratoOt})
        markCodeBox(*c);
    FFindHosp->setActive(true);
    CargarRegimenes();
    cbTipoCargueChange();
}

void TfrmBeneficiaryImportView::CargarRegimenes()
{
    TClientDataSet* rows = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getRegimenes"), QStringLiteral("THospital"));
        call->getDataSet(rows);
    }
    cbRegimen->Items().Clear();
    if (rows->Active() && rows->FindField(QStringLiteral("Regimen")) && rows->FindField(QStringLiteral("NombreReg")))
        FormHelpers::fillImageCombo(cbRegimen, rows, QStringLiteral("NombreReg"), QStringLiteral("Regimen"));
}

int TfrmBeneficiaryImportView::TipoCargue() const
{
    const int tipo = cbTipoCargue->editValue().toInt();
    return tipo >= 1 && tipo <= 5 ? tipo : 1;
}

void TfrmBeneficiaryImportView::cbTipoCargueChange()
{
    // Only an insurer's list belongs to an insurer and a contract.
    pnAseguradora->setEnabled(TipoCargue() == 1);
}

void TfrmBeneficiaryImportView::btArchivoClick()
{
    const QString path = MessageService::instance().getOpenFileName(QStringLiteral("Archivo de Usuarios"),
                                                                      edArchivo->text(), kFiltro);
    if (!path.isEmpty())
        edArchivo->setText(path);
}

// ---------------------------------------------------------------- look-ups

QString TfrmBeneficiaryImportView::runCheck(const CodeCheck& ACheck, LookupComboBox* ACombo, const QString& AText)
{
    CodeCheckEnv env;
    env.conn = dmLocal ? dmLocal->svrCont : nullptr;
    env.dataset = [this](const QString&) { return dmLocal->tbTrabajo; };
    env.form = this;
    return runCodeCheck(ACheck, env, *ACombo, AText);
}

void TfrmBeneficiaryImportView::dbEntidadIdValidate(QVariant& AValue, QString& AError, bool& AFailed)
{
    dbEntidadId->setTag(0);
    if (AValue.toString().isEmpty()) {
        lbNombreFdo->clear();
        return;
    }
    InsurerCheckTexts texts;
    texts.inactive.clear();   // the lists of any insurer are loaded, active or not
    CodeCheck check = insurerCheck(QStringLiteral("dbEntidadId"), texts);
    check.labelObject = QStringLiteral("lbNombreFdo");
    check.labelField = QStringLiteral("NombreFdo");
    check.after = [this](TClientDataSet& reply, DataEditor&) {
        if (TField* regimen = reply.FindField(QStringLiteral("Regimen")))
            cbRegimen->setEditValue(regimen->AsString());
    };
    AError = runCheck(check, dbEntidadId, AValue.toString());
    AFailed = !AError.isEmpty();
}

void TfrmBeneficiaryImportView::dbContratoIdValidate(QVariant& AValue, QString& AError, bool& AFailed)
{
    dbContratoId->setTag(0);
    if (AValue.toString().isEmpty())
        return;
    CodeCheck check = contractCheck(QStringLiteral("dbContratoId"));
    check.labelObject = QStringLiteral("lbNombreFdo");
    check.labelField = QStringLiteral("NombreFdo");
    // Choosing the contract fills in its insurer.
    check.after = [this](TClientDataSet& reply, DataEditor&) {
        if (TField* codigo = reply.FindField(QStringLiteral("CodigoFdo")))
            dbEntidadId->setEditValue(codigo->AsString());
        if (TField* entidad = reply.FindField(QStringLiteral("EntidadId")))
            dbEntidadId->setTag(entidad->AsLargeInt());
    };
    AError = runCheck(check, dbContratoId, AValue.toString());
    AFailed = !AError.isEmpty();
}

void TfrmBeneficiaryImportView::dbContratoOtValidate(QVariant& AValue, QString& AError, bool& AFailed)
{
    dbContratoOt->setTag(0);
    if (AValue.toString().isEmpty())
        return;
    AError = runCheck(contractCheck(QStringLiteral("dbContratoOt")), dbContratoOt, AValue.toString());
    AFailed = !AError.isEmpty();
}

// ---------------------------------------------------------------- the load

void TfrmBeneficiaryImportView::VerificarDatos()
{
    if (edArchivo->text().trimmed().isEmpty())
        RaiseException(edArchivo, QStringLiteral("No se ha especificado el archivo a Cargar"));
    if (TipoCargue() == 1) {
        // A code refused when its box was left is checked again (its message then stops the load).
        recheckCodeBoxes(pnAseguradora);
        if (texto(dbEntidadId).isEmpty() || dbEntidadId->Tag() == 0)
            RaiseException(dbEntidadId, QStringLiteral("No se ha especificado la Aseguradora"));
        if (texto(dbContratoId).isEmpty() || dbContratoId->Tag() == 0)
            RaiseException(dbContratoId, QStringLiteral("No se ha especificado el Contrato"));
    }
    if (!QFileInfo(edArchivo->text().trimmed()).isFile())
        RaiseException(edArchivo, QStringLiteral("El archivo especificado no fue encontrado"));
}

void TfrmBeneficiaryImportView::btCargarClick()
{
    VerificarOnExits();
    VerificarDatos();
    Cargar(edArchivo->text().trimmed());
    // Shown as a dialog, the form closes once the load is done.
    if (isShownModally())
        Close(mrCancel);
}

void TfrmBeneficiaryImportView::Cargar(const QString& APath)
{
    QFile file(APath);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("No fue posible leer el archivo ") + APath + QStringLiteral(": ") +
                        file.errorString());
    // The file is read where it lies (mapped), so a national list needs no copy in memory.
    QByteArray whole;
    QByteArrayView bytes;
    if (file.size() > 0) {
        if (uchar* mapped = file.map(0, file.size()))
            bytes = QByteArrayView(reinterpret_cast<const char*>(mapped), file.size());
        else
            bytes = whole = file.readAll();
    }

    const int tipo = TipoCargue();
    const bool aseguradora = tipo == 1;
    const qint64 entidadId = aseguradora ? dbEntidadId->Tag() : 0;
    const qint64 contratoId = aseguradora ? dbContratoId->Tag() : 0;
    const qint64 contratoOt = aseguradora ? dbContratoOt->Tag() : 0;
    const bool actAseguradora = aseguradora && cbActAseguradora->Checked();

    UserLoadLog log;
    log.fileName = QFileInfo(APath).fileName();
    // The log goes under the codes the boxes show, whatever the kind of list: a national
    // list loaded with an insurer and a contract still typed is filed with them.
    const QString folder = UserLoadLog::folder(texto(dbEntidadId), texto(dbContratoId));

    setEnabled(false);
    pbCargue->setValue(0);
    pbCargue->setVisible(true);
    const FormHelpers::ScopeExit restore([this] {
        setEnabled(true);
        if (dmLocal && dmLocal->svrCont)
            dmLocal->svrCont->CloseConexion();
        pbCargue->setVisible(false);
        pbCargue->setValue(0);
    });

    UserFileChunker chunker(bytes, aseguradora);
    UserFileChunk chunk;
    int bloque = 0;
    bool guardado = false;   // the current chunk is the server's already
    try {
        while (chunker.next(chunk)) {
            ++bloque;
            guardado = false;
            QBuffer stream(&chunk.data);
            stream.open(QIODevice::ReadOnly);
            QByteArray errores;
            QBuffer erroresStream(&errores);
            erroresStream.open(QIODevice::WriteOnly);
            {
                TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("CargarArchivoUsuarios"), QStringLiteral("THospital"));
                call->AddParam(QStringLiteral("Archivo"), &stream);
                call->AddParam(QStringLiteral("NombreArc"), log.fileName);
                call->AddParam(QStringLiteral("TipoCargue"), tipo);
                if (aseguradora) {
                    call->AddParam(QStringLiteral("EntidadId"), int64_t(entidadId));
                    call->AddParam(QStringLiteral("ContratoId"), int64_t(contratoId));
                    // The contract replaced goes with the first chunk only.
                    call->AddParam(QStringLiteral("ContratoOt"), int64_t(bloque == 1 ? contratoOt : 0));
                    if (actAseguradora)
                        call->AddParam(QStringLiteral("ActAseguradora"), QStringLiteral("S"));
                }
                call->ExecuteUpdate();
                // The users of the chunk are the server's now: they count whatever happens
                // next, also when the list of its errors cannot be read.
                guardado = true;
                log.found = chunker.usersRead();
                log.loaded += int(call->getValueInt(QStringLiteral("Cargados"), false));
                log.refused += int(call->getValueInt(QStringLiteral("Errados"), false));
                call->getStream(erroresStream, QStringLiteral("Errores"));
            }
            log.addErrors(errores);
            if (chunker.size() > 0)
                pbCargue->setValue(int(chunk.endOffset * kProgresoMax / chunker.size()));
            pbCargue->repaint();
        }
    } catch (const AbortError&) {
        throw;
    } catch (const AppError& e) {
        // The chunks before this one are stored (this one too once the server took it): the
        // log says so, and where the load stopped.
        log.interrupted = (guardado ? QStringLiteral("CARGUE INTERRUMPIDO DESPUÉS DEL BLOQUE %1 (LÍNEAS %2-%3), "
                                                     "GUARDADO SIN EL DETALLE DE SUS ERRORES : %4")
                                    : QStringLiteral("CARGUE INTERRUMPIDO EN EL BLOQUE %1 (LÍNEAS %2-%3) : %4"))
                              .arg(bloque)
                              .arg(chunk.firstLine)
                              .arg(chunk.lastLine)
                              .arg(e.message());
        FLastLog = log.write(folder);
        DesktopService::instance().openDocument(FLastLog);
        throw;
    }
    FLastLog = log.write(folder);
    DesktopService::instance().openDocument(FLastLog);
}

QUORLA_REGISTER_FORM(TfrmBeneficiaryImportView);
