// "Imprimir Etiqueta": the labels of the assets the register hands over as "Activos"
// (its own rows, freed by it once this dialog closes), printed with the design
// "FIXEDASSETSBARR" beside the company's data. What a label shows (code, name, the bar
// code of CodigoAlt) is the design's; the form binds the two datasets. Printing closes
// the dialog, the preview keeps it for a later print, and the designer needs "DSG" on
// the module as every other designer.
#include "assets/fixedassets/dmFixedAssetsUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QPointer>
#include <QToolButton>

namespace {

const PrintBinding kEtiquetas{.code = QStringLiteral("FIXEDASSETSBARR"),
                              .datasets = {{.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                                           {.userName = QStringLiteral("Activo"), .dataset = QStringLiteral("Activos")}}};

class TfrmFixedAssetsIBar : public PrintOutputDialog {
public:
    explicit TfrmFixedAssetsIBar(QObject* AOwner = nullptr)
        : PrintOutputDialog(QStringLiteral(" Activo "), QStringLiteral("Imprimir Documento"), AOwner)
    {
        setObjectName(QStringLiteral("frmFixedAssetsIBar"));
        setCaption(QStringLiteral("Imprimir Etiqueta"));
        lbCodigoAct = addHeader(QStringLiteral("Código :"), QStringLiteral("lbCodigoAct"));
        lbNombreAct = addHeader(QStringLiteral("Nombre :"), QStringLiteral("lbNombreAct"));
    }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* session = dmData();
        if (!session)
            throw AppError(QStringLiteral("No hay una sesión activa para imprimir las etiquetas."));
        dmLocal = new TdmFixedAssets(this);
        dmLocal->setConexion(*session);
        if (!dmLocal->svrCont)
            throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
        dmPrint = new TdmPrint(this);
        dmPrint->setServerConn(session->svrConn(), session->getEmpresaId());
        checkDesignRight(kFixedAssetsLibrary);
        const int i = AParams.indexOf(QStringLiteral("Activos"));
        FActivos = i < 0 ? nullptr : qobject_cast<TClientDataSet*>(AParams.objects(i));
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDatosEmpresa"), QStringLiteral("TInventar"));
            call->getDataSet(dmLocal->tbEmpresa);
        }
        MostrarActivos();
        setFocusCtl(btImprimir);
    }

    Label* lbCodigoAct = nullptr;
    Label* lbNombreAct = nullptr;

protected:
    void imprimir(int ATag) override
    {
        runBindingOutput(*dmPrint, kEtiquetas, [this](const QString& name) -> TClientDataSet* {
            if (name == QLatin1String("Activos"))
                return FActivos.data();
            return dmLocal->dataset(name);
        }, ATag);
    }

private:
    // One asset by its code and name; several by their count.
    void MostrarActivos()
    {
        const int n = FActivos && FActivos->Active() ? FActivos->RecordCount() : 0;
        if (n == 1) {
            FActivos->First();
            lbCodigoAct->setText(FActivos->FieldByName(QStringLiteral("CodigoAct"))->AsString());
            lbNombreAct->setText(FActivos->FieldByName(QStringLiteral("NombreAct"))->AsString());
            return;
        }
        lbCodigoAct->setText(QString::number(n) + QStringLiteral(" Activos"));
        lbNombreAct->setText(QStringLiteral("Varios Activos"));
    }

    TdmFixedAssets* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    QPointer<TClientDataSet> FActivos;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmFixedAssetsIBar);
