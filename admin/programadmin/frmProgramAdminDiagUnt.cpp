// The diagram of a top folder of the folder menu ("Diagrama"): a flow chart whose shapes
// show pictures and texts and may name a program to open, read from the server, edited
// with the mouse and the bar, opened from a file and stored again with "Guardar". The
// shell's folder-tree menu shows the same diagram.
#include "admin/programadmin/DiagramItems.h"
#include "admin/programadmin/dmProgramAdminUnt.h"
#include "framework/clientruntime/IndyUtilsUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/ToolBar.h"
#include "platform/widgets/diagram/FlowChart.h"

#include <QBuffer>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

class TfrmProgramAdminDiag : public TfrmBase {
public:
    explicit TfrmProgramAdminDiag(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmProgramAdminDiag"));
        setCaption(QStringLiteral("Diagrama"));
        auto* v = new QVBoxLayout(this);
        v->setContentsMargins(0, 0, 0, 0);
        acManager = new ActionList(this);
        acManager->setObjectName(QStringLiteral("acManager"));
        tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
        tbMenu->setWindowTitle(QStringLiteral("Opciones"));
        v->addWidget(tbMenu);
        fcDiagrama = new FlowChartView(this, QStringLiteral("fcDiagrama"));
        v->addWidget(fcDiagrama, 1);

        const auto add = [this](const char* name, const char* caption, const char* image, void (TfrmProgramAdminDiag::*run)()) {
            Action* a = FormHelpers::addAction(*acManager, this, QString::fromLatin1(name), QString::fromUtf8(caption),
                                               QString::fromLatin1(image), 0);
            a->setExecuteHandler([this, run](Action&) { (this->*run)(); });
            return a;
        };
        acAbrir = add("acAbrir", "Abrir", "folderOpen", &TfrmProgramAdminDiag::acAbrirExecute);
        acGuardar = add("acGuardar", "Guardar", "save", &TfrmProgramAdminDiag::acGuardarExecute);
        acNuevaForma = add("acNuevaForma", "Nueva Forma", "new", &TfrmProgramAdminDiag::acNuevaFormaExecute);
        acNuevaUnion = add("acNuevaUnion", "Nueva Unión", "", &TfrmProgramAdminDiag::acNuevaUnionExecute);
        acEliminar = add("acEliminar", "Eliminar", "delete", &TfrmProgramAdminDiag::acEliminarExecute);
        acPropiedades = add("acPropiedades", "Propiedades", "tools", &TfrmProgramAdminDiag::acPropiedadesExecute);
        acAlinearArriba = add("acAlinearArriba", "Alinear Arriba", "", &TfrmProgramAdminDiag::acAlinearArribaExecute);
        acCentradoVertical = add("acCentradoVertical", "Centrado Vertical", "", &TfrmProgramAdminDiag::acCentradoVerticalExecute);
        acEnviarAtras = add("acEnviarAtras", "Enviar Atras", "", &TfrmProgramAdminDiag::acEnviarAtrasExecute);
        const auto rule = [](std::function<bool()> AWhen) {
            return [when = std::move(AWhen)](Action& a) { a.setEnabled(a.hasExecuteHandler() && when()); };
        };
        diagram::FlowChart& chart = fcDiagrama->chart();
        acEliminar->setUpdateHandler(rule([&chart] { return chart.hasSelection(); }));
        acPropiedades->setUpdateHandler(rule([&chart] { return chart.hasSelection(); }));
        acAlinearArriba->setUpdateHandler(rule([&chart] { return chart.selectedShapes().size() > 1; }));
        acCentradoVertical->setUpdateHandler(rule([&chart] { return chart.selectedShapes().size() > 1; }));
        acEnviarAtras->setUpdateHandler(rule([&chart] { return !chart.selectedShapes().empty(); }));

        tbMenu->addActionButton(acAbrir)->setObjectName(QStringLiteral("btAbrir"));
        tbMenu->addActionButton(acGuardar)->setObjectName(QStringLiteral("btGuardar"));
        tbMenu->addSeparator();
        FormHelpers::addMenuButton(tbMenu, QStringLiteral("btEdicion"), QStringLiteral("Edición"),
                                   {acNuevaForma, acNuevaUnion, nullptr, acEliminar});
        tbMenu->addActionButton(acPropiedades)->setObjectName(QStringLiteral("btPropiedades"));
        FormHelpers::addMenuButton(tbMenu, QStringLiteral("btAlineacion"), QStringLiteral("Alineación"),
                                   {acAlinearArriba, acCentradoVertical, nullptr, acEnviarAtras});

        fcDiagrama->OnSelectionChange = [this] { acManager->updateNow(); };
        fcDiagrama->OnChange = [this] { acManager->updateNow(); };
        fcDiagrama->OnDoubleClick = [this] { acPropiedades->execute(); };
    }

    void doCreateForm(StringList& AParams) override
    {
        TfrmBase::doCreateForm(AParams);
        TdmBase* session = dmData();
        dmLocal = new TdmProgramAdmin(this);
        if (session)
            dmLocal->setConexion(*session);
        if (!dmLocal->svrCont)
            throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
        FormHelpers::setActionImages(session, *acManager);
        // Pictures come from the data module's 32-pixel list, loaded on first use.
        QPointer<TdmProgramAdmin> dm(dmLocal);
        fcDiagrama->OnGetImage = [dm](const QString& AName) {
            const int index = dm ? dm->FImages32.indexOf(AName) : -1;
            return index >= 0 ? dm->ilImages32.pixmap(index) : QPixmap();
        };
        AddMenu(tbMenu);
        bool ok = false;
        FCarpetaId = AParams.values(QStringLiteral("CarpetaId")).trimmed().toInt(&ok);
        if (!ok)
            FCarpetaId = 0;
        fcDiagrama->chart().clear();
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDiagramaMenu"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("CarpetaId"), FCarpetaId);
            call->getStream(buffer, QStringLiteral("Diagrama"), true);
        }
        if (!bytes.isEmpty()) {
            try {
                fcDiagrama->chart().setDiagram(diagram::loadDiagram(bytes));
            } catch (const AppError& e) {
                // Kept on the server as it is until the user says it may be replaced.
                FStoredUnreadable = true;
                MessageService::instance().showMessage(
                    QStringLiteral("El diagrama guardado de esta carpeta no se puede mostrar (%1); se abre vacío y no se "
                                   "reemplazará sin su confirmación.")
                        .arg(e.message()));
            }
        }
        CargarImagenesDiagrama();
        acManager->updateNow();
    }

    // Old data that is just a picture's name becomes "IMAGEN=<name>"; each shape shows
    // the 32-pixel picture its IMAGEN names (none when it cannot be loaded).
    void CargarImagenesDiagrama()
    {
        for (diagram::Shape& s : fcDiagrama->chart().diagram().Shapes)
            applyImage(s);
        fcDiagrama->refresh();
    }

    void applyImage(diagram::Shape& AShape)
    {
        upgradeShapeData(AShape);
        const QString imagen = AShape.dataValue(QStringLiteral("IMAGEN"));
        AShape.ImageName = !imagen.isEmpty() && dmLocal->getImageFile(imagen) >= 0 ? imagen : QString();
    }

    void acAbrirExecute()
    {
        const QString fileName = MessageService::instance().getOpenFileName(
            QStringLiteral("Abrir"), QString(), QStringLiteral("Todos los Archivos (*.*)|*.*|Diagramas de Flujo (*.flc)|*.flc"));
        if (fileName.isEmpty())
            return;
        // A file the chart cannot read is refused whole: the chart stays as it was.
        fcDiagrama->chart().setDiagram(diagram::loadDiagramFile(fileName));
        CargarImagenesDiagrama();
        acManager->updateNow();
    }

    void acGuardarExecute()
    {
        if (FStoredUnreadable &&
            MessageService::instance().messageDlg(
                QStringLiteral("El diagrama guardado de esta carpeta no se pudo leer. ¿Desea reemplazarlo con el que se muestra?"),
                mtConfirmation, mbYesNo, mbNo) != mrYes)
            return;
        QByteArray bytes = diagram::saveDiagram(fcDiagrama->chart().diagram());
        if (bytes.size() > FrameLimits::maxStreamBytes())
            throw AppError(QStringLiteral("El diagrama es demasiado grande para enviarlo al servidor"));
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("guardarDiagramaMenu"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("CarpetaId"), FCarpetaId);
            call->AddParam(QStringLiteral("Diagrama"), &stream);
            call->ExecuteUpdate();
        }
        FStoredUnreadable = false;
    }

    void acNuevaFormaExecute()
    {
        fcDiagrama->chart().addShape(QRectF(100, 100, 50, 50));
        changed();
    }

    void acNuevaUnionExecute()
    {
        fcDiagrama->chart().addConnection(QPointF(50, 50), QPointF(100, 100), arrowOfType(1));
        changed();
    }

    void acEliminarExecute()
    {
        fcDiagrama->chart().removeSelected();
        changed();
    }

    void acAlinearArribaExecute()
    {
        fcDiagrama->chart().alignTop();
        changed();
    }

    void acCentradoVerticalExecute()
    {
        fcDiagrama->chart().centreVertically();
        changed();
    }

    void acEnviarAtrasExecute()
    {
        fcDiagrama->chart().sendToBack();
        changed();
    }

    // The shape's dialog, then the connection's, for the current ones.
    void acPropiedadesExecute()
    {
        diagram::FlowChart& chart = fcDiagrama->chart();
        QPointer<TfrmProgramAdminDiag> self(this);
        if (diagram::Shape* shape = chart.currentShape()) {
            auto* item = new DiagramShapeItem(this);
            item->shape = *shape;
            const int id = shape->Id;
            if (showDialog(QStringLiteral("TfrmProgramAdminProp"), item) && self)
                if (diagram::Shape* now = fcDiagrama->chart().shape(id)) {
                    *now = item->shape;
                    applyImage(*now);
                }
            delete item;
        }
        if (!self)
            return;
        if (diagram::Connector* line = chart.currentConnector()) {
            auto* item = new DiagramConnectorItem(this);
            item->connector = *line;
            const int id = line->Id;
            if (showDialog(QStringLiteral("TfrmProgramAdminLine"), item) && self)
                if (diagram::Connector* now = fcDiagrama->chart().connector(id))
                    *now = item->connector;
            delete item;
        }
        if (self)
            changed();
    }

    TdmProgramAdmin* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbMenu = nullptr;
    FlowChartView* fcDiagrama = nullptr;
    Action* acAbrir = nullptr;
    Action* acGuardar = nullptr;
    Action* acNuevaForma = nullptr;
    Action* acNuevaUnion = nullptr;
    Action* acEliminar = nullptr;
    Action* acPropiedades = nullptr;
    Action* acAlinearArriba = nullptr;
    Action* acCentradoVertical = nullptr;
    Action* acEnviarAtras = nullptr;
    int FCarpetaId = 0;
    bool FStoredUnreadable = false;

private:
    bool showDialog(const QString& AClass, QObject* AItem)
    {
        StringList params;
        params.addObject(QStringLiteral("Object"), AItem);
        return FormHelpers::showModalForm(*this, QString::fromLatin1(kProgramAdminLibrary), AClass, params, nullptr) == mrOk;
    }
    void changed()
    {
        fcDiagrama->refresh();
        acManager->updateNow();
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmProgramAdminDiag);
