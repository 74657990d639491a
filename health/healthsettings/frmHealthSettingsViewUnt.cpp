#include "health/healthsettings/frmHealthSettingsViewUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/NavBar.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

const QString kPrograma = QStringLiteral("HEALTHSETTINGS.BPL");

QString str(TClientDataSet* ds, const QString& field)
{
    TField* f = ds->FindField(field);
    return f ? f->AsString() : QString();
}

int integer(TClientDataSet* ds, const QString& field)
{
    TField* f = ds->FindField(field);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

} // namespace

TfrmHealthSettingsView::TfrmHealthSettingsView(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmHealthSettingsView"));
    setCaption(QStringLiteral("Parámetros Gestión Salud"));
    resize(1000, 640);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
    layout->addWidget(tbMenu);

    spMenu = new QSplitter(Qt::Horizontal, this);
    spMenu->setObjectName(QStringLiteral("spMenu"));
    layout->addWidget(spMenu, 1);

    nbOpcion = new NavBar(spMenu, QStringLiteral("nbOpcion"));
    spMenu->addWidget(nbOpcion);

    pcPrograma = new PageControl(spMenu, QStringLiteral("pcPrograma"));
    spMenu->addWidget(pcPrograma);
    tsInicio = pcPrograma->addSheet(QStringLiteral("tsInicio"), QStringLiteral("Inicio"));
    auto* inicio = new QVBoxLayout(tsInicio);
    auto* panel = new QLabel(QStringLiteral("Seleccione del menú la opción que desea consultar / modificar"), tsInicio);
    panel->setObjectName(QStringLiteral("pnInicio"));
    panel->setAlignment(Qt::AlignCenter);
    inicio->addWidget(panel);

    spMenu->setStretchFactor(0, 0);
    spMenu->setStretchFactor(1, 1);
    spMenu->setSizes({220, 780});

    connect(nbOpcion, &NavBar::itemClicked, this, [this](NavBarItem* item) { guarded([&] { OpcionClick(item); }); });
}

TfrmHealthSettingsView::~TfrmHealthSettingsView()
{
    // The docked option form goes first: it may still reach this form's data.
    if (FFormParm)
        FFormParm->Free();
}

TfrmBase* TfrmHealthSettingsView::FormParm() const
{
    return FFormParm.data();
}

NavBarItem* TfrmHealthSettingsView::MenuSelect() const
{
    return FMenuSelect.data();
}

void TfrmHealthSettingsView::setIniParams()
{
    FFormParm = nullptr;
    FItemStyle = std::make_unique<CellStyle>();
    FItemStyle->Name = QStringLiteral("ItemStyle");
    FItemStyle->Font = QFont(QStringLiteral("Verdana"));
    FItemStyle->Font.setBold(true);
    FItemStyle->HasFont = true;
    nbOpcion->setBackground(QColor(0xF6, 0xF6, 0xF6), QColor(0xF6, 0xF6, 0xF6));
    nbOpcion->setBarFont(QFont(QStringLiteral("Verdana")));
    if (TdmBase* dm = dmData()) {
        tbMenu->setImages(dm->ilImages);
        nbOpcion->setImages(dm->ilImages, dm->ilLargeImage);
    }
}

void TfrmHealthSettingsView::doCreateForm(StringList& AParams)
{
    setIniParams();
    dmLocal = new TdmHealthSettings(this);
    AddMenu(tbMenu);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm);
    doUpdateForm(AParams);
}

void TfrmHealthSettingsView::doUpdateForm(StringList&)
{
    if (!dmLocal || !dmLocal->svrCont)
        return;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getOpcionesProgXCod"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("CodigoProg"), kPrograma);
        call->getDataSet(dmLocal->tbOpcion);
    }
    CargarMenuOpciones();
}

void TfrmHealthSettingsView::CargarMenuOpciones()
{
    TClientDataSet* tb = dmLocal->tbOpcion;
    FMenuSelect = nullptr;
    nbOpcion->clear();
    if (!tb->Active())
        return;
    tb->SetIndexFieldNames(QStringLiteral("ItemId"));
    QString grupo;
    NavBarGroup* current = nullptr;
    tb->First();
    while (!tb->Eof()) {
        const int itemId = integer(tb, QStringLiteral("ItemId"));
        if (itemId > 0) {
            const QString grupoOpc = str(tb, QStringLiteral("GrupoOpc"));
            if (!current || grupoOpc != grupo) {
                current = nbOpcion->addGroup(grupoOpc);
                grupo = grupoOpc;
            }
            NavBarItem* item = nbOpcion->addItem(str(tb, QStringLiteral("NombreItem")), itemId, 0, 0);
            nbOpcion->linkItem(current, item);
        }
        tb->Next();
    }
    tb->First();
}

void TfrmHealthSettingsView::OpcionClick(NavBarItem* Sender)
{
    if (!Sender)
        return;
    if (FMenuSelect) {
        FMenuSelect->setItemStyle(nullptr);
        FMenuSelect->setHotTrackedStyle(nullptr);
    }
    FMenuSelect = Sender;
    Sender->setItemStyle(FItemStyle.get());
    Sender->setHotTrackedStyle(FItemStyle.get());

    TClientDataSet* tb = dmLocal->tbOpcion;
    if (!tb->Locate(QStringLiteral("ItemId"), Sender->Tag()))
        return;
    const QString library = str(tb, QStringLiteral("bplFile"));
    const QString formClass = str(tb, QStringLiteral("FormClass"));
    const QString opcion = str(tb, QStringLiteral("CodigoItem"));

    // Only one option form at a time: the previous one is gone before the next is made.
    if (FFormParm) {
        TfrmBase* previous = FFormParm.data();
        FFormParm = nullptr;
        const int page = pcPrograma->indexOf(previous);
        if (page >= 0)
            pcPrograma->removeTab(page);
        previous->Free();
    }

    StringList params;
    params.add(QStringLiteral("OpcionId=") + opcion);
    TfrmBase* form = CreateNewForm(library, formClass, &params, nullptr);
    if (!form)
        return;
    FFormParm = form;
    // Docked as a page of its own; the option form keeps its own bars and actions.
    form->setPageParent(pcPrograma);
    form->setTabParent(pcPrograma);
    const int page = pcPrograma->addPage(form, form->Caption());
    pcPrograma->setCurrentIndex(page);
    form->show();
    // A docked form that closes itself takes its page with it.
    connect(form, &QObject::destroyed, pcPrograma, [pages = QPointer<PageControl>(pcPrograma)] {
        if (pages && pages->count() > 0 && !pages->currentWidget())
            pages->setCurrentIndex(0);
    });
}

QUORLA_REGISTER_FORM(TfrmHealthSettingsView);
