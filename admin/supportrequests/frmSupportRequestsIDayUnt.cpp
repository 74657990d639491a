// "Imprimir Acta": a meeting minute printed, previewed, designed or mailed as a PDF,
// with its lines, participants and commitments; each participant's signature is fetched
// by the report's function CargarFirmaActa.
#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QBuffer>
#include <QImage>
#include <QToolButton>

namespace {
namespace minutePrint {

const QString kCaption = QStringLiteral("Imprimir Acta");

// The design and the slots it reads each dataset from, added in this order.
const PrintBinding kActa{.code = "SUPPORTREQUESTSADAY",
                         .datasets = {{.userName = "Empresa", .dataset = "tbEmpresa", .slot = "dbEmpresa"},
                                      {.userName = "Documento", .dataset = "tbRegistro", .slot = "dbDatos1"},
                                      {.userName = "Detalle", .dataset = "tbAvances", .slot = "dbDatos2"},
                                      {.userName = "Personas", .dataset = "tbEtapa", .slot = "dbDatos7"},
                                      {.userName = "Compromisos", .dataset = "tbPlanes", .slot = "dbDatos4"}}};

class TfrmSupportRequestsIDay : public PrintOutputDialog {
public:
    explicit TfrmSupportRequestsIDay(QObject* AOwner = nullptr) : PrintOutputDialog(kCaption, kCaption, AOwner)
    {
        setObjectName(QStringLiteral("frmSupportRequestsIDay"));
        setCaption(kCaption);
        lbActaId = addHeader(QStringLiteral("Acta :"), QStringLiteral("lbActaId"));
        lbDescripcion = addHeader(QStringLiteral("Descripción :"), QStringLiteral("lbDescripcion"));
        addMailItem(QStringLiteral("Enviar x Correo Electrónico"));
        closeAfterMail = true;
    }

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = new TdmSupportRequests(this);
        dmPrint = new TdmPrint(this);
        // The report's own functions first; the rest go to the handler it had.
        report::Report* informe = dmPrint->frInforme;
        FAnterior = informe->OnUserFunction;
        informe->OnUserFunction = [this](const QString& AName, const QVariantList& AArgs) -> QVariant {
            if (AName.compare(QLatin1String("CARGARFIRMAACTA"), Qt::CaseInsensitive) == 0)
                return CargarFirmaActa(AArgs);
            return FAnterior ? FAnterior(AName, AArgs) : QVariant();
        };
        informe->addFunction(QStringLiteral("function CargarFirmaActa(Imagen : TfrxPictureView; ItemId : Integer = 0): Boolean"),
                             QStringLiteral("Talvex"),
                             QStringLiteral("Carga la firma del participante en una reunión (acta)"));
        TdmBase* session = dmData();
        dmLocal->setConexion(*session);
        if (!dmLocal->svrCont)
            throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
        dmPrint->setServerConn(session->svrConn(), session->getEmpresaId());
        checkDesignRight(kSupportRequestsLibrary);
        FActaId = StrToIntDef(AParams.values(QStringLiteral("ActaId")), 0);
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDetalleActaImpr"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("ActaId"), FActaId);
            call->getDataSet(dmLocal->tbAvances);
            call->getDataSet(dmLocal->tbRegistro, nullptr, QStringLiteral("Acta"), false);
            call->getDataSet(dmLocal->tbEtapa, nullptr, QStringLiteral("Personas"), false);
            call->getDataSet(dmLocal->tbPlanes, nullptr, QStringLiteral("Compromisos"), false);
            call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        }
        lbActaId->setText(campo("ActaId"));
        lbDescripcion->setText(campo("Descripcion"));
        setFocusCtl(btImprimir);
    }

    // The participant's signature (the second argument) into the picture named by the
    // first; a signature that cannot be fetched is told and the report goes on without it.
    QVariant CargarFirmaActa(const QVariantList& AArgs)
    {
        const QString imagen = AArgs.value(0).toString();
        const int itemId = AArgs.value(1).toInt();
        try {
            QBuffer firma;
            firma.open(QIODevice::ReadWrite);
            {
                TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFirmaActa"), QStringLiteral("TConsole"));
                call->AddParam(QStringLiteral("ActaId"), FActaId);
                call->AddParam(QStringLiteral("ItemId"), itemId);
                call->getStream(firma, QStringLiteral("Firma"), true);
            }
            QImage picture;
            picture.loadFromData(firma.data());
            dmPrint->frInforme->setPicture(imagen, picture);
            return !picture.isNull();
        } catch (const std::exception& e) {
            FFirmaFallida = true;
            const auto* app = dynamic_cast<const AppError*>(&e);
            MessageService::instance().showMessage(app ? app->message() : QString::fromUtf8(e.what()));
            return false;
        }
    }

    Label* lbActaId = nullptr;
    Label* lbDescripcion = nullptr;
    TdmSupportRequests* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;

protected:
    void imprimir(int ATag) override
    {
        const auto datasetOf = [this](const QString& AName) { return dmLocal->dataset(AName); };
        if (ATag == 3) {
            enviarCorreo(datasetOf);
            return;
        }
        runPrintBinding(*dmPrint, kActa, datasetOf, ATag, sessionDesignOptions(*this, kSupportRequestsLibrary));
    }

private:
    QString campo(const char* AField) const
    {
        TClientDataSet* acta = dmLocal->tbRegistro;
        const TField* f = acta->Active() && !acta->IsEmpty() ? acta->FindField(QString::fromLatin1(AField)) : nullptr;
        return f ? f->AsString() : QString();
    }

    // The minute as a PDF made in memory, handed to the server, which mails it.
    void enviarCorreo(const std::function<TClientDataSet*(const QString&)>& ADatasetOf)
    {
        bindPrintBinding(*dmPrint, kActa, ADatasetOf);
        report::Report& informe = *dmPrint->frInforme;
        FFirmaFallida = false;
        if (!informe.prepare())
            throw AppError(informe.errors().join(QLatin1Char('\n')));
        // A signature that could not be fetched (told as it failed) leaves the minute
        // incomplete: it is mailed so only when the user says so; otherwise nothing is sent
        // and the dialog stays open.
        if (FFirmaFallida
            && MessageService::instance().messageDlg(QStringLiteral("No fue posible cargar todas las firmas del acta. "
                                                                    "¿Desea enviar el acta por correo sin ellas?"),
                                                     mtConfirmation, mbYes | mbNo, mbNo)
                   != mrYes)
            Abort();
        QBuffer pdf;
        pdf.open(QIODevice::ReadWrite);
        informe.exportPdf(pdf);
        pdf.seek(0);
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("NotificarActaCorreo"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("ActaId"), FActaId);
        call->AddParam(QStringLiteral("Archivo"), &pdf);
        call->ExecuteUpdate();
    }

    std::function<QVariant(const QString&, const QVariantList&)> FAnterior;
    int FActaId = 0;
    bool FFirmaFallida = false;   // a signature of the minute being prepared could not be fetched
};

} // namespace minutePrint
} // namespace

using minutePrint::TfrmSupportRequestsIDay;
QUORLA_REGISTER_FORM(TfrmSupportRequestsIDay);
