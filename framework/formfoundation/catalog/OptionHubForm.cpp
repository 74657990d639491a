#include "framework/formfoundation/catalog/OptionHubForm.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormDock.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/NavBar.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QPalette>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

QString hubText(TClientDataSet* ds, const QString& field)
{
    TField* f = ds->FindField(field);
    return f ? f->AsString() : QString();
}

int hubInteger(TClientDataSet* ds, const QString& field)
{
    TField* f = ds->FindField(field);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

} // namespace

OptionHubSpec::~OptionHubSpec() = default;

OptionHubForm::OptionHubForm(const OptionHubSpec& ASpec, QObject* AOwner) : TfrmBase(AOwner), FSpec(ASpec)
{
    if (const SpecProblems problems = validateSpec(FSpec); !problems.isEmpty()) {
        reportSpecProblems(FSpec.formClass, problems);
        throw AppError(specProblemsMessage(FSpec.formClass, problems));
    }
    setObjectName(FSpec.objectName.isEmpty() ? FSpec.formClass.mid(1) : FSpec.objectName);
    setFormClassName(FSpec.formClass);
    setCaption(FSpec.caption);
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
    spMenu->setHandleWidth(1);
    layout->addWidget(spMenu, 1);

    nbOpcion = new NavBar(spMenu, QStringLiteral("nbOpcion"));
    spMenu->addWidget(nbOpcion);

    pcPrograma = new PageControl(spMenu, QStringLiteral("pcPrograma"));
    spMenu->addWidget(pcPrograma);
    tsInicio = pcPrograma->addSheet(QStringLiteral("tsInicio"), QStringLiteral("Inicio"));
    auto* inicio = new QVBoxLayout(tsInicio);
    inicio->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QLabel(QStringLiteral("Seleccione del menú la opción que desea consultar / modificar"), tsInicio);
    panel->setObjectName(QStringLiteral("pnInicio"));
    panel->setAlignment(Qt::AlignCenter);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    inicio->addWidget(panel);
    tbMenu->setVisible(FSpec.toolBar);
    pcPrograma->setTabsVisible(FSpec.tabsVisible);

    spMenu->setStretchFactor(0, 0);
    spMenu->setStretchFactor(1, 1);
    spMenu->setSizes({FSpec.barWidth, 1000 - FSpec.barWidth});

    FDock = new FormDock(pcPrograma, pcPrograma->indexOf(tsInicio));
    connect(nbOpcion, &NavBar::itemClicked, this, [this](NavBarItem* item) { guarded([&] { OpcionClick(item); }); });
}

OptionHubForm::~OptionHubForm()
{
    // The docked option form goes first: it may still reach this form's data.
    if (FDock)
        FDock->release();
}

TClientDataSet* OptionHubForm::tbOpcion() const
{
    if (!dmLocal)
        return nullptr;
    if (TClientDataSet* ds = dmLocal->dataset(QStringLiteral("tbOpcion")))
        return ds;
    return dmLocal->addDataSet(DataSetSpec{QStringLiteral("tbOpcion"), {}, {}, {}});
}

TfrmBase* OptionHubForm::FormParm() const
{
    return FDock ? FDock->form() : nullptr;
}

NavBarItem* OptionHubForm::MenuSelect() const
{
    return FMenuSelect.data();
}

void OptionHubForm::setIniParams()
{
    FItemStyle = std::make_unique<CellStyle>();
    FItemStyle->Name = QStringLiteral("ItemStyle");
    FItemStyle->Font = QFont(QStringLiteral("Verdana"));
    FItemStyle->Font.setBold(true);
    FItemStyle->HasFont = true;
    nbOpcion->setBackground(QColor(0xF6, 0xF6, 0xF6), QColor(0xF6, 0xF6, 0xF6));
    nbOpcion->setGroupBackground(Qt::white, Qt::white);
    nbOpcion->setBarFont(QFont(QStringLiteral("Verdana")));
    if (TdmBase* dm = dmData()) {
        tbMenu->setImages(dm->ilImages);
        nbOpcion->setImages(dm->ilImages, dm->ilLargeImage);
    }
}

void OptionHubForm::doCreateForm(StringList& AParams)
{
    setIniParams();
    dmLocal = FSpec.dataModule ? FSpec.dataModule(this) : new ModuleData(this);
    if (!dmLocal->parent())
        dmLocal->setParent(this);
    if (FSpec.addMenu && FSpec.toolBar)
        AddMenu(tbMenu);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm);
    doUpdateForm(AParams);
}

void OptionHubForm::doUpdateForm(StringList&)
{
    if (!dmLocal || !dmLocal->svrCont)
        return;
    TClientDataSet* options = tbOpcion();
    options->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getOpcionesProgXCod"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("CodigoProg"), FSpec.program);
        // A reply that lists no options leaves the bar empty: never the options of the load before.
        takeReplyTable(call.client(), options);
    }
    CargarMenuOpciones();
}

void OptionHubForm::CargarMenuOpciones()
{
    TClientDataSet* tb = tbOpcion();
    FMenuSelect = nullptr;
    nbOpcion->clear();
    if (!tb || !tb->Active())
        return;
    tb->SetIndexFieldNames(QStringLiteral("ItemId"));
    QString grupo;
    NavBarGroup* current = nullptr;
    for (tb->First(); !tb->Eof(); tb->Next()) {
        const int itemId = hubInteger(tb, QStringLiteral("ItemId"));
        if (itemId <= 0)
            continue;
        const QString grupoOpc = hubText(tb, QStringLiteral("GrupoOpc"));
        if (!current || grupoOpc != grupo) {
            current = nbOpcion->addGroup(grupoOpc);
            grupo = grupoOpc;
        }
        NavBarItem* item = nbOpcion->addItem(hubText(tb, QStringLiteral("NombreItem")), itemId, 0, 0);
        nbOpcion->linkItem(current, item);
    }
    tb->First();
}

void OptionHubForm::OpcionClick(NavBarItem* Sender)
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

    TClientDataSet* tb = tbOpcion();
    if (!tb || !tb->Active() || !tb->Locate(QStringLiteral("ItemId"), Sender->Tag()))
        return;
    const QString library = hubText(tb, QStringLiteral("bplFile"));
    const QString formClass = hubText(tb, QStringLiteral("FormClass"));
    const QString opcion = hubText(tb, QStringLiteral("CodigoItem"));

    // Only one option form at a time: the previous one is gone before the next is made.
    FDock->release();
    StringList params;
    params.add(QStringLiteral("OpcionId=") + opcion);
    if (TfrmBase* form = CreateNewForm(library, formClass, &params, nullptr))
        FDock->dock(form);
}

// ---------------------------------------------------------------- table

SpecProblems validateSpec(const OptionHubSpec& ASpec)
{
    SpecProblems problems;
    if (ASpec.formClass.trimmed().isEmpty())
        problems << QStringLiteral("la tabla no da la clase del formulario.");
    if (ASpec.program.trimmed().isEmpty())
        problems << QStringLiteral("la tabla no da el programa cuyas opciones lista.");
    if (ASpec.barWidth <= 0 || ASpec.barWidth >= 1000)
        problems << QStringLiteral("el ancho de la barra de opciones no es válido.");
    return problems;
}

OptionHubRegistrar::OptionHubRegistrar(const OptionHubSpec& ASpec)
{
    reportSpecProblems(ASpec.formClass, validateSpec(ASpec));
    const OptionHubSpec* spec = &ASpec;
    FormRegistry::registerClass(
        ASpec.formClass, [spec](QObject* owner) -> TfrmBase* { return new OptionHubForm(*spec, owner); },
        FormRegistry::originOf(this));
}
