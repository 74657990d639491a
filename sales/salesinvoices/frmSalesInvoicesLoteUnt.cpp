// The lot, size-colour or serial of a product, typed or found with the type-ahead look-up
// of the product's stock in the warehouse; a value the warehouse holds is taken at once.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

class TfrmSalesInvoicesLote : public TfrmBase {
public:
    explicit TfrmSalesInvoicesLote(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesLote"));
        setCaption(QStringLiteral("Detalle Inventario"));
        auto* v = new QVBoxLayout(this);
        auto* page = new QGroupBox(QStringLiteral(" Detalle Inventario"), this);
        page->setObjectName(QStringLiteral("tsDetalle"));
        auto* g = new QGridLayout(page);
        edLoteNro = new LookupComboBox(page, QStringLiteral("edLoteNro"));
        edLoteNro->Properties().CharCase = TEditCharCase::ecUpperCase;
        lbLoteNro = new QLabel(page);
        lbLoteNro->setObjectName(QStringLiteral("lbLoteNro"));
        lbLoteNro->setBuddy(edLoteNro);
        edProductoId = new TextEdit(page, QStringLiteral("edProductoId"));
        edProductoId->setVisible(false);
        g->addWidget(lbLoteNro, 0, 0);
        g->addWidget(edLoteNro, 0, 1);
        g->addWidget(edProductoId, 1, 1);
        v->addWidget(page);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("Aceptar"));
        connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    }

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = salesdlg::ownData(*this, true);
        FDetalleInv = AParams.values(QStringLiteral("DetalleInv")).trimmed();
        FProductoId = AParams.values(QStringLiteral("ProductoId")).trimmed().toLongLong();
        FBodegaId = AParams.values(QStringLiteral("BodegaId")).trimmed().toInt();
        edProductoId->setTag(FProductoId);
        FFindCont = new TFindCont4(this, dmLocal->svrFind);
        const QString kind = FDetalleInv.left(1);
        if (kind == QLatin1String("T")) {
            lbLoteNro->setText(QStringLiteral("Talla - Color :"));
            FFindCont->BuscarTallaColor(edLoteNro, edProductoId, FBodegaId);
        } else {
            lbLoteNro->setText(kind == QLatin1String("E") ? QStringLiteral("Serial Nro :") : QStringLiteral("Lote Número :"));
            FFindCont->BuscarLote(edLoteNro, edProductoId, FBodegaId);
        }
        edLoteNro->OnValidate = [this](QVariant& value, QString& error, bool& refused) {
            const QString text = value.toString().trimmed();
            if (text.isEmpty())
                return;
            try {
                if (!existe(text)) {
                    refused = true;
                    error = lbLoteNro->text() + QStringLiteral(" no Encontrado");
                    return;
                }
            } catch (const AppError& e) {
                refused = true;
                error = e.message();
                return;
            }
            // Found: taken as if accepted, once the box has its value.
            postDeferred([this] { guarded([this] { btAceptarClick(); }); });
        };
        markCodeBox(*edLoteNro);
        FFindCont->setActive(true);
        setFocusCtl(edLoteNro);
    }

    bool existe(const QString& ALote)
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getLoteXCodigo"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("BodegaId"), FBodegaId);
        call->AddParam(QStringLiteral("ProductoId"), int64_t(FProductoId));
        call->AddParam(QStringLiteral("LoteNro"), ALote);
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
        return dmLocal->tbTrabajo->Active() && !dmLocal->tbTrabajo->IsEmpty();
    }

    void btAceptarClick()
    {
        if (ModalResult() == mrOk)
            return;
        VerificarOnExits();
        // A number refused when its box was left is checked again, never handed back.
        recheckCodeBoxes(this);
        if (ModalResult() == mrOk)
            return;
        if (edLoteNro->Text().trimmed().isEmpty())
            RaiseException(edLoteNro, QStringLiteral("No ha especificado un valor para \"") + lbLoteNro->text() +
                                          QLatin1Char('"'));
        AddResultParam(QStringLiteral("LoteNro"), edLoteNro->Text().trimmed(), true);
        Close(mrOk);
    }

    TdmSalesInvoices* dmLocal = nullptr;
    QLabel* lbLoteNro = nullptr;
    LookupComboBox* edLoteNro = nullptr;
    TextEdit* edProductoId = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    TFindCont4* FFindCont = nullptr;
    QString FDetalleInv;
    qint64 FProductoId = 0;
    int FBodegaId = 0;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesLote);
