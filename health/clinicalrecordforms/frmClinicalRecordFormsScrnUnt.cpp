#include "health/clinicalrecordforms/frmClinicalRecordFormsScrnUnt.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/clinicalrecordforms/JpegPicture.h"
#include "health/clinicalrecordforms/dmClinicalRecordFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/ImageHolder.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QBuffer>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

TfrmBase* newTfrmClinicalRecordFormsScrn(QObject* AOwner) { return new TfrmClinicalRecordFormsScrn(AOwner); }

namespace {
const QString kCalidad = QStringLiteral("tbCalidad");
const QString kPosition = QStringLiteral("Position");
} // namespace

TfrmClinicalRecordFormsScrn::TfrmClinicalRecordFormsScrn(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmClinicalRecordFormsScrn"));
    setFormClassName(QStringLiteral("TfrmClinicalRecordFormsScrn"));
    setCaption(QStringLiteral("Imagen"));
    resize(640, 720);

    auto* root = new QVBoxLayout(this);
    pcImagen = new PageControl(this, QStringLiteral("pcImagen"));
    tsImagen = pcImagen->addSheet(QStringLiteral("tsImagen"), QStringLiteral(" Imagen  "));
    auto* page = new QVBoxLayout(tsImagen);
    imImagen = new ImageBox(tsImagen, QStringLiteral("imImagen"));
    imImagen->setAlignment(Qt::AlignCenter);
    imImagen->setMinimumSize(200, 200);
    page->addWidget(imImagen, 1);
    root->addWidget(pcImagen, 1);

    auto* datos = new QFormLayout();
    edArchivo = new TextEdit(this, QStringLiteral("edArchivo"));
    mDescripcion = new Memo(this, QStringLiteral("mDescripcion"));
    mDescripcion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mDescripcion->setFixedHeight(70);
    lbTamano = new Label(QStringLiteral("0 KB"), this, QStringLiteral("lbTamano"));
    tbCalidad = new QSlider(Qt::Horizontal, this);
    tbCalidad->setObjectName(kCalidad);
    tbCalidad->setRange(JpegPicture::kMinQuality, JpegPicture::kMaxQuality);
    tbCalidad->setTickInterval(5);
    tbCalidad->setTickPosition(QSlider::TicksBelow);
    tbCalidad->setSingleStep(5);
    tbCalidad->setPageStep(5);
    tbCalidad->setValue(JpegPicture::kDefaultQuality);
    // The size is measured only where the bar comes to rest: each measure encodes the
    // whole picture.
    tbCalidad->setTracking(false);
    datos->addRow(new Label(QStringLiteral("Nombre Imagen :"), this, QStringLiteral("lbArchivo")), edArchivo);
    datos->addRow(new Label(QStringLiteral("Descripción :"), this, QStringLiteral("lbDescripcion")), mDescripcion);
    auto* tamano = new QHBoxLayout();
    tamano->addWidget(lbTamano, 1);
    tamano->addWidget(tbCalidad, 2);
    datos->addRow(new Label(QStringLiteral("Tamaño Imagen :"), this, QStringLiteral("lbTamanoCap")), tamano);
    root->addLayout(datos);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    btAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    btAceptar->setObjectName(QStringLiteral("btAceptar"));
    btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btCancelar->setObjectName(QStringLiteral("btCancelar"));
    btCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
    buttons->addWidget(btAceptar);
    buttons->addWidget(btCancelar);
    root->addLayout(buttons);

    connect(tbCalidad, &QSlider::valueChanged, this, [this] { guarded([this] { tbCalidadChange(); }); });
    connect(tbCalidad, &QSlider::sliderMoved, this,
            [this](int v) { tbCalidad->setToolTip(QString::number(v)); });
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    connect(btCancelar, &QPushButton::clicked, this, [this] { Close(mrCancel); });
}

TfrmClinicalRecordFormsScrn::~TfrmClinicalRecordFormsScrn() = default;

void TfrmClinicalRecordFormsScrn::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmClinicalRecordForms(this);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    dmLocal->setConexion(*dm);
    auto number = [&](const char* name) { return AParams.values(QString::fromLatin1(name)).trimmed().toInt(); };
    FArchivoId = number("ArchivoId");
    FIngresoId = number("IngresoId");
    FNovedadId = number("NovedadId");
    edArchivo->setText(QStringLiteral("Imagen"));

    const int line = AParams.indexOf(QStringLiteral("Imagen"));
    if (const QImage* scanned = line >= 0 ? ImageHolder::of(AParams.objects(line)) : nullptr)
        FImagen = *scanned;
    else if (ClipboardService::instance().hasImage())
        FImagen = ClipboardService::instance().image();
    if (!FImagen.isNull())
        imImagen->showPicture(QPixmap::fromImage(FImagen));

    const QSignalBlocker quiet(tbCalidad);
    tbCalidad->setValue(JpegPicture::storedQuality(ReadFromRegister(kCalidad, kPosition)));
    tbCalidad->setToolTip(QString::number(tbCalidad->value()));
    tbCalidadChange();
}

void TfrmClinicalRecordFormsScrn::tbCalidadChange()
{
    tbCalidad->setToolTip(QString::number(tbCalidad->value()));
    if (FImagen.isNull()) {
        lbTamano->setText(QStringLiteral("0 KB"));
        return;
    }
    lbTamano->setText(JpegPicture::sizeText(JpegPicture::encode(FImagen, tbCalidad->value()).size(), FImagen));
}

void TfrmClinicalRecordFormsScrn::btAceptarClick()
{
    if (FImagen.isNull())
        throw AppError(QStringLiteral("No hay una imagen para adjuntar"));
    const QString nombre = JpegPicture::uploadName(edArchivo->text());
    if (nombre.isEmpty())
        RaiseException(edArchivo, QStringLiteral("No se ha especificado el nombre de la imagen"));
    const int calidad = tbCalidad->value();
    QByteArray bytes = JpegPicture::encode(FImagen, calidad);
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    TClientDataSet* archivo = dmLocal->tbTrabajo;
    {
        const bool enNovedad = FNovedadId != 0;
        TTCPClientCall call(*dmLocal->svrCont, TdmClinicalRecordForms::attachMethod(enNovedad), QStringLiteral("THospital"));
        TdmClinicalRecordForms::addAttachTarget(call.client(), enNovedad, FIngresoId, FNovedadId, FArchivoId);
        call->AddParam(QStringLiteral("Archivo"), &stream);
        call->AddParam(QStringLiteral("Nombre"), nombre);
        call->AddParam(QStringLiteral("Descripcion"), mDescripcion->Text());
        call->AddParam(QStringLiteral("Tamano"), int64_t(bytes.size()));
        archivo->Close();
        call->getDataSet(archivo);
    }
    AddResultParam(QStringLiteral("Archivo"), static_cast<QObject*>(archivo), true);
    AddResultParam(QStringLiteral("Operacion"), 0);
    SaveToRegister(kCalidad, kPosition, QString::number(calidad));
    // Stored: an opener that fails to take it never holds it open to be attached again.
    CloseSaved(mrOk);
}
