#include "health/patientadmission/frmPatientAdmissionArchUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/devices/DeviceError.h"
#include "platform/devices/ScannerSelection.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/ImageHolder.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

using FormHelpers::fieldInt;
using FormHelpers::fieldText;
using namespace PatientAdmissionRights;

TfrmBase* newTfrmPatientAdmissionArch(QObject* AOwner) { return new TfrmPatientAdmissionArch(AOwner); }

namespace {

const QString kSinEscaner = QStringLiteral("No se encontró un escaner instalado y listo para cargar un documento");
const QString kRetirar = QStringLiteral("Retirar de la historia clínica, el archivo seleccionado?");

const struct {
    const char* field;
    const char* caption;
    const char* format;
    int width;
} kColumnas[] = {
    {"NombreArc", "Nombre del Archivo", "", 220}, {"Descripcion", "Descripción", "", 260},
    {"ClasificaId", "Clasificación", "", 100},    {"NombreUsr", "Cargado por", "", 160},
    {"FechaIng", "Fecha Cargue", "dd/mm/yyyy hh:nn", 110}, {"Tamano", "Tamaño", "#,##0", 80},
};

} // namespace

TfrmPatientAdmissionArch::TfrmPatientAdmissionArch(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionArch"));
    setCaption(QStringLiteral("Archivos Adjuntos"));
    resize(900, 500);
    dsArchivos = new TDataSource(QStringLiteral("dsArchivos"), this);

    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    acArchivo = FormHelpers::addAction(*acManager, this, QStringLiteral("acArchivo"), QStringLiteral("Adjuntar Archivo"),
                                       QStringLiteral("attach"), 0);
    acImagen = FormHelpers::addAction(*acManager, this, QStringLiteral("acImagen"),
                                      QStringLiteral("Imagen del Portapapeles"), QStringLiteral("paste"));
    acScanner = FormHelpers::addAction(*acManager, this, QStringLiteral("acScanner"),
                                       QStringLiteral("Cargar desde Scanner"), QStringLiteral("scanner"));
    acEditarArc = FormHelpers::addAction(*acManager, this, QStringLiteral("acEditarArc"),
                                         QStringLiteral("Editar Descripción"), QStringLiteral("edit"));
    acEliminar = FormHelpers::addAction(*acManager, this, QStringLiteral("acEliminar"), QStringLiteral("Eliminar"),
                                        QStringLiteral("delete"));
    acArchivo->setExecuteHandler([this](Action&) { acArchivoExecute(); });
    acImagen->setExecuteHandler([this](Action&) { acImagenExecute(); });
    acScanner->setExecuteHandler([this](Action&) { acScannerExecute(); });
    acEditarArc->setExecuteHandler([this](Action&) { acEditarArcExecute(); });
    acEliminar->setExecuteHandler([this](Action&) { acEliminarExecute(); });
    for (Action* a : {acArchivo, acScanner})
        a->setUpdateHandler([](Action& act) { act.setEnabled(act.hasExecuteHandler()); });
    acImagen->setUpdateHandler([this](Action& a) { a.setEnabled(acImagenEnabled()); });
    acEditarArc->setUpdateHandler([this](Action& a) { a.setEnabled(hasRow()); });
    acEliminar->setUpdateHandler([this](Action& a) { a.setEnabled(acEliminarEnabled()); });

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(2, 2, 2, 2);
    mnAtencion = new ToolBar(this, QStringLiteral("mnAtencion"));
    mnAtencion->setWindowTitle(QStringLiteral("Atención"));
    for (Action* a : {acArchivo, acImagen, acScanner, acEditarArc, acEliminar}) {
        if (a == acEditarArc || a == acEliminar)
            mnAtencion->addSeparator();
        QToolButton* b = mnAtencion->addActionButton(a);
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    root->addWidget(mnAtencion);

    tvArchivo = new GridView(this, QStringLiteral("tvArchivo"));
    GridColumn* icono = tvArchivo->addColumn(QStringLiteral("tvArchivoExtension"), QStringLiteral("Extension"),
                                             QString(), 60);
    icono->Kind = GridCellKind::ImageCombo;
    for (const auto& c : kColumnas) {
        GridColumn* col = tvArchivo->addColumn(QStringLiteral("tvArchivo") + QString::fromLatin1(c.field),
                                               QString::fromLatin1(c.field), QString::fromUtf8(c.caption), c.width);
        col->DisplayFormat = QString::fromLatin1(c.format);
    }
    for (int i = 0; i < tvArchivo->ColumnCount(); ++i)
        tvArchivo->Columns(i)->Options.Editing = false;
    tvArchivo->OnDblClick = [this] { guarded([this] { tvArchivoCellDblClick(); }); };
    root->addWidget(tvArchivo, 1);
}

TfrmPatientAdmissionArch::~TfrmPatientAdmissionArch()
{
    tvArchivo->setDataSource(nullptr);
    dsArchivos->SetDataSet(nullptr);
}

void TfrmPatientAdmissionArch::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir los Archivos Adjuntos."));
    setGridParams(tvArchivo);
    GridColumn* icono = tvArchivo->columnByName(QStringLiteral("tvArchivoExtension"));
    icono->Images = dm->ilImages;
    FormHelpers::setActionImages(dm, *acManager);

    const QString ingreso = AParams.values(QStringLiteral("IngresoId")).trimmed();
    const QString novedad = AParams.values(QStringLiteral("NovedadId")).trimmed();
    FIngresoId = ingreso.isEmpty() ? 0 : ingreso.toInt();
    FNovedadId = novedad.isEmpty() ? 1 : novedad.toInt();

    dmLocal = new TdmPatientAdmission(this);
    dmLocal->setConexion(*dm, false);
    // Without "ADJ" nothing is attached, without "ELM" nothing removed; "EAT" removes
    // what other users attached.
    static const SpecList<PermissionGate> gates = {
        {.rule = rule(Opcion::ADJ),
         .withheld = ActionSet(0, {QStringLiteral("acArchivo"), QStringLiteral("acImagen"), QStringLiteral("acScanner")})},
        {.rule = rule(Opcion::ELM), .withheld = ActionSet(0, {QStringLiteral("acEliminar")})},
    };
    applyGates(*acManager, gates, *dm);
    FEliminarOtr = dm->getPermiso(kPrograma, Opcion::EAT);
    FUsuarioId = dm->svrParams().values(QStringLiteral("UsuarioId")).trimmed().toInt();

    {
        TTCPClient& cn = *dmLocal->svrCont;
        FormHelpers::ScopeExit close([&cn] { cn.CloseConexion(); });
        TTCPClientCall call(cn, QStringLiteral("getArchivosIngreso"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->getDataSet(dmLocal->tbArchivos, dmLocal->tbArchivosFld, QStringLiteral("result"), true, true);
        call->getDataSet(dmLocal->tbIngreso, dmLocal->tbIngresoFld, QStringLiteral("Ingreso"), false, true);
    }
    procesarImgArchivos();
    dsArchivos->SetDataSet(dmLocal->tbArchivos);
    tvArchivo->setDataSource(dsArchivos);
    acManager->updateNow();
    setFocusCtl(tvArchivo);
}

void TfrmPatientAdmissionArch::doDestroyFrm(StringList& AParams)
{
    Twain.reset();
    TfrmBase::doDestroyFrm(AParams);
}

bool TfrmPatientAdmissionArch::hasRow() const
{
    return dmLocal && dmLocal->tbArchivos->Active() && !dmLocal->tbArchivos->IsEmpty()
           && tvArchivo->isFocusedRowDataRow();
}

bool TfrmPatientAdmissionArch::acImagenEnabled() const
{
    if (!acImagen->hasExecuteHandler())
        return false;
    try {
        return ClipboardService::instance().hasImage();
    } catch (...) {
        return false;   // a clipboard that cannot be read offers nothing
    }
}

bool TfrmPatientAdmissionArch::acEliminarEnabled() const
{
    return acEliminar->hasExecuteHandler() && hasRow()
           && (FEliminarOtr || fieldInt(dmLocal->tbArchivos, QStringLiteral("CreadoId")) == FUsuarioId);
}

void TfrmPatientAdmissionArch::addIcon(const QString& AExtension)
{
    GridColumn* icono = tvArchivo->columnByName(QStringLiteral("tvArchivoExtension"));
    if (AExtension.isEmpty() || icono->ImageItems.indexOfValue(AExtension) >= 0)
        return;
    TdmBase* dm = dmData();
    icono->ImageItems.Add(AExtension, AExtension, dm ? dm->getImageIndex(AExtension) : -1);
    tvArchivo->refresh();
}

void TfrmPatientAdmissionArch::procesarImgArchivos()
{
    TClientDataSet* rows = dmLocal->tbArchivos;
    if (!rows->Active())
        return;
    rows->DisableControls();
    FormHelpers::ScopeExit restore([rows] {
        rows->First();
        rows->EnableControls();
    });
    for (rows->First(); !rows->Eof(); rows->Next())
        addIcon(fieldText(rows, QStringLiteral("Extension")));
}

void TfrmPatientAdmissionArch::acArchivoExecute()
{
    const QStringList files = MessageService::instance().getOpenFileNames(
        QStringLiteral("Adjuntar Archivo"), QString(), QStringLiteral("Todos los Archivos (*.*)|*.*"));
    if (files.isEmpty())
        return;
    TTCPClient& cn = *dmLocal->svrCont;
    FormHelpers::ScopeExit close([&cn] { cn.CloseConexion(); });
    TClientDataSet* fila = dmLocal->tbTrabajo;
    QPointer<TfrmPatientAdmissionArch> self(this);
    // One call per file, each followed by its description; a failure stops the rest.
    for (const QString& path : files) {
        {
            TTCPClientCall call(cn, QStringLiteral("AdjuntarArchivoNovedad"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
            call->AddParam(QStringLiteral("Operacion"), QString::number(acArchivo->Tag()));
            const auto file = ServerFiles::attachFile(call.client(), path,
                                                      {.fileName = QStringLiteral("Nombre"),
                                                       .description = QStringLiteral("Descripcion"),
                                                       .size = QStringLiteral("Tamano")});
            fila->Close();
            call->getDataSet(fila, nullptr, QStringLiteral("result"), true);
        }
        if (!fila->Active() || fila->IsEmpty())
            continue;
        TdmPatientAdmission::openLike(*dmLocal->tbArchivos, fila, dmLocal->tbArchivosFld);
        UpdateRecordCDS(fila, dmLocal->tbArchivos, rcAdd);
        addIcon(fieldText(dmLocal->tbArchivos, QStringLiteral("Extension")));
        acManager->updateNow();
        editDescription();
        if (!self)
            return;
    }
}

void TfrmPatientAdmissionArch::acEditarArcExecute()
{
    if (hasRow())
        editDescription();
}

void TfrmPatientAdmissionArch::editDescription()
{
    TClientDataSet* rows = dmLocal->tbArchivos;
    StringList params{QStringLiteral("ArchivoId=") + QString::number(fieldInt(rows, QStringLiteral("ArchivoId"))),
                      QStringLiteral("ItemId=") + QString::number(fieldInt(rows, QStringLiteral("ItemId")))};
    QPointer<TfrmPatientAdmissionArch> self(this);
    FormHelpers::showModalForm(*this, QStringLiteral("SUPPORTREQUESTS.BPL"), QStringLiteral("TfrmSupportRequestsArch"),
                               params, [self](StringList& results) {
                                   if (!self || !getClientDataSet(results, QStringLiteral("Archivo")))
                                       return;
                                   UpdateRecordEdit(self->dmLocal->tbArchivos, results, QStringLiteral("Archivo"),
                                                    getRecOperation(results));
                                   self->tvArchivo->refresh();
                               });
}

void TfrmPatientAdmissionArch::acEliminarExecute()
{
    if (!acEliminarEnabled())
        return;
    if (MessageService::instance().messageDlg(kRetirar, mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    TClientDataSet* rows = dmLocal->tbArchivos;
    TTCPClient& cn = *dmLocal->svrCont;
    FormHelpers::ScopeExit close([&cn] { cn.CloseConexion(); });
    {
        TTCPClientCall call(cn, QStringLiteral("EliminarArchivoNovedad"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("ArchivoId"), fieldInt(rows, QStringLiteral("ArchivoId")));
        call->AddParam(QStringLiteral("ItemId"), fieldInt(rows, QStringLiteral("ItemId")));
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    rows->Delete();
    acManager->updateNow();
}

QString TfrmPatientAdmissionArch::tvArchivoCellDblClick()
{
    if (!hasRow())
        return QString();
    TClientDataSet* rows = dmLocal->tbArchivos;
    TTCPClient& cn = *dmLocal->svrCont;
    FormHelpers::ScopeExit close([&cn] { cn.CloseConexion(); });
    TTCPClientCall call(cn, QStringLiteral("getArchivoAdjunto"), QStringLiteral("TConsole"));
    call->AddParam(QStringLiteral("ArchivoId"), fieldInt(rows, QStringLiteral("ArchivoId")));
    call->AddParam(QStringLiteral("ItemId"), fieldInt(rows, QStringLiteral("ItemId")));
    return ServerFiles::downloadToTemp(call.client(), fieldText(rows, QStringLiteral("NombreArc")),
                                       QStringLiteral("Archivo"), true);
}

void TfrmPatientAdmissionArch::acImagenExecute()
{
    openImageDialog(nullptr);
}

void TfrmPatientAdmissionArch::acScannerExecute()
{
    if (!Twain)
        Twain = std::make_unique<ScannerSelection>();
    QStringList sources;
    try {
        sources = Twain->sources();
    } catch (const DeviceError&) {
        ShowMessage(kSinEscaner);
        return;
    }
    if (sources.isEmpty())
        return;   // no source: nothing to say
    if (!Twain->chooseSource(this)) {
        ShowMessage(kSinEscaner);
        return;
    }
    // One page per scan; a failing scan shows its reason.
    const std::optional<QImage> page = Twain->acquireOne();
    if (page && !page->isNull())
        TwainTwainAcquire(*page);
}

void TfrmPatientAdmissionArch::TwainTwainAcquire(const QImage& APage)
{
    try {
        openImageDialog(&APage);
    } catch (const std::exception& e) {
        MessageService::instance().messageDlg(QString::fromUtf8(e.what()), mtError, mbOK);
    }
}

void TfrmPatientAdmissionArch::openImageDialog(const QImage* AScanned)
{
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("NovedadId=") + QString::number(FNovedadId)};
    ImageHolder picture(AScanned ? *AScanned : QImage());
    if (AScanned)
        params.addObject(QStringLiteral("Imagen"), &picture);
    QPointer<TfrmPatientAdmissionArch> self(this);
    FormHelpers::showModalForm(*this, QStringLiteral("CLINICALRECORDFORMS.BPL"),
                               QStringLiteral("TfrmClinicalRecordFormsScrn"), params, [self](StringList& results) {
                                   if (!self || !getClientDataSet(results, QStringLiteral("Archivo")))
                                       return;
                                   TClientDataSet* rows = self->dmLocal->tbArchivos;
                                   TdmPatientAdmission::openLike(*rows, getClientDataSet(results, QStringLiteral("Archivo")),
                                                                  self->dmLocal->tbArchivosFld);
                                   UpdateRecordEdit(rows, results, QStringLiteral("Archivo"), getRecOperation(results));
                                   self->addIcon(fieldText(rows, QStringLiteral("Extension")));
                                   self->acManager->updateNow();
                               });
}
