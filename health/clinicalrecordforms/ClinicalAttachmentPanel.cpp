#include "health/clinicalrecordforms/ClinicalAttachmentPanel.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/clinicalrecordforms/dmClinicalRecordFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/DataSource.h"
#include "platform/devices/DeviceError.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/ImageHolder.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CardView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/PageControl.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kSinEscaner = QStringLiteral("No se encontró un escaner instalado y listo para cargar un documento");
const QString kLibreria = QStringLiteral("CLINICALRECORDFORMS.BPL");
const QString kDialogo = QStringLiteral("TfrmClinicalRecordFormsScrn");

} // namespace

ClinicalAttachmentPanel::ClinicalAttachmentPanel(TfrmBase* AHost, ActionList& AActions, QWidget* AParent,
                                                 Attaching ARule)
    : QWidget(AParent), FHost(AHost), FRule(ARule)
{
    setObjectName(QStringLiteral("pnArchivos"));
    setMinimumHeight(100);
    dsArchivos = new TDataSource(QStringLiteral("dsArchivos"), this);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    pcArchivos = new PageControl(this, QStringLiteral("pcArchivos"));
    tsArchivos = pcArchivos->addSheet(QStringLiteral("tsArchivos"), QStringLiteral(" Archivos Adjuntos "));
    outer->addWidget(pcArchivos);
    auto* page = new QHBoxLayout(tsArchivos);
    page->setContentsMargins(2, 2, 2, 2);

    tvArchivos = new CardView(tsArchivos, QStringLiteral("tvArchivos"));
    tvArchivos->setCardSize(QSize(300, 28));
    tvArchivos->setFlow(QListView::TopToBottom);
    tvArchivos->setWrapping(false);
    tvArchivos->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tvArchivos->addCardField(QStringLiteral("NombreCalc"));
    tvArchivos->setDataSource(dsArchivos);
    tvArchivos->NoDataText = QStringLiteral("<No hay archivos para mostrar>");
    tvArchivos->OnDblClick = [this] { guarded([this] { tvArchivosCellDblClick(); }); };
    // Each card's icon: the session's picture named like its extension.
    tvArchivos->OnGetCardImage = [this](int row) {
        TdmBase* dm = FHost->dmData();
        DataSetModel* model = tvArchivos->sourceModel();
        const int column = model ? model->columnForField(QStringLiteral("Extension")) : -1;
        if (!dm || !dm->ilImages || column < 0)
            return QPixmap();
        const int image = FIconos.imageOf(model->index(row, column).data(Qt::EditRole));
        return image < 0 ? QPixmap() : dm->ilImages->pixmap(image);
    };
    page->addWidget(tvArchivos, 1);

    acArchivo = FormHelpers::addAction(AActions, AHost, QStringLiteral("acArchivo"), QStringLiteral("Adjuntar Archivo"),
                                       QStringLiteral("attach"));
    acImagen = FormHelpers::addAction(AActions, AHost, QStringLiteral("acImagen"),
                                      QStringLiteral("Imagen del Portapapeles"), QStringLiteral("paste"));
    acScanner = FormHelpers::addAction(AActions, AHost, QStringLiteral("acScanner"),
                                       QStringLiteral("Cargar desde Scanner"), QStringLiteral("scanner"));
    acArchivo->setExecuteHandler([this](Action&) { acArchivoExecute(); });
    acImagen->setExecuteHandler([this](Action&) { acImagenExecute(); });
    acScanner->setExecuteHandler([this](Action&) { acScannerExecute(); });
    acArchivo->setUpdateHandler([this](Action& a) { a.setEnabled(acArchivoEnabled()); });
    acScanner->setUpdateHandler([this](Action& a) { a.setEnabled(acArchivoEnabled()); });
    acImagen->setUpdateHandler([this](Action& a) { a.setEnabled(acImagenEnabled()); });

    pnAdjuntar = new QWidget(tsArchivos);
    pnAdjuntar->setObjectName(QStringLiteral("pnAdjuntar"));
    auto* buttons = new QVBoxLayout(pnAdjuntar);
    buttons->setContentsMargins(0, 0, 0, 0);
    auto button = [this, buttons](const char* name, Action* action) {
        auto* b = new QToolButton(pnAdjuntar);
        b->setObjectName(QString::fromLatin1(name));
        b->setDefaultAction(action);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(b);
        return b;
    };
    btArchivo = button("btArchivo", acArchivo);
    btImagen = button("btImagen", acImagen);
    btScanner = button("btScanner", acScanner);
    buttons->addStretch(1);
    page->addWidget(pnAdjuntar);
}

ClinicalAttachmentPanel::~ClinicalAttachmentPanel() = default;

void ClinicalAttachmentPanel::setRecord(TdmClinicalRecordForms* ADm, int AIngresoId, int ANovedadId,
                                        TRecOperation AOperation)
{
    FDm = ADm;
    FIngresoId = AIngresoId;
    FNovedadId = ANovedadId;
    FOperation = AOperation;
    // The session's pictures: the buttons', and an icon per extension on the cards.
    TdmBase* dm = FHost->dmData();
    FIconos.Clear();
    if (dm)
        FormHelpers::setActionImages(dm, {acArchivo, acImagen, acScanner});
    dsArchivos->SetDataSet(ADm ? ADm->tbArchivos : nullptr);
}

void ClinicalAttachmentPanel::setButtonsVisible(bool AVisible)
{
    pnAdjuntar->setVisible(AVisible);
}

bool ClinicalAttachmentPanel::acArchivoEnabled() const
{
    if (!FDm)
        return false;
    if (FOperation == rcAdd)
        return true;
    return FRule == Attaching::NewOrOpenEvent
           && FormHelpers::fieldText(FDm->tbNovedad, QStringLiteral("Estado")) == QLatin1String("AC");
}

bool ClinicalAttachmentPanel::acImagenEnabled() const
{
    bool picture = false;
    try {
        picture = ClipboardService::instance().hasImage();
    } catch (...) {
        return false;   // a clipboard that cannot be read offers nothing
    }
    return picture && acArchivoEnabled();
}

void ClinicalAttachmentPanel::acArchivoExecute()
{
    const QString path = MessageService::instance().getOpenFileName(QStringLiteral("Adjuntar Archivo"), QString(),
                                                                    QStringLiteral("Todos los Archivos (*.*)|*.*"));
    if (path.isEmpty() || !FDm)
        return;
    TClientDataSet* fila = FDm->tbTrabajo;
    {
        const bool enNovedad = FOperation != rcAdd;
        TTCPClientCall call(*FDm->svrCont, TdmClinicalRecordForms::attachMethod(enNovedad), QStringLiteral("THospital"));
        TdmClinicalRecordForms::addAttachTarget(call.client(), enNovedad, FIngresoId, FNovedadId, FArchivoId);
        const auto file = ServerFiles::attachFile(call.client(), path,
                                                  {.fileName = QStringLiteral("Nombre"),
                                                   .description = QStringLiteral("Descripcion"),
                                                   .size = QStringLiteral("Tamano")});
        fila->Close();
        call->getDataSet(fila);
    }
    if (!fila->Active() || fila->IsEmpty())
        return;
    // The list takes the server's row (its extension and size text computed as it posts).
    UpdateRecordCDS(fila, FDm->tbArchivos, rcAdd);
    addIcon(FormHelpers::fieldText(FDm->tbArchivos, QStringLiteral("Extension")));
    takeGroup();
}

void ClinicalAttachmentPanel::acImagenExecute()
{
    openImageDialog(nullptr);
}

void ClinicalAttachmentPanel::acScannerExecute()
{
    QStringList sources;
    try {
        sources = FScanner.sources();
    } catch (const DeviceError&) {
        ShowMessage(kSinEscaner);
        return;
    }
    if (sources.isEmpty() || !FScanner.chooseSource(FHost)) {
        ShowMessage(kSinEscaner);
        return;
    }
    // One page per scan; its error is shown with its reason.
    const std::optional<QImage> page = FScanner.acquireOne();
    if (page && !page->isNull())
        openImageDialog(&*page);
}

void ClinicalAttachmentPanel::openImageDialog(const QImage* AScanned)
{
    if (!FDm)
        return;
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("NovedadId=") + QString::number(FNovedadId),
                      QStringLiteral("ArchivoId=") + QString::number(FArchivoId)};
    ImageHolder picture(AScanned ? *AScanned : QImage());
    if (AScanned)
        params.addObject(QStringLiteral("Imagen"), &picture);
    QPointer<ClinicalAttachmentPanel> self(this);
    FormHelpers::showModalForm(*FHost, kLibreria, kDialogo, params, [self](StringList& results) {
        if (self)
            self->AdjuntoEditFinish(results);
    });
}

void ClinicalAttachmentPanel::AdjuntoEditFinish(StringList& AResults)
{
    if (!FDm || !TfrmBase::getClientDataSet(AResults, QStringLiteral("Archivo")))
        return;
    TfrmBase::UpdateRecordEdit(FDm->tbArchivos, AResults, QStringLiteral("Archivo"));
    addIcon(FormHelpers::fieldText(FDm->tbArchivos, QStringLiteral("Extension")));
    takeGroup();
}

void ClinicalAttachmentPanel::takeGroup()
{
    if (FOperation == rcAdd)
        FArchivoId = FormHelpers::fieldInt(FDm->tbArchivos, QStringLiteral("ArchivoId"));
}

void ClinicalAttachmentPanel::addIcon(const QString& AExtension)
{
    if (AExtension.isEmpty() || FIconos.indexOfValue(AExtension) >= 0)
        return;
    TdmBase* dm = FHost->dmData();
    FIconos.Add(QString(), AExtension, dm ? dm->getImageIndex(AExtension) : -1);
    tvArchivos->viewport()->update();
}

void ClinicalAttachmentPanel::procesarImgArchivos()
{
    if (!FDm || !FDm->tbArchivos->Active())
        return;
    TClientDataSet* rows = FDm->tbArchivos;
    rows->DisableControls();
    auto restore = FormHelpers::ScopeExit([rows] {
        rows->First();
        rows->EnableControls();
    });
    for (rows->First(); !rows->Eof(); rows->Next())
        addIcon(FormHelpers::fieldText(rows, QStringLiteral("Extension")));
}

QString ClinicalAttachmentPanel::tvArchivosCellDblClick()
{
    if (!FDm || !FDm->tbArchivos->Active() || FDm->tbArchivos->IsEmpty())
        return QString();
    TClientDataSet* rows = FDm->tbArchivos;
    TTCPClientCall call(*FDm->svrCont, QStringLiteral("getArchivoAdjunto"), QStringLiteral("TConsole"));
    call->AddParam(QStringLiteral("ArchivoId"), FormHelpers::fieldInt(rows, QStringLiteral("ArchivoId")));
    call->AddParam(QStringLiteral("ItemId"), FormHelpers::fieldInt(rows, QStringLiteral("ItemId")));
    return ServerFiles::downloadToTemp(call.client(), FormHelpers::fieldText(rows, QStringLiteral("NombreArc")),
                                       QStringLiteral("Archivo"), true);
}
