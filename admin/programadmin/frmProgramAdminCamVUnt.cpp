// "Generar Cambios de Versión": the server's list of the changes of a version saved as
// "Descargas/CambiosVersion/CV_<version>.txt" beside the program, then opened.
#include "admin/programadmin/dmProgramAdminUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/SafePath.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"

#include <QBuffer>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace {

class TfrmProgramAdminCamV : public TfrmBase {
public:
    explicit TfrmProgramAdminCamV(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmProgramAdminCamV"));
        setCaption(QStringLiteral("Generar Cambios de Versión"));
        auto* outer = new QVBoxLayout(this);
        pnForma = new QGroupBox(this);
        pnForma->setObjectName(QStringLiteral("pnForma"));
        auto* grid = new QGridLayout(pnForma);
        auto* label = new QLabel(QStringLiteral("Versión :"), pnForma);
        edVersion = new TextEdit(pnForma, QStringLiteral("edVersion"));
        edVersion->setCharCase(TEditCharCase::ecUpperCase);
        label->setBuddy(edVersion);
        grid->addWidget(label, 0, 0);
        grid->addWidget(edVersion, 0, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        btGenerar = new QPushButton(QStringLiteral("&Generar"), pnForma);
        btGenerar->setObjectName(QStringLiteral("btGenerar"));
        btCerrar = new QPushButton(QStringLiteral("Cerrar"), pnForma);
        btCerrar->setObjectName(QStringLiteral("btCerrar"));
        buttons->addWidget(btGenerar);
        buttons->addWidget(btCerrar);
        grid->addLayout(buttons, 1, 0, 1, 2);
        pnForma->setFixedSize(360, 110);
        outer->addWidget(pnForma);
        connect(btGenerar, &QPushButton::clicked, this, [this] { guarded([this] { btGenerarClick(); }); });
        connect(btCerrar, &QPushButton::clicked, this, [this] { Close(); });
    }

    void doCreateForm(StringList& AParams) override
    {
        TfrmBase::doCreateForm(AParams);
        dmLocal = new TdmProgramAdmin(this);
        if (TdmBase* dm = dmData())
            dmLocal->setConexion(*dm);
        if (!dmLocal->svrCont)
            throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
        ShowLikeForm(pnForma);
        setFocusCtl(edVersion);
    }

    void btGenerarClick()
    {
        const QString version = edVersion->text().trimmed();
        if (version.isEmpty())
            RaiseException(edVersion, QStringLiteral("No se ha especificado la Versión"));
        const QString folder = ProgramFolder::subFolder(QStringLiteral("Descargas")) + QStringLiteral("CambiosVersion");
        if (!QDir().mkpath(folder))
            throw FileError(QStringLiteral("No fue posible crear la carpeta ") + folder);
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GenerarCambiosVersion"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("VersionId"), version);
            call->getStream(buffer, QStringLiteral("Archivo"), true);
        }
        if (bytes.isEmpty())
            throw AppError(QStringLiteral("No se encontró registros para la Versión ") + version);
        // A typed version is one plain name inside the folder ("4.0/28" -> CV_4.0_28.txt).
        const QString fileName = folder + QStringLiteral("/CV_") + SafePath::plainName(version) + QStringLiteral(".txt");
        QSaveFile file(fileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            throw FileError(QStringLiteral("No fue posible guardar el archivo ") + fileName);
        DesktopService::instance().openDocument(fileName);
    }

    TdmProgramAdmin* dmLocal = nullptr;
    QGroupBox* pnForma = nullptr;
    TextEdit* edVersion = nullptr;
    QPushButton* btGenerar = nullptr;
    QPushButton* btCerrar = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmProgramAdminCamV);
