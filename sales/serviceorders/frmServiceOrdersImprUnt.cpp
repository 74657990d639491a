// "Imprimir Contrato": one contract printed, previewed or designed in the layout of its
// billing template ("SERVICEORDERS" and the template's id), or in the default layout the
// printing library names when the template has none.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "sales/serviceorders/dmServiceOrdersUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

namespace {

class TfrmServiceOrdersImpr : public PrintOutputDialog {
public:
    explicit TfrmServiceOrdersImpr(QObject* AOwner = nullptr)
        : PrintOutputDialog(QStringLiteral(" Contrato "), QStringLiteral("Imprimir Documento"), AOwner)
    {
        setObjectName(QStringLiteral("frmServiceOrdersImpr"));
        setCaption(QStringLiteral("Imprimir Contrato"));
        lbContratoNro = addHeader(QStringLiteral("Contrato :"), QStringLiteral("lbContratoNro"));
        lbNombreTerc = addHeader(QStringLiteral("Nombre :"), QStringLiteral("lbNombreTerc"));
    }

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = new TdmServiceOrders(this);
        dmPrint = new TdmPrint(this);
        TdmBase* session = dmData();
        if (!session)
            return;
        dmLocal->setConexion(*session);
        if (!dmLocal->svrCont)
            throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
        dmPrint->setServerConn(session->svrConn(), session->sessionInt(QStringLiteral("EmpresaId")));
        checkDesignRight(kServiceOrdersLibrary);
        FContratoId = AParams.values(QStringLiteral("ContratoId")).trimmed().toInt();
        FItemId = AParams.values(QStringLiteral("ItemId")).trimmed().toInt();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getContratoImpr"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("ContratoId"), FContratoId);
            call->AddParam(QStringLiteral("ItemId"), FItemId);
            call->getDataSet(dmLocal->tbContrato);
            call->getDataSet(dmLocal->tbProducto, nullptr, QStringLiteral("Producto"), false);
        }
        // Only the contract this reply brings is printed: never a blank one.
        if (!dmLocal->tbContrato->Active() || dmLocal->tbContrato->IsEmpty())
            throw AppError(QStringLiteral("El servidor no devolvió el contrato %1.").arg(FContratoId));
        lbContratoNro->setText(FormHelpers::fieldText(dmLocal->tbContrato, QStringLiteral("ContratoNro")));
        lbNombreTerc->setText(FormHelpers::fieldText(dmLocal->tbContrato, QStringLiteral("NombreTerc")));
    }

protected:
    void imprimir(int ATag) override
    {
        // Each billing template has its own layout of the contract.
        const PrintBinding binding{
            .code = QStringLiteral("SERVICEORDERS") +
                    QString::number(FormHelpers::fieldInt(dmLocal->tbContrato, QStringLiteral("PlantillaId"))),
            .defaultCode = QStringLiteral("SERVICEORDERSCONT"),
            .datasets = {{.userName = QStringLiteral("Contrato"), .dataset = QStringLiteral("tbContrato"),
                          .slot = QStringLiteral("dbDatos1")}}};
        bindPrintBinding(*dmPrint, binding, [this](const QString& name) { return dmLocal->dataset(name); });
        // The lines ride in the second slot, which the report's list leaves out.
        dmPrint->dbDatos2->setUserName(QStringLiteral("Producto"));
        dmPrint->dbDatos2->setDataSet(dmLocal->tbProducto);
        RunPrintAction(*dmPrint, ATag, sessionDesignOptions(*this, kServiceOrdersLibrary));
    }

private:
    Label* lbContratoNro = nullptr;
    Label* lbNombreTerc = nullptr;
    TdmServiceOrders* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    int FContratoId = 0;
    int FItemId = 0;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmServiceOrdersImpr);
