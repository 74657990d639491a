// "Copiar Contrato": a contract duplicated under a new number, for the same or another
// client; what the new contract takes from the source is the server's.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "sales/serviceorders/dmServiceOrdersUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

class TfrmServiceOrdersCopy : public TfrmBase {
public:
    explicit TfrmServiceOrdersCopy(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("TfrmServiceOrdersCopy"));
        setFormClassName(QStringLiteral("TfrmServiceOrdersCopy"));
        setCaption(QStringLiteral("Copiar Contrato"));
        auto* v = new QVBoxLayout(this);
        auto* pages = new PageControl(this, QStringLiteral("pcCaptura"));
        v->addWidget(pages, 1);
        TabSheet* sheet = pages->addSheet(QStringLiteral("tsCaptura"), QStringLiteral(" Nuevo Contrato "));
        auto* grid = new QGridLayout(sheet);
        grid->addWidget(new QLabel(QStringLiteral("Contrato :"), sheet), 0, 0);
        lbContratoNro = new Label(QString(), sheet, QStringLiteral("lbContratoNro"));
        grid->addWidget(lbContratoNro, 0, 1, 1, 2);
        dsCopia = new TDataSource(QStringLiteral("dsCopia"), this);
        dbContratoNro = new TextEdit(sheet, QStringLiteral("dbContratoNro"));
        dbContratoNro->setCharCase(TEditCharCase::ecUpperCase);
        dbContratoNro->setMaxLength(20);
        dbContratoNro->setDataBinding(dsCopia, QStringLiteral("ContratoNro"));
        auto* copiar = new QLabel(QStringLiteral("Copiar como :"), sheet);
        copiar->setBuddy(dbContratoNro);
        grid->addWidget(copiar, 1, 0);
        grid->addWidget(dbContratoNro, 1, 1);
        dbTerceroId = new LookupComboBox(sheet, QStringLiteral("dbTerceroId"));
        dbTerceroId->Properties().CharCase = TEditCharCase::ecUpperCase;
        dbTerceroId->setDataBinding(dsCopia, QStringLiteral("NumeroNit"));
        auto* cliente = new QLabel(QStringLiteral("&Cliente :"), sheet);
        cliente->setBuddy(dbTerceroId);
        grid->addWidget(cliente, 2, 0);
        grid->addWidget(dbTerceroId, 2, 1);
        dbNombreTerc = new Label(QString(), sheet, QStringLiteral("dbNombreTerc"));
        dbNombreTerc->setDataBinding(dsCopia, QStringLiteral("NombreTerc"));
        grid->addWidget(dbNombreTerc, 2, 2);
        grid->setColumnStretch(2, 1);
        grid->setRowStretch(3, 1);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        setFocusCtl(dbContratoNro);
        resize(520, 200);
    }

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = new TdmServiceOrders(this);
        FContratoId = AParams.values(QStringLiteral("ContratoId")).trimmed().toInt();
        FContratoNro = AParams.values(QStringLiteral("ContratoNro"));
        lbContratoNro->setText(FContratoNro);
        tbCopia = dmLocal->addDataSet({.name = QStringLiteral("tbCopia"),
                                       .fields = {TFieldDef(QStringLiteral("ContratoNro"), ftString, 20),
                                                  TFieldDef(QStringLiteral("TerceroId"), ftInteger),
                                                  TFieldDef(QStringLiteral("NumeroNit"), ftString, 15),
                                                  TFieldDef(QStringLiteral("NombreTerc"), ftString, 120)}});
        tbCopia->Insert();
        tbCopia->Post();
        dsCopia->SetDataSet(tbCopia);
        TdmBase* dm = dmData();
        if (!dm)
            return;
        dmLocal->setConexion(*dm, true);
        struct Activate {
            TFindCont*& binder;
            ~Activate()
            {
                if (binder)
                    binder->setActive(true);
            }
        } activate{FFindCont};
        FFindCont = new TFindCont(this, dmLocal->svrFind);
        FFindCont->BuscarTercero(dbTerceroId, QString());
        CodeCheck tercero = thirdPartyCheck(dbTerceroId->objectName());
        tercero.assign = {{QStringLiteral("TerceroId"), QStringLiteral("TerceroId")},
                          {QStringLiteral("NombreTerc"), QStringLiteral("NombreTerc")}};
        bindCodeCheck(*dbTerceroId, tercero,
                      CodeCheckEnv{.conn = dmLocal->svrCont,
                                   .dataset = [d = dmLocal](const QString& n) { return d->dataset(n); },
                                   .record = tbCopia,
                                   .form = this});
        // Judged by its own reply: one that names no client finds none, never the one before.
        DataEditor::ValidateHandler own = dbTerceroId->OnValidate;
        dbTerceroId->OnValidate = [this, own](QVariant& value, QString& text, bool& error) {
            dmLocal->tbTrabajo->Close();
            if (own)
                own(value, text, error);
        };
        FPickLists = new PickListOpener(*this, {{.objectName = QStringLiteral("dbTerceroId"),
                                                 .library = QStringLiteral("THIRDPARTYREGISTRY.BPL"),
                                                 .cls = QStringLiteral("TfrmThirdPartyRegistryView")}});
    }

    void btAceptarClick()
    {
        VerificarOnExits();
        recheckCodeBoxes(this);
        VerificarRequerido(dbContratoNro, QStringLiteral("No se ha especificado el número de contrato"));
        VerificarRequerido(dbTerceroId, QStringLiteral("No se ha especificado el cliente para el contrato"));
        if (tbCopia->State() != dsBrowse)
            tbCopia->Post();
        // The new contract is the reply's row only, never the client looked up for it.
        dmLocal->tbTrabajo->Close();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("DuplicarContrato"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("ContratoId"), FContratoId);
            call->AddParam(QStringLiteral("NuevoCont"), tbCopia);
            call->getDataSet(dmLocal->tbTrabajo);
        }
        AddResultParam(QStringLiteral("Operacion"), int(rcAdd), true);
        AddResultParam(QStringLiteral("Contrato"), dmLocal->tbTrabajo);
        CloseSaved(mrOk);
    }

    Label* lbContratoNro = nullptr;
    TextEdit* dbContratoNro = nullptr;
    LookupComboBox* dbTerceroId = nullptr;
    Label* dbNombreTerc = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    TDataSource* dsCopia = nullptr;

private:
    TdmServiceOrders* dmLocal = nullptr;
    TClientDataSet* tbCopia = nullptr;
    TFindCont* FFindCont = nullptr;
    PickListOpener* FPickLists = nullptr;   // the client box's pick list
    int FContratoId = 0;
    QString FContratoNro;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmServiceOrdersCopy);
