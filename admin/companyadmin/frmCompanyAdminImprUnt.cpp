// "Imprimir Contrato SAAS": the service contract of one company printed, previewed or
// designed in the layout "COMPANYADMINIMP", its record bound as "Contrato" alone. Every
// output first checks that the contract data is complete; the first missing item stops it
// with its message and the form stays open.
#include "admin/companyadmin/dmCompanyAdminUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QToolButton>

namespace {

const QString kContractLibrary = QString::fromLatin1(kCompanyAdminLibrary);

// The contract items that must be there, in the order they are checked.
struct ContractItem {
    const char* field;
    bool amount;   // an amount greater than 0; otherwise a text not empty
    const char* message;
};
const ContractItem kContractItems[] = {
    {"NombreRepr", false, "No se ha especificado el nombre del Representante Legal"},
    {"CedulaRepr", false, "No se ha especificado el número de documento del Representante Legal"},
    {"CiuCamaraCom", false, "No se ha especificado la ciudad de expedición de la cédula del representante legal"},
    {"NumeroNit", false, "No se ha especificado el número de nit de la empresa"},
    {"Funcionalidad", false, "No se ha especificado la funcionalidad contratada"},
    {"Usuarios", true, "No se ha especificado el número de usuarios simultaneos"},
    {"ValorMes", true, "No se ha especificado el valor mensual del servicio"},
};

class TfrmCompanyAdminImpr : public PrintOutputDialog {
public:
    explicit TfrmCompanyAdminImpr(QObject* AOwner = nullptr)
        : PrintOutputDialog(QStringLiteral(" Contrato "), QStringLiteral("Imprimir Documento"), AOwner)
    {
        setObjectName(QStringLiteral("frmCompanyAdminImpr"));
        setCaption(QStringLiteral("Imprimir Contrato SAAS"));
        lbNumeroNit = addHeader(QStringLiteral("Nit :"), QStringLiteral("lbNumeroNit"));
        lbNombreEmpr = addHeader(QStringLiteral("Nombre :"), QStringLiteral("lbNombreEmpr"));
        // The contract is checked before any output, and a refusal keeps the form open.
        for (Action* a : {acImprimir, acImprimirDoc, acPreliminar, acDiseno}) {
            const int tag = a->Tag();
            a->setExecuteHandler([this, tag](Action&) {
                checkContract();
                runOutput(tag);
            });
        }
    }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* session = dmData();
        if (!session)
            throw AppError(QStringLiteral("No hay una sesión activa para imprimir el contrato."));
        dmLocal = new TdmCompanyAdmin(this);
        dmPrint = new TdmPrint(this);
        dmLocal->setConexion(*session);
        if (!dmLocal->svrCont)
            throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
        dmPrint->setServerConn(session->svrConn(), session->getEmpresaId());
        checkDesignRight(kContractLibrary);
        const int empresaId = StrToInt(AParams.values(QStringLiteral("EmpresaId")));
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getEmpresaImpr"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("EmpresaId"), empresaId);
            call->getDataSet(dmLocal->tbEmpresa);
        }
        if (!dmLocal->tbEmpresa->Active() || dmLocal->tbEmpresa->IsEmpty())
            throw AppError(QString::fromUtf8("El servidor no devolvió los datos del contrato de la empresa %1").arg(empresaId));
        lbNumeroNit->setText(FormHelpers::fieldText(dmLocal->tbEmpresa, QStringLiteral("NumeroNit")));
        lbNombreEmpr->setText(FormHelpers::fieldText(dmLocal->tbEmpresa, QStringLiteral("NombreEmpr")));
        setFocusCtl(btImprimir);
    }

protected:
    void imprimir(int ATag) override
    {
        const PrintBinding binding{
            .code = QStringLiteral("COMPANYADMINIMP"),
            .datasets = {{.userName = QStringLiteral("Contrato"), .dataset = QStringLiteral("tbEmpresa")}}};
        runPrintBinding(*dmPrint, binding, [this](const QString& name) { return dmLocal->dataset(name); }, ATag,
                        sessionDesignOptions(*this, kContractLibrary));
    }

private:
    void checkContract() const
    {
        TClientDataSet* c = dmLocal->tbEmpresa;
        for (const ContractItem& r : kContractItems) {
            const QString name = QLatin1String(r.field);
            const bool missing = r.amount ? !(FormHelpers::fieldMoney(c, name) > Currency())
                                          : FormHelpers::fieldText(c, name).trimmed().isEmpty();
            if (missing)
                throw AppError(QString::fromUtf8(r.message));
        }
    }

    Label* lbNumeroNit = nullptr;
    Label* lbNombreEmpr = nullptr;
    TdmCompanyAdmin* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmCompanyAdminImpr);
