// A supervisor's authorization: the supervisor's user and password are checked on the
// server, then the option the opener asks ("Opcion": deleting products from a sales
// invoice by default, discounts, opening the cash drawer) among the supervisor's rights
// on the point of sale. Closing with OK authorizes; the user is remembered for the next
// time on this account, never the password.
#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "sales/salesinvoices/SalesDialogKit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

class TfrmSalesInvoicesAutr : public TfrmBase {
public:
    explicit TfrmSalesInvoicesAutr(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesAutr"));
        setCaption(QStringLiteral("Autorización"));
        auto* v = new QVBoxLayout(this);
        auto* page = new QGroupBox(QStringLiteral(" Credenciales "), this);
        page->setObjectName(QStringLiteral("tsCredenciales"));
        auto* g = new QGridLayout(page);
        edAutorizaId = new TextEdit(page, QStringLiteral("edAutorizaId"));
        edPassword = new TextEdit(page, QStringLiteral("edPassword"));
        edPassword->setPasswordChar(true);
        const auto row = [&](const char* caption, QWidget* editor, int r) {
            auto* l = new QLabel(QString::fromUtf8(caption), page);
            l->setBuddy(editor);
            g->addWidget(l, r, 0);
            g->addWidget(editor, r, 1);
        };
        row("Autorizador por :", edAutorizaId, 0);
        row("Palabra Clave :", edPassword, 1);
        v->addWidget(page);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
        connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para la autorización."));
        FConexion = dm->getConexion(QStringLiteral("client"));
        const QString option = AParams.values(QStringLiteral("Opcion")).trimmed();
        FOpcion = option.isEmpty() ? salesdlg::kEliminarProductos : option;
        edAutorizaId->setText(ReadFromRegister(QStringLiteral("edAutorizaId"), QStringLiteral("Text")));
        setFocusCtl(edAutorizaId->Text().isEmpty() ? static_cast<QWidget*>(edAutorizaId) : edPassword);
    }

    void btAceptarClick()
    {
        VerificarOnExits();
        if (!FConexion)
            throw AppError(QStringLiteral("No hay una sesión activa para la autorización."));
        int64_t usuario = 0;
        {
            TTCPClientCall call(*FConexion, QStringLiteral("VerificarUsuario"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("userId"), edAutorizaId->Text().trimmed());
            call->AddParam(QStringLiteral("passWd"), edPassword->Text());
            TClientDataSet reply;
            call->getDataSet(&reply, nullptr, QStringLiteral("result"), true);
            usuario = FormHelpers::fieldLargeInt(&reply, QStringLiteral("UsuarioId"));
        }
        const QString id = QString::number(usuario);
        const QString refused = FOpcion == salesdlg::kEliminarProductos
                                    ? QStringLiteral("El usuario ") + id +
                                          QStringLiteral(" no esta autorizado para eliminar productos de la factura de venta")
                                    : QStringLiteral("El usuario ") + id +
                                          QStringLiteral(" no esta autorizado para realizar esta operación");
        // No user came back (wrong credentials): refused without asking any right.
        if (usuario == 0)
            RaiseException(edAutorizaId, refused);
        QString rights;
        {
            TTCPClientCall call(*FConexion, QStringLiteral("getPermisosPrg"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("CodigoProg"), salesdlg::kPuntoVenta);
            call->AddParam(QStringLiteral("UsuarioId"), id);
            rights = call->getValueStr(QStringLiteral("result"), true);
        }
        StringList pairs;
        pairs.setCommaText(rights);
        if (pairs.values(FOpcion).trimmed() != QLatin1String("S"))
            RaiseException(edAutorizaId, refused);
        SaveToRegister(QStringLiteral("edAutorizaId"), QStringLiteral("Text"), edAutorizaId->Text().trimmed());
        edPassword->setText(QString());
        Close(mrOk);
    }

    TextEdit* edAutorizaId = nullptr;
    TextEdit* edPassword = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    TTCPClient* FConexion = nullptr;
    QString FOpcion;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesAutr);
