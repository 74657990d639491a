// "Imprimir Datos": the rows of a custom query's result printed, previewed or opened in
// the designer with one of the report designs the server lists for the query.
#include "admin/customqueries/dmCustomQueriesUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

class TfrmCustomQueriesPrnt : public TfrmBase {
public:
    explicit TfrmCustomQueriesPrnt(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmCustomQueriesPrnt"));
        setCaption(QStringLiteral("Imprimir Datos"));
        auto* outer = new QVBoxLayout(this);
        auto* grid = new QGridLayout;
        lbConsulta = new QLabel(this);
        lbConsulta->setObjectName(QStringLiteral("lbConsulta"));
        lbRegistros = new QLabel(this);
        lbRegistros->setObjectName(QStringLiteral("lbRegistros"));
        cbFormato = new ImageComboBox(this, QStringLiteral("cbFormato"));
        cbFormato->setMinimumWidth(300);
        grid->addWidget(new QLabel(QStringLiteral("Consulta :"), this), 0, 0);
        grid->addWidget(lbConsulta, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Registros :"), this), 1, 0);
        grid->addWidget(lbRegistros, 1, 1);
        auto* lbFormato = new QLabel(QStringLiteral("Formato :"), this);
        lbFormato->setBuddy(cbFormato);
        grid->addWidget(lbFormato, 2, 0);
        grid->addWidget(cbFormato, 2, 1);
        grid->setColumnStretch(1, 1);
        outer->addLayout(grid);

        acManager = new ActionList(this);
        const auto make = [this](const char* name, const char* caption, int tag) {
            return FormHelpers::addAction(
                *acManager, this, QLatin1String(name), QString::fromUtf8(caption), QString(), tag);
        };
        acImprimir = make("acImprimir", "Imprimir", 0);
        acPreliminar = make("acPreliminar", "Preliminar", 1);
        acDiseno = make("acDiseno", "Diseño", 2);
        for (Action* a : {acImprimir, acPreliminar, acDiseno}) {
            a->setExecuteHandler([this](Action& x) { imprimir(x.Tag()); });
            a->setUpdateHandler([this](Action& x) { x.setEnabled(cbFormato->ItemIndex() >= 0); });
        }
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        btImprimir = new QToolButton(this);
        btImprimir->setObjectName(QStringLiteral("btImprimir"));
        btImprimir->setText(QStringLiteral("Imprimir"));
        auto* pmImprimir = new QMenu(btImprimir);
        pmImprimir->setObjectName(QStringLiteral("pmImprimir"));
        pmImprimir->addAction(acImprimir);
        pmImprimir->addAction(acPreliminar);
        pmImprimir->addAction(acDiseno);
        btImprimir->setMenu(pmImprimir);
        btImprimir->setPopupMode(QToolButton::MenuButtonPopup);
        connect(btImprimir, &QToolButton::clicked, this, [this] { guarded([this] { acImprimir->execute(); }); });
        btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
        btCancelar->setObjectName(QStringLiteral("btCancelar"));
        buttons->addWidget(btImprimir);
        buttons->addWidget(btCancelar);
        outer->addLayout(buttons);
        connect(btCancelar, &QPushButton::clicked, this, [this] { Close(mrCancel); });
        connect(cbFormato, &QComboBox::currentIndexChanged, this, [this](int) {
            if (!FCargando)
                guarded([this] { cargarFormato(); });
        });
        resize(460, 170);
    }

    void doCreateForm(StringList& AParams) override
    {
        TfrmBase::doCreateForm(AParams);
        dmPrint = new TdmPrint(this);
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
        cbFormato->setImages(dm->ilImages);
        svrCont = dm->getConexion(QStringLiteral("client"));
        dmPrint->setServerConn(svrCont, dm->getEmpresaId());
        FConsultaId = StrToInt(AParams.values(QStringLiteral("ConsultaId")));
        FDatos = getClientDataSet(AParams, QStringLiteral("Datos"));
        {
            TTCPClientCall call(*svrCont, QStringLiteral("getInfConsultaEmpr"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("ConsultaId"), FConsultaId);
            call->getDataSet(tbInformes, nullptr, QString(), true, true);
            call->getDataSet(tbEmpresa, nullptr, QStringLiteral("Empresa"), false, true);
            call->getDataSet(tbConsulta, nullptr, QStringLiteral("Consulta"), false, true);
        }
        if (tbConsulta->Active() && tbConsulta->FindField(QStringLiteral("NombreCons")))
            lbConsulta->setText(tbConsulta->FieldByName(QStringLiteral("NombreCons"))->AsString());
        lbRegistros->setText(QString::number(FDatos && FDatos->Active() ? FDatos->RecordCount() : 0));
        FCargando = true;
        cbFormato->Items().Clear();
        if (tbInformes->Active() && tbInformes->FindField(QStringLiteral("CodigoInf")))
            for (tbInformes->First(); !tbInformes->Eof(); tbInformes->Next())
                cbFormato->Items().Add(tbInformes->FieldByName(QStringLiteral("NombreInf"))->AsString(),
                    tbInformes->FieldByName(QStringLiteral("CodigoInf"))->AsString());
        cbFormato->setItemIndex(cbFormato->Items().Count() > 0 ? 0 : -1);
        FCargando = false;
        if (cbFormato->ItemIndex() >= 0)
            cargarFormato();
        acManager->updateNow();
        btImprimir->setEnabled(cbFormato->ItemIndex() >= 0);
    }

    // The chosen design loaded, the company and the rows bound to it.
    void cargarFormato()
    {
        const QString codigo = cbFormato->editValue().toString();
        btImprimir->setEnabled(!codigo.isEmpty());
        if (codigo.isEmpty())
            return;
        const PrintBinding binding{.code = codigo,
            .datasets = {{.userName = "Empresa", .dataset = "tbEmpresa"},
                {.userName = "Registros", .dataset = "Datos", .slot = "dbDatos1"}}};
        bindPrintBinding(*dmPrint, binding, [this](const QString& name) -> TClientDataSet* {
            if (name == QLatin1String("tbEmpresa"))
                return tbEmpresa;
            return name == QLatin1String("Datos") ? FDatos.data() : nullptr;
        });
        FCargado = true;
    }

    // 0 prints and closes (whatever came of it), 1 previews, 2 opens the designer.
    void imprimir(int ATag)
    {
        if (!FCargado)
            cargarFormato();
        if (ATag == poPrint) {
            QPointer<TfrmCustomQueriesPrnt> self(this);
            auto close = qScopeGuard([self] {
                if (self)
                    self->Close(mrOk);
            });
            RunPrintAction(*dmPrint, poPrint);
            return;
        }
        PrintActionOptions options;
        options.canDesign = [] { return true; };
        RunPrintAction(*dmPrint, ATag, options);
    }

    TdmPrint* dmPrint = nullptr;
    TTCPClient* svrCont = nullptr;
    TClientDataSet* tbInformes = new TClientDataSet(this);
    TClientDataSet* tbEmpresa = new TClientDataSet(this);
    TClientDataSet* tbConsulta = new TClientDataSet(this);
    QPointer<TClientDataSet> FDatos;
    int FConsultaId = 0;
    ActionList* acManager = nullptr;
    Action* acImprimir = nullptr;
    Action* acPreliminar = nullptr;
    Action* acDiseno = nullptr;
    QLabel* lbConsulta = nullptr;
    QLabel* lbRegistros = nullptr;
    ImageComboBox* cbFormato = nullptr;
    QToolButton* btImprimir = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    bool FCargando = false;
    bool FCargado = false;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmCustomQueriesPrnt);
